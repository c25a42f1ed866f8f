/*
 * Draws reports or document pages into an image, picture_, and paints the window from that image,
 * so a plain repaint does not run the reports again. Scrolling, resizing and the commands that
 * change the content lead to PreviewReports, which hands over to PreviewPage when a page drawer
 * was given and otherwise runs the reports in choices_. The two constructors share Build and
 * differ in which of these two members they fill. drawing_ marks a drawing in progress, so that a
 * scroll bar signal raised during it does not start another.
 */
#include "ui/reports/PrintPreviewReport.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolBar>
#include <QWheelEvent>
#include <cmath>
#include <memory>
#include <utility>

#include "dataedit/dataeditorhooks.h"
#include "model/programvalues.h"
#include "platform/print/printdevice.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "reports/reportdefs.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/print_qt.h"
#include "ui/reports/frmReportWriter.h"
#include "ui/reports/reportcanvas_qt.h"
#include "ui/shell/localizeform.h"

PrintPreviewReport::PrintPreviewReport(const ReportChoices& choices, QWidget* parent)
    : QDialog(parent), choices_(choices) {
    Build();
}

PrintPreviewReport::PrintPreviewReport(PageDrawer pages, QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)) {
    Build();
    Button(QStringLiteral("Previous"))->setVisible(true);
    Button(QStringLiteral("Next"))->setVisible(true);
    Button(QStringLiteral("Edit"))->setVisible(false);
    // The page scrolls a twelfth of an inch a step down and half an inch a step across.
    VScroll->setRange(0, 11 * 12);
    // In twelfths of an inch, an arrow click moves 3, a quarter inch, and a click in the groove
    // 24, two inches. PreviewPage divides by the same 12, so the range of 132 ends at 11 inches.
    VScroll->setSingleStep(3);
    VScroll->setPageStep(24);
    // PreviewPage halves this value, so 16 stands for 8 inches; the report preview uses its own
    // range of 10 undivided.
    HScroll->setRange(0, 16);
}

