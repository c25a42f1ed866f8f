#pragma once
// What the two stages of DrawSymbol share.
#include <cstdint>

class Surface;
struct PlanReach;
struct SymbolPlacement;

// Where a drawing of a symbol printed its texts, each laid out as MeasureSymbolTexts lays it
// out: learnt while they are printed, at no more cost than a few sums.
struct PrintedTextsReach {
    PlanReach* reach = nullptr;  // what the texts add to
    bool laidOut = true;         // false once a text could not be laid out
    bool ended = false;          // true once the text stage ran to its end
    // Whether `reach` holds every text the drawing printed.
    bool Known() const { return laidOut && ended; }
};

// One call of DrawSymbol after its index and scale are settled.
struct SymbolCall {
    Surface& picture;
    int32_t symbol;  // a valid index of SymbolLibrary
    int32_t owner;
    float x;
    float y;
    int32_t placement;
    int16_t angle;
    float scale;
    // When set, the text stage also learns where it printed.
    PrintedTextsReach* printed = nullptr;
};

// The placement the call draws for, or nullptr.
const SymbolPlacement* CallPlacement(const SymbolCall& call);
bool IsTemplatePlacement(const SymbolPlacement& placement);

// What DrawSymbol does once its call is made up: the primitives, then the text stage.
int16_t DrawSymbolCall(SymbolCall call);
// The text stage: the ten text slots, after the primitives. May change call.angle. With
// call.printed set, adds where each text was printed to it.
void DrawSymbolTexts(SymbolCall& call);
// Adds to `reach` where the call's texts would be printed, each laid out as the text stage
// lays it out (the picture's font set as for printing it): a disc about its anchor that holds
// its box whatever its angle, its glyphs and its USITT frame. False when a text could not be
// laid out (its reach is then unknown). Leaves the call as it is.
bool MeasureSymbolTexts(SymbolCall call, PlanReach& reach);
// Adds to `reach` a bound of where the call's texts would be printed, without laying them
// out: a disc about the insertion point as far as each text's anchor and two font heights
// further for each byte of the text (every glyph is narrower than that). With `built` false,
// an instrument's label texts are not built: each is given the most bytes its stored values
// can make it (InstrumentLabelLengthBound), blank or not. False when no bound can be told (a
// printer, a font size that cannot be worked out).
bool BoundSymbolTexts(SymbolCall call, PlanReach& reach, bool built);
