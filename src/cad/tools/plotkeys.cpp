/*
 * Turns keys and wheel turns in the drawing window into zoom steps, pans and copies of the shown
 * view, and hands key releases to the running tool. A zoom step works out its new centre from the
 * old level and view, then stores the level and redraws. The same centre calculation serves
 * drawing a step ahead on a hidden surface, so both aim at the same window while the pointer and
 * view stay put. Pans also move the scroll bars, with ScrollSyncBusy marking that update.
 */
#include "cad/tools/plotkeys.h"

#include <utility>

#include "base/resumenext.h"
#include "base/texthelpers.h"
#include "base/vbnumbers.h"
#include "cad/placing/attributewindows.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolregistry.h"
#include "cad/tools/toolstate.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/sheets_drawing.h"
#include "model/zoomlevels.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/fullredraw.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawhooks.h"
#include "render/worldunits.h"

namespace area_state {
// What the drawing window installs when it loads; a reset of the program's state leaves it.
PlotKeyHooks plotKeyHooks;
}  // namespace area_state

namespace {

PlotKeyHooks& Hooks() {
    return area_state::plotKeyHooks;
}

constexpr int16_t kTopZoomLevel = 25;

// A redraw is coming: a preview on the screen is drawn afresh by the next pointer move.
void RestartPreview() {
    // Goes back to the step that waits for a first preview, 3 for an edit tool and 2 for a draw
    // tool; other steps are left alone.
    if (ToolStep == -1) ToolStep = EditTool != 0 ? int16_t{3} : int16_t{2};
}

// Where a zoom step to `level` centres the view: the point under the pointer stays under it,
// the view's centre moving toward the pointer in the ratio of the two view sizes.
void ZoomStepCentre(const DrawingSheet& sheet, int level, float& centreX, float& centreY) {
    // With no plan or an old level out of range, the pointer itself becomes the centre. Otherwise,
    // with the pointer at 100, the old centre at 60 and a ratio of 0.5, the new centre is 100 +
    // (60 - 100) * 0.5 = 80. The pointer was 40 from the centre and is now 20 from it in a view
    // half as wide, so it keeps its place on the screen.
    centreX = PointerX;
    centreY = PointerY;
    const Surface* plan = PlanPicture();
    if (plan != nullptr && sheet.ZoomLevel >= 0 && sheet.ZoomLevel <= kTopZoomLevel) {
        const float ratio =
            ZoomViewFactor(static_cast<int16_t>(level)) / ZoomViewFactor(sheet.ZoomLevel);
        const float oldX = plan->ScaleLeft() + plan->ScaleWidth() / 2;
        const float oldY = plan->ScaleTop() + plan->ScaleHeight() / 2;
        centreX = PointerX + (oldX - PointerX) * ratio;
        centreY = PointerY + (oldY - PointerY) * ratio;
    }
}

void ZoomStep(int delta) {
    DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const int level = sheet.ZoomLevel + delta;
    // A step past either end is dropped, not clamped.
    if (level < 0 || level > kTopZoomLevel) return;
    float centreX = 0, centreY = 0;
    // Must come before the new level is stored, since the ratio needs the old one; afterwards it
    // would always be 1.
    ZoomStepCentre(sheet, level, centreX, centreY);
    sheet.ZoomLevel = static_cast<int16_t>(level);
    sheet.ZoomScale = GetZoomScale(sheet.ZoomLevel);
    RestartPreview();
    CenterViewAndRedraw(centreX, centreY);
    if (Hooks().ShowZoomLevel) Hooks().ShowZoomLevel(sheet.ZoomLevel);
}

void SetBars(const Surface& plan) {
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    DrawingWindowViews& window = DrawingWindow();
    ResumeNext step;
    // Each setting is a step of its own, so one that fails does not keep the rest from being made.
    // The limits go in before the value.
    step([&] { window.PanHScroll.SetMin(vb::CInt(sheet.PageCenterX - WorldExtent)); });
    step([&] { window.PanHScroll.SetMax(vb::CInt(sheet.PageCenterX + WorldExtent)); });
    step([&] { window.PanHScroll.SetValue(vb::CInt(plan.ScaleLeft() + plan.ScaleWidth() / 2)); });
    step([&] { window.PanVScroll.SetMin(vb::CInt(sheet.PageCenterY - WorldExtent)); });
    step([&] { window.PanVScroll.SetMax(vb::CInt(sheet.PageCenterY + WorldExtent)); });
    step([&] { window.PanVScroll.SetValue(vb::CInt(plan.ScaleTop() + plan.ScaleHeight() / 2)); });
}

// Pans to (x, y) and sets the pan scroll bars in step, unless they are what moved the view.
void PanAndSetBars(const Surface& plan, float x, float y) {
    PanTo(x, y);
    // While the flag is -1 a nested call still pans but leaves the bars alone, which stops bar
    // changes from setting the bars again.
    if (ScrollSyncBusy == -1) return;
    ScrollSyncBusy = -1;
    SetBars(plan);
    ScrollSyncBusy = 0;
    if (Hooks().PanScrollBarsSet) Hooks().PanScrollBarsSet();
}

void PanStep(int16_t key) {
    Surface* plan = PlanPicture();
    if (plan == nullptr) return;
    RestartPreview();
    // An arrow key moves the centre by a quarter of the view: with left 0 and width 200 the centre
    // is 100, and Left gives 50, Right 150.
    const float halfWidth = plan->ScaleWidth() / 2;
    const float halfHeight = plan->ScaleHeight() / 2;
    float x = plan->ScaleLeft() + halfWidth;
    float y = plan->ScaleTop() + halfHeight;
    if (key == kKeyLeft) x = plan->ScaleLeft() + halfWidth * 0.5f;
    if (key == kKeyRight) x = plan->ScaleLeft() + halfWidth * 1.5f;
    if (key == kKeyUp) y = plan->ScaleTop() + halfHeight * 0.5f;
    if (key == kKeyDown) y = plan->ScaleTop() + halfHeight * 1.5f;
    PanAndSetBars(*plan, x, y);
}

void CopyShownView() {
    const int16_t view = ViewToCopy();
    // The view number picks the texts: view 2 uses string 4062 for its caption and 4502 for the
    // message after copying, both shifted by LanguageOffset.
    if (!Hooks().CopyViewToClipboard) {
        std::string caption = LoadResString(4060 + view + LanguageOffset);
        StripAmpersand(caption);
        WindowNotAvailableYet(caption);
        return;
    }
    Hooks().CopyViewToClipboard(view);
    MsgBox(LoadResString(4500 + view + LanguageOffset));
}

}  // namespace

