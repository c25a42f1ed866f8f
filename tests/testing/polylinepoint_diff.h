/*
 * Backs test assertions on polyline points with a message that names the differing fields. Both
 * PointsEqual overloads decide by operator== alone and build text only after it fails, when
 * PolylinePointDifferences compares the listed fields one at a time. Nothing is kept between
 * calls.
 */
#pragma once
// Compares polyline points field by field and prints the fields that differ
// (the points are stored as text, without keys of their own).
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "model/plot_lines.h"

inline std::string PolylinePointDifferences(const PolylinePoint& actual,
                                            const PolylinePoint& expected) {
    std::ostringstream out;
    // Nine significant digits tell two different single-precision values apart; with the stream's
    // default six, 0.1 and 0.10000001 would both print as 0.1.
    out << std::setprecision(9);
    auto field = [&](const char* name, const auto& a, const auto& b) {
        if (!(a == b)) out << "\n  " << name << ": " << a << " != " << b << " (expected)";
    };
    field("Flag", actual.Flag, expected.Flag);
    field("lineID", actual.lineID, expected.lineID);
    field("idx", actual.idx, expected.idx);
    field("Sequence", actual.Sequence, expected.Sequence);
    field("SourceIndex", actual.SourceIndex, expected.SourceIndex);
    field("X", actual.X, expected.X);
    field("Y", actual.Y, expected.Y);
    field("Z", actual.Z, expected.Z);
    const std::string text = out.str();
    // The text is empty when the points differ only in a field not listed above. Equal points
    // would get this sentence too, so callers compare first.
    return text.empty() ? std::string("\n  (the listed fields agree; another field differs)")
                        : text;
}

inline ::testing::AssertionResult PointsEqual(const PolylinePoint& actual,
                                              const PolylinePoint& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "points differ:" << PolylinePointDifferences(actual, expected);
}

inline ::testing::AssertionResult PointsEqual(const std::vector<PolylinePoint>& actual,
                                              const std::vector<PolylinePoint>& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "point lists differ:";
    if (actual.size() != expected.size())
        failure << "\n  " << actual.size() << " points != " << expected.size() << " (expected)";
    // Only the shared length is compared: with 3 points against 5, points 0 to 2 are checked and
    // the size line above tells of the rest.
    for (size_t i = 0; i < actual.size() && i < expected.size(); ++i)
        if (!(actual[i] == expected[i]))
            failure << "\n point " << i << ":" << PolylinePointDifferences(actual[i], expected[i]);
    return failure;
}
