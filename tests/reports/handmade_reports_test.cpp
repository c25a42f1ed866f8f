// The reports and the report export of a small hand-made design whose numbers order differently
// as text and as numbers: every block that sorts channels, dimmers, circuits, buses, groups or
// unit numbers is compared with its table written out by hand, read back with a CSV reader; the
// printed group schedule, patch, dimmer loading, component list and control summary on the
// recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "model/currentstate.h"
#include "reports/channelschedule.h"
#include "reports/controlsummary.h"
#include "reports/dimmerload.h"
#include "reports/export_readback.h"
#include "reports/exportreports.h"
#include "reports/handmade_design.h"
#include "reports/listrun.h"
#include "reports/patchreports.h"
#include "reports/reportcanvas.h"
#include "reports/reportrun.h"
#include "reports/reports_testing.h"
#include "reports/schedulecells.h"

namespace {

class HandmadeDesign : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        LoadReportDefsSorted();
        handmade::BuildDesign();
    }
    // The export of the ticked reports, written to a file and read back with Python's csv module.
    std::vector<ExportRecord> Exported(std::initializer_list<int> reports) {
        ReportChoices choices;
        for (int report : reports) choices.ticked[static_cast<size_t>(report)] = true;
        const std::filesystem::path file = folder_ / "handmade.txt";
        std::ofstream(file, std::ios::binary)
            << vb::Utf8ToCp1252(BuildReportExport(choices, "12/17/2026"));
        return ReadBackWithPython(file);
    }
    // The export of every block these tests read, of the design as built: read back once (the
    // reader takes a while to start), as every test builds the same design.
    const std::vector<ExportRecord>& ExportedDesign() {
        static const std::vector<ExportRecord> records =
            Exported({4, 5, 10, 11, 12, 13, 14, 15, 18, 20});
        return records;
    }
};

using Rows = std::vector<ExportRecord>;

// Channels by number with a letter right after its number (5, 5A, 6), a channel of one blank
// first; circuits by number, a circuit that is no number after them; dimmer 15 of bus 1 and of
// bus 2 apart.
TEST_F(HandmadeDesign, PatchExportsOrderNumbersAsNumbersAndKeepBusesApart) {
    const std::vector<ExportRecord>& records = ExportedDesign();
    EXPECT_EQ(BlockRows(records, {"Channel -> Dimmer Patch"}, {"Channel", "Dimmer Numbers"}),
              handmade::ChannelDimmerRecords());
    EXPECT_EQ(BlockRows(records, {"Dimmer -> Circuit Patch"}, {"Dimmer", "Circuit Numbers"}),
              (Rows{{"1.3", "95"},
                    {"1.10", "9"},
                    {"1.11", "100"},
                    {"1.12", "96"},
                    {"1.13", "97"},
                    {"1.14", "99"},
                    {"1.15", "94,A1"},
                    {"2.15", "94A"},
                    {"2.16", "10"},
                    {"2.22", "98"}}));
    EXPECT_EQ(BlockRows(records, {"Dimmer -> Channel Patch"}, {"Dimmer", "Channel"}),
              (Rows{{"1.3", "5A"},
                    {"1.10", "10"},
                    {"1.11", "6"},
                    {"1.12", "10000"},
                    {"1.13", "10"},
                    {"1.15", "5,2000"},
                    {"2.15", "5"},
                    {"2.16", "100"},
                    {"2.22", "100"}}));
}

// Groups 2, 10 and Front by number then text (the group named 0 is left out); within a group
// channels by number, bus 1 before bus 2 for dimmer 15; the accessories, which belong to no
// group, first.
TEST_F(HandmadeDesign, GroupScheduleExportOrdersGroupsChannelsAndBuses) {
    const Rows rows =
        BlockRows(ExportedDesign(), {"Group Schedule"},
                  {"Group", "Channel", "Dimmer", "Circuit", "Inst", "Location", "Instrument Type",
                   "Watts", "Color", "Pattern", "Purpose", "Notes"});
    Rows keys;
    for (const ExportRecord& row : rows) keys.push_back({row[0], row[1], row[2], row[3], row[4]});
    EXPECT_EQ(keys, (Rows{{"", " ", "14", "99", "40"},
                          {"", "   6", "11", "100", "41"},
                          {"", "  59", "49", "C9", "9"},
                          {"", " 510", "410", "C10", "10"},
                          {"", " 512", "2.412", "C12", "12"},
                          {"2", "   5A", "3", "95", "3"},
                          {"", "2000", "15", "A1", "12"},
                          {"10", "  10", "10", "9", "10"},
                          {"", " 301", "2.1 > 16", "", "30"},
                          {"", " 302", "201 > 216", "", "31"},
                          {"", " 303", "17 > 32", "", "9"},
                          {"Front", "   5", "15", "94", "1"},
                          {"", "   5", "2.15", "94A", "2"},
                          {"", "  10", "13", "97", "20-B"},
                          {"", " 100", "2.22", "98", "20-C"},
                          {"", "10000", "12", "96", "20-A"}}));
}

