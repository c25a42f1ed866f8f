// The save-as window, the new-design wizard and the folder picker, driven
// through their controls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/userfolders.h"
#include "shell/programstate.h"
#include "storage/designcommands.h"
#include "storage/filepass.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/storage/folderlist.h"
#include "ui/storage/frmFileSaveAs.h"
#include "ui/storage/frmFileWizard.h"
#include "ui/storage/frmSelectDir.h"

namespace fs = std::filesystem;

namespace {

// Runs the save-as window, the new-design wizard and the folder picker against real files in a
// folder of the test's own. A test puts the design into global state, opens a window, queues the
// dialog answers in a ScriptedUi and clicks; it then compares the window, the globals
// (CurrentFileName, DesignModified, DrawingSheets) and the files on disk. SaveDesign() prepares
// files for the windows to find, while Item() and Choose() look up and pick list rows by their
// text.
class FileWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        LoadSystemFontList();
        SymbolLibraryLoaded = -1;
        root = fs::temp_directory_path() /
               ("filewindows-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // Must come before DesignTemplatesFolder() is asked for: the tests store their templates
        // in Files/Templates and expect the wizard to find them there. Creating that folder
        // creates Files as well.
        FileDirectory = (root / "Files").string();
        fs::create_directories(DesignTemplatesFolder());
    }
    void TearDown() override {
        ResetProgramState();
        fs::remove_all(root);
    }
    // A design of one named drawing saved at path; the program is then fresh again.
    void SaveDesign(const fs::path& path, const std::string& drawing) {
        DrawingSheets(1).Name = drawing;
        fs::create_directories(path.parent_path());
        ScriptedUi ui;
        ASSERT_EQ(OpenPlotFile(path.string(), 1, 2), 0) << ui.PromptLog();
        // Takes back the drawing name alone. The status text of the save stays, and the old-format
        // test below relies on finding "Completed" there.
        DrawingSheets(1).Name.clear();
    }
    static QListWidgetItem* Item(QListWidget* list, const QString& text) {
        // Blanks around a row's text are ignored, so rows may be indented. The first match wins,
        // and nullptr means there is no such row.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().trimmed() == text) return list->item(i);
        return nullptr;
    }
    static void Choose(QListWidget* list, const QString& text) {
        QListWidgetItem* item = Item(list, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        // Sets both the current row and the selection, so the choice counts whichever of the two a
        // window reads.
        list->setCurrentItem(item);
        item->setSelected(true);
    }
    fs::path root;
};

// --- save-as window ---------------------------------------------------------------

TEST_F(FileWindowsTest, SaveAsShowsTheNameAndCancelWritesNothing) {
    CurrentFileName = (root / "Files" / "hamlet.ovd").string();
    // Starts at 0 to show that opening the window turns it into 2, matching the option that is
    // checked.
    SymbolsSavedToDrawing = 0;
    frmFileSaveAs window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Save Lighting Plot File");
    EXPECT_EQ(window.FileNameLabel->text().toStdString(), CurrentFileName);
    EXPECT_EQ(window.FileLabel->text(), "File Name:");
    EXPECT_EQ(window.BrowseFileName->text(), "&Rename");
    EXPECT_EQ(window.BrowseFileName->toolTip(), "Select File");
    EXPECT_EQ(window.OKDisplay->text(), "&Save");
    EXPECT_FALSE(window.purgeInv->isChecked());
    EXPECT_TRUE(window.sOption[2]->isChecked());
    EXPECT_EQ(SymbolsSavedToDrawing, 2);
    SaveTestImage(window.grab().toImage(), "FileWindows_SaveAs");

    // Rename proposes the name; nothing is written or renamed before Save.
    const std::string renamed = (root / "Files" / "ophelia.ovd").string();
    {
        ScriptedUi ui;
        ui.AnswerSaveDialog(renamed);
        window.BrowseFileName->click();
        ASSERT_EQ(ui.Prompts().size(), 1U);
        const FileDialogOptions& d = ui.Prompts()[0].dialog;
        EXPECT_EQ(d.title, "Save Lighting Plot File");
        EXPECT_EQ(d.filter, "Lighting Plot|*.ovd|Darvello (version 5 and older)|*.ovp");
        EXPECT_EQ(d.defaultExt, "ovd");
        EXPECT_EQ(d.fileName, CurrentFileName);
        EXPECT_EQ(d.initialFolder, FileDirectory);
    }
    // The new name lives in the label until Save; CurrentFileName still holds the old one, which
    // is why Cancel has nothing to undo.
    EXPECT_EQ(window.FileNameLabel->text().toStdString(), renamed);
    EXPECT_EQ(CurrentFileName, (root / "Files" / "hamlet.ovd").string());
    window.CancelDisplay->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Saved());
    EXPECT_FALSE(fs::exists(renamed));
    EXPECT_EQ(CurrentFileName, (root / "Files" / "hamlet.ovd").string());
}

