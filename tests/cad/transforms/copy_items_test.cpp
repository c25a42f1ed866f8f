// Copying single items: the focus rule of an instrument copy, lighting positions of each kind,
// cables, distros, texts and rulers, line items of every kind and polylines with their points,
// and turning lines into pipes.
#include "cad/transforms/copy_items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/vberror.h"
#include "cad/placing_testing.h"
#include "cad/redraw_recording.h"
#include "cad/transforms/copy_lines.h"
#include "model/editingstate.h"
#include "model/library_equipment.h"
#include "model/linepoints.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

using cadtest::Add;
using cadtest::Item;
using placetest::AddPosition;

// Fixture for copying and converting single items. The redraw counter that the symbol check reads,
// editorRedraws, comes from its base class. A copy is appended to the table of its source, so the
// tests find the new item at UBound().
class CopyItemsTest : public placetest::EditorRedrawsTest {
  protected:
    // A distro of the one distro type, "Rack", drawn with the library's "Leko".
    static Distro RackDistro() {
        // A distro refers to its type by name, so the table entry at index 1 and d.Type below must
        // hold the same text. The ReDim leaves index 1 as the one entry the tests fill.
        DistroTypes.ReDim(0, 1);
        DistroTypes(1).Type = "Rack";
        DistroTypes(1).Graphic = "Leko";
        Distro d = Item<Distro>();
        d.Type = "Rack";
        return d;
    }
};

// The focus point normally moves by the same offset as the unit. If it marks the unit itself, it
// is put exactly on the copy instead.
TEST_F(CopyItemsTest, InstrumentFocusKeepsItsOffsetUnlessItMarksTheUnit) {
    struct Case {
        float x, y, fx, fy;
        float expectedFx, expectedFy;
    };
    // The copy goes to (60, 90). For a unit at (50, 80) the offset is (10, 10), so a focus of (0,
    // 100) becomes (10, 110). A 0 in a focus coordinate is therefore not enough to count as
    // focused on itself: in the first case both are 0 and the point still moves. In the last case
    // X is 0 too, so the 0 in FocusX does match the unit.
    const std::vector<Case> cases = {
        {50, 80, 0, 0, 10, 10},  // neither coordinate on the unit: the offset moves along
        {50, 80, 0, 100, 10, 110},
        {50, 80, 0, 80, 60, 90},   // FocusY = Y with a 0 coordinate: onto the copy
        {50, 80, 50, 80, 60, 90},  // focused on itself
        {0, 80, 0, 30, 60, 90},    // FocusX = 0 = X
    };
    for (const Case& c : cases) {
        Instrument unit = Item<Instrument>();
        unit.X = c.x, unit.Y = c.y, unit.FocusX = c.fx, unit.FocusY = c.fy;
        const int32_t source = Add(Instruments, unit);
        CopyInstrumentItem(source, 0, 60, 90);
        // Looked up again in each round, because the round has added both a source and its copy.
        const Instrument& copy = Instruments(Instruments.UBound());
        EXPECT_EQ(copy.FocusX, c.expectedFx)
            << c.x << "," << c.y << " focus " << c.fx << "," << c.fy;
        EXPECT_EQ(copy.FocusY, c.expectedFy)
            << c.x << "," << c.y << " focus " << c.fx << "," << c.fy;
        EXPECT_EQ(copy.X, 60.0f);
        EXPECT_EQ(copy.Y, 90.0f);
    }
}

