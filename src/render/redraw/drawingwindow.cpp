#include "render/redraw/drawingwindow.h"

namespace {
DrawingWindowViews window;
}

void PanScrollBar::SetMin(int16_t v) {
    Min = v;
    if (onChange) onChange();
}

void PanScrollBar::SetMax(int16_t v) {
    Max = v;
    if (onChange) onChange();
}

void PanScrollBar::SetValue(int16_t v) {
    Value = v;
    if (onChange) onChange();
}

DrawingWindowViews& DrawingWindow() {
    return window;
}

void ResetDrawingWindowViews() {
    window = DrawingWindowViews{};
}
