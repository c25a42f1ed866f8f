// The picture box widget: it shows its surface's back buffer, reports the mouse in world
// coordinates with the toolkit's button and shift codes, keeps the buffer through a resize,
// follows size requests from the surface and shows the surface's pointer shape.
#include "ui/qt/picturebox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>
#include <tuple>
#include <vector>

#include "testing/qt_application.h"

namespace {

using MouseCall = std::tuple<int, int, float, float>;

// A 204 x 104 box: a 200 x 100 drawing area inside a two-pixel border, showing world
// x 0..20 and y 0..10.
class PictureBoxTest : public ::testing::Test {
  protected:
    // EnsureApplication comes first because Qt cannot build a widget without a running
    // QApplication. Every test gets a new box, so recorded calls and the click count start empty.
    void SetUp() override {
        EnsureApplication();
        box = std::make_unique<PictureBox>();
        box->resize(204, 104);
        // With 200 x 100 drawing pixels this gives ten pixels to a world unit on both axes, which
        // the expected coordinates below rely on.
        box->surface().Scale(0, 0, 20, 10);
        QObject::connect(box.get(), &PictureBox::mouseDown, [this](int b, int s, float x, float y) {
            downs.emplace_back(b, s, x, y);
        });
        QObject::connect(box.get(), &PictureBox::mouseMove, [this](int b, int s, float x, float y) {
            moves.emplace_back(b, s, x, y);
        });
        QObject::connect(box.get(), &PictureBox::mouseUp,
                         [this](int b, int s, float x, float y) { ups.emplace_back(b, s, x, y); });
        QObject::connect(box.get(), &PictureBox::clicked, [this] { ++clicks; });
    }

    // The position is in widget pixels, border included, so drawing pixel p is sent as p + 2. As
    // in Qt, `button` is the one that changed and `buttons` those held after the event. sendEvent
    // delivers before it returns, so callers can check the recorded calls at once.
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent event(type, at, box->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(box.get(), &event);
    }

    std::unique_ptr<PictureBox> box;
    std::vector<MouseCall> downs, moves, ups;
    int clicks = 0;
};

}  // namespace

TEST_F(PictureBoxTest, DrawingAreaLiesInsideTheBorder) {
    EXPECT_EQ(box->surface().ClientWidthPixels(), 200);
    EXPECT_EQ(box->surface().ClientHeightPixels(), 100);
    // Width is the outer size in twips, so the border counts here although ClientWidthPixels
    // leaves it out.
    EXPECT_FLOAT_EQ(box->surface().Width(), 204 * box->surface().TwipsPerPixelX());
    box->setBorderStyle(0);
    EXPECT_EQ(box->surface().ClientWidthPixels(), 204);
    EXPECT_EQ(box->surface().BorderPixels(), 0);
}

