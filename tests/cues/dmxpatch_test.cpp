// The DMX patch lookups: addresses to control channels, channels to groups, and the highest DMX
// channel in use; kept per universe, rebuilt per design, and never moving an instrument.
#include "cues/dmxpatch.h"

#include <gtest/gtest.h>

#include "cad/unit_tools_testing.h"
#include "cues/dmxstate.h"
#include "model/library_fixtures.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

using unittools::AddUnit;

// Type 1 serves as the two-circuit conventional unit and type 2 as the moving fixture with six DMX
// channels. Tests place units, call RebuildPatchLookup, and only then read Patch and Group, since
// placing a unit does not touch the lookups.
class DmxPatchTest : public unittools::ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        // The lookups and the chosen universe are shared by the whole program, so a universe 2
        // chosen in one test would otherwise decide what the next one patches.
        ResetDmxPatchState();
        ResetDmxState();
        FixtureTypes(1).NumCircuits = 2;
        FixtureTypes(2).NumDMXCh = 6;
    }
    // Fills circuit 1 only, though the type has two. A unit given no universe is still found in
    // the lookup built when none is chosen.
    static int32_t Conventional(int16_t dimmer, const std::string& channel, int16_t group,
                                const std::string& universe = "") {
        const int32_t i = AddUnit(10, 10);
        Instruments(i).DimmerNumber(1) = dimmer;
        Instruments(i).ChannelNumber(1) = channel;
        Instruments(i).GroupNumber(1) = group;
        Instruments(i).DMXUniverse(1) = universe;
        return i;
    }
    // A moving fixture takes its patch from DMXAssign, not from a dimmer: with six channels,
    // address 100 covers 100 to 105.
    static int32_t Mover(int16_t address, const std::string& universe = "") {
        const int32_t i = AddUnit(20, 20);
        Instruments(i).Type = VariantValue(2);
        Instruments(i).Automated = 2;
        Instruments(i).DMXAssign = address;
        Instruments(i).DMXUniverse(1) = universe;
        return i;
    }
    // Takes a DMX address and gives its control channel, 0 when the address is unpatched; Group
    // likewise gives 0 for a channel without a group.
    static int16_t Patch(int a) { return PatchLookup().DmxPatch(a); }
    static int16_t Group(int c) { return PatchLookup().ChannelGroups(c); }
};

TEST_F(DmxPatchTest, CircuitsMovingFixturesAndScrollersArePatched) {
    ScriptedUi ui;
    // One answer is queued for two faults, so the count of prompts below shows that the faults
    // share a message.
    ui.AnswerMessageBox(vbOK);
    Conventional(20, "5", 3);
    Conventional(-3, "6", 2);     // a negative dimmer: a fault
    Mover(-4);                    // a second fault: still one message
    Conventional(21, "13.5", 4);  // the channel rounds to 14, its group too
    Conventional(22, "abc", 6);   // no number: dimmer 22 unpatched
    Conventional(600, "9", 7);    // beyond the universe: nothing at all
    Conventional(23, "1000", 5);  // a console channel beyond 512: patched, no group
    // Six channels from 510 would run to 515; the lookup ends at 512.
    Mover(510);                   // 510 to 512, and no further
    // The scroller is patched apart from its lamp on dimmer 30: the address in DMXAssign, 40,
    // leads to the channel in the slot's DMXAddr, 41.
    const int32_t scroller = Conventional(30, "8", 1);
    Instruments(scroller).Accessory = "N";
    Instruments(scroller).DMXAssign = 40;
    Instruments(scroller).AccessoryPatches(kScrollerSlot).DMXAddr = "41";
    RebuildPatchLookup();
    EXPECT_EQ(Patch(20), 5);
    EXPECT_EQ(Group(5), 3);
    EXPECT_EQ(Patch(21), 14);
    EXPECT_EQ(Group(14), 4);
    EXPECT_EQ(Patch(22), 0);
    EXPECT_EQ(Patch(23), 1000);
    EXPECT_EQ(Group(9), 0);
    // Each address of a moving fixture is its own control channel.
    for (int a : {510, 511, 512}) EXPECT_EQ(Patch(a), a);
    EXPECT_EQ(Patch(509), 0);
    EXPECT_EQ(Patch(40), 41);
    EXPECT_TRUE(ChannelIsPatched(5));
    EXPECT_FALSE(ChannelIsPatched(6));
    ASSERT_EQ(ui.Prompts().size(), 1u) << "one message for the rebuild";
    EXPECT_EQ(ui.Prompts()[0].text, "Error Translating Dimmer Patch");
    EXPECT_EQ(Group(6), 0) << "the faulty circuit files no group";
}

