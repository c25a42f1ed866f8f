#pragma once
// Reads a report export file back with Python's csv module (export_records.py): one record per
// line of the file, its fields as any CSV reader gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using ExportRecord = std::vector<std::string>;

inline std::vector<ExportRecord> ReadBackWithPython(const std::filesystem::path& file) {
    const std::filesystem::path out = file.string() + ".records";
    const std::string command = "python3 " + std::string(DARVELLO_SOURCE_DIR) +
                                "/tests/reports/export_records.py " + file.string() + " " +
                                out.string();
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(out, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<ExportRecord> records;
    size_t start = 0;
    for (size_t end = text.find('\x1e'); end != std::string::npos;
         start = end + 1, end = text.find('\x1e', start)) {
        const std::string record = text.substr(start, end - start);
        ExportRecord fields;
        if (record != "\x1d") {
            size_t from = 0;
            for (size_t at = record.find('\x1f'); at != std::string::npos;
                 from = at + 1, at = record.find('\x1f', from))
                fields.push_back(record.substr(from, at - from));
            fields.push_back(record.substr(from));
        }
        records.push_back(fields);
    }
    return records;
}

// The records of the block whose title record is `title`, after its header record `header`, up
// to the first empty record.
inline std::vector<ExportRecord> BlockRows(const std::vector<ExportRecord>& records,
                                           const ExportRecord& title, const ExportRecord& header) {
    std::vector<ExportRecord> rows;
    auto at = std::find(records.begin(), records.end(), title);
    if (at == records.end()) {
        ADD_FAILURE() << "no block " << title.front();
        return rows;
    }
    at = std::find(at, records.end(), header);
    if (at == records.end()) {
        ADD_FAILURE() << "no header in " << title.front();
        return rows;
    }
    for (++at; at != records.end() && !at->empty(); ++at) rows.push_back(*at);
    return rows;
}
