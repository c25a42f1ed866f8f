// The right button of the delete tool: what the last delete click removed comes back, drawn in
// its display colour, and nothing deleted before it.
#include "cad/engine/designedits.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/place_instrument.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/tool_delete.h"
#include "cad/tools/tool_shown.h"
#include "cad/transforms/polyline_edits.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/displaycolours.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

// Brings one instrument back in up to three steps: its symbol on the plan, its 3D body and the
// node of its fixture type. Flag 0 makes the unit live and is set before the colour is looked up,
// so each later step works on a live instrument.
void RestoreUnit(ShownChange& show, int32_t unit) {
    Instruments(unit).Flag = 0;
    const uint32_t colour = UnitColour(unit);
    show([&] {
        SetPlanPen(colour);
        if (Surface* plan = PlanPicture()) plan->SetDrawWidth(1);
        ShowInstrument(unit);
    });
    if (ThreeDShown()) show([&] { Refresh3DFixture(unit, colour, colour); });
    show([&] {
        // The type number is tested against the library before the model is read from it. A unit
        // whose type is out of range is still drawn; just the node is left alone.
        const int32_t type = Instruments(unit).Type.ToLong();
        if (PropertiesBarShown() && FixtureTypes.InRange(type))
            UpdateFixtureTypeNode(FixtureTypes(type).Model);
    });
}

void ShowWattage(ShownChange& show) {
    show([] {
        int32_t total = 0;
        ShowPageWattage(total, -1);
    });
}

// Live again, drawn in its colour, its 3D node rebuilt.
template <class T, class Draw, class Rebuild>
void RestoreItem(ShownChange& show, VbArray<T>& table, int32_t index, Draw draw, Rebuild rebuild) {
    // Comes first so that the drawing and the 3D rebuild both find the item live.
    table(index).Flag = 0;
    show([&] {
        SetPlanPen(ItemColour(table(index).ObjectColor, table(index).Layer));
        draw(index);
    });
    if (ThreeDShown()) show([&] { rebuild(index); });
}

// The polyline may still be on the screen without this vertex. Its present outline is therefore
// erased first, while its points are still as they were drawn; then the flags change, and last the
// new outline is drawn in the line's colour.
int16_t RestoreVertex(ShownChange& show, int32_t point) {
    const int32_t line = LineIndexById(PolylinePoints(point).lineID);
    // A line that went out with its last vertex still has a non-zero flag here, so nothing is
    // erased for it.
    if (LineItems.InRange(line) && LineItems(line).Flag == 0)
        show([&] {
            SetErasePen();
            ShowLine(line);
        });
    // Polyline points are put back with -1, whereas line items and instruments are live at 0.
    for (int32_t k : DeletedItemParts.Points) PolylinePoints(k).Flag = -1;
    if (DeletedItemParts.LineDeleted && LineItems.InRange(line)) LineItems(line).Flag = 0;
    DeletePolyPoint(point, 0);
    if (!LineItems.InRange(line)) return 1;
    const uint32_t colour = ItemColour(LineItems(line).ObjectColor, LineItems(line).Layer);
    show([&] {
        SetPlanPen(colour);
        ShowLine(line);
    });
    if (ThreeDShown()) show([&] { Refresh3DPolyItem(line, colour); });
    return 1;
}

int16_t Restore(ShownChange& show, int16_t kind, int32_t i) {
    switch (kind) {
        case kPickedInstrument:
            RestoreUnit(show, i);
            ShowWattage(show);
            return 1;
        case kPickedPosition:
            RestoreItem(show, LightingPositions, i, ShowPosition, Refresh3DPosition);
            // The position is live before its units follow. The list limits the loop to units that
            // went out with it, and the wattage is shown once, after the last of them.
            for (int32_t unit : DeletedItemParts.Instruments) RestoreUnit(show, unit);
            ShowWattage(show);
            return 1;
        case kPickedDistro:
            RestoreItem(show, Distros, i, ShowDistro, [](int32_t d) {
                Refresh3DDistro(d, ItemColour(Distros(d).ObjectColor, Distros(d).Layer));
            });
            return 0;
        case kPickedLine: {
            // Stands ahead of the branches below so that the points are back whichever way the
            // line is shown.
            for (int32_t k : DeletedItemParts.Points) PolylinePoints(k).Flag = -1;
            if (LineItems(i).Type == kShapePicture) {
                LineItems(i).Flag = 0;
                return 0;  // a picture is shown by the caller's redraw
            }
            // Page 0 belongs to the symbol editor: the line is not drawn singly on the plan, the
            // editor is redrawn as a whole instead.
            if (LineItems(i).Page == 0) {
                LineItems(i).Flag = 0;
                show([] { RedrawSymbolEditor(-1, 0, 0, 0); });
                return 1;
            }
            RestoreItem(show, LineItems, i, ShowLine, Refresh3DLineItem);
            return 1;
        }
        case kPickedText:
            RestoreItem(show, TextItems, i, ShowText, [](int32_t) {});
            return 1;
        case kPickedSymbol:
            if (SymbolPlacements(i).Page == 0) {
                SymbolPlacements(i).Flag = 0;
                show([] { RedrawSymbolEditor(-1, 0, 0, 0); });
                return 1;
            }
            RestoreItem(show, SymbolPlacements, i, ShowSymbol, [](int32_t s) {
                Refresh3DSymbol(s, LayerDisplayColour(SymbolPlacements(s).Layer));
            });
            return 1;
        case kPickedRuler:
            RestoreItem(show, Rulers, i, ShowRuler, Refresh3DRuler);
            return 1;
        case kPickedGrip:
            RestoreItem(show, GripItems, i, ShowGrip, Refresh3DGrip);
            return 1;
        case kPickedCableNode:
            RestoreItem(show, Cables, i, ShowCable, Refresh3DCable);
            return 1;
        case kPickedVertex:
            return RestoreVertex(show, i);
        default:
            return 1;
    }
}

}  // namespace

// Works once per delete: index 0 means nothing is waiting, and the call then changes nothing and
// returns 1.
int16_t UndoLastDelete() {
    if (DeletedItemIndex == 0) return 1;
    const int16_t kind = DeletedItemKind;
    const int32_t index = DeletedItemIndex;
    // Cleared before the restoring starts, so a second right click finds nothing to do even if a
    // step fails.
    DeletedItemIndex = 0;
    int16_t result = 1;
    {
        ShownChange show;
        result = Restore(show, kind, index);
        if (show.Failed()) result = 1;  // the guard redraws the views
    }
    NoteDesignEdit();  // the item is back in the design
    // Emptied only now, because Restore reads its instruments, points and line mark.
    DeletedItemParts = {};
    return result;
}
