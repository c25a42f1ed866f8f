// The Select tool: which items a selection window claims by the rule of their kind, the group
// numbers it takes, the Ctrl toggle, Shift, and the highlighting drawn on the plan.
#include "cad/picking/window_select.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "cad/cad_testing.h"
#include "cad/picking/hittest_items.h"
#include "cad/picking/pickstate.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "platform/surface/recordingsurface.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// The highlight colour differs from the layer colour (0x202020) and from LineColor (0x101010) set
// in SetUp, so the colour of a recorded line tells whether it was drawn as selected or as an
// ordinary item.
constexpr uint32_t kMove = 0x00C8FF;

class WindowSelectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        UnitsPerFoot = 12;
        FindWidth = 0.25f;
        MoveColor = kMove;
        LineColor = 0x101010;
        DrawingSheets(1).ZoomScale = 1;
        Layers(1).Color = 0x202020;
        plan.Scale(0, 0, 800, 600);
    }
    // Shift state 0 means neither Shift nor Ctrl. The Ctrl tests pass 2 to SelectPlotItems
    // directly, and Shift arrives as 1 through SelectionWindowClick.
    void Window(float x1, float y1, float x2, float y2) {
        SelectPlotItems(plan, 0, x1, y1, x2, y2);
    }
    // Lines drawn in `colour` since the records were last cleared.
    int LinesIn(uint32_t colour) const {
        int n = 0;
        for (const SurfaceRecord& r : plan.Records())
            n += r.op == SurfaceOp::Line && r.colour == colour;
        return n;
    }
    // Builds the item but does not store it; the caller adds it to LineItems. For round shapes the
    // first point serves as the centre.
    static LineItem Line(float x1, float y1, float x2, float y2, int16_t type = kShapeLine) {
        LineItem l = Item<LineItem>();
        l.Type = type, l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2, l.Thickness = 1;
        return l;
    }
    RecordingSurface plan{800, 600};
};

// One item of each of the eight kinds stands at the same point, so a row differs only in the
// layer's state and in whether the point lies inside the window or on its border.
TEST_F(WindowSelectTest, EachKindByItsPointStrictlyInsideAndItsLayerRule) {
    struct Case {
        const char* what;
        int16_t layer;
        bool frozen;
        bool hidden;
        bool onEdge;
        bool claimedGrip, claimedInstrument, claimedLine, claimedText, claimedRuler, claimedSymbol,
            claimedPosition, claimedDistro;
    };
    // A frozen layer still yields its grips, while a hidden one yields nothing. Layer 0 is looser:
    // frozen it gives up grips, rulers and symbols, and hidden it gives up lines, texts, rulers
    // and symbols. The rule therefore belongs to each kind and can't be replaced by one common
    // layer check.
    const Case cases[] = {
        {"open layer", 1, false, false, false, true, true, true, true, true, true, true, true},
        {"on the edge", 1, false, false, true, false, false, false, false, false, false, false,
         false},
        {"frozen layer", 2, true, false, false, true, false, false, false, false, false, false,
         false},
        {"hidden layer", 2, false, true, false, false, false, false, false, false, false, false,
         false},
        {"layer 0 frozen", 0, true, false, false, true, false, false, false, true, true, false,
         false},
        {"layer 0 hidden", 0, false, true, false, false, false, true, true, true, true, false,
         false},
    };
    for (const Case& c : cases) {
        // Starting over for each case makes every item record 1 of its table again and brings the
        // next group number back to 1, which the checks below rely on.
        SetUp();
        Layers(c.layer).Display = c.hidden ? 0 : -1;
        Layers(c.layer).Freeze = c.frozen ? -1 : 0;
        // The window runs from 100 to 200 both ways, so 100 lies exactly on its left and top
        // sides. Such a point is not claimed, because the comparison is strict.
        const float at = c.onEdge ? 100 : 150;
        const auto place = [&](auto item) {
            item.Layer = c.layer;
            item.X = at, item.Y = at;
            return item;
        };
        Add(GripItems, place(Item<GripItem>()));
        Add(Instruments, place(Item<Instrument>()));
        // The far end at 900, 900 is outside the window, so only the first point can get the line
        // claimed. Lines have X1 and Y1 instead of X and Y, which is why `place` can't set them
        // up.
        LineItem l = Line(at, at, 900, 900);
        l.Layer = c.layer;
        Add(LineItems, l);
        Add(TextItems, place(Item<TextItem>()));
        Add(Rulers, place(Item<Ruler>()));
        SymbolPlacement s = place(Item<SymbolPlacement>());
        // With this purpose the placement is an ordinary symbol and not a template, which a window
        // would leave alone whatever its layer.
        s.Purpose = "0";
        Add(SymbolPlacements, s);
        Add(LightingPositions, place(Item<LightingPosition>()));
        Add(Distros, place(Item<Distro>()));
        Window(100, 100, 200, 200);
        const int32_t G = SelectedGroup;
        // The number is taken even in the rows where nothing is claimed. An unclaimed item can't
        // match by accident, since its own group is not 1.
        EXPECT_EQ(G, 1) << c.what;
        EXPECT_EQ(GripItems(1).Group == G, c.claimedGrip) << c.what;
        EXPECT_EQ(Instruments(1).Group == G, c.claimedInstrument) << c.what;
        EXPECT_EQ(LineItems(1).Group == G, c.claimedLine) << c.what;
        EXPECT_EQ(TextItems(1).Group == G, c.claimedText) << c.what;
        EXPECT_EQ(Rulers(1).Group == G, c.claimedRuler) << c.what;
        EXPECT_EQ(SymbolPlacements(1).Group == G, c.claimedSymbol) << c.what;
        EXPECT_EQ(LightingPositions(1).Group == G, c.claimedPosition) << c.what;
        EXPECT_EQ(Distros(1).Group == G, c.claimedDistro) << c.what;
    }
}

