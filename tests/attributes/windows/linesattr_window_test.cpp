// The line window driven through its controls, for every kind of line item, offscreen; each
// kind is also written as a picture under build/test-images/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <string>

#include "attributes/windows/attribute_windows_testing.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/ui/messagetext.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/attributes/LinesAttr.h"
#include "ui/qt/picturebox.h"

namespace {

// Pixels of the preview that are not white.
int DrawnPixels(LinesAttr& w) {
    return CountInk(w.gphDisplay->surface().Image());
}

// Types the text into the field key by key, as the keyboard would.
void TypeKeys(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        // The key code comes from the upper-case character because Qt's letter keys carry
        // upper-case codes, while the event's text keeps the character as given: "x" is sent as
        // Qt::Key_X with the text "x". sendEvent delivers the event before it returns and takes no
        // ownership, so it can live on the stack.
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
}

void PressF1(QWidget* field) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(field, &press);
}

class LinesAttrWindowTest : public ::testing::Test {
  protected:
    // The application object has to exist before a test builds a widget, and the reset comes
    // before the assignments so that it cannot wipe them.
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        InitAccessoryTable();
        // Twelve drawing units to the foot: a height typed as 2 is stored as 24, and a trim of
        // -1.5 as -18.
        UnitsPerFoot = 12;
        NameDrawingsAndLayers();
        DrawingSheets(1).PageScale = 0.25f;
        Layers(1).Color = 0;  // black: the list shows white text
        Layers(2).Color = 0xC00000;
        SymbolLayers.ReDim(0, 7);
        CurrentDrawing = 1;
        // With an upper bound of 0, the first item appended by Add gets index 1.
        LineItems.ReDim(0);
    }
    void TearDown() override { ResetProgramState(); }

    // Appends one item and returns its index. Items from earlier calls stay in the table, so a
    // loop that calls Add for each case works on a new index each time. The same values go to
    // every kind of item, whether or not that kind uses them.
    static int32_t Add(int16_t type, int16_t page = 1) {
        LineItem l;
        l.Page = page;
        l.Layer = 2;
        l.Type = type;
        // Many of these values have fractions, so a window that rounded them on the way through
        // its boxes would show up as a changed record when OK is pressed without edits.
        l.X1 = 100.5f;
        l.Y1 = 200.25f;
        l.X2 = 244.1f;
        l.Y2 = 260.7f;
        l.CenterX = 150;
        l.CenterY = 150;
        l.Radius = 60.3f;
        l.Radius2 = 30.1f;
        l.AngleStart = 0.3f;
        l.AngleEnd = 2.5f;
        l.Aspect = 2.39f;
        l.TrimHgt = 50.5f;
        l.Height = 70.3f;
        l.Height2 = 40.9f;
        l.Thickness = 2;
        l.FillStyle = 1;
        l.ObjectColor = 0x0000C0;
        l.FillColor = 0x00C0C0;
        l.LabelText = "Platform";
        l.FontStyle = "Arial";
        l.FontSize = 10;
        l.Purpose = type == kShapeLine ? kLinePurposeWall : kLinePurposeProp;
        l.FileName = "missing.bmp";
        const int32_t i = LineItems.UBound() + 1;
        // The resize has to keep the existing items, and it has to come before the assignment,
        // because index i lies one past the old upper bound.
        LineItems.ReDimPreserve(i);
        LineItems(i) = l;
        return i;
    }
};

