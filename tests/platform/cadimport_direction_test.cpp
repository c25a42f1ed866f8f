// Entities drawn in a plane seen from below (extrusion direction 0, 0, -1) and inserts placed in
// such a plane, nested or not: the library hands each over where the same drawing written in
// world coordinates puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "platform/cadimport/cadgeometry.h"
#include "platform/cadimport/cadimport.h"
#include "testing/temp_folder.h"

namespace cadtest {

constexpr double kNear = 1e-3;

// A DXF file by hand: blocks and entities given as their group lines.
std::string DxfText(const std::string& blocks, const std::string& entities) {
    std::string text = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n";
    if (!blocks.empty()) text += "  0\nSECTION\n  2\nBLOCKS\n" + blocks + "  0\nENDSEC\n";
    text += "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
    return text;
}

// A TEXT turned by `degrees` (group 50).
std::string TextTurned(double degrees) {
    std::ostringstream s;
    s << "  0\nTEXT\n  8\n0\n 10\n1\n 20\n2\n 40\n5\n 50\n" << degrees << "\n  1\nA\n";
    return s.str();
}

std::string Block(const std::string& name, const std::string& entities) {
    return "  0\nBLOCK\n  8\n0\n  2\n" + name + "\n 70\n0\n 10\n0\n 20\n0\n 30\n0\n  3\n" + name +
           "\n" + entities + "  0\nENDBLK\n  8\n0\n";
}

// The groups of the plane seen from below.
const char* const kBelow = "210\n0\n220\n0\n230\n-1\n";

std::string Insert(const std::string& block, double x, double y, bool below) {
    std::ostringstream s;
    s << "  0\nINSERT\n  8\n0\n  2\n"
      << block << "\n 10\n"
      << x << "\n 20\n"
      << y << "\n 30\n0\n"
      << (below ? kBelow : "");
    return s.str();
}

// What an entity draws, as points in world coordinates: the points of its outline (arcs and
// circles flattened), a text's insertion point and a point one unit along its baseline.
std::vector<CadPoint> Outline(const CadEntity& e) {
    switch (e.Kind) {
        case kCadKindCircle:
            return FlattenArc(e.Point1.X, e.Point1.Y, e.CurveRadius, 0, 360);
        case kCadKindArc:
            return FlattenArc(e.Point1.X, e.Point1.Y, e.CurveRadius, e.StartAngle, e.EndAngle);
        case kCadKindEllipse:
            return FlattenEllipse(
                {e.Point1.X, e.Point1.Y, e.Point2.X, e.Point2.Y, e.Ratio, 0, 2 * M_PI});
        case kCadKindText:
        case kCadKindMText: {
            const double a = e.Angle * M_PI / 180;
            return {e.Point1, CadPoint{static_cast<float>(e.Point1.X + std::cos(a)),
                                       static_cast<float>(e.Point1.Y + std::sin(a)), 0}};
        }
        default:
            return e.Points;
    }
}

class CadDirectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetCadImportLibrary();
        ASSERT_TRUE(folder_.Make("caddirection"));
    }
    void TearDown() override { ResetCadImportLibrary(); }

    std::vector<CadEntity> Read(const std::string& name, const std::string& text) {
        const std::string path = (folder_.Path() / name).string();
        std::ofstream(path, std::ios::binary) << text;
        std::vector<CadEntity> out;
        const int32_t h = DXFCreate(path);
        EXPECT_NE(h, 0) << CadLastError();
        DXFProhibitCurvesAsPoly(h, 1);
        DXFEnum(h, -1, [&](const CadEntity& e) {
            out.push_back(e);
            return true;
        });
        DXFClose(h);
        return out;
    }

    TempFolder folder_;
};

