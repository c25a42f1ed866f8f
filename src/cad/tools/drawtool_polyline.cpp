// The polyline tool: it takes over from the line tool after its first segment; each click adds a
// vertex, with a line band to the pointer; the right button ends it and may close it.
#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"

namespace {

class PolylineTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawPolyline; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::LineShapeLater) LineShapeLaterClick(kDrawPolyline, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        DrawLineRubberBand(plot, x, y);
    }

    int16_t RightButton(float x, float y) const override { return FinishLine(x, y); }
};

}  // namespace

const PlotTool& PolylineDrawTool() {
    static const PolylineTool tool;
    return tool;
}
