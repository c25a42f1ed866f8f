// The text tool: a click places a text item.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"

namespace {

class TextTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawText; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        // Shift is handed on with the position; a press with another route leaves the plan alone.
        if (route == ClickRoute::Text) TextToolClick(shift, x, y);
    }

    // Does not depend on ToolStep or the pointer, since placing a text has no half-finished state
    // here.
    int16_t RightButton(float /*x*/, float /*y*/) const override { return UndoText(); }

    int16_t ToolbarButton() const override { return 31; }
};

}  // namespace

const PlotTool& TextDrawTool() {
    static const TextTool tool;
    return tool;
}
