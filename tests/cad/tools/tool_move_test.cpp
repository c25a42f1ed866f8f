// The Move tool's pick: which kind each click picks and the reference point it takes, the
// highlight of a group, what a miss leaves, and the later click's answer to a kind it cannot
// put down.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cad/cad_testing.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_values.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"
#include "render/worldunits.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

class MoveToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        UnitsPerFoot = 12;
        // The 6 units come from the page scale: 12 / 0.5 = 24 world units to the paper inch, and
        // 0.25 * 24 = 6. Clicks meant to hit in these tests stay inside that distance.
        FindWidth = 0.25F;  // a pick tolerance of 6 units at 100%
        DrawingSheet& sheet = DrawingSheets(1);
        sheet.ZoomScale = 1;
        sheet.ZoomLevel = 1;
        sheet.PageScale = 0.5F;  // 24 world units to the paper inch
        SymbolLibrary.ReDim(0, 1);
        SymbolDefinition& s = SymbolLibrary(1);
        // Fixture type 1 points to this symbol, and AddUnit makes units of type 1, so a unit's
        // body reaches 5 to each side and 8 up and down from its place.
        s.MinX = -5, s.MaxX = 5, s.MinY = -8, s.MaxY = 8;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).GraphIndex1 = 1;
        MoveColor = 0x00FF00;
        EditTool = 2;
        // Each setter returns what was installed before. The old values are kept so that TearDown
        // can put them back.
        previousPlan_ = SetPlanPicture(&plan);
        PlanRedrawHooks redraws;
        redraws.RedrawGroup = [this](int32_t g, int16_t h) { groups.push_back({g, h}); };
        previousRedraws_ = SetPlanRedrawHooks(redraws);
        // Starts from the hooks already registered and replaces just ShowPrompt, so the other
        // window hooks keep working as the plot set-up left them.
        PlacementWindowHooks window = RegisteredPlacementWindowHooks();
        window.ShowPrompt = [this](const std::string& text) { prompts.push_back(text); };
        previousWindow_ = SetPlacementWindowHooks(window);
    }
    // The plan surface and the hook lambdas belong to this test object. Left installed, they would
    // refer to a destroyed object when the next test runs. The label test is cleared too, since a
    // test may have installed one that captures its own locals.
    void TearDown() override {
        SetPlanPicture(previousPlan_);
        SetPlanRedrawHooks(previousRedraws_);
        SetPlacementWindowHooks(previousWindow_);
        SetInstrumentLabelTest({});
    }

    static int32_t AddPipe(float x, float y, int32_t group = 0) {
        LightingPosition p = Item<LightingPosition>(1, 1, group);
        p.Type = kRigPipe;
        p.X = x, p.Y = y, p.Length = 20, p.Sections = 1;
        return Add(LightingPositions, p);
    }
    static int32_t AddUnit(float x, float y, int32_t group = 0) {
        Instrument u = Item<Instrument>(1, 1, group);
        u.Type = VariantValue(1);
        // The blanks around the number are deliberate: the label test expects the picked text to
        // come back trimmed to "7".
        u.X = x, u.Y = y, u.Number = "  7 ";
        return Add(Instruments, u);
    }
    // The page can be chosen because lines drawn in the symbol editor lie on page 0. The pen
    // values 3, 2 and 1 differ, so mixing up width, style and fill is noticed.
    static int32_t AddLine(float x1, float y1, float x2, float y2, int16_t page = 1) {
        LineItem line = Item<LineItem>(page, 1);
        line.Type = 7;
        line.X1 = x1, line.Y1 = y1, line.X2 = x2, line.Y2 = y2;
        line.Thickness = 3, line.LineStyle = 2, line.FillStyle = 1;
        return Add(LineItems, line);
    }

    // A first click, the step cancelled afterwards as the right button would.
    void Pick(float x, float y, int16_t shift = 0) {
        // The step is cleared before the click rather than after it, so a test can still read what
        // the click left: 3 for a pick, 0 for a miss.
        ToolStep = 0;
        MoveToolFirstClick(shift, x, y);
    }

    struct Highlight {
        int32_t group;
        int16_t highlight;
        // Lets a whole vector of recorded highlights be compared at once, which checks their
        // number and order too.
        bool operator==(const Highlight&) const = default;
    };
    RecordingSurface plan{800, 600};
    std::vector<Highlight> groups;
    std::vector<std::string> prompts;

  private:
    Surface* previousPlan_ = nullptr;
    PlanRedrawHooks previousRedraws_;
    PlacementWindowHooks previousWindow_;
};

