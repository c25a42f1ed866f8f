/*
 * Replaces the geometry of QTabBar with its own: Relayout stores one rectangle for each tab in
 * places_, and painting and clicks both read from there, so they agree on where a tab lies.
 * Relayout must therefore run after whatever moves a tab: a resize, a change of font or style, of
 * the tabs, or of the chosen tab. The size hints don't use places_ but break the rows anew, since
 * a layout may ask about widths the bar doesn't have yet.
 */
#include "ui/common/multirowtabbar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <algorithm>

#include "ui/common/tabshapes.h"

using tabshapes::DrawBaseLine;
using tabshapes::MarkChosen;
using tabshapes::TabOption;
using tabshapes::TabSize;

MultiRowTabBar::MultiRowTabBar(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setDrawBase(false);
    // Choosing a tab can bring another row to the bottom, so the places change even though no tab
    // was added or resized.
    connect(this, &QTabBar::currentChanged, this, [this] { Relayout(); });
}

int MultiRowTabBar::TabWidth(int index) const {
    // The ampersand that marks a shortcut letter takes no room when drawn: "&File" is measured as
    // "File".
    const QString caption = tabText(index).remove(QLatin1Char('&'));
    return TabSize(this, fontMetrics().horizontalAdvance(caption)).width();
}

int MultiRowTabBar::RowHeight() const {
    return TabSize(this, 0).height();
}

// Fills rows greedily. With tabs 60, 50 and 40 wide and a width of 100, tab 1 would reach 110 and
// so opens a row, where tab 2 still fits at 90: the result is {0, 1}. It is empty only when there
// are no tabs.
std::vector<int> MultiRowTabBar::RowStarts(int width) const {
    std::vector<int> starts;
    int used = 0;
    for (int i = 0; i < count(); ++i) {
        const int w = TabWidth(i);
        // A tab wider than the bar has a row of its own.
        if (starts.empty() || used + w > width) {
            starts.push_back(i);
            used = 0;
        }
        used += w;
    }
    return starts;
}

void MultiRowTabBar::Relayout() {
    const std::vector<int> starts = RowStarts(width());
    rows_ = static_cast<int>(starts.size());
    places_.assign(static_cast<size_t>(count()), QRect());
    const int height = RowHeight();
    // The row of the chosen tab lies at the bottom, next to the page.
    int chosenRow = rows_ - 1;
    // Ends at the last row that starts at or before the chosen tab. With no tab chosen the index
    // is -1, no row matches, and the last row stays at the bottom.
    for (int r = 0; r < rows_; ++r)
        if (currentIndex() >= starts[static_cast<size_t>(r)]) chosenRow = r;
    int line = 0;
    for (int pass = 0; pass < rows_; ++pass) {
        // Takes the rows in order but skips the chosen one until the final pass: with four rows
        // and row 1 chosen, the passes take rows 0, 2, 3, 1.
        const int r = pass < chosenRow ? pass : pass + 1 < rows_ ? pass + 1 : chosenRow;
        const int first = starts[static_cast<size_t>(r)];
        const int end = r + 1 < rows_ ? starts[static_cast<size_t>(r + 1)] : count();
        int used = 0;
        for (int i = first; i < end; ++i) used += TabWidth(i);
        // With more than one row, each row's tabs share its width out, the rest from the left.
        const int spare = rows_ > 1 ? std::max(0, width() - used) : 0;
        // At least 1, as each row starts with a tab of its own, so the divisions by it below hold.
        const int tabs = end - first;
        int left = 0;
        for (int i = first; i < end; ++i) {
            const int k = i - first;
            // With 11 spare pixels and three tabs, each gets 3 more and the first two another 1,
            // so the row ends exactly at the bar's edge.
            const int w = TabWidth(i) + spare / tabs + (k < spare % tabs ? 1 : 0);
            places_[static_cast<size_t>(i)] = QRect(left, line * height, w, height);
            left += w;
        }
        ++line;
    }
    update();
}

