#pragma once
// The report writer's working state, without any window: a copy of the report definitions
// that the user shapes (which columns print, their order and widths) and the logo settings,
// committed only by OK. The window shows the column list and the grid this class describes and
// hands back ticks, widths and drops.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reports/reportdefs.h"

class ReportWriterModel {
  public:
    // Copies the definitions and the logo settings; the logo position in inches (imperial) or
    // whole millimetres.
    void Load();

    // A line of the column list: the caption of a slot the report offers (not its group column).
    struct ListLine {
        std::string caption;
        int slot;
        bool ticked;
    };
    std::vector<ListLine> ColumnList(int report) const;

    // The grid: one column per place 0 to 20 (place 0 the margin), each with its caption and its
    // width in twips (0 for a column that does not print).
    struct GridColumn {
        std::string caption;
        int32_t width = 0;
    };
    std::array<GridColumn, 21> Grid(int report) const;
    // Takes the grid's widths back: a place with a width above 0 gives it to its column.
    void TakeGridWidths(int report, const std::array<int32_t, 21>& widths);
    // Sets Show from the list's ticks (slot, ticked); a ticked column of width 0 gets 1000 twips.
    void ApplyTicks(int report, const std::vector<std::pair<int, bool>>& ticks);
    // Whether a drag may start at or end on a grid place (places 0 and 1 stay).
    static bool Movable(int place) { return place > 1 && place <= kReportColumnSlots; }
    // Moves the column at place `from` to place `to`; the columns between shift by one place.
    // Leaves the slots in column-number order.
    void Drop(int report, int from, int to);
    // Puts the report back to its system default, in the definitions themselves and in the copy.
    void Restore(int report);

    const ReportDefinition& Work(int report) const { return work_.at(static_cast<size_t>(report)); }

    std::string logoName;
    std::string logoTop;  // the texts of the two position boxes
    std::string logoLeft;
    bool Imperial() const { return imperial_; }
    std::string UnitLabel() const { return imperial_ ? "in" : "mm"; }

    // Copies the work back, takes the logo settings from the texts and saves. A box whose text is
    // the one it was loaded with keeps its stored position. A position text
    // that is no number ("abc") is refused with a message and nothing is committed; "0,75" is
    // read as 0.75. Returns false when refused.
    bool Commit();

  private:
    std::array<ReportDefinition, 21> work_{};
    // The position texts as loaded: a box left as it was keeps the stored position exactly.
    std::string loadedTop_, loadedLeft_;
    bool imperial_ = true;
};

// A logo position text in twips: inches (imperial) or millimetres (56.7 twips each); "," may
// stand for the decimal point; an empty text is 0. Nothing for a text that is no number or a
// result outside 32 bits.
std::optional<int32_t> LogoPositionTwips(const std::string& text, bool imperial);
// The text a position box shows for a position in twips.
std::string LogoPositionText(int32_t twips, bool imperial);
