// The Stretch tool: what the pick takes (a polyline vertex before its segment before a line item,
// cables last), the reshaped record of every line kind after the put-down, new polyline
// vertices and cable points, dimension texts, a put-down before any pointer movement, the
// prompts, the redraws and the 3D calls.
#include "cad/tools/tool_stretch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cad/edittool_fixture.h"
#include "cad/menus/stylemenu.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/placing_testing.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/pointertracking.h"
#include "model/editingstate.h"
#include "model/library_equipment.h"
#include "model/linepoints.h"
#include "model/polypoints_ops.h"
#include "model/programvalues.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

using Points = std::vector<std::pair<float, float>>;

// Turns points into text, so that a failed comparison prints both whole lists. The stream's
// default of six significant digits also hides differences smaller than that.
std::string Show(const Points& points) {
    std::ostringstream out;
    for (const auto& [x, y] : points) out << "(" << x << ", " << y << ") ";
    return out.str();
}

// Copies the stored points, which count from 1, into a vector that counts from 0.
Points PointsOf(const std::string& id) {
    Points out;
    const VbArray<PolylinePoint> pts = GetLinePolyPoints(id);
    for (int32_t k = 1; k <= pts.UBound(); ++k) out.push_back({pts(k).X, pts(k).Y});
    return out;
}

// Fixture for the Stretch tool, with builders for lines, polylines and cables. Most tests run a
// whole stretch through the Stretch helper and then read the record that the put-down left.
class StretchToolTest : public EditToolTest {
  protected:
    void Fresh() override {
        placetest::SetUp();
        EditTool = 4;
        ToolStep = 0;
    }
    // The plan is shown throughout. The 3D view follows threeD, so a test that expects node calls
    // must set that before it stretches.
    int16_t ViewShown(int index) override { return index == 0 || (index == 3 && threeD) ? -1 : 0; }
    int32_t AddLine(int16_t type, float x1, float y1, float x2, float y2) {
        LineItem l = Item<LineItem>();
        l.Type = type, l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2;
        l.Thickness = 1;
        l.lineID = "L" + std::to_string(LineItems.UBound() + 1);
        return Add(LineItems, l);
    }
    // The line record repeats the first and last points as its own ends, and the points themselves
    // go into the store under the line's id, numbered from 1. The list must not be empty, since
    // its front and back are read.
    int32_t AddPolyline(const Points& pts, int16_t closed = 0, int16_t page = 1) {
        const int32_t i = AddLine(kShapePolyline, pts.front().first, pts.front().second,
                                  pts.back().first, pts.back().second);
        LineItems(i).Closed = closed;
        LineItems(i).Page = page;
        for (size_t k = 0; k < pts.size(); ++k)
            AddPlotPolyPoint(LineItems(i).lineID, static_cast<int32_t>(k + 1), pts[k].first,
                             pts[k].second, 0);
        return i;
    }
    // The nodes are filled from 1 and marked in use with a Flag of -1. The list may hold no more
    // than kCableNodes points. The type is a bare name; a test that needs a stock length has to
    // fill the cable library itself.
    int32_t AddCable(const Points& pts) {
        Cable c = Item<Cable>();
        c.Type = "Socapex";
        c.Thickness = 1;
        for (size_t k = 0; k < pts.size(); ++k) {
            c.Nodes(static_cast<int>(k + 1)).Flag = -1;
            c.Nodes(static_cast<int>(k + 1)).X = pts[k].first;
            c.Nodes(static_cast<int>(k + 1)).Y = pts[k].second;
        }
        return Add(Cables, c);
    }
    // Pick at (px, py), the pointer moves through (mx, my) to (x, y), put down at (x, y).
    void Stretch(float px, float py, float mx, float my, float x, float y) {
        // The put-down takes the shape of the last preview, so the second preview is drawn at the
        // very point of the put-down, while the first must leave nothing in the result. A failed
        // assertion here ends only this helper; the calling test goes on.
        StretchToolFirstClick(0, px, py);
        ASSERT_NE(ToolStep, 0) << "nothing picked at " << px << ", " << py;
        DrawStretchPreview(plan, mx, my);
        DrawStretchPreview(plan, x, y);
        StretchToolLaterClick(0, x, y);
    }

