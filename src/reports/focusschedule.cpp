/*
 * Draws the focus schedule on a report canvas and supplies the texts of its cells.
 * PrintFocusSchedule builds one FocusRun, whose Render walks the instruments in schedule order.
 * For each live one it opens a position group if needed, makes sure the row has room, prints the
 * row and rules it off. Row takes its measured cells from the three distance functions and the
 * others from FocusScheduleCell, where a missing value means that nothing is drawn. The last
 * position and last position text live in the run, so group headers depend on instruments arriving
 * in schedule order.
 */
#include "reports/focusschedule.h"

#include <cmath>

#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/gobotexts.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "reports/instschedule.h"
#include "reports/reportdefs.h"
#include "reports/schedulerun.h"

namespace {

// What the focus schedule's columns hold: the unit number, watts, distance, circuits, dimmers or
// DMX addresses, channels, colours, the beam's mark and the focus point's distances are values;
// the type is a type name; the lamp, status, gobos, accessory codes, purposes, notes, edge and
// focus note words.
CellKind FocusCellKind(int column) {
    switch (column) {
        case 2:
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 18:
        case 19:
            return CellKind::Value;
        case 3:
            return CellKind::TypeName;
        default:
            return CellKind::Words;
    }
}

// A group asks for more room than a row because its header must fit together with the first row
// below it.
constexpr float kGroupRoomTwips = 1000;
constexpr float kFocusRowRoomTwips = 720;

bool Imperial() {
    return MeasureSystem == 1;
}

// Whole units from plan inches, halves to even.
double Round(double value) {
    return std::nearbyint(value);
}

// The bus prefix of an automated fixture's or a dimmer's address ("2."), empty for bus 1.
std::string BusPrefix(const Instrument& unit) {
    if (NumDMXBus < 2) return {};
    const std::string& bus = unit.DMXUniverse(1);
    return !bus.empty() && vb::Val(bus) >= 2 ? bus + "." : std::string();
}

// Groups compare by this text, not by row number: two positions named "Foh 1" and "FOH 1 " share
// one group. Zero and out-of-range numbers give an empty name instead of reading outside the
// table.
std::string PositionName(int32_t position) {
    if (position <= 0 || position > LightingPositions.UBound()) return {};
    return vb::UCase(vb::Trim(LightingPositions(position).Name));
}

class FocusRun : public ScheduleRun {
  public:
    explicit FocusRun(ReportCanvas& canvas) : ScheduleRun(canvas, 17) {}

    // The closing rule is drawn only when the walk reports completion, but the notes and End run
    // either way. Each is a step of its own, so a failure in the notes does not keep End from
    // running.
    void Render() {
        Start(3045, true, false);  // the print run prints the page header
        const bool complete =
            EachInScheduleOrder([&](int32_t i, bool first) { Instrument_(i, first); });
        if (complete) ResumeNextStep([&] { Rule(); });
        ResumeNextStep([&] {
            ReportCanvas& c = canvas();
            c.SetFontSize(REPORTFONTSIZEBODY);
            c.NewLine();
            c.SetFontBold(false);
            c.SetCurrentX(x0());
            c.Print(
                "Note: Distance dimension is from pipe center, focus point is from 'plaster' "
                "origin.");
            c.SetFontBold(true);
            c.NewLine();
            c.SetCurrentX(x0());
            c.Print(GetResourceText(608));
        });
        ResumeNextStep([&] { End(); });
    }

  private:
    void Rule() {
        canvas().SetForeColor(kRuleBlack);
        canvas().Line(x0(), canvas().CurrentY(), RightEdge(), canvas().CurrentY());
        canvas().SetCurrentX(canvas().ScaleLeft());
    }

