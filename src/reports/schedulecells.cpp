/*
 * Turns instruments and report definitions into what a schedule prints: an order of rows, a column
 * layout, cell texts and comparisons for sorting. A renderer takes the row order from
 * ScheduleOrder and the edges from LayoutColumns, builds texts with the cell functions and places
 * them with PrintCell. The cell functions look up fixture types, lamps, gels and groups in the
 * global tables, and most answer a failed lookup with an empty text. Layout and texts also follow
 * global settings such as NumDMXBus and SHOWCOLORALIAS, so they hold for the settings at the time
 * of the call.
 */
#include "reports/schedulecells.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sort_instruments.h"
#include "model/sort_shell.h"
#include "reports/reportcanvas.h"
#include "reports/reportdefs.h"

namespace {

// An index over Instruments that the table sort can order.
struct IndexTable {
    // Entry 0 is a placeholder, since the sort is given indexes counted from 1.
    std::vector<int32_t> items;
    int32_t& operator()(int64_t i) { return items[static_cast<size_t>(i)]; }
};

// Stored colours use "0" as well as an empty text for no colour. Blanks are not trimmed here.
bool IsZeroOrEmpty(const std::string& text) {
    return text.empty() || text == "0";
}

// "R02": the maker's first letter and the colour number of the first gel whose alias is the
// text; empty when no gel has it.
std::optional<std::string> GelCode(const std::string& alias) {
    for (int32_t g = 1; g <= Gels.UBound(); ++g) {
        const GelColor& gel = Gels(g);
        if (gel.Alias == alias)
            return vb::Left(gel.Manuf, 1) + vb::Format(static_cast<int32_t>(gel.ColorNumber), "0#");
    }
    return std::nullopt;
}

// Channel "12" with address 45 on bus 2 gives "12/2.45"; without a channel it is "2.45", and
// without an address "12". The bus is left out when fewer than two buses are in use or its number
// is below 2, and an address below 1 counts as none.
std::string ScrollerText(const Instrument& unit) {
    const DmxAccessoryPatch& patch = unit.AccessoryPatches(kScrollerSlot);
    const std::string channel = vb::Trim(patch.StartChan);
    int32_t address = 0;
    const bool hasAddress = WholeNumberText(patch.DMXAddr, address) && address >= 1;
    std::string bus;
    if (NumDMXBus >= 2 && !patch.Bus.empty() && vb::Val(patch.Bus) >= 2) bus = patch.Bus + ".";
    if (!channel.empty() && hasAddress) return channel + "/" + bus + std::to_string(address);
    if (!channel.empty()) return channel;
    if (hasAddress) return bus + std::to_string(address);
    return {};
}

}  // namespace

// Sorts indexes, not instruments. The comparison answers whether a belongs after b, and an
// instrument without a lighting position sorts as position number 0.
std::vector<int32_t> ScheduleOrder() {
    IndexTable table;
    const int32_t n = Instruments.UBound() < 0 ? 0 : Instruments.UBound();
    table.items.resize(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i <= n; ++i) table.items[static_cast<size_t>(i)] = i;
    auto positionNumber = [](const Instrument& unit) {
        const LightingPosition* p = PositionOf(unit);
        return p ? p->Number : 0;
    };
    ShellSortRecords(table, n, [&](int32_t a, int32_t b) {
        const Instrument& x = Instruments(a);
        const Instrument& y = Instruments(b);
        const int32_t px = positionNumber(x), py = positionNumber(y);
        if (px != py) return px > py;
        const int byLocation = CompareSortText(x.Position, y.Position);
        if (byLocation != 0) return byLocation > 0;
        return CompareSortText(AlignedUnitNumber(x.Number), AlignedUnitNumber(y.Number)) > 0;
    });
    // Drops the placeholder for index 0, so the result is empty when there are no instruments.
    table.items.erase(table.items.begin());
    return table.items;
}

float ColumnGap(const ReportCanvas& canvas) {
    return canvas.ColumnGap();
}

