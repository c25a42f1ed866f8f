// The Move tool: its first click picks the item, label or title block under the pointer and
// takes the picked thing's own anchor as the reference point; its later click hands the new
// point to the put-down of the kind picked.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "cad/picking/hittest_items.h"
#include "cad/picking/itemsunder.h"
#include "cad/picking/pick_cables.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pick_labels.h"
#include "cad/picking/pick_lines.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_shown.h"
#include "cad/tools/toolhelpers.h"
#include "cad/tools/toolstate.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/equipment.h"
#include "render/highlight.h"
#include "render/instruments.h"
#include "render/labeltexts.h"
#include "render/redraw/drawingwindow.h"
#include "render/redrawhooks.h"
#include "render/worldunits.h"

namespace {

using toolhelpers::Abs;

// The pick's record: the kind, the reference point (where the pen is left too) and the step
// that waits for the new location.
void TakeAnchor(Surface& plan, int16_t kind, float anchorX, float anchorY) {
    PickedKind = kind;
    plan.SetCurrentX(anchorX);
    plan.SetCurrentY(anchorY);
    // The shared anchor is the thing's own point, while the click goes to MovePicked in
    // MoveToolFirstClick. A text at (10, 5) clicked at (12, 7) leaves 10, 5 here and 12, 7 there.
    AnchorX = anchorX;
    AnchorY = anchorY;
    ToolStep = 3;
}

// A group number of 0 or less means the item stands alone, and nothing is redrawn for it. Callers
// can therefore pass an item's Group without testing it first.
void HighlightGroup(int32_t group) {
    if (group > 0) RedrawGroup(group, -1);
}

void UseMoveColour(Surface& plan) {
    plan.SetForeColor(MoveColor);
    plan.SetFillColor(MoveColor);
}

// Gives the pen the line's own look. The width has a floor of 1, so a line stored with Thickness 0
// is drawn 1 wide.
void LinePen(Surface& plan, const LineItem& line) {
    plan.SetDrawWidth(std::max<int16_t>(line.Thickness, 1));
    plan.SetFillStyle(line.FillStyle);
    plan.SetDrawStyle(line.LineStyle);
}

// The move tool's order of "what is under the pointer": labels before their items; in the
// symbol editor Alt alone reaches past the lines to what lies under them.
constexpr HitKind kMoveOrder[] = {HitKind::Instrument,  HitKind::PositionLabel, HitKind::Position,
                                  HitKind::DistroLabel, HitKind::Distro,        HitKind::LineLabel,
                                  HitKind::Line,        HitKind::Text,          HitKind::SymbolText,
                                  HitKind::Symbol,      HitKind::Ruler,         HitKind::GripLabel,
                                  HitKind::Grip,        HitKind::CableLabel,    HitKind::Cable};
// The same order as kMoveOrder with HitKind::Line taken out; line labels can still be picked. A
// kind added or moved in one list has to be changed in the other too, or Alt would alter more than
// the lines.
constexpr HitKind kMoveOrderPastLines[] = {
    HitKind::Instrument, HitKind::PositionLabel, HitKind::Position,  HitKind::DistroLabel,
    HitKind::Distro,     HitKind::LineLabel,     HitKind::Text,      HitKind::SymbolText,
    HitKind::Symbol,     HitKind::Ruler,         HitKind::GripLabel, HitKind::Grip,
    HitKind::CableLabel, HitKind::Cable};

// The first item under the pointer, picked. Returns true when something was picked.
bool PickUnderPointer(Surface& plan, int16_t shift, float x, float y) {
    // Starts at the 0 that MoveToolFirstClick has just stored, which lets instrument labels count;
    // the cable tool passes -1 to leave them out. After the hit test a value above 0 is the number
    // of the label that was hit.
    int16_t labelFlag = PickedLabelSlot;
    // The test is for equality, not for the Alt bit, so Alt held together with another key keeps
    // the normal order.
    const bool pastLines = shift == 4 && CurrentDrawing == 0;
    const ItemHit hit = pastLines ? FirstItemUnder(kMoveOrderPastLines, x, y, labelFlag, &plan)
                                  : FirstItemUnder(kMoveOrder, x, y, labelFlag, &plan);
    // The sign of the index carries meaning, such as which end of a line was hit. The Current...
    // variables keep it signed for the put-down, and table lookups go through Abs.
    const int32_t i = hit.index;
    if (hit) switch (hit.kind) {
            case HitKind::Instrument: {
                CurrentInstrument = i;
                const Instrument& unit = Instruments(Abs(i));
                // Both branches record kPickedInstrument. What tells a label from the unit later
                // is PickedLabelSlot: it stays 0 for the unit and takes the label's number in the
                // other branch.
                if (labelFlag <= 0) {
                    TakeAnchor(plan, kPickedInstrument, unit.X, unit.Y);
                    HighlightGroup(unit.Group);
                    ShowPromptText(4541);
                } else {
                    PickedLabelSlot = labelFlag;
                    const AttributeLabel& label = unit.Labels(labelFlag);
                    TakeAnchor(plan, kPickedInstrument, label.X, label.Y);
                    UseMoveColour(plan);
                    DrawInstrument(plan, Abs(i));
                    // The label's text is kept without its surrounding blanks at the moment of the
                    // pick, looked up by unit, label number and symbol.
                    PickedLabelText = vb::Trim(
                        GetInstrumentLabelText(Abs(i), labelFlag, InstrumentSymbolIndex(Abs(i))));
                    ShowPromptText(4544);
                }
                return true;
            }
            case HitKind::PositionLabel: {
                CurrentLightingPosition = i;
                const LightingPosition& p = LightingPositions(Abs(i));
                TakeAnchor(plan, kPickedPositionLabel, p.LabelX, p.LabelY);
                // The redraw is asked for under the position's kind, although the pick is recorded
                // as kPickedPositionLabel. The recorded kind decides the put-down, so the two must
                // not be merged.
                RedrawItem(plan, kPickedPosition, Abs(i), -1);
                ShowPromptText(4540);
                return true;
            }
            case HitKind::Position: {
                CurrentLightingPosition = i;  // negative at a boom's symbol place
                const LightingPosition& p = LightingPositions(Abs(i));
                TakeAnchor(plan, kPickedPosition, p.X, p.Y);
                HighlightGroup(p.Group);
                ShowPromptText(4539);
                return true;
            }
            case HitKind::DistroLabel: {
                PickedDistro = i;
                const Distro& d = Distros(Abs(i));
                TakeAnchor(plan, kPickedDistroLabel, d.LabelX, d.LabelY);
                RedrawItem(plan, kPickedDistroLabel, Abs(i), 0);
                ShowPromptText(4544);
                return true;
            }
            case HitKind::Distro: {
                PickedDistro = i;
                // Picking the distro itself also makes it the current one; picking its label sets
                // PickedDistro and leaves CurrentDistro as it was.
                CurrentDistro = i;
                const Distro& d = Distros(Abs(i));
                TakeAnchor(plan, kPickedDistro, d.X, d.Y);
                // HighlightGroup does nothing for a distro outside a group, so that one is redrawn
                // by itself. Group 0 goes to RedrawItem, Group 3 to RedrawGroup(3, -1).
                if (d.Group < 1)
                    RedrawItem(plan, kPickedDistro, Abs(i), 0);
                else
                    HighlightGroup(d.Group);
                ShowPromptText(4542);
                return true;
            }
            case HitKind::LineLabel: {
                CurrentLineItem = i;
                const LineItem& line = LineItems(Abs(i));
                TakeAnchor(plan, kPickedLineLabel, line.LabelX, line.LabelY);
                RedrawItem(plan, kPickedLineLabel, Abs(i), -1);
                ShowPromptText(4540);
                return true;
            }
            case HitKind::Line: {
                CurrentLineItem = i;  // negative: by its second point
                const LineItem& line = LineItems(Abs(i));
                if (i > 0)
                    TakeAnchor(plan, kPickedLine, line.X1, line.Y1);
                else
                    TakeAnchor(plan, kPickedLine, line.X2, line.Y2);
                LinePen(plan, line);
                // Redrawing the group can leave the pen set for another member, so this line's
                // width, fill and style are set again afterwards.
                if (line.Group > 0) {
                    HighlightGroup(line.Group);
                    LinePen(plan, line);
                }
                ShowPromptText(4537);
                return true;
            }
            case HitKind::Text: {
                CurrentTextItem = i;
                const TextItem& text = TextItems(Abs(i));
                TakeAnchor(plan, kPickedText, text.X, text.Y);
                HighlightGroup(text.Group);
                ShowPromptText(4536);
                return true;
            }
            case HitKind::SymbolText: {
                CurrentSymbolPlacement = i;
                // The slot shared with instrument labels here holds the number of the symbol's
                // text; PickedKind tells which of the two is meant.
                PickedLabelSlot = hit.slot;
                const SymbolTextSlot& text = SymbolPlacements(Abs(i)).Texts(hit.slot);
                TakeAnchor(plan, kPickedSymbolText, text.X, text.Y);
                UseMoveColour(plan);
                RedrawItem(plan, kPickedSymbolText, Abs(i), -1);
                ShowPromptText(4540);
                return true;
            }
            case HitKind::Symbol: {
                CurrentSymbolPlacement = i;
                const SymbolPlacement& s = SymbolPlacements(Abs(i));
                CurrentLibrarySymbol = s.Type;
                TakeAnchor(plan, kPickedSymbol, s.X, s.Y);
                HighlightGroup(s.Group);
                ShowPromptText(4535);
                return true;
            }
            case HitKind::Ruler: {
                CurrentRuler = i;
                const Ruler& r = Rulers(Abs(i));
                TakeAnchor(plan, kPickedRuler, r.X, r.Y);
                HighlightGroup(r.Group);
                ShowPromptText(4534);
                return true;
            }
            case HitKind::GripLabel: {
                CurrentGripItem = i;
                const GripItem& g = GripItems(Abs(i));
                TakeAnchor(plan, kPickedGripLabel, g.LabelX, g.LabelY);
                UseMoveColour(plan);
                DrawGrip(plan, Abs(i));
                ShowPromptText(4540);
                return true;
            }
            case HitKind::Grip: {
                CurrentGripItem = i;
                const GripItem& g = GripItems(Abs(i));
                TakeAnchor(plan, kPickedGrip, g.X, g.Y);
                HighlightGroup(g.Group);
                ShowPromptText(4543);
                return true;
            }
            case HitKind::CableLabel: {
                CurrentCable = i;
                // The redraw comes before TakeAnchor, so the pen position that TakeAnchor leaves
                // on the plan is the label's, wherever the drawing left it.
                RedrawItem(plan, kPickedCableNode, Abs(i), -1);
                const Cable& c = Cables(Abs(i));
                TakeAnchor(plan, kPickedCableLabel, c.LabelX, c.LabelY);
                ShowPromptText(4540);
                return true;
            }
            case HitKind::Cable: {
                CurrentCable = i;
                // For a cable the hit's slot is the node that was met, and it is kept apart from
                // the cable's own index.
                CurrentCableNode = hit.slot;
                RedrawItem(plan, kPickedCableNode, Abs(i), -1);
                const Cable& c = Cables(Abs(i));
                TakeAnchor(plan, kPickedCableNode, c.LabelX, c.LabelY);
                ShowPromptText(4538);
                return true;
            }
            default:
                break;
        }
    // Reached when no item was hit, so an item lying over the title block wins. The symbol editor,
    // where CurrentDrawing is 0, skips this test. The title block is anchored at the click itself.
    if (CurrentDrawing > 0 && IsPointInTitleBlock(CurrentDrawing, x, y)) {
        TakeAnchor(plan, kPickedTitleBlock, x, y);
        ShowPromptText(4548);
        return true;
    }
    // On a miss TakeAnchor has not run, so ToolStep, PickedKind and the anchor keep their earlier
    // values and no move begins.
    return false;
}

// Where the pick was made, on the picked thing, and how far the thing may reach from there.

// The record of the picked thing, for its reach.
int32_t PickedRecord() {
    // A line and its label share one record. Kinds not listed give 0, which leaves PickReach the
    // kind and the click to work from.
    switch (PickedKind) {
        case kPickedPosition:
            return Abs(CurrentLightingPosition);
        case kPickedText:
            return CurrentTextItem;
        case kPickedLine:
        case kPickedLineLabel:
            return Abs(CurrentLineItem);
        default:
            return 0;
    }
}

}  // namespace

