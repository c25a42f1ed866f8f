// The Stretch tool: the first click picks a line's end, a vertex or a frame's corner, later clicks
// put it down; the read-out measures a line from its fixed point.
#include "cad/picking/pickstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/tool_stretch.h"
#include "cad/tools/toolstate.h"

namespace {

class StretchTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolStretch; }

    void Press(ClickRoute route, int16_t shift, float& x, float& y) const override {
        if (route == ClickRoute::StretchPick) StretchToolFirstClick(shift, x, y);
        if (route == ClickRoute::StretchLater) StretchToolLaterClick(shift, x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        PickedItemPreview(plot, x, y, DrawStretchPreview);
    }

    PointerReadout Readout(float x, float y, float /*measX*/, float /*measY*/) const override {
        PointerReadout r;
        if (PickedKind != kPickedLine) return r;
        r = AnchorReadout(x, y);
        if (CurrentLineItem >= 0) r.bx = LastPointX, r.by = LastPointY;
        return r;
    }

    int16_t RightButton(float x, float y) const override { return CancelStretch(x, y); }

    int16_t ToolbarButton() const override { return 11; }
};

}  // namespace

const PlotTool& StretchEditTool() {
    static const StretchTool tool;
    return tool;
}