void PrintPreviewReport::Build() {
    setObjectName(QStringLiteral("PrintPreviewReport"));
    setProperty("tag", 3040);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const struct {
        const char* key;
        int id;
    } buttons[] = {
        {"Previous", 606}, {"Next", 605}, {"Edit", 2937}, {"Custom", 3089}, {"Exit", 3041}};
    for (const auto& b : buttons) {
        QAction* action = Toolbar1->addAction(QString::fromStdString(GetResourceText(b.id)));
        action->setObjectName(QString::fromLatin1(b.key));
        action->setData(QString::fromLatin1(b.key));
        // The key is captured by value because the lambda outlives the loop. Exceptions are caught
        // here since they must not pass through Qt's signal delivery and event loop.
        connect(action, &QAction::triggered, this, [this, key = QString::fromLatin1(b.key)] {
            try {
                Toolbar1_ButtonClick(key);
            } catch (const std::exception& error) {
                ReportEventError(error);
            }
        });
    }
    Button(QStringLiteral("Previous"))->setVisible(false);
    Button(QStringLiteral("Next"))->setVisible(false);
    Button(QStringLiteral("Edit"))->setVisible(ViewerMode == 0);
    grid->addWidget(Toolbar1, 0, 0, 1, 2);
    PreviewWindow = new QWidget(this);
    PreviewWindow->setObjectName(QStringLiteral("PreviewWindow"));
    PreviewWindow->setAutoFillBackground(false);
    PreviewWindow->installEventFilter(this);
    grid->addWidget(PreviewWindow, 1, 0);
    VScroll = new QScrollBar(Qt::Vertical, this);
    VScroll->setObjectName(QStringLiteral("VScroll"));
    VScroll->setRange(0, 0);
    VScroll->setSingleStep(20);
    VScroll->setPageStep(20);
    grid->addWidget(VScroll, 1, 1);
    HScroll = new QScrollBar(Qt::Horizontal, this);
    HScroll->setObjectName(QStringLiteral("HScroll"));
    HScroll->setRange(0, 10);
    HScroll->setSingleStep(1);
    HScroll->setPageStep(1);
    grid->addWidget(HScroll, 2, 0);
    CornerBox = new QLabel(this);
    CornerBox->setObjectName(QStringLiteral("CornerBox"));
    CornerBox->setAutoFillBackground(true);
    CornerBox->setStyleSheet(QStringLiteral("background: rgb(192,192,192)"));
    CornerBox->setFixedSize(VScroll->sizeHint().width(), HScroll->sizeHint().height());
    grid->addWidget(CornerBox, 2, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    // Connected after the ranges are set, so that setting up the bars cannot start a drawing.
    connect(VScroll, &QScrollBar::valueChanged, this, [this] { PreviewReports(); });
    connect(HScroll, &QScrollBar::valueChanged, this, [this] { PreviewReports(); });
    LocalizeForm(this);
    resize(9375 / 15, 5835 / 15);
    CenterOnMainWindow(this);
}

// Finds the action by the object name given in Build, which works because the toolbar is the
// parent of the actions it adds. An unknown key gives null.
QAction* PrintPreviewReport::Button(const QString& key) const {
    return Toolbar1->findChild<QAction*>(key);
}

void PrintPreviewReport::PreviewPage() {
    drawing_ = true;
    // An image with no width or height would be null and could not be painted on, so each side is
    // at least one pixel.
    const QSize size = PreviewWindow->size().expandedTo(QSize(1, 1));
    picture_ = QImage(size, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    {
        auto canvas = QtReportCanvas::ForImage(picture_, static_cast<float>(HScroll->value() / 2.0),
                                               static_cast<float>(VScroll->value() / 12.0));
        // page_ goes in by reference and may come back lower: Next on the last page of 4 raises it
        // to 5, and the drawer brings it back to 4.
        pages_(*canvas, page_);
    }
    drawing_ = false;
    PreviewWindow->update();
}

void PrintPreviewReport::PreviewReports() {
    // setMaximum below can lower the bar's value and so emit valueChanged, which calls this method
    // again; that nested call has to return here while the canvas is still at work on picture_.
    if (drawing_) return;
    if (pages_) return PreviewPage();
    drawing_ = true;
    const QSize size = PreviewWindow->size().expandedTo(QSize(1, 1));
    picture_ = QImage(size, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    {
        // The vertical bar counts sevenths of a canvas unit, so a value of 14 starts the drawing 2
        // units down. The page width is set only when the current device is a QtPrintDevice; it is
        // converted at 1440 twips to the inch, 12240 giving 8.5.
        auto canvas = QtReportCanvas::ForImage(picture_, static_cast<float>(HScroll->value()),
                                               static_cast<float>(VScroll->value() / 7.0));
        // The columns stand where the printer's page puts them.
        if (auto* device = dynamic_cast<QtPrintDevice*>(&CurrentPrintDevice()))
            canvas->SetPageWidth(static_cast<float>(
                QtReportCanvas::PrintableTwips(device->Printer()).width() / 1440.0));
        // The leading :: is needed: without it the name would find this member instead of the free
        // function that draws the reports.
        const float end = ::PreviewReports(*canvas, choices_);
        // The scroll length follows from where the drawing ended: an end of 4.25 gives 127.5,
        // floored to 127. Clamping comes before the cast, so a negative end gives 0 and a very
        // long run stops at 32767.
        const double range = std::floor(30.0 * end);
        VScroll->setMaximum(static_cast<int>(std::clamp(range, 0.0, 32767.0)));
    }
    drawing_ = false;
    PreviewWindow->update();
}

void PrintPreviewReport::MouseWheel(int32_t, int32_t rotation, int32_t, int32_t) {
    // One notch of 120 moves the bar by 12, upwards when the wheel is turned away. Halves round to
    // the even number in the default rounding mode: 10 less 1.5 becomes 8. A value left unchanged
    // emits no signal and so draws nothing.
    const int value = static_cast<int>(std::nearbyint(VScroll->value() - rotation / 10.0));
    VScroll->setValue(std::clamp(value, VScroll->minimum(), VScroll->maximum()));
}

void PrintPreviewReport::Toolbar1_ButtonClick(const QString& key) {
    if (key == "Exit") {
        accept();
    } else if (key == "Previous" && pages_) {
        if (page_ > 1) --page_;
        PreviewReports();
    } else if (key == "Next" && pages_) {
        // The limit keeps the 16-bit page number from overflowing.
        if (page_ < 32767) ++page_;
        PreviewReports();
    } else if (key == "Custom") {
        {
            frmReportWriter writer(this);
            writer.exec();
        }
        // The inner block has destroyed the report writer by now; the column positions are worked
        // out for each report number before the preview is drawn again.
        for (int16_t n = 1; n <= kReportCount; ++n) SortColPos(n);
        PreviewReports();
    } else if (key == "Edit") {
        OpenDataEditor();
        PreviewReports();
    }
}

void PrintPreviewReport::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PreviewReports();
}

void PrintPreviewReport::wheelEvent(QWheelEvent* event) {
    MouseWheel(0, event->angleDelta().y(), 0, 0);
    event->accept();
}

bool PrintPreviewReport::eventFilter(QObject* watched, QEvent* event) {
    // Painting here and returning true replaces the widget's own paint handling. A resize is not
    // swallowed: the picture is redrawn at the new size and the event goes on to the base class.
    if (watched == PreviewWindow && event->type() == QEvent::Paint) {
        QPainter painter(PreviewWindow);
        painter.drawImage(0, 0, picture_);
        return true;
    }
    if (watched == PreviewWindow && event->type() == QEvent::Resize) PreviewReports();
    return QDialog::eventFilter(watched, event);
}
