// The group explode tool: a click explodes the group under the pointer or takes the clicked
// position out of its group (GroupToolAction).
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"

namespace {

class ExplodeGroupTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolExplodeGroup; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::ExplodeGroup) ExplodeGroupClick(x, y);
    }

    int16_t RightButton(float /*x*/, float /*y*/) const override { return 0; }
};

}  // namespace

const PlotTool& ExplodeGroupEditTool() {
    static const ExplodeGroupTool tool;
    return tool;
}