float ColumnScale(int report, const ReportCanvas& canvas) {
    const ReportDefinition& def = ReportDefinitions(report);
    double columns = 0;
    for (int k = 1; k <= kReportColumnSlots; ++k)
        if (def.Col[static_cast<size_t>(k)].Prints())
            columns += canvas.FromTwips(def.Col[static_cast<size_t>(k)].Width);
    const double room = canvas.PageWidth() - 2.0 * canvas.FromTwips(def.Col[0].Width);
    // Columns are shrunk but not stretched. A margin that leaves no room also gives 1, as the
    // division would otherwise give a zero or negative scale.
    if (canvas.PageWidth() <= 0 || room <= 0 || columns <= room) return 1;
    return static_cast<float>(room / columns);
}

// Walks the slots in the order the definition holds them, not by Pos, and files the results under
// each column's Index. The order of the slots at the time of the call therefore decides what
// stands left of what.
ScheduleColumns LayoutColumns(int report, const ReportCanvas& canvas) {
    ScheduleColumns columns;
    const ReportDefinition& def = ReportDefinitions(report);
    const float scale = ColumnScale(report, canvas);
    columns.margin = canvas.FromTwips(def.Col[0].Width);
    columns.gap = ColumnGap(canvas);
    float x = columns.margin;
    columns.left[1] = x;
    columns.place.fill(x);
    for (int k = 1; k <= kReportColumnSlots; ++k) {
        const ReportColumn& col = def.Col[static_cast<size_t>(k)];
        // Recorded before the Prints test, so that a hidden column also gets a place: the edge
        // where the next printed one starts.
        if (col.Index >= 1 && col.Index <= 20) columns.place[static_cast<size_t>(col.Index)] = x;
        if (!col.Prints()) continue;
        if (col.Index >= 1 && col.Index <= 20) {
            columns.left[static_cast<size_t>(col.Index)] = x;
            columns.shown[static_cast<size_t>(col.Index)] = true;
            columns.width[static_cast<size_t>(col.Index)] = canvas.FromTwips(col.Width) * scale;
        }
        x += canvas.FromTwips(col.Width) * scale;
    }
    return columns;
}

void PrintCell(ReportCanvas& canvas, const ScheduleColumns& columns, int index, float top,
               const std::string& text, CellKind kind) {
    // Shown also checks the range of the index, which Left does not do.
    if (!columns.Shown(index) || text.empty()) return;
    canvas.SetCurrentY(top);
    canvas.SetCurrentX(columns.Left(index));
    if (kind == CellKind::Value) return canvas.PrintInColumn(text, columns.Room(index), kind);
    // Words run on over the empty columns to their right, at most to the page's margin (with
    // no end when the page is not known), and have their own column at least.
    const float reach = canvas.PageWidth() - columns.margin - columns.Left(index);
    // On a page 8 wide with margin 0.5, words starting at 3 may reach 4.5 further, even when their
    // own column is 1 wide.
    canvas.PrintInColumn(text, canvas.PageWidth() > 0 ? std::max(reach, columns.Room(index)) : 0.0f,
                         kind);
}

// The result points into FixtureTypes and is not a copy. Type 0 counts as found; an empty,
// negative or too large type does not.
const FixtureType* FixtureTypeOf(const Instrument& unit) {
    if (unit.Type.IsEmpty()) return nullptr;
    int32_t type = 0;
    try {
        type = unit.Type.ToLong();
    } catch (const VbError&) {
        // A type that cannot be read as a number is treated like a missing one, so callers need
        // not catch anything.
        return nullptr;
    }
    if (type < 0 || type > FixtureTypes.UBound()) return nullptr;
    return &FixtureTypes(type);
}

const LightingPosition* PositionOf(const Instrument& unit) {
    if (unit.HolderNumber < 0 || unit.HolderNumber > LightingPositions.UBound()) return nullptr;
    return &LightingPositions(unit.HolderNumber);
}

const LampType* LampOfType(const FixtureType& type) {
    for (int32_t l = 1; l <= Lamps.UBound(); ++l)
        if (Lamps(l).Code == type.Lamp) return &Lamps(l);
    return nullptr;
}

// A found type decides even when its count is 0, which gives no lines; the minimum of one line is
// for instruments without a type.
int ScheduleLineCount(const Instrument& unit) {
    const FixtureType* type = FixtureTypeOf(unit);
    const int count = type ? type->NumCircuits : std::max<int>(unit.NumCircuits, 1);
    return std::min(count, kInstrumentCircuits);
}

