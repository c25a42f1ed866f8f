#pragma once
// The frame of the equipment lists: the title and column band at the top, one ruled line per
// row with each field under its column, the printer's page break with a continuation line
// ("<title>  Page: <n>") and the band again, and "End of Report".
#include <cstdint>
#include <string>
#include <vector>

#include "reports/reportcanvas.h"
#include "reports/schedulecells.h"

class ListRun {
  public:
    // The top of a continued page: the equipment lists' "<title>  Page: <n>" line; the DMX
    // schedules' "Page<n>" line followed by the title (the accessory schedule with one more
    // empty line at the top and before the band); "<title>  Page <n>" at the page's left
    // edge right above the band (the accessory schedule and the group summary); or an empty
    // line, "Page <n>", an empty line, the band and an empty line (the gobo list).
    enum class Continuation {
        EquipmentList,
        DmxAccessory,
        MovingFixture,
        TitleAndPage,
        PageAndBand
    };

    // continuation: the title of the continuation line after a page break (the title when empty).
    ListRun(ReportCanvas& canvas, int16_t report, std::string title, std::string continuation = {});

    // The title, an empty line and the band.
    void Open();
    // Before a row: on the printer, a page break when less than reserve twips remain.
    void BeforeRow(float reserveTwips);
    // A field's text at its column, when the column prints, inside the column (PrintCell).
    void Field(int index, const std::string& text, CellKind kind);
    // Ends the row's line and rules it off.
    void EndRow();
    // Ends a row that reaches down to y (a picture) one line below y and rules it off.
    void EndRowBelow(float y);
    // The top of the row being printed, and the report's columns.
    float RowTop() const { return rowTop_; }
    const ScheduleColumns& Columns() const { return columns_; }
    // Ends the row's line without a rule; a rule at the current line.
    void EndLine();
    void Rule();
    // "End of Report", after a note when noteId is given; on the printer the end of the job.
    void Close(int32_t noteId = 0);
    void SetContinuation(Continuation style) { style_ = style; }

  private:
    ReportCanvas& canvas_;
    int16_t report_;
    std::string title_;
    std::string continuation_;
    ScheduleColumns columns_;
    float pageHeight_ = 0;
    float rowTop_ = 0;
    Continuation style_ = Continuation::EquipmentList;
    void DmxContinuation();
};

// The rows the equipment lists share with the text export. Each reads the design only.

// A lamp type the live instruments need, with how many (rows for a count of 1 or more, in the
// lamp library's order).
struct LampUse {
    int32_t lamp = 0;
    int64_t count = 0;
};
std::vector<LampUse> LampUseRows();

// A live fixture type in stock or in use, with its live instruments. libraryOrder keeps the
// library's order; otherwise by kind, type, maker and model.
struct TypeUse {
    int32_t type = 0;
    int64_t used = 0;
};
std::vector<TypeUse> InventoryRows(bool libraryOrder);

// A live component in stock or used by the live instruments' fixture types (each live link
// counts once per live instrument of its type), in the inventory's order. A link names its
// component by the component's ID on the printed list and by its place in the inventory in the
// text export (ComponentMatch::Position).
struct ComponentUse {
    int32_t component = 0;
    int64_t used = 0;
};
enum class ComponentMatch { Id, Position };
std::vector<ComponentUse> ComponentRows(ComponentMatch match = ComponentMatch::Id);

// How many accessories of one name the live instruments of one type carry (one per code
// character, a code twice counts twice), by accessory name and then type; texts trimmed, the
// notes those of the type of the group's last instrument.
struct AccessoryScheduleLine {
    int64_t count = 0;
    std::string name, type, notes;
};
std::vector<AccessoryScheduleLine> AccessoryScheduleLines();

// A grouped circuit: the group's name as the design holds it, the channel, the circuit's purpose
// and the instrument's notes (trimmed); one per channel and group of an instrument, by group
// name and then channel.
struct GroupSummaryRow {
    std::string group, channel, purpose, note;
};
std::vector<GroupSummaryRow> GroupSummaryRows();

// The instruments of the DMX accessory schedule (indexes, deleted ones included): by the name of
// their lighting position, then their unit number.
std::vector<int32_t> DmxAccessoryOrder();
// The instruments in the order of the moving fixture schedule: by lighting position, then DMX bus,
// then start address, buses as numbers. Deleted and conventional units are included.
std::vector<int32_t> MovingFixtureOrder();
// "2." for an accessory on bus 2; nothing for bus 1 or no bus.
std::string AccessoryBusPrefix(const std::string& bus);

// Report 7: how many lamps of each lamp type the live instruments' fixture types need.
void PrintLampList(ReportCanvas& canvas);
// Report 8: every fixture type in stock or in use, with its stock, use and rental.
void PrintInventoryList(ReportCanvas& canvas);
// Report 12: one line per DMX accessory of every live instrument, with its patch.
void PrintDmxAccessorySchedule(ReportCanvas& canvas);
// Report 13: one line per live automated fixture, with its DMX start and end.
void PrintMovingFixtureSchedule(ReportCanvas& canvas);
// Report 16: how many accessories of each kind the live instruments of each fixture type carry.
void PrintAccessorySchedule(ReportCanvas& canvas);
// Report 9: the channels of each control group, with their purposes and notes.
void PrintGroupSummary(ReportCanvas& canvas);
// Report 20: every component in stock or used by the live instruments' fixture types.
void PrintComponentList(ReportCanvas& canvas);
