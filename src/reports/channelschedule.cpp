#include "reports/channelschedule.h"

#include <algorithm>
#include <cmath>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/accessorykinds.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sort_instruments.h"
#include "platform/strings/resourcestrings.h"
#include "reports/gobotexts.h"
#include "reports/reportcanvas.h"
#include "reports/reportdefs.h"
#include "reports/reportfurniture.h"
#include "reports/schedulecells.h"

namespace {

// The row of accessory slot 1 to 15 that names it in the accessory table.
int16_t AccessoryKindRow(int slot) {
    if (slot == 1) return 14;
    if (slot == 2) return 27;
    if (slot == 3) return 28;
    if (slot == 4) return 26;
    return slot >= 5 && slot <= 15 ? static_cast<int16_t>(24 + slot) : 0;
}

std::string LocationOf(const Instrument& unit) {
    if (unit.HolderNumber == 0) return unit.Position;
    const LightingPosition* position = PositionOf(unit);
    return position ? vb::Trim(position->Name) : std::string();
}

int32_t MainRowWatts(const Instrument& unit, const FixtureType& type) {
    if (unit.Automated != 0) return type.FxWattage;
    for (int32_t l = 1; l <= Lamps.UBound(); ++l) {
        const LampType& lamp = Lamps(l);
        if (lamp.Code != type.Lamp) continue;
        if (lamp.Wattage > 0 && type.NumLamps > 0 && type.NumCircuits > 0)
            return static_cast<int32_t>(std::nearbyint(static_cast<double>(type.NumLamps) /
                                                       type.NumCircuits * lamp.Wattage));
        return 0;
    }
    return 0;
}

// The range of an automated fixture's DMX addresses: "101-116" on the page, "101 > 116" in the
// export.
std::string AddressRange(const Instrument& unit, const FixtureType& type, ScheduleRowForm form) {
    return std::to_string(unit.DMXAssign) + (form.exported ? " > " : "-") +
           std::to_string(unit.DMXAssign + type.NumDMXCh - 1);
}

std::string ChannelCellText(const std::string& channel, ScheduleRowForm form) {
    return form.exported ? AlignedChannelText(channel) : channel;
}

void AppendAccessoryRows(const Instrument& unit, bool suppress, ScheduleRowForm form,
                         std::vector<ScheduleRow>& rows) {
    for (int slot = 1; slot <= 15; ++slot) {
        if (!AccessorySlotSelected(unit.Accessory, slot)) continue;
        const DmxAccessoryPatch& patch = unit.AccessoryPatches(slot);
        const std::string channel = vb::Trim(patch.StartChan);
        if (suppress && channel.empty()) continue;
        ScheduleRow row;
        row.ChannelText = ChannelCellText(channel, form);
        int32_t address = 0;
        row.DimmerText =
            WholeNumberText(patch.DMXAddr, address) && address <= 0 ? std::string() : patch.DMXAddr;
        if (NumDMXBus >= 2) row.UniverseText = patch.Bus.empty() ? "1" : patch.Bus;
        row.CircuitText = patch.Circuit;
        row.TypeText = patch.Name;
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

constexpr uint32_t kBlack = 0;

class ChannelRun {
  public:
    ChannelRun(ReportCanvas& canvas) : c_(canvas), columns_(LayoutColumns(3, canvas)) {
        if (c_.IsPrinter()) pageHeight_ = c_.ScaleHeight();
    }

    void Render(bool suppress) {
        std::vector<ScheduleRow> rows = FillChannelScheduleRows(suppress);
        ChannelSort(rows);
        ResumeNextStep([&] { Opening(); });
        std::string previous = "0";
        for (const ScheduleRow& row : rows) ResumeNextStep([&] { Row(row, previous); });
        ResumeNextStep([&] { Closing(); });
    }

  private:
    float Margin() const { return columns_.margin; }

    void Rule() {
        const float right = c_.ScaleLeft() + c_.ScaleWidth() - (c_.IsPrinter() ? Margin() : 0.0f);
        c_.SetForeColor(kBlack);
        const float y = c_.CurrentY();
        c_.Line(Margin(), y, right, y);
        c_.SetCurrentX(c_.ScaleLeft());
    }

    void Opening() {
        if (c_.IsPrinter()) {
            c_.SetFontTransparent(true);
            PrintReportHeader(c_, 3);
        }
        c_.SetFontSize(REPORTFONTSIZETITLE);
        c_.SetFontBold(true);
        c_.NewLine();
        c_.SetCurrentX(Margin());
        c_.Print(GetResourceText(3061));
        c_.NewLine();
        c_.SetFontBold(false);
        PrintColumnHeaders(3, false, c_);
        c_.SetFontSize(REPORTFONTSIZEBODY);
    }

    bool NoRoomFor(float twips) const {
        return c_.IsPrinter() && c_.CurrentY() + twips >= pageHeight_;
    }

    // A new page headed by the page line and the band; the first form adds an empty line and a
    // rule under the band.
    void Continue(bool first) {
        c_.NewPage();
        c_.SetFontTransparent(true);
        c_.SetFontSize(REPORTFONTSIZEBODY);
        c_.SetFontName(FONTREPORT);
        c_.NewLine();
        c_.SetCurrentX(Margin());
        c_.Print(GetResourceText(3205) + " " + std::to_string(c_.Page()));
        c_.NewLine();
        c_.NewLine();
        PrintColumnHeaders(3, false, c_);
        if (first) {
            c_.NewLine();
            Rule();
        }
    }

    void ChannelCell(const std::string& channel) {
        if (!columns_.Shown(10)) return;
        const float y = c_.CurrentY();
        c_.SetCurrentX(columns_.Left(10));
        c_.Print(channel, false);
        c_.SetCurrentY(y);
    }

    void Row(const ScheduleRow& row, std::string& previous) {
        if (NoRoomFor(700)) Continue(true);
        const std::string channel = vb::Trim(row.ChannelText);
        if (channel == "0") return;
        if (NoRoomFor(1000)) {
            Continue(false);
            Rule();
            ChannelCell(channel);
        } else if (channel != previous || channel.empty()) {
            Rule();
            ChannelCell(channel);
        }
        previous = channel;
        const float top = c_.CurrentY();
        auto cell = [&](int index, const std::string& text) {
            if (!columns_.Shown(index) || text.empty()) return;
            ResumeNextStep([&] {
                c_.SetCurrentY(top);
                c_.SetCurrentX(columns_.Left(index));
                c_.Print(text, false);
            });
        };
        std::string dimmer = row.DimmerText;
        if (NumDMXBus >= 2 && !dimmer.empty()) dimmer = row.UniverseText + "." + dimmer;
        if (vb::Trim(dimmer) != "0") cell(9, dimmer);
        cell(8, row.CircuitText);
        cell(11, row.GroupText);
        cell(3, row.TypeText);
        cell(2, vb::Trim(row.UnitText + row.UnitSuffix));
        cell(1, row.LocationText);
        cell(4, row.LampText);
        cell(5, row.Watts > 0 ? std::to_string(row.Watts) : std::string());
        cell(12, row.ColorText);
        cell(13, row.GoboText);
        cell(15, row.PurposeText);
        cell(16, row.NotesText);
        c_.SetCurrentY(top);
        c_.NewLine();
    }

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
    ScheduleColumns columns_;
    float pageHeight_ = 0;
};

}  // namespace

std::vector<ScheduleRow> FillChannelScheduleRows(bool suppress, ScheduleRowForm form) {
    std::vector<ScheduleRow> rows;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const FixtureType* type = FixtureTypeOf(unit);
        if (!type) continue;
        const int circuits = std::min<int>(type->NumCircuits, 12);
        for (int k = 1; k <= circuits; ++k) {
            const std::string& channel = unit.ChannelNumber(k);
            if (!(suppress && vb::Trim(channel).empty())) {
                ScheduleRow row;
                row.ChannelText = ChannelCellText(channel, form);
                row.LocationText = LocationOf(unit);
                row.UnitText = unit.Number;
                if (type->NumCircuits > 1)
                    row.UnitSuffix = "-" + std::string(1, static_cast<char>('A' + k - 1));
                if (NumDMXBus >= 2)
                    row.UniverseText = unit.DMXUniverse(k).empty() ? "1" : unit.DMXUniverse(k);
                if (unit.DimmerNumber(k) != 0)
                    row.DimmerText = std::to_string(unit.DimmerNumber(k));
                row.CircuitText = unit.CircuitNumber(k);
                row.GroupText = GroupText(unit, k);
                row.PurposeText = unit.Purpose(k);
                row.NotesText = unit.Note;
                row.GoboText = FormatGoboColumn(unit);
                row.TypeText = vb::Trim(FixtureTypeText(type));
                row.LampText = type->Lamp;
                row.Watts = MainRowWatts(unit, *type);
                if (unit.Automated != 0)
                    row.DimmerText = DisplayPreferences(1).ShowDMXEndAddrRpt == 0
                                         ? AddressRange(unit, *type, form)
                                         : std::to_string(unit.DMXAssign);
                if (unit.Automated == 0 || unit.Automated == 3) row.ColorText = ColourText(unit, k);
                rows.push_back(std::move(row));
            }
            AppendAccessoryRows(unit, suppress, form, rows);
        }
    }
    return rows;
}

void ChannelSort(std::vector<ScheduleRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const ScheduleRow& a, const ScheduleRow& b) {
        for (auto key :
             {&ScheduleRow::ChannelText, &ScheduleRow::UniverseText, &ScheduleRow::DimmerText,
              &ScheduleRow::CircuitText, &ScheduleRow::UnitText}) {
            const int order = CompareNumberTexts(vb::Trim(a.*key), vb::Trim(b.*key));
            if (order != 0) return order < 0;
        }
        return false;
    });
}

