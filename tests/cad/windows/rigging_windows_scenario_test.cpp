// A designer reaches the lighting-position, ruler, text and rigging defaults windows the way the
// program offers them: the Attributes tool on a pipe (its OK turns the pipe and its units on the
// plan), the placing tools with "Prompt for Attributes on Add", and the Inventory menu.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/plot_tables.h"
#include "model/positiontypes.h"
#include "platform/ui/userinterface.h"
#include "plot_scenario_design.h"
#include "storage/plotfile.h"
#include "testing/modal_dialogs.h"
#include "testing/record_diff.h"
#include "testing/test_images.h"
#include "ui/attributes/RulerAttr.h"
#include "ui/attributes/TextAttr.h"
#include "ui/attributes/frmHolderAttr.h"
#include "ui/attributes/frmPipeSettings.h"
#include "ui/storage/frmFileSaveAs.h"

namespace {

using plotscenario::ScenarioTest;

class RiggingWindowsScenarioTest : public ScenarioTest {
  protected:
    // A pipe at y = 300 from x = 288 to 528 with units at 360 and 456.
    frmCAD* LoadPipeWithUnits() {
        frmCAD* cad = LoadScenario();
        if (cad == nullptr) return nullptr;
        DrawPipeWithUnits(*cad, {360, 456});
        EXPECT_EQ(LightingPositions.UBound(), 1);
        EXPECT_EQ(Instruments.UBound(), 2);
        return cad;
    }
};

TEST_F(RiggingWindowsScenarioTest, AttributesToolTurnsAPipeAndItsUnitsOnThePlan) {
    frmCAD* cad = LoadPipeWithUnits();
    ASSERT_NE(cad, nullptr);
    const LightingPosition pipe = LightingPositions(1);
    const Instrument a = Instruments(1), b = Instruments(2);
    cad->EditTool_Click(3);
    bool shown = false;
    WhenModalShows<frmHolderAttr>("frmHolderAttr", [&](frmHolderAttr& w) {
        shown = true;
        EXPECT_EQ(w.PipeName->text().toStdString(), pipe.Name);
        EXPECT_EQ(w.AngleMark(), "0");
        w.PipeAngle->setEditText("90");
        EXPECT_EQ(w.AngleMark(), "-1");
        EXPECT_EQ(w.WorkingRecord().Orientation, 90) << "the preview follows the angle";
        SaveTestImage(w.grab().toImage(), "frmHolderAttr_turned_pipe");
        w.OKHolderAttr->click();
    });
    MoveAndClick(300, 300);
    ASSERT_TRUE(shown);
    EXPECT_EQ(LightingPositions(1).Orientation, 90);
    for (const auto& [i, before] : {std::pair{1, a}, std::pair{2, b}}) {
        // Turned by 90 degrees about the pipe's start point, and given its angle.
        EXPECT_NEAR(Instruments(i).X, pipe.X - (before.Y - pipe.Y), 0.01);
        EXPECT_NEAR(Instruments(i).Y, pipe.Y + (before.X - pipe.X), 0.01);
        EXPECT_EQ(Instruments(i).Orientation, 90);
    }
    EXPECT_EQ(StrayPixels(*cad, "rigging_turned_pipe_stray"), 0)
        << "the plan shows the pipe and its units where a redraw puts them";
    SaveTestImage(cad->PlotPicture->surface().Image(), "rigging_turned_pipe_plan");
}

// The name label keeps its place at the pipe's end, whatever angle the window gives the pipe, and
// comes back to where it was when the pipe is turned back.
TEST_F(RiggingWindowsScenarioTest, TheNameLabelTurnsWithThePipe) {
    frmCAD* cad = LoadPipeWithUnits();
    ASSERT_NE(cad, nullptr);
    const LightingPosition start = LightingPositions(1);
    ASSERT_GT(std::hypot(start.LabelX - start.X, start.LabelY - start.Y), 100.0f)
        << "the label stands at the pipe's far end";
    cad->EditTool_Click(3);
    // The label's place when the pipe stands at `angle`, turned about the pipe's start.
    auto labelAt = [&](int angle) {
        const double a = angle * 3.14159265358979 / 180.0;
        const double dx = start.LabelX - start.X, dy = start.LabelY - start.Y;
        return std::pair{start.X + dx * std::cos(a) - dy * std::sin(a),
                         start.Y + dx * std::sin(a) + dy * std::cos(a)};
    };
    int shown = 0;  // the pipe's angle on the plan, for a click on it
    for (const int angle : {90, 180, 135, 270, 0}) {
        SCOPED_TRACE(angle);
        const double along = shown * 3.14159265358979 / 180.0;
        WhenModalShows<frmHolderAttr>("frmHolderAttr", [angle](frmHolderAttr& w) {
            w.PipeAngle->setEditText(QString::number(angle));
            w.OKHolderAttr->click();
        });
        MoveAndClick(static_cast<float>(start.X + 12 * std::cos(along)),
                     static_cast<float>(start.Y + 12 * std::sin(along)));
        ASSERT_EQ(LightingPositions(1).Orientation, angle);
        shown = angle;
        const auto [x, y] = labelAt(angle);
        EXPECT_NEAR(LightingPositions(1).LabelX, x, 0.05);
        EXPECT_NEAR(LightingPositions(1).LabelY, y, 0.05);
        EXPECT_NEAR(LightingPositions(1).X, start.X, 0.01);
        EXPECT_NEAR(LightingPositions(1).Y, start.Y, 0.01);
        EXPECT_EQ(StrayPixels(*cad, "rigging_turned_pipe_label_stray"), 0);
        if (angle == 90)
            SaveTestImage(cad->PlotPicture->surface().Image(), "rigging_turned_pipe_label");
    }
}

TEST_F(RiggingWindowsScenarioTest, CancelAndPlainOkLeaveThePipeAsItWas) {
    frmCAD* cad = LoadPipeWithUnits();
    ASSERT_NE(cad, nullptr);
    const LightingPosition pipe = LightingPositions(1);
    cad->EditTool_Click(3);
    for (bool ok : {false, true}) {
        WhenModalShows<frmHolderAttr>("frmHolderAttr", [ok](frmHolderAttr& w) {
            w.PipeLength->setText("55");  // edited, then cancelled
            if (ok) w.PipeLength->setText(w.PipeLength->text() == "55" ? "20.0" : "");
            (ok ? w.OKHolderAttr : w.CancelHolderAttr)->click();
        });
        MoveAndClick(300, 300);
        EXPECT_RECORD_EQ(LightingPositions(1), pipe, kLightingPositionKeys);
    }
}

TEST_F(RiggingWindowsScenarioTest, PlacingToolsOpenTheirWindowsWhenPromptIsOn) {
    frmCAD* cad = LoadScenario();
    ASSERT_NE(cad, nullptr);
    ATTRIBUTEPROMPT = -1;
    std::vector<std::string> opened;
    WhenModalShows<frmHolderAttr>("frmHolderAttr", [&](frmHolderAttr& w) {
        opened.push_back("position");
        EXPECT_TRUE(w.PipeParam[2]->isEnabled()) << "a pipe may be curved";
        EXPECT_FALSE(w.PipeParam[0]->isEnabled()) << "a pipe has no sides";
        w.CancelHolderAttr->click();
    });
    cad->mnuStylePositions_Click(kRigPipe);
    MoveAndClick(300, 200);
    WhenModalShows<RulerAttr>("RulerAttr", [&](RulerAttr& w) {
        opened.push_back("ruler");
        w.RulerAngle->setEditText("45");
        w.OK->click();
    });
    cad->mnuDrawTool_Click(kDrawRuler);
    MoveAndClick(300, 400);
    {
        ScriptedUi ui;
        ui.AnswerInputBox("SL");
        WhenModalShows<TextAttr>("TextAttr", [&](TextAttr& w) {
            opened.push_back("text");
            EXPECT_EQ(w.TextItemContents->text(), "SL");
            w.TextItemContents->setText("Stage Left");
            w.OK->click();
        });
        cad->mnuDrawTool_Click(kDrawText);
        MoveAndClick(500, 400);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"position", "ruler", "text"}));
    EXPECT_EQ(Rulers(Rulers.UBound()).Rotation, 45);
    EXPECT_EQ(TextItems(TextItems.UBound()).TextString, "Stage Left");
}

