/*
 * Stores the edited grid in the design in two passes. The first goes through the rows: a field
 * that belongs to one circuit or one accessory is stored at once if its cell changed, while a
 * field the unit holds once is only noted as a claim. The second stores the claims on which all
 * rows of the unit agree, so it has to wait until the last row was read. Failures are gathered
 * along the way and handed back as texts. The lighting-position table takes a separate path, which
 * rebuilds the table and renumbers the instruments' holders.
 */
#include "dataedit/writeback.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "dataedit/unitfields.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/sort_instruments.h"

namespace {

// A field an instrument holds once, whatever the number of its rows.
enum class UnitField : uint8_t { Number, Type, Gobo1, Gobo2, Gobo3, Gobo4, DMXAssign, Channel };

const char* FieldName(UnitField f) {
    switch (f) {
        case UnitField::Number:
            return "unit number";
        case UnitField::Type:
            return "fixture type";
        case UnitField::Gobo1:
            return "gate 1 gobo";
        case UnitField::Gobo2:
            return "gate 2 gobo";
        case UnitField::Gobo3:
            return "rotator 1 gobo";
        case UnitField::Gobo4:
            return "rotator 2 gobo";
        case UnitField::DMXAssign:
            return "DMX address";
        default:
            return "channel";
    }
}

// What the rows of one unit say about one of its once-held fields.
struct Claim {
    // The first row's value; later rows are compared with it. A type is held as its decimal index.
    std::string value;
    bool changed = false;   // some row changed it
    bool disagree = false;  // two rows said different things
};

// The unit as a message names it: its number and its position, since every position may have
// a unit of that number.
std::string UnitName(int32_t unit) {
    const Instrument& u = Instruments(unit);
    const std::string number = vb::Trim(u.Number);
    const std::string position = vb::Trim(LocationText(u));
    return "Unit " + (number.empty() ? "(no number)" : number) +
           (position.empty() ? " (on no position)" : " on " + position);
}

std::set<std::string> GoboAliases() {
    std::set<std::string> aliases;
    if (Gobos.IsCreated())
        for (int32_t g = 1; g <= Gobos.UBound(); ++g)
            if (!Gobos(g).Alias.empty()) aliases.insert(Gobos(g).Alias);
    return aliases;
}

// "A/B" as two slots; a "/" inside a gobo's name is kept there when the other reading names
// gobos that are not in the inventory.
std::array<std::string, 2> ParsePair(const std::string& part, const std::set<std::string>& known) {
    if (part.empty()) return {};
    // A text that is itself an alias is taken whole before any split is tried, so a gobo named
    // "A/B" stays in one slot.
    if (known.count(part) || part.find('/') == std::string::npos) return {part, ""};
    std::optional<std::array<std::string, 2>> first;
    // Tries each "/" from the left. With "X/Y" and "Z" known, "X/Y/Z" is first read as "X" and
    // "Y/Z", which fails, then as "X/Y" and "Z", which is taken.
    for (size_t p = part.find('/'); p != std::string::npos; p = part.find('/', p + 1)) {
        std::array<std::string, 2> pair{part.substr(0, p), part.substr(p + 1)};
        if (!first) first = pair;
        if (known.count(pair[0]) && known.count(pair[1])) return pair;
    }
    // No reading had two known names, so the split at the first "/" stands. It is set here, since
    // a text without "/" has already returned.
    return *first;
}

// An empty slot counts as known, because a unit need not fill both slots of a pair.
bool PairKnown(const std::array<std::string, 2>& pair, const std::set<std::string>& known) {
    for (const std::string& name : pair)
        if (!name.empty() && !known.count(name)) return false;
    return true;
}

// A number of a 16-bit field from its cell, or nullopt (with the failure noted) when it does not
// fit.
std::optional<int16_t> Number16(const std::string& text, const std::string& what,
                                std::vector<std::string>& failures) {
    // Stays 0 when the text cannot be read, so such a cell stores 0 and is not reported.
    double value = 0;
    ResumeNextStep([&] { value = vb::Val(text); });
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding: 32767.4 becomes 32767 and is stored, 32767.5 goes to the
    // even 32768 and is refused.
    if (rounded > 32767 || rounded < -32768) {
        failures.push_back(what + ": " + vb::Trim(text) +
                           " is outside the range -32768 to 32767; it was not stored.");
        return std::nullopt;
    }
    return static_cast<int16_t>(rounded);
}

std::string DecimalText(int16_t value) {
    return std::to_string(value);
}

// One write-back of one grid. It keeps references to the grid and the pending types, so both must
// outlive it, and Run gives its failure list away, so an object serves for one run.
class WriteBack {
  public:
    WriteBack(const DataGrid& grid, const PendingTypeList& pending, bool typeChanged)
        : grid_(grid), pending_(pending), typeChanged_(typeChanged) {}

