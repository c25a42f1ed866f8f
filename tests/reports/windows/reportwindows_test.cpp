// The report windows offscreen: the print-report dialog printing reports 1 and 2 of the large
// generated theatre design to PDF (every unit's row is in the text pdftotext reads back, and
// the pages are rasterised as pictures), the preview drawn and scrolled, and the report writer
// moving, ticking and sizing columns and storing the logo position.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "base/atomicfile.h"
#include "base/vbstrings.h"
#include "largedesign.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "reports/export_readback.h"
#include "reports/reportdefs.h"
#include "reports/reports_testing.h"
#include "testing/modal_dialogs.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/qt/print_qt.h"
#include "ui/reports/PrintPreviewReport.h"
#include "ui/reports/PrintReport.h"
#include "ui/reports/frmReportWriter.h"

namespace {

// Runs a command line tool to its end and returns what it wrote to its standard output. A tool
// that does not start, or runs longer than 60 seconds, gives an empty text, so it shows up as a
// failed search in the caller. The exit code is not looked at: callers check the text or the file
// made.
std::string RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {};
    return process.readAllStandardOutput().toStdString();
}

// Adds the Qt application to the setup of ReportsTest. EnsureApplication comes first because no
// widget can be constructed before a QApplication exists.
class ReportWindows : public ReportsTest {
  protected:
    void SetUp() override {
        EnsureApplication();
        ReportsTest::SetUp();
    }
};

