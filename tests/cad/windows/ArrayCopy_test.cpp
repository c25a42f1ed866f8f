// The "Instrument Array Copy" dialog, offscreen: its controls and the stored values it shows,
// keys refused by its boxes, OK with a bad and a sound answer, and Cancel.
#include "ui/cad/ArrayCopy.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "cad/tools/toolstate.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"

namespace {

// Every test starts from the same globals, which the dialog reads when it is built and writes on
// OK. A value one test changes, such as MeasureSystem or CArrayRows, is therefore set again before
// the next.
class ArrayCopyWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Qt needs the application object before any widget is built, and the reset precedes the
        // assignments so that the values below stand.
        EnsureApplication();
        ResetProgramState();
        MeasureSystem = 1;
        CArrayRows = 2;
        CArrayCols = 0;
        CArrayRowSpc = 18;
        CArrayColSpc = 24.5f;
        ToolStep = 0;
    }
};

// Sends one key press per character, so the box decides which ones enter; setText would put the
// string in whole. The character travels as the event's text, with key code 0. sendEvent returns
// once the box has handled the press, so its text can be read at once.
void Type(QLineEdit* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

TEST_F(ArrayCopyWindowTest, ShowsTheStoredValuesInItsNamedControls) {
    ArrayCopy dialog;
    EXPECT_EQ(dialog.windowTitle(), "Instrument Array Copy");
    EXPECT_EQ(dialog.width(), 4590 / 15);
    ASSERT_EQ(dialog.Frame1.size(), 2u);
    EXPECT_EQ(dialog.Frame1[0]->title(), "Copies");
    EXPECT_EQ(dialog.Frame1[1]->title(), "Spacing");
    EXPECT_EQ(dialog.ParLabel[0]->text(), "Rows:");
    // The label indexes do not run in pairs: 0 and 3 name the counts, 1 and 2 the spacings.
    EXPECT_EQ(dialog.ParLabel[3]->text(), "Columns:");
    EXPECT_EQ(dialog.ParLabel[1]->text(), "Row:");
    EXPECT_EQ(dialog.ParLabel[2]->text(), "Column:");
    EXPECT_EQ(dialog.NumRows->text(), "2");
    EXPECT_EQ(dialog.NumColumns->text(), "1");  // a stored 0 shows as 1
    EXPECT_EQ(dialog.RowSpacing->text(), "18");
    EXPECT_EQ(dialog.ColumnSpacing->text(), "24.5");
    EXPECT_EQ(dialog.OneLabel[0]->text(), "in.");
    EXPECT_EQ(dialog.Select->text(), "&OK");
    EXPECT_TRUE(dialog.Select->isDefault());
    EXPECT_EQ(dialog.Cancel->text(), "&Cancel");
    EXPECT_EQ(dialog.Select->property("tag").toInt(), 2101);
    dialog.show();
    SaveTestImage(dialog.grab().toImage(), "ArrayCopy_dialog");
    dialog.close();
    // Units are taken up at construction, so a second dialog is built after the switch. The stored
    // 18 stays in inches: 18 x 0.0254 = 0.4572, shown as 0.46.
    MeasureSystem = 2;
    ArrayCopy metric;
    EXPECT_EQ(metric.RowSpacing->text(), "0.46");
    EXPECT_EQ(metric.OneLabel[1]->text(), "m.");
    SaveTestImage(metric.grab().toImage(), "ArrayCopy_dialog_metric");
}

TEST_F(ArrayCopyWindowTest, BoxesRefuseKeysThatAreNotTheirs) {
    ArrayCopy dialog;
    dialog.NumRows->clear();
    Type(dialog.NumRows, "1a-2.");
    EXPECT_EQ(dialog.NumRows->text(), "12");
    dialog.RowSpacing->clear();
    // Unlike the counts, a spacing takes a leading minus and a decimal point; only the x is
    // dropped.
    Type(dialog.RowSpacing, "-1x.5");
    EXPECT_EQ(dialog.RowSpacing->text(), "-1.5");
}

TEST_F(ArrayCopyWindowTest, OkRefusesABadAnswerAndStoresASoundOne) {
    ArrayCopy dialog;
    dialog.NumRows->setText("0");
    {
        ScriptedUi ui;
        // The answer is set before the click, because the click does not return until the message
        // box has been answered.
        ui.AnswerMessageBox(vbOK);
        dialog.Select->click();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "Rows must be a whole number from 1 to 32767.");
    }
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(CArrayRows, 2);
    dialog.NumRows->setText("3");
    dialog.NumColumns->setText("4");
    dialog.RowSpacing->setText("12");
    dialog.Select->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CArrayRows, 3);
    EXPECT_EQ(CArrayCols, 4);
    EXPECT_EQ(CArrayRowSpc, 12.0f);
    EXPECT_EQ(ToolStep, 0);
}

TEST_F(ArrayCopyWindowTest, CancelKeepsTheStoredValuesAndSetsToolStep3) {
    ArrayCopy dialog;
    dialog.NumRows->setText("9");
    dialog.Cancel->click();
    // Rejected is 0, which is also the result before a dialog closes, so ToolStep moving from 0 to
    // 3 is what shows that Cancel ran.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(CArrayRows, 2);
    EXPECT_EQ(ToolStep, 3);
}

}  // namespace