    std::vector<std::string> Run() {
        // Claims are applied only after this loop, because a later row of the same unit may still
        // contradict an earlier one.
        for (int32_t r = 0; r < grid_.RowCount(); ++r) Row(r);
        ApplyClaims();
        return std::move(failures_);
    }

  private:
    // Notes what one row says about a once-held field. Unchanged rows must claim too: if a unit
    // has two rows showing "5" and the user changes one to "6", the values differ and the claim is
    // refused, instead of one row silently winning.
    void Claim(int32_t unit, UnitField field, std::string value, bool changed) {
        auto [it, fresh] = claims_[unit].try_emplace(field);
        ::Claim& c = it->second;
        if (fresh) {
            c.value = std::move(value);
        } else if (c.value != value) {
            c.disagree = true;
        }
        c.changed = c.changed || changed;
    }

    // The automated value a unit has once its pending type is taken.
    int16_t AutomatedOf(int32_t unit) const {
        // The pending type has to be looked up here because ApplyClaims stores Type and Automated
        // only after the rows. Without it, a unit just given a moving fixture type would have its
        // channel and address stored as circuit fields. The pending list is indexed by the unit's
        // number in Instruments.
        const Instrument& u = Instruments(unit);
        if (typeChanged_ && static_cast<size_t>(unit) < pending_.size()) {
            const int32_t t = pending_[static_cast<size_t>(unit)];
            if (t >= 1 && FixtureTypes.InRange(t) && FixtureTypes(t).Flag == 0)
                return FixtureTypes(t).Moveable;
        }
        return u.Automated;
    }

    void Row(int32_t r) {
        const GridRow& row = grid_.rows[static_cast<size_t>(r)];
        if (!row.bound) return;
        // The row's unit is looked up afresh, so what follows works with its present index in
        // Instruments. The failure text counts rows from 1.
        const std::optional<int32_t> found = ResolveUnit(row.unit);
        if (!found) {
            failures_.push_back("Row " + std::to_string(r + 1) +
                                ": its unit is no longer in the design; the row was not stored.");
            return;
        }
        const int32_t i = *found;
        // The last two digits of RowData name the circuit or accessory, and its sign marks an
        // accessory in the universe table: there -1203 is accessory 3 and 1203 is circuit 3. In
        // the accessory table the sign does not matter.
        const int32_t key = row.RowData < 0 ? -row.RowData : row.RowData;
        const int32_t part = key % 100;
        const bool accessory = grid_.dataType == dtDmxAccessories ||
                               (grid_.dataType == dtDmxUniverses && row.RowData < 0);
        if (accessory) {
            // Accessory patches are addressed from 1 to 15; a row with another number writes
            // nothing.
            if (part >= 1 && part <= 15) AccessoryRow(row, i, static_cast<int16_t>(part));
            return;
        }
        // Part 0 is a row that names no circuit. It works on circuit 1, but the raw part is passed
        // along as well, because the number suffix and the note depend on it.
        CircuitRow(row, i, static_cast<int16_t>(part == 0 ? 1 : part), part);
    }

