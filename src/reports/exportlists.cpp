// The list blocks of the report text export: dimmer loading, GEL cut list, gobo, lamp, inventory
// and component lists, group summary, the three patch lists, the DMX accessory schedule, the
// control system summary, the accessory schedule and the graphic symbol listing. Each writes the
// rows its printed report gathers.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/components_inventory.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_patch.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "platform/strings/resourcestrings.h"
#include "reports/controlsummary.h"
#include "reports/dimmerload.h"
#include "reports/exportblocks.h"
#include "reports/gelcuts.h"
#include "reports/listrun.h"
#include "reports/patchreports.h"
#include "reports/patternlist.h"
#include "reports/schedulecells.h"

namespace {

// Turns rows gathered by the report modules into records on the ExportRecords the caller passes
// in, so the blocks keep nothing between calls. Heading and column names go out ahead of the rows,
// and a loop then writes the rows in the order they arrive. The patch lists, the dimmer load and
// the group summary compare neighbouring rows to join, total or blank repeated values, which works
// only while rows with the same key stand next to each other. Numbers for which zero means nothing
// to show pass through PositiveText, which gives an empty cell for anything below 1.
std::string PositiveText(int64_t value) {
    return value >= 1 ? std::to_string(value) : std::string();
}

// A dimmer's total and, when due, its test against the dimmer's capacity, then an empty line.
void CloseDimmer(ExportRecords& out, int32_t dimmer, float total, bool last) {
    // A total of zero or more gets a blank in front, where a minus sign would stand. The closing
    // text of the last dimmer carries fewer trailing blanks than the others.
    out.Text((total >= 0 ? " " : "") + DimmerTotalText(total) +
             (last ? "  Watts   Total Load " : "  Watts   Total Load   "))
        .End();
    // A test that cannot be made writes neither note; the dimmer still closes.
    ResumeNextStep([&] {
        // The range test has to come before Dimmers is indexed below. The number comes from the
        // text of a row, so it can lie beyond the dimmers the table holds.
        if (dimmer < 0 || dimmer > Dimmers.UBound()) {
            out.Text("Dimmer Load Capabilities not defined").End();
        } else if (static_cast<float>(Dimmers(dimmer).Load) - total < 0) {
            // With a capacity of 2400 and a total of 2650 the difference is -250, and the note
            // reads OVERLOADED BY  250  Watts. A total equal to the capacity writes no note.
            out.Text("OVERLOADED BY  " +
                     vb::CStr(total - static_cast<float>(Dimmers(dimmer).Load)) + "  Watts")
                .End();
        }
    });
    out.BlankLine();
}

// Channel -> Dimmer: one record per channel with its dimmers joined by commas.
void ExportChannelPatchRows(ExportRecords& out, const std::vector<PatchRow>& rows) {
    // These carry the record being built from row to row. The rows must arrive with equal channels
    // adjacent, because a change of item starts a new record; a channel that came back later would
    // get a second one.
    std::string channel, dimmers, lastBus;
    int32_t lastDimmer = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        const PatchRow& row = rows[r];
        if (r == 0 || row.item != rows[r - 1].item) {
            channel = vb::Trim(row.item);
            dimmers = PatchDimmerItem(row);
        } else if (row.dimmer != lastDimmer || row.bus != lastBus) {
            // The bus is part of a dimmer: 1.15 and 2.15 are two dimmers of the channel.
            dimmers += "," + PatchDimmerItem(row);
        }
        lastDimmer = row.dimmer;
        lastBus = row.bus;
        // The record is written once the next row belongs to another channel. The test for the
        // last row stands first, so rows[r + 1] is not read past the end. The commas stay inside
        // one quoted item, so the list fills a single column.
        if (r + 1 == rows.size() || rows[r + 1].item != row.item) out.Record({channel, dimmers});
    }
}

