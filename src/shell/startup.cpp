#include "shell/startup.h"

std::string NewLineText = "\n\r";
int16_t StartUpInProgress = 0;
int16_t ViewerMode = 0;
int16_t ToolbarVisible = -1;
std::string ProgramFolder;
std::string CurrentFileName;

void ResetStartUpValues() {
    NewLineText = "\n\r";
    StartUpInProgress = 0;
    ViewerMode = 0;
    ToolbarVisible = -1;
    ProgramFolder.clear();
    CurrentFileName.clear();
}
