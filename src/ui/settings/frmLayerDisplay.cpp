/*
 * Edits the layer table on a copy. Form_Load fills rows_ from LoadLayerRows, the event filter
 * turns mouse and key events into changes of that copy, and ShowRow redraws a row from it. The
 * design gets the rows back in OKDisplay_Click alone, through ApplyLayerRows, so Cancel simply
 * drops them. ShowRow, LayerSettings_MouseUp, pressRow_ and the editor's tag property count rows
 * from 1, while rows_ and the table widget count from 0. SymbolLayerCase decides whether the fifth
 * column exists and whether names can be edited.
 */
#include "ui/settings/frmLayerDisplay.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include "model/currentstate.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "shell/helptopics.h"
#include "ui/common/formhelpers.h"
#include "ui/settings/settingswindow.h"
#include "ui/shell/localizeform.h"

namespace {

QString YesNoText(bool on) {
    return ResourceText(on ? 2249 : 2250);
}

}  // namespace

frmLayerDisplay::frmLayerDisplay(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLayerDisplay"));
    setProperty("tag", 2210);
    setWindowTitle(ResourceText(2210));
    setMinimumSize(Twips(0, 0, 7000, 4000).size());
    resize(Twips(0, 0, 7000, 5415).size());
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(ResourceText(2294));
    TabStrip1->setTabData(0, QVariantMap{{QStringLiteral("tag"), 2294}});
    TabStrip1->setGeometry(Twips(120, 120, 5000, 360));
    LayerSettings = new QTableWidget(this);
    LayerSettings->setObjectName(QStringLiteral("LayerSettings"));
    LayerSettings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LayerSettings->setSelectionMode(QAbstractItemView::SingleSelection);
    LayerSettings->verticalHeader()->hide();
    // A table gets its mouse events at the viewport and its key events at the table itself, so the
    // filter has to sit on both.
    LayerSettings->viewport()->installEventFilter(this);
    LayerSettings->installEventFilter(this);
    EditText = new QLineEdit(this);
    EditText->setObjectName(QStringLiteral("EditText1"));
    EditText->setFrame(false);
    EditText->hide();
    EditText->installEventFilter(this);
    OKDisplay = SettingsButton(this, "OKDisplay", 2211, 5600, 480, 1100, 360);
    CancelDisplay = SettingsButton(this, "CancelDisplay", 2212, 5600, 960, 1100, 360);
    Help = SettingsButton(this, "Help", 2213, 5600, 1440, 1100, 360);
    connect(OKDisplay, &QPushButton::clicked, this, [this] { OKDisplay_Click(); });
    connect(CancelDisplay, &QPushButton::clicked, this, [this] { reject(); });
    connect(Help, &QPushButton::clicked, this, [] {
        ShowHelpTopic(67);
        DoEvents();
    });
    // Comes last because it fills the widgets created above.
    Form_Load();
}

void frmLayerDisplay::Form_Load() {
    CenterOnMainWindow(this);
    LocalizeForm(this);
    rows_ = LoadLayerRows();
    const bool symbols = SymbolLayerCase();
    LayerSettings->setColumnCount(symbols ? 4 : 5);
    LayerSettings->setRowCount(static_cast<int>(rows_.size()));
    // Resource ids of the headers, in step with the widths below. The fifth entry of both arrays
    // is read only when the grid has five columns.
    const int32_t headers[5] = {3240, 706, 2217, 2510, 2251};
    const int widths[5] = {400, 2000, 800, 850, 900};
    for (int c = 0; c < LayerSettings->columnCount(); ++c) {
        auto* header = new QTableWidgetItem(ResourceText(headers[c]));
        header->setData(Qt::UserRole, headers[c]);
        LayerSettings->setHorizontalHeaderItem(c, header);
        LayerSettings->setColumnWidth(c, widths[c] / 15);
    }
    for (int r = 1; r <= static_cast<int>(rows_.size()); ++r) ShowRow(r);
}

void frmLayerDisplay::ShowRow(int row) {
    const LayerRow& layer = rows_[static_cast<size_t>(row - 1)];
    // Creates the item on the first pass and reuses it later, so redrawing a row after an edit
    // changes the text in place.
    auto cell = [this, row](int col, const QString& text) {
        QTableWidgetItem* item = LayerSettings->item(row - 1, col);
        if (!item) {
            item = new QTableWidgetItem();
            LayerSettings->setItem(row - 1, col, item);
        }
        item->setText(text);
        if (col > 0) item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return item;
    };
    cell(0, QString::number(layer.number));
    cell(1, QString::fromStdString(layer.name));
    cell(2, QString())->setBackground(ColorOfValue(layer.color));
    cell(3, YesNoText(layer.display));
    if (!SymbolLayerCase()) cell(4, YesNoText(layer.freeze));
}

