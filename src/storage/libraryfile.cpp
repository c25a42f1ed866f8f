#include "storage/libraryfile.h"

#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "libraries/usedsymbols.h"
#include "model/fieldkeys.h"
#include "model/fonts_pictures.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/programvalues.h"
#include "model/sort_tables.h"
#include "model/userfolders.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "storage/filecheck.h"
#include "storage/filepass.h"
#include "storage/symbolfile.h"

namespace {

constexpr std::string_view kCountKey = "NumberTypes";

// The count of a table section: at most what a 16-bit record number holds.
constexpr int32_t kMaxRecords = 32767;

std::string RecordSection(std::string_view stem, int32_t n) {
    return std::string(stem) + std::to_string(n);
}

// True when the section holds the key (whatever its value).
bool HasKey(const std::string& section, std::string_view key) {
    DataFileRecord probe;
    probe.Section = section;
    probe.Key = std::string(key);
    probe.ValueType = kValueText;
    return GetData(probe) > 0;
}

// Damage a library read finds in its counts: shown by OpenLibraryFile for a
// library file of its own, noted with the design's damage for a library
// embedded in a design file.
void NoteLibraryDamage(std::string text) {
    if (DamageNotes* damage = FilePass().LibraryCountDamage)
        damage->Add(std::move(text));
    else
        NoteFileDamage(std::move(text));
}

// A count refused as damage also marks the read of a library file of its own, whose table of
// that count stays unread.
void NoteCountDamage(std::string text) {
    if (FilePass().LibraryCountDamage != nullptr) FilePass().LibraryCountRefused = true;
    NoteLibraryDamage(std::move(text));
}

// The deleted flag of a row just read from its section. Only a row the file lacks altogether (a
// deleted one left out on saving) reads as deleted; a section that is there without its "Flag"
// line lost it to damage, and the row is read as in use, which the damage notes say, so that
// neither its values nor the instruments of a fixture type go missing.
template <class R>
void ReadRowFlag(R& row, const std::string& section) {
    if (HasKey(section, "Flag")) return;
    if (DataFileSectionKeyCount(section) == 0) {
        row.Flag = -1;
        return;
    }
    row.Flag = 0;
    NoteLibraryDamage("The library's row " + section +
                      " lacks its \"Flag\" line; the row was read as in use.");
}

// Rows the counts of the read in progress may still claim (FilePass().LibraryRowBudget).
// Each fixture type, lamp, gel and gobo row of a file is a section with keys,
// so together they claim at most the file's record count; the read's time
// then follows the file's size, whatever a count says.

// Whether the file holds the record section (any key of it).
bool HasSection(const std::string& section) {
    return DataFileSectionKeyCount(section) > 0;
}

// The records of a table that the file holds, from its count n: where the record sections
// disagree with the count, the records are read and the disagreement is noted as damage, so that
// no record is left out and no row the file lacks is added. Records after the count's last are
// taken as long as their sections follow. With `everyRow` (every row counted is written: fixture
// types, lamps, gels, gobos) the records end at the last section within the count; elsewhere a
// row left out on saving (a deleted stock row) leaves a gap, also at the end, and the count
// stands.
int32_t RecordsThatFollow(std::string_view countSection, std::string_view stem, int32_t n,
                          bool everyRow) {
    int32_t last = n;
    if (everyRow)
        while (last > 0 && !HasSection(RecordSection(stem, last))) --last;
    if (last == n)
        while (last < kMaxRecords && HasSection(RecordSection(stem, last + 1))) ++last;
    if (last == n) return n;
    const std::string lists = "The library lists " + std::to_string(n) + " rows in " +
                              std::string(countSection) + ", but ";
    NoteLibraryDamage(
        last > n
            ? lists + std::to_string(last) + " follow; all " + std::to_string(last) + " were read."
            : lists + "only " + std::to_string(last) + " follow; the " + std::to_string(last) +
                  " were read, and no row was added for the others.");
    return last;
}

// Reads a count; found and within 0 to kMaxRecords gives it, a value out of
// range gives 0 (noted as damage). Missing gives nothing. With `everyRow`
// (each row counted is in the file), a count beyond the rows the file can
// still hold is damage too and gives 0. A count taken gives the records that
// follow it in the sections named `stem` and a number (RecordsThatFollow).
bool ReadCount(const KeyPass& pass, std::string_view section, int32_t& n, bool everyRow,
               std::string_view stem) {
    int32_t v = 0;
    if (!TransferInt(pass, section, kCountKey, v)) return false;
    n = 0;
    const std::string lists =
        "The library lists " + std::to_string(v) + " rows in " + std::string(section);
    if (v < 0 || v > kMaxRecords) {
        NoteCountDamage(lists + ", a number a library cannot hold. They were not read.");
        return true;
    }
    int64_t& budget = FilePass().LibraryRowBudget;
    if (everyRow && budget >= 0) {
        if (v > budget) {
            NoteCountDamage(lists + ", more than the file holds. They were not read.");
            return true;
        }
        budget -= v;
    }
    n = RecordsThatFollow(section, stem, v, everyRow);
    return true;
}

// Sets the row budget for the length of one read.
struct RowBudgetScope {
    RowBudgetScope() { FilePass().LibraryRowBudget = DataFileRecordCount(); }
    ~RowBudgetScope() { FilePass().LibraryRowBudget = -1; }
    RowBudgetScope(const RowBudgetScope&) = delete;
    RowBudgetScope& operator=(const RowBudgetScope&) = delete;
};

// ---- writing -----------------------------------------------------------------

struct WriteState {
    bool failed = false;
};

// Writes a count; a table too large for the file fails the pass.
bool WriteCount(const KeyPass& pass, std::string_view section, int32_t n, WriteState& state) {
    if (n > kMaxRecords) {
        state.failed = true;
        return false;
    }
    if (!TransferInt(pass, section, kCountKey, n)) state.failed = true;
    return true;
}

template <class R>
int32_t UpperBound(const VbArray<R>& table) {
    return table.IsCreated() ? table.UBound() : 0;
}

void WriteFixtureTypes(const KeyPass& pass, WriteState& state) {
    const int32_t n = UpperBound(FixtureTypes);
    if (!WriteCount(pass, "FIXTURETYPES", n, state)) return;
    // The types instruments use are written without the "unused" mark.
    const std::vector<bool> used = FixtureTypesInUse();
    for (int32_t i = 1; i <= n; ++i) {
        StatusItem = i;
        DoEvents();
        FixtureType copy = FixtureTypes(i);
        if (copy.Flag == -1 && used[static_cast<size_t>(i)]) copy.Flag = 0;
        TransferRecord(copy, RecordSection("FIXTURETYPE", i), kFixtureTypeKeys, pass);
    }
}

// Lamps, gels and gobos: the live rows, numbered 1 to their count.
template <class R>
void WriteLiveRows(const KeyPass& pass, const VbArray<R>& table, std::string_view title,
                   std::string_view countSection, std::string_view recordStem,
                   std::span<const FieldKey<R>> keys, WriteState& state) {
    StatusText = std::string(title);
    StatusItem = 0;
    std::vector<int32_t> live;
    for (int32_t i = 1; i <= UpperBound(table); ++i)
        if (table(i).Flag == 0) live.push_back(i);
    if (!WriteCount(pass, countSection, static_cast<int32_t>(live.size()), state)) return;
    int32_t n = 0;
    for (int32_t i : live) {
        StatusItem = i;
        DoEvents();
        R copy = table(i);
        TransferRecord(copy, RecordSection(recordStem, ++n), keys, pass);
    }
}

// Stock rows: numbered by their table index; deleted rows leave a gap.
template <class R>
void WriteStockRows(const KeyPass& pass, const VbArray<R>& table, std::string_view countSection,
                    std::string_view recordStem, std::span<const FieldKey<R>> keys, bool misc,
                    WriteState& state) {
    const int32_t n = UpperBound(table);
    if (!WriteCount(pass, countSection, n, state)) return;
    for (int32_t i = 1; i <= n; ++i) {
        if (misc) StatusItem = i;
        DoEvents();
        if (table(i).Flag != 0) continue;
        R copy = table(i);
        TransferRecord(copy, RecordSection(recordStem, i), keys, pass);
    }
}

// ---- reading -----------------------------------------------------------------

// The rows a read fills: first to last, the file's record k at first + k - 1.
struct ReadRange {
    int32_t first = 1;
    int32_t last = 0;
};

// Sizes a table for a read of n records: replacing, entries 0 (or `lower`)
// to n; appending, n more entries at the end.
template <class R>
ReadRange PrepareTable(VbArray<R>& table, int32_t n, bool append, int32_t lower = 0) {
    ReadRange range;
    if (append) {
        if (!table.IsCreated()) table.ReDim(0, 0);
        range.first = table.UBound() + 1;
        if (n > 0) table.ReDimPreserve(table.UBound() + n);
        range.last = table.UBound();
        return range;
    }
    if (n >= 1)
        table.ReDim(lower, n);
    else
        table.ReDim(0, 0);
    range.first = 1;
    range.last = n;
    return range;
}

void ReadFixtureTypes(const KeyPass& pass, bool append) {
    int32_t n = 0;
    ReadCount(pass, "FIXTURETYPES", n, true, "FIXTURETYPE");
    const ReadRange range = PrepareTable(FixtureTypes, n, append);
    for (int32_t i = range.first; i <= range.last; ++i) {
        StatusItem = i;
        DoEvents();
        const std::string section = RecordSection("FIXTURETYPE", i - range.first + 1);
        FixtureType& type = FixtureTypes(i);
        TransferRecord(type, section, kFixtureTypeKeys, pass);
        ReadRowFlag(type, section);
    }
}

template <class R>
void ReadRows(const KeyPass& pass, VbArray<R>& table, std::string_view title,
              std::string_view countSection, std::string_view recordStem,
              std::span<const FieldKey<R>> keys, bool append, int32_t lower,
              void (*afterRecord)(R&) = nullptr) {
    StatusText = std::string(title);
    StatusItem = 0;
    int32_t n = 0;
    ReadCount(pass, countSection, n, true, recordStem);
    const ReadRange range = PrepareTable(table, n, append, lower);
    for (int32_t i = range.first; i <= range.last; ++i) {
        StatusItem = i;
        DoEvents();
        R& row = table(i);
        TransferRecord(row, RecordSection(recordStem, i - range.first + 1), keys, pass);
        if (afterRecord) afterRecord(row);
    }
}

// A gobo picture named without an extension takes the one its file has.
void CompleteGoboPicture(GoboPattern& gobo) {
    const std::string name = vb::Trim(gobo.PicFile);
    if (name.empty() || name.find('.') != std::string::npos) return;
    ResumeNextStep([&] {
        std::string found = ResolvePictureFileName(GoboPictureDirectory, name);
        if (!found.empty()) gobo.PicFile = std::move(found);
    });
}

// A stock section replaces its table when the file holds its count, and
// leaves it as it was otherwise.
template <class R>
void ReadStockRows(const KeyPass& pass, VbArray<R>& table, std::string_view countSection,
                   std::string_view recordStem, std::span<const FieldKey<R>> keys, bool misc) {
    int32_t n = 0;
    if (!ReadCount(pass, countSection, n, false, recordStem)) return;
    table.ReDim(0, n);
    for (int32_t i = 1; i <= n; ++i) {
        if (misc) StatusItem = i;
        DoEvents();
        const std::string section = RecordSection(recordStem, i);
        R& row = table(i);
        TransferRecord(row, section, keys, pass);
        ReadRowFlag(row, section);
    }
}

// ---- both directions ---------------------------------------------------------

void WriteAll(const KeyPass& pass, WriteState& state) {
    WriteFixtureTypes(pass, state);
    WriteLiveRows(pass, Lamps, "Bulb Library", "BULBTYPES", "BULBTYPE", kLampTypeKeys, state);
    WriteLiveRows(pass, Gels, "GEL Library", "GELTYPES", "GELTYPE", kGelColorKeys, state);
    WriteLiveRows(pass, Gobos, "Gobo Library", "GOBOTYPES", "GOBOTYPE", kGoboPatternKeys, state);
    StatusText = "Miscellaneous Library";
    StatusItem = 0;
    WriteStockRows(pass, MiscLibTypes, "MiscLibTypes", "MiscLib", kMiscLibItemKeys, true, state);
    WriteStockRows(pass, DistroTypes, "DistroTypes", "DistroType", kDistroTypeKeys, false, state);
    WriteStockRows(pass, CableLibTypes, "CableLibTypes", "CableLib", kCableTypeKeys, false, state);
    WriteStockRows(pass, GripTypes, "GripTypes", "GripType", kGripEquipmentTypeKeys, false, state);
    WriteStockRows(pass, StandTypes, "StandTypes", "StandType", kGripEquipmentTypeKeys, false,
                   state);
    WriteStockRows(pass, MountTypes, "MountTypes", "MountType", kGripEquipmentTypeKeys, false,
                   state);
    WriteStockRows(pass, DollyTypes, "DollyTypes", "DollyType", kGripEquipmentTypeKeys, false,
                   state);
    // The store keeps a refused write's failure: one more write of the last
    // count (same key, same value) tells whether every value was stored.
    int32_t n = UpperBound(DollyTypes);
    if (n <= kMaxRecords && !TransferInt(pass, "DollyTypes", kCountKey, n)) state.failed = true;
}

void ReadAll(const KeyPass& pass, bool append) {
    ReadFixtureTypes(pass, append);
    ReadRows(pass, Lamps, "Bulb Library", "BULBTYPES", "BULBTYPE", kLampTypeKeys, append, 1);
    ReadRows(pass, Gels, "GEL Library", "GELTYPES", "GELTYPE", kGelColorKeys, append, 0);
    GelLibrarySort();
    ReadRows<GoboPattern>(pass, Gobos, "Gobo Library", "GOBOTYPES", "GOBOTYPE", kGoboPatternKeys,
                          append, 0, &CompleteGoboPicture);
    StatusText = "Miscellaneous Library";
    StatusItem = 0;
    ReadStockRows(pass, MiscLibTypes, "MiscLibTypes", "MiscLib", kMiscLibItemKeys, true);
    ReadStockRows(pass, DistroTypes, "DistroTypes", "DistroType", kDistroTypeKeys, false);
    ReadStockRows(pass, CableLibTypes, "CableLibTypes", "CableLib", kCableTypeKeys, false);
    ReadStockRows(pass, GripTypes, "GripTypes", "GripType", kGripEquipmentTypeKeys, false);
    ReadStockRows(pass, StandTypes, "StandTypes", "StandType", kGripEquipmentTypeKeys, false);
    ReadStockRows(pass, MountTypes, "MountTypes", "MountType", kGripEquipmentTypeKeys, false);
    ReadStockRows(pass, DollyTypes, "DollyTypes", "DollyType", kGripEquipmentTypeKeys, false);
}

// The library file's own version: its "HEADER" "Version", the first ","
// read as "."; the program's version when the file has none.
std::string LibraryFileVersion() {
    DataFileRecord rec;
    rec.Section = "HEADER";
    rec.Key = "Version";
    rec.ValueType = kValueText;
    if (GetData(rec) <= 0) return ProgramVersionText();
    std::string v = vb::Trim(rec.Text);
    const size_t comma = v.find(',');
    if (comma != std::string::npos) v[comma] = '.';
    return v;
}

std::string WithStoreError(std::string text) {
    const std::string& detail = DataFileLastError();
    if (!detail.empty()) text += NewLineText + detail;
    return text;
}

}  // namespace

