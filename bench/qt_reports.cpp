// Printing every paperwork report of the large design (about 1,500 units) to PDF through the
// printer canvas, and as the reference the cells of the instrument schedule drawn straight with
// QPainter into a PDF.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "largedesign.h"
#include "model/accessorykinds.h"
#include "reports/channelschedule.h"
#include "reports/controlsummary.h"
#include "reports/dimmerload.h"
#include "reports/focusschedule.h"
#include "reports/gelcuts.h"
#include "reports/instschedule.h"
#include "reports/listrun.h"
#include "reports/patchreports.h"
#include "reports/patternlist.h"
#include "reports/reportcanvas.h"
#include "reports/reportdefs.h"
#include "ui/reports/reportcanvas_qt.h"

namespace {

// The path depends on the name alone, so a later iteration writes to the same file as the one
// before: "schedule" always gives darvello_bench_schedule.pdf in the temp folder. A new benchmark
// needs a name of its own to keep its output apart. The three gel cut layouts share "gelcuts", so
// one file serves them all.
QString PdfPath(const char* name) {
    return QDir::temp().filePath(QString("darvello_bench_%1.pdf").arg(name));
}

// The renderers receive only a canvas, so the design and the report definitions have to be in the
// program's shared state before one is called.
void PrepareDesign() {
    largedesign::GenerateLargeDesign();
    InitAccessoryTable();
    SetDefaultReportDefs(0);
    // Report numbers start at 1, hence the inclusive bound.
    for (int16_t n = 1; n <= kReportCount; ++n) SortColPos(n);
}

// The renderer is a plain function pointer, so a lambda passed here must not capture anything. The
// time measured covers the whole life of a print job: setting up the printer, laying out and
// drawing the report, and destroying canvas and printer at the end of the iteration.
void PrintToPdf(benchmark::State& state, void (*renderer)(ReportCanvas&), const char* name) {
    // Stays outside the timed loop. The library may call a benchmark function several times while
    // it settles the iteration count, so this must be repeatable.
    PrepareDesign();
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfPath(name));
        // Declared after the printer and so destroyed before it, while the device it draws on
        // still exists.
        auto canvas = QtReportCanvas::ForPrinter(printer);
        renderer(*canvas);
    }
}

void BM_InstrumentScheduleToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintInstSchedule, "schedule");
}
void BM_AlternateScheduleToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintAltInstSchedule, "alternate");
}

void BM_FocusScheduleToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintFocusSchedule, "focus");
}

void BM_LampListToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintLampList, "lamps");
}
void BM_InventoryListToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintInventoryList, "inventory");
}

void BM_ComponentListToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintComponentList, "components");
}
void BM_DmxAccessoryScheduleToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintDmxAccessorySchedule, "dmxaccessories");
}
void BM_MovingFixtureScheduleToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintMovingFixtureSchedule, "movers");
}
void BM_AccessoryScheduleToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintAccessorySchedule, "accessories");
}

void BM_GroupSummaryToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintGroupSummary, "groups");
}

void BM_ChannelScheduleToPdf(benchmark::State& state) {
    // PrintChannelSchedule takes a second argument and does not fit the pointer type; the lambda
    // fixes that argument and, capturing nothing, still converts.
    PrintToPdf(
        state, [](ReportCanvas& canvas) { PrintChannelSchedule(canvas, false); }, "channels");
}

void BM_GroupScheduleToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintGroupSchedule, "groupschedule");
}

void BM_ChannelDimmerPatchToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintChannelDimmerPatch, "chandim");
}
void BM_DimmerCircuitPatchToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintDimmerCircuitPatch, "dimcir");
}
void BM_DimmerChannelPatchToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintDimmerChannelPatch, "dimchan");
}

void BM_ControlSummaryToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintControlSummary, "control");
}

void BM_DimmerLoadToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintDimmerLoad, "dimmerload");
}

// The GEL cut list in its three layouts: summary, by instrument type, by lighting position.
void BM_GelCutListToPdf(benchmark::State& state) {
    // Static so that the lambda below can read it without a capture. The value is assigned in a
    // separate statement because a static initialiser runs only once and would keep the first
    // layout for the later ones.
    static int16_t choice = 0;
    choice = static_cast<int16_t>(state.range(0));
    PrintToPdf(
        state, [](ReportCanvas& canvas) { PrintGelCutList(canvas, choice); }, "gelcuts");
}

void BM_GelSheetCountToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintGelSheetCount, "gelsheets");
}

void BM_GoboListToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintPatternList, "gobos");
}

void BM_SymbolListingToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintSymbolListing, "symbols");
}

// The reference: the texts, rules and bands report 1 prints, drawn with QPainter alone.
void BM_ReferencePainterTextToPdf(benchmark::State& state) {
    PrepareDesign();
    // The page is in units of 1/1440 inch: 11520 x 15120 is 8 x 10.5 inches.
    auto recorded = RecordingReportCanvas::Printer(11520, 15120);
    // Recorded once before the loop, so the report's own layout work is not in the reference time,
    // whereas PrintToPdf does time it.
    PrintInstSchedule(recorded);
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfPath("reference"));
        // Opened only after the format and file name are set, since QPrinter does not accept those
        // changes while a painter is active on it. Being declared last, it ends before the printer
        // is destroyed.
        QPainter painter(&printer);
        // Converts recorded units to device dots: at 1200 dots per inch the factor is 0.833, so x
        // = 1440 lands on dot 1200, one inch across.
        const double scale = printer.resolution() / 1440.0;
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(9);
        painter.setFont(font);
        for (const RecordedItem& item : recorded.Items()) {
            if (item.kind == RecordedItem::Kind::NewPage)
                printer.newPage();
            else if (item.kind == RecordedItem::Kind::Text)
                painter.drawText(QPointF(item.x * scale, item.y * scale + 100),
                                 QString::fromStdString(item.text));
            else if (item.kind == RecordedItem::Kind::Line)
                painter.drawLine(QPointF(item.x * scale, item.y * scale),
                                 QPointF(item.x2 * scale, item.y2 * scale));
        }
    }
}

}  // namespace

BENCHMARK(BM_InstrumentScheduleToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlternateScheduleToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FocusScheduleToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LampListToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InventoryListToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComponentListToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DmxAccessoryScheduleToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovingFixtureScheduleToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccessoryScheduleToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupSummaryToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChannelScheduleToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupScheduleToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChannelDimmerPatchToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DimmerCircuitPatchToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DimmerChannelPatchToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControlSummaryToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DimmerLoadToPdf)->Unit(benchmark::kMillisecond);
// Both ends are included, so the benchmark runs with 0, 1 and 2, one run for each layout.
BENCHMARK(BM_GelCutListToPdf)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GelSheetCountToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoboListToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SymbolListingToPdf)->Unit(benchmark::kMillisecond);
// Compare with BM_InstrumentScheduleToPdf, which prints the same report through the canvas.
BENCHMARK(BM_ReferencePainterTextToPdf)->Unit(benchmark::kMillisecond);
