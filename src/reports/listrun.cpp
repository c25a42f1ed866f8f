/*
 * Gathers the rows of the equipment lists from the design's tables and prints them through
 * ListRun, which handles titles, page breaks and rules. A print function takes its rows from a
 * builder, then calls Open, and for each row BeforeRow, the fields and EndRow or EndLine, and at
 * the end Close. BeforeRow may start a new page and stores the row's top, which the fields and the
 * line end share, so it has to come first in a row. The builders skip instruments with a nonzero
 * Flag and return table indexes or ready text.
 */
#include "reports/listrun.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "model/accessorykinds.h"
#include "model/components_inventory.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sort_shell.h"
#include "platform/strings/resourcestrings.h"
#include "reports/reportfurniture.h"

// The parameter title is moved away first, so the fallback for an empty continuation reads title_.
// That relies on title_ being declared before continuation_, since members are initialised in
// declaration order. The canvas is held by reference and must outlive the run.
ListRun::ListRun(ReportCanvas& canvas, int16_t report, std::string title, std::string continuation)
    : canvas_(canvas),
      report_(report),
      title_(std::move(title)),
      continuation_(continuation.empty() ? title_ : std::move(continuation)),
      columns_(LayoutColumns(report, canvas)) {
    if (canvas_.IsPrinter()) pageHeight_ = canvas_.ScaleHeight();
}

void ListRun::Open() {
    ResumeNextStep([&] {
        canvas_.SetFontSize(REPORTFONTSIZETITLE);
        canvas_.SetFontBold(true);
        canvas_.NewLine();
        canvas_.SetCurrentX(columns_.margin);
        canvas_.Print(title_);
        canvas_.SetFontBold(false);
        canvas_.SetFontSize(REPORTFONTSIZEBODY);
        canvas_.NewLine();
    });
    ResumeNextStep([&] { PrintColumnHeaders(report_, true, canvas_); });
}

// Prints the page top for DmxAccessory and MovingFixture, the two styles BeforeRow leaves to it.
// Both advance four lines before the band: the moving fixture style has its extra empty line at
// the top, the accessory style just above the band.
void ListRun::DmxContinuation() {
    const bool accessories = style_ == Continuation::DmxAccessory;
    canvas_.NewPage();
    canvas_.SetFontTransparent(true);
    canvas_.NewLine();
    if (!accessories) canvas_.NewLine();
    canvas_.SetFontBold(false);
    canvas_.SetFontSize(REPORTFONTSIZEBODY);
    canvas_.SetCurrentX(columns_.margin);
    canvas_.Print(GetResourceText(3205) + std::to_string(canvas_.Page()));
    canvas_.SetFontBold(true);
    canvas_.NewLine();
    canvas_.SetCurrentX(columns_.margin);
    canvas_.Print(title_);
    canvas_.SetFontBold(false);
    canvas_.NewLine();
    if (accessories) canvas_.NewLine();
    PrintColumnHeaders(report_, true, canvas_);
}

// A row stays on the page only while its reserve ends strictly above the foot: with a page height
// of 15000 and a reserve of 300, a row at 14699 stays and one at 14700 moves on. The returns
// inside leave the lambda only, so rowTop_ is set on every path, after a break to the place below
// the new band.
void ListRun::BeforeRow(float reserveTwips) {
    ResumeNextStep([&] {
        if (!canvas_.IsPrinter() || canvas_.CurrentY() + reserveTwips < pageHeight_) return;
        if (style_ == Continuation::TitleAndPage) {
            canvas_.NewPage();
            canvas_.SetFontTransparent(true);
            canvas_.NewLine();
            canvas_.NewLine();
            canvas_.SetCurrentX(canvas_.ScaleLeft());
            canvas_.Print(title_ + "  " + GetResourceText(3205) + " " +
                          std::to_string(canvas_.Page()));
            canvas_.NewLine();
            PrintColumnHeaders(report_, false, canvas_);
            return;
        }
        if (style_ == Continuation::PageAndBand) {
            canvas_.NewPage();
            canvas_.SetFontTransparent(true);
            canvas_.NewLine();
            canvas_.SetCurrentX(columns_.margin);
            canvas_.Print(GetResourceText(3205) + " " + std::to_string(canvas_.Page()));
            canvas_.NewLine();
            PrintColumnHeaders(report_, true, canvas_);
            canvas_.NewLine();
            return;
        }
        if (style_ != Continuation::EquipmentList) return DmxContinuation();
        canvas_.NewPage();
        canvas_.NewLine();
        canvas_.NewLine();
        canvas_.SetCurrentX(columns_.margin);
        canvas_.Print(continuation_ + "  Page: " + std::to_string(canvas_.Page()));
        canvas_.NewLine();
        canvas_.NewLine();
        PrintColumnHeaders(report_, true, canvas_);
        canvas_.NewLine();
    });
    rowTop_ = canvas_.CurrentY();
}

