#include "print/printview.h"

#include "base/resumenext.h"
#include "model/programvalues.h"
#include "platform/print/printdevice.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "print/plotprintcommand.h"

namespace {

// Where the picture's top left corner goes, in inches from the printable area's corner.
constexpr float kViewMarginInches = 0.5f;

}  // namespace

std::string ViewNotPrintedText(const std::string& deviceName) {
    return "482  Printer error" + NewLineText + "Module: mnuFilePrintView" + NewLineText +
           "Printer: " + deviceName + NewLineText + "The view was not printed.";
}

bool PrintViewPicture(const SurfaceImage& picture, float twipsPerPixel, const std::string& title,
                      int16_t printerDialogSetting) {
    if (ShowPrinterDialog(kPrintDialogSetup, printerDialogSetting) != 0) return false;
    PrintDevice& device = CurrentPrintDevice();
    Surface* page = device.StartDrawing(title, false);
    if (page == nullptr) {
        MsgBox(ViewNotPrintedText(device.DeviceName()), vbOKOnly | vbCritical);
        return false;
    }
    // A step that fails leaves the page as it is; the page is still sent.
    ResumeNextStep([&] {
        page->SetScaleMode(Surface::vbInches);
        const float inchesPerPixel = twipsPerPixel / 1440.0f;
        page->PaintPicture(picture, kViewMarginInches, kViewMarginInches,
                           static_cast<float>(picture.WidthPixels()) * inchesPerPixel,
                           static_cast<float>(picture.HeightPixels()) * inchesPerPixel);
    });
    if (!device.EndDocument()) {
        MsgBox(ViewNotPrintedText(device.DeviceName()), vbOKOnly | vbCritical);
        return false;
    }
    return true;
}
