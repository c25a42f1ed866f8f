#pragma once
// The instruments hung on a lighting position (HolderNumber = the position's index) follow the
// position when its attribute window changes its drawing, place, angle or trim: they take its
// drawing, move and turn with it, keep or re-aim their focus, take its angle by its kind, hang
// at a ladder's or boom's height, are drawn again on the plan when they are on the drawing
// shown, and the cable points attached at them follow their place and height. Each step that
// fails is left out and the next one runs.
#include <cstdint>
#include <string>

// Every unit hung on the position, deleted ones too, takes the position's Page; one that leaves
// the drawing shown is erased from the plan.
void MoveHungInstrumentsToPage(int32_t position);

// The live units hung on the position, after the position moved by (dX, dY) plot units (0 for a
// move below 0.1), turned by `angleDelta` whole degrees about its (new) start point to `angle`,
// and changed its TrimL by dTrim feet (`trimUnchanged` when that is below 0.1):
// - a unit moves by (dX, dY) and turns about the position's start point; an unfocused unit
//   (focus at 0,0 or on itself) takes its focus along;
// - on a ladder it takes the position's angle, on a boom that angle + 180 (above 360, 360 less);
//   on the other kinds a focused unit is re-aimed at its focus point and an unfocused one takes
//   the position's angle;
// - it is drawn again when it is on the drawing shown (in its first gel's colour when
//   ShowInstrumentsColored is set, white drawn as black), and rebuilt in the 3D view when that
//   is shown;
// - the cable points at its old place and height go to its new place and hanging height,
//   whether or not the 3D view is shown.
void MoveHungInstruments(int32_t position, float dX, float dY, int32_t angleDelta, int32_t angle,
                         float dTrim, bool trimUnchanged);

// The check a change of the position passes before MoveHungInstruments and SetHungInstrumentTrims
// take its units along: the position already holds its new place, angle and trims, and its units
// their old places. "" when every live unit hung on it keeps its place (moved by (dX, dY) and
// turned by `angleDelta` about the position's start point) and, on a ladder or boom, its trim
// within the drawing; otherwise the sentence of GeometryNumberRefusal naming the first unit that
// would not, for the caller to show before it changes nothing (the next open of the design would
// leave that unit out).
std::string HungMoveRefusal(int32_t position, float dX, float dY, int32_t angleDelta);

// A ladder's or boom's units, deleted ones too, hang at the position's TrimL less (ladder) or
// plus (boom) their distance from its start point along the position's own axis, in feet. Other
// kinds: nothing.
void SetHungInstrumentTrims(int32_t position);

// The trim of a unit at (x, y) on the ladder or boom `position` by the rule above; the unit's
// `trim` for any other kind.
float HungUnitTrim(const struct LightingPosition& position, float x, float y, float trim);
