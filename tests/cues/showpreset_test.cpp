// A cue shown on the plot, and DMX input frames shown the same way: beams lit and taken off,
// moving fixtures aimed, the toggles, the universe of each circuit, and the table's order kept.
#include "cues/showpreset.h"

#include <gtest/gtest.h>

#include "cad/unit_tools_testing.h"
#include "cues/dmxinput.h"
#include "cues/dmxstate.h"
#include "cues/playback.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "platform/dmx/memorydmx.h"
#include "testing/scripted_ui.h"

namespace {

using unittools::AddUnit;

class ShowPresetTest : public unittools::ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        ResetDmxState();
        FixtureTypes(1).NumCircuits = 3;
        FixtureTypes(1).MinLevel = 10;
        FixtureTypes(2).ChDimmer = 5;
        FixtureTypes(2).ChTilt(0) = 2;
        FixtureTypes(2).PAN = 540;
        FixtureTypes(2).TILT = 270;
        CueList.ReDim(0, 2);
        lamp = AddUnit(10, 10);
        for (int k = 1; k <= 3; ++k) {
            Instruments(lamp).ChannelNumber(k) = std::to_string(10 + k);
            Instruments(lamp).DimmerNumber(k) = static_cast<int16_t>(40 + k);
        }
        Instruments(lamp).FocusX = 200;
        head = AddUnit(20, 20);
        Instruments(head).Type = VariantValue(2);
        Instruments(head).Automated = 2;
        Instruments(head).DMXAssign = 100;
        Instruments(head).Trim = 20;
    }
    int32_t lamp = 0, head = 0;
};

TEST_F(ShowPresetTest, TheHighestCircuitLightsAConventionalUnit) {
    CueList(1).Levels(11) = 50;
    CueList(1).Levels(12) = 200;
    CueList(1).Levels(13) = 200;  // equal to the highest: the first one counts
    ShowPreset(1, 0, 0);
    EXPECT_EQ(Instruments(lamp).BeamOn, -1);
    EXPECT_EQ(Instruments(lamp).Intensity, 200);
    const size_t drawn = plan.Records().size();
    EXPECT_GT(drawn, 0u) << "the beam is drawn on the plan";
    ShowPreset(1, 0, 0);
    EXPECT_EQ(plan.Records().size(), drawn) << "a lit beam is not drawn again";
    CueList(2).Levels(12) = 10;  // at the least level: dark
    ShowPreset(2, 0, 0);
    EXPECT_EQ(Instruments(lamp).BeamOn, 0);
    // Inverted: at or below the least level lit at full, above it dark.
    ShowPreset(2, 0, -1);
    EXPECT_EQ(Instruments(lamp).BeamOn, -1);
    EXPECT_EQ(Instruments(lamp).Intensity, 255);
    const Instrument before = Instruments(lamp);
    ShowPreset(3, 0, 0);  // beyond the last cue: nothing
    EXPECT_EQ(Instruments(lamp), before);
}

TEST_F(ShowPresetTest, MovingFixturesAimAndTheMovingLightsButtonLightsThem) {
    CueList(1).Levels(100) = 255;  // pan
    CueList(1).Levels(102) = 170;  // tilt
    CueList(1).Levels(105) = 0;    // dark
    ShowPreset(1, 0, 0);
    EXPECT_EQ(Instruments(head).BeamOn, 0);
    const float x = Instruments(head).FocusX, y = Instruments(head).FocusY;
    EXPECT_TRUE(x != 0 || y != 0) << "aimed";
    ShowPreset(1, -1, 0);
    EXPECT_EQ(Instruments(head).BeamOn, -1) << "moving lights on: lit at full";
    EXPECT_EQ(Instruments(head).Intensity, 255) << "255 - 0";
    EXPECT_EQ(Instruments(head).FocusX, x) << "the same aim";
    // The order of the table is kept.
    const Instrument first = Instruments(1), second = Instruments(2);
    ShowPreset(0, 0, 0);
    EXPECT_EQ(Instruments(1).Number, first.Number);
    EXPECT_EQ(Instruments(2).Number, second.Number);
}

TEST_F(ShowPresetTest, DmxInputFramesDriveTheUnitsOfTheirUniverse) {
    MemoryDmxBackEnd memory;
    DmxBackEnd* previous = SetDmxBackEnd(&memory);
    Dmx().DmxHandle = OpenUniverse(1, kDmxModeRead, {});
    Dmx().DmxInputOn = -1;
    Dmx().DmxMode = kDmxSourceUniverse;
    Dmx().DmxUniverse = 1;
    Instruments(lamp).DMXUniverse(3) = "2";  // dimmer 43 is on universe 2
    MemoryDmxBackEnd::Frame frame{};
    frame[42] = 255;   // address 43: on universe 1 this is no circuit of the lamp
    frame[104] = 200;  // the head's intensity
    memory.SetIncoming(1, frame);
    CueList(0).Selected(4) = -1;
    DmxInputTick();
    EXPECT_EQ(Instruments(lamp).BeamOn, 0) << "the circuit of universe 2 is not read";
    EXPECT_EQ(Instruments(head).BeamOn, -1);
    EXPECT_EQ(CueList(0).Levels(105), 200) << "the live cue takes the frame";
    EXPECT_EQ(CueList(0).Selected(4), -1) << "and keeps its selection";
    frame[41] = 90;  // dimmer 42
    memory.SetIncoming(1, frame);
    DmxInputTick();
    EXPECT_EQ(Instruments(lamp).BeamOn, -1);
    EXPECT_EQ(Instruments(lamp).Intensity, 90);
    // A failing read: one message, and input stops.
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    memory.ReadsBeforeFailure = 3;
    DmxInputTick();
    EXPECT_EQ(Dmx().DmxMode, kDmxSourceNone);
    DmxInputTick();  // no more reads, no more messages
    EXPECT_EQ(ui.Prompts().size(), 1u);
    SetDmxBackEnd(previous);
    ResetDmxState();
}

}  // namespace
