#include "storage/symbolfile.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/filestamp.h"
#include "base/guid.h"
#include "base/texthelpers.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "libraries/defaultsymbol.h"
#include "libraries/symbolmerge.h"
#include "libraries/symbolpoints.h"
#include "libraries/usedsymbols.h"
#include "model/currentstate.h"
#include "model/fieldkeys.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sort_tables.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/ui/userinterface.h"
#include "storage/filecheck.h"
#include "storage/filepass.h"
#include "storage/libraryfile.h"

namespace area_state {
SymbolFileState symbolFile;
}

std::string& DataFilePath = area_state::symbolFile.DataFilePath;
int16_t& SymbolLibraryLoaded = area_state::symbolFile.SymbolLibraryLoaded;

// The state of one symbolFileIO call, reached by the error report and by the
// polyline step that the symbol keys call.
struct SymbolFilePassContext {
    int32_t symbolIndex = 0;
    bool hideReports = false;
    int32_t skippedSteps = 0;
    const SymbolPointIndex* points = nullptr;  // writing
    std::vector<PolylinePoint> pendingPoints;  // reading: joins the table at the end
};

namespace {

using PassContext = SymbolFilePassContext;

constexpr std::string_view kHeaderSection = "GRAPHICHEADER";
constexpr std::string_view kSymbolsSection = "GRAPHICSYMBOLS";
// More points than any polyline holds: a larger count is a damaged value.
constexpr int32_t kMaxPointsPerLine = 1000000;

// Ends a pass when the user chooses Cancel in the error report.
struct PassCancelled {};

// The slot number in an element or text key ("LINE12Type" gives "12").
std::string SlotOfKey(std::string_view key) {
    for (std::string_view stem : {std::string_view("LINE"), std::string_view("TEXT")}) {
        if (key.substr(0, stem.size()) != stem) continue;
        size_t end = stem.size();
        while (end < key.size() && key[end] >= '0' && key[end] <= '9') ++end;
        return std::string(key.substr(stem.size(), end - stem.size()));
    }
    return {};
}

void ReportFailedStep(const VbError& error, std::string_view, std::string_view key, void* context) {
    auto& pass = *static_cast<PassContext*>(context);
    ++pass.skippedSteps;
    if (pass.hideReports) return;
    const std::string slot = SlotOfKey(key);
    const std::string text =
        "Error Encountered: " + std::to_string(error.Number()) + "  " + error.Description() +
        NewLineText + "Module: FileIOModule" + NewLineText + "Function: symbolFileIO" +
        NewLineText + "SymbolID:" + std::to_string(pass.symbolIndex) + "  LineID:" + slot +
        "  StringID:" + slot + NewLineText +
        "Select Yes to Continue, No to hide errors and continue, Cancel to exit this function";
    switch (MsgBox(text, vbYesNoCancel | vbExclamation)) {
        case vbNo:
            pass.hideReports = true;
            break;
        case vbCancel:
            throw PassCancelled{};
        default:
            break;
    }
}

// Reports a failure outside the key steps through the same box.
void ReportFailure(PassContext& pass, const VbError& error, std::string_view key = {}) {
    ReportFailedStep(error, {}, key, &pass);
}

// ---- polyline points -------------------------------------------------------

std::string FloatText(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

float ParseFloat(std::string_view field) {
    const std::string t = vb::Trim(field);
    float v = 0.0f;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec == std::errc() && r.ptr == t.data() + t.size()) return v;
    return vb::CSng(vb::Val(t));
}

int32_t ParseInt32(std::string_view field) {
    return vb::CLng(vb::Val(field));
}

// Writes or reads the points of one polyline slot, after its "FillPat".
void TransferPolylinePoints(SymbolPrimitive& slot, std::string_view section, const KeyPass& pass) {
    if (!SymbolFilePass().Pass) return;
    PassContext& ctx = *SymbolFilePass().Pass;
    const std::string countKey = pass.KeyName("NUMBEROFPOINTS");
    if (pass.Writing()) {
        std::vector<PolylinePoint> points;
        if (ctx.points && IsOwningLineId(slot.lineID)) points = ctx.points->PointsOf(slot.lineID);
        int32_t count = static_cast<int32_t>(points.size());
        TransferInt(pass, section, countKey, count);
        for (const PolylinePoint& p : points) {
            std::string text = SymbolPointText(p);
            TransferText(pass, section, pass.KeyName("POINT" + std::to_string(p.Sequence)), text);
        }
        return;
    }
    slot.lineID = NewGuidString();
    int32_t count = 0;
    TransferInt(pass, section, countKey, count);
    if (count > kMaxPointsPerLine) {
        ReportFailure(ctx, VbError::Overflow(), countKey);
        count = 0;
    }
    // Nor does a line have more points than its section has keys: a larger count is damaged
    // too, and only the points the section can hold are looked for (a count of a million in
    // each of a symbol's slots would otherwise take minutes of look-ups that find nothing).
    if (const int32_t held = DataFileSectionKeyCount(section); count > held) {
        ReportFailure(ctx, VbError::Overflow(), countKey);
        count = held;
    }
    for (int32_t p = 1; p <= count; ++p) {
        const std::string key = pass.KeyName("POINT" + std::to_string(p));
        RunKeyStep(
            pass,
            [&] {
                std::string text;
                if (!TransferText(pass, section, key, text)) return;
                PolylinePoint point = parseCSVpolypoint(vb::Trim(text));
                point.lineID = slot.lineID;
                ctx.pendingPoints.push_back(std::move(point));
            },
            section, key);
    }
}

// Installs the polyline step and the pass for the life of one call.
class PassScope {
  public:
    explicit PassScope(PassContext& ctx)
        : previousStep_(SymbolLibraryValues().SymbolPolylinePointsStep),
          previous_(SymbolFilePass().Pass) {
        SymbolLibraryValues().SymbolPolylinePointsStep = &TransferPolylinePoints;
        SymbolFilePass().Pass = &ctx;
    }
    ~PassScope() {
        SymbolLibraryValues().SymbolPolylinePointsStep = previousStep_;
        SymbolFilePass().Pass = previous_;
    }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

