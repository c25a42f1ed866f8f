#include "interchange/csvreader.h"

#include <utility>

#include "base/vbstrings.h"

std::vector<CsvRecord> ParseCsv(std::string_view text, char separator) {
    std::vector<CsvRecord> records;
    ForEachCsvRecord(text, separator, [&records](CsvRecord& record) {
        records.push_back(std::move(record));
        return true;
    });
    return records;
}

void ForEachCsvRecord(std::string_view text, char separator,
                      const std::function<bool(CsvRecord& record)>& take) {
    CsvRecord record;
    bool going = true;
    std::string field;
    size_t i = 0;
    const size_t n = text.size();
    bool fieldStarted = false;  // something of the current record was read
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
                field += text[i++];
            }
            fieldStarted = true;
            if (!closed) break;
            continue;
        }
        if (c == separator) {
            endField();
            fieldStarted = true;
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRecord();
            ++i;
            if (c == '\r' && i < n && text[i] == '\n') ++i;
        } else {
            field += c;
            fieldStarted = true;
            ++i;
        }
    }
    if (going && (fieldStarted || !field.empty() || !record.empty())) endRecord();
}

char CsvSeparatorForPath(const std::string& path) {
    const std::string lower = vb::LCase(path);
    const bool txt = lower.find(".txt") != std::string::npos;
    const bool csv = lower.find(".csv") != std::string::npos;
    return txt && !csv ? '\t' : ',';
}
