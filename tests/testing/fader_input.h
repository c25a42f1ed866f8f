#pragma once
// A fader (a vertical scroll bar whose largest value stands at the top) worked as a user works
// it: its parts where the style draws them, clicks on its arrows and in its groove, its keys and
// the wheel, and what a user sees of it afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <cstring>
#include <functional>
#include <utility>

namespace faderinput {

// Where the style draws a part of a scroll bar (its thumb, groove or arrows), on the bar.
inline QRect ScrollBarPart(QScrollBar* bar, QStyle::SubControl which) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, which, bar);
}

// A left click at a point of a scroll bar, pressed and let go as the mouse does.
inline void ClickScrollBarAt(QScrollBar* bar, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(bar->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(bar->mapToGlobal(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    QApplication::processEvents();
}

// A fader worked with the mouse from `from`: each click (on an arrow, or in the groove above or
// below the thumb) moves it by its step toward the side clicked, and the thumb follows, higher
// for a higher level. `shown` is what follows the fader besides its thumb (the level it sends).
struct FaderClick {
    const char* where;
    int by;
};
inline void ExpectFaderRisesUpwards(QScrollBar* fader, int from,
                                    const std::function<int()>& shown) {
    const int step = fader->singleStep(), page = fader->pageStep();
    const QRect groove = ScrollBarPart(fader, QStyle::SC_ScrollBarGroove);
    const FaderClick clicks[] = {{"top arrow", step},        {"top arrow", step},
                                 {"bottom arrow", -step},    {"above the thumb", page},
                                 {"below the thumb", -page}, {"below the thumb", -page}};
    fader->setValue(from);
    for (const FaderClick& c : clicks) {
        SCOPED_TRACE(c.where);
        const int before = fader->value();
        const QRect thumb = ScrollBarPart(fader, QStyle::SC_ScrollBarSlider);
        QPoint at;
        if (std::strcmp(c.where, "top arrow") == 0)
            at = ScrollBarPart(fader, QStyle::SC_ScrollBarSubLine).center();
        else if (std::strcmp(c.where, "bottom arrow") == 0)
            at = ScrollBarPart(fader, QStyle::SC_ScrollBarAddLine).center();
        else if (std::strcmp(c.where, "above the thumb") == 0)
            at = QPoint(thumb.center().x(), (groove.top() + thumb.top()) / 2);
        else
            at = QPoint(thumb.center().x(), (thumb.bottom() + groove.bottom()) / 2);
        ClickScrollBarAt(fader, at);
        EXPECT_EQ(fader->value(), before + c.by);
        EXPECT_EQ(shown(), fader->value());
        // The thumb goes up for a higher level (by a page, far enough to be seen on any bar;
        // a single step may stay within the pixel it stood on).
        const int rise =
            thumb.center().y() - ScrollBarPart(fader, QStyle::SC_ScrollBarSlider).center().y();
        if (c.by > step) {
            EXPECT_GT(rise, 0) << "the thumb went up";
        }
        if (c.by < -step) {
            EXPECT_LT(rise, 0) << "the thumb went down";
        }
        EXPECT_GE(rise * c.by, 0) << "the thumb never goes the other way";
    }
    // Full stands at the top of the groove, nothing at its bottom.
    fader->setValue(fader->maximum());
    EXPECT_LE(ScrollBarPart(fader, QStyle::SC_ScrollBarSlider).top() - groove.top(), 1);
    fader->setValue(fader->minimum());
    EXPECT_LE(groove.bottom() - ScrollBarPart(fader, QStyle::SC_ScrollBarSlider).bottom(), 1);
}

// A fader worked from the keyboard and the wheel from `from`: Up and Page Up raise it by its step
// and its page, Down and Page Down lower it, the wheel turned away from the user raises it and
// turned back lowers it. `shown` follows the fader as above.
inline void ExpectFaderKeysRaiseUpwards(QScrollBar* fader, int from,
                                        const std::function<int()>& shown) {
    fader->setValue(from);
    fader->setFocus();
    const int page = fader->pageStep();
    const std::pair<int, int> keys[] = {{Qt::Key_Up, fader->singleStep()},
                                        {Qt::Key_PageUp, page},
                                        {Qt::Key_Down, -fader->singleStep()},
                                        {Qt::Key_PageDown, -page}};
    for (const auto& [key, by] : keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        const int before = fader->value();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(fader, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(fader, &release);
        EXPECT_EQ(fader->value(), before + by);
        EXPECT_EQ(shown(), fader->value());
    }
    for (const int away : {1, -1}) {
        SCOPED_TRACE(away > 0 ? "the wheel turned away" : "the wheel turned back");
        const int before = fader->value();
        const QPoint at = fader->rect().center();
        QWheelEvent wheel(QPointF(at), QPointF(fader->mapToGlobal(at)), QPoint(),
                          QPoint(0, 120 * away), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(fader, &wheel);
        EXPECT_GT((fader->value() - before) * away, 0);
        EXPECT_EQ(shown(), fader->value());
    }
}

}  // namespace faderinput
