#include "platform/keyedstore/keyedformat.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/keyedstore/keyedstore.h"

namespace keyedstore::detail {

namespace {

// Bytes the escaper must look at: control bytes, backslash, DEL and every
// non-ASCII byte (checked as UTF-8); names also escape '='.
constexpr std::array<bool, 256> MakeSpecial(bool names) {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = c < 0x20 || c == '\\' || c >= 0x7f || (names && c == '=');
    return t;
}
constexpr std::array<bool, 256> kSpecialText = MakeSpecial(false);
constexpr std::array<bool, 256> kSpecialName = MakeSpecial(true);

// Bytes the unescaper must look at: backslash and raw control bytes.
constexpr std::array<bool, 256> MakeRawSpecial() {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = c < 0x20 || c == '\\' || c == 0x7f;
    return t;
}
constexpr std::array<bool, 256> kSpecialRaw = MakeRawSpecial();

constexpr char kHex[] = "0123456789ABCDEF";

char* AppendHexEscape(char* out, unsigned char c) {
    out[0] = '\\';
    out[1] = 'x';
    out[2] = kHex[c >> 4];
    out[3] = kHex[c & 15];
    return out + 4;
}

bool IsCont(unsigned char c) {
    return (c & 0xc0) == 0x80;
}

// Length of the well-formed UTF-8 sequence starting at p, or 0.
size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = p[0];
    const size_t avail = static_cast<size_t>(end - p);
    if (c >= 0xc2 && c <= 0xdf) return avail >= 2 && IsCont(p[1]) ? 2 : 0;
    if (c >= 0xe0 && c <= 0xef) {
        if (avail < 3 || !IsCont(p[1]) || !IsCont(p[2])) return 0;
        if (c == 0xe0 && p[1] < 0xa0) return 0;  // overlong
        if (c == 0xed && p[1] > 0x9f) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xf0 && c <= 0xf4) {
        if (avail < 4 || !IsCont(p[1]) || !IsCont(p[2]) || !IsCont(p[3])) return 0;
        if (c == 0xf0 && p[1] < 0x90) return 0;  // overlong
        if (c == 0xf4 && p[1] > 0x8f) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

char* AppendEscaped(char* out, std::string_view s, EscapeKind kind) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    const std::array<bool, 256>& special = kind == EscapeKind::Text ? kSpecialText : kSpecialName;
    // A key line never starts with '[', which starts a section line.
    if (kind == EscapeKind::Key && p < end && *p == '[') out = AppendHexEscape(out, *p++);
    while (p < end) {
        const unsigned char* run = p;
        while (p < end && !special[*p]) ++p;
        CopyBytes(out, reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
        out += p - run;
        if (p == end) break;
        const unsigned char c = *p;
        if (c < 0x80) {
            switch (c) {
                case '\\':
                    *out++ = '\\';
                    *out++ = '\\';
                    break;
                case '\t':
                    *out++ = '\\';
                    *out++ = 't';
                    break;
                case '\n':
                    *out++ = '\\';
                    *out++ = 'n';
                    break;
                case '\r':
                    *out++ = '\\';
                    *out++ = 'r';
                    break;
                default:
                    out = AppendHexEscape(out, c);
                    break;
            }
            ++p;
            continue;
        }
        const size_t len = Utf8Length(p, end);
        if (len == 0) {
            out = AppendHexEscape(out, c);  // not UTF-8: kept as the byte
            ++p;
        } else if (len == 2 && c == 0xc2 && p[1] < 0xa0) {
            out = AppendHexEscape(out, p[0]);  // C1 control character
            out = AppendHexEscape(out, p[1]);
            p += 2;
        } else {
            std::memcpy(out, p, len);
            out += len;
            p += len;
        }
    }
    return out;
}

char* AppendSingle(char* out, float v) {
    // A whole number of at most five digits is its digits: they are never longer than the
    // exponent form ("1e+04" ties with "10000", and a tie is written without exponent). -0
    // keeps its sign through to_chars.
    if (v > -100000.0f && v < 100000.0f) {
        const auto whole = static_cast<int32_t>(v);
        if (static_cast<float>(whole) == v && (whole != 0 || !std::signbit(v)))
            return AppendInt(out, whole);
    }
    return std::to_chars(out, out + kSingleBound, v).ptr;
}

char* AppendInt(char* out, int32_t v) {
    return std::to_chars(out, out + kIntBound, v).ptr;
}

ptrdiff_t UnescapeInPlace(char* p, size_t n) {
    size_t i = 0;
    while (i < n && !kSpecialRaw[static_cast<unsigned char>(p[i])]) ++i;
    if (i == n) return static_cast<ptrdiff_t>(n);
    size_t o = i;
    while (i < n) {
        const char c = p[i];
        if (c != '\\') {
            if (kSpecialRaw[static_cast<unsigned char>(c)]) return -1;  // raw control byte
            p[o++] = c;
            ++i;
            continue;
        }
        if (i + 1 >= n) return -1;
        switch (p[i + 1]) {
            case '\\':
                p[o++] = '\\';
                break;
            case 't':
                p[o++] = '\t';
                break;
            case 'n':
                p[o++] = '\n';
                break;
            case 'r':
                p[o++] = '\r';
                break;
            case 'x': {
                if (i + 3 >= n) return -1;
                const int hi = HexValue(p[i + 2]);
                const int lo = HexValue(p[i + 3]);
                if (hi < 0 || lo < 0) return -1;
                p[o++] = static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                return -1;
        }
        i += 2;
    }
    return static_cast<ptrdiff_t>(o);
}

namespace {

// The value of up to nine decimal digits after an optional '-' (no other byte), the common
// number of a file, without the general parser; false for anything else.
[[gnu::always_inline]] inline bool ShortDecimal(std::string_view s, int32_t& v) {
    size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
    if (s.size() == i || s.size() - i > 9) return false;
    int32_t r = 0;
    for (; i < s.size(); ++i) {
        const unsigned d = static_cast<unsigned char>(s[i]) - unsigned{'0'};
        if (d > 9) return false;
        r = r * 10 + static_cast<int32_t>(d);
    }
    v = s[0] == '-' ? -r : r;
    return true;
}

// A number of at most fifteen digits after an optional '-', with at most one decimal point
// between digits, "-720", "-720.25" or "-82.018524", read in one pass: its digits as a whole
// number m and the power of ten are then exact doubles, and their quotient q is the nearest
// double to the text. The single nearest to q is the one nearest to the text, which is what
// the general parser gives, unless q lies exactly halfway between two singles (a halfway point
// is itself a double, so the text is on q's side of every other): then, and for anything else,
// false. "-0" is the negative zero.
[[gnu::always_inline]] inline bool ShortNumber(std::string_view s, float& v) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !s.empty() && s[0] == '-';
    const size_t start = negative ? 1 : 0;
    if (s.size() == start || s.size() - start > 16) return false;
    size_t point = 0;  // 0: none (a point is never the first byte read)
    uint64_t m = 0;
    for (size_t i = start; i < s.size(); ++i) {
        const unsigned d = static_cast<unsigned char>(s[i]) - unsigned{'0'};
        if (d <= 9) {
            m = m * 10 + d;
        } else if (s[i] == '.' && point == 0 && i > start && i + 1 < s.size()) {
            point = i;
        } else {
            return false;
        }
    }
    if (s.size() - start - (point ? 1 : 0) > 15) return false;
    const double q = static_cast<double>(m) / kPowers[point ? s.size() - point - 1 : 0];
    // A single keeps 24 of a double's 53 significant bits: halfway, the 29 below are 10...0.
    if ((std::bit_cast<uint64_t>(q) & 0x1fffffffu) == 0x10000000u) return false;
    const auto f = static_cast<float>(q);
    v = negative ? -f : f;
    return true;
}

}  // namespace

bool ParseInt(std::string_view s, int32_t& v) {
    if (ShortDecimal(s, v)) return true;
    const char* end = s.data() + s.size();
    int32_t r = 0;
    const auto res = std::from_chars(s.data(), end, r);
    if (res.ec != std::errc() || res.ptr != end || s.empty()) return false;
    v = r;
    return true;
}

namespace {

// A single that ShortNumber does not read, through the general parser.
bool GeneralSingle(std::string_view s, float& v) {
    const char* end = s.data() + s.size();
    float r = 0.0f;
    const auto res = std::from_chars(s.data(), end, r);
    if (res.ec != std::errc() || res.ptr != end || s.empty()) return false;
    v = r;
    return true;
}

}  // namespace

bool ParseSingle(std::string_view s, float& v) {
    return ShortNumber(s, v) || GeneralSingle(s, v);
}

bool ParseDouble(std::string_view s, double& v) {
    const char* end = s.data() + s.size();
    double r = 0.0;
    const auto res = std::from_chars(s.data(), end, r);
    if (res.ec != std::errc() || res.ptr != end || s.empty()) return false;
    v = r;
    return true;
}

namespace {

// Bytes a plain key (no escape, no '=') or a plain value may hold; a line
// break, backslash or control byte ends the fast scan.
constexpr std::array<bool, 256> MakePlain(bool key) {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = !(c < 0x20 || c == '\\' || c == 0x7f || (key && c == '='));
    return t;
}
constexpr std::array<bool, 256> kPlainKey = MakePlain(true);
constexpr std::array<bool, 256> kPlainValue = MakePlain(false);

// The first byte from p on that a plain key (with key) or a plain value may not hold; end is
// the line break past the end of the text, which stops the scan. Sixteen bytes are looked at
// in one step while they lie before it, so that a line's scan has no branch per byte.
template <bool key>
[[gnu::always_inline]] inline char* SkipPlain(char* p, const char* end) {
#ifdef __SSE2__
    const __m128i controls = _mm_set1_epi8(0x1f);
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i del = _mm_set1_epi8(0x7f);
    const __m128i equals = _mm_set1_epi8('=');
    while (end - p >= 15) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i stop =
            _mm_or_si128(_mm_cmpeq_epi8(_mm_max_epu8(x, controls), controls),
                         _mm_or_si128(_mm_cmpeq_epi8(x, backslash), _mm_cmpeq_epi8(x, del)));
        if constexpr (key) stop = _mm_or_si128(stop, _mm_cmpeq_epi8(x, equals));
        const int mask = _mm_movemask_epi8(stop);
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    const std::array<bool, 256>& plain = key ? kPlainKey : kPlainValue;
    while (plain[static_cast<unsigned char>(*p)]) ++p;
    return p;
}

}  // namespace

void AddContentBlocks(ContentLanes& lanes, const char* p, size_t n) {
    constexpr uint64_t kK = 0x9fb21c651e98df25ull;
    // The lanes are four variables of their own, so that they stay in registers.
    uint64_t a = lanes.a, b = lanes.b, c = lanes.c, d = lanes.d;
    for (size_t i = 0; i + kContentBlock <= n; i += kContentBlock) {
        uint64_t w0, w1, w2, w3;
        std::memcpy(&w0, p + i, 8);
        std::memcpy(&w1, p + i + 8, 8);
        std::memcpy(&w2, p + i + 16, 8);
        std::memcpy(&w3, p + i + 24, 8);
        a = Mix(a ^ w0, kK);
        b = Mix(b ^ w1, kK);
        c = Mix(c ^ w2, kK);
        d = Mix(d ^ w3, kK);
    }
    lanes = {a, b, c, d};
}

uint64_t ContentEnd(const ContentLanes& lanes, const char* rest, size_t total) {
    constexpr uint64_t kK = 0x9fb21c651e98df25ull;
    uint64_t h = HashBytes(rest, total % kContentBlock, total);
    for (const uint64_t l : {lanes.a, lanes.b, lanes.c, lanes.d}) h = Mix(h ^ l, kK);
    return h;
}

uint64_t ContentHash(const char* p, size_t n) {
    ContentLanes lanes;
    const size_t whole = n - n % kContentBlock;
    AddContentBlocks(lanes, p, whole);
    return ContentEnd(lanes, p + whole, n);
}

namespace {

// The bytes of a text that its parser changed, as they were before (the lines it decoded in place
// and the line break it put past the end), so that the text as read can be hashed once it is
// parsed: their places in the text, in order, and their bytes one after another.
class Originals {
  public:
    // Keeps the n bytes at `off` in the text, before they change.
    void Keep(size_t off, const char* bytes, size_t n) {
        spans_.push_back({off, n});
        bytes_.append(bytes, n);
    }

    // Puts the original bytes back into a copy of the text's bytes [at, at + n) at `copy`, for
    // the spans from `next` on (those before lie before `at`); moves `next` and `from` (the
    // place of its bytes) past the spans that end in the copy.
    void Restore(size_t at, size_t n, char* copy, size_t& next, size_t& from) const {
        for (; next < spans_.size(); ++next) {
            const auto [off, len] = spans_[next];
            if (off >= at + n) return;
            const size_t lo = std::max(off, at), hi = std::min(off + len, at + n);
            std::memcpy(copy + (lo - at), bytes_.data() + from + (lo - off), hi - lo);
            if (off + len > at + n) return;  // it goes on in the next bytes
            from += len;
        }
    }
    // Whether a span from `next` on begins before at + n.
    bool Within(size_t at, size_t n, size_t next) const {
        return next < spans_.size() && spans_[next].first < at + n;
    }

  private:
    std::vector<std::pair<size_t, size_t>> spans_;
    std::string bytes_;
};

class Parser {
  public:
    // Parses data[0, n) (`from` 0), or the part data[from, n) when the text is read in parts:
    // each part but the last ends in a line break, and each but the first starts with a
    // section line. With check, the parser hashes the text itself; with originals, it keeps
    // every byte it changes there as it was.
    Parser(char* data, size_t n, Table& t, uint64_t* check, Originals* originals = nullptr,
           size_t from = 0, bool last = true)
        : data_(data),
          from_(data + from),
          end_(data + n),
          last_(last),
          table_(t),
          check_(check),
          originals_(originals),
          hashedTo_(data) {}

    ParseResult Run() {
        char* p = from_;
        if (p == data_) FirstLine(p);
        // A line break past the end stops every scan below; a part before the last ends in one.
        const char past = *end_;
        if (last_) *end_ = '\n';
        while (p < end_) p = FastLine(p);
        if (last_ && originals_) originals_->Keep(static_cast<size_t>(end_ - data_), &past, 1);
        table_.EndParse(data_);
        HashTo(end_);
        if (check_) *check_ = hash_;
        return result_;
    }

  private:
    // The first line names the format; anything else there is read as a line of its own.
    void FirstLine(char*& p) {
        if (end_ - p >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) p += 3;  // an editor's BOM
        {
            char* nl = LineEnd(p);
            std::string_view first(p, static_cast<size_t>(nl - p));
            if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
            int version = 0;
            if (first.starts_with(kHeaderStem) &&
                ParseInt(first.substr(kHeaderStem.size()), version) && version > 0) {
                result_.header = true;
                result_.version = version;
                p = nl + 1;
                HashTo(p);
            }
        }
    }

    // Carries the check on to `to` (at most the end): every line is hashed before it is
    // decoded in place, right after it was scanned, while its bytes are at hand.
    void HashTo(const char* to) {
        if (!check_) return;
        if (to > end_) to = end_;
        hash_ = CheckHash(hash_, hashedTo_, static_cast<size_t>(to - hashedTo_));
        hashedTo_ = to;
    }

    // HashTo for the whole words before `to`: a plain line is never decoded, so the bytes of
    // its last word wait for the next line's, and the hash takes no step per byte.
    [[gnu::always_inline]] void HashWords(const char* to) {
        if (!check_) return;
        const size_t n = static_cast<size_t>(to - hashedTo_) & ~size_t{7};
        hash_ = CheckHash(hash_, hashedTo_, n);
        hashedTo_ += n;
    }

    char* LineEnd(char* p) const {
        auto* nl = static_cast<char*>(std::memchr(p, '\n', static_cast<size_t>(end_ - p)));
        return nl ? nl : end_;
    }

    // The common line, "Key=x:value" with nothing to unescape; anything else goes to SlowLine.
    char* FastLine(char* line) {
        if (*line == '\n') return line + 1;  // a blank line, as between sections
        if (*line == '[') return SectionLine(line);
        if (section_ == Table::kNoSection) return SlowLine(line);
        // The line's end and its '=' are looked for each from the line's start, so that finding
        // the next line waits on one search only.
        char* r = SkipPlain<false>(line, end_);
        char* q = SkipPlain<true>(line, end_);
        if (*r != '\n' || r == end_ || *q != '=' || q[1] == '\n' || q[2] != ':')
            return SlowLine(line);
        char* value = q + 3;
        const std::string_view v(value, static_cast<size_t>(r - value));
        switch (q[1]) {
            case 't':
                Store(line, q - line, kValueText, 0, 0.0f, value, v.size());
                break;
            case 'i': {
                int32_t i;
                if (!ShortDecimal(v, i) && !ParseInt(v, i)) return SlowLine(line);
                Store(line, q - line, kValueInteger, i, 0.0f, nullptr, 0);
                break;
            }
            case 's': {
                // Most singles are short numbers, read here inline; the rest by the general parser.
                float f;
                if (!ShortNumber(v, f) && !GeneralSingle(v, f)) return SlowLine(line);
                Store(line, q - line, kValueSingle, 0, f, nullptr, 0);
                break;
            }
            default:
                return SlowLine(line);
        }
        HashWords(r + 1);
        return r + 1;
    }

    // The common section line, "[name]" with nothing to unescape; anything else goes to
    // SlowLine.
    char* SectionLine(char* line) {
        char* r = SkipPlain<true>(line + 1, end_);
        if (*r != '\n' || r == end_ || r[-1] != ']') return SlowLine(line);
        const std::string_view name(line + 1, static_cast<size_t>(r - line - 2));
        section_ = name.data() == nextSection_.data() && name.size() == nextSection_.size()
                       ? table_.SectionId(name, true, nextSectionHash_)
                       : table_.SectionId(name, true);
        HashWords(r + 1);
        PrefetchNextSection(r + 1);
        return r + 1;
    }

    // Fetches the place of the next section line's name in the index of section names while
    // the keys of this section are read, when that line follows within a few kilobytes: the
    // index is large and its slots are met in no order, so that each look-up would otherwise
    // wait for memory.
    void PrefetchNextSection(const char* from) {
        constexpr size_t kLookAhead = size_t{4} << 10;
        const char* limit =
            end_ - from > static_cast<ptrdiff_t>(kLookAhead) ? from + kLookAhead : end_;
        for (const char* p = from; p < limit; ++p) {
            p = static_cast<const char*>(std::memchr(p, '[', static_cast<size_t>(limit - p)));
            if (p == nullptr) return;
            if (p[-1] != '\n') continue;
            const char* name = p + 1;
            const char* close = name;
            while (close < limit && *close != ']' && *close != '\n') ++close;
            if (close < limit && *close == ']') {
                nextSection_ = std::string_view(name, static_cast<size_t>(close - name));
                nextSectionHash_ = table_.PrefetchSection(nextSection_);
            }
            return;
        }
    }

    // Any line: sections, escapes, CRLF, damage. Returns the next line.
    char* SlowLine(char* line) {
        // Most of these lines are short (a section's name, a blank line): looked at byte by
        // byte before the general search. The line break past the end stops the scan.
        char* nl = line;
        while (*nl != '\n' && nl - line < 32) ++nl;
        if (*nl != '\n') nl = LineEnd(nl);
        char* next = nl + 1;
        HashTo(next);
        size_t len = static_cast<size_t>(nl - line);
        // Texts never hold a raw CR, so one before the line break comes from
        // a CRLF conversion of the file.
        if (len > 0 && line[len - 1] == '\r') --len;
        const std::string_view text(line, len);
        if (len == 0) return next;
        // Only an escape changes the bytes as they are decoded.
        if (originals_ && std::memchr(line, '\\', len) != nullptr)
            originals_->Keep(static_cast<size_t>(line - data_), line, len);
        if (nl == end_) {
            // Every line the store writes ends in a line break: a last line
            // without one was cut short, and its value may be too.
            ++result_.skipped;
            return next;
        }
        if (line[0] == '[') {
            // A section line; one that is damaged ends the section before it
            // so that its keys are not filed under another section.
            section_ = Table::kNoSection;
            if (len >= 2 && line[len - 1] == ']' && text.find('=') == std::string_view::npos) {
                const ptrdiff_t nameLen = UnescapeInPlace(line + 1, len - 2);
                if (nameLen >= 0) {
                    section_ = table_.SectionId(std::string_view(line + 1, nameLen), true);
                    return next;
                }
            }
            ++result_.skipped;
            return next;
        }
        const size_t eq = text.find('=');
        if (eq == std::string_view::npos) {
            // Without '=' this was no record; ending in ']' it was most likely
            // a section line that lost its '['.
            if (line[len - 1] == ']') section_ = Table::kNoSection;
            ++result_.skipped;
            return next;
        }
        if (section_ == Table::kNoSection || len - eq < 3 || line[eq + 2] != ':') {
            ++result_.skipped;
            return next;
        }
        char* value = line + eq + 3;
        const size_t valueLen = len - eq - 3;
        int32_t intValue = 0;
        float singleValue = 0.0f;
        ptrdiff_t textLen = 0;
        int32_t valueType = kValueText;
        bool ok = false;
        switch (line[eq + 1]) {
            case 't':
                textLen = UnescapeInPlace(value, valueLen);
                ok = textLen >= 0;
                break;
            case 'i':
                valueType = kValueInteger;
                ok = ParseInt(std::string_view(value, valueLen), intValue);
                break;
            case 's':
                valueType = kValueSingle;
                ok = ParseSingle(std::string_view(value, valueLen), singleValue);
                break;
        }
        const ptrdiff_t keyLen = ok ? UnescapeInPlace(line, eq) : -1;
        if (keyLen < 0) {
            ++result_.skipped;
            return next;
        }
        Store(line, keyLen, valueType, intValue, singleValue, value, static_cast<size_t>(textLen));
        return next;
    }

    [[gnu::always_inline]] void Store(char* key, ptrdiff_t keyLen, int32_t type, int32_t intValue,
                                      float singleValue, char* text, size_t textLen) {
        if (static_cast<size_t>(keyLen) >= kKeyBytesBound) {
            ++result_.skipped;  // a key the table cannot hold: the line is left out as damaged
            return;
        }
        bool inserted = false;
        Entry& e = table_.AddParsed(data_, section_,
                                    std::string_view(key, static_cast<size_t>(keyLen)), inserted);
        if (inserted) {
            e.keyOff = static_cast<uint32_t>(key - data_);
            e.keyLen = static_cast<uint32_t>(keyLen);
        }
        // A key written twice: the later line wins.
        e.type = static_cast<uint32_t>(type) & 3u;
        e.textLen = static_cast<uint32_t>(textLen);
        if (type == kValueText)
            e.textOff = static_cast<uint32_t>(text - data_);
        else if (type == kValueInteger)
            e.intValue = intValue;
        else
            e.singleValue = singleValue;
        ++result_.records;
    }

    char* const data_;
    char* const from_;
    char* const end_;
    const bool last_;
    Table& table_;
    uint64_t* const check_;
    Originals* const originals_;
    const char* hashedTo_;
    uint64_t hash_ = kCheckSeed;
    ParseResult result_;
    uint32_t section_ = Table::kNoSection;
    // The name of the next section line as PrefetchNextSection found it, and its hash; its
    // look-up takes the hash when the line's name proves to be those bytes.
    std::string_view nextSection_;
    uint64_t nextSectionHash_ = 0;
};

}  // namespace

namespace {

using PartClock = std::chrono::steady_clock;

double Milliseconds(PartClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The shares of the next large text's parts, as the texts parsed before showed them, for texts
// parsed in `count` parts (0 while none is known).
struct LearnedShares {
    std::mutex mutex;
    size_t count = 0;
    std::array<double, kMostTextParts> shares{};
};
LearnedShares& Learned() {
    static LearnedShares learned;
    return learned;
}

// The learnt shares of a text in `parts` parts, or equal shares when none are learnt for that
// many parts. The caller holds learned.mutex.
std::vector<double> SharesOf(const LearnedShares& learned, size_t parts) {
    std::vector<double> shares(parts, 1 / static_cast<double>(parts));
    if (learned.count == parts) std::copy_n(learned.shares.begin(), parts, shares.begin());
    return shares;
}

// Holds every share to at least `least` while they still add up to one: those below it are
// raised to it, and the others lowered in proportion (which may take another below it).
void HoldToLeast(std::vector<double>& shares, double least) {
    std::vector<bool> raised(shares.size(), false);
    for (bool again = true; again;) {
        again = false;
        for (size_t k = 0; k < shares.size(); ++k)
            if (!raised[k] && !(shares[k] >= least)) raised[k] = again = true;
        double left = 1, rest = 0;
        size_t others = 0;
        for (size_t k = 0; k < shares.size(); ++k) {
            if (raised[k]) {
                left -= least;
            } else {
                rest += shares[k];
                ++others;
            }
        }
        for (size_t k = 0; k < shares.size(); ++k)
            shares[k] = raised[k]  ? least
                        : rest > 0 ? shares[k] * left / rest
                                   : left / static_cast<double>(others);
    }
}

}  // namespace

size_t ProcessorsToRunOn() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<size_t>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

size_t TextPartCount() {
    return std::clamp<size_t>(ProcessorsToRunOn(), 2, kMostTextParts);
}

std::vector<double> NextPartShares(std::span<const double> was, std::span<const size_t> bytes,
                                   std::span<const double> ms, std::span<const double> lagMs) {
    std::vector<double> next(was.begin(), was.end());
    const size_t parts = was.size();
    if (parts < 2 || bytes.size() != parts || ms.size() != parts || lagMs.size() != parts)
        return next;
    // Each part's bytes a millisecond; all end at once at F where the bytes each would parse by
    // then, (F - lag) times its speed, add up to the whole text.
    double n = 0, speeds = 0, lagged = 0;
    std::vector<double> speed(parts), lag(parts);
    for (size_t k = 0; k < parts; ++k) {
        if (bytes[k] == 0 || !(ms[k] > 0)) return next;
        speed[k] = static_cast<double>(bytes[k]) / ms[k];
        lag[k] = lagMs[k] > 0 ? lagMs[k] : 0;
        n += static_cast<double>(bytes[k]);
        speeds += speed[k];
        lagged += lag[k] * speed[k];
    }
    const double end = (n + lagged) / speeds;
    std::vector<double> best(parts);
    for (size_t k = 0; k < parts; ++k) best[k] = std::max(end - lag[k], 0.0) * speed[k] / n;
    const double least = LeastPartShare(parts);
    HoldToLeast(best, least);
    for (size_t k = 0; k < parts; ++k) next[k] = (3 * was[k] + best[k]) / 4;
    HoldToLeast(next, least);
    return next;
}

std::vector<size_t> BalancedPartStarts(size_t n, size_t parts) {
    std::vector<double> shares;
    {
        LearnedShares& learned = Learned();
        const std::lock_guard<std::mutex> lock(learned.mutex);
        shares = SharesOf(learned, parts);
    }
    std::vector<size_t> starts;
    double at = 0;
    for (size_t k = 0; k + 1 < parts; ++k) {
        at += shares[k];
        starts.push_back(static_cast<size_t>(static_cast<double>(n) * at));
    }
    return starts;
}

// What a large text's read shares between the window thread, which parses the first part and
// hashes its check as it goes, as the parser of a small text does, and the threads that parse
// the others (each into a table of its own) and then hash the text as read: the first of them
// the check on from the first part's, and the second (or the first, when there is no second)
// the content hash.
struct LaterHashes::Work {
    // A step of a hash; the bytes of a step that the parsers changed are hashed from a copy.
    static constexpr size_t kStep = size_t{256} << 10;

    // A part of the text, data[from, to), and what its parse gave; from == to for a thread that
    // only hashes (a text in one part).
    struct Part {
        size_t from = 0, to = 0;
        Table* table = nullptr;
        Originals originals;
        ParseResult result;
        std::exception_ptr error;
        PartClock::time_point start, end;
        std::thread thread;  // none for the first part, nor for one the window thread parsed
        bool hashesCheck = false, hashesContent = false;
    };

    Work(char* text, size_t bytes, bool hashCheck, size_t hashedBytes,
         const std::vector<size_t>& starts, Table& first, std::span<Table> later)
        : data(text),
          n(bytes),
          check(hashCheck),
          contentBytes(hashedBytes),
          parts(std::max<size_t>(starts.size(), 2)),
          checkCopy(new char[kStep]),
          contentCopy(new char[kStep]),
          contentDone(hashedBytes == 0),
          pause(KeyedStoreHooks().checkThreadPause),
          partParse(KeyedStoreHooks().partParse) {
        for (size_t k = 0; k < starts.size(); ++k) {
            parts[k].from = starts[k];
            parts[k].to = k + 1 < starts.size() ? starts[k + 1] : n;
            parts[k].table = k == 0 ? &first : &later[k - 1];
        }
        if (starts.size() == 1) parts[1].from = parts[1].to = n;
    }

    // Parses part k (on the thread that runs it); what went wrong is kept for the window thread.
    void Parse(size_t k) {
        Part& p = parts[k];
        if (p.from == p.to) return;
        try {
            if (partParse) partParse(static_cast<int>(k) + 1);
            p.start = PartClock::now();
            // The check's multiplications run in the first part's parse beside its scans, and
            // so cost a part of what they would on their own.
            uint64_t* hash = k == 0 && check ? &firstCheck : nullptr;
            p.result = Parser(data, p.to, *p.table, hash, &p.originals, p.from, p.to == n).Run();
            p.end = PartClock::now();
        } catch (...) {
            p.error = std::current_exception();
        }
    }

    // Part k's thread: its parse, and once every part is parsed whole, the hashes it makes.
    void RunPart(size_t k) {
        Parse(k);
        {
            std::unique_lock<std::mutex> lock(mutex);
            ++partsDone;
            changed.notify_all();
            changed.wait(lock, [this] { return partsDone == parts.size(); });
            if (FirstError()) {
                contentDone = true;
                changed.notify_all();
                return;
            }
        }
        const Part& p = parts[k];
        if (p.hashesContent) HashContent();
        if (p.hashesCheck) HashCheck();
    }

    // The window thread has parsed `count` parts (the first, and those no thread took).
    void Parsed(size_t count) {
        const std::lock_guard<std::mutex> lock(mutex);
        partsDone += count;
        changed.notify_all();
    }
    void AwaitParts() {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return partsDone == parts.size(); });
    }
    // The error of the first part whose parse failed, once every part is parsed.
    std::exception_ptr FirstError() const {
        for (const Part& p : parts)
            if (p.error) return p.error;
        return nullptr;
    }

    // The ContentHash of data[0, contentBytes) as read, which a kept read waits for.
    void HashContent() {
        ContentLanes lanes;
        uint64_t hash = 0;
        EachStep(0, contentBytes, 0, contentCopy.get(), [&](size_t at, const char* p, size_t len) {
            const size_t whole = len - len % kContentBlock;
            AddContentBlocks(lanes, p, whole);
            if (at + len == contentBytes) hash = ContentEnd(lanes, p + whole, contentBytes);
        });
        const std::lock_guard<std::mutex> lock(mutex);
        contentHash = hash;
        contentDone = true;
        changed.notify_all();
    }
    // The check of data[0, n), which takes many times as long: on from the first part's.
    void HashCheck() {
        uint64_t h = firstCheck;
        EachStep(parts[0].to, n, 1, checkCopy.get(),
                 [&h](size_t, const char* p, size_t len) { h = CheckHash(h, p, len); });
        checkHash = h;
    }
    void AwaitContent() {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return contentDone; });
    }

