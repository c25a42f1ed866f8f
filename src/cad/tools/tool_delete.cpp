// The delete tool: one click deletes the item under the pointer, or after a question the whole
// selection group it belongs to. A deleted record keeps its place with its flag set; the item is
// painted out on the plan and its 3D node rebuilt (which drops it).
#include "cad/tools/tool_delete.h"

#include <limits>
#include <string>

#include "cad/engine/bulk_delete.h"
#include "cad/picking/itemsunder.h"
#include "cad/picking/pick_cables.h"
#include "cad/picking/pick_labels.h"
#include "cad/picking/pick_lines.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/place_instrument.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_shown.h"
#include "cad/tools/toolhelpers.h"
#include "cad/transforms/polyline_edits.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/displaycolours.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

using toolhelpers::kCross;
using toolhelpers::kHourglass;

// Kind 0 stands for no pick: PickForDelete returns a default `Pick` when nothing is hit, and
// DeleteToolClick tests `kind` before it uses `index`. `index` is the record's place in the table
// that belongs to the kind, so the two values must stay together.
struct Pick {
    int16_t kind = 0;
    int32_t index = 0;
};

using toolhelpers::Abs;

// The delete tool's order of "what is under the pointer".
constexpr HitKind kDeleteOrder[] = {
    HitKind::Instrument, HitKind::Position, HitKind::Distro, HitKind::Vertex, HitKind::Line,
    HitKind::Text,       HitKind::Symbol,   HitKind::Ruler,  HitKind::Grip,   HitKind::Cable};

// The delete tool's pick: the first kind with an item under the point (a polyline's vertex only
// on the current drawing).
Pick PickForDelete(float x, float y) {
    // A slot left by an earlier click must not be carried into this search.
    PickedLabelSlot = -1;
    const ItemHit hit =
        FirstItemUnder(kDeleteOrder, x, y, PickedLabelSlot, PlanPicture(), [](const ItemHit& h) {
            // Every kind but a vertex passes this filter untested. A vertex counts only when its
            // point lies on CurrentDrawing.
            return h.kind != HitKind::Vertex ||
                   isPolylinePointOnPage(std::to_string(Abs(h.index)), CurrentDrawing);
        });
    if (!hit) return {};
    // DeleteCable reads CurrentCableNode on a Ctrl-click to know which point to take out, so it
    // has to be set here, while the hit is still at hand. The returned `Pick` has no room for the
    // slot.
    if (hit.kind == HitKind::Cable) CurrentCableNode = hit.slot;
    const PickOfHit pick = PickFromHit(hit);
    return {pick.kind, pick.index};
}

// Group and deleted flag of the picked record.
int32_t GroupOf(const Pick& p) {
    switch (p.kind) {
        case kPickedInstrument:
            return Instruments(p.index).Group;
        case kPickedPosition:
            return LightingPositions(p.index).Group;
        case kPickedDistro:
            return Distros(p.index).Group;
        case kPickedLine:
            return LineItems(p.index).Group;
        case kPickedText:
            return TextItems(p.index).Group;
        case kPickedSymbol:
            return SymbolPlacements(p.index).Group;
        case kPickedRuler:
            return Rulers(p.index).Group;
        case kPickedGrip:
            return GripItems(p.index).Group;
        default:
            return 0;  // cables and polyline vertices are never deleted as a group
    }
}

// Nonzero means deleted for every kind listed. A polyline vertex falls to the default and gives 0,
// because its points use the flag the other way round (nonzero is in use); DeleteToolClick
// therefore tests vertices separately.
int16_t FlagOf(const Pick& p) {
    switch (p.kind) {
        case kPickedInstrument:
            return Instruments(p.index).Flag;
        case kPickedPosition:
            return LightingPositions(p.index).Flag;
        case kPickedDistro:
            return Distros(p.index).Flag;
        case kPickedLine:
            return LineItems(p.index).Flag;
        case kPickedText:
            return TextItems(p.index).Flag;
        case kPickedSymbol:
            return SymbolPlacements(p.index).Flag;
        case kPickedRuler:
            return Rulers(p.index).Flag;
        case kPickedGrip:
            return GripItems(p.index).Flag;
        case kPickedCableNode:
            return Cables(p.index).Flag;
        default:
            return 0;
    }
}

