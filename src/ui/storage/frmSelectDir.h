#pragma once
// The folder picker ("Select Folder Path"): chooses a folder for a folder
// setting and can create a new folder on the way. OK writes the chosen
// folder into the target text box; Cancel leaves it alone.
#include <QDialog>
#include <vector>

class FolderList;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSelectDir : public QDialog {
    Q_OBJECT
  public:
    // target: the text box of the folder setting (may be null).
    explicit frmSelectDir(QLineEdit* target, QWidget* parent = nullptr);

    QLabel* lblDrive = nullptr;
    QComboBox* Drive1 = nullptr;
    QLabel* lblFolder = nullptr;
    FolderList* Dir1 = nullptr;
    std::vector<QPushButton*> com1;  // 0 OK, 1 Cancel (default), 2 New Folder

    void Drive1_Change();
    void com1_Click(int index);

  private:
    void Form_Load();
    QLineEdit* target_;
};
