#pragma once
// Moving the selection group, and shifting a whole drawing page.
#include <cstdint>

// After the question "Are you sure you want to MOVE the selected group of items?" moves every
// member of `group` by (dx, dy), erasing and redrawing each one, re-hanging moved instruments on
// the lighting position under their new place and refreshing the 3D view when it is shown. On No
// the group is redrawn highlighted and nothing changes. True when the group was moved, false when
// the user declined.
bool MoveSelectedGroup(int32_t group, float dx, float dy);

// After the same question shifts every live item of drawing `page` by (dx, dy); instrument focus
// points go back onto their units. Draws nothing.
void MovePageItems(int32_t page, float dx, float dy);
