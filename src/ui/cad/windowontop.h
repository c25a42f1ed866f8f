#pragma once
// Keeping a top-level window above the windows of other programs.
#include <cstdint>

class QWidget;

// flag -1: the window stays on top of other programs' windows; -2: back to
// the normal order. Any other flag changes nothing. Without a window it says
// "Unable to set Window to be On-Top." and returns false.
bool SetWindowOnTop(QWidget* window, int16_t flag);
