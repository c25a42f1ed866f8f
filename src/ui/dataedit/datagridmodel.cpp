/*
 * Presents the session's grid to a Qt table view without keeping a copy of the cells: every count,
 * text and colour is read from session_ when the view asks. Edits come in through setData, which
 * checks the text, settles the selection and lets the session store it, then tells the views to
 * redraw. Because the session can change without the model noticing, CellsChanged must follow a
 * change of contents and Reload a change of rows or columns. Only the pictures are held here,
 * loaded on first use.
 */
#include "ui/dataedit/datagridmodel.h"

#include <QColor>

#include "dataedit/gridtools.h"
#include "dataedit/session.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

namespace {

// Red is in the lowest byte and blue in the third: 0x0080FF gives red 255, green 128, blue 0.
QColor ColourOf(uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                  static_cast<int>(value >> 16 & 0xFF));
}

}  // namespace

DataGridModel::DataGridModel(DataEditSession& session, QObject* parent)
    : QAbstractTableModel(parent), session_(session) {}

int DataGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : session_.grid.RowCount();
}

int DataGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : session_.grid.ColCount();
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
    const DataGrid& grid = session_.grid;
    if (!index.isValid() || !grid.InGrid(index.row(), index.column())) return {};
    const GridCell& cell = grid.Cell(index.row(), index.column());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return QString::fromStdString(cell.text);
        case Qt::BackgroundRole:
            // A back colour of 0 means the cell has no colours of its own. The fore colour is then
            // ignored too, and the view uses its palette for both.
            return cell.back == 0 ? QVariant() : QVariant(ColourOf(cell.back));
        case Qt::ForegroundRole:
            return cell.back == 0 ? QVariant() : QVariant(ColourOf(cell.fore));
        case Qt::TextAlignmentRole:
            switch (grid.columns[static_cast<size_t>(index.column())].align) {
                case CellAlign::Centre:
                    return int(Qt::AlignCenter);
                case CellAlign::CentreTop:
                    return int(Qt::AlignHCenter | Qt::AlignTop);
                default:
                    return int(Qt::AlignLeft | Qt::AlignVCenter);
            }
        case PictureRole:
            // The delegate goes by whether this value is valid, not by its text: a valid one gets
            // the picture painting, an invalid one the standard cell.
            return cell.picture ? QVariant(QString::fromStdString(cell.pictureFile)) : QVariant();
        default:
            return {};
    }
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= session_.grid.ColCount())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(session_.grid.columns[static_cast<size_t>(section)].caption);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int16_t type = session_.CurrentDataType;
    const int c = index.column();
    // Typing opens the editor in every cell but the locations of the unit tables, the
    // location, type and unit of the DMX accessory table and the number and kind of a position.
    const bool closed = (c == 0 && type != dtDmxUniverses && type != dtLightingPositions) ||
                        (type == dtDmxAccessories && c <= 3) ||
                        (type == dtLightingPositions && c <= 1) ||
                        !session_.grid.rows[index.row()].bound;
    // A row that is not bound is closed in all its columns, whatever the table type.
    if (!closed) f |= Qt::ItemIsEditable;
    return f;
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) return false;
    // A number column takes a whole number as typed, never another one made of its digits.
    const std::string refusal = TypedNumberRefusal(session_.grid, index.row(), index.column(),
                                                   value.toString().toStdString());
    // A refused text leaves both the cell and the selection as they were.
    if (!refusal.empty()) {
        MsgBox(refusal, vbOKOnly | vbExclamation, GetResourceText(2937));
        return false;
    }
    // A reference, so narrowing it below changes the session's own selection. With rows 3 to 7 of
    // column 2 selected, an edit in row 5 of that column keeps all five rows; an edit in row 9
    // shrinks the selection to that one cell.
    GridSelection& s = session_.selection;
    // The text goes into the selected rows of the edited column; without a selection that
    // holds the cell, into the cell alone.
    if (s.Empty() || s.col != index.column() || index.row() < s.Top() || index.row() > s.Bottom())
        s = {index.row(), index.column(), index.row(), index.column()};
    // Takes only the text, so the selection must be settled before this call.
    session_.TypeText(value.toString().toStdString());
    CellsChanged();
    return true;
}

// A reset makes views drop their indexes and ask for the counts again, which a change of cell
// contents alone does not need.
void DataGridModel::Reload() {
    beginResetModel();
    endResetModel();
}

void DataGridModel::CellsChanged() {
    // An empty grid has no last cell, and its corner index would be invalid.
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

const QImage& DataGridModel::Picture(const QString& file) const {
    auto it = pictures_.find(file);
    // A file that cannot be loaded is stored as a null image, so it is not tried again on each
    // repaint; the delegate draws only the name for it.
    if (it == pictures_.end()) it = pictures_.emplace(file, QImage(file)).first;
    return it->second;
}
