// Base64 encoding and decoding of a 10 MB picture, the size of a large
// production image or plot picture.
#include <benchmark/benchmark.h>

#include <random>

#include "base/enc64.h"

namespace {

// Times encoding, decoding and the round trip over the same 10 MB of pseudo-random bytes. The
// generator's fixed seed gives every benchmark and every run identical input, and the bytes are
// made before the timed loop starts. Each benchmark keeps its results alive through DoNotOptimize
// so the work cannot be dropped.
std::vector<uint8_t> Picture() {
    std::vector<uint8_t> bytes(10 * 1024 * 1024);
    std::mt19937 random(7);
    for (auto& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
}

void BM_EncodeBase64(benchmark::State& state) {
    const std::vector<uint8_t> bytes = Picture();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeBase64(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_EncodeBase64)->Unit(benchmark::kMillisecond);

void BM_MyDecode(benchmark::State& state) {
    const std::vector<uint8_t> bytes = Picture();
    const std::string text = EncodeBase64(bytes);
    for (auto _ : state) benchmark::DoNotOptimize(MyDecode(text));
    // Counts the decoded bytes, not the characters of the text, so the rate compares directly with
    // the encoder's.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MyDecode)->Unit(benchmark::kMillisecond);

void BM_EncodeAndDecodeBase64(benchmark::State& state) {
    const std::vector<uint8_t> bytes = Picture();
    for (auto _ : state) {
        std::vector<uint8_t> back = MyDecode(EncodeBase64(bytes));
        benchmark::DoNotOptimize(back.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_EncodeAndDecodeBase64)->Unit(benchmark::kMillisecond);

}  // namespace
