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

#include "attributes/propertygrid_click.h"
#include "attributes/propertygrid_rows.h"
#include "ui/attributes/rigcolourdialog.h"
#include "cad/placing/create_lines.h"
#include "cad/engine/gelassign.h"
#include "cad/picking/pickstate.h"
#include "ui/cad/GELAssign.h"
#include "cad/windows/cad_window_fixture.h"
#include "model/library_expendables.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "ui/qt/picturebox.h"
#include "testing/test_images.h"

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
    void ClickRow(frmCAD* cad, int row) {
        QTableWidget* grid = cad->PropertyGrid;
        ASSERT_LT(row, grid->rowCount());
        grid->scrollToItem(grid->item(row, 0));
        const QPoint at = grid->visualItemRect(grid->item(row, 0)).center();
        const QPoint global = grid->viewport()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &release);
        QApplication::processEvents();
    }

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
    AssignGel = "L201";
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
    EXPECT_EQ(AssignGel, "L201");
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

}  // namespace
}  // namespace cadwindowtest
