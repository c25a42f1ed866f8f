// The selection-window, add-position-to-group, group (explode or remove a position) and
// renumber tools.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "base/resumenext.h"
#include "cad/engine/gelassign.h"
#include "cad/picking/hittest_items.h"
#include "cad/picking/itemsunder.h"
#include "cad/picking/pick_labels.h"
#include "cad/picking/pick_lines.h"
#include "cad/picking/window_select.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/toolstate.h"
#include "cad/tools/unit_tools.h"
#include "cad/tools/viewtools.h"
#include "cad/transforms/group_explode.h"
#include "cad/transforms/move_putdown.h"
#include "model/compute_accessories.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/recordingsurface.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/placedraw.h"
#include "render/redrawhooks.h"

namespace {

// Runs `use` on the plan picture, or on a picture thrown away while none is installed.
template <class Use>
void WithPlan(Use&& use) {
    if (Surface* plan = PlanPicture()) {
        use(*plan);
        return;
    }
    RecordingSurface scratch;
    use(scratch);
}

// A layer number outside the table gives 0, which is black, so the unit is still drawn.
uint32_t LayerColour(int16_t layer) {
    return Layers.InRange(layer) ? Layers(layer).Color : 0;
}

// HitTestPipe can return a negative index. Both signs count as a hit here, so callers need only
// test for 0.
int32_t GroupPositionAt(float x, float y) {
    return std::abs(HitTestPipe(x, y));
}

void DrawPositionHighlighted(int32_t position) {
    SetPlanPen(MoveColor);
    PlanDrawPipe(position);
}

// The group of the first item found under the point: instrument symbol, distro, lighting
// position, line item, text item, placed symbol, ruler, grip item. 0 when none.
constexpr HitKind kGroupOrder[] = {HitKind::Instrument, HitKind::Distro, HitKind::Position,
                                   HitKind::Line,       HitKind::Text,   HitKind::Symbol,
                                   HitKind::Ruler,      HitKind::Grip};

int32_t GroupOfItemAt(float x, float y) {
    PickedLabelSlot = -1;
    ItemHit hit;
    WithPlan(
        [&](Surface& plan) { hit = FirstItemUnder(kGroupOrder, x, y, PickedLabelSlot, &plan); });
    const int32_t i = std::abs(hit.index);
    // The tables below are indexed only after this test, so a miss returns 0, the same value as an
    // item in no group.
    if (!hit) return 0;
    switch (hit.kind) {
        case HitKind::Instrument:
            return Instruments(i).Group;
        case HitKind::Distro:
            return Distros(i).Group;
        case HitKind::Position:
            return LightingPositions(i).Group;
        case HitKind::Line:
            return LineItems(i).Group;
        case HitKind::Text:
            return TextItems(i).Group;
        case HitKind::Symbol:
            return SymbolPlacements(i).Group;
        case HitKind::Ruler:
            return Rulers(i).Group;
        case HitKind::Grip:
            return GripItems(i).Group;
        default:
            return 0;
    }
}

// "Delete Position from Group": the clicked lighting position leaves its group; the other
// members stay grouped.
void RemovePositionFromGroup(float x, float y) {
    const int32_t position = GroupPositionAt(x, y);
    // Group 0 means ungrouped, so a miss and a position without a group both end here with no edit
    // noted.
    if (position == 0 || LightingPositions(position).Group == 0) return;
    LightingPosition& p = LightingPositions(position);
    p.Group = 0;
    NoteDesignEdit();
    SetPlanPen(ItemColour(p.ObjectColor, p.Layer));
    PlanDrawPipe(position);
}

void ExplodeGroupAt(float x, float y) {
    const int32_t group = GroupOfItemAt(x, y);
    // A group number of 0 must not get past this line: ExplodeGroups(0) is the call that dissolves
    // every group, so a click on empty paper or an ungrouped item would break up the whole plan.
    if (group <= 0) return;
    // The members are highlighted while the question is open, and the highlight comes off on
    // either answer. Both redraws find the group by its number, so they come before ExplodeGroups.
    RedrawGroup(group, -1);
    const bool yes = MsgBox(GetResourceText(4397), vbYesNo) == vbYes;
    RedrawGroup(group, 0);
    if (!yes) return;
    ExplodeGroups(group);
    NoteDesignEdit();
}

// A group number no item of the design carries, above every number handed out before; 0 (with
// a message) when none is left.
int32_t NewGroupNumber() {
    // Taking the larger of the two covers both cases: with 7 handed out last and 12 in the design
    // the next is 13, while with 3 in the design it is 8, so a number given out earlier is not
    // used again.
    const int32_t top = std::max(LastGroupNumber, HighestGroupInDesign());
    // Tested before the addition, because top + 1 would overflow at the largest int32_t.
    if (top >= std::numeric_limits<int32_t>::max()) {
        MsgBox("No group number is left for a new group.", vbOKOnly | vbExclamation);
        return 0;
    }
    LastGroupNumber = top + 1;
    return LastGroupNumber;
}

// The units of a lighting position numbered along it from 1.
void RenumberPosition(int32_t position) {
    const auto onPosition = [&](const Instrument& i) {
        return i.Flag == 0 && i.HolderNumber == position;
    };
    // The units are drawn in the background colour while they still carry their old numbers. After
    // the renumbering this pass would draw the new numbers and leave the old ones on the plan.
    SetPlanPen(PlanBackColour());
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        if (onPosition(Instruments(i))) PlanDrawInstrument(i);
    ResumeNextStep([&] { AutoRenumberPipe(position); });
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        if (!onPosition(Instruments(i))) continue;
        // The pen is set for each unit, since units on one position can lie on different layers.
        SetPlanPen(LayerColour(Instruments(i).Layer));
        PlanDrawInstrument(i);
    }
}

}  // namespace

