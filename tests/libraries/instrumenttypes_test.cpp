// Fixture types sorted into the instrument-type submenus, and their captions.
#include "libraries/instrumenttypes.h"

#include <gtest/gtest.h>

#include "shell/programstate.h"

namespace {

// Checks how a fixture type's words choose one submenu number, and how that number then serves as
// the index of the built menus and as the key to their names and captions. Building reads the
// shared FixtureTypes table and also writes to it, replacing a type's words by the standard name,
// so the table must be filled first and may differ afterwards. The state is reset around each test
// for that reason.
class InstrumentTypesTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(InstrumentTypesTest, TypeWordsPickTheSubmenu) {
    struct Case {
        const char* type;
        int16_t menu;
    };
    // Letter case is ignored but blanks are not: a doubled, leading or trailing blank sends
    // "Fresnel Led" to the special menu. Spelling counts as well, so "Flourescent" goes to the
    // scoops while "Fluorescent" goes to the special menu; tidying the words in this table changes
    // what is tested.
    const Case cases[] = {
        {"Fresnel Led", kMenuFresnel},
        {"FRESNEL  LED", kMenuSpecial},
        {" FRESNEL LED", kMenuSpecial},
        {"fresnel led ", kMenuSpecial},
        {"ellipsoidal cdm", kMenuEllipsoidal},
        {"Ellipsodial Spots", kMenuEllipsoidal},
        {"pc", kMenuPlanoConvex},
        {"Plano/Convex Spots", kMenuPlanoConvex},
        {"hmi par", kMenuPar},
        {"Projector", kMenuBeam},
        {"Flourescent", kMenuScoop},
        {"Fluorescent", kMenuSpecial},
        {"led strips", kMenuStrip},
        {"Cyc Led", kMenuCyc},
        {"follow", kMenuFollow},
        {"Colour Changer", kMenuMoving},
        {"Pal Fixtures", kMenuMoving},
        {"Monolight", kMenuMonolight},
        {"", kMenuSpecial},
        {"HAZER", kMenuSpecial},
    };
    for (const Case& c : cases) EXPECT_EQ(InstrumentTypeMenuFor(c.type), c.menu) << c.type;
}

TEST_F(InstrumentTypesTest, MenusListLiveTypesWithTheirCaptions) {
    FixtureTypes.ReDim(0, 5);
    auto set = [](int i, const char* type, const char* mod, const char* manuf, const char* model) {
        FixtureTypes(i).Type = type;
        FixtureTypes(i).TypeMod = mod;
        FixtureTypes(i).Manuf = manuf;
        FixtureTypes(i).Model = model;
    };
    set(1, "ellipsodial spots", "26 deg", "ETC", "Source Four");
    set(2, "Fresnel", "", "Altman", "65Q");
    set(3, "PAR", "MFL", "ETC", "Par");
    set(4, "PAR", "NSP", "ETC", "Par");
    set(5, "Fresnel", "", "Old", "Gone");
    FixtureTypes(3).Flag = -1;  // not listed; its index stays reserved
    const InstrumentTypeMenuItems menus = BuildInstrumentTypeMenus();
    // The build has rewritten row 1, which was entered as "ellipsodial spots".
    EXPECT_EQ(FixtureTypes(1).Type, "ELLIPSOIDAL");
    // An item holds its FixtureTypes row and a caption. Two blanks part the type's modifier from
    // the maker; without a modifier the caption starts at the maker, as in "Altman 65Q".
    EXPECT_EQ(menus[kMenuEllipsoidal],
              (std::vector<InstrumentTypeMenuItem>{{1, "26 deg  ETC Source Four"}}));
    EXPECT_EQ(menus[kMenuFresnel],
              (std::vector<InstrumentTypeMenuItem>{{2, "Altman 65Q"}, {5, "Old Gone"}}));
    EXPECT_EQ(menus[kMenuPar], (std::vector<InstrumentTypeMenuItem>{{4, "NSP  ETC Par"}}));
    EXPECT_TRUE(menus[kMenuMonolight].empty());
    EXPECT_TRUE(menus[kMenuSpecial].empty());
    // Building again gives the same items.
    EXPECT_EQ(BuildInstrumentTypeMenus(), menus);
}

TEST_F(InstrumentTypesTest, MenuNames) {
    // These are C strings, so their characters are compared and not their addresses.
    EXPECT_STREQ(InstrumentTypeMenuNamesOf(kMenuEllipsoidal).arrayName, "mnuInstTypeEllips");
    EXPECT_STREQ(InstrumentTypeMenuNamesOf(kMenuScoop).caption, "&Scoops and Flood Lights");
    EXPECT_STREQ(InstrumentTypeMenuNamesOf(kMenuMoving).submenuName, "mnuInstPal");
    EXPECT_STREQ(InstrumentTypeMenuNamesOf(kMenuMonolight).caption, "Monolight");
}

}  // namespace
