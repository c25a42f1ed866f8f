// The Copy tool: the first click picks an item, each later click places a copy of it.
#include "cad/previews/edittool_previews.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "model/toolpoints.h"

namespace {

class CopyTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolCopy; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::CopyPick) CopyToolClick(shift, x, y);
        if (route == ClickRoute::CopyPlace) CopyToolClick(shift, x, y);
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

    int16_t ToolbarButton() const override { return 10; }
};

}  // namespace

const PlotTool& CopyEditTool() {
    static const CopyTool tool;
    return tool;
}