    bool threeD = false;
};

// ---- Line items of every kind ---------------------------------------------------------------

struct LineCase {
    // One row serves several kinds, so not every expected field is checked in each: the label and
    // the second end count for lines and rectangles, the radius for circles and ellipses, Radius2
    // for circles and the aspect for ellipses.
    const char* name;
    int16_t type;
    float x1, y1, x2, y2;   // stored geometry (a circle's and an ellipse's centre in x1, y1)
    float radius, radius2;  // circle radii; an ellipse's radius
    float px, py;           // the pick
    float x, y;             // the put-down
    // Expected record after the put-down.
    float eX1, eY1, eX2, eY2;
    float eRadius, eRadius2, eAspect;
    float eLabelX, eLabelY;
};

// A circle's or ellipse's new radius is the larger of the pointer's two distances from the centre,
// not the straight distance: (30, 10) gives 30 and not 31.6. The ellipse's aspect is the smaller
// over the larger for (40, 10), so 10 / 40 = 0.25. At (0, 30) there is no width to divide by, and
// the aspect becomes 1.
TEST_F(StretchToolTest, EveryLineKindTakesTheShapeOfItsLastPreview) {
    const LineCase cases[] = {
        // The first end picked ends up as the second end; the label goes to the middle.
        {"line, first end",
         kShapeLine,
         0,
         0,
         120,
         0,
         0,
         0,
         10,
         0,
         0,
         50,
         120,
         0,
         0,
         50,
         0,
         0,
         0,
         60,
         25},
        {"line, second end",
         kShapeLine,
         0,
         0,
         120,
         0,
         0,
         0,
         110,
         0,
         200,
         0,
         0,
         0,
         200,
         0,
         0,
         0,
         0,
         100,
         0},
        {"rectangle, far corner",
         kShapeRectangle,
         0,
         0,
         40,
         20,
         0,
         0,
         40,
         10,
         60,
         30,
         0,
         0,
         60,
         30,
         0,
         0,
         0,
         30,
         15},
        {"circle, equal radii change together",
         kShapeCircle,
         0,
         0,
         0,
         0,
         20,
         20,
         20,
         0,
         30,
         10,
         0,
         0,
         0,
         0,
         30,
         30,
         0,
         0,
         0},
        {"circle, second ring alone",
         kShapeCircle,
         0,
         0,
         0,
         0,
         20,
         40,
         40,
         0,
         10,
         50,
         0,
         0,
         0,
         0,
         20,
         50,
         0,
         0,
         0},
        {"circle, first ring alone",
         kShapeCircle,
         0,
         0,
         0,
         0,
         20,
         40,
         20,
         0,
         25,
         5,
         0,
         0,
         0,
         0,
         25,
         40,
         0,
         0,
         0},
        {"ellipse, radius and aspect",
         kShapeEllipse,
         0,
         0,
         0,
         0,
         20,
         0,
         20,
         0,
         40,
         10,
         0,
         0,
         0,
         0,
         40,
         0,
         0.25f,
         0,
         0},
        {"ellipse, pointer on the centre line keeps aspect 1",
         kShapeEllipse,
         0,
         0,
         0,
         0,
         20,
         0,
         20,
         0,
         0,
         30,
         0,
         0,
         0,
         0,
         30,
         0,
         1,
         0,
         0},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const int32_t i = AddLine(c.type, c.x1, c.y1, c.x2, c.y2);
        LineItems(i).Radius = c.radius, LineItems(i).Radius2 = c.radius2;
        // Starts at a value that neither ellipse row expects, so both 0.25 and 1 must come from
        // the stretch.
        if (c.type == kShapeEllipse) LineItems(i).Aspect = 0.5f;
        Stretch(c.px, c.py, c.x, c.y, c.x, c.y);
        const LineItem& l = LineItems(i);
        EXPECT_EQ(ToolStep, 0);
        if (c.type == kShapeLine || c.type == kShapeRectangle) {
            EXPECT_FLOAT_EQ(l.X1, c.eX1);
            EXPECT_FLOAT_EQ(l.Y1, c.eY1);
            EXPECT_FLOAT_EQ(l.X2, c.eX2);
            EXPECT_FLOAT_EQ(l.Y2, c.eY2);
            EXPECT_FLOAT_EQ(l.LabelX, c.eLabelX);
            EXPECT_FLOAT_EQ(l.LabelY, c.eLabelY);
        } else {
            EXPECT_FLOAT_EQ(l.X1, c.eX1);  // the centre stays
            EXPECT_FLOAT_EQ(l.Y1, c.eY1);
            EXPECT_FLOAT_EQ(l.Radius, c.eRadius);
        }
        if (c.type == kShapeCircle) {
            EXPECT_FLOAT_EQ(l.Radius2, c.eRadius2);
        }
        if (c.type == kShapeEllipse) {
            EXPECT_FLOAT_EQ(l.Aspect, c.eAspect);
        }
    }
}

