/*
 * Turns keys and left clicks on a grid into requests to edit a cell. The event filter takes key
 * presses of the grid and mouse releases of its viewport, checks the column with editable_, and
 * hands open_ a code and the selected block. The owner then picks the editor, using StartText for
 * text.
 */
#include "ui/settings/cellgrid.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>

#include "ui/settings/settingswindow.h"

CellEditing::CellEditing(QTableWidget* grid, std::function<bool(int)> editable,
                         std::function<void(int, const CellBlock&)> open)
    : QObject(grid),
      grid_(grid),
      viewport_(grid->viewport()),
      editable_(std::move(editable)),
      open_(std::move(open)) {
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
}

// The current cell is the anchor, and the far corner comes from the selected range that holds it.
// With the current cell in row 4 and rows 2 to 4 selected, row is 4 and rowSel is 2. Without such
// a range the block is the current cell alone.
CellBlock CellEditing::BlockOf(const QTableWidget* grid) {
    CellBlock block;
    block.row = block.rowSel = grid->currentRow();
    block.col = block.colSel = grid->currentColumn();
    for (const QTableWidgetSelectionRange& range : grid->selectedRanges()) {
        if (block.row < range.topRow() || block.row > range.bottomRow() ||
            block.col < range.leftColumn() || block.col > range.rightColumn())
            continue;
        block.rowSel = block.row == range.topRow() ? range.bottomRow() : range.topRow();
        block.colSel = block.col == range.leftColumn() ? range.rightColumn() : range.leftColumn();
    }
    return block;
}

void CellEditing::StartText(QLineEdit* editor, QTableWidget* grid, int code) {
    const int row = grid->currentRow(), col = grid->currentColumn();
    if (code != 0) {
        editor->setText(QString(QChar(code)));
        editor->end(false);
    } else {
        const QTableWidgetItem* item = grid->item(row, col);
        editor->setText(item ? item->text() : QString());
        editor->selectAll();
    }
    editor->setProperty("startText", editor->text());
    // Kept apart from the starting text: after typing 7 over 12, startText is 7 and cellText is
    // 12, so the owner can tell whether the cell would change.
    editor->setProperty("cellText",
                        grid->item(row, col) ? grid->item(row, col)->text() : QString());
    PlaceOverCell(editor, grid, row, col);
}

bool CellEditing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int col = grid_->currentColumn();
        if (grid_->currentRow() < 0 || !editable_(col)) return false;
        // Keys without text, such as the arrows, give 0, open nothing and go on to the grid.
        const int code = key->text().isEmpty() ? 0 : key->text().at(0).unicode();
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || code == 32) {
            open_(0, BlockOf(grid_));
            return true;
        }
        if (code >= 33 && code <= 126) {
            open_(code, BlockOf(grid_));
            return true;
        }
        return false;
    }
    if (watched == viewport_ && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const QPoint at = mouse->position().toPoint();
        const int row = grid_->rowAt(at.y()), col = grid_->columnAt(at.x());
        if (row < 0 || col < 0 || !editable_(col)) return false;
        open_(0, BlockOf(grid_));
    }
    return false;
}
