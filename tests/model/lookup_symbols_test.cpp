// Name look-ups: symbols of distros, grip items and equipment types, symbols
// by name, placed symbols, gobos, group names, line items; exact matching,
// first match, and live rows winning over deleted ones.
#include "model/lookup_symbols.h"

#include <gtest/gtest.h>

#include "base/expect_vberror.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/plot_tables.h"
#include "shell/programstate.h"

namespace {

class LookupSymbolsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        // Element 0 is the built-in "Default"; then three symbols.
        SymbolLibrary.ReDim(0, 3);
        SymbolLibrary(0).Name = "Default";
        SymbolLibrary(1).Name = "Box";
        SymbolLibrary(2).Name = "Stand";
        SymbolLibrary(3).Name = "box";
    }
};

TEST_F(LookupSymbolsTest, SymbolByNameIsExact) {
    EXPECT_EQ(SymbolIndexByName("Box"), 1);
    EXPECT_EQ(SymbolIndexByName("box"), 3);
    EXPECT_EQ(SymbolIndexByName("Box "), -1);     // a trailing blank makes it another name
    EXPECT_EQ(SymbolIndexByName("Default"), -1);  // element 0 is not searched
    EXPECT_EQ(SymbolIndexByName(""), -1);
}

TEST_F(LookupSymbolsTest, DistroSymbolThroughItsType) {
    DistroTypes.ReDim(0, 3);
    DistroTypes(1).Type = "Rack";
    DistroTypes(1).Graphic = "Nothing";  // names no symbol
    DistroTypes(2).Type = "Rack";
    DistroTypes(2).Graphic = "Box";
    DistroTypes(3).Type = "Box6";
    DistroTypes(3).Graphic = "box";
    Distros.ReDim(0, 3);
    Distros(1).Type = "Rack";
    Distros(2).Type = "Box6";
    Distros(3).Type = "rack";

    // The first row of the type decides, even when it names no symbol.
    EXPECT_EQ(DistroSymbolIndex(1), 0);
    EXPECT_EQ(DistroSymbolIndex(2), 3);
    EXPECT_EQ(DistroSymbolIndex(3), 0);
    EXPECT_EQ(DistroTypeSymbolIndex(2), 1);
    EXPECT_EQ(DistroTypeSymbolIndex(1), 0);

    // A deleted first row gives way to a live one of the same type.
    DistroTypes(1).Flag = -1;
    EXPECT_EQ(DistroSymbolIndex(1), 1);
    // With no live row the deleted one is still found.
    DistroTypes(2).Flag = -1;
    EXPECT_EQ(DistroSymbolIndex(1), 0);
    DistroTypes(1).Graphic = "Stand";
    EXPECT_EQ(DistroSymbolIndex(1), 2);
}

TEST_F(LookupSymbolsTest, GripSymbolByKind) {
    GripTypes.ReDim(0, 1);
    GripTypes(1).Name = "Clamp";
    GripTypes(1).Graphic = "Box";
    StandTypes.ReDim(0, 2);
    StandTypes(1).Name = "C-Stand";
    StandTypes(1).Graphic = "Stand";
    StandTypes(2).Name = "Blank";  // empty Graphic
    MountTypes.ReDim(0, 1);
    MountTypes(1).Name = "Cheese";
    MountTypes(1).Graphic = "box";
    DollyTypes.ReDim(0, 1);
    DollyTypes(1).Name = "Dolly";
    DollyTypes(1).Graphic = "Default";

    struct Case {
        int16_t kind;
        const char* name;
        int32_t expected;
    };
    const Case cases[] = {
        {7, "Clamp", 1},  {9, "C-Stand", 2},
        {8, "Cheese", 3}, {7, "C-Stand", 0},  // a stand name looked for among the grips
        {10, "Dolly", 0},                     // element 0 matches: no symbol
        {6, "Clamp", 0},                      // not a grip kind
        {9, "Blank", 0},                      // an empty Graphic finds nothing
    };
    GripItems.ReDim(0, 1);
    for (const Case& c : cases) {
        GripItems(1).Type = c.kind;
        GripItems(1).Name = c.name;
        EXPECT_EQ(GripSymbolIndex(1), c.expected) << c.kind << " " << c.name;
    }
    // An empty Graphic matches an empty name in element 0 and answers 0.
    SymbolLibrary(0).Name = "";
    GripItems(1).Type = 9;
    GripItems(1).Name = "Blank";
    EXPECT_EQ(GripSymbolIndex(1), 0);

    EXPECT_EQ(GripTypeSymbolIndex(1), 1);
    EXPECT_EQ(StandTypeSymbolIndex(1), 2);
    EXPECT_EQ(MountTypeSymbolIndex(1), 3);
    EXPECT_EQ(DollyTypeSymbolIndex(1), 0);
    EXPECT_VB_ERROR(GripTypeSymbolIndex(2), 9);
}

