// The lighting-position, rigging defaults, ruler and text attribute windows offscreen: each
// rigging kind laid out with its preview, the fields' key rules, the style and width lists, the
// colour swatch, OK and Cancel; every window is written under build/test-images.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <string>
#include <vector>

#include "attributes/windows/listed_window.h"
#include "model/currentstate.h"
#include "model/plot_instrument.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/messagetext.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/attributes/RulerAttr.h"
#include "ui/attributes/TextAttr.h"
#include "ui/attributes/frmHolderAttr.h"
#include "ui/attributes/frmPipeSettings.h"
#include "ui/attributes/rigcolourdialog.h"
#include "ui/qt/picturebox.h"

namespace {

// Each test fills records in the shared tables (LightingPositions, Rulers, TextItems, Instruments,
// PlotTables), loads one into a window, works the widgets and then reads the widgets or the
// records again. The fixture resets those tables before each test, and Position adds a plausible
// lighting position of a given kind. Type, Enter and Press put keys or whole texts into a box.
// Where a message box is expected, its answer must be queued on a ScriptedUi before the event that
// raises it, because the message comes up inside that call. The refusal tests then check that the
// message names the box and that the record kept its values.
class RiggingWindowsTest : public ::testing::Test {
  protected:
    // The application object must exist before a widget is built. The reset comes before the
    // settings below, so that each test starts from the same tables whatever the last one left.
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        // Places are stored in inches and shown in feet, so a stored X of 240 reads 20 in a box.
        // Lengths and trims are stored in feet.
        UnitsPerFoot = 12;
        // System 1 shows feet and pounds, 2 shows metres and kilograms. Being set here, it also
        // undoes a test that switched to metric.
        MeasureSystem = 1;
        CurrentDrawing = 1;
        for (int16_t d = 1; d <= 20; ++d) DrawingSheets(d).Name = "Drawing " + std::to_string(d);
        for (int16_t l = 1; l <= 250; ++l) {
            Layers(l).Name = "Layer " + std::to_string(l);
            Layers(l).Display = -1;
        }
        // Black, so that choosing layer 2 needs light text; the style and colour test relies on
        // it.
        Layers(2).Color = 0;
        const char* kinds[] = {"Pipe", "Truss",           "Ladder",
                               "Boom", "Pipe Pre-Rigged", "Truss Pre-Rigged"};
        // The names stand in the order of the rigging kinds, so that row k can be looked up by its
        // kRig constant: row 1 is the pipe, row 6 the pre-rigged truss.
        for (int16_t k = 1; k <= 6; ++k) {
            PositionType& row = PlotTables().PositionTypes(k);
            row.Name = kinds[k - 1];
            // The defaults differ from what Position stores in most fields (trim 18 against 20,
            // spacing 24 against 18), so a value taken from the wrong record shows up.
            row.Length = k == kRigLadder || k == kRigBoom ? 8 : 20;
            row.Weight = 40, row.TrimL = row.TrimR = 18, row.Spaceing = 24, row.Height = 12;
            row.Number = 4, row.SideArm = 3, row.Orientation = 0;
        }
    }

    // Adds one position of the given kind and returns its index, which the windows' LoadPosition
    // takes. X, Y and the label's place are in inches, the length and trims in feet.
    int32_t Position(int16_t type) {
        const int32_t i = LightingPositions.Grow();
        LightingPosition& p = LightingPositions(i);
        p.Page = 1, p.Layer = 1, p.Type = type, p.Name = "FOH " + std::to_string(i);
        p.X = 240, p.Y = 240, p.Length = type == kRigLadder || type == kRigBoom ? 6 : 20;
        p.TrimL = p.TrimR = 20, p.Thickness = 1, p.NumberPipes = 4, p.Spaceing = 18, p.Height = 8;
        // The label lies 20 inches above the position's start. SideArm 1 stands for the left arm
        // alone, which the boom's check boxes are tested against.
        p.Sections = 2, p.SideArm = 1, p.LabelX = 240, p.LabelY = 220, p.Number = i;
        if (type == kRigPipe) p.Radius = 0;
        return i;
    }

    // Sends one key press per character, with the character as the event's text and no key code. A
    // box's key rule can therefore drop single characters, and what is left in the box afterwards
    // is what it took. sendEvent delivers at once, so the text can be read straight after.
    static void Type(QWidget* box, const QString& keys) {
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
    // The text into a box, typed key by key (which the box must take) or pasted whole.
    static void Enter(QLineEdit* box, const char* text, bool typed) {
        // setText sends no key presses, so a text such as 1e39 gets in whole whatever the key rule
        // would do with its letters.
        if (!typed) {
            box->setText(QString::fromLatin1(text));
            return;
        }
        // Typing inserts into what is there, so the box is emptied first. The check below makes
        // sure that OK later judges the full text and not one shortened by the key rule.
        box->clear();
        Type(box, QString::fromLatin1(text));
        EXPECT_EQ(box->text().toStdString(), text) << "the box takes the keys";
    }
    // Sends a key by its code, for keys such as F1 that put no character in the box.
    static void Press(QWidget* box, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                        key == Qt::Key_Backspace ? "\b" : "");
        QApplication::sendEvent(box, &press);
    }
};

