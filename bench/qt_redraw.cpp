// The full redraw of the plan view of the large design (a touring production's theatre with
// about 500 instruments and their labels on electrics, booms and trusses, seating, scenery and
// notes; see largedesign.h) on a 1920 x 1080 screen picture: at 100%, zoomed in to 400% and
// panned; each against the same figures recorded from it and replayed straight with QPainter in
// the same run, a zoom step with nothing kept against the same redraw repeated, and a pan step
// against a full redraw of the same view.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <memory>
#include <vector>

#include "benchclock.h"
#include "model/editingstate.h"
#include "platform/surface/recordingsurface.h"
#include "redraw_design.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawhooks.h"
#include "ui/qt/qimage_surface.h"

namespace {

struct Counts {
    int64_t lines = 0;
    int64_t texts = 0;
};

// The figures one redraw draws, counted on a recording picture of the same window.
Counts CountFigures(const Surface& like) {
    RecordingSurface counter(1920, 1080);
    counter.SetScaleLeft(like.ScaleLeft());
    counter.SetScaleTop(like.ScaleTop());
    counter.SetScaleWidth(like.ScaleWidth());
    counter.SetScaleHeight(like.ScaleHeight());
    Surface* previous = SetPlanPicture(&counter);
    RedrawPlot(-1, 0, 0, 0);
    SetPlanPicture(previous);
    Counts c;
    for (const SurfaceRecord& r : counter.Records()) {
        if (r.op == SurfaceOp::Text || r.op == SurfaceOp::DeviceText)
            ++c.texts;
        else if (r.op != SurfaceOp::Cls)
            ++c.lines;
    }
    return c;
}

// zoomLevel 5 (100%) or 10 (400%); pan moves the centre by a quarter of the view per run.
void RunRedraw(benchmark::State& state, int16_t zoomLevel, bool pan) {
    largedesign::PrepareRedraw();
    QImageSurface view(1920, 1080);
    view.SetBackColor(0xFFFFFF);
    view.SetFontName("DejaVu Sans");
    SetPlanPicture(&view);
    SetDisplayViewCheckedHook([](int i) { return static_cast<int16_t>(i == 0 ? -1 : 0); });
    DrawingWindow().ShowSheetChecked = true;
    DrawingSheets(1).ZoomLevel = zoomLevel;
    CenterViewAndRedraw(0, 40);
    const Counts counts = CountFigures(view);
    int step = 0;
    for (auto _ : state) {
        if (pan) {
            PanTo(static_cast<float>((step % 4) * view.ScaleWidth() / 4), 40);
            ++step;
        } else {
            RedrawPlot(-1, 0, 0, 0);
        }
        benchmark::DoNotOptimize(view.Image().constBits());
    }
    // DARVELLO_BENCH_IMAGE=<file.png> keeps the last picture drawn, to look at.
    if (const char* image = std::getenv("DARVELLO_BENCH_IMAGE")) view.Image().save(image);
    state.counters["lines"] = static_cast<double>(counts.lines);
    state.counters["texts"] = static_cast<double>(counts.texts);
    SetPlanPicture(nullptr);
    SetDisplayViewCheckedHook({});
}

void BM_FullPlanRedraw(benchmark::State& state) {
    RunRedraw(state, 5, false);
}
BENCHMARK(BM_FullPlanRedraw)->Unit(benchmark::kMillisecond);

void BM_ZoomedPlanRedraw(benchmark::State& state) {
    RunRedraw(state, 10, false);
}
BENCHMARK(BM_ZoomedPlanRedraw)->Unit(benchmark::kMillisecond);

void BM_PannedPlanRedraw(benchmark::State& state) {
    RunRedraw(state, 10, true);
}
BENCHMARK(BM_PannedPlanRedraw)->Unit(benchmark::kMillisecond);

// The figures of one redraw, recorded from it and turned into pixels, fonts and pens once:
// what a program drawing the same plan straight with QPainter would draw.
class Replay {
  public:
    explicit Replay(const Surface& like) {
        RecordingSurface rec(1920, 1080);
        rec.SetScaleLeft(like.ScaleLeft());
        rec.SetScaleTop(like.ScaleTop());
        rec.SetScaleWidth(like.ScaleWidth());
        rec.SetScaleHeight(like.ScaleHeight());
        Surface* previous = SetPlanPicture(&rec);
        RedrawPlot(-1, 0, 0, 0);
        SetPlanPicture(previous);
        const double kx = 1920.0 / like.ScaleWidth(), ky = 1080.0 / like.ScaleHeight();
        auto px = [&](float x, float y) {
            return QPointF((x - like.ScaleLeft()) * kx, (y - like.ScaleTop()) * ky);
        };
        for (const SurfaceRecord& r : rec.Records()) {
            Figure f;
            f.pen = PenOf(r.colour, r.state.drawWidth);
            switch (r.op) {
                case SurfaceOp::Line:
                    f.kind = Figure::Polyline;
                    f.points = {px(r.x1, r.y1), px(r.x2, r.y2)};
                    break;
                case SurfaceOp::Box:
                case SurfaceOp::FilledBox:
                    f.kind = r.op == SurfaceOp::Box ? Figure::Rect : Figure::FilledRect;
                    f.rect = QRectF(px(r.x1, r.y1), px(r.x2, r.y2)).normalized();
                    break;
                case SurfaceOp::Circle: {
                    f.kind = Figure::Ellipse;
                    const QPointF c = px(r.circle.x, r.circle.y);
                    const double rad = r.circle.radius * kx;
                    f.rect = QRectF(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad);
                    break;
                }
                case SurfaceOp::DeviceLines:
                case SurfaceOp::DevicePolygon:
                    f.kind = Figure::Polyline;
                    f.pen = PenOf(r.pen.colour, r.pen.width);
                    for (const GdiPoint& g : r.points) f.points.append(QPointF(g.x, g.y));
                    if (r.closed || r.op == SurfaceOp::DevicePolygon)
                        f.points.append(f.points.front());
                    break;
                case SurfaceOp::DeviceEllipse:
                case SurfaceOp::DeviceArc:
                    f.kind = Figure::Ellipse;
                    f.pen = PenOf(r.pen.colour, r.pen.width);
                    f.rect = QRectF(r.box.left, r.box.top, r.box.right - r.box.left,
                                    r.box.bottom - r.box.top);
                    break;
                case SurfaceOp::Text:
                case SurfaceOp::DeviceText:
                    f.kind = Figure::Text;
                    f.at = r.op == SurfaceOp::Text ? px(r.x1, r.y1)
                                                   : QPointF(r.points[0].x, r.points[0].y);
                    f.text = QString::fromStdString(r.text);
                    f.font = FontOf(r.font);
                    f.angle = r.font.escapement / 10.0;
                    break;
                default:
                    continue;
            }
            figures_.push_back(std::move(f));
        }
    }

