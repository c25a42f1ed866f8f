/*
 * Prints the two instrument schedules and supplies the distance, weight and trim texts they show.
 * Each report is a run object whose Render walks the instruments through EachInScheduleOrder and
 * remembers between rows which group it is in. Report 1 joins an instrument's circuits on one row
 * and adds up weights, which Footer prints when the next hung group starts or the report ends, so
 * the footer has to run before the group state is reset. Report 2 writes one line per circuit and
 * keeps no weights. Weights of positions are held in pounds and converted only when their text is
 * made.
 */
#include "reports/instschedule.h"

#include <cmath>
#include <vector>

#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/gobotexts.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "platform/strings/resourcestrings.h"
#include "render/geometry.h"
#include "reports/reportcanvas.h"
#include "reports/reportdefs.h"
#include "reports/reportfurniture.h"
#include "reports/schedulecells.h"
#include "reports/schedulerun.h"

namespace {

// A position's name as the groups compare it: trimmed, in capitals; empty for none.
std::string GroupName(int32_t position) {
    // The range check lets the callers pass their starting value of 0, whose empty name differs
    // from that of any named position. Positions whose names differ only in case or outer spaces
    // fall into one group.
    if (position <= 0 || position > LightingPositions.UBound()) return {};
    return vb::UCase(vb::Trim(LightingPositions(position).Name));
}

bool Metric() {
    // Any setting other than 1 counts as metric.
    return MeasureSystem != 1;
}

// Joins the per-circuit texts with "-" between them.
template <class F>
std::string JoinCircuits(int count, F&& text) {
    std::string joined;
    for (int k = 1; k <= count; ++k) {
        joined += text(k);
        // An empty text keeps its dash, so the values stay in their circuit's place: "12", "" and
        // "14" give "12--14".
        if (k < count) joined += "-";
    }
    return vb::Trim(joined);
}

std::string ZeroAsEmpty(const std::string& text) {
    // Only the exact text "0" is blanked; "00" stays.
    return text == "0" ? std::string() : text;
}

// What the instrument schedules' columns hold: the unit number, watts, distance, weight,
// circuits, dimmers or DMX addresses, channels and colours are values; the type is a type name;
// the lamp, groups, gobos, accessory codes, purposes and notes words.
CellKind InstScheduleCellKind(int index) {
    // Both runs ask here, so a column has the same kind in either report.
    switch (index) {
        case 2:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 12:
            return CellKind::Value;
        case 3:
            return CellKind::TypeName;
        default:
            return CellKind::Words;
    }
}

}  // namespace

std::string InstrumentDistanceText(const Instrument& unit) {
    if (unit.HolderNumber < 1 || unit.HolderNumber > LightingPositions.UBound()) return {};
    const LightingPosition& p = LightingPositions(unit.HolderNumber);
    // Copies, so that turning the point leaves the stored instrument as it is.
    float x = unit.X, y = unit.Y;
    // Turning by 360 less the orientation undoes the position's own angle, so that the distance
    // can be read from x alone.
    if (p.Type == 3 || p.Type == 4)
        RotatePoint(static_cast<int16_t>(360 - p.Orientation), p.X, p.Y, x, y);
    // The difference is rounded to whole drawing units before it becomes feet. It is positive when
    // the unit's x is smaller than the position's, negative on the other side. In metric, 12.5
    // feet are 3.81 and print as "3.8 m".
    const double feet = std::nearbyint(static_cast<double>(p.X) - x) / UnitsPerFoot;
    return Metric() ? vb::Format(feet * 0.3048, "####0.0 m") : vb::Format(feet, "###.0 ft");
}

namespace {

// --- report 1 ------------------------------------------------------------------------------

class InstScheduleRun : public ScheduleRun {
  public:
    explicit InstScheduleRun(ReportCanvas& canvas) : ScheduleRun(canvas, 1) {}

    void Render() {
        Start();
        const bool complete =
            EachInScheduleOrder([&](int32_t i, bool first) { Instrument_(i, first); });
        if (complete) {
            // No further group will start to bring out the last group's footer, so it is printed
            // here, and only after a complete walk. Footer(true) makes no room test of its own,
            // which is why the test comes first.
            ResumeNextStep([&] {
                if (NoRoomFor(kFooterRoomTwips)) NewPageWithNumber();
            });
            ResumeNextStep([&] { Footer(true); });
        }
        ResumeNextStep([&] { ClosingLines(); });
        ResumeNextStep([&] { Legend(2); });
        ResumeNextStep([&] { End(); });
    }

