#pragma once
// A fixture for the move tool's put-down tests: the small placing design (drawing 1, fixture
// types 1 conventional and 2 moving, gels R02 and L201), a recording plan picture, the prompt
// panel, the group redraws and the 3D view's calls recorded, every question answered by script.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "model/editingstate.h"
#include "model/preferences_display.h"
#include "placing_testing.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"
#include "testing/scripted_ui.h"

namespace movetest {

class PutDownTest : public ::testing::Test {
  protected:
    void SetUp() override {
        placetest::SetUp();
        UnitsPerFoot = 12;
        DisplayPreferences(1).NOTONPIPE = 0;
        ShowInstrumentsColored = 0;
        plan.SetBackColor(0xFFFFFF);
        previousPicture_ = SetPlanPicture(&plan);
        PlanRedrawHooks hooks;
        hooks.RedrawGroup = [this](int32_t g, int16_t h) { groupRedraws.emplace_back(g, h); };
        previousHooks_ = SetPlanRedrawHooks(hooks);
        PlacementWindowHooks window;
        window.ShowPrompt = [this](const std::string& text) { prompts.push_back(text); };
        previousWindow_ = SetPlacementWindowHooks(window);
        previousView_ = SetDisplayViewCheckedHook(
            [this](int index) { return int16_t(index == 3 && threeD ? -1 : 0); });
        EditTool = 2;
    }
    void TearDown() override {
        SetDisplayViewCheckedHook(previousView_);
        SetPlacementWindowHooks(previousWindow_);
        SetPlanRedrawHooks(previousHooks_);
        SetPlanPicture(previousPicture_);
    }

    // Every put-down ends the same way: the next click picks again, with the move prompt.
    void ExpectMoveToolReady() {
        EXPECT_EQ(ToolStep, 0);
        ASSERT_FALSE(prompts.empty());
        EXPECT_EQ(prompts.back(), "Select item to Move");
    }

    // The group's redraws after a put-down of one of its members: after a No the group is shown
    // highlighted again, and with Ctrl alone (shift 2), which moves the member without its
    // group, the group is redrawn once, plain.
    void ExpectGroupRedrawsAfterPutDown(int32_t group, int answer, int16_t shift) {
        if (answer == vbNo) {
            ASSERT_FALSE(groupRedraws.empty());
            EXPECT_EQ(groupRedraws.back(), std::make_pair(group, int16_t{-1}));
        }
        if (shift == 2) {
            ASSERT_EQ(groupRedraws.size(), 1u);
            EXPECT_EQ(groupRedraws[0], std::make_pair(group, int16_t{0}));
        }
    }

    RecordingSurface plan;
    ScriptedUi ui;
    placetest::Recorded3D recorded3D;
    bool threeD = false;
    std::vector<std::pair<int32_t, int16_t>> groupRedraws;
    std::vector<std::string> prompts;

  private:
    Surface* previousPicture_ = nullptr;
    PlanRedrawHooks previousHooks_;
    PlacementWindowHooks previousWindow_;
    std::function<int16_t(int)> previousView_;
};

}  // namespace movetest
