// The project settings' control tables, preferences and fonts, and the system
// settings written to the settings file and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "settings/projectsettings.h"
#include "settings/systemsettings.h"
#include "shell/programstate.h"
#include "shell/settings.h"
#include "testing/scripted_ui.h"

namespace {

class ProjectSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        Channels.ReDim(4);
        for (int i = 1; i <= 4; ++i) Channels(i).Number = "ch" + std::to_string(i);
        Dimmers.ReDim(3);
        for (int i = 1; i <= 3; ++i) {
            Dimmers(i).Number = static_cast<int16_t>(i);
            Dimmers(i).Rack = "1";
            Dimmers(i).Load = 2400;
            Dimmers(i).Value = static_cast<int16_t>(10 * i);
        }
        Circuits.ReDim(10);
        for (int i = 1; i <= 10; ++i) {
            Circuits(i).Number = std::to_string(i);
            Circuits(i).Load = static_cast<int16_t>(100 * i);
            Circuits(i).Type = "own";
        }
        CIRCUITMAX = 10;
        CIRCUITMAXLOAD = 2000;
        CIRCUITTYPE = "Stage Pins";
        GroupNames.ReDim(3);
        GroupNames(1) = "A";
        GroupNames(2) = "B";
        GroupNames(3) = "C";
    }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(ProjectSettingsTest, ControlBoxesReplaceNumbersOutOfRange) {
    struct Case {
        const char* text;
        int32_t lo, hi;
        const char* replacement;
        const char* shown;
    };
    const Case cases[] = {{"0", 1, 32000, "1", "1"},       {"40000", 1, 32000, "1", "1"},
                          {"512", 1, 32000, "1", "512"},   {"", 1, 32000, "1", "1"},
                          {"0", 1, 10000, "1200", "1200"}, {"2400", 1, 10000, "1200", "2400"}};
    for (const Case& c : cases)
        EXPECT_EQ(ControlBoxText(c.text, c.lo, c.hi, c.replacement), c.shown) << c.text;
}

TEST_F(ProjectSettingsTest, FillDownAndFillSeriesOfTheDimmerGrid) {
    auto grid = [] {
        std::vector<DimmerRow> rows;
        for (int i = 1; i <= 6; ++i) rows.push_back({std::to_string(i), std::to_string(i), "10"});
        return rows;
    };
    struct Case {
        const char* name;
        bool series;
        int row, col, rowSel, colSel;
        std::vector<std::pair<int, std::string>> expect;  // (row, column 1 or 2 as "c:text")
    };
    // Series downwards and upwards in the Wattage column.
    std::vector<DimmerRow> rows = grid();
    FillSeriesDimmers(rows, 3, 2, 6, 2);
    EXPECT_EQ(rows[2][2], "10");
    EXPECT_EQ(rows[5][2], "13");
    rows = grid();
    FillSeriesDimmers(rows, 6, 2, 3, 2);
    EXPECT_EQ(rows[5][2], "10");
    EXPECT_EQ(rows[2][2], "13");
    // A selection over Rack and Wattage fills the Rack column only.
    rows = grid();
    rows[1][1] = "7";
    FillDownDimmers(rows, 2, 1, 4, 2);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(rows[static_cast<size_t>(r)][1], "7") << r;
        EXPECT_EQ(rows[static_cast<size_t>(r)][2], "10") << r;
    }
    // Nothing happens without an anchor row.
    rows = grid();
    FillDownDimmers(rows, 0, 1, 3, 1);
    EXPECT_EQ(rows, grid());
}

TEST_F(ProjectSettingsTest, DimmerRowsDeletedAndRacksAdded) {
    std::vector<DimmerRow> rows = {
        {"1", "1", "100"}, {"2", "2", "200"}, {"3", "3", "300"}, {"4", "4", "400"}};
    DeleteDimmerRows(rows, 3, 2);
    const std::vector<DimmerRow> expected = {{"1", "1", "100"}, {"2", "4", "400"}};
    EXPECT_EQ(rows, expected) << "numbers stay in place; racks and wattages move up";
    AddDimmerRack(rows, 2, "2", 1200);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3], (DimmerRow{"4", "2", "1200"}));
    AddDimmerRack(rows, 0, "5", 1);
    EXPECT_EQ(rows.size(), 4u);

    std::vector<std::string> groups = {"A", "B", "C"};
    DeleteGroupRow(groups, 2);
    EXPECT_EQ(groups, (std::vector<std::string>{"A", "C"}));
    AddGroupRow(groups);
    EXPECT_EQ(groups.back(), "3");
    std::vector<std::string> one = {"only"};
    DeleteGroupRow(one, 1);
    EXPECT_EQ(one.size(), 1u) << "the last group stays";
}