// Every report this program prints, ticked in the dialog and printed to PDF: one print job per
// report, in the fixed order, each with its title, its rows and its end; the first page of each
// rasterised as a picture.
TEST_F(ReportWindows, PrintsTheReportsOfTheGeneratedTheatreToPdf) {
    largedesign::GenerateLargeDesign();
    DevMode = -1;  // the symbol listing is offered in the developer's setting
    InitAccessoryTable();
    // A fixed date keeps the page headers the same whatever day the test runs.
    SetReportDateSource([] { return std::string("12/17/2026"); });
    QtPrintDevice device;
    const QString pdf = QString::fromStdString((folder_ / "reports.pdf").string());
    device.SetPdfOutput(pdf);
    // Counts how often the printer dialog is asked for. The whole run of 21 reports must ask once,
    // not once per report.
    int dialogs = 0;
    device.SetDialogHandler([&](QPrinter&, int16_t flags) {
        EXPECT_EQ(flags, kPrintDialogSetup);
        ++dialogs;
        return true;
    });
    // The device is a local object and the program keeps only a pointer to it, so the previous
    // device is kept here and put back before this one goes out of scope.
    PrintDevice* previous = SetPrintDevice(&device);
    {
        PrintReport dialog;
        // The 21 boxes match the 21 rows of the jobs table below, so a report added here needs a
        // row there.
        for (QCheckBox* box :
             {dialog.InstrumentCheck[0], dialog.InstrumentCheck[1], dialog.ChannelSchedule,
              dialog.GroupSchedule,      dialog.DimmerLoad,         dialog.GelReport,
              dialog.GelSheetReport,     dialog.GoboReport,         dialog.LampReport,
              dialog.InventoryReport,    dialog.ComponentReport,    dialog.GroupCheck,
              dialog.ChannelCheck,       dialog.DimmerCheck,        dialog.Dimmer2ChannelCheck,
              dialog.ScrollerCheck,      dialog.MovingFixCheck,     dialog.InstAccyCheck,
              dialog.FocusCheck,         dialog.ControlSystemSum,   dialog.chkSymbolListing})
            box->setChecked(true);
        dialog.PrintStart->click();
    }
    SetPrintDevice(previous);
    EXPECT_EQ(dialogs, 1);
    // The print jobs in print order, each with a text of its rows (the generated theatre holds
    // no components and no groups).
    // Each in a file of its own, "reports - <report>.pdf".
    const struct {
        // The title is the text on the page, while `file` is the report's part of the file name.
        // They can differ: "Channel -> Dimmer Patch" goes to a file named with "Channel to Dimmer
        // Patch". A null `row` skips the row check, for reports that have no rows in this design.
        const char* title;
        const char* file;
        const char* picture;
        const char* row;
    } jobs[] = {
        {"Instrument Schedule", "Instrument Schedule", "report_instrument_schedule",
         "Cool back light"},
        {"Instrument Schedule", "Alternate Instrument Schedule", "report_alternate_schedule",
         "Cool back light"},
        {"Channel Schedule", "Channel Schedule", "report_channel_schedule", "Electric 8"},
        {"Group Schedule", "Group Schedule", "report_group_schedule", "Electric 8"},
        {"Dimmer Loading Report", "Dimmer Loading Report", "report_dimmer_loading", "Total Load"},
        {"GEL Cut List - Summary", "GEL Cut List", "report_gel_cut_list", " x "},
        {"GEL Sheet Count", "GEL Sheet Count", "report_gel_sheet_count", "in. X "},
        {"Gobo List", "Gobo List", "report_gobo_list", "Breakup Leaves"},
        {"Lamp List", "Lamp List", "report_lamp_list", "HPL 575/115"},
        {"Inventory List", "Inventory List", "report_inventory_list", "3 Cell Cyc Light"},
        {"Component Inventory", "Component List", "report_component_list", nullptr},
        {"Group Summary", "Group Summary", "report_group_summary", nullptr},
        {"Channel -> Dimmer Patch", "Channel to Dimmer Patch", "report_channel_dimmer_patch",
         "59,"},
        {"Dimmer -> Circuit Patch", "Dimmer to Circuit Patch", "report_dimmer_circuit_patch",
         "Ele-36,"},
        {"Dimmer -> Channel Patch", "Dimmer to Channel Patch", "report_dimmer_channel_patch",
         "\n59 "},
        {"DMX Accessory Schedule", "DMX Accessory Schedule", "report_dmx_accessory_schedule",
         "Balcony Rail"},
        {"Moving Fixture Schedule", "Moving Fixture Schedule", "report_moving_fixture_schedule",
         "LED 26deg Ellipso"},
        {"Accessory Schedule", "Accessory Schedule", "report_accessory_schedule", "Color Scroller"},
        {"Focus Schedule", "Focus Schedule", "report_focus_schedule", "Shutter off"},
        {"Control System Summary", "Control System Summary", "report_control_summary",
         "Number of Dimmers: 96"},
        {"Graphic Symbol Library Listing", "Graphic Symbol Listing", "report_symbol_listing",
         "Ellipsoidal 26deg"}};
    const QString images = QStringLiteral(DARVELLO_TEST_IMAGE_DIR);
    // pdftoppm does not create the folder it writes to, so it has to exist before the loop.
    QDir().mkpath(images);
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "no report goes to the chosen name alone";
    std::vector<std::string> texts;
    // One text is added per job, so texts[j] belongs to jobs[j]. The checks after the loop rely on
    // this: 0 is the instrument schedule, 4 the dimmer loading, 7 the gobo list, 18 the focus
    // schedule and the last one the symbol listing.
    for (size_t j = 0; j < std::size(jobs); ++j) {
        const QString file = QString::fromStdString(
            (folder_ / ("reports - " + std::string(jobs[j].file) + ".pdf")).string());
        ASSERT_TRUE(QFileInfo::exists(file)) << jobs[j].picture;
        // With -layout the columns of a row stay on one line with blanks between them, which the
        // searches for a number between blanks below depend on. The final "-" sends the text to
        // standard output.
        texts.push_back(RunTool("pdftotext", {"-layout", file, "-"}));
        EXPECT_NE(texts.back().find(jobs[j].title), std::string::npos) << jobs[j].picture;
        if (jobs[j].row) {
            EXPECT_NE(texts.back().find(jobs[j].row), std::string::npos) << jobs[j].picture;
        }
        const bool summary =
            std::string(jobs[j].picture) == "report_control_summary";  // one page, no end line
        // The two sides must agree for each report: the end line is present everywhere but in the
        // control summary, where it must be absent.
        EXPECT_EQ(texts.back().find("End of Report") != std::string::npos, !summary)
            << jobs[j].picture;
        // The first and the last "Date:" being at the same place means that the pages after the
        // first do not repeat the header.
        EXPECT_EQ(texts.back().find("Date:"), texts.back().rfind("Date:")) << "one page header";
        // Without -singlefile the tool adds the page number to the name, padded to the digits of
        // the page count ("-1", "-01"), so the check below looks for a pattern and not for one
        // exact name.
        RunTool("pdftoppm",
                {"-png", "-r", "60", "-f", "1", "-l", "1", file, images + "/" + jobs[j].picture});
        EXPECT_FALSE(QDir(images).entryList({QString(jobs[j].picture) + "-*.png"}).isEmpty())
            << jobs[j].picture;
    }
    EXPECT_NE(texts[0].find("Total Pipe Weight"), std::string::npos);
    EXPECT_NE(texts[4].find("Total Load"), std::string::npos);
    EXPECT_NE(texts[4].find("Dimmer column format is"), std::string::npos);
    EXPECT_NE(texts[5].find(" x "), std::string::npos);
    EXPECT_NE(texts[6].find("in. X "), std::string::npos);
    // Every live unit has its row in the instrument schedule and in the focus schedule.
    int live = 0, missing = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        ++live;
        // The number is stripped of blanks on both sides so that it can be searched for with
        // exactly one blank around it. A number of blanks alone becomes empty: the first erase
        // clears it and the second then starts at 0.
        std::string number = unit.Number;
        number.erase(0, number.find_first_not_of(' '));
        number.erase(number.find_last_not_of(' ') + 1);
        // The blank or line start before the number and the blank after it keep unit 7 from being
        // found inside 17 or 70. A unit lacking in both schedules counts twice. Counting, and not
        // an expectation per unit, keeps a broken report to one failure instead of thousands.
        for (const std::string* text : {&texts[0], &texts[18]})
            if (text->find(" " + number + " ") == std::string::npos &&
                text->find("\n" + number + " ") == std::string::npos)
                ++missing;
    }
    // Guards the check below: with no live units the loop would find nothing missing and pass.
    EXPECT_GT(live, 1000);
    EXPECT_EQ(missing, 0);
    // Every gobo a live unit carries has its row in the gobo list; every live symbol of the
    // library its line in the symbol listing.
    std::set<std::string> gobos;
    // Units carry up to four gobos, in slots numbered from 1. The set holds each name once,
    // however many units carry it, since only its presence in the list is checked here.
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        if (Instruments(i).Flag == 0)
            for (int k = 1; k <= 4; ++k)
                if (!vb::Trim(Instruments(i).Gobo(k)).empty())
                    gobos.insert(vb::Trim(Instruments(i).Gobo(k)));
    EXPECT_GT(gobos.size(), 3u);
    for (const std::string& gobo : gobos)
        EXPECT_NE(texts[7].find(" " + gobo + " "), std::string::npos) << gobo;
    int symbols = 0;
    for (int32_t s = 1; s <= SymbolLibrary.UBound(); ++s) {
        if (SymbolLibrary(s).Flag != 0) continue;
        ++symbols;
        EXPECT_NE(texts.back().find(SymbolLibrary(s).Name), std::string::npos)
            << SymbolLibrary(s).Name;
    }
    EXPECT_GT(symbols, 20);
}

