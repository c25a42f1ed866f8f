#pragma once
// The drawing statistics: how many live items the design holds, the sizes
// of its libraries and the note on the drawing-entity limit, as text shown in
// the information window.
#include <cstdint>
#include <string>

// The most drawing entities a design may hold; a save keeps within it.
inline constexpr int32_t kDrawingEntityLimit = 31000;

// The statistics text, every line ending with NewLineText.
std::string DrawingStatisticsText();
// Puts the statistics text into InfoText; with show flag 0 the information
// window shows it under the caption "Design File Statistics".
void ShowDrawingStatistics(int16_t show);
