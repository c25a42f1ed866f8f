#pragma once
// The orders of the instrument table.

// Position name, position text, unit number: the standard order.
void InstrumentSort();
