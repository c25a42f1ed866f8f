#pragma once
// The snap of every point the plan picture reports: to the nearest crossing of the current
// drawing's grid (SnapMode 1) or onto the horizontal or vertical through the running tool's
// anchor (SnapMode 2). SnapPoint and pointer tracking choose between them; Ctrl
// alone (key mask exactly 2) suspends snapping.
#include <cstdint>

#include "cad/picking/pickstate.h"

// 0 no snapping, 1 to the grid, 2 square to the anchor; the Style menu sets it.
extern int16_t& SnapMode;

// Moves the point onto the grid or square to the tool's start point by SnapMode, unless shift
// is exactly 2 (Ctrl alone).
void SnapPoint(int16_t shift, float& x, float& y);

// Moves x and y onto the grid of drawing CurrentDrawing: lines at MeasX + k x GridSpacing and
// MeasY + k x GridSpacing. Each coordinate goes to its nearest line; one exactly half-way goes
// to the line farther from the origin. A grid step that is not above 0, a point more than
// 32,767 steps from the origin or a drawing without a sheet leaves the point as it was (both
// coordinates) and returns false; true when the point was snapped.
bool SnapToGrid(float& x, float& y);

// Moves one coordinate onto the anchor (AnchorX, AnchorY): y when the point lies farther from
// the anchor across than down, else x (ties included).
void SnapOrtho(float& x, float& y);

// The snap the key mask and SnapMode ask for (what a press and a pointer move share).
void SnapByMode(int16_t shift, float& x, float& y);
