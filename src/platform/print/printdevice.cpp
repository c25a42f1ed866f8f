/*
 * Looks up the print device through one shared pointer and falls back to a built-in device that
 * refuses every job, so callers need no null check. The pointer and the fallback's orientation are
 * separate globals, which lets a state reset clear one and keep the other.
 */
#include "platform/print/printdevice.h"

#include <utility>

namespace area_state {
PrintWiring printWiring;
PrintDeviceState printDevice;
}  // namespace area_state

namespace {

// Keeps no value of its own (its orientation is the print device's state), so the one object
// serves every session.
class NoPrinterDevice : public PrintDevice {
  public:
    std::string DeviceName() const override { return {}; }
    int16_t Orientation() const override { return PrintDeviceValues().noPrinterOrientation; }
    void SetOrientation(int16_t orientation) override {
        PrintDeviceValues().noPrinterOrientation = orientation;
    }
    bool ShowPrinterDialog(int16_t) override { return false; }
    bool StartDocument(std::string_view) override { return false; }
    void PrintText(std::string_view) override {}
    bool EndDocument() override { return false; }
    void AbortDocument() override {}
};

NoPrinterDevice& NoPrinter() {
    static NoPrinterDevice device;
    return device;
}

}  // namespace

// The pointer is read on each call, so a reference kept across SetPrintDevice still names the
// earlier device.
PrintDevice& CurrentPrintDevice() {
    PrintDevice* device = PrintHooks().device;
    return device ? *device : NoPrinter();
}

// Nothing is deleted here: the device must outlive its time as the current one.
PrintDevice* SetPrintDevice(PrintDevice* device) {
    return std::exchange(PrintHooks().device, device);
}

// Puts the fallback's orientation back to portrait, so a landscape 2 becomes 1 again.
void ResetPrintDeviceState() {
    area_state::printDevice = PrintDeviceState{};
}
