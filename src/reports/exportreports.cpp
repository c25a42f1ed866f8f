// The report text export: the frame of the file, the order of its blocks and the blocks built
// from the report rows the printed reports use.
#include "reports/exportreports.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/atomicfile.h"
#include "base/cp1252.h"
#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/accessorykinds.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "reports/channelschedule.h"
#include "reports/exportblocks.h"
#include "reports/listrun.h"
#include "reports/reportdefs.h"
#include "reports/reportfurniture.h"
#include "reports/schedulecells.h"

// Builds the complete export in memory and puts it on disk only at the end. ExportReportCommand
// asks for a path and hands it to ExportReports, which has BuildReportExport run the ticked
// blocks, converts the result to Windows-1252 and writes it. The blocks append to one
// ExportRecords, whose flag itemInRecord_ decides whether a comma goes before the next item; a
// record must therefore be finished with End before another begins. Text puts each item in quotes
// and doubles a quote inside it, so 8" Lens is stored as "8"" Lens". Failing steps inside a block
// are counted and reported by section, while other errors end the export with nothing saved.
ExportRecords& ExportRecords::Text(std::string_view text) {
    if (itemInRecord_) bytes_ += ',';
    bytes_ += '"';
    for (char c : text) {
        if (c == '"') bytes_ += '"';
        bytes_ += c;
    }
    bytes_ += '"';
    itemInRecord_ = true;
    return *this;
}

// Shares the comma flag with Text, so numbers and texts can be mixed in one record. The digits go
// out without quotes.
ExportRecords& ExportRecords::Number(long long value) {
    if (itemInRecord_) bytes_ += ',';
    bytes_ += std::to_string(value);
    itemInRecord_ = true;
    return *this;
}

// Clearing the flag keeps the first item of the next record from getting a comma in front.
void ExportRecords::End() {
    bytes_ += "\r\n";
    itemInRecord_ = false;
}

// Empty texts are still written, as a pair of quotes, so the later columns keep their place.
void ExportRecords::Record(std::initializer_list<std::string_view> texts) {
    for (std::string_view text : texts) Text(text);
    End();
}