void LibraryTablesBefore::PutBack() {
    FixtureTypes = std::move(fixtureTypes_);
    Lamps = std::move(lamps_);
    Gels = std::move(gels_);
    Gobos = std::move(gobos_);
    MiscLibTypes = std::move(misc_);
    area_state::equipmentLibrary = std::move(equipment_);
}

std::vector<DrawingEntityPart> LibraryTablesBefore::Growth() const {
    const auto grown = [](const auto& now, const auto& then, const char* kinds) {
        return DrawingEntityPart{UpperBound(now) - UpperBound(then), kinds};
    };
    const EquipmentLibraryState& e = equipment_;
    return {grown(FixtureTypes, fixtureTypes_, "fixture types"),
            grown(Lamps, lamps_, "lamps"),
            grown(Gels, gels_, "colour filters"),
            grown(Gobos, gobos_, "gobos"),
            grown(MiscLibTypes, misc_, "stock items"),
            grown(DistroTypes, e.DistroTypes, "distribution types"),
            grown(CableLibTypes, e.CableLibTypes, "cable types"),
            grown(GripTypes, e.GripTypes, "grip types"),
            grown(StandTypes, e.StandTypes, "stand types"),
            grown(MountTypes, e.MountTypes, "mounting types"),
            grown(DollyTypes, e.DollyTypes, "dolly types")};
}