  private:
    SymbolPolylineStep previousStep_;
    PassContext* previous_;
};

KeyPass MakePass(int16_t direction, double version, PassContext& ctx) {
    KeyPass pass;
    pass.direction = direction;
    pass.version = version;
    pass.onKeyError = &ReportFailedStep;
    pass.errorContext = &ctx;
    return pass;
}

std::string SectionName(int32_t n) {
    return "GRAPHIC" + std::to_string(n);
}

// ---- writing ---------------------------------------------------------------

int16_t WriteSymbols(const VbArray<SymbolDefinition>& symbols, int16_t selection) {
    if (DataFileOpenMode() != 1) return kSymbolFileFailed;
    PassContext ctx;
    const SymbolPointIndex points;
    ctx.points = &points;
    PassScope scope(ctx);
    const KeyPass pass = MakePass(kFileWrite, kSymbolLibraryVersion, ctx);
    try {
        int32_t version = kSymbolLibraryVersion;
        TransferInt(pass, kHeaderSection, "LibraryVersion", version);

        // The entries to write, in order: only live symbols, so that every
        // section counted is written and none comes back as a ghost.
        std::vector<int32_t> chosen;
        if (selection == kSymbolsWriteUsed) {
            if (UsedSymbolList.IsCreated()) {
                for (const UsedSymbolEntry& e : UsedSymbolList) {
                    ctx.symbolIndex = e.SymbolIndex;
                    if (!symbols.InRange(e.SymbolIndex)) {
                        ReportFailure(ctx, VbError::SubscriptOutOfRange());
                        continue;
                    }
                    if (symbols(e.SymbolIndex).Flag == 0) chosen.push_back(e.SymbolIndex);
                }
            }
        } else if (symbols.IsCreated()) {
            for (int32_t i = symbols.LBound(); i <= symbols.UBound(); ++i)
                if (WrittenToLibrary(symbols(i))) chosen.push_back(i);
        }
        int32_t count = static_cast<int32_t>(chosen.size());
        TransferInt(pass, kSymbolsSection, "NumberSymbols", count);

        int32_t n = 0;
        for (int32_t e : chosen) {
            DoEvents();
            ctx.symbolIndex = e;
            SymbolDefinition copy = symbols(e);
            KeyPass symbolPass = pass;
            symbolPass.number = n;
            symbolPass.item = e;
            TransferRecord(copy, SectionName(n), kSymbolDefinitionKeys, symbolPass);
            ++n;
        }
    } catch (const PassCancelled&) {
        return kSymbolFileFailed;
    }
    return static_cast<int16_t>(std::min<int32_t>(ctx.skippedSteps, 32767));
}

// ---- reading ---------------------------------------------------------------

// True when the file holds a section for symbol n (its header keys and
// its text slots are always written).
bool SymbolSectionPresent(const std::string& section) {
    for (const char* key : {"Name", "Number", "Flag", "NumberOfLines", "TEXT1Flag", "LINE1Flag"}) {
        DataFileRecord probe;
        probe.Section = section;
        probe.Key = key;
        probe.ValueType = kValueText;
        if (GetData(probe) > 0) return true;
    }
    return false;
}

// The symbols read whose coordinates or sizes lie beyond the drawing are left out of `working`
// (and of `present`, the file's sections, which stay in step with it), and the user is told of
// each in one message; their points, whose line ids no symbol keeps, are not taken.
void LeaveOutSymbolsBeyondTheDrawing(VbArray<SymbolDefinition>& working,
                                     std::vector<int32_t>& present,
                                     const std::vector<PolylinePoint>& points) {
    if (present.empty()) return;
    // The points beyond, by line id: a symbol is checked with those of its polylines only.
    std::unordered_map<std::string, std::vector<PolylinePoint>> farPoints;
    for (const PolylinePoint& p : points)
        if (!InDrawingRange(p.X) || !InDrawingRange(p.Y)) farPoints[p.lineID].push_back(p);
    std::vector<std::string> beyond;
    std::vector<int32_t> kept;
    for (int32_t n = 0; n < static_cast<int32_t>(present.size()); ++n) {
        std::vector<PolylinePoint> own;
        if (!farPoints.empty())
            for (int32_t k = 1; k <= kSymbolPrimitiveSlots; ++k)
                if (const auto it = farPoints.find(working(n).Lines(k).lineID);
                    it != farPoints.end() && !working(n).Lines(k).lineID.empty())
                    own.insert(own.end(), it->second.begin(), it->second.end());
        const std::string refusal = SymbolBeyondDrawing(working(n), own);
        if (refusal.empty())
            kept.push_back(n);
        else
            beyond.push_back(refusal);
    }
    if (beyond.empty()) return;
    VbArray<SymbolDefinition> keptSymbols;
    keptSymbols.ReDim(0, std::max<int32_t>(0, static_cast<int32_t>(kept.size()) - 1));
    std::vector<int32_t> keptSections;
    for (size_t k = 0; k < kept.size(); ++k) {
        keptSymbols(static_cast<int32_t>(k)) = std::move(working(kept[k]));
        keptSymbols(static_cast<int32_t>(k)).Number = static_cast<int32_t>(k);
        keptSections.push_back(present[static_cast<size_t>(kept[k])]);
    }
    working = std::move(keptSymbols);
    present = std::move(keptSections);
    std::string text = DataFilePath + NewLineText +
                       "Some symbols of this file lie beyond the drawing and were left out; the "
                       "rest of the file was read:";
    MsgBox(text + ListedLines(beyond, NewLineText), vbOKOnly | vbExclamation);
}

int16_t ReadSymbols(VbArray<SymbolDefinition>& symbols, int16_t selection) {
    if (DataFileOpenMode() != 0) return kSymbolFileFailed;
    PassContext ctx;
    PassScope scope(ctx);
    // The symbols are read in place into the array the end step applies: a symbol is large
    // (three hundred drawing slots), so it is made once and never moved on the way.
    VbArray<SymbolDefinition> working;
    std::vector<int32_t> present;  // the numbers of the symbol sections the file holds
    try {
        KeyPass pass = MakePass(kFileRead, 0.0, ctx);
        int32_t version = 0;
        int32_t stored = 0;
        if (TransferInt(pass, kHeaderSection, "LibraryVersion", stored)) {
            RunKeyStep(
                pass, [&] { version = ToInt16Checked(stored); }, kHeaderSection, "LibraryVersion");
        }
        pass.version = version;
        int32_t count = 0;
        if (TransferInt(pass, kSymbolsSection, "NumberSymbols", count)) {
            if (!RunKeyStep(
                    pass, [&] { ToInt16Checked(count); }, kSymbolsSection, "NumberSymbols"))
                count = 0;
        }
        // Every symbol section holds at least one record: a larger count is
        // held to what the file can hold.
        count = std::min(count, DataFileRecordCount());
        for (int32_t i = 0; i < count; ++i) {
            DoEvents();
            if (SymbolSectionPresent(SectionName(i))) present.push_back(i);
        }
        // A file without symbols gives the one fresh entry 0.
        working.ReDim(0, std::max<int32_t>(0, static_cast<int32_t>(present.size()) - 1));
        for (size_t n = 0; n < present.size(); ++n) {
            const int32_t i = present[n];
            const std::string section = SectionName(i);
            ctx.symbolIndex = static_cast<int32_t>(n);
            SymbolDefinition& symbol = working(ctx.symbolIndex);
            KeyPass symbolPass = pass;
            symbolPass.number = i;
            symbolPass.item = ctx.symbolIndex;
            TransferRecord(symbol, section, kSymbolDefinitionKeys, symbolPass);
            symbol.Number = ctx.symbolIndex;
        }
    } catch (const PassCancelled&) {
        return kSymbolFileFailed;  // nothing applied: the array and the points stay
    }
    LeaveOutSymbolsBeyondTheDrawing(working, present, ctx.pendingPoints);

    // The end step: the array takes the symbols read.
    const LineIdSet before = SymbolArrayLineIds(symbols);
    if (selection == kSymbolsReadMerge) {
        if (!present.empty()) MergeSymbolArrays(symbols, std::move(working));
    } else {
        symbols = std::move(working);
    }
    const LineIdSet after = SymbolArrayLineIds(symbols);
    std::vector<PolylinePoint> kept;
    kept.reserve(ctx.pendingPoints.size());
    for (PolylinePoint& p : ctx.pendingPoints)
        if (after.count(p.lineID)) kept.push_back(std::move(p));
    AppendSymbolPoints(kept);
    LineIdSet released;
    for (const std::string& id : before)
        if (!after.count(id)) released.insert(id);
    if (&symbols != &SymbolLibrary && SymbolLibrary.IsCreated())
        for (const SymbolDefinition& s : SymbolLibrary)
            for (const SymbolPrimitive& p : s.Lines) released.erase(p.lineID);
    ReleaseSymbolPoints(released);
    return static_cast<int16_t>(std::min<int32_t>(ctx.skippedSteps, 32767));
}

// ---- the library file frame ----------------------------------------------------

// Closes the store when an operation leaves early.
class StoreGuard {
  public:
    ~StoreGuard() {
        if (open_) CloseDataFile();
    }
    void Opened() { open_ = true; }
    // Closes now; the store's answer.
    int32_t Close() {
        open_ = false;
        return CloseDataFile();
    }
    // Drops a file being written without saving it.
    void Discard() {
        open_ = false;
        ResetKeyedStore();
    }