// A long name with no blank to break at is shown inside the box on as many lines as it takes,
// no character under the frame; one too long for the box loses its middle, and the box's tool
// tip and the name saved stay whole.
TEST_F(FileWindowsTest, SaveAsShowsALongFileNameInsideItsBox) {
    const std::string folder = (root / "Files").string() + "/";
    const struct {
        std::string name;
        int minLines;
    } cases[] = {
        {folder + std::string(25, 'W') + "AsksBeforeRefresh.ovd", 2},
        {folder + std::string(400, 'W') + "Refresh.ovd", 3},
    };
    for (const auto& k : cases) {
        CurrentFileName = k.name;
        frmFileSaveAs window;
        window.show();
        // Lets layout and painting happen before the label is grabbed as an image.
        QApplication::processEvents();
        // text() must give the whole name even where the drawn one has lost its middle, since Save
        // works from the label's text.
        EXPECT_EQ(window.FileNameLabel->text().toStdString(), k.name);
        EXPECT_EQ(window.FileNameLabel->toolTip().toStdString(), k.name);
        const QImage box = window.FileNameLabel->grab().toImage();
        // Ink is any pixel darker than the box's background, inside the frame line.
        const int background = qGray(box.pixel(box.width() / 2, box.height() - 3));
        // More than 60 grey levels darker counts as ink, so faint shading is not taken for a
        // letter.
        const auto ink = [&](int x, int y) { return qGray(box.pixel(x, y)) < background - 60; };
        std::set<int> rows;
        int right = 0;
        // The outermost pixel on each side is skipped, as the frame line would otherwise count as
        // ink.
        for (int y = 1; y < box.height() - 1; ++y)
            for (int x = 1; x < box.width() - 1; ++x)
                if (ink(x, y)) {
                    rows.insert(y);
                    right = std::max(right, x);
                }
        ASSERT_FALSE(rows.empty());
        // The two columns just inside the frame must stay empty: in a box 300 wide the last ink
        // may be at column 296.
        EXPECT_LT(right, box.width() - 3) << k.name.size() << ": ink under the frame";
        const int lineSpacing = window.FileNameLabel->fontMetrics().lineSpacing();
        // From the first to the last ink row, n lines span at least n - 1 line spacings, with 2
        // pixels of slack. For 3 lines at a spacing of 16 that is 2 * 16 - 2 = 30 rows.
        EXPECT_GE(*rows.rbegin() - *rows.begin(), (k.minLines - 1) * lineSpacing - 2)
            << k.name.size();
        SaveTestImage(window.grab().toImage(),
                      "FileWindows_SaveAsLongName" + std::to_string(k.minLines));
        window.CancelDisplay->click();
    }
}

