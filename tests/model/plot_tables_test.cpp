// The plot tables: start-up bounds and built-in rows, growth, deletion,
// counting, the record cap, and the reset of the whole program state.
#include "model/plot_tables.h"

#include <gtest/gtest.h>

#include "model/currentstate.h"
#include "platform/strings/resourcestrings.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

namespace {

// Checks the shared plot tables, the program-wide current state and ResetProgramState, which sets
// up both. Element 0 of a table is never an item: AddPlotRecord appends after the last element and
// returns the new index, DeletePlotRecord only marks a slot, and CountLiveRecords leaves the
// marked slots out. Tables and state outlive a single test, so each test starts with a reset, from
// SetUp or by its own call. The last tests cover the values the drawing window starts with, the
// prompt of the running tool and the repair of the drawing count.
class PlotTablesTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

template <class T>
void ExpectBounds(const VbArray<T>& table, int32_t lower, int32_t upper, const char* name) {
    // A failed ASSERT leaves only this helper, not the test that called it. The bounds of a table
    // that was not created are then skipped, and the tables after it are still checked.
    ASSERT_TRUE(table.IsCreated()) << name;
    EXPECT_EQ(table.LBound(), lower) << name;
    EXPECT_EQ(table.UBound(), upper) << name;
}

TEST_F(PlotTablesTest, StartUpBounds) {
    // Bounds of 0 to 0 mean a table without items, since element 0 does not count.
    ExpectBounds(Instruments, 0, 0, "Instruments");
    ExpectBounds(LightingPositions, 0, 0, "LightingPositions");
    ExpectBounds(PlotTables().PositionTypes, 0, 10, "PositionTypes");
    ExpectBounds(SymbolPlacements, 0, 0, "SymbolPlacements");
    ExpectBounds(LineItems, 0, 0, "LineItems");
    ExpectBounds(PolylinePoints, 0, 0, "PolylinePoints");
    ExpectBounds(SymbolPolylinePoints, 0, 0, "SymbolPolylinePoints");
    ExpectBounds(TextItems, 0, 0, "TextItems");
    ExpectBounds(Rulers, 0, 0, "Rulers");
    ExpectBounds(Cables, 0, 0, "Cables");
    ExpectBounds(Distros, 0, 0, "Distros");
    ExpectBounds(Circuits, 0, 96, "Circuits");
    ExpectBounds(GripItems, 0, 0, "GripItems");
    ExpectBounds(Dimmers, 0, 96, "Dimmers");
    ExpectBounds(Channels, 0, 96, "Channels");
    ExpectBounds(CueList, 0, 1, "CueList");
    ExpectBounds(GroupNames, 0, 0, "GroupNames");
    EXPECT_EQ(CountLiveRecords(Instruments), 0);
    // CircuitCount is kept apart from the size of the table: it is 0 although Circuits already has
    // 96 rows.
    EXPECT_EQ(CircuitCount, 0);
}

TEST_F(PlotTablesTest, BuiltInPatchRowsOneTo96) {
    for (int n = 1; n <= 96; ++n) {
        // Circuits and Channels hold their number as text, Dimmers as an integer, hence the
        // conversion for two of the three.
        EXPECT_EQ(Circuits(n).Number, std::to_string(n));
        EXPECT_EQ(Circuits(n).Load, 0);
        EXPECT_EQ(Circuits(n).Flag, 0);
        EXPECT_EQ(Dimmers(n).Number, n);
        EXPECT_EQ(Dimmers(n).Load, 0);
        EXPECT_EQ(Dimmers(n).Rack, "");
        EXPECT_EQ(Dimmers(n).Value, 0);
        EXPECT_EQ(Channels(n).Number, std::to_string(n));
        EXPECT_EQ(Channels(n).Alias, "");
    }
    // Element 0 holds no row.
    EXPECT_EQ(Circuits(0).Number, "");
    EXPECT_EQ(Dimmers(0).Number, 0);
    EXPECT_EQ(Channels(0).Number, "");
    EXPECT_RECORD_EQ(CueList(0), Cue{}, kCueKeys);
    EXPECT_RECORD_EQ(CueList(1), Cue{}, kCueKeys);
}

TEST_F(PlotTablesTest, PatchTablesTakeTheLoadsTheyAreGiven) {
    // The arguments are the number of rows, the load of each circuit and the load of each dimmer.
    // The call replaces the 96 start-up rows, so the tables can shrink as well as grow.
    InitPatchTables(12, 2000, 2400);
    ExpectBounds(Circuits, 0, 12, "Circuits");
    EXPECT_EQ(Circuits(12).Load, 2000);
    EXPECT_EQ(Dimmers(12).Load, 2400);
    EXPECT_EQ(Dimmers(12).Number, 12);
    EXPECT_EQ(Channels(12).Number, "12");
}

TEST_F(PlotTablesTest, AddThreeDeleteTheSecond) {
    for (int i = 1; i <= 3; ++i) {
        // The first index is 1, not 0, because an empty table already has its element 0.
        const int32_t index = AddPlotRecord(Instruments);
        EXPECT_EQ(index, i);
        Instruments(index).Number = std::to_string(100 + i);
    }
    // Deleting sets Flag to -1 and moves nothing, so the upper bound stays 3 and indexes of other
    // records remain valid. Code that walks the table has to skip such slots.
    DeletePlotRecord(Instruments, 2);
    EXPECT_EQ(Instruments.UBound(), 3);
    EXPECT_EQ(Instruments(2).Flag, -1);
    EXPECT_EQ(Instruments(2).Number, "102");  // the slot keeps its record
    EXPECT_EQ(CountLiveRecords(Instruments), 2);
    // A new item never reuses the deleted slot.
    EXPECT_EQ(AddPlotRecord(Instruments), 4);
    // Still at index 3; had the deletion closed the gap, this record would have moved to 2.
    EXPECT_EQ(Instruments(3).Number, "103");
    EXPECT_RECORD_EQ(Instruments(4), Instrument{}, kInstrumentKeys);
}

TEST_F(PlotTablesTest, ElementZeroIsNeverAnItem) {
    // Even a live-looking element 0 is not counted.
    EXPECT_EQ(LineItems(0).Flag, 0);
    EXPECT_EQ(CountLiveRecords(LineItems), 0);
    try {
        DeletePlotRecord(LineItems, 0);
        ADD_FAILURE() << "element 0 was deleted";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), 9);
    }
    try {
        // The table has only element 0, so 5 is past its end. It must give the same error number
        // as the attempt on element 0.
        DeletePlotRecord(LineItems, 5);
        ADD_FAILURE() << "an index outside the table was deleted";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), 9);
    }
}

