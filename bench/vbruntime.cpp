// Number and text conversions run once per cell of every report and export
// and once per label of every redraw: they must stay cheap.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/lengthtext.h"
#include "shell/programstate.h"

namespace {

// Times number and text conversions over 10,000 prepared inputs, and one text search. Inputs are
// built before the timed loop, and DoNotOptimize keeps the compiler from dropping unused results.
// The lengths made here run from -500 to about 13,198, the first 365 negative, so both signs are
// covered.
std::vector<float> Lengths(size_t count) {
    std::vector<float> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) out.push_back(static_cast<float>(i) * 1.37f - 500.0f);
    return out;
}

void BM_FormatPattern(benchmark::State& state) {
    const auto values = Lengths(10000);
    for (auto _ : state)
        for (float v : values) benchmark::DoNotOptimize(vb::Format(v * 0.3048, "##0.0##"));
    // Counts single conversions, so the reported rate is per value and not per pass over the
    // 10,000.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_FormatPattern);

void BM_CStrSingle(benchmark::State& state) {
    const auto values = Lengths(10000);
    for (auto _ : state)
        for (float v : values) benchmark::DoNotOptimize(vb::CStr(v));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_CStrSingle);

void BM_Val(benchmark::State& state) {
    std::vector<std::string> texts;
    // Each text has a leading blank and a trailing unit around the number: i = 3 gives " 21.25
    // ft".
    for (int i = 0; i < 10000; ++i) texts.push_back(" " + std::to_string(i * 7) + ".25 ft");
    for (auto _ : state)
        for (const auto& t : texts) benchmark::DoNotOptimize(vb::Val(t));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_Val);

void BM_FeetInchesRoundTrip(benchmark::State& state) {
    ResetProgramState();  // UnitsPerFoot
    const auto values = Lengths(10000);
    float back = 0;
    for (auto _ : state)
        for (float v : values) {
            const std::string text = FormatFeetInches(v);
            ParseFeetInches(text, back);
            benchmark::DoNotOptimize(back);
        }
    // One item is a format and a parse together.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_FeetInchesRoundTrip);

void BM_InStrTextCompare(benchmark::State& state) {
    std::string hay;
    // The needle does not occur in any letter case, so no early match can end the search. The text
    // is 200 times 26 bytes, with a two-byte UTF-8 letter in each repeat so that it is not pure
    // ASCII.
    for (int i = 0; i < 200; ++i) hay += "Instrument Schedule Caf\xc3\xa9 ";
    for (auto _ : state) benchmark::DoNotOptimize(vb::InStr(hay, "NEEDLE", vb::Compare::Text));
}
BENCHMARK(BM_InStrTextCompare);

}  // namespace
