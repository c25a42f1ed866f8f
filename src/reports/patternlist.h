#pragma once
// The gobo list (report 6): one row for every gobo text and gobo size that the live
// instruments carry, with the number of slots holding it, the gobo's data from the design's
// gobo inventory, an instrument model and slot that carry it, and a small picture of the gobo
// from the library's "Gobos" folder. And the graphic symbol listing: the symbol library, one
// line per live symbol.
#include <filesystem>
#include <string>
#include <vector>

#include "base/vbarray.h"
#include "model/gobolist.h"

class ReportCanvas;

// One entry per non-empty gobo slot of every live instrument, in instrument and slot order
// (index 0 unused). A picture name without extension is completed on the entry only when the
// gobo picture folder holds a picture of that name; the gobo inventory is not changed.
// For the text export (exported) only the four slots of conventional instruments count, and an
// entry carries no picture, model or slot label.
VbArray<GoboListEntry> GatherGoboList(bool exported = false);
// The printed rows: the entries sorted by gobo text and gobo size, each run of equal pairs
// merged into its last entry with Qty the run's length.
std::vector<GoboListEntry> GoboListRows(VbArray<GoboListEntry>& entries);
// The library's "Gobos" folder; on a file system that tells letter case apart, a folder of
// that name in any case ("gobos" is the default gobo picture folder) serves.
std::filesystem::path LibraryGoboFolder();
// The picture file a row shows: the row's picture name in the folder, as it is or followed by
// ".bmp", ".jpg" or ".gif", whichever exists first; "" when none does.
std::string GoboPicturePath(const std::filesystem::path& folder, const std::string& picFile);

// Report 6, "Gobo List".
void PrintPatternList(ReportCanvas& canvas);
// "Graphic Symbol Library Listing": every live symbol's type, category, name and whether the
// user drew it. It prints no page header of its own.
void PrintSymbolListing(ReportCanvas& canvas);
