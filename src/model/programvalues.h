#pragma once
// Values the whole program reads: the line break of its messages, the viewer
// flag, the program folder, the design in use, the version texts and the
// world units per foot. Start-up sets them; every area may read them.
#include <cstdint>
#include <string>

// The program's line break: a line feed followed by a carriage return.
extern std::string& NewLineText;
// -1 while start-up runs (redraw requests are dropped meanwhile), then 0.
extern int16_t& StartUpInProgress;
// -1 when the command line chose viewer mode (display and print only).
extern int16_t& ViewerMode;
// The folder of the running program; the Docs folder is found from it.
extern std::string& ProgramFolder;
// File name of the graphic symbol library inside its folder.
extern std::string& SymbolLibraryFileName;
// -1 tool bars shown, 0 hidden (always 0 in viewer mode at start-up).
extern int16_t& ToolbarVisible;
// The developer's build setting: -1 offers the reports meant for the program's own developers
// (the graphic symbol listing, on paper and in the report text export); 0 in a release.
extern int16_t& DevMode;
// The path of the design in use.
extern std::string& CurrentFileName;

// "major.minor.revision" of the running program, each a plain decimal number.
extern std::string& VersionText;
// The text the information window shows when it loads: the release notes,
// or the statistics and table dumps that other windows put there.
extern std::string& InfoText;

// The product display name, "Darvello 10".
inline constexpr const char* kProductDisplayName = "Darvello 10";

// The extension of the equipment exchange files and the contacts file,
// "dat" once start-up has set the drawing defaults.
extern std::string& DataFileExtension;

// World units per foot (12); the design file stores it under "Mult".
extern int16_t& UnitsPerFoot;

// The values above, each with its start value; the names above refer into the running one.
struct ProgramValuesState {
    std::string NewLineText = "\n\r";
    int16_t StartUpInProgress = 0;
    int16_t ViewerMode = 0;
    std::string ProgramFolder;
    std::string SymbolLibraryFileName;
    int16_t ToolbarVisible = -1;
    int16_t DevMode = 0;
    std::string CurrentFileName;
    // The file the design in use was read from when the open named it after that file rather
    // than by it (an old plot or a backup, "x.ovp" read as "x.ovd"), until a save writes the
    // design; empty otherwise. A file that already holds CurrentFileName then is another design's.
    std::string DesignOpenedFrom;
    std::string VersionText;
    std::string InfoText;
    std::string DataFileExtension;
    int16_t UnitsPerFoot = 12;

    bool operator==(const ProgramValuesState&) const = default;
};
namespace area_state {
extern ProgramValuesState programValues;
}
inline ProgramValuesState& ProgramValues() {
    return area_state::programValues;
}

// The values above back to their start-up state.
void ResetProgramValues();
