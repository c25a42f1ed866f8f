/*
 * Builds the equipment order by comparing the libraries with what the live parts of the design
 * use. GatherOrderLines empties the shared OrderLines, runs one Include function for each ticked
 * category, and then sets the starting quantities. The Include functions count use in their own
 * ways but all append through AddOrderLine, so the order of the calls is the order of the list.
 * PrepInventory4Print then copies the lines with a quantity into OrderPrintLines, adding headings
 * and blank rows, and so has to run after the gathering. OrderGels is working space for the filter
 * count alone.
 */
#include "reports/equipmentorder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

#include "base/resumenext.h"
#include "base/texthelpers.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_cables.h"
#include "model/plot_instrument.h"
#include "model/plot_tables.h"
#include "model/plot_values.h"
#include "model/programvalues.h"
#include "model/sort_shell.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

namespace area_state {
// The references below are bound to the members of this one object, so its contents may be
// replaced but the object itself has to stay.
EquipmentOrderState equipmentOrder;
}

VbArray<OrderLine>& OrderLines = area_state::equipmentOrder.OrderLines;
int16_t& OrderLineCount = area_state::equipmentOrder.OrderLineCount;
VbArray<OrderLine>& OrderPrintLines = area_state::equipmentOrder.OrderPrintLines;
VbArray<UsedGelEntry>& OrderGels = area_state::equipmentOrder.OrderGels;