namespace {

// The notes and the end line that close the channel and group schedules.
void CloseScheduleBlock(ExportRecords& out) {
    out.BlankLine();
    out.Text(GetResourceText(680)).End();
    out.Text("Note: Gobo format is  gate/gate[rotator/rotator]").End();
    out.EmptyTextLine();
    out.Text(GetResourceText(608)).End();
}

void ExportChannelSchedule(ExportRecords& out, bool suppressNoChannel) {
    ExportOpenBlock(out, GetResourceText(3061));
    out.Record({"Channel", "Dimmer", "Circuit", "Group", "Inst", "Location", "Instrument Type",
                "Watts", "Color", "Pattern", "Purpose", "Notes"});
    std::vector<ScheduleRow> rows = FillChannelScheduleRows(suppressNoChannel, {.exported = true});
    // The loop blanks a channel that equals the one before it, so rows of one channel have to be
    // brought together first.
    ChannelSort(rows);
    std::string previous;
    bool first = true;
    for (const ScheduleRow& row : rows) {
        const std::string channel = vb::Trim(row.ChannelText);
        // Rows with channel 0 are left out whatever suppressNoChannel says. The skip comes before
        // previous is set, so such a row does not affect the blanking.
        if (channel == "0") continue;
        std::string dimmer = row.DimmerText;
        // With two or more buses the dimmer gets its bus in front, and a row without one counts as
        // bus 1: dimmer 15 becomes "1.15", or "2.15" on bus 2. An empty dimmer stays empty and
        // gets no lone prefix.
        if (NumDMXBus >= 2 && !dimmer.empty())
            dimmer =
                (row.UniverseText.empty() ? std::string("1") : row.UniverseText) + "." + dimmer;
        if (vb::Trim(dimmer) == "0") dimmer.clear();
        out.Record({(!first && channel == previous) ? std::string() : channel, dimmer,
                    row.CircuitText, row.GroupText, row.UnitText + row.UnitSuffix, row.LocationText,
                    row.TypeText, std::to_string(row.Watts), row.ColorText, row.GoboText,
                    row.PurposeText, row.NotesText});
        previous = channel;
        first = false;
    }
    CloseScheduleBlock(out);
}

void ExportGroupSchedule(ExportRecords& out) {
    ExportOpenBlock(out, GetResourceText(3043));
    out.Record({"Group", "Channel", "Dimmer", "Circuit", "Inst", "Location", "Instrument Type",
                "Watts", "Color", "Pattern", "Purpose", "Notes"});
    std::vector<ScheduleRow> rows = FillGroupScheduleRows({.exported = true});
    // Sorted for the same reason as the channel schedule: the group name is shown only on the
    // first of neighbouring rows that share it.
    GroupSort(rows);
    std::string previous;
    bool first = true;
    for (const ScheduleRow& row : rows) {
        const std::string group = vb::Trim(row.GroupText);
        // Rows whose group is 0 are left out. A channel of 0 in a remaining row only empties its
        // own cell.
        if (group == "0") continue;
        out.Record({(!first && group == previous) ? std::string() : group,
                    vb::Trim(row.ChannelText) == "0" ? std::string() : row.ChannelText,
                    row.DimmerText, row.CircuitText, row.UnitText + row.UnitSuffix,
                    row.LocationText, row.TypeText, std::to_string(row.Watts), row.ColorText,
                    row.GoboText, row.PurposeText, row.NotesText});
        previous = group;
        first = false;
    }
    CloseScheduleBlock(out);
}

// The DMX start address of an automated fixture with its bus in front when the design has
// several buses and the fixture is on bus 2 or above; bus 1 is never shown.
std::string MovingFixtureAddress(const Instrument& unit) {
    const std::string& bus = unit.DMXUniverse(1);
    std::string text = std::to_string(unit.DMXAssign);
    // Address 101 on bus 2 becomes "2.101"; on bus 1, or with no bus entered, it stays "101".
    if (NumDMXBus > 1 && !bus.empty() && vb::Val(bus) >= 2) text = bus + "." + text;
    return text;
}

void ExportMovingFixtureSchedule(ExportRecords& out) {
    ExportOpenBlock(out, "Moving Fixture Schedule");
    out.Record(
        {"Location", "Inst#", "Type", "Channel", "DMX Ch", "thru", "Circuit", "Purpose", "Notes"});
    // As the printed schedule orders them, over an index: the design keeps its order.
    const std::vector<int32_t> order = MovingFixtureOrder();
    for (int32_t i : order) {
        const Instrument& unit = Instruments(i);
        // The order is only a list of indexes, so instruments that are not live or not automated
        // are passed over here.
        if (unit.Flag != 0 || unit.Automated == 0) continue;
        const FixtureType* type = FixtureTypeOf(unit);
        const LightingPosition* position = PositionOf(unit);
        std::string thru;
        // The last address counts the start address itself: a fixture with 24 channels starting at
        // 101 runs through 124. The cell stays empty if the type is unknown or has no DMX
        // channels.
        if (type && type->NumDMXCh >= 1)
            thru = std::to_string(static_cast<int>(unit.DMXAssign) + type->NumDMXCh - 1);
        // Type and position can both be missing, in which case their cells are empty and the
        // record is still written. Location names are cut to 14 characters.
        out.Record({vb::Left(position ? position->Name : std::string(), 14), vb::Trim(unit.Number),
                    type ? vb::Trim(type->Model) : std::string(), unit.ChannelNumber(1),
                    MovingFixtureAddress(unit), thru, vb::Trim(unit.CircuitNumber(1)),
                    vb::Trim(unit.Purpose(1)), vb::Trim(unit.Note)});
    }
    out.BlankLine();
    out.Text(GetResourceText(682)).End();
}

// The production header: the texts that are set, then the date.
void ExportProductionHeader(ExportRecords& out, const std::string& dateText) {
    // An unset text leaves out its whole record, so the header has between one record, the date,
    // and six. Readers of the file cannot rely on a fixed line for the title of the first block.
    if (!VENUE.empty()) out.Text(GetResourceText(3211) + VENUE).End();
    if (!PRODUCTION.empty()) out.Text(GetResourceText(3212) + PRODUCTION).End();
    if (!DIRECTOR.empty()) out.Text(DIRECTOR).End();
    if (!DESIGNER.empty()) out.Text(DESIGNER).End();
    if (!TBLOCKKUSERLABEL.empty()) out.Text(TBLOCKKUSERLABEL).End();
    out.Text(GetResourceText(610) + dateText).End();
}

// The full path of the open design file; "unnamed.ovd" in the design-file folder for a design
// that has no file yet.
std::string DesignFilePath() {
    if (!CurrentFileName.empty()) return CurrentFileName;
    // This path is only printed in the last line of the export; no file is created under it.
    return (std::filesystem::path(FileDirectory) / "unnamed.ovd").string();
}

}  // namespace

