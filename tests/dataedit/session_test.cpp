// One run of the data editor as its window drives it: opening, the pickers, the tools that mark
// the grid changed, a tab change and the commit with its list of failures.
#include "dataedit/session.h"

#include <gtest/gtest.h>

#include "dataedit/dataedit_design.h"
#include "model/currentstate.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"

namespace dataedittest {
namespace {

class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override { SmallDesign(); }
};

TEST_F(SessionTest, OpeningChangesNothingInTheDesign) {
    NumDMXBus = 0;
    Instruments(kUnit5).Accessory = "N9";                 // a slot without a name
    std::swap(Instruments(kUnit7), Instruments(kUnit5));  // not in the editor's order
    const VbArray<Instrument> before = Instruments;
    DataEditSession session;
    for (int16_t t = 0; t < kDataTypes; ++t) session.SelectTable(t);
    EXPECT_EQ(session.Buses(), 1);
    EXPECT_EQ(NumDMXBus, 0);
    for (int32_t i = 1; i <= before.UBound(); ++i)
        EXPECT_RECORD_EQ(Instruments(i), before(i), kInstrumentKeys);
    EXPECT_FALSE(session.DataChanged);
}

TEST_F(SessionTest, PickersWriteTheSelectedRowsOfTheColumn) {
    DataEditSession session;
    session.selection = {1, 3, 3, 3};  // the first gel of 12-A .. 12-C
    session.PickGel("L201", false);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(session.grid.Text(r, 3), "L201");
        EXPECT_EQ(session.grid.Cell(r, 3).back, 120u | 160u << 8 | 255u << 16);
    }
    EXPECT_TRUE(session.DataChanged);
    // A gel the inventory lacks shows no colour, not another gel's.
    session.selection = {0, 3, 0, 3};
    session.PickGel("R999", false);
    EXPECT_EQ(session.grid.Cell(0, 3).back, 0u);
    session.PickGel("", true);
    EXPECT_EQ(session.grid.Text(0, 3), "");
    EXPECT_EQ(session.grid.Cell(0, 3).back, 0xFFFFFFu);

    // A gobo picked into the combined cell shows it as gate 1 with the unit's other gobos.
    session.selection = {0, 5, 0, 5};
    session.PickGobo("Dots", false);
    EXPECT_EQ(session.grid.Text(0, 5), "Dots/Bars/Wide[Dots]");
    session.selection = {0, 6, 1, 6};
    session.PickGroup("Back", false);
    EXPECT_EQ(session.grid.Text(1, 6), "Back");

    // A fixture type: pending for the rows' units; the unit that has it already is left alone.
    session.selection = {0, 2, 1, 2};
    session.PickFixtureType(kSpot);
    EXPECT_EQ(session.grid.Text(1, 2), "Source Four 26");
    EXPECT_EQ(session.PendingTypes[kUnit12], kSpot);
    EXPECT_TRUE(session.TypeChanged);

    EXPECT_TRUE(session.Commit());
    EXPECT_EQ(DesignModified, -1);
    EXPECT_EQ(Instruments(kUnit12).GelNumber(1), "L201");
    EXPECT_EQ(Instruments(kUnit12).GelNumber(3), "L201");
    EXPECT_EQ(Instruments(kUnit7).GelNumber(1), "");
    EXPECT_EQ(Instruments(kUnit7).Gobo(1), "Dots");
    EXPECT_EQ(Instruments(kUnit7).Gobo(2), "Bars/Wide");
    EXPECT_EQ(Instruments(kUnit12).GroupNumber(1), 2);
    EXPECT_EQ(Instruments(kUnit12).Type.ToLong(), kSpot);
    EXPECT_FALSE(session.DataChanged);
}

TEST_F(SessionTest, TheMovingTypeFillsTheChannelCountOnTheAutomatedTable) {
    DataEditSession session;
    session.SelectTable(dtAutomated);
    session.selection = {0, 2, 0, 2};  // the strip
    session.PickFixtureType(kMover);
    EXPECT_EQ(session.grid.Text(0, 8), "16");
}

TEST_F(SessionTest, ATabChangeDropsTheSelectionAndUnsavedTypes) {
    DataEditSession session;
    session.selection = {0, 2, 0, 2};
    session.PickFixtureType(kMover);
    session.SelectTable(dtConventional);
    EXPECT_TRUE(session.selection.Empty());
    EXPECT_FALSE(session.TypeChanged);
    EXPECT_FALSE(session.DataChanged);
    session.Commit();
    EXPECT_EQ(Instruments(kUnit7).Type.ToLong(), kSpot);
}

TEST_F(SessionTest, CommitListsEveryFailureInOneMessage) {
    DataEditSession session;
    for (int r = 0; r < 7; ++r) session.grid.Cell(r, 9).text = "70000";
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    session.Commit();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    const std::string& text = ui.Prompts()[0].text;
    EXPECT_EQ(text.rfind("Some changes could not be stored:", 0), 0u);
    // Each unit named with its position: every position may have a unit of that number.
    for (const char* unit : {"Unit 7 on Electric 1,", "Unit 12 on Electric 1,",
                             "Unit 101 on Truss,", "Unit S1 on Truss,", "Unit 5 on Boom SL,"})
        EXPECT_NE(text.find(unit), std::string::npos) << unit;
    EXPECT_EQ(Instruments(kUnit7).DimmerNumber(1), 10);
}

TEST_F(SessionTest, ToolsMarkTheGridChangedWhenTheyChangeIt) {
    NumDMXBus = 1;  // no bus cells to mend
    DataEditSession session;
    session.selection = {0, 7, 0, 7};
    session.Clear();  // one cell: nothing
    EXPECT_FALSE(session.DataChanged);
    session.CopySymbolNames();
    EXPECT_TRUE(session.DataChanged);
    session.SelectTable(dtDmxUniverses);
    session.CheckPatch();  // nothing to mend
    EXPECT_FALSE(session.DataChanged);
    session.SelectTable(dtLightingPositions);
    session.selection = {2, 0, 2, 2};
    session.MoveSelection(true);
    EXPECT_EQ(session.grid.Text(1, 2), "Boom SL");
    EXPECT_EQ(session.selection.row, 1);
    EXPECT_TRUE(session.DataChanged);
    session.ReloadTable();  // Reset
    EXPECT_EQ(session.grid.Text(2, 2), "Boom SL");
}

}  // namespace

}  // namespace dataedittest
