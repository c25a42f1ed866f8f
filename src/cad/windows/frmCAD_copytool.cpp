// The drawing window's services to the copy tool: the "Instrument Array Copy" window.
#include "cad/tool_copy.h"
#include "cad/windows/ArrayCopy.h"
#include "cad/windows/frmCAD.h"

void frmCAD::RegisterCopyToolServices() {
    CopyToolWindowHooks hooks = RegisteredCopyToolWindowHooks();
    hooks.ArrayCopy = [this] {
        ArrayCopy window(this);
        window.exec();
    };
    SetCopyToolWindowHooks(hooks);
}

void frmCAD::UnregisterCopyToolServices() {
    CopyToolWindowHooks hooks = RegisteredCopyToolWindowHooks();
    hooks.ArrayCopy = nullptr;
    SetCopyToolWindowHooks(hooks);
}
