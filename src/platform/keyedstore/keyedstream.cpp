#include "platform/keyedstore/keyedstream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/keyedstore/keyedformat.h"
#include "platform/keyedstore/keyedtable.h"

namespace keyedstore::detail {

namespace {

// A fresh file's text starts this long and doubles as it grows.
constexpr size_t kFirstTextBytes = size_t{64} << 10;
// The key index of a section starts this long.
constexpr size_t kFirstKeySlots = 64;
// The longest section written before that a key's line is looked for in.
constexpr uint32_t kMostLookedThrough = 64 << 10;

constexpr uint64_t kEachByte = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

// Whether one of the eight bytes of w is zero.
constexpr bool AnyZeroByte(uint64_t w) {
    return ((w - kEachByte) & ~w & kHighBits) != 0;
}

// Whether one of the eight bytes of w must be escaped: a control byte (below 0x20, 0x7f), a byte
// of 0x80 or above, a backslash, or in a name '='.
constexpr bool AnyEscapedByte(uint64_t w, bool name) {
    const bool below = ((w - kEachByte * 0x20) & ~w & kHighBits) != 0;
    const bool above = (((w + kEachByte) | w) & kHighBits) != 0;  // 0x7f and up
    return below || above || AnyZeroByte(w ^ (kEachByte * '\\')) ||
           (name && AnyZeroByte(w ^ (kEachByte * '=')));
}

// AppendEscaped for the common name or text of printable ASCII bytes, copied as they are checked
// (eight at a time, then one by one); anything else is escaped by the general routine.
[[gnu::always_inline]] inline char* StreamEscaped(char* out, std::string_view s, EscapeKind kind) {
    const size_t n = s.size();
    const bool name = kind != EscapeKind::Text;
    if (n > 0 && kind == EscapeKind::Key && s[0] == '[') return AppendEscaped(out, s, kind);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        if (AnyEscapedByte(w, name)) return AppendEscaped(out, s, kind);
        std::memcpy(out + i, &w, 8);
    }
    for (; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c >= 0x7f || c == '\\' || (name && c == '='))
            return AppendEscaped(out, s, kind);
        out[i] = static_cast<char>(c);
    }
    return out + n;
}

}  // namespace

void LineStream::Start() {
    Clear();
    text_.Grow(kFirstTextBytes);
    char* p = text_.data();
    std::memcpy(p, kHeaderStem.data(), kHeaderStem.size());
    p += kHeaderStem.size();
    p = AppendInt(p, kFormatVersion);
    *p++ = '\n';
    used_ = static_cast<size_t>(p - text_.data());
    check_ = CheckHash(kCheckSeed, text_.data(), used_);
    started_ = true;
}

void LineStream::Clear() {
    text_.Free();
    used_ = 0;
    check_ = kCheckSeed;
    started_ = false;
    current_ = UINT32_MAX;
    begun_ = 0;
    records_ = 0;
    keys_.clear();
    keyCount_ = 0;
    sectionKeys_ = 0;
    spans_.clear();
}

void LineStream::Room(size_t n) {
    if (used_ + n > text_.size()) text_.Grow(used_ + n);
}

void LineStream::NewSection() {
    // Sections of one file tend to be alike: the next index is sized for as many keys as the
    // section just finished had. The slots of the sections before are left as they are: they
    // lie before sectionKeys_ and count as empty.
    size_t slots = kFirstKeySlots;
    while (slots < keyCount_ * 2 + 2) slots *= 2;
    if (keys_.size() != slots) keys_.assign(slots, 0);
    keyCount_ = 0;
    sectionKeys_ = keyStart_;
}

void LineStream::GrowKeys() {
    std::vector<uint64_t> old(keys_.size() * 2, 0);
    old.swap(keys_);
    const size_t mask = keys_.size() - 1;
    for (const uint64_t slot : old) {
        if (!Held(slot)) continue;
        size_t i = (slot >> 32) & mask;
        while (keys_[i] != 0) i = (i + 1) & mask;
        keys_[i] = slot;
    }
}

[[gnu::always_inline]] inline char* LineStream::Begin(uint32_t section, std::string_view name,
                                                      std::string_view key, size_t valueBound) {
    // Ids are given in the order of first write: the next new section has the id begun_.
    if (!started_ || section > begun_) return nullptr;
    const bool fresh = section == begun_;
    const size_t need =
        (fresh ? EscapedBound(name.size()) + 4 : 0) + EscapedBound(key.size()) + 1 + valueBound;
    // Offsets into the text are 32-bit; a longer file is left to the table, which refuses it.
    if (need > Table::kMaxBytes - used_) return nullptr;
    Room(need);
    char* const base = text_.data();
    char* p = base + used_;
    if (fresh) {
        if (begun_ > 0) *p++ = '\n';
        *p++ = '[';
        p = StreamEscaped(p, name, EscapeKind::Section);
        *p++ = ']';
        *p++ = '\n';
    }
    lineStart_ = used_;
    keyStart_ = static_cast<size_t>(p - base);
    lineSection_ = section;
    freshSection_ = fresh;
    p = StreamEscaped(p, key, EscapeKind::Key);
    keyLen_ = static_cast<size_t>(p - base) - keyStart_;
    *p++ = '=';
    return p;
}

