#include "model/programvalues.h"

std::string NewLineText;
int16_t StartUpInProgress;
// Viewer mode is decided at start-up and never changes afterwards.
int16_t ViewerMode;
std::string ProgramFolder;
std::string SymbolLibraryFileName;
int16_t ToolbarVisible;
int16_t DevMode;
std::string CurrentFileName;

std::string VersionText;
std::string InfoText;

std::string DataFileExtension;

int16_t UnitsPerFoot;

void ResetProgramValues() {
    NewLineText = "\n\r";
    StartUpInProgress = 0;
    ViewerMode = 0;
    ProgramFolder.clear();
    SymbolLibraryFileName.clear();
    ToolbarVisible = -1;
    DevMode = 0;
    CurrentFileName.clear();
    VersionText.clear();
    InfoText.clear();
    DataFileExtension.clear();
}