void PrintChannelSchedule(ReportCanvas& canvas, bool suppressNoChannel) {
    ChannelRun(canvas).Render(suppressNoChannel);
}

namespace {

// "2." for bus 2 and above while the design has two or more buses; nothing for bus 1.
std::string GroupBusPrefix(const std::string& bus) {
    if (NumDMXBus < 2 || bus.empty() || vb::Val(bus) < 2) return {};
    return bus + ".";
}

class GroupRun {
  public:
    explicit GroupRun(ReportCanvas& canvas) : c_(canvas), columns_(LayoutColumns(18, canvas)) {
        if (c_.IsPrinter()) pageHeight_ = c_.ScaleHeight();
    }

    void Render() {
        std::vector<ScheduleRow> rows = FillGroupScheduleRows();
        GroupSort(rows);
        ResumeNextStep([&] { Opening(); });
        bool first = true;
        std::string previous;
        for (const ScheduleRow& row : rows) ResumeNextStep([&] { Row(row, previous, first); });
        ResumeNextStep([&] { Closing(); });
    }

  private:
    float Margin() const { return columns_.margin; }
    bool NoRoomFor(float twips) const {
        return c_.IsPrinter() && c_.CurrentY() + twips >= pageHeight_;
    }

    void Rule() {
        const float right = c_.ScaleLeft() + c_.ScaleWidth() - (c_.IsPrinter() ? Margin() : 0.0f);
        c_.SetForeColor(0);
        const float y = c_.CurrentY();
        c_.Line(Margin(), y, right, y);
        c_.SetCurrentX(c_.ScaleLeft());
    }

