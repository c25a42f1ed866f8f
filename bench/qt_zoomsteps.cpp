// A zoom step where the designer waits for it: the drawing window showing the 1,000-unit plot
// (largedesign.h), opened through File > Open in a frame large enough for a plan picture of
// about 1920 x 1080, and a zoom step one level in given once the window's idle work has had its
// chance (its events handled until the next steps are drawn ahead, ZoomStepsAhead): PageDown
// pressed on the plan or the wheel turned toward the user over it (about the pointer, which
// rests in the middle of the view), each run to the next level from 50% to 400% and again in a
// new window; or View > Zoom's next level, from 1% to 100% (the levels it draws at once). The
// time reported is the step's, from the key, wheel or menu item to the plan drawn, and "ratio"
// the step's over the same redraw repeated (the second repeat, the settled one) in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QWheelEvent>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "benchclock.h"
#include "cad/tools/plotkeys.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "redraw_design.h"
#include "render/redraw/viewwindow.h"
#include "shell/programstate.h"
#include "shell/startup.h"
#include "shell/toolbar.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"
#include "ui/cad/frmCAD.h"
#include "ui/cad/zoomstepsahead.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/frmMain.h"

namespace {

// Answers the open dialog with the design's file; every other prompt with its default.
class OpenDialogAnswer : public HeadlessUserInterface {
  public:
    explicit OpenDialogAnswer(std::string path) : path_(std::move(path)) {}
    FileDialogAnswer ShowFileDialog(PromptKind, const FileDialogOptions&) override {
        return FileDialogAnswer{path_, 1};
    }

  private:
    std::string path_;
};

void StartUp() {
    ResetProgramState();
    InitToolbarMatrix();
    SetStartUpDrawingDefaults();
    InitPageSizes();
    SetStartUpDisplayDefaults();
    NameUnnamedDrawings();
    LoadSystemFontList();
    SymbolLibraryLoaded = -1;
}

// Handles the window's events until its idle work is done (or a second has passed).
void LetIdleWorkRun(const frmCAD& cad) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    do {
        QApplication::processEvents();
    } while (!cad.ZoomAhead->Done() && std::chrono::steady_clock::now() < until);
}

enum class StepRoute { Key, Wheel, Menu };

void RunWindowZoomStep(benchmark::State& state, StepRoute route) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("darvello-bench-zoom-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "units.ovd").string();
    StartUp();
    largedesign::GenerateUnitPlot();
    largedesign::PrepareSheet();
    OpenPlotFile(path, 1, 2);
    StartUp();
    FileDirectory = folder.string();
    double step = 0, repeated = 0, stepCpu = 0, repeatedCpu = 0;
    int64_t bands = 0;
    int32_t width = 0, height = 0;
    std::unique_ptr<frmMain> frame;
    frmCAD* cad = nullptr;
    int n = 0;
    for (auto _ : state) {
        // 50% (3) up to 400% (10) for the key and the wheel, 1% (0) up to 100% (5) for the menu.
        const int steps = route == StepRoute::Menu ? 5 : 7;
        const int firstLevel = route == StepRoute::Menu ? 0 : 3;
        if (n++ % steps == 0) {
            state.PauseTiming();
            frame.reset();
            frame = std::make_unique<frmMain>();
            RegisterCadWindows(*frame);
            frame->resize(2200, 1400);
            frame->show();
            cad = qobject_cast<frmCAD*>(frame->ShowChildWindow(QStringLiteral("frmCAD")));
            if (auto* sub = qobject_cast<QMdiSubWindow*>(cad->parentWidget())) sub->showMaximized();
            QApplication::processEvents();
            // The frame grown or shrunk by what the plan picture lacks of 1920 x 1080.
            for (int fit = 0; fit < 3; ++fit) {
                const QSize have = cad->PlotPicture->size();
                frame->resize(frame->width() + 1920 - have.width(),
                              frame->height() + 1080 - have.height());
                QApplication::processEvents();
            }
            {
                OpenDialogAnswer answer(path);
                const ScopedUserInterface ui(answer);
                cad->Item("mnuFileOpen")->trigger();
            }
            cad->Item("mnuViewZoomLevel", firstLevel)->trigger();
            state.ResumeTiming();
        }
        QImageSurface& plan = cad->PlotPicture->surface();
        PointerX = plan.ScaleLeft() + plan.ScaleWidth() / 2;
        PointerY = plan.ScaleTop() + plan.ScaleHeight() / 2;
        LetIdleWorkRun(*cad);
        width = plan.ClientWidthPixels();
        height = plan.ClientHeightPixels();
        auto t = std::chrono::steady_clock::now();
        double cpu = benchclock::ThreadMilliseconds();
        const int16_t next = static_cast<int16_t>(DrawingSheets(CurrentDrawing).ZoomLevel + 1);
        switch (route) {
            case StepRoute::Key: {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
                QApplication::sendEvent(cad->PlotPicture, &press);
                break;
            }
            case StepRoute::Wheel: {
                const QPointF middle(width / 2.0, height / 2.0);
                QWheelEvent wheel(middle, cad->PlotPicture->mapToGlobal(middle), QPoint(),
                                  QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                  false);
                QApplication::sendEvent(cad->PlotPicture, &wheel);
                break;
            }
            case StepRoute::Menu:
                cad->Item("mnuViewZoomLevel", next)->trigger();
                break;
        }
        benchmark::DoNotOptimize(plan.Image().constBits());
        const double ms = benchclock::MillisecondsSince(t);
        stepCpu += benchclock::ThreadMilliseconds() - cpu;
        step += ms;
        if (route == StepRoute::Key) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
            QApplication::sendEvent(cad->PlotPicture, &release);
        }
        if (DrawingSheets(CurrentDrawing).ZoomLevel != next) {
            state.SkipWithError("The step did not go to the next zoom level.");
            break;
        }
        const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
        CenterViewAndRedraw(sheet.ZoomCenterX, sheet.ZoomCenterY);
        t = std::chrono::steady_clock::now();
        cpu = benchclock::ThreadMilliseconds();
        CenterViewAndRedraw(sheet.ZoomCenterX, sheet.ZoomCenterY);
        benchmark::DoNotOptimize(plan.Image().constBits());
        repeated += benchclock::MillisecondsSince(t);
        repeatedCpu += benchclock::ThreadMilliseconds() - cpu;
        bands = cad->ZoomAhead->BandsDrawn();
        state.SetIterationTime(ms / 1000);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["repeated_ms"] = repeated / runs;
    state.counters["ratio"] = repeated > 0 ? step / repeated : 0;
    state.counters["cpu_ms"] = stepCpu / runs;
    state.counters["cpu_ratio"] = repeatedCpu > 0 ? stepCpu / repeatedCpu : 0;
    state.counters["width"] = width;
    state.counters["height"] = height;
    state.counters["bands"] = static_cast<double>(bands);
    DesignModified = 0;
    frame.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
void BM_WindowZoomKeyAgainstRepeated(benchmark::State& state) {
    RunWindowZoomStep(state, StepRoute::Key);
}
BENCHMARK(BM_WindowZoomKeyAgainstRepeated)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WindowZoomWheelAgainstRepeated(benchmark::State& state) {
    RunWindowZoomStep(state, StepRoute::Wheel);
}
BENCHMARK(BM_WindowZoomWheelAgainstRepeated)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WindowZoomMenuAgainstRepeated(benchmark::State& state) {
    RunWindowZoomStep(state, StepRoute::Menu);
}
BENCHMARK(BM_WindowZoomMenuAgainstRepeated)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