// Dimmer -> Circuit and Dimmer -> Channel: the block titled by resource `titleId`, then one
// record per dimmer number with its circuits or channels (`kind`) joined by commas, and the
// closing lines.
void ExportDimmerPatch(ExportRecords& out, int32_t titleId, const char* itemsHeading,
                       PatchKind kind) {
    ExportOpenBlock(out, GetResourceText(titleId));
    out.Record({"Dimmer", itemsHeading});
    const std::vector<PatchRow> rows = GatherPatchRows(kind);
    // lastItem is set again whenever a dimmer starts. A circuit that ends one dimmer and begins
    // the next is therefore listed under both.
    std::string dimmer, items, lastItem;
    for (size_t r = 0; r < rows.size(); ++r) {
        const PatchRow& row = rows[r];
        // The bus is part of a dimmer: dimmer 15 of bus 1 and of bus 2 are two records.
        if (r == 0 || row.dimmer != rows[r - 1].dimmer || row.bus != rows[r - 1].bus) {
            dimmer = PatchDimmerItem(row);
            items = vb::Trim(row.item);
            lastItem = row.item;
        } else if (row.item != lastItem) {
            // Items are compared as gathered but written trimmed. A repeat directly after the same
            // item adds nothing: circuits 7, 7, 9 become "7,9".
            items += "," + vb::Trim(row.item);
            lastItem = row.item;
        }
        // Looks ahead in the same way as the channel list, but a change of either number or bus
        // ends the record. This must stay the counterpart of the test that starts a dimmer above,
        // or records would be lost or written twice.
        if (r + 1 == rows.size() || rows[r + 1].dimmer != row.dimmer || rows[r + 1].bus != row.bus)
            out.Record({dimmer, items});
    }
    out.BlankLine();
    out.BlankLine();
    out.Text(GetResourceText(681)).End();
}

}  // namespace

void ExportDimmerLoad(ExportRecords& out) {
    // Element 0 of the gathered rows is not a report row, so the code below starts at 1 and takes
    // a size of 1 as an empty list. The sort has to run before the loop, which closes a dimmer as
    // soon as the key changes.
    std::vector<DimmerLoadRow> rows = GatherDimmerLoadRows(true);
    DimLoadSort(rows);
    ExportOpenBlock(out, GetResourceText(3063));
    out.Record({"Dimmer", "Circuit", "Watts", "Unit", "Location", "Purpose"});
    // A dimmer is its bus and its number, as on the printed report: dimmer 15 of bus 1 and
    // dimmer 15 of bus 2 have their own rows, totals and capacity tests.
    auto keyOf = [](const DimmerLoadRow& row) { return row.BusPrefix + vb::Trim(row.DimmerText); };
    // Key and number start from the first real row, so that row does not look like a change of
    // dimmer and no total is written ahead of it.
    std::string key = rows.size() > 1 ? keyOf(rows[1]) : std::string();
    int32_t current = rows.size() > 1 ? static_cast<int32_t>(vb::Val(rows[1].DimmerText)) : 0;
    float total = 0;
    for (size_t r = 1; r < rows.size(); ++r) {
        const DimmerLoadRow& row = rows[r];
        // Each row is a step of its own: if one fails, the rest of that row is passed over and the
        // loop goes on with the next.
        ResumeNextStep([&] {
            if (keyOf(row) != key) {
                // The previous dimmer is closed while current and total still belong to it. Only
                // then are they set for the new dimmer, and the watts of this row count towards
                // the new total.
                CloseDimmer(out, current, total, false);
                total = 0;
                key = keyOf(row);
                current = static_cast<int32_t>(vb::Val(row.DimmerText));
            }
            total += static_cast<float>(vb::Val(row.WattsText));
            const std::string& circuit = row.CircuitText;
            // A single character is shown only if it is a digit above 0, so "7" stays while "0"
            // and "A" become empty. Longer texts such as "12" or "A1" are shown unchanged.
            const std::string circuitText =
                circuit.size() > 1 || (circuit.size() == 1 && vb::Val(circuit) > 0) ? circuit : "";
            out.Record({row.BusPrefix + vb::Trim(row.DimmerText), circuitText, row.WattsText,
                        vb::Trim(row.UnitText), vb::Left(row.LocationText, 12),
                        vb::Trim(row.PurposeText)});
        });
    }
    // No later row triggers the closing of the last dimmer, so it is done here. It also runs when
    // there are no rows, and the block then ends with a total of zero.
    ResumeNextStep([&] { CloseDimmer(out, current, total, true); });
    out.Text(GetResourceText(681)).End();
}

