#include "reports/patchreports.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/strings/resourcestrings.h"
#include "reports/reportcanvas.h"
#include "reports/reportfurniture.h"
#include "reports/schedulecells.h"

namespace {

struct PatchReport {
    int16_t report;
    int32_t titleId;
    int keyColumn;   // the column of the dimmer (9) or the channel (10)
    int itemColumn;  // the column the items line up in
};

PatchReport ReportOf(PatchKind kind) {
    switch (kind) {
        case PatchKind::DimmerCircuit:
            return {11, 3077, 9, 8};
        case PatchKind::DimmerChannel:
            return {15, 3048, 9, 10};
        default:
            return {10, 3075, 10, 9};
    }
}

}  // namespace

std::vector<PatchRow> GatherPatchRows(PatchKind kind) {
    std::vector<PatchRow> rows;
    ForEachTypedCircuit([&](const Instrument& unit, const FixtureType&, int k) {
        const std::string& item =
            kind == PatchKind::DimmerCircuit ? unit.CircuitNumber(k) : unit.ChannelNumber(k);
        // A channel as stored: a channel of blanks is a channel and gives its line; a circuit
        // or a dimmer's channel of blanks is none.
        const bool none = kind == PatchKind::ChannelDimmer ? item.empty() : vb::Trim(item).empty();
        if (none || unit.DimmerNumber(k) <= 0) return;
        PatchRow row;
        if (NumDMXBus >= 2) row.bus = unit.DMXUniverse(k).empty() ? "1" : unit.DMXUniverse(k);
        row.dimmer = unit.DimmerNumber(k);
        row.item = item;
        rows.push_back(std::move(row));
    });
    // Numbers by value: the bus is part of a dimmer's identity.
    std::stable_sort(rows.begin(), rows.end(), [=](const PatchRow& a, const PatchRow& b) {
        const int byItem = CompareNumberTexts(vb::Trim(a.item), vb::Trim(b.item));
        const int byBus = CompareNumberTexts(a.bus, b.bus);
        if (kind == PatchKind::ChannelDimmer) {
            if (byItem != 0) return byItem < 0;
            if (byBus != 0) return byBus < 0;
            return a.dimmer < b.dimmer;
        }
        if (byBus != 0) return byBus < 0;
        if (a.dimmer != b.dimmer) return a.dimmer < b.dimmer;
        return byItem < 0;
    });
    return rows;
}

std::string PatchDimmerItem(const PatchRow& row) {
    return (row.bus.empty() ? std::string() : row.bus + ".") + std::to_string(row.dimmer);
}

namespace {

class PatchRun {
  public:
    PatchRun(ReportCanvas& canvas, PatchKind kind)
        : c_(canvas),
          kind_(kind),
          report_(ReportOf(kind)),
          columns_(LayoutColumns(report_.report, canvas)) {
        if (c_.IsPrinter()) pageHeight_ = c_.ScaleHeight();
    }

    void Render() {
        const std::vector<PatchRow> rows = GatherPatchRows(kind_);
        ResumeNextStep([&] { Opening(); });
        for (const PatchRow& row : rows) ResumeNextStep([&] { Row(row); });
        ResumeNextStep([&] { Closing(); });
    }

  private:
    float Margin() const { return columns_.margin; }

    void Rule() {
        const float right = c_.ScaleLeft() + c_.ScaleWidth() - (c_.IsPrinter() ? Margin() : 0.0f);
        c_.SetForeColor(0);
        const float y = c_.CurrentY();
        c_.Line(Margin(), y, right, y);
        c_.SetCurrentX(c_.ScaleLeft());
    }

    void EndLineWithRule() {
        c_.SetCurrentY(lineTop_);
        c_.NewLine();
        Rule();
        lineTop_ = c_.CurrentY();
    }

    void Opening() {
        c_.SetFontTransparent(true);
        c_.SetFontSize(REPORTFONTSIZETITLE);
        c_.SetFontBold(true);
        c_.NewLine();
        c_.SetCurrentX(Margin());
        c_.Print(GetResourceText(report_.titleId));
        c_.SetFontSize(REPORTFONTSIZEBODY);
        c_.SetFontBold(false);
        c_.NewLine();
        PrintColumnHeaders(report_.report, true, c_);
        lineTop_ = c_.CurrentY();
    }

    // A new page, headed by its page line, the title and the band; the line of the previous
    // key ends with its rule first.
    void NewPage() {
        EndLineWithRule();
        c_.NewPage();
        c_.SetFontTransparent(true);
        c_.NewLine();
        c_.SetCurrentX(Margin());
        c_.Print(GetResourceText(3205) + " " + std::to_string(c_.Page()));
        c_.NewLine();
        c_.SetFontBold(true);
        c_.SetCurrentX(Margin());
        c_.Print(GetResourceText(report_.titleId));
        c_.SetFontBold(false);
        c_.NewLine();
        PrintColumnHeaders(report_.report, false, c_);
        ReportLastPage = c_.Page();
        lineTop_ = c_.CurrentY();
        first_ = true;
    }

