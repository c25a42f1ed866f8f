#pragma once
// A new design started from the default design template, for the New
// command while the program has no new-design wizard.
#include <cstdint>

// Reads the default design template into the tables as a new design named
// "unnamed.ovd" in the design folder, on drawing 1 and layer 1, unmodified,
// with its symbols relinked. Returns 0; -1 when there is no template or it
// cannot be read, after a message, with the design in hand kept as it was
// (a read that fails part-way leaves what it read).
int16_t OpenNewDesignFromTemplate();
