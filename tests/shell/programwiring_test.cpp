// What the windows install in the drawing tools, the picking and placing, the redraws and cue
// playback, the model, the attribute panel, the data editor, the reports and the file code when
// the program starts (hooks, the plan picture, the cue clock, a stand-in tool, the fonts and the
// information window, the report date, a fault of the atomic writer) is not running state: the
// program's reset leaves each of them installed, and taking one back gives the built-in
// behaviour again.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "attributes/linestyles.h"
#include "attributes/propertygrid.h"
#include "attributes/propertygrid_click.h"
#include "base/atomicfile.h"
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
#include "dataedit/dataeditorhooks.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/fonts_check.h"
#include "model/stats_infowindow.h"
#include "platform/surface/recordingsurface.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redraw/scene3dhook.h"
#include "render/redrawhooks.h"
#include "reports/reportfurniture.h"
#include "shell/programstate.h"
#include "storage/plotfile.h"
#include "storage/startlibrary.h"
#include "storage/storagewiring.h"

namespace {

// Pairs a way to put a probe into one registration with a way to ask whether it is there, so a
// single loop can test hooks of very different shapes. `install` returns a closure that keeps the
// replaced value and puts it back, and `installed` is asked four times per case: before
// installing, after it, after the program's reset and after the restore. Because it is asked
// repeatedly, `installed` must leave the registration as it found it. Two templates below build
// the regular cases, and the table in Cases() spells out the ones that need their own check.
struct WiredHook {
    // Printed as the trace of a failing case. It is a bare pointer kept in a static table, so it
    // has to be a string literal or something that lives as long.
    const char* what;
    // Installs a value other than the built-in one and gives back what puts the old one back.
    std::function<std::function<void()>()> install;
    // True while the value the case installs is the one in place.
    std::function<bool()> installed;
};

// A registration routine of a hook table (Set...Hooks, returning the table it replaces): the case
// installs `member` alone; a look at the table in place registers it once more.
template <class Hooks, class F>
WiredHook HookTableCase(const char* what, Hooks (*set)(Hooks), F Hooks::*member) {
    using R = typename F::result_type;
    // Both closures capture by value, since they are stored in the case and run long after this
    // function has returned.
    return {what,
            [set, member] {
                // A default-made table with one member filled is enough: the check looks at that
                // member and at no other.
                Hooks hooks;
                // The generic parameter pack accepts whatever signature the member has, and `R()`
                // is a valid return for void as well as for value types, so one probe fits each
                // table.
                hooks.*member = [](auto&&...) -> R { return R(); };
                // The old table is held through a shared pointer because the closure's captures
                // are const when it is called; the pointed-to table can still be moved from.
                auto previous = std::make_shared<Hooks>(set(std::move(hooks)));
                // Moves the saved table out, so the restore is good for one call. A second call
                // would register a moved-from table.
                return std::function<void()>([set, previous] { set(std::move(*previous)); });
            },
            [set, member] {
                // The table is read through its setter: an empty one is swapped in for a moment,
                // the one in place comes out, and it goes back below.
                Hooks inPlace = set(Hooks{});
                // Read before the table is moved back, as a moved-from member no longer tells. It
                // is true for any filled member, not just the probe, so the case needs a member
                // that is empty by default.
                const bool on = static_cast<bool>(inPlace.*member);
                set(std::move(inPlace));
                return on;
            }};
}

// A registration routine of one function (Set...Hook, returning the function it replaces),
// with the route that calls it.
template <class F>
WiredHook HookCase(const char* what, F (*set)(F), std::function<void()> route) {
    // The count is shared by the installed probe and the check, which are separate closures.
    auto calls = std::make_shared<int>(0);
    return {what,
            [set, calls] {
                // The probe returns nothing, so this template fits hooks with a void result.
                auto previous = std::make_shared<F>(set([calls](auto&&...) { ++*calls; }));
                return std::function<void()>([set, previous] { set(std::move(*previous)); });
            },
            [calls, route] {
                // The count is not cleared between checks, so only its growth matters: the second
                // look may start at 1 and passes when the route makes it 2.
                const int before = *calls;
                // Goes through the program's own call to the hook. With the built-in value in
                // place the probe is not reached, the count stands still and the case reads as not
                // installed.
                route();
                return *calls > before;
            }};
}

// A stand-in for a tool, as the window's route tests install one.
template <int16_t code>
class ProbeTool final : public PlotTool {
  public:
    // The probe answers with the code it was instantiated for, the same one its case later passes
    // to the find routine.
    int16_t Code() const override { return code; }
};

using LabelTestFunction = int16_t (*)(int32_t, int32_t, float, float);

// A stand-in for the information window and for the toolkit's fonts.
class ProbePresenter final : public InfoWindowPresenter {
  public:
    void ShowInfoWindow(const std::optional<std::string>&) override { ++shown; }
    // Grows with each showing and is not set back; the case compares it before and after a call.
    int shown = 0;
};
class ProbeFonts final : public FontServices {
  public:
    int32_t FontCount() const override { return 1; }
    std::string Fonts(int32_t) const override { return "Probe Sans"; }
    std::string ChooseFontName(int32_t) override { return {}; }
};
// A named function rather than a lambda, so that the case can recognise it by its address.
void ProbeRefill() {}
// The case compares this function's address and does not call it, so the returned number plays no
// part in the check.
int16_t ProbeLegacySymbolReader() {
    return 7;
}
// Fails whichever step it is asked about, so the writer is already refused in Begin.
int ProbeWriteFault(AtomicWriteStep) {
    return EIO;
}

// A registration routine that hands back what it replaces: the value in place is looked at by
// taking it out and putting it back.
template <class F>
bool InPlace(F (*set)(F)) {
    // The registration is empty between this line and the one that puts the value back, so nothing
    // that calls the hook may run in between.
    F inPlace = set(F{});
    // Tells that some function is in place, not which one. That suffices where the built-in value
    // is an empty function.
    const bool on = static_cast<bool>(inPlace);
    set(std::move(inPlace));
    return on;
}

// The table is built on the first call and kept for the whole run.
const std::vector<WiredHook>& Cases() {
    // The probes are static because the registrations and the checks refer to them by address, and
    // the capture-free lambdas below can name them only if they have static storage.
    static ProbeTool<kToolMove> editProbe;
    static ProbeTool<kDrawText> drawProbe;
    static RecordingSurface plan;
    static SteppedCueClock clock;
    static ProbePresenter presenter;
    static ProbeFonts fonts;
    static const std::vector<WiredHook> cases = {
        {"instrument label test",
         [] {
             auto previous = std::make_shared<InstrumentLabelTest>(SetInstrumentLabelTest(
                 [](int32_t, int32_t, float, float) -> int16_t { return 3; }));
             return std::function<void()>(
                 [previous] { SetInstrumentLabelTest(std::move(*previous)); });
         },
         [] {
             // `target` gives a pointer only when the stored callable has exactly the type asked
             // for. The lambda installed above has a closure type of its own, so it yields null
             // even though it could convert to this function pointer. An empty function would
             // yield null too, so the first check of the test relies on the program's plain
             // function being registered.
             InstrumentLabelTest inPlace = SetInstrumentLabelTest({});
             // The program's own test is a plain function; the installed one is not.
             const bool on = inPlace.target<LabelTestFunction>() == nullptr;
             SetInstrumentLabelTest(std::move(inPlace));
             return on;
         }},
        HookCase("3D view's cable rebuild", &SetRefresh3DCableHook,
                 [] {
                     auto inPlace = SetRefresh3DCableHook({});
                     // Calling an empty std::function throws, and the hook may be empty while the
                     // built-in value is in place.
                     if (inPlace) inPlace(1);
                     // Put back after the call, so the next look finds the same hook again.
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
             // The setter deals in pointers it does not take over: the probe is a static object,
             // and the old clock is kept only as an address.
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
        {"information window",
         [] {
             InfoWindowPresenter* previous = SetInfoWindowPresenter(&presenter);
             return std::function<void()>([previous] { SetInfoWindowPresenter(previous); });
         },
         [] {
             // ShowInfoWindow has no result to look at here, so the probe's count shows whether
             // the call arrived.
             const int before = presenter.shown;
             ShowInfoWindow();
             return presenter.shown > before;
         }},
        {"fonts",
         [] {
             FontServices* previous = SetFontServices(&fonts);
             return std::function<void()>([previous] { SetFontServices(previous); });
         },
         [] { return &CurrentFontServices() == &fonts; }},
        {"drawing window's View menu checks",
         [] {
             // Answers -1 for view 3 and 0 for others, so the check on view 3 sees a value that
             // came from this function.
             auto previous = std::make_shared<std::function<int16_t(int)>>(
                 SetDisplayViewCheckedHook([](int view) { return int16_t(view == 3 ? -1 : 0); }));
             return std::function<void()>(
                 [previous] { SetDisplayViewCheckedHook(std::move(*previous)); });
         },
         [] { return DisplayViewChecked(3) == -1; }},
        {"attribute panel's link",
         [] {
             const AttributePanelLink previous = SetAttributePanelLink({&ProbeRefill});
             return std::function<void()>([previous] { SetAttributePanelLink(previous); });
         },
         [] {
             // The link comes out by registering an empty one and is put back before its Refill
             // address is compared, so the check changes nothing.
             const AttributePanelLink inPlace = SetAttributePanelLink({});
             SetAttributePanelLink(inPlace);
             return inPlace.Refill == &ProbeRefill;
         }},
        {"attribute panel's window",
         [] {
             // Copied before the setter runs, since the old pair is read from the live hooks and
             // would be overwritten by the next line.
             auto previous = std::make_shared<AttributePanelWiring>(AttributePanelHooks());
             SetAttributePanelHooks([] {}, [] {});
             return std::function<void()>(
                 [previous] { SetAttributePanelHooks(previous->prepare, previous->shown); });
         },
         [] { return AttributePanelHooks().prepare && AttributePanelHooks().shown; }},
        {"attribute panel's pictures",
         [] {
             auto previous =
                 std::make_shared<PropertyGridData::PictureFactory>(AttributePanel().NewPicture);
             // Sizes are divided as integers: 150 by 75 makes a surface of 10 by 5, and anything
             // under 15 becomes 0. The check only asks whether a factory is set and does not call
             // it.
             AttributePanel().NewPicture = [](int32_t w, int32_t h) -> std::unique_ptr<Surface> {
                 return std::make_unique<RecordingSurface>(w / 15, h / 15);
             };
             return std::function<void()>(
                 [previous] { AttributePanel().NewPicture = std::move(*previous); });
         },
         [] { return static_cast<bool>(AttributePanel().NewPicture); }},
        HookTableCase("panel click editor's windows", &SetPanelEditHooks,
                      &PanelEditHooks::ViewChecked),
        {"line styles window",
         [] {
             auto previous = std::make_shared<LineStylesWindow>(
                 SetLineStylesWindow([](int16_t, bool, bool) { return false; }));
             return std::function<void()>(
                 [previous] { SetLineStylesWindow(std::move(*previous)); });
         },
         [] { return InPlace(&SetLineStylesWindow); }},
        {"data editor's opener",
         [] {
             auto previous = std::make_shared<std::function<void()>>(SetDataEditorOpener([] {}));
             return std::function<void()>(
                 [previous] { SetDataEditorOpener(std::move(*previous)); });
         },
         [] { return InPlace(&SetDataEditorOpener); }},
        {"report date",
         [] {
             auto previous = std::make_shared<std::function<std::string()>>(
                 SetReportDateSource([] { return std::string("1/2/2030"); }));
             return std::function<void()>(
                 [previous] { SetReportDateSource(std::move(*previous)); });
         },
         [] { return ReportDateText() == "1/2/2030"; }},
        {"drawing window's part of a file pass",
         [] {
             auto previous = std::make_shared<PlotFileWindowHooks>(DrawingWindowFileHooks());
             // Changes one member of the live hooks and leaves the others in place; the restore
             // writes back the whole copy.
             DrawingWindowFileHooks().gridChecked = [] { return int16_t{-1}; };
             return std::function<void()>(
                 [previous] { DrawingWindowFileHooks() = std::move(*previous); });
         },
         [] { return static_cast<bool>(DrawingWindowFileHooks().gridChecked); }},
        {"legacy symbol file reader",
         [] {
             // The address itself is captured, so this restore needs no shared pointer.
             auto previous = StorageHooks().legacySymbolFileReader;
             StorageHooks().legacySymbolFileReader = &ProbeLegacySymbolReader;
             return std::function<void()>(
                 [previous] { StorageHooks().legacySymbolFileReader = previous; });
         },
         [] { return StorageHooks().legacySymbolFileReader == &ProbeLegacySymbolReader; }},
        {"windows' refill after a design is opened",
         [] {
             auto previous = StorageHooks().designOpened;
             StorageHooks().designOpened = [] {};
             return std::function<void()>([previous] { StorageHooks().designOpened = previous; });
         },
         [] { return static_cast<bool>(StorageHooks().designOpened); }},
        {"atomic writer's fault",
         [] {
             SetAtomicWriteFaultForTesting(&ProbeWriteFault);
             // The setter's old value is not kept here: the restore goes back to null, meaning no
             // fault.
             return std::function<void()>([] { SetAtomicWriteFaultForTesting(nullptr); });
         },
         [] {
             const std::string path = ::testing::TempDir() + "darvello_wiring_fault.txt";
             bool refused = false;
             {
                 // The inner scope destroys the writer before the path is removed, so it is
                 // finished with the file by then.
                 AtomicFileWriter writer;
                 // The writer is really started: with the fault in place Begin fails, without it
                 // Begin succeeds and the case reads as not installed.
                 refused = !writer.Begin(path);
             }
             // The result is ignored, as there may be no file at that path.
             std::remove(path.c_str());
             return refused;
         }},
    };
    return cases;
}

TEST(ProgramWiringTest, TheProgramsResetLeavesWhatTheWindowsInstalled) {
    ResetProgramState();
    for (const WiredHook& c : Cases()) {
        SCOPED_TRACE(c.what);
        // Guards the later checks: if the case already read as installed here, finding it
        // installed after the reset would prove nothing.
        ASSERT_FALSE(c.installed()) << "the built-in value is in place at first";
        const std::function<void()> restore = c.install();
        ASSERT_TRUE(c.installed());
        // The step under test, run while only this case's probe is in place, as each case is
        // restored before the next begins.
        ResetProgramState();
        EXPECT_TRUE(c.installed());
        restore();
        // Shows that the restore worked and also that the check can still come out false after the
        // reset.
        EXPECT_FALSE(c.installed()) << "taken back, the built-in value is in place again";
    }
    // The checks above run real program routines, such as the scene build and the information
    // window, so the running state is reset once more for whatever test follows.
    ResetProgramState();
}

}  // namespace
