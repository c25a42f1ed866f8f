// Putting a moved distro or placed symbol down, and their labels: the reference point goes to
// the click with labels and text slots following, cable points on a distro follow, groups move
// by each answer, and a label or text slot stores its new place relative to its item.
#include <cmath>
#include <string>

#include "cad/move_testing.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/toolstate.h"
#include "model/plot_tables.h"
#include "testing/record_diff.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// The layer and object colours differ, so the pen colour left on the plan shows which of the two a
// redraw used. In the distro test VIEWCOLORBY 1 gives the object's own colour and 0 gives the
// layer's.
constexpr uint32_t kLayerColour = 0x336699;
constexpr uint32_t kOwnColour = 0x00CC00;

class PutDownItemTest : public movetest::PutDownTest {
  protected:
    void SetUp() override {
        PutDownTest::SetUp();
        Layers(1).Color = kLayerColour;
    }
    // LabelX and LabelY are an offset from the distro's point, not a place on the plan: at (100,
    // 100) this label stands at (105, 93). Moving the distro must therefore leave both fields as
    // they are.
    int32_t AddDistro(float x, float y, int32_t group = 0) {
        Distro d = Item<Distro>(1, 1, group);
        d.X = x, d.Y = y, d.LabelX = 5, d.LabelY = -7, d.Orientation = 30;
        d.Label = "D1";
        d.ObjectColor = kOwnColour;
        return Add(Distros, d);
    }
    // Slot 3 is filled so that a move which dropped or rewrote the text slots would show in the
    // record comparison.
    int32_t AddSymbol(float x, float y, int32_t group = 0) {
        SymbolPlacement s = Item<SymbolPlacement>(1, 1, group);
        s.Type = 1;
        s.X = x, s.Y = y, s.Scale = 2, s.Orientation = 90;
        s.Texts(3).X = 4, s.Texts(3).Y = 6;
        s.ObjectColor = kOwnColour;
        return Add(SymbolPlacements, s);
    }
    // Leaves the globals as the first click would: the item picked, the anchor on its stored point
    // and the tool at step 3. Call it after the item has its final position, because the anchor is
    // read from the table here.
    void PickDistro(int32_t i, int16_t kind = kPickedDistro) {
        PickedKind = kind;
        PickedDistro = CurrentDistro = i;
        AnchorX = Distros(i).X, AnchorY = Distros(i).Y;
        ToolStep = 3;
    }
    // The library symbol comes from the placement's Type. A slot other than 0 is passed when one
    // of the placement's texts was picked, not the symbol itself.
    void PickSymbol(int32_t i, int16_t kind = kPickedSymbol, int16_t slot = 0) {
        PickedKind = kind;
        CurrentSymbolPlacement = i;
        CurrentLibrarySymbol = SymbolPlacements(i).Type;
        PickedLabelSlot = slot;
        AnchorX = SymbolPlacements(i).X, AnchorY = SymbolPlacements(i).Y;
        ToolStep = 3;
    }
};

TEST_F(PutDownItemTest, DistroGoesToTheClickWithItsLabelAndCablePoints) {
    struct Case {
        int16_t colourBy;
        uint32_t colour;
    };
    const Case cases[] = {{1, kOwnColour}, {0, kLayerColour}};
    threeD = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colourBy);
        VIEWCOLORBY = c.colourBy;
        const int32_t d = AddDistro(100, 100);
        Cable cable = Item<Cable>();
        // The node lies 0.04 beside the distro, so it must be matched with a tolerance. It then
        // lands at exactly 250, not at 250.04, because it takes the distro's new place and is not
        // shifted by the offset.
        cable.Nodes(1).Flag = -1, cable.Nodes(1).X = 100.04f, cable.Nodes(1).Y = 100;
        cable.Nodes(1).Z = 60;
        cable.Nodes(2).Flag = -1, cable.Nodes(2).X = 300, cable.Nodes(2).Y = 300;
        const int32_t onIt = Add(Cables, cable);
        // The second cable has the same nodes and differs only in its page. The distro comes to
        // drawing 2, so the cable there follows and the one on drawing 1 must not.
        cable.Page = 2;
        const int32_t elsewhere = Add(Cables, cable);
        ui.AnswerMessageBox(vbOK);  // the cable has no stock type to take its length from
        Distro expected = Distros(d);
        expected.X = 250, expected.Y = 40, expected.Page = 2;
        recorded3D.calls.clear();
        PickDistro(d);
        CurrentDrawing = 2;  // picked on drawing 1, put down on drawing 2
        PutDownDistro(0, 250, 40);
        CurrentDrawing = 1;
        // The whole record is compared, so the label offset, angle and colour are shown to be
        // unchanged along with the new point and page.
        EXPECT_RECORD_EQ(Distros(d), expected, kDistroKeys);
        EXPECT_EQ(Cables(onIt).Nodes(1).X, 100.04f);  // the cable of drawing 1 is not current
        EXPECT_EQ(Cables(elsewhere).Nodes(1).X, 250.0f);
        EXPECT_EQ(Cables(elsewhere).Nodes(1).Y, 40.0f);
        EXPECT_EQ(Cables(elsewhere).Nodes(1).Z, 60.0f);  // heights are not touched
        EXPECT_EQ(Cables(elsewhere).Nodes(2).X, 300.0f);
        EXPECT_EQ(plan.ForeColor(), c.colour);
        EXPECT_EQ(recorded3D.calls.back(), "Refresh3DDistro " + std::to_string(d));
        ExpectMoveToolReady();
    }
}

