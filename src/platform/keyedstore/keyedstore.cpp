#include "platform/keyedstore/keyedstore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <span>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "base/atomicfile.h"
#include "platform/keyedstore/keyedformat.h"
#include "platform/keyedstore/keyedreader.h"
#include "platform/keyedstore/keyedstream.h"
#include "platform/keyedstore/keyedtable.h"

namespace area_state {
KeyedStoreState keyedStore;
KeyedStoreWiring keyedStoreWiring;
}  // namespace area_state

namespace keyedstore {

namespace {

using detail::Entry;
using detail::Table;

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::string SystemError(int err) {
    return std::strerror(err);
}

// Rounds a single to an integer as CLng does; false for NaN or out of range.
bool SingleToInt(float f, int32_t& out) {
    if (!std::isfinite(f)) return false;
    const double r = std::nearbyint(static_cast<double>(f));
    if (r < static_cast<double>(INT32_MIN) || r > static_cast<double>(INT32_MAX)) return false;
    out = static_cast<int32_t>(r);
    return true;
}

// Rounds a number to an integer as CLng does (halves to even); false for
// NaN or out of range.
bool DoubleToInt(double d, int32_t& out) {
    if (!std::isfinite(d)) return false;
    const double r = std::nearbyint(d);
    if (r < static_cast<double>(INT32_MIN) || r > static_cast<double>(INT32_MAX)) return false;
    out = static_cast<int32_t>(r);
    return true;
}

using detail::CheckHash;
using detail::kCheckSeed;

// The largest read buffer kept for the next file read.
constexpr size_t kKeptReadBytes = size_t{64} << 20;

constexpr std::string_view kCheckStem = "#check ";
constexpr size_t kCheckDigits = 16;

// The check line at the end of data[0, n): where it starts, and the value it
// holds; false when the last line is no check line.
bool FindCheckLine(const char* data, size_t n, size_t& start, uint64_t& value) {
    if (n == 0 || data[n - 1] != '\n') return false;
    size_t end = n - 1;
    if (end > 0 && data[end - 1] == '\r') --end;
    if (end < kCheckStem.size() + kCheckDigits) return false;
    start = end - kCheckStem.size() - kCheckDigits;
    if (start > 0 && data[start - 1] != '\n') return false;
    if (std::string_view(data + start, kCheckStem.size()) != kCheckStem) return false;
    value = 0;
    for (size_t i = end - kCheckDigits; i < end; ++i) {
        const char c = data[i];
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return false;
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    return true;
}

// What a read of a span of a file gave: the bytes read, fewer at the file's end, and the system
// error number of a read that failed (0 none).
struct SpanRead {
    size_t bytes = 0;
    int error = 0;
};

// Reads len bytes of the file from byte `from` into `to`.
SpanRead ReadSpan(int fd, char* to, size_t from, size_t len) {
    SpanRead got;
    while (got.bytes < len) {
        const ssize_t r =
            ::pread(fd, to + got.bytes, len - got.bytes, static_cast<off_t>(from + got.bytes));
        if (r < 0) {
            if (errno == EINTR) continue;
            got.error = errno;
            break;
        }
        if (r == 0) break;
        got.bytes += static_cast<size_t>(r);
    }
    return got;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

struct Store::Impl {
    enum class Mode { Closed, Reading, Writing };

    Mode mode = Mode::Closed;
    Table table;
    // The later parts of a large file as they are parsed; they keep the memory of the entries
    // `table` took from them until they are parsed into again, after `table` is let go.
    std::array<Table, detail::kMostTextParts - 1> laterParts;
    detail::Block readBuf;    // the file as read, decoded in place
    detail::Block spareRead;  // the memory of the file read before, for the next
    detail::ByteArena arena;  // keys and texts of a file being written
    // A file being written goes straight into its text while its writes come in the file's
    // order; the first write out of order, or a look-up, moves it into the table (ToTable).
    detail::LineStream stream;
    bool streaming = false;
    std::string target;       // the file a save replaces
    AtomicFileWriter writer;  // the file being saved
    bool failed = false;      // a write failed: the save will not replace the target
    std::string lastError;
    size_t skipped = 0;
    CheckState check = CheckState::None;
    uint64_t generation = 0;  // counts the files let go, so that a section reader sees a change
    // The file being read and the hash and size of its bytes as they were read; `kept` while a
    // read ended with KeepRead waits for the next OpenRead of the same path.
    std::string readPath;
    uint64_t readHash = 0;
    size_t readSize = 0;
    bool kept = false;
    bool keptAsRead = false;  // taken without the file read again (KeptRead::AsRead)
    // The hashes of a large file read, made on threads after its parse (detail::LaterHashes)
    // while its records are read; Settle takes them into `check` (against checkValue) and
    // readHash. Last, so that the threads end before the bytes they read go.
    detail::LaterHashes later;
    uint64_t checkValue = 0;
    bool checkLater = false;
    bool contentLater = false;

    void SettleContent() {
        if (!contentLater) return;
        later.WaitForContent();
        readHash = later.content;
        contentLater = false;
    }
    void Settle() {
        SettleContent();
        if (later.Pending()) later.Wait();
        if (checkLater)
            check = later.check == checkValue ? CheckState::Matched : CheckState::Mismatched;
        checkLater = false;
    }

    const char* Base() const { return mode == Mode::Reading ? readBuf.data() : arena.data(); }

    // A read of the file by a thread of its own, ended before the file changes or goes.
    ConcurrentRead* concurrent = nullptr;
    void EndConcurrentRead() {
        if (concurrent == nullptr) return;
        ConcurrentRead* read = std::exchange(concurrent, nullptr);
        read->Stopped();
        read->stop_(read->context_);
    }
    // The file is let go or changed: section readers find their sections again.
    void NextGeneration() {
        EndConcurrentRead();
        ++generation;
    }

    void Release() {
        Settle();
        NextGeneration();
        kept = false;
        keptAsRead = false;
        readPath.clear();
        writer.Abandon();
        target.clear();
        table.Clear();
        // The memory of a file read is kept for the next, so that its pages are not mapped and
        // cleared again; a very large one is given back.
        if (readBuf.size() > kKeptReadBytes)
            readBuf.Free();
        else if (readBuf.data())
            spareRead = std::move(readBuf);
        arena.Clear();
        stream.Clear();
        streaming = false;
        failed = false;
        mode = Mode::Closed;
    }

    bool Fail(std::string message) {
        lastError = std::move(message);
        return false;
    }

    // Parses the n bytes of buf (which has room for one more); with hashContent, sets readHash
    // to the ContentHash of those bytes as read (for a large file once Settle has run).
    bool LoadBytes(detail::Block buf, size_t n, const std::string& what, bool hashContent = false) {
        const size_t bytes = n;
        readBuf = std::move(buf);
        mode = Mode::Reading;
        // The check line a save writes last: the content before it must
        // still give the value it holds.
        size_t checkStart = 0;
        check = CheckState::None;
        const bool hasCheck = FindCheckLine(readBuf.data(), n, checkStart, checkValue);
        if (hasCheck) n = checkStart;
        detail::ParseResult r;
        if (n >= detail::kLargeTextBytes) {
            const size_t parts = detail::TextPartCount();
            r = detail::ParseLargeStoreText(
                readBuf.data(), n, table, std::span<Table>(laterParts).first(parts - 1), hasCheck,
                hashContent ? bytes : 0, detail::BalancedPartStarts(n, parts), later);
            checkLater = hasCheck;
            contentLater = hashContent;
        } else {
            uint64_t hash = kCheckSeed;
            r = detail::ParseStoreText(readBuf.data(), n, table, hasCheck ? &hash : nullptr,
                                       hashContent ? &readHash : nullptr, bytes);
            if (hasCheck) check = hash == checkValue ? CheckState::Matched : CheckState::Mismatched;
        }
        skipped = r.skipped;
        if (!r.header && r.records == 0) {
            Release();
            return Fail(what + " is not a Darvello data file.");
        }
        table.ResetHint();
        return true;
    }

    const Entry* Lookup(std::string_view section, std::string_view key) {
        if (mode == Mode::Closed || !InTable()) return nullptr;
        return table.Find(Base(), section, key);
    }

    // Moves the text of a file being written into the table, which then answers look-ups and
    // collects the rest of the writes; the save writes the same bytes from there. False when
    // memory ran out (the save then fails).
    bool ToTable() {
        if (!streaming) return true;
        streaming = false;
        // Section ids are given anew: section writers and readers find theirs again.
        NextGeneration();
        try {
            size_t n = 0;
            detail::Block text = stream.Take(n);
            table.Clear();
            detail::ParseStoreText(text.data(), n, table);
            arena.Adopt(std::move(text), n + 1);
            table.ResetHint();
            return true;
        } catch (const std::bad_alloc&) {
            failed = true;
            return Fail("Not enough memory to save " + Quoted(target) + ".");
        }
    }

    // The table holds what was written; false when it could not take it.
    bool InTable() { return mode != Mode::Writing || ToTable(); }

    // Finds or adds the entry to write; nullptr when writing is not possible.
    // sectionId, when given, is a writer's own memory of the section's id (kNoSection until
    // its first write), so that the keys of one record find their section once.
    Entry* Slot(std::string_view section, std::string_view key, size_t textLen,
                uint32_t* sectionId = nullptr) {
        if (mode != Mode::Writing) {
            Fail("No data file is open for writing.");
            return nullptr;
        }
        if (failed) return nullptr;
        if (arena.size() + key.size() + textLen > Table::kMaxBytes) {
            failed = true;
            Fail("The data for " + Quoted(target) + " is too large to save.");
            return nullptr;
        }
        try {
            arena.Reserve(key.size());  // a new entry's key then always lands
            uint32_t id = sectionId ? *sectionId : Table::kNoSection;
            if (id == Table::kNoSection) {
                id = table.SectionId(section, true);
                if (sectionId) *sectionId = id;
            }
            bool inserted = false;
            Entry& e = table.FindOrAdd(arena.data(), id, key, inserted);
            if (inserted) {
                e.keyOff = static_cast<uint32_t>(arena.size());
                e.keyLen = static_cast<uint32_t>(key.size());
                e.type = kValueInteger;  // until the caller stores the value
                e.intValue = 0;
                e.textLen = 0;
                arena.Append(key);
            }
            return &e;
        } catch (const std::bad_alloc&) {
            failed = true;
            Fail("Not enough memory to save " + Quoted(target) + ".");
            return nullptr;
        }
    }

    enum class Streamed { Written, Failed, InTable };

    // Writes a record straight into the text of a file being written, through write(stream,
    // section id); a record that breaks the file's order moves the text into the table, where
    // the caller then files the record.
    template <class F>
    [[gnu::always_inline]] Streamed Stream(std::string_view section, uint32_t* sectionId,
                                           F&& write) {
        try {
            uint32_t id = sectionId ? *sectionId : Table::kNoSection;
            if (id == Table::kNoSection) {
                id = table.SectionId(section, true);
                if (sectionId) *sectionId = id;
            }
            if (write(stream, id) == detail::LineStream::Put::Written) return Streamed::Written;
        } catch (const std::bad_alloc&) {
            failed = true;
            Fail("Not enough memory to save " + Quoted(target) + ".");
            return Streamed::Failed;
        }
        if (sectionId) *sectionId = Table::kNoSection;
        return ToTable() ? Streamed::InTable : Streamed::Failed;
    }

    // A key the table cannot hold fails the save (as an unknown value type does), so that the
    // old file stays.
    bool KeyTooLong(std::string_view key) {
        if (key.size() < detail::kKeyBytesBound) return false;
        if (mode != Mode::Writing) return !Fail("No data file is open for writing.");
        if (!failed) {
            failed = true;
            Fail("A key of more than a gigabyte cannot be saved in " + Quoted(target) + ".");
        }
        return true;
    }

    bool PutText(std::string_view section, std::string_view key, std::string_view value,
                 uint32_t* sectionId) {
        if (KeyTooLong(key)) return false;
        if (streaming && !failed) {
            const Streamed done =
                Stream(section, sectionId, [&](detail::LineStream& s, uint32_t id) {
                    return s.Text(id, section, key, value);
                });
            if (done != Streamed::InTable) return done == Streamed::Written;
        }
        Entry* e = Slot(section, key, value.size(), sectionId);
        if (!e) return false;
        try {
            const auto offset = static_cast<uint32_t>(arena.size());
            arena.Append(value);
            e->type = kValueText;
            e->textOff = offset;
            e->textLen = static_cast<uint32_t>(value.size());
        } catch (const std::bad_alloc&) {
            failed = true;
            return Fail("Not enough memory to save " + Quoted(target) + ".");
        }
        return true;
    }

    bool PutInt(std::string_view section, std::string_view key, int32_t value,
                uint32_t* sectionId) {
        if (KeyTooLong(key)) return false;
        if (streaming && !failed) {
            const Streamed done = Stream(
                section, sectionId,
                [&](detail::LineStream& s, uint32_t id) { return s.Int(id, section, key, value); });
            if (done != Streamed::InTable) return done == Streamed::Written;
        }
        Entry* e = Slot(section, key, 0, sectionId);
        if (!e) return false;
        e->type = kValueInteger;
        e->intValue = value;
        return true;
    }

    bool PutSingle(std::string_view section, std::string_view key, float value,
                   uint32_t* sectionId) {
        if (KeyTooLong(key)) return false;
        if (streaming && !failed) {
            const Streamed done =
                Stream(section, sectionId, [&](detail::LineStream& s, uint32_t id) {
                    return s.Single(id, section, key, value);
                });
            if (done != Streamed::InTable) return done == Streamed::Written;
        }
        Entry* e = Slot(section, key, 0, sectionId);
        if (!e) return false;
        e->type = kValueSingle;
        e->singleValue = value;
        return true;
    }

    bool Save();
};

Store::Store() : d_(std::make_unique<Impl>()) {}

Store::~Store() {
    d_->Release();
}

bool Store::Open(const std::string& path, int mode) {
    if (mode == 0) return OpenRead(path);
    if (mode == 1) return OpenWrite(path);
    d_->Release();
    return d_->Fail("Unknown mode " + std::to_string(mode) + " for opening " + Quoted(path) + ".");
}

// Reads the whole regular file at path into buf (with room for two bytes more): n the bytes read,
// size the file's size when it was opened. False, with the failure noted, for anything else.
bool Store::ReadWholeFile(const std::string& path, detail::Block& buf, size_t& n, size_t& size) {
    Impl& d = *d_;
    // Only a regular file is read: a FIFO would block the read for ever and a
    // device would never end. Checked before the open (which would block on a
    // FIFO) and again on what was opened.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return d.Fail("Could not open " + Quoted(path) + ": " + SystemError(errno) + ".");
    if (S_ISDIR(st.st_mode))
        return d.Fail("Could not open " + Quoted(path) + ": " + SystemError(EISDIR) + ".");
    if (!S_ISREG(st.st_mode))
        return d.Fail("Could not open " + Quoted(path) + ": it is not a regular file.");
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return d.Fail("Could not open " + Quoted(path) + ": " + SystemError(errno) + ".");
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return d.Fail("Could not open " + Quoted(path) + ": it is not a regular file.");
    }
    if (static_cast<uint64_t>(st.st_size) > Table::kMaxBytes) {
        ::close(fd);
        return d.Fail(Quoted(path) + " is too large to read.");
    }
    // The whole file as large as it was when opened; a file that grows meanwhile is read up to
    // that size. A large file is read in two halves at once, the second on a thread of its own,
    // so that its copy out of the system's cache takes half as long.
    size = static_cast<size_t>(st.st_size);
    n = 0;
    SpanRead head, tail;
    size_t tailFrom = size;  // where the second half starts; size when the file is read whole
    try {
        buf.Grow(size + 2);  // room for the byte the parser may add
        std::thread second;
        if (size >= detail::kLargeTextBytes) {
            tailFrom = size / 2;
            try {
                second = std::thread([&tail, fd, at = buf.data() + tailFrom, tailFrom, size] {
                    tail = ReadSpan(fd, at, tailFrom, size - tailFrom);
                });
            } catch (const std::system_error&) {
                tailFrom = size;  // no thread to be had: read here
            }
        }
        head = ReadSpan(fd, buf.data(), 0, tailFrom);
        if (second.joinable()) second.join();
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return d.Fail("Not enough memory to read " + Quoted(path) + ".");
    }
    ::close(fd);
    // A file that became shorter meanwhile ends where a half of it ended: the read that ended
    // the file tells whether it failed.
    const SpanRead& last = head.error != 0 || head.bytes < tailFrom ? head : tail;
    if (last.error != 0)
        return d.Fail("Could not read " + Quoted(path) + ": " + SystemError(last.error) + ".");
    n = head.bytes < tailFrom ? head.bytes : tailFrom + (tailFrom < size ? tail.bytes : 0);
    if (n > Table::kMaxBytes) return d.Fail(Quoted(path) + " is too large to read.");
    return true;
}

bool Store::OpenRead(const std::string& path) {
    Impl& d = *d_;
    if (d.kept && d.keptAsRead && d.mode == Impl::Mode::Reading && d.readPath == path) {
        d.kept = d.keptAsRead = false;
        d.lastError.clear();
        d.NextGeneration();
        d.table.ResetHint();
        return true;
    }
    // The kept read's hash, which the next read is compared with (its check may still be made).
    d.SettleContent();
    const bool wasKept = d.kept && d.mode == Impl::Mode::Reading && d.readPath == path;
    const uint64_t keptHash = d.readHash;
    const size_t keptSize = d.readSize;
    d.kept = d.keptAsRead = false;
    d.lastError.clear();
    size_t n = 0, size = 0;
    // The memory of the file read before takes this read, so that its pages are not mapped and
    // cleared again (a kept read gives it back when it is taken).
    detail::Block buf = std::move(d.spareRead);
    if (!ReadWholeFile(path, buf, n, size)) {
        const std::string error = d.lastError;
        d.Release();
        d.skipped = 0;
        d.check = CheckState::None;
        return d.Fail(error);
    }
    // The hash of the bytes read, made here when a kept read waits for them; else by the parse
    // (for a large file on a thread of its own after the parse).
    uint64_t hash = 0;
    const bool hashed = wasKept && n == size && n == keptSize;
    if (hashed) hash = detail::ContentHash(buf.data(), n);
    if (hashed && hash == keptHash) {
        // The file holds what the kept read parsed: taken as a fresh read of it.
        d.spareRead = std::move(buf);
        d.NextGeneration();
        d.table.ResetHint();
        return true;
    }
    d.Release();
    d.skipped = 0;
    d.check = CheckState::None;
    try {
        if (!d.LoadBytes(std::move(buf), n, Quoted(path), !hashed)) return false;
        // A read of fewer bytes than the file held when opened is not the file as it stands.
        if (n == size) {
            d.readPath = path;
            if (hashed) d.readHash = hash;
            d.readSize = n;
        }
        return true;
    } catch (const std::bad_alloc&) {
        d.Release();
        return d.Fail("Not enough memory to read " + Quoted(path) + ".");
    }
}

void Store::LoadFromText(std::string_view text) {
    Impl& d = *d_;
    d.Release();
    d.lastError.clear();
    d.skipped = 0;
    d.check = CheckState::None;
    try {
        if (text.size() > Table::kMaxBytes) {
            d.Fail("The text is too large to read.");
            return;
        }
        detail::Block buf(text.size() + 1);
        if (!text.empty()) std::memcpy(buf.data(), text.data(), text.size());
        d.LoadBytes(std::move(buf), text.size(), "The text");
    } catch (const std::bad_alloc&) {
        d.Release();
        d.Fail("Not enough memory to read the text.");
    }
}

bool Store::OpenWrite(const std::string& path) {
    Impl& d = *d_;
    d.Release();
    d.lastError.clear();
    d.skipped = 0;
    d.check = CheckState::None;
    if (path.empty()) return d.Fail("No file name to save to.");
    if (!d.writer.Begin(path)) return d.Fail(d.writer.ErrorText());
    d.target = d.writer.Target();
    d.mode = Impl::Mode::Writing;
    if (!KeyedStoreHooks().tableSaves) {
        try {
            d.stream.Start();
            d.streaming = true;
        } catch (const std::bad_alloc&) {
            d.stream.Clear();  // the table collects the file
        }
    }
    return true;
}

bool Store::IsOpen() const {
    return d_->mode != Impl::Mode::Closed;
}

bool Store::IsWriting() const {
    return d_->mode == Impl::Mode::Writing;
}

bool Store::PutText(std::string_view section, std::string_view key, std::string_view value) {
    return d_->PutText(section, key, value, nullptr);
}

bool Store::PutInt(std::string_view section, std::string_view key, int32_t value) {
    return d_->PutInt(section, key, value, nullptr);
}

bool Store::PutSingle(std::string_view section, std::string_view key, float value) {
    return d_->PutSingle(section, key, value, nullptr);
}

bool Store::Put(const DataFileRecord& rec) {
    switch (rec.ValueType) {
        case kValueText:
            return PutText(rec.Section, rec.Key, rec.Text);
        case kValueInteger:
            return PutInt(rec.Section, rec.Key, rec.IntValue);
        case kValueSingle:
            return PutSingle(rec.Section, rec.Key, rec.SingleValue);
    }
    Impl& d = *d_;
    const std::string message = "Unknown value type " + std::to_string(rec.ValueType) + " for [" +
                                rec.Section + "] " + rec.Key + ".";
    if (d.mode != Impl::Mode::Writing) return d.Fail(message);
    if (d.failed) return false;
    // The file would lack this value: the save must not replace the old one.
    d.failed = true;
    return d.Fail(message);
}

namespace detail {

bool SingleToInt(float f, int32_t& out) {
    return keyedstore::SingleToInt(f, out);
}

bool TextToInt(std::string_view text, int32_t& out) {
    const std::string_view t = TrimBlanks(text);
    if (ParseInt(t, out)) return true;
    // A text with a fraction or an exponent is rounded from its full
    // value: through a Single, 16777217.0 would read as 16777216.
    double d = 0.0;
    return ParseDouble(t, d) && DoubleToInt(d, out);
}

bool TextToSingle(std::string_view text, float& out) {
    return ParseSingle(TrimBlanks(text), out);
}

}  // namespace detail

using detail::EntryInt;
using detail::EntrySingle;
using detail::EntryText;

bool Store::GetText(std::string_view section, std::string_view key, std::string& out) const {
    return EntryText(d_->Base(), d_->Lookup(section, key), out);
}

bool Store::GetInt(std::string_view section, std::string_view key, int32_t& out) const {
    return EntryInt(d_->Base(), d_->Lookup(section, key), out);
}

bool Store::GetSingle(std::string_view section, std::string_view key, float& out) const {
    return EntrySingle(d_->Base(), d_->Lookup(section, key), out);
}

SectionReader::SectionReader(Store& store, std::string_view section)
    : d_(store.d_.get()), name_(section) {
    Find();
}

void SectionReader::Find() {
    // A file being written answers from the table.
    d_->InTable();
    generation_ = d_->generation;
    cursor_ = 0;
    section_ = d_->mode == Store::Impl::Mode::Closed ? Table::kNoSection
                                                     : d_->table.SectionId(name_, false);
}

[[gnu::always_inline]] inline const void* SectionReader::Entry(std::string_view key) {
    // Another file opened since (by a step of the reader's caller): find the section again.
    if (generation_ != d_->generation) Find();
    if (section_ == Table::kNoSection) return nullptr;
    return d_->table.FindIn(d_->Base(), section_, key, cursor_);
}

SectionWriter::SectionWriter(Store& store, std::string_view section)
    : d_(store.d_.get()), name_(section), generation_(d_->generation) {}

uint32_t* SectionWriter::Id() {
    // Another file opened since: the section is found (or added) again.
    if (generation_ != d_->generation) {
        generation_ = d_->generation;
        section_ = Table::kNoSection;
    }
    return &section_;
}

bool SectionWriter::PutText(std::string_view key, std::string_view value) {
    return d_->PutText(name_, key, value, Id());
}

bool SectionWriter::PutInt(std::string_view key, int32_t value) {
    return d_->PutInt(name_, key, value, Id());
}

bool SectionWriter::PutSingle(std::string_view key, float value) {
    return d_->PutSingle(name_, key, value, Id());
}

bool SectionReader::GetText(std::string_view key, std::string& out) {
    const auto* e = static_cast<const detail::Entry*>(Entry(key));
    return EntryText(d_->Base(), e, out);
}

bool SectionReader::GetInt(std::string_view key, int32_t& out) {
    const auto* e = static_cast<const detail::Entry*>(Entry(key));
    return EntryInt(d_->Base(), e, out);
}

bool SectionReader::GetSingle(std::string_view key, float& out) {
    const auto* e = static_cast<const detail::Entry*>(Entry(key));
    return EntrySingle(d_->Base(), e, out);
}

ConcurrentRead::ConcurrentRead(Store& store, void (*stop)(void*), void* context)
    : d_(store.d_.get()), stop_(stop), context_(context) {
    if (d_->mode != Store::Impl::Mode::Reading || d_->concurrent != nullptr) return;
    table_ = &d_->table;
    base_ = d_->Base();
    generation_ = d_->generation;
    d_->concurrent = this;
    registered_ = true;
}

ConcurrentRead::~ConcurrentRead() {
    if (registered_) d_->concurrent = nullptr;
}

void ConcurrentRead::Stopped() {
    registered_ = false;
}

size_t ConcurrentRead::Processors() {
    return detail::ProcessorsToRunOn();
}

RecordReader::RecordReader(Store& store, std::string_view section)
    : SectionKeys(section, &store.d_->table), d_(store.d_.get()), generation_(&d_->generation) {
    Refresh();
}

void RecordReader::Refresh() {
    seen_ = d_->generation;
    cursor_ = 0;
    writing_ = d_->mode == Store::Impl::Mode::Writing;
    base_ = d_->Base();
    section_ = d_->mode == Store::Impl::Mode::Closed ? Table::kNoSection
                                                     : d_->table.SectionId(name_, false);
    if (section_ == Table::kNoSection) return;
    // The keys are mostly asked for in the order of the file: the first is expected first.
    // The section's entries were made when the file was read, long ago: their memory is
    // fetched while the first keys are read.
    const detail::Section& s = d_->table.SectionAt(section_);
    cursor_ = s.first;
    first_ = s.first;
    const detail::EntryList& entries = d_->table.Entries();
    const size_t end = std::min<size_t>(entries.size(), size_t{s.first} + std::min(s.count, 64u));
    // (Four entries a cache line, and the line of the last.)
    for (size_t i = s.first; i < end; i += 4) __builtin_prefetch(&entries[i]);
    if (end > s.first) __builtin_prefetch(&entries[end - 1]);
    // A reader of many records reads the section after this one next (the file's order): its
    // first entries, which follow, are fetched meanwhile too.
    const size_t next = std::min<size_t>(entries.size(), end + std::min(s.count, 64u));
    for (size_t i = end; i < next; i += 4) __builtin_prefetch(&entries[i]);
    if (next > end) __builtin_prefetch(&entries[next - 1]);
}

const detail::Entry* RecordReader::FindAfterChange(std::string_view key) {
    if (seen_ != d_->generation) Refresh();
    if (writing_) {
        // A file being written: its sections are added as they are written, and its bytes
        // move as they grow.
        base_ = d_->Base();
        if (section_ == Table::kNoSection) section_ = d_->table.SectionId(name_, false);
    }
    if (section_ == Table::kNoSection) return nullptr;
    return d_->table.FindIn(base_, section_, key, cursor_);
}

bool Store::Get(DataFileRecord& rec) const {
    switch (rec.ValueType) {
        case kValueText:
            return GetText(rec.Section, rec.Key, rec.Text);
        case kValueInteger:
            return GetInt(rec.Section, rec.Key, rec.IntValue);
        case kValueSingle:
            return GetSingle(rec.Section, rec.Key, rec.SingleValue);
    }
    d_->Fail("Unknown value type " + std::to_string(rec.ValueType) + " for [" + rec.Section + "] " +
             rec.Key + ".");
    return false;
}

bool Store::Impl::Save() {
    auto failed = [&]() { return Fail(writer.ErrorText()); };
    if (streaming) {
        // The file's text, made as it was written: one write.
        const std::string_view text = stream.Finish();
        if (!writer.Write(text.data(), text.size()) || !writer.Commit()) return failed();
        return true;
    }
    // (A table written has an entry in every place: only the table of a large file read has
    // places without one.)
    const detail::EntryList& entries = table.Entries();

    // Sections in the order of their first write, keys in the order of theirs.
    std::vector<uint32_t> order;
    bool grouped = true;
    for (size_t i = 1; i < entries.size() && grouped; ++i)
        grouped = table.SectionOf(i) >= table.SectionOf(i - 1);
    if (!grouped) {
        std::vector<uint32_t> start(table.SectionCount() + 1, 0);
        for (size_t i = 0; i < entries.size(); ++i) ++start[table.SectionOf(i) + 1];
        for (size_t s = 1; s < start.size(); ++s) start[s] += start[s - 1];
        order.resize(entries.size());
        for (uint32_t i = 0; i < entries.size(); ++i) order[start[table.SectionOf(i)]++] = i;
    }

    detail::Block buf(size_t{4} << 20);
    size_t used = 0;
    uint64_t hash = kCheckSeed;
    // Bytes of the buffer already in the check: each line is hashed as soon as it is written,
    // so that the hash, a chain of dependent steps, runs alongside the writing of the next line.
    size_t hashed = 0;
    auto hashLines = [&]() {
        hash = CheckHash(hash, buf.data() + hashed, used - hashed);
        hashed = used;
    };
    auto flush = [&]() {
        hashLines();
        const bool ok = writer.Write(buf.data(), used);
        used = 0;
        hashed = 0;
        return ok;
    };
    // Room for n more bytes in the buffer.
    auto room = [&](size_t n) -> char* {
        if (used + n > buf.size()) {
            if (!flush()) return nullptr;
            buf.Grow(n);
        }
        return buf.data() + used;
    };

    char* p = room(64);
    p += std::snprintf(p, 64, "%.*s%d\n", static_cast<int>(detail::kHeaderStem.size()),
                       detail::kHeaderStem.data(), detail::kFormatVersion);
    used = static_cast<size_t>(p - buf.data());

    const char* base = arena.data();
    uint32_t current = Table::kNoSection;
    for (size_t n = 0; n < entries.size(); ++n) {
        const size_t at = grouped ? n : order[n];
        const Entry& e = entries[at];
        if (table.SectionOf(at) != current) {
            current = table.SectionOf(at);
            const std::string_view name = table.SectionName(current);
            if (!(p = room(detail::EscapedBound(name.size()) + 4))) return failed();
            if (n > 0) *p++ = '\n';
            *p++ = '[';
            p = detail::AppendEscaped(p, name, detail::EscapeKind::Section);
            *p++ = ']';
            *p++ = '\n';
            used = static_cast<size_t>(p - buf.data());
        }
        const size_t valueBound =
            e.type == kValueText ? detail::EscapedBound(e.textLen) : detail::kSingleBound;
        if (!(p = room(detail::EscapedBound(e.keyLen) + valueBound + 4))) return failed();
        p = detail::AppendEscaped(p, {base + e.keyOff, e.keyLen}, detail::EscapeKind::Key);
        *p++ = '=';
        switch (e.type) {
            case kValueText:
                *p++ = 't';
                *p++ = ':';
                p = detail::AppendEscaped(p, {base + e.textOff, e.textLen},
                                          detail::EscapeKind::Text);
                break;
            case kValueInteger:
                *p++ = 'i';
                *p++ = ':';
                p = detail::AppendInt(p, e.intValue);
                break;
            default:
                *p++ = 's';
                *p++ = ':';
                p = detail::AppendSingle(p, e.singleValue);
                break;
        }
        *p++ = '\n';
        used = static_cast<size_t>(p - buf.data());
        hashLines();
    }
    if (!flush()) return failed();
    char checkLine[64];
    const int checkLength = std::snprintf(checkLine, sizeof checkLine, "%.*s%016llx\n",
                                          static_cast<int>(kCheckStem.size()), kCheckStem.data(),
                                          static_cast<unsigned long long>(hash));
    if (!writer.Write(checkLine, static_cast<size_t>(checkLength))) return failed();
    if (!writer.Commit()) return failed();
    return true;
}

bool Store::Close() {
    Impl& d = *d_;
    if (d.mode != Impl::Mode::Writing) {
        d.Release();
        return true;
    }
    bool ok = false;
    if (!d.failed) {
        try {
            ok = d.Save();
        } catch (const std::bad_alloc&) {
            ok = d.Fail("Not enough memory to save " + Quoted(d.target) + ".");
        }
    }
    d.Release();  // removes the temporary file unless the save renamed it
    return ok;
}

void Store::KeepRead(KeptRead how) {
    Impl& d = *d_;
    if (d.mode != Impl::Mode::Reading || d.readPath.empty()) {
        Close();
        return;
    }
    d.kept = true;
    d.keptAsRead = how == KeptRead::AsRead;
}

void Store::Discard() {
    d_->Release();
    d_->lastError.clear();
    d_->skipped = 0;
    d_->check = CheckState::None;
}

const std::string& Store::LastError() const {
    return d_->lastError;
}

size_t Store::SkippedLines() const {
    return d_->skipped;
}

CheckState Store::Check() const {
    d_->Settle();
    return d_->check;
}

bool Store::WritesLineByLine() const {
    return d_->streaming;
}

size_t Store::Size() const {
    return d_->streaming ? d_->stream.Records() : d_->table.Size();
}

size_t Store::SectionKeyCount(std::string_view section) const {
    if (d_->mode == Impl::Mode::Closed || !d_->InTable()) return 0;
    const uint32_t id = d_->table.SectionId(section, false);
    return id == detail::Table::kNoSection ? 0 : d_->table.SectionAt(id).count;
}

void SetSaveFaultForTesting(int (*hook)(SaveStep)) {
    SetAtomicWriteFaultForTesting(hook);
}

void SetTableSavesForTesting(bool on) {
    KeyedStoreHooks().tableSaves = on;
}

}  // namespace keyedstore

keyedstore::Store& SharedDataFile() {
    static keyedstore::Store store;
    return store;
}

namespace {

keyedstore::Store& SharedStore() {
    return SharedDataFile();
}

}  // namespace

int32_t OpenDataFile(const std::string& path, int16_t mode) {
    return SharedStore().Open(path, mode) ? 1 : 0;
}

int32_t WriteData(const DataFileRecord& rec) {
    return SharedStore().Put(rec) ? 1 : -1;
}

int32_t GetData(DataFileRecord& rec) {
    return SharedStore().Get(rec) ? 1 : 0;
}

int32_t CloseDataFile() {
    return SharedStore().Close() ? 1 : 0;
}

void KeepDataFileForNextRead(KeptRead how) {
    SharedStore().KeepRead(how);
}

int32_t GetDLLVersion() {
    return keyedstore::detail::kFormatVersion * 10;
}

int32_t GetDataRecord() {
    return GetData(KeyedStoreValues().DataRecord);
}

const std::string& DataFileLastError() {
    return SharedStore().LastError();
}

int32_t DataFileSkippedLines() {
    return static_cast<int32_t>(SharedStore().SkippedLines());
}

bool DataFileCheckFailed() {
    return SharedStore().Check() == keyedstore::CheckState::Mismatched;
}

int32_t DataFileRecordCount() {
    const size_t n = SharedStore().IsOpen() ? SharedStore().Size() : 0;
    return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int32_t>(n);
}

int32_t DataFileSectionKeyCount(std::string_view section) {
    const keyedstore::Store& store = SharedStore();
    const size_t n = store.IsOpen() ? store.SectionKeyCount(section) : 0;
    return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int32_t>(n);
}

int32_t DataFileOpenMode() {
    const keyedstore::Store& store = SharedStore();
    if (!store.IsOpen()) return -1;
    return store.IsWriting() ? 1 : 0;
}

void ResetKeyedStore() {
    SharedStore().Discard();
    area_state::keyedStore = KeyedStoreState{};
}
