// A designer sets the next items' defaults by clicking rows of the attribute panel, answering
// its prompts, then places the items with the mouse: each item carries what was typed, as the
// prompt converted and limited it.
#include <QTableWidget>

#include "attributes/propertygrid_rows.h"
#include "cad/picking/pickstate.h"
#include "cad/tools/drawtools.h"
#include "model/currentstate.h"
#include "model/plot_lines.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "plot_scenario_design.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"

namespace {

using plotscenario::ScenarioTest;

int32_t Count(const auto& table) {
    return table.IsCreated() ? table.UBound() : 0;
}

class PanelDefaultsScenario : public ScenarioTest {
  protected:
    // Clicks row `row` of the panel and answers its input box with `reply`.
    void Answer(frmCAD& cad, int row, const char* reply) {
        ScriptedUi ui;
        ui.AnswerInputBox(reply);
        plotclicks::ClickPanelRow(cad, row);
        EXPECT_EQ(ui.Prompts().size(), 1U) << "row " << row << " reply " << reply;
    }
    void AnswerPosition(frmCAD& cad, int16_t kind, PositionRow row, const char* reply) {
        const int16_t index = PositionRowIndex(kind, row);
        ASSERT_GE(index, 0);
        Answer(cad, index, reply);
    }
    QString RowText(frmCAD& cad, int row) { return cad.PropertyGrid->item(row, 0)->text(); }
};

TEST_F(PanelDefaultsScenario, RiggingDefaultsTypedInThePanelGoToThePlacedPositions) {
    frmCAD* cad = LoadScenario();
    ASSERT_NE(cad, nullptr);

    // A pipe: its name, a rotation of 725 (kept as 5) and a trim of 18.5 ft.
    cad->mnuStylePositions_Click(kRigPipe);
    AnswerPosition(*cad, kRigPipe, PositionRow::Name, "FOH");
    AnswerPosition(*cad, kRigPipe, PositionRow::Rotation, "725");
    AnswerPosition(*cad, kRigPipe, PositionRow::TrimHeight, "18.5");
    EXPECT_NE(RowText(*cad, PositionRowIndex(kRigPipe, PositionRow::Name)).indexOf("FOH"), -1)
        << "the panel filled again";
    MoveAndClick(204, 216);
    ASSERT_EQ(Count(LightingPositions), 1);
    EXPECT_EQ(LightingPositions(1).Name, "FOH");
    EXPECT_EQ(LightingPositions(1).Orientation, 5);
    EXPECT_FLOAT_EQ(LightingPositions(1).TrimL, 18.5F);
    EXPECT_FLOAT_EQ(LightingPositions(1).TrimR, 18.5F);

    // A ladder: 101 cross pipes is beyond the count, which becomes 1.
    cad->mnuStylePositions_Click(kRigLadder);
    PlotTables().PositionTypes(kRigLadder).Number = 4;
    AnswerPosition(*cad, kRigLadder, PositionRow::CrossPipes, "101");
    MoveAndClick(84, 312);
    MoveTo(84, 384, 4);
    ClickAt(84, 384);
    ASSERT_EQ(Count(LightingPositions), 2);
    EXPECT_EQ(LightingPositions(2).Type, kRigLadder);
    EXPECT_EQ(LightingPositions(2).NumberPipes, 1);

    // A truss: a curve of 90 degrees runs from 135 to 225.
    cad->mnuStylePositions_Click(kRigTruss);
    AnswerPosition(*cad, kRigTruss, PositionRow::DegreeOfCurve, "90");
    EXPECT_FLOAT_EQ(PlotTables().PositionTypes(kRigTruss).AngleStart, 135.0F);
    EXPECT_FLOAT_EQ(PlotTables().PositionTypes(kRigTruss).AngleEnd, 225.0F);

    // A pre-rigged pipe with three units: rack 600 is kept as the highest rack, 512, and the
    // units' circuits are named from the cable and the rack.
    cad->mnuStylePositions_Click(kRigPipePreRigged);
    AnswerPosition(*cad, kRigPipePreRigged, PositionRow::Instruments, "3");
    AnswerPosition(*cad, kRigPipePreRigged, PositionRow::Cable, "C");
    AnswerPosition(*cad, kRigPipePreRigged, PositionRow::Rack, "600");
    EXPECT_EQ(DimmerRackNumber, 512);
    const int32_t unitsBefore = Count(Instruments);
    MoveAndClick(540, 312);
    ASSERT_EQ(Count(LightingPositions), 3);
    ASSERT_EQ(Count(Instruments), unitsBefore + 3);
    for (int32_t k = 1; k <= 3; ++k)
        EXPECT_EQ(Instruments(unitsBefore + k).CircuitNumber(1), "C512-" + std::to_string(k));

    cad->RedrawViews();
    SaveTestImage(cad->PlotPicture->surface().Image(), "panel_defaults_rigging_placed");
}

// A pipe length, radius or width typed in the panel that lies beyond the drawing (10^7 feet, or
// 1e39) is refused with one message naming it; the default stays, and the next pipe placed has
// the length it had.
TEST_F(PanelDefaultsScenario, ASizeBeyondTheDrawingTypedInThePanelIsRefused) {
    frmCAD* cad = LoadScenario();
    ASSERT_NE(cad, nullptr);
    cad->mnuStylePositions_Click(kRigPipe);
    const PositionType before = PlotTables().PositionTypes(kRigPipe);
    const struct {
        PositionRow row;
        const char* reply;
        const char* says;
    } cases[] = {
        {PositionRow::Length, "10000000", "The length (10000000 feet) is beyond the drawing"},
        {PositionRow::Length, "1e39", "The length (1E+39 feet) is beyond the drawing"},
        {PositionRow::Radius, "-10000000", "The radius (-10000000 feet) is beyond the drawing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        const int16_t index = PositionRowIndex(kRigPipe, c.row);
        ASSERT_GE(index, 0);
        ScriptedUi ui;
        ui.AnswerInputBox(c.reply);
        ui.AnswerMessageBox(vbOK);
        plotclicks::ClickPanelRow(*cad, index);
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text.rfind(c.says, 0), 0u) << ui.Prompts()[1].text;
        EXPECT_FLOAT_EQ(PlotTables().PositionTypes(kRigPipe).Length, before.Length);
        EXPECT_FLOAT_EQ(PlotTables().PositionTypes(kRigPipe).Radius, before.Radius);
    }
    MoveAndClick(204, 216);
    ASSERT_EQ(Count(LightingPositions), 1);
    EXPECT_FLOAT_EQ(LightingPositions(1).Length, before.Length);
    // The ruler tool's length the same way.
    cad->mnuDrawTool_Click(kDrawRuler);
    const float ruler = DefaultRulerLength;
    ScriptedUi ui;
    ui.AnswerInputBox("10000000");
    ui.AnswerMessageBox(vbOK);
    plotclicks::ClickPanelRow(*cad, ruler_rows::Length);
    ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[1].text.rfind("The ruler length (10000000 feet) is beyond", 0), 0u)
        << ui.Prompts()[1].text;
    EXPECT_FLOAT_EQ(DefaultRulerLength, ruler);
}

