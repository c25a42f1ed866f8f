// TEMPORARY
// The Stretch tool's working copy of a split polyline and its dragged vertex; the stretch
// tool's own file defines them.
#include "cad/edittool_previews.h"

VbArray<PolylinePoint> StretchPolyPoints;
int32_t PolylinePointCount = 0;
