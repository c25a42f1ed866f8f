// The patch reports: one line per dimmer or channel with what is patched to it, half an inch
// apart (going on on the lines below where the page ends), numbers in order of value and the
// bus part of a dimmer's identity.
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

// A channel on more dimmers than a line holds: its dimmers go on on the lines below at the
// Dimmer column, half an inch apart, none past the page's margin (11520 twips less 300); on a
// short page the lines go on over the next pages under their page line and band, every dimmer
// printed once and inside its page.
TEST_F(PatchReports, AChannelOnMoreDimmersThanALineHoldsGoesOnOnTheLinesBelow) {
    const auto patch = [](int dimmers) {
        Instruments.ReDim(dimmers);
        for (int i = 1; i <= dimmers; ++i) Patch(i, 1, static_cast<int16_t>(100 + i), "", "1");
    };
    patch(30);
    auto canvas = RecordingReportCanvas::Printer(11520, 15120);
    PrintChannelDimmerPatch(canvas);
    // Items of four characters (400 twips) at 1740 + 720 k end inside 11220 up to k = 12.
    std::vector<ReportCells> expected;
    for (int i = 1; i <= 30; ++i) {
        const int k = (i - 1) % 13;
        if (k == 0) expected.push_back(i == 1 ? ReportCells{{"1", 300}} : ReportCells{});
        expected.back().push_back({std::to_string(100 + i) + ",", 1740.0f + 720.0f * k});
    }
    EXPECT_EQ(Lines(canvas), expected);
    EXPECT_EQ(canvas.Texts().back(), "End of Report");

    patch(300);
    auto shortPage = RecordingReportCanvas::Printer(11520, 4000);
    PrintChannelDimmerPatch(shortPage);
    std::vector<std::string> printed;
    for (const RecordedItem& item : shortPage.Items()) {
        if (item.kind != Kind::Text) continue;
        EXPECT_LE(item.x + 100.0f * static_cast<float>(item.text.size()), 11220.0f) << item.text;
        EXPECT_LE(item.y + 240.0f, 4000.0f) << item.text << " on page " << item.page;
        if (item.text.size() == 4 && item.text.back() == ',') printed.push_back(item.text);
    }
    std::vector<std::string> dimmers;
    for (int i = 1; i <= 300; ++i) dimmers.push_back(std::to_string(100 + i) + ",");
    EXPECT_EQ(printed, dimmers);
    EXPECT_GE(std::count_if(shortPage.Items().begin(), shortPage.Items().end(),
                            [](const RecordedItem& item) { return item.kind == Kind::NewPage; }),
              2);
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
