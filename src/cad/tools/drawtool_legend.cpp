// The legend tool: the legend builder's frame follows the pointer; a click places the legend.
#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "model/sheets_layers.h"

namespace {

class LegendTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawLegend; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        // There is no first-click route here: the frame needs no starting point, so one press is
        // enough and other routes do nothing.
        if (route == ClickRoute::LegendLater) LegendToolLaterClick(x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        DrawFixedBoxPreview(plot, x, y);
    }

    // Called whatever ToolStep is, unlike the circle and rectangle tools, so FinishLegend also
    // gets right clicks made at step 0.
    int16_t RightButton(float x, float y) const override { return FinishLegend(x, y); }

    int16_t ToolbarButton() const override { return 40; }

    int16_t DefaultLayer() const override { return DefaultLayerLegend; }
};

}  // namespace

const PlotTool& LegendDrawTool() {
    static const LegendTool tool;
    return tool;
}
