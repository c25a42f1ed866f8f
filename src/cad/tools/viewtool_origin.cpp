// The origin tool: the next click sets the measuring origin (in the symbol editor, the symbol's).
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"

namespace {

class OriginTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kViewToolOrigin; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::ViewToolFirst) PressViewTool(route, x, y);
        if (route == ClickRoute::ViewToolLater) PressViewTool(route, x, y);
    }
};

}  // namespace

const PlotTool& OriginViewTool() {
    static const OriginTool tool;
    return tool;
}
