#pragma once
// Report 3, the channel schedule: every circuit of every live instrument and every DMX accessory
// it carries, one line each, in channel order, with a rule above each new channel and the
// channel printed once for its lines.
#include <cstdint>
#include <string>
#include <vector>

class ReportCanvas;
struct Instrument;

// One line of the channel (and group) schedule.
struct ScheduleRow {
    std::string CircuitText;
    std::string DimmerText;  // the dimmer, or the DMX address of an automated fixture or accessory
    std::string ChannelText;
    std::string GroupText;
    std::string UnitText;
    std::string UnitSuffix;  // "-A" to "-L" on a fixture type of several circuits
    std::string TypeText;
    std::string LampText;
    int32_t Watts = 0;
    std::string UniverseText;  // empty while the design has one universe
    std::string ColorText;
    std::string GoboText;
    std::string LocationText;
    std::string PurposeText;
    std::string NotesText;
};

// How the rows are made for the text export rather than the page: an automated fixture's DMX
// range joined by " > " ("101 > 116"), and channels aligned with leading blanks to four places
// ("   5", "  12") as the export writes them.
struct ScheduleRowForm {
    bool exported = false;
};

// The rows of the channel schedule in the instruments' order: a main row per circuit and, after
// each, the rows of the instrument's DMX accessories. suppressNoChannel leaves out rows whose
// channel is blank. Nothing in the design changes.
std::vector<ScheduleRow> FillChannelScheduleRows(bool suppressNoChannel, ScheduleRowForm form = {});
// Orders rows by channel, universe, dimmer, circuit and unit, numbers by their value.
void ChannelSort(std::vector<ScheduleRow>& rows);

void PrintChannelSchedule(ReportCanvas& canvas, bool suppressNoChannel);

// The rows of report 18, the group schedule: as the channel schedule's, with the dimmer and
// DMX texts carrying their bus ("2.45", "2.101-116"), no universe, and accessory rows named by
// their accessory kind under the instrument's unit and location.
std::vector<ScheduleRow> FillGroupScheduleRows(ScheduleRowForm form = {});
// Orders rows by group, channel, bus, dimmer (without its bus), circuit and unit, numbers by
// their value, so that bus 2 never sorts among bus 1.
void GroupSort(std::vector<ScheduleRow>& rows);
// Report 18: the rows grouped by control group, a rule and the group's name opening each group.
void PrintGroupSchedule(ReportCanvas& canvas);
