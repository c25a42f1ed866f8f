#pragma once
// Picking a cable and editing its points: the cable under the pointer with the nearer end of
// the segment hit, deleting an inner point, inserting a point into a segment, and making the
// points that lie on a moved instrument or distro follow it. A cable's points in use run from
// slot 1 to the first free slot; at most 50.
#include <cstdint>
#include <functional>

class Surface;

// The cable under (x, y) by the cycling scan (live, current drawing, layer 0 always shown,
// other layers by Display; frozen-layer question), within 1.5 times the pick tolerance; 0 when
// none. `point` receives, for the segment from point k - 1 to point k, k - 1 when the hit lies
// in its first half and -k in its second half; 0 without a hit.
int32_t HitTestCable(float x, float y, int16_t& point);
// Removes point |point| of the cable, the later points moving down one slot. The first and the
// last point are kept. Deleting a point of a full cable tells the user so. Returns 0.
int16_t DeleteCablePoint(int32_t cable, int16_t point);
// Inserts a point at (x, y) between the two ends of the segment `point` names (as HitTestCable
// gives it); `point` becomes the new point's slot. A full cable refuses with a message. The new
// point's height is that of point 1 in slot 2, else of the point it displaces. Returns 0.
int16_t InsertCablePoint(int32_t cable, int16_t& point, float x, float y);
// Every point of a live cable of the current drawing that lies at (oldX, oldY) (compared in
// tenths of a unit) moves to (newX, newY); when the heights differ its Z becomes UnitsPerFoot
// x newHeight (heights in feet). Each such cable is erased from `plan`, changed, drawn again in
// its layer's colour (LineColor on layer 0), rebuilt in the 3D view when that is shown, and its
// stock length recomputed.
void MoveAttachedCablePoints(Surface& plan, float newX, float newY, float newHeight, float oldX,
                             float oldY, float oldHeight);

// The 3D view's rebuild of one cable's node; registered by the 3D view (an empty function
// removes it; a reset of the program's state leaves it), returning the previous one.
std::function<void(int32_t cable)> SetRefresh3DCableHook(std::function<void(int32_t)> hook);
