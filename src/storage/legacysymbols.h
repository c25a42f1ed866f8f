#pragma once
// The graphic symbol file of older versions (".sym"), read only: a binary list of symbols with
// their names, boxes, 30 or 300 drawing primitives and ten attribute text slots.
#include <cstdint>
#include <string>

#include "base/vbarray.h"
#include "model/symbols_definition.h"

class LegacyIO;

// The symbols of a file's bytes, into `symbols` (entries 0 to N), reading up to the last symbol's
// last field. Raises VbError on a cut or damaged file.
void ReadLegacySymbols(LegacyIO& io, VbArray<SymbolDefinition>& symbols);

// Replaces the symbol library by the symbols of the file at path, then sorts the library and each
// symbol's primitives and relinks the fixture types. Returns 0 when read; otherwise the number of
// the error, after the message "Error Reading Graphic Symbol File, loading Default Library.", and
// the library in hand is left as it was (the caller loads the built-in library where it has none).
// A file that goes on after its last symbol is read, and a message then says where the symbols
// ended and how many bytes were not read.
int16_t ReadLegacySymbolFile(const std::string& path);