// The date is fetched apart from BuildReportExport, which takes it as a parameter and so does not
// read the clock for its header.
std::string ExportDateText() {
    return ReportDateText();
}

std::string BuildReportExport(const ReportChoices& choices, const std::string& dateText,
                              std::vector<std::string>* incomplete) {
    // The result is still the program's own text encoding; ExportReports converts it. The
    // incomplete list may be null, and skipped steps then go unreported.
    ExportRecords out;
    ExportProductionHeader(out, dateText);
    // The blocks in their fixed order, by report number, whatever order the boxes were ticked.
    // The GEL sheet count has no block.
    using Block = void (*)(ExportRecords&, const ReportChoices&);
    // Entries without captures convert to plain function pointers, so the table can be constant.
    // The position in the table sets the order in the file, not the number: report 18 follows 3,
    // and 17 comes before 16. Blocks that need an option take it from choices.
    static constexpr struct {
        int report;
        Block write;
    } kBlocks[] = {
        {1, [](ExportRecords& o, const ReportChoices&) { ExportInstSchedule(o); }},
        {2, [](ExportRecords& o, const ReportChoices&) { ExportAltInstSchedule(o); }},
        {3, [](ExportRecords& o,
               const ReportChoices& c) { ExportChannelSchedule(o, c.suppressNoChannel); }},
        {18, [](ExportRecords& o, const ReportChoices&) { ExportGroupSchedule(o); }},
        {4, [](ExportRecords& o, const ReportChoices&) { ExportDimmerLoad(o); }},
        {5, [](ExportRecords& o, const ReportChoices& c) { ExportGelList(o, c.gelLayout); }},
        {6, [](ExportRecords& o, const ReportChoices&) { ExportPatternList(o); }},
        {7, [](ExportRecords& o, const ReportChoices&) { ExportLampList(o); }},
        {8, [](ExportRecords& o, const ReportChoices&) { ExportInventoryList(o); }},
        {20, [](ExportRecords& o, const ReportChoices&) { ExportComponentList(o); }},
        {9, [](ExportRecords& o, const ReportChoices&) { ExportGroupSummary(o); }},
        {10, [](ExportRecords& o, const ReportChoices&) { ExportChannelDimmerPatch(o); }},
        {11, [](ExportRecords& o, const ReportChoices&) { ExportDimmerCircuitPatch(o); }},
        {15, [](ExportRecords& o, const ReportChoices&) { ExportDimmerChannelPatch(o); }},
        {12, [](ExportRecords& o, const ReportChoices&) { ExportDmxAccessorySchedule(o); }},
        {13, [](ExportRecords& o, const ReportChoices&) { ExportMovingFixtureSchedule(o); }},
        {14, [](ExportRecords& o, const ReportChoices&) { ExportControlSummary(o); }},
        {17, [](ExportRecords& o, const ReportChoices&) { ExportFocusSchedule(o); }},
        {16, [](ExportRecords& o, const ReportChoices&) { ExportAccessorySchedule(o); }},
    };
    auto guarded = [&](const std::string& title, auto&& write) {
        // The counter has to exist before the block runs, and each section has its own, so a
        // skipped step is charged to the section it happened in. The title is added once, however
        // many steps were skipped.
        SkippedSteps skipped;
        write();
        if (skipped.Count() > 0 && incomplete) incomplete->push_back(title);
    };
    for (const auto& block : kBlocks)
        if (choices.Ticked(block.report))
            guarded(ReportTitle(block.report), [&] { block.write(out, choices); });
    // The symbol listing has no report number, so it stands outside the table and follows all the
    // numbered blocks.
    if (choices.SymbolListingWanted())
        guarded("Graphic Symbol Listing", [&] { ExportSymbolListing(out); });
    out.BlankLine();
    out.Text(GetResourceText(604) + DesignFilePath()).End();
    return out.Bytes();
}