TEST_F(PlotTablesTest, GrowthKeepsEveryRecordAndIndex) {
    for (int i = 1; i <= 50; ++i) {
        const int32_t index = AddPlotRecord(TextItems);
        TextItems(index).Number = index;
        TextItems(index).TextString = "T" + std::to_string(index);
    }
    // Checked only after all 50 additions, so damage done to an early record by later growth is
    // seen as well.
    for (int i = 1; i <= 50; ++i) {
        EXPECT_EQ(TextItems(i).Number, i);
        EXPECT_EQ(TextItems(i).TextString, "T" + std::to_string(i));
    }
}

TEST_F(PlotTablesTest, ATableHoldsAtMost32767Records) {
    // Sized straight to one below the cap, so that the next addition takes the last allowed index,
    // 32767, and the one after it must fail.
    Rulers.ReDim(0, kMaxTableRecords - 1);
    EXPECT_EQ(AddPlotRecord(Rulers), kMaxTableRecords);
    Rulers(kMaxTableRecords).Page = 3;
    try {
        AddPlotRecord(Rulers);
        ADD_FAILURE() << "a record beyond the cap was added";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), kErrTableFull);
    }
    // A refused addition must leave the table as it was, with the same upper bound and the last
    // record intact.
    EXPECT_EQ(Rulers.UBound(), kMaxTableRecords);
    EXPECT_EQ(Rulers(kMaxTableRecords).Page, 3);
}

TEST_F(PlotTablesTest, PointsAndCableNodesUseTheOppositeSense) {
    PolylinePoint p;
    // For points and cable nodes -1 means in use, while for the other records it marks a deleted
    // slot. IsLiveRecord therefore gives the wrong answer for a point, and PlotPolyPointInUse has
    // to be asked instead.
    p.Flag = -1;
    EXPECT_TRUE(PlotPolyPointInUse(p));
    EXPECT_FALSE(IsLiveRecord(p));
    CableNode n;
    n.Flag = -1;
    EXPECT_TRUE(CableNodeInUse(n));
    n.Flag = 0;
    EXPECT_FALSE(CableNodeInUse(n));
}

