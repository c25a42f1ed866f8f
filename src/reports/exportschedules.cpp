// The instrument, alternate instrument and focus schedules of the report text export. They list
// the instruments in the schedules' order (an index: the design keeps its own order), grouped by
// the name of their lighting position, and build their cells from the texts the printed
// schedules use, in the export's forms.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/gobotexts.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "platform/strings/resourcestrings.h"
#include "reports/exportblocks.h"
#include "reports/instschedule.h"
#include "reports/schedulecells.h"

void ExportOpenBlock(ExportRecords& out, std::string_view title) {
    out.BlankLine();
    out.Text(title).End();
    out.BlankLine();
}

void ExportAccessoryLegend(ExportRecords& out) {
    out.Text(GetResourceText(612)).End();
    out.EmptyTextLine();
    out.Record({GetResourceText(614), GetResourceText(2768)});
    out.EmptyTextLine();
    for (int row = 1; row <= kLastAccessoryKind && row <= AccessoryKinds.UBound(); ++row)
        out.Record({AccessoryKinds(row).Code, AccessoryKinds(row).Name});
}

namespace {

// A lighting position's name as the groups compare it: trimmed, in capitals; empty for row 0 or
// a number that names no position.
std::string GroupKey(int32_t position) {
    if (position <= 0 || position > LightingPositions.UBound()) return {};
    return vb::UCase(vb::Trim(LightingPositions(position).Name));
}

// The circuits an instrument's cells cover (none for a fixture type without circuits).
int CellCircuits(const Instrument& unit) {
    return std::max(0, ScheduleLineCount(unit));
}

// "<maker> <type> <model>" in full.
std::string FullTypeText(const FixtureType* type) {
    return type ? type->Manuf + " " + type->TypeMod + " " + type->Model : std::string();
}

// The wattage one circuit draws, in its shortest decimal form; empty when unknown.
std::string CircuitWatts(const FixtureType* type) {
    if (!type) return {};
    const LampType* lamp = LampOfType(*type);
    if (!lamp || lamp->Wattage <= 0 || type->NumLamps <= 0 || type->NumCircuits <= 0) return {};
    return vb::CStr(static_cast<double>(type->NumLamps) / type->NumCircuits * lamp->Wattage);
}

std::string WeightText(const FixtureType* type) {
    if (!type) return {};
    return vb::CStr(MeasureSystem == 1 ? type->WtI : type->WtM);
}

// The per-circuit texts joined with "-".
template <class F>
std::string Joined(int n, F&& part) {
    std::string text;
    for (int k = 1; k <= n; ++k) text += part(k) + (k < n ? "-" : "");
    return text;
}

// Circuits joined, a missing circuit of a fixture of several circuits shown as "___".
std::string CircuitsText(const Instrument& unit, int n) {
    return vb::Trim(Joined(n, [&](int k) {
        const std::string& circuit = unit.CircuitNumber(k);
        return n >= 2 && (circuit.empty() || circuit == "0") ? std::string("___") : circuit;
    }));
}

// The DMX range of an automated fixture, or the dimmers joined with "_" for an unpatched one.
std::string DimmersText(const Instrument& unit, const FixtureType* type, int n) {
    std::string text =
        unit.Automated != 0 ? AutomatedAddressText(unit, type) : Joined(n, [&](int k) {
            const int16_t dimmer = unit.DimmerNumber(k);
            return (NumDMXBus > 1 ? unit.DMXUniverse(k) + "." : std::string()) +
                   (dimmer == 0 ? std::string("_") : std::to_string(dimmer));
        });
    text = vb::Trim(text);
    return text == "0" ? std::string() : text;
}

std::string ChannelsText(const Instrument& unit, int n) {
    if (unit.Automated != 0) return unit.ChannelNumber(1);
    return Joined(n, [&](int k) {
        return unit.ChannelNumber(k) == "0" ? std::string("___") : unit.ChannelNumber(k);
    });
}

std::string GroupsText(const Instrument& unit, int n) {
    std::string text;
    for (int k = 1; k <= n; ++k) {
        const std::string name = GroupText(unit, k);
        const int16_t group = unit.GroupNumber(k);
        if (group >= 1 && group <= GroupNames.UBound()) text += name + (k < n ? "-" : "");
    }
    return text;
}

// The colours of all twelve colour slots joined by blanks, the "no colour" text only for the
// instrument's own circuits; the colour scroller's patch alone when a slot without colour has
// the scroller.
std::string ColoursText(const Instrument& unit, int n) {
    std::string text;
    for (int k = 1; k <= 12; ++k) {
        bool scroller = false;
        std::string part = ColourText(unit, k, &scroller);
        if (scroller) return part;
        const std::string gel = vb::Trim(unit.GelNumber(k));
        if ((gel.empty() || gel == "0") && k > std::max(n, 1)) part.clear();
        text = vb::Trim(text + " " + part);
    }
    return text;
}

std::string PurposesText(const Instrument& unit, int n) {
    std::string text;
    for (int k = 1; k <= n; ++k) text += (k == 1 ? "" : " - ") + vb::Trim(unit.Purpose(k));
    return vb::Trim(text);
}

std::string LocationLine(const Instrument& unit) {
    if (unit.HolderNumber == 0) return "Location: " + unit.Position;
    const LightingPosition* position = PositionOf(unit);
    return "Location: " + (position ? position->Name : std::string());
}

// The grouping the three schedules share: a header before the first instrument on no position,
// and a "Location: " line with the header when the position's name changes.
class PositionGroups {
  public:
    explicit PositionGroups(ExportRecords& out) : out_(out) {}

