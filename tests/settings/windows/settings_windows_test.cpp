// The settings windows reached from the drawing window's menus and the main
// frame, driven through their controls offscreen; each is saved as a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <chrono>
#include <fstream>
#include <string>

#include "base/enc64.h"
#include "base/vbnumbers.h"
#include "cad/windows/cad_window_fixture.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "render/redrawhooks.h"
#include "shell/settings.h"
#include "testing/modal_dialogs.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "testing/widget_clicks.h"
#include "testing/widget_input.h"
#include "ui/common/windowfont.h"
#include "ui/qt/picturebox.h"
#include "ui/settings/DisplaySettings.h"
#include "ui/settings/frmDrawingSettings.h"
#include "ui/settings/frmLayerDisplay.h"
#include "ui/settings/frmPageSettings.h"
#include "ui/settings/frmProjectProp.h"
#include "ui/settings/frmSystemProp.h"
#include "ui/settings/frmTitleBlockSettings.h"
#include "ui/settings/settingswindow.h"
#include "ui/storage/folderlist.h"
#include "ui/storage/frmSelectDir.h"

namespace cadwindowtest {
namespace {

// Every sheet, page size and preference the windows edit, for "nothing changed" checks.
struct DesignSnapshot {
    // Sheets and layers are copied with their slot 0 and up to the last index, so edits outside
    // the numbered range show up too. Pages run from 0 to kPageSizeCount - 1.
    std::vector<DrawingSheet> sheets;
    std::vector<PageSize> pages;
    std::vector<Layer> layers;
    std::string count, production;
    float findWidth = 0;
    // Copies the globals by value, so a snapshot stays as it was while a window writes to them. A
    // preference that a window edits has to be added here and to the fields above, or a change to
    // it goes unnoticed by the "nothing changed" test.
    static DesignSnapshot Take() {
        DesignSnapshot s;
        for (int d = 0; d <= kDrawingCount; ++d) s.sheets.push_back(DrawingSheets(d));
        for (int r = 0; r < kPageSizeCount; ++r) s.pages.push_back(PageSizes(r));
        for (int l = 0; l <= kUserLayerCount; ++l) s.layers.push_back(Layers(l));
        s.count = DrawingCount;
        s.production = PRODUCTION;
        s.findWidth = FindWidth;
        return s;
    }
    // The defaulted comparison goes member by member and element by element, with no tolerance for
    // floats. A size that drifts by its last bit on the way through a text box therefore counts as
    // a change.
    bool operator==(const DesignSnapshot&) const = default;
};

// One key pressed and released on a widget, as the user types it.
void KeyClick(QWidget* target, int key, const QString& text = {}) {
    // The events go straight to the target and are handled before sendEvent returns, whichever
    // widget has the focus. A caller can check the result on the next line.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// Derives the key code from the upper-case letter and keeps the text as given: 's' is sent as
// Qt::Key_S with the text "s". Digits are the same in both, since Qt's codes for plain letters and
// digits equal their character codes.
void KeyClick(QWidget* target, char c) {
    KeyClick(target, QChar(c).toUpper().unicode(), QString(QChar(c)));
}

// Types text into a widget key by key.
void Type(QWidget* target, const QString& text) {
    // Every key goes to the same target, even if the first one opens an editor elsewhere. That is
    // why the grid tests send the first letter to the grid and the rest to EditText. Characters
    // outside Latin-1 do not survive toLatin1.
    for (QChar c : text) KeyClick(target, c.toLatin1());
}

// The default point lies just inside the top left corner, in the widget's own coordinates, which
// is enough for the colour boxes.
void MouseClick(QWidget* target, QPoint at = {2, 2}) {
    LeftClick(target, at);
}

// Makes the cell current and then clicks its middle. The click is sent to the viewport, not to the
// table, because visualRect gives its rectangle in viewport coordinates.
void ClickCell(QTableWidget* grid, int row, int col) {
    grid->setCurrentCell(row, col);
    MouseClick(grid->viewport(), grid->visualRect(grid->model()->index(row, col)).center());
}

// Replaces the colour chooser for the length of a test, so that a click on a colour box is
// answered from chosenColor_ without a dialog.
class SettingsWindowsTest : public CadWindowTest {
  protected:
    void SetUp() override {
        CadWindowTest::SetUp();
        // The function reads chosenColor_ when it is called, not when it is installed, so a test
        // can set the colour after SetUp. Returning false stands for a cancelled choice and leaves
        // the caller's colour untouched.
        colors_ = SetColorChooser([this](uint32_t& color, const QString&, QWidget*) {
            if (chosenColor_ == 0) return false;
            color = chosenColor_;
            return true;
        });
    }
    void TearDown() override {
        // The installed function holds a pointer to this fixture, so it has to be taken out before
        // the fixture is destroyed. Otherwise a later colour choice would call into a dead object.
        SetColorChooser(colors_);
        SetFontChooser({});
        CadWindowTest::TearDown();
    }
    // The chooser that was in place before SetUp, handed back in TearDown.
    ColorChooser colors_;
    // Zero means that the user cancels, so black cannot be chosen through this fixture. Tests that
    // pick a colour set another value first.
    uint32_t chosenColor_ = 0;
};

// The window's work is done in a callback registered before the menu is called, because the call
// returns only after the window has closed. The same pattern runs through the modal tests below:
// register, queue answers, trigger, then check the stored globals.
TEST_F(SettingsWindowsTest, SystemSettingsFromTheMainFrameWriteTheSettingsFile) {
    const std::filesystem::path config = folder / "config";
    // Points the settings folder into the test's own folder, so that OK writes its file there and
    // leaves the settings of the user running the test alone.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    LanguageOffset = 0;
    WhenModalShows<frmSystemProp>("frmSystemProp", [&](frmSystemProp& window) {
        EXPECT_EQ(window.windowTitle(), "System");
        EXPECT_EQ(window.DirectoryPathText[4]->text().toStdString(), FileDirectory);
        EXPECT_TRUE(window.lblVersion->text().startsWith("Darvello Build "));
        SaveTestImage(window.grab().toImage(), "SystemSettings_Window");
        window.LanguageOption->setCurrentIndex(1);  // Français
        // The path is typed with a trailing separator and is expected back without it, both in the
        // global and in the file.
        window.DirectoryPathText[6]->setText(QString::fromStdString((folder / "gobos/").string()));
        window.Command2[0]->click();
    });
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    frame->mnuFilePropSystem_Click();
    // The restart message comes in the new language.
    ASSERT_EQ(ui.Prompts().size(), 1u);
    // GetResourceText is called after the window has closed, so it looks the text up with the new
    // LanguageOffset, as the window did for its message.
    EXPECT_EQ(ui.Prompts()[0].text, GetResourceText(1123));
    EXPECT_EQ(LanguageOffset, 5000);
    EXPECT_EQ(GoboPictureDirectory, (folder / "gobos").string());
    std::ifstream file(config / "Darvello10" / "Darvello10.ini");
    const std::string ini((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(ini.find("Language=French"), std::string::npos) << ini;
    EXPECT_NE(ini.find("GoboPictureDirectory=" + (folder / "gobos").string()), std::string::npos);
    EXPECT_EQ(DesignModified, 0) << "no design setting changed";
    unsetenv("XDG_CONFIG_HOME");
    // LanguageOffset is a global that outlives the fixture's window, so it is put back to 0, or
    // the next tests would read their texts in French.
    LanguageOffset = 0;
}

TEST_F(SettingsWindowsTest, SystemSettingsCheckColoursThePathsAndCancelStoresNothing) {
    frmCAD* cad = ShowCad();
    const std::string files = FileDirectory;
    WhenModalShows<frmSystemProp>("frmSystemProp", [&](frmSystemProp& window) {
        window.DirectoryPathText[4]->setText("/no/such/folder");
        // This ScriptedUi lives inside the callback, since the message comes from the check button
        // while the window is still open.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);  // the symbol folder's message
        window.Command2[4]->click();
        EXPECT_EQ(window.DirectoryPathText[4]->property("checked").toString(), "missing");
        // Whether the library folder exists depends on the machine, so the expected mark is worked
        // out from the disk. Row 4 holds a path made up for the test and can be expected to be
        // missing.
        EXPECT_EQ(window.DirectoryPathText[0]->property("checked").toString(),
                  std::filesystem::exists(LibraryDirectory) ? "found" : "missing");
        SaveTestImage(window.grab().toImage(), "SystemSettings_Checked");
        window.Command2[1]->click();
    });
    cad->Item("mnuPropertiesSystem")->trigger();
    EXPECT_EQ(FileDirectory, files);
}

// OK refuses a path longer than the settings file gives back whole (it would be cut at the next
// start, and the cut folder is not the one chosen), naming the box and the length as stored: the
// default design file with the ".ovd" OK adds. The window stays open, and Cancel then leaves the
// folders and the settings file as they were; the longest path that is kept whole is stored whole.
TEST_F(SettingsWindowsTest, SystemSettingsOkRefusesAPathTheSettingsCannotKeepWhole) {
    const std::filesystem::path config = folder / "config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    frmCAD* cad = ShowCad();
    // Exactly kSettingPathChars characters: one slash and kSettingPathChars - 1 letters, which
    // makes 255 by the messages below.
    const std::string longest = "/" + std::string(kSettingPathChars - 1, 'f');
    struct Case {
        const char* what;
        int box;
        std::string text;
        std::string message;  // empty: kept
    };
    // Each text is built to land on one side of the limit. The folder has 255 + 1 = 256
    // characters. The design file has 1 + 251 = 252, and ".ovd" brings it to 256. The last has 256
    // as typed and 255 once its separator is trimmed, so it is kept.
    const Case cases[] = {
        {"folder", 4, longest + "g",
         "The path of \"Files Folder\" is 256 characters long, and the settings keep a path of "
         "255 characters at most. Choose a folder or file with a shorter path."},
        {"design file as stored", 7, "/" + std::string(kSettingPathChars - 4, 'd'),
         "The path of \"Default Design File\" is 256 characters long, and the settings keep a "
         "path of 255 characters at most. Choose a folder or file with a shorter path."},
        {"longest, its separator trimmed", 4, longest + "/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state before is taken anew for each case, so a case is compared with what the one
        // before it left behind and the order of the cases does not matter.
        const std::string files = FileDirectory, design = DefaultDesignFile;
        const bool fileBefore = std::filesystem::exists(config / "Darvello10" / "Darvello10.ini");
        const std::string keyBefore = ReadSettingText("FileDirectory", "<none>");
        bool stayedOpen = false;
        WhenModalShows<frmSystemProp>("frmSystemProp", [&](frmSystemProp& window) {
            window.DirectoryPathText[static_cast<size_t>(c.box)]->setText(
                QString::fromStdString(c.text));
            ScriptedUi ui;
            // An answer is queued only where a message is expected, so that none is left over when
            // the path is accepted.
            if (!c.message.empty()) ui.AnswerMessageBox(vbOK);
            window.Command2[0]->click();
            // Read right after the click on OK and before the click on Cancel below, so it tells
            // whether OK itself closed the window.
            stayedOpen = window.isVisible();
            if (!c.message.empty()) {
                ASSERT_EQ(ui.Prompts().size(), 1u);
                EXPECT_EQ(ui.Prompts()[0].text, c.message);
                window.Command2[1]->click();
            }
        });
        cad->Item("mnuPropertiesSystem")->trigger();
        if (c.message.empty()) {
            EXPECT_FALSE(stayedOpen);
            EXPECT_EQ(FileDirectory, longest);
            EXPECT_EQ(ReadSettingText("FileDirectory", ""), longest);
            continue;
        }
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(FileDirectory, files);
        EXPECT_EQ(DefaultDesignFile, design);
        // A refusal must not create the settings file either: if there was none before, there is
        // none now.
        EXPECT_EQ(std::filesystem::exists(config / "Darvello10" / "Darvello10.ini"), fileBefore);
        EXPECT_EQ(ReadSettingText("FileDirectory", "<none>"), keyBefore);
    }
    unsetenv("XDG_CONFIG_HOME");
}

TEST_F(SettingsWindowsTest, SystemSettingsBrowsePicksAFolderWithTheFolderPicker) {
    const std::filesystem::path models = folder / "models";
    std::filesystem::create_directories(models);
    // The window is built directly and never shown, since the browse button's handler needs only
    // the text of its row. Button and box share the index 8.
    frmSystemProp window;
    window.DirectoryPathText[8]->setText(QString::fromStdString(models.string()));
    WhenModalShows<frmSelectDir>("frmSelectDir", [&](frmSelectDir& picker) {
        EXPECT_EQ(picker.Dir1->Path(), models.string()) << "starts at the row's path";
        // The picker is moved from the models folder up to its parent, so the text found in the
        // row afterwards must come from the picker and cannot be the starting path.
        EXPECT_TRUE(picker.Dir1->SetPath(folder.string()));
        picker.com1[0]->click();
    });
    window.BrowseCommand[8]->click();
    EXPECT_EQ(window.DirectoryPathText[8]->text().toStdString(), folder.string());
}

// A title block font size typed larger than a drawing can hold (the row would be drawn in the
// size of the text before it) is said, naming the row's size, and every drawing keeps its size,
// while the window's other edits are taken.
TEST_F(SettingsWindowsTest, TitleBlockOkKeepsAFontSizeNoDrawingCanHold) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    // One size per drawing, filled from drawing 1 on, so drawing d is found at index d - 1 in the
    // check at the end.
    std::vector<float> venue;
    for (int d = 1; d <= kDrawingCount; ++d) venue.push_back(DrawingSheets(d).TBFontVenue.Size);
    // Formatted with vb::CStr before the window opens, so the expected message shows the old size
    // in the same notation as the program's own number texts.
    const std::string kept = vb::CStr(DrawingSheets(1).TBFontVenue.Size);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    WhenModalShows<frmTitleBlockSettings>("frmTitleBlockSettings",
                                          [&](frmTitleBlockSettings& window) {
                                              // An ordinary edit on another page, there to prove
                                              // that the refused size does not make OK drop the
                                              // rest. The size 20 typed into the next row serves
                                              // the same purpose within the font page.
                                              window.ProjectText[0]->setText("Midsummer Night");
                                              window.TabStrip1->setCurrentIndex(4);
                                              // Selecting the whole text first makes the typed
                                              // digits replace the old size instead of being added
                                              // to it.
                                              window.TextItemFontSize[0]->selectAll();
                                              window.TextItemFontSize[0]->setFocus();
                                              Type(window.TextItemFontSize[0], "99999999");
                                              window.TextItemFontSize[1]->selectAll();
                                              window.TextItemFontSize[1]->setFocus();
                                              Type(window.TextItemFontSize[1], "20");
                                              window.OKSystemSettings->click();
                                          });
    cad->Item("mnuTitleBlock")->trigger();
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text,
              "Venue size: '99999999' is larger than a drawing can hold. "
              "The value stays " +
                  kept + ".");
    EXPECT_EQ(PRODUCTION, "Midsummer Night");
    for (int d = 1; d <= kDrawingCount; ++d) {
        EXPECT_EQ(DrawingSheets(d).TBFontVenue.Size, venue[static_cast<size_t>(d - 1)]) << d;
        EXPECT_EQ(DrawingSheets(d).TBFontProduction.Size, 20.0f) << d;
    }
}

TEST_F(SettingsWindowsTest, TitleBlockEditShowsOnTheRedrawnSheet) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    ASSERT_EQ(DrawingSheets(1).Name, "Plan");
    // The sheet is drawn once before the edit and once after it with the same arguments, so any
    // differing pixel comes from the title block settings.
    RedrawPlot(1, 0, 0, 0);
    // A deep copy is needed, because the picture box goes on drawing on its surface and the image
    // has to stay as it is now.
    const QImage before = cad->PlotPicture->surface().Image().copy();
    WhenModalShows<frmTitleBlockSettings>(
        "frmTitleBlockSettings", [&](frmTitleBlockSettings& window) {
            EXPECT_EQ(window.TabStrip1->count(), 5);
            EXPECT_EQ(window.ProjectTextLabel[6]->text(), "User Label 4");
            const QImage empty = window.picPreview->surface().Image().copy();
            window.ProjectText[0]->setText("Midsummer Night");
            window.TabStrip1->setCurrentIndex(3);
            window.TBSize[0]->selectAll();
            window.TBSize[0]->setFocus();
            Type(window.TBSize[0], "8x");  // the letter is dropped
            EXPECT_EQ(window.TBSize[0]->text(), "8");
            EXPECT_GT(DifferentPixels(empty, window.picPreview->surface().Image()), 0)
                << "live preview";
            SaveTestImage(window.grab().toImage(), "TitleBlock_Window");
            window.OKSystemSettings->click();
        });
    cad->Item("mnuTitleBlock")->trigger();
    EXPECT_EQ(PRODUCTION, "Midsummer Night");
    // Sheet 20 is looked at as well as the first two, which shows that the width also reaches
    // sheets far beyond the ones a small design uses.
    for (int d : {1, 2, 20}) EXPECT_FLOAT_EQ(DrawingSheets(d).TBWidth, 8) << d;
    // Flags carry Visual Basic's True, which is -1, so the test compares with -1 and not with 1.
    EXPECT_EQ(DesignModified, -1);
    RedrawPlot(1, 0, 0, 0);
    const QImage after = cad->PlotPicture->surface().Image();
    SaveTestImage(before, "TitleBlock_SheetBefore");
    SaveTestImage(after, "TitleBlock_SheetAfter");
    EXPECT_GT(DifferentPixels(before, after), 0);
}

// The preview draws the block as large as its box allows, at the block's own proportions: a wide
// block spans the box's width, a tall one its height.
TEST_F(SettingsWindowsTest, TitleBlockPreviewFillsItsBoxAtTheBlocksProportions) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    // The sizes are kept as text because they are typed as text, and are turned into numbers for
    // the proportion check. The first block is 4 / 1.15 = 3.48 times as wide as it is tall, the
    // second 2 / 4 = 0.5 times.
    const struct {
        const char *width, *height, *picture;
    } blocks[] = {{"4", "1.15", "TitleBlock_PreviewWide"}, {"2", "4", "TitleBlock_PreviewTall"}};
    for (const auto& block : blocks) {
        WhenModalShows<frmTitleBlockSettings>(
            "frmTitleBlockSettings", [&](frmTitleBlockSettings& window) {
                window.TabStrip1->setCurrentIndex(3);
                for (int b : {0, 1}) {
                    window.TBSize[b]->selectAll();
                    window.TBSize[b]->setFocus();
                    Type(window.TBSize[b], b == 0 ? block.width : block.height);
                }
                const QImage image = window.picPreview->surface().Image().copy();
                SaveTestImage(window.grab().toImage(), block.picture);
                // Finds the smallest rectangle around all pixels that are not white, ignoring the
                // alpha byte. The bounds start inside out, with left at the width and right at -1,
                // so a blank preview leaves right below left and fails the assertion after the
                // loop.
                int left = image.width(), right = -1, top = image.height(), bottom = -1;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                            top = std::min(top, y);
                            bottom = std::max(bottom, y);
                        }
                ASSERT_GT(right, left) << block.picture;
                // Both bounds are pixels that belong to the block, hence the + 1: a block from
                // column 5 to column 14 is 10 pixels wide.
                const double drawnWidth = right - left + 1, drawnHeight = bottom - top + 1;
                // Only the larger of the two fractions has to pass 0.9, because a block that keeps
                // its proportions fills the box in one direction and leaves room in the other.
                EXPECT_GT(std::max(drawnWidth / image.width(), drawnHeight / image.height()), 0.9)
                    << block.picture << ": the block spans " << drawnWidth << " by " << drawnHeight
                    << " of " << image.width() << " by " << image.height();
                // At least one white pixel must remain on each side. A block cut off by the box
                // would have ink in the outermost row or column.
                EXPECT_TRUE(left > 0 && top > 0 && right < image.width() - 1 &&
                            bottom < image.height() - 1)
                    << block.picture << ": the block is cut at the box's edge";
                // The tolerance is 8 percent of the expected proportion, about 0.28 for the wide
                // block and 0.04 for the tall one, which leaves room for line widths and rounding
                // to whole pixels.
                EXPECT_NEAR(drawnWidth / drawnHeight,
                            std::stod(block.width) / std::stod(block.height),
                            0.08 * std::stod(block.width) / std::stod(block.height))
                    << block.picture;
                // Cancel keeps the typed sizes out of the design, so the second block starts from
                // the same sheets as the first.
                window.CancelSystemSettings->click();
            });
        cad->Item("mnuTitleBlock")->trigger();
    }
}

// Opens five windows, each cancelled and then confirmed, in both measure systems. The metric round
// matters most: values kept in inches are shown converted, and an OK without edits must not write
// the rounded figures back.
TEST_F(SettingsWindowsTest, SettingsWindowsOpenedAndCancelledOrConfirmedChangeNothing) {
    for (int16_t measure : {1, 2}) {
        MeasureSystem = measure;
        frmCAD* cad = ShowCad();
        // Cleared after the drawing window is shown, so that whatever opening it does to the flag
        // is not blamed on a settings window.
        DesignModified = 0;
        // Taken once per measure system and not renewed between windows, so a small change that
        // one window makes also fails the checks after it.
        const DesignSnapshot before = DesignSnapshot::Take();
        struct Opened {
            const char* item;
            const char* window;
            const char* ok;
        };
        const Opened windows[] = {
            {"mnuTitleBlock", "frmTitleBlockSettings", "OKSystemSettings"},
            {"mnuSettingsDrawNames", "frmDrawingSettings", "cmdOK"},
            {"mnuSettingsPage", "frmPageSettings", "cmdOK"},
            {"mnuSettingsPreferences", "frmProjectProp", "OKSystemSettings"},
            {"mnuViewLayers", "frmLayerDisplay", "OKDisplay"},
        };
        for (const Opened& w : windows) {
            for (bool ok : {false, true}) {
                WhenModalShows(w.window, [&](QWidget* window) {
                    if (ok) {
                        // The button is looked up by its object name, since the callback knows the
                        // window only as a QWidget. A renamed button would give a null pointer
                        // here.
                        window->findChild<QPushButton*>(w.ok)->click();
                    } else {
                        KeyClick(window, Qt::Key_Escape);
                    }
                });
                cad->Item(w.item)->trigger();
                EXPECT_TRUE(DesignSnapshot::Take() == before)
                    << w.window << (ok ? " OK" : " Cancel") << " measure " << measure;
                EXPECT_EQ(DesignModified, 0)
                    << w.window << (ok ? " OK" : " Cancel") << " measure " << measure;
            }
        }
    }
}

TEST_F(SettingsWindowsTest, DrawingSettingsCountNamesAndTabs) {
    frmCAD* cad = ShowCad();
    WhenModalShows<frmDrawingSettings>("frmDrawingSettings", [&](frmDrawingSettings& window) {
        EXPECT_EQ(window.lblnumdrawings->text(), "Maximum number of drawings possitble is 20");
        // Setting the count resizes the grid at once, which the next line relies on: the cells
        // edited below are in rows that must already exist.
        window.numDrawings->setText("3");
        ASSERT_EQ(window.DrawingsGrid->rowCount(), 3);
        EXPECT_EQ(window.DrawingsGrid->horizontalHeaderItem(0)->text(), "Dwg #");
        window.DrawingsGrid->setFocus();
        window.DrawingsGrid->setCurrentCell(1, 1);
        // The first key, sent to the grid, opens EditText over the cell with that letter in it.
        // The rest is typed into EditText, giving "S" + "ide".
        KeyClick(window.DrawingsGrid, 'S');
        ASSERT_TRUE(window.EditText->isVisible());
        Type(window.EditText, "ide");
        KeyClick(window.EditText, Qt::Key_Return);
        EXPECT_EQ(window.DrawingsGrid->item(1, 1)->text(), "Side");
        // The Title Block column's list.
        ClickCell(window.DrawingsGrid, 2, 8);
        ASSERT_TRUE(window.tbYesNo->isVisible());
        window.tbYesNo->setCurrentIndex(1);
        KeyClick(window.tbYesNo, Qt::Key_Return);
        EXPECT_EQ(window.DrawingsGrid->item(2, 8)->text(), "No");
        SaveTestImage(window.grab().toImage(), "DrawingSettings_Window");
        window.cmdOK->click();
    });
    cad->Item("mnuSettingsDrawNames")->trigger();
    EXPECT_EQ(DrawingCount, "3");
    // Grid rows and tabs count from 0 and drawings from 1, so the name typed into row 1 belongs to
    // drawing 2 and the choice made in row 2 to drawing 3.
    EXPECT_EQ(DrawingSheets(2).Name, "Side");
    EXPECT_EQ(DrawingSheets(3).TBVisible, 0);
    ASSERT_EQ(cad->DrawingTabStrip->count(), 3);
    EXPECT_EQ(cad->DrawingTabStrip->tabText(1), "Side");
    EXPECT_EQ(DesignModified, -1);
}

TEST_F(SettingsWindowsTest, DrawingSettingsInMetricTakeScalesAndGridSpacing) {
    MeasureSystem = 2;
    frmCAD* cad = ShowCad();
    WhenModalShows<frmDrawingSettings>("frmDrawingSettings", [&](frmDrawingSettings& window) {
        ASSERT_EQ(window.PageScale->count(), 9);
        ClickCell(window.DrawingsGrid, 0, 4);
        ASSERT_TRUE(window.PageScale->isVisible());
        window.PageScale->setCurrentIndex(1);  // 1 : 50
        KeyClick(window.PageScale, Qt::Key_Return);
        EXPECT_EQ(window.DrawingsGrid->item(0, 4)->text(), "1 : 50");
        // Only the digit is typed, and the grid adds the decimal and the unit when Enter ends the
        // edit.
        window.DrawingsGrid->setCurrentCell(0, 7);
        KeyClick(window.DrawingsGrid, '2');
        KeyClick(window.EditText, Qt::Key_Return);
        EXPECT_EQ(window.DrawingsGrid->item(0, 7)->text(), "2.0 m");
        SaveTestImage(window.grab().toImage(), "DrawingSettings_Metric");
        window.cmdOK->click();
    });
    cad->Item("mnuSettingsDrawNames")->trigger();
    // The scale is stored as inches on paper per foot of drawing: 1 : 50 gives 12 / 50 = 0.24.
    EXPECT_FLOAT_EQ(DrawingSheets(1).PageScale, 0.24F);
    // The spacing is stored in inches: 2 m x 3.2808 ft x 12 = 78.739, hence the tolerance of 0.001
    // rather than an exact comparison.
    EXPECT_NEAR(DrawingSheets(1).GridSpacing, 2 * 12 * 3.2808, 0.001);
}

TEST_F(SettingsWindowsTest, DrawingSettingsAskBeforeHidingDrawingsThatHoldItems) {
    DrawingCount = "3";
    Instruments.ReDim(1);
    // One instrument on the last of three drawings. Lowering the count to 2 hides drawing 3 alone,
    // so the question names one item and the range "3 to 3".
    Instruments(1).Page = 3;
    frmCAD* cad = ShowCad();
    WhenModalShows<frmDrawingSettings>("frmDrawingSettings", [&](frmDrawingSettings& window) {
        window.numDrawings->setText("2");
        window.cmdOK->click();
    });
    ScriptedUi ui;
    // Queued after the callback is registered but before the menu is triggered, which is early
    // enough, as the question comes up during the trigger.
    ui.AnswerMessageBox(vbNo);
    cad->Item("mnuSettingsDrawNames")->trigger();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find("1 item(s) lie on drawings 3 to 3"), std::string::npos);
    EXPECT_EQ(DrawingCount, "3") << "declined";
}

