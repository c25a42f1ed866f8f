#pragma once
// The library's fall-back: the built-in default symbol, and the drawing
// order of the primitive slots of every library symbol.

// Replaces SymbolLibrary by the built-in symbol "Default" as its only entry,
// then sorts the library, puts the slots in drawing order and relinks the
// fixture types (placed symbols are not relinked).
void InitDefaultSymbolLibrary();
// Puts the primitive slots of every library symbol from index 1 on into
// drawing order: the used slots (Flag -1) first, by Layer rising, then by
// Type falling, DrawID rising and Closed rising; the empty slots after them.
// Entry 0 is left as it is.
void SortSymbolElements();
