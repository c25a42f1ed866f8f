#pragma once
// The drawing scales the program offers (paper inches per real foot), with
// their names, and the printable extent of a drawing's sheet.
#include <cstdint>
#include <string>

class Surface;

// The current drawing's sheet in world units as the last renderer that
// computed it stored it (the printable extent, or the full paper for the
// title block).
extern float& SheetWorldWidth;
extern float& SheetWorldHeight;
// Set by GetPrintableExtent: the sheet centre plus half the printable width
// or height. Other drawing routines reuse both as scratch.
extern float& PrintableRight;
extern float& PrintableBottom;

// The list entry of a scale: imperial factors (entries 0..9), then metric
// ones (0..8). A metric entry "1 : n" is found by its listed factor and by
// 12 / n as a Single as well, so 0.48 and 0.482 both give "1 : 25". Returns
// 0 when found (the scale stays as it is); otherwise -1, and the scale, index
// and name become "1 : 100" (0.12, index 3) with the metric system, else
// "1/4 in = 1 ft" (0.25, index 5).
int16_t FindScaleIndex(float& scale, int16_t& index, std::string& name);
// Entry `index` of the imperial list (unitSystem 1) or of the metric list
// (any other value). Returns 0, or -1 with the name "No mapping for
// requested scale index" and the factor untouched.
int16_t GetScaleEntry(int16_t unitSystem, float& factor, int16_t index, std::string& name);

// The printable world size of the drawing's sheet (paper less margins, at
// its scale); sets PrintableRight and PrintableBottom. A drawing above 0
// whose sheet centre is exactly (0, 0) gets the centre (WorldExtent / 2,
// WorldExtent / 2) first. A zero PageScale raises error 11.
void GetPrintableExtent(int16_t drawing, float& width, float& height);

// The outline of the printable area of the current drawing's sheet centred at
// (px, py), in the target's current pen.
void DrawPrintableFrame(Surface& plan, float px, float py);

// The values above, each with its start value; the names above refer into the running one.
struct ScaleState {
    float SheetWorldWidth = 0;
    float SheetWorldHeight = 0;
    float PrintableRight = 0;
    float PrintableBottom = 0;

    bool operator==(const ScaleState&) const = default;
};
namespace area_state {
extern ScaleState scales;
}
inline ScaleState& ScaleValues() {
    return area_state::scales;
}

// Start-up values of the globals above.
void ResetScaleValues();