// ResetProgramState puts back everything: tables, rows and current state.
TEST(ProgramStateTest, ResetRestoresTheStartUpState) {
    ResetProgramState();
    // A copy taken while the rows are in their start-up state; the whole table is compared with it
    // after the second reset.
    const auto positionTypes = PlotTables().PositionTypes.Items();

    AddPlotRecord(Instruments);
    AddPlotRecord(LightingPositions);
    AddPlotRecord(SymbolPlacements);
    AddPlotRecord(LineItems);
    AddPlotRecord(PolylinePoints);
    AddPlotRecord(SymbolPolylinePoints);
    AddPlotRecord(TextItems);
    AddPlotRecord(Rulers);
    AddPlotRecord(Cables);
    AddPlotRecord(Distros);
    AddPlotRecord(GripItems);
    AddPlotRecord(GroupNames);
    // The tables are changed in different ways, one shrunk, one altered in a single row, one
    // erased and one enlarged, so the reset has to rebuild both sizes and contents.
    Circuits.ReDim(0, 3);
    Dimmers(5).Load = 9;
    Channels.Erase();
    CueList.ReDim(0, 7);
    CueList(0).Levels(1) = 255;
    PlotTables().PositionTypes(1).Length = 99.0f;
    PlotTables().PositionTypes.ReDim(0, 2);
    // Each variable from here on gets a value other than its start-up value; otherwise its check
    // below would pass even if the reset left it alone. A variable added to the state needs a line
    // here and a check below.
    CircuitCount = 4;
    CurrentDrawing = 7;
    CurrentLayer = 9;
    DrawingCount = "5";
    DesignModified = -1;
    CurrentInstrument = 3;
    CurrentGel = "R02";
    CurrentFocusHgt = 5.0f;
    DefaultViewFront = 0;
    DrawTool = 12;
    EditTool = 5;
    MeasureSystem = 2;
    UnitsPerFoot = 10;
    LanguageOffset = 5000;
    NewLineWidth = 4;
    NewLinePurpose = 6;
    DefaultRulerLength = 0.0f;
    DefaultRulerFont = "Times";
    RulerColor = 1;
    DefaultSymbolTrim = 3.0f;
    CurrentImageFile = "/tmp/backdrop.png";
    CurrentStandType = 4;
    MultiCableName = "D";
    DimmerRackNumber = 2;
    StyleColor = 0xFF;

    ResetProgramState();

    EXPECT_EQ(Instruments.UBound(), 0);
    EXPECT_EQ(LightingPositions.UBound(), 0);
    EXPECT_EQ(SymbolPlacements.UBound(), 0);
    EXPECT_EQ(LineItems.UBound(), 0);
    EXPECT_EQ(PolylinePoints.UBound(), 0);
    EXPECT_EQ(SymbolPolylinePoints.UBound(), 0);
    EXPECT_EQ(TextItems.UBound(), 0);
    EXPECT_EQ(Rulers.UBound(), 0);
    EXPECT_EQ(Cables.UBound(), 0);
    EXPECT_EQ(Distros.UBound(), 0);
    EXPECT_EQ(GripItems.UBound(), 0);
    EXPECT_EQ(GroupNames.UBound(), 0);
    EXPECT_EQ(Circuits.UBound(), 96);
    EXPECT_EQ(Dimmers(5).Load, 0);
    EXPECT_EQ(Channels.UBound(), 96);
    EXPECT_EQ(CueList.UBound(), 1);
    EXPECT_EQ(CueList(0).Levels(1), 0);
    EXPECT_EQ(PlotTables().PositionTypes.Items(), positionTypes);
    EXPECT_EQ(CircuitCount, 0);
    // Not everything starts at zero: CurrentDrawing begins at 1, DefaultViewFront at -1 and
    // MultiCableName at "A", so clearing the variables would not be enough.
    EXPECT_EQ(CurrentDrawing, 1);
    EXPECT_EQ(CurrentLayer, 0);
    EXPECT_EQ(DrawingCount, "");
    EXPECT_EQ(DesignModified, 0);
    EXPECT_EQ(CurrentInstrument, 0);
    EXPECT_EQ(CurrentGel, "");
    EXPECT_EQ(CurrentFocusHgt, 0.0f);
    EXPECT_EQ(DefaultViewFront, -1);
    EXPECT_EQ(DrawTool, 0);
    EXPECT_EQ(EditTool, 0);
    EXPECT_EQ(MeasureSystem, 1);
    EXPECT_EQ(UnitsPerFoot, 12);
    EXPECT_EQ(LanguageOffset, 0);
    EXPECT_EQ(NewLineWidth, 1);
    EXPECT_EQ(NewLineFill, 1);
    EXPECT_EQ(NewLinePurpose, 0);
    EXPECT_EQ(DefaultRulerLength, 30.0f);
    EXPECT_EQ(DefaultRulerFont, "Arial");
    EXPECT_EQ(DefaultRulerFontSize, 8.0f);
    EXPECT_EQ(RulerColor, 0xFF00FFu);
    EXPECT_EQ(DefaultSymbolTrim, 0.0f);
    EXPECT_EQ(CurrentImageFile, "");
    EXPECT_EQ(CurrentStandType, 0);
    EXPECT_EQ(MultiCableName, "A");
    EXPECT_EQ(DimmerRackNumber, 0);
    EXPECT_EQ(StyleColor, 0u);
}

