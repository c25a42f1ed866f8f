#pragma once
// The field layer of the binary files of older versions (plot ".ovp", library ".ovl", symbol
// ".sym"): little-endian 16- and 32-bit numbers, singles, counted and fixed-length texts in
// Windows-1252 and the variants of the oldest files, read from or written to bytes in memory.
//
// One LegacyIO serves both directions, so that a record's layout is written once: every call
// reads into the field when reading and writes the field when writing. Reading is bounded by the
// bytes in hand: a field past the end, a negative count or text length, or a count of records
// that the rest of the file cannot hold raises VbError 62 ("Input past end of file") or
// kErrLegacyDamaged with what was wrong and where, so that a damaged file is never taken as whole.
// Writing refuses a value that its 16-bit field cannot hold with VbError 6 ("Overflow").
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/vbarray.h"
#include "base/vberror.h"
#include "model/symbols_textslot.h"

// A field of a file that no version of the program writes: a negative length or count.
inline constexpr int32_t kErrLegacyDamaged = VbError::kObjectError + 1201;

class LegacyIO {
  public:
    // Reading the bytes of a file whose version has the numeric value `version`.
    static LegacyIO Reader(std::string bytes, double version = 0.0);
    // Writing in the newest layout: every version test holds.
    static LegacyIO Writer(double version);

    bool Reading() const noexcept { return reading_; }
    bool Writing() const noexcept { return !reading_; }
    // The numeric value of the version every test compares.
    double Version() const noexcept { return version_; }
    void SetVersion(double version) noexcept { version_ = version; }
    // A field present in files where `present` holds; the writer writes every field.
    bool Has(bool present) const noexcept { return !reading_ || present; }

    void I16(int16_t& v);
    // A 32-bit field kept in 16 bits: widened when read, refused when too large to write.
    void I16(int32_t& v);
    void I32(int32_t& v);
    void I32(uint32_t& v);
    void Sng(float& v);
    // Four bytes copied without interpretation.
    void Raw4(uint32_t& v);
    // A counted text: its int16 length, then its characters.
    void Txt(std::string& v);
    // Exactly n characters, no count; the writer pads with blanks or cuts.
    void Fixed(std::string& v, size_t n);
    // A variant of the oldest files, read as its text; written as a text variant (code 8).
    void Var(std::string& v);
    // A field read and dropped; `written` is what the writer puts there.
    void Ignored16(int16_t written = 0);
    void Ignored32(int32_t written = 0);
    void IgnoredSng(float written = 0.0f);
    void IgnoredTxt(std::string_view written = {});

    // A record count: read, checked against what the rest of the file can hold (each record
    // takes at least minRecordBytes), or written. `what` names the records in a refusal.
    int32_t Count(int32_t written, size_t minRecordBytes, std::string_view what);

    // Reading: what is left, and the position for messages.
    size_t Remaining() const noexcept { return bytes_.size() - pos_; }
    size_t Position() const noexcept { return pos_; }
    void Seek(size_t pos);
    // Writing: the bytes so far.
    const std::string& Bytes() const noexcept { return bytes_; }
    // Writing: how many texts were not written as they are, because a character has no
    // Windows-1252 byte ("?" stands in its place) or the text is longer than its fixed field
    // (it is cut), and the first of them.
    int32_t ChangedTexts() const noexcept { return changedTexts_; }
    const std::string& FirstChangedText() const noexcept { return firstChangedText_; }

  private:
    LegacyIO(bool reading, std::string bytes, double version);
    const char* Take(size_t n, std::string_view what);
    void Put(const void* p, size_t n) { bytes_.append(static_cast<const char*>(p), n); }
    [[noreturn]] void Damaged(std::string_view what) const;
    void NoteChangedText(const std::string& v);

    bool reading_;
    std::string bytes_;
    size_t pos_ = 0;
    double version_;
    int32_t changedTexts_ = 0;
    std::string firstChangedText_;
};

// One attribute text slot of a placed or library symbol, in the order both files hold it.
void LegacyTextSlot(LegacyIO& io, SymbolTextSlot& t);

