// The line tool: the first click takes the line's start, the next its end, with a line band
// between; the right button ends the band.
#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"

namespace {

class LineTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawLine; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::LineShapeFirst) LineShapeFirstClick(kDrawLine, x, y);
        if (route == ClickRoute::LineShapeLater) LineShapeLaterClick(kDrawLine, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        DrawLineRubberBand(plot, x, y);
    }

    int16_t RightButton(float x, float y) const override { return FinishLine(x, y); }

    int16_t ToolbarButton() const override { return 32; }
};

}  // namespace

const PlotTool& LineDrawTool() {
    static const LineTool tool;
    return tool;
}