TEST_F(LinesAttrWindowTest, EveryKindShowsItsRowsAndPreview) {
    struct Case {
        const char* name;
        int16_t type;
        bool purposeShown, fillColourShown, htmlShown, convertEnabled, pictureShown;
        const char* radiusCaption;
    };
    const Case cases[] = {
        {"line", kShapeLine, true, true, false, true, false, "End Distance X:"},
        {"rectangle", kShapeRectangle, true, true, true, false, false, "Rectangle Width:"},
        {"circle", kShapeCircle, true, false, true, false, false, "Radius:"},
        {"ellipse", kShapeEllipse, true, false, true, false, false, "Radius:"},
        {"arc", kShapeArc, true, true, false, true, false, "Radius:"},
        {"polyline", kShapePolyline, true, true, false, false, false, "Radius:"},
        {"image", kShapePicture, false, false, true, false, true, "Aspect Ratio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t i = Add(c.type);
        LinesAttr w;
        w.LoadLine(i);
        w.show();
        EXPECT_EQ(w.windowTitle(),
                  c.type == kShapePicture ? "Image Attributes" : "Line Attributes");
        // isVisibleTo asks whether the control would show if the window did, so a control also
        // counts as not shown when a parent between it and the window is hidden.
        EXPECT_EQ(w.LineAttr->isVisibleTo(&w), c.purposeShown);
        EXPECT_EQ(w.FillColorBox->isVisibleTo(&w), c.fillColourShown);
        // The Label page is not the current one here, so isVisibleTo would give false whatever the
        // kind. isHidden looks only at the button's own state and still tells the kinds apart.
        EXPECT_EQ(!w.HTMLcmd->isHidden(), c.htmlShown) << "on the Label page";
        EXPECT_EQ(w.cmdConvert2Pipe->isEnabled(), c.convertEnabled);
        EXPECT_EQ(w.picFileName->isVisibleTo(&w), c.pictureShown);
        EXPECT_EQ(w.LineLabel[14]->text(), c.radiusCaption);
        EXPECT_EQ(w.TabStrip1->count(), 3);
        // The polyline is left out of the ink count; for the other kinds more than 20 pixels must
        // differ from white.
        if (c.type != kShapePolyline) {
            EXPECT_GT(DrawnPixels(w), 20) << "the preview shows the item";
        }
        SaveTestImage(w.grab().toImage(), std::string("LinesAttr_") + c.name + "_settings");
        // Changing the tab swaps the frames during the call, so both frames can be checked
        // straight away without running the event loop.
        w.TabStrip1->setCurrentIndex(1);
        EXPECT_TRUE(w.Frames[1]->isVisible());
        EXPECT_FALSE(w.Frames[0]->isVisible());
        SaveTestImage(w.grab().toImage(), std::string("LinesAttr_") + c.name + "_size");
        // Only these two kinds are switched to the cross section, and the ink is counted again
        // because the preview has been redrawn.
        if (c.type == kShapeRectangle || c.type == kShapeCircle) {
            w.viewOption[1]->click();
            EXPECT_GT(DrawnPixels(w), 20) << "the cross section shows the item";
            SaveTestImage(w.grab().toImage(), std::string("LinesAttr_") + c.name + "_section");
        }
        w.CancelLinesAttr->click();
    }
}

TEST_F(LinesAttrWindowTest, OkWithoutEditsAndCancelAfterEditsChangeNothing) {
    for (int16_t system : {1, 2}) {
        MeasureSystem = system;
        for (int16_t type : {kShapeLine, kShapeRectangle, kShapeCircle, kShapeArc, kShapePicture}) {
            SCOPED_TRACE(std::to_string(type) + (system == 2 ? " metric" : " imperial"));
            const int32_t i = Add(type);
            // This must be a copy: a reference would compare the stored item with itself and could
            // not fail.
            const LineItem before = LineItems(i);
            {
                // The inner block destroys this window before the second one loads the same item,
                // so the Cancel half starts from what OK stored.
                LinesAttr w;
                w.LoadLine(i);
                w.show();
                w.OKLineAttr->click();
                EXPECT_EQ(w.result(), QDialog::Accepted);
            }
            EXPECT_RECORD_EQ(LineItems(i), before, kLineItemKeys);
            {
                LinesAttr w;
                w.LoadLine(i);
                w.show();
                // Both texts are real edits. In feet, for instance, the loaded trim of 50.5 units
                // is about 4.2, so storing the 9 would change the record.
                w.LineTrim->setText("9");
                w.PosX->setText("77");
                w.CancelLinesAttr->click();
                EXPECT_EQ(w.result(), QDialog::Rejected);
            }
            EXPECT_RECORD_EQ(LineItems(i), before, kLineItemKeys);
        }
    }
}

TEST_F(LinesAttrWindowTest, EditsThroughTheControls) {
    const int32_t i = Add(kShapeLine);
    LinesAttr w;
    w.LoadLine(i);
    w.show();
    // Width 3 and then Dash: width 1 again.
    w.LineWidth->setCurrentIndex(2);
    // The order matters: the width is first moved off row 0, so finding row 0 afterwards shows
    // that the style change put it back.
    w.LineStyle->setCurrentIndex(1);
    EXPECT_EQ(w.LineWidth->currentIndex(), 0);
    // Curtain clears and disables the arrows.
    w.Arrows[0]->click();
    // The arrow was clicked beforehand so that there is a tick for the curtain type to clear.
    w.LineType->setCurrentIndex(1);
    EXPECT_FALSE(w.Arrows[0]->isEnabled());
    EXPECT_FALSE(w.Arrows[0]->isChecked());
    // A black layer shows white text.
    w.LineLayer->setCurrentIndex(0);
    // Row 0 of the list is layer 1, the black one from SetUp; Add had put the item on layer 2.
    EXPECT_TRUE(w.LineLayer->styleSheet().contains("white"));
    // Keys: a minus is dropped in a height box, kept in the trim box; letters never pass.
    w.LineHeight->setText("");
    // The box is emptied first because typed keys join the text already there. Of "-2x" only the 2
    // gets in.
    TypeKeys(w.LineHeight, "-2x");
    EXPECT_EQ(w.LineHeight->text(), "2");
    w.LineTrim->setText("");
    TypeKeys(w.LineTrim, "-1.5");
    EXPECT_EQ(w.LineTrim->text(), "-1.5");
    {
        // The answer has to be queued before the key is sent, since the message box opens while
        // the key press is being handled.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        PressF1(w.LineAttr);
        // An assertion that ends the test is needed here, because the next check reads the first
        // prompt.
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Select the purpose of this line.\nie. Selecting Wall causes the line item to be "
                  "drawn on the "
                  "Cross Section View.");
    }
    w.OKLineAttr->click();
    const LineItem& l = LineItems(i);
    // The stored values include the side effects as well as the direct choices: thickness 1
    // follows from choosing Dash, and arrow 0 from choosing the curtain type.
    EXPECT_EQ(l.Thickness, 1);
    EXPECT_EQ(l.LineStyle, 1);
    EXPECT_EQ(l.Attr, 1);
    EXPECT_EQ(l.Arrow, 0);
    EXPECT_EQ(l.Layer, 1);
    EXPECT_FLOAT_EQ(l.Height, 24);
    EXPECT_FLOAT_EQ(l.TrimHgt, -18);
}

