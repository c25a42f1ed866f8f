// The 3D view alone, the plan off: the pane shows the 3D picture only, nothing of the plan's
// read-outs (the zoom, grid spacing and snap mode texts under the plan) painted over it.
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <string>

#include "cad_window_3d_fixture.h"
#include "testing/test_images.h"
#include "ui/cad/frmCAD.h"
#include "ui/qt/scene3d_view.h"

namespace view3dpanetest {

class View3DPaneAlone : public view3dtest::CadWindow3DTest {};

// The pixels of the pane's place in the window's picture that differ from the pane's own
// picture: those of a sibling painted over it. The pane's outermost pixels are left out: the
// two pictures scale the frame's last column each its own way.
int CoveredPixels(const QImage& window, const QRect& place, const QImage& pane) {
    const QImage shown = window.copy(place).convertToFormat(QImage::Format_RGB32);
    const QImage own = pane.convertToFormat(QImage::Format_RGB32);
    if (own.size() != shown.size()) return shown.width() * shown.height();
    int n = 0;
    for (int y = 1; y < shown.height() - 1; ++y)
        for (int x = 1; x < shown.width() - 1; ++x) n += shown.pixel(x, y) != own.pixel(x, y);
    return n;
}

TEST_F(View3DPaneAlone, NoTextOfThePlanIsPaintedOverThePane) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    cad->Item("mnuViewDisplayView", 3)->trigger();  // View > 3D View
    const struct {
        const char* views;
        bool planOn;
    } states[] = {{"plan and 3D", true}, {"3D alone", false}};
    for (const auto& state : states) {
        SCOPED_TRACE(state.views);
        if (cad->Item("mnuViewDisplayView", 0)->isChecked() != state.planOn)
            cad->Item("mnuViewDisplayView", 0)->trigger();  // View > Plan View
        QApplication::processEvents();
        ASSERT_NE(cad->Linx3DView, nullptr);
        ASSERT_TRUE(cad->Linx3D->isVisible());
        const QRect place = cad->Linx3D->geometry();
        const QImage window = cad->grab().toImage();
        SaveTestImage(window,
                      std::string("view3d_pane_") + (state.planOn ? "beside_plan" : "alone"));
        // The read-outs are not over the pane, and no pixel of the pane's place is another's.
        EXPECT_FALSE(cad->ZoomPanel->isVisible() && cad->ZoomPanel->geometry().intersects(place))
            << "the zoom panel lies over the 3D pane";
        EXPECT_EQ(CoveredPixels(window, place, cad->Linx3D->grab().toImage()), 0);
    }
}

}  // namespace view3dpanetest
