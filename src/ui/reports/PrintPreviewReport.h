#pragma once
// The report preview window: the ticked reports drawn one below the other on one white picture,
// scrolled with its bars and the wheel, drawn again on every resize, scroll and command.
#include <QDialog>
#include <QImage>
#include <cstdint>
#include <functional>

#include "reports/reportrun.h"

class QAction;
class QLabel;
class QScrollBar;
class QToolBar;
class QWidget;

class ReportCanvas;

class PrintPreviewReport : public QDialog {
    Q_OBJECT
  public:
    PrintPreviewReport(const ReportChoices& choices, QWidget* parent = nullptr);
    // The preview of a document of pages (the equipment order): draws one page on the canvas,
    // lowering the page number to the last page. Previous and Next walk the pages.
    using PageDrawer = std::function<void(ReportCanvas&, int16_t& page)>;
    PrintPreviewReport(PageDrawer pages, QWidget* parent = nullptr);
    // The page shown (pages only).
    int16_t CurrentPage() const { return page_; }

    // Draws the ticked reports from the top, at the scroll bars' place.
    void PreviewReports();
    // A wheel turn: rotation 120 a notch, positive away from the user.
    void MouseWheel(int32_t keyState, int32_t rotation, int32_t x, int32_t y);
    void Toolbar1_ButtonClick(const QString& key);
    // What the picture shows now.
    const QImage& Picture() const { return picture_; }

    QToolBar* Toolbar1 = nullptr;
    QWidget* PreviewWindow = nullptr;
    QScrollBar* VScroll = nullptr;
    QScrollBar* HScroll = nullptr;
    QLabel* CornerBox = nullptr;
    QAction* Button(const QString& key) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Build();
    void PreviewPage();

    ReportChoices choices_;
    PageDrawer pages_;
    int16_t page_ = 1;
    QImage picture_;
    bool drawing_ = false;
};
