// The ruler tool: a click places a ruler.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"

namespace {

class RulerTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawRuler; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        // One click does the whole job, so there is no later route and no band to preview.
        if (route == ClickRoute::Ruler) RulerToolClick(shift, x, y);
    }

    // The pointer position is ignored: a right click calls UndoRuler wherever it lands on the
    // plan.
    int16_t RightButton(float /*x*/, float /*y*/) const override { return UndoRuler(); }

    int16_t ToolbarButton() const override { return 37; }
};

}  // namespace

const PlotTool& RulerDrawTool() {
    static const RulerTool tool;
    return tool;
}
