/*
 * Moves one instrument section between the design file and an Instrument record, in both
 * directions, and gives keys of older file versions their present meaning. Plain entries of
 * kInstrumentKeys name a field with its store and read rules, while Custom entries call step
 * functions that test pass.Writing() and then store or read. What the steps share is the record
 * itself: some rely on fields that earlier entries filled, so the table's order matters when
 * reading. Attribute labels and DMX accessory patches are sub-records with key tables of their
 * own, reached through Labels and AccessoryPatches.
 */
#include "model/plot_instrument.h"

#include <optional>
#include <string>
#include <vector>

#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "model/subrecordreader.h"
#include "platform/keyedstore/keyedreader.h"

// Slots count from 1 and the array from 0, hence slot - 1. A slot outside 1 to 15 gives false, and
// an empty string selects nothing. Order and repeats in the string do not matter, and a digit in
// it is a code, not a slot number: "3N" selects slot 5 (code 3) and slot 1 (code N).
bool AccessorySlotSelected(std::string_view accessory, int slot) {
    if (slot < 1 || slot > static_cast<int>(kDmxAccessorySlots.size())) return false;
    return accessory.find(kDmxAccessorySlots[slot - 1].code) != std::string_view::npos;
}

namespace {

std::string InstrumentKey(const KeyPass& pass, std::string_view key) {
    return PrefixedKey(pass, key);
}

}  // namespace

namespace instrument_keys {

// Type is a variant, so the plain integer member accessors of the table do not fit it. The two
// lambdas convert on the way: ToLong when the value is fetched, a new VariantValue from the 32-bit
// number when it is set. The slot argument is ignored because the field has no slots.
FieldAccess<Instrument> TypeAccess() {
    FieldAccess<Instrument> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const Instrument& u, int) -> int32_t { return u.Type.ToLong(); };
    a.setInt = [](Instrument& u, int, int32_t v) { u.Type = VariantValue(v); };
    return a;
}

// Hooked to the "Number" key but independent of its outcome: the index comes from the pass, so a
// missing or odd unit number still leaves the record with the right index.
void SetIndex3D(Instrument& unit, int, const KeyPass& pass, KeyRead) {
    unit.Index3D = pass.item;
}

// Uses the preference as it stands at the time of reading, so the layer given to such a unit
// depends on the current settings and not on the file.
void DefaultLayer(Instrument& unit, int, const KeyPass&) {
    unit.Layer = DefaultLayerInst;
}

// Both directions go through kAttributeLabelKeys, with k passed along as the sub-record's slot.
// Label 3, for instance, uses Attribute3Flag, Attribute3X and Attribute3Y.
void Labels(Instrument& unit, std::string_view section, const KeyPass& pass) {
    if (pass.Writing()) {
        for (int k = 1; k <= 10; ++k)
            TransferSubRecord(unit.Labels(k), section, SlotKeyName("Attribute", k),
                              kAttributeLabelKeys, pass, k);
        return;
    }
    // The plans of the ten labels' keys, their names made once for all the units of a file.
    thread_local SubRecordPlans<AttributeLabel> plans(kAttributeLabelKeys, "Attribute");
    // Declared before the reference because the reader may live in it; it has to stay in scope
    // until the last label is read.
    std::optional<keyedstore::RecordReader> own;
    keyedstore::RecordReader& reader = SectionReader(pass, section, own);
    for (int k = 1; k <= 10; ++k)
        subrecords::ReadSubRecord(unit.Labels(k), section, plans.For(pass, k), pass, k, reader);
}

// Must stay ahead of the accessory patches in the key table: for a version such as 7.5 this step
// first fills the scroller's Unit from the old key, and the patch keys are read after it.
void UnitAssign(Instrument& unit, std::string_view section, const KeyPass& pass) {
    const std::string key = InstrumentKey(pass, "UnitAssign");
    if (pass.Writing()) {
        if (unit.UnitAssign <= 0) return;
        // The scroller patch's unit, when it holds a whole number; otherwise
        // the field's own value, so that nothing is lost.
        int32_t v = unit.UnitAssign;
        // Example: with UnitAssign 3 and a scroller Unit of "7" the file gets 7; with "7A", which
        // is no whole number, it gets 3. The record itself is not changed by the save.
        int32_t fromPatch = 0;
        if (WholeNumberText(unit.AccessoryPatches(kScrollerSlot).Unit, fromPatch)) v = fromPatch;
        TransferInt(pass, section, key, v);
        return;
    }
    // A missing key ends the step here, so neither the field nor the scroller patch is touched and
    // a default 0 cannot overwrite them.
    int32_t v = 0;
    if (!TransferInt(pass, section, key, v)) return;
    unit.UnitAssign = ToInt16Checked(v);
    if (pass.version < 8) unit.AccessoryPatches(kScrollerSlot).Unit = std::to_string(v);
}

