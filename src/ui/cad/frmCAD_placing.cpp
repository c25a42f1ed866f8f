// The drawing window's services to the placing, copying, moving and rotating tools.
#include <QAction>

#include "cad/placing/place_instrument.h"
#include "cad/placing/placementstate.h"
#include "ui/cad/frmCAD.h"

// Starts from the hooks already registered and sets three of them, so whatever else the set holds
// is kept when it is written back. A bar whose menu item can't be found counts as not shown.
void frmCAD::RegisterPlacementServices() {
    PlacementWindowHooks hooks = RegisteredPlacementWindowHooks();
    hooks.ShowPrompt = [this](const std::string& text) {
        SetPanelText(QStringLiteral("Prompt"), QString::fromStdString(text));
    };
    hooks.ShowWattage = [this](const std::string& text) {
        SetPanelText(QStringLiteral("Wattage"), QString::fromStdString(text));
    };
    hooks.PropertiesBarShown = [this] {
        QAction* bar = Item(QStringLiteral("mnuViewPropertiesBar"));
        return bar != nullptr && bar->isChecked();
    };
    SetPlacementWindowHooks(hooks);
}

void frmCAD::ShowDrawingWattage() {
    int32_t total = 0;
    ShowPageWattage(total, -1);
}

// The three closures hold this window's pointer, so they must be emptied before the window goes.
// The rest of the set is written back as it was.
void frmCAD::UnregisterPlacementServices() {
    PlacementWindowHooks hooks = RegisteredPlacementWindowHooks();
    hooks.ShowPrompt = nullptr;
    hooks.ShowWattage = nullptr;
    hooks.PropertiesBarShown = nullptr;
    SetPlacementWindowHooks(hooks);
}
