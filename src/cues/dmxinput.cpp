/*
 * Each tick copies one read of the universe into the live cue, then has the instruments and, when
 * open, the cue editor refreshed.
 */
#include "cues/dmxinput.h"

#include <algorithm>

#include "cues/dmxstate.h"
#include "cues/playback.h"
#include "cues/showpreset.h"
#include "model/plot_tables.h"

void DmxInputTick() {
    if (Dmx().DmxInputOn == 0 || Dmx().DmxMode != kDmxSourceUniverse) return;
    // Makes element 0, which the loop below writes.
    if (!CueList.IsCreated()) CueList.ReDim(0, 0);
    ReadDmxUniverse(Dmx().DmxHandle, kDmxChannels, Dmx().DmxInputFrame);
    // The live cue takes the levels; its selection, times and texts stay.
    for (int32_t k = 1; k <= kDmxChannels; ++k)
        CueList(0).Levels(k) = std::clamp<int16_t>(Dmx().DmxInputFrame.Levels(k), 0, 255);
    ApplyDmxInputFrame(0);
    if (Playback().CueEditorOpen != 0) RedrawCueLevels();
}
