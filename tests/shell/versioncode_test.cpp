// The packed version number and its base-2 digit conversions.
#include "shell/versioncode.h"

#include <gtest/gtest.h>

TEST(VersionCode, Base2DigitsOfNumbers) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0"},          {1, "1"},           {5, "101"},
        {255, "11111111"}, {256, "100000000"}, {2147483647, "1111111111111111111111111111111"},
    };
    for (const auto& [number, digits] : cases) EXPECT_EQ(ToBase2Digits(number), digits) << number;
}

TEST(VersionCode, NumberOfBase2Digits) {
    EXPECT_EQ(Base2DigitsToNumber("00001010"), 10);
    EXPECT_EQ(Base2DigitsToNumber("1010"), 10);
    EXPECT_EQ(Base2DigitsToNumber(""), 0);
    // Every 32-bit number comes back from its digits.
    for (int32_t n : {0, 1, 2, 3, 1000, 65535, 16777216, 2147483647})
        EXPECT_EQ(Base2DigitsToNumber(ToBase2Digits(n)), n) << n;
}

TEST(VersionCode, PackedVersions) {
    EXPECT_EQ(GetVersionCode({10, 0, 0}), "655360");
    EXPECT_EQ(GetVersionCode({1, 1, 1}), "65793");
    EXPECT_EQ(GetVersionCode({10, 2, 5}), "655877");
    EXPECT_EQ(GetVersionCode({0, 0, 0}), "0");
    // A part of 256 or more has nine digits: the joined digits grow and are
    // read as they stand (1, 256, 0 -> 00000001 100000000 00000000).
    EXPECT_EQ(GetVersionCode({1, 256, 0}), std::to_string((1 << 17) + (1 << 16)));
}

TEST(VersionCode, RunningProgramVersionIsTheBuildVersion) {
    const ProgramVersion v = RunningProgramVersion();
    EXPECT_EQ(RunningProgramVersionText(), DARVELLO_VERSION);
    EXPECT_EQ(GetVersionCode(), std::to_string(v.major * 65536 + v.minor * 256 + v.revision));
    EXPECT_GT(v.major, 0);
}
