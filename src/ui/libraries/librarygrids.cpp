/*
 * Supplies the editable table of the library windows: a delegate that opens, fills and commits a
 * line edit over a cell, and helpers that create, lay out, write and read the grid. An edit runs
 * from createEditor through setEditorData to setModelData, where the window's commit callback
 * decides which text the cell ends up with. With OpenByTyping the delegate also filters the grid's
 * own keys and opens the current cell itself. The editor's object name "EditText" ties these steps
 * together, since the filter finds an open box by it.
 */
#include "ui/libraries/librarygrids.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <algorithm>
#include <optional>
#include <set>

#include "ui/common/formhelpers.h"

// Either callback may be empty: without editable_ no cell opens, and without commit_ an edit
// leaves the model as it was.
LibraryCellDelegate::LibraryCellDelegate(Editable editable, Commit commit, bool escapeKeeps,
                                         QObject* parent)
    : QStyledItemDelegate(parent),
      editable_(std::move(editable)),
      commit_(std::move(commit)),
      escapeKeeps_(escapeKeeps) {}

// The triggers are set again without AnyKeyPressed, or the view would open cells on its own beside
// the filter. The delegate remembers one grid, so a second call replaces the first grid.
void LibraryCellDelegate::OpenByTyping(QTableWidget* grid,
                                       std::function<TypingStart(int column)> start) {
    grid_ = grid;
    start_ = std::move(start);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    grid->installEventFilter(this);
}

namespace {

// The text a key opens the box with; none for a key that does not open it.
std::optional<QString> OpeningText(const QKeyEvent& key) {
    // These keys move, confirm or cancel, so they count as no text even where the key event
    // carries a character, as Enter and Tab do.
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return std::nullopt;
        default:
            break;
    }
    // The keypad flag is dropped so that a keypad 7 is treated like the 7 of the main row.
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    if (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    if (held & Qt::ShiftModifier) return key.text();
    // Qt's code for a letter key is its capital: pressing a without Shift gives 0x41 and so "A".
    if (key.key() >= 0x20 && key.key() <= 0x7E) return QString(QChar(key.key()));
    // Other keys give their own text; a function key has none and opens nothing.
    return key.text().isEmpty() ? std::nullopt : std::optional<QString>(key.text());
}

}  // namespace

// Works in three stages: a key that reached the grid goes to a box already open, otherwise it may
// open the current cell, and Escape in a box ends the edit. The view installs its delegate as
// event filter on the editors it opens, which is how the box's own keys arrive here.
bool LibraryCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress && !forwarding_) {
        // While a box is open over a cell, every key is the box's, also one that reached the
        // grid (the focus not yet moved, or handed back): it edits the text as typed.
        for (QLineEdit* box : grid_->findChildren<QLineEdit*>(QStringLiteral("EditText")))
            if (box->isVisible()) {
                if (!box->hasFocus()) box->setFocus();
                // A key the box ignores travels up to its parents and reaches the grid again. The
                // flag keeps that second arrival from being sent back to the box without end.
                forwarding_ = true;
                QApplication::sendEvent(box, event);
                forwarding_ = false;
                return true;
            }
    }
    // Keys reach the grid itself only while no editor has the focus.
    if (watched == grid_ && event->type() == QEvent::KeyPress && !forwarding_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex cell = grid_->currentIndex();
        const std::optional<QString> text = OpeningText(*key);
        // start_ is asked before the cell is checked, so it has to cope with column -1 when the
        // grid has no current cell.
        const TypingStart start = start_ ? start_(cell.column()) : TypingStart::Key;
        if (!text || !cell.isValid() || start == TypingStart::None || !editable_ ||
            !editable_(cell.row(), cell.column()))
            return QStyledItemDelegate::eventFilter(watched, event);
        // edit() runs createEditor and setEditorData, which stores the cell's text in "cellText".
        // The setText below replaces only what the box shows, so Escape can still bring the old
        // text back.
        grid_->edit(cell);
        for (QLineEdit* box : grid_->findChildren<QLineEdit*>(QStringLiteral("EditText")))
            if (box->isVisible()) {
                // The box opens without the cell's text; the key that opened it is typed in:
                // as its capital or digit, or, where the box opens empty, as the key gives it.
                box->setText(start == TypingStart::Empty ? key->text() : *text);
                // Puts the cursor behind the character without selecting it, so the next key
                // appends instead of overwriting.
                box->end(false);
                if (!box->hasFocus()) box->setFocus();
            }
        return true;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape ends the edit like Enter: with the typed text, or with the cell's own text.
        if (!escapeKeeps_) box->setText(box->property("cellText").toString());
        // The commit has to come before the close, as the view still reads the box then. It also
        // runs after a restored text, so commit_ can receive an unchanged value.
        Q_EMIT commitData(box);
        Q_EMIT closeEditor(box, QAbstractItemDelegate::NoHint);
        return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

QWidget* LibraryCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
    // A null editor tells the view not to open the cell.
    if (!editable_ || !editable_(index.row(), index.column())) return nullptr;
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("EditText"));
    box->setFrame(false);
    return box;
}

void LibraryCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = qobject_cast<QLineEdit*>(editor);
    if (!box) return;
    // A key that opened the box has already typed itself into it.
    box->setProperty("cellText", index.data(Qt::DisplayRole).toString());
    // The view also calls this when the cell's data changes during an edit; text already in the
    // box is then kept.
    if (box->text().isEmpty()) box->setText(index.data(Qt::DisplayRole).toString());
}

// The cell shows what commit_ returns, not what was typed, so the window can reformat or refuse an
// entry. If commit_ throws, setData is not reached.
void LibraryCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    auto* box = qobject_cast<QLineEdit*>(editor);
    if (!box || !commit_) return;
    RunEventHandler([&] {
        const std::string shown = commit_(index.row(), index.column(), box->text().toStdString());
        model->setData(index, QString::fromStdString(shown), Qt::DisplayRole);
    });
}

QTableWidget* NewLibraryGrid(QWidget* parent, const QString& name) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                          QAbstractItemView::EditKeyPressed);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setSectionsClickable(true);
    grid->setWordWrap(false);
    return grid;
}

// clear() drops all cells along with the headers, so cells are to be written after this call. The
// column count has to be set before the labels, which are applied only to existing columns.
void LayOutLibraryGrid(QTableWidget* grid, const std::vector<ExpendColumn>& columns, int rows) {
    grid->clear();
    grid->setColumnCount(static_cast<int>(columns.size()));
    grid->setRowCount(rows);
    QStringList headers;
    for (const ExpendColumn& c : columns) headers << QString::fromStdString(c.header);
    grid->setHorizontalHeaderLabels(headers);
    // The widths are the layout's, widened where the header's text would not fit.
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    // With a layout width of 60 pixels and a header text of 70, the column becomes 70 + 14 = 84
    // pixels wide.
    for (size_t c = 0; c < columns.size(); ++c)
        grid->setColumnWidth(
            static_cast<int>(c),
            std::max(Twips(0, 0, columns[c].width, 0).width(),
                     metrics.horizontalAdvance(headers[static_cast<int>(c)]) + 14));
}

// Cells get their item on first writing. Default sets no alignment, so a reused item keeps the one
// it had.
void SetLibraryCell(QTableWidget* grid, int row, int column, const std::string& text,
                    LibraryAlign align) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem();
        grid->setItem(row, column, item);
    }
    item->setText(QString::fromStdString(text));
    switch (align) {
        case LibraryAlign::LeftCentre:
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            break;
        case LibraryAlign::LeftBottom:
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
            break;
        case LibraryAlign::CentreTop:
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            break;
        case LibraryAlign::Default:
            break;
    }
}

// A cell never written has no item and reads as an empty string.
std::string LibraryCellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

// The set merges overlapping ranges and sorts them: rows 2 to 4 and 3 to 5 give 2, 3, 4, 5.
// Without selection and current row the result is empty.
std::vector<int> SelectedGridRows(const QTableWidget* grid) {
    std::set<int> rows;
    for (const QTableWidgetSelectionRange& range : grid->selectedRanges())
        for (int r = range.topRow(); r <= range.bottomRow(); ++r) rows.insert(r);
    if (rows.empty() && grid->currentRow() >= 0) rows.insert(grid->currentRow());
    return {rows.begin(), rows.end()};
}

void SetCellPicture(QTableWidgetItem* cell, const std::string& file) {
    if (!cell) return;
    QPixmap picture;
    if (!file.empty()) picture.load(QString::fromStdString(file));
    const int side = Twips(0, 0, 700, 0).width();
    // A null picture sets an empty icon, which also removes a picture shown earlier.
    cell->setIcon(picture.isNull() ? QIcon()
                                   : QIcon(picture.scaled(side, side, Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation)));
}

QPushButton* LibraryButton(const char* text, QWidget* parent, const char* name) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog an auto-default button can be pressed by Enter, the key that also ends a cell
    // edit.
    button->setAutoDefault(false);
    return button;
}
