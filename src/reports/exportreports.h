#pragma once
// The report text export: the ticked reports written one after the other into one
// comma-separated text file that spreadsheets read. The file opens with the production texts and
// the date, holds one block per ticked report in a fixed order (empty line, title, empty line,
// column names, one record per row, the report's notes) and closes with the design file's path.
// Every record ends with carriage return and line feed; texts are quoted with any double quote
// inside doubled, so a reader gets back commas, quotes and line breaks as data. Exporting never
// changes the design.
#include <string>
#include <string_view>
#include <vector>

#include "reports/reportrun.h"

// Builds the records of one export file.
class ExportRecords {
  public:
    // A text item: between double quotes, inner double quotes doubled.
    ExportRecords& Text(std::string_view text);
    // A number item, bare.
    ExportRecords& Number(long long value);
    // Ends the current record.
    void End();
    // A record without items.
    void BlankLine() { End(); }
    // A record of one empty text.
    void EmptyTextLine() { Text({}).End(); }
    // A record of texts.
    void Record(std::initializer_list<std::string_view> texts);
    const std::string& Bytes() const { return bytes_; }

  private:
    std::string bytes_;
    bool itemInRecord_ = false;
};

// The date text of the production header: today in the short date form of the reports.
std::string ExportDateText();

// The whole export file for the ticked reports, as UTF-8 text. dateText stands for today's date.
// The titles of the sections that passed over a failing step go to `incomplete` when given.
std::string BuildReportExport(const ReportChoices& choices, const std::string& dateText,
                              std::vector<std::string>* incomplete = nullptr);

// Writes the export file at path (in the ANSI code page, Windows-1252) through a temporary file
// renamed over the target once complete; a text with characters that code page lacks is written
// only after OK to ConfirmWindows1252Text. A failure says so in a message box and leaves any old
// file whole.
// Returns whether the file was written.
bool ExportReports(const std::string& path, const ReportChoices& choices);

// The Export button: asks for the file name in the save dialog and exports. Cancel does nothing.
void ExportReportCommand(const ReportChoices& choices);
