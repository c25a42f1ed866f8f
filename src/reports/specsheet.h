#pragma once
// The fixture specification sheet: one page of a fixture type with its identity and photograph,
// the photometric calculator's criteria and results, plan and section beam diagrams and the
// user's title, logo and notes; its layout options and their settings file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "calculators/photometrics.h"
#include "model/library_fixtures.h"

class PrintDevice;
class Surface;

struct SheetTextStyle {
    std::string FontStyle = "ARIAL";  // font face
    float FontSize = 10;              // points
    uint32_t ForeColor = 0;
    uint32_t BackColor = 0xFFFFFF;

    bool operator==(const SheetTextStyle&) const = default;
};

inline constexpr uint32_t kSheetBlue = 0xFF0000;  // red in the low byte
inline constexpr uint32_t kSheetWhite = 0xFFFFFF;

// The sheet's look, edited by the options window and kept in the sheet settings file.
struct SheetOptions {
    std::string LogoFile;
    int16_t HideBorder = 0;  // -1 without the outer border
    uint32_t BorderColor = kSheetBlue;
    float Margin = 0;  // extra left margin, inches
    std::string TitleText = "Equipment Specification";
    SheetTextStyle Title{"ARIAL", 18, kSheetBlue, kSheetWhite};
    SheetTextStyle Header{"ARIAL", 10, 0, kSheetWhite};
    SheetTextStyle Heading{"ARIAL", 10, kSheetWhite, kSheetBlue};
    SheetTextStyle Body{"ARIAL", 8, 0, kSheetWhite};
    std::string Note1, Note2;

    bool operator==(const SheetOptions&) const = default;
};

// The sheet settings file: "darvello 9.ini" in the per-user settings folder.
std::filesystem::path SheetSettingsFile();
// Reads the options; a missing file or key keeps the start value, and so does a value that is
// not a number where one is wanted or that does not fit its field.
SheetOptions LoadSheetOptions(const std::filesystem::path& file);
// Writes the 23 keys, numbers with a decimal point. False when the file could not be written.
bool SaveSheetOptions(const SheetOptions& options, const std::filesystem::path& file);

// What the sheet reads of the photometric calculator when it prints.
struct SpecSheetInputs {
    BeamCriteria Criteria;       // focus-angle bar and criteria texts (the filter is ignored)
    std::string PhotographFile;  // the fixture's picture, "" for none
    float PlanViewHeight = 40;   // visible height of the calculator's views, ft
    float SectionViewHeight = 40;
    float ViewAspect = 1.4f;  // width / height of the calculator's plan view
    std::string PlanModel = "Man plan", SectionModel = "Man Xsection";
    int16_t MeasureSystem = 1;
};

// One rectangle of the page, inches from the printable area's top left corner.
struct SheetBlock {
    int16_t Framed = 0;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
struct SheetLayout {
    float PageLeft = 0, PageTop = 0, PageRight = 0, PageBottom = 0, DiagramWidth = 0;
    std::array<SheetBlock, 10> Blocks{};  // 1 to 9: logo, title, photograph, parameters, plan,
                                          // results, section, footer, notes
};
// The page geometry of a printer page: its printable-area offsets, paper width and printable
// height in dots, at `dotsPerInchX` across and `dotsPerInchY` down (a printer may differ, such
// as 720 by 360); `margin` inches more on the left.
SheetLayout ComputeSheetLayout(float dotsPerInchX, float dotsPerInchY, int32_t offsetX,
                               int32_t offsetY, int32_t paperWidth, int32_t printableHeight,
                               float margin, float viewAspect);

// Draws the sheet on a page surface (printer dots, its device context answering the page
// geometry). The beam values are computed afresh, without the calculator's filter. Returns the
// number of steps that failed (a missing picture is no failure).
int32_t DrawEquipSpecSheet(Surface& page, const FixtureType& fixture, const SheetOptions& options,
                           const SpecSheetInputs& inputs);
// Prints the sheet on the current printer of `device` as a one-page job. False when the printer
// could not print.
bool PrintEquipSpecSheet(PrintDevice& device, const FixtureType& fixture,
                         const SheetOptions& options, const SpecSheetInputs& inputs);
