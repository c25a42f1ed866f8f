#pragma once
// The lookups from DMX addresses to the control channels patched there and from control
// channels to their groups, and the highest DMX channel in use, rebuilt from the instruments
// after they change (an open design, the instrument attribute window, the data editor, the
// cue editor's opening).
//
// The tables describe the universe the DMX set-up chose (PatchUniverse): circuits, moving
// fixtures and colour scrollers patched to another universe are left out, so that addresses of
// two universes never meet. Nothing here changes the order of the instrument table.
#include <cstdint>
#include <string>

#include "base/fixedarray.h"
#include "model/plot_patch.h"

struct DmxPatchState {
    // Entry a (1 to 512): the control channel that DMX address a drives, 0 none.
    FixedArray<int16_t, 0, kDmxChannels> DmxPatch;
    // Entry c (1 to 512): the group of the last circuit patched to control channel c, 0 none.
    FixedArray<int16_t, 0, kDmxChannels> ChannelGroups;
    int16_t HighestDmxChannel = 512;
};
DmxPatchState& PatchLookup();

void ResetDmxPatchState();

// Recomputes HighestDmxChannel: the largest of the dimmer table's upper bound, the last address
// of every DMX accessory patch and of every moving fixture's footprint; limited to 512, and 128
// when nothing gives more than 0.
void UpdateHighestDmxChannel();

// Rebuilds DmxPatch and ChannelGroups from the live instruments, in dimmer order (first dimmer,
// first circuit, unit number) so that the last writer of an entry wins: a moving fixture patches
// its footprint to channels of the same numbers; a conventional circuit patches its dimmer to
// its control channel (rounded) and files its group under that channel; a colour scroller
// patches the unit's start address to its own address. Both tables start empty, so the groups
// are those of this design alone. A patch at address 0 or beyond 512 is left out (a channel
// beyond 512 is patched, without a group); a negative address or channel is a fault, and the
// first fault is shown once with the kind of patch it was ("Error Translating Dimmer Patch" ...).
void RebuildPatchLookup();

// The cue editor's fill of the same tables (the same rebuild).
void SetupDMXPatch();

// True when some DMX address patches control channel `channel`.
bool ChannelIsPatched(int32_t channel);
