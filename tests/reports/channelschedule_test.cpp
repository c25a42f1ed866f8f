// The channel schedule: its rows and their order, the suppress option, and the printed lines
// with a rule and the channel once per channel.
#include "reports/channelschedule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "reports/patchreports.h"
#include "reports/reportcanvas.h"
#include "reports/reports_testing.h"

namespace {

using reporttest::Kind;

// Builds a plot of six instruments in the global tables and checks the channel and group schedules
// made from it. Units 1 to 4 have one circuit each, unit 5 has two circuits and a patched
// accessory, and unit 6 is automated and takes a range of DMX channels. The tests follow the path
// of the report: fill the rows from the tables, sort them in place, then print onto a canvas that
// records each item. Because the filling reads the globals, a test changes them before it fills.
class ChannelSchedule : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        LoadReportDefsSorted();
        FixtureTypes.ReDim(3);
        FixtureTypes(1).Manuf = "ETC";
        FixtureTypes(1).Model = "S4";
        FixtureTypes(1).NumCircuits = 1;
        FixtureTypes(2).Manuf = "Altman";
        FixtureTypes(2).Model = "Cyc";
        FixtureTypes(2).NumCircuits = 2;
        FixtureTypes(3).NumCircuits = 1;
        // With the start address 1 set below, 16 channels end at 1 + 16 - 1 = 16, which gives the
        // dimmer text 1-16.
        FixtureTypes(3).NumDMXCh = 16;
        GroupNames.ReDim(1);
        GroupNames(1) = "Warm";
        Instruments.ReDim(6);
        // 12 stands before 5 so that an order by value differs from both the gathered order and an
        // order by text; B3 and the blank try the two ends of the sort.
        const char* channels[] = {"12", "5", "B3", ""};
        for (int i = 1; i <= 4; ++i) {
            Instruments(i).Number = std::to_string(i);
            Instruments(i).Type = 1;
            Instruments(i).ChannelNumber(1) = channels[i - 1];
        }
        Instruments(1).GroupNumber(1) = 7;  // beyond the group names
        Instrument& cyc = Instruments(5);
        cyc.Number = "5";
        cyc.Type = 2;
        cyc.ChannelNumber(1) = "30";
        cyc.ChannelNumber(2) = "31";
        cyc.Accessory = "N";
        cyc.AccessoryPatches(1).StartChan = "40";
        cyc.AccessoryPatches(1).DMXAddr = "12";
        Instrument& mover = Instruments(6);
        mover.Number = "6";
        mover.Type = 3;
        mover.Automated = -1;
        mover.DMXAssign = 1;
        mover.ChannelNumber(1) = "100";
    }
    // Joins each row's channel and unit suffix, so that the circuits of a unit with several can be
    // told apart: 30-A and 31-B. Rows without a suffix show the bare channel.
    static std::vector<std::string> Channels(const std::vector<ScheduleRow>& rows) {
        std::vector<std::string> channels;
        for (const ScheduleRow& row : rows) channels.push_back(row.ChannelText + row.UnitSuffix);
        return channels;
    }
};

TEST_F(ChannelSchedule, RowsPerCircuitAndAccessoryInChannelOrder) {
    std::vector<ScheduleRow> rows = FillChannelScheduleRows(false);
    // The cyc's accessory row follows each of its two circuits.
    EXPECT_EQ(Channels(rows),
              (std::vector<std::string>{"12", "5", "B3", "", "30-A", "40", "31-B", "40", "100"}));
    // Group 7 has no name in a table of one, so the row's text is blank; only the row is changed,
    // as the next check shows.
    EXPECT_EQ(rows[0].GroupText, "");
    EXPECT_EQ(Instruments(1).GroupNumber(1), 7) << "the design keeps its group number";
    EXPECT_EQ(rows[8].DimmerText, "1-16");
    ChannelSort(rows);
    // Blank channels come first, then numbers by value, 5 before 12, then B3. The two rows of
    // channel 40 end up side by side, which printing needs in order to show the channel once.
    EXPECT_EQ(Channels(rows),
              (std::vector<std::string>{"", "5", "12", "30-A", "31-B", "40", "40", "100", "B3"}));
    // With -1 here the mover's text is its start address alone, 1 in place of 1-16. The rows must
    // be filled again, since the text is made at that time.
    DisplayPreferences(1).ShowDMXEndAddrRpt = -1;
    EXPECT_EQ(FillChannelScheduleRows(false)[8].DimmerText, "1");
}

TEST_F(ChannelSchedule, SuppressLeavesOutBlankChannelsButKeepsPatchedAccessories) {
    // A single space counts as blank. The row 30-A goes, as does unit 4 with its empty channel,
    // but the accessory row on 40 that followed 30-A stays because it has a channel of its own.
    Instruments(5).ChannelNumber(1) = " ";
    const std::vector<ScheduleRow> rows = FillChannelScheduleRows(true);
    EXPECT_EQ(Channels(rows),
              (std::vector<std::string>{"12", "5", "B3", "40", "31-B", "40", "100"}));
}