// Paperwork such as the number and circuit is carried over, while whatever ties the unit to its
// old place is replaced: node index, holder, group and page.
TEST_F(CopyItemsTest, InstrumentCopyKeepsItsPaperworkAndGetsItsOwnNode) {
    Instrument unit = Item<Instrument>(3, 2, 77);
    unit.Number = "14";
    unit.CircuitNumber(1) = "A3";
    // The copy must not take over this index, or two units would share one 3D node. It gets its
    // own table index instead.
    unit.Index3D = 1;
    // A holder that differs from the pipe passed below, so that a copy which merely kept the old
    // value would be noticed if the two numbers differ.
    unit.HolderNumber = 4;
    const int32_t source = Add(Instruments, unit);
    // The second argument of the copy call becomes the new unit's HolderNumber.
    const int32_t pipe = AddPosition(kRigPipe, 0, 0);
    CopyInstrumentItem(source, pipe, 1, 2);
    const int32_t n = Instruments.UBound();
    EXPECT_EQ(CurrentInstrument, n);
    EXPECT_EQ(Instruments(n).Number, "14");
    EXPECT_EQ(Instruments(n).CircuitNumber(1), "A3");
    EXPECT_EQ(Instruments(n).Index3D, n);
    EXPECT_EQ(Instruments(n).HolderNumber, pipe);
    EXPECT_EQ(Instruments(n).Group, 0);
    // The source was made on page 3, but the copy lands on page 1.
    EXPECT_EQ(Instruments(n).Page, 1);
    EXPECT_EQ(Instruments(source).Group, 77);  // the source is left alone
    // A source the table lacks: an error and no half-made copy.
    EXPECT_THROW(CopyInstrumentItem(99, 0, 0, 0), VbError);
    EXPECT_EQ(Instruments.UBound(), n);
}

// The point passed in places a different part of each kind: X and Y for a pipe or ladder, the
// symbol point for a boom. The remaining points follow by the same shift.
TEST_F(CopyItemsTest, PositionsMoveBothTheirPointsAndTheirLabel) {
    const int32_t pipe = AddPosition(kRigPipe, 10, 20);
    LightingPositions(pipe).LabelX = 100;
    LightingPositions(pipe).LabelY = 15;
    LightingPositions(pipe).Group = 5;
    // From (10, 20) to (40, 60) is a shift of (30, 40), which takes the label from (100, 15) to
    // (130, 55).
    CopyPipeItem(pipe, 0, 40, 60);
    // This reference is read only before the next position is added, since growing the table may
    // move its elements. The boom and ladder references below are used the same way.
    const LightingPosition& pipeCopy = LightingPositions(LightingPositions.UBound());
    EXPECT_EQ(pipeCopy.X, 40.0f);
    EXPECT_EQ(pipeCopy.Y, 60.0f);
    EXPECT_EQ(pipeCopy.LabelX, 130.0f);
    EXPECT_EQ(pipeCopy.LabelY, 55.0f);
    EXPECT_EQ(pipeCopy.Number, LightingPositions.UBound());
    EXPECT_EQ(pipeCopy.Group, 0);

    const int32_t boom = AddPosition(kRigBoom, 50, 50);  // base
    LightingPositions(boom).SymbolX = 80;                // symbol point 30 right, 10 up of the base
    LightingPositions(boom).SymbolY = 40;
    LightingPositions(boom).LabelX = 90;
    LightingPositions(boom).LabelY = 35;
    // The symbol point goes from (80, 40) to (200, 100), a shift of (120, 60). The base at (50,
    // 50) therefore lands on (170, 110).
    CopyPipeItem(boom, 0, 200, 100);  // the point is the copy's symbol point
    const LightingPosition& boomCopy = LightingPositions(LightingPositions.UBound());
    EXPECT_EQ(boomCopy.SymbolX, 200.0f);
    EXPECT_EQ(boomCopy.SymbolY, 100.0f);
    EXPECT_EQ(boomCopy.X, 170.0f);
    EXPECT_EQ(boomCopy.Y, 110.0f);
    EXPECT_EQ(boomCopy.LabelX, 210.0f);  // as far from the symbol point as before
    EXPECT_EQ(boomCopy.LabelY, 95.0f);

    const int32_t ladder = AddPosition(kRigLadder, 0, 0);
    LightingPositions(ladder).SymbolX = 0;
    LightingPositions(ladder).SymbolY = 96;
    LightingPositions(ladder).TrimL = 3;
    const int32_t tall = AddPosition(kRigLadder, 500, 500);
    LightingPositions(tall).TrimL = 22;
    // Holder 0 leaves the trim of the source, 3, in place. The fractional target shows that the
    // second point is not rounded: 96 + 30.5 = 126.5.
    CopyPipeItem(ladder, 0, 12.25f, 30.5f);
    const LightingPosition& ladderCopy = LightingPositions(LightingPositions.UBound());
    EXPECT_EQ(ladderCopy.X, 12.25f);
    EXPECT_EQ(ladderCopy.SymbolX, 12.25f);  // the second point keeps the exact offset
    EXPECT_EQ(ladderCopy.SymbolY, 126.5f);
    EXPECT_EQ(ladderCopy.TrimL, 3.0f);
    // With another position as holder, the copy takes its TrimL from that position, 22 instead of
    // its own 3.
    CopyPipeItem(ladder, tall, 0, 0);
    EXPECT_EQ(LightingPositions(LightingPositions.UBound()).TrimL, 22.0f);
}