    // Stores the changed cells of one accessory row directly. No claims are needed for the patch
    // fields, as each accessory has its own.
    void AccessoryRow(const GridRow& row, int32_t i, int16_t s) {
        Instrument& u = Instruments(i);
        DmxAccessoryPatch& patch = u.AccessoryPatches(s);
        const std::string who = UnitName(i) + ", accessory " + std::to_string(s);
        for (int32_t c = 0; c < grid_.ColCount(); ++c) {
            const GridCell& cell = row.cells[static_cast<size_t>(c)];
            if (cell.text == cell.original) continue;
            const std::string& t = cell.text;
            switch (grid_.FieldOf(c)) {
                case fldChannel:
                    patch.StartChan = t;
                    break;
                case fldBus:
                    patch.Bus = t;
                    break;
                case fldCircuit:
                    patch.Circuit = t;
                    break;
                case fldPurpose:
                    patch.Purpose = t;
                    break;
                case fldNote:
                    // The note is the unit's own, not the accessory's.
                    u.Note = t;
                    break;
                case fldDMXStart:
                    // The address is kept as text but goes through the number check first, so
                    // "12.6" is stored as "13". On a refusal the old address stays.
                    if (auto n = Number16(t, who + ", DMX address", failures_))
                        patch.DMXAddr = DecimalText(*n);
                    break;
                case fldDMXChans:
                    if (auto n = Number16(t, who + ", DMX channels", failures_)) patch.NumChan = *n;
                    break;
                default:
                    break;
            }
        }
    }