TEST_F(RiggingWindowsTest, EachRiggingKindIsLaidOutWithItsPreview) {
    // One row per rigging kind, telling which controls the window offers for it. The boom is the
    // one kind here without a length box, since its height goes into the sections box, and the one
    // with side arms; the connector belongs to the pre-rigged pipe.
    struct Case {
        int16_t type;
        bool lengthShown, radiusOn, sidesOn, sectionsOn, armsShown, connectorOn;
    };
    const Case cases[] = {
        {kRigPipe, true, true, false, false, false, false},
        {kRigTruss, true, true, true, true, false, false},
        {kRigLadder, true, false, true, false, false, false},
        {kRigBoom, false, false, true, true, true, false},
        {kRigPipePreRigged, true, false, false, false, false, true},
        {kRigTrussPreRigged, true, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const int32_t p = Position(c.type);
        // A new window for each kind, so that no control keeps a state from the kind before.
        frmHolderAttr w;
        w.LoadPosition(p);
        // isVisible is false for every child until the window is shown, so the visibility checks
        // must come after this.
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.PipeLength->isVisible(), c.lengthShown);
        // The radius box may be taken away by hiding or by disabling it; either counts as off.
        EXPECT_EQ(w.PipeParam[2]->isEnabled() && w.PipeParam[2]->isVisible(), c.radiusOn);
        EXPECT_EQ(w.PipeParam[0]->isEnabled(), c.sidesOn);
        EXPECT_EQ(w.NumSections->isEnabled(), c.sectionsOn);
        EXPECT_EQ(w.xPipe[0]->isVisible(), c.armsShown);
        EXPECT_EQ(w.ConnEnd[1]->isEnabled(), c.connectorOn);
        EXPECT_EQ(w.PipeType->text().toStdString(), PlotTables().PositionTypes(c.type).Name);
        // The preview shows the position: the picture is not blank.
        const QImage preview = w.gphDisplay->surface().Image();
        // A pixel value of 0 is fully transparent black, which is what a surface that was not
        // painted would hold here.
        EXPECT_NE(preview.pixel(0, 0), 0u);
        int ink = 0;
        // Counts dark pixels, so a preview that was filled with its background but has no lines
        // fails too.
        for (int y = 0; y < preview.height(); ++y)
            for (int x = 0; x < preview.width(); ++x) ink += qGray(preview.pixel(x, y)) < 128;
        EXPECT_GT(ink, 10);
        SaveTestImage(w.grab().toImage(), "frmHolderAttr_kind" + std::to_string(c.type));
    }
    // The boom's side arms follow SideArm 1 (left only); its unit reads ft.
    frmHolderAttr boom;
    // This window is not shown: check states and label texts can be read without it, unlike
    // visibility.
    boom.LoadPosition(Position(kRigBoom));
    EXPECT_TRUE(boom.xPipe[0]->isChecked());
    EXPECT_FALSE(boom.xPipe[1]->isChecked());
    EXPECT_EQ(boom.PipeLabel[16]->text(), "Cross Pipe Length:");
    EXPECT_EQ(boom.OneLabel[0]->text(), "ft.");
}

TEST_F(RiggingWindowsTest, MetricWindowShowsMetresAndKilograms) {
    // Set before the window is built and loaded, so that its labels and numbers are made for
    // metres.
    MeasureSystem = 2;
    const int32_t p = Position(kRigTruss);
    LightingPositions(p).Weight = 100;
    frmHolderAttr w;
    w.LoadPosition(p);
    w.show();
    EXPECT_EQ(w.WeightLabel->text(), "kg.");
    EXPECT_EQ(w.TenLabel[1]->text(), "m.");
    // 100 pounds are 45.36 kg, and below the trim of 20 feet is 20 x 0.3048 = 6.096 m. The records
    // themselves stay in pounds and feet.
    EXPECT_EQ(w.PipeWeight->text(), "45.36");
    EXPECT_EQ(w.PipeTrim[0]->text(), "6.096");
    SaveTestImage(w.grab().toImage(), "frmHolderAttr_truss_metric");
}