    void Opening() {
        if (c_.IsPrinter()) {
            c_.SetFontTransparent(true);
            PrintReportHeader(c_, 18);
        }
        c_.SetFontSize(REPORTFONTSIZETITLE);
        c_.SetFontBold(true);
        c_.NewLine();
        c_.SetCurrentX(Margin());
        c_.Print(GetResourceText(3043));
        c_.NewLine();
        c_.SetFontBold(false);
        PrintColumnHeaders(18, false, c_);
        c_.SetFontSize(REPORTFONTSIZEBODY);
    }

    void Continue() {
        c_.NewPage();
        c_.SetFontTransparent(true);
        c_.SetFontSize(REPORTFONTSIZEBODY);
        c_.SetFontName(FONTREPORT);
        c_.NewLine();
        c_.SetCurrentX(Margin());
        c_.Print(GetResourceText(3205) + " " + std::to_string(c_.Page()));
        c_.NewLine();
        c_.NewLine();
        PrintColumnHeaders(18, false, c_);
    }

    void GroupName(const std::string& group) {
        if (!columns_.Shown(11)) return;  // a hidden group column shows no name
        const float y = c_.CurrentY();
        c_.SetCurrentX(columns_.Left(11));
        c_.Print(group, false);
        c_.SetCurrentY(y);
    }

