// Main, driven headless: the order of its effects, the command line and the
// viewer switch, the design to start with, the reopening and focus rules,
// and missing or damaged settings files.
#include "shell/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "base/texthelpers.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_views.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/messagetext.h"
#include "render/worldunits.h"
#include "shell/settings.h"
#include "shell/shell_testing.h"
#include "shell/windowslots.h"
#include "testing/scripted_ui.h"

namespace {

namespace fs = std::filesystem;
using Events = std::vector<std::string>;

// A scripted user interface that also writes each yield into the event list.
class RecordingUi : public ScriptedUi {
  public:
    explicit RecordingUi(Events& events) : events_(events) {}
    void ProcessPendingEvents() override {
        ScriptedUi::ProcessPendingEvents();
        events_.push_back("yield");
    }

  private:
    Events& events_;
};

class StartUp : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        data_ = home_ / "Documents" / "Darvello10";
        files_ = data_ / "Files";
        template_ = files_ / "Templates" / "default.ovd";
        symbols_ = data_ / "Library" / "mySystemSymbols.gph";
        legacyLibrary_ = data_ / "Library" / "default.ovl";
        hooks_ = RecordingHooks();
    }

    // Hooks that record each call, with the state the call relies on.
    StartUpHooks RecordingHooks() {
        StartUpHooks h = CoreStartUpHooks();
        auto note = [this](const char* name) { return [this, name] { events_.push_back(name); }; };
        h.SetTableSizes = note("SetTableSizes");
        h.CreateTables = note("CreateTables");
        h.LoadSystemFontList = note("LoadSystemFontList");
        h.BuildVersionTexts = note("BuildVersionTexts");
        h.InitGelMakers = note("InitGelMakers");
        h.SetPreferenceDefaults = note("SetPreferenceDefaults");
        h.InitToolbarMatrix = note("InitToolbarMatrix");
        h.InitPatchTables = note("InitPatchTables");
        h.InitFixtureTypeNames = note("InitFixtureTypeNames");
        h.BuildFixtureBodyComponents = [this](int32_t count) {
            events_.push_back("BuildFixtureBodyComponents " + std::to_string(count));
        };
        h.SetDrawingDefaults = note("SetDrawingDefaults");
        h.InitPageSizes = note("InitPageSizes");
        h.ComputeWorldExtent = [this](int16_t drawing) {
            events_.push_back("ComputeWorldExtent " + std::to_string(drawing));
            return 480;
        };
        h.SetDisplayDefaults = note("SetDisplayDefaults");
        h.BuildPaperSizeNames = note("BuildPaperSizeNames");
        h.ResetCueListAndSavedViews = note("ResetCueListAndSavedViews");
        h.AddSavedView = [this](const std::string& name) {
            events_.push_back("AddSavedView " + name);
            return int16_t{1};
        };
        h.InitLightingPositionTypes = note("InitLightingPositionTypes");
        h.LoadLegacyLibrary = note("LoadLegacyLibrary");
        h.NameDefaultUserLayers = note("NameDefaultUserLayers");
        h.NameUnnamedDrawings = note("NameUnnamedDrawings");
        h.OpenSymbolFile = [this](int16_t mode, int16_t flag, const std::string& path) {
            events_.push_back("OpenSymbolFile " + std::to_string(mode) + " " +
                              std::to_string(flag) + " " + path);
            return int16_t{0};
        };
        h.OpenDesign = [this](const std::string& path, DesignNaming naming) {
            events_.push_back("OpenDesign " + path +
                              (naming == DesignNaming::Unnamed ? " unnamed" : " named"));
            if (path == throwing_) throw VbError(62, "Input past end of file");
            return std::find(unreadable_.begin(), unreadable_.end(), path) == unreadable_.end();
        };
        h.NameSystemLayer = note("NameSystemLayer");
        h.RedrawPlot = [this](int16_t a, int16_t b, int16_t c, int16_t d) {
            events_.push_back("RedrawPlot " + std::to_string(a) + " " + std::to_string(b) + " " +
                              std::to_string(c) + " " + std::to_string(d) + " in progress " +
                              std::to_string(StartUpInProgress));
        };
        h.ShowSplash = [this] {
            events_.push_back("ShowSplash language " + std::to_string(LanguageOffset));
        };
        h.UnloadSplash = note("UnloadSplash");
        h.CreateMainFrame = [this] {
            events_.push_back("CreateMainFrame language " + std::to_string(LanguageOffset));
        };
        h.LoadMainFrame = note("LoadMainFrame");
        h.ShowMainFrame = note("ShowMainFrame");
        h.ShowToolWindow = [this](const std::string& form) { events_.push_back("Show " + form); };
        h.FocusWindow = [this](const std::string& form) { events_.push_back("Focus " + form); };
        h.ShowFileWizard = note("ShowFileWizard");
        h.IsFormLoaded = [this](const std::string& form) {
            return int16_t(std::count(loaded_.begin(), loaded_.end(), form) ? -1 : 0);
        };
        h.DisplayViewChecked = [](int index) { return int16_t(index == 1 ? 0 : -1); };
        h.Pause = note("Pause");
        h.StepStarted = [this](int step) { events_.push_back("step " + std::to_string(step)); };
        h.programFolder = (root_ / "program").string();
        return h;
    }

    void Run(const std::string& commandLine) {
        RecordingUi ui(events_);
        for (auto answer : answers_) ui.AnswerMessageBox(answer);
        Main(commandLine, hooks_);
        prompts_ = ui.Prompts();
    }

    // The events that start with one of the prefixes, in order.
    Events Only(std::initializer_list<const char*> prefixes) const {
        Events out;
        for (const std::string& e : events_) {
            const bool wanted = std::any_of(prefixes.begin(), prefixes.end(),
                                            [&](const char* p) { return e.rfind(p, 0) == 0; });
            if (wanted) out.push_back(e);
        }
        return out;
    }
    bool Has(const std::string& event) const {
        return std::find(events_.begin(), events_.end(), event) != events_.end();
    }
    // Index of an event in the list (fails the test when it is missing).
    size_t At(const std::string& event) const {
        const auto it = std::find(events_.begin(), events_.end(), event);
        EXPECT_NE(it, events_.end()) << event;
        return static_cast<size_t>(it - events_.begin());
    }
    void MakeTemplate() { shelltest::WriteFile(template_, "template"); }
    std::string Design(const std::string& name) {
        const fs::path path = root_ / name;
        shelltest::WriteFile(path, "design");
        return path.string();
    }
    std::string Unnamed() const { return (files_ / "unnamed.ovd").string(); }

    fs::path data_, files_, template_, symbols_, legacyLibrary_;
    StartUpHooks hooks_;
    Events events_;
    Events loaded_;
    // The designs the recorded reader fails to read, and the one whose read raises an error.
    Events unreadable_;
    std::string throwing_;
    std::vector<VbMsgBoxResult> answers_;
    std::vector<RecordedPrompt> prompts_;
};

