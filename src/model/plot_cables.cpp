/*
 * Describes, as tables of key rows, how cables, distros, grip items and old circuits are matched
 * to the keys of a design-file section. A row pairs a key name with a field accessor and, where
 * needed, a store condition, a version test or a hook for a missing key. The functions in
 * cable_keys are the accessors and hooks that the tables plug in. Repairs are split: getters
 * correct unusable values as they are written, while the layer hooks correct them after reading. A
 * cable's points go through a nested table, run once for each point.
 */
#include "model/plot_cables.h"

#include <cmath>

#include "model/preferences_project.h"
#include "model/sheets_layers.h"

// The bound is tested before the node is looked at, so a full cable stops at 50 without asking for
// node 51. With points 1, 2 and 4 in use the result is 2, where CableNodeLastInUse gives 4.
int CableNodeRunLength(const Cable& cable) {
    int n = 0;
    while (n < kCableNodes && CableNodeInUse(cable.Nodes(n + 1))) ++n;
    return n;
}

int CableNodeLastInUse(const Cable& cable) {
    // Searching from the top end lets the first hit be the answer, whatever gaps lie below it.
    for (int k = kCableNodes; k >= 1; --k)
        if (CableNodeInUse(cable.Nodes(k))) return k;
    return 0;
}

namespace cable_keys {

namespace {

// Older files store a layer 10 lower; a missing or 0 layer gets the default.
int16_t OlderLayer(int16_t layer, const KeyPass& pass, KeyRead outcome, int16_t fallback) {
    // The sum is formed in 32 bits and then checked, so 32760 + 10 reaches the check as 32770
    // instead of wrapping. A layer 3 found in a version 6.0 file becomes 13.
    if (outcome == KeyRead::Found && pass.version < 6.2)
        layer = ToInt16Checked(int32_t{layer} + 10);
    else if (outcome == KeyRead::Missing)
        layer = fallback;
    // This test has to follow the shift. In a version 6.0 file a stored 0 has already become 10
    // and is kept, while a stored -10 has become 0 and gets the fallback; from 6.2 on a stored 0
    // gets the fallback.
    if (layer == 0) layer = fallback;
    return layer;
}

// The font getter returns a reference, so its substitute must outlive the call; the function-local
// static does, where a temporary would dangle.
const std::string& Arial() {
    static const std::string kArial = "Arial";
    return kArial;
}

}  // namespace

template <class R>
void DistroLayer(R& item, int, const KeyPass& pass, KeyRead outcome) {
    item.Layer = OlderLayer(item.Layer, pass, outcome, DefaultLayerDistro);
}
// The template body is visible only in this source file, so each record type that uses the hook
// needs an explicit instantiation here. A new type without one fails at link time.
template void DistroLayer<Cable>(Cable&, int, const KeyPass&, KeyRead);
template void DistroLayer<Distro>(Distro&, int, const KeyPass&, KeyRead);

void GripLayer(GripItem& item, int, const KeyPass& pass, KeyRead outcome) {
    item.Layer = OlderLayer(item.Layer, pass, outcome, DefaultLayerGrip);
}

// Serves only as the missing-key action of the circuit layer. That key has no after-read hook, so
// a circuit layer that is read gets neither the shift by 10 nor the replacement of 0.
void CircuitDefaultLayer(Circuit& c, int, const KeyPass&) {
    c.Layer = DefaultLayerDistro;
}

FieldAccess<Cable> LabelFontAccess() {
    FieldAccess<Cable> a;
    a.kind = ValueKind::Text;
    // An empty font name is written as "Arial".
    a.getText = [](const Cable& c, int) -> const std::string& {
        return IsBlankText(c.LabelFont.str()) ? Arial() : c.LabelFont.str();
    };
    a.setText = [](Cable& c, int, std::string v) { c.LabelFont = v; };
    return a;
}

FieldAccess<Cable> LabelSizeAccess() {
    FieldAccess<Cable> a;
    a.kind = ValueKind::Single;
    // The substitute 10 applies to the written value only; the record keeps its own size. A NaN
    // also fails the comparison and is written as 10.
    a.getSingle = [](const Cable& c, int) { return c.LabelSize > 0.0f ? c.LabelSize : 10.0f; };
    a.setSingle = [](Cable& c, int, float v) { c.LabelSize = v; };
    return a;
}

FieldAccess<Cable> ThicknessAccess() {
    FieldAccess<Cable> a;
    a.kind = ValueKind::Integer;
    // The lower limit works on output alone: the setter accepts a thickness of -3 from a file, and
    // the next save writes 1.
    a.getInt = [](const Cable& c, int) -> int32_t { return c.Thickness < 1 ? 1 : c.Thickness; };
    a.setInt = [](Cable& c, int, int32_t v) { c.Thickness = ToInt16Checked(v); };
    return a;
}

FieldAccess<Cable> LineStyleAccess() {
    FieldAccess<Cable> a;
    a.kind = ValueKind::Integer;
    // A negative style is written as 0 and, as with the thickness, stays unchanged in the record.
    a.getInt = [](const Cable& c, int) -> int32_t { return c.LineStyle < 0 ? 0 : c.LineStyle; };
    a.setInt = [](Cable& c, int, int32_t v) { c.LineStyle = ToInt16Checked(v); };
    return a;
}

void Nodes(Cable& cable, std::string_view section, const KeyPass& pass) {
    const std::string countKey = PrefixedKey(pass, "NumberNodes");
    int32_t count = 0;
    if (pass.Writing()) {
        // With points 1, 2 and 4 in use the count written is 4, and free point 3 is written too,
        // so point 4 keeps its number.
        count = CableNodeLastInUse(cable);
        TransferInt(pass, section, countKey, count);
    } else if (!TransferInt(pass, section, countKey, count)) {
        count = 0;
    }
    // A count of 0 or below transfers nothing. When reading, points beyond the count are not
    // cleared, so they keep what the record held before.
    for (int k = 1; k <= count; ++k) {
        // A count of 60 fills points 1 to 50, adds one failed step at 51 and stops, rather than
        // adding one for each surplus point.
        if (k > kCableNodes) {
            // A point number above 50 finds no point to fill.
            ++pass.failedSteps;
            break;
        }
        TransferSubRecord(cable.Nodes(k), section, SlotKeyName("CNode", k), kCableNodeKeys, pass,
                          k);
    }
}

FieldAccess<GripItem> GripTypeAccess() {
    FieldAccess<GripItem> a;
    a.kind = ValueKind::Single;
    a.getSingle = [](const GripItem& g, int) { return static_cast<float>(g.Type); };
    a.setSingle = [](GripItem& g, int, float v) {
        const double r = std::nearbyint(static_cast<double>(v));  // half to even
        // The range is tested before the cast because converting an out-of-range double to int16_t
        // is undefined. Writing the test as a negated range also rejects NaN. 8.5 rounds to 8 and
        // passes; 32767.5 rounds to 32768 and throws.
        if (!(r >= -32768.0 && r <= 32767.0)) throw VbError::Overflow();
        g.Type = static_cast<int16_t>(r);
    };
    return a;
}

}  // namespace cable_keys