// The height comes from rowTop_ and not from the canvas, so the fields of a row can be printed in
// any order.
void ListRun::Field(int index, const std::string& text, CellKind kind) {
    ResumeNextStep([&] { PrintCell(canvas_, columns_, index, rowTop_, text, kind); });
}

void ListRun::EndRow() {
    EndLine();
    Rule();
}

// EndLine advances from rowTop_, so moving it to y first puts the rule below the picture. RowTop()
// returns y until the next BeforeRow.
void ListRun::EndRowBelow(float y) {
    rowTop_ = y;
    EndRow();
}

void ListRun::EndLine() {
    ResumeNextStep([&] {
        // Back to the row's top first, so the row is one line high wherever the fields left the
        // canvas.
        canvas_.SetCurrentY(rowTop_);
        canvas_.NewLine();
    });
}

// Draws at the canvas's current height: the row's foot after EndLine, its top straight after
// BeforeRow.
void ListRun::Rule() {
    ResumeNextStep([&] {
        const float right = canvas_.ScaleLeft() + canvas_.ScaleWidth() -
                            (canvas_.IsPrinter() ? columns_.margin : 0.0f);
        canvas_.SetForeColor(0);
        canvas_.Line(columns_.margin, canvas_.CurrentY(), right, canvas_.CurrentY());
        canvas_.SetCurrentX(canvas_.ScaleLeft());
    });
}

// Has to be the last call, since it ends the job on the printer. A noteId of 0 leaves out the note
// and its line.
void ListRun::Close(int32_t noteId) {
    if (noteId != 0) {
        ResumeNextStep([&] {
            canvas_.SetFontSize(REPORTFONTSIZEBODY);
            canvas_.NewLine();
            canvas_.SetFontBold(false);
            canvas_.SetCurrentX(columns_.margin);
            canvas_.Print(GetResourceText(noteId));
        });
    }
    ResumeNextStep([&] {
        canvas_.SetFontBold(true);
        canvas_.SetFontSize(REPORTFONTSIZEBODY);
        canvas_.NewLine();
        canvas_.SetCurrentX(columns_.margin);
        canvas_.Print(GetResourceText(608));
    });
    if (canvas_.IsPrinter()) ResumeNextStep([&] { canvas_.EndDoc(); });
}

namespace {

constexpr float kListReserveTwips = 300;

// Leaves a cell blank for zero and below. The lists use this for use less stock: 12 used with 10
// in stock gives "2", 8 used gives a blank.
std::string Positive(int64_t value) {
    return value > 0 ? std::to_string(value) : std::string();
}

// The live instruments of each fixture type, by type index.
std::map<int32_t, int64_t> InstrumentsPerType() {
    std::map<int32_t, int64_t> used;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0 || unit.Type.IsEmpty()) continue;
        // The key is converted before the map makes an entry, so a type that fails to convert
        // leaves no stray count.
        ResumeNextStep([&] { ++used[unit.Type.ToLong()]; });
    }
    return used;
}

// Lets the sort reorder plain indexes through the same call syntax the model's tables have.
struct IndexTable {
    std::vector<int32_t> items;
    int32_t& operator()(int64_t i) { return items[static_cast<size_t>(i)]; }
};

}  // namespace

