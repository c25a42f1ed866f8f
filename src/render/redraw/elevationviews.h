#pragma once
// The cross-section and front views of the current drawing: heights upward above a hatched
// ground strip 10 units deep, the plan's Y axis across the cross section and its X axis
// (running right to left) across the front view. Line items with a height, lighting positions
// and instruments are drawn by the elevation renderers.
#include <cstdint>

class RedrawErrors;
class Surface;

// The world window of an elevation picture for a sheet `across` world units wide along the
// view's axis, centred on -centre (view -1 cross section: centre PageCenterY; 0 front:
// PageCenterX, mirrored). The window reaches 10 units below the ground.
void SetElevationWindow(Surface& picture, int16_t view, float across, float centre);

// Clears and redraws an elevation view of the current drawing (view -1 cross section on its
// picture, 0 front view). Its width is the printable width (front) or height (cross section)
// of the drawing's sheet.
void RedrawElevationView(Surface& picture, int16_t view, RedrawErrors& errors);
