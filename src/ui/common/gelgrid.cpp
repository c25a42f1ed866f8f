/*
 * Cells come into being on first write: the setters go through Cell, which checks the range and
 * creates the missing item. The readers ask the table for the item directly and create nothing, so
 * a cell never written, or outside the grid, reads as empty instead of throwing.
 */
#include "ui/common/gelgrid.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>

#include "base/vberror.h"
#include "ui/qt/colours.h"

GelGridTable::GelGridTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("GelGrid"));
    setColumnCount(kColumns);
    setRowCount(2);
    // Row 0 and column 0 are the grid's own fixed header row and label column.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int32_t GelGridTable::Rows() const {
    return rowCount();
}

// Rows cut off lose their items; rows added have none until written.
void GelGridTable::SetRows(int32_t rows) {
    if (rows < 0) throw VbError::InvalidPropertyValue();
    setRowCount(rows);
}

QTableWidgetItem* GelGridTable::Cell(int32_t row, int32_t col) {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        throw VbError::SubscriptOutOfRange();
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        // The table owns the item from here on, so nothing else deletes it.
        setItem(row, col, cell);
    }
    return cell;
}

void GelGridTable::SetCellText(int32_t row, int32_t col, const std::string& text) {
    Cell(row, col)->setText(QString::fromStdString(text));
}

void GelGridTable::SetCellBackColor(int32_t row, int32_t col, uint32_t colour) {
    const QColor c = BgrToQColor(colour);
    Cell(row, col)->setBackground(QBrush(c));
}

std::string GelGridTable::CellText(int32_t row, int32_t col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text().toStdString() : std::string();
}

std::optional<uint32_t> GelGridTable::CellBackColor(int32_t row, int32_t col) const {
    const QTableWidgetItem* cell = item(row, col);
    // An item made for its text alone has no brush; without this test its colour would read as
    // black, as if it had been set.
    if (!cell || cell->background().style() == Qt::NoBrush) return std::nullopt;
    const QColor c = cell->background().color();
    return QColorToBgr(c);
}
