// The renumbering tool: each clicked unit takes the next unit number; the right button steps
// the number back.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"

namespace {

class RenumberTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolRenumber; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::Renumber) RenumberToolClick(x, y);
    }

    int16_t RightButton(float /*x*/, float /*y*/) const override { return StepNumberBack(); }
};

}  // namespace

const PlotTool& RenumberEditTool() {
    static const RenumberTool tool;
    return tool;
}
