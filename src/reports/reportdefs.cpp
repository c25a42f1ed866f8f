/*
 * Keeps the column layouts of the paperwork reports: their built-in defaults, their settings file
 * and the order of their columns. LoadReportDefs classes the file with StateOf, then either fills
 * the shared ReportDefinitions array from the default table through WriteDefault, or reads reports
 * 1 to 18 through ReadReport and gives 19 and 20 their defaults. SaveReportDefs writes the array
 * into the existing file, while ReplaceReportFile builds a new file where nothing of the old one
 * may remain. The array must be sized before a definition is touched, which the default and save
 * functions see to themselves. The sorts reorder the columns inside one definition, by position or
 * back by index.
 */
#include "reports/reportdefs.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "base/texthelpers.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/ini/privateprofile.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

namespace fs = std::filesystem;

namespace area_state {
ReportDefsState reportDefs;
}

// These four names refer to fields of reportDefs and hold nothing of their own, so a change
// through either name is seen through the other.
VbArray<ReportDefinition>& ReportDefinitions = area_state::reportDefs.ReportDefinitions;
std::string& LogoFile = area_state::reportDefs.LogoFile;
int32_t& LogoTop = area_state::reportDefs.LogoTop;
int32_t& LogoLeft = area_state::reportDefs.LogoLeft;

