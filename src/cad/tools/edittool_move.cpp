// The Move tool: the first click picks an item, which follows the pointer until the next click
// puts it down; the right button cancels.
#include "cad/previews/edittool_previews.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "model/toolpoints.h"

namespace {

class MoveTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolMove; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::MovePick) MoveToolFirstClick(shift, x, y);
        if (route == ClickRoute::MovePutDown) MoveToolPutDown(shift, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        PickedItemPreview(plot, x, y, CarriedItemPreview);
    }

    PointerReadout Readout(float /*x*/, float /*y*/, float /*measX*/,
                           float /*measY*/) const override {
        return CarriedItemReadout();
    }

    int16_t RightButton(float x, float y) const override {
        CancelCopyMoveTool(AnchorX, AnchorY, x, y);
        return 1;
    }

    int16_t ToolbarButton() const override { return 9; }
};

}  // namespace

const PlotTool& MoveEditTool() {
    static const MoveTool tool;
    return tool;
}
