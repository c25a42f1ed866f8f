#pragma once
// The fixture types of the inventory sorted into the twelve submenus of the
// drawing window's "&Instruments" menu, with the caption of each item. The
// window builds its menu arrays from these; an item's index is its fixture
// type's index in FixtureTypes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/library_fixtures.h"

// The submenus, in menu order.
enum InstrumentTypeMenu : int16_t {
    kMenuEllipsoidal = 0,
    kMenuFresnel,
    kMenuPlanoConvex,
    kMenuPar,
    kMenuBeam,
    kMenuScoop,
    kMenuStrip,
    kMenuCyc,
    kMenuFollow,
    kMenuMoving,
    kMenuSpecial,
    kMenuMonolight,
};
inline constexpr int kInstrumentTypeMenuCount = 12;

// The window's names of one submenu: its item array, the submenu and its
// caption ("mnuInstTypeEllips", "mnuInstEllips", "&Ellipsoidal Spots").
struct InstrumentTypeMenuNames {
    const char* arrayName;
    const char* submenuName;
    const char* caption;
};
const InstrumentTypeMenuNames& InstrumentTypeMenuNamesOf(int16_t menu);

// The submenu of a fixture type's Type text: the text upper-cased, compared
// whole with each submenu's type words ("FRESNEL LED", "PAR", "MOVING
// HEAD", ...). Any other text, the empty one included, lists the type
// under "&Special". "MONOLIGHT" goes to "Monolight".
int16_t InstrumentTypeMenuFor(std::string_view type);
// The caption of a type's item: TypeMod, two blanks, Manuf, one blank and
// Model, trimmed of blanks.
std::string InstrumentTypeMenuCaption(const FixtureType& type);

struct InstrumentTypeMenuItem {
    int32_t fixtureType = 0;  // index in FixtureTypes, the item's index in its array
    std::string caption;

    bool operator==(const InstrumentTypeMenuItem&) const = default;
};
using InstrumentTypeMenuItems =
    std::array<std::vector<InstrumentTypeMenuItem>, kInstrumentTypeMenuCount>;

// The items of every submenu: one per live fixture type (Flag 0) from 1 to
// the upper bound, in table order. A type written "ELLIPSODIAL SPOTS" (any
// case) is first renamed "ELLIPSOIDAL" in FixtureTypes. A submenu without
// items shows its "None" element.
InstrumentTypeMenuItems BuildInstrumentTypeMenus();
