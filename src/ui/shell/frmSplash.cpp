#include "ui/shell/frmSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "model/programvalues.h"
#include "shell/mainframe.h"

namespace {

constexpr int kWidth = 8985 / kTwipsPerPixel;
constexpr int kHeight = 5265 / kTwipsPerPixel;
constexpr int kFrameSize = 48;

// One frame of the busy animation: twelve dots around a circle, dot `lit`
// (0 to 11) bright and the two before it fading; lit -1 draws every dot dim.
QPixmap LoaderFrame(int lit) {
    QPixmap frame(kFrameSize, kFrameSize);
    frame.fill(Qt::transparent);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double centre = kFrameSize / 2.0, radius = kFrameSize * 0.36;
    for (int i = 0; i < 12; ++i) {
        const int age = lit < 0 ? 12 : (lit - i + 12) % 12;
        const int alpha = age == 0 ? 255 : age == 1 ? 170 : age == 2 ? 110 : 50;
        p.setBrush(QColor(255, 255, 255, alpha));
        const double angle = i * M_PI / 6.0 - M_PI / 2.0;
        p.drawEllipse(QPointF(centre + radius * std::cos(angle), centre + radius * std::sin(angle)),
                      3.5, 3.5);
    }
    return frame;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmSplash");
    setFixedSize(kWidth, kHeight);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setText("Build " + QString::fromStdString(VersionText));
    lblVersion->setGeometry(24, kHeight - 40, kWidth / 2, 20);
    lblVersion->setStyleSheet("color: white;");

    lblLoading = new QLabel(this);
    lblLoading->setObjectName("lblLoading");
    lblLoading->setText("Loading...  Please Wait");
    lblLoading->setGeometry(kWidth - 200, kHeight - 40, 180, 20);
    lblLoading->setVisible(false);

    loaderImage = new QLabel(this);
    loaderImage->setObjectName("loaderImage");
    loaderImage->setGeometry(kWidth - kFrameSize - 24, kHeight - kFrameSize - 60, kFrameSize,
                             kFrameSize);

    for (int i = 1; i <= 12; ++i)
        loaderImageList.emplace_back("A" + QString::number(i), LoaderFrame(i - 1));
    loaderImageList.emplace_back("lt", LoaderFrame(-1));

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1->start();

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

void frmSplash::Timer1_Timer() {
    ++frameCounter_;
    if (frameCounter_ > static_cast<int16_t>(loaderImageList.size())) frameCounter_ = 1;
    loaderImage->setPixmap(loaderImageList[frameCounter_ - 1].second);
}

QString frmSplash::CurrentFrameKey() const {
    if (frameCounter_ < 1) return {};
    return loaderImageList[frameCounter_ - 1].first;
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0.0, QColor(18, 24, 48));
    sky.setColorAt(1.0, QColor(52, 20, 70));
    p.fillRect(rect(), sky);
    // A beam of light falling on the product name.
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient beam(0, 0, 0, height());
    beam.setColorAt(0.0, QColor(255, 236, 170, 120));
    beam.setColorAt(1.0, QColor(255, 236, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawPolygon(
        QPolygonF({QPointF(width() * 0.45, 0), QPointF(width() * 0.55, 0),
                   QPointF(width() * 0.85, height()), QPointF(width() * 0.15, height())}));
    QFont title = font();
    title.setPointSize(30);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(0, height() / 3, width(), 60), Qt::AlignCenter, "Darvello 10");
    QFont subtitle = font();
    subtitle.setPointSize(11);
    p.setFont(subtitle);
    p.setPen(QColor(230, 230, 240));
    p.drawText(QRect(0, height() / 3 + 60, width(), 24), Qt::AlignCenter,
               "Lighting design for theatre, events, film and TV");
}