TEST_F(MoveToolTest, AnInstrumentOverAPositionIsPickedFirstThePositionBesideIt) {
    const int32_t pipe = AddPipe(0, 0, 4);
    const int32_t unit = AddUnit(36, 0, 9);
    // The click lies 2 below the unit's place and also on the pipe, so it shows which kind is
    // tried first. The reference point must then be the unit's (36, 0), not the clicked (36, 2).
    Pick(36, 2);
    EXPECT_EQ(PickedKind, kPickedInstrument);
    EXPECT_EQ(CurrentInstrument, unit);
    EXPECT_EQ(PickedLabelSlot, 0);
    EXPECT_EQ(AnchorX, 36);
    EXPECT_EQ(AnchorY, 0);
    EXPECT_EQ(plan.CurrentX(), 36) << "the pen waits at the reference point";
    EXPECT_EQ(ToolStep, 3);
    EXPECT_EQ(groups, (std::vector<Highlight>{{9, -1}}));
    EXPECT_EQ(prompts.back(), "Select location to Move Instrument");
    EXPECT_EQ(plan.MousePointer(), Surface::vbCrosshair);

    // Highlights pile up in the recorder; without clearing, the entry for group 9 would still
    // stand before the one for group 4.
    groups.clear();
    Pick(-60, 1);
    EXPECT_EQ(PickedKind, kPickedPosition);
    EXPECT_EQ(CurrentLightingPosition, pipe);
    EXPECT_EQ(AnchorX, 0) << "the position's own point, not the click";
    EXPECT_EQ(AnchorY, 0);
    EXPECT_EQ(groups, (std::vector<Highlight>{{4, -1}}));
    EXPECT_EQ(prompts.back(), "Select location to Move Lighting Location");
}

TEST_F(MoveToolTest, ALineTakesTheEndItWasGrabbedByAndItsPen) {
    const int32_t line = AddLine(300, 300, 400, 300);
    struct Case {
        float x;
        int32_t index;
        float anchorX;
    } cases[] = {{310, line, 300}, {390, -line, 400}};
    for (const Case& c : cases) {
        Pick(c.x, 301);
        EXPECT_EQ(PickedKind, kPickedLine) << c.x;
        EXPECT_EQ(CurrentLineItem, c.index) << c.x;
        EXPECT_EQ(AnchorX, c.anchorX) << c.x;
        EXPECT_EQ(AnchorY, 300) << c.x;
        EXPECT_EQ(plan.DrawWidth(), 3);
        EXPECT_EQ(plan.DrawStyle(), 2);
        EXPECT_EQ(plan.FillStyle(), 1);
        EXPECT_EQ(prompts.back(), "Select location to Move Line item");
    }
    EXPECT_TRUE(groups.empty()) << "a line of no group gets no highlight";
}

