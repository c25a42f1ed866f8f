#pragma once
// The "DXF Export File Settings" dialog of File > Export DXF: the file to write (Browse) and how
// texts are written (the plot's own fonts, or one style at a text scaling). OK writes the
// current drawing and closes; a failed check or the answer No to the overwrite question leaves
// it open; Close writes nothing.
#include <QDialog>
#include <vector>

#include "interchange/dxfexport.h"
#include "ui/common/pathlabel.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class DXFExportSettings : public QDialog {
    Q_OBJECT
  public:
    // sheetMarks holds what the drawing window shows: the sheet outline, the title block and
    // the ruler origin, each written when shown.
    explicit DXFExportSettings(const DxfExportOptions& sheetMarks, QWidget* parent = nullptr);

    QLabel* FileLabel = nullptr;
    QPushButton* GetDXFFileName = nullptr;
    PathLabel* FileNameLabel = nullptr;
    QGroupBox* TextFrame = nullptr;
    std::vector<QRadioButton*> ExTextOption;  // 0 the plot's fonts, 1 converted
    QLabel* Label1 = nullptr;
    QLineEdit* ACADTextFont = nullptr;
    QLabel* TextScaleLabel = nullptr;
    QLineEdit* TextScaling = nullptr;
    QPushButton* OKDisplay = nullptr;
    QPushButton* CancelDisplay = nullptr;
    QPushButton* Help = nullptr;

    void ExTextOption_Click();
    void GetDXFFileName_Click();
    void OKDisplay_Click();
    void CancelDisplay_Click();
    void Help_Click();

  private:
    DxfExportOptions marks_;
};

// File > Export DXF of the drawing window: the dialog, modal over the window.
void ShowDxfExportDialog(QWidget& window);