// Moving and ungrouping have different reach. The shift stops at the first point whose Flag says
// it is not in use, while group numbers are cleared beyond that point as well.
TEST_F(CopyItemsTest, CableShiftsItsLeadingPointsInUseAndClearsTheirGroups) {
    Cable cable = Item<Cable>(1, 1, 3);
    // Points 1 to 3 are in use and point 4 is not, which makes 4 the end of the walk.
    for (int k = 1; k <= 3; ++k) {
        cable.Nodes(k).Flag = -1;
        cable.Nodes(k).X = static_cast<float>(k);
        cable.Nodes(k).Z = 7;
        cable.Nodes(k).Group = 3;
    }
    cable.Nodes(5).Flag = -1;  // beyond the first point not in use
    // Point 4 is not in use but still carries a group number, which the copy has to clear.
    cable.Nodes(4).Group = 3;
    cable.LabelX = 1;
    const int32_t source = Add(Cables, cable);
    // The two numbers are an offset and not a target point: X 1 becomes 11 and Y 0 becomes 20. Z
    // is not touched.
    CopyCableItem(source, 10, 20);
    const Cable& copy = Cables(Cables.UBound());
    EXPECT_EQ(CurrentCable, Cables.UBound());
    EXPECT_EQ(copy.Nodes(1).X, 11.0f);
    EXPECT_EQ(copy.Nodes(3).Y, 20.0f);
    EXPECT_EQ(copy.Nodes(3).Z, 7.0f);
    EXPECT_EQ(copy.Nodes(5).X, 0.0f);  // the walk ended at point 4
    EXPECT_EQ(copy.Nodes(4).Group, 0);
    EXPECT_EQ(copy.Nodes(2).Group, 0);
    EXPECT_EQ(copy.Nodes(5).Group, 0);
    EXPECT_EQ(copy.LabelX, 11.0f);
    EXPECT_EQ(copy.Group, 0);

    // With the walk ending before it starts, the label is still shifted from 0 to 10 and the group
    // of point 1 is still cleared.
    Cable loose = Item<Cable>();
    loose.Nodes(2).Flag = -1;  // point 1 not in use: nothing moves
    loose.Nodes(2).X = 4;
    loose.Nodes(1).Group = 9;
    CopyCableItem(Add(Cables, loose), 10, 20);
    EXPECT_EQ(Cables(Cables.UBound()).Nodes(2).X, 4.0f);
    EXPECT_EQ(Cables(Cables.UBound()).Nodes(1).Group, 0);
    EXPECT_EQ(Cables(Cables.UBound()).LabelX, 10.0f);

    // With no unused point to stop at, the walk has to end at the array bound, and the last point
    // must still be moved.
    Cable full = Item<Cable>();
    for (int k = 1; k <= kCableNodes; ++k) full.Nodes(k).Flag = -1;
    CopyCableItem(Add(Cables, full), 1, 1);
    EXPECT_EQ(Cables(Cables.UBound()).Nodes(kCableNodes).X, 1.0f);
}

