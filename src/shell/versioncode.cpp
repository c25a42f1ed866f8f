/*
 * Turns the version macro into numbers, dotted text and one packed decimal number. The packing
 * goes through text: each part becomes base-2 digits, is padded, joined to the others and read
 * back as a double, so the padding alone decides where each part lands.
 */
#include "shell/versioncode.h"

#include <cmath>
#include <cstdio>

#include "base/vbnumbers.h"

ProgramVersion RunningProgramVersion() {
    ProgramVersion version;
    int major = 0, minor = 0, revision = 0;
    // One number is enough: "10.2" gives 10, 2 and 0, as parts not read keep their zero.
    if (std::sscanf(DARVELLO_VERSION, "%d.%d.%d", &major, &minor, &revision) >= 1) {
        version.major = major;
        version.minor = minor;
        version.revision = revision;
    }
    return version;
}

std::string RunningProgramVersionText() {
    const ProgramVersion v = RunningProgramVersion();
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
           std::to_string(v.revision);
}

std::string ToBase2Digits(int32_t number) {
    // Work on the size in 64 bits so that the smallest 32-bit number has one too.
    int64_t rest = number;
    const bool negative = rest < 0;
    if (negative) rest = -rest;
    std::string digits;
    // Runs once even for 0. For 6 the remainders 0, 1, 1 go in front one by one and give "110".
    do {
        digits.insert(digits.begin(), char('0' + rest % 2));
        rest /= 2;
    } while (rest != 0);
    return negative ? "-" + digits : digits;
}

double Base2DigitsToNumber(std::string_view digits) {
    double value = 0;
    double power = 1;
    for (size_t i = digits.size(); i-- > 0;) {
        value += vb::Val(digits.substr(i, 1)) * power;
        power *= 2;
    }
    return value;
}

namespace {

std::string PaddedDigits(int32_t part) {
    std::string digits = ToBase2Digits(part);
    // The test keeps the unsigned subtraction from wrapping; 300 keeps its nine digits and moves
    // the parts before it one place up.
    if (digits.size() < 8) digits.insert(0, 8 - digits.size(), '0');
    return digits;
}

}  // namespace

std::string GetVersionCode(const ProgramVersion& version) {
    const std::string joined =
        PaddedDigits(version.major) + PaddedDigits(version.minor) + PaddedDigits(version.revision);
    const double value = Base2DigitsToNumber(joined);
    // The value is a whole number; write all its digits (no exponent form).
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

std::string GetVersionCode() {
    return GetVersionCode(RunningProgramVersion());
}
