#include "interchange/importtext.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "base/cp1252.h"
#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"

ImportFileError ReadImportFile(const std::string& path, std::string& bytes, size_t limit) {
    bytes.clear();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return ImportFileError::Missing;
    if (!S_ISREG(info.st_mode)) return ImportFileError::NotAFile;
    if (static_cast<uint64_t>(info.st_size) > limit) return ImportFileError::TooLarge;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ImportFileError::Unreadable;
    bytes.resize(static_cast<size_t>(info.st_size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<size_t>(in.gcount()) != bytes.size()) {
        bytes.clear();
        return ImportFileError::Unreadable;
    }
    // A file that grew while it was read is read only as far as its size said; one more byte
    // means it is still being written, and half a file is never taken as a whole one.
    if (in.peek() != std::char_traits<char>::eof()) {
        bytes.clear();
        return ImportFileError::Unreadable;
    }
    return ImportFileError::None;
}

std::optional<size_t> FirstNonTextByte(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return i;
    }
    return std::nullopt;
}

ImportFileError ReadImportTextFile(const std::string& path, std::string& bytes, size_t limit) {
    const ImportFileError error = ReadImportFile(path, bytes, limit);
    if (error != ImportFileError::None) return error;
    if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
    if (FirstNonTextByte(bytes)) {
        bytes.clear();
        bytes.shrink_to_fit();
        return ImportFileError::NotText;
    }
    return ImportFileError::None;
}

std::string ImportFileErrorText(ImportFileError error, const std::string& path) {
    switch (error) {
        case ImportFileError::None:
            return {};
        case ImportFileError::Missing:
            return "File does not exist: " + path;
        case ImportFileError::NotAFile:
            return path + " is not a file.";
        case ImportFileError::TooLarge:
            return path +
                   " is larger than a file to import may be, so nothing was imported. Split it "
                   "into smaller files and import each.";
        case ImportFileError::NotText:
            return path +
                   " is not a text file: it holds control characters that no file saved as "
                   "text holds. Nothing was imported. Choose the file that was saved as text.";
        case ImportFileError::Unreadable:
            break;
    }
    return path + " could not be read.";
}

