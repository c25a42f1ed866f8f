// The line styles window driven through its options and buttons, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <string>

#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/attributes/LineStyles.h"

namespace {

class LineStylesWindowTest : public ::testing::Test {
  protected:
    // Drawing 1 gives the purposes of an ordinary drawing; the symbol editor test sets drawing 0
    // itself, before it builds the window.
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        InitAccessoryTable();
        CurrentDrawing = 1;
    }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(LineStylesWindowTest, ShowsTheDefaultsAndStoresTheChoice) {
    NewLineStyle = 0;
    NewLineWidth = 3;
    NewLineFill = 4;
    NewLinePurpose = 5;
    NewMaskingType = 2;
    // No load call follows, so the window takes its starting choices from the globals, which must
    // be set before this point.
    LineStyles w;
    w.show();
    // The sizes are in twips, 15 to a pixel, which makes 253 by 374 pixels.
    EXPECT_EQ(w.size(), QSize(3795 / 15, 5610 / 15));
    EXPECT_TRUE(w.OptionWidth[3]->isChecked());
    EXPECT_TRUE(w.OptionFill[4]->isChecked());
    EXPECT_TRUE(w.MaskOption[2]->isChecked());
    EXPECT_TRUE(w.MaskOption[0]->isEnabled());
    const char* tabs[] = {"style", "width", "fill", "purpose"};
    for (int t = 0; t < 4; ++t) {
        w.TabStrip1->setCurrentIndex(t);
        EXPECT_TRUE(w.AttrFrame[t]->isVisible());
        SaveTestImage(w.grab().toImage(), std::string("LineStyles_") + tabs[t]);
    }
    w.OptionPurpose[3]->click();  // Wall
    EXPECT_FALSE(w.MaskOption[0]->isEnabled());
    // Style and width limit each other: Dot takes the width from 3 to 1, and choosing width 4 then
    // takes the style back to solid. The 0 stored by OK therefore comes from the width click.
    w.OptionStyle[2]->click();  // Dot: width 1
    EXPECT_TRUE(w.OptionWidth[1]->isChecked());
    w.OptionWidth[4]->click();  // width 4: solid
    EXPECT_TRUE(w.OptionStyle[0]->isChecked());
    w.OK->click();
    EXPECT_EQ(NewLineStyle, 0);
    EXPECT_EQ(NewLineWidth, 4);
    EXPECT_EQ(NewLinePurpose, 3);
    EXPECT_EQ(NewMaskingType, 2) << "the masking type is stored whatever the purpose";
}

TEST_F(LineStylesWindowTest, CancelAndConvertToPipe) {
    NewLinePurpose = 2;
    NewLineStyle = 1;
    {
        LineStyles w;
        // ChooseTab counts from 1 and the frames from 0, so tab 4 shows frame 3. In the symbol
        // editor the same tab shows frame 4, the accessory list.
        w.ChooseTab(4, true);
        w.cmdConvert2Pipe->show();
        w.show();
        EXPECT_EQ(w.TabStrip1->count(), 1);
        EXPECT_TRUE(w.AttrFrame[3]->isVisible());
        // This differs from the stored style 1, so Cancel has a change to drop.
        w.OptionStyle[3]->click();
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbNo);
            w.cmdConvert2Pipe->click();
        }
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(NewLinePurpose, 2);
        w.Cancel->click();
    }
    EXPECT_EQ(NewLineStyle, 1) << "Cancel stores nothing";
    LineStyles w;
    w.show();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    // Answering Yes stores -1 as the purpose, the mark for a pipe, and leaves the style as it was.
    w.cmdConvert2Pipe->click();
    EXPECT_EQ(NewLinePurpose, -1);
    EXPECT_EQ(NewLineStyle, 1);
}

TEST_F(LineStylesWindowTest, SymbolEditorPurposeIsTheAccessoryList) {
    CurrentDrawing = 0;
    NewSymbolLinePurpose = 7;
    LineStyles w;
    w.ChooseTab(4, false);
    w.show();
    EXPECT_EQ(w.ListPurpose->count(), 49);
    EXPECT_TRUE(w.AttrFrame[4]->isVisible());
    // The row number is the purpose itself: 7 selects row 7, and choosing row 12 stores 12.
    EXPECT_EQ(w.ListPurpose->currentRow(), 7);
    SaveTestImage(w.grab().toImage(), "LineStyles_symbol_purpose");
    w.ListPurpose->setCurrentRow(12);
    w.OK->click();
    EXPECT_EQ(NewSymbolLinePurpose, 12);
}

}  // namespace
