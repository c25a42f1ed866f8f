#pragma once
// "Data Editor": the design's instruments, their DMX accessories and the lighting positions as
// one spreadsheet on eight tabs. Edits change the grid only; Update, or Yes on leaving a tab or
// on closing, writes the grid into the design. Opening changes nothing in the design.
#include <QDialog>
#include <QPersistentModelIndex>
#include <functional>
#include <memory>
#include <vector>

class DataEditSession;
class DataGridDelegate;
class DataGridModel;
class QComboBox;
class QPushButton;
class QTabBar;
class TabStrip;
class QTableView;

class frmDataEdit : public QDialog {
    Q_OBJECT
  public:
    // `pickFixtureType` pops up the drawing window's instrument type menu and returns the type
    // chosen, 0 for none.
    explicit frmDataEdit(std::function<int32_t()> pickFixtureType, QWidget* parent = nullptr);
    ~frmDataEdit() override;

    QPushButton* cmdCheckDMXPatch = nullptr;
    QPushButton* AutoFixPatch = nullptr;
    QPushButton* ClearSelection = nullptr;
    QPushButton* cmdFillDwn = nullptr;
    QPushButton* cmdFillSeries = nullptr;
    QPushButton* cmdSave = nullptr;  // "&Update"
    QPushButton* cmdClose = nullptr;
    QPushButton* Help = nullptr;
    QPushButton* cmdCopyFields = nullptr;  // "Copy Symbol Name", shown by Ctrl+F12 on tab 1
    QTabBar* TabStrip1 = nullptr;
    TabStrip* dmxUnivTab = nullptr;
    QTableView* DataGrid = nullptr;
    QComboBox* ColorSelect = nullptr;
    QComboBox* GoboSelect = nullptr;
    QComboBox* GroupSelect = nullptr;

    DataEditSession& Session() { return *session_; }
    DataGridModel& Model() { return *model_; }

    // The grid's handlers, as the user's clicks reach them. `openTextBox` false: a click that
    // extends the block (Shift or Ctrl held) opens no text box over the cell.
    void DataGrid_Click(int row, int column, bool openTextBox = true);
    void DataGrid_HeaderClick(int column);
    void DataGrid_RightRelease(int y);
    void TabStrip1_Click(int index);
    void dmxUnivTab_Click(int index);
    // Selects the block of cells (rows and columns from 0) as the user's drag does.
    void SelectCells(int row, int column, int rowSel, int columnSel);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void FillPickLists();
    void ShowTableButtons();
    void Reload();
    void Refresh();
    void CommitOpenEditor();
    void NoteSelection();
    void ExtendSelection(const QModelIndex& to);
    bool AskToSaveBeforeChange();
    bool Unload();
    void ShowList(QComboBox* list, int row, int column);
    void ListChosen(QComboBox* list);
    // Closes the pick lists, all of them or all but `keep`, without choosing anything.
    void HideLists(const QComboBox* keep = nullptr);
    void cmdFillDwn_Click(bool up);
    void ClearSelection_Click();
    void cmdCopyFields_Click();

    std::unique_ptr<DataEditSession> session_;
    DataGridModel* model_ = nullptr;
    DataGridDelegate* delegate_ = nullptr;
    std::function<int32_t()> pickFixtureType_;
    bool closing_ = false;
    bool listPressed_ = false;  // a mouse button went down in the open pick list
    QPersistentModelIndex anchor_;
    QPersistentModelIndex listCell_;  // the cell the pick list shown was opened on
    bool extending_ = false;          // a left press with Shift or Ctrl held, until its release
    std::vector<QPushButton*> buttons_;
};

// Shows the editor modally over `owner`.
void ShowDataEditor(QWidget* owner, std::function<int32_t()> pickFixtureType);
