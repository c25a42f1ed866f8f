// The grip code of the Draw menu: it switches to the grip layer; grip items are placed with the
// position tool, so a press here says the tool is undefined.
#include "cad/tools/plottool.h"
#include "model/sheets_layers.h"

namespace {

class GripTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawGrip; }

    int16_t DefaultLayer() const override { return DefaultLayerGrip; }
};

}  // namespace

const PlotTool& GripDrawTool() {
    static const GripTool tool;
    return tool;
}
