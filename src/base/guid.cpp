#include "base/guid.h"

#include <unistd.h>

#include <chrono>
#include <random>

namespace {

// Fills the bytes from the system's random source; false when there is none.
bool FillFromSystem(std::array<uint8_t, 16>& bytes) {
    try {
        thread_local std::random_device source;
        for (size_t i = 0; i < bytes.size(); i += 4) {
            const uint32_t word = source();
            for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Fallback generator, seeded once from whatever varies between processes and
// runs; its stream never repeats within a process.
void FillFromGenerator(std::array<uint8_t, 16>& bytes) {
    thread_local std::mt19937_64 generator = [] {
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
        static const int anchor = 0;  // only its address, which differs between runs
        std::seed_seq seed{static_cast<uint64_t>(now),
                           static_cast<uint64_t>(now) >> 32,
                           static_cast<uint64_t>(wall),
                           static_cast<uint64_t>(wall) >> 32,
                           static_cast<uint64_t>(::getpid()),
                           static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&anchor))};
        return std::mt19937_64(seed);
    }();
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t word = generator();
        for (size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
}

}  // namespace

std::string GuidTextFromBytes(const std::array<uint8_t, 16>& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(32, '0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = kDigits[bytes[i] >> 4];
        text[2 * i + 1] = kDigits[bytes[i] & 15];
    }
    return text;
}

std::string NewGuidString() {
    std::array<uint8_t, 16> bytes{};
    if (!FillFromSystem(bytes)) FillFromGenerator(bytes);
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return GuidTextFromBytes(bytes);
}
