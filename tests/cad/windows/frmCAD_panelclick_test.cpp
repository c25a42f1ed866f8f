// Clicks on the attribute panel's rows in the drawing window: a new colour and width given to
// the selected group on the plan, and a default changed in the panel taken by the next line.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include "attributes/propertygrid_click.h"
#include "attributes/propertygrid_rows.h"
#include "cad/engine/enginestate.h"
#include "cad/engine/gelassign.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/create_lines.h"
#include "cad/windows/cad_window_fixture.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_lines.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "testing/inventorytree_testing.h"
#include "testing/plot_clicks.h"
#include "testing/test_images.h"
#include "ui/attributes/rigcolourdialog.h"
#include "ui/cad/GELAssign.h"
#include "ui/cad/frmCAD_propertygrid.h"
#include "ui/qt/picturebox.h"

namespace cadwindowtest {
namespace {

constexpr int32_t kGroup = 7;
constexpr uint32_t kRed = 0x0000FF;

LineItem Line(float x1, float y1, float x2, float y2, int32_t group) {
    LineItem line;
    line.Type = 7;
    line.Page = 1;
    line.Layer = 1;
    line.Thickness = 1;
    line.X1 = x1;
    line.Y1 = y1;
    line.X2 = x2;
    line.Y2 = y2;
    line.Group = group;
    return line;
}

class PanelClickWindow : public CadWindowTest {
  protected:
    void SetUp() override {
        CadWindowTest::SetUp();
        previousChooser = SetSwatchColourChooser([this](uint32_t& colour) {
            ++colourDialogs;
            colour = chosenColour;
            return true;
        });
    }
    void TearDown() override {
        SetSwatchColourChooser(previousChooser);
        CadWindowTest::TearDown();
    }

    // A left click on a row of the window's panel, as the mouse gives it.
    void ClickRow(frmCAD* cad, int row) { plotclicks::ClickPanelRow(*cad, row); }

    std::function<bool(uint32_t&)> previousChooser;
    uint32_t chosenColour = kRed;
    int colourDialogs = 0;
};

// The count of pixels of a colour (program colour, red in the low byte).
int PixelsOf(const QImage& image, uint32_t colour) {
    const QRgb want = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++n;
    return n;
}

TEST_F(PanelClickWindow, ColourRowRecoloursTheSelectedGroupOnThePlan) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    VIEWCOLORBY = 1;
    Layers(1).Display = -1;
    LineItems.ReDim(0, 3);
    LineItems(1) = Line(100, 100, 400, 100, kGroup);
    LineItems(2) = Line(100, 100, 100, 300, kGroup);
    LineItems(3) = Line(150, 250, 400, 250, 0);  // not in the group
    cad->EditTool_Click(9);
    SelectedGroup = kGroup;
    cad->RedrawViews();
    QApplication::processEvents();
    EXPECT_EQ(PixelsOf(cad->PlotPicture->surface().Image(), kRed), 0);
    DesignModified = 0;

    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);  // give the colour to the group
    ClickRow(cad, style_rows::Colour);
    EXPECT_EQ(colourDialogs, 1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Do you want to change the selected Line item(s)?");
    EXPECT_EQ(StyleColor, kRed);
    EXPECT_EQ(LineItems(1).ObjectColor, kRed);
    EXPECT_EQ(LineItems(2).ObjectColor, kRed);
    EXPECT_EQ(LineItems(3).ObjectColor, 0u);
    // The edit marks the design changed: File > Exit asks to save it (Cancel goes on).
    EXPECT_NE(DesignModified, 0) << "the panel's edit is not marked";
    {
        ScriptedUi exit;
        exit.AnswerMessageBox(vbCancel);
        cad->Item("mnuFileExit")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(exit.Prompts().size(), 1u) << "closing loses the edit without a question";
        EXPECT_EQ(exit.Prompts()[0].text, "Do you want to save your changes before Exiting?");
    }
    ASSERT_TRUE(frame->isVisible());

    // Drawn again once the selection is let go (a grouped item shows in the selection colour):
    // the group's lines red, the other line black.
    SelectedGroup = 0;
    LineItems(1).Group = 0;
    LineItems(2).Group = 0;
    cad->RedrawViews();
    QApplication::processEvents();
    const QImage plan = cad->PlotPicture->surface().Image();
    SaveTestImage(plan, "cad_panel_group_colour");
    EXPECT_GT(PixelsOf(plan, kRed), 50);
    EXPECT_GT(PixelsOf(plan, 0x000000), 20);
    // The panel was filled again: still the selection rows.
    EXPECT_EQ(cad->PropertyGrid->rowCount(), style_rows::Count);
}

TEST_F(PanelClickWindow, DefaultsChangedInThePanelGoToTheNextLine) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    cad->mnuDrawTool_Click(7);
    ASSERT_EQ(cad->PropertyGrid->rowCount(), line_rows::Count);
    chosenColour = 0x00FF00;
    ClickRow(cad, line_rows::Colour);
    EXPECT_EQ(LineColor, 0x00FF00u);
    {
        ScriptedUi ui;
        ui.AnswerInputBox("10");
        ClickRow(cad, line_rows::Height);
        EXPECT_EQ(ui.Prompts().at(0).defaultText, "0");
    }
    EXPECT_FLOAT_EQ(DefaultLineHeight, 120.0f);
    EXPECT_NE(cad->PropertyGrid->item(line_rows::Height, 0)->text().indexOf("10.0 ft"), -1)
        << cad->PropertyGrid->item(line_rows::Height, 0)->text().toStdString();

