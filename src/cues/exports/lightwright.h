#pragma once
// The instrument lists for the Lightwright paperwork program: tab-separated text, a header line
// of column titles, then one line per circuit of every live instrument and one per DMX
// accessory of it, in channel order (patchrows.h). Version 4 writes 19 columns with focus
// offsets in whole feet ("5R"); version 5 writes 46, with the unit's distance from the centre
// line and the focus offsets in feet and tenths ("R12.5 ft").
#include <cstdint>
#include <string>
#include <vector>

#include "cues/exports/patchrows.h"

// The rows of the list in channel order; raises the failure of an instrument that cannot be
// listed (no fixture type, more circuits than it holds).
std::vector<PatchExportRow> LightwrightRows(int version);

// The whole file of version 4 or 5, every line ended by CR LF.
std::string LightwrightText(int version);

// Writes the list at path, replacing a file there only when complete. A failure is shown
// titled "Error Encountered" and leaves any file at path untouched; true when written.
bool Export2LW4(const std::string& path);
bool Export2LW5(const std::string& path);
