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
// node whose Flag is not -1): the points a save keeps.
int CableNodeRunLength(const Cable& cable);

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
// "NumberNodes", then CNode<k>Flag, X, Y, Z for the points in use.
void Nodes(Cable& cable, std::string_view section, const KeyPass& pass);
// The kind, written as a single and read back rounded (half to even).
FieldAccess<GripItem> GripTypeAccess();
void CircuitDefaultLayer(Circuit& c, int slot, const KeyPass& pass);
}  // namespace cable_keys

// Keys of one cable point (after the prefix "CNode" + k).
inline const FieldKey<CableNode> kCableNodeKeys[] = {
    Key<CableNode>("Flag", Int16<&CableNode::Flag>()),
    Key<CableNode>("X", Single<&CableNode::X>(), StoreWhen::NotZero),
    Key<CableNode>("Y", Single<&CableNode::Y>(), StoreWhen::NotZero),
    Key<CableNode>("Z", Single<&CableNode::Z>(), StoreWhen::NotZero),
};

// Keys of section CABLE<n>, in the order written; "Number" carries the
// section number n that the pass gives.
inline const FieldKey<Cable> kCableKeys[] = {
    Custom<Cable>(&plot_keys::SectionNumber<Cable, &Cable::Number>),
    Key<Cable>("Flag", Int16<&Cable::Flag>()),
    Key<Cable>("Page", Int16<&Cable::Page>()),
    Key<Cable>("Layer", Int16<&Cable::Layer>()).AfterRead(&cable_keys::DistroLayer<Cable>),
    Key<Cable>("ObjectColor", Int32<&Cable::ObjectColor>())
        .ReadIf([](double v) { return v > 9.1; })
        .WhenMissing([](Cable& c, int, const KeyPass&) { c.ObjectColor = 0; }),
    Key<Cable>("Group", Int32<&Cable::Group>()),
    Key<Cable>("Type", Text<&Cable::Type>(), StoreWhen::NotEmpty, ReadFix::Trim)
        .WhenMissing([](Cable& c, int, const KeyPass&) { c.Type.clear(); }),
    Key<Cable>("LabelText", Text<&Cable::LabelText>(), StoreWhen::NotEmpty, ReadFix::Trim)
        .WhenMissing([](Cable& c, int, const KeyPass&) { c.LabelText.clear(); }),
    Key<Cable>("LabelX", Single<&Cable::LabelX>()),
    Key<Cable>("LabelY", Single<&Cable::LabelY>()),
    Key<Cable>("LabelFont", cable_keys::LabelFontAccess())
        .WhenMissing([](Cable& c, int, const KeyPass&) { c.LabelFont = "Arial"; }),
    Key<Cable>("LabelSize", cable_keys::LabelSizeAccess())
        .WhenMissing([](Cable& c, int, const KeyPass&) { c.LabelSize = 10.0f; }),
    Key<Cable>("Thickness", cable_keys::ThicknessAccess())
        .WhenMissing([](Cable& c, int, const KeyPass&) { c.Thickness = 1; }),
    Key<Cable>("LineStyle", cable_keys::LineStyleAccess()),
    Key<Cable>("Length", Single<&Cable::Length>()),
    Custom<Cable>(&cable_keys::Nodes),
};

// Keys of section Distro<i>, in the order written.
inline const FieldKey<Distro> kDistroKeys[] = {
    Key<Distro>("Number", Text<&Distro::Number>(), StoreWhen::Always, ReadFix::Trim),
    Key<Distro>("Flag", Int16<&Distro::Flag>()),
    Key<Distro>("Page", Int16<&Distro::Page>()),
    Key<Distro>("Layer", Int16<&Distro::Layer>()).AfterRead(&cable_keys::DistroLayer<Distro>),
    Key<Distro>("ObjectColor", Int32<&Distro::ObjectColor>())
        .ReadIf([](double v) { return v > 9.1; })
        .WhenMissing([](Distro& d, int, const KeyPass&) { d.ObjectColor = 0; }),
    Key<Distro>("Group", Int32<&Distro::Group>()),
    Key<Distro>("Category", Text<&Distro::Category>(), StoreWhen::NotEmpty, ReadFix::Trim),
    Key<Distro>("Type", Text<&Distro::Type>(), StoreWhen::NotEmpty, ReadFix::Trim),
    Key<Distro>("X", Single<&Distro::X>()),
    Key<Distro>("Y", Single<&Distro::Y>()),
    Key<Distro>("Z", Single<&Distro::Z>(), StoreWhen::NotZero),
    Key<Distro>("Orientation", Int16<&Distro::Orientation>(), StoreWhen::NotZero),
    Key<Distro>("Pitch", Int16<&Distro::Pitch>(), StoreWhen::NotZero),
    Key<Distro>("Roll", Int16<&Distro::Roll>(), StoreWhen::NotZero),
    Key<Distro>("Label", Text<&Distro::Label>(), StoreWhen::NotEmpty, ReadFix::Trim),
    Key<Distro>("LabelX", Single<&Distro::LabelX>()),
    Key<Distro>("LabelY", Single<&Distro::LabelY>()),
};