void ExportGelList(ExportRecords& out, int16_t choice) {
    // The cuts in the design's measuring system, as the printed list gives them: inches, or
    // millimetres in a metric design.
    std::vector<GelCutRow> rows = FillGelCutRows(MeasureSystem == 1);
    // Any other choice still passes through the sort, in colour order, but writes no title and no
    // rows, only the blank lines and the end text.
    const bool known = choice >= 0 && choice <= 2;
    SortGelCutRows(rows, choice == 1   ? GelCutOrder::Instrument
                         : choice == 2 ? GelCutOrder::Position
                                       : GelCutOrder::Color);
    out.BlankLine();
    auto header = [&] { out.Record({"Qty", "Color", "Size", "Alias", "Name"}); };
    if (known) {
        // The layout names are consecutive resources, so choice 0, 1 or 2 picks 3035, 3036 or
        // 3037. This is why choice is checked first.
        out.Text(GetResourceText(3065) + " - " + GetResourceText(3035 + choice)).End();
        // The summary has one set of column names for the whole list. The grouped layouts repeat
        // them under each group heading in the loop.
        if (choice == 0) {
            out.BlankLine();
            header();
        }
        std::string group;
        for (const GelCutLine& line : GelCutLines(rows, choice)) {
            // Lines without cuts are skipped before the group is compared, so a group made up only
            // of such lines gets no heading.
            if (line.cuts < 1) continue;
            if (choice != 0 && line.group != group) {
                out.BlankLine();
                out.Text(line.group).End();
                header();
                group = line.group;
            }
            out.Record({std::to_string(line.cuts), line.row->ColorKey, line.row->SizeText,
                        line.row->GelAlias, line.row->GelName});
        }
    }
    out.BlankLine();
    out.Text("End of Report").End();
}

// The block ends with its last row and, unlike the patch lists, writes no closing text.
void ExportPatternList(ExportRecords& out) {
    ExportOpenBlock(out, "Gobo List");
    out.Record({"Qty", "Alias", "Manufacturer", "Name", "Number", "Size"});
    VbArray<GoboListEntry> entries = GatherGoboList(true);
    for (const GoboListEntry& row : GoboListRows(entries))
        out.Record({std::to_string(row.Qty), row.GoboText, vb::Trim(row.Manuf), vb::Trim(row.Name),
                    row.Number, row.GoboSize});
}

void ExportLampList(ExportRecords& out) {
    ExportOpenBlock(out, "Lamp Usage Listing");
    out.Record({"Qty", "Code", "Volts", "Watts", "Color Temp.", "Lumens", "Hours", "Supplier"});
    for (const LampUse& use : LampUseRows()) {
        const LampType& lamp = Lamps(use.lamp);
        // The count is written as it stands, while a voltage, wattage or other lamp value below 1
        // leaves its cell empty.
        out.Record({std::to_string(use.count), lamp.Code, PositiveText(lamp.Voltage),
                    PositiveText(lamp.Wattage), PositiveText(lamp.ColorTemperature),
                    PositiveText(lamp.Lumens), PositiveText(lamp.Hours), lamp.Manuf});
    }
}

void ExportInventoryList(ExportRecords& out) {
    ExportOpenBlock(out, "Instrument Inventory Listing");
    out.Record({"Stock", "Used", "Rent", "Type", "Watts", "Notes"});
    for (const TypeUse& use : InventoryRows(true)) {
        const FixtureType& type = FixtureTypes(use.type);
        std::string watts;
        // A moveable type carries its own wattage. Any other type takes it from its lamp, and the
        // cell stays empty if no lamp is found.
        if (type.Moveable != 0)
            watts = std::to_string(type.FxWattage);
        else if (const LampType* lamp = LampOfType(type))
            watts = std::to_string(lamp->Wattage);
        // Rent is what the design uses beyond the stock: 14 used with 10 in stock gives 4, while 8
        // used gives -2 and an empty cell. Used is written even when it is 0.
        out.Record(
            {PositiveText(type.Qty), std::to_string(use.used), PositiveText(use.used - type.Qty),
             vb::Trim(type.Manuf + " " + type.TypeMod + " " + type.Model), watts, type.Notes});
    }
}

void ExportComponentList(ExportRecords& out) {
    ExportOpenBlock(out, "Component Inventory Listing");
    out.Record({"Stock", "Used", "Rent", "Manufacturer", "Name"});
    for (const ComponentUse& use : ComponentRows(ComponentMatch::Position)) {
        const Component& component = Components(use.component);
        // Rent follows the rule of the instrument inventory: only a shortage shows a number.
        out.Record({PositiveText(component.Qty), std::to_string(use.used),
                    PositiveText(use.used - component.Qty), component.Manuf, component.Name});
    }
}

void ExportGroupSummary(ExportRecords& out) {
    ExportOpenBlock(out, "Group Summary Report");
    out.Record({"Group", "Channel", "Purpose", "Notes"});
    std::string previous;
    for (const GroupSummaryRow& row : GroupSummaryRows()) {
        // The group is named on the first of its consecutive rows and left empty on the others.
        out.Record({row.group != previous ? row.group : std::string(), row.channel, row.purpose,
                    row.note});
        previous = row.group;
    }
}

