#include "platform/print/printdevice.h"

namespace {

class NoPrinterDevice : public PrintDevice {
  public:
    std::string DeviceName() const override { return {}; }
    int16_t Orientation() const override { return orientation_; }
    void SetOrientation(int16_t orientation) override { orientation_ = orientation; }
    bool ShowPrinterDialog(int16_t) override { return false; }
    bool StartDocument(std::string_view) override { return false; }
    void PrintText(std::string_view) override {}
    bool EndDocument() override { return false; }
    void AbortDocument() override {}

  private:
    int16_t orientation_ = vbPRORPortrait;
};

NoPrinterDevice& NoPrinter() {
    static NoPrinterDevice device;
    return device;
}

PrintDevice* g_device = nullptr;

}  // namespace

PrintDevice& CurrentPrintDevice() {
    return g_device ? *g_device : NoPrinter();
}

PrintDevice* SetPrintDevice(PrintDevice* device) {
    PrintDevice* previous = g_device;
    g_device = device;
    return previous;
}