TEST_F(SettingsWindowsTest, PageSizesEditedInMillimetres) {
    MeasureSystem = 2;
    frmCAD* cad = ShowCad();
    WhenModalShows<frmPageSettings>("frmPageSettings", [&](frmPageSettings& window) {
        EXPECT_EQ(window.windowTitle(), "Page Setup");
        EXPECT_EQ(window.PageGrid->item(6, 1)->text(), "297 mm");
        // The window is active before the keys come, so that no late focus change ends the edit.
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        window.PageGrid->setFocus();
        QApplication::processEvents();
        window.PageGrid->setCurrentCell(11, 1);
        KeyClick(window.PageGrid, '5');
        Type(window.EditText, "00a");  // the letter is dropped
        EXPECT_EQ(window.EditText->text(), "500");
        // Moving the focus from EditText back to the grid ends the edit and writes the text into
        // the cell with its unit, without Enter being pressed.
        window.PageGrid->setFocus();
        EXPECT_EQ(window.PageGrid->item(11, 1)->text(), "500 mm");
        SaveTestImage(window.grab().toImage(), "PageSettings_Window");
        window.cmdOK->click();
    });
    cad->Item("mnuSettingsPage")->trigger();
    EXPECT_FLOAT_EQ(PageSizes(11).Width, 500 / 25.4F);
    // 11.693 in. is shown as 297 mm, and converting that back would give 297 / 25.4 = 11.6929. The
    // comparison is tight enough to tell the two apart, so it fails if an unedited row is stored
    // from its rounded text.
    EXPECT_FLOAT_EQ(PageSizes(6).Width, 11.693F) << "untouched rows keep their inches";
    EXPECT_EQ(DesignModified, -1);
}