TEST_F(FileWindowsTest, SaveAsWritesUnderTheNewNameAndCanDropUnusedTypes) {
    CurrentFileName = (root / "Files" / "hamlet.ovd").string();
    DesignModified = -1;
    FixtureTypes.ReDim(2);
    FixtureTypes(1).Alias = "Unused";
    // Type 1 gets no quantity and type 2 gets 2, so the purge has one type to drop and one to
    // keep.
    FixtureTypes(2).Alias = "Stocked";
    FixtureTypes(2).Qty = 2;
    const std::string renamed = (root / "Files" / "ophelia.ovd").string();
    frmFileSaveAs window;
    std::vector<bool> saving;
    // Records the calls in order; the save has to switch the state on once and off once, giving
    // true, false.
    window.DrawingWindowSaving = [&](bool on) { saving.push_back(on); };
    window.show();
    {
        ScriptedUi ui;
        ui.AnswerSaveDialog(renamed);
        window.BrowseFileName->click();
    }
    window.purgeInv->setChecked(true);
    {
        // No answers are queued: a save under a free name must run through without asking.
        ScriptedUi ui;
        window.OKDisplay->click();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    EXPECT_TRUE(window.Saved());
    EXPECT_TRUE(fs::exists(renamed));
    EXPECT_EQ(CurrentFileName, renamed);
    EXPECT_EQ(DesignModified, 0);
    // A dropped type is marked with Flag -1 and keeps its place in the array, so the indexes of
    // the other types do not shift.
    EXPECT_EQ(FixtureTypes(1).Flag, -1);
    EXPECT_EQ(FixtureTypes(2).Flag, 0);
    EXPECT_EQ(saving, (std::vector<bool>{true, false}));
    // The progress timer must be stopped and the button usable again once the save ends.
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_TRUE(window.OKDisplay->isEnabled());
}

TEST_F(FileWindowsTest, SaveAsCaptionFollowsTheSaveProgress) {
    frmFileSaveAs window;
    struct Case {
        const char* title;
        int32_t item;
        const char* caption;
    } cases[] = {{"Grip", 0, "Processing Grip"}, {"Grip", 12, "Processing Grip  Item 12"}};
    // The tick is called directly, so there is no timer to wait for. Item 0 means no item and
    // leaves the caption at the title; 12 adds two blanks and "Item 12".
    for (const Case& c : cases) {
        StatusText = c.title;
        StatusItem = c.item;
        window.Timer1_Timer();
        EXPECT_EQ(window.windowTitle().toStdString(), c.caption);
    }
}

TEST_F(FileWindowsTest, AFailedSaveKeepsTheWindowTheNameAndTheFlag) {
    CurrentFileName = (root / "Files" / "hamlet.ovd").string();
    DesignModified = -1;
    // The parent folder is not created, so opening the file for writing is bound to fail.
    const std::string blocked = (root / "no such folder" / "x.ovd").string();
    frmFileSaveAs window;
    window.show();
    // Setting the label stands in for the rename dialog, as Save takes its target from the label.
    window.FileNameLabel->setText(QString::fromStdString(blocked));
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        window.OKDisplay->click();
        ASSERT_EQ(ui.Prompts().size(), 1U);
        // Saving failed, with the system's reason; the caption speaks of saving.
        EXPECT_EQ(ui.Prompts()[0].text, "Saving failed: the design could not be saved to " +
                                            blocked + "." + NewLineText + "Could not save \"" +
                                            blocked + "\": No such file or directory." +
                                            NewLineText + "The file was not changed.");
    }
    // A tick after the failure shows that the status text still names this save.
    window.Timer1_Timer();
    EXPECT_EQ(window.windowTitle().toStdString(), "Processing Saving file: " + blocked);
    EXPECT_FALSE(window.Saved());
    // The window stays open for another try, and the design still counts as changed under its old
    // name.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(CurrentFileName, (root / "Files" / "hamlet.ovd").string());
    EXPECT_EQ(DesignModified, -1);
}