    void Draw(QImage& image) const {
        image.fill(Qt::white);
        QPainter p(&image);
        for (const Figure& f : figures_) {
            p.setPen(pens_[f.pen]);
            switch (f.kind) {
                case Figure::Polyline:
                    p.drawPolyline(f.points);
                    break;
                case Figure::Rect:
                    p.drawRect(f.rect);
                    break;
                case Figure::FilledRect:
                    p.fillRect(f.rect, pens_[f.pen].color());
                    break;
                case Figure::Ellipse:
                    p.drawEllipse(f.rect);
                    break;
                case Figure::Text:
                    p.setFont(fonts_[f.font]);
                    if (f.angle == 0) {
                        p.drawText(f.at, f.text);
                    } else {
                        p.save();
                        p.translate(f.at);
                        p.rotate(-f.angle);
                        p.drawText(QPointF(0, 0), f.text);
                        p.restore();
                    }
                    break;
            }
        }
    }

    size_t Figures() const { return figures_.size(); }

  private:
    struct Figure {
        enum Kind { Polyline, Rect, FilledRect, Ellipse, Text } kind = Polyline;
        QPolygonF points;
        QRectF rect;
        QPointF at;
        QString text;
        size_t pen = 0;
        size_t font = 0;
        double angle = 0;
    };

    size_t PenOf(uint32_t colour, int32_t width) {
        const QColor c(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                       static_cast<int>((colour >> 16) & 0xFF));
        for (size_t i = 0; i < pens_.size(); ++i)
            if (pens_[i].color() == c && pens_[i].width() == std::max(width, 1)) return i;
        pens_.emplace_back(c, std::max(width, 1));
        return pens_.size() - 1;
    }

    size_t FontOf(const FontSpec& spec) {
        for (size_t i = 0; i < fontSpecs_.size(); ++i)
            if (fontSpecs_[i].face == spec.face && fontSpecs_[i].height == spec.height &&
                fontSpecs_[i].weight == spec.weight && fontSpecs_[i].italic == spec.italic)
                return i;
        QFont font(QString::fromStdString(spec.face));
        font.setPixelSize(std::max(1, static_cast<int>(spec.height)));
        font.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight, 100, 900)));
        font.setItalic(spec.italic);
        font.setStyleStrategy(QFont::NoAntialias);
        fontSpecs_.push_back(spec);
        fonts_.push_back(font);
        return fonts_.size() - 1;
    }

    std::vector<Figure> figures_;
    std::vector<QPen> pens_;
    std::vector<FontSpec> fontSpecs_;
    std::vector<QFont> fonts_;
};

