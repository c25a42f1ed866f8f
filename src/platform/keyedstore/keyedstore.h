#pragma once
// The keyed-record store that holds design, fixture-library and
// symbol-library files: values addressed by section and key.
//
// File layout (UTF-8 text, readable by a person):
//   first line   "DARVELLO-KEYED-STORE 1"
//   "[Section]"  starts a section
//   "Key=<t|i|s>:<value>"  one value: t text, i 32-bit integer, s single
//   "#check <16 hex digits>"  last: the 64-bit FNV-1a hash of every byte
//                before this line, so that a reader can tell a file changed
//                or damaged after its save (files without it read as before)
// Texts are escaped (\\ \t \n \r and \xHH for every other control byte) so
// that a value never spans lines. A damaged line is skipped; the rest reads.
//
// Reading loads the whole file into a hash map at open. Writing makes the
// file's text line by line as the records come, while they come in the
// file's order (each section's keys together, no key twice: keyedstream.h);
// a write out of that order, or a look-up, moves what was written into the
// hash map, which collects the rest. At close the text goes through the
// program's atomic writer (base/atomicfile.h): a temporary file beside the
// target, flushed and renamed over it, so a failed save leaves the old file
// whole.
//
// Details the callers can rely on:
// - Section and key names are compared exactly: letter case counts, and
//   blanks are part of the name. Any bytes may be used in a name.
// - Texts have no length limit and keep every byte: control characters
//   (C0, DEL, C1), bytes that are not UTF-8, and in names '=' are written as
//   \xHH, so the file holds no raw control byte but its line breaks. A tool
//   that strips stray control bytes from a damaged file removes only damage.
// - Writing one key twice in a file: the later value wins (in the place of
//   the first write). A file read with a key on two lines: the later wins.
// - Singles are written with the shortest digits that read back to the same
//   value; NaN, infinities, -0 and denormals read back as written.
// - GetData with a ValueType other than the stored one converts:
//     integer -> single   the nearest single;
//     single  -> integer  rounded to nearest, halves to even (as CLng);
//                         NaN or out of range counts as missing;
//     number  -> text     the decimal text ("-12", "0.1", "nan");
//     text    -> integer  the text, blanks trimmed, as a decimal integer, or
//                         as a number rounded as above; anything else counts
//                         as missing;
//     text    -> single   the text, blanks trimmed, as a number.
//   A conversion that fails returns 0 and leaves the record alone.
// - While a file is open for writing, GetData finds what was written so far.
// - Damaged lines: a line that does not parse is skipped; a damaged section
//   line also drops the keys under it (they cannot be told apart from keys
//   of the section before); a last line without its line break was cut
//   short and is skipped too. DataFileSkippedLines() counts them.
// - Saving: a write the store refuses (an unknown ValueType) fails the whole
//   save, so the old file stays. A replaced file keeps its permissions;
//   saving through a symbolic link replaces the file it points to; a folder,
//   a device and a file marked read-only are never replaced.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/atomicfile.h"

// Value types of a record.
enum : int32_t { kValueText = 0, kValueInteger = 1, kValueSingle = 2 };

// The one record exchanged with the store.
struct DataFileRecord {
    int32_t ValueType = kValueText;
    int32_t IntValue = 0;
    float SingleValue = 0.0f;
    std::string Section;
    std::string Key;
    std::string Text;
    bool operator==(const DataFileRecord&) const = default;
};

// The running values of the store's calls: the shared record (DataRecord) every file routine
// fills before a call.
struct KeyedStoreState {
    DataFileRecord DataRecord;
    bool operator==(const KeyedStoreState&) const = default;
};
namespace area_state {
extern KeyedStoreState keyedStore;
}
inline KeyedStoreState& KeyedStoreValues() {
    return area_state::keyedStore;
}