namespace {

// Counts are 16-bit on the order; a design that uses more than the order can hold is listed at
// the largest quantity rather than failing.
int16_t Count16(int64_t n) {
    // The clamp comes before the cast, so 40000 becomes 32767 instead of wrapping to a negative
    // count, and a negative number becomes 0.
    return static_cast<int16_t>(std::clamp<int64_t>(n, 0, std::numeric_limits<int16_t>::max()));
}

// A missing resource must not stop the order, so the fallback text stands in for it. Both go
// through the same clean-up: the fallback "&GEL and Filters" comes out as "GEL AND FILTERS". Lines
// are grouped by this text, so two categories with equal captions share a heading.
std::string Caption(int32_t id, const char* fallback) {
    std::string text;
    try {
        text = GetResourceText(id);
    } catch (const std::exception&) {
        text = fallback;
    }
    StripAmpersand(text);
    return vb::UCase(text);
}

// Lines are numbered from 1 and row 0 stays unused; the maximum with 0 makes the first line number
// 1 even when the array has no rows yet. Fill the returned line before the next call, because that
// call resizes the array the reference points into.
OrderLine& AddOrderLine() {
    const int32_t n = std::max<int32_t>(OrderLines.UBound(), 0) + 1;
    OrderLines.ReDimPreserve(n);
    OrderLines(n) = OrderLine{};
    OrderLineCount = Count16(n);
    return OrderLines(n);
}

bool Live(int16_t flag) {
    return flag == 0;
}

// The kind a placed grip item is counted under: the library table of its kind.
enum class GripTable { Stands, Mounting, Grip, Dollies };

// Only kinds 7 to 10 name a table. GripUseCount sends all other kinds to UnknownKindCountsFor, so
// an item is counted by one rule or the other, not by both.
bool CountsFor(const GripItem& item, GripTable table) {
    switch (item.Type) {
        case 7:
            return table == GripTable::Grip;
        case 8:
            return table == GripTable::Mounting;
        case 9:
            return table == GripTable::Stands;
        case 10:
            return table == GripTable::Dollies;
        default:
            return false;
    }
}

// Items of an unknown kind (older designs) are counted once, under the first table, in the
// order stands, mounting, grip, dollies, that has a live type of the item's name.
bool UnknownKindCountsFor(const std::string& name, GripTable table) {
    const std::pair<GripTable, const VbArray<GripEquipmentType>*> tables[] = {
        {GripTable::Stands, &StandTypes},
        {GripTable::Mounting, &MountTypes},
        {GripTable::Grip, &GripTypes},
        {GripTable::Dollies, &DollyTypes}};
    for (const auto& [kind, types] : tables) {
        for (int32_t t = 1; t <= types->UBound(); ++t) {
            const GripEquipmentType& type = (*types)(t);
            // The first live match settles the question for all four tables. A name found in both
            // mounting and grip answers true for mounting and false for grip, which keeps the item
            // from being counted twice.
            if (Live(type.Flag) && vb::Trim(type.Name) == name) return kind == table;
        }
    }
    return false;
}

// The name has to arrive trimmed, as IncludePlaced passes it, because only the item's side is
// trimmed here.
int16_t GripUseCount(const std::string& name, GripTable table) {
    int64_t n = 0;
    for (int32_t i = 1; i <= GripItems.UBound(); ++i) {
        const GripItem& item = GripItems(i);
        if (!Live(item.Flag) || vb::Trim(item.Name) != name) continue;
        const bool known = item.Type >= 7 && item.Type <= 10;
        if (known ? CountsFor(item, table) : UnknownKindCountsFor(name, table)) ++n;
    }
    return Count16(n);
}

int16_t DistroUseCount(const std::string& type) {
    int64_t n = 0;
    for (int32_t i = 1; i <= Distros.UBound(); ++i) {
        if (Live(Distros(i).Flag) && vb::Trim(Distros(i).Type) == type) ++n;
    }
    return Count16(n);
}

// Whether a live type with this stock and use gives a line: under the two inventory options when
// it is stocked or used, under "Equipment Used" when used, on the complete list always.
bool Listed(int16_t quantityOption, int16_t stock, int16_t used) {
    // A type with stock 4 and no use is listed under the two inventory options but not under
    // "Equipment Used"; with no stock and one in use it is listed under all of them.
    switch (quantityOption) {
        case kOrderCurrentInventory:
        case kOrderInventoryPlusUsed:
            return stock > 0 || used > 0;
        case kOrderEquipmentUsed:
            return used > 0;
        default:
            return true;
    }
}

// The one rule of the placed-equipment categories: a line for each live type that the option
// takes, its use count from the placed items.
void IncludePlaced(
    const OrderOptions& options, int32_t count,
    const std::function<void(int32_t, int16_t&, int16_t&, float&, std::string&)>& row,
    const std::function<int16_t(const std::string&)>& used, const std::string& caption,
    bool stockInCompleteList) {
    for (int32_t t = 1; t <= count; ++t) {
        int16_t flag = 0, qty = 0;
        float price = 0;
        std::string name;
        // The callback copies the fields out, which lets one loop serve library records that keep
        // their name in different members.
        row(t, flag, qty, price, name);
        if (!Live(flag)) continue;
        name = vb::Trim(name);
        const int16_t n = used(name);
        if (!Listed(options.quantityOption, qty, n)) continue;
        const bool complete = options.quantityOption == kOrderCompleteList;
        OrderLine& line = AddOrderLine();
        // The complete list is a catalogue: it shows no use, and shows stock only where the caller
        // asks for it. Under the other options both numbers are kept, since StartingOrderQuantity
        // works from them.
        line.Stock = complete && !stockInCompleteList ? int16_t{0} : qty;
        line.Used = complete ? int16_t{0} : n;
        line.Price = options.Discounted(price);
        line.Category = caption;
        line.Description = name;
    }
}

void IncludeGripTable(const OrderOptions& options, const VbArray<GripEquipmentType>& types,
                      GripTable table, const std::string& caption, bool stockInCompleteList) {
    IncludePlaced(
        options, types.UBound(),
        [&](int32_t t, int16_t& flag, int16_t& qty, float& price, std::string& name) {
            const GripEquipmentType& type = types(t);
            flag = type.Flag;
            qty = type.Qty;
            price = type.Price;
            name = type.Name;
        },
        [&](const std::string& name) { return GripUseCount(name, table); }, caption,
        stockInCompleteList);
}

std::string UnitSuffix() {
    return MeasureSystem == 1 ? " ft" : " m";
}

// The fixture type index an instrument names, 0 when its Type is no whole number.
int32_t TypeNumberOf(const Instrument& unit) {
    int32_t type = 0;
    // An instrument's type is stored as a value that may hold text. The 0 returned for such text
    // lies outside the 1-based library, so callers reject it with their range test.
    return WholeNumberText(unit.Type.ToText(), type) ? type : 0;
}

// The library gel a colour slot names: the gel whose alias the slot holds (as current designs
// store it), else, for older designs, the first gel whose colour number is the slot's leading
// number. 0 when none.
int32_t GelOfSlot(const std::string& slot) {
    const std::string text = vb::Trim(slot);
    // A blank slot has to leave here, or it would match the first live gel with a blank alias.
    if (text.empty()) return 0;
    for (int32_t g = 1; g <= Gels.UBound(); ++g) {
        if (Live(Gels(g).Flag) && vb::Trim(Gels(g).Alias) == text) return g;
    }
    // Reached only when no alias fits, so an alias that looks like a number wins over a colour
    // number. A slot of "80 blue" reads as 80. The range test comes first because the conversion
    // to 16 bits cannot hold a larger value.
    const double number = vb::Val(text);
    if (number < 1 || number > std::numeric_limits<int16_t>::max()) return 0;
    const int16_t colour = vb::CInt(number);
    for (int32_t g = 1; g <= Gels.UBound(); ++g) {
        if (Live(Gels(g).Flag) && Gels(g).ColorNumber == colour) return g;
    }
    return 0;
}

std::string TwoDigits(int32_t n) {
    std::string digits = std::to_string(n);
    // Padding makes the text sort follow the number for colours below 100: "05" comes before "12",
    // where "5" would come after it.
    if (n >= 0 && digits.size() < 2) digits.insert(0, 1, '0');
    return digits;
}

std::string OrderNumberText(float value) {
    return vb::Trim(vb::CStr(value));
}

// Equal pairs answer false, so the sort sees neither of them as coming after the other. The second
// text counts only when the first ones are equal.
bool After(const std::string& a1, const std::string& a2, const std::string& b1,
           const std::string& b2) {
    const int first = vb::StrComp(a1, b1);
    return first > 0 || (first == 0 && vb::StrComp(a2, b2) > 0);
}

}  // namespace