// The program's redraw and the replay of its recorded figures, one after the other in each
// run (the time reported is the program's); "ratio" is the program's time over the replay's.
void RunAgainstReplay(benchmark::State& state, int16_t zoomLevel,
                      void (*prepare)() = &largedesign::PrepareRedraw) {
    prepare();
    QImageSurface view(1920, 1080);
    view.SetBackColor(0xFFFFFF);
    view.SetFontName("DejaVu Sans");
    SetPlanPicture(&view);
    SetDisplayViewCheckedHook([](int i) { return static_cast<int16_t>(i == 0 ? -1 : 0); });
    DrawingWindow().ShowSheetChecked = true;
    DrawingSheets(1).ZoomLevel = zoomLevel;
    CenterViewAndRedraw(0, 40);
    const Replay replay(view);
    QImage image(1920, 1080, QImage::Format_RGB32);
    double program = 0, reference = 0, programCpu = 0, referenceCpu = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        double cpu = benchclock::ThreadMilliseconds();
        RedrawPlot(-1, 0, 0, 0);
        benchmark::DoNotOptimize(view.Image().constBits());
        const double ms = benchclock::MillisecondsSince(t);
        programCpu += benchclock::ThreadMilliseconds() - cpu;
        program += ms;
        t = std::chrono::steady_clock::now();
        cpu = benchclock::ThreadMilliseconds();
        replay.Draw(image);
        benchmark::DoNotOptimize(image.constBits());
        reference += benchclock::MillisecondsSince(t);
        referenceCpu += benchclock::ThreadMilliseconds() - cpu;
        state.SetIterationTime(ms / 1000);
    }
    // DARVELLO_BENCH_IMAGE=<file.png> keeps the last replayed picture, to look at.
    if (const char* file = std::getenv("DARVELLO_BENCH_IMAGE")) image.save(file);
    state.counters["figures"] = static_cast<double>(replay.Figures());
    state.counters["reference_ms"] = reference / static_cast<double>(state.iterations());
    state.counters["ratio"] = reference > 0 ? program / reference : 0;
    state.counters["cpu_ms"] = programCpu / static_cast<double>(state.iterations());
    state.counters["cpu_ratio"] = referenceCpu > 0 ? programCpu / referenceCpu : 0;
    SetPlanPicture(nullptr);
    SetDisplayViewCheckedHook({});
}

