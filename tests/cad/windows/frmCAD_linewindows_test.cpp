// The attribute windows reached as a user reaches them: the Attributes tool's click on a line
// opens the line window; a line row of the attribute panel and Style > Lines open the line
// styles window; the distro tool prompts for the new distro's attributes; the legend tool's
// builder and its click on the plan place a legend.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "attributes/linestyles.h"
#include "cad/placing/attributewindows.h"
#include "cad/placing/place_position.h"
#include "cad/tools/toolstate.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "testing/modal_dialogs.h"
#include "testing/plot_clicks.h"
#include "testing/test_images.h"
#include "ui/attributes/LineStyles.h"
#include "ui/attributes/LinesAttr.h"
#include "ui/attributes/frmCableAttr.h"
#include "ui/attributes/frmDistroAttr.h"
#include "ui/attributes/frmLegendBuilder.h"

namespace {

using plotclicks::PlotClicksTest;

// Runs `drive` on the modal window of type W as soon as it is shown.
template <class W, class F>
void WhenShown(F drive, bool& seen) {
    // A zero-delay timer fires once an event loop runs, so this must be armed before the action
    // that opens the window; the callback then runs while that window is still modal. With no
    // active modal window, or one that is not a W, the cast gives null, drive is skipped and seen
    // stays false. seen is captured by reference, so it must outlive the callback.
    QTimer::singleShot(0, [drive, &seen] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            seen = true;
            drive(*w);
        }
    });
}

TEST_F(PlotClicksTest, AttributesToolOpensTheLineWindowOnAClickedLine) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    ASSERT_TRUE(RegisteredAttributeWindowHooks().LoadLineAttributeForm)
        << "the drawing window registers it";
    Layers(1).Display = -1;
    // These arrays are filled from index 1, so ReDim(1) leaves exactly one line for the click to
    // find.
    LineItems.ReDim(1);
    LineItem& l = LineItems(1);
    l.Page = 1;
    l.Layer = 1;
    l.Type = kShapeLine;
    l.lineID = "attr-line";
    // The line runs level from (300, 300) to (500, 300), so the later click at (400, 300) falls on
    // its midpoint.
    l.X1 = 300;
    l.Y1 = 300;
    l.X2 = 500;
    l.Y2 = 300;
    l.Thickness = 1;
    l.ObjectColor = 0xC00000;
    l.FontStyle = "Arial";
    l.FontSize = 10;
    cad->RedrawViews();
    cad->Item("mnuEditProp")->trigger();
    // Tool 3 is the Attributes tool; without it the click below would not be a request for the
    // line's window.
    ASSERT_EQ(EditTool, 3);

    bool seen = false;
    // Armed before ClickAt, because the edits and the OK click have to happen while the window is
    // open.
    WhenShown<LinesAttr>(
        [](LinesAttr& w) {
            SaveTestImage(w.grab().toImage(), "LinesAttr_from_attributes_tool");
            w.LineTrim->setText("4");
            w.LabelText->setText("Riser");
            w.OKLineAttr->click();
        },
        seen);
    ClickAt(400, 300);
    EXPECT_TRUE(seen) << "the click opened the line window";
    // The window's trim entry is multiplied by 12 on its way into the record: 4 typed becomes 48
    // stored.
    EXPECT_FLOAT_EQ(LineItems(1).TrimHgt, 48);
    EXPECT_EQ(LineItems(1).LabelText, "Riser");
    SaveTestImage(cad->PlotPicture->surface().Image(), "LinesAttr_from_attributes_tool_plan");
}

