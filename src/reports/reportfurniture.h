#pragma once
// What every paperwork report shares on its canvas: the page header (production texts, date
// and logo), the black column-header band, the lighting-position group header of the instrument
// schedules and the instrument accessory legend; and the run state the print run and the
// renderers share.
#include <cstdint>
#include <functional>
#include <string>

class ReportCanvas;

// Carriage return and line feed: the end of the reports' "Page" lines.
extern std::string& ReportNewLine;
// The printer page on which page-number lines were last printed.
extern int16_t& ReportLastPage;

// Today's date as the page header prints it (month/day/year); tests put a fixed date in place
// (an empty source gives back the clock's date) and get back the source installed before.
std::string ReportDateText();
std::function<std::string()> SetReportDateSource(std::function<std::string()> source);

// What is installed in the reports when the program starts (its default is the built-in
// behaviour: the clock's date); a reset of the program's state leaves it.
struct ReportsWiring {
    std::function<std::string()> dateSource;
};
namespace area_state {
extern ReportsWiring reportsWiring;
}
inline ReportsWiring& ReportsHooks() {
    return area_state::reportsWiring;
}

// The report's left margin (the Width of its slot 0) in canvas units.
float ReportMargin(int report, const ReportCanvas& canvas);

// The page header of a report at the current line: the production texts, the date and the logo.
void PrintReportHeader(ReportCanvas& canvas, int16_t report);
// The black band with the white captions of the report's printed columns, at the current line.
void PrintColumnHeaders(int16_t report, bool flag, ReportCanvas& canvas);
// An empty line, "Location: <name>" for the instrument's lighting position (or its own
// location text) and the band.
void PrintPositionHeader(int16_t report, int32_t instrument, ReportCanvas& canvas);
void PrintFocusPositionHeader(int16_t report, int32_t instrument, ReportCanvas& canvas);
// The instrument accessory legend: every accessory code with its name.
void PrintAccessoryLegend(ReportCanvas& canvas, int16_t report);

// The values above, each with its start value; the names above refer into the running one.
struct ReportFurnitureState {
    std::string ReportNewLine = "\r\n";
    int16_t ReportLastPage = 0;

    bool operator==(const ReportFurnitureState&) const = default;
};
namespace area_state {
extern ReportFurnitureState reportFurniture;
}
inline ReportFurnitureState& ReportFurniture() {
    return area_state::reportFurniture;
}

// Start-up state of the run state.
void ResetReportFurniture();