// Two reports ticked and printed to a PDF file: each goes to a file of its own named by the
// file chosen and the report, and the run lists both at its end; the long texts of the
// schedules stay inside their columns (the first pages pictured).
TEST_F(ReportWindows, EachTickedReportGoesToItsOwnFileAndTheRunListsThem) {
    largedesign::GenerateLargeDesign();
    // Long texts in the first units' rows.
    for (int32_t i = 1; i <= 6 && i <= Instruments.UBound(); ++i) {
        // The tail of this text, "the long way round", is what tells further down whether the
        // purpose was cut at its column's end or printed whole.
        Instruments(i).Purpose(1) = "Down stage centre special, the long way round";
        Instruments(i).CircuitNumber(1) = "13629-13630";
        Instruments(i).Note = "Check the lamp before every performance";
    }
    QtPrintDevice device;
    const QString pdf = QString::fromStdString((folder_ / "show.pdf").string());
    device.SetPdfOutput(pdf);
    device.SetDialogHandler([](QPrinter&, int16_t) { return true; });
    PrintDevice* previous = SetPrintDevice(&device);
    {
        // The answer has to be in place before the Print button is clicked: the listing at the end
        // is a message box, and the click does not return until it is answered.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        PrintReport dialog;
        dialog.show();
        // Lets the dialog be laid out, so that the heights used for the click positions below are
        // the final ones.
        QApplication::processEvents();
        // The click lands 8 pixels from the left edge, on the tick mark itself. A check box reacts
        // only over its mark and label, so the centre of a box stretched wider than its label
        // could miss.
        for (QCheckBox* box : {dialog.InstrumentCheck[0], dialog.ChannelSchedule})
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
        ASSERT_TRUE(dialog.InstrumentCheck[0]->isChecked());
        ASSERT_TRUE(dialog.ChannelSchedule->isChecked());
        QTest::mouseClick(dialog.PrintStart, Qt::LeftButton);
        QApplication::processEvents();
        // Just one message for the run: the listing. A second prompt would mean that an error was
        // reported too.
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        const std::string& listing = ui.Prompts()[0].text;
        // Searching backwards from position 0 can match only at 0, so this tests that the message
        // starts with the sentence.
        EXPECT_EQ(listing.rfind("The reports were printed to these files:", 0), 0u) << listing;
        for (const char* file : {"show - Instrument Schedule.pdf", "show - Channel Schedule.pdf"})
            EXPECT_NE(listing.find((folder_ / file).string()), std::string::npos) << listing;
    }
    SetPrintDevice(previous);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    const QString images = QStringLiteral(DARVELLO_TEST_IMAGE_DIR);
    QDir().mkpath(images);
    const struct {
        const char* file;
        const char* title;
        const char* picture;
        bool purposeWhole;  // nothing follows the purpose on its line, up to the page's margin
    } files[] = {
        {"show - Instrument Schedule.pdf", "Instrument Schedule", "report_long_texts_instrument",
         false},
        {"show - Channel Schedule.pdf", "Channel Schedule", "report_long_texts_channel", true},
    };
    for (const auto& f : files) {
        const QString file = QString::fromStdString((folder_ / f.file).string());
        ASSERT_TRUE(QFileInfo::exists(file)) << f.file;
        const std::string text = RunTool("pdftotext", {"-layout", file, "-"});
        EXPECT_NE(text.find(f.title), std::string::npos) << f.file;
        EXPECT_NE(text.find("End of Report"), std::string::npos) << f.file;
        // The long texts begin in their columns; their ends are cut where the notes begin, and
        // run on whole where nothing follows them.
        EXPECT_NE(text.find("Down stage"), std::string::npos) << f.file;
        // In the instrument schedule the notes column follows the purpose and cuts it, so the tail
        // must be missing. In the channel schedule nothing follows, so the tail must be there.
        EXPECT_EQ(text.find("the long way round") != std::string::npos, f.purposeWhole) << f.file;
        // With -singlefile the picture gets exactly the name given plus ".png", so the next check
        // can name it outright.
        RunTool("pdftoppm", {"-png", "-r", "80", "-singlefile", "-f", "1", "-l", "1", file,
                             images + "/" + f.picture});
        EXPECT_TRUE(QFileInfo::exists(images + "/" + f.picture + ".png")) << f.picture;
    }
}

// Cancelling the printer dialog prints nothing; an orientation chosen there holds for this
// print only while the same printer stays chosen.
TEST_F(ReportWindows, PrinterDialogCancelAndOrientation) {
    QtPrintDevice device;
    const QString pdf = QString::fromStdString((folder_ / "cancelled.pdf").string());
    device.SetPdfOutput(pdf);
    device.SetOrientation(vbPRORPortrait);
    // The handler captures this by reference, so the same dialog can be cancelled first and
    // accepted on the second click.
    bool answer = false;
    device.SetDialogHandler([&](QPrinter& printer, int16_t) {
        if (answer) printer.setPageOrientation(QPageLayout::Landscape);  // a cancel changes nothing
        return answer;
    });
    PrintDevice* previous = SetPrintDevice(&device);
    {
        PrintReport dialog;
        dialog.InstrumentCheck[0]->setChecked(true);
        dialog.PrintStart->click();
        EXPECT_FALSE(QFileInfo::exists(pdf)) << "cancelled: nothing printed";
        answer = true;
        dialog.PrintStart->click();
    }
    SetPrintDevice(previous);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    const QString printed =
        QString::fromStdString((folder_ / "cancelled - Instrument Schedule.pdf").string());
    ASSERT_TRUE(QFileInfo::exists(printed));
    // The handler turned the printer to landscape for the accepted print, yet the device still
    // reports the portrait set at the start. The choice must not leak into later prints.
    EXPECT_EQ(device.Orientation(), vbPRORPortrait) << "the orientation comes back after the print";
    const std::string text = RunTool("pdftotext", {"-layout", printed, "-"});
    EXPECT_NE(text.find("End of Report"), std::string::npos);
}

// Fault function for the atomic file writer: only the write step fails, with the error code for a
// full disk, and 0 lets the other steps go through. The failure thus comes after the writer has
// begun its work, which is when leftovers could stay behind.
int ReportDiskFull(AtomicWriteStep step) {
    return step == AtomicWriteStep::Write ? ENOSPC : 0;
}