// A distro is renumbered after its new index and its label restarts, whereas texts and rulers keep
// their content. The symbol copy at the end runs with a different CurrentDrawing, so it must stay
// last or the value must be put back.
TEST_F(CopyItemsTest, DistroLabelRestartsAndTextsAndRulersKeepTheirFlag) {
    Distro d = RackDistro();
    d.LabelX = 99;
    d.Number = "1";
    const int32_t source = Add(Distros, d);
    CopyDistroItem(source, 3, 4);
    EXPECT_EQ(CurrentDistro, Distros.UBound());
    EXPECT_EQ(Distros(CurrentDistro).Number, std::to_string(CurrentDistro));
    // Neither the source's 99 nor 99 shifted along with the distro: the label starts again at 10.
    EXPECT_EQ(Distros(CurrentDistro).LabelX, 10.0f);
    EXPECT_EQ(Distros(CurrentDistro).X, 3.0f);

    // The text is made on page 2 in group 4, and its copy ends up on page 1 in no group.
    TextItem t = Item<TextItem>(2, 1, 4);
    t.TextString = "DSL";
    t.Flag = 0;
    CopyTextItem(Add(TextItems, t), 8, 9);
    EXPECT_EQ(TextItems(TextItems.UBound()).TextString, "DSL");
    EXPECT_EQ(TextItems(TextItems.UBound()).Number, TextItems.UBound());
    EXPECT_EQ(TextItems(TextItems.UBound()).Page, 1);
    EXPECT_EQ(TextItems(TextItems.UBound()).Group, 0);

    Ruler r = Item<Ruler>();
    r.Length = 30;
    CopyRulerItem(Add(Rulers, r), 8, 9);
    EXPECT_EQ(Rulers(Rulers.UBound()).Length, 30.0f);
    EXPECT_EQ(Rulers(Rulers.UBound()).X, 8.0f);

    SymbolPlacement s = Item<SymbolPlacement>();
    s.Type = 1;
    CurrentDrawing = 0;  // while a symbol is edited the copy lands on page 0
    CopySymbolItem(Add(SymbolPlacements, s), 1, 1);
    EXPECT_EQ(SymbolPlacements(SymbolPlacements.UBound()).Page, 0);
    // The count runs over the four copies of this test, so the distro, text, ruler and symbol
    // copies together may cause just one editor redraw.
    EXPECT_EQ(editorRedraws, 1);
}

// Nodes are built while the 3D view is shown, and they carry the object's own colour when
// VIEWCOLORBY is 1.
TEST_F(CopyItemsTest, DistroGripAndRulerCopiesGetTheir3DNodeInTheirDisplayColour) {
    VIEWCOLORBY = 1;  // by object colour
    Distro d = RackDistro();
    // Three different colours make a mix-up visible. In decimal, as the hook records them, they
    // are 170, 0xBB * 256 = 47872 and 0xCC * 65536 = 13369344.
    d.ObjectColor = 0x0000AA;
    GripItem g = Item<GripItem>();
    g.ObjectColor = 0x00BB00;
    Ruler r = Item<Ruler>();
    r.ObjectColor = 0xCC0000;
    const int32_t distro = Add(Distros, d), grip = Add(GripItems, g), ruler = Add(Rulers, r);
    std::vector<std::string> built;
    // Records each call as routine, index and colour in one string, so a single comparison checks
    // the order, the target and the colour together.
    auto previousNodes = SetNode3DHook([&](const Node3DCall& c) {
        built.push_back(std::string(c.routine) + " " + std::to_string(c.index) + " " +
                        std::to_string(c.colour));
    });
    // The first round reports the 3D view, index 3, as hidden and the second as shown, with -1 as
    // true. Both rounds copy the same three sources.
    for (const int16_t shown : {0, -1}) {
        auto previousViews = SetDisplayViewCheckedHook(
            [shown](int index) { return int16_t(index == 3 ? shown : 0); });
        CopyDistroItem(distro, 3, 4);
        CopyGripItem(grip, 5, 6);
        CopyRulerItem(ruler, 7, 8);
        // Restored inside the loop, so that each round saves and puts back the same earlier hook.
        SetDisplayViewCheckedHook(previousViews);
    }
    // The hook's lambda holds a reference to the local vector, so it has to be removed before the
    // test returns.
    SetNode3DHook(previousNodes);
    // Only the second round, with the 3D view shown, builds nodes.
    EXPECT_EQ(built, (std::vector<std::string>{
                         "Build3DDistro " + std::to_string(Distros.UBound()) + " 170",
                         "Build3DGrip " + std::to_string(GripItems.UBound()) + " 47872",
                         "Build3DRuler " + std::to_string(Rulers.UBound()) + " 13369344"}));
}

