// The File menu commands of the drawing window, with the prompts answered by
// the scripted prompt service and the modal windows driven through their
// controls.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "base/texthelpers.h"
#include "cad/windows/cad_window_fixture.h"
#include "model/components_inventory.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "model/symbolrelink.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/ui/userinterface.h"
#include "redraw_design.h"
#include "reports/equipmentorder.h"
#include "shell/recentfiles.h"
#include "shell/settings.h"
#include "shell/toolbar.h"
#include "storage/designcommands.h"
#include "storage/legacyplot.h"
#include "storage/librarycommands.h"
#include "storage/libraryfile.h"
#include "testing/modal_dialogs.h"
#include "testing/no_read_permission.h"
#include "testing/plan_fixture.h"
#include "testing/qt_application.h"
#include "testing/record_diff.h"
#include "testing/test_images.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/ui_qt.h"
#include "ui/reports/PrintPreviewReport.h"
#include "ui/reports/PrintReport.h"
#include "ui/reports/frmPrintOrder.h"
#include "ui/shell/menuarrays.h"
#include "ui/storage/frmDVDrawingImport.h"
#include "ui/storage/frmFileSaveAs.h"
#include "ui/storage/frmFileWizard.h"

namespace cadwindowtest {
namespace {

namespace fs = std::filesystem;

class CadFileTest : public CadWindowTest {
  protected:
    void TearDown() override {
        keyedstore::SetSaveFaultForTesting({});
        CadWindowTest::TearDown();
        // The recent files of this test stay out of the next ones.
        for (int key = 1; key <= 4; ++key) WriteSetting("RecentFile" + std::to_string(key), "");
    }
    // The three-drawing design as the only template.
    std::string MakeTemplate() {
        const std::string saved = SaveThreeDrawingDesign();
        fs::create_directories(DesignTemplatesFolder());
        const std::string path = JoinPath(DesignTemplatesFolder(), "stage.ovd");
        fs::rename(saved, path);
        return path;
    }
    // Saves through the save-as window: renamed to path (empty: the proposed
    // name), with the purge option as given.
    void SaveAsThroughWindow(frmCAD* cad, const std::string& path, bool purge, ScriptedUi& ui,
                             int writerReports = 0) {
        if (!path.empty()) ui.AnswerSaveDialog(path);
        for (int i = 0; i < writerReports; ++i) ui.AnswerMessageBox(vbOK);
        WhenModalShows<frmFileSaveAs>("frmFileSaveAs", [path, purge](frmFileSaveAs& w) {
            if (!path.empty()) w.BrowseFileName->click();
            w.purgeInv->setChecked(purge);
            w.OKDisplay->click();
            if (!w.Saved()) w.CancelDisplay->click();
        });
        cad->Item("mnuFileSaveAs")->trigger();
    }
    static void ExpectBackupTimerAsAsked(frmCAD* cad) {
        EXPECT_EQ(cad->AutoSaveTimer->isActive(), AutoSave != 0);
    }
};

TEST_F(CadFileTest, NewFromTemplateSaveAsCloseAndReopenFromRecentKeepsEveryValue) {
    MakeTemplate();
    ASSERT_TRUE(SeedSettingsFile());  // as start-up does: the recent files live there
    frmCAD* cad = ShowCad();
    AutoSave = -1;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);  // 'New' will clear all work
        ui.AnswerSaveDialog("");    // the naming dialog cancelled: unnamed
        WhenModalShows<frmFileWizard>("frmFileWizard", [](frmFileWizard& w) {
            SaveTestImage(w.grab().toImage(), "CadFile_NewDesignWizard");
            w.ToolView->setCurrentRow(0);
            w.ToolView->item(0)->setSelected(true);
            w.cmdOK->click();
        });
        cad->Item("mnuFileNew")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 2U) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text,
                  "'New' will clear all work and load the default design.\nSelect OK to continue\n"
                  "Cancel to abort 'New' command");
    }
    EXPECT_EQ(CurrentFileName, UnnamedDesignPath());
    EXPECT_EQ(cad->windowTitle().toStdString(), "Lighting Plot - " + UnnamedDesignPath());
    ASSERT_EQ(cad->DrawingTabStrip->count(), 3);
    EXPECT_EQ(cad->DrawingTabStrip->tabText(1), "Section");
    EXPECT_FALSE(cad->Item("mnuFileMRU", 0)->isVisible()) << "a template is no recent file";
    ExpectBackupTimerAsAsked(cad);

    // Work on the design, then save it under a name with the unused types dropped.
    DrawingSheets(2).Name = "Balcony";
    FixtureTypes.ReDim(2);
    FixtureTypes(1).Alias = "Spot";
    FixtureTypes(1).Graphic = "Default";
    FixtureTypes(1).NumLamps = 1;  // every type has a lamp and a circuit
    FixtureTypes(1).NumCircuits = 1;
    FixtureTypes(2).Alias = "Never used";
    FixtureTypes(2).Graphic = "Default";
    Instruments.ReDim(1);
    Instruments(1).Number = "12";
    Instruments(1).Index3D = 1;  // its own index
    Instruments(1).Page = 1;
    Instruments(1).Layer = 1;
    Instruments(1).X = 100;
    Instruments(1).Y = 50;
    Instruments(1).Type = VariantValue(1);
    Instruments(1).GelNumber(1) = "R02";
    DesignModified = -1;
    const std::string path = (folder / "Hamlet.ovd").string();
    {
        ScriptedUi ui;
        SaveAsThroughWindow(cad, path, true, ui);
        EXPECT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
    }
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_EQ(DesignModified, 0);
    EXPECT_EQ(cad->windowTitle().toStdString(), "Lighting Plot - " + path);
    EXPECT_EQ(cad->Item("mnuFileMRU", 0)->text().toStdString(), path);
    ExpectBackupTimerAsAsked(cad);
    const std::vector<DrawingSheet> sheets = DrawingSheets.Items();
    const Instrument unit = Instruments(1);
    const FixtureType spot = FixtureTypes(1);
    const std::vector<Layer> layers = Layers.Items();

    // Close, forget everything, and reopen from the recent files.
    cad->Item("mnuFileClose")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(IsFormLoaded("frmCAD"), 0);
    EXPECT_EQ(ReadSettingText("RecentFile1", ""), path) << "kept in the settings";
    StartUpState();
    FileDirectory = folder.string();
    cad = ShowCad();
    ASSERT_EQ(cad->Item("mnuFileMRU", 0)->text().toStdString(), path);
    {
        ScriptedUi ui;
        cad->Item("mnuFileMRU", 0)->trigger();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_EQ(DesignModified, 0);
    EXPECT_EQ(cad->DrawingTabStrip->tabText(1), "Balcony");
    ASSERT_EQ(DrawingSheets.Items().size(), sheets.size());
    for (size_t i = 0; i < sheets.size(); ++i)
        EXPECT_RECORD_EQ(DrawingSheets.Items()[i], sheets[i], kDrawingSheetKeys) << "drawing " << i;
    ASSERT_EQ(Instruments.UBound(), 1);
    EXPECT_RECORD_EQ(Instruments(1), unit, kInstrumentKeys);
    ASSERT_EQ(FixtureTypes.UBound(), 2);
    // Every stored value of the type is back; the values rebuilt after a read
    // (symbol and sort indexes) are not compared.
    const std::string typeDifferences = RecordDifferences(FixtureTypes(1), spot, kFixtureTypeKeys);
    EXPECT_NE(typeDifferences.find("the keyed fields agree"), std::string::npos) << typeDifferences;
    EXPECT_EQ(FixtureTypes(2).Flag, -1) << "the unused type keeps its mark";
    ASSERT_EQ(Layers.Items().size(), layers.size());
    for (size_t i = 0; i < layers.size(); ++i)
        EXPECT_RECORD_EQ(Layers.Items()[i], layers[i], kLayerKeys) << "layer " << i;
    SaveTestImage(cad->grab().toImage(), "CadFile_ReopenedFromRecent");
}

