/*
 * Copies a selection group into a new group. CopySelection first counts what the copy would add,
 * then looks for a member that would land beyond the drawing, then asks the user; only after a Yes
 * does it take a group number and run the copy passes. A CopyRun carries the settings through the
 * passes, and CopyInto gives each appended record the new group. The passes fix their last index
 * before they start, so they do not run on into the copies they append. The counting and checking
 * functions repeat the passes' selection rules and have to change together with them.
 */
#include "cad/transforms/group_copy.h"

#include <string>
#include <unordered_map>

#include "base/resumenext.h"
#include "cad/engine/groupmembers.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/transforms/copy_items.h"
#include "cad/transforms/copy_lines.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "model/stats_statistics.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/displaycolours.h"
#include "render/placedraw.h"
#include "render/redraw/instrumentcolours.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// Settings of one copy run, filled once by CopySelection and only read by the passes. The
// reference point is held as plain numbers, so it stays valid while Instruments grows.
struct CopyRun {
    int32_t group = 0;
    int32_t G = 0;  // the copies' group
    int16_t mode = 0;
    float dx = 0, dy = 0;
    bool threeD = false;
    bool reflect = false;
    float refX = 0, refY = 0;  // the reference instrument of a reflected copy
};

// Runs `copy`, and when it appended a record to the table gives that record group G; returns
// the copy's index, 0 when nothing was appended.
template <class T, class F>
int32_t CopyInto(VbArray<T>& table, int32_t G, F copy) {
    // Success is read from the table's upper bound: when it goes from 8 to 9, record 9 gets group
    // G and 9 is returned. This relies on `copy` appending at the end, and on one record at a
    // time, since only the last one is given the group. The -1 stands for a table not yet created,
    // so a first record is noticed too.
    const int32_t before = table.IsCreated() ? table.UBound() : -1;
    copy();
    if (!table.IsCreated() || table.UBound() == before) return 0;
    table(table.UBound()).Group = G;
    return table.UBound();
}

// Redraws the source instrument out of its highlight and draws its copy.
void ShowUnitCopy(const CopyRun& run, int32_t source, int32_t copy) {
    // The source is redrawn only when it shares the copy's page, as it would otherwise be drawn
    // into a different drawing.
    if (Instruments(source).Page == Instruments(copy).Page) {
        SetPlanPen(UnitColour(source));
        PlanDrawInstrument(source);
    }
    uint32_t gel = InstrumentFirstGelValue(copy);
    const uint32_t colour = UnitColour(copy);
    SetPlanPen(colour);
    PlanDrawUnitAimed(copy);
    if (Instruments(copy).BeamOn == -1) PlanShowBeam(copy, -1);
    if (run.threeD) {
        // A first gel value of 0 is passed to the 3D fixture as white.
        if (gel == 0) gel = kWhite;
        Build3DFixture(copy, colour, gel);
    }
}

// Copies the group's live units that hang on `position` and hangs them on `positionCopy`, so it
// needs the index of a position copy that already exists. A unit on that position that belongs to
// another group stays uncopied.
void CopyHungUnits(const CopyRun& run, int32_t position, int32_t positionCopy) {
    const int32_t last = Instruments.IsCreated() ? Instruments.UBound() : 0;
    for (int32_t j = 1; j <= last; ++j) {
        ResumeNextStep([&] {
            const Instrument& unit = Instruments(j);
            // The return leaves only this step's lambda, so the loop goes on with the next unit.
            if (unit.Flag != 0 || unit.Group != run.group || unit.HolderNumber != position) return;
            // The place is worked out before CopyInto appends to Instruments, because growing the
            // table can leave `unit` referring to old storage.
            const float x = unit.X + run.dx;
            const float y = unit.Y + run.dy;
            const int32_t n =
                CopyInto(Instruments, run.G, [&] { CopyInstrumentItem(j, positionCopy, x, y); });
            if (n != 0) ShowUnitCopy(run, j, n);
        });
    }
}

// True when the instrument hangs on a lighting position of the group being copied.
bool HungOnMemberPosition(const Instrument& unit, int32_t group) {
    // The range test comes before the lookup, so a holder number outside the table counts as not
    // hung.
    return unit.HolderNumber != 0 && LightingPositions.InRange(unit.HolderNumber) &&
           LightingPositions(unit.HolderNumber).Group == group;
}

