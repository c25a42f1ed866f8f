#pragma once
// "Accessory Display Color": the colours in which symbol lines of each accessory kind are drawn,
// one grid row per row of the accessory table. OK stores them and saves the settings at once.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPushButton;
class QTabBar;
class QTableWidget;

class frmAccyDisplay : public QDialog {
    Q_OBJECT
  public:
    explicit frmAccyDisplay(QWidget* parent = nullptr);

    QTabBar* TabStrip1 = nullptr;
    QTableWidget* LayerSettings = nullptr;
    std::vector<QPushButton*> cmdButton;  // 0 OK, 1 Cancel, 2 Help

    // The colour dialog ("Color Selection"); nothing on Cancel. Tests replace it.
    std::function<std::optional<uint32_t>(uint32_t start)> ChooseColour;

    // The colour of grid row r (1 to 49), red in the low byte.
    uint32_t RowColour(int row) const;
    // A mouse release over (row, col) with the grid's selection running to rowSel.
    void LayerSettings_MouseUp(int row, int col, int rowSel);
    void cmdButton_Click(int index);

  private:
    void Form_Load();
};