TEST_F(SettingsWindowsTest, PageSizesRestoreDefaultsAsksFirst) {
    // A name that is not a default, so that the restored name can be told from one that was never
    // changed.
    PageSizes(0).Name = "Mine";
    frmCAD* cad = ShowCad();
    WhenModalShows<frmPageSettings>("frmPageSettings", [&](frmPageSettings& window) {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        window.cmdRestoreDefaults->click();
        EXPECT_EQ(ui.Prompts().at(0).text, "Are you sure?");
        EXPECT_EQ(window.PageGrid->item(0, 0)->text(), "A (11 x 8.5 in.)");
        // The window is left with Cancel on purpose: the defaults are already stored when the
        // question is answered with Yes, and Cancel does not bring the old name back.
        window.cmdCancel->click();
    });
    cad->Item("mnuSettingsPage")->trigger();
    EXPECT_EQ(PageSizes(0).Name, "A (11 x 8.5 in.)") << "restored at once";
}

TEST_F(SettingsWindowsTest, ProjectPropertiesPagesAndStores) {
    frmCAD* cad = ShowCad();
    // Two dimmers in rack "1" exist beforehand, so the grid's four rows after the button below
    // show that dimmers were really added.
    Dimmers.ReDim(2);
    Dimmers(1).Number = 1;
    Dimmers(2).Number = 2;
    Dimmers(1).Rack = Dimmers(2).Rack = "1";
    chosenColor_ = 0x0000FF;
    WhenModalShows<frmProjectProp>("frmProjectProp", [&](frmProjectProp& window) {
        EXPECT_EQ(window.TabStrip1->currentIndex(), 0);
        EXPECT_TRUE(window.AttrFrame[0]->isVisible());
        const char* names[8] = {"Preferences",  "GroupNames",   "Control",     "DefaultLayers",
                                "SystemColors", "FontSettings", "ProjectInfo", "ProjectImage"};
        // SelectTab counts from 1, while currentIndex and AttrFrame count from 0: tab 1 is frame
        // 0. The names are used only for the picture files.
        for (int tab = 1; tab <= 8; ++tab) {
            window.SelectTab(tab);
            SaveTestImage(window.grab().toImage(),
                          std::string("ProjectProperties_") + names[tab - 1]);
        }
        window.SelectTab(3);
        window.MaxChannels->setText("0");
        EXPECT_EQ(window.MaxChannels->text(), "1") << "range check while typing";
        window.MaxChannels->setText("24");
        {
            // The scope ends this ScriptedUi with the button's three questions. The answers are
            // used in the order they are queued, and the last one, 1200, ends up in DIMMERMAXLOAD.
            ScriptedUi ui;
            ui.AnswerInputBox("2");
            ui.AnswerInputBox("4");
            ui.AnswerInputBox("1200");
            window.CmdButtonGroup[2]->click();
        }
        ASSERT_EQ(window.DimmerGrid->rowCount(), 4);
        EXPECT_EQ(window.DimmerGrid->item(3, 0)->text(), "4");
        EXPECT_EQ(window.DimmerGrid->item(3, 1)->text(), "4");
        window.SelectTab(5);
        MouseClick(window.ColorBox[6]);
        window.SelectTab(7);
        window.ProjectText[2]->setPlainText("Globe");
        window.OKSystemSettings->click();
    });
    cad->Item("mnuSettingsPreferences")->trigger();
    // The globals are read after OK has closed the window. The values come from several pages, so
    // this also shows that OK stores the pages that are no longer in front.
    EXPECT_EQ(Channels.UBound(), 24);
    EXPECT_EQ(Dimmers.UBound(), 4);
    EXPECT_EQ(MAXPACKS, 4);
    EXPECT_EQ(DIMMERMAXLOAD, 1200);
    EXPECT_EQ(GridColor, 0x0000FFu);
    EXPECT_EQ(VENUE, "Globe");
    EXPECT_EQ(DesignModified, -1);
}

