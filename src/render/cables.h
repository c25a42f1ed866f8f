#pragma once
// Cable runs on the plan: a chain of straight segments through the cable's points in use, then
// its label centred on its label point.
#include <cstdint>

class Surface;

// Draws cable `index` of Cables in the fore colour the caller set, from point 1 through each
// following point in use up to the first free one. With `onlyMark` 1 or above only the segments
// whose two points both carry that group mark are drawn (the part of a cable inside a window
// selection). The label, never turned, is printed in LabelFont at LabelSize, centred on LabelX
// with its top at LabelY, and only when at least one segment was drawn. An index outside the
// table draws nothing; a step the picture refuses is left out.
void DrawCable(Surface& plan, int32_t index, int32_t onlyMark);
