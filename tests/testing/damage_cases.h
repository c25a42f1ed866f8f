#pragma once
// Seeded damage of a whole file, for the damage tests of every reader:
// truncations at many points (half of them at a line end), byte flips,
// counts raised to their limits, lines removed, doubled or copied, values out
// of range, and a pipe and a device in place of the file; a user interface that answers every
// prompt as a careful user would; and the bounds a reader keeps to on each case: its time in
// proportion to the time the whole file takes, and the memory of the process.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/userinterface.h"

namespace damagetest {

struct DamageCase {
    enum class Kind { Bytes, Pipe, Device };
    std::string name;
    Kind kind = Kind::Bytes;
    std::string bytes;
};

// The damaged copies of `good`, the same for the same seed.
// - `cuts` truncations spread through the file, every other one just after
//   a line break;
// - `flips` copies with one to three bytes changed;
// - for up to `counts` lines whose key counts records (a key starting with
//   "Number" and an integer value), the count set to -1, 32767 and
//   2147483647;
// - `edits` copies with one line removed, doubled, or copied from elsewhere
//   in the file, or one value after a "key=" (and its "t:" kind letter)
//   given out of range or of another kind; an edit that leaves the bytes as
//   they were is left out;
// - a pipe and a device (/dev/zero) in place of the file.
inline std::vector<DamageCase> SeededDamage(const std::string& good, uint32_t seed, int cuts = 20,
                                            int flips = 20, int counts = 6, int edits = 10) {
    std::vector<DamageCase> cases;
    std::mt19937 random(seed);
    const size_t size = good.size();
    for (int k = 1; k <= cuts; ++k) {
        size_t at = size * static_cast<size_t>(k) / static_cast<size_t>(cuts + 1);
        if (k % 2 == 0) {
            const size_t nl = good.find('\n', at);
            if (nl != std::string::npos && nl + 1 < size) at = nl + 1;
        }
        cases.push_back(
            {"cut at " + std::to_string(at), DamageCase::Kind::Bytes, good.substr(0, at)});
    }
    for (int k = 0; k < flips && size > 0; ++k) {
        std::string bytes = good;
        const int n = 1 + static_cast<int>(random() % 3);
        std::string where;
        for (int i = 0; i < n; ++i) {
            const size_t at = random() % size;
            bytes[at] = static_cast<char>(bytes[at] ^ (1 + random() % 255));
            where += " " + std::to_string(at);
        }
        cases.push_back({"bytes changed at" + where, DamageCase::Kind::Bytes, bytes});
    }
    // Count lines, spread through the file.
    std::vector<std::pair<size_t, size_t>> countValues;  // value start, value end
    for (size_t line = 0; line < size;) {
        const size_t end = std::min(good.find('\n', line), size);
        const std::string_view text(good.data() + line, end - line);
        const size_t eq = text.find("=i:");
        if (text.rfind("Number", 0) == 0 && eq != std::string_view::npos)
            countValues.push_back({line + eq + 3, end});
        line = end + 1;
    }
    for (int k = 0; k < counts && !countValues.empty(); ++k) {
        const auto [from, to] =
            countValues[countValues.size() * static_cast<size_t>(k) /
                        static_cast<size_t>(std::min<size_t>(counts, countValues.size()))];
        for (const char* value : {"-1", "32767", "2147483647"}) {
            std::string bytes = good;
            bytes.replace(from, to - from, value);
            cases.push_back({"count at " + std::to_string(from) + " set to " + value,
                             DamageCase::Kind::Bytes, bytes});
        }
        if (static_cast<size_t>(k + 1) >= countValues.size()) break;
    }
    // Whole lines, and values of any key.
    std::vector<std::pair<size_t, size_t>> lines;  // start, end (at the line break)
    for (size_t line = 0; line < size;) {
        const size_t end = std::min(good.find('\n', line), size);
        lines.push_back({line, end});
        line = end + 1;
    }
    static constexpr const char* kValues[] = {
        "",     "-1",  "-2147483648", "2147483648", "32768", "-32769", "99999999999",
        "1e39", "nan", "-inf",        "3.4e38",     "x",     "0x7F",   "9,9,9,9,9,9"};
    static constexpr char kKinds[] = "tisz";  // text, whole number, single, none
    for (int k = 0; k < edits && !lines.empty(); ++k) {
        std::string bytes = good;
        const auto [from, to] = lines[random() % lines.size()];
        const std::string_view text(good.data() + from, to - from);
        const size_t next = std::min(to + 1, size);
        std::string what;
        switch (random() % 4) {
            case 0:
                bytes.erase(from, next - from);
                what = "line removed";
                break;
            case 1:
                bytes.insert(from, good.substr(from, next - from));
                what = "line doubled";
                break;
            case 2: {
                const auto [otherFrom, otherTo] = lines[random() % lines.size()];
                bytes.insert(from, good.substr(otherFrom, otherTo - otherFrom) + "\n");
                what = "line " + std::to_string(otherFrom) + " copied";
                break;
            }
            default: {
                const size_t eq = text.find('=');
                if (eq == std::string_view::npos) break;
                // A keyed value starts after its kind letter and colon.
                const bool kind = eq + 2 < text.size() && text[eq + 2] == ':';
                const size_t value = from + eq + 1 + (kind ? 2 : 0);
                if (kind && random() % 2 == 0) {
                    bytes[from + eq + 1] = kKinds[random() % (std::size(kKinds) - 1)];
                    what = "kind of value changed, ";
                }
                const char* v = kValues[random() % std::size(kValues)];
                bytes.replace(value, to - value, v);
                what += "value set to \"" + std::string(v) + "\"";
                break;
            }
        }
        if (what.empty() || bytes == good) continue;
        cases.push_back({what + " at " + std::to_string(from), DamageCase::Kind::Bytes, bytes});
    }
    cases.push_back({"a pipe in place of the file", DamageCase::Kind::Pipe, {}});
    cases.push_back({"a device in place of the file", DamageCase::Kind::Device, {}});
    return cases;
}

// Puts the case at path: its bytes, a pipe, or a link to /dev/zero.
inline void PlaceCase(const DamageCase& c, const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    switch (c.kind) {
        case DamageCase::Kind::Bytes:
            std::ofstream(path, std::ios::binary)
                .write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
            break;
        case DamageCase::Kind::Pipe:
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
            break;
        case DamageCase::Kind::Device:
            std::filesystem::create_symlink("/dev/zero", path);
            break;
    }
}

// Answers every prompt as a careful user: Cancel where it can, No to a
// question, OK to a message; every input box and dialog is cancelled.
class CarefulUi : public UserInterface {
  public:
    CarefulUi() : previous_(SetUserInterface(this)) {}
    ~CarefulUi() override { SetUserInterface(previous_); }
    CarefulUi(const CarefulUi&) = delete;
    CarefulUi& operator=(const CarefulUi&) = delete;

    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
        texts.push_back(request.prompt);
        switch (request.buttons & 7) {
            case vbYesNoCancel:
            case vbOKCancel:
            case vbRetryCancel:
                return vbCancel;
            case vbYesNo:
                return vbNo;
            default:
                return vbOK;
        }
    }
    InputBoxAnswer ShowInputBox(const InputBoxRequest&) override { return {"", true}; }
    FileDialogAnswer ShowFileDialog(PromptKind, const FileDialogOptions&) override { return {}; }
    void ProcessPendingEvents() override {}
    void ShowBusyPointer(bool) override {}