namespace {

// --- the reports -----------------------------------------------------------------------

const std::array<ReportInfo, kReportCount> kReportInfos{{
    {1, 3057, "", "Instrument Schedule", 3057, 3058},
    {2, 3059, "", "Alt Instrument Schedule", 3059, 3060},
    {3, 3061, "", "Channel Schedule", 3061, 3062},
    {4, 3063, "", "Dimmer Loading", 3063, 3064},
    {5, 3065, "", "GEL List", 3065, 3066},
    {6, 3067, "", "Pattern List", 3067, 3068},
    {7, 3069, "", "Lamp List", 3069, 3070},
    {8, 3071, "", "Inventory List", 3071, 3072},
    {9, 3073, "", "Group Summary", 3073, 3074},
    {10, 3075, "", "Channel > Dimmer Patch", 3075, 3076},
    {11, 3077, "", "Dimmer > Circuit Patch", 3077, 3078},
    {12, 3079, "", "Color Scrollers", 3079, 3080},
    {13, 3081, "", "Moving Fixture", 3081, 3082},
    {14, 3083, "", "Control Summary", 3083, 3084},
    {15, 3048, "", "Dimmer > Channel Patch", 3049, 3049},
    {16, 3047, "", "Accessory Schedule", 3047, 3047},
    {17, 3045, "", "Focus Schedule", 3045, 3046},
    {18, 3043, "", "Group Schedule", 3043, 3044},
    {19, 3086, "", "", 0, 0},
    {20, 0, "Component List", "", 0, 0},
}};

// --- system defaults ---------------------------------------------------------------------

// A caption: a resource text id, or a fixed text in every language.
struct CaptionText {
    // An id of 0 together with a null fixed text means no caption; WriteDefault then leaves the
    // column's caption as it is.
    int32_t id = 0;
    const char* fixed = nullptr;
};

struct BaseColumn {
    int32_t captionId;
    int32_t width;
};
// The base column set, slots 1 to 20.
constexpr std::array<BaseColumn, 20> kBaseColumns{{
    {620, 1440}, {622, 700},  {624, 2160}, {2223, 700}, {3420, 700}, {2916, 700}, {766, 700},
    {764, 700},  {762, 700},  {760, 700},  {628, 1440}, {626, 1440}, {2767, 700}, {768, 700},
    {636, 2160}, {637, 2160}, {2617, 700}, {4846, 700}, {770, 700},  {760, 700},
}};

// A change of one slot: its caption (when given) and its width (when not -1).
struct ColumnChange {
    // The slot number, counted from 1; slot 0 is the margin, which WriteDefault sets by itself.
    int slot;
    CaptionText caption;
    // Only a negative width means "no change", so a 0 given here would be written as the width.
    int32_t width = -1;
};

// Which captions and widths a report writes: the base set with its changes, only the
// changes, or none.
enum class CaptionSet { BaseWithChanges, OnlyChanges, None };

// One report's row in the default table. Rows are found by place, report n at index n - 1, so a
// new row belongs at the end and the order must not change.
struct ReportDefault {
    int16_t groupCol;
    // Entry k - 1 is the position of slot k, not the slot at position k. Report 3 begins 5, 4, 6,
    // 7, 8, 10, 11, 3, 2, 1: slot 10 stands first, slot 9 second, slot 8 third and slot 1 fifth.
    std::array<int16_t, 20> pos;  // 0: the slot is not written at all
    // This list and the two below name slots, not positions, in the form SlotList reads. A slot
    // that none of them names keeps the flags it had: report 1 includes 2-16 and zeroes nothing,
    // so its default does not touch Include of slots 1 and 17 to 20.
    const char* include;          // slots written -1
    const char* show;
    const char* zero;  // slots whose Show and Include are written 0
    CaptionSet captions;
    // Applied after the base set, so a change wins over it. Slot 10 of report 3 first gets caption
    // 760 and width 700, then caption 2218 and width 1440.
    std::vector<ColumnChange> changes;
};

CaptionText Id(int32_t id) {
    return {id, nullptr};
}
CaptionText Fixed(const char* text) {
    return {0, text};
}

const std::vector<ReportDefault>& ReportDefaults() {
    using C = CaptionSet;
    // Built once, on the first call, and shared from then on. It holds resource ids rather than
    // texts, so captions are looked up each time a default is written and follow the language in
    // use at that moment.
    static const std::vector<ReportDefault> defaults = {
        // 1 Instrument Schedule
        {1,
         {1, 2, 3, 4, 5, 6, 7, 11, 10, 9, 8, 12, 13, 14, 15, 16, 20, 17, 18, 19},
         "2-16",
         "2,3,5,7-10,12-16",
         "",
         C::BaseWithChanges,
         {}},
        // 2 Alternate Instrument Schedule
        {1,
         {1, 2, 3, 5, 6, 4, 7, 11, 10, 9, 8, 12, 13, 14, 15, 16, 20, 17, 18, 19},
         "2-5,8-16",
         "2,3,5,8-10,12,15",
         "",
         C::BaseWithChanges,
         {}},
        // 3 Channel Schedule
        {10,
         {5, 4, 6, 7, 8, 10, 11, 3, 2, 1, 9, 12, 13, 14, 15, 16, 20, 17, 18, 19},
         "1-5,8-13,15,16",
         "1,2,8-10,12,15",
         "",
         C::BaseWithChanges,
         {{3, Id(2954)}, {10, Id(2218), 1440}}},
        // 4 Dimmer Loading Report
        {0,
         {6, 4, 5, 7, 3, 10, 11, 2, 1, 13, 12, 14, 15, 16, 8, 9, 20, 17, 18, 19},
         "1-3,5,8,9,15,16",
         "1,2,5,8,9,15",
         "",
         C::BaseWithChanges,
         {{4, {}, 1440}, {8, Id(634)}, {9, Id(632)}, {13, {}, 1440}}},
        // 5 GEL Cut List
        {0,
         {8, 6, 7, 4, 3, 5, 1, 14, 11, 13, 12, 2, 15, 16, 9, 10, 20, 17, 18, 19},
         "4-7,12",
         "4-7,12",
         "",
         C::BaseWithChanges,
         {{4, Id(4862), 2160},
          {5, Id(2465), 1440},
          {6, Id(706), 2160},
          {7, Id(3620)},
          {8, {}, 1440},
          {13, {}, 1440}}},
        // 6 Gobo List; slot 17 is left alone
        {0,
         {8, 6, 7, 5, 3, 4, 1, 14, 11, 13, 12, 15, 2, 16, 9, 10, 0, 17, 18, 20},
         "3-7,16,20",
         "3-7,16,20",
         "1,2,8,10,13,18,19",
         C::BaseWithChanges,
         {{3, Id(622)},
          {4, Id(4862), 2160},
          {5, Id(3412), 1440},
          {6, Id(706), 2160},
          {7, Id(3620)},
          {8, {}, 1440},
          {13, {}, 1440},
          {16, Id(2465)},
          {20, Fixed("Image")}}},
        // 7 Lamp List
        {0,
         {10, 9, 7, 2, 4, 8, 1, 6, 13, 15, 14, 16, 3, 5, 11, 12, 20, 17, 18, 19},
         "3-8,13,14",
         "3-8,13,14",
         "",
         C::BaseWithChanges,
         {{2, Id(1261), 2160},
          {3, Id(3428), 700},
          {4, Id(614), 1440},
          {6, Id(750), 2160},
          {7, Id(3620)},
          {8, Id(3430)},
          {13, Id(3422)},
          {14, Id(3426)}}},
        // 8 Inventory List
        {0,
         {10, 9, 4, 12, 5, 8, 2, 1, 13, 15, 14, 16, 3, 7, 11, 6, 20, 17, 18, 19},
         "3,5,7,8,13,16",
         "3,5,7,8,13,16",
         "",
         C::BaseWithChanges,
         {{2, Id(1261), 2160},
          {3, {}, 2860},
          {4, {}, 1440},
          {6, Id(706), 2160},
          {7, Id(672)},
          {8, Id(752)},
          {13, Id(754)}}},
        // 9 Group Summary
        {11,
         {8, 7, 9, 10, 11, 12, 13, 6, 5, 2, 1, 14, 15, 16, 3, 4, 20, 17, 18, 19},
         "10,11,15,16",
         "10,11,15,16",
         "",
         C::BaseWithChanges,
         {{3, Id(2954), 1440}, {10, Id(630), 1440}, {13, {}, 1440}}},
        // 10 Channel -> Dimmer Patch
        {10,
         {9, 10, 3, 4, 5, 6, 7, 8, 2, 1, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         "9,10",
         "9,10",
         "",
         C::OnlyChanges,
         {{9, Id(632), 2160}, {10, Id(630), 1440}}},
        // 11 Dimmer -> Circuit Patch
        {9,
         {8, 9, 3, 4, 5, 6, 7, 2, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         "8,9",
         "8,9",
         "",
         C::OnlyChanges,
         {{8, Id(2151), 2160}, {9, Id(632), 1440}}},
        // 12 DMX Accessory Schedule
        {1,
         {6, 7, 2, 10, 11, 12, 13, 5, 16, 15, 14, 17, 18, 19, 8, 9, 20, 1, 4, 3},
         "1-3,8,15,16,18-20",
         "1,2,8,15,16,18-20",
         "",
         C::BaseWithChanges,
         {{18, {}, 1440}, {20, Id(630), 1440}}},
        // 13 Moving Fixture Schedule
        {1,
         {1, 2, 3, 9, 10, 11, 12, 6, 15, 14, 13, 16, 17, 18, 7, 8, 19, 20, 4, 5},
         "1-3,8,10,15,16,19,20",
         "1-3,8,10,15,16,19,20",
         "",
         C::BaseWithChanges,
         {{20, Id(772)}}},
        // 14 Control System Summary
        {0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         "",
         "",
         "",
         C::None,
         {}},
        // 15 Dimmer -> Channel Patch
        {0,
         {9, 10, 3, 4, 5, 6, 7, 8, 1, 2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         "9,10",
         "9,10",
         "",
         C::OnlyChanges,
         {{9, Id(632), 1440}, {10, Id(630), 2160}}},
        // 16 Accessory Schedule
        {0,
         {1, 2, 14, 4, 5, 6, 3, 11, 10, 9, 8, 12, 13, 7, 15, 16, 20, 17, 18, 19},
         "3,7,14,16",
         "3,7,14,16",
         "",
         C::BaseWithChanges,
         {{3, Id(2954)}, {7, Id(3620)}, {10, {}, 1440}, {14, Id(2768), 2160}}},
        // 17 Focus Schedule
        {1,
         {1, 2, 3, 4, 5, 6, 7, 11, 10, 9, 8, 12, 13, 14, 15, 16, 20, 17, 18, 19},
         "2-20",
         "2,6,7,10-12,17-20",
         "",
         C::BaseWithChanges,
         {{7, Id(4079), 1440},
          {11, Fixed("Axis"), 700},
          {17, Id(2127), 2160},
          {18, Fixed("U/D")},
          {19, Fixed("L/R")},
          {20, Id(2828), 2160}}},
        // 18 Group Schedule
        {11,
         {6, 5, 7, 8, 9, 10, 11, 4, 3, 2, 1, 12, 13, 14, 15, 16, 20, 17, 18, 19},
         "1-5,8-13,15,16",
         "1,2,8-12,15",
         "18",
         C::BaseWithChanges,
         {{3, Id(2954)}, {10, Id(2218), 1440}}},
        // 19 GEL Sheet Count
        {0,
         {8, 6, 7, 4, 2, 5, 1, 14, 11, 13, 12, 3, 15, 16, 9, 10, 20, 17, 18, 19},
         "5-7,12",
         "5-7,12",
         "1-4,8-11,13-20",
         C::BaseWithChanges,
         {{4, Id(4862), 2160},
          {5, Id(2465), 1440},
          {6, Id(706), 2160},
          {7, Id(3620)},
          {8, {}, 1440},
          {13, {}, 1440}}},
        // 20 Component List
        {0,
         {10, 9, 4, 12, 6, 5, 2, 1, 13, 15, 14, 16, 3, 8, 11, 7, 20, 17, 18, 19},
         "3,6,7,8,13",
         "3,6,7,8,13",
         "1,2,4,5,9-12,14-20",
         C::OnlyChanges,
         {{1, {}, 1440},
          {2, {}, 2160},
          {3, Id(3412), 2860},
          {4, {}, 1440},
          {6, Id(706), 2160},
          {7, Id(672), 700},
          {8, Id(752), 700},
          {9, {}, 700},
          {10, {}, 700},
          {11, Id(628), 1440},
          {12, {}, 1440},
          {13, Id(754), 700},
          {15, Id(636), 2160},
          {17, {}, 700},
          {18, {}, 700},
          {19, {}, 700},
          {20, {}, 700}}},
    };
    return defaults;
}

// The slots a list such as "2,3,5,7-10" names.
std::vector<int> SlotList(std::string_view list) {
    std::vector<int> slots;
    size_t start = 0;
    // An empty list never enters the loop and names no slots. Otherwise each pass takes the item
    // up to the next comma, or up to the end for the last one.
    while (start < list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view item = list.substr(start, end - start);
        const size_t dash = item.find('-');
        // Without a dash the position is npos, so substr takes the whole item and the range is
        // that one slot. "2,3,5,7-10" gives 2, 3, 5, 7, 8, 9, 10. An item that does not start with
        // a number would make stoi throw, so the lists in the table must be well formed.
        const int first = std::stoi(std::string(item.substr(0, dash)));
        const int last =
            dash == std::string_view::npos ? first : std::stoi(std::string(item.substr(dash + 1)));
        for (int k = first; k <= last; ++k) slots.push_back(k);
        start = end + 1;
    }
    return slots;
}

// A default caption in the current language, made as the defaults store it.
std::string DefaultCaption(const CaptionText& caption) {
    // A fixed text wins over the id and is returned without a resource lookup.
    if (caption.fixed) return caption.fixed;
    std::string text = GetResourceText(caption.id);
    // Two resource texts carry characters that do not belong in a column heading: the colon of
    // 4862 and the ampersand of 4079. They are taken out here, so the stored caption is already
    // the one to show.
    if (caption.id == 4862) RemoveAllOccurrences(text, ":");
    if (caption.id == 4079) StripAmpersand(text);
    return text;
}

// Writes the table's row for one report over its definition. It overwrites only what the row
// speaks of and does not clear the definition first, so the rest keeps its earlier values. It
// takes Col[k] to be slot k, so columns sorted by position need SortColumnsByIndex before a
// default is written over them. The array must already reach this report.
void WriteDefault(int report) {
    // A report number outside the table makes at() throw; 0 does too, since 0 - 1 turns into a
    // huge index.
    const ReportDefault& d = ReportDefaults().at(static_cast<size_t>(report - 1));
    ReportDefinition& def = ReportDefinitions(report);
    def.NumCols = 20;
    def.GroupCol = d.groupCol;
    // Column 0 is the margin. It stays outside the twenty slots and the sorts, and its position is
    // 0.
    ReportColumn& margin = def.Col[0];
    margin.Index = 0;
    margin.Pos = 0;
    margin.Width = 300;
    margin.Show = -1;
    margin.Caption = GetResourceText(3227);
    if (report == 19) {
        margin.Include = 0;
        // Report 19 takes over the margin of report 5 as it stands at this moment, and 300 when
        // that is not positive. In a full reset report 5 must therefore be written first, which
        // the order in SetDefaultReportDefs ensures.
        const int32_t gelMargin = ReportDefinitions(5).Col[0].Width;
        margin.Width = gelMargin > 0 ? gelMargin : 300;
    }
    for (int k = 1; k <= kReportColumnSlots; ++k) {
        const int16_t pos = d.pos[static_cast<size_t>(k - 1)];
        // Skips index, caption and width as well as the position. Slot 17 of report 6 is the one
        // case: it keeps all it held before.
        if (pos == 0) continue;  // a slot the default leaves alone
        ReportColumn& col = def.Col[static_cast<size_t>(k)];
        col.Index = static_cast<int16_t>(k);
        col.Pos = pos;
        // With OnlyChanges or None the captions and widths of unchanged slots stay as they were;
        // on a fresh array that is whatever a new ReportColumn holds.
        if (d.captions == CaptionSet::BaseWithChanges) {
            col.Caption = GetResourceText(kBaseColumns[static_cast<size_t>(k - 1)].captionId);
            col.Width = kBaseColumns[static_cast<size_t>(k - 1)].width;
        }
    }
    for (const ColumnChange& change : d.changes) {
        ReportColumn& col = def.Col[static_cast<size_t>(change.slot)];
        if (change.caption.id != 0 || change.caption.fixed)
            col.Caption = DefaultCaption(change.caption);
        if (change.width >= 0) col.Width = change.width;
    }
    // Zeroes go in before the -1 flags, so a slot named in both kinds of list would end up
    // switched on. No row of the table names one twice in this way.
    for (int k : SlotList(d.zero)) {
        def.Col[static_cast<size_t>(k)].Show = 0;
        def.Col[static_cast<size_t>(k)].Include = 0;
    }
    // Flags are stored as -1 for true and 0 for false, and they go to the file in that form.
    for (int k : SlotList(d.include)) def.Col[static_cast<size_t>(k)].Include = -1;
    for (int k : SlotList(d.show)) def.Col[static_cast<size_t>(k)].Show = -1;
}

// --- the file ------------------------------------------------------------------------------

constexpr int32_t kKeyBuffer = 255;

// A whole number read as the file's numbers are: the leading number of the text, rounded half
// to even; nothing when it lies outside [low, high].
std::optional<int64_t> ReadNumber(const std::string& text, int64_t low, int64_t high) {
    // Halves go to the even neighbour in the default rounding mode: "2.5" gives 2 and "3.5" gives
    // 4.
    const double value = std::nearbyint(vb::Val(text));
    // Written as a negated "inside the range" test so that a NaN, for which every comparison is
    // false, is turned away too. The cast below is then within range.
    if (!(value >= static_cast<double>(low) && value <= static_cast<double>(high)))
        return std::nullopt;
    return static_cast<int64_t>(value);
}

// The fallback text stands in for a missing key. A number that is there but does not fit, such as
// 40000, leaves the field at its earlier value instead of the fallback.
void Read16(const fs::path& file, const std::string& section, const std::string& key,
            const std::string& fallback, int16_t& field) {
    const std::string text = GetPrivateProfileString(section, key, fallback, kKeyBuffer, file);
    if (auto v = ReadNumber(text, -32768, 32767)) field = static_cast<int16_t>(*v);
}

// The same as Read16 for fields of 32 bits: a value out of range leaves the field alone.
void Read32(const fs::path& file, const std::string& section, const std::string& key,
            const std::string& fallback, int32_t& field) {
    const std::string text = GetPrivateProfileString(section, key, fallback, kKeyBuffer, file);
    if (auto v = ReadNumber(text, INT32_MIN, INT32_MAX)) field = static_cast<int32_t>(*v);
}

// The key names of one layout.
struct Layout {
    // True for files that carry a version. There all columns of report 3 share section REPORT3,
    // with keys such as Col7Width. The other layout has a section for each column, 3REPORT7, with
    // the key ColWidth.
    bool current;
    std::string ReportSection(int n) const {
        return current ? "REPORT" + std::to_string(n) : std::to_string(n) + "REPORT";
    }
    std::string SlotSection(int n, int k) const {
        return current ? ReportSection(n) : std::to_string(n) + "REPORT" + std::to_string(k);
    }
    std::string SlotKey(int k, const char* currentName, const char* oldName) const {
        // The old name needs no slot number, because the section already tells the slots apart.
        return current ? "Col" + std::to_string(k) + currentName : std::string(oldName);
    }
};

// Fills one definition from the file, the margin in column 0 included. A key that is missing gets
// its fallback, so a report without a section ends up with 20 columns in plain order, each 800
// wide, without a caption and with both flags off.
void ReadReport(const fs::path& file, const Layout& layout, int n) {
    ReportDefinition& def = ReportDefinitions(n);
    const std::string section = layout.ReportSection(n);
    Read16(file, section, "NumCols", "20", def.NumCols);
    Read16(file, section, "GroupCol", "0", def.GroupCol);
    for (int k = 0; k <= kReportColumnSlots; ++k) {
        ReportColumn& col = def.Col[static_cast<size_t>(k)];
        const std::string slot = layout.SlotSection(n, k);
        const std::string number = std::to_string(k);
        // The slot's own number is the fallback for index and position, so a column without these
        // keys stays where it is.
        Read16(file, slot, layout.SlotKey(k, "Index", "ColIndex"), number, col.Index);
        col.Caption = GetPrivateProfileString(slot, layout.SlotKey(k, "Caption", "ColCaption"), "",
                                              kKeyBuffer, file);
        Read16(file, slot, layout.SlotKey(k, "Pos", "ColPos"), number, col.Pos);
        Read32(file, slot, layout.SlotKey(k, "Width", "ColWidth"), "800", col.Width);
        Read16(file, slot, layout.SlotKey(k, "Show", "ShowCol"), "0", col.Show);
        Read16(file, slot, layout.SlotKey(k, "Include", "Include"), "0", col.Include);
    }
}

// A version text as three whole numbers; nothing unless it has exactly three numeric parts.
std::optional<std::array<int32_t, 3>> ParseVersion(const std::string& text) {
    std::array<int32_t, 3> parts{};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t dot = text.find('.', start);
        if ((i < 2) == (dot == std::string::npos)) return std::nullopt;
        const std::string part = vb::Trim(
            text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        int32_t value = 0;
        // Nine digits at most keep the value at or below 999999999, which fits 32 bits, so the sum
        // below cannot overflow.
        if (part.empty() || part.size() > 9) return std::nullopt;
        for (char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        parts[static_cast<size_t>(i)] = value;
        // After the third part dot is npos and this wraps to 0, which does no harm because the
        // loop ends there.
        start = dot + 1;
    }
    return parts;
}

std::string RunningVersionText() {
    // The version set at run time comes first, then the one given to the build. The last resort is
    // a real number rather than an empty text, because LoadReportDefs takes an empty version as
    // the sign of the old layout.
    if (!VersionText.empty()) return VersionText;
#ifdef DARVELLO_VERSION
    return DARVELLO_VERSION;
#else
    return "0.0.0";
#endif
}

// Report 6 took its present columns with version 10.0.6. A file saved by an older version
// gets report 6's default; a file saved by this program (or a newer one) keeps what it holds,
// whatever this program's own number.
bool GoboListPredatesLayout(const std::string& fileVersion) {
    const auto version = ParseVersion(fileVersion);
    // A missing or unreadable version counts as older, so a file in the old layout gets the
    // default of report 6 in every case.
    if (!version) return true;
    constexpr std::array<int32_t, 3> kLayoutVersion{10, 0, 6};
    const auto running = ParseVersion(RunningVersionText());
    // Arrays compare part by part from the left, so 9.12.0 is below 10.0.6. The second test spares
    // files written by this very program when its own number is low: with 0.0.0 running, a file
    // marked 0.0.0 is below 10.0.6 but not below the running version, and keeps its columns.
    return *version < kLayoutVersion && (!running || *version < *running);
}

// LoadReportDefs treats each state differently: Missing and Empty lead to a newly written file,
// Unreadable and TooLarge leave the file untouched, and only Present is read.
enum class FileState { Missing, Unreadable, TooLarge, Empty, Present };

FileState StateOf(const fs::path& file) {
    std::error_code ec;
    const bool exists = fs::exists(file, ec);
    // The error is looked at before the answer, because exists() returns false on an error too.
    // Otherwise a file that cannot be reached would pass for a missing one and be replaced.
    if (ec) return FileState::Unreadable;
    if (!exists) return FileState::Missing;
    // A folder or other special item under this name counts as unreadable, so it is not written
    // over.
    if (!fs::is_regular_file(file, ec)) return FileState::Unreadable;
    std::ifstream in(file, std::ios::binary);
    if (!in) return FileState::Unreadable;
    // Must come before the first profile read below, which would otherwise be made on a file over
    // the limit.
    if (ProfileFileTooLarge(file)) return FileState::TooLarge;
    // A file without a single section holds no report settings.
    if (GetPrivateProfileString(nullptr, nullptr, "", 64, file).empty()) return FileState::Empty;
    return FileState::Present;
}

// Writes the logo settings and the reports into `file` (created or updated in place).
bool WriteReportFile(const fs::path& file) {
    std::error_code ec;
    // A failure here is not reported by itself; the result of the function rests on the writes and
    // the commit.
    fs::create_directories(file.parent_path(), ec);
    PrivateProfileBatch batch;
    bool ok = true;
    auto put = [&](const std::string& section, const std::string& key, const std::string& value) {
        // The write stands before "&& ok", so it is made even after an earlier one failed, and one
        // failure is enough to keep ok false to the end.
        ok = WritePrivateProfileString(section, key, value, file) != 0 && ok;
    };
    // The version also marks the layout: with it in the file, the next load uses the REPORTn
    // section names.
    put("OPTIONS", "Version", RunningVersionText());
    put("OPTIONS", "LogoFile", LogoFile);
    put("OPTIONS", "LogoTop", std::to_string(LogoTop));
    put("OPTIONS", "LogoLeft", std::to_string(LogoLeft));
    for (int n = 1; n <= kReportCount; ++n) {
        const ReportDefinition& def = ReportDefinitions(n);
        const std::string section = "REPORT" + std::to_string(n);
        put(section, "NumCols", std::to_string(def.NumCols));
        put(section, "GroupCol", std::to_string(def.GroupCol));
        for (int k = 0; k <= kReportColumnSlots; ++k) {
            const ReportColumn& col = def.Col[static_cast<size_t>(k)];
            const std::string c = "Col" + std::to_string(k);
            put(section, c + "Index", std::to_string(col.Index));
            // Caption texts are saved with the rest, so a loaded report shows them in the language
            // they were saved in.
            put(section, c + "Caption", col.Caption);
            put(section, c + "Pos", std::to_string(col.Pos));
            put(section, c + "Width", std::to_string(col.Width));
            put(section, c + "Show", std::to_string(col.Show));
            put(section, c + "Include", std::to_string(col.Include));
        }
    }
    // Commit stands first so that it runs even when a write has failed; with the two swapped, a
    // false ok would skip it.
    return batch.Commit() && ok;
}

// Writes a whole new file in place of `file`: beside it first, then renamed over it, so the
// old file stays whole until its replacement is complete.
bool ReplaceReportFile(const fs::path& file) {
    const fs::path fresh = file.string() + ".new";
    std::error_code ec;
    // A ".new" file left from an interrupted run would be updated in place and pass its old keys
    // on, so it is removed before writing.
    fs::remove(fresh, ec);
    if (!WriteReportFile(fresh)) {
        fs::remove(fresh, ec);
        return false;
    }
    // Both names lie in the same folder, so the rename does not have to cross file systems. If it
    // fails, the new file is removed and the old one stays.
    fs::rename(fresh, file, ec);
    if (ec) fs::remove(fresh, ec);
    return !ec;
}

// Sorts columns 1 to 20 in place by position or by index, in rising order, and leaves the margin
// in column 0 where it is. Whole columns are swapped, so caption, width and flags travel with
// their key. Columns with equal keys may come out in either order.
void SortSlots(ReportDefinition& def, bool byPos) {
    auto key = [byPos](const ReportColumn& c) { return byPos ? c.Pos : c.Index; };
    // The gaps run 10, 5, 2, 1. Rounding halves to even takes 5 / 2 = 2.5 to 2, and 1 / 2 = 0.5 to
    // 0, which ends the loop; rounding halves up would keep the gap at 1 for ever.
    for (int gap = 10; gap > 0; gap = static_cast<int>(std::nearbyint(gap / 2.0))) {
        for (int i = gap; i <= 19; ++i) {
            for (int j = i - gap; j >= 0; j -= gap) {
                // i and j count from 0, while the columns to be sorted start at 1.
                ReportColumn& a = def.Col[static_cast<size_t>(j + 1)];
                ReportColumn& b = def.Col[static_cast<size_t>(j + gap + 1)];
                // Stops at the first pair in order, since the columns further down at this gap are
                // already sorted. Equal keys stop it as well and are not swapped.
                if (!(key(a) > key(b))) break;
                std::swap(a, b);
            }
        }
    }
}

}  // namespace

const std::array<ReportInfo, kReportCount>& ReportInfos() {
    return kReportInfos;
}

std::string ReportTitle(int report) {
    const ReportInfo& info = kReportInfos.at(static_cast<size_t>(report - 1));
    // The fixed title is used where there is no resource id, as for report 20. A report number
    // outside the table makes at() throw.
    return info.titleId != 0 ? GetResourceText(info.titleId) : std::string(info.fixedTitle);
}

fs::path ReportSettingsFilePath() {
    return fs::path(UserSettingsFolder()) / "REPORTS.INI";
}

// Writes the default of one report, or of all with 0. Another number writes nothing, though the
// array is still brought to full size.
void SetDefaultReportDefs(int16_t report) {
    // Report 19 must come after 5, whose margin width it copies. Report 20 is not in this list;
    // the call at the end handles it.
    static constexpr int kOrder[] = {1, 2,  3,  18, 4,  5,  19, 6,  7, 8,
                                     9, 10, 11, 15, 12, 13, 14, 16, 17};
    // Grows the array only when it is too short and keeps what it holds, so setting one report's
    // default does not lose the others.
    if (ReportDefinitions.UBound() < kReportCount) ReportDefinitions.ReDimPreserve(kReportCount);
    for (int n : kOrder)
        if (report == 0 || report == n) WriteDefault(n);
    SetDefaultComponentListDef(report);
}

void SetDefaultComponentListDef(int16_t report) {
    if (ReportDefinitions.UBound() < kReportCount) ReportDefinitions.ReDimPreserve(kReportCount);
    if (report == 0 || report == 20) WriteDefault(20);
}

// Brings the shared definitions and logo settings up to date from the settings file. Whatever
// state the file is in, the reports can be used afterwards; where it cannot be read, the user is
// told and the standard columns apply.
void LoadReportDefs() {
    const fs::path file = ReportSettingsFilePath();
    const FileState state = StateOf(file);
    if (state != FileState::Present) {
        // Defaults are set before any message appears, so the definitions are complete while the
        // box is open and on each of the early returns below.
        SetDefaultReportDefs(0);
        if (state == FileState::TooLarge) {
            MsgBox("The report settings file \"" + file.string() +
                       "\" is larger than a settings file can be (" + ProfileFileBoundsText() +
                       "), so it was not read. The reports use their standard columns; the file "
                       "is left as it is.",
                   vbOKOnly | vbExclamation);
            return;
        }
        if (state == FileState::Unreadable) {
            MsgBox("The report settings file \"" + file.string() +
                       "\" could not be read. The reports use their standard columns; the file "
                       "is left as it is.",
                   vbOKOnly | vbExclamation);
            return;
        }
        if (state == FileState::Empty)
            MsgBox("The report settings file \"" + file.string() +
                       "\" holds no report settings. The reports use their standard columns, "
                       "and the file is written anew with them.",
                   vbOKOnly | vbExclamation);
        // Reached for a missing file, without a message, and for an empty one after it. The logo
        // settings are written as they stand in memory, since nothing on this path sets them.
        ReplaceReportFile(file);
        return;
    }
    // Also sizes the array, which ReadReport relies on. Report 19 has to be set here because the
    // loop below stops at 18.
    SetDefaultReportDefs(19);
    const std::string version = GetPrivateProfileString("OPTIONS", "Version", "", kKeyBuffer, file);
    const Layout layout{!version.empty()};
    LogoFile = GetPrivateProfileString("OPTIONS", "LogoFile", "", kKeyBuffer, file);
    Read32(file, "OPTIONS", "LogoTop", "720", LogoTop);
    Read32(file, "OPTIONS", "LogoLeft", "5760", LogoLeft);
    // Reports 19 and 20 are written by a save but not read back, so they start from their defaults
    // at each load.
    for (int n = 1; n <= 18; ++n) ReadReport(file, layout, n);
    SetDefaultComponentListDef(20);
    // Has to follow the loop, or the columns just read would replace the default again. It changes
    // memory only: a file with a version keeps its old report 6 until the next save.
    if (GoboListPredatesLayout(version)) SetDefaultReportDefs(6);
    // The old file is replaced rather than updated, because an update would leave its 1REPORT
    // sections beside the new ones. It has to come last, once everything has been read from the
    // file.
    if (!layout.current) ReplaceReportFile(file);
}

// Updates the file in place, so keys this program does not write stay in it. Returns false when
// any single write or the commit fails.
bool SaveReportDefs() {
    if (ReportDefinitions.UBound() < kReportCount) ReportDefinitions.ReDimPreserve(kReportCount);
    return WriteReportFile(ReportSettingsFilePath());
}

// Puts the columns in the order they are shown in and renumbers them from 1, which closes gaps and
// settles duplicates: positions 2, 5, 5, 9 become 1, 2, 3, 4. Index is left alone, so
// SortColumnsByIndex can bring back the slot order. Until then Col[k] is the column at position k
// and not slot k.
void SortColumnsByPos(ReportDefinition& definition) {
    SortSlots(definition, true);
    for (int k = 1; k <= kReportColumnSlots; ++k)
        definition.Col[static_cast<size_t>(k)].Pos = static_cast<int16_t>(k);
}

// Undoes the reordering of SortColumnsByPos. Positions are not renumbered here, so the order that
// sort gave the columns is kept in Pos.
void SortColumnsByIndex(ReportDefinition& definition) {
    SortSlots(definition, false);
}

// Sorts a report of the shared array by its number. A standard exception ends in a message box and
// goes no further, so the caller carries on and gets no sign of the failure.
void SortColPos(int16_t report) {
    try {
        SortColumnsByPos(ReportDefinitions(report));
    } catch (const std::exception& e) {
        MsgBox(std::string(e.what()) + NewLineText +
                   "An error was encountered in the Report Column Position Sort Function.",
               vbOKOnly, " ");
    }
}

// The counterpart of SortColPos, back to slot order, with the same handling of exceptions.
void SortColIndex(int16_t report) {
    try {
        SortColumnsByIndex(ReportDefinitions(report));
    } catch (const std::exception& e) {
        MsgBox(std::string(e.what()) + NewLineText +
                   "An error was encountered in the Column Index Sort Function.",
               vbOKOnly, " ");
    }
}

// Assigns a fresh state over the existing object instead of making another one, so references
// bound to its fields stay valid. No defaults are written; LoadReportDefs or SetDefaultReportDefs
// has to fill the definitions again.
void ResetReportDefs() {
    ReportDefs() = ReportDefsState{};
}