// A project text of 200,000 letters without a space, as a design file may hold: Settings >
// Preferences shows it on the Project Info page at once, and OK without an edit keeps it and
// the design unchanged.
TEST_F(SettingsWindowsTest, AProjectTextWithoutSpacesShowsAtOnceAndOkWithoutEditsKeepsIt) {
    frmCAD* cad = ShowCad();
    // One unbroken run of characters gives the text layout no space to wrap at, which makes it the
    // demanding case for the box.
    const std::string venue(200000, '9');
    VENUE = venue;
    DesignModified = 0;
    // The clock covers opening the window, switching pages, saving the picture and closing with
    // OK, and all of it together has to stay under three seconds.
    const auto start = std::chrono::steady_clock::now();
    WhenModalShows<frmProjectProp>("frmProjectProp", [&](frmProjectProp& window) {
        window.SelectTab(7);
        QApplication::processEvents();
        EXPECT_EQ(window.ProjectText[2]->toPlainText().size(), 200000);
        // The boxes of one line, the long one and the empty ones, show their text without
        // scroll arrows over it; the taller boxes keep room for them.
        for (size_t i = 0; i < window.ProjectText.size(); ++i) {
            QPlainTextEdit* box = window.ProjectText[i];
            // A box at least two text lines high counts as a tall one and is skipped, since a
            // scroll bar is allowed there.
            if (box->height() >= 2 * box->fontMetrics().lineSpacing()) continue;
            EXPECT_FALSE(box->verticalScrollBar()->isVisible()) << "box " << i;
        }
        SaveTestImage(window.grab().toImage(), "ProjectProperties_TextWithoutSpaces");
        window.OKSystemSettings->click();
    });
    cad->Item("mnuSettingsPreferences")->trigger();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(VENUE, venue);
    EXPECT_EQ(DesignModified, 0);
}

