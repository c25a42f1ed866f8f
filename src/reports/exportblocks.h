#pragma once
// The blocks of the report text export. Each appends one report to the records of the export
// file in the frame every block shares (empty line, title, empty line, column names, one record
// per row, the report's closing lines) and reads the design without changing it.
#include <cstdint>
#include <string_view>

#include "reports/exportreports.h"

// The opening of a block: an empty line, the title, an empty line.
void ExportOpenBlock(ExportRecords& out, std::string_view title);
// The legend of the accessory codes that closes the three instrument schedules.
void ExportAccessoryLegend(ExportRecords& out);

// One record per live instrument, grouped by lighting position.
void ExportInstSchedule(ExportRecords& out);
// One record per circuit of each live instrument, grouped by lighting position.
void ExportAltInstSchedule(ExportRecords& out);
// One record per live instrument with its focus, grouped by lighting position.
void ExportFocusSchedule(ExportRecords& out);

// The patched circuits of each dimmer with their load, each dimmer's total and its test
// against the dimmer's capacity.
void ExportDimmerLoad(ExportRecords& out);
// The GEL cut list: 0 summary, 1 by instrument type, 2 by lighting position.
void ExportGelList(ExportRecords& out, int16_t choice);
// The gobos the conventional instruments carry: one record per gobo text and gobo size.
void ExportPatternList(ExportRecords& out);
void ExportLampList(ExportRecords& out);
void ExportInventoryList(ExportRecords& out);
void ExportComponentList(ExportRecords& out);
void ExportGroupSummary(ExportRecords& out);
void ExportChannelDimmerPatch(ExportRecords& out);
void ExportDimmerCircuitPatch(ExportRecords& out);
void ExportDimmerChannelPatch(ExportRecords& out);
void ExportDmxAccessorySchedule(ExportRecords& out);
void ExportControlSummary(ExportRecords& out);
void ExportAccessorySchedule(ExportRecords& out);
// The live symbols of the graphic symbol library in library order.
void ExportSymbolListing(ExportRecords& out);
