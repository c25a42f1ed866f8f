#pragma once
// The main frame with the real drawing window registered, and a small
// design of three drawings saved to a file, for the drawing window tests.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/vbstrings.h"
#include "cad/engine/savedviews.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "model/sheets_views.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "shell/programstate.h"
#include "shell/startup.h"
#include "shell/toolbar.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"
#include "testing/scripted_ui.h"
#include "ui/cad/frmCAD.h"
#include "ui/common/application.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/frmMain.h"

namespace cadwindowtest {

inline QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "test_cad_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app =
        QApplication::instance() ? nullptr : new DarvelloApplication(argc, argv);
    return app ? *app : *qApp;
}

// The start-up state of a fresh design.
inline void StartUpState() {
    ResetProgramState();
    InitToolbarMatrix();
    SetStartUpDrawingDefaults();
    InitPageSizes();
    SetStartUpDisplayDefaults();
    NameUnnamedDrawings();
    LoadSystemFontList();
    // Start-up has loaded a graphic symbol library, so that opening a design
    // that carries no symbols says nothing about them.
    SymbolLibraryLoaded = -1;
}

// One unit of a design written for a test: the drawing it is on and its lamp load in watts.
struct LoadedUnit {
    int16_t drawing = 1;
    int32_t watts = 0;
};

// Writes to `path` a design of two drawings ("Plan", "Side") whose units, of one fixture type,
// have those loads, with a saved view "Side View" of drawing 2 after the "Default View", and
// puts the program back to a fresh start.
inline void WriteDesignWithLoads(const std::string& path, const std::vector<LoadedUnit>& units) {
    StartUpState();
    DrawingCount = "2";
    DrawingSheets(1).Name = "Plan";
    DrawingSheets(2).Name = "Side";
    FixtureTypes.ReDim(1);
    FixtureTypes(1).Manuf = "Maker";
    FixtureTypes(1).Model = "Loaded";
    FixtureTypes(1).Graphic = "Default";
    FixtureTypes(1).NumLamps = 1;
    FixtureTypes(1).NumCircuits = 1;
    FixtureTypes(1).Lamp = "HPL750";  // a unit placed later takes 750 W from the lamp table
    Instruments.ReDim(0, static_cast<int32_t>(units.size()));
    for (size_t k = 0; k < units.size(); ++k) {
        Instrument& unit = Instruments(static_cast<int32_t>(k + 1));
        unit.Number = std::to_string(k + 1);
        unit.Page = units[k].drawing;
        unit.Layer = 1;
        unit.Type = VariantValue(std::string("1"));
        unit.Load = units[k].watts;
        unit.X = unit.Y = static_cast<float>(100 * (k + 1));
    }
    ResetSavedViews();
    AddSavedView("Default View");
    CurrentDrawing = 2;
    AddSavedView("Side View");
    CurrentDrawing = 1;
    EXPECT_EQ(OpenPlotFile(path, 1, 2), 0);
    StartUpState();
}

class CadWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TestApplication();
        StartUpState();
        // A parameterised case's name holds a slash ("Menus/Editor"): the folder is one level.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder = std::filesystem::temp_directory_path() /
                 ("darvello-cad-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name);
        std::filesystem::create_directories(folder);
        FileDirectory = folder.string();
        // The settings the windows write (the recent files when the drawing window closes, the
        // windows' places) go to a folder of the test's own, never to the next test's.
        if (const char* config = std::getenv("XDG_CONFIG_HOME")) oldConfigHome = config;
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        frame = std::make_unique<frmMain>();
        RegisterCadWindows(*frame);
        frame->resize(1100, 760);
        frame->show();
    }
    void TearDown() override {
        DesignModified = 0;  // nothing to ask when the frame goes
        frame.reset();
        if (oldConfigHome) {
            setenv("XDG_CONFIG_HOME", oldConfigHome->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Writes a design of three drawings ("Plan", "Section", "Stage Left")
    // and returns its path; the program is then
    // put back to a fresh start.
    std::string SaveThreeDrawingDesign() {
        DrawingCount = "3";
        const char* names[] = {"Plan", "Section", "Stage Left"};
        for (int i = 1; i <= 3; ++i) {
            DrawingSheet& sheet = DrawingSheets(i);
            sheet.Name = names[i - 1];
            sheet.PageSize = 1;  // B, 17 x 11 in.
            sheet.PageScale = 0.25F;
            sheet.GridSpacing = 48;
            sheet.ZoomLevel = 5;
            sheet.ZoomScale = 0.5F;
            sheet.TBVisible = -1;
            sheet.PageCenterX = 408;  // the paper's centre
            sheet.PageCenterY = 408;
        }
        const std::string path = (folder / "three drawings.ovd").string();
        EXPECT_EQ(OpenPlotFile(path, 1, 2), 0);
        StartUpState();
        FileDirectory = folder.string();
        return path;
    }

    frmCAD* ShowCad() {
        auto* cad = qobject_cast<frmCAD*>(frame->ShowChildWindow(QStringLiteral("frmCAD")));
        EXPECT_NE(cad, nullptr);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(cad->parentWidget())) sub->showMaximized();
        QApplication::processEvents();
        return cad;
    }

    // Opens the design through File > Open, answering the file dialog.
    frmCAD* OpenDesign(const std::string& path) {
        frmCAD* cad = ShowCad();
        OpenThroughFileMenu(*cad, path);
        return cad;
    }

    // File > Open of the drawing window as it stands, the file dialog answered with path.
    static void OpenThroughFileMenu(frmCAD& cad, const std::string& path) {
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        cad.Item("mnuFileOpen")->trigger();
        QApplication::processEvents();
    }

    // One unit of the fixture type on drawing 1, layer 1, as the design's only unit.
    static void PlaceOnlyUnitOfType(int32_t type) {
        Instruments.ReDim(0, 1);
        Instruments(1).Number = "1";
        Instruments(1).Page = 1;
        Instruments(1).Layer = 1;
        Instruments(1).Type = VariantValue(std::to_string(type));
    }

    std::filesystem::path folder;
    std::optional<std::string> oldConfigHome;
    std::unique_ptr<frmMain> frame;
};

}  // namespace cadwindowtest
