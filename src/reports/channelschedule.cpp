/*
 * Turns circuits and DMX accessories into rows of ready-made text, sorts them and draws them as
 * two banded lists, one by channel and one by control group. Each list goes through the same
 * stages: a fill function makes the rows, a stable sort orders them, and a run object draws the
 * opening, the rows and the closing lines. The sort must come before drawing, because a row is
 * compared with just the one before it to decide whether a rule and a new name are due. The runs
 * share the canvas cursor, so a row notes its top before its cells move it. Drawing is split into
 * ResumeNextStep steps, so that one failing step leaves the later ones to run.
 */
#include "reports/channelschedule.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/accessorykinds.h"
#include "model/gobotexts.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sort_instruments.h"
#include "platform/strings/resourcestrings.h"
#include "reports/reportcanvas.h"
#include "reports/reportdefs.h"
#include "reports/reportfurniture.h"
#include "reports/schedulecells.h"

namespace {

// The row of accessory slot 1 to 15 that names it in the accessory table.
int16_t AccessoryKindRow(int slot) {
    // Slots 1 to 4 have rows out of sequence, while slots 5 to 15 follow on as rows 29 to 39.
    // Other slots give 0, which the callers test for before they index the table.
    if (slot == 1) return 14;
    if (slot == 2) return 27;
    if (slot == 3) return 28;
    if (slot == 4) return 26;
    return slot >= 5 && slot <= 15 ? static_cast<int16_t>(24 + slot) : 0;
}

// An instrument without a holder gives its own Position text untrimmed. One with a holder gives
// the trimmed name of that position, or an empty text when the lookup finds none.
std::string LocationOf(const Instrument& unit) {
    if (unit.HolderNumber == 0) return unit.Position;
    const LightingPosition* position = PositionOf(unit);
    return position ? vb::Trim(position->Name) : std::string();
}

// The load of one circuit, not of the whole fixture: 6 lamps of 1000 W on 3 circuits give 2000.
// Automated units take the type's FxWattage and skip the lamp table.
int32_t MainRowWatts(const Instrument& unit, const FixtureType& type) {
    if (unit.Automated != 0) return type.FxWattage;
    for (int32_t l = 1; l <= Lamps.UBound(); ++l) {
        const LampType& lamp = Lamps(l);
        if (lamp.Code != type.Lamp) continue;
        // The test on NumCircuits also guards the division. In the default rounding mode nearbyint
        // takes halves to the even number, so 287.5 becomes 288 and 288.5 becomes 288 too.
        if (lamp.Wattage > 0 && type.NumLamps > 0 && type.NumCircuits > 0)
            return static_cast<int32_t>(std::nearbyint(static_cast<double>(type.NumLamps) /
                                                       type.NumCircuits * lamp.Wattage));
        // The first lamp with the matching code decides, even when its figures are unusable; the
        // search does not go on to a duplicate code.
        return 0;
    }
    return 0;
}

// The range of an automated fixture's DMX addresses: "101-116" on the page, "101 > 116" in the
// export.
std::string AddressRange(const Instrument& unit, const FixtureType& type, ScheduleRowForm form) {
    // The last address counts the first one in, hence the - 1: start 101 with 16 channels ends at
    // 116.
    return std::to_string(unit.DMXAssign) + (form.exported ? " > " : "-") +
           std::to_string(unit.DMXAssign + type.NumDMXCh - 1);
}

// Padding for the export does not disturb the order of the rows, since ChannelSort trims its keys.
std::string ChannelCellText(const std::string& channel, ScheduleRowForm form) {
    return form.exported ? AlignedChannelText(channel) : channel;
}

// Appends one row for each selected slot, in slot order, behind the rows already there. The texts
// come from the slot's own patch; location and gobo text come from the instrument.
void AppendAccessoryRows(const Instrument& unit, bool suppress, ScheduleRowForm form,
                         std::vector<ScheduleRow>& rows) {
    for (int slot = 1; slot <= 15; ++slot) {
        if (!AccessorySlotSelected(unit.Accessory, slot)) continue;
        const DmxAccessoryPatch& patch = unit.AccessoryPatches(slot);
        const std::string channel = vb::Trim(patch.StartChan);
        // The blank test looks at the accessory's own channel, so an accessory with a channel
        // stays listed when its instrument has none.
        if (suppress && channel.empty()) continue;
        ScheduleRow row;
        row.ChannelText = ChannelCellText(channel, form);
        // A text that reads as a whole number of 0 or less leaves the cell blank; one that does
        // not read as a whole number is passed on as written.
        int32_t address = 0;
        row.DimmerText =
            WholeNumberText(patch.DMXAddr, address) && address <= 0 ? std::string() : patch.DMXAddr;
        // With several buses a blank bus counts as bus 1, so such rows sort and print with those
        // that name it.
        if (NumDMXBus >= 2) row.UniverseText = patch.Bus.empty() ? "1" : patch.Bus;
        row.CircuitText = patch.Circuit;
        row.TypeText = patch.Name;
        // The kind's name stands in when the patch has no name of its own.
        if (row.TypeText.empty() && AccessoryKindRow(slot) > 0)
            row.TypeText = AccessoryKinds(AccessoryKindRow(slot)).Name;
        if (patch.Name.find("Gobo Rotator") != std::string::npos)
            row.GoboText = FormatGoboRotators(unit);
        row.LocationText = LocationOf(unit);
        row.UnitText = patch.Unit;
        row.PurposeText = patch.Purpose;
        rows.push_back(std::move(row));
    }
}

// What the channel and the group schedule share while they render: pages headed by the page
// line and the column band, a rule across the page, the name that opens a run of rows, the cells
// of a row and the closing lines.
class BandedScheduleRun {
  protected:
    // `nameColumn` shows the name that opens a run of rows (the channel or the group).
    BandedScheduleRun(ReportCanvas& canvas, int16_t report, int nameColumn)
        : c_(canvas),
          report_(report),
          nameColumn_(nameColumn),
          columns_(LayoutColumns(report, canvas)) {
        // Off the printer the height stays 0, which does no harm because NoRoomFor tests for the
        // printer before it reads it.
        if (c_.IsPrinter()) pageHeight_ = c_.ScaleHeight();
    }

