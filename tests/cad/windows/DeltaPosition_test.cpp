// The "Position" dialog, offscreen: its controls in both measuring systems, the keys its boxes
// refuse, OK with a bad and a sound entry, and Cancel.
#include "ui/cad/DeltaPosition.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"

namespace {

// The anchor (100, 200) and the last point (300, 400) differ in both coordinates, so a test can
// tell an accepted distance, which is added to the anchor, from a last point left alone or used as
// the base.
class DeltaPositionWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        MeasureSystem = 1;
        AnchorX = 100, AnchorY = 200;
        LastPointX = 300, LastPointY = 400;
    }
};

// Types through key events so that the box's filtering applies. Tests that need a text to reach
// the OK check whatever the filter does use setText instead.
void TypeChars(QLineEdit* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

TEST_F(DeltaPositionWindowTest, ShowsThePointersOffsetInItsNamedControls) {
    // The offsets are in inches and are shown in decimal feet with two places: 64 / 12 gives 5.33'
    // and -30 / 12 gives -2.50'.
    DeltaPosition dialog(64, -30);
    EXPECT_EQ(dialog.windowTitle(), "Position");
    EXPECT_EQ(dialog.Frame1->title(), "Enter distance to draw in X and Y direction");
    EXPECT_EQ(dialog.ParLabel[1]->text(), "d X");
    EXPECT_EQ(dialog.ParLabel[2]->text(), "d Y");
    EXPECT_EQ(dialog.XDistance->toolTip(), "The change in X");
    EXPECT_EQ(dialog.YDistance->toolTip(), "The change in Y");
    EXPECT_EQ(dialog.XDistance->text(), "5.33'");
    EXPECT_EQ(dialog.YDistance->text(), "-2.50'");
    EXPECT_EQ(dialog.OneLabel[0]->text(), "ft/in");
    EXPECT_EQ(dialog.Select->text(), "&OK");
    EXPECT_TRUE(dialog.Select->isDefault());
    EXPECT_EQ(dialog.Cancel->text(), "&Cancel");
    // A child widget counts as visible only once its window is shown, so show() has to come before
    // the check of the example label. In the metric dialog the same order proves that the label
    // itself is hidden.
    dialog.show();
    EXPECT_TRUE(dialog.ExampleLabel->isVisible());
    EXPECT_EQ(dialog.ExampleLabel->text(), "Example Entry Syntax:  5' 4.25\"");
    SaveTestImage(dialog.grab().toImage(), "DeltaPosition_dialog");
    dialog.close();
    MeasureSystem = 2;
    // The argument stays in inches under the metric system too: 78.74 x 0.0254 = 2.00 m.
    DeltaPosition metric(78.74f, 0);
    metric.show();
    EXPECT_EQ(metric.XDistance->text(), "2.00");
    EXPECT_EQ(metric.YDistance->text(), "0.00");
    EXPECT_EQ(metric.OneLabel[1]->text(), "m.");
    EXPECT_FALSE(metric.ExampleLabel->isVisible());
    SaveTestImage(metric.grab().toImage(), "DeltaPosition_dialog_metric");
}

TEST_F(DeltaPositionWindowTest, BoxesRefuseKeysThatAreNotTheirs) {
    DeltaPosition dialog(0, 0);
    dialog.XDistance->clear();
    TypeChars(dialog.XDistance, "5' x4.25\"");
    EXPECT_EQ(dialog.XDistance->text(), "5' 4.25\"");
    // The accepted keys depend on the measuring system. Feet and inch marks and the space pass in
    // the first dialog, while the metric box keeps only the digits and the point of the same kind
    // of entry.
    MeasureSystem = 2;
    DeltaPosition metric(0, 0);
    metric.XDistance->clear();
    TypeChars(metric.XDistance, "1' .5\"m");
    EXPECT_EQ(metric.XDistance->text(), "1.5");
}

TEST_F(DeltaPositionWindowTest, OkRefusesNoDistanceAndTakesASoundOne) {
    DeltaPosition dialog(0, 0);
    // A lone minus can be the start of a valid distance but holds no number, so it is refused only
    // at OK.
    dialog.XDistance->setText("-");
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        dialog.Select->click();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "Invalid entry syntax");
    }
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(dialog.XDistance->text(), "-") << "the texts stay as typed";
    EXPECT_FLOAT_EQ(LastPointX, 300);
    dialog.XDistance->setText("5.33'");
    dialog.YDistance->setText("6\"");
    dialog.Select->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The distance counts from the anchor, not from the old last point: 5.33 x 12 = 63.96 inches,
    // giving 163.96. For Y, 6 inches on 200 gives 206.
    EXPECT_FLOAT_EQ(LastPointX, 100 + 63.96f);
    EXPECT_FLOAT_EQ(LastPointY, 206);
}

// A distance that would put the point beyond the drawing (10^11 feet) is refused by the box's
// name, and the window stays open on it with the last point as it was.
TEST_F(DeltaPositionWindowTest, OkRefusesAPointBeyondTheDrawing) {
    DeltaPosition dialog(0, 0);
    // Both boxes go back to 1' in each pass before one gets the huge value. Without that, the X
    // entry of the first pass would still be there in the second, and the message could name the
    // wrong box.
    for (QLineEdit* box : {dialog.XDistance, dialog.YDistance}) {
        dialog.XDistance->setText("1'");
        dialog.YDistance->setText("1'");
        box->setText("99999999999'");
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        dialog.Select->click();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        const std::string name = box == dialog.XDistance ? "X" : "Y";
        // rfind with position 0 matches only at the start of the text. The coordinate printed
        // after the parenthesis is not compared.
        EXPECT_EQ(ui.Prompts()[0].text.rfind("The point the " + name + " distance gives (", 0), 0u)
            << ui.Prompts()[0].text;
        EXPECT_NE(ui.Prompts()[0].text.find("is beyond the drawing"), std::string::npos);
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_FLOAT_EQ(LastPointX, 300);
        EXPECT_FLOAT_EQ(LastPointY, 400);
    }
}

TEST_F(DeltaPositionWindowTest, CancelLeavesTheLastPoint) {
    // The offset is not zero, so a Cancel that stored it would show: the last point would become
    // (112, 212) instead of staying at (300, 400).
    DeltaPosition dialog(12, 12);
    dialog.Cancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FLOAT_EQ(LastPointX, 300);
    EXPECT_FLOAT_EQ(LastPointY, 400);
}

}  // namespace