void BM_FullPlanRedrawAgainstReplay(benchmark::State& state) {
    RunAgainstReplay(state, 5);
}
BENCHMARK(BM_FullPlanRedrawAgainstReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ZoomedPlanRedrawAgainstReplay(benchmark::State& state) {
    RunAgainstReplay(state, 10);
}
BENCHMARK(BM_ZoomedPlanRedrawAgainstReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

// The 1,000-unit plot (largedesign.h) at 100%.
void BM_UnitPlotRedrawAgainstReplay(benchmark::State& state) {
    RunAgainstReplay(state, 5, &largedesign::PrepareUnitPlotRedraw);
}
BENCHMARK(BM_UnitPlotRedrawAgainstReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

// A pan of the 1,000-unit plot as the arrow keys and the scroll bars make it (PanTo), a
// sixteenth of the view's width and height at a time, against a full redraw of the same view in
// the same run. The time reported is the pan's, "ratio" the pan's over the full redraw's.
void RunPanAgainstFullRedraw(benchmark::State& state, int16_t zoomLevel) {
    largedesign::PrepareUnitPlotRedraw();
    QImageSurface view(1920, 1080);
    view.SetBackColor(0xFFFFFF);
    view.SetFontName("DejaVu Sans");
    SetPlanPicture(&view);
    SetDisplayViewCheckedHook([](int i) { return static_cast<int16_t>(i == 0 ? -1 : 0); });
    DrawingWindow().ShowSheetChecked = true;
    DrawingSheets(1).ZoomLevel = zoomLevel;
    CenterViewAndRedraw(0, 40);
    // Right, down, left, up: the view comes back where it began every four steps.
    constexpr float kSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    double pan = 0, full = 0, panCpu = 0, fullCpu = 0;
    int step = 0;
    for (auto _ : state) {
        const float* along = kSteps[step++ % 4];
        const float x =
            view.ScaleLeft() + view.ScaleWidth() / 2 + along[0] * view.ScaleWidth() / 16;
        const float y =
            view.ScaleTop() + view.ScaleHeight() / 2 + along[1] * view.ScaleHeight() / 16;
        auto t = std::chrono::steady_clock::now();
        double cpu = benchclock::ThreadMilliseconds();
        PanTo(x, y);
        benchmark::DoNotOptimize(view.Image().constBits());
        const double ms = benchclock::MillisecondsSince(t);
        panCpu += benchclock::ThreadMilliseconds() - cpu;
        pan += ms;
        t = std::chrono::steady_clock::now();
        cpu = benchclock::ThreadMilliseconds();
        RedrawPlot(-1, 0, 0, 0);
        benchmark::DoNotOptimize(view.Image().constBits());
        full += benchclock::MillisecondsSince(t);
        fullCpu += benchclock::ThreadMilliseconds() - cpu;
        state.SetIterationTime(ms / 1000);
    }
    state.counters["full_ms"] = full / static_cast<double>(state.iterations());
    state.counters["ratio"] = full > 0 ? pan / full : 0;
    state.counters["cpu_ms"] = panCpu / static_cast<double>(state.iterations());
    state.counters["full_cpu_ms"] = fullCpu / static_cast<double>(state.iterations());
    state.counters["cpu_ratio"] = fullCpu > 0 ? panCpu / fullCpu : 0;
    SetPlanPicture(nullptr);
    SetDisplayViewCheckedHook({});
}

void BM_UnitPlotPanAgainstFullRedraw(benchmark::State& state) {
    RunPanAgainstFullRedraw(state, 5);
}
BENCHMARK(BM_UnitPlotPanAgainstFullRedraw)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same at 400%.
void BM_UnitPlotZoomedPanAgainstFullRedraw(benchmark::State& state) {
    RunPanAgainstFullRedraw(state, 10);
}
BENCHMARK(BM_UnitPlotZoomedPanAgainstFullRedraw)->UseManualTime()->Unit(benchmark::kMillisecond);

// A zoom step as the wheel makes it: each run draws the plan at the next zoom level on a new
// screen picture (its fonts and turned glyphs not yet kept), then the same view twice more;
// the time reported is the first redraw's, "ratio" the first's over the last one's. The last
// is the settled redraw: the second still learns the wide strokes the first met once (a stroke
// is kept from its second meeting on). Nothing
// the program keeps outlives the screen picture; the toolkit keeps its font engines for the
// whole program, so a level met again in a later round of the eight finds its fonts' engines
// made (about a tenth of the instructions a first visit adds).
void BM_ZoomStepColdAgainstRepeated(benchmark::State& state) {
    largedesign::PrepareRedraw();
    SetDisplayViewCheckedHook([](int i) { return static_cast<int16_t>(i == 0 ? -1 : 0); });
    DrawingWindow().ShowSheetChecked = true;
    constexpr int16_t kLevels[] = {3, 4, 5, 6, 7, 8, 9, 10};
    double cold = 0, repeated = 0, coldCpu = 0, repeatedCpu = 0;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<QImageSurface>(1920, 1080);
        view->SetBackColor(0xFFFFFF);
        view->SetFontName("DejaVu Sans");
        SetPlanPicture(view.get());
        DrawingSheets(1).ZoomLevel = kLevels[step++ % std::size(kLevels)];
        state.ResumeTiming();
        auto t = std::chrono::steady_clock::now();
        double cpu = benchclock::ThreadMilliseconds();
        CenterViewAndRedraw(0, 40);
        benchmark::DoNotOptimize(view->Image().constBits());
        const double ms = benchclock::MillisecondsSince(t);
        coldCpu += benchclock::ThreadMilliseconds() - cpu;
        cold += ms;
        CenterViewAndRedraw(0, 40);
        t = std::chrono::steady_clock::now();
        cpu = benchclock::ThreadMilliseconds();
        CenterViewAndRedraw(0, 40);
        benchmark::DoNotOptimize(view->Image().constBits());
        repeated += benchclock::MillisecondsSince(t);
        repeatedCpu += benchclock::ThreadMilliseconds() - cpu;
        state.SetIterationTime(ms / 1000);
        SetPlanPicture(nullptr);
    }
    state.counters["repeated_ms"] = repeated / static_cast<double>(state.iterations());
    state.counters["ratio"] = repeated > 0 ? cold / repeated : 0;
    state.counters["cpu_ms"] = coldCpu / static_cast<double>(state.iterations());
    state.counters["cpu_ratio"] = repeatedCpu > 0 ? coldCpu / repeatedCpu : 0;
    SetDisplayViewCheckedHook({});
}
BENCHMARK(BM_ZoomStepColdAgainstRepeated)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Qt's keywords come in only after the program's headers.
