#pragma once
// The image picker: a drive, folder and file list of picture files with a preview of the file
// clicked. OK with a file chosen leaves it in SelectedImagePath and SelectedImageName; OK
// without one, and Cancel, leave both as they were.
#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmSelectImage : public QDialog {
    Q_OBJECT
  public:
    explicit frmSelectImage(QWidget* parent = nullptr);

    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;     // the folder's parents, the folder, then its subfolders
    QListWidget* File1 = nullptr;    // the picture files of the folder
    std::vector<QPushButton*> com1;  // 0 OK, 1 Cancel
    QLabel* Image1 = nullptr;
    std::vector<QLabel*> Label1;  // 0 folder, 1 drive, 2 file name

    // The folder the lists show.
    const std::string& Path() const { return path_; }
    // Shows `folder` in the folder and file lists; a folder that cannot be read is refused
    // and the lists stay as they were. Returns whether the folder is shown.
    bool SetPath(const std::string& folder);

    void Drive1_Change();
    void Dir1_Change(QListWidgetItem* item);
    void File1_Click(QListWidgetItem* item);
    void com1_Click(int index);

    // The file name patterns the file list shows.
    static const QStringList& Patterns();

  private:
    void FillFolders();
    void FillFiles();

    std::string path_;
};
