/*
 * Keeps the tabs as texts plus a running list of their right edges, which is sorted and so can be
 * searched by halves to find a tab under a point or at the edge of the view. offset_ shifts those
 * edges into the strip's coordinates; scrolling goes through ScrollTo, which holds it in range and
 * updates the arrows. Clicks and keys go through Choose, which sends tabBarClicked and then calls
 * setCurrentIndex, the one place that sends currentChanged.
 */
#include "ui/common/tabstrip.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "ui/common/tabshapes.h"

using tabshapes::DrawBaseLine;
using tabshapes::MarkChosen;
using tabshapes::TabOption;
using tabshapes::TabSize;

TabStrip::TabStrip(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const auto arrow = [this](Qt::ArrowType type, int step) {
        auto* button = new QToolButton(this);
        button->setArrowType(type);
        button->setAutoRepeat(true);
        // Clicking an arrow leaves the keyboard focus where it was, so the strip's keys go on
        // working.
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        connect(button, &QToolButton::clicked, this, [this, step] { ScrollByTab(step); });
        return button;
    };
    left_ = arrow(Qt::LeftArrow, -1);
    right_ = arrow(Qt::RightArrow, 1);
}

int TabStrip::addTab(const QString& text) {
    texts_.push_back(text);
    const int index = count() - 1;
    // The first tab becomes the chosen one without currentChanged, so a caller that needs to react
    // to it must do so itself.
    if (current_ < 0) current_ = index;
    // Also measures the new tab, by asking for the total width; the edges of the earlier tabs are
    // kept.
    PlaceArrows();
    updateGeometry();
    update();
    return index;
}

void TabStrip::clear() {
    texts_.clear();
    // Must go together with the texts: Edges compares only the two sizes, so old edges would pass
    // as valid once as many new tabs were added. No signal tells that the choice is gone.
    edges_.clear();
    current_ = -1;
    offset_ = 0;
    PlaceArrows();
    updateGeometry();
    update();
}

QString TabStrip::tabText(int index) const {
    return index >= 0 && index < count() ? texts_[static_cast<size_t>(index)] : QString();
}

void TabStrip::setCurrentIndex(int index) {
    if (index < 0 || index >= count() || index == current_) return;
    current_ = index;
    // Done before the signal, so that a receiver finds the tab already in view.
    ScrollIntoView(index);
    update();
    Q_EMIT currentChanged(index);
}

// Measures only the tabs that have no edge yet, going on from the last one. Texts 30 and 50 wide
// with 20 around each give edges 50 and 120: tab 1 covers pixels 50 to 119.
const std::vector<int>& TabStrip::Edges() const {
    if (edges_.size() == texts_.size()) return edges_;
    // The style's room around a tab's text, the same for every tab of the strip.
    const QFontMetrics metrics = fontMetrics();
    const int around = TabSize(this, 0).width();
    edges_.reserve(texts_.size());
    int edge = edges_.empty() ? 0 : edges_.back();
    for (size_t i = edges_.size(); i < texts_.size(); ++i) {
        edge += metrics.horizontalAdvance(texts_[i]) + around;
        edges_.push_back(edge);
    }
    return edges_;
}

int TabStrip::TabHeight() const {
    return TabSize(this, 0).height();
}

int TabStrip::ViewWidth() const {
    // With 500 pixels of tabs in a strip of 300 and arrows 20 wide, the tabs get 260; when they
    // all fit, they get the full width.
    if (TotalWidth() <= width()) return width();
    return std::max(
        0, width() - 2 * style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, this));
}

QRect TabStrip::tabRect(int index) const {
    if (index < 0 || index >= count()) return {};
    const int left = TabLeft(index) - offset_;
    const int right = Edges()[static_cast<size_t>(index)] - offset_;
    // A tab only partly in view keeps its full rectangle, so its left may be negative and its
    // right may lie under the arrows.
    if (right <= 0 || left >= ViewWidth()) return {};
    return QRect(left, 0, right - left, TabHeight());
}

int TabStrip::tabAt(const QPoint& point) const {
    if (point.x() < 0 || point.x() >= ViewWidth() || point.y() < 0 || point.y() >= height())
        return -1;
    const std::vector<int>& edges = Edges();
    // Finds the first edge beyond the point. A right edge belongs to the next tab: with edges 50
    // and 120, position 50 is tab 1, and 120 is past the last tab.
    const auto at = std::upper_bound(edges.begin(), edges.end(), point.x() + offset_);
    return at == edges.end() ? -1 : static_cast<int>(at - edges.begin());
}

QSize TabStrip::sizeHint() const {
    return QSize(TotalWidth(), TabHeight());
}

QSize TabStrip::minimumSizeHint() const {
    const int arrows = 2 * style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, this);
    // Room for both arrows and some eight characters, or for all the tabs if they need less.
    return QSize(std::min(TotalWidth(), arrows + fontMetrics().averageCharWidth() * 8),
                 TabHeight());
}

void TabStrip::ScrollTo(int offset) {
    // The offset at which the last tab ends the view, so no blank space can be scrolled in after
    // it.
    const int most = std::max(0, TotalWidth() - ViewWidth());
    offset = std::clamp(offset, 0, most);
    if (offset == offset_) return;
    offset_ = offset;
    PlaceArrows();
    update();
}

