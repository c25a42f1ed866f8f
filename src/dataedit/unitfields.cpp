/*
 * Reads an instrument's loosely stored fields as the indexes, texts and whole numbers that the
 * editor shows and compares; nothing here changes the plot tables.
 */
#include "dataedit/unitfields.h"

#include <cmath>
#include <limits>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"

int32_t TypeIndexOf(const Instrument& unit) {
    int32_t index = 0;
    // A Type that cannot be read as a number leaves index at 0, which FixtureOf turns into null.
    ResumeNextStep([&] { index = unit.Type.ToLong(); });
    return index;
}

const FixtureType* FixtureOf(const Instrument& unit) {
    const int32_t t = TypeIndexOf(unit);
    return t >= 1 && FixtureTypes.InRange(t) ? &FixtureTypes(t) : nullptr;
}

std::string LocationText(const Instrument& unit) {
    if (unit.HolderNumber != 0) {
        // A holder number outside the table gives an empty text; the Position copy is used only at
        // holder 0.
        if (!LightingPositions.InRange(unit.HolderNumber)) return {};
        return vb::Trim(LightingPositions(unit.HolderNumber).Name);
    }
    return unit.Position;
}

std::string BlankZero(std::string text) {
    return text == "0" ? std::string() : text;
}

std::string CircuitLetter(int k) {
    return std::string(1, static_cast<char>(64 + k));
}

int32_t WholeValue(std::string_view text) {
    double value = 0;
    ResumeNextStep([&] { value = vb::Val(text); });
    value = std::nearbyint(value);  // the default rounding mode sends halves to the even side
    // Written as a negated test so that a NaN is caught too, before the cast. 2.5 gives 2 and 3.5
    // gives 4.
    if (!(value > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (!(value < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

int32_t UniverseOf(std::string_view text) {
    return WholeValue(text);
}