    template <class Header>
    void Unhung(const Instrument& unit, Header&& header) {
        if (unit.HolderNumber != 0 || unhungHeader_) return;
        unhungHeader_ = true;
        out_.BlankLine();
        header();
    }

    template <class Header>
    void Change(const Instrument& unit, Header&& header) {
        if (GroupKey(group_) == GroupKey(unit.HolderNumber)) return;
        group_ = unit.HolderNumber;
        out_.BlankLine();
        out_.Text(LocationLine(unit)).End();
        header();
    }

  private:
    ExportRecords& out_;
    int32_t group_ = 0;
    bool unhungHeader_ = false;
};

// The closing notes of the instrument schedules; the focus schedule adds the distance note.
void CloseInstrumentBlock(ExportRecords& out, bool distanceNote) {
    out.EmptyTextLine();
    if (distanceNote)
        out.Text(
               "Note: Distance dimension is from pipe center, focus point is from 'plaster' "
               "origin.")
            .End();
    out.Text(GetResourceText(680)).End();
    out.Text(GetResourceText(684)).End();
    out.EmptyTextLine();
    out.Text(GetResourceText(608)).End();
    out.EmptyTextLine();
    ExportAccessoryLegend(out);
}

// Whole feet between a reference and a point, halves to even.
int64_t WholeFeet(float reference, float point) {
    if (UnitsPerFoot == 0) return 0;
    return static_cast<int64_t>(
        std::nearbyint(std::nearbyint(static_cast<double>(reference) - point) / UnitsPerFoot));
}

std::string ScheduleFeetText(int64_t feet) {
    return MeasureSystem == 1 ? vb::Format(static_cast<double>(feet), "###.0 ft")
                              : vb::Format(static_cast<double>(feet) * 0.3048, "####0.0 m");
}

// "CL" on the reference, else the side's letter and the distance: R12.0 ft, L3.0 ft.
std::string SideText(int64_t feet) {
    if (feet == 0) return "CL";
    return (feet > 0 ? "R" : "L") + ScheduleFeetText(std::llabs(feet));
}

// Runs `instrument(unit, type, n)` for each instrument that is not deleted, in schedule order, each
// as a step of its own (a failing one leaves the rest); n is the count of its lines.
template <class ExportInstrument>
void EachScheduledInstrument(ExportInstrument&& instrument) {
    for (int32_t i : ScheduleOrder()) {
        ResumeNextStep([&] {
            const Instrument& unit = Instruments(i);
            if (unit.Flag != 0) return;
            const FixtureType* type = FixtureTypeOf(unit);
            const int n = CellCircuits(unit);
            instrument(unit, type, n);
        });
    }
}

const DrawingSheet* SheetOf(const Instrument& unit) {
    if (unit.Page < 0 || unit.Page > DrawingSheets.UBound()) return nullptr;
    return &DrawingSheets(unit.Page);
}

}  // namespace

void ExportInstSchedule(ExportRecords& out) {
    ExportOpenBlock(out, GetResourceText(3057));
    auto header = [&] {
        out.Record({"Inst #", "Type", "Watts", "Weight", "Distance", "Cir", "Dim", "Chan", "Grp",
                    "Color", "Pattern", "Accessory", "Purpose", "Notes"});
    };
    PositionGroups groups(out);
    EachScheduledInstrument([&](const Instrument& unit, const FixtureType* type, int n) {
        groups.Unhung(unit, header);
        groups.Change(unit, header);
        std::string watts;
        if (unit.Automated != 0)
            watts = type && type->FxWattage >= 1 ? std::to_string(type->FxWattage) : "";
        else
            watts = CircuitWatts(type);
        out.Record({vb::Trim(unit.Number), FullTypeText(type), watts, WeightText(type),
                    InstrumentDistanceText(unit), CircuitsText(unit, n), DimmersText(unit, type, n),
                    ChannelsText(unit, n), GroupsText(unit, n), ColoursText(unit, n),
                    FormatGoboColumn(unit), unit.Accessory, PurposesText(unit, n),
                    vb::Trim(unit.Note)});
    });
    CloseInstrumentBlock(out, false);
}

