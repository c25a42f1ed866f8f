#include "print/printview.h"

#include <algorithm>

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
        float width = static_cast<float>(picture.WidthPixels()) * inchesPerPixel;
        float height = static_cast<float>(picture.HeightPixels()) * inchesPerPixel;
        // A picture larger than the page leaves it beside the margin (a wide view on a Letter or
        // A4 page) is shrunk to fit it, its proportions kept, so that the page shows the whole
        // view; a smaller one prints at its size on the screen.
        const float roomWidth = page->ScaleWidth() - kViewMarginInches;
        const float roomHeight = page->ScaleHeight() - kViewMarginInches;
        if (width > 0 && height > 0 && roomWidth > 0 && roomHeight > 0) {
            const float fit = std::min({1.0f, roomWidth / width, roomHeight / height});
            width *= fit;
            height *= fit;
        }
        page->PaintPicture(picture, kViewMarginInches, kViewMarginInches, width, height);
    });
    if (!device.EndDocument()) {
        MsgBox(ViewNotPrintedText(device.DeviceName()), vbOKOnly | vbCritical);
        return false;
    }
    return true;
}
