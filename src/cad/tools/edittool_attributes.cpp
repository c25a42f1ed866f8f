// The Attributes tool: a click opens the attribute window of the item under the pointer; the
// right button on a unit steps its focus or hang status.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"

namespace {

class AttributesTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolAttributes; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::Attributes) AttributesToolClick(shift, x, y);
    }

    int16_t RightButton(float x, float y) const override { return StepInstrumentStatus(x, y); }

    int16_t ToolbarButton() const override { return 14; }
};

}  // namespace

const PlotTool& AttributesEditTool() {
    static const AttributesTool tool;
    return tool;
}