TEST_F(StartUp, StepsRunInTheirOrder) {
    MakeTemplate();
    shelltest::WriteFile(symbols_, "symbols");
    WriteSettingsFile("[Darvello10]\nLanguage=German\n");
    loaded_ = {"frmCAD"};
    Run("");

    Events steps = Only({"step "});
    ASSERT_EQ(steps.size(), 29u);
    for (int i = 0; i < 29; ++i) EXPECT_EQ(steps[i], "step " + std::to_string(i + 1));

    const Events expected = {"SetTableSizes",
                             "CreateTables",
                             "LoadSystemFontList",
                             "BuildVersionTexts",
                             "ShowSplash language 0",
                             "InitGelMakers",
                             "SetPreferenceDefaults",
                             "CreateMainFrame language 20000",
                             "InitToolbarMatrix",
                             "InitPatchTables",
                             "InitFixtureTypeNames",
                             "BuildFixtureBodyComponents 0",
                             "SetDrawingDefaults",
                             "InitPageSizes",
                             "ComputeWorldExtent 1",
                             "SetDisplayDefaults",
                             "BuildPaperSizeNames",
                             "ResetCueListAndSavedViews",
                             "AddSavedView Default View",
                             "InitLightingPositionTypes",
                             "OpenSymbolFile 0 -1 " + symbols_.string(),
                             "OpenDesign " + template_.string() + " unnamed",
                             "NameSystemLayer",
                             "LoadMainFrame",
                             "Pause",
                             "ShowMainFrame",
                             "Focus frmCloudServices",
                             "RedrawPlot -1 0 -1 0 in progress 0",
                             "UnloadSplash"};
    Events calls;
    for (const std::string& e : events_)
        if (e.rfind("step ", 0) != 0 && e != "yield") calls.push_back(e);
    EXPECT_EQ(calls, expected);

    // Each call happens within its step.
    auto within = [&](const std::string& call, int step) {
        const size_t at = At(call);
        EXPECT_GT(at, At("step " + std::to_string(step))) << call;
        if (step < 29) {
            EXPECT_LT(at, At("step " + std::to_string(step + 1))) << call;
        }
    };
    within("ShowSplash language 0", 6);
    within("CreateMainFrame language 20000", 14);
    within("OpenDesign " + template_.string() + " unnamed", 23);
    within("LoadMainFrame", 24);
    within("Pause", 25);
    within("ShowMainFrame", 26);
    within("Focus frmCloudServices", 27);
    within("UnloadSplash", 29);

    // The yields: before the user folders, the settings and the main frame,
    // around the main frame's load, three after it is shown, and at the end.
    auto yieldsBetween = [&](const std::string& a, const std::string& b) {
        return std::count(events_.begin() + At(a), events_.begin() + At(b), "yield");
    };
    EXPECT_EQ(yieldsBetween("step 9", "step 10"), 1);
    EXPECT_EQ(yieldsBetween("step 13", "step 14"), 1);
    EXPECT_EQ(yieldsBetween("step 14", "step 15"), 2);
    EXPECT_EQ(yieldsBetween("step 24", "step 25"), 2);
    EXPECT_EQ(yieldsBetween("Pause", "step 27"), 3);
    EXPECT_EQ(yieldsBetween("step 25", "Pause"), 0);
    EXPECT_EQ(std::count(events_.end() - 1, events_.end(), "yield"), 1);

    // What start-up itself set.
    EXPECT_EQ(NewLineText, "\n\r");
    EXPECT_EQ(StartUpInProgress, 0);
    EXPECT_EQ(ViewerMode, 0);
    EXPECT_EQ(ToolbarVisible, -1);
    EXPECT_EQ(ProgramFolder, (root_ / "program").string());
    EXPECT_EQ(SymbolLibraryFileName, "mySystemSymbols.gph");
    EXPECT_EQ(CurrentFileName, Unnamed());  // the template never keeps its own path
    EXPECT_EQ(AccessoryKinds(5).DisplayColor, 0x0080FFu);
    EXPECT_EQ(AccessoryKinds(0).DisplayColor, 0x000001u);
    EXPECT_EQ(AccessoryKinds(8).DisplayColor, 0u);
    EXPECT_TRUE(prompts_.empty());
}

