#include "platform/ini/privateprofile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/atomicfile.h"
#include "base/vbstrings.h"

namespace fs = std::filesystem;

namespace area_state {
ProfileBatchState profileBatch;
}

namespace {

// --- text helpers -------------------------------------------------------

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Names compare with the case of letters ignored, as VB compares text.
std::string Fold(std::string_view s) {
    return vb::LCase(s);
}

// The first count characters of s (a stray byte counts as one); "" for a count below 1.
std::string CutToCharacters(std::string_view s, int64_t count) {
    return count <= 0 ? std::string() : vb::Left(s, count);
}

std::string_view StripQuotes(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// --- the parsed file ----------------------------------------------------

// One line of the file as it stands, with what it means.
struct Line {
    std::string text;
    bool isKey = false;
    std::string foldedKey;  // keys only
};

struct Section {
    std::string header;  // the "[Name]" line as written
    std::string foldedName;
    std::vector<Line> lines;                           // the lines up to the next section
    std::unordered_map<std::string, size_t> firstKey;  // folded key -> index in lines

    void Reindex() {
        firstKey.clear();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].isKey) firstKey.emplace(lines[i].foldedKey, i);
    }
    const Line* Find(const std::string& folded) const {
        auto it = firstKey.find(folded);
        return it == firstKey.end() ? nullptr : &lines[it->second];
    }
};

std::optional<std::string_view> SectionNameOf(std::string_view raw) {
    std::string_view t = Trim(raw);
    if (t.empty() || t.front() != '[') return std::nullopt;
    const size_t close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(t.substr(1, close - 1));
}

Line ParseLine(std::string text) {
    Line line;
    line.text = std::move(text);
    const std::string_view t = Trim(line.text);
    if (t.empty() || t.front() == ';') return line;
    const size_t eq = t.find('=');
    if (eq == std::string_view::npos) return line;
    line.isKey = true;
    line.foldedKey = Fold(Trim(t.substr(0, eq)));
    return line;
}

std::string_view ValueOf(const Line& line) {
    const size_t eq = line.text.find('=');
    return Trim(std::string_view(line.text).substr(eq + 1));
}

struct Document {
    std::vector<std::string> preamble;  // lines before the first section
    std::vector<Section> sections;
    std::unordered_map<std::string, size_t> firstSection;  // folded name -> index
    bool bom = false;
    std::string eol = "\n";

    void Reindex() {
        firstSection.clear();
        for (size_t i = 0; i < sections.size(); ++i)
            firstSection.emplace(sections[i].foldedName, i);
    }
    const Section* Find(const std::string& folded) const {
        auto it = firstSection.find(folded);
        return it == firstSection.end() ? nullptr : &sections[it->second];
    }
    Section* Find(const std::string& folded) {
        return const_cast<Section*>(std::as_const(*this).Find(folded));
    }
};

Document Parse(std::string_view bytes) {
    Document doc;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        doc.bom = true;
        bytes.remove_prefix(3);
    }
    const size_t firstBreak = bytes.find('\n');
    if (firstBreak != std::string_view::npos && firstBreak > 0 && bytes[firstBreak - 1] == '\r')
        doc.eol = "\r\n";
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view raw = bytes.substr(pos, end - pos);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        pos = next;
        if (auto name = SectionNameOf(raw)) {
            Section s;
            s.header = std::string(raw);
            s.foldedName = Fold(*name);
            doc.sections.push_back(std::move(s));
        } else if (doc.sections.empty()) {
            doc.preamble.emplace_back(raw);
        } else {
            doc.sections.back().lines.push_back(ParseLine(std::string(raw)));
        }
    }
    for (auto& s : doc.sections) s.Reindex();
    doc.Reindex();
    return doc;
}

std::string Serialize(const Document& doc) {
    std::string out;
    if (doc.bom) out += "\xEF\xBB\xBF";
    for (const auto& l : doc.preamble) out += l + doc.eol;
    for (const auto& s : doc.sections) {
        out += s.header + doc.eol;
        for (const auto& l : s.lines) out += l.text + doc.eol;
    }
    return out;
}

// --- files on disk ------------------------------------------------------

// What identifies one state of a file on disk.
struct Stamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    int64_t mtimeNs = 0;
    int64_t ctimeNs = 0;
    mode_t mode = 0;
    bool operator==(const Stamp&) const = default;
};