    // Handles a row of a unit or of one of its circuits; k is the circuit to store into, part the
    // number as the row gave it. Each cell passes two switches: the first claims once-held fields
    // and moves on to the next column, the second stores what is left in circuit k.
    void CircuitRow(const GridRow& row, int32_t i, int16_t k, int32_t part) {
        Instrument& u = Instruments(i);
        const std::string who = UnitName(i);
        const bool automated = AutomatedOf(i) != 0;
        // Where this is false, a "-A" at the end of a unit cell is kept as part of the number.
        const bool suffixed =
            part != 0 && (grid_.dataType == dtAllInstruments || grid_.dataType == dtConventional ||
                          grid_.dataType == dtDmxUniverses);
        if (typeChanged_ && static_cast<size_t>(i) < pending_.size() &&
            TableShowsField(grid_.dataType, fldType)) {
            // The type comes from the pending list, not from the cell's text. All rows of a unit
            // read the same entry, so this claim cannot disagree. An entry that is 0, out of range
            // or flagged claims nothing.
            const int32_t t = pending_[static_cast<size_t>(i)];
            if (t >= 1 && FixtureTypes.InRange(t) && FixtureTypes(t).Flag == 0)
                Claim(i, UnitField::Type, std::to_string(t), t != TypeIndexOf(u));
        }
        for (int32_t c = 0; c < grid_.ColCount(); ++c) {
            const GridCell& cell = row.cells[static_cast<size_t>(c)];
            // A gobo picked for gate 1 counts as a change even when the cell's text reads as
            // before.
            const bool changed = cell.text != cell.original || cell.pickedGate1.has_value();
            const std::string& t = cell.text;
            const int16_t field = grid_.FieldOf(c);
            // The fields a unit holds once are claimed by every row, changed or not.
            switch (field) {
                case fldInst:
                    if (grid_.dataType != dtLightingPositions)
                        Claim(i, UnitField::Number, UnitNumberFromCell(t, k, suffixed), changed);
                    continue;
                case fldGobo1:
                    // This table has a column for each gobo slot, so the cell is one name and must
                    // not be split at "/". The other tables show all the slots in one text.
                    if (grid_.dataType == dtGelsAndGobos) {
                        Claim(i, UnitField::Gobo1, t, changed);
                    } else if (cell.pickedGate1) {
                        // A pick names gate 1 alone, so the other three slots are not claimed by
                        // this row and it cannot alter them.
                        Claim(i, UnitField::Gobo1, *cell.pickedGate1, true);
                    } else {
                        // Typed text sets all four slots, so a slot left out of the text is
                        // emptied.
                        const auto slots = ParseGoboColumn(t);
                        Claim(i, UnitField::Gobo1, slots[0], changed);
                        Claim(i, UnitField::Gobo2, slots[1], changed);
                        Claim(i, UnitField::Gobo3, slots[2], changed);
                        Claim(i, UnitField::Gobo4, slots[3], changed);
                    }
                    continue;
                case fldGobo2:
                    Claim(i, UnitField::Gobo2, t, changed);
                    continue;
                case fldGobo3:
                    Claim(i, UnitField::Gobo3, t, changed);
                    continue;
                case fldGobo4:
                    Claim(i, UnitField::Gobo4, t, changed);
                    continue;
                case fldChannel:
                    // An automated unit has one channel, which ApplyClaims puts in circuit 1.
                    // Other units keep a channel for each circuit and go on to the second switch.
                    if (automated) {
                        Claim(i, UnitField::Channel, t, changed);
                        continue;
                    }
                    break;
                case fldDimmer:
                    // With no dimmer of 1 or more stored for the circuit, this column holds the
                    // DMX address of an automated unit, which the unit has once.
                    if (automated && u.DimmerNumber(k) < 1) {
                        Claim(i, UnitField::DMXAssign, t, changed);
                        continue;
                    }
                    break;
                case fldDMXStart:
                    // In the universe table, the start address of a unit that is not automated is
                    // its circuit's dimmer number, so it goes on to be stored with the dimmers
                    // below. In the other cases it is the unit's address.
                    if (grid_.dataType != dtDmxUniverses || automated) {
                        Claim(i, UnitField::DMXAssign, t, changed);
                        continue;
                    }
                    break;
                default:
                    break;
            }
            // What remains belongs to the circuit alone, so untouched cells can be skipped without
            // hiding a disagreement.
            if (!changed) continue;
            switch (field) {
                case fldFilter1:
                    u.GelNumber(k) = t;
                    break;
                case fldFilter2:
                    // The second filters follow the twelve first ones: circuit 3 has its filters
                    // at 3 and 15.
                    u.GelNumber(k + 12) = t;
                    break;
                case fldGroup:
                    Group(u, k, t);
                    break;
                case fldChannel:
                    u.ChannelNumber(k) = t;
                    break;
                case fldBus:
                    u.DMXUniverse(k) = t;
                    break;
                case fldCircuit:
                    u.CircuitNumber(k) = t;
                    break;
                case fldPurpose:
                    u.Purpose(k) = t;
                    break;
                case fldDimmer:
                case fldDMXStart:
                    // A dimmer of 1 or more on an automated unit stays a dimmer.
                    if (auto n = Number16(t, who + ", dimmer", failures_)) u.DimmerNumber(k) = *n;
                    break;
                case fldNote:
                    // In the accessories table this column edits the unit's Accessory text.
                    // Elsewhere the unit's one note is taken from the row of part 0 or 1, so rows
                    // of further circuits cannot overwrite it.
                    if (grid_.dataType == dtAccessories)
                        u.Accessory = t;
                    else if (part <= 1)
                        u.Note = t;
                    break;
                default:
                    break;
            }
        }
    }

    // Turns a group name into its index. An empty text takes the circuit out of its group, a name
    // not in GroupNames leaves the group as it was, and of equal names the first is used. The
    // search ends at the largest index a 16-bit group number can hold.
    static void Group(Instrument& u, int16_t k, const std::string& t) {
        if (t.empty()) {
            u.GroupNumber(k) = 0;
            return;
        }
        if (!GroupNames.IsCreated()) return;
        for (int32_t g = 1; g <= GroupNames.UBound() && g <= INT16_MAX; ++g)
            if (GroupNames(g) == t) {
                u.GroupNumber(k) = static_cast<int16_t>(g);
                return;
            }
    }

