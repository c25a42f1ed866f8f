#pragma once
// The instrument legend builder: a two-page wizard (options, then the list of fixture kinds)
// that measures the legend and hands its size to the drawing window, whose next click on the
// plan builds it. Left waiting for that click while another design comes in hand, it lists
// that design's fixture kinds.
#include <QDialog>
#include <vector>

#include "attributes/legend.h"
#include "ui/common/designinhand.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class frmLegendBuilder : public QDialog, public DesignInHandFollower {
    Q_OBJECT
  public:
    explicit frmLegendBuilder(QWidget* parent = nullptr);

    std::vector<QGroupBox*> AttrFrame;     // 0 options, 1 contents
    std::vector<QRadioButton*> DwgOption;  // 0 current drawing, 1 all drawings
    std::vector<QCheckBox*> OptionCheck;   // 0 quantity, 1 notes, 2 border
    QLineEdit* legTitle = nullptr;
    QLabel* legHeading = nullptr;
    QLabel* legBody = nullptr;
    std::vector<QPushButton*> selFont;  // 0 title, 1 heading, 2 body
    QTableWidget* DataGrid = nullptr;
    QComboBox* GroupSelect = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* Help = nullptr;

    LegendBuilder& Builder() { return builder_; }

    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    // Waiting for the click: the legend of the design in hand, with the options chosen, or,
    // when that design has nothing to list, the Attributes tool in place of the legend tool.
    void ShowDesignInHand() override;

  private:
    void ReadOptions();
    void ShowGrid();
    void CellClicked(int row, int col);
    void CellEdited(int row, int col);
    void ChooseFont(int index);
    LegendBuilder builder_;
    bool filling_ = false;
    int editAnchorFirst_ = 0, editAnchorLast_ = 0;
};

// Shows the legend builder for the legend tool (the one left waiting, or a new one) and
// registers the routines the plan's click and the right button call.
void ShowLegendBuilder(QWidget* cad);
void RegisterLegendBuilder();
void UnregisterLegendBuilder();
