// The drawing import: opening the other design file, its header and layer
// visibility, the reading steps in their order, and the merge of the chosen
// drawing's rows into the design's tables.
#include "storage/drawingimport.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/stats_statistics.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "storage/drawingimport_steps.h"
#include "storage/filecheck.h"
#include "storage/filepass.h"
#include "storage/itemgeometry.h"
#include "storage/plotsections.h"

namespace {

// The header: the other file's version, a comma taken as the decimal point.
// Without a "Version" key the version held before stands.
void ReadImportHeader(DrawingImportRun& run) {
    run.pass.direction = kFileRead;
    std::string version;
    if (TransferText(run.pass, "HEADER", "Version", version)) FileVersion = TrimSpaces(version);
    const size_t comma = FileVersion.find(',');
    if (comma != std::string::npos) FileVersion[comma] = '.';
    run.pass.version = VersionNumber(FileVersion);
}

// Appends the rows of `imported` that lie on the source drawing and may be
// merged, in their order, after the design's rows, on the target drawing.
// Returns the design indexes of the rows added.
template <class R>
std::vector<int32_t> MergeRows(VbArray<R>& design, const VbArray<R>& imported,
                               int16_t sourceDrawing, int16_t targetDrawing) {
    std::vector<int32_t> added;
    if (!imported.IsCreated()) return added;
    auto merged = [sourceDrawing](const R& row) {
        return row.Page == sourceDrawing && row.Flag == 0;
    };
    int32_t count = 0;
    for (int32_t k = 1; k <= imported.UBound(); ++k)
        if (merged(imported(k))) ++count;
    int32_t n = design.IsCreated() ? design.UBound() : 0;
    // A table holds at most kMaxTableRecords items; the import refused a merge beyond that
    // before it merged anything (MergeRoomRefusal), so this only keeps the table within it.
    count = std::min(count, std::max(0, kMaxTableRecords - n));
    if (count == 0) return added;
    if (design.IsCreated())
        design.ReDimPreserve(n + count);
    else
        design.ReDim(0, count);
    for (int32_t k = 1; k <= imported.UBound() && static_cast<int32_t>(added.size()) < count; ++k) {
        if (!merged(imported(k))) continue;
        ++n;
        design(n) = imported(k);
        design(n).Page = targetDrawing;
        // The number a new item of the design gets: its index, which no item of the design holds.
        if constexpr (requires { design(n).Number = n; }) design(n).Number = n;
        added.push_back(n);
    }
    return added;
}

// The merged lines' points, and no other: a point of a line left out would belong to no line.
void MergeLinePoints(const DrawingImportRun& run, const std::vector<int32_t>& mergedLines) {
    if (!run.ImportedPolylinePoints.IsCreated()) return;
    std::unordered_set<std::string> ids;
    for (const int32_t i : mergedLines)
        if (!LineItems(i).lineID.empty()) ids.insert(LineItems(i).lineID);
    if (ids.empty()) return;
    VbArray<PolylinePoint> points(0, 0);
    for (int32_t k = 1; k <= run.ImportedPolylinePoints.UBound(); ++k)
        if (ids.count(run.ImportedPolylinePoints(k).lineID) != 0)
            points(points.Grow()) = run.ImportedPolylinePoints(k);
    if (points.UBound() > 0) AppendPlotPolyPoints(points);
}

template <class R>
int64_t RowsToMerge(const VbArray<R>& imported, int16_t sourceDrawing) {
    int64_t n = 0;
    if (imported.IsCreated())
        for (int32_t k = 1; k <= imported.UBound(); ++k)
            n += imported(k).Page == sourceDrawing && imported(k).Flag == 0;
    return n;
}

// The drawing entities the merge of the chosen kinds adds: its rows, and the points of its lines.
int64_t EntitiesToMerge(const DrawingImportRun& run, const ImportKindChoice& kinds,
                        int16_t source) {
    int64_t n = 0;
    if (kinds[kImportLines] == -1) {
        n += RowsToMerge(run.ImportedLineItems, source);
        std::unordered_set<std::string> ids;
        if (run.ImportedLineItems.IsCreated())
            for (int32_t k = 1; k <= run.ImportedLineItems.UBound(); ++k) {
                const LineItem& line = run.ImportedLineItems(k);
                if (line.Page == source && line.Flag == 0 && !line.lineID.empty())
                    ids.insert(line.lineID);
            }
        if (!ids.empty() && run.ImportedPolylinePoints.IsCreated())
            for (int32_t k = 1; k <= run.ImportedPolylinePoints.UBound(); ++k)
                n += ids.count(run.ImportedPolylinePoints(k).lineID) != 0;
    }
    if (kinds[kImportTexts] == -1) n += RowsToMerge(run.ImportedTextItems, source);
    if (kinds[kImportRulers] == -1) n += RowsToMerge(run.ImportedRulers, source);
    if (kinds[kImportPositions] == -1) n += RowsToMerge(run.ImportedLightingPositions, source);
    if (kinds[kImportSymbols] == -1) n += RowsToMerge(run.ImportedSymbolPlacements, source);
    return n;
}

// The refusal of a number of an item of the other design, naming the item (its kind and its
// number in the other file), as `what` says it ("The line 3").
std::string OtherDesignRefusal(const std::string& what, double inches) {
    return GeometryNumberRefusal(what + " of the other design", inches);
}

// "" when every geometric number of the rows to merge lies within the drawing range, else the
// refusal naming the first row that holds one that does not.
template <class R>
std::string RowsOutsideTheDrawing(const VbArray<R>& imported, int16_t sourceDrawing,
                                  const char* kind) {
    if (!imported.IsCreated()) return {};
    for (int32_t k = 1; k <= imported.UBound(); ++k) {
        const R& row = imported(k);
        if (row.Page != sourceDrawing || row.Flag != 0) continue;
        if (const std::optional<double> v = NumberOutsideTheDrawing(row)) {
            // Appended piece by piece: GCC 12 misreads a sum starting with a short literal.
            std::string item = "The ";
            item += kind;
            item += ' ';
            item += std::to_string(k);
            return OtherDesignRefusal(item, *v);
        }
    }
    return {};
}

// "" when every point that comes along with the merged lines lies within the drawing range, else
// the refusal naming the line of the first point that does not.
std::string LinePointsOutsideTheDrawing(const DrawingImportRun& run, int16_t sourceDrawing) {
    if (!run.ImportedLineItems.IsCreated() || !run.ImportedPolylinePoints.IsCreated()) return {};
    std::unordered_map<std::string, int32_t> lineOfId;
    for (int32_t k = 1; k <= run.ImportedLineItems.UBound(); ++k) {
        const LineItem& line = run.ImportedLineItems(k);
        if (line.Page == sourceDrawing && line.Flag == 0 && !line.lineID.empty())
            lineOfId.emplace(line.lineID, k);
    }
    if (lineOfId.empty()) return {};
    for (int32_t k = 1; k <= run.ImportedPolylinePoints.UBound(); ++k) {
        const PolylinePoint& point = run.ImportedPolylinePoints(k);
        const auto line = lineOfId.find(point.lineID);
        if (line == lineOfId.end()) continue;
        for (const double v : {point.X, point.Y, point.Z}) {
            if (InDrawingRange(v)) continue;
            std::string item = "A point of the line ";
            item += std::to_string(line->second);
            return OtherDesignRefusal(item, v);
        }
    }
    return {};
}

std::string MergeOutsideTheDrawing(const DrawingImportRun& run, const ImportKindChoice& kinds,
                                   int16_t source) {
    std::string refusal;
    const auto check = [&](bool chosen, const auto& rows, const char* kind) {
        if (refusal.empty() && chosen) refusal = RowsOutsideTheDrawing(rows, source, kind);
    };
    check(kinds[kImportLines] == -1, run.ImportedLineItems, "line");
    if (refusal.empty() && kinds[kImportLines] == -1)
        refusal = LinePointsOutsideTheDrawing(run, source);
    check(kinds[kImportTexts] == -1, run.ImportedTextItems, "text");
    check(kinds[kImportRulers] == -1, run.ImportedRulers, "ruler");
    check(kinds[kImportPositions] == -1, run.ImportedLightingPositions, "lighting position");
    check(kinds[kImportSymbols] == -1, run.ImportedSymbolPlacements, "placed symbol");
    return refusal;
}

// "" when the design's table of the kind has room for `adding` rows more, else the sentence that
// says it has not. A table keeps its deleted rows in their places (their indexes are what
// other records and Undelete name), so they take room as live ones do until a save leaves them
// out of the file.
template <class R>
std::string TableRoomRefusal(const VbArray<R>& design, int64_t adding, const std::string& what,
                             const char* kind) {
    const int32_t held = LastRecordIndex(design);
    const int64_t room = std::max(0, kMaxTableRecords - held);
    if (adding <= room) return {};
    const int32_t deleted = held - CountLiveRecords(design);
    std::string says = what + " would add " + std::to_string(adding) + ' ' + kind + ", and only " +
                       std::to_string(room) + " more fit: the design holds " +
                       std::to_string(held) + ' ' + kind;
    if (deleted > 0) says += " (" + std::to_string(deleted) + " of them deleted)";
    says += " of the " + std::to_string(kMaxTableRecords) + " a design keeps. Nothing was merged." +
            NewLineText;
    says += deleted > 0 ? "Save the design and open it again, which leaves its deleted items out, "
                          "and merge again."
                        : "Delete items you no longer need, or merge fewer kinds of item, and try "
                          "again.";
    return says;
}

// "" when each table the chosen kinds merge into has room for the rows, else the refusal of the
// first that has not.
std::string MergeRoomRefusal(const DrawingImportRun& run, const ImportKindChoice& kinds,
                             int16_t source, const std::string& what) {
    std::string refusal;
    const auto check = [&](int kind, const auto& design, const auto& imported, const char* name) {
        if (refusal.empty() && kinds[kind] == -1)
            refusal = TableRoomRefusal(design, RowsToMerge(imported, source), what, name);
    };
    check(kImportLines, LineItems, run.ImportedLineItems, "lines");
    check(kImportTexts, TextItems, run.ImportedTextItems, "texts");
    check(kImportRulers, Rulers, run.ImportedRulers, "rulers");
    check(kImportPositions, LightingPositions, run.ImportedLightingPositions, "lighting positions");
    check(kImportSymbols, SymbolPlacements, run.ImportedSymbolPlacements, "placed symbols");
    return refusal;
}

// Merges each chosen kind; the kinds that failed are added to `failed` by their names.
void Merge(const DrawingImportRun& run, const ImportKindChoice& kinds, int16_t source,
           int16_t target, std::vector<std::string>& failed) {
    const auto step = [&failed](const char* what, const auto& body) {
        if (!ResumeNextStep(body)) failed.emplace_back(what);
    };
    if (kinds[kImportLines] == -1)
        step("lines", [&] {
            MergeLinePoints(run, MergeRows(LineItems, run.ImportedLineItems, source, target));
        });
    if (kinds[kImportTexts] == -1)
        step("texts", [&] { MergeRows(TextItems, run.ImportedTextItems, source, target); });
    if (kinds[kImportRulers] == -1)
        step("rulers", [&] { MergeRows(Rulers, run.ImportedRulers, source, target); });
    if (kinds[kImportPositions] == -1)
        step("lighting positions",
             [&] { MergeRows(LightingPositions, run.ImportedLightingPositions, source, target); });
    if (kinds[kImportSymbols] == -1)
        step("placed symbols", [&] {
            // They carry the other design's library index: they take this library's, by name.
            RelinkPlacedSymbolsAt(
                MergeRows(SymbolPlacements, run.ImportedSymbolPlacements, source, target));
        });
}

}  // namespace

