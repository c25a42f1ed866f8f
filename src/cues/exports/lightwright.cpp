/*
 * Builds the tab-separated instrument list in two layouts from one set of rows. LightwrightRows
 * walks the live instruments, AddUnitRows adds a row per circuit followed by the unit's accessory
 * rows, and the whole set is then sorted by channel. Row4 or Row5 lays each row out in the column
 * order of its header, and AppendLine joins the fields. The version is needed while rows are
 * gathered as well as when they are laid out, since the focus offsets are already formatted in the
 * rows.
 */
#include "cues/exports/lightwright.h"

#include <cmath>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/accessorykinds.h"
#include "model/compute_accessories.h"
#include "model/gobotexts.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sort_shell.h"

namespace {

// Indexed by FocusEdge less 1, so the order of the texts is the meaning of the stored numbers 1 to
// 5.
const char* const kBeamTexts[] = {"Soft In", "Medium Soft In", "Sharp", "Medium Soft Out",
                                  "Soft Out"};
// Indexed by FocusBeam less 1: a stored 2 is written as a slash, and 4 as a single backslash.
const char* const kAxisTexts[] = {"|", "/", "--", "\\"};

// The titles stand in the order in which Row4 lists its fields; a column moved here has to move
// there too.
const char* const kHeader4[] = {
    "Mark",         "Channel", "Dimmer",   "Circuit#",  "Position",    "Unit",   "Instrument Type",
    "Wattage",      "Color",   "Template", "Purpose",   "Accessories", "System", "Focus Notes",
    "Focus Status", "Beam",    "Axis",     "Focus L-R", "Focus US-DS"};

// Row5 fills these 46 columns by position and skips the blank ones by count, so a title added or
// removed here changes the counts there.
const char* const kHeader5[] = {"Purpose",     "Channel",
                                "Dimmer",      "Position",
                                "Unit#",       "Instrument Type",
                                "Wattage",     "Accessories",
                                "Color",       "Template",
                                "Gobo Size",   "Circuit Name",
                                "Circuit#",    "Mark",
                                "System",      "Number 1",
                                "Number 2",    "Number 3",
                                "Number 4",    "Number 5",
                                "Number6",     "Dist From Centre",
                                "Text 2",      "Text 3",
                                "Text 4",      "Text 5 ",
                                "Text 6 ",     "User 13",
                                "User 14",     "User 15",
                                "User 16",     "User 17",
                                "User 18",     "Focus Needs",
                                "Focus L-R",   "Focus US-DS",
                                "Focus Notes", "US",
                                "DS",          "SL",
                                "SR",          "Top",
                                "Bot",         "Focus Status",
                                "Beam",        "Axis"};

// The measuring origin of the unit's drawing.
const DrawingSheet& OriginOf(const Instrument& unit) {
    return DrawingSheets(unit.Page);
}

// Whole plot units from the origin to p, then whole feet: "5R", "3L", "CL".
std::string WholeFeet(float origin, float p, const char* positive, const char* negative) {
    const double d = std::nearbyint(static_cast<double>(origin - p));
    // The second rounding takes halves to the even foot. If a foot were 12 units, an offset of 54
    // (4.5 feet) would give 4 and one of 66 (5.5 feet) would give 6. Anything up to half a foot
    // from the origin becomes "CL".
    const double n = std::nearbyint(d / UnitsPerFoot);
    if (n > 0) return vb::CStr(static_cast<int64_t>(n)) + positive;
    // The sign is dropped because the letter already tells the side.
    if (n < 0) return vb::CStr(static_cast<int64_t>(-n)) + negative;
    return "CL";
}

// Whole plot units from the origin to p, in feet and tenths after the letter: "R12.5 ft".
std::string TenthsOfFeet(float origin, float p, const char* positive, const char* negative) {
    const double d = std::nearbyint(static_cast<double>(origin - p));
    // Only the plot units are rounded, not the feet, so "CL" is left for offsets that round to
    // zero units. With 12 units to the foot, 150 units give 12.5.
    const float v = static_cast<float>(d / UnitsPerFoot);
    if (v > 0) return positive + vb::Format(v, "###.0 ft");
    if (v < 0) return negative + vb::Format(-v, "###.0 ft");
    return "CL";
}

std::string ColourOf(const Instrument& unit, int k) {
    std::string colour = unit.GelNumber(k);
    // The second colour of circuit k is kept 12 places further on: circuit 2 joins entries 2 and
    // 14, as in "R02+R119". With only the second one set, the text starts with the plus sign.
    if (!unit.GelNumber(k + 12).empty()) colour += "+" + unit.GelNumber(k + 12);
    return colour;
}

// The accessory rows of a unit: one per DMX accessory it carries.
void AddAccessoryRows(const Instrument& unit, const std::string& position,
                      std::vector<PatchExportRow>& rows) {
    AccessoryFlags flags;
    // Codes that cannot be parsed give the unit no accessory rows; its circuit rows are already in
    // the list.
    if (!ParseAccessoryCodes(unit.Accessory, flags)) return;
    for (int16_t s = 1; s <= kDmxAccessoryCount; ++s) {
        // The same number s picks the flag, the patch and the report column, so the three have to
        // keep one numbering.
        if (flags(s) == 0) continue;
        const DmxAccessoryPatch& patch = unit.AccessoryPatches(s);
        PatchExportRow row;
        row.ChannelKey = vb::Trim(patch.StartChan);
        const std::string address = vb::Trim(patch.DMXAddr);
        // An accessory without an address keeps both the system and the dimmer empty, whereas a
        // circuit row gets its system "A" in any case.
        if (!address.empty()) {
            row.SystemText = "A";
            // A number is moved to its universe; anything else is written as it stands.
            row.DimmerText = address;
            const double number = vb::IsNumeric(address) ? vb::Val(address) : 0;
            // Only a whole number from 1 to 1,000,000 is moved, which also keeps the cast to 32
            // bits in range. "12.5" or "1/12" stays as typed, and so does every address when the
            // design has fewer than two buses.
            if (NumDMXBus >= 2 && number >= 1 && number <= 1e6 && number == std::floor(number))
                row.DimmerText = PatchedAddressText(static_cast<int32_t>(number), patch.Bus);
        }
        row.CircuitText = patch.Circuit;
        row.UnitText = patch.Unit;
        row.PositionText = position;
        const int16_t kind = AccessoryReportColumn(s);
        // A report column outside the table leaves the type empty; the row is still listed.
        if (AccessoryKinds.InRange(kind)) row.TypeText = AccessoryKinds(kind).Name;
        rows.push_back(std::move(row));
    }
}

void AddUnitRows(const Instrument& unit, int version, std::vector<PatchExportRow>& rows) {
    const FixtureType& type = ExportFixtureType(unit);
    const int circuits = ExportCircuitCount(unit, type);
    const std::string position = ExportPositionText(unit);
    const DrawingSheet& origin = OriginOf(unit);
    // Several templates are parted by a plus sign in this list, so "A/B" becomes "A+B".
    const std::string templateText = vb::Replace(FormatGoboColumn(unit), "/", "+");
    // A copy, because the call below rewrites its argument in place, while AddAccessoryRows still
    // has to parse the unit's own codes.
    std::string accessories = unit.Accessory;
    AccessoryCodesToText(accessories);
    const int32_t watts = ExportWattsPerCircuit(type);
    for (int k = 1; k <= circuits; ++k) {
        PatchExportRow row;
        row.ChannelKey = vb::Trim(unit.ChannelNumber(k));
        if (unit.Automated != 0) {
            // A moving light repeats its one start address on each circuit row and gets no colour
            // text.
            row.DimmerText = PatchedAddressText(unit.DMXAssign, unit.DMXUniverse(k));
        } else {
            row.DimmerText = PatchedAddressText(unit.DimmerNumber(k), unit.DMXUniverse(k));
            row.ColorText = ColourOf(unit, k);
        }
        row.CircuitText = unit.CircuitNumber(k);
        row.UnitText = unit.Number;
        row.SystemText = "A";
        row.PurposeText = unit.Purpose(k);
        row.PositionText = position;
        row.TypeText = ExportTypeText(type);
        row.WattsPerCircuit = watts;
        row.TemplateText = templateText;
        row.AccessoriesText = accessories;
        row.FocusNotesText = unit.FocusNote;
        row.FocusStatusText = unit.FocusStatus;
        // The test guards the array index; a value outside 1 to 5 leaves the column empty.
        if (unit.FocusEdge >= 1 && unit.FocusEdge <= 5)
            row.BeamText = kBeamTexts[unit.FocusEdge - 1];
        if (unit.FocusBeam >= 1 && unit.FocusBeam <= 4)
            row.AxisText = kAxisTexts[unit.FocusBeam - 1];
        // The rows are tied to one version from here on: version 4 sets no distance from the
        // centre, and its focus offsets are in whole feet.
        if (version == 4) {
            row.FocusLRText = WholeFeet(origin.MeasX, unit.FocusX, "R", "L");
            row.FocusUSDSText = WholeFeet(origin.MeasY, unit.FocusY, "U", "D");
        } else {
            // Measured from where the unit hangs, while the focus offsets below are measured from
            // where it points.
            row.DistFromCentreText = TenthsOfFeet(origin.MeasX, unit.X, "R", "L");
            row.FocusLRText = TenthsOfFeet(origin.MeasX, unit.FocusX, "R", "L");
            row.FocusUSDSText = TenthsOfFeet(origin.MeasY, unit.FocusY, "U", "D");
        }
        rows.push_back(std::move(row));
    }
    // A unit's DMX accessories once, whether its type has circuits or not.
    AddAccessoryRows(unit, position, rows);
}

std::string Field(std::string_view text) {
    return OneLineField(text);
}

std::string TextOrZero(const std::string& text) {
    return vb::Trim(text).empty() ? "0" : text;
}

// Header and data lines both pass through here, so they get the same separators and line end. An
// empty field still gets its tab, which keeps the later columns in place.
void AppendLine(std::string& out, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += '\t';
        out += Field(fields[i]);
    }
    out += "\r\n";
}

