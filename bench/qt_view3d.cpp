// The 3D view of the plot of 1,000 units on 60 pipes over 3,000 line items, drawn with OpenGL in
// a window of 1280 x 720: the view opened (the scene built, the window made, its first frame
// drawn and shown) against a warm frame plus the scene build, and a camera move by the mouse
// (a drag that turns the camera, then the frame) against a warm frame (goal: within 1.2x and
// under 16 ms); each in photo quality (argument 2: lit faces, see-through beams blended), the
// fast preview (1: flat colours, beams as outlines) and the wire frame (0: every face as its
// outline). All but one in 60 of the plot's units are switched off: a unit switched off shows
// no beam in any style. Every frame is drawn into a framebuffer off the screen, read back and
// painted by the view like any other widget; a frame counts from the change (the mouse move) to
// the picture painted and taken by the display. The frames of a drag are drawn at half the width
// and height without multisampling, outlines as lines with each side of a triangle once, and
// stretched as they are painted; the full frame that follows when the drag rests or ends is the
// warm frame's.
// Every view draws with the program's one OpenGL context, made by the first frame of the run
// (or ahead, on a thread, once the program has gone idle after its start) and kept: so the
// views opened one after another in one process (BM_3DViewOpened..., BM_3DViewFirstFrame...)
// make no context and compile nothing but for the first of them, and each takes over the
// framebuffers of the view closed before it (of the same size): their figures are those of a
// view opened after another was closed. What the user opening the first view of the run waits for
// is BM_3DViewFirstOfTheRunOfTheUnitPlot, each run a process of its own: the scene built and the
// view opened up to its first frame, with the context made by that frame (second argument 0),
// prepared ahead and finished before the plot is loaded and the view opened (1), or with its
// preparation started just before (2). BM_3DViewContextPreparedAfterTheStart times the
// preparation as the program starts it, once its windows are up: a view opened later finds the
// context prepared.
// The figures need a real
// OpenGL context: run under a virtual display, as the 3D view tests do, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench_qt
//     --benchmark_filter=3DView
// Each run's CPU time counts the whole process (Mesa's software renderer draws on threads of its
// own); the loop runs on wall time. With DARVELLO_BENCH_IMAGES naming a folder, the warm frames
// and the last frame of each drag are saved there as pictures (bench_view3d_unit_plot_<style>.png
// and bench_view3d_unit_plot_moving_<style>.png) to be looked at.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "benchchild.h"
#include "largedesign.h"
#include "model/currentstate.h"
#include "shell/programstate.h"
#include "ui/qt/scene3d_view.h"
#include "view3d/scenebuild.h"
#include "view3d/view3dstate.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void UnitPlot3D() {
    largedesign::GenerateUnitPlot();
    CurrentDrawing = 1;
    BuildScene3D();
}

