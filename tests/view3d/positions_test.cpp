// Lighting position and ruler bodies: pipes, trusses, ladders, booms and rulers as wire models.
#include <algorithm>
#include <set>

#include "model/preferences_project.h"
#include "view3d/view3d_testing.h"

using scene3d::Vec3;
using view3dtest::ExpectNear;

namespace {

// Builds the 3D bodies of lighting positions and rulers and checks the lines, labels, bounds and
// transforms that come out. A test fills in a record, Append puts it in its global table, and the
// body builder gets the row's index; the node is then looked up by a prefix plus that index. Line
// points are read in the node's own frame, while WorldBounds gives the placed result, so shape and
// placement are checked apart. MeasureSystem and VIEWCOLORBY are globals, set before the build
// that depends on them.
class PositionsTest : public view3dtest::SceneFixture {
  protected:
    // The type picks the body: the tests below use 1 for a pipe, 2 for a truss, 3 for a ladder and
    // 4 for a boom. Thickness comes back as the line width and ObjectColor as the line colour.
    static LightingPosition Position(int16_t type) {
        LightingPosition p;
        p.Page = 1;
        p.Layer = 1;
        p.Type = type;
        p.Thickness = 2;
        p.ObjectColor = 0x3366FF;
        return p;
    }
    // Units are mixed. Length (of one section) and TrimL are in feet; Height, Spaceing, X and Y
    // are in inches, so X = 120 puts the node at 10 and Height = 12 makes the truss 1 foot high.
    static LightingPosition BoxTruss() {
        LightingPosition p = Position(2);
        p.Name = "Truss 1";
        p.Length = 10;
        p.Sections = 2;
        p.Height = 12;
        p.Spaceing = 12;
        p.X = 120;
        p.Y = 240;
        p.TrimL = 20;
        return p;
    }
    // Each call appends a new row, so building a changed copy of the same record makes another
    // body under another index.
    const scene3d::Node& Build(const LightingPosition& p) {
        const int32_t i = Append(LightingPositions, p);
        BuildPositionBody(Scene(), i);
        return NodeNamed("LX" + std::to_string(i));
    }
    // The distinct x of the lines that lie across the truss (both ends at one x).
    static std::set<float> FrameXs(const scene3d::Node& n) {
        // Chords and diagonals run along the truss and have a different x at each end, so only
        // frame lines pass the test. The set folds the four lines of a frame into one entry.
        std::set<float> xs;
        for (const auto* l : n.Named("line3d"))
            if (l->points[0].x == l->points[1].x) xs.insert(l->points[0].x);
        return xs;
    }
};

TEST_F(PositionsTest, ABoxTrussHasFramesAtEveryJointChordsAndLacingBelowItsTrim) {
    VIEWCOLORBY = 1;  // every item in its own colour
    const auto& n = Build(BoxTruss());
    // 3 frames of 4 lines, 4 chords and 4 diagonals in each of the 2 sections.
    EXPECT_EQ(n.Named("line3d").size(), 24u);
    // Two sections of 10 feet make 20, centred on the node's origin: -10, 0 and 10.
    EXPECT_EQ(FrameXs(n), (std::set<float>{-10, 0, 10}));
    ExpectNear({n.transform.X, n.transform.Y, n.transform.Z}, {10, 20, 20});
    // The plan rotation is turned round as 360 less the angle, so an unrotated truss has 360 here,
    // not 0.
    EXPECT_EQ(n.transform.RotY, 360.0f);
    EXPECT_EQ(n.Description, "Truss 1");
    EXPECT_EQ(n.material.Color, 0x3366FFu);
    const auto b = scene3d::WorldBounds(n);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->max.y, 20, 1e-4f);  // the top chords at the trim, hanging a foot below
    EXPECT_NEAR(b->min.y, 19, 1e-4f);
    EXPECT_NEAR(b->max.z - b->min.z, 1, 1e-4f);
    for (const auto* l : n.Named("line3d")) {
        EXPECT_EQ(l->width, 2);
        EXPECT_EQ(l->color, 0x3366FFu);
    }
}

