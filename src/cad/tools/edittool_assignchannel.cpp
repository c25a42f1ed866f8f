// The channel tool: each clicked unit takes the next channel; the right button steps it back.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"

namespace {

class AssignChannelTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolAssignChannel; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::AssignChannel) AssignChannelClick(x, y);
    }

    int16_t RightButton(float /*x*/, float /*y*/) const override { return StepNumberBack(); }
};

}  // namespace

const PlotTool& AssignChannelEditTool() {
    static const AssignChannelTool tool;
    return tool;
}