    // A deleted instrument leaves before any grouping, so it can neither open a group nor start a
    // page. Group runs before the room check because it may change the page itself and its header
    // uses up space.
    void Instrument_(int32_t i, bool firstElement) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) return;
        ResumeNextStep([&] { Group(i, firstElement); });
        ResumeNextStep([&] {
            // This return leaves only the step, not the method, so the row is still printed when
            // there is room. After a page change the header is repeated, since the columns would
            // otherwise stand without titles.
            if (!NoRoomFor(kFocusRowRoomTwips)) return;
            canvas().NewPage();
            PageNumberLines();
            FocusHeader(i);
        });
        Row(unit);
        ResumeNextStep([&] { Rule(); });
    }

    // Instruments on no position are grouped by their own position text, the others by the name of
    // their position.
    void Group(int32_t i, bool firstElement) {
        const Instrument& unit = Instruments(i);
        if (unit.HolderNumber == 0) {
            // The saved text starts empty, so a first instrument with an empty position text would
            // look unchanged; the second condition still gives it a header, once.
            if (unit.Position != lastText_ || (firstElement && !textHeaderPrinted_)) {
                FocusHeader(i);
                lastText_ = unit.Position;
                textHeaderPrinted_ = true;
            }
            return;
        }
        if (PositionName(unit.HolderNumber) == PositionName(lastHolder_)) return;
        // The band must come before lastHolder_ is replaced, because it reads the weight of the
        // group being closed. Zero means that no group is open yet.
        if (columns().Shown(7) && lastHolder_ != 0) WeightBand();
        lastHolder_ = unit.HolderNumber;
        if (NoRoomFor(kGroupRoomTwips)) {
            canvas().NewPage();
            // Noting the page here keeps the printer branch below from printing the page number
            // lines again for a later group on the same page.
            ReportLastPage = canvas().Page();
            if (canvas().Page() > 1) PageNumberLines();
        } else if (printer() && canvas().Page() != ReportLastPage) {
            PageNumberLines();
        }
        FocusHeader(i);
    }

    // The grey band that closes a position group; on a metric design it carries the position's
    // own weight.
    void WeightBand() {
        ReportCanvas& c = canvas();
        const double pounds = OwnWeight(lastHolder_);
        const float y = c.CurrentY();
        const float h = c.TextHeight("W");
        c.SetForeColor(kTotalBandGrey);
        c.FilledBox(x0(), y, c.ScaleLeft() + c.ScaleWidth(), y + h);
        c.SetForeColor(kRuleBlack);
        c.SetFontTransparent(true);
        c.SetCurrentY(y);
        if (Imperial()) {
            c.SetCurrentX(x0());
            return;
        }
        c.SetCurrentX(x0());
        c.Print(GetResourceText(617));
        c.SetCurrentY(y);
        c.SetCurrentX(columns().Left(7));
        // Rounded to hundredths first, then shown with one decimal: 100 pounds become about 45.36
        // and print as 45.4 kg.
        const double kilograms = std::nearbyint(pounds * kKilogramsPerPound * 100) / 100;
        c.Print(vb::Format(kilograms, "#####.0") + " kg");
    }

    void Row(const Instrument& unit) {
        // Drawing order, not column position: the edge focus (17) follows the measured cells.
        // Columns 6, 18 and 19 are computed by the functions below, as FocusScheduleCell does not
        // know them.
        static constexpr int kOrder[] = {2, 3, 6,  18, 19, 17, 4,  5,  7, 11,
                                         8, 9, 10, 12, 13, 14, 15, 16, 20};
        ReportCanvas& c = canvas();
        const float top = c.CurrentY();
        bool edgeLast = false;
        for (int column : kOrder) {
            if (!columns().Shown(column)) continue;
            ResumeNextStep([&] {
                std::optional<std::string> text;
                if (column == 6)
                    text = unit.HolderNumber >= 1 ? std::optional(FocusDistanceText(unit))
                                                  : std::nullopt;
                else if (column == 18)
                    text = FocusUpDownText(unit);
                else if (column == 19)
                    text = FocusLeftRightText(unit);
                else
                    text = FocusScheduleCell(unit, column);
                // An absent text skips the cell and leaves edgeLast as it was, so the flag speaks
                // of the last cell actually drawn.
                if (!text) return;
                Cell(column, top, *text, FocusCellKind(column));
                if (column == 17) c.NewLine();
                edgeLast = column == 17;
            });
        }
        // All cells start at the same top, so the pen returns there before the line advance. If
        // the edge focus was drawn last, its own line advance is kept.
        if (!edgeLast) c.SetCurrentY(top);
        c.NewLine();
    }

    int32_t lastHolder_ = 0;
    std::string lastText_;
    bool textHeaderPrinted_ = false;
};

// Whole feet (imperial) or whole metres (metric) from a measuring origin to a focus point.
int64_t FocusAxisUnits(float origin, float focus) {
    // Metric scales before dividing. With UnitsPerFoot at 12, a difference of 394 becomes 120 and
    // then 10 metres; in imperial, 240 gives 20 feet.
    const double d = Imperial() ? Round(static_cast<double>(origin) - focus)
                                : Round((static_cast<double>(origin) - focus) * 0.3048);
    return static_cast<int64_t>(Round(d / UnitsPerFoot));
}

}  // namespace

// The unit must hang on a position, which Row checks first. With UnitsPerFoot at 12, a difference
// of 72 gives 6 feet, so "R6.0 ft", or 6 * 0.3048 as "R1.8 m". Rounding to whole feet comes before
// the metric conversion, and halves go to even: 30 / 12 = 2.5 gives 2.
std::string FocusDistanceText(const Instrument& unit) {
    const LightingPosition& p = LightingPositions(unit.HolderNumber);
    const double d = Round(static_cast<double>(p.X) - unit.X);
    const double f = Round(d / UnitsPerFoot);
    if (f == 0) return "CL";
    const std::string size = Imperial() ? vb::Format(std::fabs(f), "###.0 ft")
                                        : vb::Format(std::fabs(f) * 0.3048, "####0.0 m");
    return (f > 0 ? "R" : "L") + size;
}

