#pragma once
// Opening and saving a design file.
#include <cstdint>
#include <string>

// Reads (mode 0) or writes (mode 1) the design at path; option 2 is the
// ordinary save. Returns 0 when the pass ran to its end, -1 when the file was
// not opened, read or written. Failures are reported in its own message boxes.
int16_t OpenPlotFile(const std::string& path, int16_t mode, int16_t option);