bool OpenOtherDesignFile(const std::string& path) {
    // A folder, device or pipe is refused as Open refuses it, before the store
    // opens it: a pipe would block the read for ever.
    if (RefusedAsNotAFile(path, "design file")) return false;
    FileBusy = -1;
    if (OpenDataFile(path, 0) != 0) return true;
    MsgBox(DesignOpenFailureMessage(path), vbOKOnly, kFileNotOpenedTitle);
    CloseDataFile();
    FileBusy = 0;
    return false;
}

int16_t ImportDrawingFile(const std::string& path, const ImportKindChoice& importKinds,
                          int16_t sourceDrawing, int16_t targetDrawing, int32_t excludeHiddenLayers,
                          std::vector<std::string>* failedParts) {
    std::vector<std::string> failed;
    if (!OpenOtherDesignFile(path)) return -1;
    // Only a file that reads whole is merged: nothing changes otherwise.
    if (const std::string refusal = OpenKeyedFileRefusal(path, "design file"); !refusal.empty()) {
        CloseDataFile();
        FileBusy = 0;
        MsgBox(refusal, vbOKOnly | vbExclamation, kDamagedFileTitle);
        return -1;
    }
    // The file's damage is noted as the design reader notes it, and shown after the merge.
    FileDamageRead damage;
    const std::string versionBefore = FileVersion;
    const std::string drawingCountBefore = DrawingCount;
    DrawingImportRun run;
    run.pass.onKeyError = &FileDamageRead::NoteRefusedCount;
    run.excludeHiddenLayers = excludeHiddenLayers;
    {
        const OpenDataFileScope open;
        NormalizeDrawingCount();
        KeyedStoreValues().DataRecord = DataFileRecord{};
        // Each file is read from a clean state: no version of the file read before stands.
        FileVersion.clear();
        const auto step = [&failed](const char* what, const auto& body) {
            if (!ResumeNextStep(body)) failed.emplace_back(what);
        };
        step("the version", [&] { ReadImportHeader(run); });
        step("the layers",
             [&] { PlotFileIO_Layers(run.pass, 0, -1, run.sourceLayerVisible.data()); });
        const auto chosen = [&importKinds](int kind) { return importKinds[kind] == -1; };
        if (chosen(kImportSymbols))
            step("placed symbols", [&] { ReadImportedSymbolPlacements(run); });
        DoEvents();
        if (chosen(kImportPositions))
            step("lighting positions", [&] { ReadImportedLightingPositions(run); });
        DoEvents();
        if (chosen(kImportLines)) step("lines", [&] { ReadImportedLineItems(run); });
        if (chosen(kImportTexts)) step("texts", [&] { ReadImportedTextItems(run); });
        if (chosen(kImportRulers)) step("rulers", [&] { ReadImportedRulers(run); });
        for (int i = 0; i < 3; ++i) DoEvents();
        // The end record was checked before the first step.
        KeyedStoreValues().DataRecord.Section = "EOF";
        KeyedStoreValues().DataRecord.Key = "Error";
        KeyedStoreValues().DataRecord.ValueType = kValueText;
        ResumeNextStep([] { CheckDrawingFonts(); });
        damage.NoteFileState();
    }
    // A merge refused now leaves the design as it was, the version of the file it read last too.
    const auto refuse = [&] {
        FileVersion = versionBefore;
        DrawingCount = drawingCountBefore;
        return int16_t{-1};
    };
    if (const std::string outside = MergeOutsideTheDrawing(run, importKinds, sourceDrawing);
        !outside.empty()) {
        MsgBox(outside + NewLineText + "Nothing was merged.", vbOKOnly | vbExclamation,
               "Import Drawing");
        return refuse();
    }
    const std::string what = "The drawing " + std::to_string(sourceDrawing) + " of " + path;
    if (!DrawingAdditionFits(EntitiesToMerge(run, importKinds, sourceDrawing), what,
                             "Import Drawing"))
        return refuse();
    if (const std::string full = MergeRoomRefusal(run, importKinds, sourceDrawing, what);
        !full.empty()) {
        MsgBox(full, vbOKOnly | vbExclamation, "Import Drawing");
        return refuse();
    }
    Merge(run, importKinds, sourceDrawing, targetDrawing, failed);
    damage.Show(path, "The rest of the drawing was imported.");
    if (failedParts) {
        // Each part once, in the order met.
        for (const std::string& part : failed)
            if (std::find(failedParts->begin(), failedParts->end(), part) == failedParts->end())
                failedParts->push_back(part);
    }
    return 0;
}
