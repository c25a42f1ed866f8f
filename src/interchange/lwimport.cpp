#include "interchange/lwimport.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/resumenext.h"
#include "base/texthelpers.h"
#include "base/vbstrings.h"
#include "cad/placing/place_instrument.h"
#include "cad/placing/place_position.h"
#include "cad/placing/placementstate.h"
#include "interchange/csvreader.h"
#include "interchange/importtext.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/stats_statistics.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

namespace {

// A wattage cell's number: "575", "575W" and "575 w" all give 575, "1.2kW" 1200; none when the
// rest of the text is not a number.
std::optional<double> WattageNumber(std::string text) {
    double factor = 1;
    if (!text.empty() && (text.back() == 'W' || text.back() == 'w')) {
        text.pop_back();
        if (!text.empty() && (text.back() == 'k' || text.back() == 'K')) {
            text.pop_back();
            factor = 1000;
        }
    }
    const auto number = WholeNumber(text);
    if (!number) return std::nullopt;
    return *number * factor;
}

// A dimmer number or a load in watts as the instrument keeps it: a whole number from 0 (none) to
// 32767. A design file keeps neither below 1, so a negative one would be lost with the next save.
std::optional<int16_t> PatchNumber(std::optional<double> number) {
    if (!number) return std::nullopt;
    const std::optional<int16_t> value = ToInt16(*number);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::string PipeLayoutRefusal(const std::string& position, const PipeLayout& layout) {
    const std::string of = " of position \"" + position + "\"";
    std::string refusal = GeometryNumberRefusal("The pipe length" + of,
                                                static_cast<double>(layout.Length) * 12, true);
    if (refusal.empty())
        refusal =
            GeometryNumberRefusal("The pipe height" + of, static_cast<double>(layout.Height) * 12);
    if (refusal.empty())
        refusal = GeometryNumberRefusal("The unit spacing" + of, layout.Spacing, true);
    return refusal;
}

bool LightwrightImport::ReadFile(const std::string& path) {
    std::string bytes;
    const ImportFileError error = ReadImportTextFile(path, bytes);
    if (error == ImportFileError::Missing) {
        MsgBox(GetResourceText(1801) + ": " + path, vbOKOnly | vbExclamation);
        return false;
    }
    if (error != ImportFileError::None) {
        MsgBox(ImportFileErrorText(error, path), vbOKOnly | vbExclamation);
        return false;
    }
    std::string text = DecodeImportText(bytes);
    bytes.clear();
    bytes.shrink_to_fit();
    return ReadText(text, CsvSeparatorForPath(path));
}

namespace {

// The columns the import takes, by the header's name: the first column of that name, or for the
// unit the first whose name holds it ("Unit#").
struct TakenColumn {
    const char* name;
    int ImportColumnMap::*column;
    bool part;
};
constexpr TakenColumn kTakenColumns[] = {
    {"Position", &ImportColumnMap::Position, false},
    {"Unit", &ImportColumnMap::Unit, true},
    {"Instrument Type", &ImportColumnMap::InstrumentType, false},
    {"Channel", &ImportColumnMap::Channel, false},
    {"Dimmer", &ImportColumnMap::Dimmer, false},
    {"Circuit#", &ImportColumnMap::Circuit, false},
    {"Color", &ImportColumnMap::Color, false},
    {"Template", &ImportColumnMap::Template, false},
    {"Accessories", &ImportColumnMap::Accessories, false},
    {"Wattage", &ImportColumnMap::Wattage, false},
};

bool NamesColumn(const TakenColumn& taken, const std::string& name) {
    return taken.part ? name.find(taken.name) != std::string::npos : name == taken.name;
}

}  // namespace

bool LightwrightImport::ReadText(std::string_view text, char separator) {
    records_.clear();
    positions_.clear();
    types_.clear();
    placed_ = false;
    columns_ = {};
    blankRows_ = 0;
    cutAtLimit_ = false;
    // The header's names beyond the columns a record holds, with their column numbers from 1.
    std::vector<std::pair<size_t, std::string>> namesBeyond;
    // The rows are taken as they are read, and reading stops at the limit.
    const CsvReadEnd end = ForEachCsvRecord(text, separator, [&](CsvRecord& row) {
        const bool blank = std::all_of(row.begin(), row.end(), [](const std::string& field) {
            return field.find_first_not_of(" \t") == std::string::npos;
        });
        if (blank && !records_.empty()) {
            ++blankRows_;
            return true;
        }
        if (static_cast<int64_t>(records_.size()) > kImportRecordLimit) {
            cutAtLimit_ = true;
            return false;
        }
        if (records_.empty())
            for (size_t k = kImportColumns; k < row.size(); ++k)
                namesBeyond.emplace_back(k + 1, vb::Trim(row[k]));
        ImportRecord record;
        for (size_t k = 0; k < row.size() && k < kImportColumns; ++k)
            record.Field[k] = std::move(row[k]);
        records_.push_back(std::move(record));
        return true;
    });
    if (end.unclosedQuoteLine > 0) {
        // The rows after the quote cannot be told apart, so none of the file is offered.
        records_.clear();
        blankRows_ = 0;
        MsgBox(UnclosedCsvQuoteText(end.unclosedQuoteLine, "the instrument list"),
               vbOKOnly | vbExclamation);
        return false;
    }
    FindColumns();
    // A column the import takes that the header names only beyond the columns a record holds
    // could not be read: its values would be missing, or taken from the first column.
    if (const std::string beyond = ColumnBeyondTheRecord(namesBeyond); !beyond.empty()) {
        records_.clear();
        blankRows_ = 0;
        columns_ = {};
        MsgBox(beyond, vbOKOnly | vbExclamation);
        return false;
    }
    if (cutAtLimit_)
        MsgBox("The file holds more than " + std::to_string(kImportRecordLimit) +
                   " instruments; only the first " + std::to_string(kImportRecordLimit) +
                   " were read." + NewLineText + "Lightwright CSV File Import Error encountered.",
               vbOKOnly | vbExclamation);
    const bool whole = !cutAtLimit_;
    return whole && !records_.empty();
}

std::string LightwrightImport::ColumnBeyondTheRecord(
    const std::vector<std::pair<size_t, std::string>>& namesBeyond) const {
    for (const TakenColumn& taken : kTakenColumns) {
        if (columns_.*taken.column >= 0) continue;
        for (const auto& [column, name] : namesBeyond) {
            if (!NamesColumn(taken, name)) continue;
            return "The instrument list's column \"" + name + "\" is its column " +
                   std::to_string(column) + ", beyond the " + std::to_string(kImportColumns) +
                   " columns the import reads, so its values could not be read. Nothing was "
                   "imported. Move the column among the first " +
                   std::to_string(kImportColumns) +
                   " (delete columns the import does not use) and import the file again.";
        }
    }
    return {};
}

void LightwrightImport::FindColumns() {
    columns_ = {};
    if (records_.empty()) return;
    const auto& header = records_[0].Field;
    for (const TakenColumn& taken : kTakenColumns)
        for (int k = 0; k < kImportColumns && columns_.*taken.column < 0; ++k)
            if (NamesColumn(taken, header[static_cast<size_t>(k)])) columns_.*taken.column = k;
}

std::string LightwrightImport::Value(const ImportRecord& record, int column) const {
    if (column < 0 || column >= kImportColumns) return {};
    return record.Field[static_cast<size_t>(column)];
}

void LightwrightImport::SortRecords() {
    if (records_.size() < 3) return;
    // Position, Unit and Instrument Type fall back to column 0 when the header lacks them.
    const int pos = columns_.Position < 0 ? 0 : columns_.Position;
    const int unit = columns_.Unit < 0 ? 0 : columns_.Unit;
    // A position is the pipe its trimmed name makes, so a name with blanks around it sorts with
    // that pipe's other units.
    struct Key {
        std::string position;
        double unit = 0;
        size_t record = 0;
    };
    std::vector<Key> keys;
    keys.reserve(records_.size() - 1);
    for (size_t r = 1; r < records_.size(); ++r)
        keys.push_back({vb::Trim(records_[r].Field[static_cast<size_t>(pos)]),
                        LeadingValue(records_[r].Field[static_cast<size_t>(unit)]), r});
    std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.position != b.position) return a.position < b.position;
        if (a.unit != b.unit) return a.unit < b.unit;
        return records_[a.record].Field[static_cast<size_t>(unit)] <
               records_[b.record].Field[static_cast<size_t>(unit)];
    });
    std::vector<ImportRecord> sorted;
    sorted.reserve(records_.size());
    sorted.push_back(std::move(records_[0]));
    for (const Key& key : keys) sorted.push_back(std::move(records_[key.record]));
    records_ = std::move(sorted);
}

