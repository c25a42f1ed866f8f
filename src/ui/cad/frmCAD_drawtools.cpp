// The drawing window's services to the draw tools: the picture picker of the image tool.
#include "cad/tools/drawtools.h"
#include "storage/imagepicker.h"
#include "ui/cad/frmCAD.h"
#include "ui/storage/frmSelectImage.h"

void frmCAD::RegisterDrawToolServices() {
    DrawToolWindowHooks hooks = RegisteredDrawToolWindowHooks();
    hooks.SelectImage = [this] {
        // The picker leaves its choice in SelectedImagePath, which the line attribute window
        // shares: the image tool takes only a choice made now.
        const std::string before = SelectedImagePath;
        SelectedImagePath.clear();
        frmSelectImage picker(this);
        const bool chosen = picker.exec() == QDialog::Accepted && !SelectedImagePath.empty();
        const std::string path = chosen ? SelectedImagePath : std::string();
        if (!chosen) SelectedImagePath = before;
        return path;
    };
    SetDrawToolWindowHooks(hooks);
}

void frmCAD::UnregisterDrawToolServices() {
    DrawToolWindowHooks hooks = RegisteredDrawToolWindowHooks();
    hooks.SelectImage = nullptr;
    SetDrawToolWindowHooks(hooks);
}