TEST_F(ProjectSettingsTest, OkWithoutEditsRenumbersNothing) {
    AutoSave = -1;
    FindWidth = 0.354F;
    DisplayPreferences(1).ShowDMXEndAddr = -1;
    const ProjectPropForm form = LoadProjectPropForm();
    EXPECT_EQ(form.selectDistance, "0.35");
    EXPECT_EQ(form.checks[17], 1) << "AutoSave -1 shows checked";
    EXPECT_FALSE(ApplyProjectPropForm(form, form));
    EXPECT_EQ(Channels(2).Number, "ch2");
    EXPECT_EQ(Circuits(3).Load, 300);
    EXPECT_EQ(Circuits(3).Type, "own");
    EXPECT_FLOAT_EQ(FindWidth, 0.354F);
    EXPECT_EQ(AutoSave, -1);
    EXPECT_EQ(DisplayPreferences(1).ShowDMXEndAddr, -1);
    EXPECT_EQ(Dimmers(2).Value, 20);
}

TEST_F(ProjectSettingsTest, ControlPageStores) {
    const ProjectPropForm loaded = LoadProjectPropForm();
    ProjectPropForm form = loaded;
    form.maxChannels = "6";
    form.numCircuits = "12";
    form.circuitLoad = "1800";
    form.dimmers = {{"1", "1", "1000"}, {"2", "3", "1200"}, {"3", "2", "2400"}, {"4", "2", "600"}};
    form.groupNames = {"Front", "Back"};
    form.defaultLayers = {0, 3, 4, 5};
    EXPECT_TRUE(ApplyProjectPropForm(form, loaded));
    ASSERT_EQ(Channels.UBound(), 6);
    EXPECT_EQ(Channels(2).Number, "2") << "a new count renumbers every channel";
    ASSERT_EQ(Circuits.UBound(), 12);
    EXPECT_EQ(Circuits(11).Number, "11");
    EXPECT_EQ(Circuits(3).Load, 1800);
    EXPECT_EQ(Circuits(3).Type, "Stage Pins");
    EXPECT_EQ(CIRCUITMAX, 12);
    EXPECT_EQ(MAXPACKS, 3);
    EXPECT_EQ(DIMMERMAXLOAD, 2400);
    EXPECT_EQ(Dimmers(2).Value, 20) << "value kept";
    EXPECT_EQ(Dimmers(4).Load, 600);
    ASSERT_EQ(GroupNames.UBound(), 2);
    EXPECT_EQ(GroupNames(2), "Back");
    EXPECT_EQ(DefaultLayerInst, 3);
    EXPECT_EQ(DefaultLayerLegend, 0);
}

TEST_F(ProjectSettingsTest, RemovingPatchedDimmersAsksAndUnpatches) {
    Instruments.ReDim(2);
    Instruments(1).DimmerNumber(1) = 3;
    Instruments(2).DimmerNumber(2) = 1;
    const ProjectPropForm loaded = LoadProjectPropForm();
    ProjectPropForm form = loaded;
    form.dimmers.pop_back();  // dimmer 3 goes
    EXPECT_EQ(RemovalQuestion(form, loaded),
              "1 instrument(s) are patched to dimmers that are removed; they will be unpatched. "
              "Continue?");
    // Declined: the table stays whole.
    ApplyProjectPropForm(form, loaded, true);
    EXPECT_EQ(Dimmers.UBound(), 3);
    EXPECT_EQ(Instruments(1).DimmerNumber(1), 3);
    // Accepted: no instrument is left on a dimmer that is gone.
    ApplyProjectPropForm(form, loaded, false);
    EXPECT_EQ(Dimmers.UBound(), 2);
    EXPECT_EQ(Instruments(1).DimmerNumber(1), 0);
    EXPECT_EQ(Instruments(2).DimmerNumber(2), 1);

    // Placed circuits above a lowered count are named too.
    Circuits(11 - 1).Page = 1;
    form = loaded;
    form.numCircuits = "8";
    EXPECT_EQ(RemovalQuestion(form, loaded),
              "1 placed circuit(s) lie above circuit 8 and will be removed. Continue?");
    ApplyProjectPropForm(form, loaded, true);
    EXPECT_EQ(Circuits.UBound(), 10) << "declined: the circuits stay";
}

