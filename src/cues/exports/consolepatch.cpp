/*
 * Turns every live instrument into one row per circuit and writes the sorted rows in two
 * comma-separated formats. ConsolePatchRows gathers and sorts, the two text builders each call it
 * afresh and pick their fields, and the Export2 functions pass a builder to the shared file
 * writer. Cleaning and quoting happen only when fields are joined, so the rows still hold the
 * design's own line breaks and commas.
 */
#include "cues/exports/consolepatch.h"

#include "base/vbstrings.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_tables.h"
#include "model/sort_shell.h"

namespace {

std::string OrZero(const std::string& text) {
    // Blanks alone count as empty and give "0"; any other text comes back untrimmed.
    return vb::Trim(text).empty() ? "0" : text;
}

// A circuit's dimmer or a fixture's address as the console files take it: a negative number as
// it is; 0 for none; else the number on its universe.
std::string DimmerField(int32_t address, const std::string& universe) {
    if (address < 0) return std::to_string(address);
    return OrZero(PatchedAddressText(address, universe));
}

// Without quotes around the field, a comma left in "Front, warm" would make two columns of it and
// shift those after it.
std::string Plain(std::string_view text) {
    return OneLineField(text, ",");
}

std::string Quoted(std::string_view text) {
    // Appended to an opening quote rather than inserted before the text: GCC 12 at -O3 takes
    // the insert at position 0 for an oversized copy.
    std::string quoted(1, '"');
    // The field is brought onto one line first, then its quotes are doubled: 6" Fresnel is written
    // as "6"" Fresnel".
    quoted += vb::Replace(OneLineField(text), "\"", "\"\"");
    quoted += '"';
    return quoted;
}

bool Export(const std::string& path, const char* module, std::string (*build)()) {
    return BuildAndWriteExportFile(path, module, build);
}

}  // namespace

std::vector<PatchExportRow> ConsolePatchRows() {
    std::vector<PatchExportRow> rows;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        // The type, position and wattage belong to the whole unit, so they are looked up once and
        // repeated on each circuit's row.
        const FixtureType& type = ExportFixtureType(unit);
        const int circuits = ExportCircuitCount(unit, type);
        const std::string position = ExportPositionText(unit);
        const int32_t watts = ExportWattsPerCircuit(type);
        for (int k = 1; k <= circuits; ++k) {
            PatchExportRow row;
            row.ChannelKey = vb::Trim(unit.ChannelNumber(k));
            if (unit.Automated != 0) {
                // All circuits of a moving light carry the same start address, each with its own
                // circuit's universe, and the colour stays empty.
                row.DimmerText = DimmerField(unit.DMXAssign, unit.DMXUniverse(k));
            } else {
                row.DimmerText = DimmerField(unit.DimmerNumber(k), unit.DMXUniverse(k));
                row.ColorText = unit.GelNumber(k);
            }
            row.CircuitText = unit.CircuitNumber(k);
            row.UnitText = unit.Number;
            row.PurposeText = unit.Purpose(k);
            row.PositionText = position;
            row.TypeText = ExportTypeText(type);
            row.WattsPerCircuit = watts;
            // The manufacturer travels in NoteText, which LightFactoryText writes as its third
            // field and HorizonText leaves out.
            row.NoteText = type.Manuf;
            row.ModelText = vb::Left(type.Model, 32);
            rows.push_back(std::move(row));
        }
    }
    // Sorted once all units are in, because the circuits of one instrument may belong to channels
    // far apart.
    PatchChannelSort(rows);
    return rows;
}

std::string HorizonText() {
    std::string text;
    for (const PatchExportRow& r : ConsolePatchRows()) {
        const std::string fields[] = {r.ChannelKey,
                                      r.DimmerText,
                                      vb::Trim(r.PurposeText),
                                      vb::Trim(r.PositionText),
                                      OrZero(vb::Trim(r.UnitText)),
                                      vb::Trim(r.TypeText),
                                      std::to_string(r.WattsPerCircuit),
                                      r.ColorText,
                                      OrZero(r.CircuitText)};
        for (size_t i = 0; i < std::size(fields); ++i) {
            // The comma goes before every field but the first, so an empty field still holds its
            // column.
            if (i > 0) text += ',';
            text += Plain(fields[i]);
        }
        text += "\r\n";
    }
    return text;
}

std::string LightFactoryText() {
    std::string text;
    for (const PatchExportRow& r : ConsolePatchRows()) {
        const std::string fields[] = {r.ChannelKey,
                                      r.DimmerText,
                                      vb::Trim(r.NoteText),
                                      vb::Trim(r.ModelText),
                                      vb::Trim(r.PositionText),
                                      r.ColorText};
        for (size_t i = 0; i < std::size(fields); ++i) {
            if (i > 0) text += ',';
            text += Quoted(fields[i]);
        }
        text += "\r\n";
    }
    return text;
}

bool Export2Horizon(const std::string& path) {
    return Export(path, "Export2Horizon", HorizonText);
}

bool Export2LightFactory(const std::string& path) {
    return Export(path, "Export2LightFactory", LightFactoryText);
}