TEST_F(DmxPatchTest, TheLaterCircuitInDimmerOrderWinsAndNoInstrumentMoves) {
    // The unit that must win stands first in the table, so a rebuild that simply went through the
    // table would leave channel 5 on dimmer 20.
    const int32_t later = Conventional(20, "7", 2);
    Instruments(later).Number = "9";
    const int32_t earlier = Conventional(20, "5", 1);
    Instruments(earlier).Number = "1";
    // Full copies, taken before the rebuild, so that a swap of the two records would show.
    const Instrument first = Instruments(1), second = Instruments(2);
    RebuildPatchLookup();
    EXPECT_EQ(Patch(20), 7) << "unit 9 comes after unit 1 on the same dimmer";
    EXPECT_EQ(Instruments(1), first) << "the table keeps its order";
    EXPECT_EQ(Instruments(2), second);
}

TEST_F(DmxPatchTest, UniversesStayApartAndGroupsBelongToOneDesign) {
    Conventional(20, "5", 3, "1");
    Conventional(20, "9", 8, "2");  // the same dimmer on universe 2
    Mover(100, "2");
    RebuildPatchLookup();
    EXPECT_EQ(Patch(20), 5) << "universe 1 is patched when none is chosen";
    EXPECT_EQ(Group(9), 0);
    EXPECT_EQ(Patch(100), 0);
    // The lookup holds one universe at a time, so a new choice shows only after a rebuild.
    Dmx().DmxUniverse = 2;
    RebuildPatchLookup();
    EXPECT_EQ(Patch(20), 9);
    EXPECT_EQ(Group(9), 8);
    EXPECT_EQ(Patch(100), 100);
    EXPECT_EQ(Group(5), 0) << "universe 1's group is not kept";
    // Another design without that circuit: its group is gone too.
    Instruments.ReDim(0, 0);
    RebuildPatchLookup();
    EXPECT_EQ(Group(9), 0);
}

TEST_F(DmxPatchTest, TheHighestDmxChannelInUse) {
    // The result is the larger of the dimmer count and the last address of a moving fixture, held
    // at 512: 300 + 6 - 1 = 305, while 500 + 20 - 1 = 519 gives 512. With neither it is 128.
    const struct {
        const char* what;
        int32_t dimmers;
        int16_t mover;
        int16_t numChannels;
        int16_t expected;
    } cases[] = {
        {"96 dimmers, no DMX patches", 96, 0, 0, 96},
        {"a moving fixture at 500 with 20 channels", 96, 500, 20, 512},
        {"a moving fixture at 300 with 6 channels", 96, 300, 6, 305},
        {"no dimmers and no patches", 0, 0, 0, 128},
    };
    for (const auto& c : cases) {
        // Starts each row afresh, or the fixture at 500 would still count in the rows after it. It
        // must come before the channel count is set, because it puts that back to 6.
        SetUp();
        Dimmers.ReDim(0, c.dimmers);
        FixtureTypes(2).NumDMXCh = c.numChannels;
        if (c.mover) Mover(c.mover);
        UpdateHighestDmxChannel();
        EXPECT_EQ(PatchLookup().HighestDmxChannel, c.expected) << c.what;
    }
}

TEST(DmxStateTest, AResetStateEqualsAFreshOne) {
    Dmx().DmxHandle = 4;
    Dmx().DmxOutputOn = -1;
    Dmx().DmxInputFrame.Levels(7) = 9;
    PatchLookup().DmxPatch(3) = 3;
    PatchLookup().HighestDmxChannel = 40;
    ResetProgramState();
    EXPECT_EQ(Dmx().DmxHandle, -1);
    EXPECT_EQ(Dmx().DmxOutputOn, 0);
    EXPECT_EQ(Dmx().DmxInputFrame, Cue{});
    EXPECT_EQ(Dmx().DmxServerPort, 9010);
    EXPECT_EQ(PatchLookup().DmxPatch(3), 0);
    // A reset gives 512, not the 128 that UpdateHighestDmxChannel finds for an empty design.
    EXPECT_EQ(PatchLookup().HighestDmxChannel, 512);
}

}  // namespace
