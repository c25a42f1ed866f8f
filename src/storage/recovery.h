#pragma once
// Repair of a design file whose header cannot be read.
#include <cstdint>
#include <string>

// The name of the repaired copy of a design file: the path up to its first
// ".ovd" (letter case ignored, kept as written) followed by
// "_recovered.ovd"; a path without ".ovd" gets "_recovered.ovd" appended.
std::string RecoveredFileName(const std::string& path);

// Writes a copy of the design file at path without the stray control bytes
// 26, 18 and 16 that damage it, as "<name>_recovered.ovd" (see
// RecoveredFileName), after telling the user. The copy is written beside it
// under a temporary name and then put in place, so that no half-written
// copy is ever left. Returns -1 with path naming the copy; 0 when the user
// stopped after an error (path unchanged). A file that cannot be found
// gives an empty copy, which then fails to open with its own message.
int16_t RecoverPlotFile(std::string& path);
