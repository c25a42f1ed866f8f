#pragma once
// The decisions of the drawing window's zoom panel: pure functions that the
// window applies.
#include <cstdint>
#include <optional>
#include <string>

#include "model/sheets_drawing.h"  // kDefaultGridSpacing

// The caption of zoom level 0..25 ("100%" for 5); "" for another level.
std::string ZoomLevelCaption(int16_t level);

// The grid label: with the feet system, spacing / unitsPerFoot as a plain
// number and " ft" ("4 ft" for 48); metric, metres formatted "##0.0##" and
// " m". Zero units per foot count as 12.
std::string GridSpacingFeetCaption(float spacing, int16_t unitsPerFoot, int16_t measureSystem);
std::string GridSpacingMetricCaption(float spacing, int16_t unitsPerFoot);
