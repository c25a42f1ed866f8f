#pragma once
// The gobo window of the Edit menu. With the assign-gobo tool current (EditTool 19) it chooses
// the gobo the tool gives each instrument clicked (AssignGobo); otherwise ("Change Gobo
// Assignment") it changes one gobo into another in every instrument of the design.
#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

class frmGoboAssign : public QDialog {
    Q_OBJECT
  public:
    explicit frmGoboAssign(QWidget* parent = nullptr);

    QTabBar* TabStrip1 = nullptr;
    std::vector<QGroupBox*> Frame1;  // 0 the current or chosen gobo, 1 the new gobo
    QComboBox* ColorSelect = nullptr;
    QLineEdit* GelManufacturer = nullptr;
    QLineEdit* GelNumber = nullptr;
    QLineEdit* GelName = nullptr;
    QLabel* Picture1 = nullptr;
    QComboBox* NewColorSelect = nullptr;
    QLineEdit* NewGelManufacturer = nullptr;
    QLineEdit* NewGelNumber = nullptr;
    QLineEdit* NewGelName = nullptr;
    QLabel* Picture2 = nullptr;
    QPushButton* SelectGEL = nullptr;
    QPushButton* CancelGELSelect = nullptr;
    QPushButton* cmdAdd = nullptr;

    void ColorSelect_Click();
    void NewColorSelect_Click();
    void SelectGEL_Click();
    void CancelGELSelect_Click();
    void cmdAdd_Click();

    // Opens the expendables editor on its gobo page; tests and the drawing window may replace
    // it. Redraws the views after a change.
    std::function<void()> ShowExpendablesEditor;
    std::function<void()> RedrawViews;

    bool ChangeMode() const { return changeMode_; }

  private:
    void FillGoboList(QComboBox* list);
    QGroupBox* MakePanel(int index, QComboBox*& select, QLineEdit*& manufacturer,
                         QLineEdit*& number, QLineEdit*& name, QLabel*& picture);
    bool changeMode_ = false;
};