std::string FocusUpDownText(const Instrument& unit) {
    const DrawingSheet& sheet = DrawingSheets(unit.Page);
    const int64_t v = FocusAxisUnits(sheet.MeasY, unit.FocusY);
    if (v >= 1) return "+" + std::to_string(v);
    if (v == 0) return "CL";
    // Negative values bring their own minus sign, so only the positive branch adds one.
    return std::to_string(v);
}

std::string FocusLeftRightText(const Instrument& unit) {
    const DrawingSheet& sheet = DrawingSheets(unit.Page);
    const int64_t v = FocusAxisUnits(sheet.MeasX, unit.FocusX);
    if (v >= 1) return "R" + std::to_string(v);
    if (v == 0) return "CL";
    return "L" + std::to_string(-v);
}

std::optional<std::string> FocusScheduleCell(const Instrument& unit, int column) {
    const FixtureType* type = FixtureTypeOf(unit);
    const int n = ScheduleLineCount(unit);
    // Turns an empty text into an absent cell. Number, type, lamp and status bypass it, so those
    // cells are drawn even when empty.
    auto present = [](std::string text) -> std::optional<std::string> {
        if (text.empty()) return std::nullopt;
        return text;
    };
    auto joined = [&](auto&& part) {
        std::string text;
        // Separators stand between entries even when an entry is empty: circuits 4, 0 and 6 give
        // "4--6", which keeps each circuit in its place.
        for (int k = 1; k <= n; ++k) {
            text += part(k);
            if (k < n) text += "-";
        }
        return text;
    };
    switch (column) {
        case 2:
            return vb::Trim(unit.Number);
        case 3:
            return FixtureTypeText(type);
        case 4:
            return type ? type->Lamp : std::string();
        case 5: {
            if (!type) return std::nullopt;
            // The flag is cleared on a copy, so the design's instrument stays as it is.
            Instrument conventional = unit;
            conventional.Automated = 0;  // automated fixtures count their lamps too
            return present(CircuitWattsText(conventional, type));
        }
        case 7: {
            std::string status = unit.FocusStatus.empty() ? "Not Focused" : unit.FocusStatus;
            if (status == "Focused") status.clear();
            return vb::Format(status, "####.0");
        }
        case 8:
            return present(vb::Trim(joined([&](int k) {
                return unit.CircuitNumber(k) == "0" ? std::string() : unit.CircuitNumber(k);
            })));
        case 9: {
            const std::string prefix = BusPrefix(unit);
            if (unit.Automated != 0)
                return prefix + std::to_string(unit.DMXAssign) + "-" +
                       std::to_string(unit.DMXAssign + (type ? type->NumDMXCh : 0) - 1);
            return present(vb::Trim(joined([&](int k) {
                const std::string dimmer = std::to_string(unit.DimmerNumber(k));
                return prefix + (dimmer == "0" ? std::string() : dimmer);
            })));
        }
        case 10:
            if (unit.Automated != 0) return present(unit.ChannelNumber(1));
            return present(joined([&](int k) {
                // A zero channel shows as a blank to fill in: channels 12 and 0 give "12-__".
                return unit.ChannelNumber(k) == "0" ? std::string("__") : unit.ChannelNumber(k);
            }));
        case 11: {
            // Entry 0 only fills the place, so beam values 1 to 4 index the table directly once
            // the range check has passed.
            static const char* const kGlyphs[] = {"", "   |", "   /", "   --", "   \\"};
            if (unit.FocusBeam < 1 || unit.FocusBeam > 4) return std::nullopt;
            return std::string(kGlyphs[unit.FocusBeam]);
        }
        case 12:
            return InstrumentColourText(unit, n);
        case 13:
            return present(FormatGoboColumn(unit));
        case 14:
            return present(unit.Accessory);
        case 15: {
            std::string text;
            for (int k = 1; k <= n; ++k) text += (k == 1 ? "" : " - ") + vb::Trim(unit.Purpose(k));
            return present(text);
        }
        case 16:
            return present(vb::Trim(unit.Note));
        case 17:
            if (unit.FocusEdge < 1 || unit.FocusEdge > 5) return std::nullopt;
            // Edge values 1 to 5 select the resource texts 2832 to 2836.
            return GetResourceText(2831 + unit.FocusEdge);
        case 20:
            return present(vb::Trim(unit.FocusNote));
        default:
            return std::nullopt;
    }
}

void PrintFocusSchedule(ReportCanvas& canvas) {
    // A fresh run for each call, so no group state carries over from an earlier printing.
    FocusRun(canvas).Render();
}