TEST_F(WindowSelectTest, LineItemsByTheRuleOfTheirType) {
    struct Case {
        const char* what;
        LineItem line;
        bool claimed;
    };
    // The second point stays at 0, 0, outside the window, so a claim can only come from the centre
    // and radius.
    const auto round = [&](int16_t type, float cx, float cy, float r) {
        LineItem l = Line(cx, cy, 0, 0, type);
        l.Radius = r;
        return l;
    };
    LineItem arcIn = Line(120, 150, 180, 150, kShapeArc);
    arcIn.CenterX = 150, arcIn.CenterY = 150, arcIn.Radius = 30;
    // Only the first end, at 120, 150, remains inside; the second end and the centre both move to
    // x 400. One end is thus not enough for an arc, although it is for a line.
    LineItem arcOneEnd = arcIn;
    arcOneEnd.X2 = 400, arcOneEnd.CenterX = 400;
    // The line from 0, 0 to 300, 300 runs right across the window and is still left out, because
    // its end points decide and not its path. For circles the extent counts too: around 150, a
    // radius of 80 spans 70 to 230 and passes every side, while 49 spans 101 to 199 and fits.
    const Case cases[] = {
        {"line, second point inside", Line(0, 0, 150, 150), true},
        {"line, both points outside", Line(0, 0, 300, 300), false},
        {"rectangle, one corner inside", Line(150, 150, 400, 400, kShapeRectangle), true},
        {"rectangle, x inside y outside", Line(150, 0, 400, 50, kShapeRectangle), false},
        {"picture never", Line(150, 150, 160, 160, kShapePicture), false},
        {"circle over all four sides", round(kShapeCircle, 150, 150, 80), false},
        {"circle short of one side", round(kShapeCircle, 150, 150, 49), true},
        {"circle centred outside", round(kShapeCircle, 50, 150, 10), false},
        {"ellipse by its larger radius", round(kShapeEllipse, 150, 150, 20), true},
        {"arc with its centre and ends inside", arcIn, true},
        {"arc with one end and nothing else", arcOneEnd, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Add(LineItems, c.line);
        Window(100, 100, 200, 200);
        EXPECT_EQ(LineItems(1).Group == SelectedGroup, c.claimed) << c.what;
    }
}

// The next number is derived from the groups already stored in the items: with a 7 in the design
// the first selection gets 8. Counting from 1 instead would sooner or later reach 7 and pull the
// old item into a selection.
TEST_F(WindowSelectTest, NewGroupNumbersLieAboveEveryGroupOfTheDesignAndOldGroupsKeepTheirMembers) {
    LineItem stale = Line(150, 150, 160, 160);
    stale.Group = 7;  // loaded with the design, outside the windows below
    stale.X1 = 500, stale.Y1 = 500, stale.X2 = 510, stale.Y2 = 510;
    Add(LineItems, stale);
    Add(LineItems, Line(150, 150, 160, 160));
    Add(LineItems, Line(350, 350, 360, 360));
    Window(100, 100, 200, 200);
    EXPECT_EQ(SelectedGroup, 8);
    EXPECT_EQ(LineItems(2).Group, 8);
    EXPECT_EQ(LineItems(1).Group, 7) << "a stale group is never picked up";
    Window(300, 300, 400, 400);
    EXPECT_EQ(SelectedGroup, 9);
    EXPECT_EQ(LastGroupNumber, 9);
    // Losing the selection does not clear an item's group. The item keeps 8 and is unselected
    // simply because SelectedGroup has moved on to 9.
    EXPECT_EQ(LineItems(2).Group, 8);
    EXPECT_EQ(LineItems(3).Group, 9);
    // An empty window still makes a new, empty selection.
    Window(700, 10, 750, 20);
    EXPECT_EQ(SelectedGroup, 10);
}

TEST_F(WindowSelectTest, HighlightDrawnItemByItemAndTheOldSelectionDrawnNormally) {
    Add(LineItems, Line(150, 150, 160, 160));
    Add(LineItems, Line(350, 350, 360, 360));
    Window(100, 100, 200, 200);
    EXPECT_EQ(LinesIn(kMove), 1);
    // From here the records hold only what the second window draws, both the removal of the old
    // highlight and the new one.
    plan.ClearRecords();
    Window(300, 300, 400, 400);
    // The first group in its layer's colour, then the new one highlighted.
    ASSERT_EQ(LinesIn(0x202020), 1);
    EXPECT_EQ(LinesIn(kMove), 1);
    // Counts line records only, so 0 is the item being deselected and 1 the newly selected one.
    // The colour and the start point are checked together to tie each colour to the right item.
    int order = 0;
    for (const SurfaceRecord& r : plan.Records()) {
        if (r.op != SurfaceOp::Line) continue;
        EXPECT_EQ(r.colour, order == 0 ? 0x202020u : kMove);
        EXPECT_FLOAT_EQ(r.x1, order == 0 ? 150 : 350);
        ++order;
    }
}

// The windows overlap between 200 and 300, where only the item at 250 lies. It belongs to the old
// and the new selection at once, and drawing it first in its layer colour would add a needless
// fourth line.
TEST_F(WindowSelectTest, AnItemStayingSelectedIsDrawnOnceHighlightedAfterTheOnesLeftOut) {
    Add(LineItems, Line(150, 150, 160, 160));  // in the first window only
    Add(LineItems, Line(250, 250, 260, 260));  // in both
    Add(LineItems, Line(350, 350, 360, 360));  // in the second window only
    Window(100, 100, 300, 300);
    plan.ClearRecords();
    Window(200, 200, 400, 400);
    // The item left out keeps the number of the previous selection, which is one below the current
    // one.
    EXPECT_EQ(LineItems(1).Group, SelectedGroup - 1);
    EXPECT_EQ(LineItems(2).Group, SelectedGroup);
    EXPECT_EQ(LineItems(3).Group, SelectedGroup);
    std::vector<std::pair<float, uint32_t>> drawn;  // (x1, colour) in drawing order
    for (const SurfaceRecord& r : plan.Records())
        if (r.op == SurfaceOp::Line) drawn.emplace_back(r.x1, r.colour);
    // Comparing the whole list fixes the order and the count as well as the colours, so an extra
    // drawing of the item at 250 would fail here.
    const std::vector<std::pair<float, uint32_t>> expected = {
        {150.0f, 0x202020u}, {250.0f, kMove}, {350.0f, kMove}};
    EXPECT_EQ(drawn, expected);
}

// A cable carries a group of its own and one on each point. The window takes the cable as a whole
// as soon as some points are inside, but marks only those points.
TEST_F(WindowSelectTest, CablesClaimedPointByPointOnlyInnerSegmentsHighlighted) {
    Cable c = Item<Cable>();
    const float xs[] = {50, 120, 150, 180, 250};
    // The points lie on one level at y 150, with x 120, 150 and 180 inside the window and 50 and
    // 250 outside. A Flag of -1 puts a point in use.
    for (int k = 1; k <= 5; ++k) c.Nodes(k).Flag = -1, c.Nodes(k).X = xs[k - 1], c.Nodes(k).Y = 150;
    c.Nodes(1).Group = 3;
    Add(Cables, c);
    Window(100, 100, 200, 200);
    const int32_t G = SelectedGroup;
    EXPECT_EQ(G, 4);  // above the point mark 3
    EXPECT_EQ(Cables(1).Group, G);
    EXPECT_EQ(Cables(1).Nodes(1).Group, 3);  // outside: kept
    EXPECT_EQ(Cables(1).Nodes(3).Group, G);
    EXPECT_EQ(Cables(1).Nodes(5).Group, 0);
    // Of the four segments, 50-120 and 180-250 have one end outside and are not highlighted.
    EXPECT_EQ(LinesIn(kMove), 2);  // 120-150 and 150-180
}

TEST_F(WindowSelectTest, PicturesTemplatesAndEditorDistrosAreNeverClaimedNorChanged) {
    SymbolPlacement s = Item<SymbolPlacement>();
    s.X = s.Y = 150, s.Purpose = kSymbolTemplatePurpose;
    Add(SymbolPlacements, s);
    // Drawing 0 is the symbol editor. The distro is tried there first, and the template afterwards
    // on drawing 1.
    CurrentDrawing = 0;
    Distro d = Item<Distro>(0);
    d.X = d.Y = 150;
    Add(Distros, d);
    Window(100, 100, 200, 200);
    EXPECT_EQ(Distros(1).Group, 0);
    EXPECT_EQ(Distros(1).Flag, 0) << "a selection deletes nothing";
    CurrentDrawing = 1;
    Window(100, 100, 200, 200);
    EXPECT_EQ(SymbolPlacements(1).Group, 0);
}

// A Ctrl click joins items to the current selection or takes them out of it; unlike a window it
// starts no new group, so 5 stays the number throughout.
TEST_F(WindowSelectTest, CtrlClickTogglesEveryKindUnderThePoint) {
    Ruler r = Item<Ruler>();
    r.X = 150, r.Y = 150, r.Length = 10;
    Add(Rulers, r);
    Add(LineItems, Line(100, 150, 200, 150));
    Add(LineItems, Line(0, 0, 10, 10));
    SelectedGroup = 5;
    LineItems(2).Group = 5;
    // The second half of the line (a negative pick) toggles it as the first half would.
    float x = 190, y = 150, x2 = 0, y2 = 0;
    SelectPlotItems(plan, 2, x, y, x2, y2);
    EXPECT_EQ(Rulers(1).Group, 5);
    EXPECT_EQ(LineItems(1).Group, 5);
    // A lower bound is used because the ruler adds a number of tick lines that this test does not
    // fix.
    EXPECT_GE(LinesIn(kMove), 2);  // the ruler (with its ticks) and the line
    plan.ClearRecords();
    SelectPlotItems(plan, 2, x, y, x2, y2);
    // An item toggled off goes back to group 0, whereas one dropped by a new window keeps its old
    // number.
    EXPECT_EQ(Rulers(1).Group, 0);
    EXPECT_EQ(LineItems(1).Group, 0);
    EXPECT_EQ(LinesIn(kMove), 0);
    EXPECT_GE(LinesIn(0x202020), 2);
    EXPECT_EQ(LineItems(2).Group, 5) << "items elsewhere stay";
}

// ToolStep carries the state between clicks: 0 waits for the first corner, 2 for the second, and
// -1 also for the second but with a rubber band on the plan. The click returns 4366 while a corner
// is still due and 4364 once the tool is back at step 0.
TEST_F(WindowSelectTest, SelectToolClicksWithCtrlAndShift) {
    Add(LineItems, Line(150, 150, 160, 160));
    ToolStep = 0;
    EXPECT_EQ(SelectionWindowClick(plan, 0, 100, 200), 4366);
    EXPECT_EQ(ToolStep, 2);
    ToolStep = -1;  // pointer tracking has drawn the rubber band
    plan.ClearRecords();
    EXPECT_EQ(SelectionWindowClick(plan, 0, 200, 100), 4364);  // corners in any order
    EXPECT_EQ(ToolStep, 0);
    const int32_t first = SelectedGroup;
    EXPECT_EQ(LineItems(1).Group, first);
    // The rubber band is drawn once more with the XOR pen, in red, as a box.
    ASSERT_FALSE(plan.Records().empty());
    EXPECT_EQ(plan.Records()[0].op, SurfaceOp::Box);
    EXPECT_EQ(plan.Records()[0].state.drawMode, Surface::vbXorPen);
    // Colours keep red in the lowest byte, so 0x0000FF is red and not blue.
    EXPECT_EQ(plan.Records()[0].colour, 0x0000FFu);
    // Shift on the second corner selects nothing and leaves the selection as it was.
    SelectionWindowClick(plan, 0, 100, 100);
    plan.ClearRecords();
    // The box from 100, 100 to 200, 200 contains the line, so without Shift it would be claimed
    // again under a new number and SelectedGroup would differ from `first`.
    SelectionWindowClick(plan, 1, 200, 200);
    EXPECT_EQ(SelectedGroup, first);
    EXPECT_EQ(LineItems(1).Group, first);
    EXPECT_EQ(LinesIn(0x202020), 0);
    // Ctrl on the first click toggles at once.
    EXPECT_EQ(SelectionWindowClick(plan, 2, 150, 150), 4364);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(LineItems(1).Group, 0);
}

// ToolStep remains 2 between the clicks because nothing sets it to -1. With an XOR pen the second
// drawing erases the first, so drawing a band here would leave one on the plan instead of removing
// it.
TEST_F(WindowSelectTest, SecondCornerWithoutAPointerMoveDrawsNoBand) {
    ToolStep = 0;
    SelectionWindowClick(plan, 0, 100, 200);
    plan.ClearRecords();
    SelectionWindowClick(plan, 0, 200, 100);  // no band was ever drawn: none to take off
    for (const SurfaceRecord& r : plan.Records())
        EXPECT_NE(r.state.drawMode, Surface::vbXorPen) << static_cast<int>(r.op);
    EXPECT_EQ(ToolStep, 0);
}

}  // namespace
