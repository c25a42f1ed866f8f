#pragma once
// A fixture for the draw tools and the Move tool's put-downs: the small placing design, a
// recording plan picture, the prompt panel's texts, the full redraws asked for and the 3D calls.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "cad/placing/placementstate.h"
#include "model/editingstate.h"
#include "model/preferences_project.h"
#include "placing_testing.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"

namespace drawtest {

class DrawToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        placetest::SetUp();
        UnitsPerFoot = 12;
        MoveColor = 0x00C8FF;
        plan.Scale(-500, -500, 500, 500);
        plan.SetBackColor(0xFFFFFF);
        previousPlan_ = SetPlanPicture(&plan);
        PlacementWindowHooks hooks = RegisteredPlacementWindowHooks();
        previousPlacement_ = hooks;
        hooks.ShowPrompt = [this](const std::string& text) { prompts.push_back(text); };
        SetPlacementWindowHooks(hooks);
        PlanRedrawHooks redraws;
        redraws.RedrawPlot = [this](int16_t p, int16_t, int16_t, int16_t) {
            fullRedraws.push_back(p);
        };
        redraws.RedrawGroup = [this](int32_t g, int16_t h) { groupRedraws.push_back({g, h}); };
        previousRedraws_ = SetPlanRedrawHooks(redraws);
        previousViews_ = SetDisplayViewCheckedHook({});
    }
    void TearDown() override {
        SetDisplayViewCheckedHook(previousViews_);
        SetPlanRedrawHooks(previousRedraws_);
        SetPlacementWindowHooks(previousPlacement_);
        SetPlanPicture(previousPlan_);
    }

    std::string LastPrompt() const { return prompts.empty() ? std::string() : prompts.back(); }
    static std::string Text(int32_t id) { return LoadResString(id); }

    // The figures drawn with the XOR pen since the last call, each as a text.
    std::vector<std::string> XorFigures() {
        std::vector<std::string> figures;
        for (const SurfaceRecord& r : plan.Records())
            if (r.state.drawMode == Surface::vbXorPen) figures.push_back(Describe(r));
        plan.ClearRecords();
        return figures;
    }
    // True when every XOR figure of `figures` appears an even number of times, so that the
    // picture is as it was where they were drawn.
    static ::testing::AssertionResult Balanced(const std::vector<std::string>& figures) {
        std::map<std::string, int> count;
        for (const std::string& f : figures) ++count[f];
        for (const auto& [figure, n] : count)
            if (n % 2 != 0)
                return ::testing::AssertionFailure()
                       << "left on the plan: " << figure << " (drawn " << n << " times)";
        return ::testing::AssertionSuccess();
    }
    static std::string Describe(const SurfaceRecord& r) {
        const char* kind = r.op == SurfaceOp::Line     ? "line"
                           : r.op == SurfaceOp::Box    ? "box"
                           : r.op == SurfaceOp::Circle ? "circle"
                                                       : "other";
        char buf[200];
        if (r.op == SurfaceOp::Circle && r.circle.arc)
            std::snprintf(buf, sizeof buf, "arc %.3f,%.3f r%.3f %.4f-%.4f", r.circle.x, r.circle.y,
                          r.circle.radius, r.circle.start, r.circle.end);
        else if (r.op == SurfaceOp::Circle)
            std::snprintf(buf, sizeof buf, "%s %.3f,%.3f r%.3f a%.3f", kind, r.circle.x, r.circle.y,
                          r.circle.radius, r.circle.aspect);
        else
            std::snprintf(buf, sizeof buf, "%s %.3f,%.3f %.3f,%.3f", kind, r.x1, r.y1, r.x2, r.y2);
        return buf;
    }

    RecordingSurface plan;
    std::vector<std::string> prompts;
    std::vector<int16_t> fullRedraws;
    std::vector<std::pair<int32_t, int16_t>> groupRedraws;

  private:
    Surface* previousPlan_ = nullptr;
    PlacementWindowHooks previousPlacement_;
    PlanRedrawHooks previousRedraws_;
    std::function<int16_t(int)> previousViews_;
};

}  // namespace drawtest