TEST_F(RiggingWindowsTest, FieldsKeepTheirKeyRules) {
    const int32_t truss = Position(kRigTruss);
    frmHolderAttr w;
    w.LoadPosition(truss);
    w.show();
    w.NumSections->clear();
    Type(w.NumSections, "123");
    // The third digit would make 123, so it is dropped and the box keeps the two digits before it.
    EXPECT_EQ(w.NumSections->text(), "12") << "at most 99 sections";
    w.PipeParam[0]->clear();
    Type(w.PipeParam[0], "1234a");
    // Both the fourth digit and the letter are dropped, and the first three digits stay.
    EXPECT_EQ(w.PipeParam[0]->text(), "123");
    w.PosX->clear();
    Type(w.PosX, "-1x.5");
    // A place may be negative and have a decimal point; the x is skipped and the keys after it are
    // still taken.
    EXPECT_EQ(w.PosX->text(), "-1.5");
    // Leaving the angle box rewrites it; 400 is 0, 045 is 45.
    for (const auto& [typed, left] : {std::pair{"400", "0"}, std::pair{"045", "45"}}) {
        w.PipeAngle->setEditText(typed);
        // The event goes to the line edit inside the combo box, as that is the widget the user
        // types in and leaves.
        QFocusEvent leave(QEvent::FocusOut);
        QApplication::sendEvent(w.PipeAngle->lineEdit(), &leave);
        EXPECT_EQ(w.PipeAngle->currentText(), left);
    }
    // F1 in a sides box says nothing; in the name box it explains the field.
    ScriptedUi ui;
    // No answer is queued for this key press, as no message is expected from it.
    Press(w.PipeParam[0], Qt::Key_F1);
    EXPECT_TRUE(ui.Prompts().empty());
    // Queued before the key press, since the message box opens while the event is being handled.
    ui.AnswerMessageBox(vbOK);
    Press(w.PipeName, Qt::Key_F1);
    // An ASSERT, because the next line reads the first prompt and must not run on an empty list.
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Enter the name of the Pipe ie. FOH #1");

    const int32_t boom = Position(kRigBoom);
    frmHolderAttr b;
    b.LoadPosition(boom);
    b.show();
    // For a boom this box holds a height, so its limit is on the value and not on two digits.
    // setText leaves the cursor at the end, so the keys below append: 10 becomes 100, the next 0
    // would make 1000 and is dropped.
    b.NumSections->setText("10");
    Type(b.NumSections, "0");
    EXPECT_EQ(b.NumSections->text(), "100");
    Type(b.NumSections, "0");
    EXPECT_EQ(b.NumSections->text(), "100") << "a boom is at most 100 high";
    // The point alone leaves the value at 100 and is taken; the 5 would make it 100.5 and is
    // dropped.
    Type(b.NumSections, ".5");
    EXPECT_EQ(b.NumSections->text(), "100.") << "100.5 is too high";
}

TEST_F(RiggingWindowsTest, StyleAndWidthAndColourWorkTogether) {
    const int32_t p = Position(kRigPipe);
    frmHolderAttr w;
    w.LoadPosition(p);
    w.show();
    // Index 2 is a width of 3 pixels, as the stored Thickness at the end shows; index 0 is one
    // pixel.
    w.LineWidth->setCurrentIndex(2);
    w.LineStyle->setCurrentIndex(1);
    EXPECT_EQ(w.LineWidth->currentIndex(), 0) << "a dashed line is one pixel wide";
    // The last choice wins: a style other than solid brought the width down above, and now the
    // width brings the style back to solid.
    w.LineWidth->setCurrentIndex(2);
    EXPECT_EQ(w.LineStyle->currentIndex(), 0) << "a wide line is solid";
    // List index 1 is layer 2, which SetUp made black.
    w.PipeLayer->setCurrentIndex(1);
    EXPECT_TRUE(w.PipeLayer->styleSheet().contains("white")) << "a black layer shows white text";
    // Replaces the colour dialog by a function that sets a colour and returns true for a choice
    // made. The setter hands back the chooser that was in place.
    const auto previous = SetSwatchColourChooser([](uint32_t& c) {
        c = 0x0000FF;
        return true;
    });
    w.ColorBox_Click();
    // Put back as soon as the click is done, because the chooser is set outside the window and
    // would outlast this test.
    SetSwatchColourChooser(previous);
    w.OKHolderAttr->click();
    // The record is read after OK, and all three choices must have arrived together: the colour,
    // the width of 3 and layer 2.
    EXPECT_EQ(LightingPositions(p).ObjectColor, 0x0000FFu);
    EXPECT_EQ(LightingPositions(p).Thickness, 3);
    EXPECT_EQ(LightingPositions(p).Layer, 2);
}

