/*
 * Draws its text itself in place of QLabel, wrapping at any character and shortening only the
 * drawn copy, so text() stays whole.
 */
#include "ui/common/pathlabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>

PathLabel::PathLabel(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Box);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PathLabel::ShowPath(const QString& path) {
    setText(path);
    setToolTip(path);
}

void PathLabel::paintEvent(QPaintEvent* event) {
    // Only the frame is drawn by the base; QLabel's own handler would draw the text a second time.
    QFrame::paintEvent(event);
    const QRect box = contentsRect().adjusted(3, 1, -3, -1);
    if (box.isEmpty() || text().isEmpty()) return;
    constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;
    const QFontMetrics metrics = fontMetrics();
    QString shown = text();
    const int lines = std::max(1, box.height() / metrics.lineSpacing());
    // Treats the box as one long line, 200 pixels by 3 lines giving 600, then narrows it by a
    // character's width until the wrapped text fits. Each try shortens the full text anew, so only
    // one gap appears.
    for (int room = box.width() * lines;
         room > 0 && metrics.boundingRect(box, kFlags, shown).height() > box.height();
         room -= metrics.averageCharWidth())
        shown = metrics.elidedText(text(), Qt::ElideMiddle, room);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(box, kFlags, shown);
}
