// Loading the instrument attribute window's form from one instrument record: the lists of the
// window's load, the six pages and the two layouts.
#include "attributes/instrumentattr.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>

#include "attributes/instrumentattr_internal.h"
#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/lookup_gels.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sort_tables.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

// ---- FormGrid -------------------------------------------------------------------------------

void FormGrid::SetCols(int32_t cols) {
    // A negative count becomes 0 columns. Existing widths stay, new columns start at width 0, and
    // each text and back row is cut or extended to match, so the grid stays rectangular.
    colWidth.resize(static_cast<size_t>(std::max(cols, 0)), 0);
    for (auto& row : text) row.resize(colWidth.size());
    for (auto& row : back) row.resize(colWidth.size());
}

// Rows already there keep their text, colours, pictures and height; a smaller count drops rows
// from the end. Row width is taken from colWidth, so on a new grid SetCols has to run first.
void FormGrid::SetRows(int32_t rows, int32_t height) {
    const size_t n = static_cast<size_t>(std::max(rows, 0));
    const size_t before = text.size();
    text.resize(n, std::vector<std::string>(colWidth.size()));
    back.resize(n, std::vector<std::optional<uint32_t>>(colWidth.size()));
    rowData.resize(n, 0);
    picture.resize(n);
    rowHeight.resize(n, height);
    // Only rows added by this call take `height`. That is why loadGoboGrid, which resizes a grid
    // already built, sets the height of each row itself.
    for (size_t r = before; r < n; ++r) rowHeight[r] = height;
}

