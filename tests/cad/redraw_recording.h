#pragma once
// Fixtures of the placing state that record what the plan asks to redraw: the groups it
// highlights, or how often the symbol editor is drawn again.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "cad_testing.h"
#include "model/plot_instrument.h"
#include "model/plot_tables.h"
#include "model/plot_values.h"
#include "model/programvalues.h"
#include "placing_testing.h"
#include "render/redrawhooks.h"

namespace placetest {

// Every group redrawn, with its highlight, and instruments added by hand.
class GroupRedrawsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        placetest::SetUp();
        PlanRedrawHooks hooks;
        hooks.RedrawGroup = [this](int32_t g, int16_t h) { groupRedraws.push_back({g, h}); };
        previous_ = SetPlanRedrawHooks(hooks);
    }
    void TearDown() override { SetPlanRedrawHooks(previous_); }
    // A unit of fixture type 1 at (x, y), focused on itself, in `group`, hung on `holder`.
    static int32_t Unit(float x, float y, int32_t group, int16_t holder = 0) {
        Instrument u = cadtest::Item<Instrument>(1, 1, group);
        u.X = x, u.Y = y, u.FocusX = x, u.FocusY = y, u.HolderNumber = holder;
        u.Type = VariantValue(1);
        return cadtest::Add(Instruments, u);
    }
    std::vector<std::pair<int32_t, int16_t>> groupRedraws;

  private:
    PlanRedrawHooks previous_;
};

// Twelve units to the foot, and how often the symbol editor is drawn again.
class EditorRedrawsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        placetest::SetUp();
        UnitsPerFoot = 12;
        PlanRedrawHooks hooks;
        hooks.RedrawSymbolEditor = [this](int16_t, int16_t, int16_t, int16_t) { ++editorRedraws; };
        previous_ = SetPlanRedrawHooks(hooks);
    }
    void TearDown() override { SetPlanRedrawHooks(previous_); }
    int editorRedraws = 0;

  private:
    PlanRedrawHooks previous_;
};

}  // namespace placetest
