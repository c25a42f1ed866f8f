#include "model/programvalues.h"

std::string NewLineText = "\n\r";
int16_t StartUpInProgress = 0;
// Viewer mode is decided at start-up and never changes afterwards.
int16_t ViewerMode = 0;
std::string ProgramFolder;
std::string SymbolLibraryFileName;
int16_t ToolbarVisible = -1;
std::string CurrentFileName;

std::string VersionText;
std::string InfoText;

int16_t UnitsPerFoot = 12;

void ResetProgramValues() {
    NewLineText = "\n\r";
    StartUpInProgress = 0;
    ViewerMode = 0;
    ProgramFolder.clear();
    SymbolLibraryFileName.clear();
    ToolbarVisible = -1;
    CurrentFileName.clear();
    VersionText.clear();
    InfoText.clear();
}