    float Margin() const { return columns_.margin; }

    // Gives false off the printer, so a screen report runs on without page breaks. Reaching the
    // page height exactly counts as full.
    bool NoRoomFor(float twips) const {
        return c_.IsPrinter() && c_.CurrentY() + twips >= pageHeight_;
    }

    // On paper the rule stops one margin short of the right edge; elsewhere it runs to the edge.
    // Afterwards the cursor's x is back at the left.
    void Rule() {
        const float right = c_.ScaleLeft() + c_.ScaleWidth() - (c_.IsPrinter() ? Margin() : 0.0f);
        c_.SetForeColor(0);
        const float y = c_.CurrentY();
        c_.Line(Margin(), y, right, y);
        c_.SetCurrentX(c_.ScaleLeft());
    }

    // The page header belongs to paper alone, while the title and the column band appear on both
    // kinds of canvas. Bold is off and the body size is set at the end, which the rows that follow
    // rely on.
    void Opening(int32_t titleId) {
        if (c_.IsPrinter()) {
            c_.SetFontTransparent(true);
            PrintReportHeader(c_, report_);
        }
        c_.SetFontSize(REPORTFONTSIZETITLE);
        c_.SetFontBold(true);
        c_.NewLine();
        c_.SetCurrentX(Margin());
        c_.Print(GetResourceText(titleId));
        c_.NewLine();
        c_.SetFontBold(false);
        PrintColumnHeaders(report_, false, c_);
        c_.SetFontSize(REPORTFONTSIZEBODY);
    }

    // A new page headed by the page line and the band.
    void Continue() {
        // Transparency, size and font name are set again after the page change instead of counting
        // on what NewPage leaves behind. The page number is read after it too, so it is that of
        // the new page.
        c_.NewPage();
        c_.SetFontTransparent(true);
        c_.SetFontSize(REPORTFONTSIZEBODY);
        c_.SetFontName(FONTREPORT);
        c_.NewLine();
        c_.SetCurrentX(Margin());
        c_.Print(GetResourceText(3205) + " " + std::to_string(c_.Page()));
        c_.NewLine();
        c_.NewLine();
        PrintColumnHeaders(report_, false, c_);
    }