TEST_F(RiggingWindowsTest, RiggingDefaultsShowEveryTabWithItsPreview) {
    frmPipeSettings w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "Lighting Position Default Settings");
    for (int tab = 0; tab < 6; ++tab) {
        w.TabStrip1->setCurrentIndex(tab);
        QApplication::processEvents();
        EXPECT_EQ(w.pipeTabIndex, tab);
        // Tabs count from 0 and rigging kinds from 1, so tab 0 previews kind 1, the pipe.
        EXPECT_EQ(w.previewPipe.Type, tab + 1);
        SaveTestImage(w.grab().toImage(), "frmPipeSettings_tab" + std::to_string(tab + 1));
    }
    // Suppressing the name redraws the preview without it.
    w.TabStrip1->setCurrentIndex(0);
    // A deep copy, so that the redraw after the click cannot change the picture it is compared
    // with.
    const QImage named = w.gphDisplay->surface().Image().copy();
    w.NameDisplay[1]->click();
    // Flags in these records are set with -1, not 1.
    EXPECT_EQ(w.previewPipe.HideName, -1);
    EXPECT_GT(DifferentPixels(named, w.gphDisplay->surface().Image()), 0);
    // Keys: the ladder's count takes digits only.
    auto* count = static_cast<QLineEdit*>(w.Field.at("LadderParam(0)"));
    count->clear();
    // Both the point and the letter are dropped, so the count is the whole number 3, which OK
    // stores below.
    Type(count, "3.x");
    EXPECT_EQ(count->text(), "3");
    // The truss's length, as the check after OK shows. The pipe's tab is in front at this time, so
    // the field is filled while its tab is hidden.
    w.SetFieldText("TrussParam(2)", "12.5");
    // One OK stores every tab's edits: the truss and ladder values arrive although the pipe's tab
    // is the current one.
    w.OK->click();
    EXPECT_FLOAT_EQ(PlotTables().PositionTypes(kRigTruss).Length, 12.5F);
    EXPECT_EQ(PlotTables().PositionTypes(kRigLadder).Number, 3);
    EXPECT_EQ(PlotTables().PositionTypes(kRigPipe).HideName, -1);
    EXPECT_FLOAT_EQ(PlotTables().PositionTypes(kRigPipe).Length, 20)
        << "an untouched field keeps its value";
}

TEST_F(RiggingWindowsTest, RiggingDefaultsInAnotherLanguageKeepTheRowNames) {
    // Set before the window is built, because the tab captions are read without showing or loading
    // it.
    LanguageOffset = 5000;  // French
    frmPipeSettings w;
    EXPECT_EQ(w.TabStrip1->tabText(0), "Perche");
    // The tabs carry translated captions, but OK must not write these into the rows: the pipe's
    // tab reads Perche while its row stays Pipe.
    w.OK->click();
    EXPECT_EQ(PlotTables().PositionTypes(kRigPipe).Name, "Pipe");
    EXPECT_EQ(PlotTables().PositionTypes(kRigTrussPreRigged).Name, "Truss Pre-Rigged");
}

TEST_F(RiggingWindowsTest, RulerWindowPreviewsAndStores) {
    const int32_t r = Rulers.Grow();
    Ruler& ruler = Rulers(r);
    // X and Y are in inches and the length is in feet, so this ruler starts 50 feet from the
    // origin.
    ruler.Page = 1, ruler.Layer = 1, ruler.Length = 20, ruler.X = 600, ruler.Y = 24;
    ruler.FontStyle = "Arial", ruler.FontSize = 8, ruler.Style = 1, ruler.ObjectColor = 0xFFFFFF;
    Layers(1).Color = 0xC00000;
    RulerAttr w;
    w.LoadRuler(r);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.RulerLength->text(), "20");
    EXPECT_EQ(w.TenLabel[1]->text(), "ft");
    EXPECT_EQ(w.RulerStyle->currentText(), "T-Square");
    // PreviewRecord gives a ruler moved to the origin for drawing. The stored ruler keeps its X of
    // 600, which is checked again after OK.
    EXPECT_FLOAT_EQ(w.PreviewRecord().X, 0) << "the preview is centred on the origin";
    // Changing the text is enough for the preview to follow; the stored ruler waits for OK.
    w.RulerLength->setText("10");
    EXPECT_FLOAT_EQ(w.PreviewRecord().Length, 10);
    w.RulerFontSize->setCurrentIndex(3);
    // Qt sends activated for a choice by the user and not for setCurrentIndex, so the signal is
    // sent by hand to reach the window's handler.
    Q_EMIT w.RulerFontSize->activated(3);
    EXPECT_FLOAT_EQ(w.PreviewRecord().FontSize, 10) << "a size picked from the list";
    SaveTestImage(w.grab().toImage(), "RulerAttr_window");
    w.OK->click();
    EXPECT_FLOAT_EQ(Rulers(r).Length, 10);
    EXPECT_FLOAT_EQ(Rulers(r).FontSize, 10);
    EXPECT_FLOAT_EQ(Rulers(r).X, 600);
}

