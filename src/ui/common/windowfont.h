#pragma once
// The font of the program's windows. Their controls are placed in twips for the Windows dialog
// font, MS Sans Serif at 8 points; a desktop's own font (often wider, and different from one
// machine to the next) would cut their texts short. So every window takes Liberation Sans at
// 8 points, drawn with the widths of Arial and installed with the program (fonts-liberation2),
// and a control that asks for "MS Sans Serif" gets it as well.
#include <QString>

// The family and point size every window uses.
inline constexpr const char* kWindowFontFamily = "Liberation Sans";
inline constexpr int kWindowFontPoints = 8;

// Makes that font the application's: the program's application object does, as it is made,
// before the first window is made.
void PinWindowFont();
