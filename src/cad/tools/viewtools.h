#pragma once
// The drawing window's temporary view tools: pan (EditTool -1) and zoom
// centre (-2). Starting one keeps the running edit tool and the prompt to
// hand back to; the next click on the plan (ApplyViewTool, ViewToolLaterClick
// in clicktools.h) centres the view there and hands back.
#include <cstdint>
#include <string>

#include "cad/tools/toolstate.h"
#include "model/currentstate.h"  // kViewToolPan, kViewToolZoomCentre

// The prompt panel's text to put back when a view tool hands back.
extern std::string& PromptText;

// Starts view tool `tool`. When an edit or draw tool runs (EditTool 0 to 18)
// it is kept in SavedEditTool and `prompt` (the prompt panel's present text)
// in PromptText; while another view tool runs, those stay as they were and
// ToolStep goes back to 0.
void StartViewTool(int16_t tool, const std::string& prompt);
