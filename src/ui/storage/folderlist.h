#pragma once
// The folder tree of the file windows: a list of the open folder's parents,
// the open folder (selected) and its subfolders, indented by depth. A
// double click (or Enter) on an entry opens that folder.
#include <QListWidget>
#include <QRect>
#include <QString>
#include <string>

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

// A rectangle given in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);
// A resource text; the id as text when the language lacks it.
QString ResourceText(int id);
