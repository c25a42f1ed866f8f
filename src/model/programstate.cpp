#include "model/programstate.h"

#include "platform/keyedstore/keyedstore.h"
#include "platform/strings/resourcestrings.h"

// Each area declares its reset routine in its own header; the list below
// calls them in dependency order (tables before the state that indexes them).

void ResetProgramState() {
    ResetKeyedStore();
    ResetResourceTextState();
}