    // Calls f(at, bytes, length) for the bytes of data[begin, total) as read, a step at a time,
    // with `copy` (kStep bytes) for the steps the parsers changed; `begin` is where part
    // `firstPart` starts.
    template <class F>
    void EachStep(size_t begin, size_t total, size_t firstPart, char* copy, F f) {
        std::array<size_t, kMostTextParts> next{}, from{};
        for (size_t at = begin; at < total; at += kStep) {
            if (pause) pause();
            const size_t len = std::min(kStep, total - at);
            const char* p = data + at;
            bool changedHere = false;
            for (size_t k = firstPart; k < parts.size(); ++k)
                changedHere = changedHere || parts[k].originals.Within(at, len, next[k]);
            if (changedHere) {
                std::memcpy(copy, p, len);
                for (size_t k = firstPart; k < parts.size(); ++k)
                    parts[k].originals.Restore(at, len, copy, next[k], from[k]);
                p = copy;
            }
            f(at, p, len);
        }
    }

    void JoinAll() {
        for (Part& p : parts)
            if (p.thread.joinable()) p.thread.join();
    }

    char* const data;
    const size_t n;
    const bool check;
    const size_t contentBytes;
    std::vector<Part> parts;  // made whole before any thread starts: the threads keep places in it
    const std::unique_ptr<char[]> checkCopy, contentCopy;
    std::mutex mutex;
    std::condition_variable changed;
    size_t partsDone = 0;
    bool contentDone;  // contentHash is made (or will not be)
    void (*const pause)();
    void (*const partParse)(int);
    uint64_t firstCheck = kCheckSeed;  // of the first part, data[0, parts[0].to)
    uint64_t checkHash = kCheckSeed;
    uint64_t contentHash = 0;
};

