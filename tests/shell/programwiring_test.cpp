// What the windows install in the drawing tools, the picking and placing, the redraws and cue
// playback when the program starts (hooks, the plan picture, the cue clock, a stand-in tool) is
// not running state: the program's reset leaves each of them installed, and taking one back
// gives the built-in behaviour again.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cad/picking/pick_cables.h"
#include "cad/picking/pick_positions.h"
#include "cad/placing/attributewindows.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clickdispatch.h"
#include "cad/tools/drawtools.h"
#include "cad/tools/plotkeys.h"
#include "cad/tools/plottool.h"
#include "cad/tools/pointertracking.h"
#include "cad/tools/tool_copy.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolregistry.h"
#include "cad/tools/unit_tools.h"
#include "cues/playback.h"
#include "model/currentstate.h"
#include "platform/surface/recordingsurface.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redraw/scene3dhook.h"
#include "render/redrawhooks.h"
#include "shell/programstate.h"

namespace {

struct WiringCase {
    const char* what;
    // Installs a value other than the built-in one and gives back what puts the old one back.
    std::function<std::function<void()>()> install;
    // True while the value the case installs is the one in place.
    std::function<bool()> installed;
};

// A registration routine of a hook table (Set...Hooks, returning the table it replaces): the case
// installs `member` alone; a look at the table in place registers it once more.
template <class Hooks, class F>
WiringCase HookTableCase(const char* what, Hooks (*set)(Hooks), F Hooks::*member) {
    using R = typename F::result_type;
    return {what,
            [set, member] {
                Hooks hooks;
                hooks.*member = [](auto&&...) -> R { return R(); };
                auto previous = std::make_shared<Hooks>(set(std::move(hooks)));
                return std::function<void()>([set, previous] { set(std::move(*previous)); });
            },
            [set, member] {
                Hooks inPlace = set(Hooks{});
                const bool on = static_cast<bool>(inPlace.*member);
                set(std::move(inPlace));
                return on;
            }};
}

// A registration routine of one function (Set...Hook, returning the function it replaces),
// with the route that calls it.
template <class F>
WiringCase HookCase(const char* what, F (*set)(F), std::function<void()> route) {
    auto calls = std::make_shared<int>(0);
    return {what,
            [set, calls] {
                auto previous = std::make_shared<F>(set([calls](auto&&...) { ++*calls; }));
                return std::function<void()>([set, previous] { set(std::move(*previous)); });
            },
            [calls, route] {
                const int before = *calls;
                route();
                return *calls > before;
            }};
}

// A stand-in for a tool, as the window's route tests install one.
template <int16_t code>
class ProbeTool final : public PlotTool {
  public:
    int16_t Code() const override { return code; }
};

using LabelTestFunction = int16_t (*)(int32_t, int32_t, float, float);

const std::vector<WiringCase>& Cases() {
    static ProbeTool<kToolMove> editProbe;
    static ProbeTool<kDrawText> drawProbe;
    static RecordingSurface plan;
    static SteppedCueClock clock;
    static const std::vector<WiringCase> cases = {
        {"instrument label test",
         [] {
             auto previous = std::make_shared<InstrumentLabelTest>(SetInstrumentLabelTest(
                 [](int32_t, int32_t, float, float) -> int16_t { return 3; }));
             return std::function<void()>(
                 [previous] { SetInstrumentLabelTest(std::move(*previous)); });
         },
         [] {
             InstrumentLabelTest inPlace = SetInstrumentLabelTest({});
             // The program's own test is a plain function; the installed one is not.
             const bool on = inPlace.target<LabelTestFunction>() == nullptr;
             SetInstrumentLabelTest(std::move(inPlace));
             return on;
         }},
        HookCase("3D view's cable rebuild", &SetRefresh3DCableHook,
                 [] {
                     auto inPlace = SetRefresh3DCableHook({});
                     if (inPlace) inPlace(1);
                     SetRefresh3DCableHook(std::move(inPlace));
                 }),
        HookTableCase("attribute windows", &SetAttributeWindowHooks,
                      &AttributeWindowHooks::LoadRulerAttributeForm),
        HookTableCase("placement windows", &SetPlacementWindowHooks,
                      &PlacementWindowHooks::ShowPrompt),
        HookTableCase("click dispatcher's window", &SetClickWindowHooks,
                      &ClickWindowHooks::DeltaPosition),
        HookTableCase("draw tools' windows", &SetDrawToolWindowHooks,
                      &DrawToolWindowHooks::SelectImage),
        HookTableCase("pointer tracking", &SetPointerTrackingHooks,
                      &PointerTrackingHooks::SetPanelText),
        HookTableCase("copy tool's window", &SetCopyToolWindowHooks,
                      &CopyToolWindowHooks::ArrayCopy),
        HookTableCase("plot keys", &SetPlotKeyHooks, &PlotKeyHooks::ShowZoomLevel),
        HookTableCase("unit tools' windows", &SetUnitToolWindowHooks,
                      &UnitToolWindowHooks::ShowBeamWindow),
        HookTableCase("finishing routines' windows", &SetFinishWindowHooks,
                      &FinishWindowHooks::ChooseAttributesTool),
        {"stand-in edit tool",
         [] {
             const PlotTool* previous = ReplaceEditTool(&editProbe);
             return std::function<void()>([previous] { ReplaceEditTool(previous); });
         },
         [] { return FindEditTool(kToolMove) == &editProbe; }},
        {"stand-in draw tool",
         [] {
             const PlotTool* previous = ReplaceDrawTool(&drawProbe);
             return std::function<void()>([previous] { ReplaceDrawTool(previous); });
         },
         [] { return FindDrawTool(kDrawText) == &drawProbe; }},
        {"cue clock",
         [] {
             CueClock* previous = SetCueClock(&clock);
             return std::function<void()>([previous] { SetCueClock(previous); });
         },
         [] { return &CurrentCueClock() == &clock; }},
        HookTableCase("cue editor", &SetCueEditorHooks, &CueEditorHooks::DrawLevelInfo),
        {"plan picture",
         [] {
             Surface* previous = SetPlanPicture(&plan);
             return std::function<void()>([previous] { SetPlanPicture(previous); });
         },
         [] { return PlanPicture() == &plan; }},
        HookTableCase("plan redraw routines", &SetPlanRedrawHooks, &PlanRedrawHooks::RedrawGroup),
        HookCase("3D view's node routine", &SetNode3DHook, [] { Build3DPosition(1); }),
        HookCase("3D view's scene builder", &SetBuild3DSceneHook, [] { Build3DScene(); }),
    };
    return cases;
}

TEST(ProgramWiringTest, TheProgramsResetLeavesWhatTheWindowsInstalled) {
    ResetProgramState();
    for (const WiringCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.installed()) << "the built-in value is in place at first";
        const std::function<void()> restore = c.install();
        ASSERT_TRUE(c.installed());
        ResetProgramState();
        EXPECT_TRUE(c.installed());
        restore();
        EXPECT_FALSE(c.installed()) << "taken back, the built-in value is in place again";
    }
    ResetProgramState();
}

}  // namespace
