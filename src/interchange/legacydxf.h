#pragma once
// The legacy DXF import (File > Import/Export DXF/DWG/Image > DXF Import - Legacy Version): a
// scan of the file's extents and layers, then the LINE, CIRCLE, ARC, TEXT and polyline
// entities of the chosen layers brought in as line and text items of a chosen drawing, layer
// and purpose, with a summary. It reads the file line by line with its own reader
// (legacydxfreader.h); blocks are not brought in.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct LegacyDxfState {
    std::string DxfFilePath;
    int16_t DxfLayerCount = 0;
};
extern LegacyDxfState& LegacyDxf;
namespace area_state {
extern LegacyDxfState legacyDxf;
}
void ResetLegacyDxfState();

// One status line for the dialog's list.
using DxfStatusNote = std::function<void(const std::string& line)>;

struct DxfScanResult {
    bool Loaded = false;
    // From the header: x of $EXTMIN, y of $EXTMIN with its sign changed, x of $EXTMAX, y of
    // $EXTMAX with its sign changed; 0 for a file without them. Extents the header leaves unset
    // (1e+20 for the least corner, -1e+20 for the greatest) are the drawing's own, measured from
    // its entities.
    float ExtMinX = 0, ExtMinY = 0, ExtMaxX = 0, ExtMaxY = 0;
    std::vector<std::string> Layers;  // the layer table's names, upper case
    int32_t Units = 0;                // the drawing's $INSUNITS code
};

// Reads the file's extents and layer names; false (with the reason in a status line) when the
// file cannot be read.
bool ScanDxfFile(const std::string& path, DxfScanResult& scan, const DxfStatusNote& note);

// The units of the dialog: DxfScale (file units per plot inch) and unit label of each option
// (0 Inches, 1 Feet, 2 Millimeters, 3 Decimeters, 4 Meters), and the option a drawing's
// $INSUNITS code starts on (5 Other for units without an option of their own).
float LegacyDxfUnitScale(int16_t option);
std::string LegacyDxfUnitLabel(int16_t option);
int16_t LegacyDxfUnitOption(int32_t insUnits);

// The placement: a file point (x, y) lands on the plot at ((x + OffsetX) / S, (OffsetY - y) / S)
// with S the scale; the lower-left corner of the extents lands on the lower-left corner of a
// printable-area-sized rectangle centred on the current drawing's view centre, moved shiftX
// file units right and shiftY up.
struct DxfPlacement {
    double OffsetX = 0, OffsetY = 0, Scale = 1;
};
DxfPlacement LegacyDxfPlacement(float scale, float extMinX, float extMinY, double shiftX,
                                double shiftY);

struct DxfImportRequest {
    std::string Path;
    float Scale = 1;
    float ExtMinX = 0, ExtMinY = 0;
    double ShiftX = 0, ShiftY = 0;
    std::vector<std::string> SelectedLayers;  // upper case; empty: every layer
    int16_t Purpose = 0;
    int16_t Layer = 1;
    int16_t Page = 1;
};

// Brings the entities in and writes the summary; returns the number of items added, or -1
// when nothing was (the file could not be read or is damaged, the scale is 0, a number of the
// items would lie beyond the drawing, or the items would pass the design's entity limit, which
// stops the reading there: each says why in a message, and the status lines end with "Nothing
// imported." and "DXF Import Refused"). Circles and arcs of a radius larger
// than a line item takes are left out of an import and named in a message.
int32_t ImportDxfEntities(const DxfImportRequest& request, const DxfStatusNote& note);
