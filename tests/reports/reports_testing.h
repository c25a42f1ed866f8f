#pragma once
// A fresh program state for the report tests, with the report settings folder in a temporary
// folder of the test's own, a fixed date and the accessory table filled.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/accessorykinds.h"
#include "reports/reportcanvas.h"
#include "reports/reportdefs.h"
#include "reports/reportfurniture.h"
#include "shell/programstate.h"

class ReportsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        folder_ = std::filesystem::temp_directory_path() /
                  ("darvello_reports_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const char* old = std::getenv("XDG_CONFIG_HOME");
        oldConfig_ = old ? old : "";
        hadConfig_ = old != nullptr;
        ::setenv("XDG_CONFIG_HOME", folder_.string().c_str(), 1);
        InitAccessoryTable();
        SetReportDateSource([] { return std::string("12/17/2026"); });
    }
    void TearDown() override {
        if (hadConfig_)
            ::setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(folder_);
        // The clock's date again: a reset leaves what is installed in the reports.
        SetReportDateSource(nullptr);
        ResetProgramState();
    }
    std::filesystem::path folder_;

  private:
    std::string oldConfig_;
    bool hadConfig_ = false;
};

// Sorts every report's column slots by their positions, as the print-report dialog does before
// anything renders.
inline void SortEveryReportsColumns() {
    for (int16_t n = 1; n <= kReportCount; ++n) SortColPos(n);
}

// The report settings as loaded from the settings file, every report's columns sorted.
inline void LoadReportDefsSorted() {
    LoadReportDefs();
    SortEveryReportsColumns();
}

namespace reporttest {
// The kinds of a recorded page's items.
using Kind = RecordedItem::Kind;
}  // namespace reporttest

// One printed line: its texts with their left edges, left to right.
using ReportCells = std::vector<std::pair<std::string, float>>;

// The black texts below a report's column band, line by line, up to the first text `closes`
// accepts.
template <class Closes>
std::vector<ReportCells> LinesBelowTheBandUpTo(const RecordingReportCanvas& canvas, Closes closes) {
    using reporttest::Kind;
    std::vector<ReportCells> lines;
    float y = -1;
    bool inRows = false;
    for (const RecordedItem& item : canvas.Items()) {
        if (item.kind == Kind::Box) inRows = true;
        if (item.kind != Kind::Text || !inRows || item.colour != 0) continue;
        if (closes(item.text)) break;
        if (item.y != y) lines.emplace_back();
        y = item.y;
        lines.back().emplace_back(item.text, item.x);
    }
    for (ReportCells& line : lines)
        std::stable_sort(line.begin(), line.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return lines;
}

// The black texts below a report's column band, line by line, up to its closing note.
inline std::vector<ReportCells> LinesBelowTheBand(const RecordingReportCanvas& canvas) {
    return LinesBelowTheBandUpTo(
        canvas, [](const std::string& text) { return text.rfind("Note:", 0) == 0; });
}

// The black texts below a report's column band, line by line, up to "End of Report".
inline std::vector<ReportCells> LinesUpToTheEnd(const RecordingReportCanvas& canvas) {
    return LinesBelowTheBandUpTo(canvas,
                                 [](const std::string& text) { return text == "End of Report"; });
}
