// One step of a fade over the whole universe: 512 levels moved toward the cue, sent to DMX as
// one frame (a universe in memory), and shown on the roughly 1,500 units of the large design
// (beams, moving-fixture aims). Ten steps a second are the fade's rate; a step is to stay under
// 5 ms. Each iteration is a fade of one step, which shows the cue twice (the step and the end).
#include <benchmark/benchmark.h>

#include "cues/dmxstate.h"
#include "cues/playback.h"
#include "largedesign.h"
#include "model/plot_tables.h"
#include "platform/dmx/memorydmx.h"

namespace {

void BM_FadeStep(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    MemoryDmxBackEnd memory;
    DmxBackEnd* previousDmx = SetDmxBackEnd(&memory);
    SteppedCueClock clock;
    CueClock* previousClock = SetCueClock(&clock);
    CueEditorHooks hooks;
    hooks.DrawingWindowLoaded = [] { return true; };
    SetCueEditorHooks(hooks);
    Dmx().DmxHandle = OpenUniverse(1, kDmxModeWrite, {});
    Dmx().DmxOutputOn = -1;
    CueList.ReDim(0, 2);
    for (int k = 1; k <= 512; ++k) {
        CueList(1).Levels(k) = static_cast<int16_t>((k * 7) % 256);
        CueList(2).Levels(k) = static_cast<int16_t>(255 - (k * 7) % 256);
    }
    int16_t cue = 1;
    for (auto _ : state) {
        fade2Cue(cue, -1);
        cue = cue == 1 ? 2 : 1;
    }
    benchmark::DoNotOptimize(memory.SentFrames(1));
    SetCueEditorHooks({});
    SetCueClock(previousClock);
    SetDmxBackEnd(previousDmx);
    ResetDmxState();
}
BENCHMARK(BM_FadeStep)->Name("CueFade/FullUniverseStep/1500units")->Unit(benchmark::kMillisecond);

}  // namespace
