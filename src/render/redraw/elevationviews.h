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

// The world window of an elevation picture of the current drawing: SetElevationWindow across its
// sheet's printable height about PageCenterY (view -1) or printable width about PageCenterX.
void SetDrawingElevationWindow(Surface& picture, int16_t view);

// The hatched ground strip across the picture's window, 10 units deep below height 0, in the
// picture's colours, solid-edged; the fill is transparent afterwards.
void DrawElevationGround(Surface& picture);

// Clears and redraws an elevation view of the current drawing (view -1 cross section on its
// picture, 0 front view). Its width is the printable width (front) or height (cross section)
// of the drawing's sheet.
void RedrawElevationView(Surface& picture, int16_t view, RedrawErrors& errors);