TEST_F(StretchToolTest, AnArcBendsThroughThePointerBetweenItsFixedEnds) {
    LineItem arc = Item<LineItem>();
    arc.Type = kShapeArc, arc.lineID = "A1", arc.Thickness = 1;
    arc.X1 = 10, arc.Y1 = 0, arc.X2 = -10, arc.Y2 = 0;
    arc.CenterX = 0, arc.CenterY = 0, arc.Radius = 10;
    arc.AngleStart = 0, arc.AngleEnd = 3.14159265f;  // the half above the centre
    const int32_t i = Add(LineItems, arc);
    // The pick is the top of the arc. The new centre (0, c) must be as far from (10, 0) as from
    // (0, -20): 100 + c * c = (20 + c) * (20 + c), which gives c = -7.5 and the radius 20 - 7.5 =
    // 12.5.
    Stretch(0, -10, 0, -15, 0, -20);
    // The circle through (10, 0), (-10, 0) and (0, -20): centre (0, -7.5), radius 12.5.
    const LineItem& l = LineItems(i);
    EXPECT_NEAR(l.CenterX, 0.0f, 1e-4);
    EXPECT_NEAR(l.CenterY, -7.5f, 1e-4);
    EXPECT_NEAR(l.Radius, 12.5f, 1e-4);
    EXPECT_NEAR(l.LabelX, 0.0f, 1e-4);
    EXPECT_NEAR(l.LabelY, -7.5f, 1e-4);
    // Angles (counter-clockwise from +x, y up on the screen) of the two ends about the centre.
    EXPECT_NEAR(l.AngleStart, std::atan2(-7.5, 10.0) + 2 * M_PI, 1e-4);
    // The ends now lie below the centre, so atan2 is negative for both, and adding 2 pi brings
    // them to about 323.1 and 216.9 degrees. The end is smaller than the start because the arc
    // passes through 0 on its way over the top.
    EXPECT_NEAR(l.AngleEnd, std::atan2(-7.5, -10.0) + 2 * M_PI, 1e-4);
    EXPECT_EQ(l.X1, 10.0f);  // the ends stay
    EXPECT_EQ(l.X2, -10.0f);
}

