#pragma once
// The legacy DXF import's own reader: the text form of DXF read once from the top, line by
// line, as the import has always read it, without dxflib. It reads the header's extents, units
// and code page, the layer table, and the entities the import brings in (LINE, 3DLINE, CIRCLE,
// ARC, TEXT, POLYLINE with its vertices, LWPOLYLINE), each at its world coordinates (the
// arbitrary-axis rule for the entities of a plane of their own) and with its texts decoded as
// the CAD import decodes them; the other entities are counted by name. Blocks are counted and
// passed over, their inserts never placed.
#include <memory>
#include <string>

#include "platform/cadimport/cadimport.h"

// What it read: Layers (names, and whether turned off) in the table's order, Layouts[0] the model's
// entities in the file's order (entities of the paper left out), EntityNames and BlockCount as the
// CAD import's reader gives them. nullptr with the reason in `error` when the file is not a whole
// text DXF file. With headerOnly it stops where the blocks or the entities begin.
std::unique_ptr<CadDrawingData> ReadLegacyDxf(const std::string& path, std::string& error,
                                              bool headerOnly = false);
