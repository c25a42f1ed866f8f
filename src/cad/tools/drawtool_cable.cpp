// The cable tool: the first click starts a cable at a unit or distro, later clicks add its points
// with a line band to the pointer; the right button throws the cable being drawn away.
#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolstate.h"
#include "model/sheets_layers.h"

namespace {

class CableTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawCable; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::CableFirst) CableToolFirstClick(shift, x, y);
        if (route == ClickRoute::CableLater) CableToolLaterClick(shift, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        DrawLineRubberBand(plot, x, y);
    }

    int16_t RightButton(float x, float y) const override {
        return ToolStep != 0 ? DropCable(x, y) : int16_t{1};
    }

    int16_t ToolbarButton() const override { return 27; }

    int16_t DefaultLayer() const override { return DefaultLayerDistro; }
};

}  // namespace

const PlotTool& CableDrawTool() {
    static const CableTool tool;
    return tool;
}
