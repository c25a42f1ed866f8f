// A control channel brought to a level: which units it reaches, their beam switches, the plan
// beams drawn and taken off, the 3D view, and the elevations redrawn.
#include "cues/channellevel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cad/unit_tools_testing.h"
#include "cues/dmxstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "platform/dmx/memorydmx.h"

namespace {

using unittools::AddUnit;
using unittools::ToolTest;

class ChannelLevelTest : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        FixtureTypes(1).NumCircuits = 2;
        FixtureTypes(1).MinLevel = 10;
        FixtureTypes(2).ChDimmer = 5;
        FixtureTypes(2).MinLevel = 0;
    }
    static int32_t Conventional(const std::string& first, const std::string& second) {
        const int32_t i = AddUnit(10, 10);
        Instruments(i).ChannelNumber(1) = first;
        Instruments(i).ChannelNumber(2) = second;
        Instruments(i).FocusX = 200;
        return i;
    }
    static int32_t Automated(int16_t address) {
        const int32_t i = AddUnit(20, 20);
        Instruments(i).Type = VariantValue(2);
        Instruments(i).Automated = 2;
        Instruments(i).DMXAssign = address;
        return i;
    }
    int FocusLinesFrom(float x) const {
        int n = 0;
        for (const SurfaceRecord& r : plan.Records())
            n += r.op == SurfaceOp::Line && r.x1 == x && r.y1 == 10 && r.x2 == 200;
        return n;
    }
};

TEST_F(ChannelLevelTest, TheLevelReachesEveryUnitOnTheChannelAndNoOther) {
    const struct {
        const char* what;
        bool automated;
        std::string first, second;
        int16_t address;
        bool reached;
    } cases[] = {
        {"first circuit", false, "12", "", 0, true},
        {"second circuit", false, "3", "12", 0, true},
        {"a zero in front", false, "012", "", 0, false},
        {"a trailing blank", false, "12 ", "", 0, false},
        {"dimmer channel at address 7 + 5", true, "", "", 7, true},
        {"another address", true, "", "", 8, false},
    };
    for (const auto& c : cases) {
        SetUp();
        const int32_t i = c.automated ? Automated(c.address) : Conventional(c.first, c.second);
        ApplyDmxChannelLevel(" 12 ", 200);
        EXPECT_EQ(Instruments(i).Intensity, c.reached ? 200 : 0) << c.what;
        EXPECT_EQ(Instruments(i).BeamOn, c.reached ? -1 : 0) << c.what;
    }
}

TEST_F(ChannelLevelTest, TheBeamFollowsTheLeastLevelOnThePlanAndIn3D) {
    threeD = true;
    const int32_t i = Conventional("12", "");
    ApplyDmxChannelLevel("12", 10);  // not above the type's least level
    EXPECT_EQ(Instruments(i).BeamOn, 0);
    EXPECT_EQ(Instruments(i).Intensity, 10);
    EXPECT_EQ(FocusLinesFrom(10), 0);
    ApplyDmxChannelLevel("12", 11);
    EXPECT_EQ(Instruments(i).BeamOn, -1);
    EXPECT_EQ(FocusLinesFrom(10), 1) << "the beam drawn once when it comes on";
    ApplyDmxChannelLevel("12", 100);
    EXPECT_EQ(FocusLinesFrom(10), 1) << "a lit beam is not drawn again";
    ApplyDmxChannelLevel("12", 0);
    EXPECT_EQ(Instruments(i).BeamOn, 0);
    EXPECT_EQ(FocusLinesFrom(10), 2) << "and taken off when it goes out";
    ASSERT_FALSE(calls3D.empty());
    EXPECT_EQ(calls3D.back().routine, "SetFixture3DAttribute");
    EXPECT_EQ(calls3D.back().value, 0);
    // An empty channel names none.
    const int32_t blank = Conventional("", "");
    ApplyDmxChannelLevel("", 255);
    EXPECT_EQ(Instruments(blank).Intensity, 0);
}

// A moving head at 100: dimmer offset 5, pan at the start address, tilt at 102, iris at 103,
// pan 540 and tilt 270 degrees; hung at 20 ft with no arm length set (12 in.).
class MovingLevelTest : public ChannelLevelTest {
  protected:
    void SetUp() override {
        ChannelLevelTest::SetUp();
        FixtureType& head = FixtureTypes(2);
        head.ChPan(0) = 0;
        head.ChTilt(0) = 2;
        head.ChIris = 3;
        head.PAN = 540;
        head.TILT = 270;
        head.AngleFMax = 30;
        CueList.ReDim(0, 1);
        unit = Automated(100);
        Instruments(unit).Trim = 20;
        Instruments(unit).Orientation = 90;
    }
    int32_t unit = 0;
};