// Save As with "Remove unused fixture inventory items" marks the unused types without stock and
// never brings back a type the user deleted, whatever its stock; the saved file agrees.
TEST_F(CadFileTest, SaveAsRemovingUnusedTypesNeverRevivesADeletedType) {
    frmCAD* cad = ShowCad();
    const struct {
        const char* alias;
        int32_t qty;
        int16_t flag;
        int16_t afterSave;
    } rows[] = {{"Placed", 0, 0, 0},
                {"Stocked", 6, 0, 0},
                {"Deleted with stock", 4, -1, -1},
                {"Unused", 0, 0, -1},
                {"Deleted", 0, -1, -1}};
    FixtureTypes.ReDim(5);
    for (int32_t t = 1; t <= 5; ++t) {
        FixtureTypes(t).Alias = rows[t - 1].alias;
        FixtureTypes(t).Graphic = "Default";
        FixtureTypes(t).Qty = rows[t - 1].qty;
        FixtureTypes(t).Flag = rows[t - 1].flag;
    }
    Instruments.ReDim(1);
    Instruments(1).Number = "1";
    Instruments(1).Page = 1;
    Instruments(1).Type = VariantValue(1);
    const std::string path = (folder / "purged.ovd").string();
    {
        ScriptedUi ui;
        SaveAsThroughWindow(cad, path, true, ui);
    }
    ASSERT_EQ(CurrentFileName, path);
    for (int32_t t = 1; t <= 5; ++t)
        EXPECT_EQ(FixtureTypes(t).Flag, rows[t - 1].afterSave) << rows[t - 1].alias;
    StartUpState();
    FileDirectory = folder.string();
    OpenDesign(path);
    ASSERT_EQ(FixtureTypes.UBound(), 5);
    for (int32_t t = 1; t <= 5; ++t) {
        EXPECT_EQ(FixtureTypes(t).Alias, rows[t - 1].alias);
        EXPECT_EQ(FixtureTypes(t).Flag, rows[t - 1].afterSave) << "reopened: " << rows[t - 1].alias;
    }
}

// In the viewer File > Open of a file that cannot be read keeps the viewed design, its name and
// caption: the viewer has nothing to save, so it asks nothing first.
TEST_F(CadFileTest, TheViewerKeepsTheViewedDesignWhenAnOpenFails) {
    const std::string path = SaveThreeDrawingDesign();
    ViewerMode = -1;
    frmCAD* cad = OpenDesign(path);
    ASSERT_EQ(CurrentFileName, path);
    ASSERT_EQ(DrawingSheets(2).Name, "Section");
    const QString caption = cad->windowTitle();
    // A design whose header is damaged: the open asks whether to go on, and Cancel ends it.
    const std::string damaged = (folder / "damaged.ovd").string();
    {
        std::ifstream in(path, std::ios::binary);
        std::string whole{std::istreambuf_iterator<char>(in), {}};
        ASSERT_NE(whole.find("[HEADER]"), std::string::npos);
        whole.replace(whole.find("[HEADER]"), 8, "[HEADEX]");
        std::ofstream(damaged, std::ios::binary) << whole;
    }
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(damaged);
        ui.AnswerMessageBox(vbCancel);
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileOpen")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(ui.Prompts().size(), 3U) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[2].text, "File Load was aborted, the file was not loaded");
    }
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_EQ(DrawingSheets(2).Name, "Section") << "the viewed design is kept";
    EXPECT_EQ(cad->windowTitle(), caption);
    SaveTestImage(cad->grab().toImage(), "CadFile_ViewerKeepsItsDesign");
    ViewerMode = 0;
}

// File > Open of a design whose every polyline claims more points than the file holds: the
// message names that damage once, with how often it was found, in a box that fits on the screen,
// and the lines themselves are read.
TEST_F(CadFileTest, DamageFoundInEveryRecordIsShownOnceInABoxThatFitsTheScreen) {
    constexpr int32_t kLines = 3000;
    const std::string path = (folder / "claims.ovd").string();
    {
        keyedstore::Store file;
        ASSERT_TRUE(file.OpenWrite(path)) << file.LastError();
        file.PutText("HEADER", "Application", "Darvello");
        file.PutText("HEADER", "Exe", "darvello");
        file.PutText("HEADER", "Version", "10.0.0");
        file.PutInt("LINES", "Number", kLines);
        for (int32_t i = 1; i <= kLines; ++i) {
            const std::string section = "LINE" + std::to_string(i);
            file.PutInt(section, "Type", kShapePolyline);
            file.PutInt(section, "Page", 1);
            file.PutText(section, "lineID", "line " + std::to_string(i));
            file.PutInt(section, "NumberOfPolylinePoints", 32767);
            file.PutText(section, "PolyPoint1", "1,0,0,0");
            file.PutText(section, "PolyPoint2", "2,10,10,0");
        }
        file.PutText("EOF", "Error", "0");
        ASSERT_TRUE(file.Close()) << file.LastError();
    }
    frmCAD* cad = ShowCad();
    std::string shown;
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileOpen")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(ui.Prompts().size(), 2U) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].title, "Damaged File");
        shown = ui.Prompts()[1].text;
    }
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_EQ(LineItems.UBound(), kLines);

    // The box the program shows for that message fits on a 1920 x 1080 screen.
    auto box = CreateQtMessageBox({shown, vbOKOnly | vbExclamation, "Damaged File"}, cad);
    box->setAttribute(Qt::WA_DontShowOnScreen);
    box->show();
    QApplication::processEvents();
    SaveTestImage(box->grab().toImage(), "CadFile_DamageShownOnce");
    EXPECT_LE(box->height(), 1080) << shown.size() << " bytes shown";
    EXPECT_LE(box->width(), 1920);
    box->close();

    const std::string note = NewLineText +
                             "- The design file lists 32767 polyline points, more than the file "
                             "holds. The polyline points were not read. This was found 3000 "
                             "times." +
                             NewLineText;
    const size_t at = shown.find(note);
    ASSERT_NE(at, std::string::npos) << shown.substr(0, 1000);
    EXPECT_EQ(shown.find("polyline points", at + note.size()), std::string::npos) << shown;
}