TEST_F(ChannelSchedule, EachChannelGetsOneRuleAndIsPrintedOnce) {
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintChannelSchedule(canvas, false);
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "40"), 1)
        << "two rows on channel 40, printed once";
    int rules = 0;
    for (const RecordedItem& item : canvas.Items()) rules += item.kind == Kind::Line;
    // Channels "", 5, 12, 30, 31, 40, 100, B3 and the closing rule.
    EXPECT_EQ(rules, 9);
    EXPECT_EQ(texts.back(), "End of Report");
    EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
}

}  // namespace

namespace {

TEST_F(ChannelSchedule, GroupScheduleFilesEachCircuitUnderItsGroup) {
    // An instrument holds an index into this table, and the names are out of order on purpose:
    // index 1 is named 10 and index 2 is named 2. A sort by index would put 10 first; the expected
    // order goes by the names.
    GroupNames.ReDim(4);
    GroupNames(1) = "10";
    GroupNames(2) = "2";
    GroupNames(3) = "0";
    GroupNames(4) = "Group 1";
    Instruments(1).GroupNumber(1) = 1;  // channel 12
    Instruments(2).GroupNumber(1) = 1;  // channel 5
    Instruments(3).GroupNumber(1) = 2;  // channel B3
    Instruments(4).GroupNumber(1) = 3;  // the group named 0
    Instruments(5).GroupNumber(1) = 4;
    Instruments(5).GroupNumber(2) = 4;
    NumDMXBus = 2;
    // Bus 2 goes in front of the address range with a point: 2.1-16.
    Instruments(6).DMXUniverse(1) = "2";
    std::vector<ScheduleRow> rows = FillGroupScheduleRows();
    EXPECT_EQ(rows.back().DimmerText, "2.1-16");
    GroupSort(rows);
    std::vector<std::string> order;
    for (const ScheduleRow& row : rows)
        order.push_back(row.GroupText + ":" + row.ChannelText + row.UnitSuffix);
    // Ungrouped lines (the accessory rows and the mover) first, then groups 0, 2, 10 by value
    // and "Group 1"; within a group channels by value.
    EXPECT_EQ(order, (std::vector<std::string>{":40", ":40", ":100", "0:", "2:B3", "10:5", "10:12",
                                               "Group 1:30-A", "Group 1:31-B"}));
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintGroupSchedule(canvas);
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Group 1"), 1)
        << "the name once, on the group's first line";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "0"), texts.end()) << "a group named 0 prints";
    EXPECT_EQ(texts.back(), "End of Report");
}

}  // namespace

namespace {

// The channel and group schedules and the patch lists walk the same circuits: a deleted
// instrument and one whose type is not in the library give no line, and a type of more than
// twelve circuits gives twelve.
TEST_F(ChannelSchedule, DeletedAndUntypedInstrumentsGiveNoLineAndCircuitsStopAtTwelve) {
    // The preserving form keeps the three types and six instruments of SetUp, so the new units are
    // tried among ordinary ones.
    FixtureTypes.ReDimPreserve(4);
    FixtureTypes(4).NumCircuits = 14;
    Instruments.ReDimPreserve(9);
    const struct {
        const char* number;
        int16_t type;
        int16_t flag;
    } extra[] = {{"7", 1, -1}, {"8", 9, 0}, {"9", 4, 0}};
    // Unit 7 is flagged as deleted, unit 8 has type 9 in a library of four, and unit 9 has the
    // type of 14 circuits.
    for (int i = 0; i < 3; ++i) {
        Instrument& unit = Instruments(7 + i);
        unit.Number = extra[i].number;
        unit.Type = extra[i].type;
        unit.Flag = extra[i].flag;
        for (int k = 1; k <= kInstrumentCircuits; ++k) {
            // Steps of 20 keep the numbers of the three units apart. Unit 9 has i = 2, so its
            // first twelve dimmers are 341 to 352, and a stray row shows by its number which unit
            // it came from.
            unit.ChannelNumber(k) = std::to_string(200 + 20 * i + k);
            unit.DimmerNumber(k) = static_cast<int16_t>(300 + 20 * i + k);
            unit.CircuitNumber(k) = std::to_string(400 + 20 * i + k);
        }
    }
    auto unitsOf = [](const std::vector<ScheduleRow>& rows) {
        std::vector<std::string> units;
        for (const ScheduleRow& row : rows)
            if (row.UnitText == "7" || row.UnitText == "8" || row.UnitText == "9")
                units.push_back(row.UnitText + row.UnitSuffix);
        return units;
    };
    std::vector<std::string> twelve;
    for (char letter = 'A'; letter <= 'L'; ++letter) twelve.push_back(std::string("9-") + letter);
    EXPECT_EQ(unitsOf(FillChannelScheduleRows(false)), twelve);
    EXPECT_EQ(unitsOf(FillGroupScheduleRows()), twelve);
    for (PatchKind kind :
         {PatchKind::ChannelDimmer, PatchKind::DimmerCircuit, PatchKind::DimmerChannel}) {
        // The units of SetUp have no dimmers, so unit 9 alone should appear in the patch lists,
        // whichever kind is asked for.
        std::vector<int32_t> dimmers;
        for (const PatchRow& row : GatherPatchRows(kind)) dimmers.push_back(row.dimmer);
        std::vector<int32_t> expected;
        for (int k = 1; k <= 12; ++k) expected.push_back(340 + k);
        EXPECT_EQ(dimmers, expected) << static_cast<int>(kind);
    }
}

}  // namespace
