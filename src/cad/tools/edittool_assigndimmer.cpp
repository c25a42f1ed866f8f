// The dimmer tool: each clicked unit takes the next dimmer; the right button steps it back.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"

namespace {

class AssignDimmerTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolAssignDimmer; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::AssignDimmer) AssignDimmerClick(x, y);
    }

    int16_t RightButton(float /*x*/, float /*y*/) const override { return StepNumberBack(); }
};

}  // namespace

const PlotTool& AssignDimmerEditTool() {
    static const AssignDimmerTool tool;
    return tool;
}
