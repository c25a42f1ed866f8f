#pragma once
// Report 17, the focus schedule: one row per live instrument, grouped by lighting position, with
// its distance from the position's centre, its focus point from the drawing's measuring origin,
// its edge focus, beam orientation, focus status and notes.
#include <optional>
#include <string>

class ReportCanvas;
struct Instrument;

void PrintFocusSchedule(ReportCanvas& canvas);

// The measured cells: "R6.0 ft", "L1.8 m" or "CL" along the position; "+20", "CL", "-3" up and
// down; "R10", "CL", "L3" left and right from the measuring origin.
std::string FocusDistanceText(const Instrument& unit);
std::string FocusUpDownText(const Instrument& unit);
std::string FocusLeftRightText(const Instrument& unit);
// The text of a cell of the row (identity 1 to 20 but 6, 18 and 19), nothing when absent.
std::optional<std::string> FocusScheduleCell(const Instrument& unit, int column);