TEST_F(PictureBoxTest, MouseEventsArriveInWorldCoordinatesWithToolkitCodes) {
    // Pixel (50, 25) of the drawing area is world (5, 2.5).
    Send(QEvent::MouseButtonPress, QPointF(52.5, 27.5), Qt::LeftButton, Qt::LeftButton,
         Qt::ShiftModifier | Qt::ControlModifier);
    // A move has no changing button, so the held ones are reported as a sum: left 1 + right 2 = 3.
    // Alt is 4, and x is (102 - 2) / 10 = 10.
    Send(QEvent::MouseMove, QPointF(102, 2), Qt::NoButton, Qt::LeftButton | Qt::RightButton,
         Qt::AltModifier);
    // The right button is still held, yet the release must report only the left one, which went
    // up. It ends inside the box, so it also counts as a click.
    Send(QEvent::MouseButtonRelease, QPointF(102, 2), Qt::LeftButton, Qt::RightButton);
    ASSERT_EQ(downs.size(), 1u);
    // Shift 1 + Control 2 gives 3. The half pixel is dropped before mapping: 52.5 - 2 = 50.5
    // becomes pixel 50, world 5.0 and not 5.05.
    EXPECT_EQ(downs[0], (MouseCall{1, 3, 5.0f, 2.5f}));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (MouseCall{3, 4, 10.0f, 0.0f}));
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], (MouseCall{1, 0, 10.0f, 0.0f}));
    EXPECT_EQ(clicks, 1);

    // A mirrored window mirrors the reported coordinates; the middle button is 4.
    box->surface().Scale(20, 10, 0, 0);
    Send(QEvent::MouseButtonPress, QPointF(52, 27), Qt::MiddleButton, Qt::MiddleButton);
    // Drawing pixel (50, 25) now maps to 20 - 50 / 10 = 15 and 10 - 25 / 10 = 7.5.
    EXPECT_EQ(downs.back(), (MouseCall{4, 0, 15.0f, 7.5f}));
    // Released outside the box: no click.
    Send(QEvent::MouseButtonRelease, QPointF(300, 27), Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PictureBoxTest, WheelIsReportedWithItsDeltaAndPlace) {
    std::vector<std::tuple<int, int, float, float>> wheels;
    QObject::connect(box.get(), &PictureBox::mouseWheel,
                     [&](int d, int s, float x, float y) { wheels.emplace_back(d, s, x, y); });
    QWheelEvent event(QPointF(12, 12), box->mapToGlobal(QPointF(12, 12)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box.get(), &event);
    ASSERT_EQ(wheels.size(), 1u);
    // The delta keeps its sign, Control is 2, and the place loses the border first: (12 - 2) / 10
    // = 1.
    EXPECT_EQ(wheels[0], (std::tuple<int, int, float, float>{-120, 2, 1.0f, 1.0f}));
}

TEST_F(PictureBoxTest, TheWidgetShowsTheBackBuffer) {
    QImageSurface& s = box->surface();
    s.SetBackColor(0xFFFFFF);
    s.Line(1, 1, 3, 2, 0x0000FF, LineBox::BF);  // pixels 10..30 x 10..20
    s.SetDrawMode(Surface::vbXorPen);
    s.Line(0, 5, 20, 5, 0xFFFFFF);  // a white XOR line turns the row black
    // grab() renders the widget, border included, without showing it, so buffer pixel (x, y) is
    // found at (x + 2, y + 2).
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(2 + 20, 2 + 15) & 0xFFFFFF, 0xFF0000u);  // red as Qt sees it
    EXPECT_EQ(shown.pixel(2 + 100, 2 + 50) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(shown.pixel(2 + 100, 2 + 60) & 0xFFFFFF, 0xFFFFFFu);
    const QImage& buffer = s.Image();
    int differences = 0;
    // Comparing every pixel also catches a buffer painted scaled or shifted, which the three
    // probes above could miss. The mask leaves out the alpha byte.
    for (int y = 0; y < buffer.height(); ++y)
        for (int x = 0; x < buffer.width(); ++x)
            if ((shown.pixel(x + 2, y + 2) & 0xFFFFFF) != (buffer.pixel(x, y) & 0xFFFFFF))
                ++differences;
    EXPECT_EQ(differences, 0);
}

TEST_F(PictureBoxTest, ResizeKeepsTheBufferAndTheUserWindow) {
    // Shown before the counter is connected, so that only the resize below is counted.
    box->show();
    QImageSurface& s = box->surface();
    s.SetBackColor(0xFFFFFF);
    s.PSet(2, 2, 0x0000FF);  // pixel (20, 20)
    int resizes = 0;
    QObject::connect(box.get(), &PictureBox::resized, [&] { ++resizes; });
    box->resize(304, 204);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(s.ClientWidthPixels(), 300);
    // The dot keeps its pixel although world (2, 2) has moved to pixel (30, 40): the buffer is
    // kept, not stretched with the window.
    EXPECT_EQ(s.Image().pixel(20, 20) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(s.ScaleWidth(), 20);
    EXPECT_EQ(s.ScaleHeight(), 10);
    Send(QEvent::MouseButtonPress, QPointF(2 + 150, 2 + 100), Qt::LeftButton, Qt::LeftButton);
    // The same window now spans 300 x 200 pixels: 150 / 15 = 10 and 100 / 20 = 5.
    EXPECT_EQ(downs.back(), (MouseCall{1, 0, 10.0f, 5.0f}));
}

TEST_F(PictureBoxTest, HiddenBoxesTakeTheirSizeAtOnce) {
    // A hidden widget gets no resize event, yet its surface must know its size: the views
    // read the aspect of hidden pictures.
    ASSERT_FALSE(box->isVisible());
    box->resize(124, 64);
    EXPECT_EQ(box->surface().ClientWidthPixels(), 120);
    EXPECT_FLOAT_EQ(box->surface().Height(), 64 * box->surface().TwipsPerPixelY());
}

TEST_F(PictureBoxTest, SurfaceSizeRequestsResizeTheWidget) {
    QImageSurface& s = box->surface();
    const float tpp = s.TwipsPerPixelX();
    // The request is an outer width in twips: 404 pixels, of which the border takes 4.
    s.SetWidth(404 * tpp);
    EXPECT_EQ(box->width(), 404);
    EXPECT_EQ(s.ClientWidthPixels(), 400);
    s.SetHeight(54 * s.TwipsPerPixelY());
    EXPECT_EQ(box->height(), 54);
    EXPECT_EQ(s.ClientHeightPixels(), 50);
}

TEST_F(PictureBoxTest, MousePointerSetsTheCursor) {
    box->surface().SetMousePointer(Surface::vbHourglass);
    EXPECT_EQ(box->cursor().shape(), Qt::WaitCursor);
    box->surface().SetMousePointer(Surface::vbCrosshair);
    EXPECT_EQ(box->cursor().shape(), Qt::CrossCursor);
    box->surface().SetMousePointer(Surface::vbDefault);
    EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
}