    const int32_t before = LineItems.IsCreated() ? LineItems.UBound() : 0;
    AnchorX = 0;
    AnchorY = 0;
    LastPointX = 120;
    LastPointY = 0;
    AddLineItem(7);
    ASSERT_EQ(LineItems.UBound(), before + 1);
    EXPECT_EQ(LineItems(before + 1).ObjectColor, 0x00FF00u);
    EXPECT_FLOAT_EQ(LineItems(before + 1).Height, 120.0f);
}

// The gel row opens the gel window in its choose-a-gel mode; its OK gives the next unit the gel
// and leaves the edit tool and the gel tool's own gel as they were.
TEST_F(PanelClickWindow, GelRowChoosesTheNextUnitsGel) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    Gels.ReDim(0, 2);
    Gels(1).Alias = "R02";
    Gels(2).Alias = "R80";
    CurrentGel = "R02";
    EditingEngine().AssignGel = "L201";
    cad->mnuDrawTool_Click(0);
    const int16_t tool = EditTool;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<GELAssign*>(QApplication::activeModalWidget());
        if (!window) return;
        shown = true;
        EXPECT_EQ(EditTool, 12);
        const int at = window->ColorSelect->findText(QStringLiteral("R80"), Qt::MatchStartsWith);
        if (at >= 0) window->ColorSelect->setCurrentIndex(at);
        window->SelectGEL->click();
    });
    ClickRow(cad, instrument_rows::Gel);
    EXPECT_TRUE(shown);
    EXPECT_EQ(CurrentGel, "R80");
    EXPECT_EQ(EditingEngine().AssignGel, "L201");
    EXPECT_EQ(EditTool, tool);
    EXPECT_EQ(cad->PropertyGrid->item(instrument_rows::Gel, 0)->text(), QStringLiteral("GEL: R80"));
}

// The layer row opens the layer menu at the row; with the Select tool the chosen layer is then
// offered to the group, and No leaves the group where it was.
TEST_F(PanelClickWindow, LayerRowOpensTheLayerMenuAndOffersTheLayerToTheGroup) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    LineItems.ReDim(0, 1);
    LineItems(1) = Line(100, 100, 400, 100, kGroup);
    cad->EditTool_Click(9);
    SelectedGroup = kGroup;
    auto choose = [](int index) {
        QTimer::singleShot(0, [index] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->objectName(), QStringLiteral("mnuStyleLayer"));
            for (QAction* action : menu->actions())
                if (action->property("index").toInt() == index) action->trigger();
            menu->close();
        });
    };
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    choose(3);
    ClickRow(cad, style_rows::Layer);
    EXPECT_EQ(CurrentLayer, 3);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Do you want to move the selected item(s) to the new layer?");
    EXPECT_EQ(LineItems(1).Layer, 1);
    ui.AnswerMessageBox(vbYes);
    choose(4);
    ClickRow(cad, style_rows::Layer);
    EXPECT_EQ(CurrentLayer, 4);
    EXPECT_EQ(LineItems(1).Layer, 4);
    EXPECT_NE(cad->PropertyGrid->item(style_rows::Layer, 0)
                  ->text()
                  .indexOf(QString::fromStdString(Layers(4).Name)),
              -1);
}

