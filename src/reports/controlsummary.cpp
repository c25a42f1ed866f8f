/*
 * Counts the dimmers of each rack, and how many of them live instruments use, and prints the
 * result as a table between the system's general figures. SummariseRacks works on the model tables
 * alone and returns finished rows; PrintControlSummary just lays them out. The sections print in
 * separate ResumeNextStep steps, so a failure in one does not keep the next from printing. They
 * share the canvas cursor, which makes their order the order on the page.
 */
#include "reports/controlsummary.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "model/library_fixtures.h"
#include "model/plot_patch.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/strings/resourcestrings.h"
#include "reports/reportcanvas.h"
#include "reports/reportfurniture.h"
#include "reports/schedulecells.h"

// Works in three passes: collect the patched dimmer numbers, tally the dimmers by rack, then turn
// the tallies into sorted rows. The set holds a number once, so two circuits on one dimmer count
// as one used dimmer.
std::vector<RackSummary> SummariseRacks() {
    // The dimmers the live instruments' circuits are patched to.
    std::set<int32_t> patched;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const int circuits = ScheduleLineCount(unit);
        for (int k = 1; k <= circuits; ++k)
            if (unit.DimmerNumber(k) > 0) patched.insert(unit.DimmerNumber(k));
    }
    struct Rack {
        int32_t dimmers = 0, used = 0, low = 0, high = 0;
    };
    std::map<std::string, Rack> racks;
    for (int32_t d = 1; d <= Dimmers.UBound(); ++d) {
        const Dimmer& dimmer = Dimmers(d);
        // The trimmed name is the key, so blanks around it do not split a rack. A rack met for the
        // first time starts with zeros.
        Rack& rack = racks[vb::Trim(dimmer.Rack)];
        // A count of 0 marks the rack's first dimmer, whose load seeds both limits; the count must
        // therefore go up after these lines. Loads of 2400 and 1200 end as "1200-2400".
        rack.low = rack.dimmers == 0 ? dimmer.Load : std::min<int32_t>(rack.low, dimmer.Load);
        rack.high = rack.dimmers == 0 ? dimmer.Load : std::max<int32_t>(rack.high, dimmer.Load);
        ++rack.dimmers;
        rack.used += patched.count(d) ? 1 : 0;
    }
    std::vector<RackSummary> summary;
    for (const auto& [name, rack] : racks) {
        RackSummary row;
        row.rack = name;
        row.dimmers = rack.dimmers;
        row.wattage = rack.low == rack.high
                          ? std::to_string(rack.low)
                          : std::to_string(rack.low) + "-" + std::to_string(rack.high);
        row.used = rack.used;
        summary.push_back(row);
    }
    // The map yields names in text order, with "10" before "2"; this puts them in order of number.
    std::stable_sort(summary.begin(), summary.end(),
                     [](const RackSummary& a, const RackSummary& b) {
                         return CompareNumberTexts(a.rack, b.rack) < 0;
                     });
    // The project's count of racks bounds the table, the printed summary and the export alike.
    summary.resize(std::min(summary.size(), static_cast<size_t>(std::max<int16_t>(MAXPACKS, 0))));
    return summary;
}

void PrintControlSummary(ReportCanvas& canvas) {
    ReportCanvas& c = canvas;
    const float margin = ReportMargin(14, c);
    const float inch = c.UnitsPerInch();
    auto rule = [&] {
        c.SetForeColor(0);
        const float y = c.CurrentY();
        c.Line(margin, y, c.ScaleLeft() + c.ScaleWidth() - margin, y);
        c.SetCurrentX(c.ScaleLeft());
    };
    // Printing without a line end and restoring y lets several calls fill one line, which NewLine
    // then closes.
    auto at = [&](float inches, const std::string& text) {
        const float y = c.CurrentY();
        c.SetCurrentX(margin + inches * inch);
        c.Print(text, false);
        c.SetCurrentY(y);
    };
    auto figure = [&](const char* label, int64_t value, bool blankAfter) {
        c.SetCurrentX(margin);
        c.Print(std::string(label) + ": " + std::to_string(value));
        if (blankAfter) c.NewLine();
    };
    ResumeNextStep([&] {
        c.SetFontTransparent(true);
        c.SetFontSize(REPORTFONTSIZETITLE);
        c.NewLine();
        c.SetFontBold(true);
        c.NewLine();
        c.SetCurrentX(margin);
        c.Print(GetResourceText(3083));
        c.SetFontBold(false);
        c.SetFontSize(REPORTFONTSIZEBODY);
        c.NewLine();
        rule();
        c.SetFontUnderline(false);
        c.NewLine();
    });
    ResumeNextStep([&] {
        figure("Number of Channels", std::max<int32_t>(Channels.UBound(), 0), true);
        figure("Number of DMX Buses", NumDMXBus, true);
        figure("Number of Dimmers", std::max<int32_t>(Dimmers.UBound(), 0), true);
        figure("Number of Dimmer Racks", MAXPACKS, false);
    });
    ResumeNextStep([&] {
        c.SetFontUnderline(true);
        c.NewLine();
        at(0, "Rack");
        at(1, "# Dimmer");
        at(2, "Wattage");
        at(3, "# Used");
        at(4, "# Available");
        c.NewLine();
        c.SetFontUnderline(false);
    });
    for (const RackSummary& rack : SummariseRacks()) {
        ResumeNextStep([&] {
            at(0.1f, rack.rack);
            at(1.2f, std::to_string(rack.dimmers));
            at(2.06f, rack.wattage);
            at(3.1f, std::to_string(rack.used));
            // Cannot fall below 0, as a dimmer adds at most one to the used count.
            at(4.1f, std::to_string(rack.dimmers - rack.used));
            c.NewLine();
        });
    }
    ResumeNextStep([&] {
        if (Circuits.UBound() > 0) {
            c.NewLine();
            c.NewLine();
            figure("Number of Circuits", Circuits.UBound(), true);
            figure("Watts per Circuit", CIRCUITMAXLOAD, false);
        }
        c.NewLine();
        c.NewLine();
        rule();
    });
    // A step of its own, so the document is ended even if an earlier section failed.
    if (c.IsPrinter()) ResumeNextStep([&] { c.EndDoc(); });
}
