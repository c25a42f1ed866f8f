// The copy tool: the first click picks the item under the pointer, the later click places a
// copy of it, or of its selection group, at the pointer.
#include "cad/tools/tool_copy.h"

#include <string>
#include <utility>

#include "cad/picking/hittest_items.h"
#include "cad/picking/itemsunder.h"
#include "cad/picking/pick_labels.h"
#include "cad/picking/pick_lines.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/previews/line_previews.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_shown.h"
#include "cad/tools/toolhelpers.h"
#include "cad/tools/toolstate.h"
#include "cad/transforms/copy_items.h"
#include "cad/transforms/copy_lines.h"
#include "cad/transforms/group_copy.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_equipment.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/stats_statistics.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/geometry.h"
#include "render/highlight.h"
#include "render/placedraw.h"
#include "render/redrawhooks.h"

namespace area_state {
// What the drawing window installs when it loads; a reset of the program's state leaves it.
CopyToolWindowHooks copyToolWindowHooks;
}  // namespace area_state

namespace {

using toolhelpers::kCross;
using toolhelpers::kHourglass;
using toolhelpers::kWhite;

CopyToolWindowHooks& CopyHooks() {
    // Reading and replacing the hooks both go through this one reference, so they work on the same
    // object.
    return area_state::copyToolWindowHooks;
}

using toolhelpers::Abs;

// The item the pick holds for PickedKind (absolute index).
int32_t CopiedIndex() {
    // Instruments, positions and lines can be held with a negative index, so the sign is dropped
    // before the table is used: CurrentLineItem -12 gives row 12. A kind this tool does not pick
    // gives 0.
    switch (PickedKind) {
        case kPickedInstrument:
            return Abs(CurrentInstrument);
        case kPickedPosition:
            return Abs(CurrentLightingPosition);
        case kPickedDistro:
            return PickedDistro;
        case kPickedLine:
            return Abs(CurrentLineItem);
        case kPickedText:
            return CurrentTextItem;
        case kPickedSymbol:
            return CurrentSymbolPlacement;
        case kPickedRuler:
            return CurrentRuler;
        case kPickedGrip:
            return CurrentGripItem;
        default:
            return 0;
    }
}

// Where the copied thing was picked, and how far it reaches from there.

void RedrawCopySource(int32_t index, int16_t highlight) {
    // A highlight of -1 shows the item in the highlight colour and 0 shows it in its own colours.
    // Without a plan surface nothing is drawn.
    if (Surface* plan = PlanPicture()) RedrawItem(*plan, PickedKind, index, highlight);
}

// A line item is picked by its second end when the index is negative (not an arc).
void LineAnchor(const LineItem& line, float& ax, float& ay) {
    const bool second = CurrentLineItem < 0 && line.Type != kShapeArc;
    ax = second ? line.X2 : line.X1;
    ay = second ? line.Y2 : line.Y1;
}

// The row of DistroTypes of the distro's type: the first of that name, else the last row.
int32_t DistroTypeRow(const std::string& type) {
    // A table that was not created gives 0. In a table of five rows, a name that is not found
    // gives 5.
    if (!DistroTypes.IsCreated()) return 0;
    for (int32_t k = 1; k <= DistroTypes.UBound(); ++k)
        if (DistroTypes(k).Type == type) return k;
    return DistroTypes.UBound();
}

// The copy tool's order of "what is under the pointer".
constexpr HitKind kCopyOrder[] = {HitKind::Instrument, HitKind::Position, HitKind::Distro,
                                  HitKind::Line,       HitKind::Text,     HitKind::Symbol,
                                  HitKind::Ruler,      HitKind::Grip};

// The first click: the item under the point, its anchor in AnchorX, AnchorY, ToolStep 3.
bool PickCopySource(float x, float y) {
    // These locals are filled by the switch and reach PickedKind, the anchor and ToolStep after
    // it, so a click on empty ground leaves those three as they were.
    int32_t group = 0;
    float ax = 0, ay = 0;
    int32_t prompt = 0;
    int16_t kind = 0;
    // The slot argument is a local here, not the shared PickedLabelSlot, because this tool picks
    // whole items and no labels.
    int16_t symbolsOnly = -1;
    Surface* plan = PlanPicture();
    // Where items overlap, the kind that stands earlier in kCopyOrder is taken, so an instrument
    // wins over the position it hangs on.
    const ItemHit hit = FirstItemUnder(kCopyOrder, x, y, symbolsOnly, plan);
    if (!hit) return false;
    switch (hit.kind) {
        case HitKind::Instrument: {
            const int32_t i = hit.index;
            kind = kPickedInstrument, CurrentInstrument = i, prompt = 4516;
            group = Instruments(i).Group, ax = Instruments(i).X, ay = Instruments(i).Y;
            break;
        }
        case HitKind::Position: {
            const int32_t p = hit.index;
            // The index is stored with its sign, and Abs is applied just for reading the record.
            kind = kPickedPosition, CurrentLightingPosition = p, prompt = 4515;
            const LightingPosition& pos = LightingPositions(Abs(p));
            group = pos.Group, ax = pos.X, ay = pos.Y;
            break;
        }
        case HitKind::Distro: {
            const int32_t d = hit.index;
            kind = kPickedDistro, PickedDistro = d, prompt = 4518;
            group = Distros(d).Group, ax = Distros(d).X, ay = Distros(d).Y;
            // The current distro type follows the picked distro, as the current library symbol
            // does when a symbol is picked.
            CurrentDistroType = DistroTypeRow(Distros(d).Type);
            break;
        }
        case HitKind::Line: {
            const int32_t l = hit.index;
            kind = kPickedLine, CurrentLineItem = l, prompt = 4513;
            // This is a reference and not a copy, because the thickness correction below is
            // written to the record itself.
            LineItem& line = LineItems(Abs(l));
            group = line.Group;
            LineAnchor(line, ax, ay);
            // A thickness of 0 becomes 1 before it is passed on as the draw width.
            if (line.Thickness < 1) line.Thickness = 1;
            if (plan != nullptr) {
                // Each setting may fail on its own without ending the pick or skipping the
                // settings after it.
                ResumeNextStep([&] { plan->SetDrawWidth(line.Thickness); });
                ResumeNextStep([&] { plan->SetFillStyle(line.FillStyle); });
                ResumeNextStep([&] { plan->SetDrawStyle(line.LineStyle); });
            }
            break;
        }
        case HitKind::Text: {
            const int32_t t = hit.index;
            kind = kPickedText, CurrentTextItem = t, prompt = 4512;
            group = TextItems(t).Group, ax = TextItems(t).X, ay = TextItems(t).Y;
            break;
        }
        case HitKind::Symbol: {
            const int32_t s = hit.index;
            kind = kPickedSymbol, CurrentSymbolPlacement = s, prompt = 4511;
            CurrentLibrarySymbol = SymbolPlacements(s).Type;
            group = SymbolPlacements(s).Group, ax = SymbolPlacements(s).X,
            ay = SymbolPlacements(s).Y;
            break;
        }
        case HitKind::Ruler: {
            const int32_t r = hit.index;
            kind = kPickedRuler, CurrentRuler = r, prompt = 4510;
            group = Rulers(r).Group, ax = Rulers(r).X, ay = Rulers(r).Y;
            break;
        }
        case HitKind::Grip: {
            const int32_t g = hit.index;
            kind = kPickedGrip, CurrentGripItem = g, prompt = 4517;
            group = GripItems(g).Group, ax = GripItems(g).X, ay = GripItems(g).Y;
            break;
        }
        default:
            return false;
    }
    PickedKind = kind;
    if (plan != nullptr) {
        // The surface's current point is moved to the item's anchor, which can lie some way from
        // where the user clicked.
        plan->SetCurrentX(ax);
        plan->SetCurrentY(ay);
    }
    AnchorX = ax;
    AnchorY = ay;
    // Any value but 0 makes the next click in CopyToolClick the placing one. A value of -1 there
    // means that a preview is on the plan, so 3 says that a source is held and no preview has been
    // drawn yet.
    ToolStep = 3;
    // The whole group is highlighted, since a placing click without Ctrl copies the group and not
    // just the picked item.
    if (group > 0) ResumeNextStep([&] { ShowGroup(group, -1); });
    ShowPromptText(prompt);
    return true;
}

// The preview a pointer move left at the copy's place is taken off before the copy is drawn.
void EraseTextPreview() {
    Surface* plan = PlanPicture();
    if (plan == nullptr) return;
    const CornerQuad& q = PreviewCorners;
    // The four sides of the box kept in PreviewCorners are drawn over with the erase pen, the last
    // side closing back to the first corner.
    SetErasePen();
    plan->Line(q.X1, q.Y1, q.X2, q.Y2);
    plan->Line(q.X2, q.Y2, q.X3, q.Y3);
    plan->Line(q.X3, q.Y3, q.X4, q.Y4);
    plan->Line(q.X4, q.Y4, q.X1, q.Y1);
}

// The point must be the one the preview was last drawn at, and a preview must really be on the
// plan: the outline is removed by drawing it a second time, so a wrong point would leave two
// outlines instead of none.
void ErasePolylinePreview(const LineItem& line, float x, float y) {
    Surface* plan = PlanPicture();
    if (plan == nullptr) return;
    const VbArray<PolylinePoint> points = GetLinePolyPoints(line.lineID);
    plan->SetDrawStyle(2);
    plan->SetForeColor(MoveColor);
    plan->SetFillColor(MoveColor);
    plan->SetFillStyle(1);
    // In XOR mode the second drawing of the same outline restores the pixels beneath it. The style
    // and colours set above have to match those of the preview for the two to cancel out.
    plan->SetDrawMode(Surface::vbXorPen);
    DrawPolylineAt(*plan, x, y, points, line.Closed);
    plan->SetDrawStyle(0);
    // The copy pen has to come back here, or whatever is drawn next would be combined with the
    // pixels already on the plan.
    plan->SetDrawMode(Surface::vbCopyPen);
}

// A copy of a line item; true when it is a picture, which only a full redraw shows.
bool CopyLine(int16_t shift, int16_t mirror, float x, float y, bool previewShown) {
    const int32_t index = Abs(CurrentLineItem);
    // The record is taken by value, because the copy adds to the line table and a reference into
    // it might not survive that.
    const LineItem line = LineItems(index);
    float ax = 0, ay = 0;
    LineAnchor(line, ax, ay);
    // The group case comes first, so the steps below deal with a single line. The result is false
    // because a group copy asks for no full redraw from here.
    if (CopyGroupInstead(shift, mirror, line.Group, ax, ay, x, y)) return false;
    if (line.Type == kShapeRectangle) {
        // The copy's drawn first corner falls on the click, however the rectangle is turned.
        const float cx = (line.X1 + line.X2) / 2, cy = (line.Y1 + line.Y2) / 2;
        // The stored corner is turned about the centre and the click is moved back by the distance
        // the corner travels. For corners (0,0) and (4,2) and a half turn, the first corner is
        // drawn at (4,2); a click at (10,10) then becomes (6,8), and the copy's first corner is
        // drawn at (10,10).
        RotateInX = line.X1;
        RotateInY = line.Y1;
        RotateGlobalPoint(line.Orientation, cx, cy);
        x -= RotateOutX - line.X1;
        y -= RotateOutY - line.Y1;
    }
    // The offset runs from the picked end to the target point, which for a rectangle is the one
    // corrected above. Widening to double before the subtraction keeps float rounding out of the
    // limit check.
    if (RefuseCopyBeyondDrawing(kPickedLine, index, static_cast<double>(x) - ax,
                                static_cast<double>(y) - ay))
        return false;
    // A polyline's copy brings its points too: the whole copy fits the design, or none is made.
    if (line.Type == kShapePolyline) {
        const VbArray<PolylinePoint> points = GetLinePolyPoints(line.lineID);
        // A polyline whose point array was not created counts 0 points. With 12 points the check
        // asks for room for 13 records, the line itself and its points.
        const int64_t count = points.IsCreated() ? points.UBound() : 0;
        if (!DrawingAdditionFits(
                1 + count, "The copy of the polyline with its " + std::to_string(count) + " points",
                "Copy"))
            return false;
    }
    // This waits until the refusals above are passed and runs only if a preview was drawn, since
    // drawing the outline in XOR with none on the plan would add one.
    if (line.Type == kShapePolyline && previewShown)
        ResumeNextStep([&] { ErasePolylinePreview(line, x, y); });
    // The signed index is passed, not the absolute one, so the choice of the line's end goes along
    // with it.
    CopyLineItem(CurrentLineItem, x, y);
    // A grouped line gets this far only when Ctrl asked for it alone, so the highlight that the
    // first click put on its group is taken off here.
    if (line.Group >= 1) ResumeNextStep([&] { ShowGroup(line.Group, 0); });
    return line.Type == kShapePicture;
}

// The later click for kinds 3 to 7 and 9; true when the copy needs a full redraw.
bool CopyItem(int16_t shift, int16_t mirror, float x, float y, bool previewShown) {
    Surface* plan = PlanPicture();
    // Pen settings are skipped when there is no plan surface, and a setting that fails does not
    // stop the copy from being made.
    auto pen = [&](auto set) {
        if (plan != nullptr) ResumeNextStep([&] { set(*plan); });
    };
    switch (PickedKind) {
        case kPickedDistro: {
            pen([](Surface& p) {
                p.SetDrawMode(Surface::vbCopyPen);
                p.SetFillStyle(0);
                p.SetFillColor(kWhite);
            });
            // As with the other kinds below, the record is copied out first, so its group and
            // position stay usable after the table has grown.
            const Distro d = Distros(PickedDistro);
            // Each kind keeps this order: the group copy, then the check against the drawing's
            // limits, then the single copy. Leaving at either of the first two returns false, so
            // no full redraw follows.
            if (CopyGroupInstead(shift, mirror, d.Group, d.X, d.Y, x, y)) break;
            if (RefuseCopyBeyondDrawing(kPickedDistro, PickedDistro, double{x} - d.X,
                                        double{y} - d.Y))
                break;
            if (d.Group > 0) ResumeNextStep([&] { ShowGroup(d.Group, 0); });
            CopyDistroItem(PickedDistro, x, y);
            break;
        }
        case kPickedLine:
            return CopyLine(shift, mirror, x, y, previewShown);
        case kPickedText: {
            // The preview box goes before the group and limit checks, so it is off the plan
            // whether the text is copied alone, copied with its group or refused.
            if (previewShown) ResumeNextStep([] { EraseTextPreview(); });
            const TextItem t = TextItems(CurrentTextItem);
            if (CopyGroupInstead(shift, mirror, t.Group, t.X, t.Y, x, y)) break;
            if (RefuseCopyBeyondDrawing(kPickedText, CurrentTextItem, double{x} - t.X,
                                        double{y} - t.Y))
                break;
            // The shared anchor moves to the click before the text is copied, so from here on it
            // no longer marks the source.
            AnchorX = x;
            AnchorY = y;
            CopyTextItem(CurrentTextItem, x, y);
            if (t.Group > 0) ResumeNextStep([&] { ShowGroup(t.Group, 0); });
            break;
        }
        case kPickedSymbol: {
            pen([](Surface& p) {
                p.SetDrawMode(Surface::vbCopyPen);
                p.SetForeColor(p.BackColor());
                p.SetFillColor(p.BackColor());
            });
            const SymbolPlacement s = SymbolPlacements(CurrentSymbolPlacement);
            if (CopyGroupInstead(shift, mirror, s.Group, s.X, s.Y, x, y)) break;
            if (RefuseCopyBeyondDrawing(kPickedSymbol, CurrentSymbolPlacement, double{x} - s.X,
                                        double{y} - s.Y))
                break;
            // A symbol with a group is here because of Ctrl; the group loses its highlight before
            // the copy is added.
            if (s.Group > 0) ResumeNextStep([&] { ShowGroup(s.Group, 0); });
            CopySymbolItem(CurrentSymbolPlacement, x, y);
            break;
        }
        case kPickedRuler: {
            pen([](Surface& p) { p.SetDrawMode(Surface::vbCopyPen); });
            const Ruler r = Rulers(CurrentRuler);
            if (CopyGroupInstead(shift, mirror, r.Group, r.X, r.Y, x, y)) break;
            if (RefuseCopyBeyondDrawing(kPickedRuler, CurrentRuler, double{x} - r.X,
                                        double{y} - r.Y))
                break;
            CopyRulerItem(CurrentRuler, x, y);
            if (r.Group > 0) ResumeNextStep([&] { ShowGroup(r.Group, 0); });
            break;
        }
        case kPickedGrip: {
            pen([](Surface& p) { p.SetDrawMode(Surface::vbCopyPen); });
            const GripItem g = GripItems(CurrentGripItem);
            if (CopyGroupInstead(shift, mirror, g.Group, g.X, g.Y, x, y)) break;
            if (RefuseCopyBeyondDrawing(kPickedGrip, CurrentGripItem, double{x} - g.X,
                                        double{y} - g.Y))
                break;
            // Copied alone out of its group (Ctrl), the group loses its highlight as with the
            // other kinds.
            if (g.Group > 0) ResumeNextStep([&] { ShowGroup(g.Group, 0); });
            CopyGripItem(CurrentGripItem, x, y);
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace

const CopyToolWindowHooks& RegisteredCopyToolWindowHooks() {
    return CopyHooks();
}

CopyToolWindowHooks SetCopyToolWindowHooks(CopyToolWindowHooks hooks) {
    // The former hooks are handed back, so a caller can keep them and install them again later.
    return std::exchange(CopyHooks(), std::move(hooks));
}

bool RefuseCopyBeyondDrawing(int16_t kind, int32_t index, double dx, double dy) {
    // An empty text means that the copy fits. Otherwise the text is the reason shown to the user.
    const std::string refusal = CopyBeyondDrawing(kind, index, dx, dy);
    if (refusal.empty()) return false;
    MsgBox(refusal + NewLineText + "No copy was made.", vbOKOnly | vbExclamation, "Copy");
    // True means that the user has already been told, so callers just stop without a message of
    // their own.
    return true;
}

bool CopyGroupInstead(int16_t shift, int16_t mirror, int32_t group, float ax, float ay, float x,
                      float y) {
    // Ctrl (shift 2) copies the item alone, and group 0 means that it has no group. In both cases
    // the caller goes on with the single copy; on true it must not, or the item would be copied
    // twice.
    if (shift == 2 || group == 0) return false;
    SelectedGroup = group;
    // The group moves by the distance from the picked item's anchor to the click: an anchor at
    // (10,5) and a click at (25,5) give (15,0).
    CopySelection(group, mirror, x - ax, y - ay);
    return true;
}

void CopyToolClick(int16_t shift, float& x, float& y) {
    if (DesignEditRefused()) return;
    // The comparison is with exactly 4, the Alt key. With Ctrl and Alt together shift is 6, which
    // neither mirrors nor, in CopyGroupInstead, singles out the item.
    const int16_t mirror = shift == 4 ? -1 : 0;
    SetPlanPointer(kHourglass);
    if (ToolStep == 0) {
        // A miss leaves ToolStep at 0, so the next click is again a first click.
        if (PickCopySource(x, y)) {
            // The click point and the item's reach from it are kept for the placing click, which
            // uses them to redraw the plan around both the source and the copy.
            if (Surface* plan = PlanPicture())
                RunningTool().CopyPicked = {x, y,
                                            PickReach(*plan, PickedKind, CopiedIndex(), x, y)};
            ResumeNextStep([] { RedrawCopySource(CopiedIndex(), -1); });
        }
        SetPlanPointer(kCross);
        return;
    }
    // This has to be read before ToolStep is cleared below, since -1 is the one sign that a
    // pointer move left a preview on the plan.
    const bool previewShown = ToolStep == -1;
    // The source's index is taken before the copy runs, so the redraw afterwards does not depend
    // on what the copying does to the current-item variables.
    const int32_t source = CopiedIndex();
    // The step is cleared ahead of the copy, so a copy that is refused or fails still leaves the
    // tool waiting for a new source.
    ToolStep = 0;
    bool fullRedraw = false;
    {
        // A copy whose drawing fails is shown by a redraw of the views.
        ShownChange show;
        show([&] {
            switch (PickedKind) {
                case kPickedInstrument:
                    CopyInstrumentClick(shift, mirror, x, y);
                    break;
                case kPickedPosition:
                    CopyPositionClick(shift, mirror, x, y);
                    break;
                case kPickedDistro:
                case kPickedLine:
                case kPickedText:
                case kPickedSymbol:
                case kPickedRuler:
                case kPickedGrip:
                    // CopyItem alone can ask for a full redraw, which it does for a picture; the
                    // instrument and position branches leave the flag false.
                    fullRedraw = CopyItem(shift, mirror, x, y, previewShown);
                    ShowEditToolPrompt();
                    break;
                default:
                    MsgBox("Copy not implemented yet", vbOKOnly);
                    break;
            }
        });
        // This runs after a refused copy as well, so the source does not stay in the highlight
        // colour.
        show([&] { RedrawCopySource(source, 0); });
        // The full redraw is left out after a failure, because the views are then redrawn by
        // ShownChange anyway.
        if (fullRedraw && !show.Failed()) show([] { RedrawPlot(DisplayViewChecked(0), 0, 0, 0); });
        // The source drawn back in its colours over its highlight, and the copy, where either
        // meets the sheet's markings: the plan drawn again, as a redraw draws them.
        if (!fullRedraw && !show.Failed())
            RedrawPlanAtSheetMarkings(
                {RunningTool().CopyPicked, {x, y, RunningTool().CopyPicked.reach}});
    }
    // The hourglass set at the start gives way to the cross here for the placing click, as it does
    // before the return of the picking click.
    SetPlanPointer(kCross);
}
