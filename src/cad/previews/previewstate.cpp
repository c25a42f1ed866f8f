#include "cad/previews/previewstate.h"

#include "cad/previews/rubberbands.h"

namespace {

// The previews' only instance; the names below are bound to its parts when the program loads.
PreviewState previews;

}  // namespace

PreviewState& Previews() {
    return previews;
}

void ResetPreviewState() {
    previews = PreviewState{};
}

CornerQuad& RotatePreviewPoints = previews.RotatePreviewPoints;
int16_t& RotatePreviewAngle = previews.RotatePreviewAngle;
VbArray<PolylinePoint>& RotatePreviewPolyline = previews.RotatePreviewPolyline;