// What a writer's changed texts lose, for the question before a save in an old format: "2 texts
// lose characters ...; the first is "...""; "" when every text was written as it is.
std::string ChangedTextsLoss(const LegacyIO& io);

// Where the fields of a read ended in the file: "The symbols end at byte 120 of the file's 200
// bytes".
std::string FieldsEndText(const LegacyIO& io, std::string_view fields);
// What a read that ended before the end of the file says of the bytes it left: where the
// fields (`fields`, "design's fields") ended, how many bytes follow, what that may mean, and
// what to check (`check`, "check the design before you save it").
std::string UnreadEndNote(const LegacyIO& io, std::string_view fields, std::string_view check);

// Shows the note of a file read as far as its fields go (UnreadEndNote), after what was read was
// put in the design: "The `file` <path> is damaged:", the note, then `rest`. Nothing when the
// note is empty.
void ShowUnreadEndNote(std::string_view file, const std::string& path, const std::string& note,
                       std::string_view rest);

// The whole of a legacy file, for reading: false, with why in a message naming the file, when
// path is missing or names no regular file (a folder, a device, a pipe), or is larger than any
// such file can be (64 MiB).
bool ReadLegacyFileBytes(const std::string& path, std::string& bytes, std::string& why);

// The numeric value the program's own version text has (10.1 for "10.1.22").
double ProgramVersionValue();

// The fewest bytes a record of this layout takes in a file of the given version: the record read
// from bytes that are all zero, whose texts are all empty and whose variants hold nothing, which
// no record of that version undercuts. A count of records is held to what the rest of the file
// can hold at that size each.
inline constexpr size_t kRecordProbeBytes = 1u << 16;
template <class T, class Record>
size_t SmallestRecordBytes(double version, Record record) {
    LegacyIO probe = LegacyIO::Reader(std::string(kRecordProbeBytes, '\0'), version);
    T scratch{};
    record(probe, scratch);
    return probe.Position();
}

// A table of records: reading sizes it to elements 0 to the count read (every record fresh) and
// reads records 1 to n, the count held to what the rest of the file can hold; writing writes the
// count of the records `written` keeps (all from 1 to the upper bound when it keeps every one),
// then those records in table order. The record routine gets a copy when writing, so that writing
// never changes the design.
template <class T, class Keep, class Record>
void LegacyTable(LegacyIO& io, VbArray<T>& table, std::string_view what, Keep written,
                 Record record) {
    if (io.Reading()) {
        const int32_t n = io.Count(0, SmallestRecordBytes<T>(io.Version(), record), what);
        table.ReDim(0, n);
        for (int32_t i = 1; i <= n; ++i) record(io, table(i));
        return;
    }
    const int32_t last = table.IsCreated() ? table.UBound() : 0;
    int32_t n = 0;
    for (int32_t i = 1; i <= last; ++i)
        if (written(table(i))) ++n;
    io.Count(n, 0, what);
    for (int32_t i = 1; i <= last; ++i) {
        if (!written(table(i))) continue;
        T copy = table(i);
        record(io, copy);
    }
}

// The records 1 to the upper bound of a table that pass `test` (0 for a table not sized).
template <class T, class Test>
int32_t CountLegacyRecords(const VbArray<T>& table, Test test) {
    int32_t n = 0;
    if (!table.IsCreated()) return 0;
    for (int32_t i = 1; i <= table.UBound(); ++i)
        if (test(table(i))) ++n;
    return n;
}

// The live records (Flag 0) among them that pass `test`.
template <class T, class Test>
int32_t CountLiveLegacyRecords(const VbArray<T>& table, Test test) {
    return CountLegacyRecords(table, [&test](const T& r) { return r.Flag == 0 && test(r); });
}

// A line of the question before a save in an old format when n is above 0, in the number n
// takes: "1 gel loses ..." (one), "3 gels lose ..." (many).
void AddLegacyLoss(std::vector<std::string>& losses, int32_t n, const std::string& one,
                   const std::string& many);

// Keeps every record / only the live ones (Flag 0).
inline constexpr auto kEveryRecord = [](const auto&) { return true; };
inline constexpr auto kLiveRecords = [](const auto& r) { return r.Flag == 0; };