// Movers by position, bus and address (bus 1 before bus 2 whatever the address); DMX
// accessories by position and unit number (9, 10, 12).
TEST_F(HandmadeDesign, MoverAndAccessoryExportsOrderBusesAndUnitsAsNumbers) {
    const std::vector<ExportRecord>& records = ExportedDesign();
    EXPECT_EQ(BlockRows(records, {"Moving Fixture Schedule"},
                        {"Location", "Inst#", "Type", "Channel", "DMX Ch", "thru", "Circuit",
                         "Purpose", "Notes"}),
              handmade::MovingFixtureRecords());
    EXPECT_EQ(BlockRows(records, {"DMX Accessory Schedule"},
                        {"Unit", "Type", "Channel", "DMX", "Circuit", "Location", "Inst #",
                         "Purpose", "Notes"}),
              (Rows{{"S9", "Color Scroller", "59", "49", "C9", "Box Boom L", "9", "", ""},
                    {"S10", "Color Scroller", "510", "410", "C10", "Box Boom L", "10", "", ""},
                    {"S12", "Color Scroller", "512", "2.412", "C12", "Box Boom L", "12", "", ""}}));
    // The printed schedules list the same units in the same order.
    auto canvas = RecordingReportCanvas::Preview(0, 0, 11, 8.5f);
    PrintMovingFixtureSchedule(canvas);
    PrintDmxAccessorySchedule(canvas);
    std::vector<std::string> units;
    for (const std::string& text : canvas.Texts())
        if (text == "9" || text == "10" || text == "12" || text == "30" || text == "31")
            units.push_back(text);
    EXPECT_EQ(units, (std::vector<std::string>{"9", "31", "30", "9", "10", "12"}));
}

// Dimmer 15 of bus 1 (two units) and of bus 2 (one) have their own rows and totals.
TEST_F(HandmadeDesign, DimmerLoadingExportKeepsTheBusesApart) {
    const std::vector<ExportRecord>& records = ExportedDesign();
    auto at = std::find(records.begin(), records.end(), ExportRecord{"Dimmer Loading Report"});
    ASSERT_NE(at, records.end());
    // The dimmer of each row and each total line, up to the block's closing note.
    std::vector<std::string> dimmerLines;
    for (++at; at != records.end() && !(at->size() == 1 && at->front().rfind("Note:", 0) == 0);
         ++at) {
        if (at->size() == 6 && at->front() != "Dimmer") dimmerLines.push_back(at->front());
        if (at->size() == 1 && at->front().find("Total Load") != std::string::npos)
            dimmerLines.push_back(at->front());
    }
    EXPECT_EQ(dimmerLines, (std::vector<std::string>{"3",
                                                     " 750  Watts   Total Load   ",
                                                     "10",
                                                     " 750  Watts   Total Load   ",
                                                     "11",
                                                     " 750  Watts   Total Load   ",
                                                     "12",
                                                     " 1000  Watts   Total Load   ",
                                                     "13",
                                                     " 1000  Watts   Total Load   ",
                                                     "14",
                                                     " 750  Watts   Total Load   ",
                                                     "15",
                                                     "15",
                                                     " 1500  Watts   Total Load   ",
                                                     "2.15",
                                                     " 750  Watts   Total Load   ",
                                                     "2.16",
                                                     " 750  Watts   Total Load   ",
                                                     "2.22",
                                                     " 1000  Watts   Total Load "}));
}

