// Giving one property to every member of a selection group: who counts as a
// member, each setter's field and side rules, the cable length, and the
// erase-and-redraw of text members.
#include "cad/engine/group_setters.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "cad/cad_testing.h"
#include "model/library_equipment.h"
#include "model/programvalues.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Cut to an int16_t this would become -25536 and match no item, so a setter that narrowed the
// group number would change nothing and fail here.
constexpr int32_t kGroup = 40000;  // above 16 bits on purpose

class GroupSettersTest : public ::testing::Test {
  protected:
    void SetUp() override { cadtest::SetUpPlot(); }
    // The setters do nothing in viewer mode, so the global must not stay on after the test that
    // sets it.
    void TearDown() override { ViewerMode = 0; }
};

// Lines: 1 member, 2 on a frozen layer, 3 other drawing, 4 deleted, 5 other
// group, 6 member, 7 on a layer outside the table.
void AddLines() {
    LineItem l = Item<LineItem>(1, 1, kGroup);
    l.Thickness = 3;
    l.LineStyle = 2;
    Add(LineItems, l);
    Add(LineItems, Item<LineItem>(1, 2, kGroup));
    Layers(2).Freeze = -1;
    Add(LineItems, Item<LineItem>(2, 1, kGroup));
    LineItem gone = Item<LineItem>(1, 1, kGroup);
    gone.Flag = -1;
    Add(LineItems, gone);
    Add(LineItems, Item<LineItem>(1, 1, kGroup + 1));
    Add(LineItems, l);
    // Layer 300 has no entry to ask about freezing, so such a line has to be ruled out before the
    // layer table is read.
    Add(LineItems, Item<LineItem>(1, 300, kGroup));
}

std::vector<int32_t> LinesWithPurpose(int16_t purpose) {
    std::vector<int32_t> found;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i)
        if (LineItems(i).Purpose == purpose) found.push_back(i);
    return found;
}

TEST_F(GroupSettersTest, OnlyLiveUnfrozenMembersOfTheCurrentDrawingChange) {
    AddLines();
    SetGroupLinePurpose(kGroup, 5);
    EXPECT_EQ(LinesWithPurpose(5), (std::vector<int32_t>{1, 6}));
}

TEST_F(GroupSettersTest, LineSettersWriteTheirFieldsAndSideRules) {
    AddLines();
    SetGroupLineWidth(kGroup, 0);  // 0 keeps the style
    EXPECT_EQ(LineItems(1).Thickness, 0);
    EXPECT_EQ(LineItems(1).LineStyle, 2);
    SetGroupLineStyle(kGroup, 0);  // 0 keeps the width
    // The width was already 0, which could not be told from a cleared one. With 4 in place, the
    // second call shows that style 0 really leaves the width alone.
    LineItems(1).Thickness = 4;
    SetGroupLineStyle(kGroup, 0);
    EXPECT_EQ(LineItems(1).Thickness, 4);
    EXPECT_EQ(LineItems(1).LineStyle, 0);
    SetGroupLineStyle(kGroup, 3);
    EXPECT_EQ(LineItems(1).LineStyle, 3);
    EXPECT_EQ(LineItems(1).Thickness, 1);
    EXPECT_EQ(LineItems(6).Thickness, 1);
    SetGroupLineWidth(kGroup, 2);  // a width makes the line solid
    EXPECT_EQ(LineItems(6).Thickness, 2);
    EXPECT_EQ(LineItems(6).LineStyle, 0);
    EXPECT_EQ(LineItems(2).LineStyle, 0);  // frozen: untouched from the start
    EXPECT_EQ(LineItems(5).Thickness, 0);

    SetGroupLineHeight(kGroup, 7.5f);
    SetGroupLineTrim(kGroup, 2.25f);
    SetGroupLineFill(kGroup, 4);
    EXPECT_EQ(LineItems(6).Height, 7.5f);
    // One height setter fills both height fields of the line.
    EXPECT_EQ(LineItems(6).Height2, 7.5f);
    EXPECT_EQ(LineItems(6).TrimHgt, 2.25f);  // lines keep the value as given
    EXPECT_EQ(LineItems(6).FillStyle, 4);
    EXPECT_EQ(LineItems(3).Height, 0.0f);
}

TEST_F(GroupSettersTest, SymbolEditorLinesUseTheGivenPageAndComponentLayers) {
    Add(LineItems, Item<LineItem>(0, 1, kGroup));
    Add(LineItems, Item<LineItem>(0, 2, kGroup));
    Add(LineItems, Item<LineItem>(1, 1, kGroup));  // current drawing, not the page given
    SymbolLayers(2).Freeze = -1;
    Layers(1).Freeze = -1;  // plot layers are not consulted
    SetGroupLineLayer(kGroup, 5, 0);
    SetGroupLineSimplified(kGroup, 1, 0);
    EXPECT_EQ(LineItems(1).Layer, 5);
    EXPECT_EQ(LineItems(1).Simplified, 1);
    EXPECT_EQ(LineItems(2).Layer, 2);
    EXPECT_EQ(LineItems(2).Simplified, 0);
    EXPECT_EQ(LineItems(3).Layer, 1);
}