TEST_F(ProjectSettingsTest, SelectionDistanceAndFontSizes) {
    struct Case {
        const char* text;
        float stored;
    };
    const Case distances[] = {{"5", 1.0F}, {"0", 0.01F}, {"0.001", 0.01F}, {"0.5", 0.5F}};
    for (const Case& c : distances) {
        FindWidth = 0.35F;
        const ProjectPropForm loaded = LoadProjectPropForm();
        ProjectPropForm form = loaded;
        form.selectDistance = c.text;
        ApplyProjectPropForm(form, loaded);
        EXPECT_FLOAT_EQ(FindWidth, c.stored) << c.text;
    }
    // Texts that are not one number keep the distance, with the message.
    for (const char* text : {".", "0.2.3", "0.5."}) {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        FindWidth = 0.35F;
        const ProjectPropForm loaded = LoadProjectPropForm();
        ProjectPropForm form = loaded;
        form.selectDistance = text;
        ApplyProjectPropForm(form, loaded);
        EXPECT_FLOAT_EQ(FindWidth, 0.35F) << text;
        EXPECT_EQ(ui.Prompts().at(0).text,
                  "Selection Distance is incorrect format! Must be between .01 and 1");
    }
    FONTCIRCUITSIZE = 9;
    Cables.ReDim(2);
    Cables(2).Flag = -1;
    const ProjectPropForm loaded = LoadProjectPropForm();
    ProjectPropForm form = loaded;
    form.fontSizes[1] = "40";  // rigging: at most 36
    form.fontSizes[5] = "40";  // report name text: not limited
    form.fontSizes[2] = "";    // cable: an empty box keeps the size
    form.fontSizes[3] = "0";
    form.fontNames[2] = "Courier";
    ApplyProjectPropForm(form, loaded);
    EXPECT_FLOAT_EQ(FONTPIPESIZE, 36);
    EXPECT_FLOAT_EQ(REPORTFONTSIZETITLE, 40);
    EXPECT_FLOAT_EQ(FONTLINESIZE, 0);
    EXPECT_FLOAT_EQ(FONTCIRCUITSIZE, 9);
    for (int c : {1, 2}) {
        EXPECT_EQ(Cables(c).LabelFont.TrimmedRight(), "Courier") << c;
        EXPECT_FLOAT_EQ(Cables(c).LabelSize, 9) << c;
    }
}

TEST_F(ProjectSettingsTest, ProductionTextsAndImageOnlyWhenGiven) {
    ProductionImageText = "Qk0=";
    PRODUCTION_IMAGEFILENAME = "stage.bmp";
    const ProjectPropForm loaded = LoadProjectPropForm();
    ProjectPropForm form = loaded;
    form.projectTexts[9] = "Ana";
    ApplyProjectPropForm(form, loaded);
    EXPECT_EQ(CHOREOGRAPHER, "Ana");
    EXPECT_EQ(ProductionImageText, "Qk0=");
    EXPECT_EQ(PRODUCTION_IMAGEFILENAME, "stage.bmp");
}

TEST_F(ProjectSettingsTest, PicturesFitTheBoxWithoutGrowing) {
    struct Case {
        float w, h, boxW, boxH;
        FittedPicture fitted;
        float ratio;
    };
    const Case cases[] = {
        {4000, 2000, 2000, 2000, {0, 500, 2000, 1000}, 2.0F},
        {100, 50, 2000, 2000, {950, 975, 100, 50}, 2.0F},
        {1000, 3000, 300, 300, {100, 0, 100, 300}, 0.33F},
    };
    for (const Case& c : cases) {
        const FittedPicture f = FitPictureInBox(c.w, c.h, c.boxW, c.boxH);
        EXPECT_FLOAT_EQ(f.left, c.fitted.left);
        EXPECT_FLOAT_EQ(f.top, c.fitted.top);
        EXPECT_FLOAT_EQ(f.width, c.fitted.width);
        EXPECT_FLOAT_EQ(f.height, c.fitted.height);
        EXPECT_FLOAT_EQ(ProductionImageRatio(f), c.ratio);
    }
}

// --- system settings --------------------------------------------------------------------

class SystemSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        home_ = std::filesystem::temp_directory_path() /
                ("darvello-system-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(home_);
        const char* config = std::getenv("XDG_CONFIG_HOME");
        savedConfig_ = config ? config : "";
        hadConfig_ = config != nullptr;
        setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
        ProgramFolder = "/opt/darvello";
        SymbolLibraryFileName = "mySystemSymbols.gph";
        SetDefaultUserFolders();
    }
    void TearDown() override {
        if (hadConfig_)
            setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        ResetProgramState();
        std::error_code ec;
        std::filesystem::remove_all(home_, ec);
    }
    std::filesystem::path home_;
    std::string savedConfig_;
    bool hadConfig_ = false;
};

TEST_F(SystemSettingsTest, PathTextsAsStored) {
    const std::pair<const char*, const char*> trims[] = {{"/home/a/Files/", "/home/a/Files"},
                                                         {"C:\\", "C:"},
                                                         {"/data", "/data"},
                                                         {"/", "/"},
                                                         {"", ""}};
    for (const auto& [text, stored] : trims) EXPECT_EQ(TrimPathString(text), stored) << text;
    const std::pair<const char*, const char*> designs[] = {{"/t/Plan.OVD", "/t/Plan.OVD"},
                                                           {"/t/plan", "/t/plan.ovd"},
                                                           {"/t/old.ovp", "/t/old.ovd"},
                                                           {"", ".ovd"},
                                                           {"/t/Mixed.Ovp", "/t/Mixed.ovd"}};
    for (const auto& [text, stored] : designs) EXPECT_EQ(DefaultDesignFileOf(text), stored) << text;
}

TEST_F(SystemSettingsTest, SettingsFileWrittenReadBackAndCompared) {
    SystemSettingsForm form = LoadSystemSettingsForm();
    form.language = 4;
    form.measure = 1;
    form.paths[4] = (home_ / "designs/").string();
    form.paths[3] = (home_ / "symbols").string();
    form.paths[7] = (home_ / "start").string();
    EXPECT_TRUE(ApplySystemSettingsForm(form)) << "the measuring system is the design's";
    EXPECT_EQ(LanguageOffset, 20000);
    EXPECT_EQ(GetResourceText(3209), "Voreinstellungen") << "later texts come in the new language";
    EXPECT_EQ(FileDirectory, (home_ / "designs").string());
    EXPECT_EQ(SymbolLibraryFile, (home_ / "symbols" / "mySystemSymbols.gph").string());
    SaveSettings();

    std::vector<std::string> written;
    for (int k = 0; k < kSystemPathRows; ++k) written.push_back(SystemPathSetting(k));
    // Read back into a fresh program.
    ResetProgramState();
    ProgramFolder = "/opt/darvello";
    SymbolLibraryFileName = "mySystemSymbols.gph";
    SetDefaultUserFolders();
    std::filesystem::create_directories(home_ / "designs");
    std::filesystem::create_directories(home_ / "symbols");
    { std::ofstream((home_ / "start.ovd").string()) << "x"; }
    ReadSettings();
    EXPECT_EQ(LanguageOffset, 20000);
    for (int k = 0; k < kSystemPathRows; ++k)
        EXPECT_EQ(SystemPathSetting(k), written[static_cast<size_t>(k)]) << "box " << k;
    EXPECT_EQ(ReadSettingText("Language", ""), "German");
}

TEST_F(SystemSettingsTest, RestoreAndCheck) {
    DefaultDesignFile = (home_ / "none.ovd").string();
    EXPECT_EQ(MissingDefaultDesignMessage(),
              "File " + DefaultDesignFile +
                  " is not found, suggest select it by using the Default Design File search.");
    const auto paths = RestoredSystemPaths();
    EXPECT_EQ(paths[4], JoinPath(UserDataFolder, "Files"));
    EXPECT_EQ(paths[8], JoinPath(JoinPath(UserDataFolder, "Library"), "Models"));
    EXPECT_EQ(paths[5], "/opt/darvello/Docs");
    EXPECT_EQ(CheckSystemPath(4, home_.string()), PathCheck::Found);
    EXPECT_EQ(CheckSystemPath(4, (home_ / "missing").string()), PathCheck::Missing);
    EXPECT_EQ(CheckSystemPath(3, home_.string()), PathCheck::FolderFound);
    EXPECT_EQ(CheckSystemPath(7, home_.string()), PathCheck::Missing)
        << "a folder is no design file";
    EXPECT_EQ(SymbolFolderCheckMessage("/s", PathCheck::FolderFound),
              "folder /s found,  now look for the gph file");
}

}  // namespace