namespace {

// Takes what the parse of a text in `count` parts showed into the shares the next is split by
// (nothing when a part was left out, as two would have started on one section line).
void LearnShares(const LaterHashes::Work& w, size_t count) {
    if (w.parts.size() != count) return;
    std::vector<size_t> bytes;
    std::vector<double> ms, lag;
    for (const LaterHashes::Work::Part& p : w.parts) {
        bytes.push_back(p.to - p.from);
        ms.push_back(Milliseconds(p.end - p.start));
        lag.push_back(Milliseconds(p.start - w.parts[0].start));
    }
    LearnedShares& learned = Learned();
    const std::lock_guard<std::mutex> lock(learned.mutex);
    const std::vector<double> next = NextPartShares(SharesOf(learned, count), bytes, ms, lag);
    std::copy(next.begin(), next.end(), learned.shares.begin());
    learned.count = count;
}

}  // namespace

LaterHashes::LaterHashes() = default;
LaterHashes::~LaterHashes() {
    Wait();
}

void LaterHashes::WaitForContent() {
    if (!work_) return;
    work_->AwaitContent();
    content = work_->contentHash;
}

void LaterHashes::Wait() {
    if (!work_) return;
    work_->JoinAll();
    check = work_->checkHash;
    content = work_->contentHash;
    work_.reset();
}

