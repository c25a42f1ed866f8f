#pragma once
// The Move tool's put-down of a ruler or a grip item with the key mask of the click: Ctrl alone
// (2) moves a grouped item by itself, any other mask moves its whole group. The put-downs
// without a mask (clicktools.h) move the group.
#include <cstdint>

void PutDownRuler(int16_t shift, float x, float y);
void PutDownGrip(int16_t shift, float x, float y);
