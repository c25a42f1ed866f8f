#pragma once
// The plan view's world window for a centre point, and the decisions of the
// drawing window's zoom panel: pure functions that the window applies.
#include <cstdint>
#include <optional>
#include <string>

// The grid spacing a drawing gets when it has none: 4 feet in plot units.
inline constexpr float kDefaultGridSpacing = 48.0F;

struct PlanWorldWindow {
    float left = 0, top = 0, width = 0, height = 0;
    float fitSize = 0;  // the half range of the pan scroll bars
};

// The world window of the plan for a picture of the given aspect (width /
// height) on a sheet sheetWidth x sheetHeight world units, at zoom level
// 0..25, centred on the sheet centre for levels up to 100% and on (x, y)
// above. Nothing for another level, a zero aspect or an empty sheet.
std::optional<PlanWorldWindow> FitPlanWorldWindow(float aspect, float sheetWidth,
                                                  float sheetHeight, int16_t zoomLevel,
                                                  float sheetCentreX, float sheetCentreY, float x,
                                                  float y);

// The caption of zoom level 0..25 ("100%" for 5); "" for another level.
std::string ZoomLevelCaption(int16_t level);

// Pan scroll bar range and value for a world window: limits rounded to
// 16-bit values, the value kept only when it lies within them.
struct ScrollRange {
    int16_t min = 0, max = 0;
    std::optional<int16_t> value;
};
ScrollRange PanScrollRange(float sheetCentre, float fitSize, float windowStart, float windowSize);

// The grid label: with the feet system, spacing / unitsPerFoot as a plain
// number and " ft" ("4 ft" for 48); metric, metres formatted "##0.0##" and
// " m". Zero units per foot count as 12.
std::string GridSpacingFeetCaption(float spacing, int16_t unitsPerFoot, int16_t measureSystem);
std::string GridSpacingMetricCaption(float spacing, int16_t unitsPerFoot);