// The side panel's splitter dropped on the grid: the panel takes the drop point as it lies in the
// grid (not in the window), and the grid's one column fills the grid again.
TEST_F(PanelClickWindow, SplitterDroppedOnTheGridSetsThePanelsWidth) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    QTableWidget* grid = cad->PropertyGrid;
    QWidget* bar = cad->ResizePropBar0;
    const int start = cad->StyleBar->width();
    // 200 pixels (3000 twips) into the grid, which stands a little right of the window's edge.
    const QPoint drop = grid->mapTo(cad, QPoint(200, 10));
    ASSERT_GT(drop.x(), 200);
    ASSERT_LT(drop.x(), start) << "the drop point must lie over the grid";
    const auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButton button,
                            Qt::MouseButtons held) {
        const QPointF local = bar->mapFrom(bar->parentWidget(), at);
        QMouseEvent event(type, local, bar->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(start + 1, drop.y()), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, drop, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, drop, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(cad->StyleBar->width(), 200);
    EXPECT_EQ(bar->x(), 200);
    EXPECT_EQ(grid->columnWidth(0), grid->width());
    EXPECT_GE(cad->PlotPicture->x(), 200) << "the views take the room";
    SaveTestImage(frame->grab().toImage(), "cad_panel_splitter_dropped_on_grid");

    // Whatever control was dragged, a drop at 3000 twips gives the panel 3000 twips (200 px);
    // a negative x counts by its size.
    cad->ReSizePropertyBar(0, 5250);
    PropertyGridDragDrop(*cad, cad->InvTree, 3000, 0);
    EXPECT_EQ(cad->StyleBar->width(), 200);
    cad->ReSizePropertyBar(0, 5250);
    PropertyGridDragDrop(*cad, nullptr, -3300, 40);
    EXPECT_EQ(cad->StyleBar->width(), 220);
    EXPECT_EQ(bar->x(), 220);
}

// Each draw tool's rows, clicked in the window below the tall picture rows: the prompt of the row
// clicked answers, and the default that row shows takes the reply as the prompt converts it.
TEST_F(PanelClickWindow, EachToolsRowsReachTheirDefaultsFromTheWindow) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(1) = MakeDefaultSymbol();
    SymbolLibrary(1).Name = "Square";
    CurrentLibrarySymbol = 1;
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).Model = "S4 26";
    FixtureTypes(1).GraphIndex1 = 1;
    CurrentFixtureType = 1;
    PlotTables().PositionTypes(kRigTrussPreRigged).Sections = 4;
    const struct {
        const char* name;
        int16_t tool;
        int16_t kind;  // the rigging kind of the lighting-position tool
        int row;
        const char* reply;
        std::function<double()> kept;
        double expected;
    } cases[] = {
        {"instrument trim", kDrawInstrument, 0, instrument_rows::TrimHeight, "21.5",
         [] { return HangHeight; }, 21.5},
        {"cable height", kDrawCable, 0, cable_rows::Height, "12", [] { return DistroHeight; }, 12},
        {"distro trim", kDrawDistro, 0, distro_rows::TrimHeight, "7.25",
         [] { return DistroHeight; }, 7.25},
        {"focus height", kDrawFocus, 0, focus_rows::FocusHeight, "6",
         [] { return CurrentFocusHgt; }, 6},
        {"symbol rotation", kDrawSymbol, 0, symbol_rows::Rotation, "450",
         [] { return DefaultSymbolRotation; }, 90},
        {"symbol trim", kDrawSymbol, 0, symbol_rows::TrimHeight, "3",
         [] { return DefaultSymbolTrim; }, 3},
        {"ruler rotation", kDrawRuler, 0, ruler_rows::Rotation, "-90",
         [] { return DefaultRulerRotation; }, 270},
        {"ruler length", kDrawRuler, 0, ruler_rows::Length, "25", [] { return DefaultRulerLength; },
         25},
        {"boom height", kDrawPosition, kRigBoom,
         PositionRowIndex(kRigBoom, PositionRow::BoomHeight), "14",
         [] { return PlotTables().PositionTypes(kRigBoom).Height; }, 14},
        {"truss sections 101 gives 1", kDrawPosition, kRigTrussPreRigged,
         PositionRowIndex(kRigTrussPreRigged, PositionRow::Sections), "101",
         [] { return PlotTables().PositionTypes(kRigTrussPreRigged).Sections; }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.tool == kDrawPosition) {
            cad->mnuStylePositions_Click(c.kind);
        } else {
            cad->mnuDrawTool_Click(c.tool);
        }
        ASSERT_EQ(DrawTool, c.tool);
        ASSERT_GE(c.row, 0);
        ScriptedUi ui;
        ui.AnswerInputBox(c.reply);
        ClickRow(cad, c.row);
        EXPECT_EQ(ui.Prompts().size(), 1u);
        EXPECT_NEAR(c.kept(), c.expected, 1e-4);
    }

    // The image tool's file row takes the picture chosen in the open dialog.
    cad->mnuDrawTool_Click(kDrawImage);
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog("/pictures/backdrop.png");
        ClickRow(cad, image_rows::FileName);
    }
    EXPECT_EQ(CurrentImageFile, "/pictures/backdrop.png");
    EXPECT_NE(cad->PropertyGrid->item(image_rows::FileName, 0)->text().indexOf("backdrop.png"), -1);

    // The beam tool's one row asks nothing and changes nothing.
    cad->mnuDrawTool_Click(kDrawBeam);
    {
        ScriptedUi ui;
        ClickRow(cad, beam_rows::Layer);
        EXPECT_TRUE(ui.Prompts().empty());
    }
    cad->mnuDrawTool_Click(kDrawSymbol);
    SaveTestImage(cad->StyleBar->grab().toImage(), "cad_panel_symbol_tool_rows");
}

