#pragma once
// The Qt printer installed as the program's print device for the life of the object, with the
// device before it put back when it goes; its dialog handler answers the printer dialog.
#include "platform/print/printdevice.h"
#include "ui/qt/print_qt.h"

class InstalledQtPrinter : public QtPrintDevice {
  public:
    InstalledQtPrinter() : previous_(SetPrintDevice(this)) {}
    ~InstalledQtPrinter() override { SetPrintDevice(previous_); }
    InstalledQtPrinter(const InstalledQtPrinter&) = delete;
    InstalledQtPrinter& operator=(const InstalledQtPrinter&) = delete;

  private:
    PrintDevice* previous_ = nullptr;
};
