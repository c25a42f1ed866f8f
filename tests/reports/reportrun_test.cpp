// The print run and the preview run: the fixed order and page headers, one print job per
// report, an error that names the report it left incomplete, and the preview's one surface.
#include "reports/reportrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "base/vberror.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/ui/messagetext.h"
#include "reports/reportcanvas.h"
#include "reports/reports_testing.h"
#include "testing/scripted_ui.h"

namespace {

using reporttest::Kind;

// A printer that fails on the title of the instrument schedule, as a broken printer would.
class FailingPrinter : public RecordingReportCanvas {
  public:
    FailingPrinter() : RecordingReportCanvas(true) { SetScaleArea(0, 0, 11520, 15120); }
    int failures = 0;

  protected:
    void DrawText(float x, float y, std::string_view text, const Font& font,
                  uint32_t colour) override {
        if (text == "Instrument Schedule" && font.size > 11) {
            ++failures;
            throw VbError(380, "Invalid property value");
        }
        RecordingReportCanvas::DrawText(x, y, text, font, colour);
    }
};

class ReportRun : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        LoadReportDefsSorted();
        FixtureTypes.ReDim(1);
        FixtureTypes(1).NumCircuits = 1;
        FixtureTypes(1).Manuf = "ETC";
        Instruments.ReDim(1);
        Instruments(1).Number = "1";
        Instruments(1).Type = 1;
        Instruments(1).Position = "FOH";
    }
    static ReportChoices Both() {
        ReportChoices choices;
        choices.ticked[1] = true;
        choices.ticked[2] = true;
        return choices;
    }
    static int Count(const RecordingReportCanvas& canvas, Kind kind) {
        return static_cast<int>(
            std::count_if(canvas.Items().begin(), canvas.Items().end(),
                          [kind](const RecordedItem& i) { return i.kind == kind; }));
    }
};

TEST_F(ReportRun, OrderIsFixedAndEveryReportHasOneEntry) {
    std::vector<int> order;
    for (const ReportEntry& entry : ReportRunOrder()) order.push_back(entry.report);
    EXPECT_EQ(order, (std::vector<int>{1,  2, 3,  18, 4,  5,  19, 6,  7,  8,
                                       20, 9, 10, 11, 15, 12, 13, 16, 17, 14}));
    EXPECT_EQ(ReportRunOrder()[10].headerReport, 8)
        << "the component list heads with the inventory list's header";
    for (int n : {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20})
        EXPECT_TRUE(ReportAvailable(n)) << n;
}

TEST_F(ReportRun, EachTickedReportIsAPrintJobOfItsOwn) {
    auto printer = RecordingReportCanvas::Printer(11520, 15120);
    PrintReports(printer, Both(), 0);
    EXPECT_EQ(Count(printer, Kind::EndDoc), 2);
    EXPECT_EQ(printer.Copies(), 1) << "a copy count of 0 prints one copy";
    const std::vector<std::string> texts = printer.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Date: 12/17/2026"), 2);
    PrintReports(printer, ReportChoices{}, 3);
    EXPECT_EQ(Count(printer, Kind::EndDoc), 2) << "nothing ticked prints nothing";
}

// Every report prints its page header once at the top of its job: the run prints it for the
// reports that have no header of their own, and the reports with their own (the schedules, the
// dimmer loading, the GEL cut list) print it themselves, so none has two and none has none.
TEST_F(ReportRun, EveryReportPrintsItsPageHeaderOnceAtTheTop) {
    for (const ReportEntry& entry : ReportRunOrder()) {
        SCOPED_TRACE(entry.report);
        ReportChoices choices;
        choices.ticked[entry.report] = true;
        auto printer = RecordingReportCanvas::Printer(11520, 15120);
        PrintReports(printer, choices, 1);
        const std::vector<std::string> texts = printer.Texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Date: 12/17/2026"), 1);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), "Date: 12/17/2026") << "the header comes first";
        EXPECT_EQ(Count(printer, Kind::EndDoc), 1);
    }
}