std::vector<LampUse> LampUseRows() {
    // Lamps needed per lamp code: each live instrument adds its fixture type's lamps.
    std::map<std::string, int64_t> needed;
    for (const auto& [type, count] : InstrumentsPerType()) {
        if (type < 0 || type > FixtureTypes.UBound()) continue;
        const FixtureType& fixture = FixtureTypes(type);
        // Ten instruments of a type with two lamps add 20. Types that take the same lamp add up
        // under its trimmed code.
        needed[vb::Trim(fixture.Lamp)] += count * fixture.NumLamps;
    }
    std::vector<LampUse> rows;
    for (int32_t l = 1; l <= Lamps.UBound(); ++l) {
        // Walking the library gives its order. A needed code the library lacks makes no row, and
        // entries that share a code each show its full count.
        const auto found = needed.find(vb::Trim(Lamps(l).Code));
        const int64_t count = found == needed.end() ? 0 : found->second;
        if (count >= 1) rows.push_back({l, count});
    }
    return rows;
}

// Filters after the optional sort. TypeUse.type is the library index in either order, so callers
// can look the type up directly.
std::vector<TypeUse> InventoryRows(bool libraryOrder) {
    IndexTable order;
    const int32_t n = FixtureTypes.UBound() < 0 ? 0 : FixtureTypes.UBound();
    // Slot 0 is filled too, so places 1 to n index the vector without an offset.
    for (int32_t i = 0; i <= n; ++i) order.items.push_back(i);
    // The fixture types in kind and model order, as an index: the library keeps its order.
    if (!libraryOrder)
        ShellSortRecords(order, n, [](int32_t a, int32_t b) {
            const FixtureType& x = FixtureTypes(a);
            const FixtureType& y = FixtureTypes(b);
            return SortKeys()
                .Text(x.Type, y.Type)
                .Text(x.TypeMod, y.TypeMod)
                .Text(x.Manuf, y.Manuf)
                .Text(x.Model, y.Model)
                .After();
        });
    const std::map<int32_t, int64_t> usedPerType = InstrumentsPerType();
    std::vector<TypeUse> rows;
    for (int32_t place = 1; place <= n; ++place) {
        const int32_t t = order.items[static_cast<size_t>(place)];
        const FixtureType& type = FixtureTypes(t);
        if (type.Flag != 0) continue;
        const auto found = usedPerType.find(t);
        const int64_t used = found == usedPerType.end() ? 0 : found->second;
        if (used < 1 && type.Qty < 1) continue;
        rows.push_back({t, used});
    }
    return rows;
}

std::vector<ComponentUse> ComponentRows(ComponentMatch match) {
    // Live links per fixture type and component.
    std::map<std::pair<int32_t, int32_t>, int64_t> links;
    for (int32_t r = 1; r <= ComponentReferences.UBound(); ++r) {
        const ComponentReference& link = ComponentReferences(r);
        if (link.Flag == 0) ++links[{link.ItemID, link.ComponentID}];
    }
    const std::map<int32_t, int64_t> usedPerType = InstrumentsPerType();
    std::vector<ComponentUse> rows;
    for (int32_t c = 1; c <= Components.UBound(); ++c) {
        const Component& component = Components(c);
        if (component.Flag != 0) continue;
        int64_t used = 0;
        for (const auto& [type, count] : usedPerType) {
            const int32_t key = match == ComponentMatch::Id ? component.ID : c;
            const auto found = links.find({type, key});
            // Six instruments of a type that links the component twice add 12.
            if (found != links.end()) used += count * found->second;
        }
        if (used < 1 && component.Qty < 1) continue;
        rows.push_back({c, used});
    }
    return rows;
}

