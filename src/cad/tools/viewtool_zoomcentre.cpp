// The zoom centre tool: the next click centres the view there and hands back.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"

namespace {

class ZoomCentreTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kViewToolZoomCentre; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::ViewToolFirst) PressViewTool(route, x, y);
        if (route == ClickRoute::ViewToolLater) PressViewTool(route, x, y);
    }
};

}  // namespace

const PlotTool& ZoomCentreViewTool() {
    static const ZoomCentreTool tool;
    return tool;
}
