#pragma once
// "What is under the pointer": the hit tests of the plan's item kinds run in the order a tool
// gives as data, the first that finds an item winning. Each tool keeps its own order (the Move
// tool tries labels before their items, the Delete tool polyline vertices before lines) and
// does its own work with what is found.
#include <cstdint>
#include <functional>
#include <span>

class Surface;

// The kinds the scan tests, each by its hit test.
enum class HitKind : uint8_t {
    Instrument,     // HitTestInstrument: a unit's symbol or, when allowed, one of its labels
    PositionLabel,  // HitTestPipeLabel
    Position,       // HitTestPipe (on a copy of the point, which it may pull onto the pipe)
    DistroLabel,    // HitTestDistroLabel
    Distro,         // HitTestDistro
    Vertex,         // FindPolyPointAt: a polyline's vertex
    LineLabel,      // HitTestLineLabel
    Line,           // HitTestLine
    Text,           // HitTestText
    SymbolText,     // HitTestSymbolText: slot is the text's slot
    Symbol,         // HitTestSymbol
    Ruler,          // HitTestRuler (on a copy of the point)
    GripLabel,      // HitTestGripLabel
    Grip,           // HitTestGrip
    CableLabel,     // HitTestCableLabel
    Cable,          // HitTestCable: slot is the cable's point under the pointer
};

// What the scan found: the kind and the index as its hit test gave it (a sign may say which
// end or place of the item was hit); index 0 when nothing was found.
struct ItemHit {
    HitKind kind = HitKind::Instrument;
    int32_t index = 0;
    int16_t slot = 0;
    explicit operator bool() const { return index != 0; }
};

// Runs the hit tests of `order` at (x, y) and returns the first hit that `accept` takes (unset:
// every hit); a refused hit counts as none and the scan goes on. instrumentLabel is the
// instrument test's label flag (-1 for symbols only, 0 to try labels first), left as the test
// leaves it. The text and label tests find nothing without a plan picture.
ItemHit FirstItemUnder(std::span<const HitKind> order, float x, float y, int16_t& instrumentLabel,
                       Surface* plan, const std::function<bool(const ItemHit&)>& accept = {});

// The pick a hit stands for: its PickedKind code (cad/picking/pickstate.h) and its item, made
// absolute where the sign only says which end was hit (kind 0 for the label kinds, which no
// pick of a whole item names). A cable hit is kPickedCableNode; its point is hit.slot.
struct PickOfHit {
    int16_t kind = 0;
    int32_t index = 0;
};
PickOfHit PickFromHit(const ItemHit& hit);
