/*
 * Hands the main frame a name and a factory for each of two settings windows; the project window's
 * factory also selects tab 7 before it returns the new window.
 */
#include "settings/windows/settingsregistry.h"

#include "settings/windows/frmProjectProp.h"
#include "settings/windows/frmSystemProp.h"
#include "shell/windows/frmMain.h"

void RegisterSettingsWindows(frmMain& frame) {
    frame.RegisterWindow(
        QStringLiteral("frmSystemProp"), [](frmMain& owner) { return new frmSystemProp(&owner); },
        false);
    frame.RegisterWindow(
        QStringLiteral("frmProjectProp"),
        [](frmMain& owner) {
            auto* window = new frmProjectProp(&owner);
            window->SelectTab(7);
            return window;
        },
        false);
}