// A report run whose file cannot be made, or cannot be written whole, says so in one message
// naming the file, and an old file of that name stays as it was.
TEST_F(ReportWindows, AReportRunThatCannotWriteItsFileSaysSo) {
    namespace fs = std::filesystem;
    const fs::path out = folder_ / "printed";
    fs::create_directories(out);
    const std::string old = "%PDF-1.4 last week's reports";
    const fs::path kept = out / "kept.pdf";
    {
        // The inner block closes the stream, so the old contents are on disk before the print run.
        // Within it the name `out` is the stream and hides the folder path of the same name.
        std::ofstream out(kept, std::ios::binary);
        out << old;
    }
    // One way for a run to fail: the file chosen in the dialog, the fault to inject (null where
    // the path itself makes the failure) and the system's error text that the message must repeat.
    struct Case {
        const char* name;
        fs::path pdf;
        int (*fault)(AtomicWriteStep);
        const char* reason;
    };
    const Case cases[] = {
        {"missing folder", out / "missing" / "reports.pdf", nullptr, "No such file or directory"},
        {"full disk", kept, &ReportDiskFull, "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtPrintDevice device;
        device.SetPdfOutput(QString::fromStdString(c.pdf.string()));
        device.SetDialogHandler([](QPrinter&, int16_t) { return true; });
        PrintDevice* previous = SetPrintDevice(&device);
        SetAtomicWriteFaultForTesting(c.fault);
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbOK);
            PrintReport dialog;
            dialog.InstrumentCheck[0]->setChecked(true);
            dialog.PrintStart->click();
            // One message for the failed run, and no listing of printed files after it.
            ASSERT_EQ(ui.Prompts().size(), 1u);
            const std::string& text = ui.Prompts()[0].text;
            EXPECT_EQ(text.rfind("The reports were not printed:", 0), 0u) << text;
            // The file of the report, beside the one chosen.
            const fs::path file =
                c.pdf.parent_path() / (c.pdf.stem().string() + " - Instrument Schedule.pdf");
            // The message must name the file the report would have gone to, not the one chosen:
            // for "kept.pdf" that is "kept - Instrument Schedule.pdf" in the same folder.
            EXPECT_NE(text.find(file.string()), std::string::npos) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        }
        // The fault is set for the whole program and not for this device, so it is cleared after
        // each case. Left in place, it would fail later writes of other tests as well.
        SetAtomicWriteFaultForTesting({});
        SetPrintDevice(previous);
    }
    std::ifstream in(kept, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
              old);
    // A folder that is missing is reported and not created on the way.
    EXPECT_FALSE(fs::exists(out / "missing"));
    int files = 0;
    // Only kept.pdf may be here. A temporary file, a half-written report or a newly made folder
    // would raise the count to 2.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(out)) ++files;
    EXPECT_EQ(files, 1) << "no temporary file is left";
}

// Checks the dialog's starting state, how one box enables another, and then the scrolling preview
// built from the dialog's choices. The design is generated before the dialog is constructed, and
// the checks expect all report boxes to be enabled with it.
TEST_F(ReportWindows, DialogOptionsAndPreview) {
    largedesign::GenerateLargeDesign();
    InitAccessoryTable();
    PrintReport dialog;
    EXPECT_FALSE(dialog.ChannelScheduleOption->isEnabled());
    EXPECT_TRUE(dialog.DimmerLoad->isEnabled());
    EXPECT_TRUE(dialog.GelSheetReport->isEnabled());
    EXPECT_TRUE(dialog.GoboReport->isEnabled());
    EXPECT_TRUE(dialog.chkSymbolListing->isHidden()) << "a listing for the developers";
    EXPECT_EQ(dialog.chkSymbolListing->text(), "Graphic Symbol Listing");
    // Ticking the hidden box from code must not be enough: outside the developer's setting the
    // choices leave the listing out.
    dialog.chkSymbolListing->setChecked(true);
    EXPECT_FALSE(dialog.Choices().SymbolListingWanted());
    dialog.chkSymbolListing->setChecked(false);
    {
        // A second dialog is built after the setting changes, and that one shows the box. The
        // setting goes back to 0 before the choices for the preview are taken.
        DevMode = -1;
        PrintReport developers;
        EXPECT_FALSE(developers.chkSymbolListing->isHidden());
        DevMode = 0;
    }
    for (int n = 1; n <= kReportCount; ++n) EXPECT_TRUE(dialog.TickBox(n)->isEnabled()) << n;
    dialog.ChannelSchedule->setChecked(true);
    EXPECT_TRUE(dialog.ChannelScheduleOption->isEnabled());
    EXPECT_FALSE(dialog.ChannelScheduleOption->isChecked());
    dialog.ChannelScheduleOption->setChecked(true);
    // Unticking the schedule must clear its option as well as disable it. Otherwise a greyed
    // option would still hold when the schedule is ticked again.
    dialog.ChannelSchedule->setChecked(false);
    EXPECT_FALSE(dialog.ChannelScheduleOption->isEnabled());
    EXPECT_FALSE(dialog.ChannelScheduleOption->isChecked());
    EXPECT_FALSE(dialog.lstGelReport->isEnabled());
    EXPECT_TRUE(dialog.InstrumentCheck[0]->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), "Report Writer");
    EXPECT_EQ(dialog.InstrumentCheck[1]->text(), "Alternate Instrument Schedule");
    EXPECT_TRUE(dialog.PrintCancel->isDefault());
    dialog.InstrumentCheck[0]->setChecked(true);
    // Report 1 is the instrument schedule and report 2 the alternate one, so only the first is
    // ticked in what the preview gets.
    ReportChoices choices = dialog.Choices();
    EXPECT_TRUE(choices.Ticked(1));
    EXPECT_FALSE(choices.Ticked(2));
    dialog.show();
    SaveTestImage(dialog.grab().toImage(), "report_print_dialog");

    PrintPreviewReport preview(choices);
    preview.resize(900, 700);
    preview.show();
    // The window is sized and shown before the reports are drawn. The scroll bar then has a range
    // because the drawn reports are taller than the 700 pixel window.
    preview.PreviewReports();
    EXPECT_GT(preview.VScroll->maximum(), 0);
    EXPECT_GT(CountInk(preview.Picture()), 1000);
    SaveTestImage(preview.grab().toImage(), "report_preview_top");
    const QImage top = preview.Picture();
    // The scroll bar counts 7 units to the inch, so 70 is 10 inches. The picture taken before
    // serves to show that the drawing moved.
    preview.VScroll->setValue(70);  // 10 inches down
    EXPECT_NE(DifferentPixels(top, preview.Picture()), 0);
    // A wheel turn of -120 is one notch towards the user and scrolls down by 12 units: 70 + 12 =
    // 82.
    preview.MouseWheel(0, -120, 0, 0);
    EXPECT_EQ(preview.VScroll->value(), 82);
    SaveTestImage(preview.grab().toImage(), "report_preview_scrolled");
    EXPECT_FALSE(preview.Button("Previous")->isVisible());
}