    // The right end of the line: the printable page's less the margin (on the preview, the
    // printer page's when it is known).
    float RightEnd() {
        if (c_.IsPrinter()) return c_.ScaleLeft() + c_.ScaleWidth() - Margin();
        return c_.PageWidth() > 0 ? c_.PageWidth() - Margin() : 0.0f;
    }

    // The place half an inch on for the next item of the line, `text`; one that would run past
    // the line's right end starts the line below at the column (on the printer, a page that has
    // no room for that line left goes on on the next).
    void NextPlace(int column, const std::string& text) {
        offset_ += 0.5f;
        const float right = RightEnd();
        if (right <= 0 ||
            columns_.Left(column) + offset_ * c_.UnitsPerInch() + c_.TextWidth(text) <= right)
            return;
        offset_ = 0;
        if (c_.IsPrinter() && lineTop_ + 2 * c_.TextHeight() > pageHeight_) {
            NewPage();
            first_ = false;
            return;
        }
        lineTop_ += c_.TextHeight();
    }

    void Put(int column, float offsetInches, const std::string& text) {
        if (!columns_.Shown(column)) return;
        c_.SetCurrentY(lineTop_);
        c_.SetCurrentX(columns_.Left(column) + offsetInches * c_.UnitsPerInch());
        c_.Print(text, false);
    }

    void Row(const PatchRow& row) {
        const bool channelKeyed = kind_ == PatchKind::ChannelDimmer;
        const bool newKey =
            first_ || (channelKeyed ? row.item != lastItem_
                                    : row.bus != lastBus_ || row.dimmer != lastDimmer_);
        if (newKey) {
            // A page breaks before a new line; one whose items fill the page's last line goes
            // on on the next page (NextPlace).
            if (!first_ && c_.IsPrinter() && c_.CurrentY() + 1050 >= pageHeight_) NewPage();
            if (!first_) EndLineWithRule();
            first_ = false;
            offset_ = 0;
            if (channelKeyed) {
                Put(10, 0, vb::Trim(row.item));
                Put(9, 0, PatchDimmerItem(row) + ",");
            } else {
                const std::string dimmer = kind_ == PatchKind::DimmerChannel && row.bus.empty()
                                               ? PlainNumber(row.dimmer)
                                               : PatchDimmerItem(row);
                Put(9, 0, dimmer);
                Put(report_.itemColumn, 0,
                    vb::Trim(row.item) + (kind_ == PatchKind::DimmerCircuit ? "," : ""));
            }
        } else if (channelKeyed) {
            if (row.bus == lastBus_ && row.dimmer == lastDimmer_) return;
            NextPlace(9, PatchDimmerItem(row) + ",");
            Put(9, offset_, PatchDimmerItem(row) + ",");
        } else {
            if (row.item == lastItem_) return;
            NextPlace(report_.itemColumn, vb::Trim(row.item) + ",");
            Put(report_.itemColumn, offset_, vb::Trim(row.item) + ",");
        }
        lastItem_ = row.item;
        lastBus_ = row.bus;
        lastDimmer_ = row.dimmer;
    }

    void Closing() {
        EndLineWithRule();
        c_.SetFontSize(REPORTFONTSIZEBODY);
        c_.NewLine();
        c_.NewLine();
        c_.SetFontBold(false);
        c_.SetCurrentX(Margin());
        c_.Print("Note: Dimmer column format is  (DMXBUS).(Dimmer)");
        c_.SetFontBold(true);
        c_.NewLine();
        c_.NewLine();
        c_.SetCurrentX(Margin());
        c_.Print(GetResourceText(608));
        if (c_.IsPrinter()) c_.EndDoc();
    }

    ReportCanvas& c_;
    PatchKind kind_;
    PatchReport report_;
    ScheduleColumns columns_;
    float pageHeight_ = 0;
    float lineTop_ = 0;
    float offset_ = 0;
    bool first_ = true;
    std::string lastItem_, lastBus_;
    int32_t lastDimmer_ = -1;
};

}  // namespace

void PrintDimmerCircuitPatch(ReportCanvas& canvas) {
    PatchRun(canvas, PatchKind::DimmerCircuit).Render();
}
void PrintDimmerChannelPatch(ReportCanvas& canvas) {
    PatchRun(canvas, PatchKind::DimmerChannel).Render();
}
void PrintChannelDimmerPatch(ReportCanvas& canvas) {
    PatchRun(canvas, PatchKind::ChannelDimmer).Render();
}