void PanViewTo(float x, float y) {
    if (CurrentDrawing < 1) return;
    const Surface* plan = PlanPicture();
    if (plan == nullptr) return;
    RestartPreview();
    PanAndSetBars(*plan, x, y);
}

PlotKeyHooks SetPlotKeyHooks(PlotKeyHooks hooks) {
    // The previous hooks are returned, so a caller can put them back later.
    return std::exchange(Hooks(), std::move(hooks));
}

// Changes nothing; the result is empty when there is no such sheet, no plan picture or no such
// level.
std::optional<PlanWindow> ZoomStepWindow(int delta) {
    if (!DrawingSheets.InRange(CurrentDrawing)) return std::nullopt;
    const Surface* plan = PlanPicture();
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const int level = sheet.ZoomLevel + delta;
    if (plan == nullptr || level < 0 || level > kTopZoomLevel) return std::nullopt;
    float centreX = 0, centreY = 0;
    ZoomStepCentre(sheet, level, centreX, centreY);
    return PlanWindowAt(*plan, static_cast<int16_t>(level), centreX, centreY);
}

namespace {

// The sheet's zoom level and scale set to the step's while it is drawn ahead (what the plan
// draws depends on the level as well as on the window: below 10% the instruments' labels are
// left out), and put back when the drawing ends, however it ends.
class SheetZoomLent {
  public:
    // The old values are saved in the initialiser list, before the body overwrites them. The sheet
    // must outlive this object, which holds a reference to it.
    SheetZoomLent(DrawingSheet& sheet, int16_t level)
        : sheet_(sheet), level_(sheet.ZoomLevel), scale_(sheet.ZoomScale) {
        sheet.ZoomLevel = level;
        sheet.ZoomScale = GetZoomScale(level);
    }
    ~SheetZoomLent() {
        sheet_.ZoomLevel = level_;
        sheet_.ZoomScale = scale_;
    }
    SheetZoomLent(const SheetZoomLent&) = delete;
    SheetZoomLent& operator=(const SheetZoomLent&) = delete;

  private:
    DrawingSheet& sheet_;
    int16_t level_;
    float scale_;
};

}  // namespace

bool DrawZoomStepAhead(Surface& hidden, int delta, const std::optional<GdiRect>& area) {
    // Worked out before the level is lent, because it adds delta to the sheet's own level: from 10
    // with delta 1 it must see 10 to give 11.
    const std::optional<PlanWindow> window = ZoomStepWindow(delta);
    if (!window) return false;
    ResumeNext run;
    if (!run([&] {
            hidden.SetScaleWidth(window->width);
            hidden.SetScaleHeight(window->height);
            hidden.SetScaleLeft(window->left);
            hidden.SetScaleTop(window->top);
        }))
        return false;
    DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const SheetZoomLent lent(sheet, static_cast<int16_t>(sheet.ZoomLevel + delta));
    return RedrawPlanAhead(hidden, area);
}

int16_t ViewToCopy() {
    for (int16_t view = 0; view <= 3; ++view)
        if (DisplayViewChecked(view) != 0) return view;
    return 0;
}

void PlotKeyDown(int16_t& keyCode, int16_t shift) {
    // Each key goes on whatever a step of it meets.
    ResumeNext step;
    if (shift == 1 && keyCode == kKeyF1) {
        step([] { CopyShownView(); });
        // Clearing the code, which is passed by reference, tells the caller that the key has been
        // used.
        keyCode = 0;
        return;
    }
    if (shift == 1 && keyCode == kKeyF9) {
        if (Hooks().ToggleDrawingInfoMenu) step([] { Hooks().ToggleDrawingInfoMenu(); });
        return;
    }
    if (shift != 0) return;
    switch (keyCode) {
        case kKeyPageUp:
            step([] { ZoomStep(-1); });
            break;
        case kKeyPageDown:
            step([] { ZoomStep(1); });
            break;
        case kKeyLeft:
        case kKeyUp:
        case kKeyRight:
        case kKeyDown: {
            const int16_t key = keyCode;
            // A pan that fails while setting the bars can leave the flag at -1, and later pans
            // would then no longer move the bars.
            if (!step([key] { PanStep(key); })) ScrollSyncBusy = 0;
            break;
        }
        default:
            break;
    }
}

void PlotKeyUp(int16_t keyCode, int16_t shift) {
    if (const PlotTool* tool = RunningTool(EditTool, DrawTool)) tool->KeyUp(keyCode, shift);
}

void PlotWheel(int32_t rotation) {
    // Only the sign counts: -120 and -360 both give one step down in level, and zero or more gives
    // one step up.
    int16_t key = rotation < 0 ? kKeyPageUp : kKeyPageDown;
    PlotKeyDown(key, 0);
}
