#pragma once
// The in-cell editing of the settings windows' grids: a grid whose rows are
// records (no vertical header), a hidden borderless text box laid over the
// current cell when a key or a left click asks for it, and the block of
// cells an edit is written to (the anchor cell and the opposite corner of
// the selection when the edit began).
#include <QObject>
#include <functional>

class QLineEdit;
class QTableWidget;
class QWidget;

struct CellBlock {
    int row = -1, col = -1, rowSel = -1, colSel = -1;  // table rows and columns from 0
};

class CellEditing : public QObject {
  public:
    // open(code, block) is called when an edit is asked for: code 0 for the
    // cell's text, else the typed character. Columns listed in `editable`
    // open; mouse releases only below the header.
    CellEditing(QTableWidget* grid, std::function<bool(int col)> editable,
                std::function<void(int code, const CellBlock& block)> open);

    static CellBlock BlockOf(const QTableWidget* grid);
    // Starts the text editor over the current cell with the cell's text (code
    // 0, all selected) or one character (caret after it).
    static void StartText(QLineEdit* editor, QTableWidget* grid, int code);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTableWidget* grid_;
    // The grid's viewport as it was when the editing was set up, compared with the object an
    // event is for: while the grid is being destroyed its viewport still sends events here,
    // and the grid is no longer one to ask.
    QWidget* viewport_;
    std::function<bool(int)> editable_;
    std::function<void(int, const CellBlock&)> open_;
};
