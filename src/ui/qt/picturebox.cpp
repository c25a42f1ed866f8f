/*
 * Shows an image surface as a widget and reports mouse events in the surface's world coordinates.
 * The surface calls back through three handlers, to repaint, to change the pointer and to resize
 * the widget, while the widget keeps the surface as large as its contents rectangle. FitSurface
 * does that and runs before the surface is handed out, painted or used to convert a position,
 * because the widget's size can change without a resize event having arrived yet.
 */
#include "ui/qt/picturebox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>
#include <cmath>

namespace {
constexpr int kBorderPixels = 2;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), surface_(0, 0) {
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    // Twips per pixel follow from the screen's resolution: 1440 / 96 gives 15 at 96 dots per inch.
    // Without a usable resolution the surface keeps its own values.
    if (dpiX > 0 && dpiY > 0)
        surface_.SetTwipsPerPixel(1440.0f / static_cast<float>(dpiX),
                                  1440.0f / static_cast<float>(dpiY));
    // Qt no longer clears the background, so paintEvent must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held down.
    setMouseTracking(true);
    setBorderStyle(1);
    surface_.SetChangedHandler([this] { update(); });
    surface_.SetMousePointerHandler([this](int16_t shape) { ApplyPointer(shape); });
    // The size asked for is that of the whole widget, border included. The surface is fitted at
    // once because a hidden widget gets no resize event until it is shown.
    surface_.SetSizeRequestHandler([this](int32_t w, int32_t h) {
        resize(w, h);
        FitSurface();
    });
    FitSurface();
}

// The handlers capture this widget, so they are taken off before its parts are destroyed.
PictureBox::~PictureBox() {
    surface_.SetChangedHandler({});
    surface_.SetMousePointerHandler({});
    surface_.SetSizeRequestHandler({});
}

void PictureBox::setBorderStyle(int style) {
    // Every style other than 0 counts as 1.
    borderStyle_ = style == 0 ? 0 : 1;
    const int border = borderStyle_ == 0 ? 0 : kBorderPixels;
    // The margins shrink contentsRect(), from which the drawing area is taken: a widget of 200 by
    // 150 with a border leaves 196 by 146.
    setContentsMargins(border, border, border, border);
    surface_.SetBorderPixels(border);
    FitSurface();
    update();
}

QSize PictureBox::sizeHint() const {
    return QSize(200, 150);
}

QImageSurface& PictureBox::surface() {
    FitSurface();
    return surface_;
}

void PictureBox::FitSurface() {
    const QRect area = contentsRect();
    // A widget narrower than its two borders has a negative contents width, for example 3 - 4 =
    // -1, which becomes 0 here.
    surface_.Resize(std::max(area.width(), 0), std::max(area.height(), 0));
}

void PictureBox::paintEvent(QPaintEvent* event) {
    FitSurface();
    QPainter painter(this);
    const QImage& image = surface_.Image();
    const QRect area = contentsRect();
    painter.setClipRegion(event->region());
    // Fills border and drawing area alike, so no pixel stays unpainted even when the image is
    // null.
    painter.fillRect(rect(), QPainterSurface::ToQColor(surface_.BackColor()));
    if (!image.isNull()) painter.drawImage(area.topLeft(), image);
    if (borderStyle_ != 0) {
        // A sunken frame: dark above and left, light below and right.
        const int w = width();
        const int h = height();
        // Each dark line stops one pixel short, leaving the corner to the light lines: at a width
        // of 100 the top line covers columns 0 to 98 and the right line column 99.
        painter.fillRect(0, 0, w - 1, 1, QColor(160, 160, 160));
        painter.fillRect(0, 0, 1, h - 1, QColor(160, 160, 160));
        painter.fillRect(1, 1, w - 3, 1, QColor(105, 105, 105));
        painter.fillRect(1, 1, 1, h - 3, QColor(105, 105, 105));
        painter.fillRect(0, h - 1, w, 1, QColor(255, 255, 255));
        painter.fillRect(w - 1, 0, 1, h, QColor(255, 255, 255));
        painter.fillRect(1, h - 2, w - 2, 1, QColor(227, 227, 227));
        painter.fillRect(w - 2, 1, 1, h - 2, QColor(227, 227, 227));
    }
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitSurface();
    Q_EMIT resized();
}