void ExportAltInstSchedule(ExportRecords& out) {
    out.BlankLine();
    out.Text(GetResourceText(3057)).Text("Instrument Schedule").End();
    out.BlankLine();
    auto header = [&] {
        out.Record({"Inst #", "Type", "Watts", "Group", "Chan", "Dim", "Cir", "Color", "Pattern",
                    "Purpose"});
    };
    PositionGroups groups(out);
    EachScheduledInstrument([&](const Instrument& unit, const FixtureType* type, int n) {
        const bool automated = unit.Automated != 0;
        groups.Unhung(unit, header);
        for (int k = 1; k <= n; ++k) {
            groups.Change(unit, header);
            const std::string unitText =
                vb::Trim(unit.Number) +
                (n >= 2 ? "-" + std::string(1, static_cast<char>('A' + k - 1)) : "");
            const std::string watts =
                automated ? (type ? std::to_string(type->FxWattage) : "") : CircuitWatts(type);
            const std::string channel = automated                      ? unit.ChannelNumber(1)
                                        : unit.ChannelNumber(k) == "0" ? std::string()
                                                                       : unit.ChannelNumber(k);
            std::string dimmer =
                vb::Trim(automated ? AutomatedAddressText(unit, type) : DimmerText(unit, k, false));
            if (dimmer == "0") dimmer.clear();
            const std::string circuit =
                unit.CircuitNumber(k) == "0" ? std::string() : vb::Trim(unit.CircuitNumber(k));
            out.Record({unitText, FullTypeText(type), watts, vb::Trim(GroupText(unit, k)), channel,
                        dimmer, circuit, ColourText(unit, k), FormatGoboColumn(unit),
                        vb::Trim(unit.Purpose(k))});
        }
    });
    CloseInstrumentBlock(out, false);
}

void ExportFocusSchedule(ExportRecords& out) {
    ExportOpenBlock(out, GetResourceText(3045));
    auto header = [&](const char* gobo) {
        return [&out, gobo] {
            out.Record({"Focus Status", "Inst #",     "Type",      "Distance", "Focus Pt U/D",
                        "Focus Pt L/R", "Edge Focus", "Axis",      "Lamp",     "Watts",
                        "Weight",       "Cir",        "Dim",       "Chan",     "Grp",
                        "Color",        gobo,         "Accessory", "Purpose",  "Focus Notes",
                        "Notes"});
        };
    };
    static const char* const kAxis[] = {"", "   |", "   /", "   --", "   \\"};
    PositionGroups groups(out);
    EachScheduledInstrument([&](const Instrument& unit, const FixtureType* type, int n) {
        groups.Unhung(unit, header("Gobo"));
        groups.Change(unit, header("Pattern"));
        std::string status = unit.FocusStatus.empty() ? "Not Focused" : unit.FocusStatus;
        if (status == "Focused") status.clear();
        const DrawingSheet* sheet = SheetOf(unit);
        const LightingPosition* position = unit.HolderNumber >= 1 ? PositionOf(unit) : nullptr;
        std::string distance, upDown, leftRight;
        if (sheet || position)
            distance = SideText(WholeFeet(position ? position->X : sheet->MeasX, unit.X));
        if (sheet) {
            const int64_t up = WholeFeet(sheet->MeasY, unit.FocusY);
            upDown = up == 0 ? "CL" : (up > 0 ? "+" : "") + ScheduleFeetText(up);
            leftRight = SideText(WholeFeet(sheet->MeasX, unit.FocusX));
        }
        const std::string edge = unit.FocusEdge >= 1 && unit.FocusEdge <= 5
                                     ? GetResourceText(2831 + unit.FocusEdge)
                                     : std::string();
        const std::string axis =
            unit.FocusBeam >= 1 && unit.FocusBeam <= 4 ? kAxis[unit.FocusBeam] : "";
        out.Record({status,
                    vb::Trim(unit.Number),
                    FullTypeText(type),
                    distance,
                    upDown,
                    leftRight,
                    edge,
                    axis,
                    type ? vb::Trim(type->Lamp) : std::string(),
                    CircuitWatts(type),
                    WeightText(type),
                    CircuitsText(unit, n),
                    DimmersText(unit, type, n),
                    ChannelsText(unit, n),
                    GroupsText(unit, n),
                    ColoursText(unit, n),
                    FormatGoboColumn(unit),
                    unit.Accessory,
                    PurposesText(unit, n),
                    vb::Trim(unit.FocusNote),
                    vb::Trim(unit.Note)});
    });
    CloseInstrumentBlock(out, true);
}
