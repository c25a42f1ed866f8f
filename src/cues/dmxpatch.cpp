#include "cues/dmxpatch.h"

void UpdateHighestDmxChannel() {}

void RebuildPatchLookup() {}
