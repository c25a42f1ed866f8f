#pragma once
// The drawing settings window: the number of drawings in use and, for each,
// its name, number, paper size, scale, reproduction scale, grid spacing and
// title block switch, edited in place in a grid over working copies of the
// drawing sheets. OK writes back the drawings shown.
#include <QDialog>
#include <functional>
#include <vector>

#include "settings/drawingsettings.h"
#include "ui/settings/cellgrid.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmDrawingSettings : public QDialog {
    Q_OBJECT
  public:
    explicit frmDrawingSettings(QWidget* parent = nullptr);

    std::vector<QFrame*> AttrFrame;  // 0 the count row, 1 the grid
    QLabel* Label3 = nullptr;        // Label3(5)
    QLineEdit* numDrawings = nullptr;
    QLabel* lblnumdrawings = nullptr;
    QTableWidget* DrawingsGrid = nullptr;
    QLineEdit* EditText = nullptr;  // EditText(1)
    QComboBox* PageSize = nullptr;
    QComboBox* PageScale = nullptr;
    QComboBox* tbYesNo = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    DrawingSheetCopies workSheets;

    void setDrawingGrid(int16_t& count);
    std::string getPageSizeLabel(int16_t index) const { return ::getPageSizeLabel(index); }
    std::string getApproxPlotSize(int16_t drawing) const {
        return ::getApproxPlotSize(workSheets[static_cast<size_t>(drawing)]);
    }
    void numDrawings_Change();
    void EditText_LostFocus();
    void CommitList(QComboBox* list);
    void cmdOK_Click();

    // After OK: true when a page size or scale of a shown drawing changed
    // (the view is centred again), else a plain redraw.
    std::function<void(bool pageChanged)> AfterStore;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void ShowRow(int drawing);
    void OpenEditor(int code, const CellBlock& block);
    CellBlock edit_;
    bool suppressEvents = false;
};
