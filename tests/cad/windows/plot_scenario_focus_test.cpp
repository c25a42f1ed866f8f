// A designer aims a unit with the focus tool: Ctrl and a click pick the unit, the pointer drags
// a rubber line and the footprint the beam would light, and the next click sets the focus point;
// the right button gives up instead. Afterwards the plan shows exactly what a fresh redraw shows.
#include <QImage>
#include <QTableWidget>

#include "cad/tools/pointertracking.h"
#include "cad/tools/toolstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/positiontypes.h"
#include "plot_scenario_design.h"
#include "testing/test_images.h"

namespace {

using plotscenario::ScenarioTest;

class FocusScenarioTest : public ScenarioTest {
  protected:
    // A pipe at 20 ft across y = 300 with one unit at (360, 300).
    frmCAD* LoadFocusScenario() {
        frmCAD* cad = LoadScenario();
        if (cad == nullptr) return nullptr;
        PlotTables().PositionTypes(kRigPipe).TrimL = 20;
        FixtureTypes(1).YLENI = 18;
        DrawPipeWithUnits(*cad, {360});
        EXPECT_EQ(Instruments.UBound(), 1);
        EXPECT_EQ(Instruments(1).HolderNumber, 1);
        Instruments(1).FocusX = 360, Instruments(1).FocusY = 300;
        cad->mnuDrawTool_Click(kDrawFocus);
        return cad;
    }
    // Ctrl and a click on the unit.
    void PickUnit() {
        MoveTo(360, 300, 2);
        ClickAt(360, 300, Qt::LeftButton, Qt::ControlModifier);
    }
    QImage Plan(frmCAD& cad) { return cad.PlotPicture->surface().Image().copy(); }
};

TEST_F(FocusScenarioTest, TheDragShowsTheBeamAndTheClickLeavesOnlyTheNewFocus) {
    frmCAD* cad = LoadFocusScenario();
    ASSERT_NE(cad, nullptr);
    PickUnit();
    EXPECT_EQ(FocusInstrument, 1);
    EXPECT_EQ(DrawTool, -kDrawFocus);
    const QImage picked = Plan(*cad);

    MoveTo(456, 420, 5);
    EXPECT_EQ(ToolStep, -1);
    const QImage dragged = Plan(*cad);
    SaveTestImage(dragged, "plot_scenario_focus_drag");
    // The rubber line from the unit and the footprint round the pointer are on the plan: the
    // pixels half way to the pointer have changed, and the footprint is a ring round the aim
    // point: just beyond the pointer, where the rubber line ends, the plan is as it was.
    const Surface& plan = cad->PlotPicture->surface();
    const auto changed = [&](float x, float y) {
        const int px = static_cast<int>(plan.WorldToPixelX(x));
        const int py = static_cast<int>(plan.WorldToPixelY(y));
        int n = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                n += dragged.pixel(px + dx, py + dy) != picked.pixel(px + dx, py + dy);
        return n > 0;
    };
    EXPECT_TRUE(changed(408, 360)) << "the rubber line";
    EXPECT_FALSE(changed(466, 432)) << "the footprint surrounds its aim point";
    EXPECT_GT(DifferentPixels(dragged, picked), 200);

    ClickAt(456, 420);
    EXPECT_NEAR(Instruments(1).FocusX, 456, 2);
    EXPECT_NEAR(Instruments(1).FocusY, 420, 2);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(DrawTool, kDrawFocus);
    SaveTestImage(Plan(*cad), "plot_scenario_focus_set");
    EXPECT_EQ(StrayPixels(*cad, "plot_scenario_focus_set"), 0);
}

TEST_F(FocusScenarioTest, TheRightButtonGivesUpTheDragAndLeavesNoTrace) {
    frmCAD* cad = LoadFocusScenario();
    ASSERT_NE(cad, nullptr);
    PickUnit();
    MoveTo(300, 200, 4);
    EXPECT_EQ(ToolStep, -1);
    RightClickAt(280, 180);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(DrawTool, kDrawFocus);
    EXPECT_EQ(Instruments(1).FocusX, 360.0f) << "the focus point stays";
    EXPECT_EQ(Instruments(1).FocusY, 300.0f);
    EXPECT_EQ(StrayPixels(*cad, "plot_scenario_focus_cancelled"), 0);
}

TEST_F(FocusScenarioTest, AMovingFixtureShowsItsPanAndTiltInTheAttributePanel) {
    frmCAD* cad = LoadFocusScenario();
    ASSERT_NE(cad, nullptr);
    Instruments(1).Automated = -1;
    Instruments(1).Orientation = 0;
    FixtureTypes(1).PAN = 540;
    FixtureTypes(1).TILT = 270;
    PickUnit();
    QTableWidget* grid = cad->PropertyGrid;
    ASSERT_GE(grid->rowCount(), 4) << "the panel shows the unit's rows";
    // Straight below the unit both angles are in the middle of their ranges.
    MoveTo(360, 300, 3);
    ASSERT_NE(grid->item(2, 0), nullptr);
    EXPECT_EQ(grid->item(2, 0)->text().toStdString(), "Pan: 50%");
    EXPECT_EQ(grid->item(3, 0)->text().toStdString(), "Tilt:  50%");
    // The pivot hangs at the pipe's trim, 240: the pointer 240 further along pan 0 (+y) is 45
    // degrees from straight down.
    MoveTo(360, 540, 3);
    EXPECT_EQ(grid->item(2, 0)->text().toStdString(), "Pan: 50%");
    EXPECT_EQ(grid->item(3, 0)->text().toStdString(), "Tilt:  33%");
    SaveTestImage(grid->grab().toImage(), "plot_scenario_focus_pan_tilt_panel");
    ClickAt(360, 540);
    EXPECT_EQ(StrayPixels(*cad, "plot_scenario_focus_moving"), 0);
}

TEST_F(FocusScenarioTest, ALitBeamMovesWithTheFocusPoint) {
    frmCAD* cad = LoadFocusScenario();
    ASSERT_NE(cad, nullptr);
    Gels.ReDim(0, 1);
    Gels(1).Alias = "R80";
    Gels(1).Red = 0, Gels(1).Green = 50, Gels(1).Blue = 200;
    Instruments(1).GelNumber(1) = "R80";
    Instruments(1).BeamOn = -1;
    cad->RedrawViews();
    const auto gelPixels = [&](float x1, float y1, float x2, float y2) {
        const QImage image = Plan(*cad);
        const Surface& plan = cad->PlotPicture->surface();
        int n = 0;
        for (int py = static_cast<int>(plan.WorldToPixelY(y1));
             py <= static_cast<int>(plan.WorldToPixelY(y2)); ++py)
            for (int px = static_cast<int>(plan.WorldToPixelX(x1));
                 px <= static_cast<int>(plan.WorldToPixelX(x2)); ++px)
                n += (image.pixel(px, py) & 0xFFFFFF) == 0x0032C8u;
        return n;
    };
    EXPECT_GT(gelPixels(300, 240, 420, 360), 40) << "the footprint round the unit's own point";
    PickUnit();
    MoveTo(216, 456, 4);
    ClickAt(216, 456);
    EXPECT_NEAR(Instruments(1).FocusX, 216, 2);
    EXPECT_NEAR(Instruments(1).FocusY, 456, 2);
    SaveTestImage(Plan(*cad), "plot_scenario_focus_lit_beam");
    EXPECT_EQ(gelPixels(330, 270, 390, 290), 0) << "the old footprint is gone";
    EXPECT_GT(gelPixels(150, 390, 282, 522), 40) << "the new footprint round the new point";
    EXPECT_EQ(StrayPixels(*cad, "plot_scenario_focus_lit_beam"), 0);
}

}  // namespace
