#pragma once
// The patch files of two lighting control programs, one line per circuit of every live
// instrument in channel order (patchrows.h), without a header line:
// - Horizon: nine comma-separated fields (channel, dimmer, purpose, position, unit, instrument
//   type, watts per circuit, colour, circuit), unquoted, so a comma or line break inside a text
//   is written as a blank;
// - LightFactory: six fields in double quotes (channel, dimmer, manufacturer, model, position,
//   colour), a quote inside a field doubled.
// A moving light's DMX address stands in the dimmer field, moved to its universe as every
// dimmer is when the design has two or more DMX buses.
#include <string>
#include <vector>

#include "cues/exports/patchrows.h"

std::vector<PatchExportRow> ConsolePatchRows();

std::string HorizonText();
std::string LightFactoryText();

// Write the file at path, replacing a file there only when complete. A failure is shown titled
// "Error Encountered" and leaves any file at path untouched; true when written.
bool Export2Horizon(const std::string& path);
bool Export2LightFactory(const std::string& path);