    // Units are handled in index order and fields in the order of UnitField. Number comes first,
    // so a later failure text for the same unit already shows its new number.
    void ApplyClaims() {
        for (auto& [unit, fields] : claims_) {
            Instrument& u = Instruments(unit);
            for (auto& [field, claim] : fields) {
                // Rows that differed when loaded are no failure as long as the user changed none
                // of them.
                if (!claim.changed) continue;
                if (claim.disagree) {
                    failures_.push_back(UnitName(unit) +
                                        ": its rows give different values for the " +
                                        FieldName(field) + "; it was not stored.");
                    continue;
                }
                const std::string& v = claim.value;
                switch (field) {
                    case UnitField::Number:
                        u.Number = v;
                        break;
                    case UnitField::Type: {
                        // The text was made from an index already checked against FixtureTypes, so
                        // it reads back exactly. Automated is set along with Type to keep the two
                        // in step.
                        const int32_t t = static_cast<int32_t>(vb::Val(v));
                        u.Type = t;
                        u.Automated = FixtureTypes(t).Moveable;
                        break;
                    }
                    case UnitField::Gobo1:
                        u.Gobo(1) = v;
                        break;
                    case UnitField::Gobo2:
                        u.Gobo(2) = v;
                        break;
                    case UnitField::Gobo3:
                        u.Gobo(3) = v;
                        break;
                    case UnitField::Gobo4:
                        u.Gobo(4) = v;
                        break;
                    case UnitField::DMXAssign:
                        // The range is checked here and not in the rows, so a unit with several
                        // rows gets one failure text for its address instead of one for each row.
                        if (auto n = Number16(v, UnitName(unit) + ", DMX address", failures_))
                            u.DMXAssign = *n;
                        break;
                    case UnitField::Channel:
                        u.ChannelNumber(1) = v;
                        break;
                }
            }
        }
    }

    const DataGrid& grid_;
    const PendingTypeList& pending_;
    bool typeChanged_;
    // Keyed by index in Instruments, then by field. The leading :: is needed because the method
    // Claim hides the struct of that name.
    std::map<int32_t, std::map<UnitField, ::Claim>> claims_;
    std::vector<std::string> failures_;
};

}  // namespace

std::vector<std::string> saveDataGrid(const DataGrid& grid, const PendingTypeList& pending,
                                      bool typeChanged) {
    // Reordering positions yields no failure texts, so the list is empty whether or not the table
    // changed.
    if (grid.dataType == dtLightingPositions) {
        ApplyPositionOrder(grid);
        return {};
    }
    if (!Instruments.IsCreated()) return {};
    return WriteBack(grid, pending, typeChanged).Run();
}

std::string UnitNumberFromCell(std::string_view cell, int circuit, bool suffixed) {
    std::string text = vb::Trim(cell);
    const std::string suffix = "-" + CircuitLetter(circuit);
    // The cell must be longer than the suffix, so a cell holding just "-A" is kept. Only the
    // letter of the row's own circuit is cut: on circuit 2, "12-B" becomes "12" and "12-A" stays.
    if (suffixed && text.size() > suffix.size() && text.ends_with(suffix))
        text.resize(text.size() - suffix.size());
    // Trimmed again because cutting the suffix from "12 -B" leaves a space at the end.
    return AlignedUnitNumber(vb::Trim(text));
}

std::array<std::string, 4> ParseGoboColumn(std::string_view text) {
    const std::string whole(text);
    const std::set<std::string> known = GoboAliases();
    std::string gates = whole;
    std::string rotators;
    // Rotators are looked for only when the text ends in "]"; otherwise the whole text is read as
    // gates.
    if (whole.ends_with(']')) {
        std::optional<std::pair<std::string, std::string>> first;
        for (size_t p = whole.find('['); p != std::string::npos; p = whole.find('[', p + 1)) {
            // The length leaves out both brackets: in "A/B[C/D]" the "[" is at 3 of 8 characters,
            // so 3 characters from 4 on give "C/D".
            std::pair<std::string, std::string> split{whole.substr(0, p),
                                                      whole.substr(p + 1, whole.size() - p - 2)};
            if (!first) first = split;
            // A "[" may belong to a name, so each one is tried. With "Star[2]" and "Rot" known,
            // "Star[2][Rot]" fails at the first "[" and is split at the second. If none fits, the
            // split at the first "[" remains.
            if (PairKnown(ParsePair(split.first, known), known) &&
                PairKnown(ParsePair(split.second, known), known)) {
                first = split;
                break;
            }
        }
        if (first) std::tie(gates, rotators) = *first;
    }
    const auto g = ParsePair(gates, known);
    const auto r = ParsePair(rotators, known);
    return {g[0], g[1], r[0], r[1]};
}

