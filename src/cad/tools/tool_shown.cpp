/*
 * Draws single items or a group on the plan picture, and decides when such piecemeal drawing must
 * give way to a full redraw. The item functions fetch the plan picture on each call and do nothing
 * when there is none. A ShownChange compares the plan's drawing failure count at its start and
 * end, and redraws the shown views if a step failed. Separately, an edit tool gets a distance from
 * PickReach, stores it with the click point as an EditPlace, and RedrawPlanAtSheetMarkings redraws
 * the plan if MeetsSheetMarkings finds the sheet's own lines within that distance.
 */
#include "cad/tools/tool_shown.h"

#include <algorithm>
#include <cmath>

#include "cad/picking/pick_internal.h"
#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/lookup_symbols.h"
#include "model/plot_cables.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/surface/surface.h"
#include "render/equipment.h"
#include "render/highlight.h"
#include "render/instruments.h"
#include "render/placedraw.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"
#include "render/rulers.h"
#include "render/symbols.h"
#include "render/titleblock.h"
#include "render/worldunits.h"

void SetPlanPointer(int16_t shape) {
    if (Surface* plan = PlanPicture()) plan->SetMousePointer(shape);
}

void SetErasePen() {
    SetPlanPen(PlanBackColour());
}

void ShowInstrument(int32_t index) {
    if (Surface* plan = PlanPicture()) DrawInstrument(*plan, index);
}

void ShowPosition(int32_t index) {
    // DrawPipe is not handed the picture, so this test alone keeps it from running without one;
    // the same goes for the line, text and cable functions below.
    if (PlanPicture() != nullptr) DrawPipe(LightingPositions(index), index, 0, 0, 0, 0);
}

void ShowHolderOfErasedUnit(int32_t unit) {
    Surface* plan = PlanPicture();
    if (plan == nullptr || !Instruments.InRange(unit)) return;
    const int32_t holder = Instruments(unit).HolderNumber;
    // A holder number below 1 means the unit hangs on nothing. The range test comes before the
    // Flag read, so a stale number never indexes the table.
    if (holder < 1 || !LightingPositions.InRange(holder) || LightingPositions(holder).Flag != 0)
        return;
    RedrawItem(*plan, 2, holder, 0);
}

void ShowDistro(int32_t index) {
    if (Surface* plan = PlanPicture()) DrawDistro(*plan, index);
}

void ShowSymbol(int32_t index) {
    Surface* plan = PlanPicture();
    if (plan == nullptr) return;
    const SymbolPlacement& s = SymbolPlacements(index);
    DrawSymbol(*plan, s.Type, 0, s.X, s.Y, index, 0, 0);
}

void ShowRuler(int32_t index) {
    if (Surface* plan = PlanPicture()) DrawRuler(*plan, index);
}

void ShowGrip(int32_t index) {
    if (Surface* plan = PlanPicture()) DrawGrip(*plan, index);
}

void ShowLine(int32_t index) {
    if (PlanPicture() != nullptr) DrawLine(index);
}

void ShowText(int32_t index) {
    if (PlanPicture() != nullptr) DrawTextItem(index);
}

void ShowCable(int32_t index) {
    if (PlanPicture() != nullptr) DrawCable(index, 0);
}

void ShowGroup(int32_t group, int16_t highlight) {
    // With a group hook registered, the call goes through it even when there is no plan picture;
    // otherwise the group is drawn directly and needs one.
    if (RegisteredPlanRedrawHooks().RedrawGroup) {
        RedrawGroup(group, highlight);
    } else if (Surface* plan = PlanPicture()) {
        RedrawGroup(*plan, group, highlight);
    }
}

void RedrawShownViews() {
    RedrawPlot(DisplayViewChecked(0), DisplayViewChecked(1), DisplayViewChecked(2), 0);
}

// The failure count is taken here, so the guard must be built before the first drawing step it is
// to cover.
ShownChange::ShownChange() : drawFailuresBefore_(PlanDrawFailures()) {}

bool ShownChange::Failed() const {
    // Plan drawing routines count their failures instead of raising them, so a step can return
    // normally and still have failed; the changed count reveals it.
    return failed_ || PlanDrawFailures() != drawFailuresBefore_;
}

ShownChange::~ShownChange() {
    if (!Failed()) return;
    // The two redraws run as separate steps so that an error in the first neither leaves the
    // destructor nor stops the 3D rebuild.
    ResumeNextStep([] { RedrawShownViews(); });
    if (ThreeDShown()) ResumeNextStep([] { RedrawPlot(0, 0, 0, -1); });
}

