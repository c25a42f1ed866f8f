#pragma once
// Turning the selection group about the picked item's anchor so that the picked item's angle
// follows the direction from the anchor to the pointer.
#include <cstdint>

// After the question "Are you sure you want to ROTATE the selected group of items?" turns every
// member of `group` by the pointer's bearing from (pivotX, pivotY) less the picked item's own
// angle. `pickedKind` names the kind of the picked item (1 instrument, 2 lighting position, 3
// distro, 4 line item, 5 text item, 6 placed symbol, 7 ruler, 9 grip item; any other kind turns
// nothing), found through the current item of that kind. Every angle ends in 0 to 359. A
// rotation that fails part-way puts every table back as it was and redraws the plan. On No the
// group is redrawn in its own colours and nothing changes.
void RotateSelection(int32_t group, int16_t pickedKind, float pivotX, float pivotY, float pointerX,
                     float pointerY);

// An angle in whole degrees brought into 0 to 359.
int16_t WrapDegrees(int32_t angle);
