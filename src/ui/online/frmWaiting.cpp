#include "ui/online/frmWaiting.h"

#include <QCloseEvent>
#include <QFont>
#include <QPainter>
#include <QShowEvent>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "shell/mainframe.h"

frmWaiting::frmWaiting(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Processing"));
    setFixedSize(4560 / kTwipsPerPixel, 1695 / kTwipsPerPixel);
    setAutoFillBackground(true);
    loaderImage = new QLabel(this);
    loaderImage->setObjectName(QStringLiteral("loaderImage"));
    loaderImage->setGeometry(2040 / kTwipsPerPixel, 240 / kTwipsPerPixel, 495 / kTwipsPerPixel,
                             495 / kTwipsPerPixel);
    loaderImage->setPixmap(LoaderFrame(1));
    lblLoading = new QLabel(QStringLiteral("Loading...  Please Wait"), this);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    lblLoading->setAlignment(Qt::AlignCenter);
    lblLoading->setWordWrap(true);
    lblLoading->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    lblLoading->setGeometry(120 / kTwipsPerPixel, 960 / kTwipsPerPixel, 4305 / kTwipsPerPixel,
                            555 / kTwipsPerPixel);
    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &frmWaiting::Timer1_Timer);
    Timer1->start();
}

void frmWaiting::Timer1_Timer() {
    ++FrameIndex;
    if (FrameIndex > kFrameCount) FrameIndex = 1;
    loaderImage->setPixmap(LoaderFrame(FrameIndex));
}

QPixmap frmWaiting::LoaderFrame(int frame) {
    QPixmap picture(33, 33);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kFrameCount; ++i) {
        const double angle = 2 * M_PI * i / kFrameCount - M_PI / 2;
        // The dot of the frame darkest, the ones it passed fading behind it.
        const int age = (frame - 1 - i + 2 * kFrameCount) % kFrameCount;
        const int shade = std::min(215, 30 + age * 32);
        painter.setBrush(QColor(shade, shade, shade));
        painter.drawEllipse(QPointF(16.5 + 12 * std::cos(angle), 16.5 + 12 * std::sin(angle)), 2.7,
                            2.7);
    }
    return picture;
}

void frmWaiting::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_) return;
    placed_ = true;
    // Centred on its owner.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr) {
        const QPoint centre = owner->mapToGlobal(owner->rect().center());
        move(centre.x() - width() / 2, centre.y() - height() / 2);
    }
}

void frmWaiting::closeEvent(QCloseEvent* event) {
    Timer1->stop();
    event->accept();
}
