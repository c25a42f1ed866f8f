// The image tool: two clicks give the frame of a picture, which keeps the chosen picture's
// width-to-height ratio while it follows the pointer.
#include <cmath>
#include <cstdlib>
#include <string>

#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/plottool.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolstate.h"
#include "model/editingstate.h"

namespace {

class ImageTool final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawImage; }

    void Press(ClickRoute route, int16_t /*shift*/, float& x, float& y) const override {
        if (route == ClickRoute::ImageFirst) ImageToolFirstClick(x, y);
        if (route == ClickRoute::ImageLater) ImageToolLaterClick(x, y);
    }

    void Preview(Surface& plot, float& x, float& y) const override {
        // The attribute panel keeps the chosen picture's width-to-height ratio as text.
        const std::string text = AttributePanelImageRatioText();
        char* end = nullptr;
        const float ratio = std::strtof(text.c_str(), &end);
        // No picture chosen yet: no number, no band.
        if (text.empty() || end == text.c_str() || !std::isfinite(ratio)) return;
        DrawAspectBoxRubberBand(plot, x, y, ratio);
    }

    int16_t RightButton(float x, float y) const override {
        return ToolStep != 0 ? FinishImageFrame(x, y) : int16_t{0};
    }

    int16_t ToolbarButton() const override { return 39; }
};

}  // namespace

const PlotTool& ImageDrawTool() {
    static const ImageTool tool;
    return tool;
}
