/*
 * Shows the components of one type at a time in an editable grid and writes the cells back when
 * Update is pressed. setupDataGrid fills the grid and clears changed_, and an edit by the user
 * sets it again through itemChanged. CmdUpdate_Click collects the rows, each with the component
 * number kept behind its first cell, and refills the grid once they are stored. A change of tab,
 * Close and Esc all pass through MayLeaveEdits, which relies on changed_ to decide whether to ask.
 */
#include "ui/libraries/frmComponentInventory.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "libraries/componentlinks.h"
#include "model/components_inventory.h"
#include "platform/ui/userinterface.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/toolbaricons.h"

namespace {

// Holds the component number on the item of column 0. The text of that column is a running count,
// so only this role tells Update which component a row belongs to.
constexpr int kRowRole = Qt::UserRole + 1;

// The quantity column writes back what the grid shows: a whole number above 0, or nothing.
class QuantityDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // The base class stores the typed text first; the text is then read back from the model
        // and replaced by what ComponentQuantityCell makes of it.
        QStyledItemDelegate::setModelData(editor, model, index);
        const std::string typed = model->data(index).toString().toStdString();
        model->setData(index, QString::fromStdString(ComponentQuantityCell(typed)));
    }
};

}  // namespace

frmComponentInventory::frmComponentInventory(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmComponentInventory"));
    setWindowTitle(QStringLiteral("Component Inventory"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    QWidget* main = MainFrameWindow();
    setWindowIcon(main && !main->windowIcon().isNull() ? main->windowIcon() : ProgramIcon());
    auto* layout = new QVBoxLayout(this);
    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(QStringLiteral("Fixture Body"));
    TabStrip1->addTab(QStringLiteral("Lamp Cap"));
    TabStrip1->addTab(QStringLiteral("Lens Tube"));
    layout->addWidget(TabStrip1);
    DataGrid = new QTableView(this);
    gridModel = new QStandardItemModel(DataGrid);
    DataGrid->setModel(gridModel);
    DataGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Column 1 is the first data cell, after the running number. A view does not own its delegate,
    // so the grid is made its parent.
    DataGrid->setItemDelegateForColumn(1, new QuantityDelegate(DataGrid));
    DataGrid->verticalHeader()->setVisible(false);
    DataGrid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(DataGrid, 1);
    auto* construction = new QLabel(QStringLiteral("***  Under Construction  ***"), this);
    construction->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(construction);
    auto* buttons = new QHBoxLayout;
    CmdUpdate[0] = new QPushButton(QStringLiteral("Add Additional"), this);
    CmdUpdate[3] = new QPushButton(ResourceText(2684), this);
    cmdHelp = new QPushButton(ResourceText(3323), this);
    cmdHelp->setEnabled(false);
    cmdClose = new QPushButton(ResourceText(1003), this);
    buttons->addWidget(CmdUpdate[0]);
    buttons->addWidget(CmdUpdate[3]);
    buttons->addStretch(1);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    // Twips at 15 to the pixel: 588 by 509 pixels.
    resize(8820 / 15, 7635 / 15);
    CenterOnMainWindow(this);
    // The tab bar counts from 0 and the component types from 1, so tab 0 asks for type 1.
    connect(TabStrip1, &QTabBar::currentChanged, this,
            [this](int i) { RunEventHandler([&] { TabStrip1_Click(i + 1); }); });
    // Slots 1 and 2 of CmdUpdate stay null; only these two have a button to connect.
    for (int k : {0, 3})
        connect(CmdUpdate[static_cast<size_t>(k)], &QPushButton::clicked, this,
                [this, k] { RunEventHandler([&] { CmdUpdate_Click(k); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    // Any edit of a cell marks the grid changed until Update stores it.
    connect(gridModel, &QStandardItemModel::itemChanged, this, [this] {
        if (!filling_) changed_ = true;
    });
    setupDataGrid(0);
}

bool frmComponentInventory::MayLeaveEdits() {
    if (!changed_) return true;
    switch (MsgBox("Do you want to save the changes to the component inventory first?",
                   vbYesNoCancel | vbQuestion, windowTitle().toStdString())) {
        case vbYes:
            CmdUpdate_Click(3);
            // A successful store refills the grid, which clears changed_; if it is still set, the
            // store was refused.
            return !changed_;  // a refused row keeps the window open on it
        case vbNo:
            return true;
        default:
            return false;
    }
}

void frmComponentInventory::closeEvent(QCloseEvent* event) {
    if (closing_ || MayLeaveEdits()) {
        // Set before the base class is called, so that a further close or reject on the way out
        // passes without a second question.
        closing_ = true;
        event->accept();
        QDialog::accept();
        return;
    }
    event->ignore();
}

void frmComponentInventory::reject() {
    // Esc closes as Close does, with its question.
    if (closing_ || MayLeaveEdits()) {
        closing_ = true;
        QDialog::reject();
    }
}

void frmComponentInventory::setupDataGrid(int16_t datType) {
    listed_ = datType;
    // itemChanged also fires for changes made by code; while this is set they do not count as
    // edits.
    filling_ = true;
    // clear() removes the headers as well, so they are set anew on each fill.
    gridModel->clear();
    gridModel->setHorizontalHeaderLabels({QString(), ResourceText(3620), QStringLiteral("Manuf"),
                                          QStringLiteral("Name"), ResourceText(676)});
    int n = 0;
    for (const ComponentStockRow& row : ComponentStockRowsOf(datType)) {
        QList<QStandardItem*> cells;
        auto* number = new QStandardItem(QString::number(++n));
        number->setData(row.component, kRowRole);
        number->setEditable(false);
        cells.push_back(number);
        for (const std::string& cell : row.cells)
            cells.push_back(new QStandardItem(QString::fromStdString(cell)));
        gridModel->appendRow(cells);
    }
    const int widths[] = {350, 900, 1300, 2000, 3500};  // twips; the stock takes 32-bit numbers
    // 350 twips become 23 pixels. The last column also stretches over the space left.
    for (int c = 0; c < 5; ++c) DataGrid->setColumnWidth(c, widths[c] / 15);
    filling_ = false;
    changed_ = false;
}

void frmComponentInventory::TabStrip1_Click(int index) {
    // Another type's list replaces the grid: edits not yet stored are asked about first, and
    // Cancel (or a refused row) keeps the list shown.
    if (index != listed_ && !MayLeaveEdits()) {
        // The tab bar has already moved when this runs, so it is set back. Without the blocker
        // that would emit currentChanged and enter this handler again. Type 2 goes back to tab 1;
        // type 0, listed at the start, has no tab of its own and goes to tab 0.
        const QSignalBlocker quiet(TabStrip1);
        TabStrip1->setCurrentIndex(std::max(listed_ - 1, 0));
        return;
    }
    setupDataGrid(static_cast<int16_t>(index));
}

void frmComponentInventory::CmdUpdate_Click(int index) {
    if (index == 0) {
        // UBound is asked for only once the array exists; before that the count passed is 0.
        BuildFixtureBodyComponents(
            static_cast<int16_t>(Components.IsCreated() ? Components.UBound() : 0));
        return;
    }
    std::vector<ComponentStockRow> rows;
    for (int r = 0; r < gridModel->rowCount(); ++r) {
        ComponentStockRow row;
        row.component = gridModel->item(r, 0)->data(kRowRole).toInt();
        // The four stored cells sit in columns 1 to 4, hence the shift by one.
        for (int c = 0; c < 4; ++c) row.cells[c] = gridModel->item(r, c + 1)->text().toStdString();
        rows.push_back(row);
    }
    // When the store is refused the grid is left as it is, with the user's text in it and changed_
    // still set, so the edits can be corrected.
    if (StoreComponentStockRows(listed_, rows)) setupDataGrid(listed_);
}
