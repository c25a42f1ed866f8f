#pragma once
// A new design started from the default design template, for the New
// command while the program has no new-design wizard.
#include <cstdint>

// Reads the default design template as every open reads a design (LoadDesignFile), as a new
// design named "unnamed.ovd" in the design folder. Returns 0; -1 when there is no template or
// it cannot be read, after a message, with the design in hand kept as it was.
int16_t OpenNewDesignFromTemplate();
