/*
 * Redraws one item, or the members of a group, over the plan without a full redraw. Each path
 * first checks that the item may be shown, then sets the surface's fore and fill colours, and only
 * then calls the draw routine for its kind. RedrawItem takes a picked kind and index, while
 * RedrawGroup walks the item tables and picks out members itself. Both read the shared tables,
 * CurrentDrawing and MoveColor, and leave the last colour set on the surface.
 */
#include "render/highlight.h"

#include "base/resumenext.h"
#include "base/vberror.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "platform/surface/surface.h"
#include "render/cables.h"
#include "render/displaycolours.h"
#include "render/equipment.h"
#include "render/instruments.h"
#include "render/lineitems.h"
#include "render/positions.h"
#include "render/rulers.h"
#include "render/symbols.h"
#include "render/textitems.h"

namespace {

// A layer whose items may be redrawn: shown and not frozen. A layer outside the table is not.
bool LayerOpen(int16_t layer) {
    if (!Layers.InRange(layer)) return false;
    return Layers(layer).Freeze == 0 && Layers(layer).Display != 0;
}

// Sets both colours, so outlines and filled areas drawn next agree.
void SetColour(Surface& plan, uint32_t colour) {
    plan.SetForeColor(colour);
    plan.SetFillColor(colour);
}

void CopyPen(Surface& plan) {
    // the picture keeps its pen mode
    ResumeNextStep([&] { plan.SetDrawMode(Surface::vbCopyPen); });
}

// angle is a local that the call needs. Its value afterwards is not used.
void DrawPosition(Surface& plan, int32_t index) {
    int16_t angle = 0;
    DrawPipe(plan, LightingPositions(index), index, 0, 0, 0, angle);
}

void DrawPlacedSymbol(Surface& plan, int32_t index) {
    const SymbolPlacement& s = SymbolPlacements(index);
    DrawSymbol(plan, s.Type, 0, s.X, s.Y, index, 0, 0);
}

// Reads the layer of item `index` of a table; false for an index outside the table.
template <class T>
bool ItemLayer(const VbArray<T>& table, int32_t index, int16_t& layer) {
    // On false, layer keeps its former value, so callers must test the result before using it.
    if (!table.InRange(index)) return false;
    layer = table(index).Layer;
    return true;
}

// The one colour of a group member: the highlight, or the colour the full redraw gives it.
uint32_t GroupColour(int16_t highlight, int16_t kind, int32_t index) {
    // Asked for item by item, because without the highlight the members of one group may differ in
    // colour.
    return highlight != 0 ? MoveColor : ItemDisplayColour(kind, index);
}

template <class T>
bool InGroup(const T& item, int32_t groupId) {
    // A non-zero Flag marks an item as not live, and a group's items on other drawings are passed
    // over.
    return item.Flag == 0 && item.Group == groupId && item.Page == CurrentDrawing;
}

// Layer 0 counts as open in a group without a look at the layer table.
bool GroupLayerOpen(int16_t layer) {
    return layer == 0 || LayerOpen(layer);
}

// Walks one table from row 1 up. The kind serves only to find the display colour, and draw
// receives the row number, so a caller can add its own preparation, such as the pen mode, before
// drawing.
template <class T, class Draw>
void RedrawMembers(Surface& plan, const VbArray<T>& table, int16_t kind, int32_t groupId,
                   int16_t highlight, Draw draw) {
    // Tested before the upper bound is read, so a table that has not been created counts as having
    // no members.
    if (!table.IsCreated()) return;
    for (int32_t i = 1; i <= table.UBound(); ++i) {
        const T& item = table(i);
        if (!InGroup(item, groupId) || !GroupLayerOpen(item.Layer)) continue;
        SetColour(plan, GroupColour(highlight, kind, i));
        draw(i);
    }
}

}  // namespace