// What the tests install in the store: files written collect their records in the store's
// table (SetTableSavesForTesting). A reset of the program's state leaves it.
struct KeyedStoreWiring {
    bool tableSaves = false;
    void (*checkThreadPause)() = nullptr;   // SetCheckThreadPauseForTesting
    void (*partParse)(int part) = nullptr;  // SetPartParseForTesting
    bool operator==(const KeyedStoreWiring&) const = default;
};
namespace area_state {
extern KeyedStoreWiring keyedStoreWiring;
}
inline KeyedStoreWiring& KeyedStoreHooks() {
    return area_state::keyedStoreWiring;
}

// mode 0: open an existing file to read; mode 1: create or replace it to write.
// Returns 0 when the file could not be opened, non-zero when it is open.
// Opening closes any file still open (its pending writes are discarded).
// Reading fails for a missing file, anything but a regular file (a folder,
// a device, a pipe: refused before it is opened, so nothing blocks), and a
// file that is neither headed as a store file nor holds one readable record.
// A read takes the file's size when opened, never more. Writing creates the
// temporary file at once, so a missing or read-only folder fails here.
int32_t OpenDataFile(const std::string& path, int16_t mode);
// Stores the value of rec.ValueType under rec.Section / rec.Key.
// Returns a positive value when stored, -1 when writing failed (no file open
// for writing, or an earlier write failed).
int32_t WriteData(const DataFileRecord& rec);
// Looks rec.Section / rec.Key up. Found: fills the value field of
// rec.ValueType and returns a positive value; missing: returns 0 and leaves
// rec's values alone.
int32_t GetData(DataFileRecord& rec);
// How the next read of a path takes a read of it that was kept.
enum class KeptRead {
    // Only while the file still holds the same bytes (their size and a 64-bit hash of them, for
    // which the file is read again, though not parsed).
    WhileUnchanged,
    // As it was read, without the file being read again: for a read that follows at once, with
    // nothing between that lets the file be opened (a check before the read of the same command),
    // which so takes exactly the bytes that were checked.
    AsRead,
};
// Ends a read of the open file but keeps what it read, so that the next OpenDataFile of the same
// path for reading takes it without parsing the file again (a check of a file before the read
// that follows it), as `how` says. Any other open lets it go.
void KeepDataFileForNextRead(KeptRead how = KeptRead::WhileUnchanged);
// Closes the open file. After writing, the data is on disk when this returns
// a positive value; 0 means the save failed and the old file is untouched.
// With no file open, or one open for reading, it returns a positive value.
int32_t CloseDataFile();
// The store's version times ten.
int32_t GetDLLVersion();
// GetData on the shared DataRecord (KeyedStoreValues().DataRecord).
int32_t GetDataRecord();
// Text of the last failure of the store (open, write or close), or empty.
// Opening a file clears it.
const std::string& DataFileLastError();
// Damaged lines the last file read left out (0 for a whole file).
int32_t DataFileSkippedLines();
// True when the last file read ends with a check line that its content no
// longer matches: a part of it was changed or damaged after it was saved.
bool DataFileCheckFailed();
// Records the open file holds (distinct section and key pairs; for a file
// being written, those written so far); 0 with no file open.
int32_t DataFileRecordCount();
// Store::SectionKeyCount of the open file.
int32_t DataFileSectionKeyCount(std::string_view section);
// What the shared store has open: -1 no file, 0 a file opened to read, 1 a
// file opened to write.
int32_t DataFileOpenMode();
// Closes any open file without saving and clears the shared record.
void ResetKeyedStore();

namespace keyedstore {

class SectionReader;
class SectionWriter;
class RecordReader;
class ConcurrentRead;

// What the check line of the file read last says.
enum class CheckState { None, Matched, Mismatched };

namespace detail {
class Block;
}

// The store as an object, for code that does not go through the shared
// record (tests, benchmarks, tools). The functions above use one instance.
class Store {
  public:
    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // mode 0 read, 1 write, as OpenDataFile.
    bool Open(const std::string& path, int mode);
    bool OpenRead(const std::string& path);
    bool OpenWrite(const std::string& path);
    // Parses store text already in memory (for tests); never throws.
    void LoadFromText(std::string_view text);
    bool IsOpen() const;
    bool IsWriting() const;

