/*
 * Keeps edits to the report columns and the logo in a working copy, apart from the live settings,
 * until they are committed. Load fills the copy and the logo texts, ColumnList and Grid describe a
 * report from it, and TakeGridWidths, ApplyTicks and Drop write changes into it. Commit parses the
 * logo texts, then copies the work back and saves. Restore is the exception: it changes the live
 * definition at once. Load has to run first, because Commit compares the logo texts with those it
 * recorded.
 */
#include "reports/reportwriter.h"

#include <cmath>
#include <optional>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "platform/ui/userinterface.h"

// With inches "0,75" becomes 0.75 * 1440 = 1080; with millimetres "13" becomes 737.1, rounded to
// 737. A minus sign is refused like a letter, so a result is not negative.
std::optional<int32_t> LogoPositionTwips(const std::string& text, bool imperial) {
    std::string number = vb::Trim(text);
    if (number.empty()) return 0;
    for (char& c : number)
        if (c == ',') c = '.';
    size_t dots = 0;
    for (char c : number) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return std::nullopt;
    }
    // Commas are dots by now, so "1,234.5" holds two and is refused, while "1,000" is read as 1.
    if (dots > 1 || number == ".") return std::nullopt;
    const double twips = std::nearbyint(vb::Val(number) * (imperial ? 1440.0 : 56.7));
    // Tested before the cast, because converting a double that int32_t cannot hold is undefined.
    if (!(twips >= INT32_MIN && twips <= INT32_MAX)) return std::nullopt;
    return static_cast<int32_t>(twips);
}

std::string LogoPositionText(int32_t twips, bool imperial) {
    if (imperial) return vb::CStr(static_cast<double>(twips) / 1440.0);
    return vb::Format(static_cast<double>(twips) / 56.7, "#####");
}

void ReportWriterModel::Load() {
    imperial_ = MeasureSystem == 1;
    for (int n = 1; n <= kReportCount; ++n) work_[static_cast<size_t>(n)] = ReportDefinitions(n);
    logoTop = LogoPositionText(LogoTop, imperial_);
    logoLeft = LogoPositionText(LogoLeft, imperial_);
    // Kept because the shown text is rounded: 1000 twips show as 18 millimetres, and reading 18
    // back would give 1021.
    loadedTop_ = logoTop;
    loadedLeft_ = logoLeft;
    std::error_code ec;
    // A file that is gone leaves the name empty, and Commit then stores the empty name. The error
    // code keeps the test from throwing.
    logoName = !LogoFile.empty() && std::filesystem::is_regular_file(LogoFile, ec) ? LogoFile
                                                                                   : std::string();
}

std::vector<ReportWriterModel::ListLine> ReportWriterModel::ColumnList(int report) const {
    std::vector<ListLine> lines;
    const ReportDefinition& def = Work(report);
    for (int k = 1; k <= kReportColumnSlots; ++k) {
        const ReportColumn& col = def.Col[static_cast<size_t>(k)];
        if (col.Include != 0 && col.Index != def.GroupCol)
            lines.push_back({col.Caption, k, col.Show != 0});
    }
    return lines;
}

std::array<ReportWriterModel::GridColumn, 21> ReportWriterModel::Grid(int report) const {
    std::array<GridColumn, 21> grid{};
    const ReportDefinition& def = Work(report);
    for (int k = 0; k <= kReportColumnSlots; ++k) {
        const ReportColumn& col = def.Col[static_cast<size_t>(k)];
        if (col.Pos < 0 || col.Pos > kReportColumnSlots) continue;  // no place in the grid
        GridColumn& g = grid[static_cast<size_t>(col.Pos)];
        g.caption = col.Caption;
        // A hidden column shows as 0 here but keeps its width in the definition.
        g.width = col.Show == -1 ? col.Width : 0;
    }
    // Set after the loop so that the margin has its width whatever its Show says.
    grid[0].width = def.Col[0].Width;
    return grid;
}

void ReportWriterModel::TakeGridWidths(int report, const std::array<int32_t, 21>& widths) {
    ReportDefinition& def = work_.at(static_cast<size_t>(report));
    for (int c = 0; c <= kReportColumnSlots; ++c) {
        const int32_t width = widths[static_cast<size_t>(c)];
        // Grid gives hidden columns width 0; taking that back would wipe the width they need when
        // ticked again.
        if (width <= 0) continue;
        for (ReportColumn& col : def.Col) {
            if (col.Pos != c) continue;
            col.Width = width;
            break;
        }
    }
}

void ReportWriterModel::ApplyTicks(int report, const std::vector<std::pair<int, bool>>& ticks) {
    ReportDefinition& def = work_.at(static_cast<size_t>(report));
    for (const auto& [slot, ticked] : ticks) {
        ReportColumn& col = def.Col.at(static_cast<size_t>(slot));
        // Grid gives a width to a column whose Show is exactly -1.
        col.Show = ticked ? -1 : 0;
        if (col.Width == 0) col.Width = 1000;
    }
}

// Dropping place 5 on 2 turns places 2, 3 and 4 into 3, 4 and 5; dropping 2 on 5 turns 3, 4 and 5
// into 2, 3 and 4.
void ReportWriterModel::Drop(int report, int from, int to) {
    if (!Movable(from) || !Movable(to)) return;
    ReportDefinition& def = work_.at(static_cast<size_t>(report));
    SortColumnsByPos(def);  // slot k now holds place k
    if (to < from) {
        for (int k = to; k < from; ++k)
            def.Col[static_cast<size_t>(k)].Pos = static_cast<int16_t>(k + 1);
    } else {
        for (int k = from + 1; k <= to; ++k)
            def.Col[static_cast<size_t>(k)].Pos = static_cast<int16_t>(k - 1);
    }
    // The slots are not sorted again yet, so slot `from` still holds the moved column.
    def.Col[static_cast<size_t>(from)].Pos = static_cast<int16_t>(to);
    SortColumnsByIndex(def);
}

void ReportWriterModel::Restore(int report) {
    SetDefaultReportDefs(static_cast<int16_t>(report));
    work_.at(static_cast<size_t>(report)) = ReportDefinitions(report);
}

bool ReportWriterModel::Commit() {
    const auto top = logoTop == loadedTop_ ? std::optional<int32_t>(LogoTop)
                                           : LogoPositionTwips(logoTop, imperial_);
    const auto left = logoLeft == loadedLeft_ ? std::optional<int32_t>(LogoLeft)
                                              : LogoPositionTwips(logoLeft, imperial_);
    // Both texts are parsed before the first assignment below, so a refusal leaves the live
    // settings as they were.
    if (!top || !left) {
        MsgBox("\"" + (!top ? logoTop : logoLeft) +
                   "\" is not a logo position: enter a number of " +
                   (imperial_ ? "inches" : "millimetres") + ", such as " +
                   (imperial_ ? "0.75" : "13") + ". Nothing was saved.",
               vbOKOnly | vbExclamation);
        return false;
    }
    for (int n = 1; n <= kReportCount; ++n) ReportDefinitions(n) = work_[static_cast<size_t>(n)];
    LogoFile = logoName;
    LogoTop = *top;
    LogoLeft = *left;
    // A failed write still ends in true, as the new settings are already in force in memory.
    if (!SaveReportDefs())
        MsgBox("The report settings could not be written to \"" +
                   ReportSettingsFilePath().string() + "\". They hold until the program ends.",
               vbOKOnly | vbExclamation);
    return true;
}
