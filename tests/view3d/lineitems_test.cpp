// Line item bodies: walls, blocks, spheres, curtains, cylinders and ellipses, arcs, stair flights
// and extruded polylines.
#include <algorithm>
#include <cmath>

#include "model/plot_lines.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"
#include "view3d/view3d_testing.h"

using scene3d::Vec3;
using view3dtest::ExpectNear;
using view3dtest::Size;

namespace {

// Checks the 3D bodies built for plan line items. A test fills a LineItem, Build appends it to
// LineItems and has its body made in the fixture's scene, and the test then inspects the node
// found by name. Plan values are inches and scene values feet, so expected numbers are plan
// numbers divided by 12; plan Y becomes scene Z, and heights and trim become scene Y. A polyline
// also needs its points in PolylinePoints before Build runs, and Polyline() adds them.
class LineItemsTest : public view3dtest::SceneFixture {
  protected:
    static LineItem Item(int16_t type, int16_t attr = 0) {
        LineItem l;
        l.Page = 1;
        l.Layer = 1;
        l.Type = type;
        l.Attr = attr;
        l.Purpose = kLinePurposeProp;
        return l;
    }
    // Each call appends a fresh item, so its node name, LI plus the index, differs from earlier
    // ones. A test can therefore change one LineItem and build it repeatedly without finding an
    // older body. The result is null when no node was made.
    const scene3d::Node* Build(const LineItem& l) {
        const int32_t i = Append(LineItems, l);
        BuildLineItemBody(Scene(), i, 0x00AA00);
        return Scene().FindNode("LI" + std::to_string(i));
    }
    // The corners are stored in the order given, not sorted, because the drawing direction
    // matters: it decides which edge gets Height and whether a flight climbs or descends.
    static LineItem Rect(float x1, float y1, float x2, float y2, int16_t attr = 0) {
        LineItem l = Item(kShapeRectangle, attr);
        l.X1 = x1;
        l.Y1 = y1;
        l.X2 = x2;
        l.Y2 = y2;
        return l;
    }
    // Adds a polyline with its points and returns its item.
    static LineItem Polyline(const std::vector<std::pair<float, float>>& points, int16_t closed,
                             int16_t attr = 0) {
        LineItem l = Item(kShapePolyline, attr);
        // The id comes from the current upper bound of LineItems, so it is only distinct if the
        // returned item is built before Polyline() is called again. Two calls in a row would give
        // both lines the same id and mix their points.
        l.lineID = "P" + std::to_string(LineItems.UBound() + 1);
        l.Closed = closed;
        int32_t k = 0;
        for (const auto& [x, y] : points) {
            PolylinePoint p;
            p.Flag = -1;
            p.lineID = l.lineID;
            // Point numbers start at 1 and follow the order of the list.
            p.idx = ++k;
            p.X = x;
            p.Y = y;
            Append(PolylinePoints, p);
        }
        return l;
    }
};

TEST_F(LineItemsTest, LinesBecomeUprightTwoSidedWallsWithASlopingTop) {
    LineItem l = Item(kShapeLine);
    l.X1 = 120;
    l.Y1 = 240;
    l.X2 = 240;
    l.Y2 = 240;
    l.Height = 96;
    l.Height2 = 48;
    l.TrimHgt = 12;
    l.Orientation = 30;
    const auto* n = Build(l);
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(n->Named("front").size(), 1u);
    ASSERT_EQ(n->Named("back").size(), 1u);
    const auto& quad = n->Named("front")[0]->faces[0].vertices;
    // Quad corners are local to the node, which sits at the line's start: the 120 inch line ends
    // at x 10, where Height2 48 gives 4 feet.
    ExpectNear(quad[2].p, {10, 4, 0});  // 4 feet high at the end
    ExpectNear(quad[3].p, {0, 8, 0});   // 8 feet at the start
    ExpectNear({n->transform.X, n->transform.Y, n->transform.Z}, {10, 1, 20});
    // The plan orientation turns the other way in the scene: 30 becomes 360 - 30 = 330.
    EXPECT_EQ(n->transform.RotY, 330.0f);
    EXPECT_EQ(n->material.Color, 0x00AA00u);
    for (int16_t purpose : {kLinePurpose2D, kLinePurposeDimension}) {
        l.Purpose = purpose;
        // These two purposes exist on the plan only. The geometry is the one that has just built a
        // wall, so the null result can only come from the purpose.
        EXPECT_EQ(Build(l), nullptr) << purpose;
    }
}

TEST_F(LineItemsTest, RectanglesBecomeBlocksOrWedgesOverTheRectangle) {
    LineItem l = Rect(240, 120, 120, 0);  // drawn right to left and downward
    l.Height = 96;
    l.Height2 = 48;
    const auto* n = Build(l);
    ASSERT_NE(n, nullptr);
    const auto b = scene3d::WorldBounds(*n);
    ASSERT_TRUE(b);
    ExpectNear(b->min, {10, 0, 0});
    ExpectNear(b->max, {20, 8, 10});
    const auto& mesh = *n->Named("Mesh")[0];
    EXPECT_EQ(mesh.material.Color, 0x00AA00u);  // the mesh takes its node's colour
    // 8 feet high along the plan edge at Y2 (z 0), 4 feet along the edge at Y1 (z 10).
    for (const auto& v : mesh.faces[4].vertices) {
        // The corners are taken to world space because the edges are told apart by world z; the
        // tolerance picks out the edge at z 0.
        const Vec3 w = scene3d::WorldPoint(*n, v.p);
        EXPECT_NEAR(w.y, std::fabs(w.z) < 1e-3f ? 8 : 4, 1e-3f);
    }
}

TEST_F(LineItemsTest, CirclesOfShapeSphereAreSpheresAtTheirTrim) {
    LineItem l = Item(kShapeCircle);
    l.Shape = 1;
    l.Radius = 24;
    l.TrimHgt = 60;
    l.X1 = 120;
    l.Y1 = 120;
    l.LabelText = "Ball";
    const auto* n = Build(l);
    ASSERT_NE(n, nullptr);
    const auto spheres = n->Named(n->NodeName + "1");
    ASSERT_EQ(spheres.size(), 1u);
    EXPECT_EQ(spheres[0]->radius, 2.0f);
    // Trim is the height of the sphere's centre, not of its underside: 60 inches puts the centre
    // at 5 feet, and with a radius of 2 the ball spans 3 to 7.
    ExpectNear({n->transform.X, n->transform.Y, n->transform.Z}, {10, 5, 10});
    EXPECT_EQ(n->Description, "Ball");
}

TEST_F(LineItemsTest, CurtainsArePleatedStripsOfWholeWaves) {
    LineItem l = Item(kShapeLine, 1);
    l.X1 = 0;
    l.X2 = 120;
    l.Height = 96;
    l.TrimHgt = 24;
    const auto* n = Build(l);
    ASSERT_NE(n, nullptr);
    const auto fronts = n->Named("front");
    // One quad per inch of the 120 inch line.
    EXPECT_EQ(fronts.size(), 120u);
    const auto& first = fronts[0]->faces[0].vertices;
    // The pleat follows a sine 5 inches deep, 36 degrees per inch. After one inch the offset is 5
    // * sin 36 = 2.94 inches, or 0.2449 feet; after two it is 4.76 inches, or 0.3963; after five,
    // half a wave, it is back at 0.
    ExpectNear(first[1].p, {0.0833f, 0, -0.2449f});
    ExpectNear(first[2].p, {0.0833f, 8, -0.2449f});
    EXPECT_NEAR(fronts[1]->faces[0].vertices[1].p.z, -0.3963f, 1e-3f);
    EXPECT_NEAR(fronts[4]->faces[0].vertices[1].p.z, 0, 1e-3f);  // back on the line
    EXPECT_EQ(n->transform.Y, 2.0f);
    // A cyclorama of 10 feet: 6 waves 2 plot units deep.
    l.Attr = 2;
    const auto* cyc = Build(l);
    float depth = 0;
    for (const auto* f : cyc->Named("front"))
        depth = std::max(depth, std::fabs(f->faces[0].vertices[1].p.z));
    EXPECT_NEAR(depth, 2.0f / 12, 1e-3f);
    // Too short for one whole wave: an empty node at the scene origin.
    l.Attr = 1;
    l.X2 = 5;
    const auto* empty = Build(l);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->attributes.empty());
    // The trim of 24 inches would have put the node at 2, so 0 shows that it was never placed.
    EXPECT_EQ(empty->transform.Y, 0.0f);
    // Waves are about 10 inches long and their number is rounded: 5 inches is half a wave and
    // gives none, while 6 inches already gives one.
    l.X2 = 6;
    EXPECT_FALSE(Build(l)->attributes.empty());
}

