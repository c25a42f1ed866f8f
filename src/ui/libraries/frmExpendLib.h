#pragma once
// The expendables editor: the design's gel, gobo, lamp and stock-item
// inventories on four tabs, each edited in place on a working copy, with the
// makers' databases of the library folder beside the first three. OK writes
// the changed inventories back; Cancel and the close box drop them (the close
// box asks first when something changed).
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "libraries/expendables_editor.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QTableWidget;

class frmExpendLib : public QDialog {
    Q_OBJECT
  public:
    explicit frmExpendLib(QWidget* parent = nullptr);

    // Shows tab k + 1 (k = 0 gels, 1 gobos, 2 lamps, 3 stock items) and lays out its grid.
    void SelectTab(int k);

    QTabWidget* TabStrip1 = nullptr;
    std::array<QGroupBox*, 4> AttrFrame{};
    std::array<QTableWidget*, 7> DataGrid{};  // 0..3 inventories, 4..6 databases
    std::array<QComboBox*, 3> ManufList{};
    std::array<QComboBox*, 3> manufacturerList{};
    std::array<QComboBox*, 3> categoryList{};
    std::array<QPushButton*, 3> cmdCopy{};
    std::array<QPushButton*, 7> cmdSelectAll{};
    std::array<QPushButton*, 4> cmdDeleteSelected{};
    std::array<QPushButton*, 4> CmdNew{};
    QPushButton* cmdOK = nullptr;      // "&OK"
    QPushButton* cmdCancel = nullptr;  // "&Cancel"
    QPushButton* cmdUpdate = nullptr;  // "&Update", on the stock-item tab
    QPushButton* CmdGVWS = nullptr;    // "Search using Darvello Cloud"

    // The working copies (read by tests).
    const ExpendablesEdit& Edit() const { return edit_; }
    // The record behind a data row of a grid, 0 for none.
    int32_t RowKey(int grid, int row) const;

    // Asks for a gel colour (red in the low byte); none when cancelled.
    std::function<std::optional<uint32_t>(uint32_t start)> ChooseColour;
    // The picture search menu over a gobo's picture cell: 0 dismissed, 1 this computer, 2 the
    // shop's web host.
    std::function<int()> ChooseImageSearch;
    // Opens the cloud window on its gear search; false when it did not open.
    std::function<bool()> OpenCloudGearSearch;

    void ManufList_Click(int k);
    void manufacturerList_Click(int k);
    void categoryList_Click(int k);
    void cmdSelectAll_Click(int grid);
    void cmdDeleteSelected_Click(int k);
    void cmdCopy_Click(int k);
    void CmdNew_Click(int k);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdUpdate_Click();
    void CmdGVWS_Click();
    void DataGrid_DblClick(int grid, int row, int column);
    void HeaderClick(int grid, int column);

  public:
    void reject() override;  // the close box and Escape

  private:
    void BuildTab(int k);
    void FillGrid(int grid);
    void ShowRows(int grid);
    std::string CommitCell(int grid, int row, int column, const std::string& text);
    bool CommitAndClose();
    // The message listing the refused cells of tab `kind` (-1: all), "" when none is.
    std::string RefusedCells(int16_t kind) const;
    void ShowGoboPicture(int grid, int row);
    void DownloadGoboPicture(int row, int32_t key);
    std::string ManufacturerText(int k) const;
    std::string CategoryText(int k) const;

    ExpendablesEdit edit_;
    std::array<ExpendGrid, 7> shown_{};
    std::array<std::vector<DatabaseFile>, 3> files_{};
    bool loading_ = true;
};

// Opens the expendables editor modally on tab `tab` (1 gels, 2 gobos, 3 lamps,
// 4 stock items) over `owner`.
void ShowExpendablesEditorWindow(QWidget* owner, int tab);
// "Add to List" of the gel and gobo windows: the window's own editor hook when it has one, else
// the expendables editor on tab `tab` (1 gels, 2 gobos) over `owner`.
void OpenExpendablesEditor(const std::function<void()>& editor, QWidget* owner, int tab);
