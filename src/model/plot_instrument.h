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
    int16_t BeamOn = 0;      // -1 lit: beam shown, level sent to DMX
    int16_t BlackedOut = 0;  // -1 while a black-out keeps its beam off, to light it again
    int16_t BeamAngle = 0;   // non-zero beam angle, 0 field angle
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
    int32_t Load = 0;  // watts: a strip of many cells loads more than 16 bits hold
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
extern const std::span<const FieldKey<AttributeLabel>> kAttributeLabelKeys;

// Keys of one DMX accessory patch (after the prefix "DMXAccy" + slot name).
// A missing "_Style" or "_NumChan" gives the slot number.
extern const std::span<const FieldKey<DmxAccessoryPatch>> kDmxAccessoryPatchKeys;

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
// The patches of the slots that `accessory` selects, in slot order, whatever
// the file's version.
void AccessoryPatches(Instrument& unit, std::string_view accessory, std::string_view section,
                      const KeyPass& pass);
// Index3D becomes the record's table index whenever a record is read.
void SetIndex3D(Instrument& unit, int slot, const KeyPass& pass, KeyRead outcome);
void DefaultLayer(Instrument& unit, int slot, const KeyPass& pass);

inline int CircuitSlots(double v) {
    return v >= 9.015 ? 12 : 6;
}
}  // namespace instrument_keys

// Keys of section INSTRUMENT<n>, in the order written.
extern const std::span<const FieldKey<Instrument>> kInstrumentKeys;