  private:
    bool open_ = false;
};

std::string WithStoreError(std::string text) {
    const std::string& detail = DataFileLastError();
    if (!detail.empty()) text += NewLineText + detail;
    return text;
}

void ShowNotFound(const std::string& path) {
    MsgBox(WithStoreError("File and/or Path '" + path + "' not found."), vbOKOnly | vbExclamation,
           kFileNotOpenedTitle);
}

constexpr RequiredFileKey kSymbolFileKeys[] = {
    {kSymbolsSection, "NumberSymbols", "its count of symbols"}};

// Why the open library's count of symbols cannot be taken, or empty: a
// count below zero, or beyond what a library may hold.
std::string SymbolCountRefusal(const std::string& path) {
    DataFileRecord rec;
    rec.Section = std::string(kSymbolsSection);
    rec.Key = "NumberSymbols";
    rec.ValueType = kValueInteger;
    if (GetData(rec) <= 0) return {};  // the required-key check has told of it
    const int32_t count = rec.IntValue;
    const std::string what = "The graphic symbol library " + path + " gives a count of " +
                             std::to_string(count) + " symbols";
    if (count < 0)
        return what +
               ", which cannot be: the file is damaged and was not read. Choose another "
               "library, or save this one again from the program that made it.";
    if (count > kMaxLibrarySymbols)
        return what + ", more than the " + std::to_string(kMaxLibrarySymbols) +
               " a library can hold, so it was not read. Split it into smaller libraries, or "
               "choose another library.";
    return {};
}

// Opens a symbol library to read, whole or not at all: a path that is no
// regular file, or a file that is empty, cut short or without its symbol
// count, is refused (the user is told why) and the store left closed.
bool OpenWholeSymbolFile(const std::string& path, int16_t mode) {
    if (RefusedAsNotAFile(path, "graphic symbol library")) return false;
    if (OpenDataFile(path, mode) == 0) {
        ShowNotFound(path);
        return false;
    }
    std::string refusal = OpenKeyedFileRefusal(path, "graphic symbol library", kSymbolFileKeys);
    if (refusal.empty()) refusal = SymbolCountRefusal(path);
    if (!refusal.empty()) {
        CloseDataFile();
        MsgBox(refusal, vbOKOnly | vbExclamation, kDamagedFileTitle);
        return false;
    }
    return true;
}

// Tells the user of the damaged lines the read left out.
void ShowSkippedLines(const std::string& path, const std::string& damage) {
    if (damage.empty()) return;
    MsgBox("The graphic symbol library " + path + " is damaged: " + damage + "." + NewLineText +
               "The rest of the library was read.",
           vbOKOnly | vbExclamation, kDamagedFileTitle);
}

std::string CurrentDateTimeText() {
    const std::tm local = FileStampTime();
    char buf[64];
    const size_t n = std::strftime(buf, sizeof buf, "%x %X", &local);
    return std::string(buf, n);
}

void WriteLibraryHeader() {
    KeyPass pass;
    pass.direction = kFileWrite;
    const std::string version = ProgramVersionText();
    std::string text = "Darvello";
    TransferText(pass, kHeaderSection, "Application", text);
    text = "darvello";
    TransferText(pass, kHeaderSection, "Exe", text);
    text = version.substr(0, version.find('.'));
    TransferText(pass, kHeaderSection, "Version", text);
    text = version;
    TransferText(pass, kHeaderSection, "Build", text);
    text = CurrentDateTimeText();
    TransferText(pass, kHeaderSection, "DateSaved", text);
    int32_t number = MeasureSystem;
    TransferInt(pass, kHeaderSection, "MeasureSystem", number);
    number = 1;
    TransferInt(pass, kHeaderSection, "Mult", number);
    number = 100;
    TransferInt(pass, kHeaderSection, "Size", number);
    float spacing = 4.0f;
    TransferSingle(pass, kHeaderSection, "GridSpacing", spacing);
}

// The number of symbols WriteSymbols writes of the array with the selection.
int32_t SymbolsToWrite(const VbArray<SymbolDefinition>& symbols, int16_t selection) {
    int32_t count = 0;
    if (selection == kSymbolsWriteUsed) {
        if (UsedSymbolList.IsCreated())
            for (const UsedSymbolEntry& e : UsedSymbolList)
                if (symbols.InRange(e.SymbolIndex) && symbols(e.SymbolIndex).Flag == 0) ++count;
    } else if (symbols.IsCreated()) {
        for (const SymbolDefinition& symbol : symbols)
            if (WrittenToLibrary(symbol)) ++count;
    }
    return count;
}

// Runs one step of OpenSymbolFile: a failure asks whether to go on.
bool OpenStep(const std::string& path, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const VbError& e) {
        const std::string text = "Error " + e.Description() +
                                 " encountered in FileIOModule.OpenSymbolFile attempting to open "
                                 "file: " +
                                 path + NewLineText + "Do you want to try to continue?";
        return MsgBox(text, vbYesNo | vbQuestion, "Error In File") == vbYes;
    }
}

}  // namespace

