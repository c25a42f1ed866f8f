#pragma once
// Placed instruments on the plan: as the graphic symbol of their fixture type, or in the
// pictorial view as a picture of the equipment with their attribute labels around it.
#include <cstdint>
#include <string>

class Surface;
class SymbolFigureReaches;
struct PlanReach;
enum class LabelReach : int;

// Draws instrument `index` on the plan in the picture's current ForeColor and FillColor (the
// caller sets its display colour, white to erase, or the highlight colour). The symbol is the
// fixture type's main symbol, or its alternate one while UseGraphic is non-zero; a cached index
// beyond the library is relinked by name first. While ClearPipeUnderInstruments is set, a hung
// instrument first gets a white band five pixels wide along its position's axis across the
// symbol's width, hiding the position's line under it; the pen is restored afterwards.
// The symbol and the attribute labels are drawn by DrawSymbol. A step that fails is left out;
// an index outside Instruments draws nothing.
void DrawInstrument(Surface& plan, int32_t index);

// Draws instrument `index` as DrawInstrument does, and adds to `labels` where its attribute
// labels were printed, each as InstrumentPlanReach lays it out: with the unit's reach without
// its labels, the reach InstrumentPlanReach gives with them laid out. False when a label could
// not be laid out or the labels were not all drawn: `labels` then holds only some of them.
bool DrawInstrumentMeasuringLabels(Surface& plan, int32_t index, PlanReach& labels);

// Adds to `reach` where DrawInstrument(plan, index) draws: its symbol's figures, the white
// band under a hung unit and its attribute labels as `labels` says (see
// MeasureInstrumentSymbol; laid out at the plan's zoom, the plan's font is left as drawing the
// unit leaves it). False when the reach cannot be told, the unit to be drawn wherever it lies.
// `figures` keeps the symbols' reaches of one redraw.
bool InstrumentPlanReach(Surface& plan, int32_t index, SymbolFigureReaches& figures,
                         PlanReach& reach, LabelReach labels);

// The library symbol instrument `index` is drawn with (GraphIndex1 or GraphIndex2 of its
// fixture type, relinking once when it lies beyond the library); 0 when its Type names no
// fixture type.
int32_t InstrumentSymbolIndex(int32_t index);

// Paints picture file `fileName` stretched into the world rectangle with corner (x1, y1) and
// size (x2 - x1, y2 - y1). When the name is empty or names no picture that can be shown, a
// placeholder is drawn in `colour` instead: the rectangle, its two diagonals and the name as
// passed, centred, in FONTLINE at half FONTLINESIZE. Leaves the picture's pen in `colour`.
void DrawPictureSymbol(Surface& picture, const std::string& fileName, float x1, float y1, float x2,
                       float y2, uint32_t colour);

// Prints the ten attribute labels of instrument `index`, whose symbol is library entry
// `symbol` (an index beyond the library takes entry 0), placed at (x, y) and turned by
// `angle` degrees: the labels the pictorial view shows around an instrument's picture. Each
// label is drawn as DrawSymbol draws it: its text slot's font, the unit's offset, its display
// colour (the caller's colour while erasing or under DispInstAttWithLayerColor), turned with
// the lighting position under AlignGraphicText, and the USITT frames.
void DrawInstrumentLabels(Surface& picture, int32_t symbol, int32_t index, float x, float y,
                          int16_t angle);