TEST_F(CadFileTest, OpenAsksFirstAndAFailedOpenKeepsTheDesignAndItsCaption) {
    const std::string path = SaveThreeDrawingDesign();
    frmCAD* cad = OpenDesign(path);
    ASSERT_EQ(CurrentFileName, path);
    AutoSave = -1;
    DrawingSheets(1).Name = "Changed";
    DesignModified = -1;
    const QString caption = cad->windowTitle();
    // Cancel on the question: no dialog, nothing changes.
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbCancel);
        cad->Item("mnuFileOpen")->trigger();
        EXPECT_EQ(ui.Prompts().size(), 1U);
    }
    // No, then the design cut short halfway: refused in one message.
    const std::string damaged = (folder / "damaged.ovd").string();
    {
        std::ifstream in(path, std::ios::binary);
        const std::string whole{std::istreambuf_iterator<char>(in), {}};
        std::ofstream(damaged, std::ios::binary) << whole.substr(0, whole.size() / 2);
        const QString prompt = cad->PanelText("Prompt");
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        ui.AnswerOpenDialog(damaged);
        ui.AnswerMessageBox(vbOK);  // the file ends early
        cad->Item("mnuFileOpen")->trigger();
        const FileDialogOptions& d = ui.Prompts().at(1).dialog;
        EXPECT_EQ(d.title, "Open Lighting Plot File");
        EXPECT_EQ(d.filter,
                  "Darvello (version 10 9 8 7 & 6)|*.ovd|Darvello (version 5 and older)|"
                  "*.ovp|Darvello Backup|*.ovB");
        EXPECT_EQ(d.initialFolder, FileDirectory);
        ASSERT_EQ(ui.Prompts().size(), 3U) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts().back().text.rfind("The design file " + damaged + " ends early", 0),
                  0U)
            << ui.PromptLog();
        EXPECT_EQ(cad->PanelText("Prompt"), prompt);
    }
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_EQ(DesignModified, -1);
    EXPECT_EQ(DrawingSheets(1).Name, "Changed");
    EXPECT_EQ(cad->windowTitle(), caption);
    ExpectBackupTimerAsAsked(cad);
    // A recent file that is gone says so and keeps the design too.
    RecentFiles.captions[1] = (folder / "gone.ovd").string();
    RecentFiles.visible[1] = true;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        ui.AnswerMessageBox(vbOK);
        cad->mnuFileMRU_Click(1);
        EXPECT_EQ(ui.Prompts().size(), 2U) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts().at(1).text,
                  "File does not exist: " + (folder / "gone.ovd").string());
    }
    EXPECT_EQ(DrawingSheets(1).Name, "Changed");
    EXPECT_EQ(cad->windowTitle(), caption);
    // No, then a good file: read, unmodified, on drawing 1.
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        ui.AnswerOpenDialog(path);
        cad->Item("mnuFileOpen")->trigger();
    }
    EXPECT_EQ(DrawingSheets(1).Name, "Plan");
    EXPECT_EQ(DesignModified, 0);
    EXPECT_EQ(CurrentDrawing, 1);
}

// A file the File menu cannot read is refused in a box titled as what stands in the way: no
// permission to read it, a path that names a folder, a device or a pipe; only a file whose
// content is damaged is called damaged. Every reader the menu opens says so the same way, and
// the design and its libraries stay as they were.
TEST_F(CadFileTest, AFileThatCannotBeReadIsRefusedUnderATitleSayingWhy) {
    const std::string design = SaveThreeDrawingDesign();
    frmCAD* cad = OpenDesign(design);
    ASSERT_EQ(CurrentFileName, design);
    FixtureTypes.ReDim(1);
    FixtureTypes(1).Alias = "Spot";
    std::string whole;
    {
        std::ifstream in(design, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string pipe = (folder / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    enum class Stands { NoPermission, Folder, Device, Pipe, Damage };
    // What the text says stands in the way.
    const auto whyNotRead = [](Stands stands) -> std::string {
        switch (stands) {
            case Stands::NoPermission:
                return ": Permission denied.";
            case Stands::Folder:
                return " was not opened: it is a folder.";
            case Stands::Device:
            case Stands::Pipe:
                return " was not opened: it is no regular file but a device or a pipe.";
            case Stands::Damage:
                return " ends early";
        }
        return {};
    };
    const struct {
        const char* menu;
        const char* name;
        Stands stands;
        const char* title;
        const char* kind;  // as the text names the file
    } cases[] = {
        {"mnuFileOpen", "locked.ovd", Stands::NoPermission, "Cannot Open File", "design file"},
        {"mnuFileOpen", "folder.ovd", Stands::Folder, "Not a File", "design file"},
        {"mnuFileOpen", "device.ovd", Stands::Device, "Not a File", "design file"},
        {"mnuFileOpen", "pipe.ovd", Stands::Pipe, "Not a File", "design file"},
        {"mnuFileOpen", "cut.ovd", Stands::Damage, "Damaged File", "design file"},
        {"mnuFileOpen", "folder.ovp", Stands::Folder, "Not a File", "lighting plot file"},
        {"mnuFileOpen", "device.ovp", Stands::Device, "Not a File", "lighting plot file"},
        {"mnuFileOpen", "pipe.ovp", Stands::Pipe, "Not a File", "lighting plot file"},
        {"mnuFilePlotLibLoad", "locked.flb", Stands::NoPermission, "Cannot Open File", nullptr},
        {"mnuFilePlotLibLoad", "folder.flb", Stands::Folder, "Not a File", "equipment library"},
        {"mnuFilePlotLibLoad", "pipe.flb", Stands::Pipe, "Not a File", "equipment library"},
        {"mnuFilePlotLibLoad", "cut.flb", Stands::Damage, "Damaged File", "equipment library"},
        {"mnuFileGraphicLoad", "locked.gph", Stands::NoPermission, "Cannot Open File", nullptr},
        {"mnuFileGraphicLoad", "device.gph", Stands::Device, "Not a File",
         "graphic symbol library"},
        {"mnuFileGraphicLoad", "cut.gph", Stands::Damage, "Damaged File", "graphic symbol library"},
    };
    for (const auto& c : cases) {
        const std::string path = (folder / c.name).string();
        SCOPED_TRACE(path);
        switch (c.stands) {
            case Stands::NoPermission:
                std::ofstream(path, std::ios::binary) << whole;
                break;
            case Stands::Folder:
                fs::create_directory(path);
                break;
            case Stands::Device:
                fs::create_symlink("/dev/null", path);
                break;
            case Stands::Pipe:
                fs::create_symlink(pipe, path);
                break;
            case Stands::Damage:
                std::ofstream(path, std::ios::binary) << whole.substr(0, whole.size() / 2);
                break;
        }
        const int32_t symbols = SymbolLibrary.UBound();
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        if (std::string(c.menu) == "mnuFileGraphicLoad") ui.AnswerMessageBox(vbNo);  // replace
        ui.AnswerMessageBox(vbOK);
        {
            std::optional<NoReadPermission> locked;
            if (c.stands == Stands::NoPermission) {
                locked.emplace(path);
                ASSERT_TRUE(locked->Refused()) << "the test needs the file refused to it";
            }
            cad->Item(c.menu)->trigger();
            QApplication::processEvents();
        }
        ASSERT_FALSE(ui.Prompts().empty());
        const RecordedPrompt& shown = ui.Prompts().back();
        EXPECT_EQ(shown.title, c.title) << ui.PromptLog();
        if (c.kind) {
            EXPECT_EQ(shown.text.rfind(std::string("The ") + c.kind + " " + path, 0), 0U);
        }
        const std::string why = whyNotRead(c.stands);
        EXPECT_NE(shown.text.find(why), std::string::npos) << shown.text;
        EXPECT_EQ(CurrentFileName, design);
        EXPECT_EQ(DrawingSheets(1).Name, "Plan");
        ASSERT_EQ(FixtureTypes.UBound(), 1);
        EXPECT_EQ(FixtureTypes(1).Alias, "Spot");
        EXPECT_EQ(SymbolLibrary.UBound(), symbols);
    }
}

TEST_F(CadFileTest, AFailedSaveIsReportedAndChangesNothing) {
    const std::string path = SaveThreeDrawingDesign();
    frmCAD* cad = OpenDesign(path);
    AutoSave = 0;
    DesignModified = -1;
    const QString caption = cad->windowTitle();
    keyedstore::SetSaveFaultForTesting(
        [](keyedstore::SaveStep s) { return s == keyedstore::SaveStep::Rename ? 28 : 0; });
    const std::string other = (folder / "other.ovd").string();
    {
        ScriptedUi ui;
        SaveAsThroughWindow(cad, other, false, ui, 1);  // the writer reports the failure
        EXPECT_EQ(ui.Prompts().at(1).text.rfind(
                      "Saving failed: the design could not be saved to " + other, 0),
                  0U)
            << ui.PromptLog();
    }
    EXPECT_FALSE(fs::exists(other));
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_EQ(DesignModified, -1);
    EXPECT_EQ(cad->windowTitle(), caption);
    ExpectBackupTimerAsAsked(cad);
    // Save goes through the same window, proposing the design's name.
    keyedstore::SetSaveFaultForTesting({});
    QString proposed;
    WhenModalShows<frmFileSaveAs>("frmFileSaveAs", [&](frmFileSaveAs& w) {
        proposed = w.FileNameLabel->text();
        w.OKDisplay->click();
    });
    ScriptedUi ui;
    cad->Item("mnuFileSave")->trigger();
    EXPECT_EQ(proposed.toStdString(), path);
    EXPECT_EQ(DesignModified, 0);
}

// File > Open repairs what must not be saved again: a blank instrument record is marked
// deleted, and a zero grid spacing takes the default 4 ft grid; File > Save then writes the
// repaired design, without the blank record.
TEST_F(CadFileTest, OpenRepairsBlankUnitsAndAZeroGridBeforeTheyAreSavedAgain) {
    DrawingCount = "1";
    DrawingSheets(1).Name = "Plan";
    DrawingSheets(1).PageScale = 0.25F;
    DrawingSheets(1).GridSpacing = 0;
    Instruments.ReDim(0, 2);
    Instruments(1).Number = "1";  // blank: no drawing, no type
    Instruments(2).Number = "2";
    Instruments(2).Page = 1;
    Instruments(2).Type = VariantValue(1);
    const std::string path = (folder / "repairs.ovd").string();
    ASSERT_EQ(OpenPlotFile(path, 1, 2), 0);
    StartUpState();
    FileDirectory = folder.string();

    frmCAD* cad = OpenDesign(path);
    ASSERT_EQ(CurrentFileName, path);
    ASSERT_EQ(Instruments.UBound(), 2);
    EXPECT_EQ(Instruments(1).Flag, -1) << "the blank record is not a unit";
    EXPECT_EQ(Instruments(2).Flag, 0);
    EXPECT_EQ(DrawingSheets(1).GridSpacing, kDefaultGridSpacing);
    EXPECT_EQ(cad->GridSpacingLabel->text(), "4 ft");

    WhenModalShows<frmFileSaveAs>("frmFileSaveAs", [&](frmFileSaveAs& w) { w.OKDisplay->click(); });
    {
        ScriptedUi ui;
        cad->Item("mnuFileSave")->trigger();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    // The file as written, read back without any repair: the blank record is gone.
    StartUpState();
    ASSERT_EQ(OpenPlotFile(path, 0, 0), 0);
    ASSERT_EQ(Instruments.UBound(), 1);
    EXPECT_EQ(Instruments(1).Number, "2");
    EXPECT_EQ(Instruments(1).Flag, 0);
    EXPECT_EQ(DrawingSheets(1).GridSpacing, kDefaultGridSpacing);
}

// A design whose texts carry a damaged size opens with one message for the whole redraw, naming
// the size and the first such text; the next redraw (View > Redraw) says it once more.
TEST_F(CadFileTest, DamagedTextSizesGiveOneMessagePerRedraw) {
    DrawingCount = "1";
    DrawingSheets(1).Name = "Plan";
    DrawingSheets(1).PageScale = 0.25F;
    DrawingSheets(1).PageCenterX = 408;
    DrawingSheets(1).PageCenterY = 408;
    Layers(1).Display = -1;
    TextItems.ReDim(0, 3);
    for (int32_t i = 1; i <= 3; ++i) {
        TextItem& text = TextItems(i);
        text.Page = 1;
        text.Layer = 1;
        text.TextString = "Note " + std::to_string(i);
        text.FontStyle = "DejaVu Sans";
        text.FontSize = 1.0e6F;
        text.X = 400.0F + 10.0F * static_cast<float>(i);
        text.Y = 400;
    }
    const std::string path = (folder / "damaged sizes.ovd").string();
    ASSERT_EQ(OpenPlotFile(path, 1, 2), 0);
    StartUpState();
    FileDirectory = folder.string();
    frmCAD* cad = ShowCad();
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileOpen")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        EXPECT_NE(ui.Prompts()[1].text.find("Font Size = 1000000 for Text item number 1"),
                  std::string::npos)
            << ui.PromptLog();
    }
    ASSERT_EQ(CurrentFileName, path);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuViewRedraw")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    }
}

TEST_F(CadFileTest, ExitAsksAndEachAnswerDoesItsPart) {
    frmCAD* cad = ShowCad();
    CurrentFileName = (folder / "exit.ovd").string();
    DesignModified = -1;
    // Cancel: the program goes on.
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbCancel);
        cad->mnuFileExit_Click();
        ASSERT_EQ(ui.Prompts().size(), 1U);
        EXPECT_EQ(ui.Prompts()[0].text, "Do you want to save your changes before Exiting?");
        EXPECT_EQ(ui.Prompts()[0].buttons, vbYesNoCancel | vbCritical);
    }
    EXPECT_TRUE(frame->isVisible());
    // Yes, the save-as window cancelled: the drawing window asks again, Cancel keeps all.
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbCancel);
        WhenModalShows<frmFileSaveAs>("frmFileSaveAs",
                                      [](frmFileSaveAs& w) { w.CancelDisplay->click(); });
        cad->mnuFileExit_Click();
        ASSERT_EQ(ui.Prompts().size(), 2U) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text, "Save Lighting Plot File  " + CurrentFileName + "?");
    }
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(DesignModified, -1);
    // No: nothing is asked again and the program ends.
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        cad->mnuFileExit_Click();
        EXPECT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
    }
    EXPECT_EQ(DesignModified, 0);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(CadFileTest, ExitAfterYesSavesAndEnds) {
    frmCAD* cad = ShowCad();
    CurrentFileName = (folder / "exit.ovd").string();
    DesignModified = -1;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    WhenModalShows<frmFileSaveAs>("frmFileSaveAs", [](frmFileSaveAs& w) { w.OKDisplay->click(); });
    cad->mnuFileExit_Click();
    EXPECT_TRUE(fs::exists(folder / "exit.ovd"));
    EXPECT_FALSE(frame->isVisible());
}