// Builds a line item with its label halfway between the ends. Aspect is set to 3, a value that
// shows whether a copy keeps it or resets it to 1.
LineItem Line(int16_t type, float x1, float y1, float x2, float y2) {
    LineItem l = Item<LineItem>();
    l.Type = type;
    l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2;
    l.LabelX = x1 + (x2 - x1) / 2;
    l.LabelY = y1 + (y2 - y1) / 2;
    l.Aspect = 3;
    return l;
}

// The sign of the index tells which end was picked. A positive index puts the first end on the
// given point, a negative one the second end.
TEST_F(CopyItemsTest, LineCopiesArePlacedByTheEndThatWasPicked) {
    struct Case {
        LineItem source;
        int sign;
        float x, y;
        float x1, y1, x2, y2, labelX, labelY;
    };
    // In the second case the end (120, 48) goes to (240, 0), a shift of (120, -48). That takes the
    // first end from (0, 0) to (120, -48) and the label from (60, 24) to (180, -24).
    const std::vector<Case> cases = {
        {Line(kShapeLine, 0, 0, 120, 48), 1, 240, 0, 240, 0, 360, 48, 300, 24},
        {Line(kShapeLine, 0, 0, 120, 48), -1, 240, 0, 120, -48, 240, 0, 180, -24},
        {Line(kShapeLine, 120, 0, 0, 48), 1, 200, 100, 200, 100, 80, 148, 140, 124},
        {Line(kShapeRectangle, 0, 0, 10, 20), -1, 0, 0, -10, -20, 0, 0, -5, -10},
    };
    for (const Case& c : cases) {
        const int32_t i = Add(LineItems, c.source);
        // The index has to be at least 1 for this to work, as 0 has no sign to carry the picked
        // end.
        CopyLineItem(c.sign * i, c.x, c.y);
        const LineItem& copy = LineItems(LineItems.UBound());
        EXPECT_EQ(copy.X1, c.x1);
        EXPECT_EQ(copy.Y1, c.y1);
        EXPECT_EQ(copy.X2, c.x2);
        EXPECT_EQ(copy.Y2, c.y2);
        EXPECT_EQ(copy.LabelX, c.labelX);
        EXPECT_EQ(copy.LabelY, c.labelY);
        // The source holds 3, so lines and rectangles do not inherit the value. The ellipse in the
        // next test does.
        EXPECT_EQ(copy.Aspect, 1.0f);
        EXPECT_EQ(copy.Number, LineItems.UBound());
    }
}

// Radius, angles and aspect must survive the copy unchanged, while ends, centre and label are
// moved.
TEST_F(CopyItemsTest, ArcsCirclesAndEllipsesKeepTheirShape) {
    LineItem arc = Line(kShapeArc, 10, 0, 0, 10);
    arc.CenterX = 0, arc.CenterY = 0, arc.Radius = 10, arc.AngleStart = 1, arc.AngleEnd = 2;
    arc.LabelX = 5, arc.LabelY = 5;
    const int32_t a = Add(LineItems, arc);
    // The first end goes from (10, 0) to (110, 50), so everything shifts by (100, 50). Had the
    // sign counted, the second end would be at 110 instead of 100.
    CopyLineItem(-a, 110, 50);  // an arc is placed by its first end whatever the sign
    const LineItem& arcCopy = LineItems(LineItems.UBound());
    EXPECT_EQ(arcCopy.X1, 110.0f);
    EXPECT_EQ(arcCopy.X2, 100.0f);
    EXPECT_EQ(arcCopy.CenterX, 100.0f);
    EXPECT_EQ(arcCopy.CenterY, 50.0f);
    EXPECT_EQ(arcCopy.LabelX, 105.0f);
    EXPECT_EQ(arcCopy.AngleEnd, 2.0f);
    EXPECT_EQ(arcCopy.Radius, 10.0f);

    // The helper puts the label at (7, 7), off the first point (5, 5). The copy does not keep that
    // offset: its label sits right on the given point.
    LineItem circle = Line(kShapeCircle, 5, 5, 9, 9);
    circle.Radius = 4;
    CopyLineItem(Add(LineItems, circle), 50, 60);
    EXPECT_EQ(LineItems(LineItems.UBound()).Radius, 4.0f);
    EXPECT_EQ(LineItems(LineItems.UBound()).LabelX, 50.0f);
    EXPECT_EQ(LineItems(LineItems.UBound()).LabelY, 60.0f);

    LineItem ellipse = Line(kShapeEllipse, 5, 5, 9, 0.25f);
    // Replaces the 3 set by the helper, so the check tells a kept value from the 1 that lines get.
    ellipse.Aspect = 0.25f;
    CopyLineItem(Add(LineItems, ellipse), 50, 60);
    EXPECT_EQ(LineItems(LineItems.UBound()).Aspect, 0.25f);
}

