// The beam tool: a click on a unit shows or hides its beam.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"

namespace {

class BeamTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawBeam; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::Beam) BeamToolClick(shift, x, y);
    }

    int16_t ToolbarButton() const override { return 28; }
};

}  // namespace

const PlotTool& BeamDrawTool() {
    static const BeamTool tool;
    return tool;
}