double OrderOptions::Discount() const {
    // Text without a leading number reads as 0, no discount, and 150 is held to 100, so a
    // discounted price cannot change sign.
    return std::clamp(vb::Val(discountText), 0.0, 100.0);
}

float OrderOptions::Discounted(float price) const {
    // A price of 80 at a discount of 25 gives 80 * 75 / 100 = 60. The work is done in double and
    // narrowed once at the end.
    return static_cast<float>(static_cast<double>(price) * (100.0 - Discount()) / 100.0);
}

void IncludeFixtures(const OrderOptions& options) {
    const int32_t types = FixtureTypes.UBound();
    if (types < 1) return;
    // One pass over the instruments tallies all types at once. The extra element lets a type
    // number index the tally directly, with element 0 unused.
    std::vector<int64_t> counts(static_cast<size_t>(types) + 1, 0);
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (!Live(unit.Flag)) continue;
        const int32_t type = TypeNumberOf(unit);
        // Instruments whose type is not in the library are left out of the count, and the test
        // also keeps the index inside the tally.
        if (type >= 1 && type <= types) ++counts[static_cast<size_t>(type)];
    }
    for (int32_t t = 1; t <= types; ++t) {
        const FixtureType& type = FixtureTypes(t);
        if (!Live(type.Flag)) continue;
        const int16_t n = Count16(counts[static_cast<size_t>(t)]);
        // The order counts in 16 bits: a larger stock is listed as the most it holds.
        const int16_t stock = Count16(type.Qty);
        if (!Listed(options.quantityOption, stock, n)) continue;
        OrderLine& line = AddOrderLine();
        line.Category = vb::UCase(type.Type);
        line.Description = vb::Trim(type.Manuf + " " + type.Model);
        line.Used = n;
        line.Price = options.Discounted(type.Price1);
        // On the complete list the stock keeps the value of a new line.
        if (options.quantityOption != kOrderCompleteList) line.Stock = stock;
    }
}

void IncludeStands(const OrderOptions& options) {
    // Stands and mounting use the same caption, so their lines fall under one heading when both
    // are ticked. Of the four grip tables, only this one keeps its stock on the complete list.
    IncludeGripTable(options, StandTypes, GripTable::Stands,
                     Caption(690, "Stands and Mounting Equipment"), true);
}

void IncludeMounting(const OrderOptions& options) {
    IncludeGripTable(options, MountTypes, GripTable::Mounting,
                     Caption(690, "Stands and Mounting Equipment"), false);
}