// Load and Merge Inventory: Cancel reads nothing; a file the program refuses (an older ".ovl")
// is told and leaves the design and its types unchanged; a library read marks the design changed
// and becomes the library file. The prompt is back as it was after each.
TEST_F(CadFileTest, InventoryLoadAndMergeMarkTheDesignOnlyForAFileRead) {
    frmCAD* cad = ShowCad();
    FixtureTypes.ReDim(1);
    FixtureTypes(1) = {};
    FixtureTypes(1).Alias = "Flood";
    FixtureTypes(1).Manuf = "Acme";
    FixtureTypes(1).Model = "F1";
    const std::string inventory = (folder / "floods.flb").string();
    ASSERT_TRUE(SaveInventoryFile(inventory));
    const std::string older = (folder / "floods.ovl").string();
    std::ofstream(older) << "old";
    cad->SetPanelText("Prompt", "Ready");
    for (const char* item : {"mnuFilePlotLibLoad", "mnuFilePlotLibMerge"}) {
        SCOPED_TRACE(item);
        DesignModified = 0;
        LegacyLibraryFile = "before.flb";
        {
            ScriptedUi ui;
            ui.AnswerOpenDialog("");
            cad->Item(item)->trigger();
            EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        }
        EXPECT_EQ(LegacyLibraryFile, "before.flb");
        {
            ScriptedUi ui;
            ui.AnswerOpenDialog(older);
            ui.AnswerMessageBox(vbOK);
            cad->Item(item)->trigger();
            ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
            // Three bytes are no library of an older version: refused with its reason.
            EXPECT_EQ(ui.Prompts()[1].text.rfind("Input past end of file", 0), 0u)
                << ui.Prompts()[1].text;
            EXPECT_NE(ui.Prompts()[1].text.find("Unable to load library file."), std::string::npos)
                << ui.Prompts()[1].text;
        }
        EXPECT_EQ(DesignModified, 0);
        EXPECT_EQ(FixtureTypes.UBound(), 1);
        EXPECT_EQ(cad->PanelText("Prompt"), "Ready");
        {
            ScriptedUi ui;
            ui.AnswerOpenDialog(inventory);
            cad->Item(item)->trigger();
        }
        EXPECT_EQ(DesignModified, -1);
        EXPECT_EQ(LegacyLibraryFile, inventory);
        ASSERT_EQ(FixtureTypes.UBound(), 1);
        EXPECT_EQ(FixtureTypes(1).Alias, "Flood");
        EXPECT_EQ(cad->PanelText("Prompt"), "Ready");
    }
}

