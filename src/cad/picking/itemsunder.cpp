/*
 * Runs a tool's list of hit tests at one point and turns the winner into a pick. FirstItemUnder
 * walks the kinds in the given order, Test calls the one hit test that belongs to each, and the
 * first non-zero index that the caller's accept function takes ends the walk. PickFromHit is a
 * separate later step from hit to pick code and item index. Nothing is stored here between calls;
 * the instrument label flag travels by reference from the caller down to the instrument test.
 */
#include "cad/picking/itemsunder.h"

#include "cad/picking/hittest_items.h"
#include "cad/picking/pick_cables.h"
#include "cad/picking/pick_labels.h"
#include "cad/picking/pick_lines.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"

namespace {

// One hit test; index 0 when it finds nothing.
ItemHit Test(HitKind kind, float x, float y, int16_t& instrumentLabel, Surface* plan) {
    ItemHit hit;
    hit.kind = kind;
    switch (kind) {
        case HitKind::Instrument:
            hit.index = HitTestInstrument(instrumentLabel, x, y);
            break;
        case HitKind::PositionLabel:
            // Labels are measured on the plan picture; without one the index stays 0 and the scan
            // moves on to the next kind.
            if (plan != nullptr) hit.index = HitTestPipeLabel(*plan, x, y);
            break;
        case HitKind::Position: {
            float px = x, py = y;
            hit.index = HitTestPipe(px, py);
            break;
        }
        case HitKind::DistroLabel:
            if (plan != nullptr) hit.index = HitTestDistroLabel(*plan, x, y);
            break;
        case HitKind::Distro:
            hit.index = HitTestDistro(x, y);
            break;
        case HitKind::Vertex:
            hit.index = FindPolyPointAt(x, y);
            break;
        case HitKind::LineLabel:
            if (plan != nullptr) hit.index = HitTestLineLabel(*plan, x, y);
            break;
        case HitKind::Line:
            hit.index = HitTestLine(x, y);
            break;
        case HitKind::Text:
            if (plan != nullptr) hit.index = HitTestText(*plan, x, y);
            break;
        case HitKind::SymbolText:
            if (plan != nullptr) hit.index = HitTestSymbolText(*plan, x, y, hit.slot);
            break;
        case HitKind::Symbol:
            hit.index = HitTestSymbol(x, y);
            break;
        case HitKind::Ruler: {
            float rx = x, ry = y;
            hit.index = HitTestRuler(rx, ry);
            break;
        }
        case HitKind::GripLabel:
            if (plan != nullptr) hit.index = HitTestGripLabel(*plan, x, y);
            break;
        case HitKind::Grip:
            hit.index = HitTestGrip(x, y);
            break;
        case HitKind::CableLabel:
            if (plan != nullptr) hit.index = HitTestCableLabel(*plan, x, y);
            break;
        case HitKind::Cable:
            hit.index = HitTestCable(x, y, hit.slot);
            break;
    }
    return hit;
}

}  // namespace

ItemHit FirstItemUnder(std::span<const HitKind> order, float x, float y, int16_t& instrumentLabel,
                       Surface* plan, const std::function<bool(const ItemHit&)>& accept) {
    for (HitKind kind : order) {
        const ItemHit hit = Test(kind, x, y, instrumentLabel, plan);
        // accept sees a hit only after its test has finished, so a frozen-layer question has by
        // then been answered, and a refusal does not undo it.
        if (hit && (!accept || accept(hit))) return hit;
    }
    // An empty result still carries the default kind Instrument, so callers must check the index
    // before they look at the kind.
    return {};
}

PickOfHit PickFromHit(const ItemHit& hit) {
    // For a position, vertex or line, -7 and 7 mean the same item, so both give a pick of item 7.
    // The other kinds pass their index on unchanged.
    const int32_t whole = hit.index < 0 ? -hit.index : hit.index;
    switch (hit.kind) {
        case HitKind::Instrument:
            return {kPickedInstrument, hit.index};
        case HitKind::Position:
            return {kPickedPosition, whole};
        case HitKind::Distro:
            return {kPickedDistro, hit.index};
        case HitKind::Vertex:
            return {kPickedVertex, whole};
        case HitKind::Line:
            return {kPickedLine, whole};
        case HitKind::Text:
            return {kPickedText, hit.index};
        case HitKind::Symbol:
            return {kPickedSymbol, hit.index};
        case HitKind::Ruler:
            return {kPickedRuler, hit.index};
        case HitKind::Grip:
            return {kPickedGrip, hit.index};
        case HitKind::Cable:
            return {kPickedCableNode, hit.index};
        default:
            return {};
    }
}