// Keys of section GRIP<n>, in the order written; "Number" carries the
// section number n that the pass gives.
inline const FieldKey<GripItem> kGripItemKeys[] = {
    Key<GripItem>("Flag", Int16<&GripItem::Flag>()),
    Custom<GripItem>(&plot_keys::SectionNumber<GripItem, &GripItem::Number>),
    Key<GripItem>("Page", Int16<&GripItem::Page>()),
    Key<GripItem>("Layer", Int16<&GripItem::Layer>()).AfterRead(&cable_keys::GripLayer),
    Key<GripItem>("ObjectColor", Int32<&GripItem::ObjectColor>())
        .ReadIf([](double v) { return v > 9.1; })
        .WhenMissing([](GripItem& g, int, const KeyPass&) { g.ObjectColor = 0; }),
    Key<GripItem>("Group", Int32<&GripItem::Group>()),
    Key<GripItem>("Type", cable_keys::GripTypeAccess()),
    Key<GripItem>("Category", Text<&GripItem::Category>(), StoreWhen::Always, ReadFix::Trim),
    Key<GripItem>("Name", Text<&GripItem::Name>(), StoreWhen::Always, ReadFix::Trim),
    Key<GripItem>("X", Single<&GripItem::X>()),
    Key<GripItem>("Y", Single<&GripItem::Y>()),
    Key<GripItem>("Z", Single<&GripItem::Z>()),
    Key<GripItem>("Label", Text<&GripItem::Label>(), StoreWhen::Always, ReadFix::Trim),
    Key<GripItem>("LabelX", Single<&GripItem::LabelX>()),
    Key<GripItem>("LabelY", Single<&GripItem::LabelY>()),
    // Angles are stored when not 0, so that negative angles survive a save.
    Key<GripItem>("Rotation", Int16<&GripItem::Rotation>(), StoreWhen::NotZero),
    Key<GripItem>("Pitch", Int16<&GripItem::Pitch>(), StoreWhen::NotZero),
    Key<GripItem>("Roll", Int16<&GripItem::Roll>(), StoreWhen::NotZero),
};

// Keys of section Circuit<i> of older files, in the order read. This version
// writes no circuits.
inline const FieldKey<Circuit> kCircuitKeys[] = {
    Key<Circuit>("Number", Text<&Circuit::Number>(), StoreWhen::Never, ReadFix::Trim),
    Key<Circuit>("Flag", Int16<&Circuit::Flag>(), StoreWhen::Never),
    Key<Circuit>("Page", Int16<&Circuit::Page>(), StoreWhen::Never),
    Key<Circuit>("Layer", Int16<&Circuit::Layer>(), StoreWhen::Never)
        .ReadIf([](double v) { return v > 6.1; })
        .WhenMissing(&cable_keys::CircuitDefaultLayer),
    Key<Circuit>("Group", Int32<&Circuit::Group>(), StoreWhen::Never),
    Key<Circuit>("Orientation", Int16<&Circuit::Orientation>(), StoreWhen::Never)
        .ReadIf([](double v) { return v > 6.1; }),
    Key<Circuit>("Attr", Text<&Circuit::Attr>(), StoreWhen::Never, ReadFix::Trim),
    Key<Circuit>("Load", Int16<&Circuit::Load>(), StoreWhen::Never),
    Key<Circuit>("X", Single<&Circuit::X>(), StoreWhen::Never),
    Key<Circuit>("Y", Single<&Circuit::Y>(), StoreWhen::Never),
    Key<Circuit>("LabelX", Single<&Circuit::LabelX>(), StoreWhen::Never),
    Key<Circuit>("LabelY", Single<&Circuit::LabelY>(), StoreWhen::Never),
    Key<Circuit>("Type", Text<&Circuit::Type>(), StoreWhen::Never, ReadFix::Trim),
};
