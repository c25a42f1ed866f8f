/*
 * Lists the patched circuits dimmer by dimmer and closes each dimmer with its total watts and a
 * check against its capacity. Rows are gathered from the instruments, sorted by bus, dimmer and
 * circuit, and then drawn by a run object that carries the open dimmer's key, number and running
 * total. The sort has to come first, since a change of key is what ends a group. Row 0 of the list
 * is a blank that gathering, sorting and drawing all agree to pass over.
 */
#include "reports/dimmerload.h"

#include <algorithm>
#include <cstdio>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_patch.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sort_shell.h"
#include "platform/strings/resourcestrings.h"
#include "reports/reportcanvas.h"
#include "reports/reportfurniture.h"
#include "reports/schedulecells.h"
#include "reports/schedulerun.h"

namespace {

// The load of one circuit, kept unrounded as text: one 575 W lamp on two circuits gives "287.5". A
// lamp that is not in the table, or counts that are not positive, give "0", which Row leaves blank
// on the page.
std::string LoadText(const FixtureType& type) {
    for (int32_t l = 1; l <= Lamps.UBound(); ++l) {
        const LampType& lamp = Lamps(l);
        if (lamp.Code != type.Lamp) continue;
        if (lamp.Wattage > 0 && type.NumLamps > 0 && type.NumCircuits > 0) {
            char text[40];
            std::snprintf(text, sizeof text, "%.15g",
                          static_cast<double>(type.NumLamps) / type.NumCircuits * lamp.Wattage);
            return text;
        }
        return "0";
    }
    return "0";
}

// Digits beyond the seventh are rounded away, so 1234567.8 becomes "1234568". From ten million on,
// the format switches to an exponent.
std::string Significant7(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.7g", value);
    return text;
}

}  // namespace

