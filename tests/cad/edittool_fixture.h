#pragma once
// The frame of an edit tool's tests: a fresh small plot with the tool chosen, a recording plan
// picture 400 units square about the origin, the prompts and the plot redraws recorded, and the
// shown views answered by ViewShown. The hooks of the program are put back afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cad/placing/placementstate.h"
#include "model/editingstate.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"

class EditToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Fresh();
        plan.Scale(-200, -200, 400, 400);
        previousPicture_ = SetPlanPicture(&plan);
        PlacementWindowHooks hooks;
        hooks.ShowPrompt = [this](const std::string& text) { prompts.push_back(text); };
        previousHooks_ = SetPlacementWindowHooks(hooks);
        PlanRedrawHooks redraws;
        redraws.RedrawPlot = [this](int16_t p, int16_t s, int16_t f, int16_t d) {
            plotRedraws.push_back({p, s, f, d});
        };
        AddRedrawHooks(redraws);
        previousRedraws_ = SetPlanRedrawHooks(redraws);
        previousViews_ = SetDisplayViewCheckedHook([this](int index) { return ViewShown(index); });
    }
    void TearDown() override {
        SetDisplayViewCheckedHook(previousViews_);
        SetPlanRedrawHooks(previousRedraws_);
        SetPlacementWindowHooks(previousHooks_);
        SetPlanPicture(previousPicture_);
    }
    // A new small plot with the tool chosen.
    virtual void Fresh() = 0;
    // Whether view `index` (0 plan ... 3 the 3D view) is shown: -1 or 0.
    virtual int16_t ViewShown(int index) = 0;
    // Further redraws a test records.
    virtual void AddRedrawHooks(PlanRedrawHooks&) {}

    RecordingSurface plan;
    std::vector<std::string> prompts;
    std::vector<std::vector<int16_t>> plotRedraws;

  private:
    Surface* previousPicture_ = nullptr;
    PlacementWindowHooks previousHooks_;
    PlanRedrawHooks previousRedraws_;
    std::function<int16_t(int)> previousViews_;
};
