// The drawing window's side of pointer tracking: every mouse move over the plan picture runs
// the core step, whose read-outs land in the status bar panels.
#include <exception>

#include "cad/tools/pointertracking.h"
#include "cad/tools/toolstate.h"
#include "model/currentstate.h"
#include "ui/cad/frmCAD.h"
#include "ui/cad/frmCAD_propertygrid.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/picturebox.h"

void frmCAD::RegisterPointerTracking() {
    PointerTrackingHooks hooks;
    hooks.SetPanelText = [this](const std::string& key, const std::string& text) {
        SetPanelText(QString::fromStdString(key), QString::fromStdString(text));
    };
    hooks.SetPropertyGridText = [this](int32_t row, int32_t col, const std::string& text) {
        SetPropertyGridCellText(*this, row, col, text);
    };
    SetPointerTrackingHooks(std::move(hooks));
    connect(PlotPicture, &PictureBox::mouseMove, this, &frmCAD::PlotPicture_MouseMove,
            Qt::UniqueConnection);
}

void frmCAD::UnregisterPointerTracking() {
    SetPointerTrackingHooks({});
}

void frmCAD::PlotPicture_MouseMove(int button, int shift, float x, float y) {
    try {
        auto b = static_cast<int16_t>(button);
        auto s = static_cast<int16_t>(shift);
        PlotMouseMove(b, s, x, y);
        if (ToolStep != 0) PlotPicture->update();
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}
