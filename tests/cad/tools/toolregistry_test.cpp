// The registry of the plan's tools: one object for every tool code, found by the code the window
// runs, and the same handlers as the switches it replaced (tool bar buttons, layers, the right
// button's result without a step in progress).
#include "cad/tools/toolregistry.h"

#include <gtest/gtest.h>

#include <map>

#include "cad/tools/toolselect.h"
#include "model/sheets_layers.h"
#include "shell/programstate.h"

namespace {

constexpr int16_t kDrawCodes[] = {
    kDrawInstrument, kDrawPosition, kDrawDistro,    kDrawCable,  kDrawBeam,    kDrawFocus,
    kDrawText,       kDrawLine,     kDrawRectangle, kDrawCircle, kDrawEllipse, kDrawArc,
    kDrawSymbol,     kDrawRuler,    kDrawImage,     kDrawLegend, kDrawGrip,    kDrawPolyline};
constexpr int16_t kEditCodes[] = {kViewToolOrigin,
                                  kViewToolSheetCentre,
                                  kViewToolZoomCentre,
                                  kViewToolPan,
                                  kToolDelete,
                                  kToolMove,
                                  kToolAttributes,
                                  kToolStretch,
                                  kToolCopy,
                                  kToolRotate,
                                  kToolSelectWindow,
                                  kToolRenumber,
                                  kToolAssignGel,
                                  kToolAssignChannel,
                                  kToolAssignDimmer,
                                  kToolAssignCircuit,
                                  kToolAddPositionToGroup,
                                  kToolExplodeGroup,
                                  kToolChangeGel,
                                  kToolAssignGobo,
                                  kToolChangeGobo};

// How many registered objects carry each code.
std::map<int16_t, int> CodeCounts(std::span<const PlotTool* const> tools) {
    std::map<int16_t, int> counts;
    for (const PlotTool* tool : tools) ++counts[tool->Code()];
    return counts;
}

TEST(ToolRegistry, EveryCodeHasExactlyOneTool) {
    const auto draw = CodeCounts(RegisteredDrawTools());
    const auto edit = CodeCounts(RegisteredEditTools());
    EXPECT_EQ(draw.size(), std::size(kDrawCodes)) << "a draw tool object without its code";
    EXPECT_EQ(edit.size(), std::size(kEditCodes)) << "an edit tool object without its code";
    for (int16_t code : kDrawCodes) {
        EXPECT_EQ(draw.count(code) ? draw.at(code) : 0, 1) << "draw tool " << code;
        ASSERT_NE(FindDrawTool(code), nullptr) << code;
        EXPECT_EQ(FindDrawTool(code)->Code(), code);
        EXPECT_EQ(RunningTool(kToolDraw, code), FindDrawTool(code));
    }
    for (int16_t code : kEditCodes) {
        EXPECT_EQ(edit.count(code) ? edit.at(code) : 0, 1) << "edit tool " << code;
        ASSERT_NE(FindEditTool(code), nullptr) << code;
        EXPECT_EQ(FindEditTool(code)->Code(), code);
        EXPECT_EQ(RunningTool(code, kDrawRuler), FindEditTool(code)) << "the edit tool wins";
    }
}

TEST(ToolRegistry, FindsByTheCodeTheWindowRuns) {
    // The focus tool runs as -5 while it places a moving fixture's focus.
    EXPECT_EQ(FindDrawTool(-kDrawFocus), FindDrawTool(kDrawFocus));
    // Codes without a tool: the dispatcher says "Drawing Tool Undefined" or does nothing.
    for (int16_t code : {int16_t{18}, int16_t{99}}) EXPECT_EQ(FindDrawTool(code), nullptr) << code;
    for (int16_t code : {int16_t{0}, int16_t{6}, int16_t{7}, int16_t{11}, int16_t{21}, int16_t{-5}})
        EXPECT_EQ(FindEditTool(code), nullptr) << code;
}

TEST(ToolRegistry, ToolsCarryTheirButtonsAndLayers) {
    ResetProgramState();
    DefaultLayerInst = 3, DefaultLayerPipe = 4, DefaultLayerDistro = 5;
    DefaultLayerLegend = 6, DefaultLayerGrip = 7;
    const struct {
        int16_t tool, button, layer;
    } cases[] = {{kDrawInstrument, 24, 3}, {kDrawPosition, 25, 4}, {kDrawCable, 27, 5},
                 {kDrawText, 31, 0},       {kDrawRuler, 37, 0},    {kDrawSymbol, 38, 0},
                 {kDrawLegend, 40, 6},     {kDrawGrip, 0, 7},      {kDrawPolyline, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DrawToolButton(c.tool), c.button) << c.tool;
        EXPECT_EQ(DrawToolLayer(c.tool), c.layer) << c.tool;
    }
    EXPECT_EQ(EditToolButton(kToolSelectWindow), 7);
    EXPECT_EQ(EditToolButton(kToolRotate), 13);
    EXPECT_EQ(EditToolButton(kToolRenumber), 0);
}

// A probe in place of the ruler tool: the registry hands it every lookup of the code, and the
// registered tool comes back when the probe is taken out.
class Probe final : public DrawToolObject {
  public:
    int16_t Code() const override { return kDrawRuler; }
};

TEST(ToolRegistry, AReplacementStandsInForItsCodeOnly) {
    const PlotTool* ruler = FindDrawTool(kDrawRuler);
    const Probe probe;
    EXPECT_EQ(ReplaceDrawTool(&probe), nullptr);
    EXPECT_EQ(FindDrawTool(kDrawRuler), &probe);
    EXPECT_NE(FindDrawTool(kDrawText), &probe);
    EXPECT_EQ(ReplaceDrawTool(nullptr), &probe);
    EXPECT_EQ(FindDrawTool(kDrawRuler), ruler);
}

}  // namespace
