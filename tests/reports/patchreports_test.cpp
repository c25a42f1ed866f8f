// The patch reports: one line per dimmer or channel with what is patched to it, half an inch
// apart, numbers in order of value and the bus part of a dimmer's identity.
#include "reports/patchreports.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "largedesign.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "reports/reportcanvas.h"
#include "reports/reports_testing.h"

namespace {

using reporttest::Kind;

class PatchReports : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        LoadReportDefsSorted();
        FixtureTypes.ReDim(2);
        FixtureTypes(1).NumCircuits = 1;
        FixtureTypes(2).NumCircuits = 2;
        Instruments.ReDim(6);
        Patch(1, 1, 5, "12", "1");
        Patch(2, 1, 5, "12", "1");  // a second instrument on the same dimmer and circuit
        Patch(3, 1, 5, "10", "2");
        Patch(3, 2, 5, "9", "3");
        Instruments(3).Type = 2;
        Patch(4, 1, 7, "", "20");    // no circuit
        Patch(5, 1, 0, "30", "21");  // no dimmer
        Patch(6, 1, 7, "31", "3");
        Instruments(6).Flag = -1;  // deleted
    }
    static void Patch(int i, int k, int16_t dimmer, const char* circuit, const char* channel) {
        Instrument& unit = Instruments(i);
        if (unit.Type.IsEmpty()) unit.Type = 1;
        unit.DimmerNumber(k) = dimmer;
        unit.CircuitNumber(k) = circuit;
        unit.ChannelNumber(k) = channel;
    }
    static std::vector<ReportCells> Lines(const RecordingReportCanvas& canvas) {
        return LinesBelowTheBand(canvas);
    }
};

TEST_F(PatchReports, DimmerToCircuitListsEachCircuitOnceInNumberOrder) {
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintDimmerCircuitPatch(canvas);
    // Dimmer 300, Circuit Number 1740; items 720 twips apart.
    EXPECT_EQ(Lines(canvas),
              (std::vector<ReportCells>{{{"5", 300}, {"9,", 1740}, {"10,", 2460}, {"12,", 3180}}}));
    EXPECT_EQ(canvas.Texts().back(), "End of Report");
}

TEST_F(PatchReports, DimmerToChannelAndChannelToDimmer) {
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintDimmerChannelPatch(canvas);
    // Dimmer 300, Channel 1740: the first channel without a comma, the dimmer with a blank on
    // either side; dimmer 7 comes from the unit without a circuit, not from the deleted one.
    EXPECT_EQ(Lines(canvas),
              (std::vector<ReportCells>{{{" 5 ", 300}, {"1", 1740}, {"2,", 2460}, {"3,", 3180}},
                                        {{" 7 ", 300}, {"20", 1740}}}));
    canvas.ClearItems();
    PrintChannelDimmerPatch(canvas);
    // Channel 300, Dimmer 1740.
    EXPECT_EQ(Lines(canvas), (std::vector<ReportCells>{{{"1", 300}, {"5,", 1740}},
                                                       {{"2", 300}, {"5,", 1740}},
                                                       {{"3", 300}, {"5,", 1740}},
                                                       {{"20", 300}, {"7,", 1740}}}));
}

TEST_F(PatchReports, TheBusIsPartOfTheDimmer) {
    NumDMXBus = 2;
    Instruments(2).DMXUniverse(1) = "2";
    Instruments(3).DMXUniverse(1) = "10";
    Instruments(3).DMXUniverse(2) = "10";
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintDimmerCircuitPatch(canvas);
    // Buses by value: 1 (an empty universe), 2, 10.
    EXPECT_EQ(Lines(canvas),
              (std::vector<ReportCells>{{{"1.5", 300}, {"12,", 1740}},
                                        {{"2.5", 300}, {"12,", 1740}},
                                        {{"10.5", 300}, {"9,", 1740}, {"10,", 2460}}}));
}

}  // namespace

namespace {

TEST(PatchReportsOnTheLargeDesign, EachEndsItsPrintJob) {
    ResetProgramState();
    largedesign::GenerateLargeDesign();
    SetDefaultReportDefs(0);
    SortEveryReportsColumns();
    for (auto renderer :
         {PrintChannelDimmerPatch, PrintDimmerCircuitPatch, PrintDimmerChannelPatch}) {
        auto canvas = RecordingReportCanvas::Printer(15840, 12240);
        renderer(canvas);
        ASSERT_FALSE(canvas.Items().empty());
        EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
        EXPECT_EQ(canvas.Texts().back(), "End of Report");
    }
    ResetProgramState();
}

}  // namespace
