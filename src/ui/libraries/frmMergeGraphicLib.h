#pragma once
// The symbol library merge window: the symbols of another library file (or the user's own
// "mySymbols.gph") in one tree, the design's library in the other, each with a preview; a
// symbol, a library, a maker or everything is added to the design's library.
#include <QDialog>
#include <string>
#include <vector>

#include "base/vbarray.h"
#include "model/symbols_definition.h"

class PictureBox;
class QAction;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmMergeGraphicLib : public QDialog {
    Q_OBJECT
  public:
    explicit frmMergeGraphicLib(QWidget* parent = nullptr);
    ~frmMergeGraphicLib() override;

    // Reads the file into the merge array and fills the merge tree; a filter heads the tree
    // with a "MySymbols" node. Returns 0.
    int16_t loadSymbols2MergeArray(const std::string& fileName, const std::string& filter);

    std::vector<QTreeWidget*> symTreeView;  // 0 the library, 1 the merge source
    std::vector<PictureBox*> GraphicPic;
    QLineEdit* ManufName = nullptr;
    QLineEdit* TypeName = nullptr;
    QLineEdit* AL = nullptr;
    QPushButton* Add2List = nullptr;
    QMenuBar* Menu = nullptr;
    QAction* M_FileOpen = nullptr;
    QAction* M_Exit = nullptr;
    std::vector<QAction*> mnuSelectedSymbolsDeleteFlag;

    const VbArray<SymbolDefinition>& MergeSymbols() const { return merge_; }
    int32_t MergeSelection() const { return selection_; }

    void NodeClick(int tree, QTreeWidgetItem* node);
    void Add2List_Click();

  private:
    void FillTree(int tree, VbArray<SymbolDefinition>& symbols, const std::string& filter);
    void ClearPreview(int tree);
    QTreeWidgetItem* MergeNodeAt(int32_t position);
    VbArray<SymbolDefinition> merge_;
    int32_t selection_ = -1;
};
