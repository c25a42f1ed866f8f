#pragma once
// The windows start-up shows: the hooks of Main that reach the Qt windows.
#include "shell/startup.h"

class frmMain;
class frmSplash;

// CoreStartUpHooks with the windows: the splash window, the main frame window
// and the windows it opens, the loaded-window test. A window that is not part
// of the program yet is not shown.
StartUpHooks QtStartUpHooks();

// The splash window while it is loaded, else nullptr.
frmSplash* LoadedSplashWindow();
// The main frame window start-up made, while it exists, else nullptr.
frmMain* StartUpMainFrame();
