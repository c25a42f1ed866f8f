/*
 * Runs the ticked reports one after another, to the printer or into the preview. PrintReports and
 * PreviewReports both walk the table from ReportRunOrder, skip entries that are not ticked or have
 * no renderer, and put the symbol listing last when it is wanted. The printer run sets copies and
 * a job name for each report, while the preview draws everything on one canvas and returns the
 * position reached. An exception becomes a VbError and is shown in a message box, whose answer
 * decides whether further reports follow.
 */
#include "reports/reportrun.h"

#include <string_view>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "model/programvalues.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "reports/channelschedule.h"
#include "reports/controlsummary.h"
#include "reports/dimmerload.h"
#include "reports/focusschedule.h"
#include "reports/gelcuts.h"
#include "reports/instschedule.h"
#include "reports/listrun.h"
#include "reports/patchreports.h"
#include "reports/patternlist.h"
#include "reports/reportcanvas.h"
#include "reports/reportdefs.h"
#include "reports/reportfurniture.h"

namespace {

using Render = std::function<void(ReportCanvas&, const ReportChoices&, bool)>;

// Fits a renderer that needs only the canvas into the common Render signature by dropping the
// choices and the flag, which is true from PrintReports and false from PreviewReports.
Render Schedule(void (*renderer)(ReportCanvas&)) {
    return [renderer](ReportCanvas& canvas, const ReportChoices&, bool) { renderer(canvas); };
}

// A VbError keeps its number and description; any other exception becomes number 51 with its
// what() text, so it cannot match the numbers ContinueAfterPrintError tests for.
VbError AsError(const std::exception& e) {
    if (const auto* vb = dynamic_cast<const VbError*>(&e)) return *vb;
    return VbError(51, e.what());
}

// Asks whether to go on after an error in a report; true for OK.
constexpr int kSymbolListing = 0;
constexpr const char* kSymbolListingTitle = "Graphic Symbol Listing";

// The symbol listing uses 0, outside the report numbers 1 to 20, so it has to be caught before
// ReportTitle is asked.
std::string TitleOf(int report) {
    return report == kSymbolListing ? std::string(kSymbolListingTitle) : ReportTitle(report);
}

bool ContinueAfterPrintError(const VbError& error, int report) {
    const std::string incomplete = "\"" + TitleOf(report) + "\" is incomplete." + ReportNewLine;
    // Errors 9 (subscript out of range) and 380 (invalid property value) get the shorter text with
    // a warning icon. In both forms any answer but OK means stop.
    if (error.Number() == 9 || error.Number() == 380)
        return MsgBox(incomplete + error.Description() + ". Select OK to continue printing," +
                          ReportNewLine + "Cancel to abort printing.",
                      vbOKCancel | vbExclamation, "Report Writer") == vbOK;
    return MsgBox(incomplete + error.Description() + "\r\nError while printing report.\r\n" +
                      "Select OK to try to continue, Cancel to abort printing.",
                  vbOKCancel, "Report Writer") == vbOK;
}

// A report that ran to its end past failing steps is incomplete: said once, with the first
// failure, after the report.
void ReportSkippedSteps(const SkippedSteps& skipped, int report) {
    // Silent when nothing was skipped. One skipped step reads "1 step of the report", three read
    // "3 steps of the report".
    if (skipped.Count() == 0 || !skipped.First()) return;
    MsgBox("\"" + TitleOf(report) + "\" is incomplete." + ReportNewLine +
               skipped.First()->Description() + ReportNewLine + std::to_string(skipped.Count()) +
               (skipped.Count() == 1 ? " step" : " steps") + " of the report could not be printed.",
           vbOKOnly | vbExclamation, "Report Writer");
}

bool ContinueAfterPreviewError(const VbError& error, int report) {
    return MsgBox("\"" + TitleOf(report) + "\" is incomplete." + NewLineText + error.Description() +
                      ". Select OK to continue," + NewLineText +
                      "Cancel to abort report generation.",
                  vbOKCancel | vbExclamation, "Report Generator") == vbOK;
}

}  // namespace

bool ReportChoices::SymbolListingWanted() const {
    return symbolListing && DevMode == -1;
}

const std::vector<ReportEntry>& ReportRunOrder() {
    // Built once, on the first call, so the returned reference stays good. The two numbers are the
    // report and the report whose margin the page header uses; they differ only for the component
    // list, 20 with the header of 8. The flag true marks a renderer that prints its own header in
    // a printer run. Row order is print order, not number order: 18 follows 3, and 19 follows 5.
    static const std::vector<ReportEntry> order = {
        {"InstrumentCheck(0)", 1, 1, true, Schedule(PrintInstSchedule)},
        {"InstrumentCheck(1)", 2, 2, true, Schedule(PrintAltInstSchedule)},
        {"ChannelSchedule", 3, 3, true,
         [](ReportCanvas& canvas, const ReportChoices& choices, bool) {
             PrintChannelSchedule(canvas, choices.suppressNoChannel);
         }},
        {"GroupSchedule", 18, 18, true, Schedule(PrintGroupSchedule)},
        {"DimmerLoad", 4, 4, true, Schedule(PrintDimmerLoad)},
        {"GelReport", 5, 5, true,
         [](ReportCanvas& canvas, const ReportChoices& choices, bool) {
             PrintGelCutList(canvas, choices.gelLayout);
         }},
        {"GelSheetReport", 19, 19, false, Schedule(PrintGelSheetCount)},
        {"GoboReport", 6, 6, false, Schedule(PrintPatternList)},
        {"LampReport", 7, 7, false, Schedule(PrintLampList)},
        {"InventoryReport", 8, 8, false, Schedule(PrintInventoryList)},
        {"ComponentReport", 20, 8, false, Schedule(PrintComponentList)},
        {"GroupCheck", 9, 9, false, Schedule(PrintGroupSummary)},
        {"ChannelCheck", 10, 10, false, Schedule(PrintChannelDimmerPatch)},
        {"DimmerCheck", 11, 11, false, Schedule(PrintDimmerCircuitPatch)},
        {"Dimmer2ChannelCheck", 15, 15, false, Schedule(PrintDimmerChannelPatch)},
        {"ScrollerCheck", 12, 12, false, Schedule(PrintDmxAccessorySchedule)},
        {"MovingFixCheck", 13, 13, false, Schedule(PrintMovingFixtureSchedule)},
        {"InstAccyCheck", 16, 16, false, Schedule(PrintAccessorySchedule)},
        {"FocusCheck", 17, 17, false, Schedule(PrintFocusSchedule)},
        {"ControlSystemSum", 14, 14, false, Schedule(PrintControlSummary)},
    };
    return order;
}