// ---- file keys ----------------------------------------------------------------

namespace {
const FieldKey<CableNode> kCableNodeKeysTable[] = {
    Key<CableNode>("Flag", Int16<&CableNode::Flag>()),
    Key<CableNode>("X", Single<&CableNode::X>(), StoreWhen::NotZero),
    Key<CableNode>("Y", Single<&CableNode::Y>(), StoreWhen::NotZero),
    Key<CableNode>("Z", Single<&CableNode::Z>(), StoreWhen::NotZero),
};
}  // namespace
// The extern declaration in the header gives this const object external linkage; without it the
// name would be local to this file. The span refers to the table and copies no rows.
const std::span<const FieldKey<CableNode>> kCableNodeKeys(kCableNodeKeysTable);

namespace {
// Row order is the order of the keys in the file, with the points last. The colour's version test
// is strict: 9.1 itself fails it.
const FieldKey<Cable> kCableKeysTable[] = {
    plot_keys::SectionNumberKey<Cable, &Cable::Number>(),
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
}  // namespace
const std::span<const FieldKey<Cable>> kCableKeys(kCableKeysTable);

namespace {
// Number is a text key of its own here, not the section number as for cables and grip items.
// Height and the three angles are left out when 0, whereas X and Y carry no such condition.
const FieldKey<Distro> kDistroKeysTable[] = {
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
}  // namespace
const std::span<const FieldKey<Distro>> kDistroKeys(kDistroKeysTable);

namespace {
// Category, Name and Label are stored even when empty, unlike the distro texts. Type goes through
// the rounding accessor because the file holds it as a single.
const FieldKey<GripItem> kGripItemKeysTable[] = {
    Key<GripItem>("Flag", Int16<&GripItem::Flag>()),
    plot_keys::SectionNumberKey<GripItem, &GripItem::Number>(),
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
}  // namespace
const std::span<const FieldKey<GripItem>> kGripItemKeys(kGripItemKeysTable);

namespace {
// Each row carries StoreWhen::Never; a row added without it would take the default store rule.
// Layer and Orientation are looked up only for versions above 6.1.
const FieldKey<Circuit> kCircuitKeysTable[] = {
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
}  // namespace
const std::span<const FieldKey<Circuit>> kCircuitKeys(kCircuitKeysTable);
