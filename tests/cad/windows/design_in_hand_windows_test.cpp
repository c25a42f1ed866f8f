// The windows that stay open while another design comes in hand (the cue editor, the instrument
// attribute display, the calculators, the CAD import windows, the project page and the drawing
// window's 3D view) show the design in hand after File > Open, a recent file, New Project and
// the Task Manager, and what they write goes to that design. The cue editor's first save names
// the design in the drawing window's caption.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <array>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cad/tools/toolstate.h"
#include "cad/windows/cad_window_fixture.h"
#include "calculators/photometrics.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_lines.h"
#include "model/plot_patch.h"
#include "model/plot_tables.h"
#include "model/plot_texts.h"
#include "model/preferences_display.h"
#include "model/preferences_properties.h"
#include "model/sheets_layers.h"
#include "model/userfolders.h"
#include "platform/scene3d/scene.h"
#include "shell/recentfiles.h"
#include "shell/settings.h"
#include "storage/designcommands.h"
#include "storage/legacyplot.h"
#include "testing/modal_dialogs.h"
#include "testing/plot_clicks.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/attributes/frmLegendBuilder.h"
#include "ui/calculators/frmCalcElectrics.h"
#include "ui/calculators/frmCalcPhotometrics.h"
#include "ui/cues/frmCueEditor.h"
#include "ui/interchange/DXFImport.h"
#include "ui/interchange/frmCADimport.h"
#include "ui/online/frmProjectPage.h"
#include "ui/settings/DisplaySettings.h"
#include "ui/storage/frmFileSaveAs.h"
#include "ui/storage/frmFileWizard.h"
#include "view3d/view3dstate.h"

namespace cadwindowtest {
namespace {

// What a design written for these tests holds.
struct DesignShape {
    int cues = 1;
    bool channelAndDimmerLabels = true;  // unit numbers are always on
    const char* model = "";
    const char* layer = "";
    int lineItems = 0;  // props on layer 1 of drawing 1, as "LI1", "LI2" in the 3D view
    int16_t measure = 1;
    bool unit = false;                  // one unit of the fixture type on drawing 1
    float fieldLow = 0, fieldHigh = 0;  // the fixture type's field angles, narrow and wide
};

// The texts of every item of a tree.
std::vector<std::string> TreeTexts(QTreeWidget* tree) {
    std::vector<std::string> texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) texts.push_back((*it)->text(0).toStdString());
    return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<std::string> ComboTexts(const QComboBox* box) {
    std::vector<std::string> texts;
    for (int i = 0; i < box->count(); ++i) texts.push_back(box->itemText(i).toStdString());
    return texts;
}

class DesignInHandTest : public CadWindowTest {
  protected:
    void SetUp() override {
        CadWindowTest::SetUp();
        RegisterProgramWindows(*frame);  // the new-design wizard too
    }
    void TearDown() override {
        CadWindowTest::TearDown();
        for (int key = 1; key <= 4; ++key) WriteSetting("RecentFile" + std::to_string(key), "");
    }

    // Writes a design of that shape (a lighting plot of the old format for a ".ovp" name, which
    // carries the units) and puts the program back to a fresh start.
    std::string SaveDesign(const std::string& name, const DesignShape& shape) {
        MeasureSystem = shape.measure;
        CueList.ReDim(0, shape.cues);
        for (int k = 1; k <= shape.cues; ++k) CueList(k).Name = "Cue " + std::to_string(k);
        DisplayPreferencesRecord& labels = DisplayPreferences(1);
        labels.ShowInstNums = 1;
        labels.ShowChannelNums = labels.ShowDimmerNums = shape.channelAndDimmerLabels ? 1 : 0;
        FixtureTypes.ReDim(1);
        FixtureTypes(1).Manuf = "Maker";
        FixtureTypes(1).Model = shape.model;
        FixtureTypes(1).Graphic = "Default";
        FixtureTypes(1).NumLamps = 1;
        FixtureTypes(1).NumCircuits = 1;
        FixtureTypes(1).AngleFMin = shape.fieldLow;
        FixtureTypes(1).AngleFMax = shape.fieldHigh;
        Layers(1).Name = shape.layer;
        PRODUCTION = shape.model;
        Layers(1).Display = -1;
        LineItems.ReDim(shape.lineItems);
        for (int i = 1; i <= shape.lineItems; ++i) {
            LineItem& l = LineItems(i);
            l.Page = 1;
            l.Layer = 1;
            l.Type = kShapeRectangle;
            l.Purpose = kLinePurposeProp;
            l.X1 = l.Y1 = static_cast<float>(200 * i);
            l.X2 = l.Y2 = static_cast<float>(200 * i + 120);
            l.Height = l.Height2 = 48;
        }
        Instruments.ReDim(0);
        if (shape.unit) PlaceOnlyUnitOfType(1);
        const std::string path = (folder / name).string();
        if (ReaderForPath(path) == DesignReader::LegacyPlot)
            EXPECT_EQ(WriteLegacyPlotFile(path), 0);
        else
            EXPECT_EQ(OpenPlotFile(path, 1, 2), 0);
        StartUpState();
        FileDirectory = folder.string();
        return path;
    }

