// The item windows refuse an angle or a text size that a user pastes past what their key filters
// let through, when the item would keep a number no drawing can hold (the next open of the
// design would leave the item out): the window says so and stays open, the item is unchanged,
// and it is still there after the design is saved and opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "attributes/windows/attribute_windows_testing.h"
#include "cad/placing/attributewindows.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/reopened_design.h"
#include "testing/scripted_ui.h"
#include "testing/widget_input.h"
#include "ui/attributes/InstrumentAttr.h"
#include "ui/attributes/LinesAttr.h"
#include "ui/attributes/frmGraphicAttr.h"
#include "ui/libraries/frmSymTxtAttr.h"

namespace {

class BeyondTheDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        InitAccessoryTable();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        DrawingCount = "3";
        CurrentDrawing = 1;
        NameDrawingsAndLayers();
        DrawingSheets(1).PageScale = 0.25f;
    }
    void TearDown() override {
        SetAttributeWindowHooks({});
        ResetProgramState();
    }
    // Placed symbol 1 of library symbol 0, a 40 by 20 inch box with ten texts.
    static void OneSymbol() {
        SymbolLibrary.ReDim(0, 0);
        SymbolDefinition& s = SymbolLibrary(0);
        s.Name = "Fresnel";
        s.MinX = -20, s.MinY = -10, s.MaxX = 20, s.MaxY = 10;
        PutSymbolLine(s, 1, {-20, -10, 20, 10});
        for (int k = 1; k <= 10; ++k) {
            s.Texts(k).String = "T" + std::to_string(k);
            s.Texts(k).Flag = -1;
            s.Texts(k).FontStyle = "Arial";
            s.Texts(k).FontSize = 8;
        }
        s.Texts(1).Flag = 0;
        SymbolPlacements.ReDim(1);
        SymbolPlacement& p = SymbolPlacements(1);
        p.Page = 1;
        p.Layer = 1;
        p.Type = 0;
        p.TypeName = "Fresnel";
        p.Scale = 1;
        p.Texts = s.Texts;
    }
};

// The symbol text window of a placed symbol: its size box lets digits through; a size pasted
// whole is read as it stands.
TEST_F(BeyondTheDrawingTest, ASymbolTextSizePastedBeyondTheDrawingIsRefused) {
    OneSymbol();
    const SymbolPlacement before = SymbolPlacements(1);
    RegisterSymbolAttrWindows(nullptr);
    bool stayedOpen = false;
    std::string said;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmSymTxtAttr*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        w->TextItemFontSize->setEditText(QStringLiteral("1e30"));  // pasted
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);  // change the texts
        ui.AnswerMessageBox(vbOK);
        w->cmdButton[0]->click();
        stayedOpen = w->isVisible();
        if (ui.Prompts().size() == 2) said = ui.Prompts()[1].text;
        w->cmdButton[1]->click();
    });
    LoadSymbolTextAttributeForm(1, 1);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(said, FontSizeRefusal(1e30));
    EXPECT_TRUE(SymbolPlacements(1) == before);
    ReopenedDesign file;
    file.SaveAndReopen();
    EXPECT_EQ(CountLiveRecords(SymbolPlacements), 1);
}

// The line window of an arc: typed, its angle box stops at 360; a pasted angle would turn the
// arc's angles beyond the drawing.
TEST_F(BeyondTheDrawingTest, AnArcAnglePastedBeyondTheDrawingIsRefused) {
    LineItems.ReDim(1);
    LineItem& l = LineItems(1);
    l.Page = 1;
    l.Layer = 1;
    l.Type = kShapeArc;
    l.CenterX = 150, l.CenterY = 150, l.Radius = 60;
    l.AngleStart = 0.3f, l.AngleEnd = 2.5f;
    l.X1 = 100, l.Y1 = 100, l.X2 = 200, l.Y2 = 200;
    l.Thickness = 1;
    l.FontStyle = "Arial";
    l.FontSize = 10;
    const LineItem before = l;
    {
        LinesAttr w;
        w.LoadLine(1);
        w.show();
        auto* angle = w.findChild<QComboBox*>(QStringLiteral("LineAngle"));
        ASSERT_NE(angle, nullptr);
        angle->setEditText(QStringLiteral("-1e30"));  // pasted
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        w.OKLineAttr->click();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, AngleRefusal("Angle", -1e30));
        EXPECT_TRUE(w.isVisible());
        w.CancelLinesAttr->click();
    }
    EXPECT_TRUE(LineItems(1) == before);
    ReopenedDesign file;
    file.SaveAndReopen();
    EXPECT_EQ(CountLiveRecords(LineItems), 1);
}

