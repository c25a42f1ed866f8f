// The distro tool: a click places a distro of the current type.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "model/sheets_layers.h"

namespace {

class DistroTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawDistro; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::Distro) DistroToolClick(shift, x, y);
    }

    int16_t RightButton(float /*x*/, float /*y*/) const override { return UndoDistro(); }

    int16_t ToolbarButton() const override { return 26; }

    int16_t DefaultLayer() const override { return DefaultLayerDistro; }
};

}  // namespace

const PlotTool& DistroDrawTool() {
    static const DistroTool tool;
    return tool;
}
