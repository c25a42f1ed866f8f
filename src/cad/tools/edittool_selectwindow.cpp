// The Select tool: two clicks give the corners of the selection area, with a band between; the
// right button or Escape takes the band away, or with none explodes every selection group.
#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plotkeys.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolstate.h"

namespace {

class SelectWindowTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolSelectWindow; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::SelectionFirstCorner) SelectionWindowClick(shift, x, y);
        if (route == ClickRoute::SelectionSecondCorner) SelectionWindowClick(shift, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        DrawSelectWindowRubberBand(plot, x, y);
    }

    int16_t RightButton(float x, float y) const override { return FinishSelectWindow(x, y); }

    bool KeyUp(int16_t keyCode, int16_t shift) const override {
        if (keyCode != kKeyEscape || shift != 0) return false;
        if (ToolStep != 0)
            HandleRightButton(EditTool, LastPointX, LastPointY);
        else
            ExplodeAllSelectionGroups();
        return true;
    }

    int16_t ToolbarButton() const override { return 7; }
};

}  // namespace

const PlotTool& SelectWindowEditTool() {
    static const SelectWindowTool tool;
    return tool;
}
