#pragma once
// State the plan's renderers share between calls.
#include <string>

// The font property a renderer was setting last ("Font Size = 4.5"); the redraws quote it in
// their error messages when no item number applies.
extern std::string RedrawErrorDetail;

// Start-up state: no detail, and no decoded picture kept.
void ResetRenderState();