// The Preferences window's attribute text sizes, applied to every library symbol at once: a size
// typed that no drawing can hold (a placed symbol reset to its symbol's texts, or an exploded
// text, would take it and be left out of the next open) is said before the question, and no
// symbol changes; a size a drawing can hold is applied after the question.
TEST_F(SettingsWindowsTest, AttributeTextSizesNoDrawingCanHoldAreRefusedBeforeAnySymbolChanges) {
    frmCAD* cad = ShowCad();
    // The bounds are 0 and 1, so slot 0 is a real entry here, and the loops below include it. All
    // texts start at size 8, which differs from both typed sizes.
    SymbolLibrary.ReDim(0, 1);
    for (int s = 0; s <= 1; ++s)
        for (int k = 1; k <= kSymbolTextSlots; ++k) SymbolLibrary(s).Texts(k).FontSize = 8;
    for (const char* typed : {"1e30", "12"}) {
        SCOPED_TRACE(typed);
        // A full copy of the library, taken on each pass, against which the refused size is
        // checked symbol by symbol.
        const VbArray<SymbolDefinition> before = SymbolLibrary;
        ScriptedUi ui;
        const bool refused = std::string_view(typed) == "1e30";
        // The accepted size needs two answers, Yes to the question and OK to the closing message.
        // The refused one gets a single message and no question, so just the OK is queued.
        if (!refused) ui.AnswerMessageBox(vbYes);  // the question
        ui.AnswerMessageBox(vbOK);
        WhenModalShows<frmProjectProp>("frmProjectProp", [&](frmProjectProp& window) {
            window.SelectTab(6);
            QLineEdit* box = window.AttrFontSize[3]->lineEdit();
            box->selectAll();
            box->setFocus();
            Type(box, typed);
            window.cmdApplyChanges->click();
            // Leaving with Cancel does not undo the accepted size, because the button has already
            // written it into the library.
            window.CancelSystemSettings->click();
        });
        cad->Item("mnuSettingsPreferences")->trigger();
        ASSERT_EQ(ui.Prompts().size(), refused ? 1u : 2u) << ui.PromptLog();
        if (refused) {
            EXPECT_EQ(ui.Prompts()[0].text, "Attribute Text Size 3: " + FontSizeRefusal(1e30) +
                                                " No symbol was changed.");
            // The bounds are checked before the symbols are indexed, so that a library emptied or
            // resized by mistake is reported as such.
            EXPECT_TRUE(SymbolLibrary.IsCreated() && SymbolLibrary.UBound() == 1);
            for (int s = 0; s <= 1; ++s) EXPECT_TRUE(SymbolLibrary(s) == before(s)) << s;
            continue;
        }
        for (int s = 0; s <= 1; ++s) EXPECT_EQ(SymbolLibrary(s).Texts(3).FontSize, 12.0f) << s;
    }
}

