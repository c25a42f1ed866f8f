/*
 * Counts the records of the design's tables and turns the counts into text or into a verdict on an
 * addition. CountDrawingEntityParts is the base of the limit checks: its total is set against
 * kDrawingEntityLimit, and the same parts then explain a refusal. The statistics text takes a
 * separate path with its own failure-tolerant counts, and its total differs: it adds the symbols'
 * points and leaves out inventory, deleted and patch records. Nothing is cached; the global tables
 * are walked again on each call, so a result holds only until they change.
 */
#include "model/stats_statistics.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "model/components_inventory.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/stats_infowindow.h"
#include "model/symbols_definition.h"
#include "platform/ui/userinterface.h"

namespace {

// A count that stops where a failure stops it: what was counted so far.
int32_t SafeCount(const std::function<void(int32_t&)>& count) {
    int32_t n = 0;
    // Skipped: the count stays as far as it got.
    ResumeNextStep([&] { count(n); });
    return n;
}

// Tests each row from 1 to the upper bound with IsLiveRecord. A failure midway, at row 8 of 10
// say, leaves the live rows among the first 7 as the result.
template <class T>
int32_t LiveItems(const VbArray<T>& table) {
    return SafeCount([&](int32_t& n) {
        for (int32_t i = 1; i <= table.UBound(); ++i)
            if (IsLiveRecord(table(i))) ++n;
    });
}

template <class T>
int32_t UpperBound(const VbArray<T>& table) {
    return SafeCount([&](int32_t& n) { n = table.UBound(); });
}

// Plot points and symbol points share one guarded step: if reading the plot points fails, the
// symbols' points are not counted either.
int32_t PointsInUse() {
    return SafeCount([](int32_t& n) {
        for (int32_t i = 1; i <= PolylinePoints.UBound(); ++i)
            if (PlotPolyPointInUse(PolylinePoints(i))) ++n;
        for (int32_t i = 1; i <= SymbolPolylinePoints.UBound(); ++i)
            if (SymbolPolyPointInUse(SymbolPolylinePoints(i))) ++n;
    });
}

// Asks IsCreated first, so a table not yet created gives 0 and a loop up to this bound does not
// run. Unlike UpperBound it catches nothing: other failures reach the caller.
template <class T>
int32_t CountedBound(const VbArray<T>& table) {
    return table.IsCreated() ? table.UBound() : 0;
}

}  // namespace

DrawingEntityCount CountDrawingEntityParts() {
    DrawingEntityCount c;
    // Lines and texts add their rows with Flag 0, and polylines their points in use; the other
    // rows of these tables appear in no part, not even deletedItems.
    for (int32_t i = 1; i <= CountedBound(LineItems); ++i)
        if (LineItems(i).Flag == 0) ++c.drawingItems;
    for (int32_t i = 1; i <= CountedBound(PolylinePoints); ++i)
        if (PlotPolyPointInUse(PolylinePoints(i))) ++c.drawingItems;
    for (int32_t i = 1; i <= CountedBound(TextItems); ++i)
        if (TextItems(i).Flag == 0) ++c.drawingItems;
    // The item tables count every row up to the last, the deleted ones among them.
    const auto items = [&c](const auto& table) {
        // A table of 10 rows with 3 deleted adds 7 to drawingItems and 3 to deletedItems, so all
        // 10 weigh on the limit. If LiveItems stops early, the uncounted rows go to deletedItems
        // and the sum stays the same.
        const int32_t rows = CountedBound(table);
        const int32_t live = table.IsCreated() ? LiveItems(table) : 0;
        c.drawingItems += live;
        c.deletedItems += rows - live;
    };
    items(Instruments);
    items(SymbolPlacements);
    items(Rulers);
    items(LightingPositions);
    items(Cables);
    items(Distros);
    items(GripItems);
    c.drawingItems += CountedBound(CueList) + CountedBound(Dimmers);
    c.inventoryRecords = CountedBound(SymbolLibrary) + CountedBound(FixtureTypes) +
                         CountedBound(PlotTables().PositionTypes) + CountedBound(Gels) +
                         CountedBound(Gobos) + CountedBound(Lamps) + CountedBound(CableLibTypes) +
                         CountedBound(DistroTypes) + CountedBound(GripTypes) +
                         CountedBound(DollyTypes) + CountedBound(StandTypes) +
                         CountedBound(MountTypes) + CountedBound(MiscLibTypes);
    c.patchRecords = CountedBound(Channels) + CountedBound(Circuits) + CountedBound(Components);
    // Total() leaves symbolPoints out, so 1500 symbol points take no room from the limit but do
    // raise the statistics' total.
    for (int32_t i = 1; i <= CountedBound(SymbolPolylinePoints); ++i)
        if (SymbolPolyPointInUse(SymbolPolylinePoints(i))) ++c.symbolPoints;
    return c;
}