// The gobo list with its pictures, printed from the dialog to PDF and drawn in the preview
// below the symbol listing's title: the pictures come from the library's "Gobos" folder, a
// name without extension completed from the gobo picture folder, and the inventory keeps
// its names.
TEST_F(ReportWindows, GoboListPrintsItsPicturesAndThePreviewShowsTheSymbolListing) {
    DevMode = -1;
    // Both folders point into this test's own folder, so the pictures found can only be those
    // written below.
    LibraryDirectory = (folder_ / "Library").string();
    GoboPictureDirectory = (folder_ / "Library" / "Gobos").string();
    QDir().mkpath(QString::fromStdString(GoboPictureDirectory));
    // Three cases: a stored name without extension, whose file is "breakup.jpg"; a stored name
    // that matches its file; and a gobo with no picture at all. The two pictures have different
    // colours so that each can be recognised on the printed page.
    const struct {
        const char* alias;
        const char* name;
        const char* picture;  // as stored
        const char* file;     // as written
        QColor colour;
    } gobos[] = {{"R77733", "Breakup", "breakup", "breakup.jpg", Qt::darkGreen},
                 {"G250", "Leaves", "leaves.bmp", "leaves.bmp", Qt::darkBlue},
                 {"R7", "Stars", "", "", Qt::black}};
    Gobos.ReDim(3);
    for (int g = 0; g < 3; ++g) {
        GoboPattern& gobo = Gobos(g + 1);
        gobo.Alias = gobos[g].alias;
        gobo.Name = gobos[g].name;
        gobo.Manuf = "Rosco";
        gobo.PicFile = gobos[g].picture;
        // The gobo without a picture stays in the inventory, so its row must print, but no file is
        // written for it.
        if (*gobos[g].file == 0) continue;
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setBrush(gobos[g].colour);
        painter.drawEllipse(4, 4, 56, 56);
        // Painting has to be finished before the image is saved.
        painter.end();
        ASSERT_TRUE(
            picture.save(QString::fromStdString(GoboPictureDirectory) + "/" + gobos[g].file));
    }
    FixtureTypes.ReDim(1);
    FixtureTypes(1).Model = "Source Four";
    FixtureTypes(1).GoboSize = "B";
    Instruments.ReDim(3);
    // One pair per unit, for its gobo slots 1 and 3. Unit 3 has only the first, so an empty slot
    // is covered too. The two slots used are the ones that must print as "Gate" and "Rotator 1" in
    // the rows searched for below.
    const char* carried[][2] = {{"R77733", "G250"}, {"R77733", "R7"}, {"G250", ""}};
    for (int i = 1; i <= 3; ++i) {
        Instruments(i).Number = std::to_string(i);
        Instruments(i).Type = 1;
        Instruments(i).Gobo(1) = carried[i - 1][0];
        Instruments(i).Gobo(3) = carried[i - 1][1];
    }
    SymbolLibrary.ReDim(2);
    SymbolLibrary(1).Manuf = "Ellipsoidal";
    SymbolLibrary(1).Lib = "Conventional";
    SymbolLibrary(1).Name = "Source Four 26";
    SymbolLibrary(2).Manuf = "Set";
    SymbolLibrary(2).Lib = "Furniture";
    SymbolLibrary(2).Name = "Chair";
    // The chair differs from the other symbol in its class, and the listing must still contain it.
    SymbolLibrary(2).Class = -1;

    QtPrintDevice device;
    const QString pdf = QString::fromStdString((folder_ / "gobos.pdf").string());
    device.SetPdfOutput(pdf);
    // The default columns put the pictures 7.7 inches right of the page's edge: landscape.
    device.SetOrientation(vbPRORLandscape);
    device.SetDialogHandler([](QPrinter&, int16_t) { return true; });
    PrintDevice* previous = SetPrintDevice(&device);
    PrintReport dialog;
    dialog.GoboReport->setChecked(true);
    dialog.PrintStart->click();
    SetPrintDevice(previous);
    const QString printed = QString::fromStdString((folder_ / "gobos - Gobo List.pdf").string());
    ASSERT_TRUE(QFileInfo::exists(printed));
    const std::string text = RunTool("pdftotext", {"-layout", printed, "-"});
    for (const char* row :
         {"Breakup", "Leaves", "Stars", "Source FourGate", "Source FourRotator 1"})
        EXPECT_NE(text.find(row), std::string::npos) << row;
    EXPECT_EQ(Gobos(1).PicFile, "breakup");
    const QString images = QStringLiteral(DARVELLO_TEST_IMAGE_DIR);
    QDir().mkpath(images);
    RunTool("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", printed,
                         images + "/report_gobo_list_pictures"});
    // Two pictures drawn: the page holds their colours.
    const QImage page(images + "/report_gobo_list_pictures-1.png");
    // The picture's name ends in "-1" because the list has fewer than ten pages. A longer document
    // would pad the number and this image would come out null.
    ASSERT_FALSE(page.isNull());
    int green = 0, blue = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Dark green is (0, 128, 0) and dark blue (0, 0, 128), so a pixel of either passes one
            // test: its own channel above 80 and the other two below 40. White fails on the low
            // channels and black text on the high one. The gap between 40 and 80 leaves room for
            // JPEG and scaling errors.
            green += c.green() > 80 && c.red() < 40 && c.blue() < 40;
            blue += c.blue() > 80 && c.red() < 40 && c.green() < 40;
        }
    EXPECT_GT(green, 50);
    EXPECT_GT(blue, 50);

    // The gobo list is still ticked from the print above, so the preview now holds both reports,
    // one after the other.
    dialog.chkSymbolListing->setChecked(true);
    PrintPreviewReport preview(dialog.Choices());
    preview.resize(900, 700);
    preview.show();
    preview.PreviewReports();
    SaveTestImage(preview.grab().toImage(), "report_preview_gobo_list_and_symbols");
    EXPECT_GT(CountInk(preview.Picture()), 1000);
    // The symbol listing follows the gobo list without a page header of its own.
    auto recorded = RecordingReportCanvas::Preview(0, 0, 8.5f, 11);
    ReportChoices choices = dialog.Choices();
    // The same preview code draws on a canvas that records its texts, so their order can be
    // checked, which a picture would not allow.
    PreviewReports(recorded, choices);
    const std::vector<std::string> texts = recorded.Texts();
    const auto listing = std::find(texts.begin(), texts.end(), "Graphic Symbol Library Listing");
    ASSERT_NE(listing, texts.end());
    EXPECT_EQ(std::find_if(listing, texts.end(),
                           [](const std::string& t) { return t.rfind("Date:", 0) == 0; }),
              texts.end());
    // One date in all, and none after the listing's title, so the single header belongs to the
    // gobo list.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Date: 12/17/2026"), 1);
    EXPECT_NE(std::find(listing, texts.end(), "Chair"), texts.end());
    EXPECT_EQ(texts.back(), "End of Report");
}

