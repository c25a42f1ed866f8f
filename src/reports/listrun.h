#pragma once
// The frame of the equipment lists: the title and column band at the top, one ruled line per
// row with each field under its column, the printer's page break with a continuation line
// ("<title>  Page: <n>") and the band again, and "End of Report".
#include <cstdint>
#include <string>

#include "reports/reportcanvas.h"
#include "reports/schedulecells.h"

class ListRun {
  public:
    // continuation: the title of the continuation line after a page break (the title when empty).
    ListRun(ReportCanvas& canvas, int16_t report, std::string title, std::string continuation = {});

    // The title, an empty line and the band.
    void Open();
    // Before a row: on the printer, a page break when less than reserve twips remain.
    void BeforeRow(float reserveTwips);
    // A field's text at its column, when the column prints.
    void Field(int index, const std::string& text);
    // Ends the row's line and rules it off.
    void EndRow();
    // "End of Report", and on the printer the end of the print job.
    void Close();

  private:
    ReportCanvas& canvas_;
    int16_t report_;
    std::string title_;
    std::string continuation_;
    ScheduleColumns columns_;
    float pageHeight_ = 0;
    float rowTop_ = 0;
};

// Report 7: how many lamps of each lamp type the live instruments' fixture types need.
void PrintLampList(ReportCanvas& canvas);
// Report 8: every fixture type in stock or in use, with its stock, use and rental.
void PrintInventoryList(ReportCanvas& canvas);
// Report 20: every component in stock or used by the live instruments' fixture types.
void PrintComponentList(ReportCanvas& canvas);
