#include "shell/startup.h"

#include <filesystem>
#include <system_error>

#include "base/resumenext.h"
#include "base/texthelpers.h"
#include "base/vberror.h"
#include "base/vbstrings.h"
#include "libraries/defaultsymbol.h"
#include "model/accessorykinds.h"
#include "model/components_inventory.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/fonts_check.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/positiontypes.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/sheets_views.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "online/weblogin.h"
#include "platform/ui/userinterface.h"
#include "render/redrawhooks.h"
#include "render/worldunits.h"
#include "shell/settings.h"
#include "shell/starterfiles.h"
#include "shell/toolbar.h"
#include "shell/versioninfo.h"
#include "shell/windowslots.h"
#include "storage/designcommands.h"
#include "storage/legacylibrary.h"
#include "storage/legacysymbols.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"

namespace fs = std::filesystem;

namespace {

// Display colours of accessory rows 0 to 7 before the settings are read
// (red in the low byte): black, green, dark blue, grey blue, dark green,
// orange, teal, rose.
constexpr uint32_t kStartUpAccessoryColors[8] = {0x000001, 0x00FF00, 0x804000, 0xC08080,
                                                 0x008000, 0x0080FF, 0x808040, 0x8000FF};

// Lets the pending window events run.
void Yield() {
    DoEvents();
}

bool HasViewerSwitch(std::string_view text) {
    const std::string first = vb::LCase(vb::Trim(vb::Left(text, 2)));
    return first == "/v" || first == "\\v" || first == "-v";
}

bool SameText(std::string_view a, std::string_view b) {
    return vb::LCase(a) == vb::LCase(b);
}

// Shows an unexpected error of start-up and lets start-up go on.
void ReportStartUpError(std::string_view description) {
    MsgBox(StartUpErrorMessage(description), vbOKOnly);
}

// Runs part of start-up under an error trap: an error that the called
// routines do not handle themselves is shown, and start-up goes on.
template <class F>
void Trapped(F&& part) {
    ResumeNext trap;
    if (!trap(std::forward<F>(part))) ReportStartUpError(trap.FirstError()->Description());
}

template <class F, class... A>
void Call(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
}

void SetStartUpAccessoryColors() {
    for (int row = 0; row < 8; ++row)
        AccessoryKinds(row).DisplayColor = kStartUpAccessoryColors[row];
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

// Reads the design to start with; true when it was read. An error the reader raises leaves
// the design unnamed before it goes on to the start-up's trap: the tables may then hold part
// of the file, and no save may write that part over the whole.
bool OpenStartDesign(const StartUpHooks& hooks, const std::string& path, DesignNaming naming) {
    if (!hooks.OpenDesign) return false;
    try {
        return hooks.OpenDesign(path, naming);
    } catch (...) {
        CurrentFileName = UnnamedDesignPath();
        throw;
    }
}

// Step 23: the design to start with.
void OpenDesignToStartWith(const StartUpHooks& hooks, const std::string& commandLinePath) {
    if (!FileExists(DefaultDesignFile)) {
        // A fresh design without a template: no design file, no symbol
        // library, the command line passed over.
        Yield();
        if (FileExists(LegacyLibraryFile)) Call(hooks.LoadLegacyLibrary);
        Call(hooks.NameDefaultUserLayers);
        Call(hooks.NameUnnamedDrawings);
    } else {
        CurrentFileName = DefaultDesignFile;
        const std::string named = CommandLineDesignPath(commandLinePath);
        if (!named.empty()) CurrentFileName = named;
        Yield();
        if (FileExists(SymbolLibraryFile)) Call(hooks.OpenSymbolFile, 0, -1, SymbolLibraryFile);
        const std::string opened = CurrentFileName;
        const std::string lower = vb::LCase(opened);
        if (lower.find(".ovp") != std::string::npos || lower.find(".ovd") != std::string::npos) {
            // A design opened from the template never carries the template's path, so that
            // saving it never overwrites the template, whether or not the read succeeds.
            const bool fromTemplate = SameText(opened, DefaultDesignFile) ||
                                      SameText(opened, JoinPath(FileDirectory, "default.ovp"));
            if (fromTemplate) CurrentFileName = UnnamedDesignPath();
            if (!OpenStartDesign(hooks, opened,
                                 fromTemplate ? DesignNaming::Unnamed : DesignNaming::FromFile) &&
                !SameText(opened, DefaultDesignFile)) {
                // A named design that cannot be read is left as it is on disk: the program
                // starts as it does without one, from the template and unnamed, so that no
                // save can write over the file that may still hold the user's work.
                CurrentFileName = UnnamedDesignPath();
                OpenStartDesign(hooks, DefaultDesignFile, DesignNaming::Unnamed);
            }
        }
    }
    Call(hooks.NameSystemLayer);
}

// Step 27: the tool windows of the last run and the window with the focus.
void ReopenWindowsAndFocus(const StartUpHooks& hooks) {
    if (ViewerMode != 0) {
        Call(hooks.FocusWindow, "frmCAD");
        return;
    }
    const std::pair<int, const char*> toolWindows[] = {
        {kWindowSlotCueEditor, "frmCueEditor"},
        {kWindowSlotCalcPhotometrics, "frmCalcPhotometrics"},
        {kWindowSlotCalcElectrics, "frmCalcElectrics"},
        {kWindowSlotCalcTvFilm, "frmTVFilmCalcs"},
    };
    for (const auto& [slot, form] : toolWindows) {
        if (WindowSlots(slot).State != kWindowStateNotOpen) {
            Call(hooks.ShowToolWindow, form);
            Yield();
        }
    }
    const bool fromTemplate = SameText(CurrentFileName, DefaultDesignFile) ||
                              SameText(CurrentFileName, UnnamedDesignPath());
    if (!fromTemplate) {
        Call(hooks.FocusWindow, "frmCAD");
    } else if (WindowSlots(kWindowSlotCloud).State != kWindowStateNotOpen) {
        Call(hooks.FocusWindow, "frmCloudServices");
    } else if (WindowSlots(kWindowSlotCad).State == kWindowStateNotOpen) {
        Call(hooks.UnloadSplash);
        Call(hooks.ShowFileWizard);
    } else {
        Call(hooks.FocusWindow, "frmCAD");
    }
}

int16_t Checked(const StartUpHooks& hooks, int index) {
    return hooks.DisplayViewChecked ? hooks.DisplayViewChecked(index) : 0;
}

}  // namespace

std::string CommandLineText(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty()) text += ' ';
        const bool quote = argument.find(' ') != std::string::npos;
        text += quote ? "\"" + argument + "\"" : argument;
    }
    return text;
}

