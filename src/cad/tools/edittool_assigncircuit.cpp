// The circuit tool: each clicked unit takes the next circuit; the right button steps it back.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"

namespace {

class AssignCircuitTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolAssignCircuit; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::AssignCircuit) AssignCircuitClick(x, y);
    }

    int16_t RightButton(float /*x*/, float /*y*/) const override { return StepNumberBack(); }
};

}  // namespace

const PlotTool& AssignCircuitEditTool() {
    static const AssignCircuitTool tool;
    return tool;
}