void MoveToolFirstClick(int16_t shift, float x, float y) {
    if (ViewerMode != 0) return;
    Surface* plan = PlanPicture();
    if (!plan) return;
    plan->SetMousePointer(Surface::vbHourglass);
    // This must come before PickUnderPointer, which reads the slot as its starting value; a label
    // number left from an earlier pick would otherwise be carried into the new one.
    PickedLabelSlot = 0;
    // The pointer is the cross again whatever the tests met.
    struct CrossAtEnd {
        // Holds a reference to the plan, so it is created after the null check. Its destructor
        // runs on leaving the function, also by an exception, which keeps the hourglass up until
        // the reach is worked out.
        Surface& plan;
        ~CrossAtEnd() { plan.SetMousePointer(Surface::vbCrosshair); }
    } cross{*plan};
    // The reach is measured after the pick because PickedKind and PickedRecord() depend on what
    // the pick stored. Without a pick, MovePicked is left alone.
    if (PickUnderPointer(*plan, shift, x, y))
        RunningTool().MovePicked = {x, y, PickReach(*plan, PickedKind, PickedRecord(), x, y)};
}

namespace {

// Sends the new point to the put-down chosen by PickedKind. The coordinates are passed by
// reference, so a change made to them here is seen by MoveToolPutDown.
void PutDownPicked(int16_t shift, float& x, float& y) {
    switch (PickedKind) {
        case kPickedInstrument:
            PutDownInstrument(shift, x, y);
            return;
        case kPickedPosition:
            PutDownPosition(shift, x, y);
            return;
        case kPickedDistro:
            PutDownDistro(shift, x, y);
            return;
        case kPickedLine:
        case kPickedLineLabel:
        case kPickedTitleBlock:
            // Three kinds share this call, so PickedKind must still hold the picked kind when it
            // is made.
            PutDownLine(shift, x, y);
            return;
        case kPickedText:
            PutDownText(shift, x, y);
            return;
        case kPickedSymbol:
            PutDownSymbol(shift, x, y);
            return;
        case kPickedRuler:
            PutDownRuler(shift, x, y);
            return;
        case kPickedPositionLabel:
            PutDownPositionLabel(x, y);
            return;
        case kPickedGrip:
            PutDownGrip(shift, x, y);
            return;
        case kPickedGripLabel:
            PutDownGripLabel(x, y);
            return;
        case kPickedDistroLabel:
            PutDownDistroLabel(x, y);
            return;
        case kPickedCableLabel:
            PutDownCableLabel(x, y);
            return;
        case kPickedSymbolText:
            PutDownSymbolText(x, y);
            return;
        case kPickedCableNode:
            PutDownCableNode(x, y);
            return;
        default:
            // The move is ended before the message appears, so the tool is no longer waiting for a
            // location while the box is open.
            ToolStep = 0;
            MsgBox("Move not implemented yet", vbOKOnly);
            ShowEditToolPrompt();
            return;
    }
}

}  // namespace

void MoveToolPutDown(int16_t shift, float& x, float& y) {
    // Copied by value before the put-down runs, so the old place survives whatever the put-down
    // does to the tool's state.
    const EditPlace from = RunningTool().MovePicked;
    // Must run before the redraw below, which uses x and y as they stand afterwards. A thing
    // picked at (10, 4) with reach 3 and put down at (25, 4) gives the places (10, 4, 3) and (25,
    // 4, 3).
    PutDownPicked(shift, x, y);
    // A put-down draws the thing at its new place and takes it off the old one in the picture's
    // own colours; where either place meets the sheet's edge, its band, title block, origin or
    // grid, those are drawn again with the plan, as a redraw draws them over the items.
    RedrawPlanAtSheetMarkings({from, {x, y, from.reach}});
}
