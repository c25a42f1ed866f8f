// Cancelling the Move, Copy and Rotate tools: the carried outline leaves the plot exactly (what
// the cancel draws with the XOR pen, together with what the last preview drew, cancels out), a
// cancel before any preview draws nothing, and no record changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "cad/placing_testing.h"
#include "cad/previews/boom_preview.h"
#include "cad/previews/drag_previews.h"
#include "cad/previews/line_previews.h"
#include "cad/previews/pipe_previews.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolstate.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// A figure drawn: its kind and two points.
using Seg = std::tuple<int, float, float, float, float>;

// The tools draw on whatever surface is installed as the plan picture, so plan is installed in
// SetUp and both the previews and the cancel end up in its one list of records. XorSegments
// empties that list as it reads it, which is how a test separates what was drawn before the cancel
// from what the cancel drew.
class ToolCancelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        placetest::SetUp();
        MoveColor = 0x00C8FF;
        DrawingSheets(1).PageScale = 0.5f;
        DrawingSheets(1).TBWidth = 4;
        DrawingSheets(1).TBHeight = 2;
        plan.Scale(0, 0, 800, 600);
        // The earlier picture is kept so that TearDown can put it back; plan is destroyed with the
        // fixture and must not stay installed after it.
        previous = SetPlanPicture(&plan);
        PlanRedrawHooks hooks;
        // The hook captures this and writes to groupRedraws, so it may not outlive the fixture
        // either.
        hooks.RedrawGroup = [this](int32_t group, int16_t highlight) {
            groupRedraws.push_back({group, highlight});
        };
        oldHooks = SetPlanRedrawHooks(hooks);
    }
    void TearDown() override {
        SetPlanPicture(previous);
        SetPlanRedrawHooks(oldHooks);
    }
    // Segments drawn with the XOR pen since the last call, rounded so that equal ones match.
    std::vector<Seg> XorSegments() {
        std::vector<Seg> segs;
        const auto r2 = [](float v) { return std::round(v * 100) / 100; };
        for (const SurfaceRecord& r : plan.Records()) {
            // Figures drawn with other pens are left out of the result, but the clearing below
            // drops them as well.
            if (r.state.drawMode != Surface::vbXorPen) continue;
            // Rounded to hundredths: 12.341 and 12.344 both become 12.34, so small float
            // differences between drawing and erasing do not count as stray figures.
            float x1 = r2(r.x1), y1 = r2(r.y1), x2 = r2(r.x2), y2 = r2(r.y2);
            // A line is the same figure whichever end it is drawn from.
            if (r.op == SurfaceOp::Line && std::tie(x2, y2) < std::tie(x1, y1))
                std::swap(x1, x2), std::swap(y1, y2);
            // Colour and line width are not part of the figure, so a cancel that erased in another
            // colour would still match here.
            segs.emplace_back(static_cast<int>(r.op), x1, y1, x2, y2);
        }
        plan.ClearRecords();
        return segs;
    }
    // What stays on the screen after drawing both lists with the XOR pen: segments drawn an odd
    // number of times.
    static std::vector<Seg> LeftOver(std::vector<Seg> a, const std::vector<Seg>& b) {
        a.insert(a.end(), b.begin(), b.end());
        // Sorting puts equal figures next to each other, so each run from k up to n is one figure
        // and its length is the number of times it was drawn.
        std::sort(a.begin(), a.end());
        std::vector<Seg> left;
        for (size_t k = 0; k < a.size();) {
            size_t n = k;
            while (n < a.size() && a[n] == a[k]) ++n;
            // Drawing twice with the XOR pen restores the pixels. The first outline, drawn and
            // then taken away, gives a run of 2 and vanishes; the second, drawn once, gives a run
            // of 1 and stays until the cancel adds its match.
            if ((n - k) % 2 == 1) left.push_back(a[k]);
            k = n;
        }
        return left;
    }
    RecordingSurface plan{800, 600};
    Surface* previous = nullptr;
    PlanRedrawHooks oldHooks;
    std::vector<std::pair<int32_t, int16_t>> groupRedraws;
};

