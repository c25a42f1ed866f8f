#include "reports/channelschedule.h"

#include <algorithm>
#include <cmath>

#include "attributes/accessorykinds.h"
#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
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

void AppendAccessoryRows(const Instrument& unit, bool suppress, std::vector<ScheduleRow>& rows) {
    for (int slot = 1; slot <= 15; ++slot) {
        if (!AccessorySlotSelected(unit.Accessory, slot)) continue;
        const DmxAccessoryPatch& patch = unit.AccessoryPatches(slot);
        const std::string channel = vb::Trim(patch.StartChan);
        if (suppress && channel.empty()) continue;
        ScheduleRow row;
        row.ChannelText = channel;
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

std::vector<ScheduleRow> FillChannelScheduleRows(bool suppress) {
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
                row.ChannelText = channel;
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
                if (unit.Automated != 0) {
                    row.DimmerText = std::to_string(unit.DMXAssign);
                    if (DisplayPreferences(1).ShowDMXEndAddrRpt == 0)
                        row.DimmerText += "-" + std::to_string(unit.DMXAssign + type->NumDMXCh - 1);
                }
                if (unit.Automated == 0 || unit.Automated == 3) row.ColorText = ColourText(unit, k);
                rows.push_back(std::move(row));
            }
            AppendAccessoryRows(unit, suppress, rows);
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
