#pragma once
// The program's version packed into one number, which the online shop's
// item request sends as its "revision", and the two digit conversions it is
// built from.
#include <cstdint>
#include <string>
#include <string_view>

// The major, minor and revision numbers of the running program.
struct ProgramVersion {
    int32_t major = 0;
    int32_t minor = 0;
    int32_t revision = 0;
};
ProgramVersion RunningProgramVersion();
// "major.minor.revision" of the running program, each part without leading zeros.
std::string RunningProgramVersionText();

// The base-2 digits of a number, most significant first, without leading
// zeros ("0" for 0). A negative number gives the digits of its size after a
// minus sign.
std::string ToBase2Digits(int32_t number);

// The value of a text of base-2 digits: each character's numeric value (its
// leading number as Val reads it, so "1" is 1 and "0" is 0) times the power
// of two of its place from the right.
double Base2DigitsToNumber(std::string_view digits);

// The decimal digits of the packed version: the base-2 digits of major,
// minor and revision, each filled with leading zeros to at least eight
// digits, joined and read back as one base-2 number. Below 256 each, this is
// major * 65536 + minor * 256 + revision (10.2.5 gives "655877").
std::string GetVersionCode();
std::string GetVersionCode(const ProgramVersion& version);
