#pragma once
// What the redraws and the view window use of the drawing window: its elevation and bird's-eye
// pictures, the check marks of its View menu, its auto-save timer, its pan scroll bars and its
// line-count status label. The drawing window fills this in when it loads (the plan picture is
// PlanPicture()); tests fill it in with recording surfaces. A picture left null is not drawn.
// The one instance is the redraws' running state: the drawing window's unload and a reset of the
// program's state give back a fresh one.
#include <cstdint>
#include <functional>
#include <string>

class Surface;

// A pan scroll bar: 16-bit range and value; setting any of them calls onChange at once, as the
// toolkit's change event does.
struct PanScrollBar {
    int16_t Min = 0;
    int16_t Max = 0;
    int16_t Value = 0;
    std::function<void()> onChange;
    void SetMin(int16_t v);
    void SetMax(int16_t v);
    void SetValue(int16_t v);
    // Equal range and value, and both with or both without a change handler.
    bool operator==(const PanScrollBar& o) const {
        return Min == o.Min && Max == o.Max && Value == o.Value &&
               static_cast<bool>(onChange) == static_cast<bool>(o.onChange);
    }
};

struct DrawingWindowViews {
    Surface* XSecPicture = nullptr;   // cross-section view
    Surface* FrontPicture = nullptr;  // front view
    Surface* BirdsEye = nullptr;      // bird's-eye overview of the side panel
    bool ShowSheetChecked = true;     // View > "Sheet Outline"
    bool GridChecked = false;         // View > "Display Grid"
    bool OriginChecked = false;       // View > "Ruler Origin"
    bool AutoSaveTimerEnabled = false;
    uint32_t MainBackColor = 0x808080;  // back colour of the main window
    std::string LineCountCaption;       // lblLineCount
    PanScrollBar PanHScroll;
    PanScrollBar PanVScroll;
    bool operator==(const DrawingWindowViews&) const = default;
};
namespace area_state {
extern DrawingWindowViews drawingWindow;
}

DrawingWindowViews& DrawingWindow();
// Back to a window with no pictures, the default check marks and no handlers.
void ResetDrawingWindowViews();