void SetCheckThreadPauseForTesting(void (*pause)()) {
    KeyedStoreHooks().checkThreadPause = pause;
}

void SetPartParseForTesting(void (*hook)(int part)) {
    KeyedStoreHooks().partParse = hook;
}

ParseResult ParseStoreText(char* data, size_t n, Table& t, uint64_t* check, uint64_t* content,
                           size_t contentBytes) {
    if (content) *content = ContentHash(data, std::max(contentBytes, n));
    return Parser(data, n, t, check).Run();
}

size_t SecondPartStart(const char* data, size_t n, size_t near) {
    // A line starts at `at` when the byte before it is a line break.
    for (size_t at = std::max<size_t>(near, 1); at < n;) {
        const auto* nl = static_cast<const char*>(std::memchr(data + at - 1, '\n', n - at + 1));
        if (nl == nullptr) break;
        at = static_cast<size_t>(nl - data) + 1;
        if (at < n && data[at] == '[') return at;
        ++at;
    }
    return n;
}

ParseResult ParseLargeStoreText(char* data, size_t n, Table& t, std::span<Table> later, bool check,
                                size_t contentBytes, std::span<const size_t> near,
                                LaterHashes& hashes) {
    hashes.Wait();
    // What a read that failed left there, or the memory of the entries t took from them last
    // (t is cleared before it is filled again).
    for (Table& table : later)
        if (table.Size() != 0 || table.SectionCount() != 0 || table.HoldsLentMemory())
            table.Clear();
    // Where each part starts: 0, and the first section line after the part before at or after
    // each near; a part that would start on the same line as the one before, or at the end, is
    // left out.
    std::vector<size_t> starts{0};
    for (size_t k = 0; k < near.size() && k < later.size() && starts.size() < kMostTextParts; ++k) {
        const size_t at = SecondPartStart(data, n, std::max(near[k], starts.back() + 1));
        if (at < n && at > starts.back()) starts.push_back(at);
    }
    auto work = std::make_unique<LaterHashes::Work>(data, n, check, contentBytes, starts, t, later);
    LaterHashes::Work& w = *work;
    size_t threads = 0;
    for (size_t k = 1; k < w.parts.size(); ++k) {
        try {
            w.parts[k].thread = std::thread([&w, k] { w.RunPart(k); });
        } catch (const std::system_error&) {
            break;  // the window thread parses the parts left
        }
        ++threads;
    }
    if (threads == 0) {
        // No thread to be had: the text is parsed and hashed here.
        uint64_t hash = kCheckSeed;
        const ParseResult r =
            ParseStoreText(data, n, t, check ? &hash : nullptr,
                           contentBytes > 0 ? &hashes.content : nullptr, contentBytes);
        hashes.check = hash;
        return r;
    }
    // The threads read their hashes' share once every part is parsed, which is after this.
    w.parts[1].hashesCheck = check;
    w.parts[threads >= 2 ? 2 : 1].hashesContent = contentBytes > 0;
    w.Parse(0);
    for (size_t k = threads + 1; k < w.parts.size(); ++k) w.Parse(k);
    w.Parsed(w.parts.size() - threads);
    w.AwaitParts();
    hashes.work_ = std::move(work);
    if (const std::exception_ptr error = w.FirstError()) {
        hashes.Wait();
        std::rethrow_exception(error);
    }
    LearnShares(w, near.size() + 1);
    ParseResult r = w.parts[0].result;
    for (size_t k = 1; k < w.parts.size(); ++k) {
        const LaterHashes::Work::Part& p = w.parts[k];
        if (p.from == p.to) continue;
        try {
            t.AppendParsed(*p.table, data);
        } catch (...) {
            hashes.Wait();
            throw;
        }
        r.skipped += p.result.skipped;
        r.records += p.result.records;
    }
    return r;
}

}  // namespace keyedstore::detail