// Refreshes the properties bar's entry for the instrument's fixture type. Both callers run it
// after the instrument's flag is set. A type number outside FixtureTypes is passed over.
void RecountFixtureType(int32_t unit) {
    if (!PropertiesBarShown()) return;
    const int32_t type = Instruments(unit).Type.ToLong();
    if (FixtureTypes.InRange(type)) UpdateFixtureTypeNode(FixtureTypes(type).Model);
}

void ShowWattage() {
    int32_t total = 0;
    ShowPageWattage(total, -1);
}

// Deletes one live instrument: its beam and symbol painted out, its 3D node rebuilt.
void DeleteUnit(ShownChange& show, int32_t unit) {
    // The beam goes first, while the record is still live; the flag is set only after that, and
    // then the symbol is painted out.
    if (Instruments(unit).BeamOn == -1) show([&] { PlanShowBeam(unit, 0); });
    Instruments(unit).Flag = -1;
    show([&] {
        SetErasePen();
        if (Surface* plan = PlanPicture()) plan->SetDrawWidth(1);
        ShowInstrument(unit);
        ShowHolderOfErasedUnit(unit);
    });
    if (ThreeDShown()) show([&] { Refresh3DFixture(unit, 0, 0); });
}

// The in-use points of the polyline with this id.
std::vector<int32_t> PointsInUse(const std::string& lineId) {
    std::vector<int32_t> points;
    if (!PolylinePoints.IsCreated()) return points;
    // Points run from 1, and a nonzero Flag here means in use, the reverse of the other tables,
    // where nonzero means deleted.
    for (int32_t k = 1; k <= PolylinePoints.UBound(); ++k)
        if (PolylinePoints(k).Flag != 0 && PolylinePoints(k).lineID == lineId) points.push_back(k);
    return points;
}

// True when a live line item other than `line` carries the id.
bool IdStillUsed(const std::string& lineId, int32_t line) {
    for (int32_t k = 1; k <= LineItems.UBound(); ++k)
        if (k != line && LineItems(k).Flag == 0 && LineItems(k).lineID == lineId) return true;
    return false;
}

// Takes one point out of a polyline. The old outline is painted out while all its points are still
// in use; then DeletePolyPoint runs, and the line is drawn again in its own colour only if it is
// still live. What else was released with the point is noted in DeletedItemParts.
void DeleteVertex(ShownChange& show, int32_t point) {
    const std::string lineId = PolylinePoints(point).lineID;
    const int32_t line = LineIndexById(lineId);
    const std::vector<int32_t> before = PointsInUse(lineId);
    if (LineItems.InRange(line))
        show([&] {
            SetErasePen();
            ShowLine(line);
        });
    DeletePolyPoint(point, -1);
    // The in-use list from before the call is compared with the flags after it. With points 5 and
    // 6 in use, deleting 6 and finding 5 released as well puts 5 in the list; 6 itself is left out
    // because DeletedItemIndex records it.
    for (int32_t k : before)
        if (k != point && PolylinePoints(k).Flag == 0) DeletedItemParts.Points.push_back(k);
    if (!LineItems.InRange(line)) return;
    // Removing the point can leave the whole line deleted, which has to be noted apart from the
    // point.
    DeletedItemParts.LineDeleted = LineItems(line).Flag != 0;
    const uint32_t colour = ItemColour(LineItems(line).ObjectColor, LineItems(line).Layer);
    if (LineItems(line).Flag == 0)
        show([&] {
            SetPlanPen(colour);
            ShowLine(line);
        });
    if (ThreeDShown()) show([&] { Refresh3DPolyItem(line, colour); });
}