enum class StatResult { Exists, Missing, Error };

StatResult StatFile(const fs::path& file, Stamp& stamp) {
    struct stat st {};
    stamp = Stamp{};
    if (::stat(file.c_str(), &st) != 0)
        return errno == ENOENT ? StatResult::Missing : StatResult::Error;
    stamp.exists = true;
    stamp.dev = st.st_dev;
    stamp.ino = st.st_ino;
    stamp.size = st.st_size;
    stamp.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.ctimeNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    stamp.mode = st.st_mode;
    return StatResult::Exists;
}

// --- the cache of parsed files -----------------------------------------

struct CachedFile {
    Document doc;
    Stamp stamp;
    bool tooLarge = false;  // beyond the bounds: not read, never written
};

// The lines of a file's text: its line feeds, and a last line without one.
int64_t LineCount(std::string_view bytes) {
    const auto feeds = static_cast<int64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    return feeds + (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
}

// The files read so far, by their absolute path. An entry is the file as it is on disk (read
// again when the file's stamp changes), except for a file that a batch changed and has not
// written yet: that one is named in the batches' state, and its entry is ahead of the disk.
std::map<std::string, CachedFile>& CachedFiles() {
    static std::map<std::string, CachedFile> files;
    return files;
}

// Guards the cache and the batches' state: the calls may come from any thread.
std::mutex& ProfileMutex() {
    static std::mutex mutex;
    return mutex;
}

bool Pending(const std::string& key) {
    return ProfileBatchValues().pendingFiles.count(key) > 0;
}

std::string CacheKey(const fs::path& file) {
    std::error_code ec;
    fs::path abs = fs::absolute(file, ec);
    return (ec ? file : abs).lexically_normal().string();
}

// The parsed file, read again when it changed on disk; nullptr when it exists
// but cannot be read (a folder, no permission) or is beyond the bounds (kept in the
// cache as such, so that it is looked at once). A missing file is an empty document.
CachedFile* Load(const fs::path& file) {
    std::map<std::string, CachedFile>& files = CachedFiles();
    const std::string key = CacheKey(file);
    auto it = files.find(key);
    if (it != files.end() && Pending(key)) return &it->second;
    Stamp stamp;
    const StatResult st = StatFile(file, stamp);
    if (st == StatResult::Error || (st == StatResult::Exists && !S_ISREG(stamp.mode))) {
        if (it != files.end()) files.erase(it);
        return nullptr;
    }
    if (it != files.end() && it->second.stamp == stamp)
        return it->second.tooLarge ? nullptr : &it->second;
    CachedFile entry;
    entry.stamp = stamp;
    if (st == StatResult::Exists) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            if (it != files.end()) files.erase(it);
            return nullptr;
        }
        // At most one byte past the bound is read: a file that grows meanwhile is no larger.
        std::string bytes;
        if (stamp.size <= kMostProfileFileBytes) {
            bytes.resize(static_cast<size_t>(kMostProfileFileBytes) + 1);
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (in.bad()) return nullptr;
            bytes.resize(static_cast<size_t>(in.gcount()));
        }
        entry.tooLarge = stamp.size > kMostProfileFileBytes ||
                         static_cast<int64_t>(bytes.size()) > kMostProfileFileBytes ||
                         LineCount(bytes) > kMostProfileFileLines;
        if (!entry.tooLarge) entry.doc = Parse(bytes);
    }
    CachedFile& kept = files[key] = std::move(entry);
    return kept.tooLarge ? nullptr : &kept;
}

// The file a write goes to: the target of a symbolic link rather than the link.
fs::path WriteTarget(const fs::path& file) {
    std::error_code ec;
    if (fs::is_symlink(file, ec)) {
        fs::path resolved = fs::weakly_canonical(file, ec);
        if (!ec) return resolved;
    }
    return file;
}

bool Save(const fs::path& file, CachedFile& cached) {
    const fs::path target = WriteTarget(file);
    if (!WriteFileAtomically(target.string(), Serialize(cached.doc))) return false;
    StatFile(file, cached.stamp);
    return true;
}

// Writes every file changed inside a batch; false when one could not be written
// (that file is dropped from the cache, so reads see the disk again).
bool FlushDirty() {
    bool ok = true;
    std::map<std::string, CachedFile>& files = CachedFiles();
    const std::set<std::string> pending = std::move(ProfileBatchValues().pendingFiles);
    ProfileBatchValues().pendingFiles.clear();
    for (const std::string& key : pending) {
        const auto it = files.find(key);
        if (it != files.end() && !Save(fs::path(key), it->second)) {
            ok = false;
            files.erase(it);
        }
    }
    return ok;
}

