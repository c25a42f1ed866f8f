// The lighting position tool: a click places a position or grip item; a ladder or boom takes a
// second click for its far end, with a line band between.
#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolstate.h"
#include "model/sheets_layers.h"

namespace {

class PositionTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawPosition; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::PositionFirst) PositionToolFirstClick(shift, x, y);
        if (route == ClickRoute::PositionLater) PositionToolLaterClick(shift, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        if (CurrentPositionType == 3 || CurrentPositionType == 4) DrawLineRubberBand(plot, x, y);
    }

    int16_t RightButton(float x, float y) const override {
        return ToolStep == 0 ? UndoPosition() : FinishPositionBand(x, y);
    }

    int16_t ToolbarButton() const override { return 25; }

    int16_t DefaultLayer() const override { return DefaultLayerPipe; }
};

}  // namespace

const PlotTool& PositionDrawTool() {
    static const PositionTool tool;
    return tool;
}
