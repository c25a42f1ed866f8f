#pragma once
// World units of the plot and the sizes that follow from the current sheet:
// world coordinates are inches of the venue (UnitsPerFoot, 12, per foot); a
// paper length L becomes L * UnitsPerFoot / PageScale world units.
#include <cstdint>

class Surface;

// World length of the larger paper side of the sheet ComputeWorldExtent was
// last called for (480 when that came out 0).
extern int32_t& WorldExtent;
// UnitsPerFoot * 80 / (WorldExtent * 0.75): the copy and move previews
// multiply symbol text sizes by it.
extern float& ExtentZoomFactor;

// Sets WorldExtent and ExtentZoomFactor for the drawing's sheet and returns
// the extent as computed (0 where WorldExtent became 480). A zero PageScale
// raises error 11, a page size row outside the table error 9.
int32_t ComputeWorldExtent(int16_t drawing);

// Replaces a text size in points by the font size to set on a picture whose
// outer height is pictureHeight twips and whose ScaleHeight is visibleHeight
// world units, at the current drawing's scale: the text is drawn size / 2
// world inches high. A size of 0 gives a small positive size. A zero
// PageScale or visibleHeight raises error 11.
void PointsToPictureFontSize(float& size, int32_t pictureHeight, int32_t visibleHeight);

// The same for a text drawn on `picture`; on the printer's page the size in points is the
// stored size * PrintPenFactor, the printout's size factor.
void PointsToSurfaceFontSize(Surface& picture, float& size);

// A paper length in inches as world units at a drawing scale (error 11 for a
// zero scale).
float PaperToWorld(float paperInches, float pageScale);

// The values above, each with its start value; the names above refer into the running one.
struct WorldUnitsState {
    int32_t WorldExtent = 0;
    float ExtentZoomFactor = 0;

    bool operator==(const WorldUnitsState&) const = default;
};
namespace area_state {
extern WorldUnitsState worldUnits;
}
inline WorldUnitsState& WorldUnits() {
    return area_state::worldUnits;
}

// Start-up values of the globals above.
void ResetWorldUnits();