// The first end stays at (0, 0), so the label is the distance from there to the put-down: (90,
// 120) gives 150. It is written in drawing units and replaces the old text in feet and inches.
TEST_F(StretchToolTest, ADimensionLineIsRelabelledWithItsNewLengthAsPlainDecimalText) {
    struct {
        float x, y;
        const char* text;
    } const cases[] = {{90, 120, "150"}, {10, 10, "14.14214"}, {0, 0.5f, "0.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Fresh();
        const int32_t i = AddLine(kShapeLine, 0, 0, 120, 0);
        LineItems(i).Purpose = kLinePurposeDimension;
        LineItems(i).LabelText = "10'-0\"";
        Stretch(110, 0, c.x, c.y, c.x, c.y);
        EXPECT_EQ(LineItems(i).LabelText, c.text);
    }
}

TEST_F(StretchToolTest, AnImageKeepsItsProportionsAndRedrawsThePlanWithoutThe3DView) {
    threeD = true;
    placetest::Recorded3D calls;
    const int32_t i = AddLine(kShapePicture, 0, 0, 40, 20);
    // The aspect is height over width, 20 / 40. The width follows the pointer and the height is
    // worked out from it, so the pointer's y of 99 has no effect.
    LineItems(i).Aspect = 0.5f;
    Stretch(40, 10, 50, 50, 60, 99);
    EXPECT_FLOAT_EQ(LineItems(i).X2, 60.0f);
    EXPECT_FLOAT_EQ(LineItems(i).Y2, 30.0f);  // 60 wide at 0.5: 30 high, wherever the pointer
    ASSERT_EQ(plotRedraws.size(), 1u);
    EXPECT_EQ(plotRedraws[0], (std::vector<int16_t>{-1, 0, 0, 0}));
    EXPECT_TRUE(calls.calls.empty());
}

// After the pick alone there is no preview whose shape could be taken. The put-down must then
// write back the item's own geometry and not that of an earlier stretch or of the click.
TEST_F(StretchToolTest, APutDownBeforeAnyPointerMovementKeepsTheItemsOwnGeometry) {
    threeD = true;
    placetest::Recorded3D calls;
    // Each pick goes with the type at the same index below: near either end of the line, on the
    // rectangle's right edge, on the outlines of the circle and the ellipse at radius 20, and at
    // the top of the arc.
    const float picks[][2] = {{10, 0}, {110, 0}, {40, 10}, {20, 0}, {20, 0}, {0, -10}};
    const int16_t types[] = {kShapeLine,   kShapeLine,    kShapeRectangle,
                             kShapeCircle, kShapeEllipse, kShapeArc};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        Fresh();
        const int32_t i = AddLine(types[k], 0, 0, 120, 0);
        LineItem& l = LineItems(i);
        if (types[k] == kShapeRectangle) l.X2 = 40, l.Y2 = 20;
        if (types[k] == kShapeCircle || types[k] == kShapeEllipse) l.Radius = l.Radius2 = 20;
        if (types[k] == kShapeEllipse) l.Aspect = 0.5f;
        if (types[k] == kShapeArc) {
            l.X1 = 10, l.X2 = -10, l.Radius = 10, l.AngleEnd = 3.14159265f;
        }
        // A label away from the item's middle, so that even a label recalculated without any
        // movement would show.
        l.LabelX = 7, l.LabelY = 9;
        const LineItem before = l;
        StretchToolFirstClick(0, picks[k][0], picks[k][1]);
        ASSERT_EQ(ToolStep, 3);
        // The click is far from every one of the items. If its position were used at all, the
        // record would change.
        StretchToolLaterClick(0, 90, 90);
        EXPECT_RECORD_EQ(LineItems(i), before, kLineItemKeys);
        EXPECT_EQ(ToolStep, 0);
        EXPECT_EQ(calls.calls.back(), "Refresh3DLineItem " + std::to_string(i));
    }
}

// ---- Polylines --------------------------------------------------------------------------------

TEST_F(StretchToolTest, AVertexFollowsThePointerAndTheLineEndsFollowItsLastVertex) {
    threeD = true;
    placetest::Recorded3D calls;
    const int32_t i = AddPolyline({{0, 0}, {50, 0}, {50, 50}});
    // The middle vertex goes to the put-down point, and the intermediate (60, -5) must not appear
    // in the points.
    Stretch(50, 0, 60, -5, 70, -10);
    EXPECT_EQ(PickedKind, kPickedVertex);
    EXPECT_EQ(Show(PointsOf(LineItems(i).lineID)), Show({{0, 0}, {70, -10}, {50, 50}}));
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"Refresh3DPolyItem " + std::to_string(i)}));
    // This time the last vertex is moved. Its position is also held in the line record, so X2 and
    // Y2 have to change along with the stored point.
    Stretch(50, 50, 80, 80, 80, 90);
    EXPECT_EQ(Show(PointsOf(LineItems(i).lineID)), Show({{0, 0}, {70, -10}, {80, 90}}));
    EXPECT_EQ(LineItems(i).X2, 80.0f);
    EXPECT_EQ(LineItems(i).Y2, 90.0f);
}

