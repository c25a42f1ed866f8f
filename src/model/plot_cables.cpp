#include "model/plot_cables.h"

#include <cmath>

#include "model/preferences_project.h"
#include "model/sheets_layers.h"

int CableNodeRunLength(const Cable& cable) {
    int n = 0;
    while (n < kCableNodes && CableNodeInUse(cable.Nodes(n + 1))) ++n;
    return n;
}

namespace cable_keys {

namespace {

// Older files store a layer 10 lower; a missing or 0 layer gets the default.
int16_t OlderLayer(int16_t layer, const KeyPass& pass, KeyRead outcome, int16_t fallback) {
    if (outcome == KeyRead::Found && pass.version < 6.2)
        layer = ToInt16Checked(int32_t{layer} + 10);
    else if (outcome == KeyRead::Missing)
        layer = fallback;
    if (layer == 0) layer = fallback;
    return layer;
}

const std::string& Arial() {
    static const std::string kArial = "Arial";
    return kArial;
}

}  // namespace

template <class R>
void DistroLayer(R& item, int, const KeyPass& pass, KeyRead outcome) {
    item.Layer = OlderLayer(item.Layer, pass, outcome, DefaultLayerDistro);
}
template void DistroLayer<Cable>(Cable&, int, const KeyPass&, KeyRead);
template void DistroLayer<Distro>(Distro&, int, const KeyPass&, KeyRead);

void GripLayer(GripItem& item, int, const KeyPass& pass, KeyRead outcome) {
    item.Layer = OlderLayer(item.Layer, pass, outcome, DefaultLayerGrip);
}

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
    a.getSingle = [](const Cable& c, int) { return c.LabelSize > 0.0f ? c.LabelSize : 10.0f; };
    a.setSingle = [](Cable& c, int, float v) { c.LabelSize = v; };
    return a;
}

FieldAccess<Cable> ThicknessAccess() {
    FieldAccess<Cable> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const Cable& c, int) -> int32_t { return c.Thickness < 1 ? 1 : c.Thickness; };
    a.setInt = [](Cable& c, int, int32_t v) { c.Thickness = ToInt16Checked(v); };
    return a;
}

FieldAccess<Cable> LineStyleAccess() {
    FieldAccess<Cable> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const Cable& c, int) -> int32_t { return c.LineStyle < 0 ? 0 : c.LineStyle; };
    a.setInt = [](Cable& c, int, int32_t v) { c.LineStyle = ToInt16Checked(v); };
    return a;
}

void Nodes(Cable& cable, std::string_view section, const KeyPass& pass) {
    const std::string countKey = PrefixedKey(pass, "NumberNodes");
    int32_t count = 0;
    if (pass.Writing()) {
        count = CableNodeRunLength(cable);
        TransferInt(pass, section, countKey, count);
    } else if (!TransferInt(pass, section, countKey, count)) {
        count = 0;
    }
    for (int k = 1; k <= count; ++k) {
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
        if (!(r >= -32768.0 && r <= 32767.0)) throw VbError::Overflow();
        g.Type = static_cast<int16_t>(r);
    };
    return a;
}

}  // namespace cable_keys
