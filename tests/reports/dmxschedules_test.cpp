// The DMX accessory schedule and the moving fixture schedule: one line per accessory or mover,
// in their orders, with their DMX cells, and the design's order left alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "reports/listrun.h"
#include "reports/reportcanvas.h"
#include "reports/reports_testing.h"

namespace {

using reporttest::Kind;

// Builds a four-unit design in the global tables and checks two DMX schedules by printing them to
// a recording canvas. SetUp fills positions, fixture types, units and the bus count afresh for
// each test; a test may then change those globals before it prints. The expected rows pair each
// text with its x position, so a wrong column fails as surely as a wrong word. The last test looks
// at the raw text sequence instead, to follow a page break.
class DmxSchedules : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        LoadReportDefsSorted();
        LightingPositions.ReDim(2);
        // Too long for its column, so the expected cells end in an ellipsis (the UTF-8 bytes E2 80
        // A6).
        LightingPositions(1).Name = "Electric 12 upstage long";
        LightingPositions(2).Name = "Boom";
        FixtureTypes.ReDim(2);
        // The leading spaces must go before the cut to 17 characters, which then keeps "VL3500
        // Wash with " including its last space.
        FixtureTypes(1).Model = "  VL3500 Wash with a very long model name";
        FixtureTypes(1).NumDMXCh = 16;
        FixtureTypes(2).NumDMXCh = 0;
        Instruments.ReDim(4);
        Instrument& scroller = Instruments(1);
        scroller.Number = "4";
        scroller.HolderNumber = 1;
        scroller.Accessory = "ZN";
        scroller.AccessoryPatches(1).Name = "Scroller";
        scroller.AccessoryPatches(1).Bus = "2";
        scroller.AccessoryPatches(1).DMXAddr = "101";
        // The padding is deliberate: the schedule is expected to show "45".
        scroller.AccessoryPatches(1).StartChan = " 45 ";
        scroller.AccessoryPatches(4).Name = "Wheel";
        scroller.AccessoryPatches(4).Bus = "01";
        // Address "0" means no DMX cell, even though a bus is set.
        scroller.AccessoryPatches(4).DMXAddr = "0";
        Instrument& lower = Instruments(2);
        // A lower number than the scroller's "4", so sorting the table itself by number would swap
        // these two units.
        lower.Number = "2";
        lower.Accessory = "n";  // no slot
        Instrument& moverB = Instruments(3);
        moverB.Number = "30";
        moverB.Type = 1;
        moverB.Automated = -1;
        moverB.HolderNumber = 1;
        // Stored ahead of moverA but with the higher address. Position and bus are equal, so only
        // the address can put moverA first. With 16 channels the range ends at 201 + 16 - 1 = 216.
        moverB.DMXAssign = 201;
        moverB.DMXUniverse(1) = "2";
        Instrument& moverA = Instruments(4);
        moverA.Number = "31";
        moverA.Type = 1;
        moverA.Automated = -1;
        moverA.HolderNumber = 1;
        moverA.DMXAssign = 101;
        moverA.DMXUniverse(1) = "2";
        moverA.Purpose(1) = " Spot ";
        // With two buses the address cells carry the bus, as in "2.101".
        NumDMXBus = 2;
    }
    static std::vector<ReportCells> Rows(const RecordingReportCanvas& canvas) {
        return LinesBelowTheBand(canvas);
    }
};

TEST_F(DmxSchedules, AccessoryScheduleListsEachAccessoryInSlotOrder) {
    // A copy taken before printing, to compare with the table afterwards.
    const auto before = Instruments;
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintDmxAccessorySchedule(canvas);
    // Unit 300, Channel 1740, DMX 3180, Cir 3880, Location 4580, Inst 6020, Purpose 6720,
    // Notes 8880. The scroller (slot 1) before the wheel (slot 4); address 0 prints nothing.
    EXPECT_EQ(Rows(canvas), (std::vector<ReportCells>{
                                {{"Scroller", 300},
                                 {"45", 1740},
                                 {"2.101", 3180},
                                 {"Electric 12"
                                  "\xE2\x80\xA6",
                                  4580},
                                 {"4", 6020}},
                                {{"Wheel", 300},
                                 {"Electric 12"
                                  "\xE2\x80\xA6",
                                  4580},
                                 {"4", 6020}},
                            }));
    const std::vector<std::string> texts = canvas.Texts();
    // The match is on the whole string, including the two spaces after "is".
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Note: DMX column format is  (DMXBUS).(Start DMX Address)"),
              texts.end());
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        EXPECT_EQ(Instruments(i).Number, before(i).Number);
}

TEST_F(DmxSchedules, MovingFixtureScheduleOrdersByPositionBusAndAddress) {
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintMovingFixtureSchedule(canvas);
    // Location 300, Inst 1740, Type 2440, DMX 4600, thru 5300, Cir 6000, Purpose 6700,
    // Notes 8860, Chan 11020. Names cut to 16 and models, trimmed, to 17 characters.
    EXPECT_EQ(Rows(canvas), (std::vector<ReportCells>{
                                {{"Electric 12"
                                  "\xE2\x80\xA6",
                                  300},
                                 {"31", 1740},
                                 {"VL3500 Wash with ", 2440},
                                 {"2.101", 4600},
                                 {"116", 5300},
                                 {"Spot", 6700}},
                                {{"Electric 12"
                                  "\xE2\x80\xA6",
                                  300},
                                 {"30", 1740},
                                 {"VL3500 Wash with ", 2440},
                                 {"2.201", 4600},
                                 {"216", 5300}},
                            }));
    // With a single bus the prefix is dropped, so "2.101" becomes "101".
    NumDMXBus = 1;
    // Drops the first run's items, so that front() below reads the second run.
    canvas.ClearItems();
    PrintMovingFixtureSchedule(canvas);
    // Index 3 is the DMX cell, after location, unit number and type.
    EXPECT_EQ(Rows(canvas).front().at(3), (std::pair<std::string, float>{"101", 4600}));
}

TEST_F(DmxSchedules, PrinterContinuesWithThePageLineAndTheTitle) {
    Instruments.ReDim(60);
    // Adds 56 units with an accessory each, enough to overflow the shorter page used below.
    for (int i = 5; i <= 60; ++i) {
        Instruments(i).Number = std::to_string(i);
        Instruments(i).Accessory = "N";
    }
    auto canvas = RecordingReportCanvas::Printer(15840, 6000);
    PrintDmxAccessorySchedule(canvas);
    const std::vector<std::string> texts = canvas.Texts();
    const auto page = std::find(texts.begin(), texts.end(), "Page2");
    // Must stop the test here when the page line is absent, because the next check dereferences
    // the iterator after it.
    ASSERT_NE(page, texts.end());
    EXPECT_EQ(*(page + 1), "DMX Accessory Schedule");
    EXPECT_EQ(texts.back(), "End of Report");
}

}  // namespace
