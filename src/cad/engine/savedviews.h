#pragma once
// The saved views of the design: finding one by name, storing the current
// view under a name and making a stored view current again. The drawing
// window shows the result (check marks, tab, labels) and redraws.
#include <cstdint>
#include <string>

// The first saved view whose name, lower-cased and without outer blanks,
// equals the given one; -1 when none does. A name that is empty or blanks
// only matches no view.
int16_t FindSavedView(const std::string& name);

// Stores the current view (current drawing, its page, scale, grid and zoom,
// the display switches, the colour mode, the focus, hang and pictorial modes
// and every layer's display switch) under the name as given: over the view
// of that name, or as a new view at the end. Returns the view's number; a
// name of blanks only stores nothing and returns -1.
int16_t AddSavedView(const std::string& name);

// Copies saved view `index` back into the current state: its drawing becomes
// current (a drawing that is no longer in use gives drawing 1), the drawing
// takes its page, grid and zoom (the scale always follows the level), and
// the display switches, colour mode, view modes and layer switches are set.
// Nothing is redrawn. False (nothing changed) for a number outside 1 to the
// table's upper bound.
bool SelectSavedView(int16_t index);
