#pragma once
// The vertices of library symbol polylines in SymbolPolylinePoints, seen
// from the symbols that own them: which line ids a set of symbols uses, the
// release of points no symbol owns any more, and a one-pass index of the
// points in use by line id for the writers.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/vbarray.h"
#include "model/plot_lines.h"
#include "model/symbols_definition.h"

using LineIdSet = std::unordered_set<std::string>;

// A line id that can own points: 2 characters or more ("0" and "" own none).
bool IsOwningLineId(const std::string& lineID);
// Adds the line ids of every primitive slot of the symbol (used or not).
void AddSymbolLineIds(const SymbolDefinition& symbol, LineIdSet& ids);
// The line ids of every symbol of an array (none for an array not created).
LineIdSet SymbolArrayLineIds(const VbArray<SymbolDefinition>& symbols);

// Removes from SymbolPolylinePoints every point whose line id is in `ids`;
// the other points keep their order and element 0 stays. Returns the
// number of points removed.
int32_t ReleaseSymbolPoints(const LineIdSet& ids);
// For a caller that discards its own symbol array (a copy of library
// symbols, or symbols read from a second file): releases the points of its
// symbols that SymbolLibrary does not use too.
int32_t ReleaseSymbolArrayPoints(const VbArray<SymbolDefinition>& symbols);

// Appends the points to SymbolPolylinePoints, in order.
void AppendSymbolPoints(const std::vector<PolylinePoint>& points);

// The points of SymbolPolylinePoints in use, by line id, each list in table
// order. A point is in use while its Flag is 0; a Flag above 1 (a mark left
// by an editor) counts as 0, as the point gatherers read it. The table
// itself is not changed.
class SymbolPointIndex {
  public:
    SymbolPointIndex();
    // Copies of the points of one line: Sequence 1 to n, SourceIndex the
    // table index, Flag 0. Empty when the line has none.
    std::vector<PolylinePoint> PointsOf(const std::string& lineID) const;

  private:
    std::unordered_map<std::string, std::vector<int32_t>> byLine_;
};
