#pragma once
// What the expendables editor and the equipment windows share: a table view
// whose cells are edited in place through a delegate that hands the typed
// text to the window, and the laying out of its columns.
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "libraries/expendables_editor.h"

// Edits a cell with a borderless line edit laid over it. `editable` decides
// whether a cell opens; `commit` receives the text typed (row, column, text)
// and returns the text the cell shows afterwards. Enter, Tab and the loss of
// the focus end the edit; Escape keeps the typed text when `escapeKeeps`,
// otherwise it puts the cell's text back.
class LibraryCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using Editable = std::function<bool(int row, int column)>;
    using Commit = std::function<std::string(int row, int column, const std::string& text)>;
    LibraryCellDelegate(Editable editable, Commit commit, bool escapeKeeps, QObject* parent);

    // How a key typed on a cell of a column opens it: not at all, with the key's character, or
    // without the cell's text and with the key's own text typed in.
    enum class TypingStart { None, Key, Empty };
    // Lets a key typed on the grid open the current (editable) cell: a letter gives its
    // capital, a digit (of the keypad too) its digit, Shift the shifted character. Enter, Tab,
    // Escape, the arrows and Ctrl or Alt keys keep their meaning in the grid.
    void OpenByTyping(QTableWidget* grid, std::function<TypingStart(int column)> start);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Editable editable_;
    Commit commit_;
    bool escapeKeeps_ = false;
    QTableWidget* grid_ = nullptr;
    std::function<TypingStart(int column)> start_;
    bool forwarding_ = false;  // a key of the grid being handed to the open box
};

// A grid of the library windows: one header row, rows selected whole or by
// cell, edits opened by a double-click or by typing.
QTableWidget* NewLibraryGrid(QWidget* parent, const QString& name);
// Sets the grid's columns (headers, widths in twips) and row count.
void LayOutLibraryGrid(QTableWidget* grid, const std::vector<ExpendColumn>& columns, int rows);
// Writes a cell's text (and its alignment from the column).
void SetLibraryCell(QTableWidget* grid, int row, int column, const std::string& text,
                    LibraryAlign align);
std::string LibraryCellText(const QTableWidget* grid, int row, int column);
// Shows a picture file stretched to 700 by 700 twips as the cell's picture; an
// empty name, or a file that is not a picture, leaves the cell without one.
void SetCellPicture(QTableWidgetItem* cell, const std::string& file);
// A button of the library windows (not a default button).
QPushButton* LibraryButton(const char* text, QWidget* parent, const char* name);

// The rows the grid's selection touches, in ascending order; the current row
// when nothing is selected.
std::vector<int> SelectedGridRows(const QTableWidget* grid);