TEST_F(RiggingWindowsScenarioTest, InventoryMenuOpensTheRiggingDefaults) {
    frmCAD* cad = LoadScenario();
    ASSERT_NE(cad, nullptr);
    const auto before = PlotTables().PositionTypes;
    bool shown = false;
    WhenModalShows<frmPipeSettings>("frmPipeSettings", [&](frmPipeSettings& w) {
        shown = true;
        EXPECT_EQ(w.TabStrip1->count(), 6);
        EXPECT_EQ(w.FieldText("PipeParam(0)"), "20.0");
        w.SetFieldText("PipeParam(0)", "30");
        w.Cancel->click();
    });
    cad->Item("mnuFilePropPipe")->trigger();
    EXPECT_TRUE(shown);
    for (int16_t k = 1; k <= 6; ++k)
        EXPECT_RECORD_EQ(PlotTables().PositionTypes(k), before(k), kPositionTypeKeys);
}

TEST_F(RiggingWindowsScenarioTest, OpenAndOkInEveryWindowSavesTheSameFile) {
    frmCAD* cad = LoadPipeWithUnits();
    ASSERT_NE(cad, nullptr);
    cad->mnuDrawTool_Click(kDrawRuler);
    MoveAndClick(300, 460);
    {
        ScriptedUi ui;
        ui.AnswerInputBox("SR");
        cad->mnuDrawTool_Click(kDrawText);
        MoveAndClick(600, 480);
    }
    auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (int16_t system : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(system);
        MeasureSystem = system;
        const auto before = folder / ("before" + std::to_string(system) + ".ovd");
        const auto after = folder / ("after" + std::to_string(system) + ".ovd");
        ASSERT_EQ(OpenPlotFile(before.string(), 1, 2), 0);
        int shown = 0;
        cad->EditTool_Click(3);
        WhenModalShows<frmHolderAttr>("frmHolderAttr", [&](frmHolderAttr& w) {
            ++shown;
            w.OKHolderAttr->click();
        });
        MoveAndClick(300, 300);
        WhenModalShows<RulerAttr>("RulerAttr", [&](RulerAttr& w) {
            ++shown;
            w.OK->click();
        });
        MoveAndClick(300, 460);
        WhenModalShows<TextAttr>("TextAttr", [&](TextAttr& w) {
            ++shown;
            w.OK->click();
        });
        MoveAndClick(600, 480);
        WhenModalShows<frmPipeSettings>("frmPipeSettings", [&](frmPipeSettings& w) {
            ++shown;
            w.OK->click();
        });
        cad->Item("mnuFilePropPipe")->trigger();
        EXPECT_EQ(shown, 4);
        ASSERT_EQ(OpenPlotFile(after.string(), 1, 2), 0);
        const std::string was = read(before), now = read(after);
        const size_t at = static_cast<size_t>(
            std::mismatch(was.begin(), was.end(), now.begin(), now.end()).first - was.begin());
        EXPECT_TRUE(was == now) << "the design file changed near: "
                                << was.substr(at > 120 ? at - 120 : 0, 240);
    }
}

