// The focus tool: the first click picks a unit, the second sets its focus point. A line band
// follows the pointer with its direction; a moving fixture (DrawTool -5) follows the point it can
// reach instead (TrackFocusDrag).
#include <cstdlib>

#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/pointertracking.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolstate.h"

namespace {

class FocusTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawFocus; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::FocusFirst) FocusToolFirstClick(shift, x, y);
        if (route == ClickRoute::FocusLater) FocusToolLaterClick(shift, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        if (DrawTool > 0) {
            DrawLineRubberBand(plot, x, y);
            ShowPointerPanel(
                "Angle", AngleReadout(std::abs(ReadoutDirection(AnchorX, AnchorY, x, y) - 180)));
        } else {
            TrackFocusDrag(plot, x, y);
        }
    }

    int16_t RightButton(float x, float y) const override { return FinishFocus(x, y); }

    int16_t ToolbarButton() const override { return 29; }
};

}  // namespace

const PlotTool& FocusDrawTool() {
    static const FocusTool tool;
    return tool;
}