// Deletes a line item and, when it was the last live one with its id, releases the polyline points
// of that id. A line with Page 0 is shown in the symbol editor rather than on the plan, so the
// editor is redrawn instead of erasing with the pen.
void DeleteLine(ShownChange& show, int32_t line) {
    LineItem& item = LineItems(line);
    item.Flag = -1;
    if (item.Type == kShapePicture && item.Page != 0) {
        show.MarkFailed();  // a picture is not painted out by a pen: the views are redrawn
    } else if (item.Page != 0) {
        show([&] {
            SetErasePen();
            ShowLine(line);
        });
    } else {
        show([] { RedrawSymbolEditor(-1, 0, 0, 0); });
    }
    if (ThreeDShown()) show([&] { Refresh3DLineItem(line); });
    // An id of "0" or an empty one owns no points to release. Points of an id that another live
    // line still carries must stay in use, or that line would lose its shape.
    if (item.lineID == "0" || item.lineID.empty() || IdStillUsed(item.lineID, line)) return;
    // PointsInUse hands back its own list, so clearing flags inside the loop does not disturb the
    // walk.
    for (int32_t k : PointsInUse(item.lineID)) {
        PolylinePoints(k).Flag = 0;
        DeletedItemParts.Points.push_back(k);
    }
}

// Deletes a position together with the live instruments hung on it, which would otherwise keep a
// HolderNumber that points to a deleted record.
void DeletePosition(ShownChange& show, int32_t pos) {
    show([] { SetErasePen(); });
    LightingPositions(pos).Flag = -1;
    show([&] { ShowPosition(pos); });
    if (ThreeDShown()) show([&] { Refresh3DPosition(pos); });
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        // Instruments deleted earlier are skipped and stay out of DeletedItemParts, so a put-back
        // does not revive them. With 7 live and 9 already deleted on this position, only 7 is
        // recorded.
        if (Instruments(i).HolderNumber != pos || Instruments(i).Flag != 0) continue;
        DeleteUnit(show, i);
        DeletedItemParts.Instruments.push_back(i);
        show([&] { RecountFixtureType(i); });
    }
    // Once after the loop is enough, since the wattage depends on all the deletions together.
    show([] { ShowWattage(); });
}

// Ctrl alone (shift 2) takes out the point in CurrentCableNode and keeps the cable: the old run is
// erased before the change and the new one drawn after it. Any other state, Shift with Ctrl (3)
// included, deletes the whole cable.
void DeleteCable(ShownChange& show, int16_t shift, int32_t cable) {
    if (shift == 2) {
        show([&] {
            SetErasePen();
            ShowCable(cable);
        });
        DeleteCablePoint(cable, static_cast<int16_t>(CurrentCableNode));
        show([&] {
            SetPlanPen(LayerDisplayColour(Cables(cable).Layer));
            ShowCable(cable);
        });
    } else {
        Cables(cable).Flag = -1;
        show([&] {
            SetErasePen();
            ShowCable(cable);
        });
    }
    if (ThreeDShown()) show([&] { Refresh3DCable(cable); });
}

// Marks the record deleted and paints it out with its renderer, then rebuilds its 3D node.
template <class T, class Draw, class Rebuild>
void DeleteItem(ShownChange& show, VbArray<T>& table, int32_t index, Draw draw, Rebuild rebuild) {
    show([] { SetErasePen(); });
    table(index).Flag = -1;
    show([&] { draw(index); });
    if (ThreeDShown()) show([&] { rebuild(index); });
}

