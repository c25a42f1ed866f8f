// The drawing window's plan picture hands every mouse press to the click dispatcher; Edit >
// Cancel is a right click at the running tool's second point. An Alt click of the line,
// rectangle or circle tool takes its point from the move-by-distance window.
#include "cad/picking/pickstate.h"
#include "cad/tools/clickdispatch.h"
#include "cad/tools/clicktools.h"
#include "ui/cad/DeltaPosition.h"
#include "ui/cad/frmCAD.h"
#include "ui/qt/picturebox.h"

void frmCAD::PlotPicture_MouseDown(int button, int shift, float x, float y) {
    int16_t pressed = static_cast<int16_t>(button);
    int16_t keys = static_cast<int16_t>(shift);
    PlotMouseDown(pressed, keys, x, y);
    // The tools draw into the back buffers as they run; the screen shows them now.
    RepaintViews();
}

void frmCAD::mnuEditCancel_Click() {
    int16_t button = 2;
    int16_t shift = 0;
    float x = LastPointX;
    float y = LastPointY;
    PlotMouseDown(button, shift, x, y);
    RepaintViews();
}

void frmCAD::RegisterClickServices() {
    ClickWindowHooks hooks = RegisteredClickWindowHooks();
    hooks.DeltaPosition = [this](const std::string& xDistance, const std::string& yDistance) {
        AskDeltaPosition(xDistance, yDistance, this);
    };
    SetClickWindowHooks(hooks);
}

void frmCAD::UnregisterClickServices() {
    ClickWindowHooks hooks = RegisteredClickWindowHooks();
    hooks.DeltaPosition = nullptr;
    SetClickWindowHooks(hooks);
}
