#pragma once
// The windows start-up shows: the hooks of Main that reach the Qt windows.
#include "shell/startup.h"

class QWidget;
class frmSplash;

// CoreStartUpHooks with the windows: the splash window, the main frame
// window, the loaded-window test. The windows of areas that are not part of
// the program yet (the drawing window, the tool windows, the cloud window,
// the new-design wizard) are not shown: their hooks do nothing.
StartUpHooks QtStartUpHooks();

// The splash window while it is loaded, else nullptr.
frmSplash* LoadedSplashWindow();
// The main frame window start-up made, else nullptr.
QWidget* StartUpMainFrame();