    // A new page whose band has an empty line and a rule under it.
    void ContinueWithRule() {
        Continue();
        c_.NewLine();
        Rule();
    }

    // The name that opens a run of rows, on the current line; a hidden column shows none.
    void NameCell(const std::string& name, CellKind kind) {
        // The line's y is put back after printing, so that the row's other cells land beside the
        // name.
        const float y = c_.CurrentY();
        PrintCell(c_, columns_, nameColumn_, y, name, kind);
        c_.SetCurrentY(y);
    }

    // A cell's text at its column on the row's line, inside the column (PrintCell); a failing
    // cell leaves the others.
    void Cell(float top, int index, const std::string& text, CellKind kind) {
        ResumeNextStep([&] { PrintCell(c_, columns_, index, top, text, kind); });
    }

    // The cells from the type column on, which both schedules print alike, and the row's end.
    void TrailingCells(float top, const ScheduleRow& row) {
        Cell(top, 4, row.LampText, CellKind::Words);
        // Zero watts leave the cell blank, as for accessory rows or a lamp that is not in the
        // table.
        Cell(top, 5, row.Watts > 0 ? std::to_string(row.Watts) : std::string(), CellKind::Value);
        Cell(top, 12, row.ColorText, CellKind::Value);
        Cell(top, 13, row.GoboText, CellKind::Words);
        Cell(top, 15, row.PurposeText, CellKind::Words);
        Cell(top, 16, row.NotesText, CellKind::Words);
        // Going back to the row's top before the line feed makes the advance independent of where
        // the cells left the cursor.
        c_.SetCurrentY(top);
        c_.NewLine();
    }

    // Has to come last, since on the printer it ends the document.
    void Closing() {
        Rule();
        c_.SetFontSize(REPORTFONTSIZEBODY);
        c_.NewLine();
        c_.SetFontBold(false);
        c_.SetCurrentX(Margin());
        c_.Print(GetResourceText(680));
        c_.SetCurrentX(Margin());
        c_.Print("Note: Gobo format is  gate/gate[rotator/rotator]");
        c_.SetFontBold(true);
        c_.NewLine();
        c_.SetCurrentX(Margin());
        c_.Print(GetResourceText(608));
        if (c_.IsPrinter()) c_.EndDoc();
    }

    ReportCanvas& c_;

  private:
    int16_t report_;
    int nameColumn_;
    ScheduleColumns columns_;
    float pageHeight_ = 0;
};

// The base is inherited privately, so Render is the one entry point for callers. Column 10, the
// channel, is the one that opens a run of rows.
class ChannelRun : BandedScheduleRun {
  public:
    explicit ChannelRun(ReportCanvas& canvas) : BandedScheduleRun(canvas, 3, 10) {}

    void Render(bool suppress) {
        std::vector<ScheduleRow> rows = FillChannelScheduleRows(suppress);
        ChannelSort(rows);
        ResumeNextStep([&] { Opening(3061); });
        // Row leaves out channel "0", so this start value cannot equal a channel that gets
        // printed, and the first printed row opens with a rule and its name.
        std::string previous = "0";
        for (const ScheduleRow& row : rows) ResumeNextStep([&] { Row(row, previous); });
        ResumeNextStep([&] { Closing(); });
    }