void IncludeGrip(const OrderOptions& options) {
    IncludeGripTable(options, GripTypes, GripTable::Grip, Caption(3095, "Grip"), false);
}

void IncludeDolly(const OrderOptions& options) {
    IncludeGripTable(options, DollyTypes, GripTable::Dollies, Caption(3099, "Cranes and Dollies"),
                     false);
}

void IncludeDistros(const OrderOptions& options) {
    IncludePlaced(
        options, DistroTypes.UBound(),
        [](int32_t t, int16_t& flag, int16_t& qty, float& price, std::string& name) {
            const DistroType& type = DistroTypes(t);
            flag = type.Flag;
            qty = type.Qty;
            price = type.Price;
            name = type.Type;
        },
        DistroUseCount, Caption(3096, "Distribution"), false);
}

// Works out how many pieces of the cable's own length make up one run. The computed length gets 12
// added and is then divided into feet or metres, 12 or 39.37 inches to the unit. A cable with no
// length of its own counts as one piece.
int16_t CablePiecesForRun(int32_t cable) {
    const double unitsPer = MeasureSystem == 2 ? 39.37 : 12.0;
    const double r = (static_cast<double>(ComputeCableLength(cable, 0)) + 12.0) / unitsPer;
    const double length = Cables(cable).Length;
    double n = 1, f = 0;
    if (length > 0) {
        n = std::floor(r / length);
        f = r / length - n;
    }
    // A remainder adds a piece only when it is more than 5 percent of the run. With 25 ft pieces,
    // a run of 51 ft leaves 2 * 25 * 0.04 = 2, below 2.55, and stays at two pieces; a run of 52 ft
    // leaves 4, above 2.6, and takes three.
    if (0.05 * r < n * length * f) n += 1;
    // A run shorter than one piece has n = 0, which makes the remainder test above come out as
    // zero too, so the single piece is added here.
    if (r > 0 && n == 0) n = 1;
    return Count16(static_cast<int64_t>(n));
}

void IncludeCable(const OrderOptions& options) {
    const std::string caption = Caption(3097, "Cable");
    for (int32_t t = 1; t <= CableLibTypes.UBound(); ++t) {
        ResumeNext step;
        const CableType& type = CableLibTypes(t);
        if (!Live(type.Flag)) continue;
        const std::string name = vb::Trim(type.Name);
        const std::string withLength = name + " " + std::to_string(type.Length) + UnitSuffix();
        int64_t runs = 0, pieces = 0;
        for (int32_t c = 1; c <= Cables.UBound(); ++c) {
            const Cable& run = Cables(c);
            // A cable belongs to a library type only when both name and length agree, so 25 and 50
            // lengths of one name are counted on separate lines.
            if (!Live(run.Flag) || vb::Trim(run.Type) != name ||
                run.Length != static_cast<float>(type.Length))
                continue;
            ++runs;
            // Pieces are worked out only for "Equipment Used"; the inventory options count runs.
            // Three runs of two pieces each give a use of 3 there and 6 here. If the length of a
            // run cannot be computed, nothing is added for it.
            if (options.quantityOption == kOrderEquipmentUsed) {
                step([&] { pieces += CablePiecesForRun(c); });
            }
        }
        switch (options.quantityOption) {
            case kOrderCurrentInventory:
            case kOrderInventoryPlusUsed: {
                if (type.Qty < 1 && runs < 1) break;
                OrderLine& line = AddOrderLine();
                line.Stock = type.Qty;
                line.Used = Count16(runs);
                line.Price = options.Discounted(type.Price);
                line.Category = caption;
                // A type without a length is listed by name alone, which avoids a description
                // ending in "0 ft".
                line.Description = type.Length > 0 ? withLength : name;
                break;
            }
            case kOrderEquipmentUsed: {
                if (pieces <= 0) break;
                OrderLine& line = AddOrderLine();
                line.Stock = type.Qty;
                line.Used = Count16(pieces);
                line.Price = options.Discounted(type.Price);
                line.Category = caption;
                line.Description = withLength;
                break;
            }
            default: {
                OrderLine& line = AddOrderLine();
                line.Price = options.Discounted(type.Price);
                line.Category = caption;
                line.Description = withLength;
                break;
            }
        }
    }
}

