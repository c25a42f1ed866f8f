// The instrument tool: a click places a unit of the current fixture type (on the position under
// the pointer when there is one); the right button offers to take back the unit placed last.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "model/sheets_layers.h"

namespace {

class InstrumentTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawInstrument; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::Instrument) InstrumentToolClick(shift, x, y);
    }

    int16_t RightButton(float /*x*/, float /*y*/) const override { return UndoInstrument(); }

    int16_t ToolbarButton() const override { return 24; }

    int16_t DefaultLayer() const override { return DefaultLayerInst; }
};

}  // namespace

const PlotTool& InstrumentDrawTool() {
    static const InstrumentTool tool;
    return tool;
}
