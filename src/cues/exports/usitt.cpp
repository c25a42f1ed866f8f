/*
 * Builds a USITT cue and patch text from the Instruments, FixtureTypes and CueList tables and
 * hands it to the shared export writer. UsittPatchRows sends each live unit through AddUnit, which
 * passes moving lights to AddMovingLight and scrollers to AddScroller; they append to two shared
 * lists, patch rows and notes on what was left out. UsittCueFileText must collect these before it
 * writes the heading, because the notes stand among the comment lines ahead of the data. Output
 * goes through Line, directly or by way of Comment, so one call gives one line of the file.
 */
#include "cues/exports/usitt.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cues/exports/channelorder.h"
#include "cues/exports/patchrows.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_patch.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sort_shell.h"
#include "platform/strings/resourcestrings.h"

namespace {

// A number as the file writes it: whole numbers without a point, others to 7 digits.
std::string NumberText(double value) {
    // The size limit keeps the conversion to a 64-bit integer in range and sends infinity to the
    // other branch. 3.0 becomes "3", 2.5 stays "2.5".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return vb::CStr(static_cast<int64_t>(value));
    return vb::CStr(static_cast<float>(value));
}

// What names a unit in a note: its number and where it hangs.
void AddRow(std::vector<UsittPatchRow>& rows, std::string channel, double dimmer) {
    rows.push_back({std::move(channel), dimmer});
}

void AddMovingLight(const Instrument& unit, const FixtureType& type,
                    std::vector<UsittPatchRow>& rows, std::vector<std::string>& notes) {
    // A type without DMX channels gives neither rows nor a note.
    if (type.NumDMXCh <= 0) return;
    const std::string first = vb::Trim(unit.ChannelNumber(1));
    const double c = vb::Val(first);
    // The negated range test also rejects a value that is not a number. The upper limit keeps the
    // counted channels to whole numbers that NumberText writes without a point.
    if (first.empty() || !(c > 0 && c <= 1e6)) {
        notes.push_back("Left out: " + ExportUnitName(unit) +
                        ", a moving light whose first channel is no number");
        return;
    }
    if (unit.DMXAssign < 1) {
        notes.push_back("Left out: " + ExportUnitName(unit) +
                        ", a moving light without a DMX address");
        return;
    }
    const double start = UniverseStart(unit.DMXUniverse(1));
    // Channel and address count up together. With two buses, first channel 101, address 21 on
    // universe 2 and 4 DMX channels give 101 to 104 at 533 to 536.
    for (int32_t d = 0; d < type.NumDMXCh; ++d)
        AddRow(rows, NumberText(c + d), start + unit.DMXAssign + d);
}

void AddScroller(const Instrument& unit, std::vector<UsittPatchRow>& rows,
                 std::vector<std::string>& notes) {
    const DmxAccessoryPatch& patch = unit.AccessoryPatches(kScrollerSlot);
    std::string channel = vb::Trim(patch.StartChan);
    // The accessory's own patch comes first; the unit's ScrollerChannel and DMXAssign fill in for
    // whichever of the two values it lacks.
    if (channel.empty() && unit.ScrollerChannel > 0) channel = std::to_string(unit.ScrollerChannel);
    double address = std::nearbyint(vb::Val(patch.DMXAddr));
    if (!(address >= 1) && unit.DMXAssign > 0) address = unit.DMXAssign;
    // The channel is checked before the address, so a scroller lacking both gets one note, about
    // the channel.
    if (channel.empty()) {
        notes.push_back("Left out: the colour scroller of " + ExportUnitName(unit) +
                        ", which has no channel");
        return;
    }
    if (!(address >= 1 && address <= 1e6)) {
        notes.push_back("Left out: the colour scroller of " + ExportUnitName(unit) +
                        ", which has no DMX address");
        return;
    }
    // The universe comes from the accessory's Bus even when the address was taken from the unit.
    // With two buses, address 100 on bus 2 gives 612.
    AddRow(rows, channel, UniverseStart(patch.Bus) + address);
}

void AddUnit(const Instrument& unit, std::vector<UsittPatchRow>& rows,
             std::vector<std::string>& notes) {
    int32_t typeIndex = 0;
    // A bad type becomes a note instead of an error, so one unit does not stop the whole export as
    // ExportFixtureType would.
    if (const std::string problem = ExportFixtureTypeProblem(unit, typeIndex); !problem.empty()) {
        notes.push_back("Left out: " + ExportUnitName(unit) + ": " + problem);
        return;
    }
    // The range check goes by the table's own bounds; an index below 1 counts here as no type even
    // if the table accepts it.
    if (typeIndex < 1) {
        notes.push_back("Left out: " + ExportUnitName(unit) + ", which names no fixture type");
        return;
    }
    const FixtureType& type = FixtureTypes(typeIndex);
    // A moving light is done here: its circuits' dimmers and its accessories are not looked at.
    if (unit.Automated != 0) {
        AddMovingLight(unit, type, rows, notes);
        return;
    }
    // A type with more circuits than a unit holds is read up to that limit, where
    // ExportCircuitCount would throw.
    const int circuits = std::clamp<int>(type.NumCircuits, 0, kInstrumentCircuits);
    for (int k = 1; k <= circuits; ++k) {
        const std::string channel = vb::Trim(unit.ChannelNumber(k));
        // A circuit without a channel or dimmer is skipped without a note; the unit's other
        // circuits still count.
        if (channel.empty() || unit.DimmerNumber(k) < 1) continue;
        AddRow(rows, channel,
               static_cast<double>(UniverseStart(unit.DMXUniverse(k))) + unit.DimmerNumber(k));
    }
    // An N among the accessory letters asks for a scroller row, whether or not a circuit gave one.
    if (unit.Accessory.find('N') != std::string::npos) AddScroller(unit, rows, notes);
}

void Line(std::string& out, std::string_view text) {
    out += OneLineField(text);
    out += "\r\n";
}

// A comment line, cut to the 80 characters a line of the format may hold.
void Comment(std::string& out, std::string_view text) {
    Line(out, vb::Left("!" + std::string(text), 80));
}

// A note as comment lines of at most 80 characters, broken between words, the lines after the
// first indented, so that no part of it is cut off.
void WrappedComment(std::string& out, std::string_view note) {
    constexpr size_t kWidth = 80 - 3;  // "! " or "!   " before the words
    std::string line;
    std::string indent = " ";
    size_t pos = 0;
    while (pos < note.size()) {
        size_t next = note.find(' ', pos);
        if (next == std::string_view::npos) next = note.size();
        const std::string_view word = note.substr(pos, next - pos);
        pos = next + 1;
        // The exclamation mark is added later by Comment and is not counted here. With a
        // 1-character indent and 70 characters in the line, a word of 5 fits (77) and a word of 6
        // starts a new line (78). Sizes are bytes, so accented text breaks earlier, never later.
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > kWidth) {
            Comment(out, indent + line);
            line.clear();
            indent = "   ";
        }
        // A run of blanks inside a line is kept, since each extra blank yields an empty word;
        // blanks at the start of a line are dropped.
        if (!line.empty()) line += ' ';
        line += word;
    }
    if (!line.empty()) Comment(out, indent + line);
}