// Copies the members that CopyHungUnits does not handle. In a run over all kinds it comes after
// the positions, so their copies are already in the table when HitTestPipe looks for a holder.
void CopyLooseUnits(const CopyRun& run) {
    const int32_t last = Instruments.IsCreated() ? Instruments.UBound() : 0;
    for (int32_t i = 1; i <= last; ++i) {
        ResumeNextStep([&] {
            // Taken by value, unlike in CopyHungUnits, because the focus point is still read after
            // the append.
            const Instrument unit = Instruments(i);
            if (!GroupMember(unit, run.group) || HungOnMemberPosition(unit, run.group)) return;
            float x = unit.X + run.dx;
            float y = unit.Y + run.dy;
            if (run.reflect) {
                // Together with the shift this gives 2 * refX - X + dx: a unit at 10 with the
                // reference at 30 and dx 5 lands at 55. Both axes are mirrored, so the group is
                // turned half round about the reference point.
                x += 2 * (run.refX - unit.X);
                y += 2 * (run.refY - unit.Y);
            }
            // The hit test works on its own pair of variables, so x and y remain the place asked
            // for. A negative result names the same position as its positive value.
            float hx = x, hy = y;
            int32_t holder = HitTestPipe(hx, hy);
            if (holder < 0) holder = -holder;
            const int32_t n =
                CopyInto(Instruments, run.G, [&] { CopyInstrumentItem(i, holder, x, y); });
            if (n == 0) return;
            // A reflected copy's focus point is reflected with it.
            if (run.reflect && (unit.FocusX != unit.X || unit.FocusY != unit.Y)) {
                // The focus offset changes sign: with the unit at 10, its focus at 14 and the copy
                // at 55, the new focus is 51. A unit whose focus equals its own place is left as
                // CopyInstrumentItem made it.
                Instruments(n).FocusX = x - (unit.FocusX - unit.X);
                Instruments(n).FocusY = y - (unit.FocusY - unit.Y);
            }
            ShowUnitCopy(run, i, n);
        });
    }
}

// The common pass for kinds that need no special treatment. `copy` appends the copy, while `draw`
// and `after` are given i, the source, which is thereby redrawn in its own colour. When nothing
// was appended, the source is not redrawn either.
template <class T, class Copy, class Draw, class After>
void CopyPass(VbArray<T>& table, const CopyRun& run, Copy copy, Draw draw, After after) {
    const int32_t last = table.IsCreated() ? table.UBound() : 0;
    for (int32_t i = 1; i <= last; ++i) {
        ResumeNextStep([&] {
            if (!GroupMember(table(i), run.group)) return;
            if (CopyInto(table, run.G, [&] { copy(i); }) == 0) return;
            // The table is indexed afresh here, since the append may have moved its records.
            const uint32_t colour = ItemColour(table(i).ObjectColor, table(i).Layer);
            SetPlanPen(colour);
            draw(i);
            if (run.threeD) after(i, colour);
        });
    }
}

