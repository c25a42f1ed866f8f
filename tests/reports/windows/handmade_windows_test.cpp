// The hand-made design through the print-report dialog: every report printed to PDF (the files
// kept beside the test pictures) with its rows in order as pdftotext reads them, and the Export
// button's file read back with Python's csv module.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/programvalues.h"
#include "reports/export_readback.h"
#include "reports/handmade_design.h"
#include "reports/reports_testing.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "ui/qt/print_qt.h"
#include "ui/reports/PrintReport.h"

namespace {

// Drives the print-report dialog from tick boxes to finished files and checks the results with
// outside tools. The fixture fills the shared program state with the hand-made design; the test
// prints it through a PDF device, turns each file into text and looks for the expected rows in
// order. It then exports the same design and compares the records read back. The tools pdftotext,
// pdftoppm and Python have to be installed, and the output stays in the image folder.
std::string PdfText(const QString& file) {
    QProcess process;
    // The dash sends the text to standard output, and -layout keeps the columns of a printed row
    // on one line, which the row order checks rely on.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, "-"});
    // False after 60 seconds or when the tool cannot be started; the empty text then fails the
    // caller's search for the title.
    if (!process.waitForFinished(60000)) return {};
    return process.readAllStandardOutput().toStdString();
}

// True when the texts stand in `text` in this order.
::testing::AssertionResult InOrder(const std::string& text, const std::vector<std::string>& texts) {
    size_t at = 0;
    for (const std::string& t : texts) {
        const size_t found = text.find(t, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << t << "\" missing or out of order";
        // The next search starts behind this match, so a text listed twice has to be printed
        // twice: the second "1.15," of the channel patch is only looked for after "2.22,". An
        // empty list succeeds.
        at = found + t.size();
    }
    return ::testing::AssertionSuccess();
}

// The application object comes first because the dialog is made of Qt widgets. The design is built
// after the base SetUp, whose reset clears the program state, and the file name set last is the
// one the export ends with.
class HandmadeWindows : public ReportsTest {
  protected:
    void SetUp() override {
        EnsureApplication();
        ReportsTest::SetUp();
        LoadReportDefsSorted();
        handmade::BuildDesign();
        CurrentFileName = "/shows/handmade.ovd";
    }
};

TEST_F(HandmadeWindows, EveryReportPrintsToPdfWithItsRowsInOrderAndTheExportReadsBack) {
    const std::filesystem::path images(DARVELLO_TEST_IMAGE_DIR);
    std::filesystem::create_directories(images);
    const QString pdf = QString::fromStdString((images / "handmade_reports.pdf").string());
    // Clears the PDFs of an earlier run, so that the existence checks below can only be met by
    // files printed now.
    for (const auto& entry : std::filesystem::directory_iterator(images))
        if (entry.path().filename().string().rfind("handmade_reports", 0) == 0)
            std::filesystem::remove(entry.path());
    QtPrintDevice device;
    device.SetPdfOutput(pdf);
    // Answers for the printer dialog, so that the run never waits for a user.
    device.SetDialogHandler([](QPrinter&, int16_t) { return true; });
    PrintDevice* previous = SetPrintDevice(&device);
    // A copy by value, compared with the live array after printing and again after exporting.
    const auto before = Instruments;
    {
        // No report passes over a failing step: the one message lists the files written.
        ScriptedUi ui;
        // Queued before the click, because printing and its closing message both finish inside
        // click().
        ui.AnswerMessageBox(vbOK);
        PrintReport dialog;
        // TickBox can return null for a report number, and such a number is passed over.
        for (int report = 1; report <= kReportCount; ++report)
            if (QCheckBox* box = dialog.TickBox(report)) box->setChecked(true);
        dialog.PrintStart->click();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        const std::string& listing = ui.Prompts()[0].text;
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix.
        EXPECT_EQ(listing.rfind("The reports were printed to these files:", 0), 0u) << listing;
        for (const char* file : {"handmade_reports - Instrument Schedule.pdf",
                                 "handmade_reports - Control System Summary.pdf"})
            EXPECT_NE(listing.find((images / file).string()), std::string::npos) << file;
    }
    // The device is a local object installed by address, so the earlier one goes back in once
    // printing is done.
    SetPrintDevice(previous);
    // One print job per report, in the fixed order; the rows of each in the order of the
    // report's numbers.
    // Each in its own file, named by the file chosen and the report.
    const struct {
        // Title and file name are held apart because they can differ: the alternate schedule
        // prints under the plain "Instrument Schedule" title, and "->" becomes "to" in a file
        // name.
        const char* title;
        const char* file;
        // Texts to be found in this order, other text between them being allowed. With no rows, as
        // for the Gobo List, only the title is checked.
        std::vector<std::string> rows;
    } jobs[] = {
        {"Instrument Schedule", "Instrument Schedule", {"1st Electric", "Box Boom L"}},
        {"Instrument Schedule", "Alternate Instrument Schedule", {"1st Electric", "Box Boom L"}},
        {"Channel Schedule",
         "Channel Schedule",
         {"94A", "95", "C9", "98", "C10", "C12", "A1", "96"}},
        {"Group Schedule",
         "Group Schedule",
         {"C9", "C10", "C12", "5A", "2000", "301", "302", "303", "94A", "10000"}},
        {"Dimmer Loading Report",
         "Dimmer Loading Report",
         {"A1", "1500", "2.15", "94A", "2.16", "2.22"}},
        {"GEL Cut List", "GEL Cut List", {"R02"}},
        {"GEL Sheet Count", "GEL Sheet Count", {"R02"}},
        {"Gobo List", "Gobo List", {}},
        {"Lamp List", "Lamp List", {"HPL 750", "FCM"}},
        {"Inventory List", "Inventory List", {"Source Four 26"}},
        {"Component Inventory", "Component List", {"Lens Tube", "Iris"}},
        {"Group Summary", "Group Summary", {"2", "10", "Front"}},
        {"Channel -> Dimmer Patch",
         "Channel to Dimmer Patch",
         {"1.14,", "1.15,", "2.15,", "1.3,", "1.11,", "1.10,", "1.13,", "2.16,", "2.22,", "1.15,",
          "1.12,"}},
        {"Dimmer -> Circuit Patch", "Dimmer to Circuit Patch", {"95", "94,", "A1,", "94A", "98"}},
        {"Dimmer -> Channel Patch", "Dimmer to Channel Patch", {"5A", "10000", "2000,", "2.15"}},
        {"DMX Accessory Schedule", "DMX Accessory Schedule", {"C9", "C10", "C12"}},
        {"Moving Fixture Schedule", "Moving Fixture Schedule", {"303", "302", "301"}},
        {"Accessory Schedule", "Accessory Schedule", {"Color Scroller"}},
        {"Focus Schedule", "Focus Schedule", {"1st Electric", "Box Boom L"}},
        {"Control System Summary",
         "Control System Summary",
         {"Number of Dimmer Racks: 1", "24", "2400"}},
    };
    const auto fileOf = [&images](const std::string& report) {
        return QString::fromStdString(
            (images / ("handmade_reports - " + report + ".pdf")).string());
    };
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "no report goes to the chosen name alone";
    std::vector<std::string> texts;
    for (size_t j = 0; j < std::size(jobs); ++j) {
        const QString file = fileOf(jobs[j].file);
        // Stops the test at a missing file, which keeps texts[j] in step with jobs[j] for the
        // lookups by index below.
        ASSERT_TRUE(QFileInfo::exists(file)) << jobs[j].title;
        texts.push_back(PdfText(file));
        EXPECT_NE(texts.back().find(jobs[j].title), std::string::npos) << jobs[j].title;
        EXPECT_TRUE(InOrder(texts.back(), jobs[j].rows)) << jobs[j].title;
    }
    // The group schedule and the channel patch as pictures of their first page.
    for (const auto& [job, picture] :
         {std::pair<const char*, const char*>{"Group Schedule", "handmade_group_schedule"},
          std::pair<const char*, const char*>{"Channel to Dimmer Patch",
                                              "handmade_channel_patch"}}) {
        const QString file = fileOf(job);
        // With -singlefile pdftoppm writes the first page without a page number and adds ".png"
        // itself, so the name is passed without an extension and checked with one.
        EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                    {"-png", "-r", "60", "-singlefile", file,
                                     QString::fromStdString((images / picture).string())}),
                  0);
        EXPECT_TRUE(std::filesystem::exists(images / (std::string(picture) + ".png")));
    }
    // Entry 19 is the Control System Summary. The row lists can only show that a text is present,
    // so a figure that must be absent is checked here.
    EXPECT_EQ(texts[19].find("1200"), std::string::npos) << "one rack: the project counts one";
    // Entry 3 is the Group Schedule. The line break and the space pin each number to a whole first
    // word, so "\n2 " is not met by 20 or by a 2 further along a line.
    EXPECT_TRUE(InOrder(texts[3], {"\n0 ", "\n2 ", "\n10 ", "\nFront "}))
        << "groups by number, the group named 0 with its line";
    for (int32_t i = 0; i <= Instruments.UBound(); ++i)
        EXPECT_TRUE(Instruments(i) == before(i)) << "printing changes nothing: " << i;