    void Row(const ScheduleRow& row, std::string& previous, bool& first) {
        if (NoRoomFor(1000)) {
            Continue();
            c_.NewLine();
            Rule();
        }
        const std::string group = vb::Trim(row.GroupText);
        if (NoRoomFor(1200)) {
            Continue();
            Rule();
            GroupName(group);
        } else if (first || group != previous) {
            Rule();
            GroupName(group);
        } else if (previous.empty()) {
            Rule();
        }
        first = false;
        previous = group;
        const float top = c_.CurrentY();
        auto cell = [&](int index, const std::string& text) {
            if (!columns_.Shown(index) || text.empty()) return;
            ResumeNextStep([&] {
                c_.SetCurrentY(top);
                c_.SetCurrentX(columns_.Left(index));
                c_.Print(text, false);
            });
        };
        cell(10, row.ChannelText);
        if (vb::Trim(row.DimmerText) != "0") cell(9, row.DimmerText);
        cell(8, row.CircuitText);
        cell(3, row.TypeText);
        cell(2, row.UnitText + row.UnitSuffix);
        cell(1, row.LocationText);
        cell(4, row.LampText);
        cell(5, row.Watts > 0 ? std::to_string(row.Watts) : std::string());
        cell(12, row.ColorText);
        cell(13, row.GoboText);
        cell(15, row.PurposeText);
        cell(16, row.NotesText);
        c_.SetCurrentY(top);
        c_.NewLine();
    }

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
    ScheduleColumns columns_;
    float pageHeight_ = 0;
};

}  // namespace

std::vector<ScheduleRow> FillGroupScheduleRows(ScheduleRowForm form) {
    std::vector<ScheduleRow> rows;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const FixtureType* type = FixtureTypeOf(unit);
        if (!type) continue;
        const int circuits = std::min<int>(type->NumCircuits, 12);
        for (int k = 1; k <= circuits; ++k) {
            ScheduleRow row;
            row.ChannelText = ChannelCellText(unit.ChannelNumber(k), form);
            row.LocationText = LocationOf(unit);
            row.UnitText = unit.Number;
            if (type->NumCircuits > 1)
                row.UnitSuffix = "-" + std::string(1, static_cast<char>('A' + k - 1));
            const std::string prefix = GroupBusPrefix(unit.DMXUniverse(k));
            row.DimmerText =
                prefix +
                (unit.DimmerNumber(k) != 0 ? std::to_string(unit.DimmerNumber(k)) : std::string());
            row.CircuitText = unit.CircuitNumber(k);
            row.GroupText = GroupText(unit, k);
            row.PurposeText = unit.Purpose(k);
            row.NotesText = unit.Note;
            row.GoboText = FormatGoboColumn(unit);
            row.TypeText = FixtureTypeText(type);
            row.LampText = type->Lamp;
            Instrument conventional = unit;
            conventional.Automated = 0;  // the lamp rule for every instrument
            row.Watts = MainRowWatts(conventional, *type);
            if (unit.Automated != 0) {
                row.DimmerText =
                    GroupBusPrefix(unit.DMXUniverse(1)) + AddressRange(unit, *type, form);
            } else {
                row.ColorText = ColourText(unit, k);
            }
            const std::string unitText = row.UnitText, location = row.LocationText;
            rows.push_back(std::move(row));
            for (int slot = 1; slot <= 15; ++slot) {
                if (!AccessorySlotSelected(unit.Accessory, slot)) continue;
                const DmxAccessoryPatch& patch = unit.AccessoryPatches(slot);
                ScheduleRow accessory;
                accessory.ChannelText = ChannelCellText(vb::Trim(patch.StartChan), form);
                if (vb::Val(patch.DMXAddr) > 0)
                    accessory.DimmerText = GroupBusPrefix(patch.Bus) + patch.DMXAddr;
                accessory.CircuitText = patch.Circuit;
                if (AccessoryKindRow(slot) > 0)
                    accessory.TypeText = AccessoryKinds(AccessoryKindRow(slot)).Name;
                accessory.UnitText = unitText;
                accessory.LocationText = location;
                rows.push_back(std::move(accessory));
            }
        }
    }
    return rows;
}

void GroupSort(std::vector<ScheduleRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const ScheduleRow& a, const ScheduleRow& b) {
        for (auto key :
             {&ScheduleRow::GroupText, &ScheduleRow::ChannelText, &ScheduleRow::DimmerText,
              &ScheduleRow::CircuitText, &ScheduleRow::UnitText}) {
            const int order = CompareNumberTexts(vb::Trim(a.*key), vb::Trim(b.*key));
            if (order != 0) return order < 0;
        }
        return false;
    });
}

void PrintGroupSchedule(ReportCanvas& canvas) {
    GroupRun(canvas).Render();
}
