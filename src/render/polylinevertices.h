#pragma once
// Moving and copying the vertices of a polyline line item, which live in PolylinePoints under
// the line's lineID. One pass over the table, whatever the number of vertices.
#include <cstdint>
#include <string_view>

// Moves every point of PolylinePoints whose lineID equals `lineId` exactly (in use or not) by
// (dx, dy); heights stay. Returns 0, or 1 when an error ended the pass (points already moved
// keep their new place).
int16_t MovePolylineVertices(std::string_view lineId, float dx, float dy);

// Appends, for every point of the table as it stood at the start whose lineID equals
// `sourceLineId` (in use or not), in table order, a copy in use under `newLineId` with the same
// point number and height, moved by (dx, dy). Copying a line onto its own id doubles its
// points once. Pending events are handled after each point. Returns 0, or 1 when an error
// ended the pass (points already appended stay).
int16_t CopyPolylineVertices(std::string_view sourceLineId, std::string_view newLineId, float dx,
                             float dy);