// The loop copies kind and editTool into PickedKind and EditTool before it calls pick, so pick
// only sets the index of the item and, where needed, the anchor.
struct CarryCase {
    const char* name;
    int16_t kind;
    int16_t editTool;
    std::function<void()> pick;                           // sets the current item
    std::function<void(Surface&, float, float)> preview;  // one pointer move
};

TEST_F(ToolCancelTest, EveryCarriedOutlineLeavesThePlot) {
    Ruler r = Item<Ruler>(1, 1, 6);
    r.Length = 10;
    r.Style = 1;
    r.X = 100, r.Y = 100;
    const int32_t ruler = Add(Rulers, r);
    TextItem t = Item<TextItem>();
    t.TextString = "Downstage";
    t.FontSize = 10;
    const int32_t text = Add(TextItems, t);
    const int32_t pipe = placetest::AddPosition(kRigPipe, 100, 100);
    LightingPositions(pipe).Name = "1st Electric";
    const int32_t boom = placetest::AddPosition(kRigBoom, 300, 300);
    LightingPositions(boom).SymbolX = 320;
    LightingPositions(boom).SymbolY = 340;
    GripItem g = Item<GripItem>();
    g.Label = "Flat";
    const int32_t grip = Add(GripItems, g);
    Cable c = Item<Cable>();
    c.LabelText = "A1";
    c.LabelSize = 8;
    const int32_t cable = Add(Cables, c);
    LineItem l = Item<LineItem>();
    l.Type = 7;
    l.X1 = 10, l.Y1 = 10, l.X2 = 90, l.Y2 = 50;
    const int32_t line = Add(LineItems, l);
    // The boom copy, grip label and cable label cases set no anchor, so they run with the one left
    // by earlier cases; keep that in mind when reordering the list.
    const std::vector<CarryCase> cases = {
        {"ruler", 7, 2,
         [&] {
             CurrentRuler = ruler;
             AnchorX = 100, AnchorY = 100;
         },
         DrawRulerDragPreview},
        {"text item", 5, 5,
         [&] {
             CurrentTextItem = text;
             AnchorX = 0, AnchorY = 0;
         },
         DrawTextItemDragPreview},
        {"lighting position", 2, 2,
         [&] {
             CurrentLightingPosition = pipe;
             AnchorX = 100, AnchorY = 100;
         },
         DrawPipeDragPreview},
        {"position label", 8, 2,
         [&] {
             CurrentLightingPosition = pipe;
             AnchorX = 120, AnchorY = 90;
         },
         DrawPipeLabelDragPreview},
        {"boom copy", 2, 5, [&] { CurrentLightingPosition = boom; },
         [&](Surface&, float x, float y) { DrawBoomCopyPreview(boom, x, y); }},
        {"grip label", 10, 2, [&] { CurrentGripItem = grip; }, DrawGripLabelDragPreview},
        {"cable label", 12, 2, [&] { CurrentCable = cable; }, DrawCableLabelDragPreview},
        {"straight line", 4, 2,
         [&] {
             CurrentLineItem = line;
             AnchorX = 10, AnchorY = 10;
         },
         DrawLineMovePreview},
        {"title block", 16, 2, [&] { AnchorX = 400, AnchorY = 400; },
         [](Surface& s, float x, float y) { DrawTitleBlockDragPreview(s, 1, x, y); }},
    };
    for (const CarryCase& k : cases) {
        // The first pass cancels at the point of the last preview. The second cancels at (230,
        // 250), where nothing was previewed, so it passes only if the outline is erased where it
        // was last drawn and not at the pointer.
        for (const bool pointerMoved : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (pointerMoved ? ", pointer moved on" : ""));
            EditTool = k.editTool;
            PickedKind = k.kind;
            PickedLabelSlot = 0;
            k.pick();
            // Step 3 means picked with no outline shown yet. It is set on each pass because the
            // previous cancel left the step at 0; the previews then take it to -1.
            ToolStep = 3;
            plan.ClearRecords();
            k.preview(plan, 150, 160);
            k.preview(plan, 180, 200);  // takes the first outline away, draws the second
            ASSERT_EQ(ToolStep, -1);
            // Everything drawn with the XOR pen since the pick: what is left is on the screen.
            const std::vector<Seg> shown = XorSegments();
            // Without this check a preview that drew nothing would pass the test below trivially.
            ASSERT_FALSE(LeftOver(shown, {}).empty()) << "an outline is on the screen";
            const float x = pointerMoved ? 230.f : 180.f, y = pointerMoved ? 250.f : 200.f;
            CancelCopyMoveTool(AnchorX, AnchorY, x, y);
            // This second call returns only the cancel's own figures, since the first one cleared
            // the records.
            const std::vector<Seg> left = LeftOver(shown, XorSegments());
            for (const Seg& g : left)
                ADD_FAILURE() << "stray figure " << std::get<0>(g) << " (" << std::get<1>(g) << ", "
                              << std::get<2>(g) << ") (" << std::get<3>(g) << ", " << std::get<4>(g)
                              << ")";
            EXPECT_EQ(ToolStep, 0);
        }
    }
    EXPECT_FLOAT_EQ(Rulers(ruler).X, 100);
    EXPECT_FLOAT_EQ(Rulers(ruler).Y, 100);
    EXPECT_FLOAT_EQ(LineItems(line).X1, 10);
}