// The selection distance typed into the Preferences page: a text that is not one number
// ("0.2.3") says so and keeps the distance as it was, held to 0.01 to 1 ft like a number (a
// design file may have stored one outside).
TEST_F(SettingsWindowsTest, SelectionDistanceTypedIntoTheWindowKeepsTheOldValueUnlessANumber) {
    frmCAD* cad = ShowCad();
    // The old value counts only where the typed text is not a number, and it is then held to the
    // range too: 5 becomes 1 and 0.001 becomes 0.01. A typed number out of range is held without a
    // message: "5" gives 1 and "0" gives 0.01.
    const struct {
        float start;
        const char* typed;
        float stored;
        bool message;
    } cases[] = {
        {0.35f, "0.2.3", 0.35f, true}, {5, "0.2.3", 1.0f, true},    {0.001f, "0.2.3", 0.01f, true},
        {0.35f, "5", 1.0f, false},     {0.35f, "0.5", 0.5f, false}, {0.35f, "0", 0.01f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " over " << c.start);
        // Set before the window opens, since the window fills its box from FindWidth when it is
        // shown.
        FindWidth = c.start;
        ScriptedUi ui;
        if (c.message) ui.AnswerMessageBox(vbOK);
        WhenModalShows<frmProjectProp>("frmProjectProp", [&](frmProjectProp& window) {
            window.SelectTab(1);
            window.SelectDistance->setFocus();
            QApplication::processEvents();  // the box takes the focus with its text selected
            for (const QChar ch : QString::fromLatin1(c.typed)) {
                // Digits follow each other in Qt's key codes, so '3' becomes Qt::Key_0 + 3. The
                // full stop needs its own code.
                const int key =
                    ch == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + ch.digitValue();
                // No target is passed, so the keys depend on the focus set above. The check that
                // follows shows that the typed text replaced the selected one completely.
                PressKeyAsTyped(key, QString(ch));
            }
            EXPECT_EQ(window.SelectDistance->text().toStdString(), c.typed);
            window.OKSystemSettings->click();
        });
        cad->Item("mnuSettingsPreferences")->trigger();
        EXPECT_FLOAT_EQ(FindWidth, c.stored);
        ASSERT_EQ(ui.Prompts().size(), c.message ? 1u : 0u) << ui.PromptLog();
        if (c.message) {
            EXPECT_EQ(ui.Prompts()[0].text,
                      "Selection Distance is incorrect format! Must be between .01 and 1");
        }
    }
}

