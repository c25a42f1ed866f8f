#include "platform/dmx/dmxlibrary.h"

void ReleaseDLL() {
    // No DMX universe is ever opened by this build, so there is nothing held to free.
}