CommandLine ParseCommandLine(std::string_view argumentText) {
    CommandLine line;
    // A design path that begins like the switch ("/var/...", "/v/...") is a path.
    std::string unquoted(argumentText);
    RemoveAllOccurrences(unquoted, "\"");
    if (HasViewerSwitch(argumentText) && !FileExists(vb::Trim(unquoted))) {
        line.viewerMode = -1;
        line.path = vb::Trim(vb::Mid(argumentText, 3));
    } else {
        line.path = std::string(argumentText);
    }
    return line;
}

std::string CommandLineDesignPath(std::string_view path) {
    std::string text(path);
    RemoveAllOccurrences(text, "\"");
    text = vb::Trim(text);
    if (vb::Len(text) <= 4 || !FileExists(text)) return {};
    const std::string ending = vb::LCase(vb::Right(text, 4));
    if (ending != ".ovp" && ending != ".ovd") return {};
    return text;
}

std::string RunningProgramFolder() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return program.parent_path().string();
}

std::string StartUpErrorMessage(std::string_view description) {
    return "Module: StartUpModule" + NewLineText + "Function: Main" + NewLineText +
           "Error: " + std::string(description);
}

void StartUpPause() {
    std::string text;
    for (int32_t i = 0; i < 9990000; ++i) {
        text = "hello";
        // Keeps the compiler from leaving the loop out.
        asm volatile("" : : "r"(text.data()) : "memory");
    }
}

void SetStartUpTableSizes() {
    MaxLamps = 100;
    CIRCUITMAX = 96;
}