// Makes one row per accessory character, sorts them, then folds each run of equal rows into a line
// with its count. An instrument with the accessory text "AAB" gives three rows, two of which fold
// together.
std::vector<AccessoryScheduleLine> AccessoryScheduleLines() {
    struct Row {
        std::string name, type, notes;
    };
    std::vector<Row> rows;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const FixtureType* fixture = FixtureTypeOf(unit);
        const std::string type =
            fixture ? vb::Trim(fixture->Manuf + " " + fixture->Model) : std::string();
        const std::string notes = fixture ? vb::Trim(fixture->Notes) : std::string();
        for (char code : unit.Accessory) {
            std::string name(1, code);
            // The first kind with this code gives the name; a code without a kind keeps its own
            // character as the name.
            for (int k = 0; k <= kLastAccessoryKind; ++k)
                if (AccessoryKinds(k).Code == name) {
                    name = AccessoryKinds(k).Name;
                    break;
                }
            rows.push_back({name, type, notes});
        }
    }
    // The grouping below compares neighbours only, so it needs this order. A stable sort keeps
    // equal rows in instrument order, which makes the last row of a run the latest instrument's,
    // whose notes are kept.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        const int byName = CompareSortText(a.name, b.name);
        return byName != 0 ? byName < 0 : CompareSortText(a.type, b.type) < 0;
    });
    std::vector<AccessoryScheduleLine> lines;
    for (size_t r = 0; r < rows.size();) {
        size_t end = r + 1;
        // Types are compared as maker and model text, so two library types that read alike share a
        // line.
        while (end < rows.size() && vb::Trim(rows[end].name) == vb::Trim(rows[r].name) &&
               rows[end].type == rows[r].type)
            ++end;
        const Row& last = rows[end - 1];
        lines.push_back({static_cast<int64_t>(end - r), vb::Trim(last.name), vb::Trim(last.type),
                         vb::Trim(last.notes)});
        r = end;
    }
    return lines;
}

std::vector<GroupSummaryRow> GroupSummaryRows() {
    std::vector<GroupSummaryRow> rows;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        // One row per channel and group of an instrument, however many of its circuits share it.
        std::vector<std::pair<std::string, int16_t>> made;
        const int circuits = ScheduleLineCount(unit);
        for (int k = 1; k <= circuits; ++k) {
            const int16_t group = unit.GroupNumber(k);
            if (group < 1 || group > GroupNames.UBound()) continue;
            // Circuits on channel 12 with groups 5, 5 and 6 give two rows, and the first circuit
            // of a pair supplies the purpose. The list starts empty for each instrument, so two
            // instruments on one channel and group both appear.
            const std::pair<std::string, int16_t> key{unit.ChannelNumber(k), group};
            if (std::find(made.begin(), made.end(), key) != made.end()) continue;
            made.push_back(key);
            rows.push_back({GroupNames(group), vb::Trim(unit.ChannelNumber(k)),
                            vb::Trim(unit.Purpose(k)), vb::Trim(unit.Note)});
        }
    }
    // PrintGroupSummary starts a heading wherever the name changes, so equal groups must stand
    // together.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GroupSummaryRow& a, const GroupSummaryRow& b) {
                         const int byGroup = CompareSortText(a.group, b.group);
                         if (byGroup != 0) return byGroup < 0;
                         return CompareNumberTexts(a.channel, b.channel) < 0;
                     });
    return rows;
}

void PrintLampList(ReportCanvas& canvas) {
    ListRun run(canvas, 7, GetResourceText(3069));
    run.Open();
    for (const LampUse& use : LampUseRows()) {
        const LampType& lamp = Lamps(use.lamp);
        run.BeforeRow(kListReserveTwips);
        run.Field(7, std::to_string(use.count), CellKind::Value);
        run.Field(4, lamp.Code, CellKind::Words);
        run.Field(13, Positive(lamp.Voltage), CellKind::Value);
        run.Field(5, Positive(lamp.Wattage), CellKind::Value);
        run.Field(14, Positive(lamp.ColorTemperature), CellKind::Value);
        run.Field(8, Positive(lamp.Lumens), CellKind::Value);
        run.Field(3, Positive(lamp.Hours), CellKind::Value);
        run.Field(6, lamp.Manuf, CellKind::Words);
        run.EndRow();
    }
    run.Close();
}

