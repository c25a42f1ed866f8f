#pragma once
// Opening and saving a design file.
#include <cstdint>
#include <string>
#include <string_view>

// Version text of the design or library file read or written last
// ("10.1.22"); the program's own version after a save.
extern std::string FileVersion;
// "Application" of the file header read last.
extern std::string FileApplication;
// Stage and record number of a long file operation, shown by the save-as
// window while the operation runs.
extern std::string StatusText;
extern int32_t StatusItem;

// Reads (mode 0) or writes (mode 1) the design at path; option 2 is the
// ordinary save. Returns 0 when the pass ran to its end, -1 when the file was
// not opened, read or written. Failures are reported in its own message boxes.
int16_t OpenPlotFile(const std::string& path, int16_t mode, int16_t option);

// The leading number of a version text: leading blanks skipped, digits with
// at most one decimal point ("10.1.22" is 10.1, "6.0t" is 6, "x" is 0).
double VersionNumber(std::string_view text);
// The program's own version text ("major.minor.revision").
std::string ProgramVersionText();

// Puts the values above back to their start-up values.
void ResetPlotFileState();
