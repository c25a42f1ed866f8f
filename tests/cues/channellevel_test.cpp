// A control channel brought to a level: which units it reaches, their beam switches, the plan
// beams drawn and taken off, the 3D view, and the elevations redrawn.
#include "cues/channellevel.h"

#include <gtest/gtest.h>

#include "cad/unit_tools_testing.h"
#include "model/library_fixtures.h"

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

}  // namespace