int16_t LibraryFileIO(int16_t mode, int16_t mergeFlag, std::string_view fileVersion) {
    KeyPass pass;
    if (mode == kLibraryWrite) {
        if (DataFileOpenMode() != 1) return -1;
        const std::string own = ProgramVersionText();
        pass.direction = kFileWrite;
        pass.version = VersionNumber(own);
        pass.versionText = own;
        WriteState state;
        WriteAll(pass, state);
        return state.failed ? -1 : 1;
    }
    if (DataFileOpenMode() != 0) return -1;
    // A version written with a decimal comma reads with a point.
    std::string version(fileVersion);
    const size_t comma = version.find(',');
    if (comma != std::string::npos) version[comma] = '.';
    pass.direction = kFileRead;
    pass.version = VersionNumber(version);
    pass.versionText = version;
    const RowBudgetScope budget;
    ReadAll(pass, mergeFlag == kLibraryAppend);
    return 1;
}

int16_t LibraryFileIO(int16_t mode, int16_t mergeFlag) {
    return LibraryFileIO(mode, mergeFlag, FileVersion);
}

int16_t OpenLibraryFile(int16_t mode, int16_t mergeFlag, const std::string& path) {
    const bool withHeader = mode == kLibraryWriteWithHeader;
    const bool writing = withHeader || mode == kLibraryWrite;
    DataFilePath = path;
    if (!writing) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            std::string text = "File does not exist";
            ResumeNextStep([&] { text = GetResourceText(1801); });
            MsgBox(text + ": " + path, vbOKOnly | vbExclamation);
            return -1;
        }
        if (RefusedAsNotAFile(path, "equipment library")) return -1;
        if (OpenDataFile(path, 0) == 0) {
            MsgBox(WithStoreError("File and/or Path '" + path + "' not found."),
                   vbOKOnly | vbExclamation, kFileNotOpenedTitle);
            return -1;
        }
        // A file that cannot be read whole changes none of the tables.
        if (const std::string refusal = OpenKeyedFileRefusal(path, "equipment library");
            !refusal.empty()) {
            CloseDataFile();
            MsgBox(refusal, vbOKOnly | vbExclamation, kDamagedFileTitle);
            return -1;
        }
        DamageNotes damage;
        const std::string version = LibraryFileVersion();
        // A count refused as damage leaves its table unread: a load or a merge would leave that
        // table empty in place of the design's own rows, and unlink the instruments of its
        // fixture types. Such a file changes none of the tables.
        LibraryTablesBefore before;
        FilePass().LibraryCountDamage = &damage;
        FilePass().LibraryCountRefused = false;
        const int16_t result = LibraryFileIO(kLibraryRead, mergeFlag, version);
        FilePass().LibraryCountDamage = nullptr;
        const bool countRefused = std::exchange(FilePass().LibraryCountRefused, false);
        // Taken after the records, as a large file's check is made while they are read.
        if (std::string note = SkippedLinesNote(); !note.empty()) damage.AddFirst(note + ".");
        CloseDataFile();
        if (countRefused) before.PutBack();
        if (!damage.Empty()) {
            MsgBox("The equipment library " + path + " is damaged:" + damage.ListText(NewLineText) +
                       NewLineText +
                       (countRefused ? "It was not read; nothing was changed."
                                     : "The rest of the library was read."),
                   vbOKOnly | vbExclamation, kDamagedFileTitle);
        }
        return result > 0 && !countRefused ? 0 : -1;
    }
    if (OpenDataFile(path, 1) == 0) {
        MsgBox(WithStoreError("Failed to open file and/or Path '" + path + "'."),
               vbOKOnly | vbExclamation);
        return -1;
    }
    if (withHeader) HeaderSectionIO(kLibraryWrite);
    const int16_t result = LibraryFileIO(kLibraryWrite, mergeFlag);
    if (withHeader) EofSectionIO(kLibraryWrite);
    if (CloseDataFile() <= 0 || result < 0) {
        MsgBox(WithStoreError("The equipment library could not be saved to '" + path +
                              "'; the file is unchanged."),
               vbOKOnly | vbExclamation);
        return -1;
    }
    return 0;
}

int16_t HeaderSectionIO(int16_t mode) {
    KeyPass pass;
    pass.direction = mode == kLibraryWrite ? kFileWrite : kFileRead;
    std::string text;
    if (pass.Writing()) {
        text = "Darvello";
        TransferText(pass, "HEADER", "Application", text);
        text = ProgramVersionText();
        TransferText(pass, "HEADER", "Version", text);
        FileVersion = text;
    } else {
        if (TransferText(pass, "HEADER", "Application", text)) FileApplication = vb::Trim(text);
        if (TransferText(pass, "HEADER", "Version", text)) FileVersion = vb::Trim(text);
    }
    const size_t comma = FileVersion.find(',');
    if (comma != std::string::npos) FileVersion[comma] = '.';
    return 0;
}

int16_t EofSectionIO(int16_t mode) {
    if (mode != kLibraryWrite) return 0;
    KeyPass pass;
    pass.direction = kFileWrite;
    std::string text = "0";
    TransferText(pass, "EOF", "Error", text);
    return 0;
}