TEST_F(PlotClicksTest, PanelStyleRowOpensTheLineStylesWindow) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    cad->mnuDrawTool_Click(kDrawLine);  // the line tool: its defaults show in the panel
    ASSERT_EQ(EditTool, 0);
    QTableWidget* grid = cad->PropertyGrid;
    int styleRow = -1;
    // Rows are found by their text, not by a fixed position, and a match means the row leads to
    // tab 1. There is no break, so the last match would win; styleRow stays -1 when none matches,
    // which the assertion below catches before the row is used.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0) &&
            LineStylesTabOfPanelRow(grid->item(r, 0)->text().toStdString()) == 1)
            styleRow = r;
    // Gathers the row texts only so that a failed lookup shows what the panel held.
    std::string rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0)) rows += grid->item(r, 0)->text().toStdString() + " | ";
    ASSERT_GE(styleRow, 0) << "the panel shows the style row: " << rows << " DrawTool " << DrawTool;
    // Both starting values differ from the expected 1 and 1, so the checks at the end can pass
    // only if the window wrote them back.
    NewLineStyle = 0;
    NewLineWidth = 3;
    bool seen = false;
    WhenShown<LineStyles>(
        [](LineStyles& w) {
            EXPECT_TRUE(w.AttrFrame[0]->isVisible());
            EXPECT_EQ(w.TabStrip1->count(), 4) << "a draw tool keeps all four tabs";
            // Choosing a style also moves the width choice: from the starting width 3, Dash
            // selects width 1.
            w.OptionStyle[1]->click();  // Dash: width 1
            EXPECT_TRUE(w.OptionWidth[1]->isChecked());
            SaveTestImage(w.grab().toImage(), "LineStyles_from_panel");
            w.OK->click();
        },
        seen);
    {  // a left click on the row, as the mouse gives it
        // The item's rectangle is in viewport coordinates, so the event goes to the viewport, not
        // to the table itself; the global position is mapped from the same point.
        const QPoint at = grid->visualItemRect(grid->item(styleRow, 0)).center();
        const QPoint global = grid->viewport()->mapToGlobal(at);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        // sendEvent delivers synchronously, so the window has been driven and closed before the
        // checks that follow.
        QApplication::sendEvent(grid->viewport(), &release);
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(NewLineStyle, 1);
    EXPECT_EQ(NewLineWidth, 1);
    // The item is fetched again instead of being kept from before the click, since filling the
    // panel may replace its items.
    EXPECT_NE(grid->item(styleRow, 0)->text().toStdString().find("Dash"), std::string::npos)
        << "the panel is filled again";
}