TEST_F(ReportRun, AnErrorNamesTheIncompleteReportAndOkGoesOn) {
    FailingPrinter printer;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    PrintReports(printer, Both(), 1);
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[0].title, "Report Writer");
    EXPECT_EQ(ui.Prompts()[0].text,
              "\"Instrument Schedule\" is incomplete.\r\nInvalid property value. Select OK "
              "to continue printing,\r\nCancel to abort printing.");
    EXPECT_EQ(ui.Prompts()[1].text.rfind("\"Alternate Instrument Schedule\" is incomplete.", 0), 0u)
        << "the alternate schedule, which prints the same title, ran too";
    EXPECT_EQ(printer.failures, 2);
}

// A printer that fails on one text, inside a step the report guards.
class FailingOnText : public RecordingReportCanvas {
  public:
    explicit FailingOnText(std::string text) : RecordingReportCanvas(true), text_(std::move(text)) {
        SetScaleArea(0, 0, 11520, 15120);
    }

  protected:
    void DrawText(float x, float y, std::string_view text, const Font& font,
                  uint32_t colour) override {
        if (text == text_) throw VbError(380, "Invalid property value");
        RecordingReportCanvas::DrawText(x, y, text, font, colour);
    }

  private:
    std::string text_;
};

// A report that passes over failing steps runs to its end and then says once that it is
// incomplete, naming itself; a report without failures says nothing.
TEST_F(ReportRun, SkippedStepsAreReportedOnceNamingTheReport) {
    ReportChoices choices;
    choices.ticked[14] = true;
    choices.ticked[7] = true;
    NumDMXBus = 1;
    FailingOnText printer("Number of DMX Buses: 1");
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    PrintReports(printer, choices, 1);
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].title, "Report Writer");
    EXPECT_EQ(ui.Prompts()[0].text, "\"Control System Summary\" is incomplete.\r\n" +
                                        RuntimeErrorSentence("Invalid property value") +
                                        "\r\n1 step of "
                                        "the report could not be printed.");
    const std::vector<std::string> texts = printer.Texts();
    // The failing step is skipped as a whole: the figures after it in that step are missing;
    // the next steps and the report after it print.
    auto starting = [&](const std::string& start) {
        return std::count_if(texts.begin(), texts.end(),
                             [&](const std::string& t) { return t.rfind(start, 0) == 0; });
    };
    EXPECT_EQ(starting("Number of Channels: "), 1);
    EXPECT_EQ(starting("Number of Dimmers: "), 0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Rack"), 1);
    EXPECT_EQ(Count(printer, Kind::EndDoc), 2);
    FailingOnText healthy("no such text");
    PrintReports(healthy, choices, 1);
    EXPECT_EQ(ui.Prompts().size(), 1u) << "no failure, no message";
}

TEST_F(ReportRun, CancelEndsThePrintJobAndTheRun) {
    FailingPrinter printer;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbCancel);
    PrintReports(printer, Both(), 1);
    EXPECT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(printer.failures, 1);
    EXPECT_EQ(Count(printer, Kind::EndDoc), 1) << "the pages made so far come out";
}

TEST_F(ReportRun, PreviewDrawsTheReportsOneBelowTheOther) {
    auto preview = RecordingReportCanvas::Preview(0, 0, 8, 60);
    const float end = PreviewReports(preview, Both());
    const std::vector<std::string> texts = preview.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Date: 12/17/2026"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "End of Report"), 2);
    EXPECT_EQ(Count(preview, Kind::NewPage), 0);
    EXPECT_EQ(Count(preview, Kind::EndDoc), 0);
    EXPECT_EQ(end, preview.CurrentY());
    EXPECT_GT(end, 2.0f);
    auto empty = RecordingReportCanvas::Preview(0, 0, 8, 10);
    EXPECT_EQ(PreviewReports(empty, ReportChoices{}), 0.0f);
    EXPECT_TRUE(empty.Texts().empty());
}

}  // namespace
