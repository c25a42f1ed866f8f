#pragma once
// Colour filters in the calculators: the photometric calculator's stack of gels from the design's
// gel library, and the television and film calculator's search of a maker's gels by mired shift.
#include <cstdint>
#include <string>
#include <vector>

#include "model/library_expendables.h"

// What a stack of filters passes: the transmissions multiplied (percent, unrounded) and the
// colours multiplied channel by channel (a gel without a colour, all channels 0, dims only).
// An empty stack passes everything, white.
struct FilterStack {
    double Transmission = 100;
    uint32_t Colour = 0xFFFFFF;  // red in the low byte
};
// Deleted entries (Flag -1) are left out; a transmission of 0 or less counts as unknown.
FilterStack CombineFilters(const std::vector<GelColor>& filters);
// The transmission as the calculator shows it: rounded once to a whole percent, " %".
std::string FormatTransmission(double percent);

// The makers of a library's gels in library order, deleted ones included, with neighbouring
// repeats of a name (compared exactly) collapsed: a maker whose gels lie apart is listed again.
// A library without any maker name gives one empty name.
std::vector<std::string> GelMakerNames(const VbArray<GelColor>& gels);
// The places of the live entries of a filter list, sorted by maker (letter case ignored), then
// colour number, entries equal in both in the order they were added.
std::vector<size_t> FilterListRows(const std::vector<GelColor>& filters);
// The indexes of the live gels of one maker (letter case ignored; "" for every maker), sorted by
// maker and colour number.
std::vector<int32_t> GelsOfMaker(const VbArray<GelColor>& gels, const std::string& maker);

// The mired shift between two colour temperatures (K): 1e6/to - 1e6/from rounded to a whole
// number (halves to even); 0 when either is 0 or less.
int32_t CalculateMiredShift(int32_t fromKelvin, int32_t toKelvin);
// "+134", "-134", "0".
std::string FormatMiredShift(int32_t shift);

// The television and film calculator's gel list: the live gels of `gels` sorted by maker,
// category and mired shift (stable); its categories in that order with neighbouring repeats
// collapsed (one empty entry when there is none); and the gels that a search shows: every gel
// when the category is empty, else with a non-zero mired those within a fifth of it (at least
// 2), else those of the category.
std::vector<GelColor> SortedGelList(const VbArray<GelColor>& gels);
std::vector<std::string> GelCategoryList(const std::vector<GelColor>& sorted);
std::vector<size_t> MatchingGels(const std::vector<GelColor>& sorted, const std::string& category,
                                 int32_t mired);
// The key light (foot-candles) a camera needs at T-stop `tStop`, film speed `asa` and exposure
// 0 (1/50 s) or 1 (1/60 s); -1 when the T-stop or the speed is 0 or less.
double KeyLightFootCandles(double tStop, double asa, int exposure);
