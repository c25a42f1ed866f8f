#pragma once
// The print-plot dialog "Print Lighting Plot": tiled or one sheet, colour or monochrome, and
// the printer of the last plot printout; it leaves PrintMode and PrintInColor (print/printdefn.h)
// and closes with Print, Quick Print or Cancel. Esc and the title bar's close button cancel.
#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class PrintDefn : public QDialog {
    Q_OBJECT
  public:
    // The printer remembered from the last plot printout.
    PrintDefn(const std::string& printerDevice, int16_t printerOrientation, int16_t printerPaper,
              QWidget* parent = nullptr);

    QGroupBox* AttrFrame = nullptr;
    QLabel* DefnLabel = nullptr;
    std::vector<QRadioButton*> PrintOutOptn;  // 0 tiled, 1 one sheet
    QGroupBox* ColorFrame = nullptr;
    std::vector<QRadioButton*> ColorOption;  // 0 colour, 1 monochrome
    std::vector<QLabel*> Label1;             // 0 "Color", 1 "Monochrome"
    QLabel* Label2 = nullptr;                // printer set-up notes
    QGroupBox* selectedPrinterFrame = nullptr;
    QLabel* Label3 = nullptr;  // the remembered printer
    QPushButton* Cancel = nullptr;
    QPushButton* cmdQuickPrint = nullptr;
    QPushButton* OK = nullptr;

    void PrintOutOptn_Click(int index);
    void OK_Click();
    void cmdQuickPrint_Click();
    void Cancel_Click();

  protected:
    void reject() override;
};
