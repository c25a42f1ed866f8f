#include "cad/previews/previewstate.h"

#include "cad/previews/rubberbands.h"

namespace area_state {

// The previews' only instance; the names below are bound to its parts when the program loads.
PreviewState previews;

}  // namespace area_state

PreviewState& Previews() {
    return area_state::previews;
}

void ResetPreviewState() {
    area_state::previews = PreviewState{};
}

CornerQuad& RotatePreviewPoints = area_state::previews.RotatePreviewPoints;
int16_t& RotatePreviewAngle = area_state::previews.RotatePreviewAngle;
VbArray<PolylinePoint>& RotatePreviewPolyline = area_state::previews.RotatePreviewPolyline;