TEST_F(CadFileTest, LibraryFilesLoadMergeAndSaveThroughTheWindow) {
    frmCAD* cad = ShowCad();
    AutoSave = -1;
    FixtureTypes.ReDim(1);
    FixtureTypes(1).Alias = "Spot";
    FixtureTypes(1).Manuf = "M";
    FixtureTypes(1).Model = "S";
    const std::string inventory = (folder / "stock.flb").string();
    {
        ScriptedUi ui;
        ui.AnswerSaveDialog(inventory);
        cad->Item("mnuFilePlotLibSave")->trigger();
        EXPECT_EQ(ui.Prompts().at(0).dialog.title, "Save Inventory");
        EXPECT_EQ(ui.Prompts().at(0).dialog.filter,
                  "Gearvault Online Database|*.dat|Darvello Library(version 9 and 8)|*.flb|"
                  "Darvello (versions 7 6 5 and older)|*.ovl");
    }
    ASSERT_TRUE(fs::exists(inventory));
    FixtureTypes(1).Alias = "Own spot";
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(inventory);
        cad->Item("mnuFilePlotLibMerge")->trigger();
        EXPECT_EQ(ui.Prompts().at(0).dialog.title, "Merge Inventory");
    }
    EXPECT_EQ(FixtureTypes.UBound(), 1) << "the same maker and model is kept once";
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(inventory);
        cad->Item("mnuFilePlotLibLoad")->trigger();
        EXPECT_EQ(ui.Prompts().at(0).dialog.title, "Load Inventory");
    }
    EXPECT_EQ(FixtureTypes(1).Alias, "Spot");
    ExpectBackupTimerAsAsked(cad);

    // The symbol library: saved, then loaded back in place of the loaded one.
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(0) = MakeDefaultSymbol();
    SymbolLibrary(1) = MakeDefaultSymbol();
    SymbolLibrary(1).Name = "Mine";
    SymbolLibraryChanged = -1;
    const std::string symbols = (folder / "mine.gph").string();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ui.AnswerSaveDialog(symbols);
        cad->Item("mnuFileGraphicSave")->trigger();
        EXPECT_EQ(ui.Prompts().at(0).text,
                  "Do you want to save the modified Graphic Symbol Library?");
        EXPECT_EQ(ui.Prompts().at(1).dialog.title, "Save Graphic Symbol Library");
    }
    EXPECT_EQ(SymbolLibraryChanged, 0);
    SymbolLibrary(1).Name = "Renamed";
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(symbols);
        ui.AnswerMessageBox(vbNo);  // replace the loaded symbols
        cad->Item("mnuFileGraphicLoad")->trigger();
        EXPECT_EQ(ui.Prompts().at(0).dialog.title, "Select Graphic Symbol Library File");
    }
    bool mine = false, renamed = false;
    for (const SymbolDefinition& s : SymbolLibrary) {
        mine = mine || s.Name == "Mine";
        renamed = renamed || s.Name == "Renamed";
    }
    EXPECT_TRUE(mine);
    EXPECT_FALSE(renamed);
    ExpectBackupTimerAsAsked(cad);
}

// A type chosen from the Instruments menu is hung with the instrument tool, whatever tool was on.
TEST_F(CadFileTest, ChoosingAnInstrumentTypeTakesUpTheInstrumentTool) {
    FixtureTypes.ReDim(0, 2);
    FixtureTypes(1).Type = "FRESNEL", FixtureTypes(1).Manuf = "Acme", FixtureTypes(1).Model = "F6";
    FixtureTypes(2).Type = "PAR", FixtureTypes(2).Manuf = "Acme", FixtureTypes(2).Model = "Par 64";
    frmCAD* cad = ShowCad();
    RebuildInstrumentTypeMenu(*cad);
    const int instrumentButton = ToolbarButtonIndex("AddInstrument");
    const struct {
        const char* before;
        const char* item;
        int16_t type;
    } cases[] = {{"Move", "mnuInstTypeFresnel", 1},
                 {"Line", "mnuInstTypePAR", 2},
                 {"Instrument", "mnuInstTypeFresnel", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.item);
        if (std::string(c.before) == "Move") cad->EditTool_Click(2);
        if (std::string(c.before) == "Line") cad->mnuDrawTool_Click(kDrawLine);
        if (std::string(c.before) == "Instrument") cad->mnuDrawTool_Click(kDrawInstrument);
        ASSERT_NE(cad->Item(c.item, c.type), nullptr);
        cad->Item(c.item, c.type)->trigger();
        EXPECT_EQ(EditTool, 0);
        EXPECT_EQ(DrawTool, kDrawInstrument);
        EXPECT_EQ(CurrentFixtureType, c.type);
        EXPECT_EQ(cad->PanelText("Prompt"), "Select location to draw Instrument");
        EXPECT_TRUE(frame->tbToolBar->Button(instrumentButton)->isChecked());
    }
}

// After Load Inventory the Instruments menu lists the loaded types only: a
// type of the inventory before leaves no item behind; Merge adds its types.
TEST_F(CadFileTest, InventoryLoadAndMergeRebuildTheInstrumentsMenu) {
    auto setTypes = [](std::initializer_list<std::pair<const char*, const char*>> rows) {
        FixtureTypes.ReDim(0, static_cast<int32_t>(rows.size()));
        int32_t i = 0;
        for (const auto& [type, model] : rows) {
            FixtureType& t = FixtureTypes(++i);
            t.Type = type;
            t.Manuf = "Acme";
            t.Model = model;
        }
    };
    auto shown = [](frmCAD* cad, const char* array) {
        std::vector<int> items;
        for (int index : MenuArrayIndexes(*cad, array))
            if (index > 0 && cad->Item(array, index)->isVisible()) items.push_back(index);
        return items;
    };
    const std::string pcs = (folder / "pcs.flb").string();
    setTypes({{"PC", "PC 6in"}});
    ASSERT_EQ(SaveInventoryFile(pcs), true);

    setTypes({{"FRESNEL", "F6"}, {"PAR", "Par 64"}});
    frmCAD* cad = ShowCad();
    ASSERT_EQ(shown(cad, "mnuInstTypeFresnel"), std::vector<int>{1});
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(pcs);
        cad->Item("mnuFilePlotLibLoad")->trigger();
    }
    ASSERT_EQ(FixtureTypes.UBound(), 1);
    EXPECT_EQ(shown(cad, "mnuInstTypeFresnel"), std::vector<int>{});
    EXPECT_EQ(shown(cad, "mnuInstTypePAR"), std::vector<int>{});
    EXPECT_EQ(shown(cad, "mnuInstTypePlano"), std::vector<int>{1});
    EXPECT_TRUE(cad->Item("mnuInstTypeFresnel", 0)->isVisible()) << "None";

    setTypes({{"FRESNEL", "F6"}});
    RebuildInstrumentTypeMenu(*cad);
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(pcs);
        cad->Item("mnuFilePlotLibMerge")->trigger();
    }
    ASSERT_EQ(FixtureTypes.UBound(), 2);
    EXPECT_EQ(shown(cad, "mnuInstTypeFresnel"), std::vector<int>{1});
    EXPECT_EQ(shown(cad, "mnuInstTypePlano"), std::vector<int>{2});
}

