// The drawing window's keys and wheel on the plan picture, and its services to the routines that
// finish and cancel the plot's tools.
#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>

#include "cad/tools/plotkeys.h"
#include "cad/tools/tool_finish.h"
#include "model/currentstate.h"
#include "ui/cad/frmCAD.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/keypresses.h"
#include "ui/qt/picturebox.h"

namespace {

// The key code the plan's handlers know for a key of the toolkit; 0 for the others.
int16_t KeyCode(int key) {
    // 0 doubles as "not handled": F2, for example, falls to the default, and the event filter then
    // leaves that key to the picture's normal handling.
    switch (key) {
        case Qt::Key_Escape:
            return kKeyEscape;
        case Qt::Key_PageUp:
            return kKeyPageUp;
        case Qt::Key_PageDown:
            return kKeyPageDown;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Down:
            return kKeyDown;
        case Qt::Key_F1:
            return kKeyF1;
        case Qt::Key_F9:
            return kKeyF9;
        default:
            return 0;
    }
}

// Hands the plan picture's key presses, and the releases of the keys it took, to the window.
class PlotKeyFilter : public QObject {
  public:
    // The window is the filter's QObject parent, so it owns the filter and the raw window_ pointer
    // needs no guard of its own.
    PlotKeyFilter(frmCAD* window, QWidget* plan) : QObject(window), window_(window) {
        pressed_.Follow(plan);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Asked about every event, before the type test below. A release it reports as stray goes
        // on to the picture without reaching PlotPicture_KeyUp.
        if (pressed_.StrayRelease(*event)) return false;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // Not const, because PlotPicture_KeyDown takes the code by reference.
        int16_t code = KeyCode(key->key());
        // Qt sends a release and a press for each auto-repeat. Dropping the repeated releases
        // means that holding Left gives many key-downs but a single key-up, when the key is really
        // let go.
        if (code == 0 || (key->isAutoRepeat() && event->type() == QEvent::KeyRelease)) return false;
        const int16_t shift = ShiftCodeOf(key->modifiers());
        if (event->type() == QEvent::KeyPress)
            window_->PlotPicture_KeyDown(code, shift);
        else
            window_->PlotPicture_KeyUp(code, shift);
        // True stops the event here, so the picture does not also act on an arrow or page key.
        return true;
    }

  private:
    frmCAD* window_;
    KeyPressesTaken pressed_;
};

}  // namespace

void frmCAD::PlotPicture_KeyDown(int16_t& keyCode, int16_t shift) {
    PlotKeyDown(keyCode, shift);
    RepaintViews();
}

void frmCAD::PlotPicture_KeyUp(int16_t keyCode, int16_t shift) {
    PlotKeyUp(keyCode, shift);
    RepaintViews();
}

void frmCAD::MouseWheel(int32_t, int32_t rotation, int32_t, int32_t) {
    // The attribute panel's grid scrolls itself; over the plan the wheel zooms.
    PlotWheel(rotation);
    RepaintViews();
}

void frmCAD::CopyViewImage(int16_t view) {
    // Views 0 to 3 are the plan, the XSecPicture view, the FrontPicture view and the 3D picture.
    // Any other number leaves the image null, and the clipboard's former content is still cleared.
    QImage image;
    if (view == 0) image = PlotPicture->surface().Image();
    if (view == 1) image = XSecPicture->surface().Image();
    if (view == 2) image = FrontPicture->surface().Image();
    if (view == 3) image = Picture3D();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(image);
}

void frmCAD::RegisterPlotKeyServices() {
    // The filter is created and installed once, since a second one would handle each key twice.
    // The hooks below are set anew on every call.
    if (plotKeys_ == nullptr) {
        plotKeys_ = new PlotKeyFilter(this, PlotPicture);
        PlotPicture->installEventFilter(plotKeys_);
        // StrongFocus lets the picture take focus by click as well as by Tab; without focus it
        // would get no key events for the filter to see.
        PlotPicture->setFocusPolicy(Qt::StrongFocus);
    }
    PlotKeyHooks keys;
    keys.CopyViewToClipboard = [this](int16_t view) { CopyViewImage(view); };
    keys.ToggleDrawingInfoMenu = [this] {
        if (QAction* item = Item(QStringLiteral("mnuHelpDebug")))
            item->setVisible(!item->isVisible());
    };
    keys.ShowZoomLevel = [this](int16_t level) { ShowZoomLevel(level); };
    keys.PanScrollBarsSet = [this] { ShowPanScrollBars(); };
    SetPlotKeyHooks(std::move(keys));
    FinishWindowHooks finish;
    finish.ChooseAttributesTool = [this] { EditTool_Click(kToolAttributes); };
    SetFinishWindowHooks(std::move(finish));
}

// The hooks capture the window, so they must be replaced with empty sets before it goes away. The
// key filter stays installed and is destroyed with its parent window.
void frmCAD::UnregisterPlotKeyServices() {
    SetPlotKeyHooks({});
    SetFinishWindowHooks({});
}