void IncludeDimmers(const OrderOptions&) {}

void IncludeExpendables(const OrderOptions& options) {
    // The three groups run as separate steps, so a failure in one does not keep the next from
    // being listed. Nothing sorts the lines afterwards, so filters come before lamps and lamps
    // before gobos.
    ResumeNext step;
    step([&] { IncludeFilters(options); });
    step([&] { IncludeLamps(options); });
    step([&] { IncludeGobos(options); });
}

// Orders by colour key and then by cut size, which brings equal cuts together and fixes the order
// in which IncludeFilters writes its lines. An error is shown to the user and leaves the rows in
// the order reached.
void GelColorSort() {
    const int32_t n = SortCount(OrderGels);
    try {
        ShellSortRecords(OrderGels, n, [](const UsedGelEntry& a, const UsedGelEntry& b) {
            return After(a.ColorKey, a.CutSize, b.ColorKey, b.CutSize);
        });
    } catch (const VbError& error) {
        MsgBox(error.Description() + NewLineText +
                   "An error was encountered in the GEL/Filter Sort Function." + NewLineText +
                   "The attributes of either an instrument or GEL/Filter are no longer valid.",
               vbOKOnly);
    }
}

void InventorySort() {
    // Takes the smaller of the two counts, because OrderLineCount stops at 32767 while the array
    // itself can grow past it.
    const int32_t n = std::min<int32_t>(SortCount(OrderLines), OrderLineCount);
    try {
        ShellSortRecords(OrderLines, n, [](const OrderLine& a, const OrderLine& b) {
            return After(a.Category, a.Description, b.Category, b.Description);
        });
    } catch (const VbError& error) {
        MsgBox(error.Description() + NewLineText +
                   "An error was encountered in the Inventory Sort Function.",
               vbOKOnly);
    }
}

void IncludeFilters(const OrderOptions& options) {
    // Clears the entries of an earlier gathering and leaves row 0, so the first entry added lands
    // in row 1.
    OrderGels.ReDim(0);
    const bool complete = options.quantityOption == kOrderCompleteList;
    auto add = [](UsedGelEntry entry) {
        const int32_t n = OrderGels.UBound() + 1;
        OrderGels.ReDimPreserve(n);
        OrderGels(n) = std::move(entry);
    };
    if (!complete) {
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            const Instrument& unit = Instruments(i);
            if (!Live(unit.Flag)) continue;
            // Each filled slot adds one entry, even when the same gel is repeated, because each is
            // a separate cut to order. Equal entries are added up after the sort.
            for (int slot = 1; slot <= 12; ++slot) {
                const int32_t g = GelOfSlot(unit.GelNumber(slot));
                if (g == 0) continue;
                const GelColor& gel = Gels(g);
                UsedGelEntry entry;
                entry.ColorKey = vb::Left(gel.Manuf, 1) + TwoDigits(gel.ColorNumber);
                entry.CutSize = vb::Trim(unit.FrameSize);
                // The instrument's own frame size goes first, and the size from its fixture type
                // stands in when that is blank: 7.5 by 7.5 gives "7.5 x 7.5". With neither, the
                // cut size stays empty and such entries are counted together.
                if (entry.CutSize.empty()) {
                    const int32_t t = TypeNumberOf(unit);
                    if (t >= 1 && t <= FixtureTypes.UBound()) {
                        entry.CutSize = OrderNumberText(FixtureTypes(t).GelWidI) + " x " +
                                        OrderNumberText(FixtureTypes(t).GelHgtI);
                    }
                }
                entry.GelAlias = vb::Trim(gel.Alias);
                entry.ColorName = vb::Trim(gel.ColorName);
                add(std::move(entry));
            }
        }
    } else {
        for (int32_t g = 1; g <= Gels.UBound(); ++g) {
            const GelColor& gel = Gels(g);
            if (!Live(gel.Flag)) continue;
            UsedGelEntry entry;
            entry.ColorKey = vb::Left(gel.Manuf, 1) + std::to_string(gel.ColorNumber);
            // The complete list has no cuts to count, so each live gel gives one entry with this
            // fixed size.
            entry.CutSize = "Roll";
            entry.GelAlias = vb::Trim(gel.Alias);
            entry.ColorName = vb::Trim(gel.ColorName);
            add(std::move(entry));
        }
    }
    GelColorSort();
    const std::string caption = Caption(4184, "&GEL and Filters");
    const int32_t n = OrderGels.UBound();
    for (int32_t u = 1; u <= n; ++u) {
        int64_t count = 0;
        const std::string key = OrderGels(u).ColorKey;
        const std::string cut = OrderGels(u).CutSize;
        // The first entry of a group counts and marks all its equals, so later ones find nothing
        // left. Three equal cuts in rows 1 to 3 give a count of 3 at row 1 and 0 at rows 2 and 3,
        // which are then skipped.
        for (int32_t v = 1; v <= n; ++v) {
            UsedGelEntry& other = OrderGels(v);
            if (other.Merged == 0 && other.ColorKey == key && other.CutSize == cut) {
                other.Merged = -1;
                ++count;
            }
        }
        // The complete list keeps even an entry that was already merged into another, so each live
        // gel has its line.
        if (count < 1 && !complete) continue;
        OrderLine& line = AddOrderLine();
        line.Used = Count16(count);
        line.Category = caption;
        line.Description =
            OrderGels(u).GelAlias + "  " + OrderGels(u).ColorName + " - " + OrderGels(u).CutSize;
    }
}

