#pragma once
// Opening the instrument data editor from the windows of other areas (the drawing window's Edit
// menu and tool bar, the instrument attribute window, the report preview). The drawing window
// registers the editor when it loads; until then the command says "Data Editor is not available
// in this version.".
#include <functional>

// What the drawing window installs in the data editor's area (its default, no opener, is the
// built-in behaviour: the command says the editor is not available); a reset of the program's
// state leaves it.
struct DataEditWiring {
    std::function<void()> opener;
};
namespace area_state {
extern DataEditWiring dataEditWiring;
}
inline DataEditWiring& DataEditHooks() {
    return area_state::dataEditWiring;
}

// Registers the opener and returns the one registered before.
std::function<void()> SetDataEditorOpener(std::function<void()> opener);
// Shows the editor modally; returns when it has closed.
void OpenDataEditor();
