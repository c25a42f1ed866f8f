/*
 * Moves a selection group or a whole page by an offset, after asking the user. MoveSelectedGroup
 * erases each item, shifts it, draws it again and refreshes its 3D node, with MoveUnit also
 * settling which position an instrument hangs on. MovePageItems only changes coordinates and draws
 * nothing. Lighting positions are shifted before the instruments in both, and the group move
 * depends on that, because its hit test has to find the positions at their new places.
 */
#include "cad/transforms/group_move.h"

#include <string>

#include "cad/engine/groupmembers.h"
#include "cad/placing/placementstate.h"
#include "model/plot_symbols.h"
#include "model/plot_tables.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/placedraw.h"
#include "render/polylinevertices.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

bool ConfirmMove() {
    return MsgBox(GetResourceText(4401), vbYesNo) == vbYes;
}

// Erases, shifts, redraws and refreshes every member of one table.
template <class T, class Shift, class Draw, class Refresh>
void MoveMembers(VbArray<T>& table, int32_t group, Shift shift, Draw draw, Refresh refresh,
                 bool threeD) {
    if (!table.IsCreated()) return;
    for (int32_t i = 1; i <= table.UBound(); ++i) {
        if (!GroupMember(table(i), group)) continue;
        // Drawing in the background colour erases the item, so it must happen before `shift`,
        // while the record still holds the old place.
        SetPlanPen(PlanBackColour());
        draw(i);
        shift(table(i));
        // The moved item ends up on the current drawing.
        table(i).Page = CurrentDrawing;
        SetPlanPen(ItemColour(table(i).ObjectColor, table(i).Layer));
        draw(i);
        if (threeD) refresh(i);
    }
}

void MoveUnit(int32_t i, float dx, float dy, bool threeD) {
    Instrument& unit = Instruments(i);
    SetPlanPen(PlanBackColour());
    PlanDrawInstrument(i);
    if (unit.BeamOn == -1) PlanShowBeam(i, 0);
    // A focus point apart from the instrument moves by the same offset, so the aim is kept.
    // Otherwise the focus is set to the new place, and the two stay equal.
    if (unit.X != unit.FocusX || unit.Y != unit.FocusY) {
        unit.X += dx;
        unit.Y += dy;
        unit.FocusX += dx;
        unit.FocusY += dy;
    } else {
        unit.X += dx;
        unit.Y += dy;
        unit.FocusX = unit.X;
        unit.FocusY = unit.Y;
    }
    unit.Page = CurrentDrawing;
    float hx = unit.X;
    float hy = unit.Y;
    // Looks for a position under the new place. The sign of the result is dropped, as only the
    // number is stored as holder.
    int32_t found = HitTestPipe(hx, hy);
    if (found < 0) found = -found;
    Instrument& moved = Instruments(i);
    // Nothing is asked when the holder is unchanged, which includes a unit that hung on nothing
    // and still does. Landing on another position changes the holder without a question; only
    // leaving a position for empty space brings up the message.
    if (found != moved.HolderNumber) {
        if (found != 0) {
            moved.HolderNumber = static_cast<int16_t>(found);
        } else {
            // A holder number outside the table gives an empty name in the message instead of a
            // failed lookup.
            const std::string name = LightingPositions.InRange(moved.HolderNumber)
                                         ? LightingPositions(moved.HolderNumber).Name
                                         : std::string();
            const VbMsgBoxResult keep =
                MsgBox(GetResourceText(4520) + "\nSelect Yes to keep the Instrument on " + name,
                       vbYesNo, "Group Move Instruments");
            // Any answer but Yes takes the instrument off its position.
            if (keep != vbYes) Instruments(i).HolderNumber = 0;
        }
    }
    SetPlanPen(UnitColour(i));
    PlanDrawUnitAimed(i);
    if (Instruments(i).BeamOn == -1) PlanShowBeam(i, -1);
    if (threeD) Refresh3DFixtureBeam(i);
}

}  // namespace

