// The drawing import window driven through its controls: choosing a file,
// a source and a target drawing, and merging.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/plot_tables.h"
#include "model/preferences_properties.h"
#include "model/sheets_drawing.h"
#include "model/userfolders.h"
#include "platform/keyedstore/keyedstore.h"
#include "shell/programstate.h"
#include "storage/filepass.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/storage/frmDVDrawingImport.h"

namespace fs = std::filesystem;

namespace {

// Gives a test clean program state and its own folder, writes a source design there and then works
// the import window through its buttons and lists. The design lives in global state
// (DrawingSheets, TextItems, DrawingCount), so the source is built in the same globals that the
// merge later writes into and must be cleared from them in between. Dialogs are answered by a
// ScriptedUi: answers are queued before the click that needs them, and the recorded prompts are
// checked afterwards.
class DrawingImportWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        Fresh();
        // Process id and test name keep runs at the same time apart; a folder left behind under
        // the same name is removed before use.
        root = fs::temp_directory_path() /
               ("drawingimport-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        // Set after Fresh(), so that the reset cannot overwrite it; SaveSource() has to set it
        // again for the same reason.
        FileDirectory = root.string();
    }
    void TearDown() override {
        ResetProgramState();
        fs::remove_all(root);
    }
    static void Fresh() {
        ResetProgramState();
        LoadSystemFontList();
        SymbolLibraryLoaded = -1;
    }
    // A design of two drawings: "Stage" with a text, "Balcony" with two texts,
    // a measuring origin, a sheet centre, page size 6 at 1/4 in = 1 ft.
    std::string SaveSource() {
        PRODUCTION = "Hamlet";
        DrawingCount = "2";
        DrawingSheets(1).Name = "Stage";
        DrawingSheets(1).PageScale = 0.5f;
        DrawingSheets(2).Name = "Balcony";
        DrawingSheets(2).MeasX = 240.0f;
        DrawingSheets(2).MeasY = 120.0f;
        DrawingSheets(2).PageCenterX = 300.0f;
        DrawingSheets(2).PageCenterY = 200.0f;
        DrawingSheets(2).PageSize = 6;
        DrawingSheets(2).PageScale = 0.25f;
        DrawingSheets(2).GridSpacing = 24.0f;
        // Bounds 0 to 3 with slot 0 left unused, so UBound() is also the number of texts.
        TextItems.ReDim(0, 3);
        for (int i = 1; i <= 3; ++i) {
            // Text 1 goes to drawing 1, texts 2 and 3 to drawing 2. A merge of "Balcony" must
            // therefore bring two texts, the first of them "Text 2".
            TextItems(i).Page = static_cast<int16_t>(i == 1 ? 1 : 2);
            TextItems(i).Layer = 1;
            TextItems(i).TextString = "Text " + std::to_string(i);
            TextItems(i).FontStyle = "Arial";
            TextItems(i).FontSize = 10.0f;
        }
        const std::string path = (root / "source.ovd").string();
        {
            ScriptedUi ui;
            // 0 means the file was written. EXPECT is needed here because ASSERT returns without a
            // value, which does not compile in a function that returns a string.
            EXPECT_EQ(OpenPlotFile(path, 1, 2), 0) << ui.PromptLog();
        }
        // Wipes the source out of the globals, so that what a test finds there later came through
        // the merge. A test must set up its target design after calling SaveSource(), or it is
        // lost here.
        Fresh();
        FileDirectory = root.string();
        return path;
    }
    // The answer is queued before the click because the dialog runs inside it. A failed ASSERT
    // leaves just this helper; the calling test goes on.
    void Select(frmDVDrawingImport& w, const std::string& path) {
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        w.cmdButton[0]->click();
        ASSERT_FALSE(ui.Prompts().empty());
        EXPECT_EQ(ui.Prompts()[0].dialog.filter,
                  "Darvello Drawings |*.ovd| Darvello Drawing Backups |*.ovb");
    }
    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    fs::path root;
};

