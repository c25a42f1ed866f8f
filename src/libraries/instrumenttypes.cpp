/*
 * Sorts the live fixture types into the submenus of the instruments menu. BuildInstrumentTypeMenus
 * walks FixtureTypes once, asks InstrumentTypeMenuFor for the submenu of each type text and
 * appends an item that remembers the table row. The two constant tables hold the submenu names and
 * the words that select a submenu. Building the menus can also write to FixtureTypes, because one
 * misspelled type is corrected there.
 */
#include "libraries/instrumenttypes.h"

#include <initializer_list>

#include "base/vbstrings.h"

namespace {

// Indexed by InstrumentTypeMenu, so the rows must stay in the order of that enum.
constexpr InstrumentTypeMenuNames kMenus[kInstrumentTypeMenuCount] = {
    {"mnuInstTypeEllips", "mnuInstEllips", "&Ellipsoidal Spots"},
    {"mnuInstTypeFresnel", "mnuInstFresnel", "&Fresnels"},
    {"mnuInstTypePlano", "mnuInstPlano", "&Plano/Convex Spots"},
    {"mnuInstTypePAR", "mnuInstPAR", "&PAR Fixtures"},
    {"mnuInstTypeBeam", "mnuInstBeam", "&Beam Projectors"},
    {"mnuInstTypeScoop", "mnuInstScoop", "&Scoops and Flood Lights"},
    {"mnuInstTypeStrip", "mnuInstStrip", "&Strip Lights"},
    {"mnuInstTypeCyc", "mnuInstCyc", "&Cyc Lights"},
    {"mnuInstTypeFollow", "mnuInstFollow", "&Follow Spots"},
    {"mnuInstTypePal", "mnuInstPal", "&Moving Lights"},
    {"mnuInstTypeSpecial", "mnuInstSpecial", "&Special"},
    {"mnuInstTypeMono", "mnuInstMono", "Monolight"},
};

// The old misspelling that older inventories carry, renamed on sight.
constexpr std::string_view kMisspelledEllipsoidal = "ELLIPSODIAL SPOTS";

struct TypeWords {
    int16_t menu;
    std::initializer_list<std::string_view> words;
};

// The words must be in upper case, because the type text is upper-cased and compared whole: "Par
// Led" finds the PAR row, while "PAR 64" equals no word and ends under Special. Special needs no
// row, being the result when nothing matches.
const TypeWords kTypeWords[] = {
    {kMenuEllipsoidal,
     {"ELLIPSODIAL SPOTS", "ELLIPSOIDAL SPOTS", "ELLIPSOIDAL", "ELLIPSOIDAL CDM",
      "ELLIPSOIDAL LED"}},
    {kMenuFresnel,
     {"FRESNEL", "FRESNEL LED", "FRESNEL HMI", "HMI FRESNEL", "FRESNEL TUNGSTEN",
      "TUNGSTEN FRESNEL"}},
    {kMenuPlanoConvex, {"PLANO/CONVEX SPOTS", "PLANO/CONVEX", "PC", "PC LED"}},
    {kMenuPar, {"PAR FIXTURE", "PAR", "PAR HMI", "HMI PAR", "PAR LED"}},
    {kMenuBeam, {"BEAM PROJECTOR", "PROJECTOR", "BEAM", "BEAM LED"}},
    {kMenuScoop, {"SCOOP", "SPACE LIGHT", "SOFT LIGHT", "OPEN FACE", "FLOURESCENT"}},
    {kMenuStrip, {"STRIP LIGHTS", "STRIP", "STRIP LED", "LED STRIP", "LED STRIPS"}},
    {kMenuCyc, {"CYC LIGHTS", "CYC", "CYC LED"}},
    {kMenuFollow, {"FOLLOW SPOTS", "FOLLOW", "FOLLOW LED"}},
    {kMenuMoving,
     {"MOVING FIXTURE", "MOVING", "PAL FIXTURES", "MOVING MIRROR", "MOVING HEAD", "COLOR CHANGER",
      "COLOUR CHANGER"}},
    {kMenuMonolight, {"MONOLIGHT"}},
};

}  // namespace

const InstrumentTypeMenuNames& InstrumentTypeMenuNamesOf(int16_t menu) {
    // A number outside the table gets the Special names instead of reading past the array.
    if (menu < 0 || menu >= kInstrumentTypeMenuCount) return kMenus[kMenuSpecial];
    return kMenus[menu];
}

int16_t InstrumentTypeMenuFor(std::string_view type) {
    const std::string t = vb::UCase(type);
    for (const TypeWords& row : kTypeWords)
        for (std::string_view word : row.words)
            if (t == word) return row.menu;
    return kMenuSpecial;
}

std::string InstrumentTypeMenuCaption(const FixtureType& type) {
    return vb::Trim(type.TypeMod + "  " + type.Manuf + " " + type.Model);
}

InstrumentTypeMenuItems BuildInstrumentTypeMenus() {
    InstrumentTypeMenuItems menus;
    if (!FixtureTypes.IsCreated()) return menus;
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
        FixtureType& type = FixtureTypes(i);
        // Skipped types leave no gap in the menus, so an item's position there is not its row; `i`
        // is stored with it for that reason.
        if (type.Flag != 0) continue;
        if (vb::UCase(type.Type) == kMisspelledEllipsoidal) type.Type = "ELLIPSOIDAL";
        menus[static_cast<size_t>(InstrumentTypeMenuFor(type.Type))].push_back(
            {i, InstrumentTypeMenuCaption(type)});
    }
    return menus;
}