void DeleteSingle(ShownChange& show, int16_t shift, const Pick& p) {
    const int32_t i = p.index;
    switch (p.kind) {
        case kPickedInstrument:
            DeleteUnit(show, i);
            break;
        case kPickedPosition:
            DeletePosition(show, i);
            break;
        case kPickedDistro:
            DeleteItem(show, Distros, i, ShowDistro, [](int32_t d) { Refresh3DDistro(d, 0); });
            break;
        case kPickedVertex:
            DeleteVertex(show, i);
            break;
        case kPickedLine:
            DeleteLine(show, i);
            break;
        case kPickedText:
            // Text passes an empty rebuild, so nothing is done in the 3D view.
            DeleteItem(show, TextItems, i, ShowText, [](int32_t) {});
            break;
        case kPickedSymbol:
            // A symbol with Page 0 belongs to the symbol editor, which is redrawn as a whole; the
            // plan and the 3D view are not touched.
            if (SymbolPlacements(i).Page != 0) {
                DeleteItem(show, SymbolPlacements, i, ShowSymbol, [](int32_t s) {
                    Refresh3DSymbol(s, LayerDisplayColour(SymbolPlacements(s).Layer));
                });
            } else {
                SymbolPlacements(i).Flag = -1;
                show([] { RedrawSymbolEditor(-1, 0, 0, 0); });
            }
            break;
        case kPickedRuler:
            DeleteItem(show, Rulers, i, ShowRuler, Refresh3DRuler);
            break;
        case kPickedGrip:
            DeleteItem(show, GripItems, i, ShowGrip, Refresh3DGrip);
            break;
        case kPickedCableNode:
            DeleteCable(show, shift, i);
            break;
        default:
            break;
    }
}

}  // namespace

void DeleteToolClick(int16_t shift, float x, float y) {
    // Tested before the pointer changes and before the put-back record is cleared, so a refused
    // click leaves both as they were.
    if (DesignEditRefused()) return;
    SetPlanPointer(kHourglass);
    const Pick p = PickForDelete(x, y);
    if (p.kind != 0) {
        // The delete functions only append to these parts, so they must be empty before each
        // deletion. The index stays 0 unless an item is really removed below.
        DeletedItemParts = {};
        DeletedItemIndex = 0;
        const int32_t group = GroupOf(p);
        Surface* plan = PlanPicture();
        // Measured before the deletion, while the item is still live; the redraw of the sheet's
        // markings at the end needs it.
        const float reach = plan ? PickReach(*plan, p.kind, p.index, x, y) : 0;
        {
            ShownChange show;
            // Any modifier key skips the group and deletes just the picked item, even when it is
            // grouped.
            if (shift == 0 && group > 0) {
                show([&] { ShowGroup(group, -1); });
                DeleteSelectedGroup(group);
            } else {
                DeleteSingle(show, shift, p);
            }
            // The put-back restores only what this click removed.
            const bool removed =
                FlagOf(p) != 0 || (p.kind == kPickedVertex && PolylinePoints(p.index).Flag == 0);
            // A cable that lost one point counts as a design edit but is not recorded as a deleted
            // item, so DeletedItemIndex stays 0 for it.
            const bool pointTaken = p.kind == kPickedCableNode && shift == 2;
            if (removed || pointTaken) NoteDesignEdit();
            if (removed && !pointTaken) {
                DeletedItemKind = p.kind;
                DeletedItemIndex = p.index;
            }
            // The flag is tested again because the group question may have been declined, which
            // leaves the instrument live and its counts unchanged.
            if (p.kind == kPickedInstrument && Instruments(p.index).Flag != 0) {
                show([&] { RecountFixtureType(p.index); });
                show([] { ShowWattage(); });
            }
        }
        // The erase paints the background colour: where that took the sheet's own markings
        // with it, the plan is drawn again (a group's members may lie anywhere).
        if (shift == 0 && group > 0)
            RedrawPlanAtSheetMarkings({{x, y, std::numeric_limits<float>::max() / 4}});
        else
            RedrawPlanAtSheetMarkings({{x, y, reach}});
    } else {
        // A click on nothing also drops the record of the previous deletion.
        DeletedItemIndex = 0;
    }
    SetPlanPointer(kCross);
}
