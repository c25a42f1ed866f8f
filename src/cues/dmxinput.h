#pragma once
// DMX input: while the DMX set-up chose "Read DMX", the drawing window's timer reads the open
// universe every 100 ms; the live cue takes the incoming levels and the instruments show them
// (ApplyDmxInputFrame), and the cue editor's grid follows while it is open.
#include <cstdint>

// Poll interval of the drawing window's input timer, in milliseconds.
inline constexpr int kDmxInputIntervalMs = 100;

// One tick of the input poll: nothing unless DMX input is on and reading the universe; a read
// that fails stops the input with one message, and the frame read so far is still shown.
void DmxInputTick();