bool ExportReports(const std::string& path, const ReportChoices& choices) {
    BusyPointer busy;
    std::string description;
    try {
        std::vector<std::string> incomplete;
        const std::string built = BuildReportExport(choices, ExportDateText(), &incomplete);
        // Asked before the conversion, because Windows-1252 cannot hold every character of the
        // text. Declining returns false without a further message, and the disk has not been
        // touched yet.
        if (!ConfirmWindows1252Text(built, "the report file", "spreadsheets", "Report Writer"))
            return false;
        const std::string text = vb::Utf8ToCp1252(built);
        // A folder as the target is caught before writing and gets its own description. The code
        // then runs on to the common failure message at the end.
        if (std::filesystem::is_directory(path)) {
            description = "Path/File access error";
        } else {
            // On failure the function fills description and the code falls through to the message
            // below.
            if (WriteFileAtomically(path, text, &description)) {
                // Saved, but a section that passed over a failing step says so, once.
                if (!incomplete.empty()) {
                    std::string names;
                    for (const std::string& title : incomplete) names += "\r\n\"" + title + "\"";
                    MsgBox("Report file " + path +
                               " was saved, but these sections are incomplete:" + names,
                           vbOKOnly | vbExclamation, "Report Writer");
                }
                // Skipped steps do not make the export fail: the file is on disk, so the result is
                // true even after the warning.
                return true;
            }
        }
    } catch (const VbError& error) {
        description = error.Description();
    } catch (const std::exception& error) {
        description = error.what();
    }
    // Reached by each failure, whether the build threw, the path is a folder or the write failed;
    // description holds the cause.
    MsgBox(description + "\r\nAn error was encountered while saving Report file " + path +
               "\r\nReport File was not saved.",
           vbOKOnly);
    return false;
}

void ExportReportCommand(const ReportChoices& choices) {
    FileDialogOptions options;
    options.title = GetResourceText(820);
    options.flags = 2054;
    // Makes a cancelled dialog arrive as an error with the number cdlCancel. The handler below
    // leaves without a message for that number and shows the description of any other.
    options.cancelError = true;
    options.filter = "*.txt";
    options.filterIndex = 1;
    options.defaultExt = "txt";
    options.fileName = "*.txt";
    options.initialFolder = FileDirectory;
    std::string path;
    try {
        path = ShowSaveDialog(options);
    } catch (const VbError& error) {
        if (error.Number() != cdlCancel) MsgBox(error.Description(), vbOKOnly);
        return;
    }
    // A dialog that returns without a path counts as cancelled.
    if (path.empty()) return;
    // The result is not needed here, since ExportReports shows its own messages.
    ExportReports(path, choices);
}