// Prompts answered as scripted, each after the events a modal box lets through while it is up
// (the save window's progress timer among them); the caption of the window is noted then.
class ModalPromptsUi : public ScriptedUi {
  public:
    // Holds a reference, so the window must outlive this object; the tests declare the window
    // first.
    explicit ModalPromptsUi(QWidget& window) : window_(window) {}
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
        // Event handling runs for 40 ms in slices of up to 5 ms, long enough for the window's
        // timer to tick and change the caption. Without it the scripted answer would come at once
        // and the caption would still be the one from before the question.
        QElapsedTimer up;
        up.start();
        while (up.elapsed() < 40) QApplication::processEvents(QEventLoop::AllEvents, 5);
        // Noted before the answer is given, one entry for each message box.
        captions.push_back(window_.windowTitle().toStdString());
        return ScriptedUi::ShowMessageBox(request);
    }
    std::vector<std::string> captions;

  private:
    QWidget& window_;
};

// A save in the old format that writes nothing, as the question is cancelled or as a text is too
// long for the old file, leaves the window with its own caption: no "Completed" of an earlier
// pass, while the question is up or afterwards.
TEST_F(FileWindowsTest, AnOldFormatSaveThatWritesNothingLeavesTheCaptionAsItWas) {
    CurrentFileName = (root / "Files" / "hamlet.ovd").string();
    SaveDesign(CurrentFileName, "Light Plot");  // an earlier pass, which ended "Completed"
    // Makes sure the stale status is really there; without it the caption checks below would prove
    // nothing.
    ASSERT_EQ(StatusText, "Completed");
    DesignModified = -1;
    const std::string old = (root / "Files" / "hamlet.ovp").string();
    struct Case {
        const char* name;
        std::string production;
        std::vector<VbMsgBoxResult> answers;
    };
    // Cancelling ends the save after one box. With the long text the question is accepted and a
    // second box reports the failure, hence two answers.
    const Case cases[] = {
        {"the question cancelled", "Hamlet", {vbCancel}},
        {"a text too long for the old file", std::string(40000, 'x'), {vbOK, vbOK}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PRODUCTION = c.production;
        frmFileSaveAs window;
        window.show();
        window.FileNameLabel->setText(QString::fromStdString(old));
        {
            ModalPromptsUi ui(window);
            for (const VbMsgBoxResult answer : c.answers) ui.AnswerMessageBox(answer);
            window.OKDisplay->click();
            // As many prompts as answers: no box was left out and no further one came up.
            ASSERT_EQ(ui.Prompts().size(), c.answers.size()) << ui.PromptLog();
            EXPECT_EQ(ui.captions.front(), "Processing Saving file: " + old)
                << "the progress of this save while it asks";
        }
        EXPECT_FALSE(fs::exists(old));
        EXPECT_FALSE(window.Saved());
        EXPECT_TRUE(window.isVisible());
        // The progress caption must give way to the window's own, and the timer must be off, or
        // its next tick would put the old caption back.
        EXPECT_EQ(window.windowTitle(), "Save Lighting Plot File");
        EXPECT_FALSE(window.Timer1->isActive());
        EXPECT_EQ(DesignModified, -1);
    }
}

// A design read from an old-format file asks before its first save replaces another design of its
// new name; while it asks, the window speaks of this save, not of the last one (here a save in the
// old format to the file it was read from), and No leaves the other design and the window's own
// caption.
TEST_F(FileWindowsTest, TheReplaceQuestionOfAFirstSaveShowsThisSavesProgress) {
    const fs::path old = root / "Files" / "evening.ovp";
    const fs::path named = root / "Files" / "evening.ovd";
    SaveDesign(named, "Another evening");
    // Reads a whole file in binary mode, so that two states of it can be compared byte for byte.
    const auto bytes = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Taken before anything else is saved, as the measure for the file being untouched at the end.
    const std::string other = bytes(named);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ASSERT_TRUE(SaveDesignAs(old.string(), false, false)) << ui.PromptLog();
    }
    // Confirms that the status still names the old file, so a caption that was not renewed would
    // show the wrong name.
    ASSERT_EQ(StatusText, "Saving file: " + old.string()) << "the last pass was the old save";
    // Puts the program in the state after reading an old-format file: the design came from the
    // .ovp, while its current name is already the .ovd that belongs to another design.
    ProgramValues().DesignOpenedFrom = old.string();
    CurrentFileName = named.string();
    DesignModified = -1;
    frmFileSaveAs window;
    window.show();
    window.FileNameLabel->setText(QString::fromStdString(named.string()));
    {
        ModalPromptsUi ui(window);
        ui.AnswerMessageBox(vbNo);
        window.OKDisplay->click();
        ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
        // Compares the start of the question alone; the rest of its wording is left open.
        EXPECT_EQ(ui.Prompts()[0].text.rfind("The file " + named.string() + " already exists.", 0),
                  0U)
            << ui.Prompts()[0].text;
        EXPECT_EQ(ui.captions.front(), "Processing Saving file: " + named.string())
            << "the progress of this save while it asks";
    }
    // After No the other design must be the same to the last byte.
    EXPECT_EQ(bytes(named), other);
    EXPECT_FALSE(window.Saved());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Save Lighting Plot File");
    EXPECT_EQ(DesignModified, -1);
}

