#pragma once
// The attribute panel beside the plan: a one-column grid whose rows tell the user what the
// next action will use. While an edit tool runs it shows the current style; while drawing, the
// attributes that the current draw tool gives to the next item it creates. FillPropertyGrid
// rebuilds the whole panel from the globals each time it is called.
//
// The grid is held here as plain data (PropertyGridData); the drawing window shows it in its
// side panel. Pictures in cells (the symbol of the chosen type, the chosen image) are drawn on
// surfaces that the grid's picture factory makes: picture boxes on the screen, recording
// surfaces in tests. The row layout of each tool (propertygrid_rows.h) is a contract with the
// panel's editing code, which acts on the index of the clicked row.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/editingstate.h"

class Surface;
class SurfaceImage;

// Cell alignments, numbered as the grid control numbers them.
inline constexpr int16_t kCellLeftTop = 0;
inline constexpr int16_t kCellLeftCentre = 1;
inline constexpr int16_t kCellCentreCentre = 4;
inline constexpr int16_t kCellAlignmentUnset = -1;

// The colour of shaded rows: a reference to the system colour of an inactive window's title
// bar, resolved when the cell is painted.
inline constexpr uint32_t kPanelShadeColour = 0x80000003u;
// The height of a row that shows a symbol picture, and the size of that picture, in twips.
inline constexpr int32_t kPictureRowHeight = 1400;

struct PropertyGridCell {
    std::string Text;
    uint32_t BackColor = 0;  // 0: the grid's own back colour
    uint32_t ForeColor = 0;  // 0: the grid's own text colour
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    int16_t Alignment = kCellAlignmentUnset;  // unset: left-centre
    std::shared_ptr<Surface> Picture;
    int16_t PictureAlignment = kCellAlignmentUnset;  // unset: the picture's top-left corner

    bool operator==(const PropertyGridCell&) const = default;
};

// The panel's grid: rows of one cell each, with their heights, and the sizes the panel's
// layout needs (twips).
class PropertyGridData {
  public:
    // Makes the surface of a cell picture, sized in twips; by default a recording surface.
    using PictureFactory =
        std::function<std::unique_ptr<Surface>(int32_t widthTwips, int32_t heightTwips)>;

    int32_t Rows() const { return static_cast<int32_t>(cells_.size()); }
    // New rows take the default height; rows that stay keep theirs.
    void SetRows(int32_t rows);
    // Every cell's text, picture and format; row heights stay.
    void Clear();
    // A cell by row; a row outside the grid raises error 381 "Invalid Row value".
    PropertyGridCell& Cell(int32_t row);
    const PropertyGridCell& Cell(int32_t row) const;
    int32_t RowHeight(int32_t row) const;
    void SetRowHeight(int32_t row, int32_t twips);
    // The distance from the grid's top to the row's top edge.
    int32_t CellTop(int32_t row) const;

    // The grid's outer size, its column's width and the height of an ordinary row.
    int32_t Width = 2655;
    int32_t Height = 4000;
    int32_t ColWidth = 2655;
    int32_t DefaultRowHeight = 300;
    // The plan view's background colour: the text colour of most colour rows.
    uint32_t PlanBackColor = 0xFFFFFF;
    PictureFactory NewPicture;

    // The image tool's picture: as loaded, and as fitted into its cell; Tag holds the loaded
    // picture's width-to-height ratio as text, which the image tool reads back.
    std::shared_ptr<SurfaceImage> LoadedImage;
    std::shared_ptr<Surface> FittedImage;
    std::string ImageRatioTag;

    // Two grids are equal when every value above and every cell and row height are (the
    // picture factory is how pictures are made, not a value of the grid).
    bool operator==(const PropertyGridData& o) const;

  private:
    std::vector<PropertyGridCell> cells_;
    std::vector<int32_t> heights_;
};

// Rebuilds the grid for the current tool. Each failing statement is skipped and the fill goes
// on; file-name and picture errors pass silently, any other failure of the fill shows
// "Error formating Default Attributes" once at its end. A draw tool without rows of its own
// (legend, grip, polygon) leaves an empty grid.
void FillPropertyGrid(PropertyGridData& grid);

// The drawing window's panel: FillPropertyGrid() lets the window give the panel its sizes,
// fills it, and then lets the window show it. Without a window it is filled all the same.
struct AttributePanelState {
    PropertyGridData Panel;

    bool operator==(const AttributePanelState&) const = default;
};
AttributePanelState& AttributePanelValues();
PropertyGridData& AttributePanel();
// Start-up state: an empty panel of the start sizes, with no picture chosen; the way the
// drawing window makes the panel's pictures stays.
void ResetAttributePanel();
void FillPropertyGrid();
void SetAttributePanelHooks(std::function<void()> prepare, std::function<void()> shown);

// What the drawing window installs in the attribute panel when it loads (the defaults, none, are
// the built-in behaviour: the panel is filled without a window); a reset of the program's state
// leaves it.
struct AttributePanelWiring {
    std::function<void()> prepare;  // gives the panel the window's sizes before a fill
    std::function<void()> shown;    // shows the filled panel in the window
};
AttributePanelWiring& AttributePanelHooks();

// The image tool's width-to-height ratio of its picture, read back from a grid's tag (0 when
// no picture was loaded); AttributePanelImageRatio (model/editingstate.h) reads the drawing
// window's panel.
float PropertyGridImageRatio(const PropertyGridData& grid);