// Rigging defaults of 0 set in the rigging defaults window (a pipe hung at a trim of 0, a truss
// and a boom of no weight, a ladder's pipes at no spacing) stay 0 through File > Save and
// File > Open, in feet and in metres, and every other default stays as set: the file holds them,
// where a kind's value the file leaves out opens as the kind's built-in one. The truss kinds'
// built-in 0 sections, which the window does not show, open as 1, as a truss has one at least.
TEST_F(RiggingWindowsScenarioTest, RiggingDefaultsOfZeroStayZeroThroughSaveAndOpen) {
    frmCAD* cad = LoadScenario();
    ASSERT_NE(cad, nullptr);
    for (int16_t system : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(system == 1 ? "feet" : "metres");
        MeasureSystem = system;
        InitLightingPositionTypes();
        bool shown = false;
        WhenModalShows<frmPipeSettings>("frmPipeSettings", [&](frmPipeSettings& w) {
            shown = true;
            for (const char* field : {"PipeParam(2)", "TrussParam(3)", "LadderParam(1)",
                                      "BoomParam(4)", "TrussParam(4)"})
                w.SetFieldText(field, "0");
            w.OK->click();
        });
        cad->Item("mnuFilePropPipe")->trigger();
        ASSERT_TRUE(shown);
        const VbArray<PositionType> set = PlotTables().PositionTypes;
        EXPECT_EQ(set(kRigPipe).TrimL, 0.0f);
        EXPECT_EQ(set(kRigPipe).TrimR, 0.0f);
        EXPECT_EQ(set(kRigTruss).Weight, 0.0f);
        EXPECT_EQ(set(kRigTruss).TrimL, 0.0f);
        EXPECT_EQ(set(kRigLadder).Spaceing, 0.0f);
        EXPECT_EQ(set(kRigBoom).Weight, 0.0f);
        WhenModalShows<frmFileSaveAs>("frmFileSaveAs",
                                      [](frmFileSaveAs& w) { w.OKDisplay->click(); });
        cad->Item("mnuFileSave")->trigger();
        const std::string path = CurrentFileName;
        InitLightingPositionTypes();  // the built-in values, as in a program just started
        {
            ScriptedUi ui;
            ui.AnswerOpenDialog(path);
            cad->Item("mnuFileOpen")->trigger();
            for (const RecordedPrompt& p : ui.Prompts())
                EXPECT_NE(p.kind, PromptKind::MessageBox) << ui.PromptLog();
        }
        VbArray<PositionType> opened = set;
        for (const int16_t truss : {kRigTruss, kRigTrussPreRigged}) {
            ASSERT_EQ(opened(truss).Sections, 0);
            opened(truss).Sections = 1;
        }
        for (int16_t k = 1; k <= 10; ++k)
            EXPECT_RECORD_EQ(PlotTables().PositionTypes(k), opened(k), kPositionTypeKeys);
    }
}

}  // namespace
