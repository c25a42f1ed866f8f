#include "platform/cadimport/dxftext.h"

#include <iconv.h>

#include <cctype>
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
    : iconvName_(IconvNameOf(std::move(codePage))) {
    std::string probe;
    if (iconvName_ != "CP1252" && !Convert(iconvName_, "A", probe)) iconvName_ = "CP1252";
}

std::string DxfTextDecoder::Bytes(std::string_view raw) const {
    // Text already in UTF-8 (every file of release 2007 on, and many others) stays as it is;
    // bytes that are not UTF-8 are the code page's.
    if (IsAsciiOnly(raw) || IsWholeUtf8(raw)) return std::string(raw);
    std::string out;
    if (iconvName_ != "CP1252" && Convert(iconvName_, raw, out)) return out;
    return vb::Cp1252ToUtf8(raw);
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

std::string DxfTextDecoder::MText(std::string_view raw) const {
    return ControlCodes(Escapes(Bytes(raw)));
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
