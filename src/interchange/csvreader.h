#pragma once
// A reader of comma- or tab-separated text as spreadsheets and paperwork
// programs write it: a field that begins with a double quote runs to its
// closing quote, keeps the separators and line breaks inside it, and a doubled
// quote inside stands for one; a quote inside a field that does not begin with
// one (an inch mark: 6" Fresnel) is an ordinary character. Records end at CR,
// CR LF or LF outside quotes. A quote never closed takes the rest of the text.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using CsvRecord = std::vector<std::string>;

// A record keeps its first 256 fields (the importers read 33); the rest are read past, so that
// a line of millions of separators costs no memory.
inline constexpr size_t kCsvMostFields = 256;

// Every record of the text, in order; an empty line gives a record of one
// empty field, and a text ending with a line break has no empty last record.
std::vector<CsvRecord> ParseCsv(std::string_view text, char separator);
// The same records handed to `take` one at a time as they are read, so that a
// long text is never held twice; reading stops when `take` returns false.
void ForEachCsvRecord(std::string_view text, char separator,
                      const std::function<bool(CsvRecord& record)>& take);

// The separator of an import file: a tab when the path holds ".txt" and not
// ".csv" (letter case ignored), otherwise a comma.
char CsvSeparatorForPath(const std::string& path);
