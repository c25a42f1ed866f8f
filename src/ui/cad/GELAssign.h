#pragma once
// The gel window: picks a colour filter from the design's gel inventory.
// With the gel tool current (EditTool 12) it only chooses the gel the tool
// will write (AssignGel); otherwise it changes the chosen gel into a new one
// in every instrument of the design.
#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

class GELAssign : public QDialog {
    Q_OBJECT
  public:
    explicit GELAssign(QWidget* parent = nullptr);

    QTabBar* TabStrip1 = nullptr;
    std::vector<QGroupBox*> Frame1;  // 0 the current or chosen gel, 1 the new gel
    QComboBox* ColorSelect = nullptr;
    QLineEdit* GelManufacturer = nullptr;
    QLineEdit* GelNumber = nullptr;
    QLineEdit* GelName = nullptr;
    QLineEdit* GelTransmission = nullptr;
    std::vector<QLineEdit*> Mireds;  // 0 current, 1 new
    QLabel* Picture1 = nullptr;
    QComboBox* NewColorSelect = nullptr;
    QLineEdit* NewGelManufacturer = nullptr;
    QLineEdit* NewGelNumber = nullptr;
    QLineEdit* NewGelName = nullptr;
    QLineEdit* NewGelTransmission = nullptr;
    QLabel* Picture2 = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* SelectGEL = nullptr;
    QPushButton* CancelGELSelect = nullptr;

    void ColorSelect_Click();
    void NewColorSelect_Click();
    void cmdAdd_Click();
    void SelectGEL_Click();
    void CancelGELSelect_Click();

    // Opens the expendables editor on its gel page; until that editor exists
    // the window says so. Tests and the drawing window may replace it.
    std::function<void()> ShowExpendablesEditor;
    // Redraws the plan, section and front views that are on, after a change.
    std::function<void()> RedrawViews;

    bool ChangeMode() const { return changeMode_; }

  private:
    void Form_Load();
    void FillGelList(QComboBox* list);
    QGroupBox* MakePanel(int index, QComboBox*& select, QLineEdit*& manufacturer,
                         QLineEdit*& number, QLineEdit*& name, QLineEdit*& transmission,
                         QLabel*& picture);
    bool changeMode_ = false;
};