TEST_F(DrawingImportWindowTest, SelectFileThenMergeIntoATargetDrawingBeyondTheDrawingCount) {
    const std::string path = SaveSource();
    // The count of 8 lies below the target, drawing 12, so the merge has to raise it.
    DrawingCount = "8";
    DrawingSheets(12).Name = "Spare";
    frmDVDrawingImport w;
    int tabs = 0, redraws = 0;
    w.RebuildDrawingTabs = [&tabs] { ++tabs; };
    w.RedrawViews = [&redraws] { ++redraws; };
    w.show();

    EXPECT_EQ(w.windowTitle().toStdString(), "Merge From Darvello Design File");
    EXPECT_EQ(Text(w.fileNameLabel), "No file selected");
    EXPECT_EQ(Text(w.lblText[2]), "No file selected");
    EXPECT_EQ(w.cmdButton[0]->text().toStdString(), "Select File");
    EXPECT_FALSE(w.cmdButton[1]->isEnabled()) << "no file read yet";
    // The target list offers 20 drawings whatever DrawingCount says. Rows start at 0 and drawings
    // at 1, so row 11 is drawing 12.
    ASSERT_EQ(w.lstTargetPage->count(), 20);
    EXPECT_EQ(w.lstTargetPage->itemText(11).toStdString(), "Spare");
    EXPECT_EQ(w.lstImportPage->count(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.chkImportItems[i]->isChecked()) << i;
    EXPECT_FALSE(w.chkImportItems[4]->isChecked());
    EXPECT_TRUE(w.chkImportItems[4]->isHidden());
    EXPECT_FALSE(w.chkImportLayerFilter->isChecked());

    {
        ScriptedUi ui;
        ui.AnswerOpenDialog("");  // cancelled: nothing changes
        w.cmdButton[0]->click();
        EXPECT_EQ(Text(w.fileNameLabel), "No file selected");
        EXPECT_FALSE(w.cmdButton[1]->isEnabled());
    }
    Select(w, path);
    EXPECT_EQ(w.fileNameLabel->toolTip().toStdString(), path);
    // The label is checked by its ending alone, as it may show a shortened path; the tool tip must
    // hold the full one.
    EXPECT_TRUE(w.fileNameLabel->text().endsWith("source.ovd")) << Text(w.fileNameLabel);
    EXPECT_EQ(Text(w.lblText[2]), "Hamlet");
    ASSERT_EQ(w.lstImportPage->count(), 2);
    EXPECT_EQ(w.lstImportPage->itemText(1).toStdString(), "Balcony");
    // The row's data carries the drawing number in the file: row 1 holds 2.
    EXPECT_EQ(w.lstImportPage->itemData(1).toInt(), 2);
    ASSERT_TRUE(w.cmdButton[1]->isEnabled());

    w.lstImportPage->setCurrentIndex(1);
    w.lstTargetPage->setCurrentIndex(11);
    SaveTestImage(w.grab().toImage(), "DrawingImport_Window");
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        w.cmdButton[1]->click();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "Import Complete");
    }
    // An array that was never created counts as no texts.
    ASSERT_EQ(TextItems.IsCreated() ? TextItems.UBound() : 0, 2);
    EXPECT_EQ(TextItems(1).TextString, "Text 2");
    // The texts were on page 2 in the file and must be renumbered to the target drawing.
    EXPECT_EQ(TextItems(2).Page, 12);
    const DrawingSheet& sheet = DrawingSheets(12);
    EXPECT_EQ(sheet.Name, "Balcony");
    EXPECT_EQ(sheet.MeasX, 240.0f);
    EXPECT_EQ(sheet.MeasY, 120.0f);
    EXPECT_EQ(sheet.PageCenterX, 300.0f);
    EXPECT_EQ(sheet.PageCenterY, 200.0f);
    EXPECT_EQ(sheet.PageSize, 6);
    EXPECT_EQ(sheet.PageScale, 0.25f);
    EXPECT_NE(sheet.GridSpacing, 24.0f) << "the grid stays the target's";
    EXPECT_EQ(w.lstTargetPage->itemText(11).toStdString(), "Balcony");
    // Drawing 12 lies beyond the count of 8, so the count grows to 12 and the tabs are rebuilt
    // once.
    EXPECT_EQ(DrawingCount, "12");
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(DesignModified, -1);
    EXPECT_TRUE(w.isVisible()) << "the window stays for a further merge";

    // Into drawing 3 of the twelve: the count stays, no new tabs.
    w.lstTargetPage->setCurrentIndex(2);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        w.cmdButton[1]->click();
    }
    // A second merge adds to the first: 2 texts plus 2 make 4. The views are redrawn again, while
    // the tab count stays at 1.
    EXPECT_EQ(TextItems.UBound(), 4);
    EXPECT_EQ(DrawingCount, "12");
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(redraws, 2);
}