// A font size no drawing can hold typed into the ruler or text window is refused by OK with one
// message, and the item keeps its size (the next open would leave it out).
TEST_F(RiggingWindowsTest, AFontSizeNoDrawingCanHoldIsRefused) {
    // One ruler and one text are shared by both passes of the loop, and both are checked after
    // each pass, so a window that wrote to the wrong item would show too.
    const int32_t r = Rulers.Grow();
    Rulers(r).Page = 1, Rulers(r).Layer = 1, Rulers(r).Length = 20, Rulers(r).X = 600;
    Rulers(r).FontStyle = "Arial", Rulers(r).FontSize = 8;
    const int32_t t = TextItems.Grow();
    TextItems(t).Page = 1, TextItems(t).TextString = "SR", TextItems(t).FontStyle = "Arial";
    TextItems(t).FontSize = 14, TextItems(t).X = 120, TextItems(t).Y = 36;
    for (const bool ruler : {true, false}) {
        SCOPED_TRACE(ruler ? "ruler" : "text");
        RulerAttr rulerWindow;
        TextAttr textWindow;
        // These point at the size list and the OK button of the window under test, so that the
        // steps below are the same for both.
        QComboBox* size = nullptr;
        QPushButton* ok = nullptr;
        if (ruler) {
            rulerWindow.LoadRuler(r);
            rulerWindow.show();
            size = rulerWindow.RulerFontSize, ok = rulerWindow.OK;
        } else {
            textWindow.LoadText(t);
            textWindow.show();
            size = textWindow.TextItemFontSize, ok = textWindow.OK;
        }
        // Set as edited text, since no list entry has such a size. The message writes it out in
        // full as 1000000000.
        size->setEditText(QStringLiteral("1e9"));
        // Created after the window is loaded and shown, so the one prompt counted below belongs to
        // the click on OK.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ok->click();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_NE(ui.Prompts()[0].text.find(
                      "Font Size (1000000000 points) is larger than a drawing can hold"),
                  std::string::npos)
            << ui.Prompts()[0].text;
        EXPECT_EQ(Rulers(r).FontSize, 8.0f);
        EXPECT_EQ(TextItems(t).FontSize, 14.0f);
    }
}

TEST_F(RiggingWindowsTest, TextWindowShowsTheTextInItsFontAndStores) {
    const int32_t t = TextItems.Grow();
    TextItem& text = TextItems(t);
    // Layer 0 is not a row of the layer list, which starts at layer 1. The window then shows the
    // first entry, but neither Cancel nor an OK with the list untouched may turn the 0 into a 1.
    text.Page = 1, text.Layer = 0, text.TextString = "Stage Right", text.FontStyle = "Arial";
    text.FontSize = 14, text.FontItalic = -1, text.X = 120, text.Y = 36;
    TextAttr w;
    w.LoadText(t);
    w.show();
    EXPECT_EQ(w.TextLayer->currentIndex(), 0);
    EXPECT_TRUE(w.TypeItalic->isChecked());
    EXPECT_TRUE(w.TextItemContents->font().italic());
    // 120 inches are 10 feet.
    EXPECT_EQ(w.PosX->text(), "10");
    SaveTestImage(w.grab().toImage(), "TextAttr_window");
    w.Cancel->click();
    EXPECT_EQ(TextItems(t).Layer, 0) << "cancelled: the text stays on layer 0";
    TextAttr again;
    again.LoadText(t);
    again.show();
    {
        // Kept in its own block, so that this script ends before the next one is made further
        // down.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        // Return in the contents box raises one message and adds nothing to the text, as the
        // stored string shows after OK.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(again.TextItemContents, &enter);
        ASSERT_EQ(ui.Prompts().size(), 1u);
    }
    again.TypeBold->setChecked(true);
    again.OK->click();
    // A checked box is stored as 1, while the italic flag above was filled with -1 and was shown
    // as checked too; both values mean set.
    EXPECT_EQ(TextItems(t).FontBold, 1);
    EXPECT_EQ(TextItems(t).Layer, 0) << "the layer list was not touched";
    EXPECT_EQ(TextItems(t).TextString, "Stage Right");

    // A size the sample box refuses is named with the text and its font; the window opens.
    TextItems(t).FontSize = 0;
    // Made before LoadText, because this message comes up while the text is being loaded and not
    // at OK.
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    TextAttr refused;
    refused.LoadText(t);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, RuntimeErrorSentence("Invalid property value") + NewLineText +
                                        "Text Item: Stage Right" + NewLineText +
                                        "Font Style: Arial");
    // The refused size does not stop the loading: the contents are still in the box.
    EXPECT_EQ(refused.TextItemContents->text(), "Stage Right");
}

