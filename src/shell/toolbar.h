#pragma once
// The shared tool bar of the main frame window: its 71 buttons, which of
// them each child window shows (ToolbarMatrix), and what a click on each
// button asks of the active window.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixedarray.h"

enum class ToolbarButtonKind { Button, Group, Separator };

struct ToolbarButtonSpec {
    const char* key;
    ToolbarButtonKind kind;
    bool pressed;       // pressed when the tool bar is created
    const char* image;  // image key; empty for separators
    int16_t captionId;  // resource id of the caption (0: none)
    int16_t toolTipId;  // resource id of the tool tip (0: fixedToolTip)
    const char* fixedToolTip;
};

inline constexpr int kToolbarButtonCount = 71;

// The buttons in tool bar order; element i is button i + 1.
const std::array<ToolbarButtonSpec, kToolbarButtonCount>& ToolbarButtons();
// The 1-based index of the button with that key (compared exactly), 0 when none.
int ToolbarButtonIndex(std::string_view key);

// Window columns of ToolbarMatrix.
inline constexpr int kToolbarColumnMain = 1;
inline constexpr int kToolbarColumnCad = 4;
inline constexpr int kToolbarColumnCalcElectrics = 5;
inline constexpr int kToolbarColumnCalcPhotometrics = 6;
inline constexpr int kToolbarColumnTvFilm = 7;
inline constexpr int kToolbarColumnCueEditor = 10;
inline constexpr int kToolbarColumnCloud = 11;

// ToolbarMatrix(column)(button): -1 when the window column shows and enables
// the button, 0 when it hides and disables it. Columns 0 to 11, buttons 0 to 71.
extern FixedArray<FixedArray<int16_t, 0, kToolbarButtonCount>, 0, 11>& ToolbarMatrix;

// False for the buttons of the tools and commands that change the design (the edit and draw
// tools, Save, the text styles, the editors): a design opened for viewing offers none of them.
bool ToolbarButtonActsInViewer(std::string_view key);

// Fills ToolbarMatrix; every entry not named stays 0.
void InitToolbarMatrix();
// The values above, each with its start value; the names above refer into the running one.
struct ToolbarState {
    FixedArray<FixedArray<int16_t, 0, kToolbarButtonCount>, 0, 11> ToolbarMatrix = {};

    bool operator==(const ToolbarState&) const = default;
};
namespace area_state {
extern ToolbarState toolbar;
}
inline ToolbarState& ToolbarValues() {
    return area_state::toolbar;
}

// Every entry of ToolbarMatrix back to 0.
void ResetToolbarMatrix();

// The column of a window by its name: "frmMain" 1, "frmCAD" 4,
// "frmCalcElectrics" 5, "frmCalcPhotometrics" 6, "frmTVFilmCalcs" 7,
// "frmCueEditor" 10, "frmCloudServices" 11, any other name 1.
int ToolbarColumnForWindow(std::string_view windowName);

// What a tool bar shows: implemented by the main frame's tool bar (and by a
// recording one in tests). Buttons are addressed by 1-based index.
class ToolbarView {
  public:
    virtual ~ToolbarView() = default;
    virtual int ButtonCount() const = 0;
    virtual std::string ButtonKey(int index) const = 0;
    virtual void SetButtonVisible(int index, bool visible) = 0;
    virtual void SetButtonEnabled(int index, bool enabled) = 0;
    virtual void SetButtonPressed(int index, bool pressed) = 0;
    // Button height and width, twips.
    virtual void SetButtonSize(int32_t heightTwips, int32_t widthTwips) = 0;
};

// Shows, hides, enables and disables every button for the window, from the
// window's column; the drawing window's column also presses ViewPlan. In
// viewer mode the buttons that cannot act there are hidden and disabled.
void ApplyToolbarForWindow(ToolbarView& toolbar, std::string_view windowName);

// Shows (flag non-zero) or hides the drawing window's plot buttons: button 50
// and the keys of CadToolbarButtonKeys, in that order; in viewer mode those that
// cannot act there stay hidden. Enabled is not changed.
void ShowCadToolbarButtons(ToolbarView& toolbar, int16_t flag);
const std::vector<std::string>& CadToolbarButtonKeys();

// --- what a button click does ---

// Public commands of the child windows, called by name.
inline constexpr const char* kCmdFileNew = "mnuFileNew_Click";
inline constexpr const char* kCmdEditNewGraphic = "mnuEditNewGraphic_Click";
inline constexpr const char* kCmdDrawTool = "mnuDrawTool_Click";
inline constexpr const char* kCmdViewDisplayView = "mnuViewDisplayView_Click";
inline constexpr const char* kCmdViewRenderingStyle = "mnuViewRenderingStyle_Click";

enum class ToolbarActionKind {
    Nothing,               // the button does nothing
    FrameNewDesign,        // the frame's own mnuFileNew_Click (new-design wizard)
    ActiveWindowCommand,   // the active child window's command
    DrawingWindowCommand,  // the drawing window's command, whatever window is active
    ShowCueEditor,
    ShowReports,
    ShowCloud,
    ShowDrawing,
    PopupSavedViews,  // the drawing window's saved-views menu at the button
};

struct ToolbarAction {
    ToolbarActionKind kind = ToolbarActionKind::Nothing;
    std::string command;              // for the two command kinds
    std::optional<int16_t> argument;  // the command's argument, when it takes one
    bool operator==(const ToolbarAction&) const = default;
};

// The action of the button with that key. activeWindowName is the name of the
// active child window, empty when none is active; currentDrawing is 0 while
// the drawing window edits graphic symbols.
ToolbarAction ToolbarButtonAction(std::string_view key, std::string_view activeWindowName,
                                  int16_t currentDrawing);
