#pragma once
// Instrument: one lighting fixture placed on the plot, with its two
// sub-records (the ten attribute label offsets and the fifteen DMX accessory
// patches), and the design-file keys of all three.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/fixedarray.h"
#include "model/fieldkeys.h"
#include "model/plot_values.h"

// Layout of one attribute label around the symbol (slot k = label k:
// 1 unit number, 2 colour, 3 channel, 4 dimmer, 5 circuit, 6 purpose,
// 7 wattage, 8 lamp, 9 field angle, 10 user label).
struct AttributeLabel {
    int16_t Flag = 0;  // copy of the symbol text slot's Flag: 0 shown
    float X = 0.0f;    // offset from the insertion point, symbol coordinates
    float Y = 0.0f;
    bool operator==(const AttributeLabel&) const = default;
};

// DMX patch of one DMX accessory of an instrument (slots 1 to 15).
struct DmxAccessoryPatch {
    int16_t Style = 0;
    std::string Name;
    std::string Unit;
    int16_t NumChan = 0;
    std::string Bus;        // DMX universe
    std::string StartChan;  // control channel
    std::string DMXAddr;    // DMX start address
    std::string Circuit;
    std::string Purpose;
    bool operator==(const DmxAccessoryPatch&) const = default;
};

// The DMX accessory slots: the name in the key and the accessory code that
// selects the slot (compared case-sensitively).
struct DmxAccessorySlot {
    std::string_view keyName;
    char code;
};
inline constexpr std::array<DmxAccessorySlot, 15> kDmxAccessorySlots{{
    {"Scroller", 'N'},
    {"GoboRoto", '1'},
    {"DualGoboRoto", '2'},
    {"Effect", 'Z'},
    {"Yoke", '3'},
    {"Mirror", '4'},
    {"DMXIris", '5'},
    {"EffectsLoop", '6'},
    {"Fan", '7'},
    {"Power", '8'},
    {"DMXAccy1", '9'},
    {"DMXAccy2", 'a'},
    {"DMXAccy3", 'b'},
    {"DMXAccy4", 'c'},
    {"DMXAccy5", 'd'},
}};
// Slot 1 is the colour scroller, which the older keys UnitAssign,
// DMXAssign and ScrollerChannel fill.
inline constexpr int kScrollerSlot = 1;

// Circuit slots, colour slots and gobo slots of an instrument.
inline constexpr int kInstrumentCircuits = 12;
inline constexpr int kInstrumentGels = 24;
inline constexpr int kInstrumentGobos = 20;

struct Instrument {
    std::string Number;         // unit number
    int16_t Flag = 0;           // -1 deleted, 0 live
    int32_t Index3D = 0;        // own index in Instruments (names its 3D node)
    int16_t Page = 0;           // drawing 1 to 20
    int16_t Layer = 0;          // layer 1 to 250
    uint32_t ObjectColor = 0;   // colour when coloured by object
    int16_t ObjectColorBy = 0;  // 0 by object, non-zero by symbol
    int32_t Group = 0;          // group number, 0 none
    std::string Alias;
    std::string Production;
    int16_t ByColor = 0;
    int16_t BeamOn = 0;     // -1 lit: beam shown, level sent to DMX
    int16_t BeamAngle = 0;  // non-zero beam angle, 0 field angle
    int16_t BeamFocus = 0;
    int16_t FocusEdge = 0;
    int16_t FocusBeam = 0;
    int16_t Intensity = 0;  // live intensity 0 to 255, not stored
    VariantValue Type;      // index of the fixture type in FixtureTypes
    int16_t UseGraphic = 0;
    int16_t ViewXSection = 0;
    int16_t ViewFront = 0;
    int16_t Overhang = 0;
    FixedArray<std::string, 1, kInstrumentCircuits> Purpose;
    std::string Note;
    std::string FocusNote;
    std::string FocusStatus;
    int16_t HangStatus = 0;  // -1 hung
    std::string Lamp;
    int16_t IntLumens = 0;
    int16_t Load = 0;  // watts
    float X = 0.0f;
    float Y = 0.0f;
    int16_t Orientation = 0;  // degrees
    float Pitch = 0.0f;
    float Roll = 0.0f;
    float Trim = 0.0f;  // trim height, feet
    FixedArray<AttributeLabel, 1, 10> Labels;
    int16_t Automated = 0;  // fixture type's Moveable; 0 conventional
    int16_t UnitAssign = 0;
    int16_t DMXAssign = 0;
    int16_t ScrollerChannel = 0;
    // Slots 1 to 15 are stored; slot 0 is never used.
    FixedArray<DmxAccessoryPatch, 0, 15> AccessoryPatches;
    std::string LegacyColor;  // colour of the legacy plot file
    int16_t NumGels = 0;
    FixedArray<std::string, 1, kInstrumentGels> GelNumber;
    std::string LegacyGobo;  // gobo of the legacy plot file
    int16_t NumGobos = 0;    // set by the reader of files older than 9
    FixedArray<std::string, 1, kInstrumentGobos> Gobo;
    std::string Accessory;     // accessory code string
    int16_t HolderNumber = 0;  // index in LightingPositions, 0 none
    std::string Position;
    float FocusX = 0.0f;
    float FocusY = 0.0f;
    float FocusZ = 0.0f;     // focus height, feet
    std::string LegacyText;  // legacy plot file only
    int16_t NumCircuits = 0;
    std::string LegacyCircuit;  // legacy plot file's circuit
    FixedArray<std::string, 1, kInstrumentCircuits> CircuitNumber;
    int16_t LegacyDimmer = 0;  // legacy plot file's dimmer
    FixedArray<int16_t, 1, kInstrumentCircuits> DimmerNumber;
    int16_t LegacyNumber = 0;  // legacy plot file only
    FixedArray<std::string, 1, kInstrumentCircuits> DMXUniverse;
    FixedArray<std::string, 1, kInstrumentCircuits> ChannelNumber;
    FixedArray<int16_t, 1, kInstrumentCircuits> GroupNumber;
    std::string FrameSize;

