#pragma once
// Power distribution and rigging hardware drawn on the plot: Cable (a run of
// up to 50 CableNode points), Distro (a distribution device), GripItem (grip,
// mounting, stand or dolly equipment) and Circuit (a circuit symbol of older
// designs). With their design-file keys.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/fixedarray.h"
#include "model/fieldkeys.h"
#include "model/plot_keys.h"
#include "model/plot_lines.h"
#include "model/plot_values.h"

inline constexpr int kCableNodes = 50;

// One point of a cable run: in use while Flag is -1, free while 0.
struct CableNode {
    int16_t Flag = 0;
    int16_t Group = 0;  // group of the point when only part of the cable is grouped
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;  // height of the point
    bool operator==(const CableNode&) const = default;
};

inline bool CableNodeInUse(const CableNode& n) {
    return n.Flag == -1;
}

struct Cable {
    int32_t Number = 0;  // a new cable gets its index
    int16_t Flag = 0;    // -1 deleted, 0 live
    int16_t Page = 0;
    int16_t Layer = 0;
    int32_t Group = 0;
    std::string Type;  // cable type name (a row of CableLibTypes)
    std::string LabelText;
    float LabelX = 0.0f;
    float LabelY = 0.0f;
    FixedText<kFontNameLength> LabelFont;
    float LabelSize = 0.0f;
    int16_t Thickness = 0;
    int16_t LineStyle = 0;
    float Length = 0.0f;
    FixedArray<CableNode, 1, kCableNodes> Nodes;
    uint32_t ObjectColor = 0;
    bool operator==(const Cable&) const = default;
};

// Number of points of the leading run in use (nodes 1.. up to the first
// node whose Flag is not -1).
int CableNodeRunLength(const Cable& cable);
// Number of the last point in use (0 when none): a save keeps points 1 to
// it, each with its own flag, so that a point after a free one is kept.
int CableNodeLastInUse(const Cable& cable);

struct Distro {
    int16_t Flag = 0;    // -1 deleted, 0 live
    std::string Number;  // a new distro gets its index as text
    int16_t Page = 0;
    int16_t Layer = 0;
    int32_t Group = 0;
    std::string Category;
    std::string Type;  // distribution type name (a row of DistroTypes)
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;  // height
    std::string Label;
    float LabelX = 0.0f;
    float LabelY = 0.0f;
    int16_t Orientation = 0;
    int16_t Pitch = 0;
    int16_t Roll = 0;
    uint32_t ObjectColor = 0;
    bool operator==(const Distro&) const = default;
};

struct GripItem {
    int32_t Number = 0;
    int16_t Flag = 0;
    int16_t Page = 0;
    int16_t Layer = 0;
    int32_t Group = 0;
    int16_t Type = 0;  // 7 grip, 8 mounting, 9 stand, 10 dolly
    std::string Category;
    std::string Name;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    std::string Label;
    float LabelX = 0.0f;
    float LabelY = 0.0f;
    int16_t Rotation = 0;
    int16_t Pitch = 0;
    int16_t Roll = 0;
    uint32_t ObjectColor = 0;
    bool operator==(const GripItem&) const = default;
};

// A circuit symbol of older designs (read only; turned into distros).
struct Circuit {
    std::string Number;
    int16_t Flag = 0;
    int16_t Page = 0;
    int16_t Layer = 0;
    int32_t Group = 0;
    int16_t Orientation = 0;
    std::string Attr;
    int16_t Load = 0;  // watts
    float X = 0.0f;
    float Y = 0.0f;
    float LabelX = 0.0f;
    float LabelY = 0.0f;
    int16_t ReservedWord1 = 0;  // legacy plot file only
    std::string Type;
    int16_t ReservedWord2 = 0;  // legacy plot file only
    bool operator==(const Circuit&) const = default;
};

namespace cable_keys {
// Layer of cables and distros: older files store it 10 lower; missing or 0
// gives the default distro layer.
template <class R>
void DistroLayer(R& item, int slot, const KeyPass& pass, KeyRead outcome);
void GripLayer(GripItem& item, int slot, const KeyPass& pass, KeyRead outcome);
FieldAccess<Cable> LabelFontAccess();
FieldAccess<Cable> LabelSizeAccess();
FieldAccess<Cable> ThicknessAccess();
FieldAccess<Cable> LineStyleAccess();
// "NumberNodes", then CNode<k>Flag, X, Y, Z for points 1 to the last in use.
void Nodes(Cable& cable, std::string_view section, const KeyPass& pass);
// The kind, written as a single and read back rounded (half to even).
FieldAccess<GripItem> GripTypeAccess();
void CircuitDefaultLayer(Circuit& c, int slot, const KeyPass& pass);
}  // namespace cable_keys

// Keys of one cable point (after the prefix "CNode" + k).
extern const std::span<const FieldKey<CableNode>> kCableNodeKeys;

// Keys of section CABLE<n>, in the order written; "Number" carries the
// section number n that the pass gives.
extern const std::span<const FieldKey<Cable>> kCableKeys;

// Keys of section Distro<i>, in the order written.
extern const std::span<const FieldKey<Distro>> kDistroKeys;

// Keys of section GRIP<n>, in the order written; "Number" carries the
// section number n that the pass gives.
extern const std::span<const FieldKey<GripItem>> kGripItemKeys;

// Keys of section Circuit<i> of older files, in the order read. This version
// writes no circuits.
extern const std::span<const FieldKey<Circuit>> kCircuitKeys;