// Help > Drawing Info > Clean Instrument Inventory asks first; Yes removes the deleted types,
// moves the placed units with their types, rebuilds the Instruments menu so that each item picks
// its type's new row, and marks the design changed; a clean that finds nothing to do does not.
TEST_F(CadFileTest, CleanInstrumentInventoryRebuildsTheMenuAndMarksTheDesign) {
    const char* rows[][3] = {
        {"PAR", "Par 64", "deleted"}, {"FRESNEL", "F6", ""}, {"PC", "PC 6in", ""}};
    FixtureTypes.ReDim(0, 3);
    for (int32_t i = 1; i <= 3; ++i) {
        FixtureType& t = FixtureTypes(i);
        t.Type = rows[i - 1][0];
        t.Manuf = "Acme";
        t.Model = rows[i - 1][1];
        t.Flag = std::string(rows[i - 1][2]).empty() ? 0 : -1;
    }
    Instruments.ReDim(0, 1);
    Instruments(1).Type = VariantValue(3);  // a PC
    auto shown = [](frmCAD* cad, const char* array) {
        std::vector<int> items;
        for (int index : MenuArrayIndexes(*cad, array))
            if (index > 0 && cad->Item(array, index)->isVisible()) items.push_back(index);
        return items;
    };
    frmCAD* cad = ShowCad();
    ASSERT_EQ(shown(cad, "mnuInstTypeFresnel"), std::vector<int>{2});
    ASSERT_EQ(shown(cad, "mnuInstTypePlano"), std::vector<int>{3});
    QAction* clean = cad->Item("mnuDebug", 11);
    ASSERT_TRUE(clean->isVisible());
    EXPECT_EQ(clean->text(), "Clean Instrument Inventory");
    DesignModified = 0;

    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbYes);
    clean->trigger();
    EXPECT_EQ(FixtureTypes.UBound(), 3) << "No keeps every type";
    EXPECT_EQ(DesignModified, 0);

    clean->trigger();
    ASSERT_EQ(FixtureTypes.UBound(), 2);
    EXPECT_EQ(DesignModified, -1);
    EXPECT_EQ(FixtureTypes(Instruments(1).Type.ToLong()).Model, "PC 6in");
    EXPECT_EQ(shown(cad, "mnuInstTypeFresnel"), std::vector<int>{1});
    EXPECT_EQ(shown(cad, "mnuInstTypePlano"), std::vector<int>{2}) << "no item left on row 3";
    EXPECT_EQ(shown(cad, "mnuInstTypePAR"), std::vector<int>{});
    cad->Item("mnuInstTypePlano", 2)->trigger();
    EXPECT_EQ(FixtureTypes(CurrentFixtureType).Model, "PC 6in");
    // The inventory tree was filled again: its node picks the type's new row too.
    CurrentFixtureType = 1;
    const auto nodes =
        cad->InvTree->findItems("Acme PC 6in", Qt::MatchEndsWith | Qt::MatchRecursive);
    ASSERT_EQ(nodes.size(), 1);
    Q_EMIT cad->InvTree->itemClicked(nodes.first(), 0);
    EXPECT_EQ(CurrentFixtureType, 2);

    DesignModified = 0;
    clean->trigger();  // nothing deleted, already in order
    EXPECT_EQ(FixtureTypes.UBound(), 2);
    EXPECT_EQ(DesignModified, 0);
    EXPECT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
    for (const auto& prompt : ui.Prompts()) EXPECT_EQ(prompt.title, "Clean Instrument Inventory");
}

// Cleaning a type out of the middle of the inventory moves the component links of the types
// that stay with their types and removes the links of the removed type, so that no link names
// another type and a type added later at a freed row takes over no link; links of other owners
// are left alone.
TEST_F(CadFileTest, CleanInstrumentInventoryKeepsEveryComponentLinkOnItsType) {
    const char* rows[][2] = {
        {"PAR", "Par 64"}, {"FRESNEL", "F6"}, {"PC", "PC 6in"}, {"CYC", "Cyc"}};
    FixtureTypes.ReDim(0, 4);
    for (int32_t i = 1; i <= 4; ++i) {
        FixtureTypes(i).Type = rows[i - 1][0];
        FixtureTypes(i).Model = rows[i - 1][1];
    }
    FixtureTypes(2).Flag = -1;  // the fresnel, deleted
    // (item type, owner, component): links of every type, two of the fresnel, and a link of
    // another kind of owner that happens to carry the fresnel's row.
    const int16_t links[][3] = {{0, 1, 5}, {0, 2, 6}, {0, 3, 7}, {0, 2, 8}, {0, 4, 9}, {3, 2, 10}};
    ComponentReferences.ReDim(0, 6);
    for (int32_t i = 1; i <= 6; ++i) {
        ComponentReference& link = ComponentReferences(i);
        link.ID = static_cast<int16_t>(i);
        link.ItemType = links[i - 1][0];
        link.ItemID = links[i - 1][1];
        link.ComponentID = links[i - 1][2];
        link.Qty = 1;
    }
    frmCAD* cad = ShowCad();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        cad->Item("mnuDebug", 11)->trigger();
    }
    ASSERT_EQ(FixtureTypes.UBound(), 3);
    // The model each component belongs to, read through the links as they now stand.
    std::map<int16_t, std::string> ownerOf;
    ASSERT_EQ(ComponentReferences.UBound(), 4) << "the fresnel's two links are gone";
    for (int32_t i = 1; i <= ComponentReferences.UBound(); ++i) {
        const ComponentReference& link = ComponentReferences(i);
        EXPECT_EQ(link.Flag, 0);
        if (link.ItemType != 0) {
            EXPECT_EQ(link.ItemID, 2) << "another owner's link keeps its number";
            EXPECT_EQ(link.ComponentID, 10);
            continue;
        }
        ASSERT_GE(link.ItemID, 1);
        ASSERT_LE(link.ItemID, FixtureTypes.UBound()) << "no link waits for a later type";
        ownerOf[link.ComponentID] = FixtureTypes(link.ItemID).Model;
    }
    EXPECT_EQ(ownerOf, (std::map<int16_t, std::string>{{5, "Par 64"}, {7, "PC 6in"}, {9, "Cyc"}}));
}