TEST_F(MoveToolTest, AnInstrumentLabelIsPickedOnlyWhenZoomedIn) {
    const int32_t unit = AddUnit(0, 0);
    // The label lies outside the unit's body, which ends at 5 across and 8 up, so a hit at (20,
    // -14) cannot come from the unit itself.
    Instruments(unit).Labels(1).X = 20;
    Instruments(unit).Labels(1).Y = -14;
    std::vector<int16_t> pointers;  // the pointer while the hit tests run
    // Stands in for the real label hit test: slot 1 to the right of x = 15, otherwise 0 for no
    // label. It also notes the pointer shown at the moment of the call.
    SetInstrumentLabelTest([&](int32_t, int32_t, float x, float) -> int16_t {
        pointers.push_back(plan.MousePointer());
        return x > 15 ? 1 : 0;
    });
    Pick(20, -14);
    EXPECT_EQ(ToolStep, 0) << "at zoom level 1 the label is not there to pick";

    DrawingSheets(1).ZoomLevel = 2;
    Pick(20, -14);
    EXPECT_EQ(PickedKind, kPickedInstrument);
    EXPECT_EQ(PickedLabelSlot, 1);
    EXPECT_EQ(AnchorX, 20);
    EXPECT_EQ(AnchorY, -14);
    EXPECT_EQ(PickedLabelText, "7") << "the label's text, trimmed";
    EXPECT_EQ(plan.ForeColor(), MoveColor) << "the unit is drawn in the highlight colour";
    EXPECT_EQ(prompts.back(), "Select location to Move Attribute");
    // A single entry proves two things: the pick at zoom level 1 did not ask the label test at
    // all, and the pick at level 2 asked once while the hourglass was up.
    EXPECT_EQ(pointers, std::vector<int16_t>{Surface::vbHourglass});
    EXPECT_EQ(plan.MousePointer(), Surface::vbCrosshair);

    // A pick of the unit itself clears the label slot again.
    Pick(0, 0);
    // The slot has to return to 0, because the kind is kPickedInstrument for a unit and for its
    // label alike; the slot is what tells the two apart.
    EXPECT_EQ(PickedLabelSlot, 0);
    EXPECT_EQ(AnchorX, 0);
}

TEST_F(MoveToolTest, ADistroAloneIsDrawnInItsOwnColoursInAGroupHighlighted) {
    SymbolLibrary(1).Name = "Rack";
    DistroTypes.ReDim(0, 1);
    // The distro is tied to its drawing by name: its Type matches the row in DistroTypes, and that
    // row's Graphic matches the symbol's Name. All of them are "Rack" here.
    DistroTypes(1).Type = "Rack";
    DistroTypes(1).Graphic = "Rack";
    Distro d = Item<Distro>(1, 1, 0);
    d.Type = "Rack", d.X = 500, d.Y = 100, d.LabelX = 0, d.LabelY = 30, d.Label = "Dimmers";
    SymbolLibrary(1).Texts(10).FontStyle = "Arial";
    SymbolLibrary(1).Texts(10).FontSize = 10;
    const int32_t alone = Add(Distros, d);
    // The same record is reused for a second distro 100 units further down, so the two differ in
    // place and group and one click cannot reach both.
    d.X = 500, d.Y = 200, d.Group = 6;
    const int32_t grouped = Add(Distros, d);

    // Drops what was drawn before, so that any record found after the click was made by the pick.
    plan.ClearRecords();
    Pick(501, 101);
    EXPECT_EQ(PickedKind, kPickedDistro);
    EXPECT_EQ(PickedDistro, alone);
    EXPECT_EQ(CurrentDistro, alone);
    EXPECT_EQ(AnchorX, 500);
    EXPECT_EQ(AnchorY, 100);
    EXPECT_TRUE(groups.empty());
    EXPECT_FALSE(plan.Records().empty()) << "drawn again in its own colours";
    EXPECT_NE(plan.ForeColor(), MoveColor);
    EXPECT_EQ(prompts.back(), "Select location to Move Circuit item");

    Pick(499, 199);
    EXPECT_EQ(PickedDistro, grouped);
    EXPECT_EQ(groups, (std::vector<Highlight>{{6, -1}}));
}

TEST_F(MoveToolTest, ACableIsMovedFromItsLabelWhereverItIsGrabbed) {
    Cable c = Item<Cable>(1, 1, 0);
    for (int k = 1; k <= 3; ++k) {
        c.Nodes(k).Flag = -1;
        // Nodes 1 to 3 lie at x = 0, 100 and 200 on one level, which gives two segments that meet
        // at node 2.
        c.Nodes(k).X = 100.0F * static_cast<float>(k - 1);
        c.Nodes(k).Y = 500;
    }
    c.LabelX = 50, c.LabelY = 530;
    const int32_t cable = Add(Cables, c);
    struct Case {
        float x;
        int32_t node;
    } cases[] = {{140, 2}, {90, -2}};
    for (const Case& k : cases) {
        Pick(k.x, 501);
        EXPECT_EQ(PickedKind, kPickedCableNode) << k.x;
        EXPECT_EQ(CurrentCable, cable);
        EXPECT_EQ(CurrentCableNode, k.node) << k.x;
        EXPECT_EQ(AnchorX, 50) << "the label's place, as when the label is picked";
        EXPECT_EQ(AnchorY, 530);
        EXPECT_EQ(prompts.back(), "Select location to Move Distribution item");
    }
}

