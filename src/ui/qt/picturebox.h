#pragma once
// A picture box: a widget that shows the back buffer of its drawing surface. Routines draw
// into surface() as they run; the widget only copies the buffer to the screen when Qt paints
// it. Mouse events are passed on in the surface's world coordinates, with the toolkit's
// button (1 left, 2 right, 4 middle) and shift (1 Shift, 2 Ctrl, 4 Alt) codes.
//
// A resize keeps what was drawn (new space shows the back colour); the world window keeps its
// values in user scale mode, as a picture box does. Setting the surface's Width or Height
// resizes the widget, shown or hidden.
#include <QWidget>

#include "ui/qt/qimage_surface.h"

class PictureBox : public QWidget {
    Q_OBJECT

  public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // The surface, its drawing area first brought to the widget's current size (a hidden
    // widget receives its resize event only when shown).
    QImageSurface& surface();

    // 0 none, 1 a sunken border two pixels wide around the drawing area (the default).
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    QSize sizeHint() const override;

  Q_SIGNALS:
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    void clicked();
    void doubleClicked();
    void mouseWheel(int delta, int shift, float x, float y);
    void resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    static int ButtonCode(Qt::MouseButtons buttons);
    static int ShiftCode(Qt::KeyboardModifiers modifiers);
    QPointF ToWorld(const QPointF& position);
    void ApplyPointer(int16_t shape);
    void FitSurface();

    QImageSurface surface_;
    int borderStyle_ = 1;
    bool pressed_ = false;
};
