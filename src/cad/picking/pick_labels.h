#pragma once
// Finding a plot item by its text or by its ruler arms: the label of a line item (a dimension
// line's length text), of a grip item, a distro and a cable, a text slot of a placed symbol, a
// free text item, and a ruler. Each runs the cycling scan of its kind over live items of the
// current drawing and (but for distro labels) the frozen-layer question; each returns the
// item's index or 0. Texts are measured on the plot picture `plot` at their paper size turned
// into the picture's font size; the picture keeps the last size set. Box edges count.
#include <cstdint>

class Surface;

// Label box: LabelText trimmed (empty: never found), centred across LabelX, from LabelY - 0.8
// x height to LabelY, turned by the label's angle about the label point. Layer by Display.
int32_t HitTestLineLabel(Surface& plot, float x, float y);
// Label box centred on the item's point plus its label offset, 0.6 x the text height high, at
// the size of text slot 10 of the item's symbol. Layer 0 always shows.
int32_t HitTestGripLabel(Surface& plot, float x, float y);
int32_t HitTestDistroLabel(Surface& plot, float x, float y);
// Label box centred across LabelX, from LabelY to LabelY + the text height, at LabelSize.
int32_t HitTestCableLabel(Surface& plot, float x, float y);
// The placed symbol one of whose text slots holds the point; `slot` receives the slot 1 to 10
// (0 when none). In the symbol editor only the symbol being edited counts, every slot tried.
int32_t HitTestSymbolText(Surface& plot, float x, float y, int16_t& slot);
// Text box from (X, Y - 0.66 x height) to (X + width, Y), turned by Rotation about its lower
// corner.
int32_t HitTestText(Surface& plot, float x, float y);
// A ruler's main arm within the pick tolerance (80 samples from one end, the far end left
// out); on a hit at 0 or 180 degrees y is pulled onto the arm, at 90 or 270 x. A T-square's
// stroke (half the length from the centre) or a cross's second bar is tried next.
int32_t HitTestRuler(float& x, float& y);
