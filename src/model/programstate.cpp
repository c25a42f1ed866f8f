#include "model/programstate.h"

#include "attributes/accessorykinds.h"
#include "model/currentstate.h"
#include "online/webpages.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/strings/resourcestrings.h"
#include "shell/mainframe.h"
#include "shell/recentfiles.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/toolbar.h"
#include "shell/userfolders.h"
#include "shell/versioninfo.h"
#include "shell/windowslots.h"

// Each area declares its reset routine in its own header; the list below
// calls them in dependency order (tables before the state that indexes them).

void ResetProgramState() {
    ResetKeyedStore();
    ResetResourceTextState();
    ResetAccessoryKinds();
    ResetStartUpValues();
    ResetUserFolders();
    ResetSettings();
    ResetWindowSlots();
    ResetRecentFiles();
    ResetCurrentState();
    ResetVersionTexts();
    ResetMainFrameValues();
    ResetWebPages();
    ResetToolbarMatrix();
}