TEST_F(StretchToolTest, ASegmentTakesANewVertexAtThePointer) {
    const int32_t open = AddPolyline({{0, 0}, {50, 0}, {50, 50}});
    Stretch(25, 0, 25, -10, 25, -20);
    EXPECT_EQ(PickedKind, kPickedNewVertex);
    EXPECT_EQ(Show(PointsOf(LineItems(open).lineID)), Show({{0, 0}, {25, -20}, {50, 0}, {50, 50}}));
    const VbArray<PolylinePoint> pts = GetLinePolyPoints(LineItems(open).lineID);
    // The vertices after the new one each move up by one, so the numbering must still run from 1
    // without gaps or repeats.
    for (int32_t k = 1; k <= pts.UBound(); ++k) EXPECT_EQ(pts(k).idx, k);
}

TEST_F(StretchToolTest, TheClosingSegmentOfAClosedPolylineTakesItsNewVertexFirst) {
    const int32_t closed = AddPolyline({{0, 0}, {50, 0}, {50, 50}}, -1);
    // The click is the middle of the segment that joins (50, 50) back to (0, 0). A vertex put in
    // front of the first point falls between those two in the closed outline, and the record's
    // first end has to move to it.
    Stretch(25, 25, 20, 30, 10, 40);
    EXPECT_EQ(Show(PointsOf(LineItems(closed).lineID)),
              Show({{10, 40}, {0, 0}, {50, 0}, {50, 50}}));
    EXPECT_EQ(LineItems(closed).X1, 10.0f);  // the line's first point is the new vertex
    EXPECT_EQ(LineItems(closed).Y1, 40.0f);
}

TEST_F(StretchToolTest, AVertexIsPickedBeforeItsSegmentAndASegmentBeforeALine) {
    const int32_t poly = AddPolyline({{0, 0}, {50, 0}, {50, 50}});
    AddLine(kShapeLine, -20, 0, 100, 0);  // lies under the whole first segment
    // The point (50, 0) lies on the vertex, on both segments that meet there and on the plain
    // line, so the order of the search alone decides what is taken.
    StretchToolFirstClick(0, 50, 0);
    EXPECT_EQ(PickedKind, kPickedVertex);
    EXPECT_EQ(CurrentLineItem, poly);
    ToolStep = 0;
    StretchToolFirstClick(0, 25, 0);
    EXPECT_EQ(PickedKind, kPickedNewVertex);
    EXPECT_EQ(CurrentLineItem, poly);
}

// Polyline, line and cable all pass through (50, 0). The polyline is on page 2 and cannot be
// picked, yet meeting it ends the search of the line items, so the plain line is passed over and
// the cable is taken.
TEST_F(StretchToolTest, APolylineOfAnotherDrawingStopsTheLineSearchAndTheCableIsPicked) {
    AddPolyline({{0, 0}, {50, 0}, {50, 50}}, 0, 2);
    AddLine(kShapeLine, -20, 0, 100, 0);
    const int32_t cable = AddCable({{-40, 0}, {100, 0}});
    StretchToolFirstClick(0, 50, 0);
    EXPECT_EQ(PickedKind, kPickedCableNode);
    EXPECT_EQ(CurrentCable, cable);
}

// ---- Cables -----------------------------------------------------------------------------------