// The legend tool: its builder window's two pages, Complete, then a click on the plan places the
// legend there.
TEST_F(PlotClicksTest, LegendToolBuildsTheLegendWhereThePlanIsClicked) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    Layers(1).Display = -1;
    CurrentLayer = 1;
    // Bounds 0 to 2 are given explicitly; the records used start at 1, and the fixture types below
    // refer to them by that index.
    SymbolLibrary.ReDim(0, 2);
    for (int k = 1; k <= 2; ++k) {
        SymbolDefinition& s = SymbolLibrary(k);
        s.Name = k == 1 ? "Profile" : "Wash";
        s.MinX = -10;
        s.MaxX = 10;
        // The half height grows with k, giving symbols 12 and 24 units tall, so the two legend
        // rows have graphics of different size.
        s.MinY = -6 * k;
        s.MaxY = 6 * k;
        for (int e = 1; e <= 2; ++e) {
            SymbolPrimitive& p = s.Lines(e);
            p.Flag = -1;
            // Each symbol gets a rectangle from (-10, -6k) to (10, 6k) and a circle of radius 4
            // centred on the origin.
            p.Type = e == 1 ? kSymbolRectangle : kSymbolCircle;
            p.StartX = e == 1 ? -10.0f : 0.0f;
            p.StartY = e == 1 ? -6.0f * k : 0.0f;
            p.EndX = 10;
            p.EndY = 6.0f * k;
            p.Radius = 4;
            p.Thickness = 1;
        }
    }
    FixtureTypes.ReDim(0, 2);
    FixtureTypes(1).Manuf = "ETC";
    FixtureTypes(1).Model = "Source Four 26";
    // The two types share maker and model and differ only in symbol and notes, which tests that
    // the builder does not merge them.
    FixtureTypes(1).GraphIndex1 = 1;
    FixtureTypes(1).Notes = "575 W";
    FixtureTypes(2).Manuf = "ETC";
    FixtureTypes(2).Model = "Source Four 26";
    FixtureTypes(2).GraphIndex1 = 2;
    FixtureTypes(2).Notes = "wide";
    Instruments.ReDim(3);
    for (int i = 1; i <= 3; ++i) {
        Instruments(i).Page = 1;
        // Instruments 1 and 2 are of type 1 and instrument 3 is of type 2, so the expected counts
        // are 2 and 1.
        Instruments(i).Type = i == 3 ? 2 : 1;
    }
    bool seen = false;
    // Set up before the tool is chosen, because the builder opens during mnuDrawTool_Click, ahead
    // of any click on the plan.
    WhenModalShows<frmLegendBuilder>(QStringLiteral("frmLegendBuilder"), [&](frmLegendBuilder& w) {
        seen = true;
        SaveTestImage(w.grab().toImage(), "frmLegendBuilder_options");
        w.cmdNext->click();
        // Guards the item lookups below. A failed ASSERT here leaves only this lambda, not the
        // whole test.
        ASSERT_EQ(w.DataGrid->rowCount(), 2)
            << "two fixture types of one maker and model keep their own lines";
        EXPECT_EQ(w.DataGrid->item(0, 1)->text(), "2");
        EXPECT_EQ(w.DataGrid->item(1, 4)->text(), "wide");
        // This edited text is followed to the end: it must survive the page change and then appear
        // among the texts on the plan.
        w.DataGrid->item(0, 3)->setText("Profile 26");
        SaveTestImage(w.grab().toImage(), "frmLegendBuilder_contents");
        w.cmdPrev->click();
        EXPECT_TRUE(w.AttrFrame[0]->isVisible());
        w.cmdNext->click();
        EXPECT_EQ(w.DataGrid->item(0, 3)->text(), "Profile 26") << "Back and Next keep the edits";
        w.cmdSave->click();
        EXPECT_FALSE(w.isVisible());
    });
    cad->mnuDrawTool_Click(kDrawLegend);
    ASSERT_TRUE(seen);
    EXPECT_EQ(ToolStep, 2) << "waiting for the click";
    MoveTo(200, 250);
    ClickAt(200, 250);
    EXPECT_EQ(EditTool, 3) << "the Attributes tool follows";
    ASSERT_TRUE(SymbolPlacements.IsCreated());
    // One symbol is placed for each of the two builder rows.
    EXPECT_EQ(SymbolPlacements.UBound(), 2);
    std::vector<std::string> texts;
    // IsCreated is tested first so that UBound is not asked of an array that was never
    // dimensioned.
    for (int32_t i = 1; TextItems.IsCreated() && i <= TextItems.UBound(); ++i)
        texts.push_back(TextItems(i).TextString);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Profile 26"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Legend"), texts.end());
    ASSERT_TRUE(LineItems.IsCreated());
    // The border is the last line added, hence UBound; the tolerance allows for conversion between
    // screen and plan coordinates.
    EXPECT_NEAR(LineItems(LineItems.UBound()).X1, 200, 1.5) << "the border starts at the click";
    EXPECT_NEAR(LineItems(LineItems.UBound()).Y1, 250, 1.5);
    cad->RedrawViews();
    SaveTestImage(cad->PlotPicture->surface().Image(), "legend_placed_on_the_plot");
}

