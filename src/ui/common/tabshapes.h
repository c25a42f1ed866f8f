#pragma once
// The style's tab shapes for the tab bars that draw their own tabs (the tab strip and the tab bar
// of several rows): the option a tab is drawn with, the size of a tab around its caption, the base
// line under the tabs and the look of the chosen tab. The bars name them from here.
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QWidget>

namespace tabshapes {

// A tab on top of the bar, in one row as the style sees it.
inline QStyleOptionTab TabOption(const QWidget* bar) {
    QStyleOptionTab option;
    option.initFrom(bar);
    option.shape = QTabBar::RoundedNorth;
    option.row = 0;
    return option;
}

// The size of a tab whose caption is textWidth pixels wide in the bar's font.
inline QSize TabSize(const QWidget* bar, int textWidth) {
    QStyleOptionTab option = TabOption(bar);
    const int hspace = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, bar);
    const int vspace = bar->style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, bar);
    return bar->style()->sizeFromContents(
        QStyle::CT_TabBarTab, &option,
        QSize(textWidth + hspace, bar->fontMetrics().height() + vspace), bar);
}

// Draws the base line along the bottom of the bar, under tabsRect, open under chosenRect.
inline void DrawBaseLine(QPainter& painter, const QWidget* bar, const QRect& tabsRect,
                         const QRect& chosenRect) {
    QStyleOptionTabBarBase base;
    base.initFrom(bar);
    base.shape = QTabBar::RoundedNorth;
    const int overlap = bar->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, bar);
    base.rect = QRect(0, bar->height() - overlap, bar->width(), overlap);
    base.tabBarRect = tabsRect;
    base.selectedTabRect = chosenRect;
    bar->style()->drawPrimitive(QStyle::PE_FrameTabBarBase, &base, &painter, bar);
}

// Marks the tab chosen or not; only the chosen tab shows the bar's focus.
inline void MarkChosen(QStyleOptionTab& option, bool chosen, bool barHasFocus) {
    if (chosen) {
        option.state |= QStyle::State_Selected;
        if (barHasFocus) option.state |= QStyle::State_HasFocus;
    } else {
        option.state &= ~QStyle::State_HasFocus;
    }
}

}  // namespace tabshapes