TEST_F(StretchToolTest, ACableTakesANewPointInTheHitSegmentAndItsStockLength) {
    threeD = true;
    placetest::Recorded3D calls;
    // One cable type in three stock lengths. The drawing has 12 units to the foot, so the run of
    // 202 units is 16.8 feet and needs 17.8 with the slack: 10 is too short and 25 is the first
    // that is long enough.
    CableLibTypes.ReDim(0, 3);
    const int16_t stock[] = {10, 25, 50};
    for (int k = 1; k <= 3; ++k)
        CableLibTypes(k).Name = "Socapex", CableLibTypes(k).Length = stock[k - 1];
    const int32_t c = AddCable({{0, 0}, {100, 0}, {100, 100}});
    Stretch(20, 0, 40, -5, 50, -10);
    std::vector<std::pair<float, float>> nodes;
    // The count is tested before the node is read, so a cable with all its nodes in use does not
    // lead the loop past the last one.
    for (int k = 1; k <= kCableNodes && CableNodeInUse(Cables(c).Nodes(k)); ++k)
        nodes.push_back({Cables(c).Nodes(k).X, Cables(c).Nodes(k).Y});
    EXPECT_EQ(Show(nodes), Show({{0, 0}, {50, -10}, {100, 0}, {100, 100}}));
    // The first segment was hit, so the new point becomes node 2 and the nodes after it move up by
    // one.
    EXPECT_EQ(CurrentCableNode, 2);
    // A run of 2 x 51.0 + 100 = 202 units, 17.8 feet with a foot of slack: the 25-foot stock.
    EXPECT_EQ(Cables(c).Length, 25);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"Refresh3DCable " + std::to_string(c)}));
    EXPECT_EQ(prompts.back(), "Select Line item to Stretch");
}

TEST_F(StretchToolTest, AFullCableRefusesTheNewPointAndIsStillMeasured) {
    Points run;
    // Every node is taken, with the points 10 apart, so the pick at (12, 0) falls in the second
    // segment and there is no room for another point.
    for (int k = 0; k < kCableNodes; ++k) run.push_back({static_cast<float>(10 * k), 0});
    const int32_t c = AddCable(run);
    const Cable before = Cables(c);
    ScriptedUi ui;
    // Two messages come up, and both answers must be queued beforehand. The first refuses the
    // point. The second comes from the measuring that still follows, since this test puts no cable
    // type in the library.
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    Stretch(12, 0, 15, -5, 15, -5);
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[0].text, "Maximum number of points in a cable has been exceeded." +
                                        NewLineText + "New point not inserted.");
    EXPECT_EQ(ui.Prompts()[1].text, "A cable has not been assigned a type!");
    EXPECT_RECORD_EQ(Cables(c), before, kCableKeys);
    EXPECT_EQ(ToolStep, 0);
}

// ---- The tool's state and prompts ---------------------------------------------------------------

TEST_F(StretchToolTest, PickAndPutDownPromptAndTellWhetherAStretchRuns) {
    const int32_t i = AddLine(kShapeLine, 0, 0, 120, 0);
    EXPECT_FALSE(StretchRunning());
    StretchToolFirstClick(0, 60, 90);  // nothing there
    EXPECT_EQ(ToolStep, 0);
    EXPECT_TRUE(prompts.empty());
    EXPECT_FALSE(StretchRunning());
    StretchToolFirstClick(0, 110, 0);
    EXPECT_TRUE(StretchRunning());
    // The minus sign says that the second end was picked. The anchor is that end, at 120, and not
    // the click at 110.
    EXPECT_EQ(CurrentLineItem, -i);
    EXPECT_EQ(AnchorX, 120.0f);  // the picked end
    EXPECT_EQ(prompts.back(), "Select location to Stretch Line item");
    EXPECT_EQ(plan.MousePointer(), 2);
    StretchToolLaterClick(0, 130, 0);
    EXPECT_FALSE(StretchRunning());
    EXPECT_EQ(prompts.back(), "Select Line item to Stretch");
}

