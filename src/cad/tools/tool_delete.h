#pragma once
// The delete tool of the plot (DeleteToolClick of clicktools.h) and the put-back of what its
// last click removed, for the right button.
#include <cstdint>
#include <vector>

#include "cad/tools/toolstate.h"

// The item the delete tool removed last, by its pick kind (1 instrument, 2 lighting position,
// 3 distro, 4 line item, 5 text item, 6 placed symbol, 7 ruler, 9 grip item, 14 cable, 17
// polyline vertex, whose index is in PolylinePoints) and index; index 0 when the last click
// removed nothing (no hit, a group kept by No, a cable point taken out with Ctrl) or the item
// has been put back.
extern int16_t& DeletedItemKind;
extern int32_t& DeletedItemIndex;

// What else that click took out with the item, so that the put-back restores exactly that and
// nothing deleted before: the live instruments hung on a deleted lighting position, the
// polyline points freed with a line item or with the last vertex of a polyline, and whether
// that vertex deleted its line.
// (DeletedWith, cad/tools/toolstate.h)
extern DeletedWith& DeletedItemParts;

// Puts back what the last delete click removed, draws it in its display colour and rebuilds
// its 3D nodes while the 3D view is shown; a second call does nothing. Returns 1 when the plan
// shows the result, 0 when the caller must redraw the views (a distro, a picture).
int16_t UndoLastDelete();