TEST_F(MoveToolTest, TheTitleBlockWhereNoItemLies) {
    DrawingSheet& sheet = DrawingSheets(1);
    // Sizes are in paper inches, and the page scale makes 24 world units of each: 4 * 24 = 96 and
    // 2 * 24 = 48.
    sheet.TBPos = 4;
    sheet.TBPosX = 500, sheet.TBPosY = 400;
    sheet.TBWidth = 4, sheet.TBHeight = 2;  // 96 by 48 world units
    Pick(550, 420);
    EXPECT_EQ(PickedKind, kPickedTitleBlock);
    EXPECT_EQ(AnchorX, 550) << "the click itself is the reference point";
    EXPECT_EQ(AnchorY, 420);
    EXPECT_EQ(ToolStep, 3);
    EXPECT_EQ(prompts.back(), "Select location to Move item");

    // In the symbol editor there is no title block to pick.
    PickedKind = 0;
    CurrentDrawing = 0;
    // Drawing 0 gets the very same title block, so the miss is due to the symbol editor and not to
    // a sheet without one.
    DrawingSheets(0) = sheet;
    Pick(550, 420);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(PickedKind, 0);
}

TEST_F(MoveToolTest, AMissKeepsTheEarlierKindAndOnlyRestoresThePointer) {
    // A recognisable earlier value: the miss must leave it as it is. Callers therefore have to
    // look at ToolStep, not PickedKind, to learn whether a click picked something.
    PickedKind = kPickedText;
    prompts.clear();
    Pick(700, 700);
    EXPECT_EQ(PickedKind, kPickedText);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(plan.MousePointer(), Surface::vbCrosshair);
}

TEST_F(MoveToolTest, AltInTheSymbolEditorReachesPastItsLines) {
    CurrentDrawing = 0;
    // SetUp gives a zoom scale to sheet 1 alone, so sheet 0 needs its own before anything is
    // picked on it.
    DrawingSheets(0).ZoomScale = 1;
    const int32_t line = AddLine(0, 0, 100, 0, 0);
    // The shift argument is a bit mask with 1 for Shift and 4 for Alt. The line is skipped at
    // exactly 4; with 5 the Alt bit is set as well, yet the line is picked.
    Pick(20, 0, 4);
    EXPECT_EQ(ToolStep, 0) << "Alt alone skips the line";
    Pick(20, 0, 5);
    EXPECT_EQ(PickedKind, kPickedLine) << "Alt with Shift does not";
    EXPECT_EQ(CurrentLineItem, line);
}

TEST_F(MoveToolTest, ViewerModePicksNothing) {
    AddUnit(0, 0);
    ViewerMode = -1;
    Pick(0, 0);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(PickedKind, 0);
    // A pick that misses still ends with the crosshair. The pointer staying 0 shows that viewer
    // mode turns the click away before any searching starts.
    EXPECT_EQ(plan.MousePointer(), 0) << "not even the pointer changes";
}

TEST_F(MoveToolTest, PutDownOfAKindTheToolCannotMove) {
    for (int16_t kind : {0, 17, 18, -3}) {
        PickedKind = kind;
        ToolStep = 3;
        // Made anew for each kind, so the count of one message box holds for every pass.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        float x = 5, y = 5;
        MoveToolPutDown(0, x, y);
        ASSERT_EQ(ui.Prompts().size(), 1u) << kind;
        EXPECT_EQ(ui.Prompts()[0].text, "Move not implemented yet");
        // The tool must not stay at step 3, or each further click would be taken as another
        // attempt to put down the same item.
        EXPECT_EQ(ToolStep, 0);
        EXPECT_EQ(prompts.back(), "Select item to Move");
    }
}

}  // namespace