TEST_F(ReportWindows, WriterMovesTicksAndSavesColumnsAndTheLogoPosition) {
    LoadReportDefs();
    // The columns of every report are put in the order of their positions before the writer is
    // built on them.
    for (int16_t n = 1; n <= kReportCount; ++n) SortColPos(n);
    frmReportWriter writer;
    writer.show();
    EXPECT_EQ(writer.LogoPos[0]->text(), "0");
    // Tick Lamp on the instrument schedule.
    QListWidgetItem* lamp = nullptr;
    // The entry is looked up by its caption, so the test does not depend on its place in the list.
    for (int i = 0; i < writer.ColList->count(); ++i)
        if (writer.ColList->item(i)->text() == "Lamp") lamp = writer.ColList->item(i);
    ASSERT_NE(lamp, nullptr);
    lamp->setCheckState(Qt::Checked);
    EXPECT_FALSE(writer.ReportGrid->isColumnHidden(4));
    // Drag the column at place 5 (Watts) onto place 2.
    ASSERT_TRUE(writer.GridMouseDown(5));
    // With Lamp shown, the columns from place 2 read Inst, Type, Lamp, Watts. Dropping place 5 on
    // place 2 puts Watts first and moves the others one to the right: Watts, Inst, Type, Lamp. The
    // refused press further down shows that place 1 cannot be dragged.
    writer.GridMouseUp(2);
    EXPECT_EQ(writer.ReportGrid->item(0, 2)->text(), "Watts");
    EXPECT_EQ(writer.ReportGrid->item(0, 3)->text(), "Inst");
    EXPECT_FALSE(writer.GridMouseDown(1));
    // The first position is valid, with a decimal comma, and the second is not a number. OK must
    // refuse both together: the good value may not be stored while the bad one is reported.
    writer.LogoPos[0]->setText("0,75");
    writer.LogoPos[1]->setText("abc");
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        writer.cmdOK->click();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_NE(ui.Prompts()[0].text.find("is not a logo position"), std::string::npos);
    }
    EXPECT_EQ(LogoTop, 0) << "nothing committed";
    SaveTestImage(writer.grab().toImage(), "report_writer");
    writer.LogoPos[1]->setText("4");
    writer.cmdOK->click();
    // A position is stored as 1440 times the number typed: 0.75 gives 1080 and 4 gives 5760. That
    // the first is not 0 also shows that the comma was read as a decimal point.
    EXPECT_EQ(LogoTop, 1080);
    EXPECT_EQ(LogoLeft, 5760);
    // The definitions in memory are dropped and loaded again, so what follows checks what OK wrote
    // to the settings file and not what the window left behind.
    ResetReportDefs();
    LoadReportDefs();
    SortColPos(1);
    std::string order;
    for (int k = 1; k <= kReportColumnSlots; ++k)
        if (ReportDefinitions(1).Col[static_cast<size_t>(k)].Prints())
            order += ReportDefinitions(1).Col[static_cast<size_t>(k)].Caption + ",";
    // The first 26 characters end inside "Weight", so the test fixes the four moved or ticked
    // columns and the start of the fifth, and leaves the rest of the order open.
    EXPECT_EQ(order.substr(0, 26), "Watts,Inst,Type,Lamp,Weigh");
    EXPECT_EQ(LogoTop, 1080);
}

TEST_F(ReportWindows, WriterCancelChangesNothing) {
    LoadReportDefs();
    for (int16_t n = 1; n <= kReportCount; ++n) SortColPos(n);
    const auto before = ReportDefinitions;
    const auto file = ReportSettingsFilePath();
    // Reading the time of a missing file throws, so the settings file has to exist once the
    // definitions are loaded. The same time at the end shows that Cancel did not write it again,
    // not even with equal contents.
    const auto stamp = std::filesystem::last_write_time(file);
    frmReportWriter writer;
    writer.GridMouseDown(5);
    writer.GridMouseUp(2);
    // A valid number, so that only Cancel, and not a refused entry, keeps it from being stored.
    writer.LogoPos[0]->setText("3");
    writer.cmdCancel->click();
    for (int n = 1; n <= kReportCount; ++n) EXPECT_TRUE(ReportDefinitions(n) == before(n)) << n;
    EXPECT_EQ(LogoTop, 0);
    EXPECT_EQ(std::filesystem::last_write_time(file), stamp);
}

}  // namespace

// The Export button of the print-report dialog: the save dialog with its title, filter and
// default extension, then the ticked reports of the generated theatre written to the chosen
// file in the fixed order, every live automated fixture in the moving fixture block.
TEST_F(ReportWindows, ExportButtonWritesTheTickedReportsToTheChosenFile) {
    largedesign::GenerateLargeDesign();
    InitAccessoryTable();
    SetReportDateSource([] { return std::string("12/17/2026"); });
    // A full copy of the design, compared unit by unit at the end: exporting may only read it.
    const auto before = Instruments;
    ScriptedUi ui;
    const std::filesystem::path file = folder_ / "theatre.txt";
    ui.AnswerSaveDialog(file.string());
    PrintReport dialog;
    // Ticked in the reverse of the order expected in the file, so the order found comes from the
    // export and not from the clicks.
    dialog.MovingFixCheck->setChecked(true);
    dialog.ChannelSchedule->setChecked(true);
    dialog.ExportReport->click();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].title, "Save Export Report File");
    // Read in binary so that the CR LF pairs searched for below arrive unchanged on any system.
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t channel = text.find("\r\n\r\n\"Channel Schedule\"\r\n\r\n");
    const size_t moving = text.find("\r\n\r\n\"Moving Fixture Schedule\"\r\n\r\n");
    ASSERT_NE(channel, std::string::npos);
    ASSERT_NE(moving, std::string::npos);
    EXPECT_LT(channel, moving);
    int movers = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0 || unit.Automated == 0) continue;
        ++movers;
        // The search starts at the moving fixture block, since the same unit could also appear in
        // the channel schedule before it. The quotes and commas around the number make it a whole
        // field with another field before it, so 12 is not found in 112.
        EXPECT_NE(text.find("\",\"" + vb::Trim(unit.Number) + "\",", moving), std::string::npos)
            << unit.Number;
    }
    EXPECT_GT(movers, 0);
    // The loop starts at 0 to include the entry below the first unit, which the loops over units
    // skip.
    for (int32_t i = 0; i <= Instruments.UBound(); ++i) EXPECT_TRUE(Instruments(i) == before(i));
}