TEST_F(PositionsTest, TrussVariants) {
    VIEWCOLORBY = 1;
    // A box of s sections has 4(s + 1) frame lines, 4 chords and 4s diagonals: 8 + 4 + 4 = 16 for
    // one section, 24 for two. The triangular one has 3 in place of 4: 9 + 3 + 6 = 18. Standing,
    // the 20-foot truss has its lower end on the trim (20 to 40); with a negative roll it is
    // centred on it (10 to 30).
    struct Case {
        const char* what;
        int16_t sections, pipes, roll;
        size_t lines;
        float minY, maxY;
    } cases[] = {
        {"no sections: one section", 0, 4, 0, 4 * 3 + 4, 19, 20},
        {"pipes other than 3: box", 1, 2, 0, 4 * 3 + 4, 19, 20},
        // Triangular: 0.856 of the height, centred on the trim less half the width.
        {"triangular", 2, 3, 0, 3 * 4 + 3 * 2, 19.5f - 0.428f, 19.5f + 0.428f},
        {"standing", 2, 4, 90, 24, 20, 40},
        {"a negative roll lies", 2, 4, -90, 24, 10, 30},
    };
    for (const Case& k : cases) {
        // Emptying the table can bring the same index round again, and with it the same node name.
        // The old nodes go too, so that the look-up cannot return the previous case's body.
        Scene().RemoveAll();
        LightingPositions.ReDim(0);
        LightingPosition p = BoxTruss();
        p.Sections = k.sections;
        p.NumberPipes = k.pipes;
        p.Roll = k.roll;
        const auto& n = Build(p);
        EXPECT_EQ(n.Named("line3d").size(), k.lines) << k.what;
        const auto b = scene3d::WorldBounds(n);
        ASSERT_TRUE(b) << k.what;
        EXPECT_NEAR(b->min.y, k.minY, 1e-3f) << k.what;
        EXPECT_NEAR(b->max.y, k.maxY, 1e-3f) << k.what;
    }
}

// Each section spans AngleEnd - AngleStart, so the whole truss covers that angle times Sections.
TEST_F(PositionsTest, ACurvedTrussBendsRoundItsCentreWithArcsForChords) {
    LightingPosition p = BoxTruss();
    p.Radius = 10;
    p.AngleStart = 0;
    p.AngleEnd = 45;  // two sections: a span of 90 degrees
    const auto& n = Build(p);
    std::vector<const scene3d::Attribute*> arcs, straight;
    // A straight line has just two points, so the point count tells chords from frames and lacing.
    for (const auto* l : n.Named("line3d")) (l->points.size() > 2 ? arcs : straight).push_back(l);
    ASSERT_EQ(arcs.size(), 4u);
    EXPECT_EQ(straight.size(), 4u * 3 + 4u * 2);  // 3 frames and the lacing of 2 sections
    // Every chord point lies at its radius from the centre (0, -10) in the node's frame; the
    // inner chord passes through the node's origin at its middle.
    for (const auto* arc : arcs) {
        const float r = std::hypot(arc->points[1].x, arc->points[1].z + 10);
        for (const Vec3& q : arc->points) EXPECT_NEAR(std::hypot(q.x, q.z + 10), r, 1e-3f);
        // The inner chords lie at Radius, the outer ones at Radius plus the 12-inch Spaceing: 10
        // and 11 feet.
        EXPECT_TRUE(std::fabs(r - 10) < 1e-3f || std::fabs(r - 11) < 1e-3f);
    }
    float minAbsX = 1e9f;
    for (const Vec3& q : arcs[0]->points) minAbsX = std::min(minAbsX, std::fabs(q.x));
    // With points 2 degrees apart the nearest is at most 1 degree from the middle: 10 sin 1° =
    // 0.17, or 0.19 on the outer radius, so the limit holds whichever chord comes first.
    EXPECT_LT(minAbsX, 0.2f);  // within a 2-degree step of the middle
    // The span: ends at +-45 degrees about the centre.
    const auto& ends = arcs[0]->points;
    // The angle is measured from the +z direction at the centre, where the middle of the truss is
    // 0. The absolute value lets the arc start at either end.
    EXPECT_NEAR(std::fabs(std::atan2(ends.front().x, ends.front().z + 10)) * 57.29578f, 45, 0.1f);
}

