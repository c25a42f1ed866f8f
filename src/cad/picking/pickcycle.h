#pragma once
// The scan that every cycling hit test shares: it goes on from where the last one stopped, so
// that successive clicks on a heap of overlapping items return them in table order and then
// the first again.
#include <cstdint>

// What the test of one record answers.
enum class PickAnswer { Miss, Hit, AbandonPass };

// Scans records start..upper, start being `cycleStart` (1 when it lies outside 1..upper). The
// first record for which `test(i)` answers Hit ends the scan: `cycleStart` becomes i + 1 and i
// is returned. A pass without a hit that did not start at 1 is followed by one pass over the
// whole table; after a scan without a hit `cycleStart` is upper + 2 and 0 is returned.
// AbandonPass at record i ends the pass there as a pass without a hit whose next pass starts
// at i + 1; a pass abandoned after starting at 1 ends the scan with 0. `passStarts()` runs
// before each pass.
template <class Test, class PassStarts>
int32_t CyclingScanWith(int32_t upper, int32_t& cycleStart, Test&& test, PassStarts&& passStarts) {
    for (;;) {
        int32_t start = cycleStart;
        if (start > upper || start < 1) {
            start = 1;
            cycleStart = 1;
        }
        passStarts();
        bool abandoned = false;
        for (int32_t i = start; i <= upper; ++i) {
            const PickAnswer a = test(i);
            if (a == PickAnswer::Hit) {
                cycleStart = i + 1;
                return i;
            }
            if (a == PickAnswer::AbandonPass) {
                cycleStart = i + 1;
                abandoned = true;
                break;
            }
        }
        if (!abandoned) cycleStart = upper + 2;
        if (start < 2 || upper < 2) return 0;
    }
}

// The same with a yes/no test.
template <class Hits, class PassStarts>
int32_t CyclingScan(int32_t upper, int32_t& cycleStart, Hits&& hits, PassStarts&& passStarts) {
    return CyclingScanWith(
        upper, cycleStart, [&](int32_t i) { return hits(i) ? PickAnswer::Hit : PickAnswer::Miss; },
        passStarts);
}
template <class Hits>
int32_t CyclingScan(int32_t upper, int32_t& cycleStart, Hits&& hits) {
    return CyclingScan(upper, cycleStart, hits, [] {});
}