float PickReach(Surface& plan, int16_t kind, int32_t index, float x, float y) {
    const float feet = static_cast<float>(UnitsPerFoot);
    // Four feet is the floor: the cases below only raise it, and a record out of range leaves it
    // as it is.
    float reach = 4 * feet;
    const auto farthest = [&](float px, float py) {
        reach = std::max(reach, std::hypot(px - x, py - y) + feet);
    };
    switch (kind) {
        case kPickedPosition:
            if (LightingPositions.InRange(index))
                reach = std::max(reach, LightingPositions(index).Length * feet);
            break;
        case kPickedText:
            if (TextItems.InRange(index)) {
                const TextItem& t = TextItems(index);
                float w = 0, h = 0;
                // Width plus height is never less than the text's diagonal, so it covers the text
                // at whatever angle it is turned. If measuring fails, the floor stands.
                if (MeasurePlotText(plan, t.FontSize, t.TextString, w, h))
                    reach = std::max(reach, w + h);
            }
            break;
        case kPickedLine:
        case kPickedVertex:
        case kPickedNewVertex:
        case kPickedLineLabel: {
            // For a vertex, index is a polyline point and is exchanged here for its line's index;
            // the other line kinds already pass the line.
            if (kind == kPickedVertex && PolylinePoints.InRange(index))
                index = LineIndexById(PolylinePoints(index).lineID);
            if (!LineItems.InRange(index)) break;
            const LineItem& l = LineItems(index);
            // The corners of its box, and its radius about its first point for round shapes.
            farthest(l.X1, l.Y1);
            farthest(l.X2, l.Y2);
            farthest(l.X1, l.Y2);
            farthest(l.X2, l.Y1);
            // The diagonal is added on top for round shapes. With one unit per foot, a click at
            // (0, 0) on an item from (0, 0) to (30, 40) gives 50 + 1, then + 50, so 101.
            reach += std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
            if (l.lineID.empty() || l.lineID == "0" || !PolylinePoints.IsCreated()) break;
            for (int32_t k = 1; k <= PolylinePoints.UBound(); ++k)
                if (PolylinePoints(k).Flag != 0 && PolylinePoints(k).lineID == l.lineID)
                    farthest(PolylinePoints(k).X, PolylinePoints(k).Y);
            break;
        }
        case kPickedCableNode:
        case kPickedCableLabel:
            // Every point of the run, as a stretch or delete there takes its segments with it.
            if (Cables.InRange(index))
                for (int k = 1; k <= kCableNodes; ++k)
                    if (const CableNode& node = Cables(index).Nodes(k); CableNodeInUse(node))
                        farthest(node.X, node.Y);
            break;
        default:
            break;
    }
    return reach;
}

bool MeetsSheetMarkings(const Surface& plan, float x, float y, float reach) {
    if (!DrawingSheets.InRange(CurrentDrawing)) return false;
    const DrawingWindowViews& window = DrawingWindow();
    if (window.GridChecked) return true;  // the grid's dots lie all over the sheet
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    // The sheet's lines are drawn up to two pixels wide.
    const float pixels = plan.ClientWidthPixels() > 0
                             ? 3 * std::fabs(plan.ScaleWidth()) / plan.ClientWidthPixels()
                             : 0;
    // Three pixels in world units widen the box: a view 1200 units wide on 600 pixels adds 6. A
    // picture without width adds nothing.
    const float margin = reach + pixels;
    const float left = x - margin, right = x + margin, top = y - margin, bottom = y + margin;
    const auto meets = [&](float l, float t, float r, float b) {
        // Touching edges count as meeting, which errs towards a redraw.
        return left <= r && right >= l && top <= b && bottom >= t;
    };
    if (window.ShowSheetChecked && PageSizes.InRange(sheet.PageSize) && sheet.PageScale != 0) {
        // Inside the printable outline, clear of it, is paper alone.
        const PageSize& page = PageSizes(sheet.PageSize);
        const auto world = [&](float inches) { return PaperToWorld(inches, sheet.PageScale); };
        const float halfW = world(page.Width) / 2, halfH = world(page.Height) / 2;
        const float innerLeft = sheet.PageCenterX - halfW + world(page.MarginLeft);
        const float innerTop = sheet.PageCenterY - halfH + world(page.MarginTop);
        const float innerRight = sheet.PageCenterX + halfW - world(page.MarginRight);
        const float innerBottom = sheet.PageCenterY + halfH - world(page.MarginBottom);
        // The box must lie wholly inside the printable outline to pass. A page 10 units wide with
        // left and right margins of 1, centred on 0, leaves -4 to 4, so a box reaching 4.5 meets
        // the markings.
        if (left < innerLeft || right > innerRight || top < innerTop || bottom > innerBottom)
            return true;
    }
    TitleBlockArea block;
    if (sheet.TBVisible != 0 && TitleBlockBox(sheet, sheet.TBPos, block) &&
        meets(block.left, block.top, block.right, block.bottom))
        return true;
    if (window.OriginChecked) {
        // A cross two feet wide and a circle of half a foot about the origin.
        const float feet = static_cast<float>(UnitsPerFoot);
        if (meets(sheet.MeasX - feet, sheet.MeasY - feet, sheet.MeasX + feet, sheet.MeasY + feet))
            return true;
    }
    return false;
}

void RedrawPlanAtSheetMarkings(std::initializer_list<EditPlace> places) {
    Surface* plan = PlanPicture();
    if (plan == nullptr || DisplayViewChecked(0) == 0) return;
    for (const EditPlace& place : places)
        if (MeetsSheetMarkings(*plan, place.x, place.y, place.reach)) {
            // One redraw covers the whole plan, so the remaining places need no test.
            ResumeNextStep([] { RedrawPlot(-1, 0, 0, 0); });
            return;
        }
}
