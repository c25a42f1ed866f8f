// The arc tool: three clicks give the arc's start, its end and a point on it; a line band
// follows the pointer after the first, the arc through the three points after the second.
#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/pointertracking.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolstate.h"

namespace {

class ArcTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawArc; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::LineShapeFirst) LineShapeFirstClick(kDrawArc, x, y);
        if (route == ClickRoute::LineShapeLater) LineShapeLaterClick(kDrawArc, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        if (ArcStage == 1) {
            DrawLineRubberBand(plot, x, y);
        } else {
            ThreePointArc(AnchorX, AnchorY, LastPointX, LastPointY, x, y);
            DrawArcRubberBand(plot, x, y);
        }
    }

    int16_t RightButton(float x, float y) const override {
        return ToolStep != 0 ? FinishArc(x, y) : int16_t{0};
    }

    int16_t ToolbarButton() const override { return 36; }
};

}  // namespace

const PlotTool& ArcDrawTool() {
    static const ArcTool tool;
    return tool;
}
