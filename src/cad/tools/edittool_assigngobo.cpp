// The gobo tool: each clicked unit takes the chosen gobo.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"

namespace {

class AssignGoboTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolAssignGobo; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::AssignGobo) AssignGoboClick(x, y);
    }
};

}  // namespace

const PlotTool& AssignGoboEditTool() {
    static const AssignGoboTool tool;
    return tool;
}
