// The reading steps of the drawing import: placed symbols, lighting
// positions, lines with their polyline points, texts and rulers of another
// design file, each read with the design file's own key table of its record.
#include <string>
#include <string_view>
#include <vector>

#include "base/guid.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/ui/userinterface.h"
#include "storage/drawingimport_steps.h"
#include "storage/sections_items_common.h"

namespace {

// The row count of a section, checked as the design reader checks it: -1
// when the key is missing or the count is damage of the file (noted; the
// table then stays without rows).
int32_t ReadRowCount(const KeyPass& pass, std::string_view section, std::string_view key,
                     std::string_view items) {
    int32_t count = 0;
    return items_io::ReadCount(pass, section, key, items, true, count) == items_io::CountRead::Found
               ? count
               : -1;
}

// Sizes the table to rows 0 to n and reads row k from section stem + k with
// the record's keys; then the row's own fix-ups, group 0 and the layer filter.
template <class R, class AfterRow>
void ReadRows(VbArray<R>& table, int32_t n, std::string_view stem,
              std::span<const FieldKey<R>> keys, const DrawingImportRun& run, bool yields,
              AfterRow&& afterRow) {
    if (n < 0) return;
    table.ReDim(0, n);
    for (int32_t k = 1; k <= n; ++k) {
        R& rec = table(k);
        const std::string section = items_io::ItemSection(stem, k);
        TransferRecord(rec, section, keys, items_io::ItemPass(run.pass, k, k));
        rec.Group = 0;
        afterRow(rec, section);
        run.ApplyLayerFilter(rec.Layer, rec.Flag);
        if (yields) DoEvents();
    }
}

// The lighting-position keys without "Group", which the import never asks for.
std::span<const FieldKey<LightingPosition>> PositionKeysWithoutGroup() {
    static const std::vector<FieldKey<LightingPosition>> keys = [] {
        std::vector<FieldKey<LightingPosition>> kept;
        for (const FieldKey<LightingPosition>& k : kLightingPositionKeys)
            if (k.custom || k.key != "Group") kept.push_back(k);
        return kept;
    }();
    return keys;
}

// Field i of a point text as a number; 0 when the text has no such field or
// it is no number.
double PointField(const std::vector<std::string_view>& fields, size_t i) {
    return i < fields.size() ? vb::Val(fields[i]) : 0.0;
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        fields.push_back(
            text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

// The points of one line: "NumberOfPolylinePoints" rows are added to the
// points table and "PolyPoint<p>" fills row p of them; a point missing in the
// file leaves its row fresh (not in use). A count above the points the file
// can still hold (its records less the items and points counted before) is
// damage, noted as the design reader notes it, and adds no rows.
void ReadLinePoints(DrawingImportRun& run, const LineItem& line, std::string_view section) {
    const KeyPass& pass = run.pass;
    int32_t count = 0;
    if (items_io::ReadCount(pass, section, "NumberOfPolylinePoints", "polyline points", true,
                            count) != items_io::CountRead::Found ||
        count < 1)
        return;
    VbArray<PolylinePoint>& points = run.ImportedPolylinePoints;
    const int32_t before = points.UBound();
    points.ReDimPreserve(before + count);
    std::string text;
    for (int32_t p = 1; p <= count; ++p) {
        RunKeyStep(pass, [&] {
            if (!TransferText(pass, section, SlotKeyName("PolyPoint", p), text)) return;
            const std::string trimmed = TrimSpaces(text);
            const std::vector<std::string_view> fields = SplitAtCommas(trimmed);
            PolylinePoint& point = points(before + p);
            point.Flag = -1;
            point.lineID = line.lineID;
            point.X = static_cast<float>(PointField(fields, 1));
            point.Y = static_cast<float>(PointField(fields, 2));
            point.Z = static_cast<float>(PointField(fields, 3));
            point.idx = vb::CLng(PointField(fields, 0));  // out of range: stays 0
        });
    }
}

}  // namespace

void DrawingImportRun::ApplyLayerFilter(int16_t layer, int16_t& flag) const {
    if (layer < 0 || layer > kUserLayerCount) {
        flag = -1;
        return;
    }
    if (excludeHiddenLayers == 1 && sourceLayerVisible[static_cast<size_t>(layer)] == 0) flag = -1;
}

void ReadImportedSymbolPlacements(DrawingImportRun& run) {
    const int32_t n = ReadRowCount(run.pass, "Graphics", "Number", "placed symbols");
    ReadRows(run.ImportedSymbolPlacements, n, "Graphic", kSymbolPlacementKeys, run, false,
             [](SymbolPlacement&, std::string_view) {});
}

void ReadImportedLightingPositions(DrawingImportRun& run) {
    const int32_t n =
        ReadRowCount(run.pass, "LightingPositions", "NumberOfPositions", "lighting positions");
    ReadRows(run.ImportedLightingPositions, n, "LightingPosition", PositionKeysWithoutGroup(), run,
             false, [](LightingPosition&, std::string_view) {});
}

void ReadImportedLineItems(DrawingImportRun& run) {
    const int32_t n = ReadRowCount(run.pass, "LINES", "Number", "line items");
    if (n < 0) return;
    run.ImportedPolylinePoints.ReDim(0, 0);
    ReadRows(run.ImportedLineItems, n, "LINE", kLineItemKeys, run, true,
             [&run](LineItem& line, std::string_view section) {
                 // Never the other file's id: the line and its points must stay
                 // apart from the lines of the open design, even a copy of it.
                 if (!line.lineID.empty()) line.lineID = NewGuidString();
                 ReadLinePoints(run, line, section);
             });
}

void ReadImportedTextItems(DrawingImportRun& run) {
    const int32_t n = ReadRowCount(run.pass, "TEXTS", "Number", "text items");
    ReadRows(run.ImportedTextItems, n, "TEXT", kTextItemKeys, run, true,
             [](TextItem&, std::string_view) {});
}

void ReadImportedRulers(DrawingImportRun& run) {
    const int32_t n = ReadRowCount(run.pass, "RULERS", "Number", "rulers");
    ReadRows(run.ImportedRulers, n, "RULER", kRulerKeys, run, false,
             [](Ruler&, std::string_view) {});
}