  private:
    void Row(const ScheduleRow& row, std::string& previous) {
        // Two limits apply in turn. On a page 15000 high, a row starting at 14100 passes the 700
        // test (14800) but not the 1000 test (15100), so it moves to a new page with its channel
        // printed again.
        if (NoRoomFor(700)) ContinueWithRule();
        const std::string channel = vb::Trim(row.ChannelText);
        // Returning before previous is updated means a skipped row does not break the run around
        // it.
        if (channel == "0") return;
        if (NoRoomFor(1000)) {
            Continue();
            Rule();
            NameCell(channel, CellKind::Value);
        } else if (channel != previous || channel.empty()) {
            // Rows without a channel are not treated as a run: each of them gets its own rule.
            Rule();
            NameCell(channel, CellKind::Value);
        }
        previous = channel;
        const float top = c_.CurrentY();
        std::string dimmer = row.DimmerText;
        // Bus 2 and dimmer 45 print as "2.45". An empty dimmer is left alone, so that a bus never
        // stands without a number.
        if (NumDMXBus >= 2 && !dimmer.empty()) dimmer = row.UniverseText + "." + dimmer;
        if (vb::Trim(dimmer) != "0") Cell(top, 9, dimmer, CellKind::Value);
        Cell(top, 8, row.CircuitText, CellKind::Value);
        Cell(top, 11, row.GroupText, CellKind::Words);
        Cell(top, 3, row.TypeText, CellKind::TypeName);
        Cell(top, 2, vb::Trim(row.UnitText + row.UnitSuffix), CellKind::Value);
        Cell(top, 1, row.LocationText, CellKind::Words);
        TrailingCells(top, row);
    }
};

}  // namespace

// Makes the rows in one pass over the circuits, with k counting from 1. Values kept per circuit
// are read with k, while number, note, type and lamp repeat on each circuit's row.
std::vector<ScheduleRow> FillChannelScheduleRows(bool suppress, ScheduleRowForm form) {
    std::vector<ScheduleRow> rows;
    ForEachTypedCircuit([&](const Instrument& unit, const FixtureType& type, int k) {
        const std::string& channel = unit.ChannelNumber(k);
        // The test covers the main row alone. The accessory rows are still added below and are
        // judged by their own channels.
        if (!(suppress && vb::Trim(channel).empty())) {
            ScheduleRow row;
            row.ChannelText = ChannelCellText(channel, form);
            row.LocationText = LocationOf(unit);
            row.UnitText = unit.Number;
            // Circuit 1 becomes "-A" and circuit 2 "-B"; a type with a single circuit gets no
            // suffix.
            if (type.NumCircuits > 1)
                row.UnitSuffix = "-" + std::string(1, static_cast<char>('A' + k - 1));
            if (NumDMXBus >= 2)
                row.UniverseText = unit.DMXUniverse(k).empty() ? "1" : unit.DMXUniverse(k);
            if (unit.DimmerNumber(k) != 0) row.DimmerText = std::to_string(unit.DimmerNumber(k));
            row.CircuitText = unit.CircuitNumber(k);
            row.GroupText = GroupText(unit, k);
            row.PurposeText = unit.Purpose(k);
            row.NotesText = unit.Note;
            row.GoboText = FormatGoboColumn(unit);
            row.TypeText = vb::Trim(FixtureTypeText(&type));
            row.LampText = type.Lamp;
            row.Watts = MainRowWatts(unit, type);
            // Replaces the dimmer set above, as an automated unit shows DMX addresses instead. A
            // setting of 0 gives the whole range, such as 101-116, and another value just the
            // start, 101.
            if (unit.Automated != 0)
                row.DimmerText = DisplayPreferences(1).ShowDMXEndAddrRpt == 0
                                     ? AddressRange(unit, type, form)
                                     : std::to_string(unit.DMXAssign);
            // Colour is filled in for Automated values 0 and 3; with other values the cell stays
            // empty.
            if (unit.Automated == 0 || unit.Automated == 3) row.ColorText = ColourText(unit, k);
            rows.push_back(std::move(row));
        }
        AppendAccessoryRows(unit, suppress, form, rows);
    });
    return rows;
}

// The keys are tried in turn and the first difference decides. Universe stands before dimmer, so
// dimmer 200 on bus 1 precedes dimmer 5 on bus 2 within a channel. Rows equal in all five keys
// keep the order they were filled in.
void ChannelSort(std::vector<ScheduleRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const ScheduleRow& a, const ScheduleRow& b) {
        for (auto key :
             {&ScheduleRow::ChannelText, &ScheduleRow::UniverseText, &ScheduleRow::DimmerText,
              &ScheduleRow::CircuitText, &ScheduleRow::UnitText}) {
            const int order = CompareNumberTexts(vb::Trim(a.*key), vb::Trim(b.*key));
            if (order != 0) return order < 0;
        }
        // Equal rows must answer false, because the standard sort requires a strict ordering.
        return false;
    });
}

