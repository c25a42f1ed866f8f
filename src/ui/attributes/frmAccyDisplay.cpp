/*
 * Edits the display colours of the accessory kinds in a grid and writes them back on OK. Form_Load
 * copies AccessoryKinds into the grid, clicks on the colour column change only the grid, and
 * cmdButton_Click copies it back. Grid row 0 is the heading, so grid row r stands for table row r
 * - 1 throughout. Each colour is kept as a number in the cell's Qt::UserRole data, and the
 * background merely shows it.
 */
#include "ui/attributes/frmAccyDisplay.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "shell/helptopics.h"
#include "shell/settings.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/colours.h"
#include "ui/shell/localizeform.h"

namespace {

// A grid cell's back colour of 0 is the grid's default: black is kept as 1.
uint32_t CellColour(uint32_t colour) {
    // 1 differs from black by a single step of red. Both Form_Load and the colour choice pass
    // through here, so a kind whose colour was 0 is stored as 1 after OK.
    return colour == 0 ? 1 : colour;
}

}  // namespace

frmAccyDisplay::frmAccyDisplay(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAccyDisplay"));
    setProperty("tag", 2099);
    setWindowTitle(QStringLiteral("Accessory Display Color"));
    setFixedSize(Twips(0, 0, 4500, 6600).size());
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("Settings"));
    TabStrip1->setTabData(0, QVariantMap{{QStringLiteral("tag"), 2294}});
    TabStrip1->setGeometry(Twips(120, 120, 4260, 360));
    LayerSettings = new QTableWidget(this);
    LayerSettings->setObjectName(QStringLiteral("LayerSettings"));
    LayerSettings->setGeometry(Twips(120, 480, 4260, 5400));
    LayerSettings->horizontalHeader()->hide();
    LayerSettings->verticalHeader()->hide();
    LayerSettings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LayerSettings->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // ids, captions and the button index run in parallel, and cmdButton_Click depends on that
    // order.
    const int ids[] = {2211, 2212, 2213};
    const char* captions[] = {"&OK", "&Cancel", "&Help"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("cmdButton"));
        button->setProperty("index", i);
        button->setProperty("tag", ids[i]);
        button->setGeometry(Twips(120 + 1440 * i, 6000, 1300, 400));
        // i is captured by value, because the loop variable is gone by the time a button is
        // clicked.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
        cmdButton.push_back(button);
    }
    cmdButton[0]->setDefault(true);
    // cellClicked names only the clicked cell, so the other end of the selection is looked up.
    // With rows 3 to 7 selected, a click on 3 gives rowSel 7 and a click on 7 gives rowSel 3. A
    // single selected row gives rowSel equal to row.
    connect(LayerSettings, &QTableWidget::cellClicked, this, [this](int row, int col) {
        int rowSel = row;
        for (const QTableWidgetSelectionRange& r : LayerSettings->selectedRanges())
            if (row >= r.topRow() && row <= r.bottomRow())
                rowSel = r.topRow() == row ? r.bottomRow() : r.topRow();
        LayerSettings_MouseUp(row, col, rowSel);
    });
    ChooseColour = [this](uint32_t start) -> std::optional<uint32_t> {
        return AskColour(this, ResourceText(4522), start);
    };
    // Comes last because it fills the grid created above.
    Form_Load();
}

void frmAccyDisplay::Form_Load() {
    LocalizeForm(this);
    LayerSettings->setColumnCount(2);
    // One heading row and 49 rows for kinds; the loops and limits elsewhere in this class use the
    // same 49.
    LayerSettings->setRowCount(50);
    LayerSettings->setColumnWidth(0, Twips(0, 0, 2650, 0).width());
    LayerSettings->setColumnWidth(1, Twips(0, 0, 1200, 0).width());
    const QString headers[] = {ResourceText(706), ResourceText(2217)};
    for (int c = 0; c < 2; ++c) {
        auto* item = new QTableWidgetItem(headers[c]);
        QFont f = item->font();
        f.setBold(false);
        f.setPointSize(8);
        item->setFont(f);
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(palette().color(QPalette::Button));
        LayerSettings->setItem(0, c, item);
    }
    // Grid row 1 shows AccessoryKinds(0) and row 49 shows AccessoryKinds(48). Rows beyond the
    // table get a blank name and the colour 1, but they still get items, because
    // LayerSettings_MouseUp uses the items of its range without a null test.
    for (int r = 1; r <= 49; ++r) {
        const int row = r - 1;
        const bool exists = AccessoryKinds.InRange(row);
        auto* name = new QTableWidgetItem(
            exists ? QString::fromStdString(AccessoryKinds(row).Name + " ") : QString());
        name->setData(Qt::UserRole, r);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        LayerSettings->setItem(r, 0, name);
        auto* colour = new QTableWidgetItem;
        colour->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const uint32_t c = CellColour(exists ? AccessoryKinds(row).DisplayColor : 0);
        colour->setData(Qt::UserRole, static_cast<qulonglong>(c));
        colour->setBackground(BgrToQColor(c));
        LayerSettings->setItem(r, 1, colour);
    }
    CenterOnMainWindow(this);
}

// Reads the stored number, not the painted background. A row without an item gives 0, and so does
// the heading, whose item carries no colour data.
uint32_t frmAccyDisplay::RowColour(int row) const {
    const QTableWidgetItem* item = LayerSettings->item(row, 1);
    return item ? static_cast<uint32_t>(item->data(Qt::UserRole).toULongLong()) : 0;
}

// Asks for one colour and gives it to all rows between row and rowSel. Clicks on the name column
// or the heading do nothing.
void frmAccyDisplay::LayerSettings_MouseUp(int row, int col, int rowSel) {
    if (col != 1 || row < 1) return;
    LayerSettings->setCurrentCell(row, 1);
    // Calling an empty std::function would throw, so a ChooseColour that has been cleared simply
    // means no choice.
    if (!ChooseColour) return;
    const std::optional<uint32_t> chosen = ChooseColour(RowColour(row));
    if (!chosen) return;
    const uint32_t c = CellColour(*chosen);
    // The ends may come in either order and are held within 1 to 49: row 7 with rowSel 3 paints 3
    // to 7, and row 5 with rowSel 0 paints 1 to 5, sparing the heading.
    for (int r = std::max(1, std::min(row, rowSel)); r <= std::min(49, std::max(row, rowSel));
         ++r) {
        QTableWidgetItem* item = LayerSettings->item(r, 1);
        item->setData(Qt::UserRole, static_cast<qulonglong>(c));
        item->setBackground(BgrToQColor(c));
    }
}

// Help leaves the window open and Cancel drops the grid's colours without touching the table. Any
// other index is handled as OK.
void frmAccyDisplay::cmdButton_Click(int index) {
    if (index == 2) {
        ShowHelpTopic(6);
        return;
    }
    if (index == 1) {
        reject();
        return;
    }
    for (int r = 1; r <= 49; ++r)
        if (AccessoryKinds.InRange(r - 1)) AccessoryKinds(r - 1).DisplayColor = RowColour(r);
    // -1 is the True of Visual Basic. The flag is raised only while CurrentDrawing is above 0.
    // SaveSettings follows the loop above so that the table already holds the new colours when the
    // settings are saved.
    if (CurrentDrawing > 0) DesignModified = -1;
    SaveSettings();
    accept();
}
