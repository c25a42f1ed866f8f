#pragma once
// Reading the text files other programs give us (fixture lists, paperwork
// exports, equipment exchange files): the whole file into memory with a size
// limit, its bytes decoded as UTF-8 when they are valid UTF-8 and as
// Windows-1252 otherwise, cut into lines, and the number conversions every
// importer shares.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/texthelpers.h"

// Largest file an importer reads: 64 MB.
inline constexpr size_t kImportFileLimit = size_t{64} << 20;

enum class ImportFileError { None, Missing, NotAFile, TooLarge, Unreadable, NotText };

// Reads the whole file at path into bytes. A missing file, a folder or device,
// a file above the limit and a read that fails part-way give their error and
// leave bytes empty.
ImportFileError ReadImportFile(const std::string& path, std::string& bytes,
                               size_t limit = kImportFileLimit);
// The same for a file that must be text: a file that holds a NUL or any other
// control byte besides tab, carriage return and line feed (a program, a picture,
// a spreadsheet's own format) gives NotText and leaves bytes empty. A final
// end-of-file mark (Ctrl+Z) of an old DOS file is dropped.
ImportFileError ReadImportTextFile(const std::string& path, std::string& bytes,
                                   size_t limit = kImportFileLimit);
// Where the first byte that plain text does not hold lies, or none.
std::optional<size_t> FirstNonTextByte(std::string_view bytes);
// A short English description of a read failure that names the file.
std::string ImportFileErrorText(ImportFileError error, const std::string& path);

bool IsValidUtf8(std::string_view bytes);
// UTF-8 text of a file's bytes: valid UTF-8 stays as it is (a leading byte
// order mark dropped), anything else is read as Windows-1252.
std::string DecodeImportText(std::string_view bytes);

// The lines of a text. In a text that holds a carriage return a line ends at
// a carriage return, with or without a line feed after it, and a lone line
// feed stays inside its line (the writers keep a value's line breaks so);
// in a text without one a line ends at a line feed. A text that ends with a
// line break has no empty last line.
// Where lines that end in a lone line feed stand among lines that end in CR LF
// (a file edited or joined on another system), one such line holds several
// lines of the file: `standsAlone` tells a line that the writers only ever
// write on a line of its own (a block's tag), and a line one of whose
// line-feed pieces is such a line is cut at every lone line feed it holds.
// In a line without such a piece, `startsLine` (when given) tells a piece that
// begins a line of its own (a field's key line): the lone line feed before it
// ends a line, and the other pieces stay in the value before them.
std::vector<std::string_view> TextLineViews(std::string_view text,
                                            bool (*standsAlone)(std::string_view piece),
                                            bool (*startsLine)(std::string_view piece) = nullptr);
// The lines of an equipment exchange file: TextLineViews with its block tags
// (`<FIXTURE>`, `</NOTES>`, ... in any letter case, blanks around them
// allowed) as the lines that stand alone.
std::vector<std::string> SplitTextLines(std::string_view text);

// The closing line of an import: "3 fixture types were added; 2 rows were
// refused." (singular for 1, "no" for 0), `noun` the singular of what was added.
std::string ImportCountText(int64_t added, const std::string& noun, int64_t refusedRows,
                            const std::string& refusedNoun = "row");

// The leading number of a text (blanks skipped, "." the decimal point,
// "&H"/"&O" numbers); 0 when there is none. A number beyond a Double (1e400)
// gives an infinity of its sign, which no field's range holds, so that it is
// refused as too large rather than taken as 0.
double LeadingValue(std::string_view text);
// The number of a coordinate or size read from a file: "nan", "inf" or "infinity" (signed, in
// any case), as other programs write a number that is not finite, give that number, which the
// drawing's check refuses; any other text its LeadingValue.
double GeometryLeadingValue(std::string_view text);
// The whole text as a number (blanks around it allowed); none when it is
// not a number as a whole, the empty text included. A number beyond a Double
// gives an infinity of its sign, as LeadingValue does.
std::optional<double> WholeNumber(std::string_view text);
// Rounded to the nearest whole number, halves to even, when it fits.
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);
// Rounded to single precision when it fits.
std::optional<float> ToSingle(double value);

// The shortest decimal text that reads back as the same Single, "." as the
// decimal point whatever the locale: 12.5 gives "12.5", 50 "50".
std::string SingleText(float value);