TEST_F(PutDownItemTest, SymbolGoesToTheClickKeepingItsSlotsScaleAndTurn) {
    VIEWCOLORBY = 1;
    threeD = true;
    const int32_t s = AddSymbol(100, 100);
    SymbolPlacement expected = SymbolPlacements(s);
    expected.X = -20, expected.Y = 35, expected.Page = 3;
    PickSymbol(s);
    CurrentDrawing = 3;
    PutDownSymbol(0, -20, 35);
    EXPECT_RECORD_EQ(SymbolPlacements(s), expected, kSymbolPlacementKeys);
    EXPECT_EQ(plan.ForeColor(), kOwnColour);
    EXPECT_EQ(recorded3D.calls.back(), "Refresh3DSymbol " + std::to_string(s));
    EXPECT_TRUE(groupRedraws.empty());
    ExpectMoveToolReady();
}

// The anchor is (100, 100) and the click (130, 150), so a group move shifts every member by (30,
// 50) and the text item goes from X 0 to 30. With No nothing moves, not even the picked item; with
// Ctrl alone it moves without its group and without a question.
TEST_F(PutDownItemTest, GroupedItemsMoveTheirGroupByEachAnswer) {
    // Larger than a 16-bit integer can hold, so a group number narrowed on the way would no longer
    // match.
    constexpr int32_t kGroup = 66000;
    struct Case {
        const char* name;
        bool symbol;
        int16_t shift;
        int answer;  // 0: no question expected
        bool groupMoves, itemMoves;
    };
    const Case cases[] = {
        {"distro, no keys, Yes", false, 0, vbYes, true, true},
        {"distro, no keys, No", false, 0, vbNo, false, false},
        {"distro, Ctrl and Shift, Yes", false, 3, vbYes, true, true},
        {"distro, Ctrl alone", false, 2, 0, false, true},
        {"symbol, no keys, Yes", true, 0, vbYes, true, true},
        {"symbol, no keys, No", true, 0, vbNo, false, false},
        {"symbol, Ctrl alone", true, 2, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t t = Add(TextItems, Item<TextItem>(1, 1, kGroup));
        groupRedraws.clear();
        if (c.answer != 0) ui.AnswerMessageBox(static_cast<VbMsgBoxResult>(c.answer));
        // The scripted dialogs serve all the cases and keep their earlier prompts, so the number
        // asked is taken as a difference.
        const size_t asked = ui.Prompts().size();
        float itemX = 0;
        if (c.symbol) {
            const int32_t s = AddSymbol(100, 100, kGroup);
            PickSymbol(s);
            PutDownSymbol(c.shift, 130, 150);
            itemX = SymbolPlacements(s).X;
            SymbolPlacements(s).Flag = -1;  // out of the next cases' group
        } else {
            const int32_t d = AddDistro(100, 100, kGroup);
            PickDistro(d);
            PutDownDistro(c.shift, 130, 150);
            itemX = Distros(d).X;
            Distros(d).Flag = -1;
        }
        EXPECT_EQ(ui.Prompts().size(), asked + (c.answer != 0 ? 1 : 0));
        EXPECT_EQ(itemX, c.itemMoves ? 130.0f : 100.0f);
        EXPECT_EQ(TextItems(t).X, c.groupMoves ? 30.0f : 0.0f);
        TextItems(t).Flag = -1;
        ExpectGroupRedrawsAfterPutDown(kGroup, c.answer, c.shift);
        ExpectMoveToolReady();
    }
}

// The click is stored relative to the distro: (120, 90) less (100, 100) gives (20, -10). The label
// is redrawn in the layer's colour even under VIEWCOLORBY 1, and although the distro is in group 4
// no group redraw is made.
TEST_F(PutDownItemTest, DistroLabelStoresItsOffsetAndRedrawsInTheLayerColour) {
    VIEWCOLORBY = 1;
    struct Case {
        float x, y, labelX, labelY;
    };
    // On its own centre point the label keeps its offset.
    const Case cases[] = {{120, 90, 20, -10}, {105, 93, 5, -7}};
    for (const Case& c : cases) {
        const int32_t d = AddDistro(100, 100, 4);
        Distro expected = Distros(d);
        expected.LabelX = c.labelX, expected.LabelY = c.labelY;
        PickDistro(d, kPickedDistroLabel);
        PutDownDistroLabel(c.x, c.y);
        EXPECT_RECORD_EQ(Distros(d), expected, kDistroKeys);
        EXPECT_EQ(plan.ForeColor(), kLayerColour);
        ExpectMoveToolReady();
    }
    EXPECT_TRUE(groupRedraws.empty());
}

// The click is taken relative to the symbol, turned back by its angle and divided by its scale. In
// the first case the offset (4, 0) turned back by 90 degrees is (0, -4), and halved it is (0, -2).
// A scale of 0 must count as 1, or the division would fail.
TEST_F(PutDownItemTest, SymbolTextSlotStoresTheClickInTheSymbolsOwnFrame) {
    struct Case {
        const char* name;
        int16_t angle;
        float scale;
        float x, y;  // the click; the symbol stands at (100, 100)
        float slotX, slotY;
    };
    const Case cases[] = {
        {"turned 90, scale 2, 4 units toward +X", 90, 2, 104, 100, 0, -2},
        {"unturned, scale 1", 0, 1, 110, 95, 10, -5},
        {"scale 0 counts as 1", 0, 0, 110, 95, 10, -5},
        {"turned 180, scale 0.5", 180, 0.5f, 110, 95, -20, 10},
    };
    // (Under VIEWCOLORBY 1 the symbol renderer itself draws a placement in its own colour.)
    VIEWCOLORBY = 0;
    threeD = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t s = AddSymbol(100, 100, 8);
        SymbolPlacements(s).Orientation = c.angle;
        SymbolPlacements(s).Scale = c.scale;
        SymbolPlacement expected = SymbolPlacements(s);
        groupRedraws.clear();
        recorded3D.calls.clear();
        PickSymbol(s, kPickedSymbolText, 3);
        CurrentLibrarySymbol = 0;  // the put-down takes the placement's own symbol again
        PutDownSymbolText(c.x, c.y);
        // The turn goes through sines and cosines, which are not exact in floating point, hence
        // the tolerance.
        EXPECT_NEAR(SymbolPlacements(s).Texts(3).X, c.slotX, 1e-4);
        EXPECT_NEAR(SymbolPlacements(s).Texts(3).Y, c.slotY, 1e-4);
        // The slot has been checked with a tolerance above, so its value is taken over and the
        // exact comparison covers the rest of the record.
        expected.Texts(3) = SymbolPlacements(s).Texts(3);
        EXPECT_RECORD_EQ(SymbolPlacements(s), expected, kSymbolPlacementKeys);
        EXPECT_EQ(CurrentLibrarySymbol, 1);
        EXPECT_EQ(PickedLabelSlot, 0);
        EXPECT_EQ(plan.ForeColor(), kLayerColour);
        ASSERT_EQ(groupRedraws.size(), 1u);
        EXPECT_EQ(groupRedraws[0], std::make_pair(int32_t{8}, int16_t{0}));
        ASSERT_EQ(recorded3D.calls.size(), 1u);
        EXPECT_EQ(recorded3D.calls[0], "Refresh3DSymbol " + std::to_string(s));
        ExpectMoveToolReady();
    }
}

}  // namespace