// Reading depends on unit.Automated, so the "Automated" key has to come earlier in the table.
// Otherwise a moving fixture's address would be taken for that of a scroller.
void DmxAssign(Instrument& unit, std::string_view section, const KeyPass& pass) {
    const std::string key = InstrumentKey(pass, "DMXAssign");
    if (pass.Writing()) {
        if (unit.DMXAssign <= 0) return;
        int32_t v = unit.DMXAssign;
        TransferInt(pass, section, key, v);
        return;
    }
    int32_t v = 0;
    if (!TransferInt(pass, section, key, v)) return;
    // An automated unit keeps the address in its own field, whatever the version. For a
    // conventional unit the number in files older than 8 is the scroller's address: 101 becomes
    // DMXAddr "101" and DMXAssign keeps its value. From version 8 on, a conventional unit's value
    // is read and dropped.
    if (unit.Automated != 0)
        unit.DMXAssign = ToInt16Checked(v);
    else if (pass.version < 8)
        unit.AccessoryPatches(kScrollerSlot).DMXAddr = std::to_string(v);
}

// Unlike DmxAssign, the target depends on the file version alone and not on Automated.
void ScrollerChannel(Instrument& unit, std::string_view section, const KeyPass& pass) {
    const std::string key = InstrumentKey(pass, "ScrollerChannel");
    if (pass.Writing()) {
        if (unit.ScrollerChannel <= 0) return;
        int32_t v = unit.ScrollerChannel;
        TransferInt(pass, section, key, v);
        return;
    }
    int32_t v = 0;
    if (!TransferInt(pass, section, key, v)) return;
    // The value goes to one place or the other, not both. The 16-bit check applies to the field
    // only; the patch holds text, so an older file's number is kept there digit for digit.
    if (pass.version >= 8)
        unit.ScrollerChannel = ToInt16Checked(v);
    else
        unit.AccessoryPatches(kScrollerSlot).StartChan = std::to_string(v);
}

// Slots are written under their own numbers and blank ones are skipped, so gaps survive: gels in
// slots 1 and 4 give GelNumber1 and GelNumber4 and nothing between. NumGels has a key of its own
// and plays no part in which slots are stored.
void Gels(Instrument& unit, std::string_view section, const KeyPass& pass) {
    auto gelKey = [&](int k) { return InstrumentKey(pass, SlotKeyName("GelNumber", k)); };
    if (pass.Writing()) {
        for (int k = 1; k <= kInstrumentGels; ++k) {
            if (IsBlankText(unit.GelNumber(k))) continue;
            std::string v = unit.GelNumber(k);
            RunKeyStep(pass, [&] { TransferText(pass, section, gelKey(k), v); });
        }
        return;
    }
    // Reads key k into slot `into`; true when the key was found. The keys are found through
    // the reader of the section, by names made once for all the units of a file.
    std::optional<keyedstore::RecordReader> own;
    keyedstore::RecordReader& reader = SectionReader(pass, section, own);
    // The cached names hold the full key including the pass's prefix, so they are valid for that
    // prefix only. The comparison below rebuilds all 24 when the prefix changes; without it a
    // second kind of pass on this thread would look up the first one's keys. Being thread_local,
    // the cache needs no lock.
    thread_local std::string prefix;
    thread_local std::vector<std::string> names;
    if (names.empty() || prefix != pass.prefix) {
        prefix.assign(pass.prefix);
        names.assign(kInstrumentGels, std::string());
        for (int k = 1; k <= kInstrumentGels; ++k) {
            std::string& name = names[static_cast<size_t>(k - 1)];
            name.assign(prefix);
            AppendSlotKeyName(name, "GelNumber", k);
        }
    }
    // Kept outside the lambda so that one buffer serves all the lookups. Its content is used only
    // when the key was found, so text left from an earlier slot cannot leak into a missing one.
    std::string v;
    // k picks the key name and into picks the slot; they differ only for the oldest files. A key
    // that is not found leaves its slot as it was.
    auto read = [&](int k, int into) {
        bool found = false;
        RunKeyStep(pass, [&] {
            found = reader.GetText(names[static_cast<size_t>(k - 1)], v);
            if (found) unit.GelNumber(into) = TrimSpaces(v);
        });
        return found;
    };
    // Three layouts by version: above 9.014 the 24 keys map straight to the 24 slots; above 6.4
    // and up to 9.014 the second colour is looked up only if the first exists, so without
    // GelNumber3 the key GelNumber15 is not read; at 6.4 and below there are six keys that are
    // spread over the slots.
    if (pass.version > 9.014) {
        for (int k = 1; k <= kInstrumentGels; ++k) read(k, k);
    } else if (pass.version > 6.4) {
        // Twelve slots, each with its second colour at k + 12.
        for (int k = 1; k <= 12; ++k)
            if (read(k, k)) read(k + 12, k + 12);
    } else {
        // Entry k - 1 is the slot for key k: GelNumber2 goes to slot 7, GelNumber4 to slot 8 and
        // GelNumber6 to slot 9, while keys 1, 3 and 5 keep their numbers.
        static constexpr int kInto[] = {1, 7, 3, 8, 5, 9};
        for (int k = 1; k <= 6; ++k) read(k, kInto[k - 1]);
    }
}