void ExportChannelDimmerPatch(ExportRecords& out) {
    ExportOpenBlock(out, GetResourceText(3075));
    out.Record({"Channel", "Dimmer Numbers"});
    ExportChannelPatchRows(out, GatherPatchRows(PatchKind::ChannelDimmer));
    out.BlankLine();
    out.Text(GetResourceText(681)).End();
}

void ExportDimmerCircuitPatch(ExportRecords& out) {
    ExportDimmerPatch(out, 3077, "Circuit Numbers", PatchKind::DimmerCircuit);
}

void ExportDimmerChannelPatch(ExportRecords& out) {
    ExportDimmerPatch(out, 3048, "Channel", PatchKind::DimmerChannel);
}

void ExportDmxAccessorySchedule(ExportRecords& out) {
    ExportOpenBlock(out, GetResourceText(3079));
    out.Record(
        {"Unit", "Type", "Channel", "DMX", "Circuit", "Location", "Inst #", "Purpose", "Notes"});
    // The loop follows a list of indexes, so the instruments themselves stay in their order in the
    // design.
    for (int32_t i : DmxAccessoryOrder()) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        // An instrument with a holder number of 0 or below has no position to look up, and its
        // location cell stays empty.
        const LightingPosition* position = unit.HolderNumber > 0 ? PositionOf(unit) : nullptr;
        for (int slot = 1; slot <= 15; ++slot) {
            // Each selected slot gives one record, so an instrument with three selected slots
            // appears three times with the same location, number and note.
            if (!AccessorySlotSelected(unit.Accessory, slot)) continue;
            const DmxAccessoryPatch& patch = unit.AccessoryPatches(slot);
            out.Record({patch.Unit, patch.Name, vb::Trim(patch.StartChan),
                        AccessoryBusPrefix(patch.Bus) + patch.DMXAddr, patch.Circuit,
                        position ? position->Name : std::string(), unit.Number, patch.Purpose,
                        vb::Trim(unit.Note)});
        }
    }
    out.BlankLine();
    out.Text(GetResourceText(682)).End();
}

void ExportControlSummary(ExportRecords& out) {
    auto count = [&](int32_t id, int64_t value) {
        out.BlankLine();
        out.Text(GetResourceText(id) + ": " + std::to_string(value)).End();
    };
    // The title is written directly, without ExportOpenBlock, because each count begins with its
    // own empty line and a second one would otherwise follow the title.
    out.BlankLine();
    out.Text(GetResourceText(3083)).End();
    // An array without elements can have an upper bound below zero; the limit makes it count as 0.
    count(3241, std::max<int32_t>(Channels.UBound(), 0));
    count(3275, NumDMXBus);
    count(3242, std::max<int32_t>(Dimmers.UBound(), 0));
    count(3243, MAXPACKS);
    out.BlankLine();
    out.Record({GetResourceText(3247), GetResourceText(3248), GetResourceText(3249)});
    out.BlankLine();
    // The racks as the dimmer table numbers them, as the printed summary lists them.
    for (const RackSummary& rack : SummariseRacks())
        out.Record({rack.rack, std::to_string(rack.dimmers), rack.wattage});
    count(3244, std::max<int32_t>(Circuits.UBound(), 0));
    count(3245, CIRCUITMAXLOAD);
}

void ExportAccessorySchedule(ExportRecords& out) {
    ExportOpenBlock(out, GetResourceText(3047));
    out.Record({"Qty", "Accessory", "Instrument Type", "Notes"});
    // The count goes out through Number and so stands without quotes, as 3 and not "3". Record
    // would quote it.
    for (const AccessoryScheduleLine& line : AccessoryScheduleLines())
        out.Number(line.count).Text(line.name).Text(line.type).Text(line.notes).End();
}

void ExportSymbolListing(ExportRecords& out) {
    ExportOpenBlock(out, "Graphic Symbol Listing");
    out.Record({"Library", "Category", "Symbol Name"});
    // Without a created library the count is 0, so the loop is skipped and only the title and
    // column names are written.
    const int32_t symbols = SymbolLibrary.IsCreated() ? SymbolLibrary.UBound() : 0;
    for (int32_t s = 1; s <= symbols; ++s) {
        const SymbolDefinition& symbol = SymbolLibrary(s);
        if (symbol.Flag == 0) out.Record({symbol.Manuf, symbol.Lib, symbol.Name});
    }
}