TEST_F(LinesAttrWindowTest, ABoxThatIsNoNumberKeepsTheWindowOpen) {
    const int32_t i = Add(kShapeRectangle);
    const LineItem before = LineItems(i);
    LinesAttr w;
    w.LoadLine(i);
    w.show();
    // setText bypasses the key filter. A lone point cannot be read as a number, so OK reports the
    // mismatch and must leave the whole record untouched.
    w.LineRadius->setText(".");
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    w.OKLineAttr->click();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, RuntimeErrorSentence("Type mismatch"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_RECORD_EQ(LineItems(i), before, kLineItemKeys);
}

// A place, size or height that would take the item beyond the drawing (typed 10^7 feet out, or
// pasted 1e39) is refused by OK with one message naming the box or the point; the window stays
// open and the item is as it was (the next open of the design would leave it out).
TEST_F(LinesAttrWindowTest, APlaceOrSizeBeyondTheDrawingKeepsTheWindowOpen) {
    // The last field holds only the start of the expected message, because for some cases the rest
    // contains a computed figure. At 12 units to the foot, 10000000 feet is 120 million units;
    // 1e39 is more than a float can hold.
    const struct {
        int16_t type;
        const char* box;
        const char* text;
        const char* says;
    } cases[] = {
        {kShapeLine, "PosX", "10000000", "Location X (10000000 feet) is beyond the drawing"},
        {kShapeRectangle, "PosY", "-1e39", "Location Y (-1E+39 feet) is beyond the drawing"},
        {kShapeCircle, "LineRadius", "10000000", "The item's "},
        {kShapeLine, "LineTrim", "10000000", "The item's trim height ("},
        {kShapeRectangle, "LineHeight", "10000000", "The item's height ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int32_t i = Add(c.type);
        const LineItem before = LineItems(i);
        LinesAttr w;
        w.LoadLine(i);
        w.show();
        // The boxes are looked up by object name, so a renamed control gives null and stops the
        // test at the assertion below.
        auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        box->setText(QString::fromLatin1(c.text));
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        w.OKLineAttr->click();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "starts with" test.
        EXPECT_EQ(ui.Prompts()[0].text.rfind(c.says, 0), 0u) << ui.Prompts()[0].text;
        EXPECT_NE(ui.Prompts()[0].text.find("beyond the drawing"), std::string::npos);
        EXPECT_TRUE(w.isVisible());
        EXPECT_RECORD_EQ(LineItems(i), before, kLineItemKeys);
    }
}

TEST_F(LinesAttrWindowTest, SymbolLineHasTwoTabsAndTheAccessoryPurposes) {
    // Drawing 0 stands for the symbol being edited, so the item is put on page 0 as well.
    CurrentDrawing = 0;
    const int32_t i = Add(kShapeLine, 0);
    LineItems(i).Layer = 1;
    LinesAttr w;
    w.LoadLine(i);
    w.show();
    EXPECT_EQ(w.TabStrip1->count(), 2);
    EXPECT_EQ(w.LineAttr->count(), 49);
    EXPECT_FALSE(w.isSimplified->isHidden()) << "on the Size page";
    EXPECT_FALSE(w.cmdConvert2Pipe->isVisibleTo(&w));
    EXPECT_FALSE(w.viewOption[1]->isEnabled());
    SaveTestImage(w.grab().toImage(), "LinesAttr_symbol_line");
}

TEST_F(LinesAttrWindowTest, ConvertToPipeAskedNoStaysOpenYesOpensThePosition) {
    const int32_t i = Add(kShapeLine);
    LinesAttr w;
    int32_t opened = 0;
    // This replaces the opening of the position window and records the index it is given.
    w.OpenPositionWindow = [&](int32_t position) { opened = position; };
    w.LoadLine(i);
    w.show();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        w.cmdConvert2Pipe->click();
        EXPECT_EQ(ui.Prompts().at(0).text,
                  "Are you sure you want to convert the selected Line item to a Pipe item?");
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(LineItems(i).Flag, 0);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        w.cmdConvert2Pipe->click();
    }
    // The line stays in the table at its old index and is marked with -1; the new pipe is the last
    // lighting position.
    EXPECT_EQ(LineItems(i).Flag, -1);
    EXPECT_EQ(opened, LightingPositions.UBound());
    // Without this check, an empty position table and a callback that never ran would both give 0
    // and pass the comparison above.
    EXPECT_GT(opened, 0);
}

}  // namespace