// Runs after "GoboNumber" has been put in Gobo(1) and relies on Automated having been read before
// it. Units with Automated 1 or 2 keep the count they have, and so does a unit whose first gobo is
// blank; the others get a count of 1.
void GoboCount(Instrument& unit, int, const KeyPass&, KeyRead outcome) {
    if (outcome == KeyRead::NotAsked) return;  // files of version 9 and newer
    if (unit.Automated == 1 || unit.Automated == 2) return;
    if (!IsBlankText(unit.Gobo(1))) unit.NumGobos = 1;
}

// Accessory must be read before this step, since its codes decide which patches are looked for.
// The version test applies to reading alone: a save writes the selected patches whatever the
// version. A caller that needs the patches of an older file can call AccessoryPatches directly.
void DmxAccessories(Instrument& unit, std::string_view section, const KeyPass& pass) {
    if (pass.Reading() && !(pass.version > 7)) return;
    AccessoryPatches(unit, unit.Accessory, section, pass);
}

// The codes come from the accessory argument and not from the record, so a caller can transfer
// patches for a string other than unit.Accessory. Slots that are not selected are left alone when
// reading and are not written when saving, even if their patch holds data.
void AccessoryPatches(Instrument& unit, std::string_view accessory, std::string_view section,
                      const KeyPass& pass) {
    // One element more than there are slots, so that the slot number itself is the index; element
    // 0 stays false.
    bool selected[kDmxAccessorySlots.size() + 1] = {};
    for (int s = 1; s <= static_cast<int>(kDmxAccessorySlots.size()); ++s)
        selected[s] = AccessorySlotSelected(accessory, s);
    if (pass.Reading()) {
        std::optional<keyedstore::RecordReader> own;
        keyedstore::RecordReader* reader = nullptr;
        std::string prefix;
        for (int s = 1; s <= static_cast<int>(kDmxAccessorySlots.size()); ++s) {
            if (!selected[s]) continue;
            // The section reader is fetched at the first selected slot and then reused, so a unit
            // without DMX accessories, the empty string included, costs no lookup.
            if (!reader) reader = &SectionReader(pass, section, own);
            // Here the pass's prefix is put in front by hand, while the writing branch hands over
            // the bare name. For slot 1 the name ends in "DMXAccyScroller", and the unit key adds
            // "_Unit" to that. Slot 11 gives "DMXAccyDMXAccy1", because its key name repeats the
            // word.
            prefix.assign(pass.prefix);
            prefix.append("DMXAccy");
            prefix.append(kDmxAccessorySlots[s - 1].keyName);
            subrecords::ReadSubRecord(unit.AccessoryPatches(s), section, prefix,
                                      kDmxAccessoryPatchKeys, pass, s, *reader);
        }
        return;
    }
    for (int s = 1; s <= static_cast<int>(kDmxAccessorySlots.size()); ++s) {
        if (!selected[s]) continue;
        std::string prefix = "DMXAccy";
        prefix += kDmxAccessorySlots[s - 1].keyName;
        TransferSubRecord(unit.AccessoryPatches(s), section, prefix, kDmxAccessoryPatchKeys, pass,
                          s);
    }
}

}  // namespace instrument_keys

