#pragma once
// The texts of a DXF file as the program's UTF-8: the bytes of a file older than release 2007
// in the code page its header names ($DWGCODEPAGE, Windows-1252 when it names none or one the
// program cannot read; a byte that is no character of the page is kept as a character that
// draws no letter, as Windows reads it, so that no letter takes its place), the
// "\U+XXXX" and "\M+nXXXX" escapes of characters beyond the code page, and the control codes a
// single-line text writes for the signs CAD fonts draw (%%d, %%p, %%c, %%%, %%nnn; %%u and %%o
// switch underline and overline, which a plot text does not keep).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DxfTextDecoder {
  public:
    // `codePage`: the header's $DWGCODEPAGE ("ANSI_1252", "ANSI_1253", "DOS850", ...); empty
    // for Windows-1252.
    explicit DxfTextDecoder(std::string codePage = {});

    // A name (of a layer, block or style): its bytes and escapes.
    std::string Name(std::string_view raw) const;
    // A single-line text (TEXT): its bytes, escapes and control codes; "^J" breaks the line.
    std::string Text(std::string_view raw) const;
    // The characters of a multi-line text (MTEXT) before its formatting codes are read: bytes
    // and escapes; the control codes too, and "^J" breaks the line there as well.
    std::string MText(std::string_view raw) const;

    const std::string& CodePage() const { return iconvName_; }
    // Whether the header's code page is one the program reads (no code page is Windows-1252).
    bool KnowsCodePage() const { return known_; }
    // "" when the header names a code page the program reads and every byte of the texts decoded
    // so far is a character of it; otherwise the sentences for the import's message that say
    // what was not: a code page the program cannot read (its texts read as Windows-1252), and
    // how many bytes were no character of the page.
    std::string Notes() const;

  private:
    std::string Bytes(std::string_view raw) const;
    std::string Escapes(std::string_view text) const;
    std::string ControlCodes(std::string_view text) const;

    std::string declared_;   // the header's name of the page, as written
    std::string iconvName_;  // "CP1252", "CP1253", ...
    bool known_ = true;
    // Bytes of the texts decoded so far that were no character of the page.
    mutable int64_t undefinedBytes_ = 0;
};

// The line break texts get where a DXF text breaks its line.
inline constexpr const char* kDxfLineBreak = "\n";
// The distance from one line of a text to the next, over the text's height.
inline constexpr double kDxfLineSpacing = 5.0 / 3.0;

// The lines of a text, split at its line breaks (one line for a text without any).
std::vector<std::string> DxfTextLines(std::string_view text);
