#pragma once
// Report 14, the control system summary: the numbers of channels, DMX buses, dimmers and racks,
// one row per dimmer rack with its dimmers, their wattage, how many the instruments use and how
// many are free, and the circuits with their watts.
#include <cstdint>
#include <string>
#include <vector>

class ReportCanvas;

// One rack of the dimmer table.
struct RackSummary {
    std::string rack;     // the rack's number as the dimmers give it
    int32_t dimmers = 0;  // its dimmers
    std::string wattage;  // their capacity, "1200-2400" when they differ
    int32_t used = 0;     // its dimmers that a live instrument's circuit is patched to
};
// The racks in order of their numbers (numbers by value).
std::vector<RackSummary> SummariseRacks();

void PrintControlSummary(ReportCanvas& canvas);