TEST_F(SettingsWindowsTest, ProjectInfoFromTheMainFrameAndSymbolTextSizesAtOnce) {
    SymbolLibrary.ReDim(1);
    WhenModalShows<frmProjectProp>("frmProjectProp", [&](frmProjectProp& window) {
        // Index 6 is the page that SelectTab calls 7. The menu of the main frame opens the window
        // there, while the drawing window's menu opens it on the first page.
        EXPECT_EQ(window.TabStrip1->currentIndex(), 6) << "the Project Info page";
        EXPECT_TRUE(window.AttrFrame[6]->isVisible());
        window.ProjectText[0]->setPlainText("The Tempest");
        window.SelectTab(6);
        window.AttrFontSize[3]->setEditText("14");
        {
            ScriptedUi ui;
            // The first round declines the question: No, then OK for the "No changes made"
            // message, which is why the text is read from prompt 1. The second round queues Yes
            // and OK on the same object and does apply the size.
            ui.AnswerMessageBox(vbNo);
            ui.AnswerMessageBox(vbOK);
            window.cmdApplyChanges->click();
            EXPECT_EQ(ui.Prompts().at(1).text, "No changes made");
            EXPECT_FLOAT_EQ(SymbolLibrary(1).Texts(3).FontSize, 0);
            ui.AnswerMessageBox(vbYes);
            ui.AnswerMessageBox(vbOK);
            window.cmdApplyChanges->click();
        }
        EXPECT_FLOAT_EQ(SymbolLibrary(1).Texts(3).FontSize, 14) << "applied at once";
        // Slot 0 and text 10 are checked too, though the test typed a size for text 3 alone.
        EXPECT_FLOAT_EQ(SymbolLibrary(0).Texts(10).FontSize, 6);
        window.OKSystemSettings->click();
    });
    frame->mnuPropertiesProject_Click();
    EXPECT_EQ(PRODUCTION, "The Tempest");
    EXPECT_EQ(DesignModified, -1);
}

// Project Properties in the program's window font: every tab's caption shows whole inside the
// tab bar, with no scroll arrows, clear of the buttons and above the page, and a click on each
// tab shows its page.
TEST_F(SettingsWindowsTest, ProjectPropertiesShowsEveryTabWholeAndClickable) {
    // The application font is shared by all tests in the process, so the old one is kept here to
    // be put back.
    const QFont before = QApplication::font();
    PinWindowFont();
    // Restores the font in its destructor, so that it also happens when an ASSERT leaves the test
    // early. The font substitution is removed with it, or later tests would still draw in the
    // pinned font.
    struct FontBack {
        QFont font;
        ~FontBack() {
            QApplication::setFont(font);
            QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
        }
    } fontBack{before};
    ASSERT_EQ(QApplication::font().family(), QString::fromLatin1(kWindowFontFamily));
    // The checks sit in the callback and would be skipped without a failure if the window never
    // appeared. This flag, tested at the end, rules that out.
    bool seen = false;
    WhenModalShows<frmProjectProp>("frmProjectProp", [&](frmProjectProp& window) {
        seen = true;
        MultiRowTabBar* bar = window.TabStrip1;
        ASSERT_EQ(bar->count(), 8);
        EXPECT_FALSE(bar->usesScrollButtons());
        // Qt's scroll arrows are child widgets of the tab bar, so none of its children may be
        // visible.
        for (const QWidget* child : bar->findChildren<QWidget*>())
            EXPECT_FALSE(child->isVisible()) << "a scroll arrow shows";
        const QRect barPlace = bar->geometry();
        EXPECT_TRUE(window.rect().contains(barPlace));
        for (const QPushButton* button :
             {window.OKSystemSettings, window.CancelSystemSettings, window.SystemSettingsHelp})
            EXPECT_FALSE(barPlace.intersects(button->geometry()))
                << button->objectName().toStdString();
        const QFontMetrics metrics(bar->font());
        // Checks the whole layout: each tab lies within the bar, is at least 8 pixels wider than
        // its caption, and overlaps none of the tabs before it. Comparing with earlier tabs alone
        // still covers each pair once.
        const auto checkTabs = [&] {
            for (int i = 0; i < bar->count(); ++i) {
                SCOPED_TRACE(bar->tabText(i).toStdString());
                const QRect tab = bar->TabPlace(i);
                EXPECT_TRUE(bar->rect().contains(tab)) << "the tab lies outside the bar";
                EXPECT_GE(tab.width(), metrics.horizontalAdvance(bar->tabText(i)) + 8)
                    << "the caption is cut";
                for (int j = 0; j < i; ++j) EXPECT_FALSE(tab.intersects(bar->TabPlace(j)));
            }
        };
        checkTabs();
        for (int i = 0; i < bar->count(); ++i) {
            SCOPED_TRACE(bar->tabText(i).toStdString());
            // The place of the tab is asked for again on each pass, because a click may have
            // changed the layout since the last one. For the same reason the layout check is
            // repeated after every click.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->TabPlace(i).center());
            EXPECT_EQ(bar->currentIndex(), i);
            EXPECT_TRUE(window.AttrFrame[static_cast<size_t>(i)]->isVisible());
            EXPECT_GT(window.AttrFrame[static_cast<size_t>(i)]->geometry().top(), barPlace.bottom())
                << "the page lies under the tabs";
            if (i == 0 || i == 3)
                SaveTestImage(window.grab().toImage(),
                              "ProjectProperties_tabs_after_" + std::to_string(i + 1));
            checkTabs();
        }
        window.CancelSystemSettings->click();
    });
    frame->mnuPropertiesProject_Click();
    EXPECT_TRUE(seen);
}

