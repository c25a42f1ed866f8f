#pragma once
// A tab bar that lays its tabs out in as many rows as their captions need, every caption whole
// and no tab under scroll arrows, as a window's tab strip does when its tabs do not fit one row:
// the tabs fill each row from the left and share the row's width out between them, and the row
// of the chosen tab lies next to the page, the other rows above it in their order. It is a
// QTabBar for everything but where the tabs lie: the tabs, the chosen one and the keys are the
// tab bar's; TabPlace says where a tab is drawn and takes the clicks.
#include <QTabBar>
#include <vector>

class MultiRowTabBar : public QTabBar {
    Q_OBJECT
  public:
    explicit MultiRowTabBar(QWidget* parent = nullptr);

    // Where tab `index` lies in the bar's coordinates; empty for no tab.
    QRect TabPlace(int index) const;
    // The tab at `point`, -1 for none.
    int TabAtPoint(const QPoint& point) const;
    // The rows the tabs take at the bar's width.
    int RowCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void tabLayoutChange() override;

  private:
    // The width a tab's caption needs with the style's room around it.
    int TabWidth(int index) const;
    int RowHeight() const;
    // The first tab of each row at `width`, in the order of the tabs.
    std::vector<int> RowStarts(int width) const;
    void Relayout();

    std::vector<QRect> places_;  // of each tab, after Relayout
    int rows_ = 0;
};