// ---- file keys ----------------------------------------------------------------

namespace {
// The three values have no store condition, so a label at offset 0 is written out like any other.
const FieldKey<AttributeLabel> kAttributeLabelKeysTable[] = {
    Key<AttributeLabel>("Flag", Int16<&AttributeLabel::Flag>()),
    Key<AttributeLabel>("X", Single<&AttributeLabel::X>()),
    Key<AttributeLabel>("Y", Single<&AttributeLabel::Y>()),
};
}  // namespace
// A view of the table above, which has static storage, so the span stays valid for the whole run.
// The same holds for the other key spans.
const std::span<const FieldKey<AttributeLabel>> kAttributeLabelKeys(kAttributeLabelKeysTable);

namespace {
// The key names start with an underscore because they follow the accessory's name directly. Empty
// texts are not stored, while the two numbers have no such condition.
const FieldKey<DmxAccessoryPatch> kDmxAccessoryPatchKeysTable[] = {
    Key<DmxAccessoryPatch>("_Style", Int16<&DmxAccessoryPatch::Style>())
        .WhenMissing([](DmxAccessoryPatch& p, int, const KeyPass& pass) {
            // subSlot is the slot number that AccessoryPatches passes down, so a Yoke patch
            // without "_Style" gets 5. A stored 0 is a found value and stays 0.
            p.Style = static_cast<int16_t>(pass.subSlot);
        }),
    Key<DmxAccessoryPatch>("_Name", Text<&DmxAccessoryPatch::Name>(), StoreWhen::NotEmpty,
                           ReadFix::Trim),
    Key<DmxAccessoryPatch>("_Unit", Text<&DmxAccessoryPatch::Unit>(), StoreWhen::NotEmpty,
                           ReadFix::Trim),
    Key<DmxAccessoryPatch>("_NumChan", Int16<&DmxAccessoryPatch::NumChan>())
        .WhenMissing([](DmxAccessoryPatch& p, int, const KeyPass& pass) {
            // Same rule as for the style: a Scroller patch without "_NumChan" gets 1, a Mirror
            // patch 6.
            p.NumChan = static_cast<int16_t>(pass.subSlot);
        }),
    Key<DmxAccessoryPatch>("_Bus", Text<&DmxAccessoryPatch::Bus>(), StoreWhen::NotEmpty,
                           ReadFix::Trim),
    Key<DmxAccessoryPatch>("_StartChan", Text<&DmxAccessoryPatch::StartChan>(), StoreWhen::NotEmpty,
                           ReadFix::Trim),
    Key<DmxAccessoryPatch>("_DMXAddr", Text<&DmxAccessoryPatch::DMXAddr>(), StoreWhen::NotEmpty,
                           ReadFix::Trim),
    Key<DmxAccessoryPatch>("_Circuit", Text<&DmxAccessoryPatch::Circuit>(), StoreWhen::NotEmpty,
                           ReadFix::Trim),
    Key<DmxAccessoryPatch>("_Purpose", Text<&DmxAccessoryPatch::Purpose>(), StoreWhen::NotEmpty,
                           ReadFix::Trim),
};
}  // namespace
const std::span<const FieldKey<DmxAccessoryPatch>> kDmxAccessoryPatchKeys(
    kDmxAccessoryPatchKeysTable);

