#pragma once
// Opening the instrument data editor from the windows of other areas (the drawing window's Edit
// menu and tool bar, the instrument attribute window, the report preview). The drawing window
// registers the editor when it loads; until then the command says "Data Editor is not available
// in this version.".
#include <functional>

// Registers the opener and returns the one registered before.
std::function<void()> SetDataEditorOpener(std::function<void()> opener);
// Shows the editor modally; returns when it has closed.
void OpenDataEditor();
