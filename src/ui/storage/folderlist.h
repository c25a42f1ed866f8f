#pragma once
// The folder tree of the file windows: a list of the open folder's parents,
// the open folder (selected) and its subfolders, indented by depth. A
// double click (or Enter) on an entry opens that folder.
#include <QListWidget>
#include <QString>
#include <functional>
#include <string>

class QComboBox;

class FolderList : public QListWidget {
    Q_OBJECT
  public:
    explicit FolderList(QWidget* parent = nullptr);

    // The open folder.
    const std::string& Path() const { return path_; }
    // Opens folder; a folder that does not exist or cannot be read is refused
    // and the list stays as it was. Returns whether it is open.
    bool SetPath(const std::string& folder);
    // The highlighted folder, or the open folder when none is highlighted.
    std::string CurrentEntry() const;

  Q_SIGNALS:
    void pathChanged();

  private:
    std::string path_;
};

// The drive list of the folder windows: the roots of the file system.
void FillDriveList(QComboBox* drives);
// Chooses the drive whose name is the longest start of `folder`; none starting it leaves the
// choice as it was.
void ChooseDriveOf(QComboBox* drives, const std::string& folder);
// A drive chosen in the list: `open` opens it; while it refuses, "Device not ready" offers Retry
// and Cancel, and Cancel chooses again the drive of the folder `open` left open (`openFolder`).
void OpenChosenDrive(QComboBox* drives, const std::function<bool(const std::string&)>& open,
                     const std::function<std::string()>& openFolder);
