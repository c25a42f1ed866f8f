// The circle tool: the first click gives the centre, the second the radius.
#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolstate.h"

namespace {

// Holds no data of its own: ToolStep carries the progress from click to click.
class CircleTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawCircle; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        // Each press brings one route, so at most one of these two calls runs; any other route is
        // ignored.
        if (route == ClickRoute::LineShapeFirst) LineShapeFirstClick(kDrawCircle, x, y);
        if (route == ClickRoute::LineShapeLater) LineShapeLaterClick(kDrawCircle, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        DrawCircleRubberBand(plot, x, y);
    }

    int16_t RightButton(float /*x*/, float /*y*/) const override {
        // At ToolStep 0 the answer is 0 and FinishRoundShape is not called.
        return ToolStep != 0 ? FinishRoundShape() : int16_t{0};
    }

    int16_t ToolbarButton() const override { return 34; }
};

}  // namespace

const PlotTool& CircleDrawTool() {
    // Built on the first call and shared by later ones.
    static const CircleTool tool;
    return tool;
}