TEST_F(LineItemsTest, CylindersConesAndEllipses) {
    struct Case {
        const char* what;
        int16_t type;
        float radius2, aspect;
        int16_t purpose;
        size_t tops, bottoms;
        float sizeX, sizeZ;
    } cases[] = {
        {"cone", kShapeCircle, 0, 0, kLinePurposeProp, 0, 1, 4, 4},
        {"cylinder", kShapeCircle, 24, 0, kLinePurposeProp, 1, 1, 4, 4},
        {"ellipse 0.5", kShapeEllipse, 0, 0.5f, kLinePurposeProp, 1, 1, 4, 2},
        {"ellipse 2", kShapeEllipse, 0, 2, kLinePurposeProp, 1, 1, 2, 4},
        {"area: no caps", kShapeCircle, 24, 0, kLinePurposeArea, 0, 0, 4, 4},
    };
    for (const Case& k : cases) {
        LineItem l = Item(k.type);
        l.Radius = 24;
        l.Radius2 = k.radius2;
        l.Aspect = k.aspect;
        l.Purpose = k.purpose;
        // Equal heights at both ends keep the rim level, so the cases differ only in outline and
        // caps.
        l.Height = l.Height2 = 36;
        l.LabelText = "Stage";
        const auto* n = Build(l);
        ASSERT_NE(n, nullptr) << k.what;
        // 180 quads make a full turn, 2 degrees each.
        EXPECT_EQ(n->Named("front").size(), 180u) << k.what;
        EXPECT_EQ(n->Named("top").size(), k.tops) << k.what;
        EXPECT_EQ(n->Named("bottom").size(), k.bottoms) << k.what;
        // Every case carries a label text, but only the area shows it in the scene.
        EXPECT_EQ(n->Named("text3d").size(), k.purpose == kLinePurposeArea ? 1u : 0u) << k.what;
        const Vec3 s = Size(*n);
        // Radius 24 is the larger half axis of an ellipse whichever way the aspect goes: 0.5
        // halves the depth to 2 feet, and 2 halves the width instead. The second radius of 0
        // removes the top of a cone but not that of an ellipse.
        EXPECT_NEAR(s.x, k.sizeX, 1e-2f) << k.what;
        EXPECT_NEAR(s.z, k.sizeZ, 1e-2f) << k.what;
    }
    // A top that differs from the start height gives a saw-tooth: each quad rises.
    LineItem l = Item(kShapeCircle);
    l.Radius = l.Radius2 = 24;
    l.Height = 12;
    l.Height2 = 24;
    // A quad away from the start is chosen on purpose. If the rise were spread over the whole
    // turn, quad 5 would only go from about 1.03 to 1.03 feet; here it climbs the full 1 to 2.
    const auto& quad = Build(l)->Named("front")[5]->faces[0].vertices;
    EXPECT_NEAR(quad[2].p.y, 2, 1e-4f);
    EXPECT_NEAR(quad[3].p.y, 1, 1e-4f);
}