TEST_F(StretchToolTest, NothingIsPickedInViewerMode) {
    AddLine(kShapeLine, 0, 0, 120, 0);
    // The same line and click start a stretch in the normal mode, so here it is the viewer mode
    // that prevents the pick.
    ViewerMode = -1;
    StretchToolFirstClick(0, 110, 0);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_FALSE(StretchRunning());
}

}  // namespace

namespace {

// The figures drawn with the XOR pen that an odd count leaves on the plan, each with its count.
std::map<std::string, int> XorLeftOn(const RecordingSurface& plan) {
    // Drawing a figure twice with an XOR pen restores what was beneath it, so a figure drawn an
    // even number of times is gone and one drawn an odd number of times is still visible.
    std::map<std::string, int> count;
    for (const SurfaceRecord& r : plan.Records()) {
        if (r.state.drawMode != Surface::vbXorPen) continue;
        char key[160];
        // Two drawings cancel only if they are the same figure in the same colour, so the key
        // holds all of that. Three decimals keep float noise from making one figure look like two.
        std::snprintf(key, sizeof key, "op%d %.3f,%.3f %.3f,%.3f r%.3f a%.3f colour %06X",
                      static_cast<int>(r.op), r.x1, r.y1, r.x2, r.y2, r.circle.radius,
                      r.circle.aspect, r.colour);
        ++count[key];
    }
    std::map<std::string, int> left;
    for (const auto& [figure, n] : count)
        if (n % 2 != 0) left[figure] = n;
    return left;
}

TEST_F(StretchToolTest, TheOutlineDrawnByPointerMovesComesOffAtThePutDownAndAtTheCancel) {
    struct Case {
        const char* name;
        float px, py;  // the pick
        int16_t kind;
    };
    // A plain line by its end, a polyline by its middle vertex and by a segment, a cable by a
    // segment.
    const Case cases[] = {
        {"line", 100, 100, kPickedLine},
        {"polyline vertex", 50, 0, kPickedVertex},
        {"polyline segment", 25, 0, kPickedNewVertex},
        {"cable segment", 20, -100, kPickedCableNode},
    };
    for (const Case& c : cases) {
        for (bool cancel : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (cancel ? ", right button" : ", put-down"));
            Fresh();
            // With snapping off, the preview stays at the points given here.
            SnapMode = 0;
            // The three items lie well apart, so each row's pick can reach only the one it is
            // meant for.
            AddLine(kShapeLine, 100, 100, 150, 150);
            AddPolyline({{0, 0}, {50, 0}, {50, 50}});
            AddCable({{0, -100}, {100, -100}});
            // Drops what was drawn while setting up, so that the count starts with the pick.
            plan.ClearRecords();
            StretchToolFirstClick(0, c.px, c.py);
            ASSERT_EQ(PickedKind, c.kind);
            // Two moves are needed: the second has to take off the outline of the first before it
            // draws its own. They go through the pointer handler and not straight to the preview,
            // so the handler's own drawing is counted as well.
            for (const auto& [mx, my] : Points{{c.px + 7, c.py - 9}, {c.px + 15, c.py - 20}}) {
                float x = mx, y = my;
                PlotMouseMove(0, 0, x, y);
            }
            EXPECT_EQ(ToolStep, -1) << "an outline follows the pointer";
            // Makes sure an outline was there to begin with. Without this, the check for leftovers
            // would also pass if nothing had ever been drawn.
            EXPECT_FALSE(XorLeftOn(plan).empty()) << "the outline is on the plan";
            if (cancel) {
                HandleRightButton(4, c.px + 15, c.py - 20);
            } else {
                StretchToolLaterClick(0, c.px + 15, c.py - 20);
            }
            EXPECT_EQ(ToolStep, 0);
            // The put-down and the right button must each erase the last outline exactly once.
            // Leaving it, or drawing it once too often, gives an odd count, and the figure is
            // reported by its coordinates.
            const std::map<std::string, int> left = XorLeftOn(plan);
            for (const auto& [figure, n] : left)
                ADD_FAILURE() << "left on the plan: " << figure << " x" << n;
        }
    }
}

}  // namespace
