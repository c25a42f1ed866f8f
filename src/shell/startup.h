#pragma once
// Start-up: the program's entry procedure Main and the values it owns.
//
// Main runs once, before any window but the splash window is visible. It
// builds the shared constants and tables, reads the command line and the
// settings file, fills the built-in tables, loads the graphic symbol library
// and the design to start with, loads and shows the main frame window,
// reopens the tool windows that were open at the last exit and gives the
// focus. Afterwards the program lives on in its windows.
//
// Main reaches the windows and the routines of the other areas through a
// table of hooks (StartUpHooks), so that the sequence is the same in the
// program and in tests: the program passes the Qt windows, tests pass
// recorders.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/designcommands.h"

// --- the command line ---------------------------------------------------------
// The argument text of a program started with these arguments (argv without
// the program's own name): the arguments joined by one blank, each argument
// that contains a blank enclosed in double quotes.
std::string CommandLineText(const std::vector<std::string>& arguments);

struct CommandLine {
    int16_t viewerMode = 0;  // -1 when the text starts with the viewer switch
    std::string path;        // the rest of the text, as given
};
// The viewer switch is the first two characters of the text, trimmed of
// blanks and lower-cased, when they are "/v", "\v" or "-v"; the path is then
// the text from its third character on, trimmed. Without the switch the
// whole text is the path.
CommandLine ParseCommandLine(std::string_view argumentText);

// The design file a command-line path names, or "" when it names none: the
// path without its double-quote characters and surrounding blanks, used only
// when it is longer than four characters, names an existing file and ends
// in ".ovp" or ".ovd" (letter case ignored). The path keeps its letter case:
// file names on this system are case-sensitive.
std::string CommandLineDesignPath(std::string_view path);

// The folder of the running program file.
std::string RunningProgramFolder();

// --- the steps that belong to other areas and to the windows ----------------
// Each hook carries the routine's documented name. CoreStartUpHooks gives
// the routines of the areas that are part of the program; a hook whose area
// is not yet there does nothing, which is what the program then has (no
// window to show, no file reader to run).
struct StartUpHooks {
    // Tables, settings and built-in rows of the other areas.
    std::function<void()> SetTableSizes;          // step 2: MaxLamps, CIRCUITMAX, patch counts
    std::function<void()> CreateTables;           // step 3: every plot and library table
    std::function<void()> LoadSystemFontList;     // step 4: ScreenFontNames
    std::function<void()> BuildVersionTexts;      // step 5
    std::function<void()> InitGelMakers;          // step 11
    std::function<void()> SetPreferenceDefaults;  // step 12
    std::function<void()> InitToolbarMatrix;      // step 15
    std::function<void()> InitPatchTables;        // step 17: circuits, dimmers, channels 1..96
    std::function<void()> InitFixtureTypeNames;   // step 18
    std::function<void(int32_t)> BuildFixtureBodyComponents;  // step 18, component count 0
    std::function<void()>
        SetDrawingDefaults;  // step 19: "dat", UnitsPerFoot, MeasureSystem, sheets 0 and 1
    std::function<void()> InitPageSizes;                 // step 19
    std::function<int32_t(int16_t)> ComputeWorldExtent;  // step 19, drawing 1
    std::function<void()> SetDisplayDefaults;            // step 20: display, colours, fonts, layers
    std::function<void()> BuildPaperSizeNames;           // step 21
    std::function<void()> ResetCueListAndSavedViews;     // step 22: CueList 0..1, SavedViews 0..0
    std::function<int16_t(const std::string&)> AddSavedView;  // step 22, "Default View"
    std::function<void()> InitLightingPositionTypes;          // step 22
    // The design to start with.
    std::function<void()> LoadLegacyLibrary;      // reads LegacyLibraryFile
    std::function<void()> NameDefaultUserLayers;  // layers 1..250: resource text 2238 and number
    std::function<void()> NameUnnamedDrawings;    // drawings 1..20: resource text 2158 and number
    std::function<int16_t(int16_t mode, int16_t flag, const std::string& path)> OpenSymbolFile;
    // Reads the design at path (a design file or an older lighting plot) in place of the
    // start-up design, as every command that opens a design does (LoadDesignFile); the template
    // is read as an unnamed design. True when the design was read; false when it was not (the
    // reader has said why, and the design in hand is as it was).
    std::function<bool(const std::string& path, DesignNaming naming)> OpenDesign;
    std::function<void()> NameSystemLayer;  // layer 0: resource text 2248
    std::function<void(int16_t plan, int16_t section, int16_t front, int16_t threeD)> RedrawPlot;

    // Windows.
    std::function<void()> ShowSplash;       // frmSplash shown modeless and painted
    std::function<void()> UnloadSplash;     // when it is still loaded
    std::function<void()> CreateMainFrame;  // frmMain created, not loaded
    std::function<void()> LoadMainFrame;    // frmMain's load runs
    std::function<void()> ShowMainFrame;    // modeless
    // frmCueEditor, frmCalcPhotometrics, frmCalcElectrics, frmTVFilmCalcs: shown modeless.
    std::function<void(const std::string& form)> ShowToolWindow;
    // frmCAD or frmCloudServices: loaded when needed, shown, focused.
    std::function<void(const std::string& form)> FocusWindow;
    std::function<void()> ShowFileWizard;  // frmFileWizard, modal
    std::function<int16_t(const std::string& form)> IsFormLoaded;
    // Check mark of the drawing window's View > Display View item 0, 1 or 2.
    std::function<int16_t(int index)> DisplayViewChecked;

    // The pause before the main frame is shown.
    std::function<void()> Pause;
    // Told the number of each step (1 to 29) as it begins; for tracing.
    std::function<void(int step)> StepStarted;
    // The program folder; empty: the folder of the running program.
    std::string programFolder;
};

StartUpHooks CoreStartUpHooks();

// The table sizes of step 2: 100 lamps, 96 circuits.
void SetStartUpTableSizes();
// Step 3: the plot, library, drawing-sheet, page, layer, preference and
// saved-view tables at their start-up bounds.
void CreateStartUpTables();
// Step 19: 12 units per foot, feet and inches, drawing sheets 0 and 1 with
// their defaults, drawing 1 current.
void SetStartUpDrawingDefaults();
// Step 20: the display switches (keeping the tool bar caption switch the
// settings file gave), the label colours, the project colours and fonts, the
// default layers of new items, layer 0 and the symbol component layers.
void SetStartUpDisplayDefaults();

// The pause of step 25: a loop of 9,990,000 iterations that each assign a
// fixed text; no events are processed meanwhile.
void StartUpPause();

// The message an unexpected error of start-up shows.
std::string StartUpErrorMessage(std::string_view description);

// The program's start-up sequence; the command line is the argument text.
void Main(std::string_view commandLine, const StartUpHooks& hooks);
