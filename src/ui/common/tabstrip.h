#pragma once
// A strip of tabs that stays quick with tens of thousands of them: the data editor's universe
// strip has a tab for each DMX universe of the design, up to 32,000. Qt's tab bar lays every tab
// out again for each one added, so that filling it with that many takes minutes; this strip
// measures each tab once and draws only those in view, with the style's tab shapes. It scrolls
// with the arrow buttons at its right end when the tabs do not fit, with the mouse wheel, and
// with the arrow, Home and End keys, which also choose the tab.
#include <QString>
#include <QWidget>
#include <vector>

class QToolButton;

class TabStrip : public QWidget {
    Q_OBJECT
  public:
    explicit TabStrip(QWidget* parent = nullptr);

    // Adds a tab at the end; its index.
    int addTab(const QString& text);
    void clear();
    int count() const { return static_cast<int>(texts_.size()); }
    QString tabText(int index) const;
    int currentIndex() const { return current_; }
    // Chooses a tab (and scrolls it into view) without tabBarClicked; -1 when there is none.
    void setCurrentIndex(int index);
    // Where tab `index` is drawn now, in the strip's coordinates (empty when out of view).
    QRect tabRect(int index) const;
    // The tab at `point`, -1 for none.
    int tabAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  Q_SIGNALS:
    // The tab the user clicked, or moved to with a key.
    void tabBarClicked(int index);
    void currentChanged(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The right edge of each tab from the strip's start, measured on first need.
    const std::vector<int>& Edges() const;
    int TabLeft(int index) const {
        return index == 0 ? 0 : Edges()[static_cast<size_t>(index - 1)];
    }
    int TotalWidth() const { return texts_.empty() ? 0 : Edges().back(); }
    int TabHeight() const;
    // The width the tabs may take: the strip's, less the arrows when they show.
    int ViewWidth() const;
    void ScrollTo(int offset);
    // One tab further left (step -1) or right (+1), as the arrows scroll.
    void ScrollByTab(int step);
    void ScrollIntoView(int index);
    void Choose(int index);
    void PlaceArrows();

    std::vector<QString> texts_;
    mutable std::vector<int> edges_;  // empty until measured, and after a change of font
    int current_ = -1;
    int offset_ = 0;  // pixels of the tabs scrolled out at the left
    QToolButton* left_ = nullptr;
    QToolButton* right_ = nullptr;
};
