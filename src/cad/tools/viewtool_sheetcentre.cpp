// The sheet centre tool: the sheet outline follows the pointer; the next click sets its centre.
#include "cad/previews/pageframe.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "render/scales.h"

namespace {

class SheetCentreTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kViewToolSheetCentre; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::ViewToolFirst) PressViewTool(route, x, y);
        if (route == ClickRoute::ViewToolLater) PressViewTool(route, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override { DrawPageFrame(plot, x, y); }

    int16_t RightButton(float x, float y) const override { return EndSheetOutline(x, y); }
};

}  // namespace

const PlotTool& SheetCentreViewTool() {
    static const SheetCentreTool tool;
    return tool;
}