int32_t CountDrawingEntities() {
    return CountDrawingEntityParts().Total();
}

std::string DrawingEntityCountText(const DrawingEntityCount& c) {
    const auto counted = [](int32_t n, const char* what, const char* after = "") {
        return std::to_string(n) + " " + what + (n == 1 ? "" : "s") + after;
    };
    // The first two parts stand even at 0, so a size of 2 further down means that neither deleted
    // nor patch records were added, and the word "only" is then left out.
    std::vector<std::string> parts = {counted(c.drawingItems, "drawing item"),
                                      counted(c.inventoryRecords, "inventory record")};
    if (c.deletedItems > 0)
        parts.push_back(counted(c.deletedItems, "deleted item", " kept until the next save"));
    if (c.patchRecords > 0)
        parts.push_back(counted(c.patchRecords, "channel, circuit and component record"));
    std::string text = "These are ";
    for (size_t k = 0; k < parts.size(); ++k)
        text += (k == 0 ? "" : k + 1 == parts.size() ? " and " : ", ") + parts[k];
    // The statistics list the drawing items and the inventory records, but their total holds
    // only the first (with the symbols' points, which they list among the polyline points).
    text += std::string(
                ". File | Project | Statistics lists the drawing items and the inventory "
                "records") +
            (parts.size() == 2 ? "" : " only") +
            "; its Total Number of Drawing Entities holds the drawing items";
    if (c.symbolPoints > 0)
        text += " and the " + std::to_string(c.symbolPoints) + " points of the graphic symbols";
    return text + " but not the inventory records.";
}

int32_t DrawingEntityRoom() {
    // A design already above the limit, such as one of 31050 entities, gives 0 and not -50.
    return std::max(0, kDrawingEntityLimit - CountDrawingEntities());
}

namespace {

// The refusal of an addition; `kinds` names what it brings, or is empty.
bool AdditionFits(int64_t adding, const std::string& kinds, const std::string& what,
                  const std::string& title) {
    // Counted once for the whole call, so the figures in the message are the ones the decision was
    // made on.
    const DrawingEntityCount parts = CountDrawingEntityParts();
    const int32_t held = parts.Total();
    const int32_t room = std::max(0, kDrawingEntityLimit - held);
    // Room is at least 0, so an addition of 0 or a net reduction passes even in a design over the
    // limit. With 30970 held, 30 more fit and 31 are refused.
    if (adding <= room) return true;
    MsgBox(what + " would add " + std::to_string(adding) + " drawing entities" +
               (kinds.empty() ? "" : " (" + kinds + ")") + ", and only " + std::to_string(room) +
               " fit: the design holds " + std::to_string(held) + " of the " +
               std::to_string(kDrawingEntityLimit) +
               " drawing entities a design file keeps. Nothing was added." + NewLineText +
               DrawingEntityCountText(parts) + NewLineText +
               "Delete items you no longer need, or add a smaller part, and try again.",
           vbOKOnly | vbExclamation, title);
    return false;
}

}  // namespace

bool DrawingAdditionFits(int64_t adding, const std::string& what, const std::string& title) {
    return AdditionFits(adding, {}, what, title);
}