TEST_F(PositionsTest, LaddersHangTheirTopRungJustBelowTheTrim) {
    LightingPosition p = Position(3);
    p.NumberPipes = 3;
    p.Spaceing = 24;
    p.Length = 3;
    p.TrimL = 12;
    const auto& n = Build(p);
    const auto lines = n.Named("line3d");
    // Two side rails and then NumberPipes rungs. Three rungs 24 inches apart make rails of 2 x 2 =
    // 4 feet, and the rungs come from the bottom up: -4, -2, 0.
    ASSERT_EQ(lines.size(), 5u);
    ExpectNear(lines[0]->points[0], {-1.5f, 0, 0});
    ExpectNear(lines[0]->points[1], {-1.5f, -4, 0});
    EXPECT_EQ(lines[2]->points[0].y, -4.0f);
    EXPECT_EQ(lines[3]->points[0].y, -2.0f);
    EXPECT_EQ(lines[4]->points[0].y, 0.0f);
    // The node sits 0.1 foot under the trim of 12.
    EXPECT_NEAR(n.transform.Y, 11.9f, 1e-5f);
}

TEST_F(PositionsTest, BoomsStandOnTheirBasePointWithTheirArms) {
    // The upright is one line and the arms add NumberPipes more, but only for side arm styles 1 to
    // 4. For a Length of 2, style 1 covers the half from -1 to 0, style 2 the half from 0 to 1 and
    // style 3 both; style 4 has no extent in x. Styles 0 and -1, or a count of 0, leave the
    // upright alone.
    struct Case {
        int16_t sideArm, arms;
        size_t lines;
        float from, to;
    } cases[] = {{0, 2, 1, 0, 0},  {-1, 2, 1, 0, 0}, {1, 2, 3, -1, 0}, {2, 2, 3, 0, 1},
                 {3, 2, 3, -1, 1}, {4, 2, 3, 0, 0},  {3, 0, 1, 0, 0}};
    for (const Case& k : cases) {
        LightingPosition p = Position(4);
        // For a boom Height is in feet, unlike the truss, where it is in inches.
        p.Height = 10;
        p.Spaceing = 12;
        p.Length = 2;
        p.SideArm = k.sideArm;
        p.NumberPipes = k.arms;
        p.SymbolX = 36;
        p.SymbolY = 48;
        // A boom is placed by SymbolX and SymbolY, 36 and 48 inches giving 3 and 4 feet. This X
        // would give 83.25 if it were used by mistake.
        p.X = 999;
        p.TrimL = 1;
        const auto& n = Build(p);
        const auto lines = n.Named("line3d");
        ASSERT_EQ(lines.size(), k.lines) << k.sideArm;
        ExpectNear(lines[0]->points[1], {0, 10, 0});
        ExpectNear({n.transform.X, n.transform.Y, n.transform.Z}, {3, 0.9f, 4});
        if (k.lines == 3) {
            EXPECT_EQ(lines[1]->points[0].x, k.from);
            EXPECT_EQ(lines[1]->points[1].x, k.to);
            EXPECT_EQ(lines[1]->points[0].y, 10.0f);
            // Arms are spaced downward from the top, here by the 12 inches of Spaceing: 10, then
            // 9.
            EXPECT_EQ(lines[2]->points[0].y, 9.0f);
        }
    }
}

TEST_F(PositionsTest, PipesAreALineOrAnArcAndStandWhenRolled) {
    LightingPosition p = Position(1);
    p.Length = 20;
    p.TrimL = 18;
    p.X = 120;
    const auto& straight = Build(p);
    ASSERT_EQ(straight.Named("line3d").size(), 1u);
    ExpectNear(straight.Named("line3d")[0]->points[0], {-10, 0, 0});
    EXPECT_EQ(straight.Description, "");
    p.Roll = 90;
    const auto b = scene3d::WorldBounds(Build(p));
    ASSERT_TRUE(b);
    // Rolled by 90, the pipe rises from its trim instead of being centred on it: 18 to 18 + 20 =
    // 38.
    EXPECT_NEAR(b->min.y, 18, 1e-4f);
    EXPECT_NEAR(b->max.y, 38, 1e-4f);
    p.Roll = 0;
    p.Radius = 6;
    p.AngleStart = 0;
    p.AngleEnd = 90;
    const auto& curved = Build(p);
    // A quarter circle in 2-degree steps takes about 45 points, where a straight pipe has two.
    EXPECT_GT(curved.Named("line3d")[0]->points.size(), 40u);
    // These types get no body. Build is not used because it returns a reference to a node that has
    // to exist.
    for (int16_t type : {0, 7, 11}) {
        const int32_t i = Append(LightingPositions, Position(type));
        BuildPositionBody(Scene(), i);
        EXPECT_EQ(Scene().FindNode("LX" + std::to_string(i)), nullptr) << type;
    }
}

