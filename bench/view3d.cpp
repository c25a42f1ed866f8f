// The 3D view's scene: the whole scene of the plot of 1,000 units on 60 pipes over 3,000 line
// items and of the generated theatre built from the tables (goal: under a second), and the
// refresh of one changed item's node in such a scene (goal: under 10 ms). A camera move rebuilds
// nothing: the renderer only redraws (the scene's node list is left as it was, see the 3D view
// tests).
#include <benchmark/benchmark.h>

#include <string>

#include "largedesign.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "render/redraw/nodes3dhook.h"
#include "shell/programstate.h"
#include "view3d/fixtures3d.h"
#include "view3d/scenebuild.h"
#include "view3d/view3dstate.h"

namespace {

void UnitPlot() {
    largedesign::GenerateUnitPlot();
    CurrentDrawing = 1;
}

void BM_Build3DSceneOfTheUnitPlot(benchmark::State& state) {
    UnitPlot();
    for (auto _ : state) {
        BuildScene3D();
        benchmark::DoNotOptimize(View3D().scene.Count());
    }
    state.counters["nodes"] = static_cast<double>(View3D().scene.Count());
    ResetProgramState();
}
BENCHMARK(BM_Build3DSceneOfTheUnitPlot)->Unit(benchmark::kMillisecond);

// The generated theatre (drawing 1): walls, masking, stairs, wagons and the rest as bodies.
void BM_Build3DSceneOfTheTheatre(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    CurrentDrawing = 1;
    for (auto _ : state) {
        BuildScene3D();
        benchmark::DoNotOptimize(View3D().scene.Count());
    }
    state.counters["nodes"] = static_cast<double>(View3D().scene.Count());
    ResetProgramState();
}
BENCHMARK(BM_Build3DSceneOfTheTheatre)->Unit(benchmark::kMillisecond);

// The theatre's largest line body (a curtain of many pleats) refreshed through the editing
// tools' call, as after an edit in its attribute window: one node out, the same node built.
void BM_Refresh3DLineItemOfTheTheatre(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    CurrentDrawing = 1;
    BuildScene3D();
    InstallView3D();
    int32_t line = 0;
    size_t most = 0;
    for (const auto& node : View3D().scene.Nodes())
        if (node->NodeName.rfind("LI", 0) == 0 && node->attributes.size() > most) {
            most = node->attributes.size();
            line = std::stoi(node->NodeName.substr(2));
        }
    for (auto _ : state) Refresh3DLineItem(line);
    state.counters["nodes"] = static_cast<double>(View3D().scene.Count());
    state.counters["attributes"] = static_cast<double>(most);
    UninstallView3D();
    ResetProgramState();
}
BENCHMARK(BM_Refresh3DLineItemOfTheTheatre)->Unit(benchmark::kMicrosecond);

// The theatre with every unit lit: each unit a fixture model hung, aimed and sized to its
// throw, with its beam cones (goal: under a second with the rest of the scene).
void BM_Build3DSceneWithLitFixturesOfTheTheatre(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    CurrentDrawing = 1;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instruments(i).BeamOn = -1;
        Instruments(i).Intensity = 200;
    }
    for (auto _ : state) {
        BuildScene3D();
        benchmark::DoNotOptimize(View3D().scene.Count());
    }
    int beams = 0;
    for (const auto& node : View3D().scene.Nodes())
        if (node->NodeName.rfind("FX", 0) == 0)
            for (scene3d::Node* part : FixtureChildList(*node))
                beams += part->NodeName.rfind("Beam", 0) == 0;
    state.counters["beams"] = beams;
    ResetProgramState();
}
BENCHMARK(BM_Build3DSceneWithLitFixturesOfTheTheatre)->Unit(benchmark::kMillisecond);

// One step of a cue shown in 3D: the intensity of every unit of the theatre set through the
// drawing window's call, as cue playback sends it at each tenth of a second of a fade (goal:
// well under 100 ms).
void BM_CueStepIntensityOfEveryUnitIn3D(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    CurrentDrawing = 1;
    BuildScene3D();
    InstallView3D();
    int32_t level = 0;
    for (auto _ : state) {
        level = (level + 17) % 256;
        for (int32_t i = 1; i <= Instruments.UBound(); ++i)
            SetFixture3DAttribute(i, kFixture3DIntensity, 1, level);
    }
    state.counters["units"] = Instruments.UBound();
    UninstallView3D();
    ResetProgramState();
}
BENCHMARK(BM_CueStepIntensityOfEveryUnitIn3D)->Unit(benchmark::kMillisecond);

// A lighting position of the plot refreshed after a move.
void BM_Refresh3DPositionOfTheUnitPlot(benchmark::State& state) {
    UnitPlot();
    BuildScene3D();
    InstallView3D();
    const int32_t position = LightingPositions.UBound() / 2;
    for (auto _ : state) Refresh3DPosition(position);
    UninstallView3D();
    ResetProgramState();
}
BENCHMARK(BM_Refresh3DPositionOfTheUnitPlot)->Unit(benchmark::kMicrosecond);

}  // namespace