// --- changes --------------------------------------------------------------

bool HasAny(std::string_view s, std::string_view chars) {
    return s.find_first_of(chars) != std::string_view::npos;
}

const std::string_view kLineBreakOrNul("\r\n\0", 3);

// Sets the key; returns whether the document changed.
bool SetKey(Document& doc, std::string_view section, std::string_view key, std::string_view value) {
    const std::string foldedKey = Fold(key);
    if (Section* s = doc.Find(Fold(section))) {
        auto it = s->firstKey.find(foldedKey);
        if (it != s->firstKey.end()) {
            Line& line = s->lines[it->second];
            size_t start = line.text.find('=') + 1;
            while (start < line.text.size() && IsBlank(line.text[start])) ++start;
            std::string updated = line.text.substr(0, start) + std::string(value);
            if (updated == line.text) return false;
            line.text = std::move(updated);
            return true;
        }
        // A new key goes after the section's last line that is not blank.
        size_t at = s->lines.size();
        while (at > 0 && Trim(s->lines[at - 1].text).empty()) --at;
        s->lines.insert(s->lines.begin() + static_cast<ptrdiff_t>(at),
                        ParseLine(std::string(key) + "=" + std::string(value)));
        s->Reindex();
        return true;
    }
    // A new section goes at the end, after a blank line.
    const std::string* last = nullptr;
    if (!doc.sections.empty())
        last = doc.sections.back().lines.empty() ? &doc.sections.back().header
                                                 : &doc.sections.back().lines.back().text;
    else if (!doc.preamble.empty())
        last = &doc.preamble.back();
    const bool lastIsBlank = last && Trim(*last).empty();
    if (last && !lastIsBlank) {
        if (doc.sections.empty())
            doc.preamble.emplace_back();
        else
            doc.sections.back().lines.push_back(Line{});
    }
    Section s;
    s.header = "[" + std::string(section) + "]";
    s.foldedName = Fold(section);
    s.lines.push_back(ParseLine(std::string(key) + "=" + std::string(value)));
    s.Reindex();
    doc.sections.push_back(std::move(s));
    doc.Reindex();
    return true;
}

bool DeleteKey(Document& doc, std::string_view section, std::string_view key) {
    Section* s = doc.Find(Fold(section));
    if (!s) return false;
    const std::string folded = Fold(key);
    const size_t before = s->lines.size();
    std::erase_if(s->lines, [&](const Line& l) { return l.isKey && l.foldedKey == folded; });
    if (s->lines.size() == before) return false;
    s->Reindex();
    return true;
}

bool DeleteSection(Document& doc, std::string_view section) {
    const std::string folded = Fold(section);
    const size_t before = doc.sections.size();
    std::erase_if(doc.sections, [&](const Section& s) { return s.foldedName == folded; });
    if (doc.sections.size() == before) return false;
    doc.Reindex();
    return true;
}

// Names each followed by NUL, cut as Windows cuts such lists.
std::string NameList(const std::vector<std::string_view>& names, int32_t bufferSize) {
    std::string list;
    for (auto n : names) {
        list += n;
        list += '\0';
    }
    if (static_cast<int64_t>(list.size()) <= int64_t(bufferSize) - 1) return list;
    std::string cut = CutToCharacters(list, int64_t(bufferSize) - 2);
    if (bufferSize >= 2) cut += '\0';
    return cut;
}

}  // namespace

bool ProfileFileTooLarge(const std::filesystem::path& file) {
    std::lock_guard lock(ProfileMutex());
    if (Load(file)) return false;
    const auto it = CachedFiles().find(CacheKey(file));
    return it != CachedFiles().end() && it->second.tooLarge;
}

std::string ProfileFileBoundsText() {
    static_assert(kMostProfileFileBytes == 1024 * 1024 && kMostProfileFileLines == 65536,
                  "the text says the bounds");
    return "1 MB or 65,536 lines";
}