  private:
    void Instrument_(int32_t i, bool firstElement) {
        const Instrument& unit = Instruments(i);
        // Flagged instruments leave before any group or weight state is touched.
        if (unit.Flag != 0) return;
        if (unit.HolderNumber == 0) {
            // Units on no position are grouped by their free text. Blank text equals the starting
            // value of unhungText_, so in that case only the first element brings a header.
            if (unit.Position != unhungText_) {
                if (printer() && DisplayPreferences(1).ReportPageBreakOnNewPosition != 0 &&
                    rowPrinted_)
                    NewPageWithNumber();
                Header(i);
                unhungText_ = unit.Position;
            } else if (firstElement) {
                Header(i);
            }
        } else {
            const int32_t h = unit.HolderNumber;
            if (GroupName(h) == GroupName(group_)) {
                // Positions sharing a name form one group, and each one's weight is added as the
                // rows leave it; Footer adds the last. Two positions of 40 and 30 pounds add 40
                // here and 30 there, 70 in all.
                if (h != last_ && group_ != 0) pipeWeight_ += OwnWeight(last_);
            } else {
                // Has to come before the resets below, because it prints the old group's sums. For
                // the first hung group group_ is still 0, so no weight lines appear.
                Footer(false);
                group_ = h;
                pipeWeight_ = 0;
                unitWeight_ = 0;
                // At most one branch runs, so this chain asks for no more than one new page.
                if (NoRoomFor(kRowRoomTwips)) {
                    NewPageWithNumber();
                } else if (printer() && canvas().Page() != ReportLastPage) {
                    PageNumberLines();
                } else if (printer() && DisplayPreferences(1).ReportPageBreakOnNewPosition != 0 &&
                           rowPrinted_) {
                    NewPageWithNumber();
                }
                canvas().NewLine();
                Header(i);
            }
        }
        Row(i);
    }

    void Row(int32_t i) {
        const Instrument& unit = Instruments(i);
        // The header is repeated on the new page, and top is read only afterwards because both
        // steps move the current line.
        if (NoRoomFor(kRowRoomTwips)) {
            NewPageWithNumber();
            Header(i);
        }
        const float top = canvas().CurrentY();
        rowPrinted_ = true;
        // Set only once the row is being printed, so Instrument_ and Footer still see the previous
        // row's position until then.
        last_ = unit.HolderNumber;
        const FixtureType* type = FixtureTypeOf(unit);
        const int circuits = ScheduleLineCount(unit);
        const bool automated = unit.Automated != 0;
        // The text comes as a function, so a hidden column costs no work and the text is built
        // inside the step that prints it.
        auto cell = [&](int index, auto&& text) {
            if (!columns().Shown(index)) return;
            ResumeNextStep([&] { Cell(index, top, text(), InstScheduleCellKind(index)); });
        };
        cell(2, [&] { return vb::Trim(unit.Number); });
        cell(3, [&] { return FixtureTypeText(type); });
        cell(4, [&] { return type ? type->Lamp : std::string(); });
        cell(5, [&] { return CircuitWattsText(unit, type); });
        // Weight is not a plain cell, since it also adds to the group's sum. The sum is in
        // kilograms for a metric design, else in pounds; an instrument without a type adds
        // nothing.
        ResumeNextStep([&] {
            if (!type) return;
            const float weight = Metric() ? type->WtM : type->WtI;
            unitWeight_ += weight;
            Cell(7, top, vb::Format(static_cast<double>(weight), "####.0"), CellKind::Value);
        });
        cell(8, [&] {
            return JoinCircuits(circuits,
                                [&](int k) { return ZeroAsEmpty(unit.CircuitNumber(k)); });
        });
        cell(9, [&] {
            // An automated unit shows one address text, and below its first channel, in place of a
            // value per circuit.
            if (automated) return AutomatedAddressText(unit, type);
            return JoinCircuits(circuits, [&](int k) { return DimmerText(unit, k, true); });
        });
        cell(10, [&] {
            if (automated) return unit.ChannelNumber(1);
            return JoinCircuits(circuits,
                                [&](int k) { return ZeroAsEmpty(unit.ChannelNumber(k)); });
        });
        cell(11, [&] {
            std::string text;
            for (int k = 1; k <= circuits; ++k) {
                const int16_t group = unit.GroupNumber(k);
                if (group < 1 || group > GroupNames.UBound()) continue;
                text += (k == 1 ? "" : "-") + GroupNames(group);
            }
            return text;
        });
        cell(12, [&] { return InstrumentColourText(unit, circuits); });
        cell(13, [&] { return FormatGoboColumn(unit); });
        cell(14, [&] { return unit.Accessory; });
        cell(6, [&] { return InstrumentDistanceText(unit); });
        cell(15, [&] {
            std::string text;
            for (int k = 1; k <= circuits; ++k)
                text += (k == 1 ? "" : " - ") + vb::Trim(unit.Purpose(k));
            return text;
        });
        cell(16, [&] { return vb::Trim(unit.Note); });
        EndRow();
    }

