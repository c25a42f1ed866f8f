#pragma once
// The fixture library editor's entry fields as plain texts and switches, and the two-way
// mapping between them and one FixtureType record: showing a type fills the fields, storing
// writes them back into the record and carries the change over to the placed instruments of
// that type and to the lamp table. The window mirrors these fields in its widgets.
//
// Showing never writes into the record. A store given the fields as they were shown leaves
// every field that was not edited as the record holds it, so that a value the fields cannot
// show exactly (a type text no list entry equals, a lamp count of 0, a circuit count above the
// box's limit) survives an Update of the other fields.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/library_expendables.h"
#include "model/library_fixtures.h"

struct FixtureForm {
    // "Instrument Naming"
    std::string refID, Qty, Price, Manuf, TypeMod, Model, Notes;
    std::vector<std::string> InstTypeList;  // the type list's entries (FixtureTypeNames)
    std::string InstType;                   // the type box's text
    // "Mechanical": element 0 inches (pounds), element 1 millimetres (kilograms)
    std::array<std::string, 2> MOL, MOW, MOH, YLEN, LSOffset, Weight;
    // "Lamp"
    std::vector<std::string> LampCodeList;
    std::string LampCode, Wattage, fxVoltage, fxWattage, Lamps, Circuits, LampSpace;
    bool LampSpaceEnabled = false;
    std::string LampSpaceUnit = "in";
    int16_t FixFocus = 0;  // 0 unchecked, 1 checked, 2 greyed
    std::string MinLevelThres;
    // "Photometrics": minimum, medium, maximum
    std::array<std::string, 3> BA, FA, MF, PC;
    // "Accessories"
    std::array<std::string, 2> GelWidth, GelHeight;
    std::string GoboSize, GoboID, GoboOD, GoboNote;
    std::string AvailAccyTag, AvailAccyCaption;  // the codes and their names
    // "Automated": the moving kind (0 conventional, 1 mirror, 2 yoke, 3 other) and the offsets
    int16_t AutoType = 0;
    std::string NumChans, PAN, TILT;
    std::array<std::string, 10> Parameter;
    std::array<bool, 10> ParameterCheck{};  // elements 5, 6 and 9 are used
    // "Photograph", "Graphic Symbol"
    std::string InstPic, Graphic, AltGraphic;

    bool operator==(const FixtureForm&) const = default;
};

// The type list's entry a stored type text selects: when the upper-cased text contains
// "STRIP", the first entry contained in it, else the first entry equal to it, both compared
// upper-cased; the last entry when none qualifies; -1 for an empty list.
int32_t TypeListEntryFor(const std::vector<std::string>& list, const std::string& type);

// The accessory names of a code string, each followed by ", ".
std::string AccessoryNamesOf(const std::string& codes);

// Fills every field from record `index` of `table` (FixtureTypes, or FixtureDatabase for the
// import page). Nothing when the table has no record from 1 on or the index is outside it.
void ShowFixtureType(FixtureForm& form, const VbArray<FixtureType>& table, int32_t index);
// Fills the channel page only (the moving kind, the channel count, the limits and offsets).
void ShowFixtureChannels(FixtureForm& form, const FixtureType& type);

// Writes the fields into record `index` of FixtureTypes. With `shown` (the fields as they were
// shown for that record) a field whose text was not changed keeps the record's value; without
// it every field is written (a new entry). Then every placed instrument of the type gets the
// type's moving kind, and a new lamp code its lamp; a code that the lamp table lacks is
// appended to it. Each step stands on its own: a text that does not convert leaves its field.
// Returns false when the index is no record of the table.
bool StoreFixtureType(FixtureForm& form, int32_t index, const FixtureForm* shown);
// The number boxes whose text the record cannot hold (the fixture's voltage and wattage take
// whole numbers from -32768 to 32767, Qty in Stock and the reference id ones of 32 bits), as one
// message naming each box and its value; "" when every box fits. Update shows it and stores
// nothing, so that the window stays open on the values.
std::string RefusedFixtureFields(const FixtureForm& form);

// Every instrument record (deleted ones too) of fixture type `index` gets the type's lamp.
void UpdateInstLamp(int32_t index);

// Appends a lamp with the record's Code and Wattage to Lamps, raising the table's capacity by
// 20 when it is full; "Maximum number of Lamps possible is <n>" when even that is not enough.
// Marks the design changed. False when nothing was added.
bool AddLampToInventory(const LampType& lamp);

// The codes of the live lamps with a code, in table order.
std::vector<std::string> LiveLampCodes();

// Empties every box for a new entry: "Default" in the symbol box, the type box kept, one lamp
// and one circuit, an empty lamp code, the channel page reset.
void ClearEditFields(FixtureForm& form);
