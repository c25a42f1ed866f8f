#pragma once
// What the drawing tools' previews drew last, so that drawing it once more with the XOR pen
// takes it away: the rotate previews' figures (rubberbands.h) and whether the boom copy's
// outline stands on the plan (boom_preview.h). One object owns it; a reset gives a fresh one.
#include <cstdint>

#include "base/vbarray.h"
#include "model/plot_lines.h"
#include "render/geometry.h"

struct PreviewState {
    CornerQuad RotatePreviewPoints;
    int16_t RotatePreviewAngle = 0;
    VbArray<PolylinePoint> RotatePreviewPolyline;
    bool BoomOutlineShown = false;
    bool operator==(const PreviewState&) const = default;
};

PreviewState& Previews();
// Nothing drawn: a fresh PreviewState.
void ResetPreviewState();
