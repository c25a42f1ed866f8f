#pragma once
// The legacy DXF import's own reader: the text form of DXF read once from the top, line by
// line, as the import has always read it, without dxflib. It reads the header's extents, units
// and code page, the layer table, and the entities the import brings in (LINE, 3DLINE, CIRCLE,
// ARC, TEXT, POLYLINE with its vertices, LWPOLYLINE), each at its world coordinates (the
// arbitrary-axis rule for the entities of a plane of their own) and with its texts decoded as
// the CAD import decodes them; the other entities are counted by name. Blocks are counted and
// passed over, their inserts never placed.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/cadimport/cadimport.h"

// Which of the model's entities a read keeps, and how far it reads. An entity is kept when
// `Takes` takes its layer and `Items` gives it 1 or more (the drawing entities it would add to a
// design); the others are counted by name only, so that what the read holds grows with what
// would be imported, not with the file. Once the items of the entities kept pass `Room` the read
// stops: a polyline's vertices are counted as they come, so that one polyline of more vertices
// than fit stops it too.
struct LegacyDxfKeep {
    std::function<bool(const std::string& layer)> Takes;
    std::function<int64_t(const CadEntity& e)> Items;
    int64_t Room = std::numeric_limits<int64_t>::max();
    // Set by the read: the items of the entities kept; each kept entity's number among the
    // model's entities (from 1, in the file's order), beside Layouts[0]; and, when they passed
    // Room, the line of the file where the read stopped.
    int64_t Kept = 0;
    std::vector<int64_t> Numbers;
    bool Passed = false;
    int64_t StoppedAt = 0;
};

// What it read: Layers (names, and whether turned off) in the table's order, Layouts[0] the model's
// entities in the file's order (entities of the paper left out), EntityNames and BlockCount as the
// CAD import's reader gives them. nullptr with the reason in `error` when the file is not a whole
// text DXF file, or when a number it reads is not one (a group code that is not a whole number
// from 0 to 1071, a value that is not wholly a number, a number beyond a drawing's): the reason
// names the value, its line and its entity. With headerOnly it stops where the blocks or the
// entities begin; with `keep`, only the entities it takes are kept, and it may stop early (the
// data then holds what was read up to there).
std::unique_ptr<CadDrawingData> ReadLegacyDxf(const std::string& path, std::string& error,
                                              bool headerOnly = false,
                                              LegacyDxfKeep* keep = nullptr);