void CreateStartUpTables() {
    ResetPlotTables();
    ResetExpendables();
    ResetFixtureLibrary();
    ResetComponents();
    ResetEquipmentLibrary();
    ResetSymbolLibrary();
    ResetDrawingSheets();
    ResetPageSizes();
    ResetDisplayPreferences();
    ResetProjectProperties();
    ResetLayers();
    SavedViewValues().SavedViews.ReDim(0, 0);
}

void SetStartUpDrawingDefaults() {
    DataFileExtension = "dat";
    UnitsPerFoot = 12;
    MeasureSystem = 1;
    ResetDrawingSheets();
    CurrentDrawing = 1;
}

void SetStartUpDisplayDefaults() {
    // The tool bar caption switch was read from the settings file before this
    // step; the display defaults must not overwrite it.
    const int16_t captions = DisplayPreferences(1).ToolBarCaptions;
    InitDisplayPreferences();
    DisplayPreferences(1).ToolBarCaptions = captions;
    DisplayPreferencesRecord& d = DisplayPreferences(1);
    for (uint32_t* colour :
         {&d.InstNumColor, &d.InstColorNumColor, &d.InstChannelNumColor, &d.InstDimmerNumColor,
          &d.InstCircuitNumColor, &d.InstPurposeColor, &d.InstWattageColor, &d.InstLampingColor,
          &d.InstAngleColor, &d.InstUserLabelColor})
        *colour = 0xFF0000;
    ResetProjectPreferences();
    DefaultLayerLegend = 1;
    DefaultLayerInst = 6;
    DefaultLayerPipe = 2;
    DefaultLayerDistro = 4;
    DefaultLayerGrip = 3;
    InitSystemLayers();
}

StartUpHooks CoreStartUpHooks() {
    StartUpHooks hooks;
    hooks.SetTableSizes = SetStartUpTableSizes;
    hooks.CreateTables = CreateStartUpTables;
    hooks.BuildVersionTexts = BuildVersionTexts;
    hooks.LoadSystemFontList = [] { LoadSystemFontList(); };
    hooks.InitGelMakers = InitGelMakers;
    hooks.SetPreferenceDefaults = ResetProjectPreferences;
    hooks.InitFixtureTypeNames = InitFixtureTypeNames;
    hooks.BuildFixtureBodyComponents = [](int32_t count) {
        BuildFixtureBodyComponents(static_cast<int16_t>(count));
    };
    hooks.InitPageSizes = InitPageSizes;
    hooks.SetDisplayDefaults = SetStartUpDisplayDefaults;
    hooks.InitPatchTables = [] { InitPatchTables(kStartPatchRows, CIRCUITMAXLOAD, DIMMERMAXLOAD); };
    // The cue list starts with elements 0 and 1, the saved views with element
    // 0 and the current view "Default View".
    hooks.ResetCueListAndSavedViews = [] {
        CueList.ReDim(0, 1);
        ResetSavedViews();
    };
    hooks.InitLightingPositionTypes = InitLightingPositionTypes;
    hooks.NameDefaultUserLayers = NameDefaultUserLayers;
    hooks.NameUnnamedDrawings = NameUnnamedDrawings;
    hooks.NameSystemLayer = NameSystemLayer;
    hooks.InitToolbarMatrix = InitToolbarMatrix;
    hooks.SetDrawingDefaults = SetStartUpDrawingDefaults;
    hooks.ComputeWorldExtent = ComputeWorldExtent;
    hooks.OpenSymbolFile = [](int16_t mode, int16_t flag, const std::string& path) -> int16_t {
        if (vb::LCase(path).find(".sym") == std::string::npos)
            return OpenSymbolFile(mode, flag, path);
        const int16_t result = ReadLegacySymbolFile(path);
        if (result != 0) InitDefaultSymbolLibrary();
        return result;
    };
    // The design to start with is read as File > Open reads one; a damaged one leaves the
    // start-up design in place.
    hooks.OpenDesign = [](const std::string& path, DesignNaming naming) {
        return LoadDesignFile(path, naming, naming == DesignNaming::FromFile);
    };
    hooks.LoadLegacyLibrary = [] { LoadLegacyLibrary(LegacyLibraryFile); };
    hooks.RedrawPlot = [](int16_t plan, int16_t section, int16_t front, int16_t threeD) {
        RedrawPlot(plan, section, front, threeD);
    };
    hooks.DisplayViewChecked = [](int index) { return DisplayViewChecked(index); };
    hooks.Pause = StartUpPause;
    return hooks;
}

