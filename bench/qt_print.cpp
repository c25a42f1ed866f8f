// Printing the large design's drawing to a PDF file on one sheet (36 x 24 in. at 1200 dots per
// inch), against the same primitives, recorded from one printout, drawn straight with QPainter
// on a QPdfWriter of the same page, in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/print/printdevice.h"
#include "platform/surface/recordingsurface.h"
#include "print/printcontext.h"
#include "print/printplot.h"
#include "redraw_design.h"
#include "render/redraw/drawingwindow.h"
#include "ui/qt/print_qt.h"

namespace {

// Prints through whichever device SetPrintDevice has installed, and sets the time against a plain
// QPainter loop. The first benchmark installs a Qt printer writing a PDF and times PrintPlot. The
// second installs RecordingPrinter for a single untimed PrintPlot, puts the earlier device back,
// and then times drawing the recorded figures. Both use the same preparation, resolution and page
// layout, which is what makes their times comparable, so a change to one of these has to reach
// both.
constexpr int kDotsPerInch = 1200;

// The process id keeps two benchmark processes running at once from writing the same file, and the
// name keeps the two benchmarks apart.
std::string PdfPath(const char* name) {
    return "/tmp/darvello_bench_" + std::string(name) + "_" + std::to_string(::getpid()) + ".pdf";
}

// ExactMatch keeps Qt from swapping the size for a similar standard one. Portrait leaves the size
// as given, 36 in. wide and 24 in. high. The margins leave 35.5 x 23.5 in. to draw on, which is
// 42600 x 28200 pixels at 1200 dots per inch.
QPageLayout PlotSheetLayout() {
    return QPageLayout(QPageSize(QSizeF(36, 24), QPageSize::Inch, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

// A printer whose one page is a recording surface of the PDF page's printable area.
class RecordingPrinter : public PrintDevice {
  public:
    std::string DeviceName() const override { return "recording"; }
    int16_t Orientation() const override { return vbPRORPortrait; }
    void SetOrientation(int16_t) override {}
    bool ShowPrinterDialog(int16_t) override { return true; }
    bool StartDocument(std::string_view) override { return false; }
    void PrintText(std::string_view) override {}
    bool EndDocument() override { return true; }
    void AbortDocument() override {}
    // Each call replaces the page, so only the last drawing started is kept, and a pointer
    // returned earlier is no longer valid.
    Surface* StartDrawing(std::string_view, bool) override {
        const QRect area = PlotSheetLayout().paintRectPixels(kDotsPerInch);
        // There are 1440 twips to the inch, so a pixel is 1440 / 1200 = 1.2 twips both across and
        // down.
        const float twips = 1440.0f / kDotsPerInch;
        page = std::make_unique<RecordingSurface>(area.width(), area.height(),
                                                  RecordingSurface::DefaultFonts(), twips, twips);
        return page.get();
    }
    // Owned here and not released by EndDocument, so the records can still be read after the
    // printout. It is null until StartDrawing is called.
    std::unique_ptr<RecordingSurface> page;
};

void PreparePrintout() {
    largedesign::PrepareRedraw();
    DrawingWindow().ShowSheetChecked = true;
    PrintMode = kPrintOneSheet;
    PrintInColor = -1;
}

void BM_PrintLargeDesignToPdf(benchmark::State& state) {
    PreparePrintout();
    QtPrintDevice printer;
    const std::string path = PdfPath("print");
    printer.SetPdfOutput(QString::fromStdString(path));
    printer.Printer().setResolution(kDotsPerInch);
    printer.Printer().setPageLayout(PlotSheetLayout());
    // The device is a local object, so the previous one must be put back before this function
    // returns.
    PrintDevice* previous = SetPrintDevice(&printer);
    for (auto _ : state) {
        if (!PrintPlot()) {
            state.SkipWithError("the printout failed");
            // SkipWithError does not leave the loop by itself. Breaking out, rather than
            // returning, still restores the device and removes the file.
            break;
        }
    }
    SetPrintDevice(previous);
    std::remove(path.c_str());
}
BENCHMARK(BM_PrintLargeDesignToPdf)->Unit(benchmark::kMillisecond);

void BM_SamePrimitivesStraightOnQPdfWriter(benchmark::State& state) {
    PreparePrintout();
    RecordingPrinter recorder;
    PrintDevice* previous = SetPrintDevice(&recorder);
    PrintPlot();
    SetPrintDevice(previous);
    RecordingSurface& page = *recorder.page;
    const std::string path = PdfPath("reference");
    int64_t figures = 0;
    for (auto _ : state) {
        // The writer and painter are made anew in each run, so that creating and finishing the PDF
        // counts here as well.
        QPdfWriter writer(QString::fromStdString(path));
        writer.setResolution(kDotsPerInch);
        writer.setPageLayout(PlotSheetLayout());
        QPainter p(&writer);
        QFont font(QStringLiteral("DejaVu Sans"));
        // Reset in each run, so the counter reports the figures of one printout and not the sum
        // over all runs.
        figures = 0;
        for (const SurfaceRecord& r : page.Records()) {
            ++figures;
            switch (r.op) {
                case SurfaceOp::Line:
                    // Recorded colours hold red in the lowest byte and blue in the third: 0xFF0000
                    // becomes (0, 0, 255), which is blue.
                    p.setPen(QPen(QColor::fromRgb(r.colour & 0xFF, (r.colour >> 8) & 0xFF,
                                                  (r.colour >> 16) & 0xFF),
                                  r.state.drawWidth));
                    p.drawLine(QPointF(page.WorldToPixelX(r.x1), page.WorldToPixelY(r.y1)),
                               QPointF(page.WorldToPixelX(r.x2), page.WorldToPixelY(r.y2)));
                    break;
                case SurfaceOp::Box:
                case SurfaceOp::FilledBox:
                    p.drawRect(QRectF(QPointF(page.WorldToPixelX(r.x1), page.WorldToPixelY(r.y1)),
                                      QPointF(page.WorldToPixelX(r.x2), page.WorldToPixelY(r.y2))));
                    break;
                case SurfaceOp::Circle: {
                    // The difference between the pixel positions of 1 and 0 is the scale without
                    // the origin, and abs covers an axis running backwards. If they fall on pixels
                    // 100 and 103, a radius of 10 becomes 30, and an aspect of 1.5 makes it 45
                    // vertically.
                    const double radius =
                        std::abs(r.circle.radius * (page.WorldToPixelX(1) - page.WorldToPixelX(0)));
                    p.drawEllipse(
                        QPointF(page.WorldToPixelX(r.circle.x), page.WorldToPixelY(r.circle.y)),
                        radius, radius * r.circle.aspect);
                    break;
                }
                case SurfaceOp::Text:
                case SurfaceOp::DeviceText:
                    // Qt accepts only pixel sizes above zero, so a height of 0 becomes 1.
                    font.setPixelSize(std::max(1, static_cast<int>(r.font.height)));
                    p.setFont(font);
                    // Text records hold a world position that must be converted, while DeviceText
                    // holds pixels in its first point; with no point it goes to 0, 0.
                    p.drawText(r.op == SurfaceOp::Text
                                   ? QPointF(page.WorldToPixelX(r.x1), page.WorldToPixelY(r.y1))
                                   : QPointF(r.points.empty() ? 0 : r.points[0].x,
                                             r.points.empty() ? 0 : r.points[0].y),
                               QString::fromStdString(r.text));
                    break;
                case SurfaceOp::DeviceLines:
                case SurfaceOp::DevicePolygon: {
                    QPolygon polygon;
                    for (const GdiPoint& pt : r.points) polygon << QPoint(pt.x, pt.y);
                    // drawPolygon joins the last point to the first, so a closed line needs no
                    // repeated end point. The points are already pixels.
                    if (r.op == SurfaceOp::DevicePolygon || r.closed)
                        p.drawPolygon(polygon);
                    else
                        p.drawPolyline(polygon);
                    break;
                }
                case SurfaceOp::DeviceEllipse:
                    p.drawEllipse(
                        QRect(QPoint(r.box.left, r.box.top), QPoint(r.box.right, r.box.bottom)));
                    break;
                default:
                    // Takes back the count made at the top of the loop, so records that are not
                    // drawn here are left out of the total.
                    --figures;
                    break;
            }
        }
        // Finishes the document within the timed run, while the writer still exists.
        p.end();
    }
    state.counters["figures"] = static_cast<double>(figures);
    std::remove(path.c_str());
}
BENCHMARK(BM_SamePrimitivesStraightOnQPdfWriter)->Unit(benchmark::kMillisecond);

}  // namespace
