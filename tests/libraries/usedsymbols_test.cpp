// The symbols a saved design carries: collected from the plot's items or the
// inventories, one per name, the default first, in library order.
#include "libraries/usedsymbols.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "platform/ui/messagetext.h"
#include "shell/programstate.h"
#include "storage/symbolfile.h"
#include "testing/scripted_ui.h"

namespace {

// Checks how the symbols a design uses are gathered into the global UsedSymbolList and how such a
// list is sorted. The fixture lays down a library of eight names, and FillDesign adds types and
// placed items that point into it, mixed with deleted, missing and duplicate cases. Listed
// flattens the gathered list to name@index strings, so one comparison covers both contents and
// order. The sort tests use lists of their own, and a separate test checks what a state reset
// leaves behind.
class UsedSymbolsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        // Entry 6 differs from entry 0 in letter case alone. Placement 4 of FillDesign uses it,
        // yet the plot list is expected to hold Default@0 and no second default.
        const char* names[] = {"Default", "Bench", "Chair",   "Lamp",
                               "Rack",    "Clamp", "DEFAULT", "Stand"};
        SymbolLibrary.ReDim(0, 7);
        for (int i = 0; i <= 7; ++i) SymbolLibrary(i).Name = names[i];
    }
    void TearDown() override { ResetProgramState(); }

    void FillDesign() {
        FixtureTypes.ReDim(0, 3);
        FixtureTypes(1).Model = "Source Four";
        FixtureTypes(1).Manuf = "ETC";
        FixtureTypes(1).Graphic = "Lamp";
        FixtureTypes(1).GraphIndex1 = 3;
        FixtureTypes(1).GraphicAlt = "Chair";
        FixtureTypes(1).GraphIndex2 = 2;
        FixtureTypes(2).Graphic = "Bench";
        FixtureTypes(2).GraphIndex1 = 1;
        FixtureTypes(3).Flag = -1;
        FixtureTypes(3).GraphIndex1 = 7;
        Instruments.ReDim(0, 5);
        Instruments(1).Type = 1;
        Instruments(2).Type = 1;
        Instruments(3).Type = 2;
        // Type 2 has Bench as its main symbol and leaves GraphIndex2 at 0, so this instrument adds
        // nothing beyond the default and Bench@1 stays out of the plot list.
        Instruments(3).UseGraphic = -1;  // its alternative symbol: none, the default
        Instruments(4).Type = 3;
        Instruments(4).Flag = -1;
        Instruments(5).Type = 99;  // outside the fixture types: skipped
        SymbolPlacements.ReDim(0, 4);
        SymbolPlacements(1).TypeName = "Lamp";
        SymbolPlacements(1).Type = 3;
        SymbolPlacements(2).TypeName = "Missing";
        SymbolPlacements(3).TypeName = "Chair";
        SymbolPlacements(3).Type = 2;
        // Chair is also the alternative symbol of type 1, which no instrument asks for, and the
        // symbol of a deleted dolly type. None of these three may bring Chair@2 into the plot
        // list.
        SymbolPlacements(3).Flag = -1;
        SymbolPlacements(4).TypeName = "DEFAULT";
        SymbolPlacements(4).Type = 6;
        DistroTypes.ReDim(0, 2);
        DistroTypes(1).Type = "Rack12";
        DistroTypes(1).Graphic = "Rack";
        DistroTypes(2).Type = "Old";
        DistroTypes(2).Graphic = "Bench";
        DistroTypes(2).Flag = -1;
        Distros.ReDim(0, 2);
        Distros(1).Type = "Rack12";
        Distros(2).Type = "Unknown";  // through distro type 0: the default
        GripTypes.ReDim(0, 1);
        GripTypes(1).Name = "C-clamp";
        GripTypes(1).Graphic = "Clamp";
        GripItems.ReDim(0, 1);
        // 7 is beyond the last grip type, 1. The item shares the name C-clamp with grip type 1,
        // and Clamp@5 is expected in the plot list.
        GripItems(1).Type = 7;
        GripItems(1).Name = "C-clamp";
        // No stand is placed, so the stand type itself brings Stand@7 into the plot list.
        StandTypes.ReDim(0, 1);
        StandTypes(1).Name = "Tripod";
        StandTypes(1).Graphic = "Stand";
        DollyTypes.ReDim(0, 1);
        DollyTypes(1).Flag = -1;
        DollyTypes(1).Graphic = "Chair";
    }
};

// Starts at entry 0, so the default is part of the result; an entry for symbol 3 reads "Lamp@3".
std::vector<std::string> Listed() {
    std::vector<std::string> out;
    for (const UsedSymbolEntry& e : UsedSymbolList)
        out.push_back(e.SymbolName + "@" + std::to_string(e.SymbolIndex));
    return out;
}

TEST_F(UsedSymbolsTest, PlotSymbols) {
    FillDesign();
    // The returned number counts the default as well: five entries, at indexes 0 to 4.
    EXPECT_EQ(CollectUsedSymbols(kCollectPlotSymbols), 5);
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"Default@0", "Lamp@3", "Rack@4", "Clamp@5", "Stand@7"}));
    // Two instruments and a placement use Lamp but share one entry, which takes its item name and
    // maker from fixture type 1.
    EXPECT_EQ(UsedSymbolList(1).ItemName, "Source Four");
    EXPECT_EQ(UsedSymbolList(1).Manuf, "ETC");
}

