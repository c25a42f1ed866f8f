#pragma once
// The Graphic Symbol Viewer: the whole symbol library as a tree by manufacturer and library,
// a preview of the symbol clicked, and the choice handed back.
//
// Two uses: the fixture library editor shows it with both select buttons, and each writes the
// chosen symbol's name into one of the editor's symbol boxes while the window stays open; a
// picker (the distribution and grip library editors, the attribute grid, the graphic model
// window) hides the alternate button, and reads CurrentLibrarySymbol when the window closes:
// the chosen library index, or -1 when it was cancelled.
#include <QDialog>
#include <cstdint>
#include <vector>

class PictureBox;
class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class ViewGraphic : public QDialog {
    Q_OBJECT
  public:
    explicit ViewGraphic(QWidget* parent = nullptr);

    QTreeWidget* TreeView1 = nullptr;
    PictureBox* MergePic = nullptr;
    std::vector<QPushButton*> Select;  // 0 select symbol, 1 select alternate symbol
    QPushButton* CmdClose = nullptr;

    // The symbol boxes of the fixture library editor the select buttons fill.
    void SetEditorBoxes(QComboBox* graphic, QComboBox* altGraphic);
    // Picker use: the alternate button hidden and Close captioned Cancel.
    void MakePicker();
    // The library index last clicked, -1 for none.
    int32_t Selection() const { return selection_; }

    void FillViewerTree();
    void TreeView1_NodeClick(QTreeWidgetItem* node);
    void Select_Click(int index);
    void CmdClose_Click();

  private:
    bool IsPicker() const;

    int32_t selection_ = -1;
    bool picker_ = false;  // the alternate button hidden
    QComboBox* graphicBox_ = nullptr;
    QComboBox* altGraphicBox_ = nullptr;
};

// Shows the viewer modally as a picker and returns the chosen library index, -1 when cancelled
// (also left in CurrentLibrarySymbol).
int32_t PickLibrarySymbol(QWidget* parent);
