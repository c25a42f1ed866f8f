#pragma once
// The Lightwright data importer: asks for a paperwork export when it opens,
// then shows it on three tabs. "Input File Format" steps through the records
// as attribute/value pairs; "Instrument Types" lists the imported instrument
// types beside the design's fixture types: a type picked in the tree becomes
// the design's current fixture type, which the units of every row without a
// choice get, and clicked into a row's second column it becomes that row's
// choice, the fixture type every unit of its instrument type gets; closing
// the window gives the design back the current fixture type it had. There the in-place editor takes
// a fixture type's number for the current row instead: Enter (with the pointer over the second
// column) or a blank opens it over the row's second cell with the cell's text, a character with
// that character; it then takes digits only, and letting go of Up, Down or Enter (a key held down
// acts once, when it is let go) makes the number the row's choice, moves to the row above or below
// (Enter stays) and puts the editor over that row's cell, its text selected, the focus back on the
// grid. "Lighting Positions" lists the positions with the length, height and spacing of their pipes
// (the boxes set them for every row) and holds Select All, which makes the pipes and hangs the
// units. Cancel drops the type choices; Next steps to the next tab and, on the last, Finish closes
// the window, as its close box does.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "interchange/lwimport.h"
#include "ui/qt/keypresses.h"

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

class frmDataImport : public QDialog {
    Q_OBJECT
  public:
    explicit frmDataImport(QWidget* parent = nullptr);
    ~frmDataImport() override;

    // Asks for the file and reads it; the window is then ready to be shown.
    void Form_Load();

    QTabBar* TabStrip1 = nullptr;
    QTableWidget* DataGrid = nullptr;
    QLineEdit* EditText = nullptr;  // the in-place editor, hidden until opened
    QTreeWidget* InvTree = nullptr;
    std::vector<QGroupBox*> frameOptions;  // 0 record steps, 1 pipe values
    std::vector<QPushButton*> cmdButton;   // 0 Cancel, 1 Next, 2 "<<", 3 "<", 4 ">", 5 ">>"
    QLabel* lblRecord = nullptr;
    QCheckBox* Check1 = nullptr;  // "Do not import first record"
    QLineEdit* txtLength = nullptr;
    QLineEdit* txtHeight = nullptr;
    QLineEdit* txtSpacing = nullptr;
    QPushButton* Command1 = nullptr;  // Select All

    void TabStrip1_Click(int tab);
    void cmdButton_Click(int index);
    void Command1_Click();
    void Check1_Click();
    void InvTree_NodeClick(QTreeWidgetItem* node);
    void DataGrid_CellClicked(int row, int column);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing gives the design back the current fixture type it had when the window opened.
    void done(int result) override;

    // Redraws the views after the import changed the plot.
    std::function<void()> RedrawViews;

    const LightwrightImport& Import() const { return import_; }
    int CurrentRecord() const { return currentRecord_; }
    bool SkipFirstRecord() const { return skipFirstRecord_; }

  private:
    // The grid's keys on the second tab, and the editor's: true when the key was taken.
    bool DataGrid_KeyPress(const QKeyEvent& key);
    bool EditText_KeyPress(const QKeyEvent& key);
    bool EditText_KeyUp(const QKeyEvent& key);
    // Opens the editor over the current cell: with `typed` (the character that opened it) and the
    // cursor after it, or, when it is empty, with the cell's text selected.
    void ShowCellEditor(const QString& typed);
    // The number typed since the editor opened becomes the choice of the row it opened on.
    void TakeTypedFixtureType();
    bool PointerOverTypeColumn() const;
    void FillDataGrid(int mode, int record);
    void FillTypeTree();
    void PipeBoxEdited(int column, QLineEdit* box);
    std::vector<PipeLayout> Layouts() const;

    LightwrightImport import_;
    int currentRecord_ = 0;
    int gridMode_ = 0;
    bool skipFirstRecord_ = false;
    // The design's current fixture type when the window opened, until the window gives it back.
    int16_t savedFixtureType_ = 0;
    bool typeToGiveBack_ = false;
    // The row the editor stands on, and whether a digit was typed or taken back there since.
    int editRow_ = 0;
    bool typed_ = false;
    KeyPressesTaken editKeys_;  // the editor acts on the release of a key it took
    std::vector<PipeLayout> layouts_;
    // The values the length, height and spacing boxes (1 to 3) last set.
    float boxValues_[4] = {0.0f, 40.0f, 16.0f, 18.0f};
};