TEST_F(PlotClicksTest, StyleLinesMenuOpensTheLineStylesWindow) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    // Starts at a fill other than 6, so the final check proves that OK stored the choice. The
    // option's index is the stored value.
    NewLineFill = 1;
    bool seen = false;
    WhenModalShows<LineStyles>(QStringLiteral("LineStyles"), [&](LineStyles& w) {
        seen = true;
        EXPECT_EQ(w.TabStrip1->count(), 4);
        EXPECT_TRUE(w.AttrFrame[0]->isVisible()) << "the first tab";
        w.OptionFill[6]->click();
        w.OK->click();
    });
    cad->Item("mnuStyleLine")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(NewLineFill, 6);
}

// With "Prompt for Attributes on Add" the distro tool opens the new distro's window.
TEST_F(PlotClicksTest, DistroToolPromptsForTheNewDistrosAttributes) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    Layers(1).Display = -1;
    CurrentLayer = 1;
    DistroTypes.ReDim(1);
    DistroTypes(1).Type = "Rack 6";
    CurrentDistroType = 1;
    ATTRIBUTEPROMPT = -1;
    // Here the tool is chosen before the window handler is set, since this prompt comes with the
    // click on the plan and not with the choice of tool.
    cad->mnuDrawTool_Click(2);
    bool seen = false;
    WhenModalShows<frmDistroAttr>(QStringLiteral("frmDistroAttr"), [&](frmDistroAttr& w) {
        seen = true;
        EXPECT_EQ(w.GraphicSelect->currentText(), "Rack 6");
        w.LabelText->setText("DR 1");
        w.OKInstrumentAttr->click();
    });
    ClickAt(300, 300);
    EXPECT_TRUE(seen) << "the new distro's window opened";
    ASSERT_TRUE(Distros.IsCreated());
    // The new distro is read at the upper bound, where it was appended.
    EXPECT_EQ(Distros(Distros.UBound()).Label, "DR 1");
}

// The grip placing routine prompts for the new grip item's attributes; the Attributes tool's
// click on a cable point opens the cable window.
TEST_F(PlotClicksTest, GripPromptAndCableClickOpenTheirWindows) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    Layers(1).Display = -1;
    CurrentLayer = 1;
    ATTRIBUTEPROMPT = -1;
    bool gripSeen = false;
    WhenModalShows<frmGripAttr>(QStringLiteral("frmGripAttr"), [&](frmGripAttr& w) {
        gripSeen = true;
        w.Rotate->setEditText("90");
        w.OKInstrumentAttr->click();
    });
    // Calls the placing routine directly instead of clicking, with the same point (250, 250) for
    // start and end. The handler above must already be waiting, as the prompt opens inside this
    // call.
    PlaceLightingPosition(kRigGrip, 0, 250, 250, 250, 250);
    EXPECT_TRUE(gripSeen);
    ASSERT_TRUE(GripItems.IsCreated());
    EXPECT_EQ(GripItems(GripItems.UBound()).Rotation, 90);

    CableLibTypes.ReDim(1);
    CableLibTypes(1).Name = "Socapex";
    CableLibTypes(1).Length = 50;
    Cables.ReDim(1);
    Cable& c = Cables(1);
    c.Page = 1;
    c.Layer = 1;
    // The type is given by name and matches the library entry set up above.
    c.Type = "Socapex";
    c.Length = 50;
    // The nodes lie at (400, 400) and (600, 400); the click below lands exactly on the first.
    c.Nodes(1) = {-1, 0, 400, 400, 0};
    c.Nodes(2) = {-1, 0, 600, 400, 0};
    cad->RedrawViews();
    cad->Item("mnuEditProp")->trigger();
    bool cableSeen = false;
    WhenModalShows<frmCableAttr>(QStringLiteral("frmCableAttr"), [&](frmCableAttr& w) {
        cableSeen = true;
        SaveTestImage(w.grab().toImage(), "frmCableAttr_from_attributes_tool");
        w.LabelText->setText("SOCA 1");
        w.OKAttr->click();
    });
    ClickAt(400, 400);
    EXPECT_TRUE(cableSeen);
    EXPECT_EQ(Cables(1).LabelText, "SOCA 1");
}

}  // namespace
