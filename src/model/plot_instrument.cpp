#include "model/plot_instrument.h"

#include "model/preferences_project.h"
#include "model/sheets_layers.h"

bool AccessorySlotSelected(std::string_view accessory, int slot) {
    if (slot < 1 || slot > static_cast<int>(kDmxAccessorySlots.size())) return false;
    return accessory.find(kDmxAccessorySlots[slot - 1].code) != std::string_view::npos;
}

namespace {

std::string Key(const KeyPass& pass, std::string_view key) {
    return PrefixedKey(pass, key);
}

}  // namespace

namespace instrument_keys {

FieldAccess<Instrument> TypeAccess() {
    FieldAccess<Instrument> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const Instrument& u, int) -> int32_t { return u.Type.ToLong(); };
    a.setInt = [](Instrument& u, int, int32_t v) { u.Type = VariantValue(v); };
    return a;
}

void SetIndex3D(Instrument& unit, int, const KeyPass& pass, KeyRead) {
    unit.Index3D = pass.item;
}

void DefaultLayer(Instrument& unit, int, const KeyPass&) {
    unit.Layer = DefaultLayerInst;
}

void Labels(Instrument& unit, std::string_view section, const KeyPass& pass) {
    for (int k = 1; k <= 10; ++k)
        TransferSubRecord(unit.Labels(k), section, SlotKeyName("Attribute", k), kAttributeLabelKeys,
                          pass, k);
}

void UnitAssign(Instrument& unit, std::string_view section, const KeyPass& pass) {
    const std::string key = Key(pass, "UnitAssign");
    if (pass.Writing()) {
        if (unit.UnitAssign <= 0) return;
        // The scroller patch's unit, when it holds a whole number; otherwise
        // the field's own value, so that nothing is lost.
        int32_t v = unit.UnitAssign;
        int32_t fromPatch = 0;
        if (WholeNumberText(unit.AccessoryPatches(kScrollerSlot).Unit, fromPatch)) v = fromPatch;
        TransferInt(pass, section, key, v);
        return;
    }
    int32_t v = 0;
    if (!TransferInt(pass, section, key, v)) return;
    unit.UnitAssign = ToInt16Checked(v);
    if (pass.version < 8) unit.AccessoryPatches(kScrollerSlot).Unit = std::to_string(v);
}

void DmxAssign(Instrument& unit, std::string_view section, const KeyPass& pass) {
    const std::string key = Key(pass, "DMXAssign");
    if (pass.Writing()) {
        if (unit.DMXAssign <= 0) return;
        int32_t v = unit.DMXAssign;
        TransferInt(pass, section, key, v);
        return;
    }
    int32_t v = 0;
    if (!TransferInt(pass, section, key, v)) return;
    if (unit.Automated != 0)
        unit.DMXAssign = ToInt16Checked(v);
    else if (pass.version < 8)
        unit.AccessoryPatches(kScrollerSlot).DMXAddr = std::to_string(v);
}

void ScrollerChannel(Instrument& unit, std::string_view section, const KeyPass& pass) {
    const std::string key = Key(pass, "ScrollerChannel");
    if (pass.Writing()) {
        if (unit.ScrollerChannel <= 0) return;
        int32_t v = unit.ScrollerChannel;
        TransferInt(pass, section, key, v);
        return;
    }
    int32_t v = 0;
    if (!TransferInt(pass, section, key, v)) return;
    if (pass.version >= 8)
        unit.ScrollerChannel = ToInt16Checked(v);
    else
        unit.AccessoryPatches(kScrollerSlot).StartChan = std::to_string(v);
}

void Gels(Instrument& unit, std::string_view section, const KeyPass& pass) {
    auto gelKey = [&](int k) { return Key(pass, SlotKeyName("GelNumber", k)); };
    if (pass.Writing()) {
        for (int k = 1; k <= kInstrumentGels; ++k) {
            if (IsBlankText(unit.GelNumber(k))) continue;
            std::string v = unit.GelNumber(k);
            RunKeyStep(pass, [&] { TransferText(pass, section, gelKey(k), v); });
        }
        return;
    }
    // Reads key k into slot `into`; true when the key was found.
    auto read = [&](int k, int into) {
        bool found = false;
        RunKeyStep(pass, [&] {
            std::string v;
            found = TransferText(pass, section, gelKey(k), v);
            if (found) unit.GelNumber(into) = TrimSpaces(v);
        });
        return found;
    };
    if (pass.version > 9.014) {
        for (int k = 1; k <= kInstrumentGels; ++k) read(k, k);
    } else if (pass.version > 6.4) {
        // Twelve slots, each with its second colour at k + 12.
        for (int k = 1; k <= 12; ++k)
            if (read(k, k)) read(k + 12, k + 12);
    } else {
        static constexpr int kInto[] = {1, 7, 3, 8, 5, 9};
        for (int k = 1; k <= 6; ++k) read(k, kInto[k - 1]);
    }
}

void GoboCount(Instrument& unit, int, const KeyPass&, KeyRead outcome) {
    if (outcome == KeyRead::NotAsked) return;  // files of version 9 and newer
    if (unit.Automated == 1 || unit.Automated == 2) return;
    if (!IsBlankText(unit.Gobo(1))) unit.NumGobos = 1;
}

void DmxAccessories(Instrument& unit, std::string_view section, const KeyPass& pass) {
    if (pass.Reading() && !(pass.version > 7)) return;
    bool selected[kDmxAccessorySlots.size() + 1] = {};
    for (int s = 1; s <= static_cast<int>(kDmxAccessorySlots.size()); ++s)
        selected[s] = AccessorySlotSelected(unit.Accessory, s);
    for (int s = 1; s <= static_cast<int>(kDmxAccessorySlots.size()); ++s) {
        if (!selected[s]) continue;
        std::string prefix = "DMXAccy";
        prefix += kDmxAccessorySlots[s - 1].keyName;
        TransferSubRecord(unit.AccessoryPatches(s), section, prefix, kDmxAccessoryPatchKeys, pass,
                          s);
    }
}

}  // namespace instrument_keys
