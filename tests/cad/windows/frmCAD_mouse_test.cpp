// Presses of the mouse on the drawing window's plan reach the click dispatcher: the Move tool
// picks a unit hung on a pipe, Edit > Cancel is a right click that redraws, the pan tool hands
// the Move tool back; and the Instrument tool hangs a unit on a pipe.
#include "cad/picking/pickstate.h"
#include "cad/placing/place_instrument.h"
#include "cad/placing/place_position.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "testing/plot_clicks.h"
#include "testing/test_images.h"

namespace {

using plotclicks::PlotClicksTest;

// A pipe across the sheet at y = 300 with one unit of the built-in symbol in the middle, both
// in group 1; the plan redrawn.
void HangAUnit(frmCAD& cad, int32_t& pipe, int32_t& unit) {
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).Model = "S4 26";
    FixtureTypes(1).GraphIndex1 = 0;  // the built-in symbol
    CurrentFixtureType = 1;
    CurrentLayer = 1;
    Layers(1).Display = -1;
    PlotTables().PositionTypes(kRigPipe).Length = 20;
    PlaceLightingPosition(kRigPipe, 0, 408, 300, 408, 300);
    pipe = CurrentLightingPosition;
    PlaceInstrument(pipe, 408, 300);
    unit = CurrentInstrument;
    LightingPositions(pipe).Group = 1;
    Instruments(unit).Group = 1;
    cad.RedrawViews();
}

uint32_t PlanPixel(frmCAD& cad, float x, float y) {
    const Surface& s = cad.PlotPicture->surface();
    const QImage image = cad.PlotPicture->surface().Image();
    return image.pixel(static_cast<int>(s.WorldToPixelX(x)), static_cast<int>(s.WorldToPixelY(y))) &
           0xFFFFFF;
}

// The colour value as the picture holds it (red in the high byte).
uint32_t AsPixel(uint32_t colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

TEST_F(PlotClicksTest, MovePickCancelAndPanByMouse) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    int32_t pipe = 0, unit = 0;
    HangAUnit(*cad, pipe, unit);
    ASSERT_EQ(Instruments(unit).HolderNumber, pipe);
    DesignModified = 0;
    MoveColor = 0x00C000;

    // Zoomed to 400% about the unit: the zoom level's centre is the next click.
    cad->Item("mnuViewZoomLevel", 10)->trigger();
    ClickAt(408, 300);
    EXPECT_EQ(EditTool, 3) << "the zoom hands the window back to the tool it found";
    EXPECT_EQ(DesignModified, 0) << "a zoom changes nothing";

    // Zoomed in, the unit number drawn over the unit is picked before the unit.
    cad->EditTool_Click(2);
    ClickAt(408, 300);
    EXPECT_EQ(PickedKind, kPickedInstrument);
    EXPECT_EQ(PickedLabelSlot, 1);
    EXPECT_EQ(PickedLabelText, Instruments(unit).Number);
    EXPECT_EQ(cad->PanelText("Prompt").toStdString(), "Select location to Move Attribute");
    SaveTestImage(cad->PlotPicture->surface().Image(), "plot_clicks_move_label_pick_plan");

    // With its labels hidden a click there finds the unit itself.
    for (int k = 1; k <= 10; ++k) Instruments(unit).Labels(k).Flag = -1;
    cad->EditTool_Click(2);
    cad->RedrawViews();
    ClickAt(408, 300);
    EXPECT_EQ(PickedLabelSlot, 0);
    EXPECT_EQ(ToolStep, 3);
    EXPECT_EQ(cad->PlotPicture->cursor().shape(), Qt::CrossCursor) << "the cross after the pick";
    EXPECT_EQ(PickedKind, kPickedInstrument);
    EXPECT_EQ(CurrentInstrument, unit);
    EXPECT_EQ(cad->PanelText("Prompt").toStdString(), "Select location to Move Instrument");
    EXPECT_EQ(DesignModified, 0) << "a pick changes nothing";
    // The unit's group, the pipe with it, is shown in the highlight colour.
    EXPECT_EQ(PlanPixel(*cad, 330, 300), AsPixel(MoveColor));
    SaveTestImage(cad->PlotPicture->surface().Image(), "plot_clicks_move_pick_plan");
    SaveTestImage(frame->grab().toImage(), "plot_clicks_move_pick_window");

    // Edit > Cancel is a right click: the pick is let go and its group shown in its own colours.
    cad->Item("mnuEditCancel")->trigger();
    EXPECT_EQ(ToolStep, 0);
    EXPECT_NE(PlanPixel(*cad, 330, 300), AsPixel(MoveColor)) << "no highlight after the cancel";
    EXPECT_EQ(cad->PanelText("Prompt").toStdString(), "Select item to Move");

    // The pan tool takes the next click and gives the Move tool back.
    cad->EditTool_Click(2);
    cad->Item("mnuViewPan")->trigger();
    EXPECT_EQ(EditTool, -1);
    ClickAt(300, 350);
    const Surface& plan = cad->PlotPicture->surface();
    const float pixel = plan.ScaleWidth() / static_cast<float>(plan.ClientWidthPixels());
    EXPECT_NEAR(DrawingSheets(1).ZoomCenterX, 300, 2 * pixel);
    EXPECT_NEAR(plan.ScaleLeft() + plan.ScaleWidth() / 2, 300, 2 * pixel);
    EXPECT_EQ(EditTool, 2);
    EXPECT_EQ(cad->PanelText("Prompt").toStdString(), "Select item to Move");
}

// The Instrument tool's click hangs the unit on the pipe under the pointer.
TEST_F(PlotClicksTest, PlacesAnInstrumentOnAPipe) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).Model = "S4 26";
    FixtureTypes(1).GraphIndex1 = 0;
    CurrentFixtureType = 1;
    CurrentLayer = 1;
    Layers(1).Display = -1;
    PlotTables().PositionTypes(kRigPipe).Length = 20;
    PlaceLightingPosition(kRigPipe, 0, 408, 300, 408, 300);
    const int32_t pipe = CurrentLightingPosition;
    cad->RedrawViews();
    const int32_t before = Instruments.IsCreated() ? Instruments.UBound() : 0;
    cad->mnuDrawTool_Click(0);
    ClickAt(360, 300);
    ASSERT_EQ(Instruments.UBound(), before + 1);
    EXPECT_EQ(Instruments(before + 1).HolderNumber, pipe);
    EXPECT_NEAR(Instruments(before + 1).X, 360, 2);
    EXPECT_EQ(DesignModified, -1);
    SaveTestImage(cad->PlotPicture->surface().Image(), "plot_clicks_instrument_on_pipe");
}

}  // namespace