void PrintChannelSchedule(ReportCanvas& canvas, bool suppressNoChannel) {
    ChannelRun(canvas).Render(suppressNoChannel);
}

namespace {

// "2." for bus 2 and above while the design has two or more buses; nothing for bus 1.
std::string GroupBusPrefix(const std::string& bus) {
    // Val turns the text into a number for the test, but the prefix keeps the bus as written.
    if (NumDMXBus < 2 || bus.empty() || vb::Val(bus) < 2) return {};
    return bus + ".";
}

// The dimmer texts arrive with their bus prefix from FillGroupScheduleRows, so unlike ChannelRun
// this class adds none.
class GroupRun : BandedScheduleRun {
  public:
    explicit GroupRun(ReportCanvas& canvas) : BandedScheduleRun(canvas, 18, 11) {}

    void Render() {
        std::vector<ScheduleRow> rows = FillGroupScheduleRows();
        GroupSort(rows);
        ResumeNextStep([&] { Opening(3043); });
        // An empty text is itself a possible group, so no start value of previous could mark the
        // first row; the flag does that.
        bool first = true;
        std::string previous;
        for (const ScheduleRow& row : rows) ResumeNextStep([&] { Row(row, previous, first); });
        ResumeNextStep([&] { Closing(); });
    }

  private:
    void Row(const ScheduleRow& row, std::string& previous, bool& first) {
        // The limits are wider than in the channel schedule. With a page height of 15000, a row at
        // 13900 passes the first test (14900) and fails the second (15100), so the group's name is
        // repeated on the next page.
        if (NoRoomFor(1000)) ContinueWithRule();
        const std::string group = vb::Trim(row.GroupText);
        if (NoRoomFor(1200)) {
            Continue();
            Rule();
            NameCell(group, CellKind::Words);
        } else if (first || group != previous) {
            Rule();
            NameCell(group, CellKind::Words);
        } else if (previous.empty()) {
            // Reached when this row and the one before both lack a group; such rows are set apart
            // by a rule each.
            Rule();
        }
        first = false;
        previous = group;
        const float top = c_.CurrentY();
        // The channel keeps the blanks that align it ("   5", "  12"), as the list is read by
        // channel within each group.
        Cell(top, 10, AlignedChannelText(row.ChannelText), CellKind::Value);
        if (vb::Trim(row.DimmerText) != "0") Cell(top, 9, row.DimmerText, CellKind::Value);
        Cell(top, 8, row.CircuitText, CellKind::Value);
        Cell(top, 3, row.TypeText, CellKind::TypeName);
        Cell(top, 2, row.UnitText + row.UnitSuffix, CellKind::Value);
        Cell(top, 1, row.LocationText, CellKind::Words);
        TrailingCells(top, row);
    }
};

}  // namespace

