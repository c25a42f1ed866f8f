#pragma once
// The run state the schedules share while they render one report on a canvas: the column
// layout, the page height, the title, the page lines of the printer, the cells of a row and its
// rule, the preview's stop and the closing lines. Used by the schedule renderers only.
#include <cstdint>
#include <string>
#include <vector>

#include "base/resumenext.h"
#include "model/preferences_project.h"
#include "platform/strings/resourcestrings.h"
#include "reports/reportcanvas.h"
#include "reports/reportfurniture.h"
#include "reports/schedulecells.h"

inline constexpr uint32_t kRuleBlack = 0x000000;
inline constexpr uint32_t kTotalBandGrey = 14737632;  // red, green and blue 224
inline constexpr float kRowRoomTwips = 1500;
inline constexpr float kFooterRoomTwips = 1100;

// What both schedules keep while they render.
class ScheduleRun {
  public:
    ScheduleRun(ReportCanvas& canvas, int16_t report)
        : canvas_(canvas), report_(report), columns_(LayoutColumns(report, canvas)) {}

    ReportCanvas& canvas() { return canvas_; }
    const ScheduleColumns& columns() const { return columns_; }
    float x0() const { return columns_.margin; }
    bool printer() const { return canvas_.IsPrinter(); }

    // The title; on the printer the page header first, unless the print run prints it.
    void Start(int32_t titleId = 3057, bool boldAfterTitle = false, bool ownHeader = true) {
        if (printer()) {
            canvas_.SetFontTransparent(true);
            ReportLastPage = canvas_.Page();
            pageHeight_ = canvas_.ScaleHeight();
            if (ownHeader) PrintReportHeader(canvas_, report_);
        }
        canvas_.SetFontSize(REPORTFONTSIZETITLE);
        canvas_.SetFontBold(true);
        canvas_.NewLine();
        canvas_.SetCurrentX(x0());
        canvas_.Print(GetResourceText(titleId));
        canvas_.SetFontBold(boldAfterTitle);
        canvas_.SetFontSize(REPORTFONTSIZEBODY);
    }

    // Less than `twips` left below the current line of the page (printer only).
    bool NoRoomFor(float twips) const {
        return printer() && canvas_.CurrentY() + twips > pageHeight_;
    }

    // A new page headed by its page line (printer only).
    void NewPageWithNumber() {
        if (!printer()) return;
        canvas_.NewPage();
        PageNumberLines();
    }
    void PageNumberLines() {
        canvas_.SetFontTransparent(true);
        canvas_.NewLine();
        canvas_.SetCurrentX(x0());
        canvas_.Print(GetResourceText(3205) + " " + std::to_string(canvas_.Page()));
        canvas_.NewLine();
        canvas_.NewLine();
        ReportLastPage = canvas_.Page();
    }

    void Header(int32_t instrument) { PrintPositionHeader(report_, instrument, canvas_); }
    void FocusHeader(int32_t instrument) { PrintFocusPositionHeader(report_, instrument, canvas_); }

    float RightEdge() const {
        return canvas_.ScaleLeft() + canvas_.ScaleWidth() - (printer() ? x0() : 0.0f);
    }

    // A cell's text at its column on the row's line, inside the column (PrintCell).
    void Cell(int index, float rowTop, const std::string& text, CellKind kind) {
        PrintCell(canvas_, columns_, index, rowTop, text, kind);
    }

    void EndRow() {
        canvas_.NewLine();
        canvas_.SetForeColor(kRuleBlack);
        canvas_.Line(x0(), canvas_.CurrentY(), RightEdge(), canvas_.CurrentY());
        canvas_.SetCurrentX(canvas_.ScaleLeft());
    }

    // The preview draws no further than half an inch below its visible area.
    bool PastPreview() const {
        return !printer() && canvas_.CurrentY() > canvas_.ScaleTop() + canvas_.ScaleHeight() + 0.5f;
    }

    // Runs `instrument(i, first)` for each instrument in schedule order, each as a step of its own
    // (a failing one leaves the rest), until the preview is full; false when the preview stopped
    // the run.
    template <class PrintInstrument>
    bool EachInScheduleOrder(PrintInstrument&& instrument) {
        const std::vector<int32_t> order = ScheduleOrder();
        for (size_t place = 0; place < order.size(); ++place) {
            const int32_t i = order[place];
            ResumeNextStep([&] { instrument(i, place == 0); });
            if (PastPreview()) return false;
        }
        return true;
    }

    void ClosingLines() {
        canvas_.SetFontSize(REPORTFONTSIZEBODY);
        canvas_.NewLine();
        canvas_.SetFontBold(false);
        canvas_.SetCurrentX(x0());
        canvas_.Print(GetResourceText(680));
        canvas_.SetCurrentX(x0());
        canvas_.Print(GetResourceText(684));
        canvas_.SetFontBold(true);
        canvas_.SetFontSize(REPORTFONTSIZEBODY);
        canvas_.NewLine();
        canvas_.SetCurrentX(x0());
        canvas_.Print(GetResourceText(608));
    }

    // The legend, when the Accy column prints: on a page of its own on the printer.
    void Legend(int emptyLines) {
        if (!columns_.Shown(14)) return;
        if (printer()) {
            canvas_.NewPage();
            ReportLastPage = canvas_.Page();
        }
        for (int i = 0; i < emptyLines; ++i) canvas_.NewLine();
        PrintAccessoryLegend(canvas_, report_);
    }

    void End() {
        if (printer()) canvas_.EndDoc();
    }

  private:
    ReportCanvas& canvas_;
    int16_t report_;
    ScheduleColumns columns_;
    float pageHeight_ = 0;
};
