// The Rotate tool: the first click picks an item, the second gives the angle it turns to. In
// feet and inches the read-out's direction is taken from the pivot.
#include "cad/tools/clicktools.h"
#include "cad/tools/edittool_previews.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolstate.h"

namespace {

class RotateTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolRotate; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::RotatePick) RotateToolFirstClick(shift, x, y);
        if (route == ClickRoute::RotateLater) RotateToolLaterClick(shift, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        PickedItemPreview(plot, x, y, TurnedItemPreview);
    }

    PointerReadout Readout(float x, float y, float measX, float measY) const override {
        PointerReadout r = OriginReadout(x, y, measX, measY);
        if (MeasureSystem != 2) r.angle = ReadoutDirection(AnchorX, AnchorY, x, y);
        return r;
    }

    int16_t RightButton(float x, float y) const override {
        return CancelRotateTool(AnchorX, AnchorY, x, y) ? 1 : 0;
    }

    int16_t ToolbarButton() const override { return 13; }
};

}  // namespace

const PlotTool& RotateEditTool() {
    static const RotateTool tool;
    return tool;
}