std::string ReportFileName(int report) {
    // The captions of the dialog's tick boxes by report number (0: none given).
    static constexpr int32_t kCaptionIds[21] = {0,    3057, 3059, 3061, 3063, 3065, 3067,
                                                3069, 3071, 3073, 3075, 3077, 3079, 3081,
                                                3083, 3048, 3047, 3045, 3043, 3086, 0};
    std::string caption;
    if (report == kSymbolListing)
        caption = kSymbolListingTitle;
    else if (report == 20)
        caption = "Component List";
    else if (report >= 1 && report <= 19)
        caption = GetResourceText(kCaptionIds[report]);
    // Also catches a resource text that comes back empty; report 25, for example, becomes "Report
    // 25", so the job name is not blank.
    if (caption.empty()) caption = "Report " + std::to_string(report);
    std::string name;
    for (size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        // Tested before the single characters, since '>' alone would turn into '-'. "Dimmer ->
        // &Channel" becomes "Dimmer to Channel": the arrow gives "to", its second character is
        // stepped over, and the '&' is dropped.
        if (c == '-' && i + 1 < caption.size() && caption[i + 1] == '>') {
            name += "to";
            ++i;
        } else if (c == '&') {
            continue;  // an accelerator mark
        } else if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            // These characters are not allowed in Windows file names, so "A/B" becomes "A-B".
            name += '-';
        } else {
            name += c;
        }
    }
    return name;
}

bool ReportAvailable(int report) {
    for (const ReportEntry& entry : ReportRunOrder())
        if (entry.report == report) return static_cast<bool>(entry.render);
    return false;
}

void PrintReports(ReportCanvas& printer, const ReportChoices& choices, int16_t copies) {
    BusyPointer busy;
    printer.SetFontTransparent(true);
    printer.SetCurrentY(0);
    printer.SetCurrentX(0);
    // Starts from the printer's current page, so that a page number left by an earlier run is not
    // taken for one of this run.
    ReportLastPage = printer.Page();
    // Zero or a negative number still prints one copy.
    const int16_t count = copies <= 0 ? 1 : copies;
    for (const ReportEntry& entry : ReportRunOrder()) {
        if (!choices.Ticked(entry.report) || !entry.render) continue;
        try {
            // Made anew for each report and before its header, so that failing header steps count
            // towards the right report.
            SkippedSteps skipped;
            printer.SetCopies(count);
            printer.SetJobName(ReportFileName(entry.report));
            if (!entry.ownHeader) PrintReportHeader(printer, entry.headerReport);
            entry.render(printer, choices, true);
            // Reached only when the renderer did not throw; a report that broke off has its
            // message from the handler instead.
            ReportSkippedSteps(skipped, entry.report);
        } catch (const std::exception& e) {
            if (!ContinueAfterPrintError(AsError(e), entry.report)) {
                // Cancel ends the job and the whole run, so the symbol listing is not printed
                // either.
                printer.EndDoc();
                return;
            }
            // The pages made so far of the broken report come out; the next report starts
            // its own job.
            printer.EndDoc();
        }
    }
    if (!choices.SymbolListingWanted()) return;
    try {
        SkippedSteps skipped;
        printer.SetCopies(count);
        printer.SetJobName(ReportFileName(kSymbolListing));
        PrintSymbolListing(printer);
        ReportSkippedSteps(skipped, kSymbolListing);
    } catch (const std::exception& e) {
        // The answer is not used, because nothing follows the listing; the job is ended either
        // way.
        ContinueAfterPrintError(AsError(e), kSymbolListing);
        printer.EndDoc();
    }
}

float PreviewReports(ReportCanvas& preview, const ReportChoices& choices) {
    BusyPointer busy;
    // Cleared once, before the loop, so that the reports follow one another down the same canvas.
    preview.Cls();
    for (const ReportEntry& entry : ReportRunOrder()) {
        if (!choices.Ticked(entry.report) || !entry.render) continue;
        bool go = true;
        // Header and body are separate steps: after an error in the header, OK still goes on to
        // the body of the same report, while Cancel clears go and skips it.
        for (int step = 0; step < 2 && go; ++step) {
            try {
                // The preview prints this header for every report it shows, including those that
                // PrintReports leaves to print their own.
                if (step == 0)
                    PrintReportHeader(preview, entry.headerReport);
                else
                    entry.render(preview, choices, false);
            } catch (const std::exception& e) {
                go = ContinueAfterPreviewError(AsError(e), entry.report);
            }
        }
        // After Cancel the caller still gets the position down to which the canvas was filled.
        if (!go) return preview.CurrentY();
    }
    if (choices.SymbolListingWanted()) {
        try {
            PrintSymbolListing(preview);
        } catch (const std::exception& e) {
            ContinueAfterPreviewError(AsError(e), kSymbolListing);
        }
    }
    return preview.CurrentY();
}