// --- new-design wizard ------------------------------------------------------------

TEST_F(FileWindowsTest, WizardListsTemplatesAndSwitchesTabs) {
    SaveDesign(root / "Files" / "Templates" / "stage.ovd", "Stage");
    SaveDesign(root / "Files" / "Templates" / "Arena.ovd", "Arena");
    // Lies outside the Templates folder, so it must not count among the two templates but has to
    // appear on the Existing tab.
    SaveDesign(root / "Files" / "show.ovd", "Show");
    frmFileWizard wizard({});
    wizard.show();
    EXPECT_EQ(wizard.windowTitle(), "New Project");
    ASSERT_EQ(wizard.ToolView->count(), 2);
    // Every icon spelt as its file name, the first one too.
    EXPECT_EQ(wizard.ToolView->item(0)->text(), "Arena");
    EXPECT_EQ(wizard.ToolView->item(1)->text(), "stage");
    EXPECT_EQ(wizard.OptionTab->tabText(0), "Template");
    EXPECT_EQ(wizard.OptionTab->tabText(1), "Existing");
    EXPECT_TRUE(wizard.ToolView->isVisible());
    EXPECT_FALSE(wizard.FileView->isVisible());
    EXPECT_TRUE(wizard.cmdCancel->isDefault());
    SaveTestImage(wizard.grab().toImage(), "FileWindows_WizardTemplates");
    wizard.OptionTab_Click(1);
    EXPECT_FALSE(wizard.ToolView->isVisible());
    EXPECT_TRUE(wizard.FileView->isVisible());
    EXPECT_EQ(wizard.Dir1->Path(), FileDirectory);
    // The file list shows names with their extension, unlike the template icons.
    EXPECT_NE(Item(wizard.File1, "show.ovd"), nullptr);
    EXPECT_EQ(wizard.cmdBrowse->toolTip(), "&Browse");
    SaveTestImage(wizard.grab().toImage(), "FileWindows_WizardExisting");
    // No file chosen: say so, open nothing.
    ScriptedUi ui;
    // With the Existing tab open and no row chosen, OK must lead to this message and leave the
    // wizard unopened.
    ui.AnswerMessageBox(vbOK);
    wizard.cmdOK->click();
    EXPECT_EQ(ui.Prompts().at(0).text, "Select an item first then select OK.");
    EXPECT_FALSE(wizard.Opened());
}

TEST_F(FileWindowsTest, WizardWithoutTemplatesSaysSo) {
    ScriptedUi ui;
    // Queued before the wizard is built, because the message comes up in its constructor.
    ui.AnswerMessageBox(vbOK);
    frmFileWizard wizard({});
    ASSERT_EQ(ui.Prompts().size(), 1U);
    EXPECT_EQ(ui.Prompts()[0].text,
              "No design templates found in folder " + DesignTemplatesFolder());
    EXPECT_EQ(ui.Prompts()[0].buttons, vbOKOnly | vbInformation);
    // The same ScriptedUi goes on recording, so the message of this click is prompt 1.
    ui.AnswerMessageBox(vbOK);
    wizard.cmdOK->click();
    EXPECT_EQ(ui.Prompts().at(1).text,
              "No template drawings exist. Try selecting an Existing Design file.");
}