// Each case: the entities in the plane seen from below, and the same drawing in world
// coordinates (x mirrored), written by hand.
TEST_F(CadDirectionTest, EntitiesSeenFromBelowLandWhereTheirWorldCoordinatesPutThem) {
    const struct Case {
        const char* what;
        std::string blocks;
        std::string below;
        std::string world;
    } cases[] = {
        {"circle", "",
         std::string("  0\nCIRCLE\n  8\n0\n 10\n3\n 20\n4\n 30\n0\n 40\n2\n") + kBelow,
         "  0\nCIRCLE\n  8\n0\n 10\n-3\n 20\n4\n 30\n0\n 40\n2\n"},
        {"arc", "",
         std::string("  0\nARC\n  8\n0\n 10\n10\n 20\n5\n 30\n0\n 40\n3\n 50\n0\n 51\n90\n") +
             kBelow,
         "  0\nARC\n  8\n0\n 10\n-10\n 20\n5\n 30\n0\n 40\n3\n 50\n90\n 51\n180\n"},
        {"bulged LW polyline", "",
         std::string("  0\nLWPOLYLINE\n  8\n0\n 90\n3\n 70\n0\n") + kBelow +
             " 10\n0\n 20\n0\n 42\n1\n 10\n10\n 20\n0\n 10\n10\n 20\n10\n",
         "  0\nLWPOLYLINE\n  8\n0\n 90\n3\n 70\n0\n"
         " 10\n0\n 20\n0\n 42\n-1\n 10\n-10\n 20\n0\n 10\n-10\n 20\n10\n"},
        {"bulged polyline", "",
         std::string("  0\nPOLYLINE\n  8\n0\n 66\n1\n 10\n0\n 20\n0\n 30\n0\n 70\n0\n") + kBelow +
             "  0\nVERTEX\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 42\n0.5\n"
             "  0\nVERTEX\n  8\n0\n 10\n8\n 20\n2\n 30\n0\n"
             "  0\nSEQEND\n  8\n0\n",
         "  0\nPOLYLINE\n  8\n0\n 66\n1\n 10\n0\n 20\n0\n 30\n0\n 70\n0\n"
         "  0\nVERTEX\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 42\n-0.5\n"
         "  0\nVERTEX\n  8\n0\n 10\n-8\n 20\n2\n 30\n0\n"
         "  0\nSEQEND\n  8\n0\n"},
        {"turned text", "",
         std::string("  0\nTEXT\n  8\n0\n 10\n20\n 20\n30\n 30\n0\n 40\n5\n  1\nEXIT\n 50\n30\n") +
             kBelow,
         "  0\nTEXT\n  8\n0\n 10\n-20\n 20\n30\n 30\n0\n 40\n5\n  1\nEXIT\n 50\n150\n"},
        {"quarter of an ellipse", "",
         std::string("  0\nELLIPSE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n10\n 21\n0\n 31\n0\n") +
             kBelow + " 40\n0.5\n 41\n0\n 42\n1.5707963267949\n",
         // The same quarter from (10, 0) clockwise to (0, -5), in world coordinates: from
         // (0, -5) counter-clockwise to (10, 0).
         "  0\nELLIPSE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n10\n 21\n0\n 31\n0\n"
         " 40\n0.5\n 41\n4.71238898038469\n 42\n6.28318530717959\n"},
        {"insert", Block("SEAT", "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n5\n 21\n1\n"),
         Insert("SEAT", 100, 20, true), Insert("SEAT_W", 0, 0, false)},
        {"insert in an insert",
         Block("SEAT", "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n5\n 21\n1\n") +
             Block("ROW", Insert("SEAT", 10, 0, true) + Insert("SEAT", 30, 0, false)),
         Insert("ROW", 100, 0, false), Insert("SEAT_W", 0, 0, false)},
        {"mirrored insert in a mirrored insert",
         Block("SEAT", "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n5\n 21\n1\n") +
             Block("ROW", Insert("SEAT", 10, 0, true)),
         Insert("ROW", 100, 0, true), Insert("SEAT_W", 0, 0, false)},
    };
    // The inserts' world drawings, block by block: the seat line of each case where its world
    // coordinates put it.
    const std::map<std::string, std::string> worldSeats = {
        {"insert", "  0\nLINE\n  8\n0\n 10\n-100\n 20\n20\n 11\n-105\n 21\n21\n"},
        {"insert in an insert",
         "  0\nLINE\n  8\n0\n 10\n90\n 20\n0\n 11\n85\n 21\n1\n"
         "  0\nLINE\n  8\n0\n 10\n130\n 20\n0\n 11\n135\n 21\n1\n"},
        {"mirrored insert in a mirrored insert",
         "  0\nLINE\n  8\n0\n 10\n-90\n 20\n0\n 11\n-85\n 21\n1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string world = c.world;
        std::string worldBlocks;
        if (const auto seat = worldSeats.find(c.what); seat != worldSeats.end())
            worldBlocks = Block("SEAT_W", seat->second);
        const std::vector<CadEntity> below = Read("below.dxf", DxfText(c.blocks, c.below));
        const std::vector<CadEntity> expected = Read("world.dxf", DxfText(worldBlocks, world));
        ASSERT_EQ(below.size(), expected.size());
        ASSERT_FALSE(below.empty());
        for (size_t i = 0; i < below.size(); ++i) {
            const std::vector<CadPoint> got = Outline(below[i]);
            const std::vector<CadPoint> want = Outline(expected[i]);
            EXPECT_EQ(below[i].Kind, expected[i].Kind);
            ASSERT_EQ(got.size(), want.size()) << "entity " << i;
            // A mirror turns a curve round: its points may run the other way.
            const auto same = [&](bool reversed) {
                for (size_t k = 0; k < got.size(); ++k) {
                    const CadPoint& w = want[reversed ? want.size() - 1 - k : k];
                    if (std::fabs(got[k].X - w.X) > kNear || std::fabs(got[k].Y - w.Y) > kNear)
                        return false;
                }
                return true;
            };
            EXPECT_TRUE(same(false) || same(true))
                << "entity " << i << " from (" << got.front().X << ", " << got.front().Y << ") to ("
                << got.back().X << ", " << got.back().Y << "), not from (" << want.front().X << ", "
                << want.front().Y << ") to (" << want.back().X << ", " << want.back().Y << ")";
        }
    }
}

// The values the conversion reads, of the arc and the text above: centre, angles, ends.
TEST_F(CadDirectionTest, ArcAndTextSeenFromBelowGiveTheirWorldValues) {
    const std::vector<CadEntity> all =
        Read("values.dxf",
             DxfText("", std::string("  0\nARC\n  8\n0\n 10\n10\n 20\n5\n 30\n0\n 40\n3\n 50\n0\n"
                                     " 51\n90\n") +
                             kBelow +
                             "  0\nTEXT\n  8\n0\n 10\n20\n 20\n30\n 30\n0\n 40\n5\n  1\nEXIT\n"
                             " 11\n24\n 21\n30\n 31\n0\n 72\n2\n" +
                             kBelow));
    ASSERT_EQ(all.size(), 2u);
    const CadEntity& arc = all[0];
    EXPECT_NEAR(arc.Point1.X, -10, kNear);
    EXPECT_NEAR(arc.Point1.Y, 5, kNear);
    EXPECT_NEAR(arc.StartAngle, 90, kNear);
    EXPECT_NEAR(arc.EndAngle, 180, kNear);
    EXPECT_NEAR(arc.Point3.X, -10, kNear);  // the start, counter-clockwise in the world
    EXPECT_NEAR(arc.Point3.Y, 8, kNear);
    EXPECT_NEAR(arc.Point4.X, -13, kNear);
    EXPECT_NEAR(arc.Point4.Y, 5, kNear);
    const CadEntity& text = all[1];
    EXPECT_NEAR(text.Point1.X, -20, kNear);
    EXPECT_NEAR(text.Point2.X, -24, kNear);  // the alignment point mirrored too
    EXPECT_NEAR(text.Point2.Y, 30, kNear);
    EXPECT_NEAR(text.Angle, 180, kNear);
}

// A 4 by 4 array insert of a block that holds the next one, 20 levels deep: blocks holding only
// inserts place nothing, yet would take 16 to the 20th visits.
std::string NestedArrays() {
    std::string blocks;
    for (int level = 0; level < 20; ++level) {
        std::string inside;
        if (level < 19)
            inside = "  0\nINSERT\n  8\n0\n  2\nL" + std::to_string(level + 1) +
                     "\n 10\n0\n 20\n0\n 70\n4\n 71\n4\n 44\n10\n 45\n10\n";
        blocks += Block("L" + std::to_string(level), inside);
    }
    return DxfText(blocks,
                   "  0\nINSERT\n  8\n0\n  2\nL0\n 10\n0\n 20\n0\n"
                   "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n");
}

class CadHostileTest : public CadDirectionTest {};

TEST_F(CadHostileTest, NestedBlockArraysStopAtTheLimitWithAMessage) {
    const std::string path = (folder_.Path() / "arrays.dxf").string();
    std::ofstream(path, std::ios::binary) << NestedArrays();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(DXFCreate(path), 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5);
    EXPECT_NE(CadLastError().find("places its blocks, and the items in them, more than"),
              std::string::npos)
        << CadLastError();
}

// Angles many turns round (a billion degrees, 1e30, the largest a file can hold) come within one
// turn, at once, each where the angle of the file points: no arc or elliptical arc is stepped
// through its turns, and none takes more points than a whole turn of it.
TEST_F(CadHostileTest, AnglesOfManyTurnsComeWithinOneTurn) {
    const double degree = M_PI / 180;
    const auto at = [](const CadPoint& p, double x, double y) {
        return std::fabs(p.X - x) < kNear && std::fabs(p.Y - y) < kNear;
    };
    const struct Case {
        const char* what;
        std::string groups;
        std::function<void(const CadEntity&)> check;
    } cases[] = {
        {"arc to a billion degrees (280 past its last whole turn)",
         "  0\nARC\n  8\n0\n 10\n50\n 20\n50\n 40\n12\n 50\n90\n 51\n1e9\n",
         [&](const CadEntity& e) {
             EXPECT_NEAR(e.StartAngle, 90, kNear);
             EXPECT_NEAR(e.EndAngle, 280, kNear);
             EXPECT_TRUE(
                 at(e.Point4, 50 + 12 * std::cos(280 * degree), 50 + 12 * std::sin(280 * degree)));
         }},
        {"arc from 1e30 degrees",
         "  0\nARC\n  8\n0\n 10\n50\n 20\n50\n 40\n12\n 50\n1e30\n 51\n0\n",
         [&](const CadEntity& e) {
             EXPECT_TRUE(at(e.Point3, 50 + 12 * std::cos(e.StartAngle * degree),
                            50 + 12 * std::sin(e.StartAngle * degree)));
             EXPECT_FLOAT_EQ(e.EndAngle, 0);
         }},
        {"arc to 1.8e302 degrees, beyond a Single",
         "  0\nARC\n  8\n0\n 10\n5\n 20\n5\n 40\n2\n 50\n0\n 51\n1.8e302\n",
         [&](const CadEntity& e) {
             EXPECT_TRUE(at(e.Point4, 5 + 2 * std::cos(e.EndAngle * degree),
                            5 + 2 * std::sin(e.EndAngle * degree)));
         }},
        {"text turned 100 times and a quarter", TextTurned(36090),
         [](const CadEntity& e) { EXPECT_NEAR(e.Angle, 90, kNear); }},
        {"text turned 3e301 degrees", TextTurned(3e301), [](const CadEntity&) {}},
        {"multi-line text turned 1e300 radians",
         "  0\nMTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n5\n 50\n1e300\n  1\nFly\n",
         [](const CadEntity&) {}},
        {"elliptical arc from 1e30 radians",
         "  0\nELLIPSE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n10\n 21\n0\n 31\n0\n"
         " 40\n0.5\n 41\n1e30\n 42\n0\n",
         [&](const CadEntity& e) {
             for (const CadPoint& p : e.Points)
                 EXPECT_NEAR(p.X * p.X / 100 + p.Y * p.Y / 25, 1, 1e-4);  // on the ellipse
             EXPECT_TRUE(at(e.Points.back(), 10, 0));
         }},
        {"elliptical arc to 1e7 radians",
         "  0\nELLIPSE\n  8\n0\n 10\n0\n 20\n0\n 11\n10\n 21\n0\n 40\n0.5\n 41\n0\n"
         " 42\n1e7\n",
         [&](const CadEntity& e) {
             EXPECT_TRUE(at(e.Points.front(), 10, 0));
             EXPECT_TRUE(at(e.Points.back(), 10 * std::cos(1e7), 5 * std::sin(1e7)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto start = std::chrono::steady_clock::now();
        const std::vector<CadEntity> all = Read("turns.dxf", DxfText("", c.groups));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  2);
        ASSERT_EQ(all.size(), 1u);
        const CadEntity& e = all[0];
        for (const float angle : {e.StartAngle, e.EndAngle, e.Angle}) {
            EXPECT_TRUE(std::isfinite(angle));
            EXPECT_LE(std::fabs(angle), 360);
        }
        if (e.Kind == kCadKindCurve) {
            EXPECT_GE(e.Points.size(), 2u);
            EXPECT_LE(e.Points.size(), 73u);  // a whole turn in steps of 5 degrees
        }
        c.check(e);
    }
}

// The flattening itself: at most a whole turn of any arc, and no points at all of an angle that
// is no number (which no step could reach).
TEST_F(CadHostileTest, FlatteningStepsAtMostOneTurnAndNothingOfNoNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<CadPoint> billion = FlattenArc(0, 0, 1, 90, 1e9);
    ASSERT_FALSE(billion.empty());
    EXPECT_LE(billion.size(), 73u);
    EXPECT_NEAR(billion.back().X, std::cos(280 * M_PI / 180), kNear);
    EXPECT_NEAR(billion.back().Y, std::sin(280 * M_PI / 180), kNear);
    const std::vector<CadPoint> circle = FlattenArc(0, 0, 1, 0, 360);  // a whole turn stays one
    EXPECT_EQ(circle.size(), 73u);
    EXPECT_LE(FlattenArc(0, 0, 1, 1e30, 0).size(), 73u);
    EXPECT_LE(FlattenEllipse({0, 0, 10, 0, 0.5, -1e300, 1e300}).size(), 73u);
    EXPECT_LE(FlattenEllipseAxes(0, 0, 10, 0, 0, 5, 1e30, 2).size(), 73u);
    EXPECT_FALSE(EllipseFigure({0, 0, 10, 0, 0.5, 1e30, 0}).IsWhole());
    EXPECT_TRUE(EllipseFigure({0, 0, 10, 0, 0.5, 0, 2 * M_PI}).IsWhole());
    for (const auto& [start, end] : {std::pair{nan, 90.0}, {0.0, inf}, {-inf, 0.0}}) {
        SCOPED_TRACE(std::to_string(start) + " to " + std::to_string(end));
        EXPECT_TRUE(FlattenArc(0, 0, 1, start, end).empty());
        EXPECT_TRUE(FlattenEllipse({0, 0, 10, 0, 0.5, start, end}).empty());
        EXPECT_TRUE(FlattenEllipseAxes(0, 0, 10, 0, 0, 5, start, end).empty());
        EXPECT_FALSE(EllipseFigure({0, 0, 10, 0, 0.5, start, end}).IsWhole());
    }
}

// A plane tilted about the x axis: the arbitrary-axis rule gives the object's x axis along the
// world's x and its y axis along the tilted plane, so a circle is seen as an ellipse of points.
TEST_F(CadDirectionTest, TiltedPlaneFollowsTheArbitraryAxisRule) {
    const double s = std::sqrt(0.5);
    const ObjectAxes axes = ObjectAxes::Of(0, -s, s);
    double x = 1, y = 0, z = 0;
    axes.ToWorld(x, y, z);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_NEAR(z, 0, 1e-12);
    x = 0, y = 1, z = 0;
    axes.ToWorld(x, y, z);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, s, 1e-12);
    EXPECT_NEAR(z, s, 1e-12);
    // Near the world's z axis the rule starts from the world's y axis instead.
    const ObjectAxes below = ObjectAxes::Of(0, 0, -2);
    x = 1, y = 2, z = 3;
    below.ToWorld(x, y, z);
    EXPECT_NEAR(x, -1, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    EXPECT_NEAR(z, -3, 1e-12);
    EXPECT_TRUE(ObjectAxes::Of(0, 0, 1).IsWorld());
    EXPECT_TRUE(ObjectAxes::Of(0, 0, 0).IsWorld()) << "no direction is the world's";
    EXPECT_FALSE(below.IsWorld());

    std::ostringstream circle;
    circle << "  0\nCIRCLE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 40\n2\n210\n0\n220\n"
           << -s << "\n230\n"
           << s << "\n";
    const std::vector<CadEntity> all = Read("tilted.dxf", DxfText("", circle.str()));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Kind, kCadKindCurve);
    float minY = 1e9f, maxY = -1e9f, maxX = -1e9f;
    for (const CadPoint& p : all[0].Points) {
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
        maxX = std::max(maxX, p.X);
    }
    EXPECT_NEAR(maxX, 2, kNear);
    EXPECT_NEAR(maxY, 2 * s, kNear);
    EXPECT_NEAR(minY, -2 * s, kNear);
}

}  // namespace cadtest
