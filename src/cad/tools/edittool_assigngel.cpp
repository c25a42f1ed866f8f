// The gel tool: each clicked unit takes the chosen gel colour.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"

namespace {

class AssignGelTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolAssignGel; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::AssignGel) AssignGelClick(x, y);
    }
};

}  // namespace

const PlotTool& AssignGelEditTool() {
    static const AssignGelTool tool;
    return tool;
}
