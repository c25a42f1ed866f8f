// The plan's mouse and keys reach the registered tool object of the running tool: a probe put
// in place of a tool in the registry receives the press the window routes, the pointer moves of
// its step, the right button and the keys; the tool it stands in for is not run.
#include <vector>

#include "cad/tools/toolregistry.h"
#include "cad/tools/toolstate.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "testing/plot_clicks.h"

namespace {

struct Calls {
    std::vector<ClickRoute> presses;
    float x = 0, y = 0;
    int previews = 0, rightButtons = 0, keys = 0;
};

template <class Base>
class Probe final : public Base {
  public:
    Probe(int16_t code, Calls& calls) : code_(code), calls_(calls) {}
    int16_t Code() const override { return code_; }
    void Press(ClickRoute route, int16_t, float& x, float& y) const override {
        calls_.presses.push_back(route);
        calls_.x = x, calls_.y = y;
        ToolStep = 2;  // a step runs: the next moves preview
    }
    void Preview(Surface&, float&, float&) const override { ++calls_.previews; }
    int16_t RightButton(float, float) const override {
        ++calls_.rightButtons;
        ToolStep = 0;
        return 1;
    }
    bool KeyUp(int16_t, int16_t) const override {
        ++calls_.keys;
        return true;
    }

  private:
    int16_t code_;
    Calls& calls_;
};

class ToolRegistryWindowTest : public plotclicks::PlotClicksTest {
  protected:
    void TearDown() override {
        ReplaceDrawTool(nullptr);
        ReplaceEditTool(nullptr);
        plotclicks::PlotClicksTest::TearDown();
    }
};

TEST_F(ToolRegistryWindowTest, ADrawToolsObjectTakesThePlansMouseAndKeys) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    Calls calls;
    const Probe<DrawToolObject> probe(kDrawRuler, calls);
    ReplaceDrawTool(&probe);
    const int32_t rulers = Rulers.IsCreated() ? Rulers.UBound() : 0;
    cad->mnuDrawTool_Click(kDrawRuler);
    MoveAndClick(300, 250);
    ASSERT_EQ(calls.presses, std::vector<ClickRoute>{ClickRoute::Ruler});
    EXPECT_NEAR(calls.x, 300, 2);
    EXPECT_NEAR(calls.y, 250, 2);
    EXPECT_EQ(Rulers.IsCreated() ? Rulers.UBound() : 0, rulers) << "the ruler tool did not run";
    MoveTo(320, 260, 2);
    EXPECT_EQ(calls.previews, 2) << "each move of the running step";
    ClickAt(320, 260, Qt::RightButton);
    EXPECT_EQ(calls.rightButtons, 1);
    EXPECT_EQ(ToolStep, 0);
    MoveTo(330, 270);
    EXPECT_EQ(calls.previews, 2) << "no step runs: no preview";
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(calls.keys, 1);
}

TEST_F(ToolRegistryWindowTest, AnEditToolsObjectTakesThePress) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    Calls calls;
    const Probe<EditToolObject> probe(kToolRotate, calls);
    ReplaceEditTool(&probe);
    cad->EditTool_Click(kToolRotate);
    MoveAndClick(200, 300);
    MoveTo(220, 300);
    MoveAndClick(240, 300);
    EXPECT_EQ(calls.presses,
              (std::vector<ClickRoute>{ClickRoute::RotatePick, ClickRoute::RotateLater}));
    EXPECT_GT(calls.previews, 0);
    // Another edit tool is not the probe's.
    cad->EditTool_Click(kToolMove);
    MoveAndClick(200, 300);
    EXPECT_EQ(calls.presses.size(), 2U);
}

}  // namespace
