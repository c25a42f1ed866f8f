#include "model/sort_tables.h"

#include <cmath>
#include <utility>

#include "model/library_expendables.h"
#include "model/symbols_definition.h"

namespace {

// The gap halved and taken to the nearest integer, halves to the even one.
int32_t HalfGap(int32_t gap) {
    return static_cast<int32_t>(std::nearbyint(gap / 2.0));
}

// Orders the records 1 to the upper bound; after(a, b) is true when a must
// come after b.
template <class T, class After>
void ShellSort(VbArray<T>& table, After after) {
    if (!table.IsCreated()) return;
    const int32_t n = table.UBound();
    for (int32_t gap = HalfGap(n); gap > 0; gap = HalfGap(gap)) {
        for (int32_t i = gap; i <= n - 1; ++i) {
            for (int32_t j = i - gap; j >= 0; j -= gap) {
                T& first = table(j + 1);
                T& second = table(j + 1 + gap);
                if (!after(first, second)) break;
                std::swap(first, second);
            }
        }
    }
}

// -1, 0 or 1 as the texts compare by character codes.
int CompareText(const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

void SymbolLibrarySort() {
    ShellSort(SymbolLibrary, [](const SymbolDefinition& a, const SymbolDefinition& b) {
        if (int c = CompareText(a.Manuf, b.Manuf)) return c > 0;
        if (int c = CompareText(a.Lib, b.Lib)) return c > 0;
        return CompareText(a.Name, b.Name) > 0;
    });
}

void GelLibrarySort() {
    ShellSort(Gels, [](const GelColor& a, const GelColor& b) {
        if (int c = CompareText(a.Manuf, b.Manuf)) return c > 0;
        return CompareText(a.Alias, b.Alias) > 0;
    });
}