// An instrument without a type is passed over here, whereas ScheduleLineCount still gives it a
// line.
void ForEachTypedCircuit(
    const std::function<void(const Instrument&, const FixtureType&, int)>& circuit) {
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const FixtureType* type = FixtureTypeOf(unit);
        if (!type) continue;
        const int circuits = std::min<int>(type->NumCircuits, kInstrumentCircuits);
        for (int k = 1; k <= circuits; ++k) circuit(unit, *type, k);
    }
}

// 575 becomes " 575 " and -5 becomes "-5 ": the minus sign takes the place of the leading blank.
// Texts built on this, such as the wattage, carry these blanks.
std::string PlainNumber(double value) {
    const std::string digits = vb::CStr(value);
    return (value < 0 ? "" : " ") + digits + " ";
}

std::string UnitLineText(const Instrument& unit, int k) {
    const FixtureType* type = FixtureTypeOf(unit);
    if (!type || type->NumCircuits < 2) return vb::Trim(unit.Number);
    // Letters count from 64, so k = 1 gives "A", and unit "7" with k = 2 gives "7-B".
    return vb::Trim(unit.Number + "-" + std::string(1, static_cast<char>(64 + k)));
}

std::string FixtureTypeText(const FixtureType* type) {
    if (!type) return {};
    return vb::Left(type->Manuf + " " + type->TypeMod + " " + type->Model, 32);
}

// An automated instrument uses its type's own wattage. Otherwise four lamps of 500 over two
// circuits give 4 / 2 * 500 = 1000 for each circuit.
std::string CircuitWattsText(const Instrument& unit, const FixtureType* type) {
    if (!type) return {};
    if (unit.Automated != 0)
        return type->FxWattage >= 1 ? PlainNumber(type->FxWattage) : std::string();
    for (int32_t l = 1; l <= Lamps.UBound(); ++l) {
        const LampType& lamp = Lamps(l);
        if (lamp.Code != type->Lamp) continue;
        // The count of circuits is tested because it is the divisor below, where the cast to
        // double keeps fractions: one lamp over two circuits counts as 0.5.
        if (lamp.Wattage > 0 && type->NumLamps > 0 && type->NumCircuits > 0)
            return PlainNumber(static_cast<double>(type->NumLamps) / type->NumCircuits *
                               lamp.Wattage);
        // The first lamp with the code settles it; a later one with the same code is not tried.
        return {};
    }
    return {};
}

std::string AutomatedAddressText(const Instrument& unit, const FixtureType* type) {
    std::string prefix;
    if (NumDMXBus >= 2 && !unit.DMXUniverse(1).empty() && vb::Val(unit.DMXUniverse(1)) >= 2)
        prefix = unit.DMXUniverse(1) + ".";
    std::string text = prefix + std::to_string(unit.DMXAssign);
    // The start address is itself one of the channels, hence the - 1: 101 with 16 channels ends at
    // 116. The end is added when the setting is 0.
    if (DisplayPreferences(1).ShowDMXEndAddrRpt == 0 && type)
        text += "-" + std::to_string(unit.DMXAssign + type->NumDMXCh - 1);
    return text;
}

std::string DimmerText(const Instrument& unit, int k, bool blankZero) {
    std::string dimmer = std::to_string(unit.DimmerNumber(k));
    // Blanked before the universe is put in front, so dimmer 0 on universe 2 reads "2." with two
    // or more buses. Universe 1 is written out here, unlike in AutomatedAddressText.
    if (blankZero && dimmer == "0") dimmer.clear();
    if (NumDMXBus >= 2) dimmer = unit.DMXUniverse(k) + "." + dimmer;
    return vb::Trim(dimmer);
}

std::string GroupText(const Instrument& unit, int k) {
    const int16_t group = unit.GroupNumber(k);
    if (group < 1 || group > GroupNames.UBound()) return {};
    return GroupNames(group);
}