    // The Export button, every report ticked: read back with Python's csv module.
    ScriptedUi ui;
    const std::filesystem::path file = images / "handmade_export.txt";
    ui.AnswerSaveDialog(file.string());
    PrintReport dialog;
    // Unlike the print run, this ticks only boxes that are enabled.
    for (int report = 1; report <= kReportCount; ++report)
        if (QCheckBox* box = dialog.TickBox(report); box && box->isEnabled()) box->setChecked(true);
    dialog.ExportReport->click();
    // A second prompt during the export fails here, with the log showing what was asked.
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    const std::vector<ExportRecord> records = ReadBackWithPython(file);
    // The title and heading records pick one report's block out of the file, which holds all the
    // ticked reports.
    EXPECT_EQ(BlockRows(records, {"Channel -> Dimmer Patch"}, {"Channel", "Dimmer Numbers"}),
              handmade::ChannelDimmerRecords());
    EXPECT_EQ(BlockRows(records, {"Moving Fixture Schedule"},
                        {"Location", "Inst#", "Type", "Channel", "DMX Ch", "thru", "Circuit",
                         "Purpose", "Notes"}),
              handmade::MovingFixtureRecords());
    EXPECT_EQ(records.back(), ExportRecord{"Report for file: /shows/handmade.ovd"});
    for (int32_t i = 0; i <= Instruments.UBound(); ++i)
        EXPECT_TRUE(Instruments(i) == before(i)) << "exporting changes nothing: " << i;
}

}  // namespace