TEST_F(GroupSettersTest, LayerAndColourReachEveryKindEvenOntoAFrozenLayer) {
    Layers(4).Freeze = -1;
    Add(Rulers, Item<Ruler>(1, 1, kGroup));
    Add(LightingPositions, Item<LightingPosition>(1, 1, kGroup));
    Add(GripItems, Item<GripItem>(1, 1, kGroup));
    Add(Instruments, Item<Instrument>(1, 1, kGroup));
    Add(Distros, Item<Distro>(1, 1, kGroup));
    Add(TextItems, Item<TextItem>(1, 1, kGroup));
    Add(SymbolPlacements, Item<SymbolPlacement>(1, 1, kGroup));
    Add(LineItems, Item<LineItem>(1, 1, kGroup));
    // Written straight into row 1 because the set-up leaves the circuit table with rows; the count
    // is then raised by hand to make the circuit a real one.
    Circuits(1) = Item<Circuit>(1, 1, kGroup);
    CircuitCount = 1;
    // Colour has to come before layer. Moving the items puts them on frozen layer 4, after which
    // no setter counts them as members, as the second colour call below shows.
    SetGroupColor(kGroup, 0x123456);
    SetGroupLayer(kGroup, 4);
    const auto check = [](const auto& rec, const char* kind) {
        EXPECT_EQ(rec.Layer, 4) << kind;
        EXPECT_EQ(rec.ObjectColor, 0x123456u) << kind;
    };
    check(Rulers(1), "ruler");
    check(LightingPositions(1), "position");
    check(GripItems(1), "grip");
    check(Instruments(1), "instrument");
    check(Distros(1), "distro");
    check(TextItems(1), "text");
    check(SymbolPlacements(1), "symbol");
    check(LineItems(1), "line");
    EXPECT_EQ(Circuits(1).Layer, 1);  // circuits are never changed
    SetGroupColor(kGroup, 0xFF);      // now all on the frozen layer 4
    EXPECT_EQ(Rulers(1).ObjectColor, 0x123456u);
}

TEST_F(GroupSettersTest, CableLayerChoosesTheStockLengthAgainOrSaysTheTypeIsMissing) {
    CableLibTypes.ReDim(0, 2);
    CableLibTypes(1).Name = "AC";
    CableLibTypes(1).Length = 10;
    CableLibTypes(2).Name = "AC";
    CableLibTypes(2).Length = 25;
    Cable c = Item<Cable>(1, 1, kGroup);
    c.Type = "AC";
    c.Nodes(1) = CableNode{-1, 0, 0, 0, 0};
    // Nodes are in inches and lengths in feet. The 12 feet needed rule out the 10 foot stock
    // cable, so the 25 foot one is chosen.
    c.Nodes(2) = CableNode{-1, 0, 132, 0, 0};  // 11 feet: 132 + 12 slack = 12 feet needed
    Add(Cables, c);
    c.Type = "Lost";
    Add(Cables, c);
    Add(Cables, c);
    ScriptedUi ui;
    // One answer for each of the two cables of type "Lost", which has no entry in the cable
    // library.
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    SetGroupLayer(kGroup, 3);
    EXPECT_EQ(Cables(1).Layer, 3);
    EXPECT_EQ(Cables(1).Length, 25.0f);
    ASSERT_EQ(ui.Prompts().size(), 2u);  // once per cable without a type
    EXPECT_EQ(ui.Prompts()[0].text, "A cable has not been assigned a type!");
}

TEST_F(GroupSettersTest, TrimsAreStoredInFeet) {
    Add(LightingPositions, Item<LightingPosition>(1, 1, kGroup));
    Add(LightingPositions, Item<LightingPosition>(1, 1, 0));
    Add(SymbolPlacements, Item<SymbolPlacement>(1, 1, kGroup));
    // Trims arrive in inches and are divided by 12: 18 becomes 1.5 for both ends of the pipe and
    // 30 becomes 2.5 for the symbol. Line trims, by contrast, are stored undivided.
    SetGroupPipeTrim(kGroup, 18);
    SetGroupSymbolTrim(kGroup, 30);
    EXPECT_EQ(LightingPositions(1).TrimL, 1.5f);
    EXPECT_EQ(LightingPositions(1).TrimR, 1.5f);
    EXPECT_EQ(LightingPositions(2).TrimL, 0.0f);
    EXPECT_EQ(SymbolPlacements(1).Trim, 2.5f);
}