// Tries the circuit's colours, then the scroller, then the "no colour" text. The first colour
// decides: without it the second is not looked at, and with it the scroller is not reached, even
// if no gel matches.
std::string ColourText(const Instrument& unit, int k, bool* scroller) {
    if (scroller) *scroller = false;
    const std::string first = vb::Trim(unit.GelNumber(k));
    // The second colours lie 12 entries after the first ones.
    const std::string& secondStored = unit.GelNumber(k + 12);
    if (!IsZeroOrEmpty(first)) {
        if (SHOWCOLORALIAS != 0) {
            std::string text = first;
            if (!IsZeroOrEmpty(secondStored)) text += "/" + secondStored;
            return vb::Trim(text);
        }
        std::string text = GelCode(first).value_or("");
        const std::string second = vb::Trim(secondStored);
        // A second colour that no gel lists is dropped together with its slash.
        if (!IsZeroOrEmpty(second))
            if (auto code = GelCode(second)) text = vb::Trim(text) + "/" + *code;
        return vb::Trim(text);
    }
    if (!unit.Accessory.empty() && unit.Accessory.find('N') != std::string::npos) {
        // Set even when the scroller's patch turns out empty, so a caller can tell that from a
        // missing colour.
        if (scroller) *scroller = true;
        return vb::Trim(ScrollerText(unit));
    }
    return SHOWNOCOLOR != 0 ? vb::Trim(NOCOLOR) : std::string();
}

std::string InstrumentColourText(const Instrument& unit, int circuits) {
    std::string text;
    const int slots = std::max(1, circuits);
    // Stops at 12 because entry 13 is already the second colour of circuit 1.
    for (int k = 1; k <= slots && k <= 12; ++k) {
        bool scroller = false;
        const std::string part = ColourText(unit, k, &scroller);
        // The patch belongs to the whole instrument, so it replaces the colours gathered so far
        // and is not repeated for later circuits.
        if (scroller) return part;
        if (!part.empty()) text += (text.empty() ? "" : " ") + part;
    }
    return vb::Trim(text);
}

// Blanks sort before digits, so "   5" comes before " 101" when compared as text. The width comes
// from the number's value while the original text is kept: "12A" counts as two digits and gets two
// blanks.
std::string AlignedChannelText(const std::string& channel) {
    const double number = std::nearbyint(vb::Val(channel));
    // Comes before the cast, which would be undefined for a number too large for int32_t.
    if (number < -32768 || number > 32767) return channel;
    const std::string digits = std::to_string(static_cast<int32_t>(number));
    if (digits == "0" || digits.size() > 3) return channel;
    return std::string(4 - digits.size(), ' ') + channel;
}

namespace {

// The digits a report number begins with, without its leading zeros ("" for "0" and for a text
// that does not begin with a digit), and the length of the whole digit run.
struct LeadingDigits {
    // A view into the caller's text, valid as long as that text lives.
    std::string_view digits;
    size_t length = 0;
};

// "007A" gives digits "7" and length 3. "0" gives no digits but length 1, which sets it apart from
// a text without a number.
LeadingDigits LeadingNumberOf(std::string_view text) {
    size_t end = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    size_t first = 0;
    while (first < end && text[first] == '0') ++first;
    return {text.substr(first, end - first), end};
}

}  // namespace

int CompareNumberTexts(const std::string& a, const std::string& b) {
    if (a.empty() != b.empty()) return a.empty() ? -1 : 1;
    const LeadingDigits x = LeadingNumberOf(a), y = LeadingNumberOf(b);
    // Tests the length of the run, not the digits left in it, so that "0" counts as a number.
    const bool aNumber = x.length > 0, bNumber = y.length > 0;
    if (aNumber != bNumber) return aNumber ? -1 : 1;
    if (!aNumber) return CompareSortText(a, b);
    // Digit runs of any length compare by value without overflow: the longer run is larger.
    if (x.digits.size() != y.digits.size()) return x.digits.size() < y.digits.size() ? -1 : 1;
    // Both runs have the same length and no leading zeros here, so comparing characters gives the
    // order by value.
    if (const int byValue = x.digits.compare(y.digits)) return byValue < 0 ? -1 : 1;
    // Equal numbers: what follows the number decides (5, then 5A, then 5B), then the text.
    const std::string_view restA = std::string_view(a).substr(x.length);
    const std::string_view restB = std::string_view(b).substr(y.length);
    if (const int byRest = CompareSortText(restA, restB)) return byRest;
    // Reached by texts such as "05" and "5", equal in value and in what follows; the full text
    // keeps them from counting as the same.
    return CompareSortText(a, b);
}

// Blanks are trimmed first, so " ", "" and "1" compare as equal.
int CompareBusTexts(const std::string& a, const std::string& b) {
    const std::string x = vb::Trim(a), y = vb::Trim(b);
    return CompareNumberTexts(x.empty() ? std::string("1") : x, y.empty() ? std::string("1") : y);
}