TEST_F(LineItemsTest, AnAreaLabelEndsAtItsPlanPointAsThePlanMeasuresIt) {
    RecordingSurface plan(800, 600);
    plan.Scale(0, 0, 960, 720);
    // The surface returned is the one set before, kept so that it can be put back after the build.
    Surface* before = SetPlanPicture(&plan);
    LineItem l = Item(kShapeCircle);
    l.Purpose = kLinePurposeArea;
    l.Radius = l.Radius2 = 48;
    l.X1 = 240;
    l.Y1 = 240;
    l.LabelText = "Orchestra Pit";
    l.LabelX = 300;
    l.LabelY = 252;
    l.TrimHgt = 24;
    const float w = std::fabs(plan.TextWidth(l.LabelText));
    ASSERT_GT(w, 0);
    const auto* n = Build(l);
    SetPlanPicture(before);
    ASSERT_NE(n, nullptr);
    const auto labels = n->Named("text3d");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->text, "Orchestra Pit");
    // The text starts one text width left of LabelX, so that it ends there. Relative to the
    // circle's centre, LabelX is 60 inches or 5 feet along x, LabelY is 12 inches or 1 foot along
    // z, and the 2 is the trim.
    ExpectNear(labels[0]->at, {(300 - 240) / 12.0f - w / 12, 2, 1});
}