void LightwrightImport::BuildLists() {
    positions_.clear();
    types_.clear();
    const int pos = columns_.Position < 0 ? 0 : columns_.Position;
    const int type = columns_.InstrumentType < 0 ? 0 : columns_.InstrumentType;
    // The names met so far, so that a file of thousands of positions is listed in one pass.
    std::unordered_set<std::string> positionsSeen;
    std::unordered_set<std::string> typesSeen;
    for (size_t r = 1; r < records_.size(); ++r) {
        std::string name = vb::Trim(records_[r].Field[static_cast<size_t>(pos)]);
        if (positionsSeen.insert(name).second) positions_.push_back(std::move(name));
        const std::string& kind = records_[r].Field[static_cast<size_t>(type)];
        if (typesSeen.insert(kind).second) types_.push_back({kind, 0});
    }
}

void LightwrightImport::ChooseFixtureType(size_t row, int32_t fixtureType) {
    if (row < types_.size()) types_[row].FixtureType = fixtureType;
}

int32_t LightwrightImport::PlaceInPlot(const std::vector<PipeLayout>& layouts,
                                       bool skipFirstRecord) {
    if (records_.size() < 2 || positions_.empty()) return 0;
    if (placed_) {
        MsgBox("The positions and units of this file are already in the plot.",
               vbOKOnly | vbInformation);
        return 0;
    }
    // The room the design has is checked first, and every pipe's numbers, before anything is
    // added.
    const size_t firstRecord = skipFirstRecord ? 1 : 0;
    const int64_t adding = static_cast<int64_t>(positions_.size()) +
                           static_cast<int64_t>(records_.size() - firstRecord);
    if (!DrawingAdditionFits(adding, "The imported positions and units", "Data Import")) return 0;
    const int pos = columns_.Position < 0 ? 0 : columns_.Position;
    // Records of each position, in their sorted order; a record goes to the first position whose
    // name equals its trimmed position text.
    std::unordered_map<std::string, size_t> positionIndex;
    positionIndex.reserve(positions_.size());
    for (size_t i = 0; i < positions_.size(); ++i) positionIndex.emplace(positions_[i], i);
    std::vector<std::vector<size_t>> byPosition(positions_.size());
    for (size_t r = firstRecord; r < records_.size(); ++r) {
        const auto it = positionIndex.find(vb::Trim(records_[r].Field[static_cast<size_t>(pos)]));
        if (it != positionIndex.end()) byPosition[it->second].push_back(r);
    }
    const DrawingSheet& centre = DrawingSheets(CurrentDrawing);
    for (size_t i = 0; i < positions_.size(); ++i) {
        const PipeLayout layout =
            layouts.empty() ? PipeLayout{} : layouts[std::min(i, layouts.size() - 1)];
        const std::string name = vb::Trim(positions_[i]);
        std::string refusal = PipeLayoutRefusal(name, layout);
        // The units hang from the centre outwards by half the row on each side.
        const double reach = static_cast<double>(byPosition[i].size()) * layout.Spacing / 2;
        if (refusal.empty())
            refusal =
                GeometryNumberRefusal("The row of " + std::to_string(byPosition[i].size()) +
                                          " units of position \"" + name + "\"",
                                      std::fabs(static_cast<double>(centre.PageCenterX)) + reach);
        if (!refusal.empty()) {
            MsgBox(refusal + NewLineText + "Nothing was added to the plot.",
                   vbOKOnly | vbExclamation);
            return 0;
        }
    }
    placed_ = true;
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const float x0 = sheet.PageCenterX;
    const float y0 = sheet.PageCenterY;
    const size_t count = positions_.size();
    const float first = y0 - static_cast<float>(count - 1) * 48.0f / 2.0f;
    const int unit = columns_.Unit < 0 ? 0 : columns_.Unit;
    const int type = columns_.InstrumentType < 0 ? 0 : columns_.InstrumentType;
    const int16_t keptType = CurrentFixtureType;
    // The fixture type chosen for each imported type; where one text had two rows, the last.
    std::unordered_map<std::string, int32_t> chosenType;
    chosenType.reserve(types_.size());
    for (const InstrumentTypeChoice& c : types_) chosenType[c.ImportedType] = c.FixtureType;
    std::set<int16_t> typesPlaced;
    std::vector<std::string> refused;
    int32_t placed = 0;

    for (size_t i = 0; i < count; ++i) {
        const float y = first + static_cast<float>(i) * 48.0f;
        const PipeLayout layout =
            layouts.empty() ? PipeLayout{} : layouts[std::min(i, layouts.size() - 1)];
        (void)AddPipeItem(1, 0, x0, y, x0, y0);  // a plain pipe: no units, always added
        const int32_t holder = LightingPositions.UBound();
        LightingPosition& pipe = LightingPositions(holder);
        pipe.Name = positions_[i];
        pipe.Layer = DefaultLayerPipe;
        pipe.Length = layout.Length;
        pipe.Type = 1;
        pipe.TrimL = pipe.TrimR = layout.Height;
        pipe.Spaceing = layout.Spacing;
        pipe.LabelX = layout.Length / 2 * static_cast<float>(UnitsPerFoot) + x0 + 7;
        pipe.LabelY = y - 6;

        float x = x0 + static_cast<float>(byPosition[i].size()) * layout.Spacing / 2;
        for (size_t r : byPosition[i]) {
            const ImportRecord& record = records_[r];
            const auto choice = chosenType.find(record.Field[static_cast<size_t>(type)]);
            const int32_t chosen = choice == chosenType.end() ? 0 : choice->second;
            CurrentFixtureType = chosen > 0 && chosen <= FixtureTypes.UBound()
                                     ? static_cast<int16_t>(chosen)
                                     : keptType;
            typesPlaced.insert(CurrentFixtureType);
            PlaceInstrumentRecord(holder, x, y);
            Instrument& inst = Instruments(Instruments.UBound());
            inst.Layer = DefaultLayerInst;
            inst.Number = vb::Trim(record.Field[static_cast<size_t>(unit)]);
            const std::string where = "unit " + inst.Number + " (" + positions_[i] + ")";
            if (columns_.Channel >= 0)
                inst.ChannelNumber(1) = vb::Trim(Value(record, columns_.Channel));
            if (columns_.Dimmer >= 0) {
                const std::string text = vb::Trim(Value(record, columns_.Dimmer));
                const auto dimmer = PatchNumber(WholeNumber(text));
                if (text.empty()) {
                    inst.DimmerNumber(1) = 0;
                } else if (dimmer) {
                    inst.DimmerNumber(1) = *dimmer;
                } else {
                    refused.push_back(where + ": dimmer \"" + text + "\"");
                }
            }
            if (columns_.Circuit >= 0)
                inst.CircuitNumber(1) = vb::Trim(Value(record, columns_.Circuit));
            if (columns_.Color >= 0) inst.GelNumber(1) = vb::Trim(Value(record, columns_.Color));
            if (columns_.Template >= 0) inst.Gobo(1) = vb::Trim(Value(record, columns_.Template));
            if (columns_.Accessories >= 0)
                inst.Accessory = vb::Trim(Value(record, columns_.Accessories));
            if (columns_.Wattage >= 0) {
                const std::string text = vb::Trim(Value(record, columns_.Wattage));
                const auto load = PatchNumber(WattageNumber(text));
                if (load)
                    inst.Load = *load;
                else if (!text.empty())
                    refused.push_back(where + ": wattage \"" + text + "\"");
            }
            x -= layout.Spacing;
            ++placed;
        }
    }
    // The tree's counts and the drawing's wattage once, now that every unit has its load.
    if (PropertiesBarShown())
        for (const int16_t t : typesPlaced)
            ResumeNextStep([&] { UpdateFixtureTypeNode(FixtureTypes(t).Model); });
    int32_t total = 0;
    ShowPageWattage(total, -1);
    CurrentFixtureType = keptType;
    std::string summary = ImportCountText(placed, "unit", blankRows_);
    summary.insert(summary.find(';'),
                   " on " + std::to_string(count) + (count == 1 ? " position" : " positions"));
    if (cutAtLimit_)
        summary +=
            " The rows after the first " + std::to_string(kImportRecordLimit) + " were not read.";
    if (!refused.empty()) {
        std::string text =
            "These values are not whole numbers from 0 to 32767 and were not imported:";
        MsgBox(text + ListedLines(refused, NewLineText), vbOKOnly | vbExclamation);
    }
    MsgBox(summary, vbOKOnly | vbInformation, "Data Import");
    return placed;
}
