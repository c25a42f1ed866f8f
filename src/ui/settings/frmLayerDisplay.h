#pragma once
// The layer window: the design's layers in one grid, renamed in place,
// coloured through the colour dialog and shown, hidden, frozen or freed by
// a click (a drag sets a range). With no drawing open it shows the eight
// component layers of a graphic symbol.
#include <QDialog>
#include <vector>

#include "settings/layersettings.h"

class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;

class frmLayerDisplay : public QDialog {
    Q_OBJECT
  public:
    explicit frmLayerDisplay(QWidget* parent = nullptr);

    QTabBar* TabStrip1 = nullptr;
    QTableWidget* LayerSettings = nullptr;
    QLineEdit* EditText = nullptr;  // the name editor, EditText(1)
    QPushButton* OKDisplay = nullptr;
    QPushButton* CancelDisplay = nullptr;
    QPushButton* Help = nullptr;

    // A press on grid row `row` released over row `overRow`, in column col (grid rows from 1).
    void LayerSettings_MouseUp(int row, int col, int overRow);
    // Starts the name editor on the current row: code 0 with the cell's text, else that character.
    void BeginNameEdit(int code);
    void EditText_LostFocus();
    void OKDisplay_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Form_Load();
    void ShowRow(int row);
    std::vector<LayerRow> rows_;
    int pressRow_ = 0;
};