TEST_F(StartUp, StartUpFlagIsSetWhileTablesAreFilled) {
    std::vector<int16_t> seen;
    hooks_.SetTableSizes = [&] { seen.push_back(StartUpInProgress); };
    hooks_.CreateTables = [&] { seen.push_back(StartUpInProgress); };
    hooks_.LoadMainFrame = [&] { seen.push_back(StartUpInProgress); };
    Run("");
    EXPECT_EQ(seen, (std::vector<int16_t>{0, -1, -1}));
    EXPECT_EQ(StartUpInProgress, 0);
}

TEST_F(StartUp, WithoutATemplateNoDesignIsOpened) {
    shelltest::WriteFile(symbols_, "symbols");
    const std::string named = Design("Named.ovd");
    Run(named);
    EXPECT_EQ(Only({"LoadLegacyLibrary", "NameDefaultUserLayers", "NameUnnamedDrawings",
                    "OpenSymbolFile", "OpenDesign", "NameSystemLayer"}),
              (Events{"NameDefaultUserLayers", "NameUnnamedDrawings", "NameSystemLayer"}));
    EXPECT_EQ(CurrentFileName, Unnamed());
    // A fresh design with the cloud window open at the last exit (the default).
    EXPECT_TRUE(Has("Focus frmCloudServices"));
}