TEST_F(SettingsWindowsTest, ProductionImageIsABitmapAndABadPictureKeepsTheStoredOne) {
    ProductionImageText = "kept";
    frmProjectProp window;
    window.show();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        // The file exists and has a picture's extension, but its content is plain text, so the
        // refusal must come from reading it and not from a missing file.
        const std::string bad = (folder / "broken.png").string();
        { std::ofstream(bad) << "not a picture"; }
        window.TakeProductionImage(bad, "broken.png");
        EXPECT_NE(ui.Prompts().at(0).text.find("cannot be read"), std::string::npos);
    }
    // A PNG file is written here, twice as wide as it is high, while the bytes checked at the end
    // must be those of a bitmap. The picture is therefore converted when it is taken.
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const std::string good = (folder / "stage.png").string();
    ASSERT_TRUE(picture.save(QString::fromStdString(good)));
    window.TakeProductionImage(good, "stage.png");
    window.SelectTab(8);
    SaveTestImage(window.grab().toImage(), "ProjectProperties_ImageTaken");
    const ProjectPropForm loaded = LoadProjectPropForm();
    window.OKSystemSettings->click();
    EXPECT_EQ(PRODUCTION_IMAGEFILENAME, "stage.png");
    // 400 x 200 fitted into the 329 x 257 box is 329 x 164.5, rounded 329 / 165.
    EXPECT_FLOAT_EQ(PRODUCTION_IMAGESIZERATIO, 1.99F);
    // The image is kept as encoded text. Once decoded, it must begin with "BM", the signature of a
    // bitmap file; the size is checked first so that both bytes can be read.
    const std::vector<uint8_t> bytes = MyDecode(ProductionImageText);
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
}

TEST_F(SettingsWindowsTest, LayerWindowTogglesColoursAndRenames) {
    // Both layers start as shown, with -1 for True, so the drag has something to switch off.
    Layers(2).Display = -1;
    Layers(3).Display = -1;
    frmCAD* cad = ShowCad();
    chosenColor_ = 0x00FF00;
    WhenModalShows<frmLayerDisplay>("frmLayerDisplay", [&](frmLayerDisplay& window) {
        ASSERT_EQ(window.LayerSettings->rowCount(), 250);
        // The handler is called directly with the first layer, the last layer and the column, in
        // place of a mouse drag. Layers count from 1 and rows from 0, so layers 2 and 3 are rows 1
        // and 2.
        window.LayerSettings_MouseUp(2, 3, 3);  // a drag over layers 2 and 3
        EXPECT_EQ(window.LayerSettings->item(1, 3)->text(), "No");
        EXPECT_EQ(window.LayerSettings->item(2, 3)->text(), "No");
        ClickCell(window.LayerSettings, 4, 2);
        EXPECT_EQ(window.LayerSettings->item(4, 2)->background().color(), QColor(0, 255, 0));
        window.LayerSettings->setFocus();
        window.LayerSettings->setCurrentCell(0, 1);
        KeyClick(window.LayerSettings, 'A');
        ASSERT_TRUE(window.EditText->isVisible());
        // Enter ends the edit with the single letter as the name and moves the selection from row
        // 0 to row 1.
        KeyClick(window.EditText, Qt::Key_Return);
        EXPECT_EQ(window.LayerSettings->currentRow(), 1) << "Enter moves to the next row";
        SaveTestImage(window.grab().toImage(), "LayerDisplay_Window");
        window.OKDisplay->click();
    });
    cad->Item("mnuViewLayers")->trigger();
    EXPECT_EQ(Layers(2).Display, 0);
    EXPECT_EQ(Layers(3).Display, 0);
    // The click was in row 4, which is layer 5.
    EXPECT_EQ(Layers(5).Color, 0x00FF00u);
    EXPECT_EQ(Layers(1).Name, "A");
    EXPECT_EQ(cad->Item("mnuStyleLayers", 1)->text(), "A") << "layer menus rebuilt";
}

TEST_F(SettingsWindowsTest, InstrumentAttributeWindowIsNotModalAndSetsTheMenuChecks) {
    // One attribute starts on and the other off, so the test sees both directions. The on value is
    // -1 here, while a checked box is stored as 1, so code reading these fields should test for
    // nonzero.
    DisplayPreferences(1).ShowWattage = -1;
    DisplayPreferences(1).ShowScrollerCh = 0;
    frmCAD* cad = ShowCad();
    cad->Item("mnuViewInstAttribute")->trigger();
    // The window is not modal, so the trigger returns while it is open and no callback is needed.
    // The events are processed first, and the window is then found as a child of the drawing
    // window.
    QApplication::processEvents();
    auto* window = cad->findChild<DisplaySettings*>("DisplaySettings");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(window->InstrumentAttr[6]->isChecked());
    window->InstrumentAttr[6]->setChecked(false);
    window->InstrumentAttr[10]->setChecked(true);
    chosenColor_ = 0x0080FF;
    MouseClick(window->ColorBox[0]);
    SaveTestImage(window->grab().toImage(), "InstrumentAttributes_Window");
    window->OKDisplay->click();
    EXPECT_EQ(DisplayPreferences(1).ShowWattage, 0);
    EXPECT_EQ(DisplayPreferences(1).ShowScrollerCh, 1);
    EXPECT_EQ(DisplayPreferences(1).InstNumColor, 0x0080FFu);
    EXPECT_FALSE(cad->Item("M_ShowWattage")->isChecked());
    QApplication::processEvents();
    // Triggered twice in a row without closing the window in between; the second trigger must not
    // add another one.
    cad->Item("mnuViewInstAttribute")->trigger();
    cad->Item("mnuViewInstAttribute")->trigger();
    EXPECT_EQ(cad->findChildren<DisplaySettings*>().size(), 1) << "one window at a time";
    EXPECT_TRUE(cad->Item("M_ShowScrollerCh")->isChecked());
}

}  // namespace
}  // namespace cadwindowtest
