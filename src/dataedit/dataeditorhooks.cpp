#include "dataedit/dataeditorhooks.h"

#include <utility>

#include "platform/ui/userinterface.h"

namespace {

std::function<void()>& Opener() {
    static std::function<void()> opener;
    return opener;
}

}  // namespace

std::function<void()> SetDataEditorOpener(std::function<void()> opener) {
    return std::exchange(Opener(), std::move(opener));
}

void OpenDataEditor() {
    if (!Opener()) {
        MsgBox("Data Editor is not available in this version.", vbOKOnly | vbInformation);
        return;
    }
    const std::function<void()> open = Opener();
    open();
}
