#pragma once
// The drawing window's layout: where the drawing tabs, the up to four views,
// the pan scroll bars and the zoom panel go for the window's inner size, the
// side panel and status bar switches and the views that are on. Pure
// geometry in twips, computed in single precision as the window does; the
// window applies it to its controls.
#include <optional>

struct CadRect {
    float left = 0, top = 0, width = 0, height = 0;
    bool operator==(const CadRect&) const = default;
};

struct CadLayoutInput {
    float innerWidth = 0;   // W
    float innerHeight = 0;  // S
    bool minimised = false;
    bool sidePanelOn = true;  // "Default Attributes" checked and not viewer mode
    bool statusBarOn = true;
    bool planOn = true, sectionOn = false, frontOn = false, threeDOn = false;
    float sidePanelWidth = 2655;
    float statusBarHeight = 285;
    float tabHeight = 315;        // T
    float vScrollWidth = 225;     // V
    float hScrollHeight = 255;    // H
    float zoomPanelWidth = 6555;  // Z
    float planTop = 300;          // Y0
    float lineCountLeft = 0;      // lblLineCount's Left inside its panel
};

// A control the layout leaves where it is has no value. Sizes are never
// negative: a control that does not fit gets 0 and grows again with the
// window.
struct CadLayout {
    float drawingLeft = 0;                // L
    std::optional<CadRect> tabs;          // DrawingTabStrip and symbolEditorPanel
    std::optional<float> lineCountWidth;  // lblLineCount
    std::optional<CadRect> plan, section, front, threeD;
    bool planVisible = false, sectionVisible = false, frontVisible = false, threeDVisible = false;
    std::optional<float> vScrollLeft, vScrollHeight;  // PanVScroll (Top stays)
    std::optional<CadRect> hScroll;                   // PanHScroll (height stays)
    std::optional<float> zoomPanelLeft, zoomPanelTop;
    // ZoomPanel's width: as designed, or less when the pan bar needs the room.
    std::optional<float> zoomPanelWidth;
};

// The least width of the pan bar below the plan, as much as it has in the window as designed.
inline constexpr float kLeastPanBarWidth = 810;

CadLayout ComputeCadLayout(const CadLayoutInput& in);

// The display-view switch: toggles view `index` (0 plan .. 3 3D) and keeps at
// least one view on; when the last one goes off, the plan comes back.
void ToggleDisplayView(bool (&on)[4], int index);
