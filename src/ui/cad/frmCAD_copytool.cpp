// The drawing window's services to the copy tool: the "Instrument Array Copy" window.
#include "cad/tools/tool_copy.h"
#include "ui/cad/ArrayCopy.h"
#include "ui/cad/frmCAD.h"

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
