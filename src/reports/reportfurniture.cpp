/*
 * Draws the page header, caption bands and legend of the reports on a ReportCanvas, working
 * through the canvas's current position and font. Margins and column widths come from
 * ReportDefinitions, so the report settings have to be loaded first. PrintColumnHeaders and both
 * position headers end in PrintBand, which draws the black box and hands the captions to
 * PrintCaptions. The band takes its height from the current font, so callers set size and bold
 * before it, and it leaves the foreground black for the text that follows.
 */
#include "reports/reportfurniture.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "model/accessorykinds.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "platform/strings/resourcestrings.h"
#include "reports/reportcanvas.h"
#include "reports/reportdefs.h"
#include "reports/schedulecells.h"

namespace area_state {
ReportFurnitureState reportFurniture;
}

namespace area_state {
ReportsWiring reportsWiring;
}

std::string& ReportNewLine = area_state::reportFurniture.ReportNewLine;
int16_t& ReportLastPage = area_state::reportFurniture.ReportLastPage;

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// The white captions of the report's printed columns from x on the line at top; each caption
// at the left edge of its column, inside it (narrowed where it is wider, as a caption names
// its column whole).
void PrintCaptions(int16_t report, ReportCanvas& canvas, float x, float top) {
    const ReportDefinition& def = ReportDefinitions(report);
    const float scale = ColumnScale(report, canvas);
    const float gap = ColumnGap(canvas);
    for (int k = 1; k <= kReportColumnSlots; ++k) {
        const ReportColumn& col = def.Col[static_cast<size_t>(k)];
        if (!col.Prints()) continue;
        // Columns that do not print take no room, as x moves only past printed ones. With a Width
        // of 1440 on a canvas in twips and a scale of 0.5 the column is 720 wide; a gap of 60
        // leaves 660 for the caption, and the next caption starts 720 further right. A column
        // narrower than the gap gets width 0, not a negative one.
        const float width = canvas.FromTwips(col.Width) * scale;
        canvas.SetCurrentX(x);
        canvas.SetCurrentY(top);
        canvas.PrintInColumn(col.Caption, std::max(0.0f, width - gap), CellKind::Value);
        x += width;
    }
}

// The band of one body line below top, from left to the canvas's right edge (less the margin on
// the printer), with the captions in white.
void PrintBand(int16_t report, ReportCanvas& canvas, float left, float x) {
    // Kept before NewLine moves the position, because the captions go back up to this line once
    // the box is drawn.
    const float top = canvas.CurrentY();
    const float h = canvas.TextHeight("W");
    canvas.SetForeColor(kBlack);
    canvas.NewLine();
    // On the printer the left margin is repeated at the right: with a scale from 0 to 12240 and a
    // margin of 720 the band ends at 11520, while on any other canvas it runs to 12240.
    const float right = canvas.ScaleLeft() + canvas.ScaleWidth() - (canvas.IsPrinter() ? x : 0.0f);
    canvas.FilledBox(left, canvas.CurrentY() - h, right, canvas.CurrentY());
    canvas.SetForeColor(kWhite);
    // The captions come after the box, which would otherwise cover them, and print transparently
    // so that no text background paints over the black.
    canvas.SetFontTransparent(true);
    PrintCaptions(report, canvas, x, top);
    canvas.SetForeColor(kBlack);
    canvas.SetCurrentX(canvas.ScaleLeft());
    canvas.SetCurrentY(top + h);
}

void PrintLocationHeader(int16_t report, int32_t instrument, ReportCanvas& canvas) {
    const Instrument& unit = Instruments(instrument);
    canvas.SetFontBold(true);
    canvas.SetFontSize(REPORTFONTSIZEBODY);
    const float x = ReportMargin(report, canvas);
    canvas.NewLine();
    const std::string name =
        unit.HolderNumber != 0 ? LightingPositions(unit.HolderNumber).Name : unit.Position;
    canvas.SetCurrentX(x);
    canvas.Print(GetResourceText(2780) + " " + vb::Trim(name));
    canvas.SetFontUnderline(false);
    PrintBand(report, canvas, x, x);
    canvas.SetFontBold(false);
    canvas.SetFontUnderline(false);
}

}  // namespace

std::string ReportDateText() {
    if (const auto& source = ReportsHooks().dateSource) return source();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, so month 0 prints as 1 and year 100 as 2000;
    // month and day get no leading zero.
    return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
           std::to_string(local.tm_year + 1900);
}

std::function<std::string()> SetReportDateSource(std::function<std::string()> source) {
    return std::exchange(ReportsHooks().dateSource, std::move(source));
}

float ReportMargin(int report, const ReportCanvas& canvas) {
    return canvas.FromTwips(ReportDefinitions(report).Col[0].Width);
}

