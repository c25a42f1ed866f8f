#pragma once
// The column layout of the twenty paperwork reports and the logo of their page header, kept in
// the per-user report settings file "REPORTS.INI".
//
// Each report has 21 column slots: slot 0 is the margin column (its Width is the report's left
// margin), slots 1 to 20 the report's columns. A column prints only when its Show and Include
// are both -1. Renderers visit slots 1 to 20 in slot order, so the print-report dialog sorts
// every report's slots by Pos (SortColPos) before anything renders; the sort also numbers the
// positions 1 to 20 again, so a hand-edited file with gaps or repeats cannot move a cell away
// from its own column.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/vbarray.h"

struct ReportColumn {
    int16_t Index = 0;    // which datum the report prints in the column, 1 to 20; 0 for the margin
    int16_t Show = 0;     // -1 when the user chose to print the column
    int16_t Include = 0;  // -1 when the column belongs to the report
    int16_t Pos = 0;      // left-to-right place
    int32_t Width = 0;    // twips; in slot 0 the left margin
    std::string Caption;  // header text in the column band

    bool Prints() const { return Show == -1 && Include == -1; }
    bool operator==(const ReportColumn&) const = default;
};

inline constexpr int kReportColumnSlots = 20;

struct ReportDefinition {
    int16_t NumCols = 0;
    int16_t GroupCol = 0;  // the column the report groups by, 0 for none
    std::array<ReportColumn, kReportColumnSlots + 1> Col;

    bool operator==(const ReportDefinition&) const = default;
};

inline constexpr int kReportCount = 20;

// Rows 1 to 20 by report number (row 0 unused).
extern VbArray<ReportDefinition>& ReportDefinitions;
// The logo of the report page header: its picture file (empty for none) and its top and left
// on the page in twips.
extern std::string& LogoFile;
extern int32_t& LogoTop;
extern int32_t& LogoLeft;

// The fixed facts of each report: its title (resource text id, 0 for a fixed English title),
// the key of its report writer tab (empty for reports without a tab) and the tab's tool tip.
struct ReportInfo {
    int16_t number;
    int32_t titleId;
    const char* fixedTitle;  // when titleId is 0
    const char* tabKey;      // "" when the report writer has no tab for it
    int32_t tabCaptionId;
    int32_t toolTipId;
};
// Reports 1 to 20, index number - 1.
const std::array<ReportInfo, kReportCount>& ReportInfos();
// The report's title in the current language ("Instrument Schedule").
std::string ReportTitle(int report);

// The report settings file: "REPORTS.INI" in the per-user settings folder.
std::filesystem::path ReportSettingsFilePath();

// Fills ReportDefinitions and the logo settings from the report settings file, or from the
// system defaults when it is missing, and leaves the file in the current layout. An empty or
// unreadable file gives the defaults with a message; an old-layout file is replaced by its
// converted copy in one atomic write. Reports 19 and 20 always hold their system defaults.
void LoadReportDefs();
// Writes the logo settings and all twenty reports to the report settings file. Returns false
// when the file could not be written (the old file then stays whole).
bool SaveReportDefs();
// The system default of one report (1 to 20), or of all of them (0); other numbers write
// nothing. Fields a report's default does not name keep their values.
void SetDefaultReportDefs(int16_t report);
// The system default of report 20 when report is 0 or 20.
void SetDefaultComponentListDef(int16_t report);
// Sorts slots 1 to 20 of the report by Pos and numbers them 1 to 20 in that order; slot 0
// stays. A report outside 1 to 20 is refused with a message.
void SortColPos(int16_t report);
// Sorts slots 1 to 20 of the report by Index (column-number order).
void SortColIndex(int16_t report);
// The same sorts on any definition (the report writer's copy). They throw on nothing.
void SortColumnsByPos(ReportDefinition& definition);
void SortColumnsByIndex(ReportDefinition& definition);

// The values above, each with its start value; the names above refer into the running one.
struct ReportDefsState {
    VbArray<ReportDefinition> ReportDefinitions = VbArray<ReportDefinition>(0, kReportCount);
    std::string LogoFile;
    int32_t LogoTop = 0;
    int32_t LogoLeft = 0;

    bool operator==(const ReportDefsState&) const = default;
};
namespace area_state {
extern ReportDefsState reportDefs;
}
inline ReportDefsState& ReportDefs() {
    return area_state::reportDefs;
}

// Start-up state: every number 0, every text empty.
void ResetReportDefs();
