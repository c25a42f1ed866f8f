#pragma once
// Values the plot shows, prints and exports but never stores, computed from
// the records: the hanging height of an instrument and its throw to the
// focus point, the weight on a lighting position, the run of a cable and
// the stock cable that covers it. Beside them: renumbering the instruments
// of one lighting position along it, and the hit test of a drawing's title
// block.
//
// Plan coordinates are inches (UnitsPerFoot, 12, per foot); trims and focus
// heights are feet. A zero UnitsPerFoot or page scale never divides: the
// computation that needs it is skipped, as each routine says.
#include <cstdint>

// The height in feet at which the instrument hangs: its own Trim when on no
// position; on a pipe the position's TrimL less the fixture type's hanging
// offset (its yoke length in feet, or one foot when that is 0 and the unit
// is not automated; negated with Overhang set); on a truss the same below
// the truss's depth (Height in inches), or TrimL plus the negated offset
// with Overhang set; on a ladder or boom the unit's own Trim less the
// offset. Without UnitsPerFoot the yoke length and depth count as 0. The
// function's own result is always 0.
int16_t ComputeInstrumentHeight(int32_t instrument, float& height);
// Distance in feet from the instrument at its hanging height to its focus
// point (0 without UnitsPerFoot). Result 0.
int16_t ComputeThrowDistance(int32_t instrument, float& distance);
// Weight of the live instruments on a lighting position (each its fixture
// type's WtI, or WtM x 2.2046 when WtI is not above 0), plus the position's
// own Weight when `includePosition` is non-zero; pounds, or x 0.453
// kilograms when `unitSystem` is 2.
float GetPipeLoadWeight(int32_t position, int16_t unitSystem, int16_t includePosition);
// Run length of a cable in world units: the plan distances plus the height
// differences between its points in use, from point 1. With mode -1 the
// cable's Length also becomes the shortest stock length of its type (rows of
// CableLibTypes of that name, trimmed) that covers the run plus one foot, in
// feet or, in the metric system, in metres; when no stock length covers it
// Length stays, and a cable whose type has no stock row at all shows "A
// cable has not been assigned a type!". Without UnitsPerFoot no stock length
// is chosen.
float ComputeCableLength(int32_t cable, int16_t mode);
// Sorts the instrument table along the position (AlongPositionSort: by Y
// when the position's Orientation is 90 or 270, else by X) and numbers its
// live instruments 1, 2, 3 ... in that order; each accessory patched to DMX
// gets the unit number, a dash and a letter (A, B, ...) as its unit text.
// Any failure shows "Error encountered while renumbering Instruments!".
void AutoRenumberPipe(int32_t position);
// True when the plan point lies inside the title block of drawing `drawing`
// (edges included); false for a page scale of 0.
bool IsPointInTitleBlock(int16_t drawing, float x, float y);
