/*
 * Keeps the one shared record of drawing window state; callers get a reference, so their changes
 * last until a reset, and scroll bar setters store before notifying.
 */
#include "render/redraw/drawingwindow.h"

namespace area_state {
DrawingWindowViews drawingWindow;
}  // namespace area_state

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
    return area_state::drawingWindow;
}

void ResetDrawingWindowViews() {
    area_state::drawingWindow = DrawingWindowViews{};
}
