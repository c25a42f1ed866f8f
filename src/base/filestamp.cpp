/*
 * Takes the time from the environment if its value parses cleanly, else from the clock.
 */
#include "base/filestamp.h"

#include <cerrno>
#include <cstdlib>

std::tm FileStampTime() {
    std::tm out{};
    if (const char* fixed = std::getenv("SOURCE_DATE_EPOCH"); fixed != nullptr && *fixed != '\0') {
        char* end = nullptr;
        errno = 0;
        const long long seconds = std::strtoll(fixed, &end, 10);
        // An overflowing number sets errno, and trailing characters, as in "12x", leave end short
        // of the terminator.
        if (errno == 0 && *end == '\0' && seconds >= 0) {
            const std::time_t moment = static_cast<std::time_t>(seconds);
            gmtime_r(&moment, &out);
            return out;
        }
    }
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &out);
    return out;
}