void Main(std::string_view commandLine, const StartUpHooks& hooks) {
    auto step = [&hooks](int number) { Call(hooks.StepStarted, number); };
    std::string commandLinePath;

    step(1);
    NewLineText = std::string("\n") + "\r";
    step(2);
    Trapped([&] { Call(hooks.SetTableSizes); });
    StartUpInProgress = -1;
    step(3);
    Trapped([&] { Call(hooks.CreateTables); });
    step(4);
    Trapped([&] { Call(hooks.LoadSystemFontList); });
    step(5);
    Trapped([&] { Call(hooks.BuildVersionTexts); });
    step(6);
    Trapped([&] { Call(hooks.ShowSplash); });
    step(7);
    SymbolLibraryFileName = "mySystemSymbols.gph";
    ProgramFolder = hooks.programFolder.empty() ? RunningProgramFolder() : hooks.programFolder;
    step(8);
    {
        const CommandLine line = ParseCommandLine(commandLine);
        ViewerMode = line.viewerMode;
        commandLinePath = line.path;
    }
    step(9);
    Yield();
    SetDefaultUserFolders();
    // Scratch copies of the design that runs which died during an open left.
    Trapped([] { RemoveOpenSnapshotLeftovers(); });
    step(10);
    Trapped(SetStartUpAccessoryColors);
    step(11);
    Trapped([&] { Call(hooks.InitGelMakers); });
    step(12);
    Yield();
    Trapped([&] { Call(hooks.SetPreferenceDefaults); });
    step(13);
    Yield();
    Trapped(ReadSettings);
    // The web account's secret, from the system's keyring.
    Trapped(RestoreWebAccountSecret);
    // The per-user folders in use that do not exist yet (a first start).
    Trapped(CreateMissingUserFolders);
    // The symbol library, equipment library and templates the user lacks.
    Trapped(InstallMissingStarterFiles);
    step(14);
    Yield();
    Trapped([&] { Call(hooks.CreateMainFrame); });
    Yield();
    step(15);
    Trapped([&] { Call(hooks.InitToolbarMatrix); });
    Yield();
    step(16);
    ToolbarVisible = ViewerMode != 0 ? 0 : -1;
    step(17);
    Trapped([&] { Call(hooks.InitPatchTables); });
    step(18);
    Trapped([&] { Call(hooks.InitFixtureTypeNames); });
    Trapped([&] { Call(hooks.BuildFixtureBodyComponents, 0); });
    step(19);
    Trapped([&] { Call(hooks.SetDrawingDefaults); });
    Trapped([&] { Call(hooks.InitPageSizes); });
    Trapped([&] { Call(hooks.ComputeWorldExtent, 1); });
    Yield();
    step(20);
    Trapped([&] { Call(hooks.SetDisplayDefaults); });
    step(21);
    Trapped([&] { Call(hooks.BuildPaperSizeNames); });
    step(22);
    Trapped([&] { Call(hooks.ResetCueListAndSavedViews); });
    Trapped([&] { Call(hooks.AddSavedView, "Default View"); });
    Trapped([&] { Call(hooks.InitLightingPositionTypes); });
    step(23);
    Trapped([&] { OpenDesignToStartWith(hooks, commandLinePath); });
    step(24);
    Yield();
    Trapped([&] { Call(hooks.LoadMainFrame); });
    Yield();
    step(25);
    Call(hooks.Pause);
    step(26);
    Trapped([&] { Call(hooks.ShowMainFrame); });
    Yield();
    Yield();
    Yield();
    step(27);
    Trapped([&] { ReopenWindowsAndFocus(hooks); });
    step(28);
    Yield();
    StartUpInProgress = 0;
    Trapped([&] {
        if (hooks.IsFormLoaded && hooks.IsFormLoaded("frmCAD") != 0)
            Call(hooks.RedrawPlot, Checked(hooks, 0), Checked(hooks, 1), Checked(hooks, 2),
                 int16_t{0});
    });
    step(29);
    Trapped([&] { Call(hooks.UnloadSplash); });
    Yield();
}
