/*
 * Keeps one registered opener and runs it on request, or shows a message while none is set.
 */
#include "dataedit/dataeditorhooks.h"

#include <utility>

#include "platform/ui/userinterface.h"

namespace area_state {
DataEditWiring dataEditWiring;
}

std::function<void()> SetDataEditorOpener(std::function<void()> opener) {
    return std::exchange(DataEditHooks().opener, std::move(opener));
}

void OpenDataEditor() {
    if (!DataEditHooks().opener) {
        MsgBox("Data Editor is not available in this version.", vbOKOnly | vbInformation);
        return;
    }
    // Runs a copy, so an opener that registers another while running does not destroy itself.
    const std::function<void()> open = DataEditHooks().opener;
    open();
}