TEST_F(UsedSymbolsTest, InventorySymbols) {
    FillDesign();
    // Here the types count whether or not anything placed uses them: Bench comes from fixture type
    // 2 and Chair from the alternative symbol of type 1.
    EXPECT_EQ(CollectUsedSymbols(kCollectInventorySymbols), 7);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Default@0", "Bench@1", "Chair@2", "Lamp@3",
                                                  "Rack@4", "Clamp@5", "Stand@7"}));
}

TEST_F(UsedSymbolsTest, APlotWithoutItemsListsTheEquipmentTypes) {
    StandTypes.ReDim(0, 2);
    StandTypes(1).Graphic = "Stand";
    // The library has no such name, so this type adds no entry and the count stays at 2.
    StandTypes(2).Graphic = "Nowhere";
    UsedSymbolList.ReDim(0, 3);  // an earlier list is rebuilt
    EXPECT_EQ(CollectUsedSymbols(kCollectPlotSymbols), 2);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Default@0", "Stand@7"}));
}

TEST_F(UsedSymbolsTest, SortsLeaveEntryZeroInPlace) {
    // Entry 0 has the highest name and the highest index, so a sort that took it in would move it
    // to the end.
    VbArray<UsedSymbolEntry> list(0, 4);
    const char* names[] = {"zz", "b", "A", "a", ""};
    const int16_t index[] = {9, 4, 1, 3, 2};
    const int16_t keep[] = {0, 0, 1, 0, 1};
    for (int i = 0; i <= 4; ++i) {
        list(i).SymbolName = names[i];
        list(i).SymbolIndex = index[i];
        list(i).Keep = keep[i];
    }
    auto column = [&](auto field) {
        std::vector<std::string> out;
        for (const UsedSymbolEntry& e : list) out.push_back(field(e));
        return out;
    };
    auto name = [](const UsedSymbolEntry& e) { return e.SymbolName; };
    // The three sorts run in turn on the same list, each starting from the order the one before
    // left.
    SortUsedSymbolsByName(list);
    EXPECT_EQ(column(name), (std::vector<std::string>{"zz", "", "A", "a", "b"}));
    SortUsedSymbolsByIndex(list);
    EXPECT_EQ(column([](const UsedSymbolEntry& e) { return std::to_string(e.SymbolIndex); }),
              (std::vector<std::string>{"9", "1", "2", "3", "4"}));
    // Entries with Keep 1 go ahead of those with 0, while entry 0 stays in front with its 0.
    SortUsedSymbolsByKeep(list);
    EXPECT_EQ(column([](const UsedSymbolEntry& e) { return std::to_string(e.Keep); }),
              (std::vector<std::string>{"0", "1", "1", "0", "0"}));
}

}  // namespace

namespace {

TEST(LibraryFileStateTest, ResetProgramStatePutsTheFileStateBack) {
    // The state is dirtied first, so the checks after the reset can't pass on values that were
    // never touched.
    UsedSymbolList.ReDim(0, 4);
    UsedSymbolList(0).SymbolName = "x";
    SymbolLibraryLoaded = -1;
    DataFilePath = "/tmp/lib.gph";
    ResetProgramState();
    EXPECT_EQ(SymbolLibraryLoaded, 0);
    EXPECT_EQ(DataFilePath, "");
    ASSERT_TRUE(UsedSymbolList.IsCreated());
    EXPECT_EQ(UsedSymbolList.UBound(), 0);
    const UsedSymbolEntry& entry = UsedSymbolList(0);
    EXPECT_EQ(entry.Spare1, 0);
    EXPECT_EQ(entry.Manuf, "");
    EXPECT_EQ(entry.ItemName, "");
    EXPECT_EQ(entry.Type, "");
    EXPECT_EQ(entry.Spare2, 0);
    EXPECT_EQ(entry.SymbolName, "");
    EXPECT_EQ(entry.SymbolIndex, 0);
    EXPECT_EQ(entry.Keep, 0);
    EXPECT_EQ(entry.Notes, "");
    EXPECT_EQ(entry.Spare3, 0);
    EXPECT_TRUE(entry == UsedSymbolEntry{}) << "a field not checked above differs";
}

// A sort that fails ends at once and names itself in its message; the list
// is left as the sort found it.
TEST_F(UsedSymbolsTest, FailingSortsSayWhichSortFailed) {
    struct Case {
        void (*sort)(VbArray<UsedSymbolEntry>&);
        const char* message;
    };
    const Case cases[] = {
        {SortUsedSymbolsByName, "An error was encountered in the Symbol Save Sort Name Function."},
        {SortUsedSymbolsByKeep, "An error was encountered in the Symbol Save Sort Function."},
        {SortUsedSymbolsByIndex,
         "An error was encountered in the Symbol Save Index Sort Function."},
    };
    for (const Case& c : cases) {
        // Entries 3 to 5 only: the sort's first look at entry 1 is out of range.
        VbArray<UsedSymbolEntry> list(3, 5);
        // "c" stands ahead of "a", so a name sort that moved anything would show in the checks
        // below.
        list(3).SymbolName = "c";
        list(5).SymbolName = "a";
        // Made anew for each sort, so the count of one prompt covers that sort's message alone.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        c.sort(list);
        ASSERT_EQ(ui.Prompts().size(), 1u) << c.message;
        EXPECT_EQ(ui.Prompts()[0].text,
                  RuntimeErrorSentence("Subscript out of range") + NewLineText + c.message);
        EXPECT_EQ(list(3).SymbolName, "c");
        EXPECT_EQ(list(5).SymbolName, "a");
    }
}

}  // namespace
