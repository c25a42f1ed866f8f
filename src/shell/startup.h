#pragma once
// Process-wide values that start-up sets and the whole program reads.
// Start-up itself (Main) fills them; this file holds their definitions.
#include <cstdint>
#include <string>

// The program's line break: a line feed followed by a carriage return.
extern std::string NewLineText;
// -1 while start-up runs (redraw requests are dropped), else 0.
extern int16_t StartUpInProgress;
// -1 when the command line chose viewer mode (display and print only), else 0.
extern int16_t ViewerMode;
// -1 while the shared tool bar is to be shown (0 in viewer mode).
extern int16_t ToolbarVisible;
// The folder of the running program file.
extern std::string ProgramFolder;
// Full path of the design in use.
extern std::string CurrentFileName;

// Puts the values above back to their start-up values.
void ResetStartUpValues();