void RenumberUnit(Instrument& unit, int16_t number) {
    unit.Number = std::to_string(number);
    AccessoryFlags flags;
    // When the accessory codes cannot be parsed, the unit keeps its new number and the accessory
    // patches stay as they were.
    if (!ParseAccessoryCodes(unit.Accessory, flags)) return;
    char letter = 'A';
    for (int k = 1; k <= kDmxAccessoryCount; ++k) {
        if (flags(k) == 0) continue;
        // Letters follow the accessories present, not their slots: unit 12 with flags in slots 2
        // and 5 gets 12A and 12B.
        unit.AccessoryPatches(k).Unit = unit.Number + letter;
        ++letter;
    }
}

void SelectionWindowClick(int16_t shift, float x, float y) {
    if (DesignEditRefused()) return;
    int32_t prompt = 0;
    WithPlan([&](Surface& plan) { prompt = SelectionWindowClick(plan, shift, x, y); });
    ShowPromptText(prompt);
}

void AddPositionToGroupClick(float x, float y) {
    if (DesignEditRefused()) return;
    putdown::SetPlanPointer(11);
    if (ToolStep == 0) {
        GroupFirstPosition = GroupPositionAt(x, y);
        if (GroupFirstPosition != 0) {
            // The number is taken at the first click but written to no position until a second one
            // is hit, so stopping here changes no record and merely uses up a number.
            PositionGroupNumber = NewGroupNumber();
            if (PositionGroupNumber == 0) {
                GroupFirstPosition = 0;
            } else {
                DrawPositionHighlighted(GroupFirstPosition);
                // Any step other than 0 sends the next click to the branches below. The value -1
                // is kept for a rubber band on the screen, and this tool has none.
                ToolStep = 2;
                ShowPromptText(4507);
            }
        }
    } else if (!LightingPositions.InRange(GroupFirstPosition) || GroupFirstPosition < 1) {
        // This click is spent on the reset; the next one picks a new first position.
        ToolStep = 0;  // the first position is gone: start again
    } else if (const int32_t position = GroupPositionAt(x, y); position != 0) {
        // The step stays at 2, so every further hit joins the same group: with number 8, the
        // second click writes 8 to both positions and the third adds another. A position from a
        // different group is moved over, and each one takes the first position's name.
        LightingPositions(GroupFirstPosition).Group = PositionGroupNumber;
        LightingPosition& p = LightingPositions(position);
        p.Group = PositionGroupNumber;
        p.Name = LightingPositions(GroupFirstPosition).Name;
        NoteDesignEdit();
        DrawPositionHighlighted(position);
        ShowPromptText(4507);
    }
    putdown::SetPlanPointer(2);
}

void ExplodeGroupClick(float x, float y) {
    if (DesignEditRefused()) return;
    if (GroupToolAction == GroupToolMode::RemovePosition)
        RemovePositionFromGroup(x, y);
    else
        ExplodeGroupAt(x, y);
}

void RenumberToolClick(float x, float y) {
    if (DesignEditRefused()) return;
    PickedLabelSlot = -1;
    const int32_t unit = HitTestInstrument(PickedLabelSlot, x, y);
    if (unit > 0) {
        // Asked before the unit is erased, so a refused click leaves both picture and record
        // alone.
        if (RefuseNumberPastLargest()) return;
        SetPlanPen(PlanBackColour());
        PlanDrawInstrument(unit);
        RenumberUnit(Instruments(unit), NextAssignNumber);
        NoteDesignEdit();
        SetPlanPen(LayerColour(Instruments(unit).Layer));
        PlanDrawInstrument(unit);
        // Stepped before the prompt is built, so the prompt shows the number the next click will
        // give.
        StepAssignNumber();
        ShowPrompt(GetResourceText(4523) + std::to_string(NextAssignNumber));
        return;
    }
    const int32_t position = HitTestPipe(x, y);
    // Unlike GroupPositionAt, a negative hit is ignored here.
    if (position <= 0) return;
    RenumberPosition(position);
    NoteDesignEdit();
}