TEST_F(CadFileTest, MergeFromAFileShowsTheDrawingImportWindowModally) {
    frmCAD* cad = ShowCad();
    DrawingSheets(2).Name = "Balcony";
    bool shown = false;
    WhenModalShows<frmDVDrawingImport>("frmDVDrawingImport", [&](frmDVDrawingImport& w) {
        shown = true;
        EXPECT_EQ(w.windowTitle().toStdString(), "Merge From Darvello Design File");
        EXPECT_EQ(w.lstTargetPage->count(), 20);
        EXPECT_EQ(w.lstTargetPage->itemText(1).toStdString(), "Balcony");
        EXPECT_FALSE(w.cmdButton[1]->isEnabled());
        w.cmdButton[2]->click();
    });
    ScriptedUi ui;
    cad->Item("mnuFileMergeDrawing")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

TEST_F(CadFileTest, TheShownViewGoesToTheClipboardAndToAnImageFile) {
    const std::string path = SaveThreeDrawingDesign();
    frmCAD* cad = OpenDesign(path);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileView2ClipBoard")->trigger();
        EXPECT_EQ(ui.Prompts().at(0).text, "Plan View Copied to the Clip Board!");
    }
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), cad->PlotPicture->surface().Image().size());
    const std::string image = (folder / "plan.png").string();
    {
        ScriptedUi ui;
        ui.AnswerSaveDialog(image);
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileBMPExport")->trigger();
        const FileDialogOptions& dialog = ui.Prompts().at(0).dialog;
        EXPECT_EQ(dialog.title, "Enter File Name");
        EXPECT_EQ(dialog.filter, "Windows Bitmap|*.bmp|PNG image|*.png");
        EXPECT_EQ(dialog.fileName, "*.bmp");
        EXPECT_EQ(dialog.defaultExt, "bmp");
        EXPECT_EQ(ui.Prompts().at(1).text, "View saved to file " + image);
    }
    QImage written(QString::fromStdString(image));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), copied.size());
    SaveTestImage(written, "CadFile_ViewExported");
    const std::string bitmap = (folder / "plan.bmp").string();
    {
        ScriptedUi ui;
        ui.AnswerSaveDialog(bitmap);
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileBMPExport")->trigger();
    }
    QFile bmp(QString::fromStdString(bitmap));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    EXPECT_EQ(bmp.read(2).toStdString(), "BM");
    {
        // A folder in place of the file: the reason is shown and the folder stays.
        ScriptedUi ui;
        ui.AnswerSaveDialog(folder.string());
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileBMPExport")->trigger();
        EXPECT_NE(ui.Prompts().at(1).text.find("Could not save"), std::string::npos)
            << ui.PromptLog();
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// File > Reports opens the print-report dialog over the drawing; its preview shows the design's
// instrument schedule with the normal pointer once drawn (the hourglass stays over the dialog
// alone), and closing both changes nothing in the design.
TEST_F(CadFileTest, ReportsCommandOpensThePrintReportDialogAndItsPreview) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    ASSERT_NE(cad, nullptr);
    const auto instruments = Instruments;
    bool previewed = false;
    WhenModalShows(QStringLiteral("PrintReport"), [&](QWidget* window) {
        auto* dialog = static_cast<PrintReport*>(window);
        dialog->InstrumentCheck[0]->setChecked(true);
        WhenModalShows(QStringLiteral("PrintPreviewReport"), [&](QWidget* preview) {
            auto* report = static_cast<PrintPreviewReport*>(preview);
            previewed = CountInk(report->Picture()) > 0;
            EXPECT_FALSE(IsBusyPointer()) << "the preview has drawn: the pointer is normal";
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_NE(report->cursor().shape(), Qt::WaitCursor);
            EXPECT_EQ(dialog->cursor().shape(), Qt::WaitCursor);
            SaveTestImage(report->grab().toImage(), "CadFile_ReportPreview");
            report->Button(QStringLiteral("Exit"))->trigger();
        });
        dialog->PrintPreview->click();
        EXPECT_NE(dialog->cursor().shape(), Qt::WaitCursor) << "the preview has closed";
        dialog->PrintCancel->click();
    });
    cad->Item("mnuFilePrintReports")->trigger();
    EXPECT_TRUE(previewed);
    EXPECT_FALSE(IsBusyPointer());
    ASSERT_EQ(Instruments.UBound(), instruments.UBound());
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        EXPECT_TRUE(Instruments(i) == instruments(i)) << i;
}

// File > Print > Shop Order opens the equipment order over the drawing with the design's
// fixtures on its check list; closing it changes nothing in the design.
TEST_F(CadFileTest, ShopOrderCommandOpensTheEquipmentOrder) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    ASSERT_NE(cad, nullptr);
    // Two units of one fixture type, on two drawings.
    FixtureTypes.ReDim(1);
    FixtureTypes(1).Type = "Ellipsoidal";
    FixtureTypes(1).Manuf = "ETC";
    FixtureTypes(1).Model = "Source Four 26";
    Instruments.ReDim(2);
    for (int32_t i = 1; i <= 2; ++i) {
        Instruments(i).Type = 1;
        Instruments(i).Page = static_cast<int16_t>(i);
    }
    const auto instruments = Instruments;
    bool opened = false;
    WhenModalShows(QStringLiteral("frmPrintOrder"), [&](QWidget* window) {
        auto* order = static_cast<frmPrintOrder*>(window);
        opened = true;
        order->OptionCheck[1]->setChecked(true);
        order->PrintReportTab->setCurrentIndex(2);
        EXPECT_TRUE(order->CheckListBuilt());
        ASSERT_EQ(OrderLines.UBound(), 1);
        EXPECT_EQ(OrderLines(1).Description, "ETC Source Four 26");
        EXPECT_EQ(OrderLines(1).Qty, 2);
        order->PrintCancel->click();
    });
    cad->Item("mnuFilePrintInventoryOrder")->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(OrderLines.UBound(), 0);
    ASSERT_EQ(Instruments.UBound(), instruments.UBound());
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        EXPECT_TRUE(Instruments(i) == instruments(i)) << i;
}

}  // namespace
}  // namespace cadwindowtest

namespace cadwindowtest {
namespace {

// A design saved through File > Save As in the format of version 5 and older, and opened again
// through File > Open: it comes back under the ".ovd" name beside the old file.
TEST_F(CadFileTest, ALightingPlotOfVersionFiveSavesAndOpensThroughTheFileMenu) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    for (int layer = 1; layer <= kUserLayerCount; ++layer) Layers(layer).Display = -1;
    SymbolDefinition& unit = BoxUnitSymbol(1, 1);
    unit.Texts(1).String = "UNIT";
    unit.Texts(1).FontStyle = "Arial";
    unit.Texts(1).FontSize = 8;
    unit.Texts(1).Y = 10;
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).Alias = "Box";
    FixtureTypes(1).Graphic = "Unit";
    LightingPosition& pipe = NewPlanItem(LightingPositions);
    pipe.Name = "1st Electric";
    pipe.Type = kRigPipe;
    pipe.X = 240, pipe.Y = 300, pipe.X2 = 576, pipe.Y2 = 300;
    pipe.LabelX = 200, pipe.LabelY = 300, pipe.Thickness = 2, pipe.Length = 28;
    for (int k = 1; k <= 6; ++k) {
        Instrument& u = NewPlanItem(Instruments);
        u.Number = std::to_string(k);
        u.Type = VariantValue(1);
        u.HolderNumber = 1;
        u.X = 264 + 48.0f * (k - 1);
        u.Y = 300;
        u.ChannelNumber(1) = std::to_string(100 + k);
    }
    LineItem& wall = NewPlanItem(LineItems);
    wall.Type = kShapeLine;
    wall.X1 = 192, wall.Y1 = 480, wall.X2 = 624, wall.Y2 = 480, wall.Thickness = 3;
    RelinkInventorySymbols();
    DesignModified = -1;
    cad->Item("mnuViewRedraw")->trigger();
    QApplication::processEvents();
    SaveTestImage(cad->grab().toImage(), "CadFile_LegacyPlotBeforeSaving");
    const std::string old = (folder / "old show.ovp").string();
    {
        ScriptedUi ui;
        SaveAsThroughWindow(cad, old, false, ui, 1);  // OK to what the old format cannot hold
        QApplication::processEvents();
        EXPECT_NE(ui.PromptLog().find("Darvello 5 or older"), std::string::npos) << ui.PromptLog();
    }
    ASSERT_TRUE(fs::exists(old));
    EXPECT_EQ(DesignModified, 0);
    Instruments.ReDim(0, 0);
    LightingPositions.ReDim(0, 0);
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(old);
        cad->Item("mnuFileOpen")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(ui.Prompts().size(), 1u) << "the open dialog alone: " << ui.PromptLog();
    }
    EXPECT_EQ(CurrentFileName, (folder / "old show.ovd").string());
    ASSERT_EQ(Instruments.UBound(), 6);
    EXPECT_EQ(Instruments(6).ChannelNumber(1), "106");
    ASSERT_EQ(LightingPositions.UBound(), 1);
    EXPECT_EQ(LightingPositions(1).Name, "1st Electric");
    EXPECT_EQ(cad->DrawingTabStrip->tabText(2), "Stage Left");
    SaveTestImage(cad->grab().toImage(), "CadFile_LegacyPlotOpened");
}