TEST_F(LineItemsTest, ArcsAreCurvedWallsFromStartToEnd) {
    struct Case {
        float start, end;
        size_t quads;
    } cases[] = {
        {0, 1.5707964f, 7},           // 0, 15 .. 90 and a last quad of no width
        {4.712389f, 1.5707964f, 13},  // the half on the side of angle 0
    };
    for (const Case& k : cases) {
        LineItem l = Item(kShapeArc);
        l.Radius = 48;
        l.Height = 24;
        l.CenterX = 120;
        l.CenterY = 120;
        l.AngleStart = k.start;
        l.AngleEnd = k.end;
        const auto* n = Build(l);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->Named("front").size(), k.quads) << k.start;
        for (const auto* f : n->Named("front")) {
            const Vec3& p = f->faces[0].vertices[0].p;
            // Corners are local to the arc's centre, so their distance from the origin is the
            // radius, 48 / 12 = 4.
            EXPECT_NEAR(std::hypot(p.x, p.z), 4, 1e-3f);
            // A start beyond the end means the arc passes through angle 0: 270 to 90 degrees
            // covers 180, which is 12 steps of 15 plus the closing quad.
            if (k.start > k.end) {
                EXPECT_GE(p.x, -1e-3f);  // never on the far side of angle 0
            }
        }
        EXPECT_EQ(n->transform.X, 10.0f);
    }
}

TEST_F(LineItemsTest, StairFlightsAreSolidStepsFromTheFootUpToEachTread) {
    struct Case {
        float y1, y2;
        size_t steps;
    } cases[] = {{0, 110, 10}, {0, 60, 5}, {0, 5.5f, 0}, {0, 16.5f, 2}, {0, 27.5f, 2}};
    for (const Case& k : cases) {
        LineItem l = Rect(12, k.y1, 48, k.y2, 3);
        l.Height = 999;  // plays no part
        l.TrimHgt = 24;
        const auto* n = Build(l);
        ASSERT_NE(n, nullptr) << k.y2;
        const auto boxes = n->Named("Mesh");
        ASSERT_EQ(boxes.size(), k.steps) << k.y2;
        // Rise and going are the same length, the run shared equally among the steps: 60 inches
        // over 5 steps is 12 inches, so g is 1 foot. The max avoids dividing by zero in the case
        // without steps.
        const float g = (k.y2 - k.y1) / static_cast<float>(std::max<size_t>(k.steps, 1)) / 12;
        for (size_t i = 0; i < boxes.size(); ++i) {
            // Each box is measured separately, since the bounds of the whole node would hide a
            // step of the wrong height or in the wrong place.
            float minY = 1e9f, maxY = -1e9f, minZ = 1e9f, maxZ = -1e9f, minX = 1e9f, maxX = -1e9f;
            for (const auto& f : boxes[i]->faces)
                for (const auto& v : f.vertices) {
                    const Vec3 w = scene3d::WorldPoint(*n, v.p);
                    minY = std::min(minY, w.y), maxY = std::max(maxY, w.y);
                    minZ = std::min(minZ, w.z), maxZ = std::max(maxZ, w.z);
                    minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
                }
            const auto step = static_cast<float>(i);
            EXPECT_NEAR(minY, 2, 1e-3f);  // every step stands on the flight's foot
            EXPECT_NEAR(maxY, 2 + (step + 1) * g, 1e-3f);
            EXPECT_NEAR(minZ, step * g, 1e-3f);
            EXPECT_NEAR(maxZ, (step + 1) * g, 1e-3f);
            EXPECT_NEAR(minX, 1, 1e-3f);
            EXPECT_NEAR(maxX, 4, 1e-3f);
        }
    }
    // 110 inches: the last step's top is 110 inches above the trim.
    const auto b = scene3d::WorldBounds(*Build(Rect(0, 0, 36, 110, 3)));
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->max.y - b->min.y, 110.0f / 12, 1e-3f);
    // Drawn toward smaller Y the flight goes down from the trim.
    LineItem down = Rect(0, 110, 36, 0, 3);
    down.TrimHgt = 120;
    const auto d = scene3d::WorldBounds(*Build(down));
    ASSERT_TRUE(d);
    EXPECT_NEAR(d->max.y, 10, 1e-3f);
    // The full run of 110 inches is also the descent, so the flight reaches down to about 0.83
    // feet.
    EXPECT_NEAR(d->min.y, 10 - 110.0f / 12, 1e-3f);
}

