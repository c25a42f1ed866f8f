/*
 * Checks the small information windows: version info with its printing, the about window, and the
 * launcher for reference documents. Each window takes its contents from global program state when
 * it is built, so the tests set that state first and then read the widgets directly. Printing runs
 * through a replaceable print device that writes to a PDF in the test's own folder, and opened
 * documents go to a recording opener, so neither a printer nor another program is needed.
 */
#include <unistd.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <filesystem>
#include <fstream>

#include "frame_fixture.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/shell/shellopen.h"
#include "shell/versioninfo.h"
#include "testing/scripted_ui.h"
#include "ui/qt/print_qt.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmNotePadLaunch.h"
#include "ui/shell/frmVersionInfo.h"

namespace fs = std::filesystem;

namespace {

class InfoWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TestApplication();
        // The tests change globals such as ViewerMode and InfoText, so each one starts from a
        // reset state.
        ResetProgramState();
        dir = fs::temp_directory_path() / ("infowindows_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left behind, since the
        // tests check which files exist.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened gives an empty string, so a missing PDF shows up in the size
    // check.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(InfoWindowsTest, VersionInfoShowsTheTextAsItWasWhenLoaded) {
    // Covers two kinds of line break: a lone return becomes one line break, and the pair of
    // newline and return also becomes one, not two.
    InfoText = "first\rsecond\n\rthird";
    frmVersionInfo info;
    InfoText = "changed later";
    EXPECT_EQ(info.RichTextBox1->toPlainText(), "first\nsecond\nthird");
    EXPECT_TRUE(info.RichTextBox1->isReadOnly());
    EXPECT_EQ(info.Command1.at(0)->text(), "&Close");
    EXPECT_EQ(info.Command1.at(1)->text(), "&Print...");
    EXPECT_TRUE(info.Command1.at(0)->isDefault());
    EXPECT_EQ(info.windowTitle(), "Version Info...");
}

TEST_F(InfoWindowsTest, VersionInfoPrintsToPdf) {
    const fs::path pdf = dir / "info.pdf";
    QtPrintDevice printer;
    printer.SetPdfOutput(QString::fromStdString(pdf.string()));
    // Set to landscape so that the portrait chosen in the dialog handler is a real change, and
    // putting it back can be seen.
    printer.SetOrientation(vbPRORLandscape);
    int16_t dialogFlags = 0;
    printer.SetDialogHandler([&](QPrinter& p, int16_t flags) {
        dialogFlags = flags;
        p.setPageOrientation(QPageLayout::Portrait);  // the user picks portrait for this print
        return true;
    });
    // The device is global while the printer is local to this test. It is put back before the
    // assertions, because a failing ASSERT leaves the function and the global would point to a
    // destroyed object.
    PrintDevice* previous = SetPrintDevice(&printer);

    BuildVersionTexts();
    frmVersionInfo info;
    info.Command1[1]->click();
    SetPrintDevice(previous);

    EXPECT_EQ(dialogFlags, kPrintDialogSetup);
    const std::string bytes = ReadFile(pdf);
    ASSERT_GT(bytes.size(), 500u);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(printer.Orientation(), vbPRORLandscape) << "the orientation is put back afterwards";
}

TEST_F(InfoWindowsTest, CancelledPrinterDialogPrintsNothing) {
    const fs::path pdf = dir / "none.pdf";
    QtPrintDevice printer;
    printer.SetPdfOutput(QString::fromStdString(pdf.string()));
    // Returning false stands for the user cancelling. The print must then end before any output
    // file is created.
    printer.SetDialogHandler([](QPrinter&, int16_t) { return false; });
    PrintDevice* previous = SetPrintDevice(&printer);
    InfoText = "x";
    frmVersionInfo info;
    info.PrintText();
    SetPrintDevice(previous);
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(InfoWindowsTest, LongTextRunsOverSeveralPages) {
    const fs::path pdf = dir / "long.pdf";
    QtPrintDevice printer;
    printer.SetPdfOutput(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(printer.StartDocument("long"));
    std::string text;
    // Three hundred lines are more than one page holds; each ends with a return, the break the
    // version text uses too.
    for (int i = 0; i < 300; ++i) text += "> line " + std::to_string(i) + "\r";
    printer.PrintText(text);
    ASSERT_TRUE(printer.EndDocument());
    const std::string bytes = ReadFile(pdf);
    size_t pages = 0;
    // The newline in the pattern keeps the "/Type /Pages" tree node out of the count.
    for (size_t pos = bytes.find("/Type /Page\n"); pos != std::string::npos;
         pos = bytes.find("/Type /Page\n", pos + 1))
        ++pages;
    // For a PDF that follows the entry with something other than a newline, the shorter pattern is
    // used and "/Type /Pages" is skipped by comparing 12 characters.
    if (pages == 0)
        for (size_t pos = bytes.find("/Type /Page"); pos != std::string::npos;
             pos = bytes.find("/Type /Page", pos + 1))
            if (bytes.compare(pos, 12, "/Type /Pages") != 0) ++pages;
    EXPECT_GE(pages, 2u);
}

TEST_F(InfoWindowsTest, AboutWindowTexts) {
    BuildVersionTexts();
    frmAbout about;
    EXPECT_EQ(about.lblDescription->text(), "Darvello 10");
    EXPECT_EQ(about.lblVersion->text(), QString::fromStdString("Build " + VersionText));
    EXPECT_TRUE(about.lblModuleVersion->text().startsWith("Datafile.dll version: "));
    EXPECT_TRUE(about.lblModuleVersion->text().endsWith(
        "Drawing Window Not Loaded\n3D Driver Info is not available at this time"));
    // The window is never shown, so isVisible would be false for everything in it; isVisibleTo
    // tells whether the label would appear if the window did.
    EXPECT_FALSE(about.lblTitle->isVisibleTo(&about));
    EXPECT_FALSE(about.cmdSysInfo->isVisibleTo(&about));
    EXPECT_EQ(about.cmdOK->text(), "OK");
    EXPECT_EQ(about.cmdVerInfo->text(), "&Version Info...");
    EXPECT_TRUE(about.cmdOK->isDefault());
    EXPECT_FALSE(about.windowFlags() & Qt::FramelessWindowHint) << "it has its title bar";
    EXPECT_EQ(about.windowTitle(), "About Darvello 10");

    // Set between the two windows, so the second shows the viewer's title while the first was
    // built without it.
    ViewerMode = -1;
    frmAbout viewer;
    EXPECT_EQ(viewer.lblTitle->text(), "Viewer/Read Only Version");
    EXPECT_TRUE(viewer.lblTitle->isVisibleTo(&viewer));
}

TEST_F(InfoWindowsTest, SystemInfoIsReportedUnavailable) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    StartSysInfo();
    EXPECT_EQ(ui.Prompts().at(0).text, "System Information Is Unavailable At This Time");
}

TEST_F(InfoWindowsTest, LauncherListsAndOpensReferenceDocuments) {
    // Three of the five are listed: setup.exe is left out, and so is photo.jpeg, although plan
    // view.jpg is taken.
    for (const char* name : {"readme.txt", "Guide.pdf", "setup.exe", "photo.jpeg", "plan view.jpg"})
        std::ofstream(dir / name) << "x";
    ReferenceDocDirectory = dir.string();
    RecordingShellOpener shell;
    ScopedShellOpener scope(shell);

    frmNotePadLaunch launcher;
    EXPECT_EQ(launcher.windowTitle(), "Resource Documents");
    std::vector<QString> texts;
    for (int i = 0; i < launcher.ToolView->count(); ++i)
        texts.push_back(launcher.ToolView->item(i)->text());
    // Sorted here, so the test doesn't depend on the order in which the launcher lists the files.
    // Case is ignored for the same reason.
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].toLower(), "guide");
    EXPECT_EQ(texts[1].toLower(), "plan view");
    EXPECT_EQ(texts[2].toLower(), "readme");
    EXPECT_TRUE(launcher.cmdCancel->isDefault());

    // Nothing selected: OK opens nothing.
    launcher.cmdOK->click();
    EXPECT_TRUE(shell.Opened().empty());

    frmNotePadLaunch second;
    for (int i = 0; i < second.ToolView->count(); ++i)
        if (second.ToolView->item(i)->text().toLower() == "plan view") {
            // Sets the current row and the selection, as a click on the item would do.
            second.ToolView->setCurrentRow(i);
            second.ToolView->item(i)->setSelected(true);
        }
    second.cmdOK->click();
    ASSERT_EQ(shell.Opened().size(), 1u);
    // The file name has a space in it, so the address is built with FileUrlFromPath and not by
    // joining strings.
    EXPECT_EQ(shell.Opened()[0], FileUrlFromPath((dir / "plan view.jpg").string()));
    EXPECT_EQ(second.result(), QDialog::Accepted);
}

}  // namespace
