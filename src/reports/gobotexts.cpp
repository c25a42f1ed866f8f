/*
 * Builds an instrument's gobo text from four slots: 1 and 2 joined by a slash, then 3 and 4,
 * joined alike, in square brackets.
 */
#include "reports/gobotexts.h"

#include <string_view>

#include "model/plot_instrument.h"

namespace {

// The text without the space characters around it (other white space stays).
std::string TrimSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string JoinPair(std::string_view a, std::string_view b) {
    const std::string first = TrimSpaces(a);
    const std::string second = TrimSpaces(b);
    // An empty half takes the slash with it.
    if (first.empty()) return second;
    if (second.empty()) return first;
    return first + "/" + second;
}

}  // namespace

std::string FormatGoboColumn(const Instrument& unit) {
    const std::string rotators = FormatGoboRotators(unit);
    std::string text = JoinPair(unit.Gobo(1), unit.Gobo(2));
    // Slots "A", "", "X" and "Y" give "A[X/Y]"; without rotators there are no brackets.
    if (!rotators.empty()) text += "[" + rotators + "]";
    return text;
}

std::string FormatGoboRotators(const Instrument& unit) {
    return JoinPair(unit.Gobo(3), unit.Gobo(4));
}
