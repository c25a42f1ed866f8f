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
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <QWheelEvent>
#include <cmath>

#include "cad/windows/cad_window_fixture.h"
#include "ui/qt/picturebox.h"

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

// The pointer moved to world point (x, y) of the plan picture with `buttons` held.
inline void MovePlanTo(frmCAD& cad, float x, float y, Qt::MouseButtons buttons = Qt::NoButton,
                       Qt::KeyboardModifiers keys = Qt::NoModifier) {
    PictureBox& picture = *cad.PlotPicture;
    const QPointF local = PixelOf(picture, x, y);
    const QPointF global(picture.mapToGlobal(local));
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, buttons, keys);
    QApplication::sendEvent(&picture, &move);
    QApplication::processEvents();
}

// A press and release of `key` on the plan picture.
inline void PressPlanKey(frmCAD& cad, int key, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    PictureBox& picture = *cad.PlotPicture;
    QKeyEvent press(QEvent::KeyPress, key, keys);
    QApplication::sendEvent(&picture, &press);
    QKeyEvent release(QEvent::KeyRelease, key, keys);
    QApplication::sendEvent(&picture, &release);
    QApplication::processEvents();
}

// One notch of the wheel (120 forward, -120 back) with the pointer at world point (x, y).
inline void TurnPlanWheel(frmCAD& cad, float x, float y, int delta) {
    PictureBox& picture = *cad.PlotPicture;
    const QPointF local = PixelOf(picture, x, y);
    const QPointF global(picture.mapToGlobal(local));
    QWheelEvent wheel(local, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&picture, &wheel);
    QApplication::processEvents();
}

// A left press and release on row `row` of the attribute panel in the side panel, the row
// scrolled into view first, as the user clicks it.
inline void ClickPanelRow(frmCAD& cad, int row) {
    QTableWidget* grid = cad.PropertyGrid;
    ASSERT_GE(row, 0);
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

    // The pointer moved on its way to (x, y): from the last point it was moved to, in `steps`
    // even moves, as a hand drags it.
    void MoveTo(float x, float y, int steps = 1, Qt::MouseButtons buttons = Qt::NoButton) {
        ASSERT_NE(cad_, nullptr) << "LoadPlot first";
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            MovePlanTo(*cad_, pointerX_ + (x - pointerX_) * t, pointerY_ + (y - pointerY_) * t,
                       buttons);
        }
        pointerX_ = x, pointerY_ = y;
    }
    // The pointer moved to (x, y), then a click there, as a user makes it.
    void MoveAndClick(float x, float y, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers keys = Qt::NoModifier) {
        MoveTo(x, y, 3);
        ClickAt(x, y, button, keys);
    }
    void RightClickAt(float x, float y) { MoveAndClick(x, y, Qt::RightButton); }
    void PressKey(int key, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        ASSERT_NE(cad_, nullptr) << "LoadPlot first";
        PressPlanKey(*cad_, key, keys);
    }
    void TurnWheel(float x, float y, int delta) {
        ASSERT_NE(cad_, nullptr) << "LoadPlot first";
        TurnPlanWheel(*cad_, x, y, delta);
    }

  private:
    frmCAD* cad_ = nullptr;
    float pointerX_ = 408, pointerY_ = 408;
};

}  // namespace plotclicks
