#pragma once
// Copying a line item, and turning line items into pipes.
#include <cstdint>

// Appends a copy of line item |index| placed at (x, y): a positive index (and any arc) by its
// first end, a negative one by its second end. A polyline's copy gets a new lineID and its own
// copies of the vertices, its first vertex at (x, y); a polyline without a vertex in use is not
// copied. Draws the copy (a picture is not drawn) and builds its 3D node when shown.
void CopyLineItem(int32_t index, float x, float y);

// Turns line item `index` (positive), or every live line item of group -index (negative), into a
// pipe laid along it; each converted line is deleted. Draws nothing.
void ConvertLineToPipe(int32_t index);
