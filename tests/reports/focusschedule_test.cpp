// The focus schedule: its cell texts, the measured distances and focus points, the weight band
// between position groups, the printer's page lines and the large generated design.
#include "reports/focusschedule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "largedesign.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "reports/reportcanvas.h"
#include "reports/reports_testing.h"

namespace {

using reporttest::Kind;

// Sets up three instruments that take different paths: a three-circuit strip on a pipe, a moving
// fixture on a truss, and one with no position. The cell, distance and print tests all rely on
// these numbers, so changing one usually means recalculating several expected texts.
class FocusSchedule : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        LoadReportDefsSorted();
        FixtureTypes.ReDim(2);
        FixtureTypes(1).Manuf = "ETC";
        FixtureTypes(1).Lamp = "HPL575";
        FixtureTypes(1).NumLamps = 2;
        FixtureTypes(1).NumCircuits = 3;
        FixtureTypes(2).NumCircuits = 1;
        FixtureTypes(2).NumDMXCh = 16;
        Lamps.ReDim(1);
        Lamps(1).Code = "HPL575";
        Lamps(1).Wattage = 575;
        // Focus points are measured from this origin. The strip's focus at 600, 240 lies 120
        // inches to one side and 240 inches up, which gives L10 and +20; the mover's focus at 480,
        // 480 falls on the origin and reads CL both ways.
        DrawingSheets(1).MeasX = 480;
        DrawingSheets(1).MeasY = 480;
        LightingPositions.ReDim(2);
        LightingPositions(1).Number = 1;
        LightingPositions(1).Name = "1st Electric";
        LightingPositions(1).Type = 1;
        LightingPositions(2).Number = 2;
        LightingPositions(2).Name = "Truss";
        LightingPositions(2).Type = 2;
        LightingPositions(2).Sections = 4;
        LightingPositions(2).Weight = 25;
        Instruments.ReDim(3);
        Instrument& strip = Instruments(1);
        strip.Number = "5";
        strip.Type = 1;
        strip.Page = 1;
        strip.HolderNumber = 1;
        strip.X = -66;
        strip.FocusX = 600;
        strip.FocusY = 240;
        // The strip gets circuits 12, 13 and 14 and channels 5, 0 and 7, so the middle circuit has
        // no real channel.
        for (int k = 1; k <= 3; ++k) {
            strip.CircuitNumber(k) = std::to_string(11 + k);
            strip.ChannelNumber(k) = k == 2 ? "0" : std::to_string(4 + k);
        }
        // The third circuit's dimmer is left unset on purpose for the cell text "101-102-", whose
        // last part is empty.
        strip.DimmerNumber(1) = 101;
        strip.DimmerNumber(2) = 102;
        strip.FocusStatus = "Partly Focused";
        strip.FocusBeam = 3;
        strip.FocusEdge = 3;
        Instrument& mover = Instruments(2);
        mover.Number = "9";
        mover.Type = 2;
        mover.Page = 1;
        mover.HolderNumber = 2;
        mover.Automated = -1;
        mover.DMXAssign = 101;
        mover.ChannelNumber(1) = "0";
        mover.X = 54;
        mover.FocusX = 480;
        mover.FocusY = 480;
        mover.FocusStatus = "Focused";
        Instrument& loose = Instruments(3);
        loose.Number = "1";
        loose.Type = 2;
        loose.Page = 1;
        loose.Position = "";
        loose.FocusStatus = "50";
    }
    // Returns the first text item that matches exactly, or null when there is none. The pointer
    // leads into the canvas's own list, so it must not outlive the canvas.
    static const RecordedItem* Find(const RecordingReportCanvas& canvas, const std::string& text) {
        for (const RecordedItem& item : canvas.Items())
            if (item.kind == Kind::Text && item.text == text) return &item;
        return nullptr;
    }
    // Collects the texts of one printed row from left to right. The y values are compared exactly,
    // which works when y is taken from an item of the same row, as the caller does.
    static ReportCells LineAt(const RecordingReportCanvas& canvas, float y) {
        ReportCells line;
        for (const RecordedItem& item : canvas.Items())
            if (item.kind == Kind::Text && item.y == y) line.emplace_back(item.text, item.x);
        std::stable_sort(line.begin(), line.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        return line;
    }
};

