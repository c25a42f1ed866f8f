#include "model/programstate.h"

#include "platform/keyedstore/keyedstore.h"
#include "attributes/accessorykinds.h"
#include "platform/strings/resourcestrings.h"
#include "shell/recentfiles.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/userfolders.h"
#include "shell/windowslots.h"

// Each area declares its reset routine in its own header; the list below
// calls them in dependency order (tables before the state that indexes them).

void ResetProgramState() {
    ResetKeyedStore();
    ResetResourceTextState();
    ResetAccessoryKinds();
    ResetStartUpState();
    ResetUserFolders();
    ResetSettings();
    ResetWindowSlots();
    ResetRecentFiles();
}
