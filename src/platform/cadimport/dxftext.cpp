#include "platform/cadimport/dxftext.h"

#include <iconv.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "base/cp1252.h"

namespace {

bool IsAsciiOnly(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

bool IsWholeUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = vb::DecodeUtf8(text, i);
        if (c == vb::kReplacementChar && !(i - at == 3 && text.substr(at, 3) == "\xEF\xBF\xBD"))
            return false;
    }
    return true;
}

// The iconv name of a $DWGCODEPAGE value.
std::string IconvNameOf(std::string page) {
    for (char& c : page) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto numbered = [&page](std::string_view prefix) -> std::string {
        if (page.rfind(prefix, 0) != 0) return {};
        const std::string digits = page.substr(prefix.size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
            return {};
        return digits;
    };
    if (page.empty()) return "CP1252";
    if (const std::string n = numbered("ANSI_"); !n.empty()) return "CP" + n;
    if (const std::string n = numbered("DOS"); !n.empty()) return "CP" + n;
    if (const std::string n = numbered("ISO8859-"); !n.empty()) return "ISO-8859-" + n;
    if (page == "UTF8" || page == "UTF-8") return "UTF-8";
    if (page == "KSC5601") return "CP949";
    if (page == "GB2312") return "CP936";
    return page;  // BIG5, JOHAB, MACINTOSH
}

// Converts bytes of an iconv code page to UTF-8; false when iconv knows no such page or the
// bytes are not of it.
bool Convert(const std::string& from, std::string_view bytes, std::string& out) {
    iconv_t cd = iconv_open("UTF-8", from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string in(bytes);
    out.assign(in.size() * 4 + 8, '\0');
    char* inp = in.data();
    size_t inLeft = in.size();
    char* outp = out.data();
    size_t outLeft = out.size();
    const size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1) || inLeft != 0) return false;
    out.resize(out.size() - outLeft);
    return true;
}

// The bytes of a single-byte Windows code page that the page leaves undefined above the C1
// controls, and the private-use characters (Windows' end-user-defined ones) that Windows reads
// them as, in order from `first`.
struct UndefinedBytesOfPage {
    const char* page;
    const char* bytes;
    char32_t first;
};
constexpr UndefinedBytesOfPage kPrivateUseBytes[] = {
    {"CP874", "\xDB\xDC\xDD\xDE\xFC\xFD\xFE\xFF", 0xF8C1},
    {"CP1253", "\xAA\xD2\xFF", 0xF8F9},
    {"CP1255", "\xD9\xDA\xDB\xDC\xDD\xDE\xDF\xFB\xFC\xFF", 0xF88D},
    {"CP1257", "\xA1\xA5", 0xF8FC},
};

// The character of a byte that Windows reads and iconv does not (Windows-1255's 0xCA, a Hebrew
// point), else 0.
char32_t WindowsOnlyCharacter(const std::string& page, unsigned char byte) {
    return page == "CP1255" && byte == 0xCA ? 0x05BA : 0;
}

// The character a byte that is no character of the code page becomes, so that it is kept apart
// from every letter and the bytes after it are read as they are: Windows reads a byte of 0x80
// to 0x9F as the control character of its number (as the Windows-1252 texts do) and the few
// higher bytes its pages leave undefined as private-use characters. Any other byte, such as one
// that starts no character of a multi-byte page, is the replacement character.
char32_t UndefinedByteCharacter(const std::string& page, unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return byte;
    for (const UndefinedBytesOfPage& known : kPrivateUseBytes) {
        if (page != known.page) continue;
        const std::string_view bytes(known.bytes);
        const size_t at = bytes.find(static_cast<char>(byte));
        if (at != std::string_view::npos) return known.first + static_cast<char32_t>(at);
    }
    return vb::kReplacementChar;
}

