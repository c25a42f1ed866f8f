// The pan tool: the next click centres the view there and hands back.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"

namespace {

class PanTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kViewToolPan; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::ViewToolFirst) PressViewTool(route, x, y);
        if (route == ClickRoute::ViewToolLater) PressViewTool(route, x, y);
    }
};

}  // namespace

const PlotTool& PanViewTool() {
    static const PanTool tool;
    return tool;
}