    bool operator==(const Instrument&) const = default;
};

// True when the accessory code string selects DMX accessory slot 1..15.
bool AccessorySlotSelected(std::string_view accessory, int slot);

// ---- Design-file keys ------------------------------------------------------

// Keys of one attribute label (after the prefix "Attribute" + k).
inline const FieldKey<AttributeLabel> kAttributeLabelKeys[] = {
    Key<AttributeLabel>("Flag", Int16<&AttributeLabel::Flag>()),
    Key<AttributeLabel>("X", Single<&AttributeLabel::X>()),
    Key<AttributeLabel>("Y", Single<&AttributeLabel::Y>()),
};

// Keys of one DMX accessory patch (after the prefix "DMXAccy" + slot name).
// A missing "_Style" or "_NumChan" gives the slot number.
inline const FieldKey<DmxAccessoryPatch> kDmxAccessoryPatchKeys[] = {
    Key<DmxAccessoryPatch>("_Style", Int16<&DmxAccessoryPatch::Style>())
        .WhenMissing([](DmxAccessoryPatch& p, int, const KeyPass& pass) {
            p.Style = static_cast<int16_t>(pass.subSlot);
        }),
    Key<DmxAccessoryPatch>("_Name", Text<&DmxAccessoryPatch::Name>(), StoreWhen::NotEmpty,
                           ReadFix::Trim),
    Key<DmxAccessoryPatch>("_Unit", Text<&DmxAccessoryPatch::Unit>(), StoreWhen::NotEmpty,
                           ReadFix::Trim),
    Key<DmxAccessoryPatch>("_NumChan", Int16<&DmxAccessoryPatch::NumChan>())
        .WhenMissing([](DmxAccessoryPatch& p, int, const KeyPass& pass) {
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

// Steps of the instrument key table written as code.
namespace instrument_keys {
// The fixture type: written as a 32-bit integer, read back as one.
FieldAccess<Instrument> TypeAccess();
// Attribute1Flag, Attribute1X, Attribute1Y, ... Attribute10Y.
void Labels(Instrument& unit, std::string_view section, const KeyPass& pass);
// "UnitAssign", "DMXAssign", "ScrollerChannel" with their older meanings.
void UnitAssign(Instrument& unit, std::string_view section, const KeyPass& pass);
void DmxAssign(Instrument& unit, std::string_view section, const KeyPass& pass);
void ScrollerChannel(Instrument& unit, std::string_view section, const KeyPass& pass);
// GelNumber1 .. GelNumber24 with the colour slot rules of older files.
void Gels(Instrument& unit, std::string_view section, const KeyPass& pass);
// After "GoboNumber" of files older than 9: the gobo count.
void GoboCount(Instrument& unit, int slot, const KeyPass& pass, KeyRead outcome);
// The DMX accessory patches of the slots the accessory string selects
// (read from files newer than 7 only).
void DmxAccessories(Instrument& unit, std::string_view section, const KeyPass& pass);
// Index3D becomes the record's table index whenever a record is read.
void SetIndex3D(Instrument& unit, int slot, const KeyPass& pass, KeyRead outcome);
void DefaultLayer(Instrument& unit, int slot, const KeyPass& pass);

inline int CircuitSlots(double v) {
    return v >= 9.015 ? 12 : 6;
}
}  // namespace instrument_keys

// Keys of section INSTRUMENT<n>, in the order written.
inline const FieldKey<Instrument> kInstrumentKeys[] = {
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
    Key<Instrument>("Load", Int16<&Instrument::Load>(), StoreWhen::Positive),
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
