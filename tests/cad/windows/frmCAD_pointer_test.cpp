// Mouse moves over the drawing window's plan: the status bar read-outs and the rubber band of
// a running draw tool on the plan picture.
// The fixture first: it brings the program's headers in before Qt's.
#include <gtest/gtest.h>

#include "cad/menus/stylemenu.h"
#include "cad/picking/pickstate.h"
#include "cad/windows/cad_window_fixture.h"
#include "testing/test_images.h"
#include "ui/qt/picturebox.h"

namespace cadwindowtest {
namespace {

TEST_F(CadWindowTest, PointerMovesWriteTheReadoutsAndDrawTheBand) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    ASSERT_NE(cad, nullptr);
    DrawingSheets(CurrentDrawing).MeasX = 480;
    DrawingSheets(CurrentDrawing).MeasY = 480;
    MeasureSystem = 1;
    SnapMode = 0;
    EditTool = 3, ToolStep = 0;
    Q_EMIT cad->PlotPicture->mouseMove(0, 0, 630.0f, 475.0f);
    EXPECT_EQ(cad->PanelText("XY").toStdString(), "X:12 ' 6\" Y:-0 ' 5\"");
    EXPECT_EQ(cad->PanelText("dXY").toStdString(), "dX:12 ' 6\" dY:-0 ' 5\" dXY:12 ' 6\"");
    EXPECT_EQ(cad->PanelText("Angle").toStdString(), "Angle:88 deg");

    MeasureSystem = 2;
    Q_EMIT cad->PlotPicture->mouseMove(0, 0, 480 + 59.055f, 480 + 88.5825f);
    EXPECT_EQ(cad->PanelText("XY").toStdString(), "X:1.50 m Y:2.25 m");

    // The line tool after its first click: the band follows the pointer on the plan.
    QImageSurface& plan = cad->PlotPicture->surface();
    const QImage before = plan.Image().copy();
    EditTool = 0, DrawTool = 7, ToolStep = 2;
    AnchorX = plan.ScaleLeft() + plan.ScaleWidth() / 4;
    AnchorY = plan.ScaleTop() + plan.ScaleHeight() / 4;
    const float x = plan.ScaleLeft() + plan.ScaleWidth() * 3 / 4;
    const float y = plan.ScaleTop() + plan.ScaleHeight() * 3 / 4;
    Q_EMIT cad->PlotPicture->mouseMove(0, 0, x, y);
    EXPECT_EQ(ToolStep, -1);
    const QImage shown = plan.Image().copy();
    SaveTestImage(shown, "frmCAD_PointerLineBand");
    int changed = 0;
    for (int j = 0; j < shown.height(); ++j)
        for (int i = 0; i < shown.width(); ++i) changed += shown.pixel(i, j) != before.pixel(i, j);
    EXPECT_GT(changed, 50);
    EXPECT_EQ(LastPointX, x);
    EXPECT_EQ(LastPointY, y);
}

}  // namespace
}  // namespace cadwindowtest
