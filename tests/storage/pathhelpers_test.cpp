// File names taken from paths and web addresses, and plan directions.
#include "storage/pathhelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(FileNameFromPath, TakesTheLastPartOfAPathOrAddress) {
    struct Case {
        const char* path;
        const char* name;
    };
    // Both kinds of slash separate, and the last of either wins: "a/b\\c" gives "c". Text without
    // a separator gives an empty name, not itself.
    const Case cases[] = {
        {"", ""},
        {"C:\\Shows\\Plot.ovd", "Plot.ovd"},
        {"https://example.com/files/plan.xml", "plan.xml"},
        {"/home/me/Files/plan.ovd", "plan.ovd"},
        {"C:\\Shows\\", ""},
        {"https://example.com/files/", ""},
        {"Plot.ovd", ""},
        {"a/b\\c", "c"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileNameFromPath(c.path), c.name) << c.path;
}

// The name is joined to the design files folder: it must not climb out of it.
TEST(FileNameFromPath, NeverGivesANameThatLeavesTheFolder) {
    struct Case {
        const char* path;
        const char* name;
    };
    // Only the exact names "." and ".." are turned into an empty name; "..." is an ordinary file
    // name and is kept.
    const Case cases[] = {
        {"https://example.com/..", ""},
        {"C:\\Shows\\.", ""},
        {"C:\\Shows\\..", ""},
        {"C:\\Shows\\x/../../etc/passwd", "passwd"},
        {"C:\\Shows\\sub/evil.ovd", "evil.ovd"},
        {"http://host/a\\..\\b/..", ""},
        {"http://host/files/...", "..."},
    };
    for (const Case& c : cases) {
        const std::string name = FileNameFromPath(c.path);
        EXPECT_EQ(name, c.name) << c.path;
        // Checked apart from the expected name, so a wrong entry in the table can't let a
        // separator through.
        EXPECT_EQ(name.find_first_of("\\/"), std::string::npos) << c.path;
    }
}

struct AngleCase {
    float x2, y2;
    int16_t whole;
};

TEST(AngleBetweenPoints, MeasuresFromDecreasingYClockwise) {
    // Zero points towards smaller Y and 90 towards larger X. (4, 3) lies 36.87 degrees past 90, so
    // 126.87 rounds to 127. Just short of a full turn, 359.99994 rounds to 360 and is not wrapped
    // to 0, so callers can meet both values.
    const AngleCase cases[] = {
        {1, -1, 45},   {1, 0, 90}, {1, 1, 135}, {0, 1, 180},           {-1, 1, 225}, {-1, 0, 270},
        {-1, -1, 315}, {0, -5, 0}, {3, -4, 37}, {-0.001f, -1000, 360}, {4, 3, 127},  {-3, 4, 217},
    };
    for (const AngleCase& c : cases) {
        // No direction gives -7, so a call that leaves the angle unset fails the comparison.
        int16_t angle = -7;
        AngleBetweenPoints(angle, 0, 0, c.x2, c.y2);
        EXPECT_EQ(angle, c.whole) << c.x2 << "," << c.y2;
    }
}

TEST(AngleBetweenPointsF, KeepsTheFraction) {
    float angle = 0;
    AngleBetweenPointsF(angle, 0, 0, 3, -4);
    // EXPECT_EQ compares floats exactly, so a change in precision or in the order of the
    // arithmetic can fail here although the angle is still nearly right.
    EXPECT_EQ(angle, 36.869896f);
    AngleBetweenPointsF(angle, 0, 0, -0.001f, -1000);
    EXPECT_EQ(angle, 359.99994f);
    AngleBetweenPointsF(angle, 0, 0, 1, 0);
    EXPECT_EQ(angle, 90.0f);
    // Only the difference between the points counts: from (10, 10) to (10, 20) is straight towards
    // larger Y, hence 180.
    AngleBetweenPointsF(angle, 10, 10, 10, 20);
    EXPECT_EQ(angle, 180.0f);
    AngleBetweenPointsF(angle, 0, 0, -1, 0);
    EXPECT_EQ(angle, 270.0f);
    AngleBetweenPointsF(angle, 0, 0, 1, 1);
    EXPECT_EQ(angle, 135.0f);
}

TEST(AngleBetweenPoints, EqualPointsOrNaNLeaveTheAngleAlone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    int16_t whole = 123;
    float fraction = 45.25f;
    // Equal points have no direction, so the argument keeps its earlier value; a caller has to
    // give it a meaningful one before the call.
    AngleBetweenPoints(whole, 2, 3, 2, 3);
    AngleBetweenPointsF(fraction, 2, 3, 2, 3);
    EXPECT_EQ(whole, 123);
    EXPECT_EQ(fraction, 45.25f);
    // One NaN coordinate is enough, whether in the second point, as here, or in the first, as in
    // the next call.
    AngleBetweenPoints(whole, 0, 0, nan, 1);
    AngleBetweenPointsF(fraction, 0, nan, 1, 1);
    EXPECT_EQ(whole, 123);
    EXPECT_EQ(fraction, 45.25f);
}

}  // namespace