    // The windows left open over the drawing window, each as its menu item opens it.
    struct OpenWindows {
        frmCueEditor* cues = nullptr;
        QPointer<DisplaySettings> labels;
        frmCalcPhotometrics* photometrics = nullptr;
        frmCalcElectrics* electrics = nullptr;
        frmCADimport* cadImport = nullptr;
        frmProjectPage* projectPage = nullptr;
        DXFImport* legacyDxf = nullptr;
    };
    OpenWindows OpenEveryWindow(frmCAD* cad) {
        ScriptedUi ui;
        for (const char* item : {"mnuToolsCueEditor", "mnuToolsCalcPhotometrics",
                                 "mnuToolsCalcElectrics", "mnuToolsProjectPage"}) {
            cad->Item(item)->trigger();
            // Each opens over the drawing window: the next command is the drawing window's.
            frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(cad->parentWidget()));
        }
        cad->Item("mnuViewInstAttribute")->trigger();
        cad->Item("mnuFileDXFImport")->trigger();
        ui.AnswerOpenDialog(std::string(DARVELLO_TEST_DATA_DIR) + "/dxf/r12-trash-after-eof.dxf");
        cad->Item("mnuFileDXFImportLegacy")->trigger();
        cad->Item("mnuViewDisplayView", 3)->trigger();  // the 3D view
        QApplication::processEvents();
        EXPECT_EQ(ui.Prompts().size(), 1U) << "the DXF file asked for\n" << ui.PromptLog();
        OpenWindows w;
        w.cues = dynamic_cast<frmCueEditor*>(frame->FindChildWindow("frmCueEditor"));
        w.photometrics =
            dynamic_cast<frmCalcPhotometrics*>(frame->FindChildWindow("frmCalcPhotometrics"));
        w.electrics = dynamic_cast<frmCalcElectrics*>(frame->FindChildWindow("frmCalcElectrics"));
        w.projectPage = dynamic_cast<frmProjectPage*>(frame->FindChildWindow("frmProjectPage"));
        w.labels = cad->findChild<DisplaySettings*>(QStringLiteral("DisplaySettings"));
        w.cadImport = qobject_cast<frmCADimport*>(cad->CadImportWindow());
        w.legacyDxf = qobject_cast<DXFImport*>(cad->LegacyDxfWindow());
        EXPECT_TRUE(w.cues && w.photometrics && w.electrics && w.projectPage && w.labels &&
                    w.cadImport && w.legacyDxf);
        return w;
    }
};

// The photometric calculator, as its menu item opens it over the drawing window.
frmCalcPhotometrics* OpenPhotometrics(frmMain& frame, frmCAD& cad) {
    ScriptedUi ui;
    cad.Item("mnuToolsCalcPhotometrics")->trigger();
    QApplication::processEvents();
    return dynamic_cast<frmCalcPhotometrics*>(frame.FindChildWindow("frmCalcPhotometrics"));
}

void ClickTab(QTabWidget* tabs, int index) {
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

// A criterion typed as the user types it: the box's text selected with End and Shift+Home and
// typed over.
void TypeCriterion(QLineEdit* box, const char* text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(box, QString::fromLatin1(text));
}

// The wizard's Existing Design tab clicked, then its Browse button.
void BrowseInWizard(frmFileWizard& wizard) {
    QTest::mouseClick(wizard.OptionTab, Qt::LeftButton, {}, wizard.OptionTab->tabRect(1).center());
    wizard.cmdBrowse->click();
}

// A save command run as the user answers its save window: Browse names `path` in the file
// dialog, then OK (Cancel where the window did not save).
void SaveNamingThePathBrowsed(const std::string& path, const std::function<void()>& command) {
    ScriptedUi ui;
    ui.AnswerSaveDialog(path);
    WhenModalShows<frmFileSaveAs>("frmFileSaveAs", [](frmFileSaveAs& w) {
        w.BrowseFileName->click();
        w.OKDisplay->click();
        if (!w.Saved()) w.CancelDisplay->click();
    });
    command();
}

// One way of bringing another design in hand, as the user takes it.
struct Route {
    const char* name;
    std::function<void(frmMain& frame, frmCAD& cad, const std::string& path)> open;
    // A failing case names its route.
    friend void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }
};

const Route kRoutes[] = {
    {"File > Open",
     [](frmMain&, frmCAD& cad, const std::string& path) {
         ScriptedUi ui;
         ui.AnswerOpenDialog(path);
         cad.Item("mnuFileOpen")->trigger();
     }},
    {"recent file",
     [](frmMain&, frmCAD& cad, const std::string& path) {
         RecentFiles.captions[2] = path;
         RecentFiles.visible[2] = true;
         ScriptedUi ui;
         cad.mnuFileMRU_Click(2);
     }},
    {"New Project",
     [](frmMain&, frmCAD& cad, const std::string& path) {
         ScriptedUi ui;
         ui.AnswerMessageBox(vbOK);  // 'New' will clear all work
         ui.AnswerOpenDialog(path);  // the wizard's Browse
         WhenModalShows<frmFileWizard>("frmFileWizard", BrowseInWizard);
         cad.Item("mnuFileNew")->trigger();
     }},
    {"Task Manager",
     [](frmMain& frame, frmCAD& cad, const std::string& path) {
         ScriptedUi ui;
         cad.Item("mnuToolsTaskManager")->trigger();
         QApplication::processEvents();
         frmFileWizard* wizard = nullptr;
         for (auto* w : frame.findChildren<frmFileWizard*>())
             if (w->isVisible()) wizard = w;
         ASSERT_NE(wizard, nullptr);
         ui.AnswerOpenDialog(path);
         BrowseInWizard(*wizard);
     }},
};

class DesignInHandRouteTest : public DesignInHandTest,
                              public ::testing::WithParamInterface<Route> {};

// Every window left open shows the design opened: its two cues, its layer, its fixture type,
// its units, its label switches and its bodies in 3D; and Instrument Attributes' OK writes the
// switches it shows, so that the design keeps its channel and dimmer labels off.
TEST_P(DesignInHandRouteTest, EveryOpenWindowShowsTheDesignOpened) {
    const Route& route = GetParam();
    const std::string before = SaveDesign(
        "before.ovd", {1, true, "Alpha Spot", "Before Layer", 2, static_cast<int16_t>(1)});
    const std::string opened = SaveDesign(
        "two cues.ovp", {2, false, "Beta Wash", "Opened Layer", 1, static_cast<int16_t>(2)});
    // The wizard lists the templates: one is there.
    std::filesystem::create_directories(DesignTemplatesFolder());
    std::filesystem::copy_file(before, JoinPath(DesignTemplatesFolder(), "stage.ovd"));
    frmCAD* cad = OpenDesign(before);
    ASSERT_EQ(CurrentFileName, before);
    const OpenWindows w = OpenEveryWindow(cad);
    ASSERT_TRUE(w.labels && w.cues && w.photometrics && w.electrics && w.cadImport && w.legacyDxf &&
                w.projectPage);
    ASSERT_TRUE(w.projectPage->webProject->toPlainText().contains("Alpha Spot"));
    ASSERT_EQ(w.cues->PresetSelect->count(), 1);
    ASSERT_TRUE(w.labels->InstrumentAttr[2]->isChecked());
    ASSERT_NE(View3D().scene.FindNode("LI2"), nullptr);
    const std::string electricLength = w.electrics->WireLength->currentText().toStdString();

    route.open(*frame, *cad, opened);
    QApplication::processEvents();
    ASSERT_EQ(CurrentFileName, DesignNameAfterOpen(opened)) << route.name;
    ASSERT_EQ(MeasureSystem, 2);

    // The cue editor lists the design's cues, and links to them.
    EXPECT_EQ(w.cues->PresetSelect->count(), 2);
    EXPECT_EQ(ComboTexts(w.cues->LinkSelect), (std::vector<std::string>{"No Link", "1", "2"}));
    // The label switches are the design's, and so are the drawing window's check marks.
    EXPECT_TRUE(w.labels->InstrumentAttr[0]->isChecked());
    EXPECT_FALSE(w.labels->InstrumentAttr[2]->isChecked()) << "channel numbers";
    EXPECT_FALSE(w.labels->InstrumentAttr[3]->isChecked()) << "dimmer numbers";
    // The photometric calculator offers the design's fixture type, in metres and lux.
    const std::vector<std::string> tree = TreeTexts(w.photometrics->TreeView1);
    EXPECT_TRUE(Holds(tree, "Maker Beta Wash"));
    EXPECT_FALSE(Holds(tree, "Maker Alpha Spot"));
    EXPECT_EQ(w.photometrics->ParLabel[11]->text().toStdString(), "m");
    EXPECT_EQ(w.photometrics->ParLabel[17]->text().toStdString(), "lux");
    // The electrics calculator offers cable lengths in metres.
    EXPECT_NE(w.electrics->WireLength->currentText().toStdString(), electricLength);
    EXPECT_EQ(w.electrics->WireLength->itemText(0).toStdString(), "10");
    // Both DXF import windows map onto the design's layers.
    EXPECT_EQ(w.cadImport->lstLayers->itemText(0).toStdString(), "Opened Layer");
    EXPECT_EQ(w.legacyDxf->LineLayer->itemText(0).toStdString(), "Opened Layer");
    // The project page is the design's.
    const QString page = w.projectPage->webProject->toPlainText();
    EXPECT_TRUE(page.contains("Beta Wash")) << page.toStdString();
    EXPECT_FALSE(page.contains("Alpha Spot"));
    // The 3D view holds the bodies of the design opened alone.
    EXPECT_NE(View3D().scene.FindNode("LI1"), nullptr);
    EXPECT_EQ(View3D().scene.FindNode("LI2"), nullptr) << "a body of the design before";
    if (route.name == kRoutes[0].name) {
        SaveTestImage(w.cues->parentWidget()->grab().toImage(), "design_in_hand_cue_editor");
        SaveTestImage(w.labels->grab().toImage(), "design_in_hand_instrument_attributes");
        w.photometrics->DataSourceTab->setCurrentIndex(1);  // the units beside the criteria
        SaveTestImage(w.photometrics->parentWidget()->grab().toImage(),
                      "design_in_hand_photometrics");
    }

    // Unit Numbers unticked and OK: the design keeps its channel and dimmer labels off.
    w.labels->InstrumentAttr[0]->click();
    w.labels->OKDisplay->click();
    QApplication::processEvents();
    EXPECT_EQ(DisplayPreferences(1).ShowInstNums, 0);
    EXPECT_EQ(DisplayPreferences(1).ShowChannelNums, 0);
    EXPECT_EQ(DisplayPreferences(1).ShowDimmerNums, 0);
    EXPECT_FALSE(cad->Item("M_ShowChannelNums")->isChecked());
    EXPECT_FALSE(cad->Item("M_ShowDimmerNums")->isChecked());
    // Saved, and opened again after the design before: the file keeps them off.
    const std::string saved = (folder / "saved.ovd").string();
    SaveNamingThePathBrowsed(saved, [&] { cad->Item("mnuFileSaveAs")->trigger(); });
    ASSERT_EQ(CurrentFileName, saved);
    for (const std::string& path : {before, saved}) {
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        cad->Item("mnuFileOpen")->trigger();
    }
    ASSERT_EQ(CurrentFileName, saved);
    EXPECT_EQ(DisplayPreferences(1).ShowChannelNums, 0);
    EXPECT_EQ(DisplayPreferences(1).ShowDimmerNums, 0);
    EXPECT_FALSE(w.labels) << "OK closed the window";
}

// The status bar's wattage panel is the load of the design opened, of its first drawing, the one
// shown: not the figure the design before left there.
TEST_P(DesignInHandRouteTest, TheStatusBarShowsTheLoadOfTheDesignOpened) {
    const Route& route = GetParam();
    const std::string before = (folder / "five units.ovd").string();
    WriteDesignWithLoads(before, std::vector<LoadedUnit>(5, LoadedUnit{1, 750}));
    const std::string opened = (folder / "opened.ovd").string();
    WriteDesignWithLoads(opened, {{1, 1000}, {2, 500}, {1, 1500}});
    FileDirectory = folder.string();
    std::filesystem::create_directories(DesignTemplatesFolder());  // the wizard lists one
    std::filesystem::copy_file(before, JoinPath(DesignTemplatesFolder(), "stage.ovd"));
    frmCAD* cad = OpenDesign(before);
    ASSERT_EQ(CurrentFileName, before);
    EXPECT_EQ(cad->PanelText(QStringLiteral("Wattage")).toStdString(), "Wattage - 3.75kw");
    // One more unit hung with the Instrument tool, where no position is.
    Lamps(1).Code = "HPL750";
    Lamps(1).Wattage = 750;
    CurrentFixtureType = 1;
    cad->mnuDrawTool_Click(kDrawInstrument);
    plotclicks::MovePlanTo(*cad, 300, 300);
    plotclicks::ClickPlanAt(*cad, 300, 300);
    ASSERT_EQ(Instruments.UBound(), 6);
    ASSERT_EQ(cad->PanelText(QStringLiteral("Wattage")).toStdString(), "Wattage - 4.5kw");
    DesignModified = 0;  // no question to save it

    route.open(*frame, *cad, opened);
    QApplication::processEvents();
    ASSERT_EQ(CurrentFileName, DesignNameAfterOpen(opened)) << route.name;
    EXPECT_EQ(cad->PanelText(QStringLiteral("Wattage")).toStdString(), "Wattage - 2.5kw")
        << "the units of drawing 1";
    if (route.name == kRoutes[0].name)
        SaveTestImage(cad->StatusBar1->grab().toImage(), "status_bar_wattage_after_open");
}

INSTANTIATE_TEST_SUITE_P(Routes, DesignInHandRouteTest, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// File > New Project from a template: the status bar shows the load of the template's first
// drawing, none for a template without units, whatever the design before had.
TEST_F(DesignInHandTest, NewProjectFromATemplateShowsItsLoad) {
    struct Case {
        const char* templateName;
        std::vector<LoadedUnit> units;
        const char* shown;
    };
    const Case cases[] = {
        {"empty", {}, "Wattage - 0kw"},
        {"rig", {{1, 500}, {1, 500}, {2, 2000}, {1, 1000}}, "Wattage - 2kw"},
    };
    const std::string before = (folder / "five units.ovd").string();
    WriteDesignWithLoads(before, std::vector<LoadedUnit>(5, LoadedUnit{1, 750}));
    for (const Case& c : cases)
        WriteDesignWithLoads((folder / (std::string(c.templateName) + ".ovd")).string(), c.units);
    FileDirectory = folder.string();
    std::filesystem::create_directories(DesignTemplatesFolder());
    for (const Case& c : cases) {
        const std::string file = std::string(c.templateName) + ".ovd";
        std::filesystem::copy_file(folder / file, JoinPath(DesignTemplatesFolder(), file));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        frmCAD* cad = OpenDesign(before);
        ASSERT_EQ(CurrentFileName, before);
        EXPECT_EQ(cad->PanelText(QStringLiteral("Wattage")).toStdString(), "Wattage - 3.75kw");
        bool chosen = false;
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbOK);  // 'New' will clear all work
            ui.AnswerSaveDialog("");    // no name yet: the design stays unnamed
            WhenModalShows<frmFileWizard>("frmFileWizard", [&](frmFileWizard& wizard) {
                for (int i = 0; i < wizard.ToolView->count(); ++i) {
                    QListWidgetItem* item = wizard.ToolView->item(i);
                    if (item->text() != QLatin1String(c.templateName)) continue;
                    chosen = true;
                    const QPoint at = wizard.ToolView->visualItemRect(item).center();
                    QTest::mouseClick(wizard.ToolView->viewport(), Qt::LeftButton, {}, at);
                    QTest::mouseDClick(wizard.ToolView->viewport(), Qt::LeftButton, {}, at);
                    return;
                }
                wizard.cmdCancel->click();
            });
            cad->Item("mnuFileNew")->trigger();
            QApplication::processEvents();
        }
        ASSERT_TRUE(chosen) << "the wizard lists the template";
        ASSERT_EQ(CurrentFileName, UnnamedDesignPath());
        EXPECT_EQ(cad->PanelText(QStringLiteral("Wattage")).toStdString(), c.shown);
        SaveTestImage(cad->StatusBar1->grab().toImage(),
                      std::string("status_bar_wattage_after_new_project_") + c.templateName);
    }
}

