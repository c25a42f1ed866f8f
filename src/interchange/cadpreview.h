#pragma once
// The CAD import's state and its preview: the open drawing, its layers mapped onto plot
// layers, and the picture of the current drawing's sheet with the CAD drawing over it at the
// import scale and view offset the user set. The fit and mapping of the last preview also
// decide where the conversion puts the items, so what the preview shows is what lands on the
// sheet.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/cadimport/cadimport.h"

class Surface;

// One layer of the open drawing.
struct CadLayer {
    std::string Name;
    int32_t Reserved = 0;
    uint32_t Color = 0;
    int16_t Show = -1;      // -1 shown and converted, 0 not
    int16_t PlotLayer = 1;  // 1 to 250
};

// What the import window's controls hold.
struct CadImportView {
    double Scale = 100;                // import scale, percent
    int32_t OffsetX = 0, OffsetY = 0;  // view offset, preview pixels
    // The area the preview fits besides the sheet, centred on it (plot inches; 0: the sheet
    // alone): the drawing at the import scale when it was opened or its view reset.
    float FitWidth = 0, FitHeight = 0;
    int16_t PageSize = 0;     // row of PageSizes
    float PageScale = 0.25f;  // paper inches per foot
    float Grid = 24;          // grid spacing, plot inches
    bool GridShown = false;
    bool ShowHidden = false;  // "Display Hidden Layers"
    int16_t LineWidth = 1;    // 1 to 5
    bool PolylinesToLines = false;
};

struct CadImportState {
    int32_t CadHandle = 0;            // the open drawing, 0 when none
    std::vector<CadLayer> CadLayers;  // row i at index i - 1
    int16_t GhostOffLayers = 0;       // -1: layers turned off draw light grey
    int16_t ConvertPolylines = 0;     // -1: "Convert Polylines to Lines" was checked
    // The last preview's fit.
    float PreviewZoom = 0;  // preview pixels per plot inch
    int32_t SheetLeft = 0, SheetTop = 0;
    float SheetCenterX = 0, SheetCenterY = 0;  // plot inches from the picture's left and top
    float DrawingBox[4] = {0, 0, 0, 0};        // MinX, MaxX, MaxY, MinY
};

extern CadImportState& CadImport;
namespace area_state {
extern CadImportState cadImport;
}
// Closes the open drawing and forgets the layers.
void ResetCadImportState();

inline constexpr uint32_t kCadLayerZeroColor = 120 | (120 << 8) | (120 << 16);
inline constexpr uint32_t kCadGhostColor = 220 | (220 << 8) | (220 << 16);

// CadLayers becomes the single row "0".
void ResetCadLayers();
// Adds a row for each layer the open drawing's entities name, in the order they are first met,
// each with the colour of its first entity.
void CollectCadLayers();
// The plot layer a grid row maps to by default: row 1 to layer 15, and never past layer 250.
int16_t DefaultPlotLayer(int32_t row);
// The first CadLayers row (1 on) of that name, 0 when there is none.
int32_t FindCadLayer(const std::string& name);

// Fits the sheet of page size `pageSize` at `pageScale` into a picture of width by height
// pixels, leaving the fit in CadImport. With a fit area larger than the sheet the area fills
// the picture instead, the sheet in its middle.
void FitPreviewSheet(int16_t pageSize, float pageScale, int32_t width, int32_t height,
                     float fitWidth = 0, float fitHeight = 0);
// Chooses the preview's zoom so that the whole open drawing, at the view's import scale, shows
// in a picture of width by height pixels together with the sheet, and places the drawing's
// centre on the sheet's centre: the fit area and the offset of the view.
void FitCadDrawingInPreview(CadImportView& view, int32_t width, int32_t height);
// Refreshes CadImport.DrawingBox from the open drawing.
void LoadDrawingBox();
// The preview pixel of a drawing point.
void CadToPreview(const CadImportView& view, float x, float y, float& px, float& py);
// Draws the whole preview onto the surface (its world window becomes its pixels). Without an
// open drawing only the sheet is drawn.
void DrawCadPreview(Surface& picture, const CadImportView& view);
// Where the drawing's centre lands, relative to the sheet centre, in plot inches:
// "X:<x> In    Y:<y> In".
std::string CadOffsetLabel(const CadImportView& view);
