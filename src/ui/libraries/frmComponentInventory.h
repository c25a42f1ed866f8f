#pragma once
// "Component Inventory": the components of each component type (fixture bodies, lamp caps,
// lens tubes) in a grid whose stock, maker, name and description cells are edited in place;
// Update stores them, "Add Additional" builds the built-in components.
#include <QDialog>
#include <array>
#include <cstdint>

class QCloseEvent;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTabBar;
class QTableView;

class frmComponentInventory : public QDialog {
    Q_OBJECT
  public:
    explicit frmComponentInventory(QWidget* parent = nullptr);

    QTabBar* TabStrip1 = nullptr;
    QTableView* DataGrid = nullptr;
    QStandardItemModel* gridModel = nullptr;
    std::array<QPushButton*, 4> CmdUpdate{};  // 0 Add Additional, 3 Update
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;

    // Lists the components of the type (1 to 3; 0 lists none of the built-in ones).
    void setupDataGrid(int16_t datType);
    void TabStrip1_Click(int index);
    void CmdUpdate_Click(int index);

    // Edits not yet stored: Close (its button, the close box, Esc) and a change of tab ask to
    // store them first, as the fixture library editor does; Yes stores them and goes on unless
    // a row is refused, No drops them, Cancel stays.
    bool MayLeaveEdits();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    int16_t listed_ = 0;
    bool filling_ = false;  // the grid is being filled: no edit of the user's
    bool changed_ = false;  // a cell edited since the grid was filled or stored
    bool closing_ = false;
};