// Works in two passes over the kind: the first finds the item's layer and proves the index valid,
// the second draws. The colour is set between them, so a refused item leaves the surface's colours
// untouched.
void RedrawItem(Surface& plan, int16_t kind, int32_t index, int16_t highlight) {
    if (index < 1) return;
    int16_t layer = 0;
    bool known = false;
    switch (kind) {
        case kPickInstrument:
            known = ItemLayer(Instruments, index, layer);
            break;
        case kPickPosition:
            known = ItemLayer(LightingPositions, index, layer);
            break;
        case kPickDistro:
        case kPickDistroLabel:
            known = ItemLayer(Distros, index, layer);
            break;
        case kPickLine:
        case kPickLineVertex:
        case kPickLineLabel:
        case kPickLineEnd:
            // The range check comes first, so LineItems is read for its page only with a valid
            // index. Line items are the one kind whose page is tested here.
            known = ItemLayer(LineItems, index, layer) && LineItems(index).Page == CurrentDrawing;
            break;
        case kPickText:
            known = ItemLayer(TextItems, index, layer);
            break;
        case kPickSymbol:
        case kPickSymbolText:
            known = ItemLayer(SymbolPlacements, index, layer);
            break;
        case kPickRuler:
            known = ItemLayer(Rulers, index, layer);
            break;
        case kPickGrip:
            known = ItemLayer(GripItems, index, layer);
            break;
        case kPickCable:
        case kPickCableLabel:
            known = ItemLayer(Cables, index, layer);
            break;
        default:
            // An unlisted kind leaves known false and stops at the test below.
            break;
    }
    // Uses LayerOpen, not GroupLayerOpen: an item on layer 0 is drawn here only if layer 0 itself
    // is shown and not frozen.
    if (!known || !LayerOpen(layer)) return;
    SetColour(plan, highlight != 0 ? MoveColor : ItemDisplayColour(kind, index));
    switch (kind) {
        case kPickInstrument:
            DrawInstrument(plan, index);
            break;
        case kPickPosition:
            DrawPosition(plan, index);
            break;
        case kPickDistro:
        case kPickDistroLabel:
            CopyPen(plan);
            DrawDistro(plan, index);
            break;
        case kPickText:
            DrawTextItem(plan, index);
            break;
        case kPickSymbol:
        case kPickSymbolText:
            CopyPen(plan);
            DrawPlacedSymbol(plan, index);
            break;
        case kPickRuler:
            DrawRuler(plan, index);
            break;
        case kPickGrip:
            CopyPen(plan);
            DrawGrip(plan, index);
            break;
        case kPickCable:
        case kPickCableLabel:
            // The 0 stands where RedrawGroup passes a group id, as a single cable is redrawn
            // without regard to a group.
            DrawCable(plan, index, 0);
            break;
        default:
            // Reached only by the four line kinds, since the first switch has already turned away
            // kinds it does not list.
            DrawLine(plan, index);
            break;  // the line item kinds
    }
}

// The order of the tables is the order of painting: where members overlap, rulers lie lowest and
// placed symbols come last, on top. Rearranging the calls changes which item covers which.
void RedrawGroup(Surface& plan, int32_t groupId, int16_t highlight) {
    RedrawMembers(plan, Rulers, kPickRuler, groupId, highlight,
                  [&](int32_t i) { DrawRuler(plan, i); });
    RedrawMembers(plan, LineItems, kPickLine, groupId, highlight,
                  [&](int32_t i) { DrawLine(plan, i); });
    RedrawMembers(plan, LightingPositions, kPickPosition, groupId, highlight,
                  [&](int32_t i) { DrawPosition(plan, i); });
    // Any cable may run partly inside the group: only its segments carrying the group's mark.
    if (Cables.IsCreated()) {
        for (int32_t i = 1; i <= Cables.UBound(); ++i) {
            const Cable& c = Cables(i);
            // The cable's own Group is not tested, so InGroup cannot be used here. The group id
            // goes to DrawCable instead, and the colour is set even for a cable with no segment in
            // the group.
            if (c.Flag != 0 || c.Page != CurrentDrawing || !GroupLayerOpen(c.Layer)) continue;
            SetColour(plan, GroupColour(highlight, kPickCable, i));
            DrawCable(plan, i, groupId);
        }
    }
    // CopyPen runs inside the callback, after the member has passed its checks and its colour is
    // set, so skipped members do not touch the pen mode.
    RedrawMembers(plan, GripItems, kPickGrip, groupId, highlight, [&](int32_t i) {
        CopyPen(plan);
        DrawGrip(plan, i);
    });
    // Instruments: the layer table is read for layer 0 too.
    if (Instruments.IsCreated()) {
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            const Instrument& u = Instruments(i);
            // With layer 0 frozen, a group's text on layer 0 is still redrawn, but its instruments
            // on layer 0 are not.
            if (!InGroup(u, groupId) || !LayerOpen(u.Layer)) continue;
            SetColour(plan, GroupColour(highlight, kPickInstrument, i));
            DrawInstrument(plan, i);
        }
    }
    // Distros belong on drawings: none is drawn while a graphic symbol is edited.
    if (CurrentDrawing != 0)
        RedrawMembers(plan, Distros, kPickDistro, groupId, highlight, [&](int32_t i) {
            CopyPen(plan);
            DrawDistro(plan, i);
        });
    RedrawMembers(plan, TextItems, kPickText, groupId, highlight,
                  [&](int32_t i) { DrawTextItem(plan, i); });
    // The row number i serves both to find the placement and, through DrawPlacedSymbol, as the
    // index handed to DrawSymbol.
    RedrawMembers(plan, SymbolPlacements, kPickSymbol, groupId, highlight, [&](int32_t i) {
        CopyPen(plan);
        DrawPlacedSymbol(plan, i);
    });
}