bool DrawingAdditionFits(std::span<const DrawingEntityPart> parts, const std::string& what,
                         const std::string& title) {
    // Summed with sign: 52 fixture types and -3 symbols need room for 49, and a refusal names them
    // as "52 fixture types and 3 symbols fewer".
    int64_t adding = 0;
    std::vector<std::string> named;
    for (const DrawingEntityPart& part : parts) {
        adding += part.count;
        if (part.count == 0) continue;
        // The text carries the size without its sign, since "fewer" tells the direction. A size of
        // 1 drops the last letter, so -1 "gels" reads "1 gel fewer"; a kind therefore needs a
        // plural that only adds one letter.
        const int64_t n = part.count < 0 ? -part.count : part.count;
        named.push_back(std::to_string(n) + " " +
                        (n == 1 ? part.kinds.substr(0, part.kinds.size() - 1) : part.kinds) +
                        (part.count < 0 ? " fewer" : ""));
    }
    std::string kinds;
    for (size_t k = 0; k < named.size(); ++k)
        kinds += (k == 0 ? "" : k + 1 == named.size() ? " and " : ", ") + named[k];
    return AdditionFits(adding, kinds, what, title);
}

std::string DrawingStatisticsText() {
    // Each table is counted under its own guard, so one that fails leaves a smaller number in its
    // line and the other lines still appear. These rows feed the total.
    const std::vector<std::pair<const char*, int32_t>> drawing = {
        {"Number of Line Items = ", LiveItems(LineItems)},
        {"Number of Polyline Points Items = ", PointsInUse()},
        {"Number of Text Items = ", LiveItems(TextItems)},
        {"Number of Ruler Items = ", LiveItems(Rulers)},
        {"Number of Symbol records = ", LiveItems(SymbolPlacements)},
        {"Number of Rigging Items = ", LiveItems(LightingPositions)},
        {"Number of Instrument Items = ", LiveItems(Instruments)},
        {"Number of Cable Items = ", LiveItems(Cables)},
        {"Number of Distro Items = ", LiveItems(Distros)},
        {"Number of Grip Equipment Items = ", LiveItems(GripItems)},
        {"Number of Dimmer Items = ", UpperBound(Dimmers)},
        {"Number of Cue Items = ", UpperBound(CueList)},
    };
    // Upper bounds, so deleted rows are included; these counts stay out of the total.
    const std::vector<std::pair<const char*, int32_t>> inventory = {
        {"Number of Graphic Symbol Library records = ", UpperBound(SymbolLibrary)},
        {"Number of Instrument Inventory records = ", UpperBound(FixtureTypes)},
        {"Number of Rigging Library records = ", UpperBound(PlotTables().PositionTypes)},
        {"Number of Gel Inventory records = ", UpperBound(Gels)},
        {"Number of Gobo Inventory records = ", UpperBound(Gobos)},
        {"Number of Bulb Inventory records = ", UpperBound(Lamps)},
        {"Number of Cable Inventory records = ", UpperBound(CableLibTypes)},
        {"Number of Distro Inventory records = ", UpperBound(DistroTypes)},
        {"Number of Grip Inventory records = ", UpperBound(GripTypes)},
        {"Number of Dolly Inventory records = ", UpperBound(DollyTypes)},
        {"Number of Stand Inventory records = ", UpperBound(StandTypes)},
        {"Number of Mounting Inventory records = ", UpperBound(MountTypes)},
        {"Number of Miscellaneous Inventory records = ", UpperBound(MiscLibTypes)},
    };
    const std::string& nl = NewLineText;
    std::string text = "Design File Statistics Data" + nl + "Drawing Items" + nl;
    int64_t total = 0;
    for (const auto& [label, count] : drawing) {
        text += label + vb::CStr(count) + nl;
        total += count;
    }
    text += "Inventory Records" + nl;
    for (const auto& [label, count] : inventory) text += label + vb::CStr(count) + nl;
    text += nl + "Total Number of Drawing Entities = " + vb::CStr(total) + nl;
    text += nl + "Note: Darvello is limited to " + vb::CStr(kDrawingEntityLimit) +
            " Drawing Entities" + nl;
    return text;
}

void ShowDrawingStatistics(int16_t show) {
    // Written whatever show is, and before the window is asked for, because the presenter takes
    // its text from InfoText.
    InfoText = DrawingStatisticsText();
    if (show == 0) ShowInfoWindow("Design File Statistics");
}
