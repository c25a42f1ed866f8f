#pragma once
// The reports of the print-report dialog in the fixed order in which a print run prints them
// and the preview draws them, and the two runs. Each entry names the dialog's tick box, the
// report, the page header it prints under, and its renderer; a report whose renderer is not
// built has none, and the dialog offers it disabled.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ReportCanvas;

// What the user chose in the print-report dialog.
struct ReportChoices {
    std::array<bool, 21> ticked{};  // by report number
    int16_t gelLayout = 0;          // 0 summary, 1 by instrument type, 2 by lighting position
    bool suppressNoChannel = false;
    bool symbolListing = false;  // the graphic symbol listing, printed after the reports
    // The symbol listing is offered only in the developer's setting (DevMode -1).
    bool SymbolListingWanted() const;

    bool Ticked(int report) const { return ticked.at(static_cast<size_t>(report)); }
};

struct ReportEntry {
    const char* tickBox;  // the dialog's control
    int16_t report;
    // The report whose page header heads it; on the printer a report with ownHeader prints it
    // itself.
    int16_t headerReport;
    bool ownHeader;
    std::function<void(ReportCanvas&, const ReportChoices&, bool printing)> render;
};

// The twenty reports in print order.
const std::vector<ReportEntry>& ReportRunOrder();
// Whether the report has a renderer.
bool ReportAvailable(int report);

// The name of a report's own file when a print run writes files: the report's caption in the
// print-report dialog, in the current language, with "->" written "to" and no character that a
// file name cannot hold ("Channel to Dimmer Patch"); report 0 is the symbol listing.
std::string ReportFileName(int report);

// Prints the ticked reports on the printer canvas, each a print job of its own named by
// ReportFileName (the canvas's JobName), each in the
// given number of copies (0 taken as 1), and last the symbol listing when chosen. An error is
// reported, naming the report it left incomplete; OK goes on with the next report, Cancel ends the
// print job and the run.
void PrintReports(ReportCanvas& printer, const ReportChoices& choices, int16_t copies);
// Draws the ticked reports one below the other on the preview canvas (cleared first), each
// under its page header, and below them the symbol listing when chosen. Returns the current Y where
// drawing ended.
float PreviewReports(ReportCanvas& preview, const ReportChoices& choices);