bool IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        size_t extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= bytes.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(bytes[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

std::string DecodeImportText(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        return std::string(bytes);
    }
    return vb::Cp1252ToUtf8(bytes);
}

std::vector<std::string_view> TextLineViews(std::string_view text,
                                            bool (*standsAlone)(std::string_view piece),
                                            bool (*startsLine)(std::string_view piece)) {
    std::vector<std::string_view> lines;
    const bool crLines = text.find('\r') != std::string_view::npos;
    // A line ended by a carriage return that holds a lone line feed: its pieces are lines of
    // their own when one of them is a line that is never part of a value; otherwise each piece
    // that starts a line begins one, and the others stay in the line before them.
    const auto take = [&](std::string_view line) {
        if (crLines && line.find('\n') != std::string_view::npos) {
            bool joined = false;
            for (size_t start = 0; start <= line.size() && !joined;) {
                const size_t end = std::min(line.find('\n', start), line.size());
                joined = standsAlone(line.substr(start, end - start));
                start = end + 1;
            }
            if (joined || startsLine) {
                size_t begins = 0;
                size_t start = 0;
                for (size_t end; (end = line.find('\n', start)) != std::string_view::npos;) {
                    start = end + 1;
                    const size_t next = std::min(line.find('\n', start), line.size());
                    if (joined || startsLine(line.substr(start, next - start))) {
                        lines.push_back(line.substr(begins, end - begins));
                        begins = start;
                    }
                }
                lines.push_back(line.substr(begins));
                return;
            }
        }
        lines.push_back(line);
    };
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (crLines ? c == '\r' : c == '\n') {
            take(text.substr(start, i - start));
            ++i;
            if (crLines && i < text.size() && text[i] == '\n') ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) take(text.substr(start));
    return lines;
}

namespace {

// The names of the equipment exchange file's blocks and sub-blocks, whose tags stand on lines of
// their own (a picture's tags share its lines of text, so they are not among them).
constexpr std::string_view kExchangeBlockNames[] = {
    "BRAND",
    "FIXTURE_TYPES",
    "FIXTURE",
    "BULB",
    "FILTER",
    "GEL",
    "GOBO",
    "NOTES",
    "ALT_NAME",
    "SYMBOL_DARVELLO",
    "SYMBOL_DXF",
    "SYMBOL_DWG",
    "PROPERTY_MECHANICAL",
    "PROPERTY_ELECTRICAL",
    "PROPERTY_PHOTOMETRICS",
    "PROPERTY_ACCESSORIES",
    "ATTRIBUTE",
    "ATT_DIMMER",
    "ATT_MOVEMENT",
    "ATT_POSITION",
    "ATT_STATIC_COLOUR",
    "ATT_DYNAMIC_COLOUR",
    "ATT_COLOUR_CONTROL",
    "ATT_STATIC_IMAGE",
    "ATT_STATIC_SELECTION",
    "ATT_MISCELLANEOUS",
};

bool IsExchangeBlockTag(std::string_view piece) {
    const size_t first = piece.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    const std::string tag =
        vb::UCase(piece.substr(first, piece.find_last_not_of(" \t") - first + 1));
    if (tag.size() < 3 || tag.front() != '<' || tag.back() != '>') return false;
    std::string_view name = std::string_view(tag).substr(1, tag.size() - 2);
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    return std::find(std::begin(kExchangeBlockNames), std::end(kExchangeBlockNames), name) !=
           std::end(kExchangeBlockNames);
}

}  // namespace

std::vector<std::string> SplitTextLines(std::string_view text) {
    const std::vector<std::string_view> views = TextLineViews(text, IsExchangeBlockTag);
    return std::vector<std::string>(views.begin(), views.end());
}

std::string ImportCountText(int64_t added, const std::string& noun, int64_t refusedRows,
                            const std::string& refusedNoun) {
    const auto count = [](int64_t n, const std::string& what) {
        return (n == 0 ? std::string("no") : std::to_string(n)) + " " + what + (n == 1 ? "" : "s") +
               (n == 1 ? " was" : " were");
    };
    std::string text =
        count(added, noun) + " added; " + count(refusedRows, refusedNoun) + " refused.";
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

namespace {

// The infinity of a number too large for a Double, of the sign written before it: the range
// check of every field refuses it, as the overflow it is, where a 0 in its place would pass.
double BeyondDouble(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    const bool negative = first != std::string_view::npos && text[first] == '-';
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
}

}  // namespace

double LeadingValue(std::string_view text) {
    double value = 0.0;
    if (!ResumeNextStep([&] { value = vb::Val(text); })) return BeyondDouble(text);
    return value;
}

std::optional<double> WholeNumber(std::string_view text) {
    double value = 0.0;
    if (ResumeNextStep([&] { value = vb::CDbl(text); })) return value;
    // The conversion fails on a number too large as soon as it meets it, before it looks at the
    // rest of the text: the same text with every digit 0, which is never too large, says whether
    // the whole of it has the form of a number.
    std::string zeroed(text);
    for (char& c : zeroed)
        if (c >= '1' && c <= '9') c = '0';
    if (!vb::IsNumeric(zeroed)) return std::nullopt;
    return BeyondDouble(text);
}

std::optional<int16_t> ToInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> ToInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(r);
}

std::optional<float> ToSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

std::string SingleText(float value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0.0f) return "0";
    char buffer[48];
    const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, shortest.ptr);
}

double GeometryLeadingValue(std::string_view text) {
    std::string t = vb::LCase(vb::Trim(text));
    const bool negative = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.erase(0, 1);
    if (t.rfind("nan", 0) == 0) return std::numeric_limits<double>::quiet_NaN();
    if (t.rfind("inf", 0) == 0)
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    return LeadingValue(text);
}