// A polyline's vertices live in a shared table and are tied to their line by lineID. The copy
// therefore needs a new ID and its own set of points, or both lines would claim the same ones.
TEST_F(CopyItemsTest, PolylineCopyGetsItsOwnPoints) {
    LineItem poly = Line(kShapePolyline, 10, 10, 30, 10);
    poly.lineID = "{src}";
    poly.LabelX = 12, poly.LabelY = 5;
    const int32_t p = Add(LineItems, poly);
    const float xs[] = {10, 20, 30};
    for (int k = 0; k < 3; ++k) {
        PolylinePoint pt;
        pt.Flag = -1;
        pt.lineID = "{src}";
        pt.idx = k + 1;
        pt.X = xs[k];
        pt.Y = k == 1 ? 20.0f : 10.0f;
        // A height that the copy is expected to drop: its points come out with Z at 0.
        pt.Z = 5;
        Add(PolylinePoints, pt);
    }
    // The first vertex goes from (10, 10) to (100, 200), a shift of (90, 190). The middle vertex
    // (20, 20) lands on (110, 210) and X2 goes from 30 to 120.
    CopyLineItem(p, 100, 200);
    const LineItem& copy = LineItems(LineItems.UBound());
    EXPECT_NE(copy.lineID, "{src}");
    EXPECT_FALSE(copy.lineID.empty());
    const VbArray<PolylinePoint> points = GetLinePolyPoints(copy.lineID);
    // Stops the test here if the count is wrong, because the checks below index points 1 to 3.
    ASSERT_EQ(points.UBound(), 3);
    EXPECT_EQ(points(1).X, 100.0f);
    EXPECT_EQ(points(1).Y, 200.0f);
    EXPECT_EQ(points(2).X, 110.0f);
    EXPECT_EQ(points(2).Y, 210.0f);
    EXPECT_EQ(points(3).idx, 3);
    EXPECT_EQ(points(3).Z, 0.0f);
    EXPECT_EQ(copy.X2, 120.0f);
    EXPECT_EQ(copy.LabelX, 102.0f);  // the label keeps its offset from the first end
    EXPECT_EQ(copy.LabelY, 195.0f);
    // If the copied points had been stored under the old ID, this would find six.
    EXPECT_EQ(GetLinePolyPoints("{src}").UBound(), 3);  // the source keeps its own

    LineItem empty = Line(kShapePolyline, 0, 0, 1, 1);
    empty.lineID = "{none}";
    // The 1 allows for the source line, which is added within the next statement.
    const int32_t before = LineItems.UBound() + 1;
    CopyLineItem(Add(LineItems, empty), 5, 5);
    EXPECT_EQ(LineItems.UBound(), before);  // no vertex to place: no copy

    LineItem image = Line(kShapePicture, 0, 0, 4, 4);
    CopyLineItem(Add(LineItems, image), 5, 5);
    EXPECT_EQ(LineItems(LineItems.UBound()).Type, kShapePicture);
    EXPECT_EQ(LineItems(LineItems.UBound()).X2, 9.0f);
}

