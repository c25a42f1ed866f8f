// The rectangle tool: two clicks give opposite corners, with a box band between.
#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolstate.h"

namespace {

class RectangleTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawRectangle; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        // First and later clicks are told apart by the route alone; ToolStep is not looked at
        // here.
        if (route == ClickRoute::LineShapeFirst) LineShapeFirstClick(kDrawRectangle, x, y);
        if (route == ClickRoute::LineShapeLater) LineShapeLaterClick(kDrawRectangle, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        DrawBoxRubberBand(plot, x, y);
    }

    int16_t RightButton(float x, float y) const override {
        // With ToolStep 0 no rectangle is under way and the answer is 0. Otherwise the pointer
        // position goes along, which the round shapes do not pass on.
        return ToolStep != 0 ? FinishRectangle(x, y) : int16_t{0};
    }

    int16_t ToolbarButton() const override { return 33; }
};

}  // namespace

const PlotTool& RectangleDrawTool() {
    // One object without fields serves every caller, and the reference stays valid between calls.
    static const RectangleTool tool;
    return tool;
}