    void Footer(bool endOfReport) {
        if (columns().Shown(7) && group_ != 0) {
            // Adds the position of the last printed row, which Instrument_ has not counted yet.
            ResumeNextStep([&] { pipeWeight_ += OwnWeight(last_); });
            if (!endOfReport && NoRoomFor(kFooterRoomTwips)) NewPageWithNumber();
            ResumeNextStep([&] { WeightLines(endOfReport); });
        }
        ResumeNextStep([&] {
            // last_ is 0 before any hung row and after a free one; the check then leaves out the
            // trim line.
            const LightingPosition* p = last_ > 0 && last_ <= LightingPositions.UBound()
                                            ? &LightingPositions(last_)
                                            : nullptr;
            if (!p || p->Type < 1 || DisplayPreferences(1).HidePipeTrimRpt != 0) return;
            canvas().SetCurrentX(x0());
            canvas().Print(GetResourceText(2152) + " " + TrimHeightText(p->TrimL));
        });
    }

    void WeightLines(bool endOfReport) {
        ReportCanvas& c = canvas();
        const float weightLeft = columns().Left(7);
        if (DisplayPreferences(1).HidePipeWeightRpt != 0) {
            // Clearing the sum also takes the pipe out of the total below, which then holds the
            // instruments alone.
            pipeWeight_ = 0;
        } else {
            const float y0 = c.CurrentY();
            c.SetCurrentX(x0());
            c.Print(GetResourceText(616), false);
            c.SetCurrentX(weightLeft);
            c.SetCurrentY(y0);
            c.SetFontUnderline(Metric());
            c.Print(PipeWeightText(pipeWeight_, endOfReport, c.IsPrinter()));
            c.SetFontUnderline(false);
        }
        // The band is drawn first and the text over it with a transparent font, so the grey stays
        // visible behind the letters. Both texts go back to the same y0 to share one line.
        const float y0 = c.CurrentY();
        const float h = c.TextHeight("W");
        c.SetForeColor(kTotalBandGrey);
        c.FilledBox(x0(), y0 + h, RightEdge(), y0);
        c.SetForeColor(kRuleBlack);
        c.SetFontTransparent(true);
        c.SetCurrentX(x0());
        c.SetCurrentY(y0);
        c.Print(GetResourceText(617), false);
        c.SetCurrentX(weightLeft);
        c.SetCurrentY(y0);
        c.Print(TotalWeightText(unitWeight_, pipeWeight_));
    }

    // Keeps the number of the group's first position, while last_ moves on with each row; the two
    // differ when several positions share a name.
    int32_t group_ = 0;        // G: the lighting position of the group
    std::string unhungText_;   // T
    int32_t last_ = 0;         // L: the position of the last printed instrument
    bool rowPrinted_ = false;  // the row flag
    // Stays in pounds in a metric design too; the text functions convert it.
    double pipeWeight_ = 0;    // P, pounds
    double unitWeight_ = 0;    // W, in the measuring system's unit
};

// --- report 2 ------------------------------------------------------------------------------

class AltScheduleRun : public ScheduleRun {
  public:
    explicit AltScheduleRun(ReportCanvas& canvas) : ScheduleRun(canvas, 2) {}

    void Render() {
        Start();
        const bool complete =
            EachInScheduleOrder([&](int32_t i, bool first) { Instrument_(i, first); });
        // This report has no weight footer, so a complete walk only adds the closing lines.
        if (complete) ResumeNextStep([&] { ClosingLines(); });
        ResumeNextStep([&] { Legend(0); });
        ResumeNextStep([&] { End(); });
    }

