#pragma once
// Black-out and all instruments on: lighting or darkening the beams of the
// instruments of the current drawing. A black-out marks each instrument whose
// beam it switched off (`BlackedOut`), and the marks are stored with the
// design, so that the restore lights exactly those beams again, also after
// the design was saved and opened again. Each routine draws or paints out the
// beams on the plan picture when one is installed; the caller redraws the
// views afterwards.
#include <cstdint>

// Every live instrument of the current drawing gets its beam shown; every
// black-out mark is forgotten.
void AllInstrumentsOn();
// Every lit, live instrument of the current drawing goes dark and is marked;
// the marks of an earlier black-out are forgotten first. Returns how many
// beams went dark.
int32_t BlackOut();
// Lights the marked, live instruments of the current drawing again and
// forgets every mark. Returns how many beams were lit.
int32_t RestoreBlackOut();
// True while some live instrument carries a black-out mark.
bool BlackOutPending();
