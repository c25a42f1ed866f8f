// The full redraw of the plan view of the large design (a touring production's theatre with
// about 500 instruments and their labels on electrics, booms and trusses, seating, scenery and
// notes; see largedesign.h) on a 1920 x 1080 screen picture: at 100%, zoomed in to 400% and
// panned; each against the same figures recorded from it and replayed straight with QPainter in
// the same run, a zoom step with nothing kept (and one drawn ahead as the drawing window does
// while idle) against the same redraw repeated, and a pan step against a full redraw of the
// same view.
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
#include <thread>
#include <utility>
#include <vector>

#include "benchclock.h"
#include "cad/tools/plotkeys.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/sheets_drawing.h"
#include "platform/surface/recordingsurface.h"
#include "redraw_design.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawhooks.h"
#include "ui/cad/zoomstepsahead.h"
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

// Runs `draw` in a thread of its own and waits for it. The toolkit keeps its font engines, and
// the glyphs they have rendered, for each thread: a new thread meets every font at every size
// for the first time, as a zoom level never drawn before does (and opens its font files again,
// which a zoom step does not: a little more than a step's own work).
template <class F>
void InFreshThread(F&& draw) {
    std::thread thread(std::forward<F>(draw));
    thread.join();
}

// The zoom steps the benchmarks below take: each run one of these levels in turn.
constexpr int16_t kStepLevels[] = {3, 4, 5, 6, 7, 8, 9, 10};

struct StepTimes {
    double cold = 0, repeated = 0, coldCpu = 0, repeatedCpu = 0;

    void Report(benchmark::State& state) const {
        const auto runs = static_cast<double>(state.iterations());
        state.counters["repeated_ms"] = repeated / runs;
        state.counters["ratio"] = repeated > 0 ? cold / repeated : 0;
        state.counters["cpu_ms"] = coldCpu / runs;
        state.counters["cpu_ratio"] = repeatedCpu > 0 ? coldCpu / repeatedCpu : 0;
    }
};

// The first redraw at a new level, then the same view twice more; the second of those is the
// settled redraw (the first still learns the wide strokes the step met once: a stroke is kept
// from its second meeting on). The time reported is the first's; `step` draws it.
template <class Step>
double TimeStepAndRepeat(StepTimes& times, Step&& step, QImageSurface& view) {
    auto t = std::chrono::steady_clock::now();
    double cpu = benchclock::ThreadMilliseconds();
    step();
    benchmark::DoNotOptimize(view.Image().constBits());
    const double ms = benchclock::MillisecondsSince(t);
    times.coldCpu += benchclock::ThreadMilliseconds() - cpu;
    times.cold += ms;
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    CenterViewAndRedraw(sheet.ZoomCenterX, sheet.ZoomCenterY);
    t = std::chrono::steady_clock::now();
    cpu = benchclock::ThreadMilliseconds();
    CenterViewAndRedraw(sheet.ZoomCenterX, sheet.ZoomCenterY);
    benchmark::DoNotOptimize(view.Image().constBits());
    times.repeated += benchclock::MillisecondsSince(t);
    times.repeatedCpu += benchclock::ThreadMilliseconds() - cpu;
    return ms;
}

// A screen picture of the benchmark's size, as the drawing window's plan picture starts.
std::unique_ptr<QImageSurface> NewPlanPicture() {
    auto view = std::make_unique<QImageSurface>(1920, 1080);
    view->SetBackColor(0xFFFFFF);
    view->SetFontName("DejaVu Sans");
    return view;
}

// A zoom step to a level not drawn before, with nothing drawn ahead: each run draws the plan at
// the next level on a new screen picture, in a thread of its own (InFreshThread), so that
// neither the picture nor the toolkit keeps anything of any size; then the same view twice
// more. The time reported is the first redraw's, "ratio" the first's over the last one's.
void BM_ZoomStepColdAgainstRepeated(benchmark::State& state) {
    largedesign::PrepareRedraw();
    SetDisplayViewCheckedHook([](int i) { return static_cast<int16_t>(i == 0 ? -1 : 0); });
    DrawingWindow().ShowSheetChecked = true;
    StepTimes times;
    int step = 0;
    for (auto _ : state) {
        double ms = 0;
        const int16_t level = kStepLevels[step++ % std::size(kStepLevels)];
        InFreshThread([&] {
            auto view = NewPlanPicture();
            SetPlanPicture(view.get());
            DrawingSheets(1).ZoomLevel = level;
            ms = TimeStepAndRepeat(
                times, [] { CenterViewAndRedraw(0, 40); }, *view);
            SetPlanPicture(nullptr);
        });
        state.SetIterationTime(ms / 1000);
    }
    times.Report(state);
    SetDisplayViewCheckedHook({});
}
BENCHMARK(BM_ZoomStepColdAgainstRepeated)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same zoom step (PageDown, one level in about the pointer in the middle of the view) after
// the drawing window's idle work had its chance: the plan shown at the level before, drawn
// (not measured) on a new picture in a thread of its own, and the step drawn ahead on a hidden
// picture sharing what the shown one keeps, in the bands the window draws it in
// (ZoomStepsAhead); then the step, and the same view twice more. The time reported is the
// step's, "ratio" the step's over the settled redraw's.
void BM_ZoomStepDrawnAheadAgainstRepeated(benchmark::State& state) {
    largedesign::PrepareRedraw();
    SetDisplayViewCheckedHook([](int i) { return static_cast<int16_t>(i == 0 ? -1 : 0); });
    DrawingWindow().ShowSheetChecked = true;
    StepTimes times;
    int step = 0;
    for (auto _ : state) {
        double ms = 0;
        const int16_t level = kStepLevels[step++ % std::size(kStepLevels)];
        InFreshThread([&] {
            auto view = NewPlanPicture();
            SetPlanPicture(view.get());
            DrawingSheets(1).ZoomLevel = static_cast<int16_t>(level - 1);
            CenterViewAndRedraw(0, 40);
            PointerX = view->ScaleLeft() + view->ScaleWidth() / 2;
            PointerY = view->ScaleTop() + view->ScaleHeight() / 2;
            QImageSurface hidden(1920, 1080);
            view->ShareKeptWith(hidden);
            hidden.SetLearnsStrokesAtOnce(true);
            for (int band = 0; band < ZoomStepsAhead::kBands; ++band)
                DrawZoomStepAhead(hidden, 1,
                                  GdiRect{0, 1080 * band / ZoomStepsAhead::kBands, 1920,
                                          1080 * (band + 1) / ZoomStepsAhead::kBands});
            ms = TimeStepAndRepeat(
                times,
                [] {
                    int16_t key = kKeyPageDown;
                    PlotKeyDown(key, 0);
                },
                *view);
            SetPlanPicture(nullptr);
        });
        state.SetIterationTime(ms / 1000);
    }
    times.Report(state);
    SetDisplayViewCheckedHook({});
}
BENCHMARK(BM_ZoomStepDrawnAheadAgainstRepeated)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Qt's keywords come in only after the program's headers.