// Runs one pass per kind. Positions are copied ahead of the loose instruments, which may come to
// hang on one of the new positions.
void CopyEverything(const CopyRun& run) {
    const float dx = run.dx, dy = run.dy;
    CopyPass(
        Rulers, run, [&](int32_t i) { CopyRulerItem(i, Rulers(i).X + dx, Rulers(i).Y + dy); },
        PlanDrawRuler, [](int32_t i, uint32_t) { Refresh3DRuler(i); });
    CopyPass(
        LineItems, run,
        [&](int32_t i) { CopyLineItem(i, LineItems(i).X1 + dx, LineItems(i).Y1 + dy); },
        PlanDrawLine,
        [](int32_t i, uint32_t colour) {
            if (LineItems(i).Purpose != 0) Build3DLineItem(i, colour);
        });
    const int32_t positions = LightingPositions.IsCreated() ? LightingPositions.UBound() : 0;
    for (int32_t i = 1; i <= positions; ++i) {
        ResumeNextStep([&] {
            const LightingPosition& p = LightingPositions(i);
            if (!GroupMember(p, run.group)) return;
            // A boom is placed by its symbol point and other positions by X and Y, so the offset
            // is added to the matching pair.
            const bool boom = p.Type == kRigBoom;
            const float x = (boom ? p.SymbolX : p.X) + dx;
            const float y = (boom ? p.SymbolY : p.Y) + dy;
            const int32_t n = CopyInto(LightingPositions, run.G, [&] { CopyPipeItem(i, 0, x, y); });
            if (n == 0) return;
            // From here on the source is looked up by index again, because `p` was taken before
            // the table grew.
            SetPlanPen(ItemColour(LightingPositions(i).ObjectColor, LightingPositions(i).Layer));
            if (LightingPositions(i).Page == LightingPositions(n).Page) PlanDrawPipe(i);
            PlanDrawPipe(n);
            if (run.threeD) Build3DPosition(i);
            // Reached only when the position was really copied, so units are not hung on a copy
            // that does not exist.
            CopyHungUnits(run, i, n);
        });
    }
    const int32_t cables = Cables.IsCreated() ? Cables.UBound() : 0;
    for (int32_t i = 1; i <= cables; ++i) {
        ResumeNextStep([&] {
            const Cable& c = Cables(i);
            // A cable on a hidden layer is skipped here, and likewise in the count and in the
            // check for the drawing's limits.
            if (!GroupMember(c, run.group) || Layers(c.Layer).Display == 0) return;
            SetPlanPen(LayerDisplayColour(c.Layer));  // the source in its layer's colour
            PlanDrawCable(i);
            const int32_t n = CopyInto(Cables, run.G, [&] { CopyCableItem(i, dx, dy); });
            if (n == 0) return;
            const uint32_t colour = ItemColour(Cables(n).ObjectColor, Cables(n).Layer);
            SetPlanPen(colour);
            PlanDrawCable(n);
            if (run.threeD) Build3DCable(n, colour);
        });
    }
    CopyPass(
        GripItems, run,
        [&](int32_t i) { CopyGripItem(i, GripItems(i).X + dx, GripItems(i).Y + dy); }, PlanDrawGrip,
        [](int32_t i, uint32_t colour) { Build3DGrip(i, colour); });
    CopyLooseUnits(run);
    CopyPass(
        Distros, run, [&](int32_t i) { CopyDistroItem(i, Distros(i).X + dx, Distros(i).Y + dy); },
        PlanDrawDistro, [](int32_t i, uint32_t colour) { Build3DDistro(i, colour); });
    CopyPass(
        TextItems, run,
        [&](int32_t i) { CopyTextItem(i, TextItems(i).X + dx, TextItems(i).Y + dy); }, PlanDrawText,
        [](int32_t, uint32_t) {});
    CopyPass(
        SymbolPlacements, run,
        [&](int32_t i) {
            CopySymbolItem(i, SymbolPlacements(i).X + dx, SymbolPlacements(i).Y + dy);
        },
        PlanDrawSymbol, [](int32_t i, uint32_t colour) { Build3DSymbol(i, colour); });
}

template <class T>
int64_t GroupMembersIn(const VbArray<T>& table, int32_t group) {
    // GroupMember's yes or no is added as 1 or 0.
    int64_t n = 0;
    if (table.IsCreated())
        for (int32_t i = 1; i <= table.UBound(); ++i) n += GroupMember(table(i), group);
    return n;
}

// The drawing entities a copy of the group adds: the members it copies, the units hung on its
// positions and the points of its polylines.
int64_t GroupCopyEntities(int32_t group, int16_t mode) {
    // A hung unit counts only in mode 0, and only when its position is itself copied, because
    // CopyHungUnits is called from that position's step. Any other unit counts when it is a
    // member.
    int64_t n = 0;
    const int32_t units = Instruments.IsCreated() ? Instruments.UBound() : 0;
    for (int32_t i = 1; i <= units; ++i) {
        const Instrument& unit = Instruments(i);
        if (HungOnMemberPosition(unit, group))
            n += mode == 0 && unit.Flag == 0 && unit.Group == group &&
                 GroupMember(LightingPositions(unit.HolderNumber), group);
        else
            n += GroupMember(unit, group);
    }
    if (mode != 0) return n;
    n += GroupMembersIn(Rulers, group) + GroupMembersIn(LightingPositions, group) +
         GroupMembersIn(GripItems, group) + GroupMembersIn(Distros, group) +
         GroupMembersIn(TextItems, group) + GroupMembersIn(SymbolPlacements, group);
    if (Cables.IsCreated())
        for (int32_t i = 1; i <= Cables.UBound(); ++i)
            n += GroupMember(Cables(i), group) && Layers(Cables(i).Layer).Display != 0;
    // The points are tallied once per lineID, so each line needs one lookup instead of a scan of
    // all points. For these points a non-zero Flag marks one that counts, whereas the records
    // tested elsewhere here are live at Flag 0.
    std::unordered_map<std::string, int64_t> pointsOf;
    if (PolylinePoints.IsCreated())
        for (int32_t k = 1; k <= PolylinePoints.UBound(); ++k)
            if (PolylinePoints(k).Flag != 0) ++pointsOf[PolylinePoints(k).lineID];
    if (LineItems.IsCreated())
        for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
            const LineItem& line = LineItems(i);
            if (!GroupMember(line, group)) continue;
            // One for the line itself, then its points: a polyline with 5 points adds 6. Lines
            // without a lineID add no points.
            ++n;
            if (const auto it = pointsOf.find(line.lineID);
                it != pointsOf.end() && !line.lineID.empty())
                n += it->second;
        }
    return n;
}