TEST_F(LookupSymbolsTest, PlacedSymbolOnItsPageOnly) {
    SymbolPlacements.ReDim(0, 3);
    SymbolPlacements(1).Purpose = "symboltemplate";
    SymbolPlacements(1).Page = 2;
    SymbolPlacements(2).Purpose = "symboltemplate";
    SymbolPlacements(2).Page = 0;
    SymbolPlacements(2).Flag = -1;
    SymbolPlacements(3).Purpose = "symboltemplate";
    SymbolPlacements(3).Page = 0;
    EXPECT_EQ(FindPlacedSymbol("symboltemplate", 2), 1);
    // A deleted placement is no template: the live one is found, and with
    // none live the editor is told to make a new one.
    EXPECT_EQ(FindPlacedSymbol("symboltemplate", 0), 3);
    SymbolPlacements(3).Flag = -1;
    EXPECT_EQ(FindPlacedSymbol("symboltemplate", 0), -1);
    EXPECT_EQ(FindPlacedSymbol("SymbolTemplate", 2), -1);
    EXPECT_EQ(FindPlacedSymbol("symboltemplate", 5), -1);
}

TEST_F(LookupSymbolsTest, UsedSlotsCountUpToTheFirstEmptySlot) {
    SymbolDefinition s;
    EXPECT_EQ(UsedSymbolLineCount(s), 0);
    s.Lines(1).Flag = -1;
    s.Lines(2).Flag = -1;
    s.Lines(4).Flag = -1;
    EXPECT_EQ(UsedSymbolLineCount(s), 2);
    s.Lines(1).Flag = 0;
    EXPECT_EQ(UsedSymbolLineCount(s), 0);  // slot 1 empty: later slots do not count
    for (SymbolPrimitive& slot : s.Lines) slot.Flag = -1;
    EXPECT_EQ(UsedSymbolLineCount(s), 300);
}

TEST_F(LookupSymbolsTest, GoboByAliasOrName) {
    Gobos.ReDim(0, 3);
    Gobos(1).Alias = "G1";
    Gobos(1).Name = "Leaves";
    Gobos(1).Flag = -1;
    Gobos(2).Alias = "G2";
    Gobos(2).Name = "G1";
    Gobos(3).Alias = "G3";
    Gobos(3).Name = "Dots";
    EXPECT_EQ(GoboIndexByName("Dots"), 3);
    EXPECT_EQ(GoboIndexByName("G3"), 3);
    // The deleted gobo with that alias comes first, but the live one named
    // so is found.
    EXPECT_EQ(GoboIndexByName("G1"), 2);
    // Only the deleted gobo has the name: it is still found.
    EXPECT_EQ(GoboIndexByName("Leaves"), 1);
    EXPECT_EQ(GoboIndexByName("dots"), 0);
}

TEST_F(LookupSymbolsTest, GroupNames) {
    GroupNames.ReDim(0, 3);
    GroupNames(1) = "Front";
    GroupNames(2) = "Back";
    GroupNames(3) = "Front";
    EXPECT_EQ(FindGroupName("Back"), 2);
    EXPECT_EQ(FindGroupName("Front"), 1);
    EXPECT_EQ(FindGroupName("front"), 0);
    GroupNames.Erase();
    EXPECT_EQ(FindGroupName("Back"), 0);  // an undimensioned list answers 0
}

TEST_F(LookupSymbolsTest, LineById) {
    LineItems.ReDim(0, 3);
    LineItems(1).lineID = "{A}";
    LineItems(1).Flag = -1;
    LineItems(2).lineID = "{B}";
    LineItems(3).lineID = "{A}";
    EXPECT_EQ(LineIndexById("{B}"), 2);
    EXPECT_EQ(LineIndexById("{A}"), 3);
    LineItems(3).Flag = -1;
    EXPECT_EQ(LineIndexById("{A}"), 1);
    EXPECT_EQ(LineIndexById("{a}"), 0);
    LineItems.Erase();
    EXPECT_VB_ERROR(LineIndexById("{A}"), 9);
}

}  // namespace