// The control summary stops at the project's count of racks; the component export finds a
// component by its place in the inventory, the printed list by its ID.
TEST_F(HandmadeDesign, ControlSummaryStopsAtTheRackCountAndComponentsMatchTheirLinks) {
    const std::vector<ExportRecord>& records = ExportedDesign();
    EXPECT_EQ(BlockRows(records, {"Component Inventory Listing"},
                        {"Stock", "Used", "Rent", "Manufacturer", "Name"}),
              (Rows{{"2", "8", "6", "ETC", "Lens Tube"}}));
    EXPECT_EQ(BlockRows(records, {"Rack", "Dimmer", "Wattage"}, {"Rack", "Dimmer", "Wattage"}),
              Rows{})
        << "an empty record follows the header";
    const auto header =
        std::find(records.begin(), records.end(), ExportRecord{"Rack", "Dimmer", "Wattage"});
    ASSERT_NE(header, records.end());
    EXPECT_EQ(*(header + 2), (ExportRecord{"1", "24", "2400"}));
    EXPECT_TRUE((header + 3)->empty()) << "one rack: MAXPACKS is 1";

    auto canvas = RecordingReportCanvas::Preview(0, 0, 8.5f, 11);
    PrintComponentList(canvas);
    PrintControlSummary(canvas);
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_EQ(texts.front(), "Component Inventory");
    const auto iris = std::find(texts.begin(), texts.end(), "Iris");
    ASSERT_NE(iris, texts.end());
    EXPECT_EQ(std::vector<std::string>(iris - 4, iris + 1),
              (std::vector<std::string>{"Lens Tube", "8", "8", "ETC", "Iris"}));
    MAXPACKS = 0;
    EXPECT_TRUE(SummariseRacks().empty());
    MAXPACKS = 2;
    EXPECT_EQ(SummariseRacks().size(), 2u);
}

// Report numbers: empty first, then by their leading number and what follows it, then texts.
TEST(ReportNumbers, OrderByTheirNumberThenWhatFollowsThenAsText) {
    const std::pair<const char*, const char*> before[] = {{"", "0"},
                                                          {"5", "5A"},
                                                          {"5A", "6"},
                                                          {"12A", "13"},
                                                          {"9", "10"},
                                                          {"2000", "10000"},
                                                          {"94", "94A"},
                                                          {"94A", "95"},
                                                          {"999", "A1"},
                                                          {"A1", "B"},
                                                          {"Front", "front"},
                                                          {"05", "5"},
                                                          {"9", "12345678901234567890123"},
                                                          {"5.5", "5A"}};
    for (const auto& [a, b] : before) {
        EXPECT_EQ(CompareNumberTexts(a, b), -1) << a << " before " << b;
        EXPECT_EQ(CompareNumberTexts(b, a), 1) << b << " after " << a;
    }
    EXPECT_EQ(CompareNumberTexts("5A", "5A"), 0);
    EXPECT_EQ(CompareBusTexts("", "1"), 0) << "no bus is bus 1";
    EXPECT_EQ(CompareBusTexts("2", "10"), -1);
    EXPECT_EQ(CompareBusTexts(" 2", "1"), 1);
}

// On paper the group schedule prints its channels with the blanks that align them, and the
// channel patch gives a channel of one blank its line.
TEST_F(HandmadeDesign, PrintedChannelsKeepTheirBlanksAndABlankChannelItsLine) {
    auto group = RecordingReportCanvas::Preview(0, 0, 11, 8.5f);
    PrintGroupSchedule(group);
    std::vector<std::string> channels;
    for (const std::string& text : group.Texts())
        if (text == "   5" || text == "   5A" || text == "  10" || text == "10000" || text == "5" ||
            text == "5A")
            channels.push_back(text);
    EXPECT_EQ(channels,
              (std::vector<std::string>{"   5A", "  10", "   5", "   5", "  10", "10000"}));
    auto patch = RecordingReportCanvas::Preview(0, 0, 8.5f, 11);
    PrintChannelDimmerPatch(patch);
    const std::vector<ReportCells> lines = LinesBelowTheBand(patch);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], (ReportCells{{"1.14,", lines[0][0].second}}))
        << "the channel of one blank: its dimmer alone";
    EXPECT_EQ(lines[1].front().first, "5");
}

// A metric design exports its gel cuts in millimetres: the millimetre sizes where the fixture
// type has them, else its inch sizes in whole millimetres.
TEST_F(HandmadeDesign, MetricGelCutsExportInMillimetres) {
    MeasureSystem = 2;
    Instruments(10).GelNumber(1) = "R02";
    std::vector<std::string> sizes;
    for (const ExportRecord& row : BlockRows(Exported({5}), {"GEL Cut List - Summary"},
                                             {"Qty", "Color", "Size", "Alias", "Name"}))
        sizes.push_back(row[0] + " of " + row[2]);
    EXPECT_EQ(sizes, (std::vector<std::string>{"8 of 159 x 159", "1 of 250 x 250"}));
}

}  // namespace