TEST_F(GroupSettersTest, EmptyTablesChangeNothing) {
    SetGroupColor(kGroup, 1);
    SetGroupLayer(kGroup, 2);
    Rulers.Erase();  // a table never dimensioned is passed over too
    SetGroupColor(kGroup, 1);
    EXPECT_EQ(Instruments.UBound(), 0);
}

// Records every text drawn with the plan picture's colours and the item's bold flag.
struct TextDraws {
    RecordingSurface picture;
    std::vector<std::tuple<int32_t, uint32_t, uint32_t, int16_t>> draws;
    Surface* previousPicture;
    PlanRedrawHooks previousHooks;
    TextDraws() {
        // The background colour is also the erasing colour, so a draw in white is recognisable as
        // the erase step.
        picture.SetBackColor(0xFFFFFF);
        previousPicture = SetPlanPicture(&picture);
        PlanRedrawHooks hooks;
        hooks.DrawTextItem = [this](int32_t i) {
            // The bold flag is read while drawing, so each record tells whether the text was drawn
            // before or after the change.
            draws.emplace_back(i, picture.ForeColor(), picture.FillColor(), TextItems(i).FontBold);
        };
        previousHooks = SetPlanRedrawHooks(hooks);
    }
    // The plan picture points at a member of this object, so the old surface must be back before
    // that member is destroyed.
    ~TextDraws() {
        SetPlanPicture(previousPicture);
        SetPlanRedrawHooks(previousHooks);
    }
};

TEST_F(GroupSettersTest, TextMembersAreErasedChangedAndRedrawnInTheirLayerColour) {
    Layers(1).Color = 0x0000FF;
    Layers(3).Color = 0x00FF00;
    Add(Instruments, Item<Instrument>(1, 1, kGroup));
    Add(TextItems, Item<TextItem>(1, 1, kGroup));
    Add(TextItems, Item<TextItem>(1, 3, kGroup + 1));
    Add(TextItems, Item<TextItem>(1, 3, kGroup));
    TextDraws rec;
    SetGroupTextBold(kGroup, -1);
    using Draw = std::tuple<int32_t, uint32_t, uint32_t, int16_t>;
    // Each member gives a pair: first drawn in the background colour with its old look, so the old
    // letters are covered exactly, then in its layer colour with the new one. The instrument and
    // text 2, which is in another group, give no draws.
    const std::vector<Draw> want = {
        {1, 0xFFFFFF, 0xFFFFFF, 0},
        {1, 0x0000FF, 0x0000FF, -1},
        {3, 0xFFFFFF, 0xFFFFFF, 0},
        {3, 0x00FF00, 0x00FF00, -1},
    };
    EXPECT_EQ(rec.draws, want);
    EXPECT_EQ(TextItems(2).FontBold, 0);
    EXPECT_EQ(rec.picture.ForeColor(), 0x00FF00u);  // the last colour set stays

    SetGroupTextFont(kGroup, "Courier New");
    SetGroupTextSize(kGroup, 14);
    SetGroupTextItalic(kGroup, -1);
    SetGroupTextUnderline(kGroup, -1);
    const TextItem& t = TextItems(3);
    EXPECT_EQ(t.FontStyle, "Courier New");
    EXPECT_EQ(t.FontSize, 14.0f);
    EXPECT_EQ(t.FontItalic, -1);
    EXPECT_EQ(t.FontUnderline, -1);
    EXPECT_EQ(TextItems(2).FontStyle, "");
}

TEST_F(GroupSettersTest, ViewerModeChangesNothing) {
    AddLines();
    Add(TextItems, Item<TextItem>(1, 1, kGroup));
    Add(LightingPositions, Item<LightingPosition>(1, 1, kGroup));
    ViewerMode = -1;
    TextDraws rec;
    SetGroupLayer(kGroup, 3);
    SetGroupColor(kGroup, 9);
    SetGroupLineWidth(kGroup, 4);
    // This setter takes its page as an argument instead of using the current drawing, and it has
    // to respect viewer mode all the same.
    SetGroupLineLayer(kGroup, 3, 1);
    SetGroupPipeTrim(kGroup, 24);
    SetGroupTextBold(kGroup, -1);
    EXPECT_EQ(LineItems(1).Layer, 1);
    EXPECT_EQ(LineItems(1).ObjectColor, 0u);
    EXPECT_EQ(LineItems(1).Thickness, 3);
    EXPECT_EQ(LightingPositions(1).TrimL, 0.0f);
    EXPECT_EQ(TextItems(1).FontBold, 0);
    // Even the erase step must not run, or the text would vanish from the picture without being
    // changed.
    EXPECT_TRUE(rec.draws.empty());
}

}  // namespace