TEST_F(FileWindowsTest, WizardStartsANamedOrUnnamedDesignFromATemplate) {
    SaveDesign(root / "Files" / "Templates" / "stage.ovd", "Stage");
    struct Case {
        std::string name;  // empty: the naming dialog is cancelled
        std::string expected;
    } cases[] = {
        {(root / "Files" / "Hamlet.ovd").string(), (root / "Files" / "Hamlet.ovd").string()},
        {"", (root / "Files" / "unnamed.ovd").string()}};
    for (const Case& c : cases) {
        // Set anew for both cases, so that a name left from the first cannot satisfy the second.
        CurrentFileName = "/before.ovd";
        int shown = 0;
        // The second callback counts how often the opened design is shown; the first one, for
        // saving, is left empty.
        frmFileWizard wizard({{}, [&] { ++shown; }});
        wizard.show();
        Choose(wizard.ToolView, "stage");
        ScriptedUi ui;
        ui.AnswerSaveDialog(c.name);
        wizard.cmdOK->click();
        EXPECT_TRUE(wizard.Opened());
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(CurrentFileName, c.expected);
        EXPECT_EQ(DrawingSheets(1).Name, "Stage");
        // A design fresh from a template counts as unchanged, so closing it would not need a save.
        EXPECT_EQ(DesignModified, 0);
        ASSERT_EQ(ui.Prompts().size(), 1U);
        EXPECT_EQ(ui.Prompts()[0].dialog.title, "Enter a name for your New Project");
        EXPECT_EQ(ui.Prompts()[0].dialog.fileName, "*.ovd");
        EXPECT_FALSE(fs::exists(root / "Files" / "Hamlet.ovd")) << "naming writes nothing";
    }
}

TEST_F(FileWindowsTest, WizardAsksBeforeReplacingAChangedDesign) {
    SaveDesign(root / "Files" / "show.ovd", "Show");
    SaveDesign(root / "TEMPLATE shows" / "hamlet.ovd", "Hamlet");
    // The name marks the design in memory: as long as it reads "Unsaved", nothing has replaced it.
    DrawingSheets(1).Name = "Unsaved";
    DesignModified = -1;
    int saves = 0;
    // The save callback just counts and leaves DesignModified at -1, which is what a save that
    // failed or was cancelled looks like to the wizard.
    frmFileWizard wizard({[&] { ++saves; }, {}});
    wizard.show();
    wizard.OptionTab_Click(1);
    Choose(wizard.File1, "show.ovd");
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbCancel);
        wizard.cmdOK->click();
        EXPECT_EQ(ui.Prompts().at(0).text,
                  "Do you want to save changes made to the current Lighting Design first?");
    }
    EXPECT_FALSE(wizard.Opened());
    EXPECT_EQ(DrawingSheets(1).Name, "Unsaved");
    // Yes with a save that did not happen keeps the design too.
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        wizard.cmdOK->click();
    }
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(wizard.Opened());
    // Browse: a folder that merely holds the word "template" is no template.
    {
        ScriptedUi ui;
        // Browse asks for the file first and then about the changes, so the two answers serve one
        // click; No lets the changes go.
        ui.AnswerOpenDialog((root / "TEMPLATE shows" / "hamlet.ovd").string());
        ui.AnswerMessageBox(vbNo);
        wizard.cmdBrowse->click();
        EXPECT_EQ(ui.Prompts().at(0).dialog.title, "Open Lighting Plot File");
        EXPECT_EQ(ui.Prompts().at(0).dialog.filter,
                  "Darvello (version 9 8 7 & 6)|*.ovd|Darvello (version 5 and older)|*.ovp|"
                  "Darvello Backup|*.ovB");
    }
    EXPECT_TRUE(wizard.Opened());
    // The design keeps the name of the file it came from. Opened as a template it would have asked
    // for a new name instead.
    EXPECT_EQ(CurrentFileName, (root / "TEMPLATE shows" / "hamlet.ovd").string());
    EXPECT_EQ(DrawingSheets(1).Name, "Hamlet");
}