TEST_F(PositionsTest, RulersAreTickedLinesWithDistanceLabels) {
    // The line count is the ruler's long lines plus the ticks of each half. The centre tick and
    // its 0 are drawn once per half, hence 11 + 11 for 20 feet. In metric, half of 10 feet is 1.52
    // m, so the ticks run from 0 to 1.4 m, which makes 8.
    struct Case {
        int16_t system, style;
        float length;
        size_t lines;
        std::vector<std::string> labels;
    } cases[] = {
        // Imperial 20 ft: 11 ticks each side, majors labelled 0, 5, 10 on both halves.
        {1, 0, 20, 1 + 11 + 11, {"0", "5", "10", "0", "5", "10"}},
        // Metric 10 ft: 8 ticks each side, 0.2 m apart; labels 0 and 1 (metres).
        {2, 0, 10, 1 + 8 + 8, {"0", "1", "0", "1"}},
        // A cross: no "0" label; its second arm has no centre tick.
        {1, 2, 20, 2 + 22 + 20, {"5", "10", "5", "10", "5", "10", "5", "10"}},
    };
    for (const Case& k : cases) {
        MeasureSystem = k.system;
        Ruler r;
        r.Page = 1;
        r.Layer = 1;
        r.Length = k.length;
        r.Style = k.style;
        r.FontStyle = "Arial";
        r.X = 120;
        r.Rotation = 90;
        const int32_t i = Append(Rulers, r);
        BuildRulerBody(Scene(), i, 0xFF);
        const auto& n = NodeNamed("Ruler" + std::to_string(i));
        EXPECT_EQ(n.Named("line3d").size(), k.lines) << k.system << " " << k.style;
        std::vector<std::string> labels;
        for (const auto* l : n.Named("text3d")) {
            labels.push_back(l->text);
            EXPECT_EQ(l->fontName, "Arial");
        }
        // The order counts as well: one half's labels from the centre outward, then the other's.
        EXPECT_EQ(labels, k.labels) << k.system << " " << k.style;
        EXPECT_EQ(n.transform.RotY, 270.0f);
        EXPECT_EQ(n.transform.X, 10.0f);
    }
}

TEST_F(PositionsTest, RulerNumbersStandClearOfEveryLineOfTheRuler) {
    // Seen from the front a number grows right (+x) and up (-z) from its point; a box of that
    // size must meet no line of the ruler, its own tick least of all.
    const struct { int16_t system, style; } cases[] = {{1, 0}, {1, 1}, {1, 2}, {2, 1}};
    for (const auto& k : cases) {
        MeasureSystem = k.system;
        Ruler r;
        r.Page = 1;
        r.Layer = 1;
        r.Length = 20;
        r.Style = k.style;
        r.FontStyle = "Arial";
        r.FontSize = 8;
        const int32_t i = Append(Rulers, r);
        BuildRulerBody(Scene(), i, 0xFF);
        const auto& n = NodeNamed("Ruler" + std::to_string(i));
        const auto labels = n.Named("text3d");
        // Without any labels the loops below would check nothing and the test would pass.
        ASSERT_FALSE(labels.empty());
        for (const auto* l : labels) {
            // The box allows 0.3 foot for each character and 0.4 foot of height at font size 8. A
            // larger FontSize in this test would need a larger box.
            const float x0 = l->at.x, x1 = x0 + 0.3f * static_cast<float>(l->text.size());
            const float z1 = l->at.z, z0 = z1 - 0.4f;
            for (const auto* line : n.Named("line3d")) {
                const Vec3 a = line->points[0], b = line->points[1];
                // The line is sampled at 65 points, both ends included. Only x and z are compared,
                // so a line above or below the number still counts as crossing it.
                for (int s = 0; s <= 64; ++s) {
                    const float t = static_cast<float>(s) / 64;
                    const float x = a.x + (b.x - a.x) * t, z = a.z + (b.z - a.z) * t;
                    ASSERT_FALSE(x >= x0 && x <= x1 && z >= z0 && z <= z1)
                        << "style " << k.style << ": \"" << l->text << "\" at (" << l->at.x << ", "
                        << l->at.z << ") is crossed by the line from (" << a.x << ", " << a.z
                        << ") to (" << b.x << ", " << b.z << ")";
                }
            }
        }
    }
}

}  // namespace