// The lighting-position tool's style row pops up the kinds at the row; choosing Truss shows the
// truss rows at once, and closing the menu without a choice keeps the kind.
TEST_F(PanelClickWindow, StyleRowOfThePositionToolChoosesTheKind) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    cad->mnuStylePositions_Click(kRigPipe);
    ASSERT_EQ(cad->PropertyGrid->rowCount(), PositionRowsOf(kRigPipe).count);
    QString shown;
    auto choose = [&shown](int index) {
        QTimer::singleShot(0, [index, &shown] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->objectName() == QLatin1String("mnuStylePositions"))
                    shown += action->text() + "|";
            for (QAction* action : menu->actions())
                if (action->objectName() == QLatin1String("mnuStylePositions") &&
                    action->property("index").toInt() == index)
                    action->trigger();
            menu->close();
        });
    };
    choose(kRigTruss);
    ClickRow(cad, PositionRowIndex(kRigPipe, PositionRow::Style));
    EXPECT_EQ(shown.count('|'), 6) << shown.toStdString();
    EXPECT_EQ(CurrentPositionType, kRigTruss);
    EXPECT_EQ(DrawTool, kDrawPosition);
    ASSERT_EQ(cad->PropertyGrid->rowCount(), PositionRowsOf(kRigTruss).count);
    EXPECT_NE(cad->PropertyGrid->item(PositionRowIndex(kRigTruss, PositionRow::Width), 0)
                  ->text()
                  .indexOf("Width"),
              -1);
    choose(0);  // no such kind: the menu closes with nothing chosen
    ClickRow(cad, PositionRowIndex(kRigTruss, PositionRow::Style));
    EXPECT_EQ(CurrentPositionType, kRigTruss);
}

// A stand picked in the inventory tree: the lighting-position tool shows the grip rows, whose
// height row sets the height the next stand stands at; the kind and type rows change nothing.
TEST_F(PanelClickWindow, StandPickedInTheTreeShowsTheGripRowsAndTheirHeight) {
    inventorytest::SmallDesign();
    PlotTables().PositionTypes.ReDimPreserve(10);  // every kind has its row, as in a loaded design
    SymbolLibrary(2) = MakeDefaultSymbol();
    SymbolLibrary(2).Name = "Stand";
    StandTypes(1).Graphic = "Stand";
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    cad->mnuDrawTool_Click(10001);  // the Lighting Position tool
    const auto found =
        cad->InvTree->findItems(QStringLiteral("Tall"), Qt::MatchContains | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty());
    Q_EMIT cad->InvTree->itemClicked(found.first(), 0);
    EXPECT_EQ(CurrentPositionType, 9);
    ASSERT_EQ(cad->PropertyGrid->rowCount(), grip_rows::Count);
    HangHeight = 4;
    {
        ScriptedUi ui;
        ClickRow(cad, grip_rows::Category);
        ClickRow(cad, grip_rows::Name);
        EXPECT_TRUE(ui.Prompts().empty());
        ui.AnswerInputBox("6.5");
        ClickRow(cad, grip_rows::Height);
        ASSERT_EQ(ui.Prompts().size(), 1U);
        EXPECT_EQ(ui.Prompts()[0].defaultText, "4");
    }
    EXPECT_FLOAT_EQ(HangHeight, 6.5F);
    EXPECT_NE(cad->PropertyGrid->item(grip_rows::Height, 0)->text().indexOf("6.5"), -1)
        << cad->PropertyGrid->item(grip_rows::Height, 0)->text().toStdString();
}

}  // namespace
}  // namespace cadwindowtest