void PrintReportHeader(ReportCanvas& canvas, int16_t report) {
    float m = 0;
    // Each part of the header is a step of its own, so one that fails does not stop the later
    // ones. If the margin cannot be read, m stays 0 and the texts start at position 0.
    ResumeNextStep([&] { m = ReportMargin(report, canvas); });
    // These calls are one step together: a failure at the font name also skips the sizes and blank
    // lines after it.
    ResumeNextStep([&] {
        canvas.SetFontName(FONTREPORT);
        canvas.SetFontBold(true);
        canvas.SetFontSize(REPORTFONTSIZEBODY);
        canvas.NewLine();
        canvas.NewLine();
        canvas.SetFontSize(REPORTFONTSIZEHEADER);
        canvas.NewLine();
    });
    auto line = [&](const std::string& text) {
        if (text.empty()) return;
        canvas.SetCurrentX(m);
        canvas.Print(text);
    };
    // The label is joined only to a text that exists; a label alone would not be empty, so line
    // would print it.
    ResumeNextStep([&] { line(VENUE.empty() ? "" : GetResourceText(3211) + " " + VENUE); });
    ResumeNextStep(
        [&] { line(PRODUCTION.empty() ? "" : GetResourceText(3212) + " " + PRODUCTION); });
    ResumeNextStep([&] { line(DIRECTOR); });
    ResumeNextStep([&] { line(DESIGNER); });
    ResumeNextStep([&] {
        // The smaller size outlasts this step, so the date below prints in it too, even when this
        // label is empty.
        canvas.SetFontSize(REPORTFONTSIZEBODY);
        line(TBLOCKKUSERLABEL);
    });
    ResumeNextStep([&] { line(GetResourceText(610) + " " + ReportDateText()); });
    ResumeNextStep([&] { canvas.SetFontBold(false); });
    ResumeNextStep([&] {
        std::error_code ec;
        // With the error_code argument a path that cannot be examined gives false instead of an
        // exception, so a missing logo is left out without counting as a failed step.
        if (LogoFile.empty() || !std::filesystem::is_regular_file(LogoFile, ec)) return;
        const float x = canvas.CurrentX(), y = canvas.CurrentY();
        canvas.PaintPicture(LogoFile, canvas.FromTwips(LogoLeft), canvas.FromTwips(LogoTop));
        // The logo stands at its own place on the page, so the text position is put back and the
        // report goes on below the date.
        canvas.SetCurrentX(x);
        canvas.SetCurrentY(y);
    });
}

void PrintColumnHeaders(int16_t report, bool, ReportCanvas& canvas) {
    const float x = ReportMargin(report, canvas);
    canvas.SetFontSize(REPORTFONTSIZEBODY);
    canvas.SetFontBold(true);
    canvas.SetFontUnderline(false);
    // The box starts slightly left of the captions so that the first letter does not touch its
    // edge: in twips a margin of 720 gives a box from 715 and captions from 720. The unnamed flag
    // has no effect.
    PrintBand(report, canvas, x - (canvas.ScaleMode() == ReportCanvas::kTwips ? 5.0f : 0.01f), x);
    canvas.SetFontBold(false);
    canvas.SetFontUnderline(false);
}

void PrintPositionHeader(int16_t report, int32_t instrument, ReportCanvas& canvas) {
    PrintLocationHeader(report, instrument, canvas);
}

void PrintFocusPositionHeader(int16_t report, int32_t instrument, ReportCanvas& canvas) {
    PrintLocationHeader(report, instrument, canvas);
}

void PrintAccessoryLegend(ReportCanvas& canvas, int16_t report) {
    const float x = ReportMargin(report, canvas);
    const float inch = canvas.UnitsPerInch();
    canvas.SetFontSize(REPORTFONTSIZETITLE);
    canvas.SetFontBold(true);
    canvas.SetCurrentX(x);
    canvas.Print(GetResourceText(612));
    canvas.SetFontSize(REPORTFONTSIZEBODY);
    canvas.SetFontBold(false);
    canvas.NewLine();
    canvas.NewLine();
    canvas.SetFontUnderline(true);
    // The code and its name on one line, which a page break takes whole to the next page.
    auto pair = [&](const std::string& code, float codeX, const std::string& name) {
        canvas.SetCurrentX(codeX);
        canvas.Print(code, false);
        // At 1440 units to the inch and a margin of 720, the codes in the loop below stand at 864
        // and the names at 1440; the heading of the code column stands at the margin itself.
        canvas.SetCurrentX(x + 0.5f * inch);
        canvas.Print(name);
    };
    pair(GetResourceText(614), x, GetResourceText(2768));
    canvas.SetFontBold(false);
    canvas.SetFontUnderline(false);
    for (int k = 1; k <= kLastAccessoryKind; ++k) {
        const AccessoryKind& kind = AccessoryKinds(k);
        pair(kind.Code, x + 0.1f * inch, kind.Name);
    }
    canvas.NewLine();
    canvas.NewLine();
}

void ResetReportFurniture() {
    // Assigned into the existing object, because ReportNewLine and ReportLastPage are references
    // to its members and have to show the start values afterwards.
    ReportFurniture() = ReportFurnitureState{};
}