// The first member of the group whose copy by (dx, dy) would lie beyond the drawing, as
// CopyBeyondDrawing names it; "" when the whole copy lies within it. Mode as CopySelection's.
std::string GroupCopyBeyondDrawing(int32_t group, int16_t mode, double dx, double dy) {
    std::string refusal;
    // Stops at the first refusal, so the user is told about one item, and later tables are passed
    // over once `refusal` is filled.
    const auto check = [&](const auto& table, int16_t kind) {
        if (!table.IsCreated()) return;
        for (int32_t i = 1; i <= table.UBound() && refusal.empty(); ++i)
            if (GroupMember(table(i), group)) refusal = CopyBeyondDrawing(kind, i, dx, dy);
    };
    // The same condition as in CopySelection: without a valid current instrument, mode -1 copies
    // unreflected.
    const bool reflect =
        mode == -1 && Instruments.InRange(CurrentInstrument) && CurrentInstrument > 0;
    if (Instruments.IsCreated())
        for (int32_t i = 1; i <= Instruments.UBound() && refusal.empty(); ++i) {
            const Instrument& unit = Instruments(i);
            const bool hung = HungOnMemberPosition(unit, group);
            // Mode 0 checks hung units as well as members; the other modes check only members that
            // are not hung.
            if (mode == 0 ? !(hung || GroupMember(unit, group)) : hung || !GroupMember(unit, group))
                continue;
            // A reflected copy lands on the other side of the current instrument.
            const double rx = reflect ? 2.0 * (Instruments(CurrentInstrument).X - unit.X) : 0.0;
            // The reflection is expressed as an extra offset: a unit at 10 with the reference at
            // 30 and an offset of 5 moves by 45 to 55, the place CopyLooseUnits gives it.
            const double ry = reflect ? 2.0 * (Instruments(CurrentInstrument).Y - unit.Y) : 0.0;
            refusal = CopyBeyondDrawing(kPickedInstrument, i, dx + rx, dy + ry);
        }
    if (mode != 0) return refusal;
    check(Rulers, kPickedRuler);
    check(LineItems, kPickedLine);
    check(LightingPositions, kPickedPosition);
    // A cable of a hidden layer is not copied.
    if (Cables.IsCreated())
        for (int32_t i = 1; i <= Cables.UBound() && refusal.empty(); ++i)
            if (GroupMember(Cables(i), group) && Layers(Cables(i).Layer).Display != 0)
                refusal = CopyBeyondDrawing(kCopiedCable, i, dx, dy);
    check(GripItems, kPickedGrip);
    check(Distros, kPickedDistro);
    check(TextItems, kPickedText);
    check(SymbolPlacements, kPickedSymbol);
    return refusal;
}

}  // namespace

void CopySelection(int32_t group, int16_t mode, float dx, float dy) {
    CopyRun run;
    run.threeD = ThreeDShown();
    // Both tests come before the question, so the user is not asked to confirm a copy that cannot
    // be made. Each early exit redraws the group and leaves LastGroupNumber and SelectedGroup
    // alone.
    if (!DrawingAdditionFits(GroupCopyEntities(group, mode), "The copy of the selected group",
                             "Copy")) {
        ResumeNextStep([&] { RedrawGroup(group, 0); });
        return;
    }
    if (const std::string beyond = GroupCopyBeyondDrawing(group, mode, dx, dy); !beyond.empty()) {
        MsgBox(beyond + NewLineText + "No copy was made.", vbOKOnly | vbExclamation, "Copy");
        ResumeNextStep([&] { RedrawGroup(group, 0); });
        return;
    }
    if (MsgBox(GetResourceText(4402), vbYesNo) != vbYes) {
        ResumeNextStep([&] { RedrawGroup(group, 0); });
        return;
    }
    run.group = group;
    run.mode = mode;
    run.dx = dx;
    run.dy = dy;
    if (mode == -1 && Instruments.InRange(CurrentInstrument) && CurrentInstrument > 0) {
        run.reflect = true;
        run.refX = Instruments(CurrentInstrument).X;
        run.refY = Instruments(CurrentInstrument).Y;
    }
    // The number is taken only once the copy is certain to start.
    ++LastGroupNumber;
    run.G = LastGroupNumber;
    if (mode == 0)
        CopyEverything(run);
    else
        CopyLooseUnits(run);
    // The new group becomes the selection even when some steps failed, so a following operation
    // works on the copies.
    SelectedGroup = run.G;
    // Drawing 0 is the symbol editor's workspace, which has its own redraw.
    if (CurrentDrawing == 0) ResumeNextStep([] { RedrawSymbolEditor(-1, 0, 0, 0); });
}
