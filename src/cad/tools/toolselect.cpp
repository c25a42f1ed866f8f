#include "cad/tools/toolselect.h"

#include "cad/tools/toolregistry.h"

int16_t DrawToolButton(int16_t drawTool) {
    if (drawTool < 0) return 0;
    const PlotTool* tool = FindDrawTool(drawTool);
    return tool != nullptr ? tool->ToolbarButton() : int16_t{0};
}

int16_t EditToolButton(int16_t editTool) {
    if (editTool < 1) return 0;
    const PlotTool* tool = FindEditTool(editTool);
    return tool != nullptr ? tool->ToolbarButton() : int16_t{0};
}

DrawToolRequest DecodeDrawToolIndex(int16_t index) {
    DrawToolRequest request;
    int32_t tool = index;
    if (tool < 0) {
        request.fromTree = true;
        tool = -tool;
        if (tool == 1000) tool = 0;
    }
    if (tool == 1) {
        request.ignored = true;
        return request;
    }
    if (tool == 10001) tool = 1;
    if (tool < 0 || tool > 16) {
        request.ignored = true;
        return request;
    }
    request.tool = static_cast<int16_t>(tool);
    return request;
}

int16_t DrawToolLayer(int16_t drawTool) {
    if (drawTool < 0) return 0;
    const PlotTool* tool = FindDrawTool(drawTool);
    const int16_t layer = tool != nullptr ? tool->DefaultLayer() : int16_t{0};
    return layer > 0 ? layer : int16_t{0};
}

bool ReleasedOnToolChange(int16_t button) {
    return (button >= 7 && button <= 14) || (button >= 24 && button <= 40);
}
