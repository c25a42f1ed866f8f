/*
 * Holds the rows of the attribute panel and decides which set of rows it shows. A refill first
 * resets the row heights, then chooses the rows from the active tool and the current drawing, and
 * ends with Finish on every path. The single shared panel is filled between two optional hooks of
 * the drawing window, and a link registered at program start lets the drawing tools ask for the
 * same refill without depending on this folder. Cells and heights are parallel arrays that must
 * keep equal length.
 */
#include "attributes/propertygrid.h"

#include <algorithm>

#include "attributes/propertygrid_fill.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/editingstate.h"

// --- the grid -------------------------------------------------------------------------------

namespace {

VbError InvalidRow() {
    return VbError(381, "Invalid Row value");
}

}  // namespace

// A negative count is taken as 0. Both arrays are resized together, and rows that remain keep
// their contents and height; only added rows get DefaultRowHeight. Growing from 3 to 5 rows
// therefore leaves rows 0 to 2 as they were.
void PropertyGridData::SetRows(int32_t rows) {
    rows = std::max(rows, 0);
    cells_.resize(static_cast<size_t>(rows));
    heights_.resize(static_cast<size_t>(rows), DefaultRowHeight);
}

// Empties the cells but keeps the number of rows and their heights, so a row made tall stays tall
// until its height is set again.
void PropertyGridData::Clear() {
    for (PropertyGridCell& cell : cells_) cell = PropertyGridCell{};
}

PropertyGridCell& PropertyGridData::Cell(int32_t row) {
    // Rows count from 0, so the last valid one is Rows() - 1. The check comes before the cast,
    // which would turn a negative row into a huge index.
    if (row < 0 || row >= Rows()) throw InvalidRow();
    return cells_[static_cast<size_t>(row)];
}

const PropertyGridCell& PropertyGridData::Cell(int32_t row) const {
    if (row < 0 || row >= Rows()) throw InvalidRow();
    return cells_[static_cast<size_t>(row)];
}

int32_t PropertyGridData::RowHeight(int32_t row) const {
    if (row < 0 || row >= Rows()) throw InvalidRow();
    return heights_[static_cast<size_t>(row)];
}

void PropertyGridData::SetRowHeight(int32_t row, int32_t twips) {
    if (row < 0 || row >= Rows()) throw InvalidRow();
    // A negative height is stored as 0, so such a row adds nothing to the tops of the rows below
    // it.
    heights_[static_cast<size_t>(row)] = std::max(twips, 0);
}

// NewPicture is left out because a std::function cannot be compared with another one. The size
// check below does count it, so a new member of the grid stops the build until that sum is
// updated.
bool PropertyGridData::operator==(const PropertyGridData& o) const {
    return Width == o.Width && Height == o.Height && ColWidth == o.ColWidth &&
           DefaultRowHeight == o.DefaultRowHeight && PlanBackColor == o.PlanBackColor &&
           LoadedImage == o.LoadedImage && FittedImage == o.FittedImage &&
           ImageRatioTag == o.ImageRatioTag && cells_ == o.cells_ && heights_ == o.heights_;
}
// A value added to the grid joins the comparison above.
static_assert(sizeof(PropertyGridData) ==
                  5 * sizeof(int32_t) + 4 + sizeof(PropertyGridData::PictureFactory) +
                      2 * sizeof(std::shared_ptr<Surface>) + sizeof(std::string) +
                      sizeof(std::vector<PropertyGridCell>) + sizeof(std::vector<int32_t>),
              "compare the new value of the grid in operator==");

// Adds up the heights of the rows above: with heights 240, 900 and 240, row 0 starts at 0 and row
// 2 at 1140. The row must exist, so passing Rows() to get the total height throws.
int32_t PropertyGridData::CellTop(int32_t row) const {
    if (row < 0 || row >= Rows()) throw InvalidRow();
    int32_t top = 0;
    for (int32_t r = 0; r < row; ++r) top += heights_[static_cast<size_t>(r)];
    return top;
}

// --- the fill -------------------------------------------------------------------------------