TEST_F(PanelDefaultsScenario, ToolDefaultsSetInThePanelGoToThePlacedItems) {
    frmCAD* cad = LoadScenario();
    ASSERT_NE(cad, nullptr);
    cad->mnuStylePositions_Click(kRigPipe);
    MoveAndClick(204, 216);
    ASSERT_EQ(Count(LightingPositions), 1);

    // A unit: cross-section view switched by a click, focus height typed.
    cad->mnuDrawTool_Click(-1000);
    const int16_t section = DefaultViewXSection;
    plotclicks::ClickPanelRow(*cad, instrument_rows::CrossSection);
    EXPECT_EQ(DefaultViewXSection, static_cast<int16_t>(~section));
    Answer(*cad, instrument_rows::FocusHeight, "15");
    MoveAndClick(204, 216);
    ASSERT_EQ(Count(Instruments), 1);
    EXPECT_EQ(Instruments(1).ViewXSection, static_cast<int16_t>(~section));
    EXPECT_FLOAT_EQ(Instruments(1).FocusZ, 15.0F);

    // A distro: its label typed; a later cancelled prompt keeps it.
    cad->mnuDrawTool_Click(kDrawDistro);
    Answer(*cad, distro_rows::Label, "DIM A");
    {
        ScriptedUi ui;
        ui.CancelInputBox();
        plotclicks::ClickPanelRow(*cad, distro_rows::Label);
    }
    EXPECT_EQ(CurrentDistroLabel, "DIM A");
    MoveAndClick(396, 348);
    ASSERT_EQ(Count(Distros), 1);
    EXPECT_EQ(Distros(1).Label, "DIM A");

    // A text turned -30 degrees, kept as 330.
    cad->mnuDrawTool_Click(kDrawText);
    Answer(*cad, text_rows::Rotation, "-30");
    {
        ScriptedUi ui;
        ui.AnswerInputBox("DOWNSTAGE");
        MoveAndClick(348, 600);
    }
    ASSERT_EQ(Count(TextItems), 1);
    EXPECT_EQ(TextItems(1).Rotation, 330);

    // In metric, a line height of 96 units is proposed as 2.44 m; 3 m is kept as 118.1088
    // units, and the next line drawn stands at that height.
    MeasureSystem = 2;
    cad->mnuDrawTool_Click(kDrawLine);
    DefaultLineHeight = 96;
    {
        ScriptedUi ui;
        ui.AnswerInputBox("3");
        plotclicks::ClickPanelRow(*cad, line_rows::Height);
        ASSERT_EQ(ui.Prompts().size(), 1U);
        EXPECT_EQ(ui.Prompts()[0].defaultText, "2.44");
        EXPECT_EQ(ui.Prompts()[0].text, "Enter height in meters from the floor:");
    }
    EXPECT_FLOAT_EQ(DefaultLineHeight, 118.1088F);
    const int32_t linesBefore = Count(LineItems);
    MoveAndClick(36, 456);
    MoveAndClick(132, 456);
    RightClickAt(132, 456);
    ASSERT_EQ(Count(LineItems), linesBefore + 1);
    EXPECT_FLOAT_EQ(LineItems(linesBefore + 1).Height, 118.1088F);

    cad->RedrawViews();
    SaveTestImage(frame->grab().toImage(), "panel_defaults_items_placed");
}

}  // namespace
