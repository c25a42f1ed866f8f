// The Move tool: the first click picks an item, which follows the pointer until the next click
// puts it down; the right button cancels.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"

namespace {

class MoveTool final : public CarryingToolObject {
  public:
    int16_t Code() const override { return kToolMove; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::MovePick) MoveToolFirstClick(shift, x, y);
        if (route == ClickRoute::MovePutDown) MoveToolPutDown(shift, x, y);
    }

    int16_t ToolbarButton() const override { return 9; }
};

}  // namespace

const PlotTool& MoveEditTool() {
    static const MoveTool tool;
    return tool;
}