void FillPropertyGrid(PropertyGridData& grid) {
    PanelFill fill(grid);
    // The tall picture rows of the last fill (always among rows 1 to 4) take the height of an
    // ordinary row again.
    fill.Do([&] {
        // Row 0 supplies the ordinary height, so at least two rows are needed. With 3 rows the
        // loop resets rows 1 and 2; with 10 rows it stops at row 4.
        if (grid.Rows() >= 2) {
            const int32_t last = std::min(grid.Rows() - 1, 4);
            for (int32_t r = 1; r <= last; ++r) grid.SetRowHeight(r, grid.RowHeight(0));
        }
    });
    grid.ColWidth = grid.Width;

    // An active edit tool takes precedence, and DrawTool is then not looked at. Drawing 0 is the
    // symbol editor, which has style rows of its own.
    if (EditTool >= 1) {
        if (CurrentDrawing > 0) {
            FillStyleRows(fill);
        } else {
            FillSymbolStyleRows(fill);
        }
    } else {
        switch (DrawTool) {
            case kDrawInstrument:
                FillInstrumentRows(fill);
                break;
            case kDrawPosition:
                FillPositionRows(fill);
                break;
            case kDrawDistro:
                FillDistroRows(fill);
                break;
            case kDrawCable:
                FillCableRows(fill);
                break;
            case kDrawBeam:
                FillBeamRows(fill);
                break;
            case kDrawFocus:
                FillFocusRows(fill);
                break;
            case kDrawText:
                FillTextRows(fill);
                break;
            // These five shapes share one set of rows.
            case kDrawLine:
            case kDrawRectangle:
            case kDrawCircle:
            case kDrawEllipse:
            case kDrawArc:
                FillLineRows(fill);
                break;
            case kDrawSymbol:
                FillSymbolRows(fill);
                break;
            case kDrawRuler:
                FillRulerRows(fill);
                break;
            case kDrawImage:
                FillImageRows(fill);
                break;
            default:
                // A tool without rows of its own: an empty panel, never another tool's rows.
                fill.Begin(0);
                break;
        }
    }
    fill.Finish();
}

// --- the drawing window's panel -------------------------------------------------------------

namespace area_state {
AttributePanelState attributePanel;
AttributePanelWiring attributePanelWiring;
}  // namespace area_state

AttributePanelState& AttributePanelValues() {
    return area_state::attributePanel;
}

PropertyGridData& AttributePanel() {
    return area_state::attributePanel.Panel;
}

AttributePanelWiring& AttributePanelHooks() {
    return area_state::attributePanelWiring;
}

void ResetAttributePanel() {
    // The factory must be moved out before the assignment, which replaces the whole state and
    // would discard it. The hooks live in a separate object, so a reset leaves them in place.
    PropertyGridData::PictureFactory pictures = std::move(AttributePanel().NewPicture);
    AttributePanelValues() = AttributePanelState{};
    AttributePanel().NewPicture = std::move(pictures);
}

// The drawing tools refill the panel through the editing state, which lies below this folder.
const bool kPanelLinkRegistered =
    (SetAttributePanelLink({[] { FillPropertyGrid(); },
                            [] { return AttributePanel().ImageRatioTag; },
                            [] { return PropertyGridImageRatio(AttributePanel()); }}),
     true);

void FillPropertyGrid() {
    const AttributePanelWiring& window = AttributePanelHooks();
    // Either hook may be empty. The first runs before the fill, so that values it sets on the
    // panel, such as its size, are there when the rows are built; the second runs once the rows
    // are complete.
    if (window.prepare) window.prepare();
    FillPropertyGrid(AttributePanel());
    if (window.shown) window.shown();
}

void SetAttributePanelHooks(std::function<void()> prepare, std::function<void()> shown) {
    AttributePanelHooks() = {std::move(prepare), std::move(shown)};
}

float PropertyGridImageRatio(const PropertyGridData& grid) {
    const std::string& tag = grid.ImageRatioTag;
    // An empty tag gives 0, which callers can take as no ratio; a tag of "1.5" gives 1.5.
    return tag.empty() ? 0.0f : static_cast<float>(vb::Val(tag));
}