std::string GetPrivateProfileString(ProfileText section, ProfileText key, ProfileText defaultValue,
                                    int32_t bufferSize, const std::filesystem::path& file) {
    if (bufferSize <= 0) return {};
    std::lock_guard lock(ProfileMutex());
    const CachedFile* cached = Load(file);

    if (section.IsNull() || key.IsNull()) {
        std::vector<std::string_view> names;
        if (cached && section.IsNull()) {
            for (const auto& s : cached->doc.sections)
                if (auto name = SectionNameOf(s.header)) names.push_back(*name);
        } else if (cached) {
            for (const auto& s : cached->doc.sections) {
                if (s.foldedName != Fold(Trim(section.View()))) continue;
                for (const auto& l : s.lines)
                    if (l.isKey)
                        names.push_back(Trim(std::string_view(l.text).substr(0, l.text.find('='))));
                break;
            }
        }
        return NameList(names, bufferSize);
    }

    if (cached) {
        if (const Section* s = cached->doc.Find(Fold(Trim(section.View()))))
            if (const Line* line = s->Find(Fold(Trim(key.View()))))
                return CutToCharacters(StripQuotes(ValueOf(*line)), int64_t(bufferSize) - 1);
    }
    std::string_view def = defaultValue.View();
    while (!def.empty() && def.back() == ' ') def.remove_suffix(1);
    return CutToCharacters(def, int64_t(bufferSize) - 1);
}

int32_t GetPrivateProfileInt(ProfileText section, ProfileText key, int32_t defaultValue,
                             const std::filesystem::path& file) {
    if (section.IsNull() || key.IsNull()) return defaultValue;
    const std::string text = GetPrivateProfileString(section, key, "", 256, file);
    if (text.empty()) return defaultValue;
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    uint32_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        value = value * 10u + static_cast<uint32_t>(c - '0');
    }
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

int32_t WritePrivateProfileString(ProfileText section, ProfileText key, ProfileText value,
                                  const std::filesystem::path& file) {
    if (section.IsNull()) return key.IsNull() && value.IsNull() ? 1 : 0;
    const std::string_view sectionName = Trim(section.View());
    if (HasAny(sectionName, kLineBreakOrNul) || HasAny(sectionName, "]")) return 0;
    std::string_view keyName;
    if (!key.IsNull()) {
        keyName = Trim(key.View());
        if (HasAny(keyName, kLineBreakOrNul) || HasAny(keyName, "=")) return 0;
        if (!keyName.empty() && (keyName.front() == '[' || keyName.front() == ';')) return 0;
        if (!value.IsNull() && HasAny(value.View(), kLineBreakOrNul)) return 0;
    }

    std::lock_guard lock(ProfileMutex());
    // The folder must exist; the file is created in it when missing.
    std::error_code ec;
    const fs::path parent = fs::absolute(file, ec).parent_path();
    if (ec || !fs::is_directory(parent, ec)) return 0;
    CachedFile* cached = Load(file);
    if (!cached) return 0;

    bool changed;
    if (key.IsNull())
        changed = DeleteSection(cached->doc, sectionName);
    else if (value.IsNull())
        changed = DeleteKey(cached->doc, sectionName, keyName);
    else
        changed = SetKey(cached->doc, sectionName, keyName, value.View());
    if (!changed) return 1;
    if (ProfileBatchValues().batchDepth > 0) {
        ProfileBatchValues().pendingFiles.insert(CacheKey(file));
        return 1;
    }
    if (Save(file, *cached)) return 1;
    CachedFiles().erase(CacheKey(file));  // memory is ahead of the disk: read it again next time
    return 0;
}

PrivateProfileBatch::PrivateProfileBatch() {
    std::lock_guard lock(ProfileMutex());
    ++ProfileBatchValues().batchDepth;
}

PrivateProfileBatch::~PrivateProfileBatch() {
    std::lock_guard lock(ProfileMutex());
    ProfileBatchState& state = ProfileBatchValues();
    // A batch that outlived a reset of the program's state has nothing left to write.
    if (state.batchDepth > 0 && --state.batchDepth == 0) FlushDirty();
}

bool PrivateProfileBatch::Commit() {
    std::lock_guard lock(ProfileMutex());
    return FlushDirty();
}

void ResetPrivateProfileState() {
    std::lock_guard lock(ProfileMutex());
    // The changes of a batch still alive are dropped unwritten, and so are their cached files.
    for (const std::string& key : ProfileBatchValues().pendingFiles) CachedFiles().erase(key);
    area_state::profileBatch = ProfileBatchState{};
}
