// A click in the 3D view: the item its node shows, and what the click then does.
#include "cad/tools/pick3d_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/placing/attributewindows.h"
#include "cad/placing/placementstate.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

// The registered hooks write a kind and an index into opened_ in place of showing a window, so a
// test reads which window a click reached and in what order. TearDown must hand back previous_,
// since the lambdas capture this fixture object and would outlive it.
class Pick3DTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        Instruments.ReDim(0, 3);
        for (int32_t i = 1; i <= 3; ++i) {
            // Index3D runs from 11 to 13 while the table index runs from 1 to 3, so a lookup that
            // mixes up the two fails: FX12 has to give unit 2.
            Instruments(i).Index3D = 10 + i;
            Instruments(i).Page = 1;
        }
        LightingPositions.ReDim(0, 2);
        LineItems.ReDim(0, 2);
        SymbolPlacements.ReDim(0, 1);
        AttributeWindowHooks hooks;
        hooks.LoadInstrumentAttributeForm = [this](int32_t i) {
            opened_.push_back("unit " + std::to_string(i));
        };
        hooks.LoadLineAttributeForm = [this](int32_t i) {
            opened_.push_back("line " + std::to_string(i));
        };
        hooks.LoadSymbolAttributeForm = [this](int32_t i) {
            opened_.push_back("symbol " + std::to_string(i));
        };
        previous_ = SetAttributeWindowHooks(hooks);
    }
    void TearDown() override {
        SetAttributeWindowHooks(previous_);
        ResetProgramState();
    }
    std::vector<std::string> opened_;
    AttributeWindowHooks previous_;
};

// Two kinds of miss are told apart. An FX name whose number matches no Index3D, or that has no
// number, gives -1, while LX and LIx keep their kind and give 0. The names that stand for no item
// give kPick3DNone and -1.
TEST_F(Pick3DTest, TheNodesNameTellsTheItem) {
    struct Case {
        const char* name;
        int16_t kind;
        int32_t number;
    } cases[] = {
        {"FX12", kPick3DInstrument, 2},  // the unit whose Index3D is 12, whatever its index
        {"FX99", kPick3DInstrument, -1}, {"FX", kPick3DInstrument, -1}, {"LX2", kPick3DPosition, 2},
        {"LX", kPick3DPosition, 0},      {"LI7", kPick3DLine, 7},       {"GR1", kPick3DSymbol, 1},
        {"Ruler1", kPick3DRuler, 1},     {"Ruler12", kPick3DRuler, 12}, {"DB3", kPick3DDistro, 3},
        {"GP1", kPick3DGrip, 1},         {"DC1", kPick3DCable, 1},      {"Floor", kPick3DNone, -1},
        {"Grid", kPick3DNone, -1},       {"Origin", kPick3DNone, -1},   {"LIx", kPick3DLine, 0},
    };
    for (const Case& c : cases) {
        const Pick3D pick = Describe3DPick(c.name);
        EXPECT_EQ(pick.kind, c.kind) << c.name;
        EXPECT_EQ(pick.number, c.number) << c.name;
    }
}

TEST_F(Pick3DTest, AClickOpensTheItemsWindowUnlessTheViewerOrANavigationHoldsIt) {
    ScriptedUi ui;
    Handle3DPick("FX13");
    Handle3DPick("LI2");
    Handle3DPick("GR1");
    Handle3DPick("Floor");
    Handle3DPick("LX");
    // Five picks leave three entries: Floor has no kind, and LX yields number 0, which opens
    // nothing.
    EXPECT_EQ(opened_, (std::vector<std::string>{"unit 3", "line 2", "symbol 1"}));
    EXPECT_EQ(CurrentInstrument, 3);
    // While the view is being navigated, and in the viewer, clicks open nothing.
    Handle3DCodeEvent(2);
    Handle3DPick("LI1");
    Handle3DCodeEvent(0);
    ViewerMode = -1;
    Handle3DPick("LI1");
    ViewerMode = 0;
    EXPECT_EQ(opened_.size(), 3u);
    // The name that was ignored twice now opens its window, which shows that the navigation event
    // and ViewerMode had held it back.
    Handle3DPick("LI1");
    EXPECT_EQ(opened_.back(), "line 1");
}

TEST_F(Pick3DTest, RulersDistrosGripAndCablesOpenTheirWindows) {
    ScriptedUi ui;
    Rulers.ReDim(0, 2);
    Distros.ReDim(0, 1);
    GripItems.ReDim(0, 1);
    Cables.ReDim(0, 1);
    // Starting from the registered set keeps the three hooks of SetUp in place.
    AttributeWindowHooks hooks = RegisteredAttributeWindowHooks();
    hooks.LoadRulerAttributeForm = [this](int32_t i) {
        opened_.push_back("ruler " + std::to_string(i));
    };
    hooks.LoadCableAttributeForm = [this](int32_t i) {
        opened_.push_back("cable " + std::to_string(i));
    };
    SetAttributeWindowHooks(hooks);
    PlacementWindowHooks placing;
    placing.LoadDistroAttributeForm = [this](int32_t i) {
        opened_.push_back("distro " + std::to_string(i));
    };
    placing.LoadGripAttributeForm = [this](int32_t i) {
        opened_.push_back("grip " + std::to_string(i));
    };
    // TearDown restores the attribute hooks but not these, so the test has to put kept back itself
    // before it ends.
    const PlacementWindowHooks kept = SetPlacementWindowHooks(placing);
    for (const char* name : {"Ruler2", "DB1", "GP1", "DC1"}) Handle3DPick(name);
    // A body with no item behind it opens nothing.
    for (const char* name : {"Ruler3", "DB2", "GP0", "DC9", "Origin", "Grid"}) Handle3DPick(name);
    SetPlacementWindowHooks(kept);
    EXPECT_EQ(opened_, (std::vector<std::string>{"ruler 2", "distro 1", "grip 1", "cable 1"}));
}

TEST_F(Pick3DTest, TheBeamToolSwitchesALitBeamOffWithoutAWindow) {
    ScriptedUi ui;
    DrawTool = kDrawBeam;
    EditTool = 0;
    Instruments(1).BeamOn = -1;
    Instruments(1).Intensity = 200;
    Handle3DPick("FX11");
    EXPECT_EQ(Instruments(1).BeamOn, 0);
    EXPECT_EQ(Instruments(1).Intensity, 0);
    EXPECT_TRUE(opened_.empty());
}

}  // namespace
