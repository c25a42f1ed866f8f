#pragma once
// The rotate tool's committing click: the picked item (PickedKind and the current item of its
// kind, pivot AnchorX/AnchorY, both left by the pick) takes the direction from the pivot to the
// click as its new angle, or its whole selection group is turned so that it does.
#include <cstdint>

// Turns the picked item, or its group when it has one and shift is not exactly 2 (Ctrl alone),
// redraws what changed on the plan and mirrors it into the 3D view while that is shown, and
// shows the tool's prompt again. ToolStep becomes 0 first. Every angle it stores lies in 0 to
// 359; turning an item twice toward one point leaves it where the first turn put it. A kind
// the tool does not turn shows "Rotate not implemented yet". A turn that fails part-way puts
// the items back as they were, redraws the plan and passes the error on. Returns 0.
int16_t ApplyRotateTool(float x, float y, int16_t shift);

// The direction from the pivot (px, py) to (x, y) in whole degrees 0 to 359, clockwise from the
// drawing's up direction (decreasing y); 0 for a point on the pivot.
int16_t RotatePointerAngle(float px, float py, float x, float y);
