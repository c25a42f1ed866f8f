#pragma once
// The text layout of a keyed-store file: escaping of names and texts, number
// formatting, and the parser that turns the bytes of a file into a Table.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyedstore/keyedtable.h"

namespace keyedstore::detail {

inline constexpr std::string_view kHeaderStem = "DARVELLO-KEYED-STORE ";
inline constexpr int kFormatVersion = 1;

// Which characters besides the always-escaped ones a name or text escapes.
enum class EscapeKind { Text, Section, Key };

// Worst-case length of the escaped form of n bytes.
constexpr size_t EscapedBound(size_t n) {
    return n * 4;
}
// Writes the escaped form of s at out (room for EscapedBound(s.size()));
// returns the end. Escaped: backslash, every control byte (C0, DEL, and
// C1 characters), bytes that are not valid UTF-8; '=' in names; a '[' that
// starts a key.
char* AppendEscaped(char* out, std::string_view s, EscapeKind kind);
// Shortest text that reads back to the same float (nan, inf, -inf included).
char* AppendSingle(char* out, float v);
inline constexpr size_t kSingleBound = 24;
char* AppendInt(char* out, int32_t v);
inline constexpr size_t kIntBound = 12;

// Decodes an escaped name or text in place; returns its new length, or -1
// when it holds a raw control byte or a bad escape (a damaged value).
ptrdiff_t UnescapeInPlace(char* p, size_t n);

// Numbers as the file writes them, the whole text or nothing.
bool ParseInt(std::string_view s, int32_t& v);
bool ParseSingle(std::string_view s, float& v);
bool ParseDouble(std::string_view s, double& v);

struct ParseResult {
    bool header = false;  // the first line names the format
    int version = 0;      // the format version it names
    size_t skipped = 0;   // damaged lines left out
    size_t records = 0;   // record lines read (repeats of a key included)
};

// The check of a file's content, which its last line holds: the 64-bit FNV-1a hash of every
// byte before that line, from kCheckSeed.
inline constexpr uint64_t kCheckSeed = 0xcbf29ce484222325ull;
// Eight bytes a step. The multiplications form one chain that nothing can shorten, so what
// matters is how much else the processor can do meanwhile: on x86-64 each byte takes two
// instructions (an exclusive or straight from memory into the low byte, and the multiply)
// instead of three, which leaves more of the processor's window to the parser around it.
// A build with ThreadSanitizer takes the plain loop: the sanitizer sees no read an assembler
// statement makes, and the check of a large text is made on a thread of its own.
#if defined(__SANITIZE_THREAD__)
#define DARVELLO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DARVELLO_THREAD_SANITIZER 1
#endif
#endif
#if defined(__x86_64__) && !defined(DARVELLO_THREAD_SANITIZER)
#define DARVELLO_CHECK_HASH_ASM 1
#endif
[[gnu::always_inline]] inline uint64_t CheckHash(uint64_t h, const char* p, size_t n) {
    constexpr uint64_t kPrime = 0x100000001b3ull;
    const auto* b = reinterpret_cast<const unsigned char*>(p);
#if defined(DARVELLO_CHECK_HASH_ASM)
    for (; n >= 8; b += 8, n -= 8) {
        asm("xorb (%[p]), %b[h]\n\timul %[k], %[h]\n\t"
            "xorb 1(%[p]), %b[h]\n\timul %[k], %[h]\n\t"
            "xorb 2(%[p]), %b[h]\n\timul %[k], %[h]\n\t"
            "xorb 3(%[p]), %b[h]\n\timul %[k], %[h]\n\t"
            "xorb 4(%[p]), %b[h]\n\timul %[k], %[h]\n\t"
            "xorb 5(%[p]), %b[h]\n\timul %[k], %[h]\n\t"
            "xorb 6(%[p]), %b[h]\n\timul %[k], %[h]\n\t"
            "xorb 7(%[p]), %b[h]\n\timul %[k], %[h]"
            : [h] "+r"(h)
            : [p] "r"(b), [k] "r"(kPrime), "m"(*reinterpret_cast<const unsigned char(*)[8]>(b))
            : "cc");
    }
#else
    for (; n >= 8; b += 8, n -= 8) {
        h = (h ^ b[0]) * kPrime;
        h = (h ^ b[1]) * kPrime;
        h = (h ^ b[2]) * kPrime;
        h = (h ^ b[3]) * kPrime;
        h = (h ^ b[4]) * kPrime;
        h = (h ^ b[5]) * kPrime;
        h = (h ^ b[6]) * kPrime;
        h = (h ^ b[7]) * kPrime;
    }
#endif
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * kPrime;
    return h;
}

// The hash of a file's bytes that tells a kept read from a file changed since (Store::KeepRead):
// 64 bits, four words a step in four lanes, so that a file of ten megabytes is hashed in under
// a millisecond. Made in parts: AddContentBlocks takes whole blocks of kContentBlock bytes,
// and ContentEnd the bytes after the last whole block.
struct ContentLanes {
    uint64_t a = 0x243f6a8885a308d3ull;
    uint64_t b = 0x13198a2e03707344ull;
    uint64_t c = 0xa4093822299f31d0ull;
    uint64_t d = 0x082efa98ec4e6c89ull;
};
inline constexpr size_t kContentBlock = 32;
// n a whole number of blocks.
void AddContentBlocks(ContentLanes& lanes, const char* p, size_t n);
// The hash of `total` bytes, whose whole blocks are in lanes and the rest at rest[0, total %
// kContentBlock).
uint64_t ContentEnd(const ContentLanes& lanes, const char* rest, size_t total);
uint64_t ContentHash(const char* p, size_t n);

// A text of at least this many bytes is parsed in parts at once, and its check hashed by the
// first part's parser and, on from there, on a thread after the parse, while its records are
// read: the hash takes one multiplication after another for each byte, about as long as the
// parse, and nothing can shorten that chain. A smaller text is hashed by the parser itself,
// line by line, which costs less than starting a thread.
inline constexpr size_t kLargeTextBytes = size_t{1} << 20;
// The most parts a large text is parsed in.
inline constexpr size_t kMostTextParts = 4;

// The processors the program may run on: its affinity, so that taskset and the limits of a
// container count.
size_t ProcessorsToRunOn();
// The parts a large text is parsed in: one for each processor the program may run on, two at
// least (the second part's thread then also makes the hashes) and kMostTextParts at most.
size_t TextPartCount();

// What the tests install to hold back the hashing threads: called on them before each step of
// a hash (nullptr, as at start: nothing).
void SetCheckThreadPauseForTesting(void (*pause)());
// What the tests install to fail the parse of a part of a large text: called, on the thread that
// parses it, before part k is parsed (1 the first); it may throw std::bad_alloc.
void SetPartParseForTesting(void (*hook)(int part));

// Reads store text into t, decoding it in place in data[0, n); entries of t
// point into data, which must stay alive with t. data[n] must be writable
// (the parser puts a line break there). Never throws on bad input. With
// check, also sets *check to CheckHash of every byte of data[0, n) as it was
// before decoding, from kCheckSeed. With content, also sets *content to
// ContentHash of data[0, contentBytes) (contentBytes at least n) as it was
// before decoding.
ParseResult ParseStoreText(char* data, size_t n, Table& t, uint64_t* check = nullptr,
                           uint64_t* content = nullptr, size_t contentBytes = 0);

// The hashes of a text that ParseLargeStoreText parsed, made on threads of their own from the
// bytes as they were read: `check` the CheckHash of data[0, n) when asked for, `content` the
// ContentHash of data[0, contentBytes) when asked for, set once Wait returns. The text must
// stay alive, and unchanged, until then.
class LaterHashes {
  public:
    LaterHashes();
    ~LaterHashes();  // waits for the threads
    LaterHashes(const LaterHashes&) = delete;
    LaterHashes& operator=(const LaterHashes&) = delete;

