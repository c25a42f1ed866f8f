// The Delete tool: a click deletes the item under the pointer; the right button puts back what
// it deleted last.
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_delete.h"

namespace {

class DeleteTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolDelete; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::Delete) DeleteToolClick(shift, x, y);
    }

    int16_t RightButton(float /*x*/, float /*y*/) const override { return UndoLastDelete(); }

    int16_t ToolbarButton() const override { return 8; }
};

}  // namespace

const PlotTool& DeleteEditTool() {
    static const DeleteTool tool;
    return tool;
}