TEST_F(ToolCancelTest, CancelBeforeAnyPreviewDrawsNothing) {
    // The 6 is the ruler's group, expected again in the redraw checked below.
    Ruler r = Item<Ruler>(1, 1, 6);
    r.Length = 10;
    CurrentRuler = Add(Rulers, r);
    PickedKind = 7;
    EditTool = 2;
    std::vector<std::string> prompts;
    PlacementWindowHooks hooks;
    hooks.ShowPrompt = [&](const std::string& text) { prompts.push_back(text); };
    // The hook writes to the local prompts, so the old hooks go back before the test ends.
    const PlacementWindowHooks old = SetPlacementWindowHooks(hooks);
    ToolStep = 3;
    EXPECT_EQ(HandleRightButton(2, 50, 50), 1);
    SetPlacementWindowHooks(old);
    EXPECT_TRUE(XorSegments().empty());
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(prompts, std::vector<std::string>{"Select item to Move"});
    // The group loses its highlight.
    ASSERT_EQ(groupRedraws.size(), 1u);
    EXPECT_EQ(groupRedraws[0], std::make_pair(int32_t{6}, int16_t{0}));
    // Nothing picked: nothing at all.
    groupRedraws.clear();
    // The first cancel left the step at 0, and the click is still reported as handled with 1.
    EXPECT_EQ(HandleRightButton(5, 50, 50), 1);
    EXPECT_TRUE(groupRedraws.empty());
    // XorSegments emptied the records above, so here a figure in any pen would fail, not just an
    // XOR one.
    EXPECT_TRUE(plan.Records().empty());
}

TEST_F(ToolCancelTest, RotateCancelUnhighlightsTheGroupAndAsksForARedrawWhenTurned) {
    Ruler r = Item<Ruler>(1, 1, 4);
    r.Length = 10;
    r.Rotation = 30;
    CurrentRuler = Add(Rulers, r);
    PickedKind = 7;
    struct Case {
        int16_t step;
        int16_t result;
    };
    // Step -1 returns 0 yet still redraws the group once; step 0 returns 1 and redraws no group.
    for (const Case c : {Case{-1, 0}, Case{2, 1}, Case{3, 1}, Case{0, 1}}) {
        ToolStep = c.step;
        groupRedraws.clear();
        EXPECT_EQ(HandleRightButton(8, 50, 50), c.result) << "step " << c.step;
        EXPECT_EQ(ToolStep, 0);
        EXPECT_EQ(groupRedraws.size(), c.step == 0 ? 0u : 1u) << "step " << c.step;
    }
    // All four cases share this ruler, so one check at the end covers every cancel.
    EXPECT_EQ(Rulers(CurrentRuler).Rotation, 30);
}

}  // namespace