    // Whether a thread may still be at work.
    bool Pending() const { return work_ != nullptr; }
    // Waits for `content`.
    void WaitForContent();
    // Waits for the threads to end.
    void Wait();

    uint64_t check = kCheckSeed;
    uint64_t content = 0;

    struct Work;

  private:
    friend ParseResult ParseLargeStoreText(char*, size_t, Table&, std::span<Table>, bool, size_t,
                                           std::span<const size_t>, LaterHashes&);
    std::unique_ptr<Work> work_;
};

// Where a later part of a text is parsed from: the first section line at or after `near`
// (and after the first byte); n when there is none.
size_t SecondPartStart(const char* data, size_t n, size_t near);

// The `near`s of ParseLargeStoreText for a large text of n bytes in `parts` parts (at least
// two), so that its parts take about as long to parse: the bytes of a text do not all take
// alike long (the end of a design file holds the libraries and symbols, whose lines take longer
// than those of the items before them), so each large text parsed tells from its parts' times
// where the next is split (by NextPartShares). Equal parts at first, and after a text parsed in
// another number of parts. Where a text is split changes nothing of what it gives.
std::vector<size_t> BalancedPartStarts(size_t n, size_t parts);

// The least share of a large text's bytes that any of its `parts` parts takes: a quarter of an
// equal share's twice (a quarter of the text in two parts).
inline double LeastPartShare(size_t parts) {
    return 0.5 / static_cast<double>(parts);
}
// The shares of the next large text's bytes that its parts take, after a text whose parts were
// to take the shares `was` and took `bytes` bytes, parsed in `ms` milliseconds each, begun
// `lagMs` after the first: a quarter of the way from `was` to the shares at which all parts would
// have ended at once (each at its own time a byte; times vary from read to read, and one text
// unlike the others moves them only so far), each at least LeastPartShare. `was` itself when the
// times tell nothing.
std::vector<double> NextPartShares(std::span<const double> was, std::span<const size_t> bytes,
                                   std::span<const double> ms, std::span<const double> lagMs);

// ParseStoreText for a large text: the parts from the first section line at or after each of
// `near` (in order) on are parsed at the same time, each on a thread of its own into a table
// of `later` (one for each near, left empty), and then taken into t as if one parser had read
// the whole text. t may keep entries in the memory of those tables, which must therefore not be
// cleared before t, nor parsed into again (the next ParseLargeStoreText clears them first, so t
// must be cleared before that too). The threads then hash the text as read into `hashes` (the
// check when `check`, the content hash when contentBytes > 0) while the caller goes on. Where no
// thread can be had, the text is parsed and hashed here, and `hashes` holds the hashes at once.
// Throws std::bad_alloc when memory runs out, with no thread left running.
ParseResult ParseLargeStoreText(char* data, size_t n, Table& t, std::span<Table> later, bool check,
                                size_t contentBytes, std::span<const size_t> near,
                                LaterHashes& hashes);

}  // namespace keyedstore::detail