TEST_F(DrawingImportWindowTest, AFailedReadDisablesMergeSoNoOtherFilesDrawingsAreMerged) {
    const std::string path = SaveSource();
    frmDVDrawingImport w;
    // A good read comes first, so that there are listed drawings and an enabled button for the
    // failed read to take away.
    Select(w, path);
    ASSERT_TRUE(w.cmdButton[1]->isEnabled());

    const std::string missing = (root / "missing.ovd").string();
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(missing);
        ui.AnswerMessageBox(vbOK);
        w.cmdButton[0]->click();
        // Prompt 0 is the file dialog, prompt 1 the error box.
        ASSERT_EQ(ui.Prompts().size(), 2u);
        EXPECT_EQ(ui.Prompts()[1].text, "File does not exist: " + missing);
    }
    EXPECT_EQ(FileBusy, 0);
    EXPECT_EQ(w.fileNameLabel->toolTip().toStdString(), missing);
    // The list holds one row of plain text here, so its count does not tell whether there is a
    // drawing to merge; the button's state does.
    ASSERT_EQ(w.lstImportPage->count(), 1);
    EXPECT_EQ(w.lstImportPage->itemText(0).toStdString(), "No Active Drawings in Selected File");
    EXPECT_FALSE(w.cmdButton[1]->isEnabled());

    // A file that is no design: the store cannot open it.
    Select(w, path);
    ASSERT_TRUE(w.cmdButton[1]->isEnabled());
    const std::string garbage = (root / "garbage.ovd").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the window reads it.
    std::ofstream(garbage) << "not a design\n";
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(garbage);
        ui.AnswerMessageBox(vbOK);
        w.cmdButton[0]->click();
        ASSERT_EQ(ui.Prompts().size(), 2u);
        // rfind with position 0 tests for a prefix; whatever follows the path in the message is
        // left open.
        EXPECT_EQ(ui.Prompts()[1].text.rfind(
                      "A problem was encountered attempting to open the file: " + garbage, 0),
                  0u);
    }
    EXPECT_EQ(w.lstImportPage->itemText(0).toStdString(), "No Active Drawings in Selected File");
    EXPECT_FALSE(w.cmdButton[1]->isEnabled());
    {
        ScriptedUi ui;  // a click on the disabled button does nothing
        // The handler is called directly because click() on a disabled button emits nothing and
        // would not reach the handler's own check.
        w.cmdButton_Click(1);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    EXPECT_FALSE(TextItems.IsCreated() && TextItems.UBound() > 0);
}

TEST_F(DrawingImportWindowTest, AMergedDrawingNeverTakesScaleZero) {
    // A file whose drawings have no page scale.
    const std::string path = (root / "noscale.ovd").string();
    {
        // Written key by key rather than through SaveSource(), so that the drawing has a name but
        // no scale entry at all.
        keyedstore::Store store;
        ASSERT_TRUE(store.OpenWrite(path));
        store.PutText("HEADER", "Version", "10.0");
        store.PutText("PREFERENCES", "DRAWINGNUMBEROF", "1");
        store.PutText("PREFERENCES", "DRAWING1NAME", "Plain");
        store.PutText("EOF", "Error", "0");
        ASSERT_TRUE(store.Close());
    }
    const struct {
        int target;
        float before, after;
    } cases[] = {{1, 0.125f, 0.125f}, {3, 0.0f, 0.5f}};
    for (const auto& c : cases) {
        DrawingSheets(c.target).PageScale = c.before;
        frmDVDrawingImport w;
        Select(w, path);
        w.lstTargetPage->setCurrentIndex(c.target - 1);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        w.cmdButton[1]->click();
        EXPECT_EQ(DrawingSheets(c.target).Name, "Plain");
        EXPECT_EQ(DrawingSheets(c.target).PageScale, c.after) << c.target;
    }
}

}  // namespace