QRect MultiRowTabBar::TabPlace(int index) const {
    // Checked against places_ and not count(), so that a tab not laid out yet gives an empty
    // rectangle.
    if (index < 0 || index >= static_cast<int>(places_.size())) return {};
    return places_[static_cast<size_t>(index)];
}

int MultiRowTabBar::TabAtPoint(const QPoint& point) const {
    for (size_t i = 0; i < places_.size(); ++i)
        if (places_[i].contains(point)) return static_cast<int>(i);
    return -1;
}

int MultiRowTabBar::RowCount() const {
    return rows_;
}

QSize MultiRowTabBar::sizeHint() const {
    int wide = 0;
    for (int i = 0; i < count(); ++i) wide += TabWidth(i);
    return QSize(wide, RowHeight());
}

QSize MultiRowTabBar::minimumSizeHint() const {
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, TabWidth(i));
    // At the width of the widest tab no caption is cut; the height is what the rows need at that
    // width.
    return QSize(widest, heightForWidth(widest));
}

int MultiRowTabBar::heightForWidth(int width) const {
    // An empty bar still keeps the height of one row.
    return std::max<int>(1, static_cast<int>(RowStarts(width).size())) * RowHeight();
}

void MultiRowTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The base line under the bottom row, open under the chosen tab.
    DrawBaseLine(painter, this, rect(), TabPlace(currentIndex()));
    const int n = count();
    const auto drawTab = [&](int i) {
        QStyleOptionTab option = TabOption(this);
        option.rect = TabPlace(i);
        option.text = tabText(i);
        // Tabs with the same top share a row. Neighbours by index may lie in different rows, so
        // the ends of a row, and below whether the chosen tab really adjoins this one, are judged
        // by place and not by index alone.
        const bool firstOfRow = i == 0 || TabPlace(i - 1).top() != option.rect.top();
        const bool lastOfRow = i + 1 == n || TabPlace(i + 1).top() != option.rect.top();
        option.position = firstOfRow && lastOfRow ? QStyleOptionTab::OnlyOneTab
                          : firstOfRow            ? QStyleOptionTab::Beginning
                          : lastOfRow             ? QStyleOptionTab::End
                                                  : QStyleOptionTab::Middle;
        option.selectedPosition =
            i - 1 == currentIndex() && !firstOfRow  ? QStyleOptionTab::PreviousIsSelected
            : i + 1 == currentIndex() && !lastOfRow ? QStyleOptionTab::NextIsSelected
                                                    : QStyleOptionTab::NotAdjacent;
        if (!isTabEnabled(i)) option.state &= ~QStyle::State_Enabled;
        MarkChosen(option, i == currentIndex(), hasFocus());
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    };
    // The chosen tab last, as the style draws it over its neighbours.
    for (int i = 0; i < n; ++i)
        if (i != currentIndex()) drawTab(i);
    if (currentIndex() >= 0) drawTab(currentIndex());
}

void MultiRowTabBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int tab = TabAtPoint(event->position().toPoint());
    if (tab < 0 || !isTabEnabled(tab)) return;
    // The base handler isn't called, as it would look for the tab in its own layout, so the signal
    // is sent here: before the choice, and also when the tab is already the chosen one.
    Q_EMIT tabBarClicked(tab);
    setCurrentIndex(tab);
}

// The tab bar's own handlers would drag or hover its tabs where it lays them out, not here.
void MultiRowTabBar::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void MultiRowTabBar::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void MultiRowTabBar::resizeEvent(QResizeEvent* event) {
    QTabBar::resizeEvent(event);
    Relayout();
}

void MultiRowTabBar::changeEvent(QEvent* event) {
    QTabBar::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Has the parent layout ask for the size hints again, as the captions may now need more or
        // fewer rows.
        updateGeometry();
        Relayout();
    }
}

// QTabBar calls this when its tabs change, which keeps places_ in step with count().
void MultiRowTabBar::tabLayoutChange() {
    QTabBar::tabLayoutChange();
    updateGeometry();
    Relayout();
}