// Expects the grid to hold a row for each position still in use: the new table is built from the
// rows alone, so a position without one is dropped as a deleted one is.
bool ApplyPositionOrder(const DataGrid& grid) {
    if (grid.dataType != dtLightingPositions || !LightingPositions.IsCreated()) return false;
    // The old index of each kept position, in the order of the rows.
    std::vector<int32_t> order;
    // The names typed over the loaded ones, by position.
    std::map<int32_t, std::string> renamed;
    const int16_t nameColumn = grid.ColumnOf(fldLocation);
    for (const GridRow& row : grid.rows)
        if (row.bound && LightingPositions.InRange(row.RowData) && row.RowData > 0 &&
            LightingPositions(row.RowData).Flag == 0) {
            order.push_back(row.RowData);
            if (nameColumn < 0) continue;
            const GridCell& name = row.cells[static_cast<size_t>(nameColumn)];
            if (name.text != name.original && name.text != LightingPositions(row.RowData).Name)
                renamed[row.RowData] = name.text;
        }
    // Besides the order, the count must match: rows 1 and 3 of a table of three mean that position
    // 2 is to be dropped. The stored Number must equal the place as well.
    bool same = static_cast<int32_t>(order.size()) == LightingPositions.UBound() && renamed.empty();
    for (size_t r = 0; same && r < order.size(); ++r)
        same = order[r] == static_cast<int32_t>(r + 1) &&
               LightingPositions(order[r]).Number == order[r];
    if (same) return false;
    // A unit keeps its own copy of its position's name where it has one: it takes the new name.
    if (Instruments.IsCreated())
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            Instrument& u = Instruments(i);
            const auto name = renamed.find(u.HolderNumber);
            // The copy is compared with the old name, so this loop must run before the table is
            // renamed. A unit whose Position is empty or differs from that name keeps it.
            if (name != renamed.end() && !u.Position.empty() &&
                u.Position == LightingPositions(u.HolderNumber).Name)
                u.Position = name->second;
        }
    for (const auto& [position, name] : renamed) LightingPositions(position).Name = name;
    // Maps old index to new, with 0 for positions that are dropped. With rows 3 and 1 kept and 2
    // deleted, 3 becomes 1, 1 becomes 2 and 2 becomes 0.
    std::vector<int16_t> newIndex(static_cast<size_t>(LightingPositions.UBound()) + 1, 0);
    VbArray<LightingPosition> table(0, static_cast<int32_t>(order.size()));
    // Element 0 is carried over unchanged, as no row stands for it.
    table(0) = LightingPositions(0);
    for (size_t r = 0; r < order.size(); ++r) {
        const int32_t n = static_cast<int32_t>(r + 1);
        newIndex[static_cast<size_t>(order[r])] = static_cast<int16_t>(n);
        table(n) = LightingPositions(order[r]);
        table(n).Number = n;
    }
    if (Instruments.IsCreated())
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            Instrument& u = Instruments(i);
            // Each holder is mapped once from old to new. A holder beyond the old table becomes 0
            // like one on a dropped position; 0 and negative holders are left alone.
            if (u.HolderNumber > 0)
                u.HolderNumber = static_cast<size_t>(u.HolderNumber) < newIndex.size()
                                     ? newIndex[static_cast<size_t>(u.HolderNumber)]
                                     : int16_t{0};
        }
    // The old table is replaced only now, since the new rows were copied out of it.
    LightingPositions = std::move(table);
    return true;
}
