#pragma once
// The save-as window ("Save Lighting Plot File"): shows the name the design
// will be written under, lets the user pick another, offers to drop the
// unused fixture types, writes the design and shows the save's progress in
// its caption.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "ui/common/pathlabel.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

class frmFileSaveAs : public QDialog {
    Q_OBJECT
  public:
    explicit frmFileSaveAs(QWidget* parent = nullptr);

    QLabel* FileLabel = nullptr;
    PathLabel* FileNameLabel = nullptr;
    QPushButton* BrowseFileName = nullptr;
    QGroupBox* Frame1 = nullptr;
    QCheckBox* purgeInv = nullptr;
    std::vector<QRadioButton*> sOption;  // only index 2 exists
    QPushButton* OKDisplay = nullptr;
    QPushButton* CancelDisplay = nullptr;
    QPushButton* Help = nullptr;
    QTimer* Timer1 = nullptr;

    void BrowseFileName_Click();
    void OKDisplay_Click();
    void CancelDisplay_Click();
    void Help_Click();
    void Timer1_Timer();

    // Called with true before the design is written and false afterwards, so
    // that the drawing window shows its busy state and stops its backup.
    std::function<void(bool saving)> DrawingWindowSaving;
    // True once the design was written.
    bool Saved() const { return saved_; }

  private:
    void Form_Load();
    bool saved_ = false;
    // The file the save dialog's user agreed to replace, asked there.
    std::string replaceAgreed_;
};