void IncludeLamps(const OrderOptions& options) {
    const std::string caption = Caption(4843, "Lamps");
    for (int32_t l = 1; l <= Lamps.UBound(); ++l) {
        const LampType& lamp = Lamps(l);
        if (!Live(lamp.Flag)) continue;
        const std::string code = vb::Trim(lamp.Code);
        int64_t inUse = 0;
        // A lamp with a blank code is not counted, since it would match all fixture types that
        // name no lamp.
        if (options.quantityOption != kOrderCompleteList && !code.empty()) {
            for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
                const Instrument& unit = Instruments(i);
                if (!Live(unit.Flag)) continue;
                const int32_t t = TypeNumberOf(unit);
                if (t < 1 || t > FixtureTypes.UBound()) continue;
                // Use is counted in lamps, not fixtures: four instruments of a type with two lamps
                // add 8.
                if (vb::Trim(FixtureTypes(t).Lamp) == code) inUse += FixtureTypes(t).NumLamps;
            }
        }
        if (!Listed(options.quantityOption, lamp.Qty, Count16(inUse))) continue;
        OrderLine& line = AddOrderLine();
        line.Used = Count16(inUse);
        line.Stock = lamp.Qty;
        line.Price = options.Discounted(lamp.Price1);
        line.Category = caption;
        line.Description = code;
    }
}

void IncludeGobos(const OrderOptions& options) {
    const std::string caption = Caption(4842, "Gobos");
    const bool complete = options.quantityOption == kOrderCompleteList;
    for (int32_t g = 1; g <= Gobos.UBound(); ++g) {
        const GoboPattern& gobo = Gobos(g);
        if (!Live(gobo.Flag)) continue;
        const std::string alias = vb::Trim(gobo.Alias);
        int64_t n = 0;
        if (!complete && !alias.empty()) {
            // Every gate that holds the gobo needs one.
            for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
                const Instrument& unit = Instruments(i);
                if (!Live(unit.Flag)) continue;
                for (int slot = 1; slot <= kInstrumentGobos; ++slot) {
                    if (vb::Trim(unit.Gobo(slot)) == alias) ++n;
                }
                if (vb::Trim(unit.LegacyGobo) == alias) ++n;
            }
            // Outside the complete list only gobos in use are listed, whatever the inventory
            // option. This also drops those with a blank alias, whose count stays 0.
            if (n <= 0) continue;
        }
        OrderLine& line = AddOrderLine();
        line.Used = complete ? 0 : Count16(n);
        line.Category = caption;
        line.Description = vb::Trim(vb::Trim(gobo.Manuf) + "  " + gobo.Number + ", " + alias);
    }
}

void IncludeMisc(const OrderOptions& options) {
    const std::string caption = Caption(3101, "Miscellaneous");
    for (int32_t m = 1; m <= MiscLibTypes.UBound(); ++m) {
        const MiscLibItem& item = MiscLibTypes(m);
        if (!Live(item.Flag)) continue;
        // Miscellaneous items are not placed in the design, so there is no use to count and each
        // live item is listed under all options.
        OrderLine& line = AddOrderLine();
        line.Stock = item.Qty;
        line.Price = options.Discounted(item.Price);
        line.Category = caption;
        line.Description = vb::Trim(item.Name);
    }
}

