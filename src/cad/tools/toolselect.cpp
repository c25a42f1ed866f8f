/*
 * Maps tool codes to tool bar buttons and layers, and decodes the index sent by the Draw menu or
 * the inventory tree; it changes no state.
 */
#include "cad/tools/toolselect.h"

#include "model/sheets_layers.h"

int16_t DrawToolButton(int16_t drawTool) {
    if (drawTool >= 0 && drawTool <= 5) return static_cast<int16_t>(drawTool + 24);
    // The offset grows by one here, so tool 5 gives 29 but tool 6 gives 31; 12 and 13 fall outside
    // the run and are crossed over below.
    if ((drawTool >= 6 && drawTool <= 11) || drawTool == 14 || drawTool == 15)
        return static_cast<int16_t>(drawTool + 25);
    if (drawTool == 12) return 38;
    if (drawTool == 13) return 37;
    return 0;
}

int16_t EditToolButton(int16_t editTool) {
    switch (editTool) {
        case 1: return 8;
        case 2: return 9;
        case 3: return 14;
        case 4: return 11;
        case 5: return 10;
        case 8: return 13;
        case 9: return 7;
        default: return 0;
    }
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
    // Must follow the test for 1 above, or the Lighting Position tool would be ignored as the
    // submenu title. An index of -10001 also ends as tool 1, with fromTree set.
    if (tool == 10001) tool = 1;
    if (tool < 0 || tool > 16) {
        request.ignored = true;
        return request;
    }
    request.tool = static_cast<int16_t>(tool);
    return request;
}

int16_t DrawToolLayer(int16_t drawTool) {
    int16_t layer = 0;
    switch (drawTool) {
        case 0: layer = DefaultLayerInst; break;
        case 1: layer = DefaultLayerPipe; break;
        case 2:
        case 3: layer = DefaultLayerDistro; break;
        case 15: layer = DefaultLayerLegend; break;
        case 16: layer = DefaultLayerGrip; break;
        default: break;
    }
    return layer > 0 ? layer : int16_t{0};
}

bool ReleasedOnToolChange(int16_t button) {
    return (button >= 7 && button <= 14) || (button >= 24 && button <= 40);
}