namespace {

// The data records of the block whose title record is `title`, up to the title of the next
// block: the records of the header's width, the header records themselves left out.
std::multiset<ExportRecord> BlockData(const std::vector<ExportRecord>& records,
                                      const ExportRecord& title, const ExportRecord& next,
                                      const ExportRecord& header,
                                      const std::vector<size_t>& columns) {
    // A multiset ignores the order of the rows but keeps duplicates, so two equal rows in the
    // design must be two rows in the file.
    std::multiset<ExportRecord> data;
    auto at = std::find(records.begin(), records.end(), title);
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and the next line leaves with an empty set before the iterator is used.
    EXPECT_NE(at, records.end()) << title[0];
    if (at == records.end()) return data;
    for (++at; at != records.end(); ++at) {
        if (*at == next) break;
        // Blank lines, subtitles, notes and totals have another number of fields than the header
        // and drop out here, as does the header wherever it stands. The width check also makes the
        // column numbers valid, provided that they lie within the header.
        if (at->size() != header.size() || *at == header) continue;
        ExportRecord picked;
        for (size_t c : columns) picked.push_back((*at)[c]);
        data.insert(picked);
    }
    return data;
}

}  // namespace

// The Export button with every report ticked on the generated theatre: Python's csv module reads
// every block back in the fixed order, and the instrument, alternate instrument, focus and DMX
// accessory schedules hold one record per instrument, circuit or accessory with the design's
// own texts; the gobo list counts every gobo slot of the conventional units; the symbol listing
// holds the library's live symbols; every dimmer's total is the sum of its rows; the design is
// unchanged.
TEST_F(ReportWindows, ExportOfTheTheatreWithEveryReportReadsBackAsTheDesign) {
    largedesign::GenerateLargeDesign();
    DevMode = -1;
    InitAccessoryTable();
    SetReportDateSource([] { return std::string("12/17/2026"); });
    CurrentFileName = "/shows/theatre.ovd";
    // Gobos in the gates and rotators of some units, of the movers too, which the list leaves out.
    // One the gobo inventory lacks.
    const std::string leaves = "Leaves, \"big\"";
    // Every fifth unit gets the gobo, and the slot moves on with the unit: 1 gives slot 2, 6 gives
    // 3, 11 gives 4 and 16 gives 1. The name holds a comma and quotes, so it reads back whole only
    // if the export quotes its fields properly.
    for (int32_t i = 1; i <= Instruments.UBound(); i += 5) Instruments(i).Gobo(1 + i % 4) = leaves;
    int carried = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        // Counts the filled slots the gobo list must account for: units that are not deleted and
        // whose Automated is 0 or 3. This has to follow the loop above, which changes the slots.
        if (unit.Flag != 0 || (unit.Automated != 0 && unit.Automated != 3)) continue;
        for (int k = 1; k <= 4; ++k) carried += !vb::Trim(unit.Gobo(k)).empty();
    }
    ASSERT_GT(carried, 100);
    // A small library in place of the generated one: a plain name, a deleted symbol that must stay
    // out, and a name that needs quoting.
    SymbolLibrary.ReDim(3);
    SymbolLibrary(1).Name = "Chair";
    SymbolLibrary(2).Name = "Old";
    SymbolLibrary(2).Flag = -1;
    SymbolLibrary(3).Name = "Table, \"round\"";
    const auto before = Instruments;
    ScriptedUi ui;
    const std::filesystem::path file = folder_ / "theatre_all.txt";
    ui.AnswerSaveDialog(file.string());
    PrintReport dialog;
    for (int report = 1; report <= 20; ++report)
        if (QCheckBox* box = dialog.TickBox(report); box && box->isEnabled()) box->setChecked(true);
    dialog.chkSymbolListing->setChecked(true);
    // This choice is what makes the cut list's title read "by Lighting Position" in the titles
    // below.
    dialog.lstGelReport->setCurrentIndex(2);
    dialog.ExportReport->click();
    ASSERT_EQ(ui.Prompts().size(), 1u) << "the save dialog alone: every ticked report is written";
    const std::vector<ExportRecord> records = ReadBackWithPython(file);
    ASSERT_FALSE(records.empty());

    // The expected order, which the checks further down use by index: 4 is the dimmer loading, 6
    // the gobo list, 14 the DMX accessories, 17 the focus schedule, 19 the symbols. The alternate
    // schedule is told from the first one by its second field. The order differs from printing,
    // where the accessory schedule comes before focus and the control summary.
    const std::vector<ExportRecord> titles = {{"Instrument Schedule"},
                                              {"Instrument Schedule", "Instrument Schedule"},
                                              {"Channel Schedule"},
                                              {"Group Schedule"},
                                              {"Dimmer Loading Report"},
                                              {"GEL Cut List - by Lighting Position"},
                                              {"Gobo List"},
                                              {"Lamp Usage Listing"},
                                              {"Instrument Inventory Listing"},
                                              {"Component Inventory Listing"},
                                              {"Group Summary Report"},
                                              {"Channel -> Dimmer Patch"},
                                              {"Dimmer -> Circuit Patch"},
                                              {"Dimmer -> Channel Patch"},
                                              {"DMX Accessory Schedule"},
                                              {"Moving Fixture Schedule"},
                                              {"Control System Summary"},
                                              {"Focus Schedule"},
                                              {"Accessory Schedule"},
                                              {"Graphic Symbol Listing"}};
    size_t place = 0;
    for (const ExportRecord& title : titles) {
        // Each search starts where the last title was found, so a title that is present but stands
        // too early fails as well.
        auto at =
            std::find(records.begin() + static_cast<std::ptrdiff_t>(place), records.end(), title);
        ASSERT_NE(at, records.end()) << title[0] << " missing or out of order";
        place = static_cast<size_t>(at - records.begin());
        EXPECT_TRUE(records[place - 1].empty() && records[place + 1].empty()) << title[0];
    }

    std::multiset<ExportRecord> units, lines, focus, accessories;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const FixtureType& type = FixtureTypes(unit.Type.ToLong());
        const std::string number = vb::Trim(unit.Number);
        units.insert({number, type.Manuf + " " + type.TypeMod + " " + type.Model, unit.Accessory,
                      vb::Trim(unit.Note)});
        focus.insert({number, vb::Trim(unit.FocusNote), vb::Trim(unit.Note)});
        // One expected record per circuit, 12 at most. With two or more circuits the number gets a
        // letter: unit 5 with three circuits gives 5-A, 5-B and 5-C, while with one circuit it
        // stays 5. A type without circuits gives no record.
        const int n = std::min<int>(type.NumCircuits, 12);
        for (int k = 1; k <= n; ++k)
            lines.insert(
                {n >= 2 ? number + "-" + std::string(1, static_cast<char>('A' + k - 1)) : number,
                 vb::Trim(unit.Purpose(k))});
        for (int slot = 1; slot <= 15; ++slot)
            if (AccessorySlotSelected(unit.Accessory, slot)) {
                // One record per selected accessory slot. The instrument number is compared as
                // stored here, not trimmed as in the other sets.
                const DmxAccessoryPatch& patch = unit.AccessoryPatches(slot);
                accessories.insert(
                    {patch.Unit, patch.Name, vb::Trim(patch.StartChan), unit.Number});
            }
    }
    EXPECT_GT(units.size(), 1000u);
    // Columns 0, 1, 11 and 13 are the number, type, accessories and notes. Comparing whole sets
    // catches extra rows as well as missing ones.
    EXPECT_EQ(BlockData(records, titles[0], titles[1],
                        {"Inst #", "Type", "Watts", "Weight", "Distance", "Cir", "Dim", "Chan",
                         "Grp", "Color", "Pattern", "Accessory", "Purpose", "Notes"},
                        {0, 1, 11, 13}),
              units);
    EXPECT_EQ(BlockData(records, titles[1], titles[2],
                        {"Inst #", "Type", "Watts", "Group", "Chan", "Dim", "Cir", "Color",
                         "Pattern", "Purpose"},
                        {0, 9}),
              lines);
    const ExportRecord focusHeader = {
        "Focus Status", "Inst #",      "Type", "Distance", "Focus Pt U/D", "Focus Pt L/R",
        "Edge Focus",   "Axis",        "Lamp", "Watts",    "Weight",       "Cir",
        "Dim",          "Chan",        "Grp",  "Color",    "Pattern",      "Accessory",
        "Purpose",      "Focus Notes", "Notes"};
    EXPECT_EQ(BlockData(records, titles[17], titles[18], focusHeader, {1, 19, 20}), focus);
    EXPECT_EQ(BlockData(records, titles[14], titles[15],
                        {"Unit", "Type", "Channel", "DMX", "Circuit", "Location", "Inst #",
                         "Purpose", "Notes"},
                        {0, 1, 2, 6}),
              accessories);
    const ExportRecord goboHeader = {"Qty", "Alias", "Manufacturer", "Name", "Number", "Size"};
    // Every slot counted once; each row with the data of the gobo its text names.
    int listed = 0;
    bool leavesListed = false;
    for (const ExportRecord& row :
         BlockData(records, titles[6], titles[7], goboHeader, {0, 1, 2, 3, 4})) {
        // The quantities are added up over all rows, so the total must match the slots counted
        // earlier however the list groups them.
        listed += std::stoi(row[0]);
        // Stays blank for a gobo that the inventory lacks, such as the one added above: its row
        // must be there, with empty maker, name and number. Otherwise the first entry whose alias
        // or name matches supplies the data.
        ExportRecord gobo = {"", "", ""};
        for (int32_t g = 1; g <= Gobos.UBound(); ++g)
            if (Gobos(g).Alias == row[1] || Gobos(g).Name == row[1]) {
                gobo = {vb::Trim(Gobos(g).Manuf), vb::Trim(Gobos(g).Name), Gobos(g).Number};
                break;
            }
        EXPECT_EQ((ExportRecord{row[2], row[3], row[4]}), gobo) << row[1];
        leavesListed = leavesListed || row[1] == leaves;
    }
    EXPECT_EQ(listed, carried);
    EXPECT_TRUE(leavesListed);
    // The symbol listing is the last block, so the closing record with the file's name takes the
    // place of a next title. The deleted symbol must not be among the names.
    EXPECT_EQ(BlockData(records, titles[19], {"Report for file: /shows/theatre.ovd"},
                        {"Library", "Category", "Symbol Name"}, {2}),
              (std::multiset<ExportRecord>{{"Chair"}, {"Table, \"round\""}}));

    // Each dimmer's total line is the sum of its rows' watts.
    auto at = std::find(records.begin(), records.end(), titles[4]);
    ASSERT_NE(at, records.end());
    double sum = 0;
    int totals = 0;
    // Skips the title, the blank record and the header, because std::stod would throw on a
    // heading. The block ends at the record whose only field starts with "Note:".
    for (at += 3; at != records.end() && !(at->size() == 1 && at->front().rfind("Note:", 0) == 0);
         ++at) {
        // Rows of a dimmer have six fields with the watts in the third. A total is a single field
        // that begins with its number, of which std::stod reads only the leading part. The sum
        // starts again at 0 after each total, so each one is checked against its own rows.
        if (at->size() == 6) sum += std::stod((*at)[2]);
        if (at->size() == 1 && at->front().find("Total Load") != std::string::npos) {
            EXPECT_NEAR(std::stod(at->front()), sum, 0.5) << at->front();
            sum = 0;
            ++totals;
        }
    }
    // Makes sure that totals were found and compared at all: without them the loop would pass
    // unnoticed.
    EXPECT_GT(totals, 100);
    EXPECT_EQ(records.back(), ExportRecord{"Report for file: /shows/theatre.ovd"});
    for (int32_t i = 0; i <= Instruments.UBound(); ++i) EXPECT_TRUE(Instruments(i) == before(i));
}
