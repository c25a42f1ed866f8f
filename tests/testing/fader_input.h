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
#include <QTest>
#include <QWheelEvent>
#include <cstring>
#include <functional>
#include <initializer_list>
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

// A left click at a point of a scroll bar, pressed and let go as the mouse does (the press
// gives the focus to a bar that takes it, as the mouse's own does).
inline void ClickScrollBarAt(QScrollBar* bar, QPoint at) {
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

// A left click on the thumb of a scroll bar, which leaves its value as it was.
inline void ClickScrollBarThumb(QScrollBar* bar) {
    ClickScrollBarAt(bar, ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center());
}

// A key pressed and let go where the keys of the bar's window go: to its focus.
inline void PressKeyInWindowOf(QScrollBar* bar, int key) {
    QWidget* focus = bar->window()->focusWidget();
    ASSERT_NE(focus, nullptr) << "the window has a focus";
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(focus, &release);
}

// Each key, pressed where the keys of the bar's window go, moves the bar by its step (`keys`:
// the key and by how much); `shown`, where given, follows the bar as below.
inline void ExpectKeysMoveTheBar(QScrollBar* bar, std::initializer_list<std::pair<int, int>> keys,
                                 const std::function<int()>& shown = {}) {
    for (const auto& [key, by] : keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        const int before = bar->value();
        PressKeyInWindowOf(bar, key);
        EXPECT_EQ(bar->value(), before + by);
        if (shown) {
            EXPECT_EQ(shown(), bar->value());
        }
    }
}

// A scroll bar clicked on its thumb from `from` takes the focus, and each key then moves it by
// its step (`keys`: the key and by how much); `shown` follows the bar as below.
inline void ExpectClickedBarTakesItsKeys(QScrollBar* bar, int from,
                                         const std::function<int()>& shown,
                                         std::initializer_list<std::pair<int, int>> keys) {
    bar->setValue(from);
    ClickScrollBarThumb(bar);
    EXPECT_EQ(bar->value(), from) << "a click on the thumb moves nothing";
    EXPECT_EQ(bar->window()->focusWidget(), bar) << "the clicked bar has the focus";
    ExpectKeysMoveTheBar(bar, keys, shown);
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
    EXPECT_EQ(fader->window()->focusWidget(), fader) << "the clicked fader has the focus";
    // Full stands at the top of the groove, nothing at its bottom.
    fader->setValue(fader->maximum());
    EXPECT_LE(ScrollBarPart(fader, QStyle::SC_ScrollBarSlider).top() - groove.top(), 1);
    fader->setValue(fader->minimum());
    EXPECT_LE(groove.bottom() - ScrollBarPart(fader, QStyle::SC_ScrollBarSlider).bottom(), 1);
}

// A fader clicked on its thumb, then worked from the keyboard and the wheel from `from`: it takes
// the focus, Up and Page Up raise it by its step and its page, Down and Page Down lower it, the
// wheel turned away from the user raises it and turned back lowers it. `shown` follows the
// fader as above.
inline void ExpectFaderKeysRaiseUpwards(QScrollBar* fader, int from,
                                        const std::function<int()>& shown) {
    const int step = fader->singleStep(), page = fader->pageStep();
    ExpectClickedBarTakesItsKeys(fader, from, shown,
                                 {{Qt::Key_Up, step},
                                  {Qt::Key_PageUp, page},
                                  {Qt::Key_Down, -step},
                                  {Qt::Key_PageDown, -page}});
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