// Makes a row for each circuit, blank channels included, followed by the instrument's accessory
// rows.
std::vector<ScheduleRow> FillGroupScheduleRows(ScheduleRowForm form) {
    std::vector<ScheduleRow> rows;
    ForEachTypedCircuit([&](const Instrument& unit, const FixtureType& type, int k) {
        ScheduleRow row;
        row.ChannelText = ChannelCellText(unit.ChannelNumber(k), form);
        row.LocationText = LocationOf(unit);
        row.UnitText = unit.Number;
        if (type.NumCircuits > 1)
            row.UnitSuffix = "-" + std::string(1, static_cast<char>('A' + k - 1));
        // An automated unit takes the bus of circuit 1 here because its address text below is
        // prefixed with that same bus. The two must agree, or DimmerWithoutBus could not remove
        // the prefix for sorting.
        if (NumDMXBus >= 2) row.UniverseText = unit.DMXUniverse(unit.Automated != 0 ? 1 : k);
        const std::string prefix = GroupBusPrefix(unit.DMXUniverse(k));
        row.DimmerText = prefix + (unit.DimmerNumber(k) != 0 ? std::to_string(unit.DimmerNumber(k))
                                                             : std::string());
        row.CircuitText = unit.CircuitNumber(k);
        row.GroupText = GroupText(unit, k);
        row.PurposeText = unit.Purpose(k);
        row.NotesText = unit.Note;
        row.GoboText = FormatGoboColumn(unit);
        row.TypeText = FixtureTypeText(&type);
        row.LampText = type.Lamp;
        // MainRowWatts would answer FxWattage for an automated unit. Clearing the flag on a copy
        // leads it to the lamp table and leaves the instrument itself unchanged.
        Instrument conventional = unit;
        conventional.Automated = 0;  // the lamp rule for every instrument
        row.Watts = MainRowWatts(conventional, type);
        if (unit.Automated != 0) {
            row.DimmerText = GroupBusPrefix(unit.DMXUniverse(1)) + AddressRange(unit, type, form);
        } else {
            row.ColorText = ColourText(unit, k);
        }
        // Copied before the move below, after which the contents of the row's strings can no
        // longer be relied on.
        const std::string unitText = row.UnitText, location = row.LocationText;
        rows.push_back(std::move(row));
        for (int slot = 1; slot <= 15; ++slot) {
            if (!AccessorySlotSelected(unit.Accessory, slot)) continue;
            const DmxAccessoryPatch& patch = unit.AccessoryPatches(slot);
            // GroupText is not set, so GroupSort places accessory rows with the ungrouped ones and
            // not beneath their instrument.
            ScheduleRow accessory;
            accessory.ChannelText = ChannelCellText(vb::Trim(patch.StartChan), form);
            // An address that reads as 0 or less leaves the whole cell blank, its bus prefix
            // included.
            if (vb::Val(patch.DMXAddr) > 0)
                accessory.DimmerText = GroupBusPrefix(patch.Bus) + patch.DMXAddr;
            if (NumDMXBus >= 2) accessory.UniverseText = patch.Bus;
            accessory.CircuitText = patch.Circuit;
            if (AccessoryKindRow(slot) > 0)
                accessory.TypeText = AccessoryKinds(AccessoryKindRow(slot)).Name;
            accessory.UnitText = unitText;
            accessory.LocationText = location;
            rows.push_back(std::move(accessory));
        }
    });
    return rows;
}

namespace {

// A group row's dimmer or DMX address without the "2." of its bus.
std::string_view DimmerWithoutBus(const ScheduleRow& row) {
    // With bus "2", "2.101-116" becomes "101-116", while "245" stays whole because no dot follows
    // the bus. The size test keeps the look at that character in range. The result is a view into
    // the row's own text and must not outlive it.
    std::string_view dimmer = row.DimmerText;
    const std::string& bus = row.UniverseText;
    if (!bus.empty() && dimmer.size() > bus.size() && dimmer.substr(0, bus.size()) == bus &&
        dimmer[bus.size()] == '.')
        dimmer.remove_prefix(bus.size() + 1);
    return dimmer;
}

}  // namespace

// Later keys are consulted while the earlier ones tie. Taking the bus off the dimmer lets 2.9 and
// 2.10 compare as 9 and 10 instead of as decimals, which would put 2.10 first.
void GroupSort(std::vector<ScheduleRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const ScheduleRow& a, const ScheduleRow& b) {
        auto number = [](std::string_view x, std::string_view y) {
            return CompareNumberTexts(vb::Trim(std::string(x)), vb::Trim(std::string(y)));
        };
        int order = number(a.GroupText, b.GroupText);
        if (order == 0) order = number(a.ChannelText, b.ChannelText);
        if (order == 0) order = CompareBusTexts(a.UniverseText, b.UniverseText);
        if (order == 0) order = number(DimmerWithoutBus(a), DimmerWithoutBus(b));
        if (order == 0) order = number(a.CircuitText, b.CircuitText);
        if (order == 0) order = number(a.UnitText, b.UnitText);
        return order < 0;
    });
}

void PrintGroupSchedule(ReportCanvas& canvas) {
    GroupRun(canvas).Render();
}