int16_t StartingOrderQuantity(const OrderLine& line, int16_t quantityOption) {
    switch (quantityOption) {
        case kOrderCurrentInventory:
            return line.Stock >= 1 ? line.Stock : 0;
        case kOrderInventoryPlusUsed:
            // Stock is added only for something in use: used 3 with stock 5 gives 8, but used 0
            // gives 0 whatever the stock. The sum is made in 64 bits, so 30000 + 10000 is held at
            // 32767 instead of overflowing.
            return line.Used >= 1 ? Count16(int64_t{line.Used} + line.Stock) : 0;
        case kOrderEquipmentUsed:
            return line.Used >= 1 ? line.Used : 0;
        default:
            return 0;
    }
}

void GatherOrderLines(const OrderOptions& options) {
    OrderLines.ReDim(0);
    OrderLineCount = 0;
    auto ticked = [&](OrderCategory c) { return options.categories[static_cast<size_t>(c)]; };
    ResumeNext step;
    if (ticked(kOrderFixtures)) {
        step([&] { IncludeFixtures(options); });
        // The sort runs while the list holds fixtures only. Their categories come from the library
        // type, so this is what brings equal ones together under one heading; the later categories
        // keep the order they are added in.
        step([] { InventorySort(); });
    }
    // The order of this table is the order of the categories on the list. Stands and mounting have
    // to stay next to each other, because they share a caption and a category between them would
    // print it twice.
    const std::pair<OrderCategory, void (*)(const OrderOptions&)> categories[] = {
        {kOrderStands, IncludeStands},     {kOrderMounting, IncludeMounting},
        {kOrderGrip, IncludeGrip},         {kOrderDistribution, IncludeDistros},
        {kOrderCable, IncludeCable},       {kOrderRigging, IncludeDimmers},
        {kOrderDollies, IncludeDolly},     {kOrderExpendables, IncludeExpendables},
        {kOrderMiscellaneous, IncludeMisc}};
    for (const auto& [category, include] : categories) {
        // Each category is a step of its own, so the lines already gathered stay and the next
        // category still runs when one fails.
        if (ticked(category)) step([&] { include(options); });
    }
    for (int32_t i = 1; i <= OrderLines.UBound(); ++i) {
        OrderLine& line = OrderLines(i);
        // On the complete list no quantity is proposed, so the lines keep the one they were
        // created with.
        if (options.quantityOption != kOrderCompleteList) {
            line.Qty = StartingOrderQuantity(line, options.quantityOption);
        }
    }
}

void PrepInventory4Print(int16_t, int16_t priceFlag) {
    OrderPrintLines.ReDim(0);
    int32_t k = 0;
    std::string heading;
    auto add = [&](OrderLine line) {
        ++k;
        OrderPrintLines.ReDimPreserve(k);
        OrderPrintLines(k) = std::move(line);
    };
    for (int32_t i = 1; i <= OrderLines.UBound(); ++i) {
        const OrderLine& line = OrderLines(i);
        // Lines without a quantity are skipped before the heading is considered, so a category
        // with nothing ordered prints no heading.
        if (line.Qty <= 0) continue;
        // A heading is written when the category differs from the last one printed, so equal
        // categories have to be neighbours. Two lines in one category and one in the next give six
        // rows: heading, two lines, blank, heading, line. The first heading gets no blank row
        // before it.
        if (line.Category != heading) {
            if (k > 0) add(OrderLine{});
            OrderLine head;
            head.Category = line.Category;
            add(std::move(head));
            heading = line.Category;
        }
        add(line);
    }
    // The two blank rows are added at the end even when no line was copied.
    if (priceFlag == -1) {
        add(OrderLine{});
        add(OrderLine{});
    }
}

void ResetEquipmentOrder() {
    // Assigns a fresh state into the existing object, so the lines, the count, the print lines and
    // the gel entries are all cleared together and the references to them stay valid.
    EquipmentOrder() = EquipmentOrderState{};
}