TEST_F(MovingLevelTest, PanAndTiltAimTheFixtureOverTheirFullRange) {
    // The beam starts 19 ft up (20 ft less the arm of 12 in.) and its focus point lies a throw
    // of that length away, wherever it is aimed.
    auto throwLength = [this] {
        const Instrument& u = Instruments(unit);
        return std::hypot(u.FocusX - 20.0f, u.FocusY - 20.0f, u.FocusZ * 12.0f - 228.0f);
    };
    ApplyDmxChannelLevel("102", 170);
    EXPECT_EQ(CueList(0).Levels(102), 170) << "the live cue holds the tilt";
    EXPECT_NEAR(throwLength(), 228.0f, 0.5f);
    const float tiltedX = Instruments(unit).FocusX, tiltedZ = Instruments(unit).FocusZ;
    ApplyDmxChannelLevel("102", 85);
    EXPECT_NEAR(throwLength(), 228.0f, 0.5f);
    EXPECT_TRUE(Instruments(unit).FocusX != tiltedX || Instruments(unit).FocusZ != tiltedZ)
        << "the tilt moved the aim";
    // The range counts 256 steps, 128 its middle: levels 1 and 255 lie one step inside either
    // end, and with a pan range of 540 degrees they point at -267.9 and +267.9 degrees, the one
    // aim the mirror image of the other (a range of 255 steps would take 255 to the very end,
    // its focus 6 in. off the mirror).
    ApplyDmxChannelLevel("100", 255);
    const float endX = Instruments(unit).FocusX, endY = Instruments(unit).FocusY,
                endZ = Instruments(unit).FocusZ;
    ApplyDmxChannelLevel("100", 1);
    EXPECT_NEAR(Instruments(unit).FocusX, endX, 0.5f);
    EXPECT_NEAR(Instruments(unit).FocusY - 20.0f, -(endY - 20.0f), 0.5f);
    EXPECT_GT(std::abs(endY - 20.0f), 100.0f) << "pan turned the beam well to the side";
    EXPECT_NEAR(Instruments(unit).FocusZ, endZ, 0.02f);
    ApplyDmxChannelLevel("100", 128);
    EXPECT_GT(std::hypot(Instruments(unit).FocusX - endX, Instruments(unit).FocusY - endY,
                         (Instruments(unit).FocusZ - endZ) * 12.0f),
              50.0f)
        << "the middle of the range points elsewhere";
    EXPECT_EQ(Instruments(unit).Intensity, 0) << "pan and tilt are no intensity";
}

TEST_F(MovingLevelTest, IntensityIrisAndTheKindWithoutPanAndTilt) {
    threeD = true;
    ApplyDmxChannelLevel("105", 200);
    EXPECT_EQ(Instruments(unit).Intensity, 200);
    EXPECT_EQ(Instruments(unit).BeamOn, -1);
    ApplyDmxChannelLevel("103", 255);
    ASSERT_FALSE(calls3D.empty());
    EXPECT_EQ(calls3D.back().attribute, kFixture3DBeamAngle);
    EXPECT_EQ(calls3D.back().value, 30) << "the type's field angle at full";
    // A type whose iris offset is 0 has no iris: the start address is pan, nothing else.
    FixtureTypes(2).ChIris = 0;
    calls3D.clear();
    ApplyDmxChannelLevel("100", 64);
    for (const Node3DCall& c : calls3D) EXPECT_NE(c.attribute, kFixture3DBeamAngle);
    // Kind 3 takes no pan or tilt.
    Instruments(unit).Automated = 3;
    const float x = Instruments(unit).FocusX;
    ApplyDmxChannelLevel("102", 0);
    EXPECT_EQ(Instruments(unit).FocusX, x);
    EXPECT_EQ(CueList(0).Levels(102), 0);
}

TEST_F(MovingLevelTest, AColourMixerWithoutADimmerTakesItsLargestColour) {
    threeD = true;
    FixtureType& mixer = FixtureTypes(2);
    mixer.ChDimmer = 0;
    mixer.ChCyan = 6;
    mixer.ChYellow = 7;
    mixer.ChMagenta = 8;
    CueList(0).Levels(106) = 40;
    CueList(0).Levels(107) = 200;
    CueList(0).Levels(108) = 90;
    ApplyDmxChannelLevel("108", 100);
    EXPECT_EQ(Instruments(unit).Intensity, 200);
    // The colour applied counts with its new level; the others with their live levels (the
    // caller stores a level after applying it, so magenta is still 90).
    ApplyDmxChannelLevel("107", 10);
    EXPECT_EQ(Instruments(unit).Intensity, 90);
    CueList(0).Levels(108) = 30;
    ApplyDmxChannelLevel("107", 10);
    EXPECT_EQ(Instruments(unit).Intensity, 40);
}

TEST(MaxListValueTest, TheLargestNumberOfAList) {
    const struct {
        const char* list;
        int16_t expected;
    } cases[] = {{"3,10,7", 10}, {"5,abc", 5}, {"2.5", 2}, {"3.5", 4}, {"-4,,-2", 0}};
    for (const auto& c : cases) EXPECT_EQ(MaxListValue(c.list), c.expected) << c.list;
    EXPECT_THROW(MaxListValue(""), VbError);
}

TEST_F(ChannelLevelTest, SingleInstrumentsGoToTheirLegacyDimmerOnlyWhenAsked) {
    MemoryDmxBackEnd memory;
    DmxBackEnd* previous = SetDmxBackEnd(&memory);
    ResetDmxState();
    Dmx().DmxHandle = OpenUniverse(1, kDmxModeWrite, {});
    Dmx().DmxOutputOn = -1;
    const int32_t i = Conventional("1", "");
    Instruments(i).LegacyDimmer = 12;
    Instruments(i).BeamOn = -1;
    SendInstrumentDmxLevel(i);
    EXPECT_EQ(memory.SentFrames(1), 0) << "off until the single sends are switched on";
    Dmx().DmxInstrumentOutputOn = -1;
    SendInstrumentDmxLevel(i);
    EXPECT_EQ(memory.Sent(1)[11], 200);
    Instruments(i).LegacyDimmer = 0;
    SendInstrumentDmxLevel(i);
    EXPECT_EQ(memory.SentFrames(1), 1) << "dimmer 0 sends nothing";
    ResetDmxState();
    SetDmxBackEnd(previous);
}

}  // namespace
