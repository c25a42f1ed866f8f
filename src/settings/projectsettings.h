#pragma once
// The project settings: display and prompt preferences, the selection
// distance, the control system (channels, DMX buses, dimmer racks, circuits),
// group names, default layers, colours, fonts, the production texts and the
// production image. The window holds everything in a form; OK stores the
// pages in one fixed order, each step under an error trap that reports and
// goes on.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/preferences_display.h"

// One check box of the Preferences page and the setting it edits: a global,
// or a field of element 1 of DisplayPreferences.
struct PreferenceCheck {
    const char* control;
    int32_t captionId;    // 0: the English caption below
    const char* caption;  // used when captionId is 0
    int32_t tipId;
    const char* tip;
    int16_t* global;
    int16_t DisplayPreferencesRecord::*field;
};
constexpr int kPreferenceChecks = 22;
extern const std::array<PreferenceCheck, kPreferenceChecks> kPreferenceCheckTable;
int16_t& PreferenceSetting(const PreferenceCheck& check);

// A dimmer grid row: number, rack and wattage as the cells show them.
using DimmerRow = std::array<std::string, 3>;

struct ProjectPropForm {
    std::array<int16_t, kPreferenceChecks> checks{};  // 0 or 1
    std::string noColor;
    std::string selectDistance;
    // Control page.
    std::string maxChannels, numDMXBuses, numCircuits, circuitLoad, circuitType;
    std::vector<DimmerRow> dimmers;          // grid rows 1..n
    std::vector<std::string> groupNames;     // grid rows 1..n
    std::array<int16_t, 4> defaultLayers{};  // legend, instruments, distribution, rigging
    // System Colors: grid, move, sheet outline, 3D background, pre-hung, fill.
    std::array<uint32_t, 6> colors{};
    // Font Settings: names 0 instruments, 1 rigging, 2 cable, 3 lines, 4 reports;
    // sizes the same and 5, 6 the report title and body.
    std::array<std::string, 5> fontNames;
    std::array<std::string, 7> fontSizes;
    std::array<std::string, 14> projectTexts;
    std::string pendingImageText;
    float pendingImageRatio = 1.0F;
    std::string pendingImageFile;
};

// Captions of the fourteen production text boxes ("Production Name:" ...).
extern const std::array<const char*, 14> kProjectTextLabels;
// The labels of the colour boxes in page order and the ColorBox index of each.
extern const std::array<int, 6> kColorBoxIndex;
extern const std::array<int32_t, 6> kColorLabelIds;
extern const std::array<const char*, 6> kColorLabels;  // for the two without an id

ProjectPropForm LoadProjectPropForm();

// The range check of the Control page's number boxes: a text whose number is
// outside lo..hi becomes `replacement`.
std::string ControlBoxText(const std::string& text, int32_t lo, int32_t hi,
                           const std::string& replacement);

// Dimmer grid editing (rows are grid rows 1..n at index 0..n-1; columns 1
// rack, 2 wattage). Anchor row/col and the opposite selection corner.
void FillDownDimmers(std::vector<DimmerRow>& rows, int row, int col, int rowSel, int colSel);
void FillSeriesDimmers(std::vector<DimmerRow>& rows, int row, int col, int rowSel, int colSel);
// Deletes grid rows top..bottom: racks and wattages below move up, the
// numbers in column 0 stay where they are, the grid loses its last rows.
void DeleteDimmerRows(std::vector<DimmerRow>& rows, int top, int bottom);
// Adds count rows numbered on from the last row with the rack and wattage.
void AddDimmerRack(std::vector<DimmerRow>& rows, int count, const std::string& rack,
                   int16_t wattage);
// Group names: a new row named by its number; deleting row r moves the
// names below up by one.
void AddGroupRow(std::vector<std::string>& names);
void DeleteGroupRow(std::vector<std::string>& names, int row);

// The question to ask before OK when it would remove dimmers that
// instruments are patched to, or placed circuits: empty when none would go.
std::string RemovalQuestion(const ProjectPropForm& form, const ProjectPropForm& loaded);

// OK, in its documented order. With keepRemoved the dimmer and circuit tables
// keep their records (the user declined the removal); otherwise instruments
// patched to a removed dimmer are unpatched. Values the user did not touch
// are left as they are stored. True when the design changed.
bool ApplyProjectPropForm(const ProjectPropForm& form, const ProjectPropForm& loaded,
                          bool keepRemoved = false);

// Where a picture of w x h is painted in a box of boxWidth x boxHeight:
// shrunk to fit (never enlarged), keeping its proportions, centred.
struct FittedPicture {
    float left = 0, top = 0, width = 0, height = 0;
};
FittedPicture FitPictureInBox(float w, float h, float boxWidth, float boxHeight);
// The size ratio stored with the production image: width / height of the
// fitted picture (each first rounded to a whole number), to two decimals.
float ProductionImageRatio(const FittedPicture& fitted);
