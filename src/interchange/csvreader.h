#pragma once
// A reader of comma- or tab-separated text as spreadsheets and paperwork
// programs write it: a field that begins with a double quote runs to its
// closing quote, keeps the separators and line breaks inside it, and a doubled
// quote inside stands for one; a quote inside a field that does not begin with
// one (an inch mark: 6" Fresnel) is an ordinary character. Records end at CR,
// CR LF or LF outside quotes. A quote that is never closed would take the rest of
// the text into its field, so the reader stops there and says on which line it opened.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using CsvRecord = std::vector<std::string>;

// A record keeps its first 256 fields (the importers read 33); the rest are read past, so that
// a line of millions of separators costs no memory.
inline constexpr size_t kCsvMostFields = 256;

// How a reading of the text ended.
struct CsvReadEnd {
    // The line (counted from 1, a CR LF being one line break) on which a quoted field opens that
    // no quote closes; 0 when none does. The record holding that field is not handed over, nor
    // anything after it: the records before it are all the text gives.
    size_t unclosedQuoteLine = 0;
};

// Every record of the text, in order; an empty line gives a record of one
// empty field, and a text ending with a line break has no empty last record.
// A quote that is never closed ends the records there; `end`, when given, says
// where it opened.
std::vector<CsvRecord> ParseCsv(std::string_view text, char separator, CsvReadEnd* end = nullptr);
// The same records handed to `take` one at a time as they are read, so that a
// long text is never held twice; reading stops when `take` returns false.
[[nodiscard]] CsvReadEnd ForEachCsvRecord(std::string_view text, char separator,
                                          const std::function<bool(CsvRecord& record)>& take);
// The refusal of a text whose quote on `line` is never closed; `what` names the text ("the
// fixture list").
std::string UnclosedCsvQuoteText(size_t line, const std::string& what);

// The separator of an import file: a tab when the path holds ".txt" and not
// ".csv" (letter case ignored), otherwise a comma.
char CsvSeparatorForPath(const std::string& path);
