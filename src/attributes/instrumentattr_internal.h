#pragma once
// Rules the instrument attribute window's loading, page handlers and OK share: how a record's
// values read in the window's boxes (so that OK can tell an untouched box), lamp, gel, gobo and
// accessory look-ups.
#include <array>
#include <cstdint>
#include <string>

#include "attributes/instrumentattr.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"

namespace instrumentattr {

// The AccessoryKinds rows of the DMX accessories, in patch-slot order 1 to 15.
inline constexpr std::array<int16_t, 15> kDmxAccessoryKindRows{14, 27, 28, 26, 29, 30, 31, 32,
                                                               33, 34, 35, 36, 37, 38, 39};

// The fixture type (error 9 when the index lies outside FixtureTypes).
const FixtureType& TypeOf(int16_t type);
bool TypeExists(int16_t type);
// The first lamp whose Code is the code exactly, letter case included; 0 none.
int32_t FindLampRow(const std::string& code);
// The lamp code the window shows: the unit's own, else its fixture type's.
std::string ShownLampCode(const Instrument& unit);

// The texts of the Position page for a record.
struct PositionTexts {
    std::string posX, posY, focusHeight, trim, location;
};
PositionTexts PositionTextsOf(const Instrument& unit);

std::string GroupNameOf(int16_t group);
// The gel cell a colour slot shows: the alias of its gel, "" when it names none.
std::string GelCellOf(const std::string& slot);
uint32_t GelRgb(const GelColor& gel);
// The alias offered for a gel without one: the maker's first letter, "0" below 10, the number.
std::string MadeGelAlias(const GelColor& gel);

std::string AccessoryCodeOf(int16_t row);
int16_t AccessoryRowOfCode(char code);
int16_t DmxPatchRowOfKind(int16_t kind);

int32_t FindGoboByAlias(const std::string& alias);
// Columns 2 to 4, the row data and the picture of gobo slot row `row` for gobo `gobo` (0 none);
// column 4 shows the alias, or the number after a choice in the page.
void ShowGoboRow(InstrumentAttrForm& form, int32_t row, int32_t gobo, bool numberColumn);

// The symbol the preview draws: the SymbolLibrary entry named by the chosen symbol option.
int32_t PreviewSymbolOf(const InstrumentAttrForm& form);

void StripFirstAmpersand(std::string& text);

}  // namespace instrumentattr