// A place or a length beyond the drawing typed (or pasted) into the lighting position, ruler or
// text window is refused by OK with one message naming the box, and the item keeps its place
// and length.
TEST_F(RiggingWindowsTest, APlaceOrLengthBeyondTheDrawingIsRefusedNamingItsBox) {
    // One bad value in one box. The box is given by its object name and says is the start of the
    // expected message.
    struct Case {
        const char* window;
        const char* box;
        const char* text;
        bool typed;  // typed key by key, else pasted whole
        const char* says;
    };
    // The limit is 1000000 feet from the origin, so 10000000 is ten times too far yet still an
    // ordinary number. 1e39 is more than a float can hold (about 3.4e38), and the message must
    // still show it as 1E+39 and not as infinity.
    const Case cases[] = {
        {"position", "PosX", "10000000", true, "Location X (10000000 feet) is beyond the drawing"},
        {"position", "PosY", "-10000000", true,
         "Location Y (-10000000 feet) is beyond the drawing"},
        {"position", "PosX", "1e39", false, "Location X (1E+39 feet) is beyond the drawing"},
        {"position", "PipeLength", "10000000", true,
         "Length (10000000 feet) is beyond the drawing"},
        {"position", "PipeLength", "1e39", false, "Length (1E+39 feet) is beyond the drawing"},
        {"ruler", "PosX", "10000000", true, "Location X (10000000 feet) is beyond the drawing"},
        {"ruler", "RulerLength", "1e39", false, "Length (1E+39 feet) is beyond the drawing"},
        {"text", "PosY", "1e39", false, "Location Y (1E+39 feet) is beyond the drawing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.box + " " + c.text);
        // The positions start afresh on each pass. Rulers and texts pile up instead, and each pass
        // works on the new ones at r and t.
        LightingPositions.ReDim(0);
        const int32_t p = Position(kRigPipe);
        // A copy by value, like those of the ruler and the text below, so it keeps the old values
        // whatever OK writes.
        const LightingPosition pipe = LightingPositions(p);
        const int32_t r = Rulers.Grow();
        Rulers(r).Page = 1, Rulers(r).Layer = 1, Rulers(r).Length = 20, Rulers(r).X = 600;
        Rulers(r).FontStyle = "Arial", Rulers(r).FontSize = 8;
        const Ruler ruler = Rulers(r);
        const int32_t t = TextItems.Grow();
        TextItems(t).Page = 1, TextItems(t).TextString = "SR", TextItems(t).FontStyle = "Arial";
        TextItems(t).FontSize = 14, TextItems(t).X = 120, TextItems(t).Y = 36;
        const TextItem text = TextItems(t);
        frmHolderAttr holder;
        RulerAttr rulerWindow;
        TextAttr textWindow;
        // The position window is the default; the branches below point these at another window
        // when the case asks for it. The other two windows are built but stay unloaded and hidden.
        QWidget* window = &holder;
        QPushButton* ok = holder.OKHolderAttr;
        if (std::string(c.window) == "position") {
            holder.LoadPosition(p);
        } else if (std::string(c.window) == "ruler") {
            rulerWindow.LoadRuler(r);
            window = &rulerWindow, ok = rulerWindow.OK;
        } else {
            textWindow.LoadText(t);
            window = &textWindow, ok = textWindow.OK;
        }
        window->show();
        // Finds the box by its object name, so renaming a control in a window breaks this at run
        // time, not when it is compiled.
        auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        Enter(box, c.text, c.typed);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ok->click();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        // rfind with position 0 finds the text at the very start or not at all, so the message
        // must begin with it; what follows is left open.
        EXPECT_EQ(ui.Prompts()[0].text.rfind(c.says, 0), 0u) << ui.Prompts()[0].text;
        EXPECT_FLOAT_EQ(LightingPositions(p).X, pipe.X);
        EXPECT_FLOAT_EQ(LightingPositions(p).Y, pipe.Y);
        EXPECT_FLOAT_EQ(LightingPositions(p).Length, pipe.Length);
        EXPECT_FLOAT_EQ(Rulers(r).X, ruler.X);
        EXPECT_FLOAT_EQ(Rulers(r).Length, ruler.Length);
        EXPECT_FLOAT_EQ(TextItems(t).Y, text.Y);
    }
}

// A change of a lighting position that would take a unit hung on it, or its label, beyond the
// drawing (a move to the drawing's edge, a turn there, a ladder's trim) is refused by OK naming
// the unit or the label, and the position and its units keep every field: the next open of the
// design would leave that unit, or the position, out. A move within the drawing takes the unit
// along.
TEST_F(RiggingWindowsTest, AChangeThatWouldTakeAHungUnitOrTheLabelBeyondTheDrawingIsRefused) {
    using Box = std::function<QLineEdit*(frmHolderAttr&)>;
    // Each case puts a value that is itself within 1000000 feet into a box, and what hangs on the
    // position goes too far. A move to 999995 feet with a unit 120 inches (10 feet) along puts the
    // unit at 1000005 feet. A turn to 270 at X 11999900 swings a unit from 200 inches along Y to
    // 200 along X, to 12000100 inches. A case with says left null must have a unit, as its new
    // place is checked.
    struct Case {
        const char* name;
        int16_t kind;
        float x;               // the position's start (its label 20 inches above it)
        float unitDx, unitDy;  // the unit hung on it, from its start; no unit when both are 0
        float labelDx;         // the label, from its start
        Box box;
        const char* text;
        const char* says;  // nullptr: taken
    };
    // Functions and not pointers, because each pass builds its own window and the boxes exist only
    // then.
    const Box posX = [](frmHolderAttr& w) { return w.PosX; };
    const Box angle = [](frmHolderAttr& w) { return w.PipeAngle->lineEdit(); };
    const Box trim = [](frmHolderAttr& w) { return w.PipeTrim[0]; };
    // The drawing reaches 12,000,000 inches from its origin.
    const std::vector<Case> cases = {
        {"moved to the edge", kRigPipe, 240, 120, 0, 0, posX, "999995",
         "The place of the instrument 7 hung on it (X) (1000005 feet) is beyond the drawing"},
        {"turned at the edge", kRigPipe, 11999900, 0, 200, 0, angle, "270",
         "The place of the instrument 7 hung on it (X) ("},
        {"the label moved past the edge", kRigPipe, 240, 0, 0, 200, posX, "999995",
         "The label of the position (X) ("},
        {"a ladder's unit trimmed past the edge", kRigLadder, 240, 0, 120, 0, trim, "-999999.5",
         "The trim of the instrument 7 hung on it (-1000009.5 feet) is beyond the drawing"},
        {"moved within the drawing", kRigPipe, 240, 120, 0, 0, posX, "30", nullptr},
    };
    // Label: 999995 feet are 11999940 inches, and with 200 more the label would be at 12000140.
    // Ladder: a unit 120 inches down hangs 10 feet below the ladder's trim, so -999999.5 gives it
    // -1000009.5 feet.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LightingPositions.ReDim(0);
        Instruments.ReDim(0);
        const int32_t p = Position(c.kind);
        LightingPosition& pos = LightingPositions(p);
        pos.X = c.x;
        pos.LabelX = c.x + c.labelDx;
        // 0 stands for no unit, as in the label's case; the comparisons further down skip the unit
        // then.
        int32_t u = 0;
        if (c.unitDx != 0 || c.unitDy != 0) {
            u = Instruments.Grow();
            Instrument& unit = Instruments(u);
            // The number appears in the messages, and HolderNumber is what ties the unit to the
            // position.
            unit.Number = "7", unit.Page = 1, unit.Layer = 1, unit.HolderNumber = p;
            unit.X = c.x + c.unitDx, unit.Y = pos.Y + c.unitDy, unit.Trim = pos.TrimL;
        }
        // Taken after the case's places are filled in and before the window opens, so it is
        // exactly what a refusal must leave.
        const LightingPosition before = LightingPositions(p);
        const Instrument unitBefore = u > 0 ? Instruments(u) : Instrument{};
        frmHolderAttr holder;
        holder.LoadPosition(p);
        holder.show();
        QLineEdit* box = c.box(holder);
        ASSERT_NE(box, nullptr);
        box->setText(QString::fromLatin1(c.text));
        ScriptedUi ui;
        // No answer is queued for the move that is allowed; it must raise no message.
        if (c.says != nullptr) ui.AnswerMessageBox(vbOK);
        holder.OKHolderAttr->click();
        if (c.says == nullptr) {
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
            // 30 feet are 360 inches, and the unit keeps its distance of 120: 360 + 120 = 480.
            EXPECT_FLOAT_EQ(LightingPositions(p).X, 360);
            EXPECT_FLOAT_EQ(Instruments(u).X, 480) << "the unit goes along";
            continue;
        }
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        const std::string& said = ui.Prompts()[0].text;
        EXPECT_EQ(said.rfind(c.says, 0), 0u) << said;
        EXPECT_NE(said.find("The position keeps its place, angle and trims."), std::string::npos)
            << said;
        // Compares whole records, so a change stored before the unit or label was checked is
        // caught in any field, not just in the one edited.
        EXPECT_TRUE(LightingPositions(p) == before) << "the position changed";
        if (u > 0) {
            EXPECT_TRUE(Instruments(u) == unitBefore) << "the unit changed";
        }
    }
}