std::vector<DimmerLoadRow> GatherDimmerLoadRows(bool exported) {
    // Starts with the blank row 0, so the first circuit is row 1 and a plot with nothing patched
    // still gives a list of size 1.
    std::vector<DimmerLoadRow> rows(1);
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const FixtureType* type = FixtureTypeOf(unit);
        if (!type) continue;
        const LightingPosition* position = unit.HolderNumber != 0 ? PositionOf(unit) : nullptr;
        // Without a holder the page shows the instrument's own position text and the export shows
        // nothing. With a holder both show the position's name, or nothing if it is not found.
        const std::string location = unit.HolderNumber == 0 ? (exported ? "" : unit.Position)
                                     : position             ? vb::Trim(position->Name)
                                                            : std::string();
        const std::string watts = LoadText(*type);
        // The cap keeps k within kInstrumentCircuits, whatever number the fixture type states.
        const int circuits = std::min<int>(type->NumCircuits, kInstrumentCircuits);
        for (int k = 1; k <= circuits; ++k) {
            if (unit.DimmerNumber(k) <= 0) continue;
            DimmerLoadRow row;
            row.DimmerText = std::to_string(unit.DimmerNumber(k));
            // Pads to three places: 5 becomes "  5" and 45 becomes " 45". The length test also
            // keeps the unsigned subtraction from wrapping for numbers of four digits or more.
            if (row.DimmerText.size() < 3) row.DimmerText.insert(0, 3 - row.DimmerText.size(), ' ');
            const std::string& bus = unit.DMXUniverse(k);
            // Blank and bus 1 both leave the prefix empty, so their circuits fall into the same
            // dimmer group.
            if (!bus.empty() && vb::Val(bus) >= 2) row.BusPrefix = bus + ".";
            row.CircuitText = unit.CircuitNumber(k);
            row.LampCode = type->Lamp;
            row.WattsText = watts;
            row.UnitText = unit.Number;
            row.TypeText = FixtureTypeText(type);
            row.LocationText = location;
            row.PurposeText = unit.Purpose(k);
            row.NoteText = unit.Note;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

void DimLoadSort(std::vector<DimmerLoadRow>& rows) {
    const auto before = [](const DimmerLoadRow& a, const DimmerLoadRow& b) {
        // An empty prefix stands for bus 1. It is given the dot as well, so that cutting the last
        // character below works for both forms.
        const std::string busA = a.BusPrefix.empty() ? "1." : a.BusPrefix;
        const std::string busB = b.BusPrefix.empty() ? "1." : b.BusPrefix;
        if (const int c = CompareNumberTexts(busA.substr(0, busA.size() - 1),
                                             busB.substr(0, busB.size() - 1)))
            return c < 0;
        if (const int c = CompareNumberTexts(vb::Trim(a.DimmerText), vb::Trim(b.DimmerText)))
            return c < 0;
        return CompareNumberTexts(vb::Trim(a.CircuitText), vb::Trim(b.CircuitText)) < 0;
    };
    // The Shell sort of the program's tables over rows 1 to n: rows of equal keys end in the
    // order its passes leave them, which is not always the order they were gathered in.
    const auto row = [&](int32_t k) -> DimmerLoadRow& { return rows[static_cast<size_t>(k)]; };
    try {
        // Sorts rows 1 to size - 1 and leaves the blank row 0 in place. The arguments go to before
        // in reverse, so the test answers whether a belongs behind b.
        ShellSortRecords(
            row, static_cast<int32_t>(rows.size()) - 1,
            [&](const DimmerLoadRow& a, const DimmerLoadRow& b) { return before(b, a); });
    } catch (const std::exception& e) {
        ReportSortFailure(
            FailureDescription(e),
            {"An error was encountered in the Dimmer Loading Sort Function.",
             "The attributes of either an Instrument or Dimmer are no longer valid."});
    }
}

// Narrows to float before formatting and drops the zero in front of the decimal point: 0.5 gives
// ".5" and -0.5 gives "-.5". A plain 0 stays "0".
std::string DimmerTotalText(double watts) {
    std::string text = Significant7(static_cast<float>(watts));
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

namespace {

// Render opens and closes the groups, Row adds to the total, and CloseGroup prints the total and
// clears it for the next dimmer.
class DimmerLoadRun {
  public:
    explicit DimmerLoadRun(ReportCanvas& canvas) : run_(canvas, 4), c_(canvas) {
        // The totals and their notes stand under the watts column, where it stands in the band
        // even when it is hidden.
        wattsX_ = run_.columns().Place(5);
    }

    void Render() {
        std::vector<DimmerLoadRow> rows = GatherDimmerLoadRows();
        DimLoadSort(rows);
        ResumeNextStep([&] {
            run_.Start(3063);
            c_.NewLine();
            Band();
        });
        for (size_t r = 1; r < rows.size(); ++r) {
            const DimmerLoadRow& row = rows[r];
            // The bus is part of the key, so dimmer 5 on bus 1 and dimmer 5 on bus 2 are totalled
            // apart.
            const std::string key = row.BusPrefix + vb::Trim(row.DimmerText);
            // The first row opens its group here; otherwise it would differ from the empty key and
            // print a total before any circuit.
            if (r == 1) {
                key_ = key;
                dimmer_ = static_cast<int32_t>(vb::Val(row.DimmerText));
            }
            if (key != key_) {
                // Closes the old group before key_ and dimmer_ move on, because the capacity test
                // still needs the old dimmer's number.
                ResumeNextStep([&] { CloseGroup(true); });
                key_ = key;
                dimmer_ = static_cast<int32_t>(vb::Val(row.DimmerText));
            }
            ResumeNextStep([&] { Row(row); });
        }
        // No further key follows the last group, so it is closed here. With no circuits at all
        // this prints a total of 0, and CapacityNote adds nothing.
        ResumeNextStep([&] { CloseGroup(false); });
        ResumeNextStep([&] {
            c_.SetFontSize(REPORTFONTSIZEBODY);
            c_.NewLine();
            c_.SetFontBold(false);
            c_.SetCurrentX(run_.x0());
            c_.Print("Note: Dimmer column format is  (DMXBUS).(Dimmer)");
            c_.SetFontBold(true);
            c_.NewLine();
            c_.SetCurrentX(run_.x0());
            c_.Print(GetResourceText(608));
        });
        run_.End();
    }

  private:
    // The column header band; on paper with a black line under it.
    void Band() {
        PrintColumnHeaders(4, false, c_);
        if (run_.printer()) Rule();
    }
    void Rule() {
        c_.SetForeColor(kRuleBlack);
        c_.Line(run_.x0(), c_.CurrentY(), run_.RightEdge(), c_.CurrentY());
        c_.SetCurrentX(c_.ScaleLeft());
    }
    // On paper, a new page headed by its page line and the band when less than half an inch
    // is left.
    void PageTest() {
        if (!run_.NoRoomFor(c_.FromTwips(750))) return;
        run_.NewPageWithNumber();
        Band();
    }

    void Row(const DimmerLoadRow& row) {
        PageTest();
        const float top = c_.CurrentY();
        // Adds up the watts text, so a row whose watts cell stays blank adds 0.
        total_ += vb::Val(row.WattsText);
        const std::string circuit = row.CircuitText;
        run_.Cell(9, top, row.BusPrefix + vb::Trim(row.DimmerText), CellKind::Value);
        // A single character prints just when it reads as a number above 0, so "0" leaves the cell
        // empty; longer texts print as they are.
        if (circuit.size() > 1 || vb::Val(circuit) > 0) run_.Cell(8, top, circuit, CellKind::Value);
        if (vb::Val(row.WattsText) > 0) run_.Cell(5, top, row.WattsText, CellKind::Value);
        run_.Cell(2, top, vb::Trim(row.UnitText), CellKind::Value);
        run_.Cell(3, top, row.TypeText, CellKind::TypeName);
        run_.Cell(1, top, row.LocationText, CellKind::Words);
        run_.Cell(4, top, row.LampCode, CellKind::Words);
        run_.Cell(15, top, row.PurposeText, CellKind::Words);
        run_.Cell(16, top, row.NoteText, CellKind::Words);
        c_.NewLine();
    }

    void AtWatts(const std::string& text) {
        c_.SetCurrentX(wattsX_);
        c_.Print(text);
    }

    // The total of the dimmer just listed and its test against the dimmer's capacity.
    void CloseGroup(bool within) {
        // The room is tested again before each part, so the total, its note and the closing rule
        // may each start a new page.
        PageTest();
        c_.NewLine();
        AtWatts(DimmerTotalText(total_) +
                (within ? "  Watts   Total Load   " : "  Watts   Total Load "));
        PageTest();
        // A test that cannot be made prints neither note, and the dimmer still closes.
        ResumeNextStep([&] { CapacityNote(); });
        PageTest();
        Rule();
        // Cleared after CapacityNote, which still reads the total.
        total_ = 0;
    }

    void CapacityNote() {
        if (dimmer_ <= 0) return;  // nothing was patched: no dimmer to test
        // The dimmer's number is its index in the table, so this must be ruled out before the load
        // is looked up.
        if (dimmer_ > Dimmers.UBound()) {
            AtWatts("Dimmer Load Capabilities not defined");
        } else if (static_cast<double>(Dimmers(dimmer_).Load) - total_ < 0) {
            // A total equal to the capacity is not an overload. With a load of 2400 and a total of
            // 2587.5, the note says 187.5 watts.
            c_.SetFontBold(true);
            AtWatts("OVERLOADED BY  " + Significant7(total_ - Dimmers(dimmer_).Load) + "  Watts");
            c_.SetFontBold(false);
        }
    }

    ScheduleRun run_;
    ReportCanvas& c_;
    float wattsX_ = 0;
    std::string key_;
    int32_t dimmer_ = 0;
    double total_ = 0;
};

}  // namespace

void PrintDimmerLoad(ReportCanvas& canvas) {
    DimmerLoadRun(canvas).Render();
}
