// Closing the data editor: Yes writes the grid, re-sorts the units and marks the design changed;
// No and an editor opened and closed without edits leave the saved design as it was; Cancel
// keeps the window. And the four ways the user opens it: Edit > Data Editor, the tool bar
// button, and the Data Editor buttons of the instrument window and the report preview.
#include <QMdiSubWindow>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "dataedit/windows/dataedit_window.h"
#include "model/currentstate.h"
#include "render/redrawhooks.h"
#include "reports/reportrun.h"
#include "shell/toolbar.h"
#include "storage/plotfile.h"
#include "testing/modal_dialogs.h"
#include "testing/record_diff.h"
#include "ui/attributes/InstrumentAttr.h"
#include "ui/reports/PrintPreviewReport.h"
#include "ui/shell/frmMain.h"

namespace dataedittest {
namespace {

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The design file's text without the lines that change on every save (its save time).
std::string DesignText(const std::filesystem::path& path) {
    std::istringstream in(FileText(path));
    std::string line;
    std::string kept;
    while (std::getline(in, line))
        if (line.find("Date") == std::string::npos && line.find("Time") == std::string::npos)
            kept += line + "\n";
    return kept;
}

class DataEditCommit : public cadwindowtest::CadWindowTest {
  protected:
    // The small design saved from the start-up state (imperial or metric), then opened in the
    // drawing window through File > Open.
    frmCAD* OpenSmallDesign(int16_t measure) {
        FillSmallDesign();
        MeasureSystem = measure;
        DrawingCount = "1";
        DrawingSheets(1).Name = "Plot";
        design = folder / "small.ovd";
        EXPECT_EQ(OpenPlotFile(design.string(), 1, 2), 0);
        cadwindowtest::StartUpState();
        FileDirectory = folder.string();
        frmCAD* cad = OpenDesign(design.string());
        return cad;
    }
    // The design as it stands, saved beside the first.
    std::string SavedNow(const char* name) {
        const std::filesystem::path path = folder / name;
        EXPECT_EQ(OpenPlotFile(path.string(), 1, 2), 0);
        return DesignText(path);
    }
    int32_t UnitNamed(const std::string& number) {
        for (int32_t i = 1; i <= Instruments.UBound(); ++i)
            if (vb::Trim(Instruments(i).Number) == number && Instruments(i).Flag == 0) return i;
        ADD_FAILURE() << "no unit " << number;
        return 1;
    }
    std::filesystem::path design;
};

TEST_F(DataEditCommit, UpdateAndCloseWithoutEditsLeaveTheSavedDesignAsItWas) {
    for (int16_t measure : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(measure);
        frmCAD* cad = OpenSmallDesign(measure);
        const std::string before = SavedNow("before.ovd");
        DesignModified = 0;
        bool shown = false;
        WhenModalShows(QStringLiteral("frmDataEdit"), [&](QWidget* w) {
            auto* editor = static_cast<frmDataEdit*>(w);
            shown = true;
            // Every table shown and written back as it stands.
            for (int t = 0; t < 8; ++t) {
                Q_EMIT editor->TabStrip1->tabBarClicked(t);
                editor->cmdSave->click();
            }
            editor->cmdClose->click();  // nothing to ask
        });
        ScriptedUi ui;
        cad->Item("mnuEditPatch")->trigger();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        EXPECT_EQ(DesignModified, 0);
        EXPECT_EQ(SavedNow("after.ovd"), before);
    }
}

TEST_F(DataEditCommit, YesOnClosingWritesTheGridAndNoDropsIt) {
    for (VbMsgBoxResult answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer);
        frmCAD* cad = OpenSmallDesign(1);
        const std::string before = SavedNow("before.ovd");
        DesignModified = 0;
        ScriptedUi ui;
        ui.AnswerMessageBox(answer);
        // Every closing redraws the plan (and not the elevations).
        std::vector<std::array<int16_t, 3>> redraws;
        const PlanRedrawHooks drawing = SetPlanRedrawHooks({});
        PlanRedrawHooks counting = drawing;
        counting.RedrawPlot = [&](int16_t plan, int16_t section, int16_t front, int16_t threeD) {
            redraws.push_back({plan, section, front});
            if (drawing.RedrawPlot) drawing.RedrawPlot(plan, section, front, threeD);
        };
        SetPlanRedrawHooks(counting);
        WhenModalShows(QStringLiteral("frmDataEdit"), [&](QWidget* w) {
            auto* editor = static_cast<frmDataEdit*>(w);
            editor->Session().selection = {0, 11, 0, 11};
            editor->Session().TypeText("front wash");  // unit 7's purpose
            editor->Session().selection = {0, 1, 0, 1};
            editor->Session().TypeText("70");  // and its number
            editor->Session().selection = {1, 9, 1, 9};
            editor->Session().TypeText("77");  // 12-A's dimmer
            editor->close();
        });
        cad->Item("mnuEditPatch")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].title, "Exiting Data Editor");
        EXPECT_EQ(ui.Prompts()[0].text, "Do you want to save your changes before Exiting?");
        SetPlanRedrawHooks(drawing);
        ASSERT_FALSE(redraws.empty());
        EXPECT_EQ(redraws.back(), (std::array<int16_t, 3>{-1, 0, 0}));
        if (answer == vbNo) {
            EXPECT_EQ(DesignModified, 0);
            EXPECT_EQ(SavedNow("after.ovd"), before);
            continue;
        }
        EXPECT_EQ(DesignModified, -1);
        SavedNow("after.ovd");
        cadwindowtest::StartUpState();
        ASSERT_EQ(OpenPlotFile((folder / "after.ovd").string(), 0, 0), 0);
        EXPECT_EQ(Instruments(UnitNamed("70")).Purpose(1), "front wash");
        EXPECT_EQ(Instruments(UnitNamed("12")).DimmerNumber(1), 77);
        EXPECT_EQ(Instruments(UnitNamed("12")).DimmerNumber(2), 32);
        // Closing after a write re-sorts the units by position name: Boom SL first.
        EXPECT_EQ(vb::Trim(Instruments(1).Number), "5");
    }
}