void PrintInventoryList(ReportCanvas& canvas) {
    ListRun run(canvas, 8, GetResourceText(3071));
    run.Open();
    for (const TypeUse& use : InventoryRows(false)) {
        const FixtureType& type = FixtureTypes(use.type);
        run.BeforeRow(kListReserveTwips);
        run.Field(8, Positive(type.Qty), CellKind::Value);
        run.Field(7, std::to_string(use.used), CellKind::Value);
        run.Field(13, Positive(use.used - type.Qty), CellKind::Value);
        // Cut to 32 characters before the trim, so no blank is left where the cut falls on a
        // space.
        run.Field(3, vb::Trim(vb::Left(type.Manuf + " " + type.TypeMod + " " + type.Model, 32)),
                  CellKind::TypeName);
        std::string watts;
        // A moveable type shows its own wattage or nothing and does not fall back to a lamp; other
        // types show their lamp's, or a blank without one.
        if (type.Moveable != 0) {
            if (type.FxWattage > 0) watts = PlainNumber(type.FxWattage);
        } else if (const LampType* lamp = LampOfType(type)) {
            watts = PlainNumber(lamp->Wattage);
        }
        run.Field(5, watts, CellKind::Value);
        run.Field(16, type.Notes, CellKind::Words);
        run.EndRow();
    }
    run.Close();
}

void PrintComponentList(ReportCanvas& canvas) {
    // Its page header and continuation line are the inventory list's.
    ListRun run(canvas, 20, "Component Inventory", GetResourceText(3071));
    run.Open();
    for (const ComponentUse& use : ComponentRows()) {
        const Component& component = Components(use.component);
        run.BeforeRow(kListReserveTwips);
        run.Field(8, Positive(component.Qty), CellKind::Value);
        run.Field(7, Positive(use.used), CellKind::Value);
        run.Field(13, Positive(use.used - component.Qty), CellKind::Value);
        run.Field(3, vb::Trim(component.Manuf), CellKind::Words);
        run.Field(6, component.Name, CellKind::Words);
        run.EndRow();
    }
    run.Close();
}

void PrintAccessorySchedule(ReportCanvas& canvas) {
    const std::vector<AccessoryScheduleLine> lines = AccessoryScheduleLines();
    canvas.SetFontTransparent(true);
    ListRun run(canvas, 16, GetResourceText(3047));
    // Set before the first BeforeRow, as a break before that would print the equipment lists' page
    // top.
    run.SetContinuation(ListRun::Continuation::TitleAndPage);
    run.Open();
    for (const AccessoryScheduleLine& line : lines) {
        run.BeforeRow(350);
        // The rule goes above the row, and after BeforeRow so that it falls below the band on a
        // new page. The rule after the loop closes the last row.
        run.Rule();
        run.Field(7, PlainNumber(static_cast<double>(line.count)), CellKind::Value);
        run.Field(3, line.type, CellKind::Words);
        run.Field(14, line.name, CellKind::Words);
        run.Field(16, line.notes, CellKind::Words);
        run.EndLine();
    }
    run.Rule();
    run.Close();
}

void PrintGroupSummary(ReportCanvas& canvas) {
    const std::vector<GroupSummaryRow> rows = GroupSummaryRows();
    canvas.SetFontTransparent(true);
    ListRun run(canvas, 9, GetResourceText(3073));
    run.SetContinuation(ListRun::Continuation::TitleAndPage);
    run.Open();
    std::string previous;
    for (const GroupSummaryRow& row : rows) {
        run.BeforeRow(350);
        // The previous name outlives a page break, so a group that runs on gets neither rule nor
        // name again. Raw names are compared; only the printed text is trimmed.
        if (row.group != previous) {
            run.Rule();
            run.Field(11, vb::Trim(row.group), CellKind::Words);
        }
        run.Field(10, row.channel, CellKind::Value);
        run.Field(15, row.purpose, CellKind::Words);
        run.Field(16, row.note, CellKind::Words);
        run.EndLine();
        previous = row.group;
    }
    run.Rule();
    run.Close();
}