// --- folder picker ----------------------------------------------------------------

TEST_F(FileWindowsTest, FolderPickerChoosesAndCreatesFolders) {
    fs::create_directories(root / "Files" / "Shows");
    // The picker reads its starting folder from this field and writes the chosen one back to it on
    // OK.
    QLineEdit target;
    target.setText(QString::fromStdString(FileDirectory));
    frmSelectDir picker(&target);
    picker.show();
    EXPECT_EQ(picker.windowTitle(), "Select Folder Path");
    EXPECT_EQ(picker.Dir1->Path(), FileDirectory);
    EXPECT_EQ(picker.com1[2]->text(), "&New Folder");
    EXPECT_TRUE(picker.com1[1]->isDefault());
    SaveTestImage(picker.grab().toImage(), "FileWindows_FolderPicker");
    {
        ScriptedUi ui;
        ui.AnswerInputBox("   ");  // blanks only: nothing
        picker.com1[2]->click();
        ASSERT_EQ(ui.Prompts().size(), 1U);
        EXPECT_EQ(ui.Prompts()[0].text, "Enter New Folder Name");
        EXPECT_EQ(ui.Prompts()[0].title, "New Folder");
        EXPECT_EQ(ui.Prompts()[0].defaultText, "Darvello10");
    }
    EXPECT_EQ(picker.Dir1->Path(), FileDirectory);
    {
        ScriptedUi ui;
        // The folder exists already, so its name works as a way to go there.
        ui.AnswerInputBox("Shows");  // exists: opened, nothing created
        picker.com1[2]->click();
    }
    EXPECT_EQ(picker.Dir1->Path(), (root / "Files" / "Shows").string());
    {
        ScriptedUi ui;
        // The new folder is made inside the one now shown, Shows, and not in the folder the picker
        // started with.
        ui.AnswerInputBox("Tour 2027");
        picker.com1[2]->click();
    }
    EXPECT_TRUE(fs::is_directory(root / "Files" / "Shows" / "Tour 2027"));
    EXPECT_EQ(target.text().toStdString(), FileDirectory) << "only OK sets the folder";
    // Button 0 confirms: it copies the shown folder into the field, which the steps before must
    // have left alone.
    picker.com1[0]->click();
    EXPECT_EQ(target.text().toStdString(), (root / "Files" / "Shows" / "Tour 2027").string());
}

TEST_F(FileWindowsTest, FolderPickerEnterAndEscCancel) {
    fs::create_directories(root / "Files" / "Shows");
    // Both keys must cancel: Cancel is the default button, so Enter does not accept the folder.
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        QLineEdit target;
        target.setText(QString::fromStdString(FileDirectory));
        frmSelectDir picker(&target);
        picker.show();
        // Another folder is highlighted first, so that a key wrongly taken as OK could show in the
        // field.
        picker.Dir1->setCurrentItem(Item(picker.Dir1, "Shows"));
        picker.com1[1]->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent() delivers the key to the dialog before it returns, so the outcome can be
        // checked at once and the event may live on the stack.
        QApplication::sendEvent(&picker, &press);
        // This is the check that the dialog closed, as Rejected is also the result of a dialog
        // that has not finished yet.
        EXPECT_FALSE(picker.isVisible()) << key;
        EXPECT_EQ(picker.result(), QDialog::Rejected) << key;
        EXPECT_EQ(target.text().toStdString(), FileDirectory) << key;
    }
}

}  // namespace