// Column 5 shares the load among the circuits: two lamps of 575 make 1150, and over three circuits
// that is 383.33. In column 10 a zero channel among several becomes "__", yet the mover's single
// zero stays "0". No value at all (columns 13 and 1) differs from an empty text, which is what a
// status of "Focused" gives.
TEST_F(FocusSchedule, CellTextsOfTheListedCases) {
    const Instrument& strip = Instruments(1);
    const struct {
        int column;
        std::optional<std::string> text;
    } cases[] = {{2, "5"},
                 {5, " 383.333333333333 "},
                 {7, "Partly Focused"},
                 {8, "12-13-14"},
                 {9, "101-102-"},
                 {10, "5-__-7"},
                 {11, "   --"},
                 {17, "Sharp"},
                 {13, std::nullopt},
                 {1, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(FocusScheduleCell(strip, c.column), c.text) << c.column;
    EXPECT_EQ(FocusScheduleCell(Instruments(2), 9), "101-116");
    EXPECT_EQ(FocusScheduleCell(Instruments(2), 10), "0");
    EXPECT_EQ(FocusScheduleCell(Instruments(2), 7), "");
    EXPECT_EQ(FocusScheduleCell(Instruments(3), 7), "50.0");
    Instruments(3).FocusStatus.clear();
    EXPECT_EQ(FocusScheduleCell(Instruments(3), 7), "Not Focused");
}

TEST_F(FocusSchedule, DistancesAndFocusPointsInBothMeasures) {
    EXPECT_EQ(FocusDistanceText(Instruments(1)), "R6.0 ft");  // 66 inches left: round(5.5) = 6
    EXPECT_EQ(FocusDistanceText(Instruments(2)), "L4.0 ft");  // 54 inches right: round(-4.5) = -4
    EXPECT_EQ(FocusUpDownText(Instruments(1)), "+20");
    EXPECT_EQ(FocusLeftRightText(Instruments(1)), "L10");
    EXPECT_EQ(FocusUpDownText(Instruments(2)), "CL");
    EXPECT_EQ(FocusLeftRightText(Instruments(2)), "CL");
    // Five inches is 0.42 of a foot and rounds to 0, so the distance reads as centre although the
    // unit is slightly off it.
    Instruments(2).X = 5;
    EXPECT_EQ(FocusDistanceText(Instruments(2)), "CL");
    MeasureSystem = 2;
    // The metric text follows from the rounded feet: 5.5 ft becomes 6 ft, which is 1.83 m and
    // prints as 1.8. Converting the 66 inches directly would give 1.68 m and print 1.7, so the
    // order of rounding and conversion matters.
    EXPECT_EQ(FocusDistanceText(Instruments(1)), "R1.8 m");
    EXPECT_EQ(FocusUpDownText(Instruments(1)), "+6");
    EXPECT_EQ(FocusLeftRightText(Instruments(1)), "L3");
}

TEST_F(FocusSchedule, RowsGroupsAndTheMetricWeightBand) {
    MeasureSystem = 2;
    // The page is 11 by 8.5 inches in twips, at 1440 to the inch, and the column positions below
    // use the same unit.
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintFocusSchedule(canvas);
    // Default columns: Inst 300, Distance 1000, Focus Status 1700, Axis 3140, Chan 3840,
    // Color 4540, U/D 5980, L/R 6680, Focus Notes 7380, Focus 9540.
    const RecordedItem* strip = Find(canvas, "5");
    ASSERT_NE(strip, nullptr);
    // Colour and focus notes have no entry because the strip has none, so an empty cell draws no
    // text item at all.
    EXPECT_EQ(LineAt(canvas, strip->y), (ReportCells{{"5", 300},
                                                     {"R1.8 m", 1000},
                                                     {"Partly Focus"
                                                      "\xE2\x80\xA6",
                                                      1700},  // cut, with its mark
                                                     {"   --", 3140},
                                                     {"5-__-7", 3840},
                                                     {"+6", 5980},
                                                     {"L3", 6680},
                                                     {"Sharp", 9540}}));
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_EQ(texts.front(), "Focus Schedule") << "the print run prints the page header";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Location: "), texts.end())
        << "element 1 opens a group";
    // The truss group follows the electric: its band carries the electric's own weight (0 lb).
    EXPECT_NE(std::find(texts.begin(), texts.end(), ".0 kg"), texts.end());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Total Pipe Weight"), 1);
    EXPECT_EQ(texts.back(), "End of Report");
    EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
}

TEST_F(FocusSchedule, LargeDesignPrintsEveryUnitAndBreaksPages) {
    // This replaces the small design from SetUp, so the counts below are taken from the generated
    // instruments and not from fixed numbers.
    largedesign::GenerateLargeDesign();
    InitAccessoryTable();
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintFocusSchedule(canvas);
    int live = 0;
    // Instruments with a nonzero Flag get no row, so they are left out of the expected count;
    // element 0 is skipped as well.
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) live += Instruments(i).Flag == 0;
    // Pages start at 1 because a NewPage item marks the change to a further page, and the first
    // page has none.
    int rules = 0, pages = 1;
    for (const RecordedItem& item : canvas.Items()) {
        rules += item.kind == Kind::Line;
        pages += item.kind == Kind::NewPage;
        if (item.kind == Kind::Text) {
            EXPECT_LE(item.y, 12240) << item.text;
        }
    }
    EXPECT_EQ(rules, live + 1) << "a rule under each row and the closing rule";
    EXPECT_GT(pages, 10);
    EXPECT_NE(Find(canvas, "Page 2"), nullptr);
}

}  // namespace
