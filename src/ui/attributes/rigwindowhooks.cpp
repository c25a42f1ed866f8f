/*
 * Points three hooks, in two hook sets, at the attribute windows, and clears the same three again.
 */
#include "ui/attributes/rigwindowhooks.h"

#include <QPointer>
#include <QWidget>

#include "cad/placing/attributewindows.h"
#include "cad/placing/placementstate.h"
#include "ui/attributes/RulerAttr.h"
#include "ui/attributes/TextAttr.h"
#include "ui/attributes/frmHolderAttr.h"

void RegisterRiggingAttributeWindows(QWidget* owner) {
    // The lambdas can outlive the owner; a QPointer turns null when the owner is destroyed, so a
    // later call passes no parent instead of a dangling one.
    QPointer<QWidget> parent(owner);
    // Setting hooks hands over a whole set, so the change starts from the registered one to keep
    // its other entries.
    AttributeWindowHooks windows = RegisteredAttributeWindowHooks();
    windows.LoadRulerAttributeForm = [parent](int32_t ruler) {
        ShowRulerAttributeWindow(ruler, parent);
    };
    windows.LoadTextAttributeForm = [parent](int32_t text) {
        ShowTextAttributeWindow(text, parent);
    };
    SetAttributeWindowHooks(windows);
    PlacementWindowHooks placing = RegisteredPlacementWindowHooks();
    placing.LoadPipeAttributeForm = [parent](int32_t position) {
        ShowPipeAttributeWindow(position, parent);
    };
    SetPlacementWindowHooks(placing);
}

void UnregisterRiggingAttributeWindows() {
    AttributeWindowHooks windows = RegisteredAttributeWindowHooks();
    windows.LoadRulerAttributeForm = nullptr;
    windows.LoadTextAttributeForm = nullptr;
    SetAttributeWindowHooks(windows);
    PlacementWindowHooks placing = RegisteredPlacementWindowHooks();
    placing.LoadPipeAttributeForm = nullptr;
    SetPlacementWindowHooks(placing);
}