// A converted line gives a pipe centred on its midpoint, with length and trim turned from inches
// into feet. The line itself is then marked as deleted.
TEST_F(CopyItemsTest, LinesBecomePipesLaidAlongThem) {
    struct Case {
        float x1, y1, x2, y2;
        std::string label;
        float x, y, length;
        int16_t orientation;
        std::string name;  // "#" stands for the new position's index
    };
    // In the first case 240 inches make 20 feet, centred at (120, 0). Orientation follows the
    // direction from first to second end, so the same line drawn backwards gives 180 instead of 0.
    // Labels are trimmed before use, and one made up of blanks counts as empty and yields the
    // default name.
    const std::vector<Case> cases = {
        {0, 0, 240, 0, "", 120, 0, 20, 0, "Pipe #"},
        {0, 0, 0, 120, "  1st Electric ", 0, 60, 10, 90, "1st Electric"},
        {240, 0, 0, 0, "   ", 120, 0, 20, 180, "Pipe #"},
        {0, 120, 0, 0, "", 0, 60, 10, 270, "Pipe #"},
    };
    DefaultLayerPipe = 7;
    for (const Case& c : cases) {
        LineItem l = Line(kShapeLine, c.x1, c.y1, c.x2, c.y2);
        l.LabelText = c.label;
        // 240 / 12 gives the 20 expected for both TrimL and TrimR.
        l.TrimHgt = 240;
        l.Thickness = 2;
        const int32_t i = Add(LineItems, l);
        ConvertLineToPipe(i);
        const int32_t n = LightingPositions.UBound();
        const LightingPosition& p = LightingPositions(n);
        std::string name = c.name;
        // The default name contains the new position's index, which is known only after the
        // conversion.
        if (name == "Pipe #") name = "Pipe " + std::to_string(n);
        EXPECT_EQ(p.Name, name);
        EXPECT_EQ(p.X, c.x);
        EXPECT_EQ(p.Y, c.y);
        EXPECT_FLOAT_EQ(p.Length, c.length);
        EXPECT_EQ(p.Orientation, c.orientation) << c.x2 << "," << c.y2;
        EXPECT_EQ(p.TrimL, 20.0f);
        EXPECT_EQ(p.TrimR, 20.0f);
        EXPECT_EQ(p.Layer, 7);
        EXPECT_EQ(p.Spaceing, 2.0f);
        EXPECT_EQ(p.RotateLabel, -1);
        EXPECT_EQ(p.Thickness, 2);
        EXPECT_EQ(p.Type, kRigPipe);
        // -1 marks the source line as deleted, so converting it does not leave a line under the
        // pipe.
        EXPECT_EQ(LineItems(i).Flag, -1);
    }
    // The line holds its angles in radians and its radius in inches, while the pipe has degrees
    // and feet. This quarter circle sweeps 90 degrees, which the pipe spreads evenly around 180:
    // from 135 to 225. Its length is a quarter of the circumference at radius 10, about 15.7.
    LineItem arc = Line(kShapeArc, 0, 0, 0, 0);
    arc.Radius = 120;
    arc.AngleStart = 0;
    arc.AngleEnd = static_cast<float>(3.14159265358979 / 2);
    ConvertLineToPipe(Add(LineItems, arc));
    const LightingPosition& curved = LightingPositions(LightingPositions.UBound());
    EXPECT_NEAR(curved.AngleStart, 135.0f, 1e-3);
    EXPECT_NEAR(curved.AngleEnd, 225.0f, 1e-3);
    EXPECT_NEAR(curved.Length, 10.0f * 2.0f * 3.14159265f / 4.0f, 1e-3);
    EXPECT_EQ(curved.Radius, 10.0f);
}

// A negative argument names a group and a positive one a single line index. Either way, deleted
// lines are skipped.
TEST_F(CopyItemsTest, GroupConversionTakesTheLiveLinesOfTheGroup) {
    LineItem a = Line(kShapeLine, 0, 0, 12, 0);
    a.Group = 6;
    LineItem gone = a;
    gone.Flag = -1;
    LineItem other = a;
    other.Group = 2;
    Add(LineItems, a);
    Add(LineItems, gone);
    Add(LineItems, other);
    LineItem b = a;
    b.Page = 3;  // another drawing counts as well
    Add(LineItems, b);
    ConvertLineToPipe(-6);
    ASSERT_EQ(LightingPositions.UBound(), 2);
    EXPECT_EQ(LightingPositions(1).Group, 6);
    EXPECT_EQ(LightingPositions(2).Page, 3);
    EXPECT_EQ(LineItems(3).Flag, 0);
    // Index 2 is the line added with Flag -1.
    ConvertLineToPipe(2);  // a deleted line is not converted
    EXPECT_EQ(LightingPositions.UBound(), 2);
}

}  // namespace