// A trim, height, width or radius beyond the drawing typed (or pasted) into the lighting position
// window is refused by OK with one message naming its box, and the position keeps its value: the
// next open of the design would leave out a position holding it.
TEST_F(RiggingWindowsTest, ASizeBeyondTheDrawingIsRefusedNamingItsBox) {
    using Box = std::function<QLineEdit*(frmHolderAttr&)>;
    using Field = std::function<float(const LightingPosition&)>;
    // Field reads the record's value that Box edits, so the same loop can check trims, radius,
    // height and width.
    struct Case {
        const char* name;
        int16_t kind, measure;
        Box box;
        const char* text;
        bool typed;
        Field field;
        const char* says;
    };
    // In metric, 4000000 metres are about 13.1 million feet. -1e308 feet still fits a double, but
    // times 12 it does not, so the inches overflow; that case has its own wording.
    const std::vector<Case> cases = {
        {"pipe trim", kRigPipe, 1, [](frmHolderAttr& w) { return w.PipeTrim[0]; }, "10000000", true,
         [](const LightingPosition& p) { return p.TrimL; },
         "Trim Height (10000000 feet) is beyond the drawing"},
        {"pipe trim, metric", kRigPipe, 2, [](frmHolderAttr& w) { return w.PipeTrim[0]; },
         "4000000", true, [](const LightingPosition& p) { return p.TrimL; }, "Trim Height ("},
        {"pipe radius", kRigPipe, 1, [](frmHolderAttr& w) { return w.PipeParam[2]; }, "1e39", false,
         [](const LightingPosition& p) { return p.Radius; },
         "Radius (1E+39 feet) is beyond the drawing"},
        {"truss height", kRigTruss, 1, [](frmHolderAttr& w) { return w.PipeParam[4]; }, "1e9",
         false, [](const LightingPosition& p) { return p.Height; }, "Height ("},
        {"truss width", kRigTruss, 1, [](frmHolderAttr& w) { return w.PipeParam[1]; }, "2e8", false,
         [](const LightingPosition& p) { return p.Spaceing; }, "Width ("},
        // Finite in feet, past any number in inches: too large, not "infinite".
        {"pipe trim of -1e308 feet", kRigPipe, 1, [](frmHolderAttr& w) { return w.PipeTrim[0]; },
         "-1e308", false, [](const LightingPosition& p) { return p.TrimL; },
         "Trim Height is too large."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the window is built, since the box's text is read in the system in force.
        MeasureSystem = c.measure;
        LightingPositions.ReDim(0);
        const int32_t p = Position(c.kind);
        const float before = c.field(LightingPositions(p));
        frmHolderAttr holder;
        holder.LoadPosition(p);
        holder.show();
        QLineEdit* box = c.box(holder);
        ASSERT_NE(box, nullptr);
        // The kind chosen for a case must be one that shows the box, or the test would fill a
        // field no user can reach.
        ASSERT_TRUE(box->isVisible());
        Enter(box, c.text, c.typed);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        holder.OKHolderAttr->click();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_NE(ui.Prompts()[0].text.find(c.says), std::string::npos) << ui.Prompts()[0].text;
        // The limit is named in feet for every case, also for the one typed in metres.
        EXPECT_NE(
            ui.Prompts()[0].text.find(" must lie within 1000000 feet of the drawing's origin"),
            std::string::npos)
            << ui.Prompts()[0].text;
        EXPECT_EQ(ui.Prompts()[0].text.find("infinite"), std::string::npos);
        EXPECT_EQ(c.field(LightingPositions(p)), before);
    }
    MeasureSystem = 1;
}

// The text, ruler and lighting position windows list every drawing row 1 to 20 and layer row 1
// to 250, empty where the design has none, with the item's own chosen; OK moves the item to the
// drawing chosen.
TEST_F(RiggingWindowsTest, DrawingAndLayerListsHoldEveryRow) {
    // Leaves two drawings of the twenty that SetUp named, so the rows after them have no name to
    // show.
    DrawingSheets.ReDim(0, 2);
    DrawingSheets(1).Name = "Plan";
    DrawingSheets(2).Name = "Section";
    const int32_t text = TextItems.Grow();
    TextItems(text).TextString = "Note", TextItems(text).FontStyle = "Arial";
    TextItems(text).FontSize = 10;
    const int32_t ruler = Rulers.Grow();
    Rulers(ruler).Length = 20, Rulers(ruler).FontStyle = "Arial", Rulers(ruler).FontSize = 8;
    const int32_t position = Position(kRigPipe);
    // Each case holds an opener, which loads the item and gives access to its lists and OK button,
    // and pointers to the record's page and layer. All three items are created before these
    // pointers are taken.
    const ListedWindowCase cases[] = {
        {"text",
         ListedWindowOpener(&TextAttr::LoadText, text, &TextAttr::TextPage, &TextAttr::TextLayer,
                            &TextAttr::OK),
         &TextItems(text).Page, &TextItems(text).Layer},
        {"ruler",
         ListedWindowOpener(&RulerAttr::LoadRuler, ruler, &RulerAttr::RulerPage,
                            &RulerAttr::RulerLayer, &RulerAttr::OK),
         &Rulers(ruler).Page, &Rulers(ruler).Layer},
        {"position",
         ListedWindowOpener(&frmHolderAttr::LoadPosition, position, &frmHolderAttr::PipePage,
                            &frmHolderAttr::PipeLayer, &frmHolderAttr::OKHolderAttr),
         &LightingPositions(position).Page, &LightingPositions(position).Layer},
    };
    for (const ListedWindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        *c.page = 2;
        *c.layer = 3;
        // Opened after the page and layer are stored, since the window picks its entries from them
        // while loading.
        ListedWindow shown = c.open();
        shown.window->show();
        ASSERT_EQ(shown.page->count(), 20);
        EXPECT_EQ(shown.page->itemText(0), "Plan");
        // List index and row differ by one: drawing 2 is entry 1, and entry 249 is layer 250.
        EXPECT_EQ(shown.page->currentText(), "Section");
        EXPECT_EQ(shown.page->itemText(2), "") << "no drawing 3 in the design";
        ASSERT_EQ(shown.layer->count(), 250);
        EXPECT_EQ(shown.layer->itemText(249), "Layer 250");
        EXPECT_EQ(shown.layer->currentText(), "Layer 3");
        shown.page->setCurrentIndex(0);
        shown.ok->click();
        EXPECT_EQ(shown.window->result(), QDialog::Accepted);
        // Entry 0 is stored as drawing 1, and the layer, which was not touched, stays 3.
        EXPECT_EQ(*c.page, 1);
        EXPECT_EQ(*c.layer, 3);
    }
}

}  // namespace
