/*
 * Combines stacks of gels into one transmission and colour, lists and searches a gel library, and
 * works out mired shifts and key light. The list functions hand back positions into the caller's
 * container, except SortedGelList, which copies the live gels. Its sorted copy is what
 * GelCategoryList and MatchingGels expect, and the positions MatchingGels returns are valid only
 * for that same list.
 */
#include "calculators/filters.h"

#include <algorithm>
#include <cmath>

#include "base/vbstrings.h"

FilterStack CombineFilters(const std::vector<GelColor>& filters) {
    FilterStack stack;
    double red = 1, green = 1, blue = 1;
    bool coloured = false;
    for (const GelColor& gel : filters) {
        if (gel.Flag == -1) continue;
        // The transmission is multiplied before the colour test, so that a gel without a colour
        // still dims: two gels of 50 percent give 100 x 0.5 x 0.5 = 25.
        if (gel.Transmission > 0) stack.Transmission *= gel.Transmission / 100.0;
        if (gel.Red == 0 && gel.Green == 0 && gel.Blue == 0) continue;
        coloured = true;
        red *= std::clamp<int>(gel.Red, 0, 255) / 255.0;
        green *= std::clamp<int>(gel.Green, 0, 255) / 255.0;
        blue *= std::clamp<int>(gel.Blue, 0, 255) / 255.0;
    }
    if (coloured) {
        // Rounding waits until the whole product is known, so errors don't build up from gel to
        // gel. Two gels with red 128 give 0.252, stored as 64.
        auto channel = [](double v) { return static_cast<uint32_t>(std::lround(v * 255.0)); };
        stack.Colour = channel(red) | channel(green) << 8 | channel(blue) << 16;
    }
    return stack;
}

std::string FormatTransmission(double percent) {
    // Under the default rounding mode halves go to the even number, so 12.5 shows as "12 %" and
    // 13.5 as "14 %".
    return std::to_string(static_cast<long>(std::nearbyint(percent))) + " %";
}

std::vector<std::string> GelMakerNames(const VbArray<GelColor>& gels) {
    // Neighbouring repeats of a maker's exact name collapse; deleted gels count too.
    std::vector<std::string> names;
    // Starting from an empty name means blank makers at the head of the library add no entry,
    // while a blank one after a named maker does.
    std::string previous;
    if (gels.IsCreated())
        for (int32_t i = 1; i <= gels.UBound(); ++i)
            if (gels(i).Manuf != previous) {
                previous = gels(i).Manuf;
                names.push_back(previous);
            }
    if (names.empty()) names.emplace_back();
    return names;
}

namespace {

bool MakerThenNumberBefore(const GelColor& a, const GelColor& b) {
    const std::string ma = vb::UCase(a.Manuf), mb = vb::UCase(b.Manuf);
    if (ma != mb) return ma < mb;
    return a.ColorNumber < b.ColorNumber;
}

}  // namespace

std::vector<size_t> FilterListRows(const std::vector<GelColor>& filters) {
    std::vector<size_t> rows;
    for (size_t i = 0; i < filters.size(); ++i)
        if (filters[i].Flag != -1) rows.push_back(i);
    // Positions are sorted rather than gels, so each row still leads back to its entry in the
    // caller's list.
    std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
        return MakerThenNumberBefore(filters[a], filters[b]);
    });
    return rows;
}

std::vector<int32_t> GelsOfMaker(const VbArray<GelColor>& gels, const std::string& maker) {
    std::vector<int32_t> shown;
    if (!gels.IsCreated()) return shown;
    const std::string upper = vb::UCase(maker);
    // Library indexes run from 1 to UBound, and the same 1-based indexes are returned, unlike the
    // 0-based positions of FilterListRows.
    for (int32_t i = 1; i <= gels.UBound(); ++i)
        if (gels(i).Flag != -1 && (maker.empty() || vb::UCase(gels(i).Manuf) == upper))
            shown.push_back(i);
    std::stable_sort(shown.begin(), shown.end(),
                     [&](int32_t a, int32_t b) { return MakerThenNumberBefore(gels(a), gels(b)); });
    return shown;
}

int32_t CalculateMiredShift(int32_t fromKelvin, int32_t toKelvin) {
    if (fromKelvin <= 0 || toKelvin <= 0) return 0;
    // From 5600 K to 3200 K this is 312.5 - 178.57 = 133.93, so 134; a shift towards a warmer
    // colour is positive.
    return static_cast<int32_t>(std::nearbyint(1e6 / toKelvin - 1e6 / fromKelvin));
}

std::string FormatMiredShift(int32_t shift) {
    return (shift > 0 ? "+" : "") + std::to_string(shift);
}

std::vector<GelColor> SortedGelList(const VbArray<GelColor>& gels) {
    std::vector<GelColor> list;
    if (gels.IsCreated())
        for (int32_t i = 1; i <= gels.UBound(); ++i)
            if (gels(i).Flag != -1) list.push_back(gels(i));
    // Makers and categories are compared exactly here, unlike in MakerThenNumberBefore.
    // GelCategoryList relies on this grouping, as it drops only neighbouring repeats.
    std::stable_sort(list.begin(), list.end(), [](const GelColor& a, const GelColor& b) {
        if (a.Manuf != b.Manuf) return a.Manuf < b.Manuf;
        if (a.Category != b.Category) return a.Category < b.Category;
        return a.MiredShift < b.MiredShift;
    });
    return list;
}

std::vector<std::string> GelCategoryList(const std::vector<GelColor>& sorted) {
    // Neighbouring repeats collapse, compared exactly: a category that comes back under the next
    // maker is listed again.
    std::vector<std::string> categories;
    std::string previous;
    for (const GelColor& gel : sorted)
        if (gel.Category != previous) {
            previous = gel.Category;
            categories.push_back(previous);
        }
    if (categories.empty()) categories.emplace_back();
    return categories;
}

std::vector<size_t> MatchingGels(const std::vector<GelColor>& sorted, const std::string& category,
                                 int32_t mired) {
    std::vector<size_t> shown;
    // A search for 20 gets a tolerance of 4 and shows 16 to 24; a search for 5 would get 1, is
    // raised to 2 and shows 3 to 7. The absolute value keeps the tolerance positive for negative
    // shifts.
    const int32_t tolerance =
        std::max<int32_t>(2, static_cast<int32_t>(std::nearbyint(std::abs(mired) / 5.0)));
    for (size_t i = 0; i < sorted.size(); ++i) {
        const GelColor& gel = sorted[i];
        bool show;
        // The order of the tests matters: an empty category overrides the mired value, and a
        // non-zero mired searches across all categories without comparing their names.
        if (category.empty())
            show = true;
        else if (mired != 0)
            show = gel.MiredShift >= mired - tolerance && gel.MiredShift <= mired + tolerance;
        else
            show = gel.Category == category;
        if (show) shown.push_back(i);
    }
    return shown;
}

double KeyLightFootCandles(double tStop, double asa, int exposure) {
    if (tStop <= 0 || asa <= 0) return -1;
    const double k1 = exposure == 1 ? 492 : 500, k2 = exposure == 1 ? 153 : 200;
    // The light grows with the square of the T-stop and falls with film speed: T2 at speed 100 and
    // exposure 0 gives 250000 x 4 / (100 x 200) = 50.
    return k1 * k1 * tStop * tStop / (asa * k2);
}