// A row or column outside the grid makes at() throw std::out_of_range. A negative number turns
// into a huge size_t and ends the same way. Inside a Section step this becomes a message.
std::string& FormGrid::Cell(int32_t row, int32_t col) {
    return text.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

const std::string& FormGrid::Cell(int32_t row, int32_t col) const {
    return text.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

// ---- Shared rules ---------------------------------------------------------------------------

namespace instrumentattr {

const FixtureType& TypeOf(int16_t type) {
    return FixtureTypes(type);  // raises error 9 for an index beyond the table
}

bool TypeExists(int16_t type) {
    return FixtureTypes.IsCreated() && type >= 0 && type <= FixtureTypes.UBound();
}

// Rows count from 1, so 0 is free to mean "not found". The comparison is exact, including case,
// and the first of several equal codes wins.
int32_t FindLampRow(const std::string& code) {
    if (!Lamps.IsCreated()) return 0;
    for (int32_t k = 1; k <= Lamps.UBound(); ++k)
        if (Lamps(k).Code == code) return k;
    return 0;
}

// The unit's own lamp goes before the lamp of its type. A type number outside the table gives an
// empty code instead of error 9.
std::string ShownLampCode(const Instrument& unit) {
    if (!unit.Lamp.empty()) return unit.Lamp;
    const int16_t type = static_cast<int16_t>(unit.Type.ToLong());
    return TypeExists(type) ? FixtureTypes(type).Lamp : std::string();
}

// Turns the record's lengths into the window's texts. The place is measured from the sheet's own
// origin and divided by UnitsPerFoot to get feet. With 12 units per foot, an X lying 120 units
// past MeasX is 10 feet, shown as "10", or as "3.048" in metric.
PositionTexts PositionTextsOf(const Instrument& unit) {
    PositionTexts t;
    const bool metric = MeasureSystem == 2;
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const float mult = static_cast<float>(UnitsPerFoot);
    const float x = (unit.X - sheet.MeasX) / mult;
    const float y = (unit.Y - sheet.MeasY) / mult;
    if (metric) {
        t.posX = vb::Format(static_cast<double>(x) * 0.3048, "###0.0##");
        t.posY = vb::Format(static_cast<double>(y) * 0.3048, "###0.0##");
        t.focusHeight = vb::Format(static_cast<double>(unit.FocusZ) * 0.3048, "##0.0#");
    } else {
        t.posX = vb::CStr(x);
        t.posY = vb::CStr(y);
        t.focusHeight = vb::Format(unit.FocusZ, "##0.0");
    }
    // The trim and location of a unit that hangs on nothing; a lighting position that exists
    // replaces them below.
    float trim = unit.Trim;
    // These are the unit's own values. They stay when HolderNumber is 0 or less, and also when the
    // position's kind is outside 1 to 6.
    t.location = unit.Position;
    if (unit.HolderNumber > 0) {
        const LightingPosition& p = LightingPositions(unit.HolderNumber);  // error 9 when gone
        // Kinds 1, 2, 5 and 6 supply both trim and name. Kinds 3 and 4 below supply only the name,
        // so the trim shown remains the unit's own.
        if (p.Type == 1 || p.Type == 2 || p.Type == 5 || p.Type == 6) {
            trim = p.TrimL;
            t.location = p.Name;
        } else if (p.Type == 3 || p.Type == 4) {
            t.location = p.Name;
        }
    }
    // Lengths are held in feet and converted only for display: a trim of 20 reads "20.0" in feet
    // and "6.1" in metric, since 6.096 is rounded to two places and the last zero is dropped.
    t.trim = metric ? vb::Format(static_cast<double>(trim) * 0.3048, "##0.0#")
                    : vb::Format(trim, "##0.0");
    return t;
}

std::string GroupNameOf(int16_t group) {
    return GroupNames(group);  // error 9 beyond the list
}

// A slot text that matches no gel gives an empty cell text, not the text that was stored.
std::string GelCellOf(const std::string& slot) {
    const auto row = FindGelRow(slot);
    return row ? Gels(*row).Alias : std::string();
}

// Red sits in the lowest byte, as in a Windows colour value: 255, 128, 0 gives 0x0080FF. The masks
// keep an oversized component from spilling into its neighbour.
uint32_t GelRgb(const GelColor& gel) {
    return static_cast<uint32_t>(gel.Red & 0xFF) | (static_cast<uint32_t>(gel.Green & 0xFF) << 8) |
           (static_cast<uint32_t>(gel.Blue & 0xFF) << 16);
}

// Builds a short name from the maker's first letter and a number of at least two digits: maker
// "Acme" with number 5 gives "A05", with 80 "A80". Without a maker only the digits remain.
std::string MadeGelAlias(const GelColor& gel) {
    std::string alias = gel.Manuf.empty() ? std::string() : gel.Manuf.substr(0, 1);
    if (gel.ColorNumber <= 9) alias += "0";
    return alias + std::to_string(gel.ColorNumber);
}

// One character stands for one accessory row: 1 to 26 are 'A' to 'Z', 27 to 35 are '1' to '9', and
// 36 to 48 are 'a' to 'm'. Row 27 gives 48 + 1, the character '1'. AccessoryRowOfCode is the
// reverse, so both must change together.
std::string AccessoryCodeOf(int16_t row) {
    if (row >= 1 && row <= 26) return std::string(1, static_cast<char>(64 + row));
    if (row >= 27 && row <= 35) return std::string(1, static_cast<char>(48 + row - 26));
    if (row >= 36 && row <= 48) return std::string(1, static_cast<char>(61 + row));
    return {};
}

// Reverse of AccessoryCodeOf: '1' gives 27 and 'a' (97) gives 36. The result 0 means that the
// character is no code, and FillAccessoryList skips it.
int16_t AccessoryRowOfCode(char code) {
    if (code >= 'A' && code <= 'Z') return static_cast<int16_t>(code - 64);
    if (code >= '1' && code <= '9') return static_cast<int16_t>(code - '0' + 26);
    if (code >= 'a' && code <= 'm') return static_cast<int16_t>(code - 61);
    return 0;
}

// The table counts from 0 but the accessory patch grid has its header in row 0, hence the + 1. A
// result of 0 means the kind has no row in that grid.
int16_t DmxPatchRowOfKind(int16_t kind) {
    for (int r = 0; r < 15; ++r)
        if (kDmxAccessoryKindRows[static_cast<size_t>(r)] == kind)
            return static_cast<int16_t>(r + 1);
    return 0;
}

}  // namespace instrumentattr

namespace {

const char* const kFocusStatus[] = {"Not Focused", "Partly Focused", "Focused"};

// The text is chosen by the section name, so the names here must match those passed to Section by
// LoadInstrumentAttrForm. Names such as "Patch" or "Gobo" get the last, general text.
void ShowLoadError(const std::string& section) {
    const std::string& nl = NewLineText;
    std::string text;
    if (section == "SymbolNum") {
        text = "An error has occurred in this Instrument record." + nl +
               "The Instrument Type specified is no longer available." + nl + "Select a new one.";
    } else if (section == "LampNum") {
        text = "An error has occurred in this Instrument record." + nl +
               "The Lamp specified by the selected Instrument type is no longer available." + nl +
               "Correct either the Instrument Library or the Lamp Library.";
    } else if (section == "HolderNum") {
        text = "An error has occurred in this Instrument record." + nl +
               "The Pipe specified is no longer valid." + nl +
               "Place Instrument on a different pipe.";
    } else {
        text = "An undefined error has occurred in this Instrument record.";
    }
    MsgBox(text, vbOKOnly);
}

// Runs one step of the loader; a failure shows the section's message and returns false.
template <class F>
bool Section(const std::string& section, F&& step) {
    // What the step wrote to the form before it failed stays there, and the loader carries on with
    // the next step unless it tests the result.
    try {
        step();
        return true;
    } catch (const std::exception&) {
        ShowLoadError(section);
        return false;
    }
}

bool CaseInsensitiveLess(const std::string& a, const std::string& b) {
    return vb::UCase(a) < vb::UCase(b);
}

void FillGroupList(InstrumentAttrForm& form) {
    form.GroupList.clear();
    // This entry is added first but sorted together with the names, so it need not end up on top,
    // and a list position here is not a group number. The gel and gobo lists keep the same entry
    // at position 0.
    form.GroupList.push_back(GetResourceText(2970));
    if (GroupNames.IsCreated())
        for (int32_t k = 1; k <= GroupNames.UBound(); ++k) form.GroupList.push_back(GroupNames(k));
    // The stable sort leaves names that differ only in case in the order of the table.
    std::stable_sort(form.GroupList.begin(), form.GroupList.end(), CaseInsensitiveLess);
}

void ConfigGelGrid(InstrumentAttrForm& form) {
    FormGrid& g = form.GelGrid;
    g = FormGrid{};
    g.SetCols(kGelColumns);
    // Replaces the zero widths from SetCols. The list must hold kGelColumns entries, because
    // SetRows makes new rows as wide as colWidth.
    g.colWidth = {300, 1790, 450, 1790, 450};
    g.SetRows(7);
    std::string filter = GetResourceText(1126);
    instrumentattr::StripFirstAmpersand(filter);
    g.Cell(0, 0) = GetResourceText(3240);
    // Columns 1 and 3 carry gel names and share one caption; columns 2 and 4 beside them show only
    // the colour, as a cell background.
    g.Cell(0, 1) = filter;
    g.Cell(0, 3) = filter;
    // Character 65 is 'A', so rows 1 to 6 start as A to F. LoadInstrumentGelGrid later sets the
    // real number of rows.
    for (int32_t r = 1; r <= 6; ++r) g.Cell(r, 0) = vb::Chr(64 + r);
}

void ConfigGoboGrid(InstrumentAttrForm& form) {
    FormGrid& g = form.GoboGrid;
    g = FormGrid{};
    g.SetCols(kGoboColumns);
    g.colWidth = {900, 700, 950, 1300, 1250};  // the slot column holds "Rotator2" whole
    g.SetRows(5, 550);
    g.rowHeight[0] = 400;
    // The captions are label texts that may contain colons, which are dropped for use as column
    // headers.
    auto header = [](int32_t id) {
        std::string text = GetResourceText(id);
        std::string out;
        for (char c : text)
            if (c != ':') out += c;
        return out;
    };
    g.Cell(0, 0) = "Slot";
    g.Cell(0, 1) = header(4874);
    g.Cell(0, 2) = header(1260);
    g.Cell(0, 3) = header(4866);
    g.Cell(0, 4) = header(4868);
    const char* slots[] = {"Gate1", "Gate2", "Rotator1", "Rotator2"};
    // These names stay for a unit whose Automated is 0; for the others loadGoboGrid writes plain
    // numbers over them.
    for (int32_t r = 1; r <= 4; ++r) g.Cell(r, 0) = slots[r - 1];
}

// Lists what the fixture type accepts, in the order of the type's code string, and ticks what the
// unit carries. It appends to AccyList, so the list has to be empty beforehand.
void FillAccessoryList(InstrumentAttrForm& form, const Instrument& unit) {
    form.AccessoryFlags.fill(0);
    const FixtureType& type = instrumentattr::TypeOf(form.FixtureTypeIndex);
    for (char code : type.Accessories) {
        const int16_t row = instrumentattr::AccessoryRowOfCode(code);
        if (row == 0 || !AccessoryKinds.InRange(row)) continue;  // no accessory has that code
        form.AccyList.push_back({AccessoryKinds(row).Name, false});
        // TickAccessory is given the position of the entry just added, so the push must come
        // first.
        if (unit.Accessory.find(code) != std::string::npos)
            TickAccessory(form, static_cast<int32_t>(form.AccyList.size()) - 1, true);
    }
    form.FrameVisible = true;
}

void FillFrameList(InstrumentAttrForm& form, const Instrument& unit) {
    form.FrameItems.clear();
    if (instrumentattr::TypeExists(form.FixtureTypeIndex)) {
        const FixtureType& t = instrumentattr::TypeOf(form.FixtureTypeIndex);
        // The first entry is the type's own frame: a width and height of 6 read "6 x 6". It is
        // left out when the type is not in the table, while the fixed sizes are always offered.
        form.FrameItems.push_back(vb::Trim(vb::CStr(t.GelWidI)) + " x " +
                                  vb::Trim(vb::CStr(t.GelHgtI)));
    }
    for (const char* size : {"2' x 2'", "3' x 3'", "4' x 4'", "4' x 8'"})
        form.FrameItems.push_back(size);
    form.FrameSize = unit.FrameSize;
}

}  // namespace

namespace instrumentattr {

// Removes the mark of a caption's access key, which would otherwise show up in a grid header. Only
// the first one goes.
void StripFirstAmpersand(std::string& text) {
    const auto at = text.find('&');
    if (at != std::string::npos) text.erase(at, 1);
}

}  // namespace instrumentattr

// ---- The patch grid -------------------------------------------------------------------------

void ConfigInstAttrPatchDataGrid(InstrumentAttrForm& form, int16_t moving) {
    FormGrid& g = form.DataDisplay;
    g = FormGrid{};
    g.SetCols(kPatchColumns);
    // A moving unit has one line below the header. The 16 rows for other units are provisional;
    // SetInstrumentFormMovingMode sets the count by circuits.
    g.SetRows(moving != 0 ? 2 : 16);
    // With fewer than two buses the column gets width 0. It stays in the grid and is still filled,
    // so column numbers are the same in either case.
    const int32_t bus = NumDMXBus < 2 ? 0 : 600;
    if (moving != 0)
        g.colWidth = {350, 0, 800, bus, 800, 800, 2550};
    else
        g.colWidth = {350, 1000, 750, bus, 690, 700, 1700};
    // Column 4 changes its meaning with the layout: it holds DMXAssign for a moving unit and the
    // dimmer number for others, so its header changes too.
    const int32_t ids[] = {3240, 628, 630, 776, moving != 0 ? 770 : 632, 634, 636};
    for (int c = 0; c < kPatchColumns; ++c) g.Cell(0, c) = GetResourceText(ids[c]);
}

// Fills the grid that ConfigInstAttrPatchDataGrid has just built, so that call has to come first.
// Only -1 selects the moving layout; another non-zero value would be treated as a fixed unit.
void SetInstrumentFormMovingMode(InstrumentAttrForm& form, int16_t moving) {
    const Instrument& unit = Instruments(form.Instrument);
    FormGrid& g = form.DataDisplay;
    if (moving == -1) {
        form.MovingLayout = true;
        form.OrientAngle[0] = std::to_string(unit.Orientation);
        form.OrientAngle[1] = vb::CStr(unit.Pitch);
        form.GoboSelectEnabled = false;
        if (g.Rows() < 2) g.SetRows(2);
        g.Cell(1, 0) = "A";
        g.Cell(1, 1) = instrumentattr::GroupNameOf(unit.GroupNumber(1));
        g.Cell(1, 2) = unit.ChannelNumber(1);
        g.Cell(1, 3) = unit.DMXUniverse(1);
        g.Cell(1, 4) = std::to_string(unit.DMXAssign);
        g.Cell(1, 5) = vb::Trim(unit.CircuitNumber(1));
        g.Cell(1, 6) = unit.Purpose(1);
        return;
    }
    form.MovingLayout = false;
    form.GoboSelectEnabled = true;
    const int32_t n = instrumentattr::TypeOf(form.FixtureTypeIndex).NumCircuits;
    // One row per circuit plus the header. A type with 0 or 1 circuits still gets one data row.
    g.SetRows(n <= 1 ? 2 : n + 1);
    int32_t k = 0;
    // The test is at the end so that row 1 is filled even when the type has 0 circuits. On
    // reaching the record's limit or the last grid row, k steps back and so ends as the last row
    // filled.
    do {
        ++k;
        if (k > kInstrumentCircuits || k >= g.Rows()) {
            --k;
            break;
        }
        g.Cell(k, 0) = vb::Chr(64 + k);
        g.Cell(k, 1) = instrumentattr::GroupNameOf(unit.GroupNumber(k));
        g.Cell(k, 2) = unit.ChannelNumber(k);
        g.Cell(k, 3) = unit.DMXUniverse(k);
        // A dimmer of 0 or less means none assigned and leaves the cell blank rather than showing
        // "0".
        if (unit.DimmerNumber(k) > 0) g.Cell(k, 4) = std::to_string(unit.DimmerNumber(k));
        g.Cell(k, 5) = vb::Trim(unit.CircuitNumber(k));
        g.Cell(k, 6) = unit.Purpose(k);
    } while (k < n);
    // Cuts off rows the loop could not fill. If a type had 14 circuits and the record room for 12,
    // the loop would stop at k = 12 and 13 rows would remain, header included.
    if (g.Rows() > k + 1) g.SetRows(k + 1);
}

// ---- The gel grid ---------------------------------------------------------------------------

void LoadInstrumentGelGrid(InstrumentAttrForm& form) {
    const Instrument& unit = Instruments(form.Instrument);
    const int32_t n = instrumentattr::TypeOf(form.FixtureTypeIndex).NumCircuits;
    FormGrid& g = form.GelGrid;
    // At least one row, and no more than the record has circuits, whatever the type says.
    const int32_t rows = std::min<int32_t>(std::max<int32_t>(n, 1), kInstrumentCircuits);
    g.SetRows(rows + 1);
    for (int32_t r = 1; r <= rows; ++r) {
        g.Cell(r, 0) = vb::Chr(64 + r);
        // SetRows keeps the old contents of rows, so text and colour are emptied first; otherwise
        // a slot without a gel would go on showing the previous one.
        for (int c = 1; c < kGelColumns; ++c) {
            g.Cell(r, c).clear();
            g.back[static_cast<size_t>(r)][static_cast<size_t>(c)].reset();
        }
        // Each circuit has two gel slots, twelve apart. Row 3 (C) shows slot 3 in columns 1 and 2
        // and slot 15 in columns 3 and 4.
        for (const int slot : {r, r + 12}) {
            const int col = slot == r ? 1 : 3;
            if (const auto gel = FindGelRow(unit.GelNumber(slot))) {
                g.Cell(r, col) = Gels(*gel).Alias;
                g.back[static_cast<size_t>(r)][static_cast<size_t>(col + 1)] =
                    instrumentattr::GelRgb(Gels(*gel));
            }
        }
    }
}

// The list is not sorted and has one extra entry in front, so list position k is row k of Gels.
// Each gel must add exactly one entry to keep this true.
void FillGelList(InstrumentAttrForm& form) {
    form.ColorList.clear();
    form.ColorList.push_back(GetResourceText(2970));
    if (!Gels.IsCreated()) return;
    for (int32_t k = 1; k <= Gels.UBound(); ++k) {
        std::string alias = Gels(k).Alias;
        // A gel without an alias is listed under a made one. The name is noted in
        // PendingGelAliases, not written to Gels, so filling the list leaves the library
        // unchanged. An existing note for the row is replaced, so repeated filling adds no
        // duplicates.
        if (alias.empty()) {
            alias = instrumentattr::MadeGelAlias(Gels(k));
            auto pending =
                std::find_if(form.PendingGelAliases.begin(), form.PendingGelAliases.end(),
                             [k](const auto& p) { return p.first == k; });
            if (pending == form.PendingGelAliases.end())
                form.PendingGelAliases.emplace_back(k, alias);
            else
                pending->second = alias;
        }
        form.ColorList.push_back(alias);
    }
}

// ---- The gobo grid --------------------------------------------------------------------------

void loadGoboGrid(InstrumentAttrForm& form) {
    const Instrument& unit = Instruments(form.Instrument);
    FormGrid& g = form.GoboGrid;
    g.SetCols(kGoboColumns);
    // Automated values 0 and 3 get four gobo slots, all others twenty. LoadInstrumentAttrForm
    // divides units the same way when it decides whether to load gels.
    const bool twenty = unit.Automated != 0 && unit.Automated != 3;
    g.SetRows(twenty ? 21 : 5, 500);
    g.rowHeight[0] = 400;
    for (int32_t d = 1; d < g.Rows(); ++d) {
        g.rowHeight[static_cast<size_t>(d)] = 500;
        if (unit.Automated != 0) g.Cell(d, 0) = std::to_string(d);
    }
    g.colWidth[0] = 700;
    g.colWidth[1] = 700;
    // Both lists are indexed by grid row, with element 0 for the header unused, and are reset
    // together with the row count.
    form.GoboAlias.assign(static_cast<size_t>(g.Rows()), std::string());
    form.GoboChanged.assign(static_cast<size_t>(g.Rows()), false);
    for (int32_t row = 1; row < g.Rows(); ++row) {
        // Moves along with the loop, so after loading it points at the last slot, 4 or 20.
        form.GoboSlotRow = row;
        const int32_t found = instrumentattr::FindGoboByAlias(unit.Gobo(row));
        instrumentattr::ShowGoboRow(form, row, found, false);
        // Holds the alias only of a gobo that was found; for an alias not in the library it is
        // empty, like the cells of that row.
        form.GoboAlias[static_cast<size_t>(row)] = found ? Gobos(found).Alias : std::string();
    }
}

void FillGoboList(InstrumentAttrForm& form, bool sorted) {
    form.GoboList.clear();
    form.GoboList.push_back(GetResourceText(2970));
    if (!Gobos.IsCreated()) return;
    VbArray<GoboPattern> copy = Gobos;
    // The sort runs on the local array because rowData holds row numbers of Gobos. With `sorted`
    // set, a list position therefore need not equal the gobo's row.
    if (sorted) PatternSortArray(copy);
    for (int32_t k = 1; k <= copy.UBound(); ++k) form.GoboList.push_back(copy(k).Alias);
}

namespace instrumentattr {

int32_t FindGoboByAlias(const std::string& alias) {
    if (!Gobos.IsCreated()) return 0;
    for (int32_t k = 1; k <= Gobos.UBound(); ++k)
        if (Gobos(k).Alias == alias) return k;
    return 0;
}

// Shows one gobo, or empties the row when `gobo` is 0, and notes the library row in rowData. The
// row must already exist, as rowData is indexed without a bounds check. Column 1 is left as it is.
void ShowGoboRow(InstrumentAttrForm& form, int32_t row, int32_t gobo, bool numberColumn) {
    FormGrid& g = form.GoboGrid;
    g.rowData[static_cast<size_t>(row)] = gobo;
    if (gobo > 0) {
        const GoboPattern& p = Gobos(gobo);
        g.Cell(row, 2) = p.Manuf;
        g.Cell(row, 3) = p.Name;
        // Column 4 can show the catalogue number or the alias; loadGoboGrid asks for the alias.
        g.Cell(row, 4) = numberColumn ? p.Number : p.Alias;
        g.picture[static_cast<size_t>(row)] = PictureInFolder(GoboPictureDirectory, p.PicFile);
    } else {
        g.Cell(row, 2).clear();
        g.Cell(row, 3).clear();
        g.Cell(row, 4).clear();
        g.picture[static_cast<size_t>(row)].clear();
    }
}

}  // namespace instrumentattr

// ---- The DMX accessory grid -----------------------------------------------------------------

void ConfigInstAccyPatchGrid(InstrumentAttrForm& form) {
    FormGrid& g = form.AccyDataGrid;
    g.SetCols(kAccyGridColumns);
    g.SetRows(kAccyGridRows);
    g.colWidth = {1400, 1400, 500, 500, NumDMXBus < 2 ? 0 : 500, 500, 900, 500, 1000};
    const std::string headers[] = {GetResourceText(4846), "Name",
                                   GetResourceText(3240), GetResourceText(760),
                                   GetResourceText(776),  GetResourceText(770),
                                   GetResourceText(2955), GetResourceText(764),
                                   GetResourceText(636)};
    for (int c = 0; c < kAccyGridColumns; ++c) g.Cell(0, c) = headers[c];
    g.rowHeight[0] = 240;
    for (int32_t r = 1; r < kAccyGridRows; ++r) {
        const int16_t kind = instrumentattr::kDmxAccessoryKindRows[static_cast<size_t>(r - 1)];
        g.Cell(r, 0) = AccessoryKinds.InRange(kind) ? AccessoryKinds(kind).Name : std::string();
        // Rows start with height 0, which hides them. resetAccyPatchGrid gives 240 to the rows of
        // ticked accessories.
        g.rowHeight[static_cast<size_t>(r)] = 0;
    }
}

// Row 0 loads all 15 accessory patches, any other value just that row. The patch index equals the
// grid row, and column 0 keeps the kind's name set by ConfigInstAccyPatchGrid.
void LoadInstAccyPatchGrid(InstrumentAttrForm& form, int16_t row) {
    const Instrument& unit = Instruments(form.Instrument);
    FormGrid& g = form.AccyDataGrid;
    for (int32_t r = row == 0 ? 1 : row; r <= (row == 0 ? 15 : row); ++r) {
        const DmxAccessoryPatch& p = unit.AccessoryPatches(r);
        g.Cell(r, 1) = p.Name;
        g.Cell(r, 2) = p.Unit;
        g.Cell(r, 3) = p.StartChan;
        g.Cell(r, 4) = p.Bus;
        g.Cell(r, 5) = p.DMXAddr;
        g.Cell(r, 6) = std::to_string(p.NumChan);
        g.Cell(r, 7) = p.Circuit;
        g.Cell(r, 8) = p.Purpose;
    }
}

// Matches the grid to the ticks: a ticked accessory's row gets height 240, an unticked one 0.
// Accessories without a patch row are passed over, and the cell texts survive hiding.
void resetAccyPatchGrid(InstrumentAttrForm& form) {
    for (int32_t i = 0; i < static_cast<int32_t>(form.AccyList.size()); ++i) {
        const int16_t r = xRefListItem2PatchRow(form, i);
        if (r > 0)
            form.AccyDataGrid.rowHeight[static_cast<size_t>(r)] =
                form.AccyList[static_cast<size_t>(i)].ticked ? 240 : 0;
    }
}

// ---- Loading --------------------------------------------------------------------------------

InstrumentAttrForm LoadInstrumentAttrForm(int32_t index) {
    InstrumentAttrForm form;
    form.Instrument = index;
    form.OpeningFixtureType = CurrentFixtureType;
    // Read outside any Section, so an exception here leaves the function without a message.
    const Instrument& unit = Instruments(index);

    // The window's load: its lists and grids.
    form.IsLoading = true;
    ConfigGoboGrid(form);
    ConfigGelGrid(form);
    FillGelList(form);
    FillGroupList(form);
    FillGoboList(form, true);
    // Has to be set before the accessory list and all later steps, which look up the fixture type
    // through the form and not through the record.
    form.FixtureTypeIndex = static_cast<int16_t>(unit.Type.ToLong());
    ConfigInstAccyPatchGrid(form);
    LoadInstAccyPatchGrid(form, 0);
    // The test is needed because FillAccessoryList calls TypeOf, which raises an error for an
    // unknown type, and no Section catches it here.
    if (instrumentattr::TypeExists(form.FixtureTypeIndex)) FillAccessoryList(form, unit);
    form.UnitLabel = MeasureSystem == 2 ? "m." : "ft.";
    form.IsLoading = false;

    // The record's values.
    const bool typeShown = Section("SymbolNum", [&] {
        // Comes before the type lookup, so the number is shown even when the type is gone.
        form.InstrumentNumber = unit.Number;
        const FixtureType& t = instrumentattr::TypeOf(form.FixtureTypeIndex);
        form.InstrumentManuf = t.Manuf;
        form.InstrumentModel = t.Model;
        form.InstrumentType = t.TypeMod + "  " + t.Type;
    });
    if (typeShown) {
        Section("LampNum", [&] {
            form.LampCode = instrumentattr::ShownLampCode(unit);
            // A lamp found in the table supplies wattage and voltage. Otherwise the unit's own
            // load stands in for the wattage, and the voltage keeps its initial value.
            if (const int32_t lamp = instrumentattr::FindLampRow(form.LampCode)) {
                form.LampWattage = std::to_string(Lamps(lamp).Wattage);
                form.LampVoltage = std::to_string(Lamps(lamp).Voltage);
            } else {
                form.LampWattage = std::to_string(unit.Load);
            }
        });
        Section("Graphic Used", [&] {
            const FixtureType& t = instrumentattr::TypeOf(form.FixtureTypeIndex);
            form.GraphicCaption[0] = t.Graphic;
            form.GraphicCaption[1] =
                vb::Trim(t.GraphicAlt).empty() ? GetResourceText(2970) : t.GraphicAlt;
            // The choice picks one of two captions. Another value goes to the section's message
            // and leaves GraphicChoice at its initial value.
            if (unit.UseGraphic < 0 || unit.UseGraphic > 1)
                throw VbError(380, "Invalid property value");
            form.GraphicChoice = unit.UseGraphic;
        });
    }
    // The plan place and heights first, so that a lighting position that is gone leaves the
    // unit's own trim and location in their boxes rather than nothing.
    {
        const Instrument bare = [&] {
            Instrument u = unit;
            u.HolderNumber = 0;
            return u;
        }();
        const instrumentattr::PositionTexts own = instrumentattr::PositionTextsOf(bare);
        form.PosX = own.posX;
        form.PosY = own.posY;
        form.FocusHeight = own.focusHeight;
        form.PositionTrim = own.trim;
        form.PositionLocation = own.location;
    }
    Section("HolderNum", [&] {
        // PositionTextsOf either returns complete or throws before the two boxes are touched, so
        // on failure the texts set above remain.
        const instrumentattr::PositionTexts t = instrumentattr::PositionTextsOf(unit);
        form.PositionTrim = t.trim;
        form.PositionLocation = t.location;
    });
    // Any non-zero Automated becomes -1, the one value that SetInstrumentFormMovingMode takes as
    // moving.
    const int16_t moving = unit.Automated != 0 ? -1 : 0;
    Section("Patch", [&] {
        ConfigInstAttrPatchDataGrid(form, moving);
        form.ConfigAccyEnabled = true;
        SetInstrumentFormMovingMode(form, moving);
    });
    // A unit with Automated 3 has the moving patch layout and still keeps its gel grid. The other
    // moving units are left with just the header row.
    if (unit.Automated == 0 || unit.Automated == 3)
        Section("Gel Number", [&] { LoadInstrumentGelGrid(form); });
    else
        form.GelGrid.SetRows(1);
    Section("Frame", [&] { FillFrameList(form, unit); });
    // Turns a stored True of -1 into the check value 1.
    form.ViewXSec = static_cast<int16_t>(std::abs(unit.ViewXSection));
    form.ViewFrontView = static_cast<int16_t>(std::abs(unit.ViewFront));
    form.OverHang = unit.Overhang;
    form.InstrumentNote = unit.Note;
    form.FocusNote = unit.FocusNote;
    // A value out of range leaves the form's initial choice standing; FocusBeam below is handled
    // the same way.
    if (unit.FocusEdge >= 0 && unit.FocusEdge <= 5) form.FocusOption = unit.FocusEdge;
    form.FocusStatus = unit.FocusStatus.empty() ? kFocusStatus[0] : unit.FocusStatus;
    if (unit.FocusBeam >= 0 && unit.FocusBeam <= 4) form.BeamOrientation = unit.FocusBeam;
    form.HangStatus = unit.HangStatus != 0;
    // Layers count from 1 and list positions from 0: layer 5 selects position 4. A layer outside 1
    // to 250 selects the first entry.
    form.InstLayer = unit.Layer >= 1 && unit.Layer <= 250 ? unit.Layer - 1 : 0;
    form.ColorBox = unit.ObjectColor;
    form.ColorBy = unit.ObjectColorBy != 0 ? 1 : 0;
    Section("Picture", [&] {
        const FixtureType& t = instrumentattr::TypeOf(form.FixtureTypeIndex);
        form.PictureFile = FixturePictureFile(t.PicFile);
        form.PictureKind = t.Type;
    });
    Section("Gobo", [&] { loadGoboGrid(form); });
    // Uses the graphic captions and choice, so it has to follow the "Graphic Used" step.
    form.PreviewSymbol = instrumentattr::PreviewSymbolOf(form);
    return form;
}

namespace instrumentattr {

// Returns -1 when no symbol has the name, since the array's lower bound is not assumed to be 1.
// The & 1 keeps the index within the two captions.
int32_t PreviewSymbolOf(const InstrumentAttrForm& form) {
    if (!SymbolLibrary.IsCreated()) return -1;
    const std::string& name = form.GraphicCaption[static_cast<size_t>(form.GraphicChoice & 1)];
    for (int32_t k = SymbolLibrary.LBound(); k <= SymbolLibrary.UBound(); ++k)
        if (SymbolLibrary(k).Name == name) return k;
    return -1;
}

}  // namespace instrumentattr

// ---- Pictures -------------------------------------------------------------------------------

std::string PictureInFolder(const std::string& folder, const std::string& name) {
    const std::string trimmed = vb::Trim(name);
    if (trimmed.empty() || folder.empty()) return {};
    // A name from a library or a design stays inside its folder.
    if (trimmed.find("..") != std::string::npos || trimmed.front() == '/' ||
        trimmed.front() == '\\' || (trimmed.size() > 1 && trimmed[1] == ':'))
        return {};
    namespace fs = std::filesystem;
    if (fs::path(trimmed).is_absolute()) return {};
    const std::string lower = vb::LCase(trimmed);
    std::vector<std::string> candidates;
    // A name containing one of these extensions is tried only as it stands. Any other gets each
    // extension in turn, so "par" looks for par.bmp, then par.jpg, then par.gif.
    if (lower.find(".jpg") != std::string::npos || lower.find(".bmp") != std::string::npos ||
        lower.find(".gif") != std::string::npos)
        candidates.push_back(trimmed);
    else
        for (const char* ext : {".bmp", ".jpg", ".gif"}) candidates.push_back(trimmed + ext);
    for (const std::string& c : candidates) {
        std::error_code ec;
        const fs::path p = fs::path(folder) / c;
        // The form with an error code does not throw, so a path that cannot be examined counts as
        // not found and the next candidate is tried.
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

std::string FixturePictureFile(const std::string& picFile) {
    std::string found = PictureInFolder(PictureDirectory, picFile);
    if (found.empty()) found = PictureInFolder(PictureDirectory, "pictureNA.jpg");
    return found;
}