    std::vector<std::string> texts;

  private:
    UserInterface* previous_;
};

// The outcome counts of one reader, as the closing table gives them.
struct Tally {
    std::string reader;
    int cases = 0;
    int hangs = 0;         // a case beyond its time bound
    int blowUps = 0;       // a case that grew the process beyond its memory bound
    int silentlyRead = 0;  // read without a word, but not as the whole file reads
    int refused = 0;
    int readWithReport = 0;
    int readWhole = 0;
    // False for a reader of text a person edits, which has no damage to
    // report: whatever it holds is read.
    bool reportsDamage = true;

    ~Tally() {
        std::printf(
            "damage tally | %s | cases %d | crashes 0 | hangs %d | memory blow-ups %d | "
            "damaged files reported as read %s | refused %d | read with a report %d | "
            "read whole %d\n",
            reader.c_str(), cases, hangs, blowUps,
            reportsDamage ? std::to_string(silentlyRead).c_str() : "n/a", refused, readWithReport,
            readWhole);
    }
};

// Peak memory of the process so far, in kilobytes.
inline long PeakMemoryKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

// The most a reader of another program's files may take on any one file, whatever it holds:
// 5 seconds (more under the sanitizers, which slow every read several times over) and 1 GB.
inline constexpr double kMostReadSeconds = kUnderAddressSanitizer ? 40.0 : 5.0;
inline constexpr long kMostReadMemoryKb = 1024L * 1024;

// Times a case and checks it against the bounds: at most `slack` plus
// twenty times the time the whole file took, and the process's peak memory
// no more than `memoryKb` above where the cases started.
class CaseBounds {
  public:
    // The address sanitizer keeps freed memory aside for a while: its
    // quarantine adds to the bound. GCC and Clang tell it differently.
    static constexpr long kDefaultMemoryKb = kUnderAddressSanitizer ? 1024 * 1024 : 256 * 1024;
    CaseBounds(std::chrono::duration<double> whole, long memoryKb = kDefaultMemoryKb)
        : limit_(std::chrono::duration<double>(3.0) + 20 * whole),
          memoryKb_(memoryKb),
          startKb_(PeakMemoryKb()) {}
    template <class F>
    auto Run(Tally& tally, const DamageCase& c, F&& read) {
        const auto start = std::chrono::steady_clock::now();
        auto result = read();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (took > limit_) {
            ++tally.hangs;
            ADD_FAILURE() << c.name << ": took " << took.count() << " s";
        }
        if (PeakMemoryKb() - startKb_ > memoryKb_) {
            ++tally.blowUps;
            ADD_FAILURE() << c.name << ": the process grew to " << PeakMemoryKb() << " kB";
        }
        ++tally.cases;
        return result;
    }

  private:
    std::chrono::duration<double> limit_;
    long memoryKb_;
    long startKb_;
};

}  // namespace damagetest