// Applies a click or a drag to a range of rows. The pressed row must exist, while the release row
// is clamped into the grid: with 8 rows, a press on 3 and an overRow of 12 cover rows 3 to 8.
// Taking min and max in the loops lets a drag run upwards too.
void frmLayerDisplay::LayerSettings_MouseUp(int row, int col, int overRow) {
    if (row < 1 || row > static_cast<int>(rows_.size())) return;
    LayerSettings->setCurrentCell(row - 1, col);
    const int last = std::clamp(overRow, 1, static_cast<int>(rows_.size()));
    if (col == 2) {
        uint32_t color = rows_[static_cast<size_t>(row - 1)].color;
        ChooseColor(color, ResourceText(4522), this);
        // A colour of 0 is stored as 1, so no row gets 0 from here.
        if (color == 0) color = 1;
        for (int r = std::min(row, last); r <= std::max(row, last); ++r) {
            rows_[static_cast<size_t>(r - 1)].color = color;
            ShowRow(r);
        }
    } else if (col == 3 || (col == 4 && !SymbolLayerCase())) {
        // ToggleLayerRows counts rows from 0. It gets the pressed row first and the release row
        // second, even if the second is the smaller.
        ToggleLayerRows(rows_, col, row - 1, last - 1);
        for (int r = std::min(row, last); r <= std::max(row, last); ++r) ShowRow(r);
    }
}

void frmLayerDisplay::BeginNameEdit(int code) {
    if (SymbolLayerCase()) return;
    const int row = LayerSettings->currentRow();
    if (row < 0) return;
    // The tag remembers the edited row, counted from 1, so the commit goes to that row even if the
    // current cell has moved since.
    EditText->setProperty("tag", row + 1);
    if (code != 0) {
        // A typed character replaces the old name and the caret is put behind it so that typing
        // goes on. Without one, the old name is shown fully selected.
        EditText->setText(QString(QChar(code)));
        EditText->end(false);
    } else {
        EditText->setText(LayerSettings->item(row, 1)->text());
        EditText->selectAll();
    }
    PlaceOverCell(EditText, LayerSettings, row, 1);
}

void frmLayerDisplay::EditText_LostFocus() {
    // A hidden editor means that no edit is open. This also stops a second run when hiding the
    // editor raises another FocusOut.
    if (EditText->isHidden()) return;
    const int row = EditText->property("tag").toInt();
    EditText->hide();
    if (row < 1 || row > static_cast<int>(rows_.size())) return;
    rows_[static_cast<size_t>(row - 1)].name = EditText->text().toStdString();
    ShowRow(row);
}

void frmLayerDisplay::OKDisplay_Click() {
    // A name still being typed is not in rows_ yet, so it is committed before the rows are
    // applied.
    EditText_LostFocus();
    if (ApplyLayerRows(rows_)) DesignModified = -1;
    accept();
}

bool frmLayerDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LayerSettings->viewport()) {
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        // Beside the rows rowAt gives -1, so pressRow_ becomes 0 and LayerSettings_MouseUp ignores
        // the click.
        if (event->type() == QEvent::MouseButtonPress && mouse)
            pressRow_ = LayerSettings->rowAt(static_cast<int>(mouse->position().y())) + 1;
        if (event->type() == QEvent::MouseButtonRelease && mouse &&
            mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->position().toPoint();
            int over = LayerSettings->rowAt(at.y());
            // Off the rows the drag ends at the nearest one: row 1 above the viewport, the last
            // row below. Over the third row rowAt gives 2, so over becomes 3.
            over = over < 0 ? (at.y() < 0 ? 1 : static_cast<int>(rows_.size())) : over + 1;
            LayerSettings_MouseUp(pressRow_, LayerSettings->columnAt(at.x()), over);
        }
        if (event->type() == QEvent::MouseButtonDblClick && mouse &&
            LayerSettings->columnAt(static_cast<int>(mouse->position().x())) == 1) {
            BeginNameEdit(0);
            return true;
        }
    }
    if (watched == LayerSettings && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (LayerSettings->currentColumn() == 1) {
            const int code = key->text().isEmpty() ? 0 : key->text().at(0).unicode();
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || code == 32) {
                BeginNameEdit(0);
                return true;
            }
            if (code >= 33 && code <= 126) {
                BeginNameEdit(code);
                return true;
            }
        }
    }
    if (watched == EditText) {
        if (event->type() == QEvent::FocusOut) EditText_LostFocus();
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // With a modifier held the key stays with the editor, so Shift+Enter does not move to
            // another row.
            if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
                return false;
            const int k = key->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down || k == Qt::Key_Up) {
                const int row = EditText->property("tag").toInt();
                EditText_LostFocus();
                // Up on the first row and Down or Enter on the last one stay where they are; from
                // row 3, Up goes to 2 and Enter to 4.
                int next = row;
                if (k == Qt::Key_Up && row > 1) next = row - 1;
                if (k != Qt::Key_Up && row < static_cast<int>(rows_.size())) next = row + 1;
                LayerSettings->setCurrentCell(next - 1, 1);
                LayerSettings->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmLayerDisplay::resizeEvent(QResizeEvent* event) {
    // The constructor resizes the window before the buttons exist, but Qt holds the resize event
    // of a hidden widget back until it is shown, so the pointers are set by now.
    QDialog::resizeEvent(event);
    const int w = width(), h = height();
    for (QPushButton* button : {OKDisplay, CancelDisplay, Help})
        button->move(w - button->width() - 280 / 15, button->y());
    // (155 + 280) / 15 leaves 29 pixels for the gaps beside the buttons. The floor of 50 keeps the
    // width positive in a narrow window.
    const int tabWidth = std::max(w - TabStrip1->x() - (155 + 280) / 15 - OKDisplay->width(), 50);
    TabStrip1->setGeometry(TabStrip1->x(), TabStrip1->y(), tabWidth, TabStrip1->height());
    LayerSettings->setGeometry(TabStrip1->x(), TabStrip1->y() + TabStrip1->height(), tabWidth - 10,
                               std::max(h - 1140 / 15, 50));
}