// An old plot (".ovp") or a backup (".ovB") opened through File > Open takes the ".ovd" name
// beside it; where another design already lies under that name, the first save asks before it
// replaces that design. No keeps the other file byte for byte and the design unsaved under its
// name (the save window, and closing the drawing window, which saves without that window); Yes
// replaces it, and the design's later saves write its own file without a question. Beside no such
// file the first save asks nothing.
TEST_F(CadFileTest, AnOldPlotOrBackupOpenedBesideAnotherDesignOfItsNameAsksBeforeReplacingIt) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    const auto bytesOf = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The designs in the folder, and the files opened beside them.
    DrawingSheets(1).Name = "Other show";
    ASSERT_EQ(OpenPlotFile((folder / "evening.ovd").string(), 1, 2), 0);
    ASSERT_EQ(OpenPlotFile((folder / "late.ovd").string(), 1, 2), 0);
    DrawingSheets(1).Name = "Tonight";
    {
        ScriptedUi ui;
        ASSERT_EQ(WriteLegacyPlotFile((folder / "evening.ovp").string()), 0) << ui.PromptLog();
        ASSERT_EQ(WriteLegacyPlotFile((folder / "fresh.ovp").string()), 0) << ui.PromptLog();
    }
    ASSERT_EQ(OpenPlotFile((folder / "late.ovB").string(), 1, 2), 0);
    DesignModified = 0;
    // Save through the window: OK, and Cancel when the window stays.
    const auto saveThroughWindow = [&](std::string* proposed) {
        WhenModalShows<frmFileSaveAs>("frmFileSaveAs", [proposed](frmFileSaveAs& w) {
            if (proposed) *proposed = w.FileNameLabel->text().toStdString();
            w.OKDisplay->click();
            if (!w.Saved()) w.CancelDisplay->click();
        });
        cad->Item("mnuFileSave")->trigger();
        QApplication::processEvents();
    };
    for (const char* opened : {"evening.ovp", "late.ovB"}) {
        SCOPED_TRACE(opened);
        const fs::path from = folder / opened;
        const fs::path named = fs::path(from).replace_extension(".ovd");
        const std::string other = bytesOf(named);
        {
            ScriptedUi ui;
            ui.AnswerOpenDialog(from.string());
            cad->Item("mnuFileOpen")->trigger();
            QApplication::processEvents();
        }
        ASSERT_EQ(CurrentFileName, named.string());
        ASSERT_EQ(DrawingSheets(1).Name, "Tonight");
        DrawingSheets(1).Name = "Tonight, changed";
        DesignModified = -1;
        const QString caption = cad->windowTitle();
        // No in the save window: the window stays, and its Cancel saves nothing.
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbNo);
            std::string proposed;
            saveThroughWindow(&proposed);
            EXPECT_EQ(proposed, named.string());
            ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
            const RecordedPrompt& asked = ui.Prompts()[0];
            EXPECT_EQ(
                asked.text.rfind("The file " + named.string() +
                                     " already exists. This design was read from " + from.string(),
                                 0),
                0U)
                << asked.text;
            EXPECT_EQ(asked.buttons, vbYesNo | vbExclamation | vbDefaultButton2);
            EXPECT_EQ(asked.title, "Save Lighting Plot File");
        }
        EXPECT_EQ(bytesOf(named), other);
        EXPECT_EQ(CurrentFileName, named.string());
        EXPECT_EQ(DesignModified, -1);
        EXPECT_EQ(cad->windowTitle(), caption);
        // Closing the drawing window saves it under its name, once the same question allows.
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbYes);  // save the changes?
            ui.AnswerMessageBox(vbNo);   // replace the other design?
            ui.AnswerMessageBox(vbOK);   // not saved, so the window stays
            cad->Item("mnuFileClose")->trigger();
            QApplication::processEvents();
            ASSERT_EQ(ui.Prompts().size(), 3U) << ui.PromptLog();
            EXPECT_EQ(ui.Prompts()[0].text, "Save Lighting Plot File  " + named.string() + "?");
            EXPECT_EQ(
                ui.Prompts()[1].text.rfind("The file " + named.string() + " already exists", 0), 0U)
                << ui.PromptLog();
            EXPECT_EQ(ui.Prompts()[2].text.rfind("The design was not saved", 0), 0U)
                << ui.PromptLog();
        }
        ASSERT_EQ(IsFormLoaded("frmCAD"), -1);
        EXPECT_EQ(bytesOf(named), other);
        EXPECT_EQ(DesignModified, -1);
        // Yes replaces it.
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbYes);
            saveThroughWindow(nullptr);
            EXPECT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
        }
        EXPECT_EQ(DesignModified, 0);
        EXPECT_NE(bytesOf(named), other);
        // The design's own file now: the next save asks nothing.
        DesignModified = -1;
        {
            ScriptedUi ui;
            saveThroughWindow(nullptr);
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        }
        EXPECT_EQ(DesignModified, 0);
        // What was replaced is the opened design, with its change.
        {
            ScriptedUi ui;
            ui.AnswerOpenDialog(named.string());
            cad->Item("mnuFileOpen")->trigger();
            QApplication::processEvents();
        }
        EXPECT_EQ(DrawingSheets(1).Name, "Tonight, changed");
    }
    // Save As to that name through the save dialog, which asks before it replaces a file: no
    // second question.
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog((folder / "evening.ovp").string());
        cad->Item("mnuFileOpen")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(DrawingSheets(1).Name, "Tonight");
        SaveAsThroughWindow(cad, (folder / "evening.ovd").string(), false, ui);
        EXPECT_EQ(ui.Prompts().size(), 2U) << "the open and save dialogs alone: " << ui.PromptLog();
    }
    EXPECT_EQ(DesignModified, 0);
    EXPECT_EQ(CurrentFileName, (folder / "evening.ovd").string());
    // Beside no design of its name, the first save asks nothing.
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog((folder / "fresh.ovp").string());
        cad->Item("mnuFileOpen")->trigger();
        QApplication::processEvents();
        DesignModified = -1;
        std::string proposed;
        WhenModalShows<frmFileSaveAs>("frmFileSaveAs", [&](frmFileSaveAs& w) {
            proposed = w.FileNameLabel->text().toStdString();
            SaveTestImage(w.grab().toImage(), "CadFile_OldPlotSavedBesideIt");
            w.OKDisplay->click();
            if (!w.Saved()) w.CancelDisplay->click();
        });
        cad->Item("mnuFileSave")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(ui.Prompts().size(), 1U) << "the open dialog alone: " << ui.PromptLog();
        EXPECT_EQ(proposed, (folder / "fresh.ovd").string());
    }
    EXPECT_TRUE(fs::exists(folder / "fresh.ovd"));
    EXPECT_EQ(DesignModified, 0);
}

}  // namespace
}  // namespace cadwindowtest

namespace cadwindowtest {
namespace {

// The generated touring theatre written in the old plot format and opened through File > Open.
TEST_F(CadFileTest, TheTheatreInTheOldFormatOpensThroughTheFileMenu) {
    frmCAD* cad = ShowCad();
    largedesign::PrepareRedraw();
    const std::string old = (folder / "touring theatre.ovp").string();
    {
        ScriptedUi ui;
        ASSERT_EQ(WriteLegacyPlotFile(old), 0) << ui.PromptLog();
    }
    const int32_t units = CountLiveRecords(Instruments);
    DesignModified = 0;
    Instruments.ReDim(0, 0);
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(old);
        cad->Item("mnuFileOpen")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(ui.Prompts().size(), 1u) << "the open dialog alone: " << ui.PromptLog();
    }
    EXPECT_EQ(CurrentFileName, (folder / "touring theatre.ovd").string());
    EXPECT_EQ(CountLiveRecords(Instruments), units);
    SaveTestImage(cad->grab().toImage(), "CadFile_LegacyTheatreOpened");
}

}  // namespace
}  // namespace cadwindowtest
