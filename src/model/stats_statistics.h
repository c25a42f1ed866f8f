#pragma once
// The drawing statistics: how many live items the design holds, the sizes
// of its libraries and the note on the drawing-entity limit, as text shown in
// the information window.
#include <cstdint>
#include <span>
#include <string>

// The most drawing entities a design may hold; a save keeps within it.
inline constexpr int32_t kDrawingEntityLimit = 31000;

// Live line items, polyline points in use, live text items and the upper
// bound of each other counted table (a table not created counts 0).
int32_t CountDrawingEntities();
// The same count in the parts the statistics tell apart: the drawing items they list (live, the
// graphic symbols' points left out), the deleted rows the item tables keep until a save, the
// inventory records they list, and the channel, circuit and component records they do not
// list; and beside the count, the symbols' points in use, which the statistics' total adds.
struct DrawingEntityCount {
    int32_t drawingItems = 0;
    int32_t deletedItems = 0;
    int32_t inventoryRecords = 0;
    int32_t patchRecords = 0;
    int32_t symbolPoints = 0;  // not counted
    int32_t Total() const { return drawingItems + deletedItems + inventoryRecords + patchRecords; }
};
DrawingEntityCount CountDrawingEntityParts();
// The sentences that say what the count holds, so that it can be compared with File | Project |
// Statistics: "These are 30700 drawing items, 206 inventory records and 89 channel, circuit and
// component records. File | Project | Statistics lists the drawing items and the inventory
// records only; its Total Number of Drawing Entities holds the drawing items and the 1500 points
// of the graphic symbols but not the inventory records." (parts of 0 left out, but the first two)
std::string DrawingEntityCountText(const DrawingEntityCount& count);
// How many more drawing entities the design takes before a save would leave
// any out (0 when it holds kDrawingEntityLimit or more).
int32_t DrawingEntityRoom();
// Whether an addition of `adding` drawing entities fits the room left. When it
// does not, says so under `title`, naming what would be added (`what`, such as
// "The CAD drawing"), how many entities it would add and how many fit, and
// that nothing was added; the caller then adds nothing.
bool DrawingAdditionFits(int64_t adding, const std::string& what, const std::string& title);
// One kind of record that an addition brings, counted as CountDrawingEntities counts its table:
// how many (fewer when negative, as where a table is replaced by a shorter one), and the
// kind's name in the plural ("fixture types"), which loses its last letter for one.
struct DrawingEntityPart {
    int64_t count = 0;
    std::string kinds;
};
// The same for an addition of several kinds: it fits when all of them together do, and the
// refusal names each kind with its count ("would add 96 drawing entities (52 fixture types and
// 44 symbols), and only 60 fit"). Kinds of count 0 are not named.
bool DrawingAdditionFits(std::span<const DrawingEntityPart> parts, const std::string& what,
                         const std::string& title);

// The statistics text, every line ending with NewLineText.
std::string DrawingStatisticsText();
// Puts the statistics text into InfoText; with show flag 0 the information
// window shows it under the caption "Design File Statistics".
void ShowDrawingStatistics(int16_t show);
