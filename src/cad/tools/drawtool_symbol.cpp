// The symbol tool: a click places the current library symbol.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"

namespace {

class SymbolTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawSymbol; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::Symbol) SymbolToolClick(shift, x, y);
    }

    int16_t RightButton(float /*x*/, float /*y*/) const override { return UndoSymbol(); }

    int16_t ToolbarButton() const override { return 38; }
};

}  // namespace

const PlotTool& SymbolDrawTool() {
    static const SymbolTool tool;
    return tool;
}
