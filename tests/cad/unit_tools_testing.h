#pragma once
// The design and the drawing window's side for the tests of the instrument, rigging, cable,
// beam, focus, assigning and group tools: the placing tests' small design (placing_testing.h)
// with a recording plan picture installed, the prompts the tools show, the calls into the 3D
// view with their colours, and the View menu's check marks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cad/placing/placementstate.h"
#include "cad/tools/unit_tools.h"
#include "model/editingstate.h"
#include "model/programvalues.h"
#include "placing_testing.h"
#include "platform/surface/recordingsurface.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace unittools {

// The test installs the plan picture, collects the prompts and the 3D calls, and answers the
// View menu: plan shown, the 3D view while `threeD` is true.
class ToolTest : public ::testing::Test {
  protected:
    // May run again inside a test to start a case afresh.
    void SetUp() override {
        placetest::SetUp();
        UnitsPerFoot = 12;
        prompts.clear();
        calls3D.clear();
        redrawn.clear();
        threeD = false;
        plan.ClearRecords();
        PlacementWindowHooks hooks;
        hooks.ShowPrompt = [this](const std::string& text) { prompts.push_back(text); };
        PlanRedrawHooks redraws;
        redraws.RedrawPlot = [this](int16_t p, int16_t s, int16_t f, int16_t t) {
            redrawn.push_back({p, s, f, t});
        };
        Surface* oldPlan = SetPlanPicture(&plan);
        PlacementWindowHooks oldHooks = SetPlacementWindowHooks(hooks);
        auto oldView = SetDisplayViewCheckedHook([this](int index) -> int16_t {
            if (index == 3) return threeD ? -1 : 0;
            return index == 0 ? -1 : 0;
        });
        auto old3D = SetNode3DHook([this](const Node3DCall& c) { calls3D.push_back(c); });
        PlanRedrawHooks oldRedraws = SetPlanRedrawHooks(redraws);
        SetUnitToolWindowHooks({});
        if (installed_) return;  // keep what was there before the test
        installed_ = true;
        previousPlan_ = oldPlan;
        previousHooks_ = std::move(oldHooks);
        previousView_ = std::move(oldView);
        previous3D_ = std::move(old3D);
        previousRedraws_ = std::move(oldRedraws);
    }
    void TearDown() override {
        SetPlanPicture(previousPlan_);
        SetPlacementWindowHooks(previousHooks_);
        SetDisplayViewCheckedHook(previousView_);
        SetNode3DHook(previous3D_);
        SetPlanRedrawHooks(previousRedraws_);
        SetUnitToolWindowHooks({});
    }
    std::string LastPrompt() const { return prompts.empty() ? std::string() : prompts.back(); }
    std::vector<std::string> Routines3D() const {
        std::vector<std::string> names;
        for (const Node3DCall& c : calls3D) names.emplace_back(c.routine);
        return names;
    }

    RecordingSurface plan;
    std::vector<std::string> prompts;
    std::vector<Node3DCall> calls3D;
    std::vector<std::vector<int16_t>> redrawn;
    bool threeD = false;

  private:
    bool installed_ = false;
    Surface* previousPlan_ = nullptr;
    PlacementWindowHooks previousHooks_;
    std::function<int16_t(int)> previousView_;
    std::function<void(const Node3DCall&)> previous3D_;
    PlanRedrawHooks previousRedraws_;
};

// A live instrument of fixture type 1 on drawing 1, layer 1 (symbol 1 is 10 by 16 about it).
inline int32_t AddUnit(float x, float y, int16_t holder = 0) {
    Instrument u = cadtest::Item<Instrument>();
    u.Type = VariantValue(1);
    u.X = x, u.Y = y;
    u.HolderNumber = holder;
    u.Number = "1";
    return cadtest::Add(Instruments, u);
}

// Gives symbol 1 (the fixture types' symbol) a box of 10 by 16 about the unit.
inline void GiveUnitsABody() {
    SymbolDefinition& s = SymbolLibrary(1);
    s.MinX = -5, s.MaxX = 5, s.MinY = -8, s.MaxY = 8;
}

}  // namespace unittools