int16_t symbolFileIO(int16_t direction, int16_t selection, VbArray<SymbolDefinition>& symbols) {
    if (direction == kFileWrite) return WriteSymbols(symbols, selection);
    return ReadSymbols(symbols,
                       selection == kSymbolsReadMerge ? kSymbolsReadMerge : kSymbolsReadReplace);
}

PolylinePoint parseCSVpolypoint(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (fields.size() < 8) {
        const size_t comma = text.find(',', start);
        fields.push_back(text.substr(
            start, comma == std::string_view::npos ? text.size() - start : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    PolylinePoint p;
    if (fields.size() < 8) return p;
    p.Flag = vb::CInt(vb::Val(fields[0]));
    p.idx = ParseInt32(fields[2]);
    p.lineID = std::string(fields[3]);
    p.Sequence = ParseInt32(fields[4]);
    p.X = ParseFloat(fields[5]);
    p.Y = ParseFloat(fields[6]);
    p.Z = ParseFloat(fields[7]);
    return p;
}

std::string SymbolPointText(const PolylinePoint& point) {
    std::string id = point.lineID;
    for (char& c : id)
        if (c == ',') c = '_';
    return std::to_string(point.Flag) + "," + std::to_string(point.SourceIndex) + "," +
           std::to_string(point.idx) + "," + id + "," + std::to_string(point.Sequence) + "," +
           FloatText(point.X) + "," + FloatText(point.Y) + "," + FloatText(point.Z);
}

int16_t OpenSymbolFile(int16_t mode, int16_t flag, const std::string& path) {
    DataFilePath = path;
    StoreGuard store;
    if (!OpenWholeSymbolFile(path, mode)) return -1;
    store.Opened();
    std::string damage;
    int16_t result = kSymbolFileFailed;
    if (!OpenStep(path, [&] {
            result = symbolFileIO(kFileRead, flag != 0 ? kSymbolsReadMerge : kSymbolsReadReplace,
                                  SymbolLibrary);
            // Taken after the records, as a large file's check is made while they are read.
            damage = SkippedLinesNote();
        }))
        return -1;
    if (result == kSymbolFileFailed) return -1;  // the user stopped the read
    SymbolLibraryLoaded = -1;
    for (void (*step)() :
         {&SymbolLibrarySort, &SortSymbolElements, &RelinkInventorySymbols, &RelinkPlacedSymbols})
        if (!OpenStep(path, step)) return -1;
    store.Close();
    ShowSkippedLines(path, damage);
    return 0;
}

int16_t ReadSymbolFileToArray(int16_t mode, int16_t flag, const std::string& path,
                              VbArray<SymbolDefinition>& symbols) {
    DataFilePath = path;
    StoreGuard store;
    if (!OpenWholeSymbolFile(path, mode)) return -1;
    store.Opened();
    const int16_t result =
        symbolFileIO(kFileRead, flag != 0 ? kSymbolsReadMerge : kSymbolsReadReplace, symbols);
    const std::string damage = SkippedLinesNote();
    store.Close();
    if (result == kSymbolFileFailed) return -1;
    ShowSkippedLines(path, damage);
    return 0;
}

int16_t SaveSymbolFile(const std::string& path, const VbArray<SymbolDefinition>& symbols,
                       int16_t flag) {
    DataFilePath = path;
    const int16_t selection =
        std::abs(flag) == kSymbolsWriteUsed ? kSymbolsWriteUsed : kSymbolsWriteAll;
    // A library file of more symbols than a library may hold is refused when it is opened: the
    // file is kept as it was rather than replaced by one that cannot be opened again.
    if (const int32_t count = SymbolsToWrite(symbols, selection); count > kMaxLibrarySymbols) {
        MsgBox("The graphic symbol library '" + path + "' was not saved: it holds " +
                   std::to_string(count) + " symbols, more than the " +
                   std::to_string(kMaxLibrarySymbols) +
                   " a library file can hold, and could not be opened again. Delete symbols "
                   "the library no longer needs, then save it again; the file is unchanged.",
               vbOKOnly | vbExclamation);
        return 2;
    }
    StoreGuard store;
    if (OpenDataFile(path, kFileWrite) == 0) {
        MsgBox(WithStoreError("Failed to open file and/or Path '" + path + "'."),
               vbOKOnly | vbExclamation);
        return 1;
    }
    store.Opened();
    WriteLibraryHeader();
    if (WriteSymbols(symbols, selection) == kSymbolFileFailed) {
        store.Discard();
        MsgBox("The graphic symbol library '" + path + "' was not saved; the file is unchanged.",
               vbOKOnly | vbExclamation);
        return 2;
    }
    EofSectionIO(kFileWrite);
    if (store.Close() <= 0) {
        MsgBox(WithStoreError("The graphic symbol library could not be saved to '" + path +
                              "'; the file is unchanged."),
               vbOKOnly | vbExclamation);
        return 2;
    }
    return 0;
}

int16_t Merge2SymbolFile(const std::string& path, int16_t flag) {
    VbArray<SymbolDefinition> file(0, 0);
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    // A file that exists but cannot be read is never overwritten.
    if (ReadSymbolFileToArray(0, 0, path, file) != 0 && exists) return -1;
    // The points read with the file's symbols belong to this merge only.
    LineIdSet readIds = SymbolArrayLineIds(file);
    const int32_t lo = file.LBound();
    const int32_t hi = file.UBound();
    std::unordered_map<std::string, int32_t> firstOfName;
    for (int32_t j = hi; j >= lo; --j) firstOfName[file(j).Name] = j;
    // room for every library symbol after the file's own
    file.ReDimPreserve(hi + SymbolLibrary.UBound() - SymbolLibrary.LBound() + 1);
    int32_t count = 0;
    for (int32_t i = SymbolLibrary.LBound(); i <= SymbolLibrary.UBound(); ++i) {
        SymbolDefinition& symbol = SymbolLibrary(i);
        if (symbol.Flag != 0) continue;
        if (flag == 0 && symbol.Class != 0) continue;
        const auto it = firstOfName.find(symbol.Name);
        if (it != firstOfName.end()) {
            file(it->second) = symbol;
            continue;
        }
        ++count;
        file(hi + count) = symbol;
        symbol.Number = hi + count;
    }
    if (file.UBound() > hi + count) file.ReDimPreserve(hi + count);
    const int16_t saved = SaveSymbolFile(path, file, 0);
    for (const SymbolDefinition& s : SymbolLibrary)
        for (const SymbolPrimitive& p : s.Lines) readIds.erase(p.lineID);
    ReleaseSymbolPoints(readIds);
    return saved == 0 ? 0 : -1;
}

void ResetSymbolFileState() {
    SymbolFilePass() = SymbolFileState{};
}
