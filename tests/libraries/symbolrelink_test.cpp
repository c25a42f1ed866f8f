// Relinking fixture types and placed symbols to the library by name, the
// look-up by exact name, the built-in default symbol and the slot order.
#include "model/symbolrelink.h"

#include <gtest/gtest.h>

#include "libraries/defaultsymbol.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

namespace {

class SymbolRelinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        // 0 "Default", 1 "Bench", 2 "Chair", 3 " Bench " (same trimmed name), 4 "", 5 "Lamp"
        const char* names[] = {"Default", "Bench", "Chair", " Bench ", "", "Lamp"};
        SymbolLibrary.ReDim(0, 5);
        for (int i = 0; i <= 5; ++i) SymbolLibrary(i).Name = names[i];
    }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(SymbolRelinkTest, PlacedSymbolsLinkToTheLastTrimmedMatch) {
    struct Case {
        const char* typeName;
        int32_t index;
    };
    const Case cases[] = {
        {"Chair ", 2},  // a trailing blank still links
        {"chair", 0},   // letter case counts
        {"Bench", 3},   // two entries of that trimmed name: the higher wins
        {"Nothing", 0}, {"Default", 0},
        {"  ", 4},  // a blank name links to the entry with an empty name
    };
    SymbolPlacements.ReDim(0, std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SymbolPlacements(i + 1).TypeName = cases[i].typeName;
        SymbolPlacements(i + 1).Type = 77;
    }
    SymbolPlacements(1).Flag = -1;  // deleted ones are relinked too
    RelinkPlacedSymbols();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(SymbolPlacements(i + 1).Type, cases[i].index) << cases[i].typeName;
}

TEST_F(SymbolRelinkTest, FixtureTypesLinkBothSymbols) {
    FixtureTypes.ReDim(0, 3);
    FixtureTypes(0).Graphic = "Lamp";  // entry 0 too
    FixtureTypes(1).Graphic = "Chair";
    FixtureTypes(1).GraphicAlt = "Chair";
    FixtureTypes(2).Graphic = " Lamp";
    FixtureTypes(2).GraphIndex2 = 9;  // empty GraphicAlt: the entry with an empty name
    FixtureTypes(3).Graphic = "Stool";
    FixtureTypes(3).GraphIndex1 = 5;
    FixtureTypes(3).GraphicAlt = "Bench";
    RelinkInventorySymbols();
    EXPECT_EQ(FixtureTypes(0).GraphIndex1, 5);
    EXPECT_EQ(FixtureTypes(1).GraphIndex1, 2);
    EXPECT_EQ(FixtureTypes(1).GraphIndex2, 2);
    EXPECT_EQ(FixtureTypes(2).GraphIndex1, 5);
    EXPECT_EQ(FixtureTypes(2).GraphIndex2, 4);
    EXPECT_EQ(FixtureTypes(3).GraphIndex1, 0);
    EXPECT_EQ(FixtureTypes(3).GraphIndex2, 3);
}

TEST_F(SymbolRelinkTest, FindSymbolIndexComparesExactlyFromEntryOne) {
    EXPECT_EQ(FindSymbolIndex("Bench"), 1);
    EXPECT_EQ(FindSymbolIndex(" Bench "), 3);
    EXPECT_EQ(FindSymbolIndex("Chair "), 0);
    EXPECT_EQ(FindSymbolIndex("Default"), 0);  // entry 0 is never examined
    EXPECT_EQ(FindSymbolIndex(""), 4);
    SymbolLibrary.ReDim(0, 0);
    SymbolLibrary(0).Name = "Only";
    EXPECT_EQ(FindSymbolIndex("Only"), 0);
}

TEST_F(SymbolRelinkTest, DefaultLibraryReplacesEverythingAndRelinksTypes) {
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).Graphic = "Chair";
    FixtureTypes(1).GraphicAlt = "Lamp";
    SymbolPlacements.ReDim(0, 1);
    SymbolPlacements(1).TypeName = "Chair";
    SymbolPlacements(1).Type = 2;
    InitDefaultSymbolLibrary();
    ASSERT_EQ(SymbolLibrary.UBound(), 0);
    EXPECT_RECORD_EQ(SymbolLibrary(0), MakeDefaultSymbol(), kSymbolDefinitionKeys);
    EXPECT_EQ(FindSymbolIndex("Default"), 0);
    EXPECT_EQ(FixtureTypes(1).GraphIndex1, 0);
    EXPECT_EQ(FixtureTypes(1).GraphIndex2, 0);
    EXPECT_EQ(SymbolPlacements(1).Type, 2);  // placed symbols are not relinked here
}

SymbolPrimitive Slot(int16_t flag, int16_t layer, int16_t type, int16_t drawId,
                     int16_t closed = 0) {
    SymbolPrimitive p;
    p.Flag = flag;
    p.Layer = layer;
    p.Type = type;
    p.DrawID = drawId;
    p.Closed = closed;
    p.lineID = "id" + std::to_string(layer) + "-" + std::to_string(type) + "-" +
               std::to_string(drawId) + "-" + std::to_string(closed);
    return p;
}

TEST_F(SymbolRelinkTest, SlotsAreSortedIntoDrawingOrder) {
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(0) = MakeDefaultSymbol();
    SymbolLibrary(0).Lines(9) = Slot(-1, 0, 17, 0);  // entry 0 is left as it is
    SymbolDefinition& s = SymbolLibrary(1);
    s.Lines(3) = Slot(-1, 2, 7, 1);
    s.Lines(7) = Slot(-1, 0, 7, 5);
    s.Lines(20) = Slot(-1, 0, 17, 9);
    s.Lines(150) = Slot(-1, 0, 7, 5, 1);
    s.Lines(299) = Slot(-1, 1, 11, 0);
    s.Lines(300) = Slot(-1, 0, 7, 2);
    const SymbolDefinition entry0 = SymbolLibrary(0);
    SortSymbolElements();
    EXPECT_RECORD_EQ(SymbolLibrary(0), entry0, kSymbolDefinitionKeys);
    const SymbolPrimitive want[] = {Slot(-1, 0, 17, 9),   Slot(-1, 0, 7, 2),  Slot(-1, 0, 7, 5),
                                    Slot(-1, 0, 7, 5, 1), Slot(-1, 1, 11, 0), Slot(-1, 2, 7, 1)};
    for (int k = 1; k <= 6; ++k)
        EXPECT_RECORD_EQ(s.Lines(k), want[k - 1], kSymbolPrimitiveKeys) << k;
    for (int k = 7; k <= 300; ++k) EXPECT_EQ(s.Lines(k).Flag, 0) << k;
}

}  // namespace