// The drawing window closed, the cue editor and the photometric calculator left open, and a
// design opened from the Task Manager: both show it.
TEST_F(DesignInHandTest, WindowsLeftOpenWithoutTheDrawingWindowShowTheDesignOpened) {
    const std::string before = SaveDesign("before.ovd", {1, true, "Alpha Spot", "Before", 0, 1});
    const std::string opened = SaveDesign("two cues.ovd", {2, true, "Beta Wash", "After", 0, 1});
    std::filesystem::create_directories(DesignTemplatesFolder());
    std::filesystem::copy_file(before, JoinPath(DesignTemplatesFolder(), "stage.ovd"));
    frmCAD* cad = OpenDesign(before);
    {
        ScriptedUi ui;
        for (const char* item : {"mnuToolsCueEditor", "mnuToolsCalcPhotometrics"}) {
            cad->Item(item)->trigger();
            frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(cad->parentWidget()));
        }
    }
    auto* cues = dynamic_cast<frmCueEditor*>(frame->FindChildWindow("frmCueEditor"));
    auto* photometrics =
        dynamic_cast<frmCalcPhotometrics*>(frame->FindChildWindow("frmCalcPhotometrics"));
    ASSERT_TRUE(cues && photometrics);
    DesignModified = 0;
    cad->parentWidget()->close();
    QApplication::processEvents();
    ASSERT_EQ(frame->FindChildWindow("frmCAD"), nullptr);
    {
        ScriptedUi ui;
        frame->ShowTaskManager();
        QApplication::processEvents();
        frmFileWizard* wizard = nullptr;
        for (auto* w : frame->findChildren<frmFileWizard*>())
            if (w->isVisible()) wizard = w;
        ASSERT_NE(wizard, nullptr);
        ui.AnswerOpenDialog(opened);
        BrowseInWizard(*wizard);
    }
    ASSERT_EQ(CurrentFileName, opened);
    EXPECT_EQ(cues->PresetSelect->count(), 2);
    EXPECT_TRUE(Holds(TreeTexts(photometrics->TreeView1), "Maker Beta Wash"));
    EXPECT_NE(frame->FindChildWindow("frmCAD"), nullptr) << "the design shows in a drawing window";
}