  private:
    void Instrument_(int32_t i, bool firstElement) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) return;
        const int circuits = ScheduleLineCount(unit);
        for (int k = 1; k <= circuits; ++k) {
            // Asked for every circuit, but the first call records the group, so the later circuits
            // of the instrument bring no second header.
            ResumeNextStep([&] { GroupTest(i, firstElement); });
            ResumeNextStep([&] {
                if (NoRoomFor(kFooterRoomTwips)) {
                    NewPageWithNumber();
                    Header(i);
                }
            });
            Line(i, k);
        }
    }

    void GroupTest(int32_t i, bool firstElement) {
        const Instrument& unit = Instruments(i);
        if (unit.HolderNumber != 0) {
            if (GroupName(unit.HolderNumber) == GroupName(lastHung_)) return;
            // Recorded before the header is printed, so that the next circuit finds its own group.
            lastHung_ = unit.HolderNumber;
            if (NoRoomFor(kRowRoomTwips)) {
                NewPageWithNumber();
            } else if (printer() && DisplayPreferences(1).ReportPageBreakOnNewPosition != 0 &&
                       linePrinted_) {
                NewPageWithNumber();
            }
            Header(i);
            return;
        }
        // A blank text equals the starting value of lastFree_ and shows no change. The flag then
        // lets the first element print one header, and not one for each of its circuits.
        const bool changed = unit.Position != lastFree_;
        if (!changed && !(firstElement && !freeHeaderPrinted_)) return;
        if (changed && printer() && DisplayPreferences(1).ReportPageBreakOnNewPosition != 0 &&
            linePrinted_)
            NewPageWithNumber();
        Header(i);
        lastFree_ = unit.Position;
        freeHeaderPrinted_ = true;
    }

    void Line(int32_t i, int k) {
        const Instrument& unit = Instruments(i);
        const FixtureType* type = FixtureTypeOf(unit);
        const bool automated = unit.Automated != 0;
        const float top = canvas().CurrentY();
        linePrinted_ = true;
        auto cell = [&](int index, auto&& text) {
            if (!columns().Shown(index)) return;
            ResumeNextStep([&] { Cell(index, top, text(), InstScheduleCellKind(index)); });
        };
        cell(2, [&] { return UnitLineText(unit, k); });
        cell(3, [&] { return FixtureTypeText(type); });
        cell(4, [&] { return type ? type->Lamp : std::string(); });
        cell(5, [&] { return CircuitWattsText(unit, type); });
        cell(10, [&] {
            // An automated unit repeats channel 1 on each of its lines, whatever the circuit.
            return automated ? unit.ChannelNumber(1) : ZeroAsEmpty(unit.ChannelNumber(k));
        });
        cell(9, [&] {
            const std::string text =
                automated ? AutomatedAddressText(unit, type) : DimmerText(unit, k, false);
            return ZeroAsEmpty(vb::Trim(text));
        });
        cell(8, [&] { return vb::Trim(ZeroAsEmpty(unit.CircuitNumber(k))); });
        cell(11, [&] { return GroupText(unit, k); });
        cell(12, [&] { return ColourText(unit, k); });
        cell(13, [&] { return FormatGoboColumn(unit); });
        cell(14, [&] { return unit.Accessory; });
        cell(15, [&] { return vb::Trim(unit.Purpose(k)); });
        cell(16, [&] { return vb::Trim(unit.Note); });
        EndRow();
    }

    int32_t lastHung_ = 0;
    std::string lastFree_;
    bool freeHeaderPrinted_ = false;
    bool linePrinted_ = false;
};

}  // namespace

double OwnWeight(int32_t position) {
    // Callers may pass 0 for no position, which weighs nothing.
    if (position <= 0 || position > LightingPositions.UBound()) return 0;
    const LightingPosition& p = LightingPositions(position);
    // Type 2 is priced by section: 4 sections of 25 make 100. Other types carry their whole weight
    // in one figure.
    return p.Type == 2 ? static_cast<double>(p.Sections) * p.Weight : static_cast<double>(p.Weight);
}

// In pounds only endOfReport matters: 40 gives "40.0" between groups and " 40 " at the end. In
// metric only onPaper matters. Halves go to the even pound first, so 40.5 counts as 40 and the
// preview shows "18.1".
std::string PipeWeightText(double poundsOfPipe, bool endOfReport, bool onPaper) {
    if (!Metric())
        return endOfReport ? " " + vb::CStr(static_cast<float>(poundsOfPipe)) + " "
                           : vb::Format(poundsOfPipe, "#####.0");
    // The whole pounds (halves to even) in kilograms: on paper in the general number form, on
    // the preview to one decimal.
    const double kilograms = std::nearbyint(poundsOfPipe) * kKilogramsPerPound;
    return onPaper ? vb::CStr(kilograms) : vb::Format(kilograms, "#####.0");
}

std::string TotalWeightText(double instrumentWeight, double poundsOfPipe) {
    if (!Metric()) return vb::Format(instrumentWeight + poundsOfPipe, "#####.0") + " lbs";
    const double kilograms =
        std::nearbyint((instrumentWeight + poundsOfPipe * kKilogramsPerPound) * 100) / 100;
    return vb::Format(kilograms, "#####.0") + " kg";
}

// Trim is held in feet: 20 gives "20.0 ft", or 6.096 and so "6.1 m".
std::string TrimHeightText(float trimFeet) {
    if (!Metric()) return vb::Format(static_cast<double>(trimFeet), "###.0 ft");
    return vb::Format(static_cast<double>(trimFeet) * 0.3048, "####0.0 m");
}

void PrintInstSchedule(ReportCanvas& canvas) {
    // A new run object for each call, so group and weight state start afresh with every report.
    InstScheduleRun(canvas).Render();
}

void PrintAltInstSchedule(ReportCanvas& canvas) {
    AltScheduleRun(canvas).Render();
}