    bool PutText(std::string_view section, std::string_view key, std::string_view value);
    bool PutInt(std::string_view section, std::string_view key, int32_t value);
    bool PutSingle(std::string_view section, std::string_view key, float value);

    bool GetText(std::string_view section, std::string_view key, std::string& out) const;
    bool GetInt(std::string_view section, std::string_view key, int32_t& out) const;
    bool GetSingle(std::string_view section, std::string_view key, float& out) const;

    // WriteData and GetData on a record: by rec.ValueType.
    bool Put(const DataFileRecord& rec);
    bool Get(DataFileRecord& rec) const;

    // Writes (when writing) and closes; false when the save failed.
    bool Close();
    // Ends a read but keeps what it read for the next OpenRead of the same path, which then takes
    // it without parsing the file again, as `how` says (KeptRead). Any other open, Close and
    // Discard let it go.
    void KeepRead(KeptRead how = KeptRead::WhileUnchanged);
    // Closes without saving (a file being written is not touched) and
    // clears the last error.
    void Discard();
    const std::string& LastError() const;
    // Damaged lines the last read left out.
    size_t SkippedLines() const;
    // The check line of the last read.
    CheckState Check() const;
    // Records held (distinct section and key pairs).
    size_t Size() const;
    // The keys one section of the open file holds (0 when it has none): the most records that
    // any count the section gives can name.
    size_t SectionKeyCount(std::string_view section) const;
    // True while the file being written is made line by line as its records come: no write has
    // left the file's order and no look-up was made (keyedstream.h).
    bool WritesLineByLine() const;

  private:
    bool ReadWholeFile(const std::string& path, detail::Block& buf, size_t& n, size_t& size);
    friend class SectionReader;
    friend class SectionWriter;
    friend class RecordReader;
    friend class ConcurrentRead;
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The keys of one section written one after another (the keys of a record) to the store's file
// being written: the section is found once, when the first key is written. Answers and failures
// as the store's Put* for the same section and key. The section name must outlive the writer.
class SectionWriter {
  public:
    SectionWriter(Store& store, std::string_view section);

    bool PutText(std::string_view key, std::string_view value);
    bool PutInt(std::string_view key, int32_t value);
    bool PutSingle(std::string_view key, float value);

  private:
    uint32_t* Id();

    Store::Impl* d_;
    std::string_view name_;
    uint64_t generation_ = 0;
    uint32_t section_ = UINT32_MAX;  // not found yet
};

// The keys of one section of a store's open file, asked for one after another (the keys of a
// record): the section is found once, and a key that follows the one found before in the file
// is found without a look-up. Answers as the store's Get* for the same section and key, also
// after the store opened another file. The section name must outlive the reader.
class SectionReader {
  public:
    SectionReader(Store& store, std::string_view section);

    bool GetText(std::string_view key, std::string& out);
    bool GetInt(std::string_view key, int32_t& out);
    bool GetSingle(std::string_view key, float& out);

  private:
    void Find();
    const void* Entry(std::string_view key);

    Store::Impl* d_;
    std::string_view name_;
    uint64_t generation_ = 0;
    uint32_t section_ = 0;
    size_t cursor_ = 0;
};

// The steps of a save, for tests that make one of them fail.
using SaveStep = AtomicWriteStep;
// Test seam: called before each step of every save; a non-zero result makes
// that step fail with it as the system error number. Pass {} to remove.
void SetSaveFaultForTesting(int (*hook)(SaveStep));
// Test seam: files opened for writing from now on collect every record in the store's table
// and write them from there at close, as a file does whose writes leave the order of the file;
// false (the default) writes each record's line as it comes.
void SetTableSavesForTesting(bool on);

}  // namespace keyedstore

// The store the functions above use, for callers that name sections and keys as views (the
// file sections, which would otherwise copy every name into the shared record).
keyedstore::Store& SharedDataFile();