const char* LineStream::Earlier(uint32_t section, const char* line, size_t keyLen) const {
    const char* const base = text_.data();
    const auto [first, end] = spans_[section];
    for (const char* q = base + first; q < base + end;) {
        if (std::memcmp(q, line, keyLen + 1) == 0) return q;
        q = static_cast<const char*>(std::memchr(q, '\n', static_cast<size_t>(base + end - q)));
        if (!q) break;
        ++q;
    }
    return nullptr;
}

[[gnu::always_inline]] inline LineStream::Put LineStream::End(char* p) {
    *p++ = '\n';
    char* const base = text_.data();
    const char* const line = base + keyStart_;
    const auto lineLen = static_cast<size_t>(p - line);
    const size_t keyLen = keyLen_;
    if (lineSection_ != current_ && !freshSection_) {
        // A section written before another takes no new key; in a short one, a key written
        // again with the line it has (to tell whether the store took every write) is let be.
        const auto [first, end] = spans_[lineSection_];
        const char* other =
            end - first <= kMostLookedThrough ? Earlier(lineSection_, line, keyLen) : nullptr;
        return other && std::memcmp(other, line, lineLen) == 0 ? Put::Written : Put::Refused;
    }
    if (freshSection_) {
        if (begun_ > 0) spans_[current_].second = static_cast<uint32_t>(lineStart_);
        spans_.emplace_back(static_cast<uint32_t>(keyStart_), 0);
        NewSection();
        current_ = lineSection_;
        ++begun_;
    } else if ((keyCount_ + 1) * 2 > keys_.size()) {
        GrowKeys();
    }
    // Two keys are the same exactly when their escaped forms are.
    const auto hash = static_cast<uint32_t>(HashBytes(line, keyLen, 0));
    const size_t mask = keys_.size() - 1;
    size_t i = hash & mask;
    for (uint64_t slot; Held(slot = keys_[i]); i = (i + 1) & mask) {
        if (static_cast<uint32_t>(slot >> 32) != hash) continue;
        const char* other = base + (static_cast<uint32_t>(slot) - 1);
        // The key has a line already: the same line changes nothing; another value must take
        // the first line's place, which only the table can give it.
        if (SameBytes(other, line, keyLen + 1))
            return std::memcmp(other, line, lineLen) == 0 ? Put::Written : Put::Refused;
    }
    keys_[i] = (static_cast<uint64_t>(hash) << 32) | (static_cast<uint64_t>(keyStart_) + 1);
    ++keyCount_;
    const auto end = static_cast<size_t>(p - base);
    check_ = CheckHash(check_, base + used_, end - used_);
    used_ = end;
    ++records_;
    return Put::Written;
}

LineStream::Put LineStream::Text(uint32_t section, std::string_view name, std::string_view key,
                                 std::string_view value) {
    char* p = Begin(section, name, key, EscapedBound(value.size()) + 3);
    if (!p) return Put::Refused;
    *p++ = 't';
    *p++ = ':';
    return End(StreamEscaped(p, value, EscapeKind::Text));
}

LineStream::Put LineStream::Int(uint32_t section, std::string_view name, std::string_view key,
                                int32_t value) {
    char* p = Begin(section, name, key, kIntBound + 3);
    if (!p) return Put::Refused;
    *p++ = 'i';
    *p++ = ':';
    return End(AppendInt(p, value));
}

LineStream::Put LineStream::Single(uint32_t section, std::string_view name, std::string_view key,
                                   float value) {
    char* p = Begin(section, name, key, kSingleBound + 3);
    if (!p) return Put::Refused;
    *p++ = 's';
    *p++ = ':';
    return End(AppendSingle(p, value));
}

std::string_view LineStream::Finish() {
    static constexpr std::string_view kStem = "#check ";
    static constexpr char kDigits[] = "0123456789abcdef";
    Room(kStem.size() + 17);
    char* p = text_.data() + used_;
    std::memcpy(p, kStem.data(), kStem.size());
    p += kStem.size();
    for (int shift = 60; shift >= 0; shift -= 4) *p++ = kDigits[(check_ >> shift) & 15];
    *p++ = '\n';
    return {text_.data(), static_cast<size_t>(p - text_.data())};
}

Block LineStream::Take(size_t& n) {
    Room(1);
    n = used_;
    Block text = std::move(text_);
    Clear();
    return text;
}

}  // namespace keyedstore::detail