// A window that stays open and another design that keeps the units: what the user typed in the
// electrics calculator stays, and the cue editor still follows.
TEST_F(DesignInHandTest, ADesignInTheSameUnitsKeepsWhatTheCalculatorShows) {
    const std::string before = SaveDesign("before.ovd", {1, true, "Alpha Spot", "Before", 0, 1});
    const std::string opened = SaveDesign("three cues.ovd", {3, true, "Beta Wash", "After", 0, 1});
    frmCAD* cad = OpenDesign(before);
    const OpenWindows w = OpenEveryWindow(cad);
    ASSERT_TRUE(w.electrics && w.cues);
    w.electrics->WireLength->setCurrentText(QStringLiteral("125"));
    ClickTab(w.photometrics->DataSourceTab, 1);
    TypeCriterion(w.photometrics->Parameter[0], "30");
    ASSERT_EQ(w.photometrics->Parameter[0]->text(), "30");
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(opened);
        cad->Item("mnuFileOpen")->trigger();
    }
    EXPECT_EQ(w.electrics->WireLength->currentText(), "125");
    EXPECT_EQ(w.photometrics->Parameter[0]->text(), "30");
    EXPECT_EQ(w.cues->PresetSelect->count(), 3);
}

// Criteria typed into the photometric calculator, and a design of the other measuring system
// opened: the boxes hold the same lengths in the design's units, so the results keep their
// meaning.
TEST_F(DesignInHandTest, PhotometricCriteriaFollowTheUnitsOfTheDesignOpened) {
    struct Case {
        const char* what;
        int16_t before, opened;                   // MeasureSystem: 1 feet, 2 metres
        std::array<const char*, 3> typed, shown;  // trim height, floor distance, focus height
        const char* throwBefore;
        const char* throwAfter;
        const char* unit;
    };
    const Case cases[] = {
        {"feet into metres",
         1,
         2,
         {"30", "12.5", "4"},
         {"9.144", "3.81", "1.219"},
         "28.8",
         "8.778",
         "m"},
        {"metres into feet",
         2,
         1,
         {"10", "4", "1.5"},
         {"32.81", "13.12", "4.92"},
         "9.388",
         "30.8",
         "ft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before =
            SaveDesign("before.ovd", {1, true, "Alpha Spot", "Before", 0, c.before});
        const std::string opened =
            SaveDesign("opened.ovd", {1, true, "Alpha Spot", "After", 0, c.opened});
        frmCAD* cad = OpenDesign(before);
        frmCalcPhotometrics* calc = OpenPhotometrics(*frame, *cad);
        ASSERT_NE(calc, nullptr);
        ClickTab(calc->DataSourceTab, 1);
        for (size_t i = 0; i < 3; ++i) TypeCriterion(calc->Parameter[i], c.typed[i]);
        ASSERT_EQ(calc->BeamResultsLabel[2]->text().toStdString(), c.throwBefore);
        OpenThroughFileMenu(*cad, opened);
        ASSERT_EQ(CurrentFileName, opened);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(calc->Parameter[i]->text().toStdString(), c.shown[i]) << "box " << i;
        EXPECT_EQ(calc->ParLabel[11]->text().toStdString(), c.unit);
        EXPECT_EQ(calc->BeamResultsLabel[2]->text().toStdString(), c.throwAfter)
            << "the same throw, in the design's units";
        SaveTestImage(calc->parentWidget()->grab().toImage(),
                      std::string("photometrics_criteria_") + (c.opened == 2 ? "metres" : "feet"));
        DesignModified = 0;
        calc->parentWidget()->close();
        QApplication::processEvents();
    }
}

// A fixture type picked in the photometric calculator's tree, and another design opened: the
// Calculator tab shows that design's type of the same maker and model, with its own field
// angles, or, when the design has no such type, no fixture, as the window starts. The calculator
// is closed after each case and opened again, as a user does: the one closed stays alive hidden
// and follows the design too.
TEST_F(DesignInHandTest, ThePhotometricCalculatorsPickIsATypeOfTheDesignOpened) {
    struct Case {
        const char* what;
        const char* openedModel;
        const char* label;  // the Calculator tab's fixture
        const char* narrow;
        const char* wide;  // the focus bar's end labels
        int widest;        // the focus bar's maximum
    };
    const Case cases[] = {
        {"the same type, zoomed wider", "Alpha Spot", "Maker - Alpha Spot", "15", "50", 50},
        {"no such type", "Beta Wash", "", "0", "0", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before =
            SaveDesign("before.ovd", {1, true, "Alpha Spot", "Before", 0, 1, false, 10, 30});
        const std::string opened =
            SaveDesign("opened.ovd", {1, true, c.openedModel, "After", 0, 1, false, 15, 50});
        frmCAD* cad = OpenDesign(before);
        frmCalcPhotometrics* calc = OpenPhotometrics(*frame, *cad);
        ASSERT_NE(calc, nullptr);
        ClickTab(calc->DataSourceTab, 0);
        QTreeWidgetItem* node = nullptr;
        for (QTreeWidgetItemIterator it(calc->TreeView1); *it; ++it)
            if ((*it)->text(0) == QLatin1String("Maker Alpha Spot")) node = *it;
        ASSERT_NE(node, nullptr);
        calc->TreeView1->scrollToItem(node);
        QTest::mouseClick(calc->TreeView1->viewport(), Qt::LeftButton, {},
                          calc->TreeView1->visualItemRect(node).center());
        ClickTab(calc->DataSourceTab, 1);
        ASSERT_EQ(calc->SelectInstLabel->text().toStdString(), "Maker - Alpha Spot");
        ASSERT_EQ(calc->AngleLabel[1]->text().toStdString(), "30");
        OpenThroughFileMenu(*cad, opened);
        ASSERT_EQ(CurrentFileName, opened);
        EXPECT_EQ(calc->SelectInstLabel->text().toStdString(), c.label);
        EXPECT_EQ(calc->AngleLabel[0]->text().toStdString(), c.narrow);
        EXPECT_EQ(calc->AngleLabel[1]->text().toStdString(), c.wide);
        EXPECT_EQ(calc->FocusAngleScroll->maximum(), c.widest);
        // What the specification sheet prints is the fixture the tab shows.
        EXPECT_EQ(CurrentCalcFixtureRecord().Model, c.label[0] ? c.openedModel : "");
        DesignModified = 0;
        calc->parentWidget()->close();
        QApplication::processEvents();
    }
}

// The legend builder left waiting for the click that places the legend, and another design
// opened: the click places the legend of the design opened; a design with no unit to list ends
// the legend tool, and the click places nothing.
TEST_F(DesignInHandTest, ALegendLeftWaitingIsTheLegendOfTheDesignOpened) {
    struct Case {
        const char* what;
        bool unit;
    };
    for (const Case& c : {Case{"a unit of another type", true}, Case{"no unit", false}}) {
        SCOPED_TRACE(c.what);
        const std::string before =
            SaveDesign("before.ovd", {1, true, "Alpha Spot", "Before", 0, 1, true});
        const std::string opened =
            SaveDesign("opened.ovd", {1, true, "Beta Wash", "After", 0, 1, c.unit});
        frmCAD* cad = OpenDesign(before);
        bool seen = false;
        WhenModalShows<frmLegendBuilder>(QStringLiteral("frmLegendBuilder"),
                                         [&seen](frmLegendBuilder& w) {
                                             seen = true;
                                             w.cmdNext->click();
                                             w.cmdSave->click();
                                         });
        cad->mnuDrawTool_Click(kDrawLegend);
        ASSERT_TRUE(seen);
        ASSERT_EQ(ToolStep, 2) << "waiting for the click";
        OpenThroughFileMenu(*cad, opened);
        ASSERT_EQ(CurrentFileName, opened);
        plotclicks::MovePlanTo(*cad, 200, 250);
        plotclicks::ClickPlanAt(*cad, 200, 250);
        std::vector<std::string> texts;
        for (int32_t i = 1; TextItems.IsCreated() && i <= TextItems.UBound(); ++i)
            texts.push_back(TextItems(i).TextString);
        EXPECT_FALSE(Holds(texts, "Maker Alpha Spot")) << "a fixture kind of the design before";
        EXPECT_EQ(Holds(texts, "Maker Beta Wash"), c.unit);
        EXPECT_EQ(EditTool, kToolAttributes);
        DesignModified = 0;
        cad->parentWidget()->close();
        QApplication::processEvents();
    }
}

// Save in the cue editor of a design not yet named: the save window names it, and the drawing
// window's caption and recent files say so.
TEST_F(DesignInHandTest, TheCueEditorsFirstSaveNamesTheDesignInTheDrawingWindow) {
    frmCAD* cad = ShowCad();
    ASSERT_TRUE(SeedSettingsFile());
    CurrentFileName = UnnamedDesignPath();
    cad->ShowDesignCaption();
    {
        ScriptedUi ui;
        cad->Item("mnuToolsCueEditor")->trigger();
    }
    auto* editor = dynamic_cast<frmCueEditor*>(frame->FindChildWindow("frmCueEditor"));
    ASSERT_NE(editor, nullptr);
    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));
    const std::string path = (folder / "named from cues.ovd").string();
    SaveNamingThePathBrowsed(path, [&] { frame->tbToolBar_ButtonClick(QStringLiteral("Save")); });
    ASSERT_EQ(CurrentFileName, path);
    EXPECT_EQ(cad->windowTitle().toStdString(), "Lighting Plot - " + path);
    EXPECT_EQ(cad->Item("mnuFileMRU", 0)->text().toStdString(), path);
}

}  // namespace
}  // namespace cadwindowtest
