#pragma once
// The model selection window: the graphic symbols the photometric calculator draws as its human
// figures, one for the plan view and one for the section view, chosen from the symbol library.
#include <QDialog>
#include <array>

class PictureBox;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmGraphicModel : public QDialog {
  public:
    explicit frmGraphicModel(QWidget* parent = nullptr);

    QPushButton* CmdClose = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    std::array<PictureBox*, 2> symView{};
    int16_t SelectedModelView = 0;

    void symView_Click(int index);
    void TreeView1_NodeClick(QTreeWidgetItem* node);

  private:
    void ShowModel(int index);

    std::array<QFrame*, 2> outlines_{};
};