// Gives the 19 fields in the order of kHeader4. The Mark column gets a single blank, and a missing
// dimmer, circuit or unit number is written as "0".
std::vector<std::string> Row4(const PatchExportRow& r) {
    return {" ",
            r.ChannelKey,
            TextOrZero(r.DimmerText),
            TextOrZero(r.CircuitText),
            vb::Trim(r.PositionText),
            TextOrZero(vb::Trim(r.UnitText)),
            vb::Trim(r.TypeText),
            std::to_string(r.WattsPerCircuit),
            r.ColorText,
            r.TemplateText,
            vb::Trim(r.PurposeText),
            r.AccessoriesText,
            r.SystemText,
            r.FocusNotesText,
            r.FocusStatusText,
            r.BeamText,
            r.AxisText,
            r.FocusLRText,
            r.FocusUSDSText};
}

// Starts with the 15 fields from Purpose to System, then appends the rest. The circuit appears
// twice, as the name just as it is and as the number with "0" for none; a missing dimmer stays
// empty here, unlike in Row4.
std::vector<std::string> Row5(const PatchExportRow& r) {
    std::vector<std::string> f = {vb::Trim(r.PurposeText),
                                  r.ChannelKey,
                                  r.DimmerText,
                                  vb::Trim(r.PositionText),
                                  TextOrZero(vb::Trim(r.UnitText)),
                                  vb::Trim(r.TypeText),
                                  std::to_string(r.WattsPerCircuit),
                                  r.AccessoriesText,
                                  r.ColorText,
                                  r.TemplateText,
                                  "",
                                  r.CircuitText,
                                  TextOrZero(r.CircuitText),
                                  "",
                                  r.SystemText};
    // The sizes given to resize are totals, not amounts to add: 15 fields grow to 21, which makes
    // six empty ones. A field inserted above would therefore use up one of these blanks without
    // moving the later columns, so the totals have to be raised with it.
    f.resize(21);  // Number 1 to Number6
    f.push_back(r.DistFromCentreText);
    f.resize(33);     // Text 2 to "Text 6 ", User 13 to User 18
    f.push_back("");  // Focus Needs
    f.push_back(r.FocusLRText);
    f.push_back(r.FocusUSDSText);
    f.push_back(r.FocusNotesText);
    f.resize(43);  // US, DS, SL, SR, Top, Bot
    f.push_back(r.FocusStatusText);
    f.push_back(r.BeamText);
    f.push_back(r.AxisText);
    return f;
}