void CueBlock(std::string& out, int32_t i, const Cue& cue) {
    Line(out, "CUE," + std::to_string(i));
    // A Link that does not give a number above 0 writes no LINK line.
    const double link = vb::Val(cue.Link);
    if (link > 0) Line(out, "LINK," + NumberText(link));
    std::string up = "UP," + NumberText(cue.FadeIn);
    if (cue.Wait > 0) up += "," + NumberText(cue.Wait);
    Line(out, up);
    std::string down = "DOWN," + NumberText(cue.FadeOut);
    if (cue.Delay > 0) down += "," + NumberText(cue.Delay);
    Line(out, down);
    if (cue.Follow != 0) Line(out, "FOLLOWON,0");
    // "TEXT," takes 5 characters, so 75 of the note fill the 80 a line may hold.
    if (!cue.Note.empty()) Line(out, "TEXT," + vb::Left(OneLineField(cue.Note), 75));
    for (int k = 1; k <= kDmxChannels; ++k) {
        const int level = std::clamp<int>(cue.Levels(k), 0, 255);
        if (level <= 0) continue;
        // Levels run from 0 to 255 and are written as rounded percent: 128 gives 50, 255 gives
        // 100. Level 1 gives 0 and still gets its line; channels at level 0 get none.
        const long percent = std::lround(level * 100.0 / 255.0);
        Line(out, "CHAN," + std::to_string(k) + "@" + std::to_string(percent));
    }
}

}  // namespace

std::vector<UsittPatchRow> UsittPatchRows(std::vector<std::string>& notes) {
    std::vector<UsittPatchRow> rows;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag == 0) AddUnit(unit, rows, notes);
    }
    // A stable sort keeps rows equal in channel and dimmer in instrument order. Duplicates stay,
    // each with its own PATCH line.
    std::stable_sort(rows.begin(), rows.end(), [](const UsittPatchRow& a, const UsittPatchRow& b) {
        if (const int order = CompareChannelTexts(a.Channel, b.Channel); order != 0)
            return order < 0;
        return a.DimmerValue < b.DimmerValue;
    });
    return rows;
}

std::string UsittDateText() {
    const std::time_t now = std::time(nullptr);
    // localtime_r fills this local buffer instead of the C library's shared one. The date is that
    // of the computer's time zone.
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

std::string UsittCueFileText(const std::string& date) {
    std::vector<std::string> notes;
    const std::vector<UsittPatchRow> rows = UsittPatchRows(notes);
    std::string out;
    Comment(out, std::string(" Created by ") + kProductDisplayName + " version " + VersionText);
    Comment(out, "  " + GetResourceText(3211) + VENUE);
    Comment(out, "  " + GetResourceText(3212) + PRODUCTION);
    Comment(out, "  " + DIRECTOR);
    Comment(out, "  " + DESIGNER);
    Comment(out, "  " + GetResourceText(610) + date);
    for (const std::string& note : notes) WrappedComment(out, note);
    Line(out, "IDENT 3:0");
    Line(out, "SET PATCH DEFAULT");
    // Comma, @ and ! shape a line of the format, so in a channel text they become blanks: channel
    // "5,2" at address 533 gives "PATCH,1,5 2,533@100".
    for (const UsittPatchRow& row : rows)
        Line(out, "PATCH,1," + OneLineField(row.Channel, ",@!") + "," +
                      NumberText(row.DimmerValue) + "@100");
    // Cues are numbered by their place in the list, from 1.
    for (int32_t i = 1; i <= CueList.UBound(); ++i) CueBlock(out, i, CueList(i));
    Line(out, "ENDDATA");
    return out;
}

bool ExportUSITTCueFile(const std::string& path) {
    // The text is built inside the shared writer's try block, so an exception thrown while reading
    // the tables reaches the user as a message.
    return BuildAndWriteExportFile(path, "ExportUSITTCueFile",
                                   [] { return UsittCueFileText(UsittDateText()); });
}
