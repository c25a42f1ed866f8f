#pragma once
// The drawing window offscreen with a design of three drawings open, and presses of the mouse
// on its plan picture at world points of the plan, as the user makes them: a press and a
// release at the pixel that shows the point, with the keys held.
//
//     class MyTest : public plotclicks::PlotClicksTest {};
//     TEST_F(MyTest, Picks) {
//         frmCAD* cad = LoadPlot();
//         ClickAt(408, 300);
//     }
#include <QApplication>
#include <QMouseEvent>
#include <cmath>

#include "cad/windows/cad_window_fixture.h"
#include "platform/qt/picturebox.h"

namespace plotclicks {

// The widget pixel (its centre) that shows world point (x, y) of the picture.
inline QPointF PixelOf(PictureBox& picture, float x, float y) {
    const Surface& s = picture.surface();
    const QPoint origin = picture.contentsRect().topLeft();
    return QPointF(std::floor(s.WorldToPixelX(x)) + origin.x() + 0.5,
                   std::floor(s.WorldToPixelY(y)) + origin.y() + 0.5);
}

// A press and release of `button` at world point (x, y) of the plan picture.
inline void ClickPlanAt(frmCAD& cad, float x, float y, Qt::MouseButton button = Qt::LeftButton,
                        Qt::KeyboardModifiers keys = Qt::NoModifier) {
    PictureBox& picture = *cad.PlotPicture;
    const QPointF local = PixelOf(picture, x, y);
    const QPointF global(picture.mapToGlobal(local));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, keys);
    QApplication::sendEvent(&picture, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, keys);
    QApplication::sendEvent(&picture, &release);
    QApplication::processEvents();
}

class PlotClicksTest : public cadwindowtest::CadWindowTest {
  protected:
    // The drawing window with drawing 1 of a small design open: a B-size sheet at 1/4" to the
    // foot, 816 by 528 world units about (408, 408).
    frmCAD* LoadPlot() {
        cad_ = OpenDesign(SaveThreeDrawingDesign());
        return cad_;
    }
    void ClickAt(float x, float y, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers keys = Qt::NoModifier) {
        ASSERT_NE(cad_, nullptr) << "LoadPlot first";
        ClickPlanAt(*cad_, x, y, button, keys);
    }

  private:
    frmCAD* cad_ = nullptr;
};

}  // namespace plotclicks
