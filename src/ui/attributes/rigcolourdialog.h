#pragma once
// The colour dialog of the rigging, ruler and text attribute windows ("Color Selection"),
// started on the swatch's colour. Colours are the program's values (red in the low byte).
// Tests put a chooser of their own in its place.
#include <cstdint>
#include <functional>

class QWidget;

// True with the chosen colour in `colour`; false (colour untouched) when the user cancelled.
bool ChooseSwatchColour(QWidget* parent, uint32_t& colour);
// Installs a chooser in place of the dialog (an empty one restores the dialog); returns the
// previous one.
std::function<bool(uint32_t&)> SetSwatchColourChooser(std::function<bool(uint32_t&)> chooser);
// Shows `colour` as the background of a swatch widget.
void PaintSwatch(QWidget* swatch, uint32_t colour);
