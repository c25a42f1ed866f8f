// TEMPORARY
// Stand-in for a routine that another part of the program brings; no logic of its own.
#include "cad/tool_copy.h"

void EraseInstrumentSymbolBox(float, float) {}