TEST_F(LineItemsTest, ATurnedFlightTurnsAboutTheRectangleCentreAsOnThePlan) {
    LineItem l = Rect(0, 0, 36, 110, 3);
    l.Orientation = 90;
    // Turned by 90 degrees about (18, 55), the flight spans x from -37 to 73 inches and z from 37
    // to 73. A turn about the first corner would give the same size but move the centre.
    const auto b = scene3d::WorldBounds(*Build(l));
    ASSERT_TRUE(b);
    // The rectangle centre (18, 55) inches stays put; the flight now runs along plan X.
    EXPECT_NEAR((b->min.x + b->max.x) / 2, 18.0f / 12, 1e-3f);
    EXPECT_NEAR((b->min.z + b->max.z) / 2, 55.0f / 12, 1e-3f);
    EXPECT_NEAR(b->max.x - b->min.x, 110.0f / 12, 1e-3f);
    EXPECT_NEAR(b->max.z - b->min.z, 3, 1e-3f);
}

TEST_F(LineItemsTest, PolylinesAreWallsAlongTheirPointsWithCaps) {
    const std::vector<std::pair<float, float>> square = {
        {120, 120}, {240, 120}, {240, 240}, {120, 240}};
    struct Case {
        const char* what;
        int16_t closed, cap, attr;
        size_t walls, tops, bottoms;
    } cases[] = {
        {"closed, both caps", -1, 3, 0, 4, 1, 1},
        {"open: no closing wall, no caps", 0, 3, 0, 3, 0, 0},
        {"top only", -1, 1, 0, 4, 1, 0},
        {"bottom only", -1, 2, 0, 4, 0, 1},
        {"step kind: caps only", -1, 3, 3, 0, 1, 1},
    };
    for (const Case& k : cases) {
        LineItem l = Polyline(square, k.closed, k.attr);
        // The cap value works as two bits, 1 for the top and 2 for the bottom, and has no effect
        // on an open line.
        l.Cap3D = k.cap;
        l.Height = l.Height2 = 120;
        const auto* n = Build(l);
        ASSERT_NE(n, nullptr) << k.what;
        EXPECT_EQ(n->Named("front").size(), k.walls) << k.what;
        EXPECT_EQ(n->Named("top").size(), k.tops) << k.what;
        // Each top comes with a second node, top2.
        EXPECT_EQ(n->Named("top2").size(), k.tops) << k.what;
        EXPECT_EQ(n->Named("bottom").size(), k.bottoms) << k.what;
        // Only x and z are compared, packed into the first two components. The node sits at the
        // first point, (120, 120) inches.
        ExpectNear({n->transform.X, n->transform.Z}, {10, 10});
        if (k.tops) {
            const auto& top = n->Named("top")[0]->faces[0].vertices;
            ASSERT_EQ(top.size(), 4u);
            // The third point is 120 inches from the first both ways, and the cap lies at the
            // height of 120 inches, hence 10 three times.
            ExpectNear(top[2].p, {10, 10, 10});
        }
        if (k.walls) {
            EXPECT_NEAR(Size(*n).y, 10, 1e-3f) << k.what;
        }
    }
    // A closed curtain polyline: pleated bands on every side and the closing one.
    LineItem curtain = Polyline(square, -1, 1);
    curtain.Height = curtain.Height2 = 96;
    curtain.Cap3D = 1;
    const auto* c = Build(curtain);
    // At one quad per inch, four sides of 120 inches come to about 480, and three sides to only
    // 360, so passing 400 shows that the closing side is pleated too.
    EXPECT_GT(c->Named("front").size(), 400u);
    EXPECT_EQ(c->Named("top").size(), 1u);
    // An open polyline without points builds nothing.
    LineItem none = Item(kShapePolyline);
    none.lineID = "none";
    // Unlike a curtain too short for a wave, which leaves an empty node, a line without points
    // leaves no node at all.
    EXPECT_EQ(Build(none), nullptr);
}

}  // namespace