// Any version other than 4 is treated as version 5, here and in the functions this calls.
bool ExportLightwright(const std::string& path, int version) {
    return BuildAndWriteExportFile(path, version == 4 ? "Export2LW4" : "Export2LW5",
                                   [version] { return LightwrightText(version); });
}

}  // namespace

std::vector<PatchExportRow> LightwrightRows(int version) {
    std::vector<PatchExportRow> rows;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        AddUnitRows(unit, version, rows);
    }
    // Sorting after the last unit places an accessory by its own channel, which may be far from
    // the rows of the unit that carries it.
    PatchChannelSort(rows);
    return rows;
}

std::string LightwrightText(int version) {
    const std::vector<PatchExportRow> rows = LightwrightRows(version);
    std::string text;
    if (version == 4) {
        AppendLine(text, std::vector<std::string>(std::begin(kHeader4), std::end(kHeader4)));
        for (const PatchExportRow& row : rows) AppendLine(text, Row4(row));
    } else {
        AppendLine(text, std::vector<std::string>(std::begin(kHeader5), std::end(kHeader5)));
        for (const PatchExportRow& row : rows) AppendLine(text, Row5(row));
    }
    return text;
}

bool Export2LW4(const std::string& path) {
    return ExportLightwright(path, 4);
}

bool Export2LW5(const std::string& path) {
    return ExportLightwright(path, 5);
}
