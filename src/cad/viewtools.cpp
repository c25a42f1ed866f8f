/*
 * Lets a view tool borrow the next click from an edit tool: StartViewTool saves the tool in use,
 * and ApplyViewToolClick restores it after zooming or panning.
 */
#include "cad/viewtools.h"

#include "model/currentstate.h"
#include "render/redraw/viewwindow.h"

std::string PromptText;

void StartViewTool(int16_t tool, const std::string& prompt) {
    if (EditTool >= 0 && EditTool <= 18) {
        SavedEditTool = EditTool;
        PromptText = prompt;
    } else {
        ToolStep = 0;
    }
    EditTool = tool;
}

bool ApplyViewToolClick(float x, float y) {
    if (EditTool == kViewToolZoomCentre) {
        CenterViewAndRedraw(x, y);
    } else if (EditTool == kViewToolPan) {
        const int16_t step = ToolStep;
        // ToolStep is 0 only while PanTo runs.
        ToolStep = 0;
        PanTo(x, y);
        ToolStep = step;
    } else {
        return false;
    }
    EditTool = SavedEditTool;
    return true;
}

void ResetViewTools() {
    PromptText.clear();
}