// Waits until the view has drawn a frame more than `frames` and painted it, and the display
// has taken the picture.
void AwaitFrame(Scene3DView& view, int frames) {
    for (int i = 0; i < 1000 && view.FramesDrawn() <= frames; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QGuiApplication::sync();
}

// A view of the scene, shown, with its first frame drawn; null (and the run skipped) where
// OpenGL 3.3 cannot be had.
std::unique_ptr<Scene3DView> OpenView(benchmark::State& state) {
    auto view = std::make_unique<Scene3DView>();
    view->SetRenderStyle(static_cast<int>(state.range(0)));
    view->SetScene(&View3D().scene);
    view->resize(kWidth, kHeight);
    view->show();
    AwaitFrame(*view, 0);
    if (!view->HasOpenGL()) {
        state.SkipWithError("no OpenGL 3.3: run under Xvfb with QT_QPA_PLATFORM=xcb");
        return nullptr;
    }
    return view;
}

// A frame of the view drawn again, as after a change, and shown.
void Redraw(Scene3DView& view) {
    const int frames = view.FramesDrawn();
    view.update();
    AwaitFrame(view, frames);
}

void Counters(benchmark::State& state, const Scene3DView& view) {
    state.counters["nodes"] = static_cast<double>(View3D().scene.Count());
    state.counters["uploads"] = view.Uploads();
}

// New windows opened one after another up to their first frame, each with the scene built
// again first when `build` is set.
void NewViews(benchmark::State& state, bool build) {
    int uploads = 0;
    for (auto _ : state) {
        if (build) BuildScene3D();
        auto view = OpenView(state);
        if (!view) break;
        uploads = view->Uploads();
        state.PauseTiming();
        view.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(View3D().scene.Count());
    state.counters["uploads"] = uploads;
    ResetProgramState();
}

// Each rendering style, timed in milliseconds of the wall clock and of the whole process.
void EveryStyle(benchmark::internal::Benchmark* b) {
    b->Arg(kPhotoQuality)
        ->Arg(kFastPreview)
        ->Arg(kWireFrame)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime();
}

// The reference's part: the scene of the plot built again, as View > 3D View builds it.
void BM_3DViewSceneBuildOfTheUnitPlot(benchmark::State& state) {
    largedesign::GenerateUnitPlot();
    CurrentDrawing = 1;
    for (auto _ : state) {
        BuildScene3D();
        benchmark::DoNotOptimize(View3D().scene.Count());
    }
    state.counters["nodes"] = static_cast<double>(View3D().scene.Count());
    ResetProgramState();
}
BENCHMARK(BM_3DViewSceneBuildOfTheUnitPlot)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The reference: the same frame drawn again with nothing changed.
void BM_3DViewWarmFrameOfTheUnitPlot(benchmark::State& state) {
    UnitPlot3D();
    auto view = OpenView(state);
    if (view) {
        for (auto _ : state) Redraw(*view);
        Counters(state, *view);
        if (const char* dir = std::getenv("DARVELLO_BENCH_IMAGES"))
            view->grabFramebuffer().save(
                QString("%1/bench_view3d_unit_plot_%2.png").arg(dir).arg(state.range(0)));
    }
    view.reset();
    ResetProgramState();
}
BENCHMARK(BM_3DViewWarmFrameOfTheUnitPlot)->Apply(EveryStyle);

// The view opened: the scene built, a new window with its OpenGL context, shaders and buffers,
// and its first frame.
void BM_3DViewOpenedOfTheUnitPlot(benchmark::State& state) {
    largedesign::GenerateUnitPlot();
    CurrentDrawing = 1;
    NewViews(state, true);
}
BENCHMARK(BM_3DViewOpenedOfTheUnitPlot)->Apply(EveryStyle);

// The first frame alone of a new window, the scene already built.
void BM_3DViewFirstFrameOfTheUnitPlot(benchmark::State& state) {
    UnitPlot3D();
    NewViews(state, false);
}
BENCHMARK(BM_3DViewFirstFrameOfTheUnitPlot)->Apply(EveryStyle);

// A window of the program shown, as the program's windows are when the 3D view is opened or the
// preparation of its context starts.
void ShowAWindow() {
    QWidget window;
    window.resize(kWidth, kHeight);
    window.show();
    for (int i = 0; i < 50; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    QGuiApplication::sync();
}

// Lets the window events run until the program's context is prepared, for half a minute at most;
// whether it is.
bool AwaitPrepared() {
    for (int i = 0; i < 30000 && !Scene3DView::ProgramOpenGLPrepared(); ++i) {
        QApplication::processEvents();
        QThread::msleep(1);
    }
    return Scene3DView::ProgramOpenGLPrepared();
}

// In a process of its own (benchchild.h), argument "<style><prepared>": a window of the program
// shown first, then with <prepared> 1 the program's context prepared ahead on its thread and
// finished, then the unit plot's scene built and the first view of the run opened up to its first
// frame, with <prepared> 2 just after the preparation started (a view opened while it is under
// way); milliseconds of the wall clock.
double FirstViewOfTheRun(const std::string& argument) {
    if (argument.size() < 2) return -1;
    const int style = argument[0] - '0';
    ShowAWindow();
    if (argument[1] == '1') {
        Scene3DView::PrepareProgramOpenGL();
        if (!AwaitPrepared()) return -1;
    }
    largedesign::GenerateUnitPlot();
    CurrentDrawing = 1;
    if (argument[1] == '2') Scene3DView::PrepareProgramOpenGL();
    const auto from = std::chrono::steady_clock::now();
    BuildScene3D();
    Scene3DView view;
    view.SetRenderStyle(style);
    view.SetScene(&View3D().scene);
    view.resize(kWidth, kHeight);
    view.show();
    AwaitFrame(view, 0);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
    return view.HasOpenGL() ? ms : -1;
}
const benchchild::Registered kFirstViewOfTheRun("first-3d-view", FirstViewOfTheRun);

// In a process of its own: with a window of the program shown, the preparation started as the
// program starts it once its windows are up; milliseconds from then until the context is
// prepared, the time in which a 3D view opened finds the preparation under way.
double PreparedAfterTheStart(const std::string&) {
    ShowAWindow();
    const auto from = std::chrono::steady_clock::now();
    Scene3DView::PrepareProgramOpenGLWhenIdle();
    if (!AwaitPrepared()) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
        .count();
}
const benchchild::Registered kPreparedAfterTheStart("3d-prepared-after-start",
                                                    PreparedAfterTheStart);

// Each iteration the step run in a process of its own.
void InChildren(benchmark::State& state, const std::string& step, const std::string& argument) {
    for (auto _ : state) {
        const double ms = benchchild::InChild(step, argument);
        if (ms < 0) {
            state.SkipWithError(
                "the child process drew no frame: run under Xvfb with QT_QPA_PLATFORM=xcb");
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
}

// The first view of a run: (style, prepared ahead).
void BM_3DViewFirstOfTheRunOfTheUnitPlot(benchmark::State& state) {
    InChildren(state, "first-3d-view",
               std::to_string(state.range(0)) + std::to_string(state.range(1)));
}
BENCHMARK(BM_3DViewFirstOfTheRunOfTheUnitPlot)
    ->ArgsProduct({{kPhotoQuality, kFastPreview, kWireFrame}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The preparation as the program starts it, from its start to the context prepared.
void BM_3DViewContextPreparedAfterTheStart(benchmark::State& state) {
    InChildren(state, "3d-prepared-after-start", "");
}
BENCHMARK(BM_3DViewContextPreparedAfterTheStart)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// A drag with the left button turning the camera a few pixels at a time, back and forth, each
// step followed by its frame.
void BM_3DViewCameraMoveOfTheUnitPlot(benchmark::State& state) {
    UnitPlot3D();
    auto view = OpenView(state);
    if (view) {
        QPointF at(kWidth / 2.0, kHeight / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &press);
        int step = 0;
        for (auto _ : state) {
            at.rx() += (step++ / 20) % 2 ? -6 : 6;
            QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            const int frames = view->FramesDrawn();
            QApplication::sendEvent(view.get(), &move);
            AwaitFrame(*view, frames);
        }
        if (const char* dir = std::getenv("DARVELLO_BENCH_IMAGES"))
            view->grabFramebuffer().save(
                QString("%1/bench_view3d_unit_plot_moving_%2.png").arg(dir).arg(state.range(0)));
        // The sides of triangles the drag's frames draw as lines.
        state.counters["sides"] = view->OutlineSides();
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &release);
        Counters(state, *view);
    }
    view.reset();
    ResetProgramState();
}
BENCHMARK(BM_3DViewCameraMoveOfTheUnitPlot)->Apply(EveryStyle);

}  // namespace