// The codes add up, so a move with left and right held reports 3; a press or release passes just
// the button that changed.
int PictureBox::ButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

int PictureBox::ShiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

QPointF PictureBox::ToWorld(const QPointF& position) {
    FitSurface();
    // The pixel under the pointer, in the drawing area.
    const QPoint origin = contentsRect().topLeft();
    // Rounds down rather than towards zero: with a border of 2, position 2.7 is pixel 0, and -0.3,
    // just outside the widget, becomes -3 and not -2.
    const double px = std::floor(position.x()) - origin.x();
    const double py = std::floor(position.y()) - origin.y();
    return QPointF(surface_.PixelToWorldX(px), surface_.PixelToWorldY(py));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    const QPointF world = ToWorld(event->position());
    Q_EMIT mouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                     static_cast<float>(world.x()), static_cast<float>(world.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF world = ToWorld(event->position());
    Q_EMIT mouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()),
                     static_cast<float>(world.x()), static_cast<float>(world.y()));
}

// mouseUp goes out before clicked, and a click needs both a press noted here and a release within
// the widget, whose border counts as inside.
void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF world = ToWorld(event->position());
    Q_EMIT mouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                   static_cast<float>(world.x()), static_cast<float>(world.y()));
    const bool inside = rect().contains(event->position().toPoint());
    if (pressed_ && inside) Q_EMIT clicked();
    pressed_ = false;
}

// Clearing pressed_ keeps the release that follows from sending a second clicked; it still sends
// mouseUp.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click: the toolkit reports DblClick, then MouseUp.
    pressed_ = false;
    Q_UNUSED(event);
    Q_EMIT doubleClicked();
}

void PictureBox::wheelEvent(QWheelEvent* event) {
    const QPointF world = ToWorld(event->position());
    // The delta is in Qt's units, where one notch of a common wheel is 120.
    Q_EMIT mouseWheel(event->angleDelta().y(), ShiftCode(event->modifiers()),
                      static_cast<float>(world.x()), static_cast<float>(world.y()));
    // An accepted event is not passed on to the parent, which might otherwise scroll as well.
    event->accept();
}

void PictureBox::ApplyPointer(int16_t shape) {
    switch (shape) {
        case Surface::vbDefault:
            // Removes the widget's own cursor, so the parent's shows again; an unknown shape, by
            // contrast, gets the plain arrow at the end.
            unsetCursor();
            return;
        case Surface::vbCrosshair:
            setCursor(Qt::CrossCursor);
            return;
        case Surface::vbIbeam:
            setCursor(Qt::IBeamCursor);
            return;
        case Surface::vbSizePointer:
        case Surface::vbSizeAll:
            setCursor(Qt::SizeAllCursor);
            return;
        case Surface::vbSizeNESW:
            // Qt names this diagonal, rising from lower left to upper right, BDiag; FDiag is the
            // falling one.
            setCursor(Qt::SizeBDiagCursor);
            return;
        case Surface::vbSizeNS:
            setCursor(Qt::SizeVerCursor);
            return;
        case Surface::vbSizeNWSE:
            setCursor(Qt::SizeFDiagCursor);
            return;
        case Surface::vbSizeWE:
            setCursor(Qt::SizeHorCursor);
            return;
        case Surface::vbUpArrow:
            setCursor(Qt::UpArrowCursor);
            return;
        case Surface::vbHourglass:
            setCursor(Qt::WaitCursor);
            return;
        case Surface::vbNoDrop:
            setCursor(Qt::ForbiddenCursor);
            return;
        case Surface::vbArrowHourglass:
            setCursor(Qt::BusyCursor);
            return;
        case Surface::vbArrowQuestion:
            setCursor(Qt::WhatsThisCursor);
            return;
        default:
            setCursor(Qt::ArrowCursor);
            return;
    }
}
