#pragma once
// The rigging library PositionTypes: one row of defaults per rigging kind
// (0 none, 1 pipe, 2 truss, 3 ladder, 4 boom, 5 pre-rigged pipe, 6 pre-rigged
// truss, 7 grip, 8 mounting, 9 stand, 10 dolly), built at start-up. The kind
// names are resource texts 2590 to 2596 and 2977 to 2980 of the current
// language.

#include "base/vbarray.h"
#include "model/plot_positions.h"

// The table of rows 0 to 10 with the built-in rows; every field not named by
// a row is 0 or empty. A name the resource table lacks is left empty;
// nothing is reported.
VbArray<PositionType> BuiltInPositionTypes();
// Creates PositionTypes anew as the built-in table.
void InitLightingPositionTypes();
// Gives rows 5 and 6 their built-in pre-rigged values again, leaving their
// other fields as they are (also run after a legacy design is read).
void ResetPreRiggedPositionTypes();
