// The Copy tool: the first click picks an item, each later click places a copy of it.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"

namespace {

class CopyTool final : public CarryingToolObject {
  public:
    int16_t Code() const override { return kToolCopy; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::CopyPick) CopyToolClick(shift, x, y);
        if (route == ClickRoute::CopyPlace) CopyToolClick(shift, x, y);
    }

    int16_t ToolbarButton() const override { return 10; }
};

}  // namespace

const PlotTool& CopyEditTool() {
    static const CopyTool tool;
    return tool;
}