bool MoveSelectedGroup(int32_t group, float dx, float dy) {
    const bool threeD = ThreeDShown();
    if (!ConfirmMove()) {
        // On No nothing has been shifted yet, so the group only needs to be drawn again.
        RedrawGroup(group, -1);
        return false;
    }
    MoveMembers(
        Rulers, group, [&](Ruler& r) { r.X += dx, r.Y += dy; }, PlanDrawRuler, Refresh3DRuler,
        threeD);
    MoveMembers(
        LineItems, group,
        [&](LineItem& l) {
            l.X1 += dx, l.Y1 += dy, l.X2 += dx, l.Y2 += dy;
            l.CenterX += dx, l.CenterY += dy, l.LabelX += dx, l.LabelY += dy;
            // The vertices are stored in a table of their own under lineID, so shifting the
            // record's ends does not move them.
            if (l.Type == kShapePolyline) MovePolylineVertices(l.lineID, dx, dy);
        },
        PlanDrawLine, Refresh3DLineItem, threeD);
    MoveMembers(
        LightingPositions, group,
        [&](LightingPosition& p) {
            p.X += dx, p.Y += dy, p.LabelX += dx, p.LabelY += dy;
            // Ladders and booms have a separate symbol point that has to travel with them.
            if (p.Type == kRigLadder || p.Type == kRigBoom) p.SymbolX += dx, p.SymbolY += dy;
        },
        PlanDrawPipe, Refresh3DPosition, threeD);
    if (Cables.IsCreated()) {
        for (int32_t i = 1; i <= Cables.UBound(); ++i) {
            Cable& cable = Cables(i);
            // A cable takes part when it holds the group, since its points are grouped one by one.
            if (!EditableHere(cable) || !CableHoldsGroup(cable, group)) continue;
            SetPlanPen(PlanBackColour());
            PlanDrawCable(i);
            for (int k = 1; k <= kCableNodes; ++k) {
                CableNode& node = cable.Nodes(k);
                // The points in use are taken to come first, so the first unused one ends the
                // loop.
                if (!CableNodeInUse(node)) break;
                // Points outside the group stay, which stretches the cable: with point groups 4, 4
                // and 0, moving group 4 shifts points 1 and 2 and leaves point 3.
                if (int32_t{node.Group} != group) continue;
                node.X += dx;
                node.Y += dy;
                // The label belongs to the first point and moves only when that point does.
                if (k == 1) cable.LabelX += dx, cable.LabelY += dy;
            }
            SetPlanPen(ItemColour(cable.ObjectColor, cable.Layer));
            PlanDrawCable(i);
            if (threeD) Refresh3DCable(i);
        }
    }
    MoveMembers(
        GripItems, group, [&](GripItem& g) { g.X += dx, g.Y += dy; }, PlanDrawGrip, Refresh3DGrip,
        threeD);
    if (Instruments.IsCreated()) {
        for (int32_t i = 1; i <= Instruments.UBound(); ++i)
            if (GroupMember(Instruments(i), group)) MoveUnit(i, dx, dy, threeD);
    }
    MoveMembers(
        Distros, group, [&](Distro& d) { d.X += dx, d.Y += dy; }, PlanDrawDistro,
        [](int32_t i) { Refresh3DDistro(i, ItemColour(Distros(i).ObjectColor, Distros(i).Layer)); },
        threeD);
    MoveMembers(
        TextItems, group, [&](TextItem& t) { t.X += dx, t.Y += dy; }, PlanDrawText, [](int32_t) {},
        threeD);
    MoveMembers(
        SymbolPlacements, group, [&](SymbolPlacement& s) { s.X += dx, s.Y += dy; }, PlanDrawSymbol,
        [](int32_t i) {
            Refresh3DSymbol(i,
                            ItemColour(SymbolPlacements(i).ObjectColor, SymbolPlacements(i).Layer));
        },
        threeD);
    return true;
}

namespace {

// Applies `shift` to the live records of one page, whatever their group; deleted ones keep their
// coordinates.
template <class T, class Shift>
void ShiftPage(VbArray<T>& table, int32_t page, Shift shift) {
    if (!table.IsCreated()) return;
    for (int32_t i = 1; i <= table.UBound(); ++i) {
        T& item = table(i);
        if (item.Flag == 0 && int32_t{item.Page} == page) shift(item);
    }
}

}  // namespace

void MovePageItems(int32_t page, float dx, float dy) {
    if (!ConfirmMove()) return;
    ShiftPage(Rulers, page, [&](Ruler& r) { r.X += dx, r.Y += dy; });
    ShiftPage(LineItems, page, [&](LineItem& l) {
        l.X1 += dx, l.Y1 += dy, l.X2 += dx, l.Y2 += dy;
        l.CenterX += dx, l.CenterY += dy, l.LabelX += dx, l.LabelY += dy;
        if (l.Type == kShapePolyline) MovePolylineVertices(l.lineID, dx, dy);
    });
    // Positions and instruments of the page move by the same offset, so holder numbers are kept
    // and no hit test is made.
    ShiftPage(LightingPositions, page, [&](LightingPosition& p) {
        p.X += dx, p.Y += dy, p.LabelX += dx, p.LabelY += dy;
        if (p.Type == kRigLadder || p.Type == kRigBoom) p.SymbolX += dx, p.SymbolY += dy;
    });
    ShiftPage(Cables, page, [&](Cable& c) {
        // Each point in use moves here whatever its group, so the cable keeps its shape.
        for (int k = 1; k <= kCableNodes; ++k) {
            CableNode& node = c.Nodes(k);
            if (!CableNodeInUse(node)) break;
            node.X += dx, node.Y += dy;
            if (k == 1) c.LabelX += dx, c.LabelY += dy;
        }
    });
    ShiftPage(GripItems, page, [&](GripItem& g) { g.X += dx, g.Y += dy; });
    ShiftPage(Instruments, page, [&](Instrument& u) {
        u.X += dx, u.Y += dy;
        u.FocusX = u.X, u.FocusY = u.Y;
    });
    ShiftPage(Distros, page, [&](Distro& d) { d.X += dx, d.Y += dy; });
    ShiftPage(TextItems, page, [&](TextItem& t) { t.X += dx, t.Y += dy; });
    ShiftPage(SymbolPlacements, page, [&](SymbolPlacement& s) {
        // A placement with the template purpose is moved through its texts, and its own X and Y
        // stay put.
        if (s.Purpose == kSymbolTemplatePurpose) {
            for (int k = 1; k <= kPlacementTexts; ++k) s.Texts(k).X += dx, s.Texts(k).Y += dy;
        } else {
            s.X += dx, s.Y += dy;
        }
    });
}