TEST_F(StartUp, WithoutATemplateTheLegacyLibraryIsLoadedWhenPresent) {
    shelltest::WriteFile(legacyLibrary_, "library");
    Run("");
    EXPECT_EQ(Only({"LoadLegacyLibrary", "NameDefaultUserLayers"}),
              (Events{"LoadLegacyLibrary", "NameDefaultUserLayers"}));
}

TEST_F(StartUp, TemplateWithoutSymbolLibrarySkipsIt) {
    MakeTemplate();
    Run("");
    EXPECT_TRUE(Only({"OpenSymbolFile"}).empty());
    EXPECT_TRUE(Has("OpenDesign " + template_.string() + " unnamed"));
    EXPECT_TRUE(
        Only({"NameDefaultUserLayers", "NameUnnamedDrawings", "LoadLegacyLibrary"}).empty());
}

// The command line: viewer switches, paths, quotes and the paths passed over.
TEST_F(StartUp, CommandLines) {
    MakeTemplate();
    const std::string show = Design("Shows/Big Show.OVD");
    const std::string legacy = Design("Old/Plot.ovp");
    const std::string other = Design("notes.ovb");
    fs::create_directories(root_ / "folder.ovd");
    struct Case {
        std::string commandLine;
        int16_t viewer;
        std::string opened;  // "" the template
    };
    const Case cases[] = {
        {"", 0, ""},
        {"-v", -1, ""},
        {"/V " + show, -1, show},
        {"\\v" + show, -1, show},
        {"-V   \"" + show + "\"  ", -1, show},
        {"\"" + show + "\"", 0, show},
        {show, 0, show},
        {" -v " + show, 0, ""},  // a blank first: no switch, and no such file
        {legacy, 0, legacy},
        {other, 0, ""},
        {(root_ / "missing.ovd").string(), 0, ""},
        {(root_ / "folder.ovd").string(), 0, ""},
        {".ovd", 0, ""},
        {"-v x.ovd", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("command line [" + c.commandLine + "]");
        ResetProgramState();
        events_.clear();
        Run(c.commandLine);
        EXPECT_EQ(ViewerMode, c.viewer);
        EXPECT_EQ(ToolbarVisible, c.viewer ? 0 : -1);
        // A design file and an older plot are read alike.
        const std::string opened =
            c.opened.empty() ? template_.string() + " unnamed" : c.opened + " named";
        EXPECT_EQ(Only({"OpenDesign"}), Events{"OpenDesign " + opened});
        // The path keeps its letter case; the template takes the unnamed name.
        EXPECT_EQ(CurrentFileName, c.opened.empty() ? Unnamed() : c.opened);
    }
}

// A design named on the command line (or opened in the viewer) that cannot be read leaves the
// file as it is: the start goes on as without a name, from the template and unnamed, so that no
// save reaches the file. The template that cannot be read itself is not tried twice.
TEST_F(StartUp, ANamedDesignThatCannotBeReadStartsFromTheUnnamedTemplate) {
    MakeTemplate();
    const std::string damaged = Design("Shows/Damaged.ovd");
    const std::string legacy = Design("Old/Plot.ovp");
    const std::string tmpl = template_.string();
    struct Case {
        std::string commandLine;
        Events unreadable;
        std::string throwing;
        Events opened;
        std::string focus;
    };
    const Case cases[] = {
        {damaged, {damaged}, "", {damaged + " named", tmpl + " unnamed"}, "frmCloudServices"},
        {"-v " + damaged, {damaged}, "", {damaged + " named", tmpl + " unnamed"}, "frmCAD"},
        {legacy, {legacy}, "", {legacy + " named", tmpl + " unnamed"}, "frmCloudServices"},
        // Both unreadable: the start-up design, still unnamed.
        {damaged, {damaged, tmpl}, "", {damaged + " named", tmpl + " unnamed"}, "frmCloudServices"},
        {"", {tmpl}, "", {tmpl + " unnamed"}, "frmCloudServices"},
        // A reader that raises an error: shown, and the design in hand is unnamed.
        {damaged, {}, damaged, {damaged + " named"}, "frmCloudServices"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("command line [" + c.commandLine + "], " +
                     std::to_string(c.unreadable.size()) + " unreadable");
        ResetProgramState();
        events_.clear();
        unreadable_ = c.unreadable;
        throwing_ = c.throwing;
        answers_.clear();
        if (!c.throwing.empty()) answers_ = {vbOK};
        Run(c.commandLine);
        Events opened;
        for (const std::string& e : Only({"OpenDesign "})) opened.push_back(e.substr(11));
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(CurrentFileName, Unnamed());
        EXPECT_EQ(prompts_.size(), c.throwing.empty() ? 0u : 1u);
        EXPECT_EQ(Only({"Focus ", "ShowFileWizard"}), Events{"Focus " + c.focus});
    }
}

TEST_F(StartUp, CommandLineTextOfArguments) {
    EXPECT_EQ(CommandLineText({}), "");
    EXPECT_EQ(CommandLineText({"-v"}), "-v");
    EXPECT_EQ(CommandLineText({"-v", "/d/My Show.ovd"}), "-v \"/d/My Show.ovd\"");
    const CommandLine line = ParseCommandLine(CommandLineText({"/V", "/d/My Show.ovd"}));
    EXPECT_EQ(line.viewerMode, -1);
    EXPECT_EQ(line.path, "\"/d/My Show.ovd\"");
    EXPECT_EQ(ParseCommandLine("-vx").path, "x");
    EXPECT_EQ(ParseCommandLine("ab").viewerMode, 0);
    EXPECT_EQ(ParseCommandLine("ab").path, "ab");
    // A design under a folder whose name starts like the switch is opened, not viewed.
    std::error_code ec;
    const fs::path folder = "/var/tmp";
    if (fs::is_directory(folder, ec)) {
        const fs::path design = folder / ("darvello-startup-" + std::to_string(getpid()) + ".ovd");
        std::ofstream(design) << "x";
        EXPECT_EQ(ParseCommandLine(design.string()).viewerMode, 0);
        EXPECT_EQ(ParseCommandLine(design.string()).path, design.string());
        EXPECT_EQ(ParseCommandLine("-v " + design.string()).viewerMode, -1);
        fs::remove(design, ec);
    }
}

TEST_F(StartUp, TemplateOrDefaultLegacyPlotNamedOnTheCommandLineTakeTheUnnamedName) {
    MakeTemplate();
    Run(template_.string());
    EXPECT_EQ(CurrentFileName, Unnamed());
    EXPECT_TRUE(Has("OpenDesign " + template_.string() + " unnamed"));

    ResetProgramState();
    events_.clear();
    const fs::path legacyDefault = files_ / "Default.OVP";
    shelltest::WriteFile(legacyDefault, "plot");
    Run(legacyDefault.string());
    EXPECT_TRUE(Has("OpenDesign " + legacyDefault.string() + " unnamed"));
    EXPECT_EQ(CurrentFileName, Unnamed());
}

TEST_F(StartUp, ViewerModeReopensNothingAndFocusesTheDrawingWindow) {
    MakeTemplate();
    WriteSettingsFile("[Darvello10]\nCUEEDITSetting=0\nCALCTVFILMSetting=1\nCLOUDSetting=2\n");
    Run("-v");
    EXPECT_EQ(Only({"Show ", "Focus ", "ShowFileWizard"}), Events{"Focus frmCAD"});
    EXPECT_EQ(ToolbarVisible, 0);
}

TEST_F(StartUp, ToolWindowsOpenAtTheLastExitAreReopenedInOrder) {
    MakeTemplate();
    WriteSettingsFile(
        "[Darvello10]\nCALCELECTRICSSetting=1\nCUEEDITSetting=0\nCALCPHOTOMETRICSSetting=2\n"
        "CALCTVFILMSetting=3\n");
    Run("");
    EXPECT_EQ(Only({"Show ", "Focus "}),
              (Events{"Show frmCueEditor", "Show frmCalcPhotometrics", "Show frmCalcElectrics",
                      "Focus frmCloudServices"}));
    // A yield after each window shown.
    for (const char* form :
         {"Show frmCueEditor", "Show frmCalcPhotometrics", "Show frmCalcElectrics"})
        EXPECT_EQ(events_.at(At(form) + 1), "yield") << form;
}

TEST_F(StartUp, FocusRules) {
    MakeTemplate();
    const std::string show = Design("show.ovd");
    struct Case {
        std::string settings;
        std::string commandLine;
        Events windows;
    };
    const Case cases[] = {
        // From the template: the cloud window when it was open...
        {"", "", {"Focus frmCloudServices"}},
        // ...else the new-design wizard when the drawing window was closed too
        // (the splash goes first)...
        {"CLOUDSetting=3\nCADSetting=3\n", "", {"UnloadSplash", "ShowFileWizard", "UnloadSplash"}},
        // ...else the drawing window.
        {"CLOUDSetting=3\nCADSetting=0\n", "", {"Focus frmCAD", "UnloadSplash"}},
        // A design named on the command line: the drawing window.
        {"CLOUDSetting=2\nCADSetting=3\n", show, {"Focus frmCAD", "UnloadSplash"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings + " / " + c.commandLine);
        ResetProgramState();
        events_.clear();
        WriteSettingsFile("[Darvello10]\n" + c.settings);
        Run(c.commandLine);
        Events expected = c.windows;
        if (expected.back() != "UnloadSplash") expected.push_back("UnloadSplash");
        EXPECT_EQ(Only({"Focus ", "ShowFileWizard", "UnloadSplash"}), expected);
    }
}

TEST_F(StartUp, RedrawOnlyWhenTheDrawingWindowIsLoaded) {
    MakeTemplate();
    Run("");
    EXPECT_TRUE(Only({"RedrawPlot"}).empty());
}

TEST_F(StartUp, ErrorWhileOpeningTheDesignIsShownAndStartUpGoesOn) {
    MakeTemplate();
    hooks_.OpenDesign = [](const std::string&, DesignNaming) -> bool {
        throw VbError(53, "File not found");
    };
    answers_ = {vbOK};
    Run("");
    ASSERT_EQ(prompts_.size(), 1u);
    // Shown as a sentence, without the module and routine the error was raised in.
    EXPECT_EQ(prompts_[0].text, RuntimeErrorSentence("File not found"));
    EXPECT_EQ(prompts_[0].buttons, vbOKOnly);
    // The rest of the design step is left; start-up goes on with the main frame.
    EXPECT_FALSE(Has("NameSystemLayer"));
    EXPECT_LT(At("step 24"), At("LoadMainFrame"));
    EXPECT_TRUE(Has("ShowMainFrame"));
    EXPECT_EQ(StartUpInProgress, 0);
}

TEST_F(StartUp, ErrorOutsideTheDesignStepIsShownToo) {
    hooks_.InitToolbarMatrix = [] { throw std::runtime_error("no tool bar"); };
    answers_ = {vbOK};
    Run("");
    ASSERT_EQ(prompts_.size(), 1u);
    EXPECT_EQ(prompts_[0].text, MessageForUser(StartUpErrorMessage("no tool bar")));
    EXPECT_EQ(prompts_[0].text, "Error: no tool bar");
    EXPECT_TRUE(Has("UnloadSplash"));
}

TEST_F(StartUp, MissingSettingsFileStartsWithTheDefaults) {
    MakeTemplate();
    Run("");
    EXPECT_TRUE(fs::exists(SettingsFile()));
    EXPECT_EQ(Keys(), std::vector<std::string>{"GVWSUid"});
    EXPECT_EQ(WindowSlots(0), (WindowSlot{2, 0, 0, 6000, 8000}));
    EXPECT_EQ(WindowSlots(9).State, 3);
    EXPECT_EQ(LanguageOffset, 0);
    EXPECT_EQ(ToolBarCaptionsSetting(), 1);
    EXPECT_TRUE(Only({"Show "}).empty());
    EXPECT_TRUE(Has("Focus frmCloudServices"));
    // The user folders of a first start exist now.
    for (const char* folder :
         {"Files", "Files/Templates", "Library", "Library/gobos", "Library/pictures",
          "Library/Models", "Library/Textures", "Reference"})
        EXPECT_TRUE(fs::is_directory(data_ / folder)) << folder;
    EXPECT_FALSE(fs::exists(root_ / "program" / "Docs"));
}

TEST_F(StartUp, DamagedSettingsFileStillStarts) {
    MakeTemplate();
    WriteSettingsFile(std::string("\xff\xfe\x00garbage\n[Darvello10\nLanguage=French\n", 39) +
                      "[Darvello10]\nLanguage=Spanish\nCUEEDITSetting=zero\nMainSetting=\x01\n"
                      "FileDirectory=/no/such/folder\nRecentFile1\n");
    Run("");
    EXPECT_EQ(LanguageOffset, 15000);
    EXPECT_EQ(WindowSlots(9).State, 0);  // letters read as 0: normal, so reopened
    EXPECT_TRUE(Has("Show frmCueEditor"));
    EXPECT_EQ(FileDirectory, files_.string());
    EXPECT_TRUE(Has("ShowMainFrame"));
    EXPECT_NE(shelltest::ReadFile(SettingsFile()).find("garbage"), std::string::npos);
}

// A settings file beyond the bounds of one (a million sections in 14 MB, a file of 2 MB) is not
// read: the start says so once, goes on with the standard settings, and the file is never
// written over, not even by the save at the end. One at the bounds is read.
TEST_F(StartUp, ASettingsFileBeyondItsBoundsIsSaidOnceAndLeftAsItIs) {
    MakeTemplate();
    const std::string keys = "[Darvello10]\nLanguage=French\nToolBarCaptions=0\n";
    std::string sections = keys;
    for (int i = 0; i < 1000000; ++i) sections += "[s" + std::to_string(i) + "]\n";
    std::string sized = keys + std::string(2 * 1024 * 1024, ';') + "\n";
    // The three lines of keys and comment lines of 15 bytes, to 65,536 lines (960 kB) in all.
    std::string atTheBounds = keys;
    for (int i = 3; i < 65536; ++i) atTheBounds += ";" + std::string(13, 'x') + "\n";
    const std::string oneLineMore = atTheBounds + ";\n";
    const struct {
        const char* what;
        const std::string& text;
        bool read;
    } cases[] = {
        {"a million sections", sections, false},
        {"two megabytes", sized, false},
        {"65,536 lines", atTheBounds, true},
        {"65,537 lines", oneLineMore, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        events_.clear();
        WriteSettingsFile(c.text);
        answers_ = c.read ? std::vector<VbMsgBoxResult>{} : std::vector<VbMsgBoxResult>{vbOK};
        Run("");
        EXPECT_TRUE(Has("ShowMainFrame"));
        EXPECT_EQ(LanguageOffset, c.read ? 5000 : 0);
        EXPECT_EQ(ToolBarCaptionsSetting(), c.read ? 0 : 1);
        if (c.read) {
            EXPECT_TRUE(prompts_.empty());
            continue;
        }
        ASSERT_EQ(prompts_.size(), 1u);
        EXPECT_EQ(prompts_[0].text,
                  "The settings file \"" + SettingsFile().string() +
                      "\" is larger than a settings file can be (1 MB or 65,536 lines), so it "
                      "was not read: the program starts with its standard settings and leaves "
                      "the file as it is, so changes to the settings are not kept. Move the file "
                      "away or delete it, and the next start writes a new one.");
        SaveSettings();
        EXPECT_TRUE(shelltest::ReadFile(SettingsFile()) == c.text) << "the file was written over";
    }
}

TEST_F(StartUp, ProgramFolderDefaultsToTheRunningProgram) {
    hooks_.programFolder.clear();
    Run("");
    EXPECT_EQ(ProgramFolder, RunningProgramFolder());
    EXPECT_TRUE(fs::is_directory(ProgramFolder));
    EXPECT_EQ(BrowserDirectory, ProgramFolder + "/Docs");
}

// With the routines of the program itself: the design file reader says that
// it could not open the template, and start-up goes on to its end.
TEST_F(StartUp, CoreHooksRunWithoutAnyWindow) {
    MakeTemplate();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    StartUpHooks hooks = CoreStartUpHooks();
    hooks.programFolder = (root_ / "program").string();
    hooks.Pause = [] {};
    Main("-v", hooks);
    EXPECT_EQ(ViewerMode, -1);
    EXPECT_EQ(StartUpInProgress, 0);
    EXPECT_EQ(CurrentFileName, Unnamed());
    EXPECT_EQ(CurrentDrawing, 1);
    EXPECT_EQ(UnitsPerFoot, 12);
    EXPECT_EQ(WorldExtent, 1056) << "drawing 1: 11 in of paper at 1/8 in = 1 ft";
    EXPECT_EQ(DataFileExtension, "dat");
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find(template_.string()), std::string::npos);
}

// Without a template, in the language of the settings file: the layers and
// drawings of the fresh design are named in that language, layer 0 too, and
// the tool bar caption switch of the settings file survives the display
// defaults that start-up sets after reading it.
TEST_F(StartUp, FreshDesignIsNamedInTheLanguageOfTheSettings) {
    WriteSettingsFile("[Darvello10]\nLanguage=French\nToolBarCaptions=0\nCUEEDITSetting=3\n");
    ScriptedUi ui;
    StartUpHooks hooks = CoreStartUpHooks();
    hooks.programFolder = (root_ / "program").string();
    hooks.Pause = [] {};
    Main("", hooks);
    EXPECT_TRUE(ui.Prompts().empty());
    EXPECT_EQ(LanguageOffset, 5000);
    const std::string layer = LoadResString(7238), drawing = LoadResString(7158);
    EXPECT_EQ(Layers(1).Name, layer + " 1");
    EXPECT_EQ(Layers(250).Name, layer + " 250");
    EXPECT_EQ(Layers(250).Color, 0xFF00FFu);
    EXPECT_EQ(Layers(250).Display, -1);
    EXPECT_EQ(DrawingSheets(1).Name, drawing + " 1");
    EXPECT_EQ(DrawingSheets(20).Name, drawing + " 20");
    EXPECT_EQ(Layers(0).Name, LoadResString(7248));
    EXPECT_EQ(DisplayPreferences(1).ToolBarCaptions, 0);
    EXPECT_EQ(DisplayPreferences(1).ShowInstruments, -1);
    EXPECT_EQ(SavedViewValues().SavedViews.UBound(), 1);
    EXPECT_EQ(SavedViewValues().SavedViews(1).Name, "Default View");
    EXPECT_EQ(GelMakers.UBound(), 3);
    EXPECT_FALSE(GelMakers(0).Name.empty());
    EXPECT_EQ(MaxLamps, 100);
    EXPECT_EQ(DrawingSheets(1).GridSpacing, 48.0f);
    EXPECT_EQ(Dimmers.UBound(), 96);
    EXPECT_EQ(Dimmers(96).Number, 96);
    EXPECT_EQ(Channels(96).Number, "96");
    EXPECT_EQ(CueList.UBound(), 1);
    EXPECT_EQ(PlotTables().PositionTypes.UBound(), 10);
    // The rigging kinds are named in the language of the settings as well.
    std::string pipe = LoadResString(7591);
    StripAmpersand(pipe);
    EXPECT_EQ(PlotTables().PositionTypes(1).Name, pipe);
    EXPECT_EQ(MeasureSystem, 1);
}

}  // namespace
