/*
 * Keeps only codes 0 to 18 as the tool to return to, so a second view tool cannot overwrite it
 * with the first one's code.
 */
#include "cad/tools/viewtools.h"

#include "cad/tools/toolstate.h"
#include "model/currentstate.h"

void StartViewTool(int16_t tool, const std::string& prompt) {
    if (EditTool >= 0 && EditTool <= 18) {
        SavedEditTool = EditTool;
        PromptText = prompt;
    } else {
        ToolStep = 0;
    }
    EditTool = tool;
}