TEST_F(DataEditCommit, CancelOnClosingKeepsTheWindowOpen) {
    frmCAD* cad = OpenSmallDesign(1);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbCancel);
    ui.AnswerMessageBox(vbNo);
    bool stayed = false;
    WhenModalShows(QStringLiteral("frmDataEdit"), [&](QWidget* w) {
        auto* editor = static_cast<frmDataEdit*>(w);
        editor->Session().selection = {0, 11, 0, 11};
        editor->Session().TypeText("x");
        editor->close();
        stayed = editor->isVisible();
        editor->close();
    });
    cad->Item("mnuEditPatch")->trigger();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(Instruments(UnitNamed("7")).Purpose(1), "DS wash");
}

TEST_F(DataEditCommit, TheToolBarAndTheOtherWindowsButtonsOpenTheEditor) {
    frmCAD* cad = OpenSmallDesign(1);
    cad->Form_Activate();
    int opened = 0;
    const auto closeIt = [&](QWidget* w) {
        ++opened;
        SaveTestImage(w->grab().toImage(), "DataEditor_opened_" + std::to_string(opened));
        static_cast<frmDataEdit*>(w)->cmdClose->click();
    };
    ScriptedUi ui;
    WhenModalShows(QStringLiteral("frmDataEdit"), closeIt);
    frame->tbToolBar->Button(QStringLiteral("DataEditor"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(opened, 1);

    // The instrument window's button drops its own edits and opens the editor.
    WhenModalShows(QStringLiteral("frmDataEdit"), closeIt);
    {
        InstrumentAttr attributes(cad);
        attributes.LoadForm(kUnit7);
        attributes.show();
        attributes.CmdDataEditor->click();
    }
    EXPECT_EQ(opened, 2);

    // The report preview's Edit button, which shows the preview again afterwards.
    WhenModalShows(QStringLiteral("frmDataEdit"), closeIt);
    {
        ReportChoices choices;
        choices.ticked[1] = true;
        PrintPreviewReport preview(choices, cad);
        preview.resize(600, 400);
        preview.show();
        preview.Button(QStringLiteral("Edit"))->trigger();
    }
    EXPECT_EQ(opened, 3);
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

TEST_F(DataEditCommit, TheDrawingWindowsTypeMenuPicksTheType) {
    frmCAD* cad = OpenSmallDesign(1);
    QMenu* types = cad->Menu(QStringLiteral("mnuInstruments"));
    ASSERT_NE(types, nullptr);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    WhenModalShows(QStringLiteral("frmDataEdit"), [&](QWidget* w) {
        auto* editor = static_cast<frmDataEdit*>(w);
        // The menu pops up over the grid; the user chooses the moving head there.
        QTimer::singleShot(50, [cad] {
            QAction* mover = nullptr;
            for (QAction* a : cad->findChildren<QAction*>())
                if (a->isVisible() && a->text().contains(QStringLiteral("Mover Spot"))) mover = a;
            QWidget* popup = QApplication::activePopupWidget();
            EXPECT_NE(mover, nullptr);
            if (popup) {
                if (mover) mover->trigger();
                popup->close();
            }
        });
        // A click on unit 7's type cell.
        QWidget* viewport = editor->DataGrid->viewport();
        const QPoint at = editor->DataGrid->visualRect(editor->Model().index(0, 2)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(viewport, &e);
        }
        QApplication::processEvents();
        EXPECT_EQ(editor->Model().index(0, 2).data().toString(), "Mover Spot");
        editor->close();
    });
    cad->Item("mnuEditPatch")->trigger();
    const int32_t type = Instruments(UnitNamed("7")).Type.ToLong();
    ASSERT_TRUE(FixtureTypes.InRange(type));
    EXPECT_EQ(FixtureTypes(type).Model, "Mover Spot");
    EXPECT_EQ(Instruments(UnitNamed("7")).Automated, 2);
    EXPECT_EQ(CurrentFixtureType, 1);  // the drawing window's own type is left alone
}

}  // namespace

}  // namespace dataedittest
