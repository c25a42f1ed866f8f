#pragma once
// The lookups from DMX addresses to the instruments patched there, and the
// highest DMX channel in use, rebuilt after the instruments change (an open
// design, the instrument attribute window, the data editor).
//
// Until the cue editor's area fills them in, both leave their state as it
// is: nothing in the program reads them yet.

// Recomputes HighestDmxChannel.
void UpdateHighestDmxChannel();
// Rebuilds the DMX patch and channel group lookups from the instruments.
void RebuildPatchLookup();
