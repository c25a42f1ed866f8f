#pragma once
// The drawing import window ("Merge From Darvello Design File"): the user
// picks another design file, one of its drawings and a drawing of the open
// design, and the kinds of items to take; Merge adds them to that drawing,
// which also takes the source drawing's name, measuring origin, sheet
// centre, page size and scale. The window stays open for further merges.
//
// Merge is enabled only while the drawings listed are those of the file
// named above them, read successfully: never before a file was read, nor
// after a file failed to read.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

template <class T>
class VbArray;
struct DrawingSheet;

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmDVDrawingImport : public QDialog {
    Q_OBJECT
  public:
    explicit frmDVDrawingImport(QWidget* parent = nullptr);
    ~frmDVDrawingImport() override;

    // Set by the opener: the drawing tabs after the drawing count grew, and
    // the redraw of the views that are shown.
    std::function<void()> RebuildDrawingTabs;
    std::function<void()> RedrawViews;

    std::vector<QPushButton*> cmdButton;  // 0 Select File, 1 Merge to Current Design, 2 Close
    std::vector<QLabel*> lblText;         // 0 to 5
    QLabel* fileNameLabel = nullptr;
    QComboBox* lstImportPage = nullptr;
    QComboBox* lstTargetPage = nullptr;
    QCheckBox* chkImportLayerFilter = nullptr;
    std::vector<QCheckBox*> chkImportItems;  // 0 lines .. 4 graphic symbols
    QGroupBox* fraSelect = nullptr;
    QGroupBox* fraItems = nullptr;

    // The drawings of the file read last (element 0: its designer).
    VbArray<DrawingSheet>& SourceDrawingSheets() { return *sourceDrawingSheets_; }

    void cmdButton_Click(int index);
    // Lists drawings 1 to count of the kept records (at most 20), or the
    // single entry "No Active Drawings in Selected File".
    void FillImportDrawingList(int count);

  private:
    void Form_Load();
    void SelectFile();
    void MergeToCurrentDesign();
    // The file whose drawings are listed; empty while none is.
    std::string readPath_;
    std::unique_ptr<VbArray<DrawingSheet>> sourceDrawingSheets_;
};