TEST(CurrentStateTest, DrawingWindowStartState) {
    ResetProgramState();
    // Comes after the reset because it replaces some of the reset's values: CurrentLayer goes from
    // 0 to 1 and EditTool from 0 to 3.
    SetDrawingWindowStartState();
    EXPECT_EQ(CurrentDrawing, 1);
    EXPECT_EQ(CurrentLayer, 1);
    EXPECT_EQ(CurrentFixtureType, 1);
    EXPECT_EQ(CurrentPositionType, kRigPipe);
    EXPECT_EQ(CurrentDistroType, 1);
    EXPECT_EQ(CurrentCableType, 1);
    EXPECT_EQ(CurrentLibrarySymbol, 0);
    EXPECT_EQ(CurrentSymbolPlacement, 0);
    EXPECT_EQ(DefaultViewXSection, -1);
    EXPECT_EQ(DefaultViewFront, -1);
    EXPECT_EQ(DrawTool, kDrawCable);
    EXPECT_EQ(EditTool, 3);
}

TEST(CurrentStateTest, PromptTextOfTheRunningTool) {
    ResetProgramState();
    struct Case {
        int16_t edit, draw;
        int32_t id;
    };
    // Both tools decide the text. With EditTool 0 the grip gives 4452, but with EditTool 3 the
    // same grip gives 4358. An id of 0, as for the polyline, means there is no prompt.
    const Case cases[] = {{0, kDrawGrip, 4452},  {0, kDrawInstrument, 4380}, {0, kDrawRuler, 4393},
                          {0, kDrawImage, 4450}, {3, kDrawGrip, 4358},       {-2, kDrawLine, 4353},
                          {0, kDrawPolyline, 0}};
    for (const Case& c : cases) {
        EditTool = c.edit;
        DrawTool = c.draw;
        EXPECT_EQ(ToolPromptTextId(), c.id) << c.edit << " " << c.draw;
    }
}

TEST(CurrentStateTest, DrawingCountBelowOneBecomesOne) {
    ResetProgramState();
    struct Case {
        const char* stored;
        const char* after;
        int32_t value;
    };
    // The text is replaced only when its number is below 1, and "abc" counts as such. A valid text
    // stays exactly as it was: " 4 " keeps its blanks and still gives the value 4.
    const Case cases[] = {{"", "1", 1},  {"0", "1", 1},     {"-2", "1", 1},  {"abc", "1", 1},
                          {"3", "3", 3}, {" 4 ", " 4 ", 4}, {"20", "20", 20}};
    for (const Case& c : cases) {
        DrawingCount = c.stored;
        // Must run before the two checks, which look at the repaired text and the value read from
        // it.
        NormalizeDrawingCount();
        EXPECT_EQ(DrawingCount, c.after) << c.stored;
        EXPECT_EQ(DrawingCountValue(), c.value) << c.stored;
    }
}

}  // namespace
