#include "platform/keyedstore/keyedstore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <vector>

#include "platform/keyedstore/keyedformat.h"
#include "platform/keyedstore/keyedtable.h"

DataFileRecord DataRecord;

namespace keyedstore {

namespace {

using detail::Entry;
using detail::Table;

int (*g_saveFault)(SaveStep) = nullptr;

// The error a save step fails with: the test seam's, or 0 to go on.
int InjectedFault(SaveStep step) {
    return g_saveFault ? g_saveFault(step) : 0;
}

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::string SystemError(int err) {
    return std::strerror(err);
}

std::string ParentFolder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes all of [p, p + n) to fd; false with errno set on failure.
bool WriteAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        if (const int err = InjectedFault(SaveStep::Write)) {
            errno = err;
            return false;
        }
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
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
    detail::Block readBuf;    // the file as read, decoded in place
    detail::ByteArena arena;  // keys and texts of a file being written
    std::string target;       // the file a save replaces
    std::string tempPath;
    int tempFd = -1;
    bool targetExisted = false;
    mode_t targetMode = 0;
    bool failed = false;  // a write failed: the save will not replace the target
    std::string lastError;
    size_t skipped = 0;

    const char* Base() const { return mode == Mode::Reading ? readBuf.data() : arena.data(); }

    void Release() {
        if (tempFd >= 0) ::close(tempFd);
        tempFd = -1;
        if (!tempPath.empty()) ::unlink(tempPath.c_str());
        tempPath.clear();
        target.clear();
        table.Clear();
        readBuf.Free();
        arena.Clear();
        failed = false;
        mode = Mode::Closed;
    }

    bool Fail(std::string message) {
        lastError = std::move(message);
        return false;
    }

    // Parses the n bytes of buf (which has room for one more).
    bool LoadBytes(detail::Block buf, size_t n, const std::string& what) {
        readBuf = std::move(buf);
        mode = Mode::Reading;
        const detail::ParseResult r = detail::ParseStoreText(readBuf.data(), n, table);
        skipped = r.skipped;
        if (!r.header && r.records == 0) {
            Release();
            return Fail(what + " is not a Darvello data file.");
        }
        table.ResetHint();
        return true;
    }

    const Entry* Lookup(std::string_view section, std::string_view key) {
        if (mode == Mode::Closed) return nullptr;
        return table.Find(Base(), section, key);
    }

