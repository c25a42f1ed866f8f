#pragma once
// The instrument schedules: report 1, one line per instrument with the values of its circuits
// joined, grouped by lighting position with each position's weight and trim lines; and report
// 2, the alternate instrument schedule, one line per circuit. Both render on the printer (with
// pages, page lines and the end of the print job) or on the preview (one continuous surface,
// drawn down to half an inch below the visible area). The preview shows the same texts in the
// same formats as the printed page.
#include <cstdint>
#include <string>

class ReportCanvas;
struct Instrument;

void PrintInstSchedule(ReportCanvas& canvas);
void PrintAltInstSchedule(ReportCanvas& canvas);

// The distance of an instrument along its lighting position in the design's measuring system:
// "12.5 ft", "-3.8 m" (a ladder or boom turned upright first); empty for an instrument on no
// position.
std::string InstrumentDistanceText(const Instrument& unit);

// The texts of report 1's group footer in the design's measuring system. A metric pipe weight
// is its whole pounds in kilograms: in the general number form on paper ("18.1436948" for 40 lb),
// with one decimal on the preview ("18.1").
std::string PipeWeightText(double poundsOfPipe, bool endOfReport, bool onPaper);
std::string TotalWeightText(double instrumentWeight, double poundsOfPipe);
std::string TrimHeightText(float trimFeet);
// The weight a lighting position adds: its sections times its weight for a truss.
double OwnWeight(int32_t position);

// The kilogram in pounds, for every weight the reports convert.
inline constexpr double kKilogramsPerPound = 0.45359237;
