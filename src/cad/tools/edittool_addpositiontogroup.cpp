// The position group tool: each clicked position joins the group.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"

namespace {

class AddPositionToGroupTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolAddPositionToGroup; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::AddPositionToGroup) AddPositionToGroupClick(x, y);
    }

    int16_t RightButton(float /*x*/, float /*y*/) const override { return 0; }
};

}  // namespace

const PlotTool& AddPositionToGroupEditTool() {
    static const AddPositionToGroupTool tool;
    return tool;
}
