/*
 * Builds the gobo cell text from an instrument's four slots, using one pair-joining helper for
 * gates and rotators alike.
 */
#include "model/gobotexts.h"

#include <string_view>

#include "base/vbstrings.h"
#include "model/plot_instrument.h"

namespace {

std::string JoinPair(std::string_view a, std::string_view b) {
    // Trimming comes before the empty tests, so a slot of blanks counts as unset and adds no stray
    // "/".
    const std::string first = vb::Trim(a);
    const std::string second = vb::Trim(b);
    if (first.empty()) return second;
    if (second.empty()) return first;
    return first + "/" + second;
}

}  // namespace

std::string FormatGoboColumn(const Instrument& unit) {
    const std::string rotators = FormatGoboRotators(unit);
    std::string text = JoinPair(unit.Gobo(1), unit.Gobo(2));
    // Rotator "R1" without gates gives "[R1]".
    if (!rotators.empty()) text += "[" + rotators + "]";
    return text;
}

std::string FormatGoboRotators(const Instrument& unit) {
    return JoinPair(unit.Gobo(3), unit.Gobo(4));
}