namespace {
// Order is part of the format and of the logic: Automated precedes DmxAssign and GoboNumber, and
// Accessory precedes DmxAccessories. Some fields have two entries whose version tests do not
// overlap. Purpose is a slot key from 6.4 on and a single key into slot 1 before that; the older
// entry has StoreWhen::Never, so a save uses the newer form. DMXBus and DMXUniverse, GoboNumber
// and Gobo work likewise. CircuitSlots limits reading to 6 slots below version 9.015, although 12
// can be written.
const FieldKey<Instrument> kInstrumentKeysTable[] = {
    Key<Instrument>("Number", Text<&Instrument::Number>(), StoreWhen::Always, ReadFix::Trim)
        .AfterRead(&instrument_keys::SetIndex3D),
    Key<Instrument>("Flag", Int16<&Instrument::Flag>()),
    Key<Instrument>("Page", Int16<&Instrument::Page>()),
    Key<Instrument>("Layer", Int16<&Instrument::Layer>())
        .ReadIf([](double v) { return v > 6.1; })
        .WhenMissing(&instrument_keys::DefaultLayer),
    Key<Instrument>("ObjectColor", Int32<&Instrument::ObjectColor>())
        .ReadIf([](double v) { return v > 9.1; })
        .WhenMissing([](Instrument& u, int, const KeyPass&) { u.ObjectColor = 0; }),
    Key<Instrument>("ObjectColorBy", Int16<&Instrument::ObjectColorBy>())
        .ReadIf([](double v) { return v > 9.1; })
        .WhenMissing([](Instrument& u, int, const KeyPass&) { u.ObjectColorBy = 0; }),
    Key<Instrument>("Group", Int32<&Instrument::Group>()),
    Key<Instrument>("Alias", Text<&Instrument::Alias>(), StoreWhen::NotEmpty, ReadFix::Trim),
    Key<Instrument>("Production", Text<&Instrument::Production>(), StoreWhen::NotEmpty,
                    ReadFix::Trim),
    Key<Instrument>("ByColor", Int16<&Instrument::ByColor>(), StoreWhen::NotZero),
    Key<Instrument>("BeamOn", Int16<&Instrument::BeamOn>(), StoreWhen::NotZero),
    Key<Instrument>("BlackedOut", Int16<&Instrument::BlackedOut>(), StoreWhen::NotZero),
    Key<Instrument>("BeamAngle", Int16<&Instrument::BeamAngle>(), StoreWhen::NotZero),
    Key<Instrument>("BeamFocus", Int16<&Instrument::BeamFocus>(), StoreWhen::NotZero),
    Key<Instrument>("FocusEdge", Int16<&Instrument::FocusEdge>(), StoreWhen::NotZero),
    Key<Instrument>("FocusBeam", Int16<&Instrument::FocusBeam>(), StoreWhen::NotZero),
    Key<Instrument>("Type", instrument_keys::TypeAccess()),
    Key<Instrument>("UseGraphic", Int16<&Instrument::UseGraphic>(), StoreWhen::NotZero),
    Key<Instrument>("ViewXSection", Int16<&Instrument::ViewXSection>(), StoreWhen::NotZero),
    Key<Instrument>("ViewFront", Int16<&Instrument::ViewFront>(), StoreWhen::NotZero),
    Key<Instrument>("Overhang", Int16<&Instrument::Overhang>(), StoreWhen::NotZero)
        .ReadIf([](double v) { return v > 6.1; }),
    SlotKey<Instrument>("Purpose", kInstrumentCircuits, SlotText<&Instrument::Purpose>(),
                        StoreWhen::NotBlank, ReadFix::Trim)
        .ReadIf([](double v) { return v >= 6.4; })
        .ReadSlots(&instrument_keys::CircuitSlots),
    Key<Instrument>("Purpose", ElementText<&Instrument::Purpose, 1>(), StoreWhen::Never,
                    ReadFix::Trim)
        .ReadIf([](double v) { return v < 6.4; }),
    Key<Instrument>("Note", Text<&Instrument::Note>(), StoreWhen::NotEmpty, ReadFix::Trim),
    Key<Instrument>("FocusNote", Text<&Instrument::FocusNote>(), StoreWhen::NotEmpty,
                    ReadFix::Trim),
    Key<Instrument>("FocusStatus", Text<&Instrument::FocusStatus>(), StoreWhen::NotEmpty,
                    ReadFix::Trim),
    Key<Instrument>("HangStatus", Int16<&Instrument::HangStatus>(), StoreWhen::Always,
                    ReadFix::NonZeroIsTrue),
    Key<Instrument>("Lamp", Text<&Instrument::Lamp>(), StoreWhen::NotEmpty, ReadFix::Trim),
    Key<Instrument>("IntLumens", Int16<&Instrument::IntLumens>(), StoreWhen::Positive),
    Key<Instrument>("Load", Int32<&Instrument::Load>(), StoreWhen::Positive),
    Key<Instrument>("X", Single<&Instrument::X>(), StoreWhen::NotZero),
    Key<Instrument>("Y", Single<&Instrument::Y>(), StoreWhen::NotZero),
    // Angles are stored when not 0, so that negative angles survive a save.
    Key<Instrument>("Orientation", Int16<&Instrument::Orientation>(), StoreWhen::NotZero),
    Key<Instrument>("Pitch", Single<&Instrument::Pitch>(), StoreWhen::NotZero),
    Key<Instrument>("Roll", Single<&Instrument::Roll>(), StoreWhen::NotZero),
    Key<Instrument>("Trim", Single<&Instrument::Trim>(), StoreWhen::NotZero),
    Custom<Instrument>(&instrument_keys::Labels),
    Key<Instrument>("Automated", Int16<&Instrument::Automated>(), StoreWhen::NotZero),
    Custom<Instrument>(&instrument_keys::UnitAssign),
    Custom<Instrument>(&instrument_keys::DmxAssign),
    Custom<Instrument>(&instrument_keys::ScrollerChannel),
    Key<Instrument>("NumGels", Int16<&Instrument::NumGels>(), StoreWhen::Positive),
    Custom<Instrument>(&instrument_keys::Gels),
    SlotKey<Instrument>("Gobo", kInstrumentGobos, SlotText<&Instrument::Gobo>(),
                        StoreWhen::NotEmpty, ReadFix::Trim)
        .ReadIf([](double v) { return v >= 9; }),
    Key<Instrument>("GoboNumber", ElementText<&Instrument::Gobo, 1>(), StoreWhen::Never,
                    ReadFix::Trim)
        .ReadIf([](double v) { return v < 9; })
        .AfterRead(&instrument_keys::GoboCount),
    Key<Instrument>("Accessory", Text<&Instrument::Accessory>(), StoreWhen::NotEmpty,
                    ReadFix::Trim),
    Custom<Instrument>(&instrument_keys::DmxAccessories),
    Key<Instrument>("HolderNumber", Int16<&Instrument::HolderNumber>()),
    Key<Instrument>("Position", Text<&Instrument::Position>(), StoreWhen::NotEmpty, ReadFix::Trim),
    Key<Instrument>("FocusX", Single<&Instrument::FocusX>(), StoreWhen::NotZero),
    Key<Instrument>("FocusY", Single<&Instrument::FocusY>(), StoreWhen::NotZero),
    Key<Instrument>("FocusZ", Single<&Instrument::FocusZ>(), StoreWhen::NotZero),
    SlotKey<Instrument>("DMXUniverse", kInstrumentCircuits, SlotText<&Instrument::DMXUniverse>(),
                        StoreWhen::NotBlank, ReadFix::Trim)
        .ReadIf([](double v) { return v >= 9; })
        .ReadSlots(&instrument_keys::CircuitSlots),
    Key<Instrument>("DMXBus", ElementText<&Instrument::DMXUniverse, 1>(), StoreWhen::Never,
                    ReadFix::Trim)
        .ReadIf([](double v) { return v > 7 && v < 9; }),
    Key<Instrument>("NumCircuits", Int16<&Instrument::NumCircuits>(), StoreWhen::Positive),
    SlotKey<Instrument>("CircuitNumber", kInstrumentCircuits,
                        SlotText<&Instrument::CircuitNumber>(), StoreWhen::NotBlank, ReadFix::Trim)
        .ReadSlots(&instrument_keys::CircuitSlots),
    SlotKey<Instrument>("DimmerNumber", kInstrumentCircuits, SlotInt16<&Instrument::DimmerNumber>(),
                        StoreWhen::Positive)
        .ReadSlots(&instrument_keys::CircuitSlots),
    SlotKey<Instrument>("ChannelNumber", kInstrumentCircuits,
                        SlotText<&Instrument::ChannelNumber>(), StoreWhen::NotBlankNorZero,
                        ReadFix::Trim)
        .ReadSlots(&instrument_keys::CircuitSlots),
    SlotKey<Instrument>("GroupNumber", kInstrumentCircuits, SlotInt16<&Instrument::GroupNumber>(),
                        StoreWhen::Positive)
        .ReadIf([](double v) { return v >= 6.4; })
        .ReadSlots(&instrument_keys::CircuitSlots),
    Key<Instrument>("GroupNumber", ElementInt16<&Instrument::GroupNumber, 1>(), StoreWhen::Never)
        .ReadIf([](double v) { return v < 6.4; }),
    Key<Instrument>("FrameSize", Text<&Instrument::FrameSize>(), StoreWhen::NotEmpty,
                    ReadFix::Trim),
};
}  // namespace
const std::span<const FieldKey<Instrument>> kInstrumentKeys(kInstrumentKeysTable);