// With edges 50, 120, 200 and offset 120, a step left searches from 119, finds tab 1 and scrolls
// to its left, 50; searching from 120 would find tab 2, which already starts the view, and not
// move. With offset 0 and a view of 130, a step right finds edge 200 and scrolls to 70.
void TabStrip::ScrollByTab(int step) {
    const std::vector<int>& edges = Edges();
    if (edges.empty()) return;
    if (step < 0) {
        // The tab cut at the left, or the one before the first in view, starts the view.
        const auto cut = std::upper_bound(edges.begin(), edges.end(), std::max(offset_ - 1, 0));
        ScrollTo(TabLeft(static_cast<int>(cut - edges.begin())));
        return;
    }
    // The tab cut at the right, or the one after the last in view, ends it.
    const auto cut = std::upper_bound(edges.begin(), edges.end(), offset_ + ViewWidth());
    if (cut != edges.end()) ScrollTo(*cut - ViewWidth());
}

void TabStrip::ScrollIntoView(int index) {
    if (index < 0 || index >= count()) return;
    const int left = TabLeft(index);
    const int right = Edges()[static_cast<size_t>(index)];
    if (left < offset_)
        ScrollTo(left);
    else if (right > offset_ + ViewWidth())
        ScrollTo(right - ViewWidth());
}

void TabStrip::Choose(int index) {
    // Lets callers pass an index without checking it: a click beside the tabs gives -1, and a key
    // pressed at either end steps just outside the range; both do nothing.
    if (index < 0 || index >= count()) return;
    Q_EMIT tabBarClicked(index);
    setCurrentIndex(index);
    // setCurrentIndex returns early for the tab already chosen; this still brings it back when the
    // wheel has scrolled it away.
    ScrollIntoView(index);
}

// Depends on the strip's width, the tabs and offset_, so it must run after a change to them. An
// arrow is disabled when there is nothing further to scroll to on its side.
void TabStrip::PlaceArrows() {
    const bool overflow = TotalWidth() > width();
    const int w = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, this);
    const int h = height();
    left_->setGeometry(width() - 2 * w, 0, w, h);
    right_->setGeometry(width() - w, 0, w, h);
    left_->setVisible(overflow);
    right_->setVisible(overflow);
    left_->setEnabled(offset_ > 0);
    right_->setEnabled(offset_ < TotalWidth() - ViewWidth());
}

void TabStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int n = count();
    // The base line under the tabs, open under the chosen one.
    DrawBaseLine(painter, this, QRect(0, 0, ViewWidth(), height()), tabRect(current_));
    if (n == 0) return;
    // Keeps a tab cut at the right from being drawn into the arrows' space.
    painter.setClipRect(QRect(0, 0, ViewWidth(), height()));
    // The tabs in view, the chosen one last as the style draws it over its neighbours.
    const std::vector<int>& edges = Edges();
    // Starting at the first tab that ends beyond the offset, and stopping at the first that begins
    // past the view, makes the cost of painting depend on the tabs in view and not on their total.
    const int first =
        static_cast<int>(std::upper_bound(edges.begin(), edges.end(), offset_) - edges.begin());
    const auto drawTab = [&](int i) {
        QStyleOptionTab option = TabOption(this);
        option.rect =
            QRect(TabLeft(i) - offset_, 0, Edges()[static_cast<size_t>(i)] - TabLeft(i), height());
        option.text = texts_[static_cast<size_t>(i)];
        option.position = n == 1       ? QStyleOptionTab::OnlyOneTab
                          : i == 0     ? QStyleOptionTab::Beginning
                          : i == n - 1 ? QStyleOptionTab::End
                                       : QStyleOptionTab::Middle;
        option.selectedPosition = i - 1 == current_   ? QStyleOptionTab::PreviousIsSelected
                                  : i + 1 == current_ ? QStyleOptionTab::NextIsSelected
                                                      : QStyleOptionTab::NotAdjacent;
        MarkChosen(option, i == current_, hasFocus());
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    };
    for (int i = first; i < n && TabLeft(i) - offset_ < ViewWidth(); ++i)
        if (i != current_) drawTab(i);
    if (!tabRect(current_).isEmpty()) drawTab(current_);
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    Choose(tabAt(event->position().toPoint()));
}

void TabStrip::wheelEvent(QWheelEvent* event) {
    // A notch of the wheel (120 eighths of a degree) scrolls about a tab's width.
    const QPoint delta = event->angleDelta();
    // The stronger axis counts, so a sideways wheel or touchpad scrolls too.
    const int turn = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    // Multiplies before dividing so that small turns count: with characters 7 wide, a turn of 120
    // moves 84 pixels and one of 15 moves 10. A positive turn scrolls towards the first tab.
    ScrollTo(offset_ - turn * fontMetrics().averageCharWidth() * 12 / 120);
}

void TabStrip::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            Choose(current_ - 1);
            return;
        case Qt::Key_Right:
            Choose(current_ + 1);
            return;
        case Qt::Key_Home:
            Choose(0);
            return;
        case Qt::Key_End:
            Choose(count() - 1);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void TabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Looks idle but clamps again: a wider strip has a smaller greatest offset.
    ScrollTo(offset_);
    // Needed as well, since ScrollTo returns early when the offset stays the same, while the
    // arrows must still move with the right end.
    PlaceArrows();
}

void TabStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The widths depend on font and style, so Edges must measure all the tabs again.
        edges_.clear();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}
