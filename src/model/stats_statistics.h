#pragma once
// The drawing statistics: how many live items the design holds, the sizes
// of its libraries and the note on the drawing-entity limit, as text shown in
// the information window.
#include <cstdint>
#include <string>

// The most drawing entities a design may hold; a save keeps within it.
inline constexpr int32_t kDrawingEntityLimit = 31000;

// Live line items, polyline points in use, live text items and the upper
// bound of each other counted table (a table not created counts 0).
int32_t CountDrawingEntities();
// How many more drawing entities the design takes before a save would leave
// any out (0 when it holds kDrawingEntityLimit or more).
int32_t DrawingEntityRoom();
// Whether an addition of `adding` drawing entities fits the room left. When it
// does not, says so under `title`, naming what would be added (`what`, such as
// "The CAD drawing"), how many entities it would add and how many fit, and
// that nothing was added; the caller then adds nothing.
bool DrawingAdditionFits(int64_t adding, const std::string& what, const std::string& title);

// The statistics text, every line ending with NewLineText.
std::string DrawingStatisticsText();
// Puts the statistics text into InfoText; with show flag 0 the information
// window shows it under the caption "Design File Statistics".
void ShowDrawingStatistics(int16_t show);