    // Finds or adds the entry to write; nullptr when writing is not possible.
    Entry* Slot(std::string_view section, std::string_view key, size_t textLen) {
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
            const uint32_t id = table.SectionId(section, true);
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

bool Store::OpenRead(const std::string& path) {
    Impl& d = *d_;
    d.Release();
    d.lastError.clear();
    d.skipped = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return d.Fail("Could not open " + Quoted(path) + ": " + SystemError(errno) + ".");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return d.Fail("Could not open " + Quoted(path) + ": " + SystemError(err) + ".");
    }
    // The whole file in one read where the size is known; a file that grows
    // or reports no size is read on until its end.
    size_t n = 0;
    detail::Block buf;
    try {
        buf.Grow(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 2 : 65536);
        for (;;) {
            if (n + 1 >= buf.size()) {  // room for the byte the parser may add
                if (n > Table::kMaxBytes) break;
                buf.Grow(buf.size() * 2);
            }
            const ssize_t r = ::read(fd, buf.data() + n, buf.size() - 1 - n);
            if (r < 0) {
                if (errno == EINTR) continue;
                const int err = errno;
                ::close(fd);
                return d.Fail("Could not read " + Quoted(path) + ": " + SystemError(err) + ".");
            }
            if (r == 0) break;
            n += static_cast<size_t>(r);
        }
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return d.Fail("Not enough memory to read " + Quoted(path) + ".");
    }
    ::close(fd);
    if (n > Table::kMaxBytes) return d.Fail(Quoted(path) + " is too large to read.");
    try {
        return d.LoadBytes(std::move(buf), n, Quoted(path));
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
    if (path.empty()) return d.Fail("No file name to save to.");
    // Saving through a link replaces the file it points to, not the link.
    std::string target = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    d.targetExisted = false;
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return d.Fail("Could not save " + Quoted(path) + ": it is a folder.");
        if (!S_ISREG(st.st_mode))
            return d.Fail("Could not save " + Quoted(path) + ": it is not a regular file.");
        d.targetExisted = true;
        d.targetMode = st.st_mode & 07777;
    }
    // The temporary file: hidden, beside the target, a name nobody else holds.
    const std::string folder = ParentFolder(target);
    const std::string stem = folder + "/." + BaseName(target) + ".";
    static std::mt19937_64 rng(
        std::random_device{}() ^
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    int err = InjectedFault(SaveStep::CreateTemp);
    for (int attempt = 0; err == 0 && attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "%012llx.tmp",
                      static_cast<unsigned long long>(rng() & 0xffffffffffffull));
        std::string name = stem + suffix;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            d.tempFd = fd;
            d.tempPath = std::move(name);
            d.target = std::move(target);
            d.mode = Impl::Mode::Writing;
            return true;
        }
        if (errno != EEXIST) err = errno;
    }
    if (err == 0) err = EEXIST;
    return d.Fail("Could not save " + Quoted(path) + ": " + SystemError(err) + ".");
}

bool Store::IsOpen() const {
    return d_->mode != Impl::Mode::Closed;
}

bool Store::IsWriting() const {
    return d_->mode == Impl::Mode::Writing;
}

bool Store::PutText(std::string_view section, std::string_view key, std::string_view value) {
    Impl& d = *d_;
    Entry* e = d.Slot(section, key, value.size());
    if (!e) return false;
    try {
        const auto offset = static_cast<uint32_t>(d.arena.size());
        d.arena.Append(value);
        e->type = kValueText;
        e->textOff = offset;
        e->textLen = static_cast<uint32_t>(value.size());
    } catch (const std::bad_alloc&) {
        d.failed = true;
        return d.Fail("Not enough memory to save " + Quoted(d.target) + ".");
    }
    return true;
}

bool Store::PutInt(std::string_view section, std::string_view key, int32_t value) {
    Entry* e = d_->Slot(section, key, 0);
    if (!e) return false;
    e->type = kValueInteger;
    e->intValue = value;
    return true;
}

bool Store::PutSingle(std::string_view section, std::string_view key, float value) {
    Entry* e = d_->Slot(section, key, 0);
    if (!e) return false;
    e->type = kValueSingle;
    e->singleValue = value;
    return true;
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

bool Store::GetText(std::string_view section, std::string_view key, std::string& out) const {
    const Entry* e = d_->Lookup(section, key);
    if (!e) return false;
    char buf[detail::kSingleBound];
    switch (e->type) {
        case kValueText:
            out.assign(d_->Base() + e->textOff, e->textLen);
            return true;
        case kValueInteger:
            out.assign(buf, detail::AppendInt(buf, e->intValue));
            return true;
        case kValueSingle:
            out.assign(buf, detail::AppendSingle(buf, e->singleValue));
            return true;
    }
    return false;
}

bool Store::GetInt(std::string_view section, std::string_view key, int32_t& out) const {
    const Entry* e = d_->Lookup(section, key);
    if (!e) return false;
    switch (e->type) {
        case kValueInteger:
            out = e->intValue;
            return true;
        case kValueSingle:
            return SingleToInt(e->singleValue, out);
        case kValueText: {
            const std::string_view t = TrimBlanks({d_->Base() + e->textOff, e->textLen});
            if (detail::ParseInt(t, out)) return true;
            // A text with a fraction or an exponent is rounded from its full
            // value: through a Single, 16777217.0 would read as 16777216.
            double d = 0.0;
            return detail::ParseDouble(t, d) && DoubleToInt(d, out);
        }
    }
    return false;
}

bool Store::GetSingle(std::string_view section, std::string_view key, float& out) const {
    const Entry* e = d_->Lookup(section, key);
    if (!e) return false;
    switch (e->type) {
        case kValueSingle:
            out = e->singleValue;
            return true;
        case kValueInteger:
            out = static_cast<float>(e->intValue);
            return true;
        case kValueText:
            return detail::ParseSingle(TrimBlanks({d_->Base() + e->textOff, e->textLen}), out);
    }
    return false;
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
    const std::string shown = Quoted(target);
    auto failWith = [&](int err) {
        return Fail("Could not save " + shown + ": " + SystemError(err) + ".");
    };
    const detail::EntryList& entries = table.Entries();

    // Sections in the order of their first write, keys in the order of theirs.
    std::vector<uint32_t> order;
    bool grouped = true;
    for (size_t i = 1; i < entries.size() && grouped; ++i)
        grouped = entries[i].section >= entries[i - 1].section;
    if (!grouped) {
        std::vector<uint32_t> start(table.SectionCount() + 1, 0);
        for (size_t i = 0; i < entries.size(); ++i) ++start[entries[i].section + 1];
        for (size_t s = 1; s < start.size(); ++s) start[s] += start[s - 1];
        order.resize(entries.size());
        for (uint32_t i = 0; i < entries.size(); ++i) order[start[entries[i].section]++] = i;
    }

    detail::Block buf(size_t{4} << 20);
    size_t used = 0;
    auto flush = [&]() {
        const bool ok = WriteAll(tempFd, buf.data(), used);
        used = 0;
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
        const Entry& e = entries[grouped ? n : order[n]];
        if (e.section != current) {
            current = e.section;
            const std::string_view name = table.SectionName(current);
            if (!(p = room(detail::EscapedBound(name.size()) + 4))) return failWith(errno);
            if (n > 0) *p++ = '\n';
            *p++ = '[';
            p = detail::AppendEscaped(p, name, detail::EscapeKind::Section);
            *p++ = ']';
            *p++ = '\n';
            used = static_cast<size_t>(p - buf.data());
        }
        const size_t valueBound =
            e.type == kValueText ? detail::EscapedBound(e.textLen) : detail::kSingleBound;
        if (!(p = room(detail::EscapedBound(e.keyLen) + valueBound + 4))) return failWith(errno);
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
    }
    if (!flush()) return failWith(errno);

    if (int err = InjectedFault(SaveStep::Flush)) return failWith(err);
    if (::fsync(tempFd) != 0) return failWith(errno);
    // A replaced file keeps its permissions; a new one gets the usual ones.
    if (targetExisted) (void)::fchmod(tempFd, targetMode);
    {
        const int fd = tempFd;
        tempFd = -1;
        const int injected = InjectedFault(SaveStep::Close);
        const int rc = ::close(fd);
        if (injected) return failWith(injected);
        if (rc != 0) return failWith(errno);
    }
    if (int err = InjectedFault(SaveStep::Rename)) return failWith(err);
    if (::rename(tempPath.c_str(), target.c_str()) != 0) return failWith(errno);
    tempPath.clear();
    // Make the rename itself durable; some file systems cannot sync a folder,
    // and the data is already safe, so this one is best effort.
    const int dirFd = ::open(ParentFolder(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        (void)::fsync(dirFd);
        ::close(dirFd);
    }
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

void Store::Discard() {
    d_->Release();
    d_->lastError.clear();
    d_->skipped = 0;
}

const std::string& Store::LastError() const {
    return d_->lastError;
}

size_t Store::SkippedLines() const {
    return d_->skipped;
}

size_t Store::Size() const {
    return d_->table.Size();
}

void SetSaveFaultForTesting(int (*hook)(SaveStep)) {
    g_saveFault = hook;
}

}  // namespace keyedstore

namespace {

keyedstore::Store& SharedStore() {
    static keyedstore::Store store;
    return store;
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

int32_t GetDLLVersion() {
    return keyedstore::detail::kFormatVersion * 10;
}

int32_t GetDataRecord() {
    return GetData(DataRecord);
}

const std::string& DataFileLastError() {
    return SharedStore().LastError();
}

int32_t DataFileSkippedLines() {
    return static_cast<int32_t>(SharedStore().SkippedLines());
}

int32_t DataFileRecordCount() {
    const size_t n = SharedStore().IsOpen() ? SharedStore().Size() : 0;
    return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int32_t>(n);
}

int32_t DataFileOpenMode() {
    const keyedstore::Store& store = SharedStore();
    if (!store.IsOpen()) return -1;
    return store.IsWriting() ? 1 : 0;
}

void ResetKeyedStore() {
    SharedStore().Discard();
    DataRecord = DataFileRecord{};
}
