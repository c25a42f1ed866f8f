#include "interchange/csvreader.h"

#include <utility>

#include "base/vbstrings.h"

std::vector<CsvRecord> ParseCsv(std::string_view text, char separator, CsvReadEnd* end) {
    std::vector<CsvRecord> records;
    const CsvReadEnd read = ForEachCsvRecord(text, separator, [&records](CsvRecord& record) {
        records.push_back(std::move(record));
        return true;
    });
    if (end) *end = read;
    return records;
}

CsvReadEnd ForEachCsvRecord(std::string_view text, char separator,
                            const std::function<bool(CsvRecord& record)>& take) {
    CsvRecord record;
    bool going = true;
    std::string field;
    size_t i = 0;
    const size_t n = text.size();
    size_t line = 1;            // the line of text[i]
    bool fieldStarted = false;  // something of the current record was read
    // A line break at text[at]: CR LF counts once, at its CR.
    const auto breaksLine = [&](size_t at) {
        return text[at] == '\r' || (text[at] == '\n' && (at == 0 || text[at - 1] != '\r'));
    };
    const auto endField = [&] {
        if (record.size() < kCsvMostFields) record.push_back(std::move(field));
        field.clear();
    };
    const auto endRecord = [&] {
        endField();
        going = take(record);
        record.clear();
        fieldStarted = false;
    };
    while (i < n && going) {
        const char c = text[i];
        if (c == '"' && field.empty()) {
            // A quoted field: up to the closing quote, then anything up to the separator.
            const size_t opening = line;
            bool closed = false;
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (breaksLine(i)) ++line;
                field += text[i++];
            }
            // Without its closing quote the field would hold every line after it: the text
            // is not one whose records can be told apart from there on.
            if (!closed) return {opening};
            fieldStarted = true;
            continue;
        }
        if (c == separator) {
            endField();
            fieldStarted = true;
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRecord();
            ++line;
            ++i;
            if (c == '\r' && i < n && text[i] == '\n') ++i;
        } else {
            field += c;
            fieldStarted = true;
            ++i;
        }
    }
    if (going && (fieldStarted || !field.empty() || !record.empty())) endRecord();
    return {};
}

std::string UnclosedCsvQuoteText(size_t line, const std::string& what) {
    return "The quote that opens a field on line " + std::to_string(line) + " of " + what +
           " is never closed, so every line after it would be read into that one field. "
           "Nothing was imported. Close the quote, or remove it, and import the file again.";
}

char CsvSeparatorForPath(const std::string& path) {
    const std::string lower = vb::LCase(path);
    const bool txt = lower.find(".txt") != std::string::npos;
    const bool csv = lower.find(".csv") != std::string::npos;
    return txt && !csv ? '\t' : ',';
}
