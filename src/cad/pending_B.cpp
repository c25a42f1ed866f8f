// TEMPORARY
#include <cstdint>

// One global for the whole program, 0 until something assigns it.
int32_t FocusInstrument = 0;