// The bytes of an iconv code page in UTF-8, every byte that is no character of the page kept as
// UndefinedByteCharacter says and counted in `undefined`. False only when iconv knows no such
// page.
bool DecodeInPage(const std::string& page, std::string_view bytes, std::string& out,
                  int64_t& undefined) {
    iconv_t cd = iconv_open("UTF-8", page.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string in(bytes);
    char* inp = in.data();
    size_t inLeft = in.size();
    out.clear();
    out.reserve(in.size() * 2);
    char chunk[1024];
    // Some pages (Windows-1255, 1258) hold a letter back until they see whether a point follows
    // it: it is written out before a byte that is none of the page and at the end.
    const auto flush = [&] {
        char* outp = chunk;
        size_t outLeft = sizeof chunk;
        iconv(cd, nullptr, nullptr, &outp, &outLeft);
        out.append(chunk, static_cast<size_t>(outp - chunk));
    };
    while (inLeft > 0) {
        char* outp = chunk;
        size_t outLeft = sizeof chunk;
        const size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
        const int error = errno;
        out.append(chunk, static_cast<size_t>(outp - chunk));
        if (done != static_cast<size_t>(-1) || inLeft == 0) break;
        if (error == E2BIG) continue;
        // The byte at inp is no character of the page (or begins one the text cuts short).
        flush();
        const auto byte = static_cast<unsigned char>(*inp);
        if (const char32_t windows = WindowsOnlyCharacter(page, byte)) {
            vb::AppendUtf8(out, windows);
        } else {
            vb::AppendUtf8(out, UndefinedByteCharacter(page, byte));
            ++undefined;
        }
        ++inp;
        --inLeft;
    }
    flush();
    iconv_close(cd);
    return true;
}

// The bytes Windows-1252 leaves undefined (read as the control characters of their numbers).
bool UndefinedIn1252(unsigned char byte) {
    const char32_t c = vb::Cp1252ToCodePoint(byte);
    return c >= 0x80 && c <= 0x9F;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The number of `count` hex digits at `at`, or -1.
long HexAt(std::string_view text, size_t at, size_t count) {
    if (at + count > text.size()) return -1;
    long v = 0;
    for (size_t i = 0; i < count; ++i) {
        const int d = HexValue(text[at + i]);
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

// The code page of a "\M+n" escape's n.
const char* MultiBytePage(char n) {
    switch (n) {
        case '1':
            return "CP932";
        case '2':
            return "CP950";
        case '3':
            return "CP949";
        case '4':
            return "JOHAB";
        case '5':
            return "CP936";
        default:
            return nullptr;
    }
}

}  // namespace

DxfTextDecoder::DxfTextDecoder(std::string codePage)
    : declared_(codePage), iconvName_(IconvNameOf(std::move(codePage))) {
    std::string probe;
    if (iconvName_ != "CP1252" && !Convert(iconvName_, "A", probe)) {
        iconvName_ = "CP1252";
        known_ = false;
    }
}

std::string DxfTextDecoder::Bytes(std::string_view raw) const {
    // Text already in UTF-8 (every file of release 2007 on, and many others) stays as it is;
    // bytes that are not UTF-8 are the code page's.
    if (IsAsciiOnly(raw) || IsWholeUtf8(raw)) return std::string(raw);
    std::string out;
    if (iconvName_ != "CP1252" && DecodeInPage(iconvName_, raw, out, undefinedBytes_)) return out;
    for (const unsigned char c : raw) undefinedBytes_ += UndefinedIn1252(c);
    return vb::Cp1252ToUtf8(raw);
}

std::string DxfTextDecoder::Notes() const {
    std::string notes;
    if (!known_)
        notes = "The drawing names the code page \"" + declared_ +
                "\", which this program cannot read: its texts were read as Windows-1252 "
                "(Western European), so letters beyond A to Z may be wrong. Check the texts, or "
                "save the drawing in a newer DXF version (2007 or later) and import it again.";
    if (undefinedBytes_ > 0) {
        if (!notes.empty()) notes += ' ';
        const std::string page = known_ && !declared_.empty() ? declared_ : "Windows-1252";
        notes += std::to_string(undefinedBytes_) +
                 (undefinedBytes_ == 1 ? " byte of the drawing's texts is"
                                       : " bytes of the drawing's texts are") +
                 " no character of its code page " + page +
                 ": each was kept as a character that draws no letter. Check the texts after the "
                 "import.";
    }
    return notes;
}

std::string DxfTextDecoder::Escapes(std::string_view text) const {
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 2 < text.size() && text[i + 2] == '+') {
            const char kind =
                static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
            if (kind == 'U') {
                const long cp = HexAt(text, i + 3, 4);
                if (cp > 0 && !(cp >= 0xD800 && cp <= 0xDFFF)) {
                    vb::AppendUtf8(out, static_cast<char32_t>(cp));
                    i += 6;
                    continue;
                }
            } else if (kind == 'M' && i + 3 < text.size()) {
                const char* page = MultiBytePage(text[i + 3]);
                const long code = HexAt(text, i + 4, 4);
                std::string decoded;
                if (page && code > 0 &&
                    Convert(
                        page,
                        std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)},
                        decoded)) {
                    out += decoded;
                    i += 7;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

std::string DxfTextDecoder::ControlCodes(std::string_view text) const {
    if (text.find("%%") == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 2 >= text.size() || text[i + 1] != '%') {
            out += text[i];
            continue;
        }
        const char code = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 2])));
        switch (code) {
            case 'd':
                out += "\u00B0";  // degree sign
                break;
            case 'p':
                out += "\u00B1";  // plus-minus sign
                break;
            case 'c':
                out += "\u2300";  // diameter sign
                break;
            case '%':
                out += '%';
                break;
            case 'u':
            case 'o':
                break;  // underline and overline switched: the plot text keeps neither
            default: {
                // %%nnn: the character of that number.
                const bool number = i + 4 < text.size() &&
                                    std::isdigit(static_cast<unsigned char>(text[i + 2])) &&
                                    std::isdigit(static_cast<unsigned char>(text[i + 3])) &&
                                    std::isdigit(static_cast<unsigned char>(text[i + 4]));
                const int n = number ? std::atoi(std::string(text.substr(i + 2, 3)).c_str()) : 0;
                if (number && n > 0 && n < 256) {
                    out += Bytes(std::string(1, static_cast<char>(n)));
                    i += 4;
                } else {
                    out += text[i];  // not a code: the sign stays
                }
                continue;
            }
        }
        i += 2;
    }
    return out;
}

std::string DxfTextDecoder::Name(std::string_view raw) const {
    if (IsAsciiOnly(raw) && raw.find('\\') == std::string_view::npos) return std::string(raw);
    return Escapes(Bytes(raw));
}

std::string DxfTextDecoder::Text(std::string_view raw) const {
    std::string text = ControlCodes(Escapes(Bytes(raw)));
    for (size_t at = text.find("^J"); at != std::string::npos; at = text.find("^J", at)) {
        text.replace(at, 2, kDxfLineBreak);
        at += 1;
    }
    return text;
}

// Its characters read as a single-line text's: its formatting codes are read after them.
std::string DxfTextDecoder::MText(std::string_view raw) const {
    return Text(raw);
}

std::vector<std::string> DxfTextLines(std::string_view text) {
    std::vector<std::string> lines;
    const std::string_view brk(kDxfLineBreak);
    for (size_t at = 0;;) {
        const size_t end = text.find(brk, at);
        lines.emplace_back(text.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) return lines;
        at = end + brk.size();
    }
}
