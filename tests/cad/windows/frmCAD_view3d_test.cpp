// The drawing window's 3D pane on a display without OpenGL (the offscreen platform): View >
// 3D View still builds the scene of the current drawing and the pane says what is missing,
// and the camera settings window follows the pane's switch.
#include <QLabel>

#include "cad/windows/cad_window_fixture.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "testing/test_images.h"
#include "view3d/view3dstate.h"

namespace {

using cadwindowtest::CadWindowTest;

TEST_F(CadWindowTest, The3DPaneWithoutOpenGLSaysSoAndStillBuildsTheScene) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    Layers(1).Display = -1;
    LineItems.ReDim(1);
    LineItem& l = LineItems(1);
    l.Page = 1;
    l.Layer = 1;
    l.Type = kShapeRectangle;
    l.Purpose = kLinePurposeProp;
    l.X2 = 120;
    l.Y2 = 120;
    l.Height = l.Height2 = 48;
    const LineItem before = l;
    cad->Item("mnuViewDisplayView", 3)->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(cad->Linx3D->isVisible());
    EXPECT_EQ(cad->Linx3DView, nullptr);
    const auto* note = cad->Linx3D->findChild<QLabel*>("Linx3DMissing");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "The 3D view needs OpenGL 3.3, which this display does not offer.");
    SaveTestImage(cad->grab().toImage(), "frmCAD_3d_pane_without_opengl");
    EXPECT_NE(View3D().scene.FindNode("LI1"), nullptr);
    EXPECT_EQ(LineItems(1), before);
    EXPECT_TRUE(cad->Item("mnuViewCameraProperties")->isEnabled());
    cad->Item("mnuViewDisplayView", 3)->trigger();  // off again
    EXPECT_FALSE(cad->Item("mnuViewCameraProperties")->isEnabled());
}

}  // namespace
