// The record differ that test failures print: the keyed fields that differ.
#include "testing/record_diff.h"

#include <gtest/gtest.h>

#include "model/plot_cables.h"
#include "model/plot_patch.h"

namespace {

TEST(RecordDiff, NamesEachDifferingKeyWithBothValues) {
    Dimmer a, b;
    a.Rack = b.Rack = "2";
    a.Number = 7;
    b.Number = 9;
    a.Load = b.Load = 2400;
    EXPECT_EQ(RecordDifferences(a, b, kDimmerKeys), "\n  Number: 7 != 9 (expected)");
    b.Rack = "3";
    EXPECT_EQ(RecordDifferences(a, b, kDimmerKeys),
              "\n  Rack: \"2\" != \"3\" (expected)\n  Number: 7 != 9 (expected)");
    b = a;
    b.ReservedWord1 = 1;  // a field that no key carries
    EXPECT_EQ(RecordDifferences(a, b, kDimmerKeys),
              "\n  (the keyed fields agree; a field without a key differs)");
}

// Singles are told apart to their last digit.
TEST(RecordDiff, SinglesAreToldToTheirLastDigit) {
    Cable a, b;
    a.Length = 25.0f;
    b.Length = 25.000002f;
    const std::string lines = RecordDifferences(a, b, kCableKeys);
    EXPECT_NE(lines.find("Length: 25 != 25.0000019 (expected)"), std::string::npos) << lines;
}

}  // namespace
