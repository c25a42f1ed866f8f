/*
 * Gives the main frame a factory for each settings window, which creates it as a child of the
 * frame, and a selector that switches the page of a project window.
 */
#include "ui/settings/settingsregistry.h"

#include "ui/settings/frmProjectProp.h"
#include "ui/settings/frmSystemProp.h"
#include "ui/shell/frmMain.h"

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
    // A window of another class fails the cast and is left alone.
    frame.RegisterTabSelector(QStringLiteral("frmProjectProp"), [](QWidget& window, int tab) {
        if (auto* settings = qobject_cast<frmProjectProp*>(&window)) settings->SelectTab(tab);
    });
}