// The instrument window of a moving unit: typed, its pitch box stops short; a pasted pitch is
// a number the design would keep.
TEST_F(BeyondTheDrawingTest, APitchPastedBeyondTheDrawingIsRefused) {
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).Type = "MOVING HEAD";
    FixtureTypes(1).Model = "Spot 700";
    FixtureTypes(1).Moveable = 2;
    Instruments.ReDim(1);
    Instrument& unit = Instruments(1);
    unit.Page = 1;
    unit.Layer = 1;
    unit.Number = "1";
    unit.Type = VariantValue(int32_t{1});
    unit.Automated = 2;
    unit.X = 120, unit.Y = 120, unit.FocusX = 120, unit.FocusY = 120;
    CurrentInstrument = 1;
    const Instrument before = unit;
    {
        InstrumentAttr w;
        w.LoadForm(1);
        w.show();
        ASSERT_FALSE(w.OrientAngle[1]->isHidden()) << "the moving layout shows the pitch";
        w.OrientAngle[1]->clear();
        TypeInto(*w.OrientAngle[1], QStringLiteral("99999999"));
        EXPECT_LT(w.OrientAngle[1]->text().size(), 8) << "typed, the box stops short";
        w.OrientAngle[1]->setText(QStringLiteral("99999999"));  // pasted
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        w.OKInstrumentAttr->click();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, AngleRefusal("Pitch", 99999999));
        EXPECT_TRUE(w.isVisible());
        w.CancelInstrumentAttr->click();
    }
    EXPECT_TRUE(Instruments(1) == before);
    ReopenedDesign file;
    file.SaveAndReopen();
    EXPECT_EQ(CountLiveRecords(Instruments), 1);
}

// The placed symbol window's Explode is whole or nothing. Each Rescale press is held to ten
// times, but presses add up on the working copy: an explode that would then put a line beyond
// the drawing is said and adds nothing. A design whose line table is full takes back the line
// the explode added before it ran out of room (an error that no one caught before). In both the
// placed symbol stays; within the drawing the explode replaces it.
TEST_F(BeyondTheDrawingTest, AnExplodeThatCannotBeWholeAddsNothing) {
    const struct {
        const char* what;
        int presses;
        int32_t linesBefore;
        std::string said;  // empty: exploded
    } cases[] = {
        {"beyond the drawing", 6, 0,
         GeometryNumberRefusal("An item of the exploded symbol (X1)", -2e7) +
             " The symbol was not exploded."},
        {"line table full", 0, kMaxTableRecords - 1,
         "The design cannot hold more than " + std::to_string(kMaxTableRecords) +
             " items of one kind. The symbol was not exploded."},
        {"within the drawing", 1, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OneSymbol();
        PutSymbolLine(SymbolLibrary(0), 2, {-20, 10, 20, -10});
        LineItems.ReDim(c.linesBefore);
        TextItems.ReDim(0);
        const SymbolPlacement before = SymbolPlacements(1);
        frmGraphicAttr w;
        w.LoadSymbol(1);
        w.show();
        w.symScale->setEditText(QStringLiteral("1000"));  // ten times
        ScriptedUi ui;
        for (int k = 0; k < c.presses; ++k) {
            ui.AnswerMessageBox(vbOK);
            ui.AnswerMessageBox(vbOK);
            w.cmdSymbolRescale->click();
        }
        ui.AnswerMessageBox(vbYes);  // explode
        if (!c.said.empty()) ui.AnswerMessageBox(vbOK);
        w.cmdExplodeGraphic->click();
        if (!c.said.empty()) {
            ASSERT_EQ(ui.Prompts().size(), 2u * c.presses + 2) << ui.PromptLog();
            EXPECT_EQ(ui.Prompts().back().text, c.said);
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(SymbolPlacements(1) == before);
            EXPECT_EQ(LineItems.UBound(), c.linesBefore);
            EXPECT_EQ(TextItems.UBound(), 0);
            w.CancelInstrumentAttr->click();
            if (c.linesBefore > 0) continue;
            ReopenedDesign file;
            file.SaveAndReopen();
            EXPECT_EQ(CountLiveRecords(SymbolPlacements), 1);
            continue;
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(SymbolPlacements(1).Flag, -1) << "exploded";
        ASSERT_EQ(LineItems.UBound(), 2);
        EXPECT_FLOAT_EQ(LineItems(1).X2, 200.0f);
    }
}

}  // namespace
