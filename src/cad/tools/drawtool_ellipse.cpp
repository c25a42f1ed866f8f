// The ellipse tool: the first click gives the centre, the second the radii.
#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolstate.h"

namespace {

// Differs from the circle tool in its code, its band and its button; the click and finish
// functions are the same.
class EllipseTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawEllipse; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        // The code passed along tells the shared click functions which shape is being drawn.
        if (route == ClickRoute::LineShapeFirst) LineShapeFirstClick(kDrawEllipse, x, y);
        if (route == ClickRoute::LineShapeLater) LineShapeLaterClick(kDrawEllipse, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        DrawEllipseRubberBand(plot, x, y);
    }

    int16_t RightButton(float /*x*/, float /*y*/) const override {
        // Any step but 0 ends in FinishRoundShape, so a ToolStep of -1 counts as a shape under
        // way.
        return ToolStep != 0 ? FinishRoundShape() : int16_t{0};
    }

    int16_t ToolbarButton() const override { return 35; }
};

}  // namespace

const PlotTool& EllipseDrawTool() {
    static const EllipseTool tool;
    return tool;
}
