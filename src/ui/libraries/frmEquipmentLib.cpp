/*
 * Builds the tabbed equipment windows and edits their lists in a working copy. Each tab pairs an
 * EquipGrid in grids_ with a table widget in DistroGrid at the same index; tabs are numbered from
 * 1 and both vectors from 0. Typed cells reach the working copy through the delegate, while New,
 * Delete and Delete All change it directly and then have ShowGrid redraw the table. OK checks all
 * grids before committing them, and the reject override asks first if a grid has changed. The two
 * derived windows only supply tables, captions and help topics.
 */
#include "ui/libraries/frmEquipmentLib.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVariantMap>

#include "base/vbstrings.h"
#include "model/picturefiles.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "shell/helptopics.h"
#include "ui/common/formhelpers.h"
#include "ui/libraries/librarygrids.h"
#include "ui/render/ViewGraphic.h"
#include "ui/shell/localizeform.h"

// tables and tabCaptions run in parallel and must be equally long, since the caption is taken by
// the table's index without a check. helpTopics follows the same order but may be shorter, as
// cmdHelp_Click tests its length.
frmEquipmentLib::frmEquipmentLib(const char* name, Caption caption, std::vector<int16_t> tables,
                                 std::vector<Caption> tabCaptions, std::vector<int16_t> helpTopics,
                                 QWidget* parent)
    : QDialog(parent), helpTopics_(std::move(helpTopics)) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QString::fromUtf8(caption.text));
    setProperty("tag", caption.id);
    setModal(true);
    // A default the caller may replace; PickSymbol_Click does nothing if it is empty.
    PickSymbol = [this] { return PickLibrarySymbol(this); };
    auto* layout = new QVBoxLayout(this);
    Tabs = new QTabWidget(this);
    // Two tables, as in the distribution window, give DistroTab; the grip window with its four
    // gets TabStrip1.
    Tabs->setObjectName(tables.size() == 2 ? QStringLiteral("DistroTab")
                                           : QStringLiteral("TabStrip1"));
    layout->addWidget(Tabs);
    for (size_t t = 0; t < tables.size(); ++t) {
        // Both this and the table widget below must be in their vectors before ShowGrid runs at
        // the end of the pass, because it looks up both by tab number.
        grids_.push_back(LoadEquipmentGrid(tables[t]));
        QTableWidget* grid = NewLibraryGrid(Tabs, QStringLiteral("DistroGrid%1").arg(t));
        const int tab = static_cast<int>(t) + 1;
        const int16_t table = tables[t];
        // Column 0 and the picture column cannot be edited; the other columns can.
        auto* cells = new LibraryCellDelegate(
            [table](int, int column) { return column >= 1 && column != ImageColumn(table); },
            [this, tab](int row, int column, const std::string& text) {
                // Looked up by tab at each edit and not captured as a reference: grids_ grows
                // while the tabs are built, and a reallocation would leave a reference dangling.
                EquipGrid& g = grids_[static_cast<size_t>(tab - 1)];
                // The table widget counts rows from 0, the working copy from 1, so view row 0 is
                // passed as 1.
                SetEquipCell(g, row + 1, column, text);
                // The picture is found by the symbol's name, so it must follow when that name is
                // edited, if the table has a picture column.
                if (column == GraphicColumn(g.table) && ImageColumn(g.table) >= 0)
                    ShowThumbnail(tab, row);
                return EquipCellText(column, text);
            },
            false, grid);
        grid->setItemDelegate(cells);
        // A key on a Graphic Symbol cell opens it empty.
        cells->OpenByTyping(grid, [table](int column) {
            return column == GraphicColumn(table) ? LibraryCellDelegate::TypingStart::Empty
                                                  : LibraryCellDelegate::TypingStart::Key;
        });
        DistroGrid.push_back(grid);
        const int index = Tabs->addTab(grid, QString::fromUtf8(tabCaptions[t].text));
        // A tab is no object with properties of its own, so its caption id travels in the tab
        // data, under the same key "tag".
        Tabs->tabBar()->setTabData(index, QVariantMap{{QStringLiteral("tag"), tabCaptions[t].id}});
        ShowGrid(tab);
    }
    auto* buttons = new QHBoxLayout();
    cmdDeleteAll = LibraryButton("Delete All", this, "cmdDeleteAll");
    cmdNew = LibraryButton("&New", this, "cmdNew");
    cmdDelete = LibraryButton("&Delete", this, "cmdDelete");
    cmdOK = LibraryButton("&OK", this, "cmdOK");
    cmdCancel = LibraryButton("&Cancel", this, "cmdCancel");
    cmdHelp = LibraryButton("&Help", this, "cmdHelp");
    const std::pair<QPushButton*, int> buttonIds[] = {{cmdDeleteAll, 2703}, {cmdNew, 3403},
                                                      {cmdDelete, 3406},    {cmdOK, 1118},
                                                      {cmdCancel, 1119},    {cmdHelp, 3323}};
    for (const auto& [button, id] : buttonIds) button->setProperty("tag", id);
    EditCmd = LibraryButton("...", this, "EditCmd");
    EditCmd->setToolTip(QStringLiteral("Pick the symbol of the current row from the library"));
    EditCmd->setFixedWidth(Twips(0, 0, 450, 0).width());
    for (QPushButton* b : {EditCmd, cmdDeleteAll, cmdNew, cmdDelete, cmdOK, cmdCancel, cmdHelp})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(cmdDeleteAll, &QPushButton::clicked, this, [this] { cmdDeleteAll_Click(); });
    connect(EditCmd, &QPushButton::clicked, this,
            [this] { RunEventHandler([this] { PickSymbol_Click(); }); });
    const auto symbolTab = [this](int index) {
        // The "..." button works only on tabs whose table has a Graphic Symbol column; a negative
        // column means there is none.
        EditCmd->setEnabled(GraphicColumn(Grid(index + 1).table) >= 0);
    };
    connect(Tabs, &QTabWidget::currentChanged, this, symbolTab);
    // The first tab became current before the signal was connected, so its button state is set by
    // hand.
    symbolTab(0);
    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdOK, &QPushButton::clicked, this,
            [this] { RunEventHandler([this] { cmdOK_Click(); }); });
    // Calls the base class directly and so passes by the override below: Cancel closes at once,
    // without the question that Escape brings up.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { RunEventHandler([this] { cmdHelp_Click(); }); });
    resize(Twips(0, 0, 10200, 6000).size());
    CenterOnMainWindow(this);
    // Comes last, since the captions are looked up from the "tag" values given to the window, tabs
    // and buttons above.
    LocalizeForm(this);
}

frmDistroLib::frmDistroLib(QWidget* parent)
    : frmEquipmentLib("frmDistroLib", {"Distribution Equipment Inventory", 3600},
                      {kEquipDistro, kEquipCable}, {{"Distribution", 3610}, {"Cable", 3611}},
                      {133, 136}, parent) {}

// The order here fixes the tab numbers that ShowGripLibrary takes: 1 opens the butterflies and
// scrims, 4 the cranes and dollies.
frmGripLib::frmGripLib(QWidget* parent)
    : frmEquipmentLib("frmGripLib", {"Grip Equipment Inventory", 3550},
                      {kEquipGrip, kEquipStands, kEquipMounting, kEquipDollies},
                      {{"Butterflies, Scrims", 3553},
                       {"Stands", 3554},
                       {"Mounting Hardware", 3555},
                       {"Cranes and Dollies", 3556}},
                      {130, 131, 132, 127}, parent) {}

int frmEquipmentLib::CurrentTab() const {
    return Tabs->currentIndex() + 1;
}

void frmEquipmentLib::SelectTab(int tab) {
    // A number outside the tabs is ignored and leaves the current tab in place.
    if (tab >= 1 && tab <= Tabs->count()) Tabs->setCurrentIndex(tab - 1);
}

// Redraws the whole table from the working copy, so that copy must hold every change before this
// is called.
void frmEquipmentLib::ShowGrid(int tab) {
    const EquipGrid& g = Grid(tab);
    QTableWidget* view = DistroGrid[static_cast<size_t>(tab - 1)];
    // Noted before the table is laid out again, so that the cursor can be put back afterwards.
    const int current = view->currentRow();
    LayOutLibraryGrid(view, g.columns, static_cast<int>(g.rows.size()));
    for (size_t r = 0; r < g.rows.size(); ++r)
        for (size_t c = 0; c < g.rows[r].cells.size(); ++c) {
            SetLibraryCell(view, static_cast<int>(r), static_cast<int>(c), g.rows[r].cells[c],
                           g.columns[c].align);
            // Enabled only: the first column can be neither selected nor edited.
            if (c == 0) view->item(static_cast<int>(r), 0)->setFlags(Qt::ItemIsEnabled);
        }
    if (ImageColumn(g.table) >= 0) {
        view->verticalHeader()->setDefaultSectionSize(Twips(0, 0, 0, 800).height());
        view->setIconSize(QSize(Twips(0, 0, 700, 0).width(), Twips(0, 0, 700, 0).width()));
        // Needs the cells laid out above, as ShowThumbnail returns without effect where the
        // picture cell does not exist.
        for (size_t r = 0; r < g.rows.size(); ++r) ShowThumbnail(tab, static_cast<int>(r));
    }
    // After deletions the old row may be gone: with row 4 current and 3 rows left the cursor goes
    // to row 2. With no rows left the result is -1, which leaves no current cell.
    if (current >= 0) view->setCurrentCell(std::min(current, view->rowCount() - 1), 1);
}

void frmEquipmentLib::ShowThumbnail(int tab, int row) {
    const EquipGrid& g = Grid(tab);
    const int image = ImageColumn(g.table);
    QTableWidget* view = DistroGrid[static_cast<size_t>(tab - 1)];
    QTableWidgetItem* cell = view->item(row, image);
    // A table without a picture column gives -1, for which item() returns null, so the lookup
    // before this test does no harm.
    if (image < 0 || !cell) return;
    const std::string symbol = vb::Trim(g.rows.at(static_cast<size_t>(row)).cells.at(4));
    std::string name = JoinPath(PictureDirectory, symbol);
    if (symbol.empty() || !FindPictureFile(name)) {
        name = JoinPath(PictureDirectory, "electbox");
        if (symbol.empty() || !FindPictureFile(name)) name.clear();
    }
    SetCellPicture(cell, name);
}

void frmEquipmentLib::cmdNew_Click() {
    const int tab = CurrentTab();
    QTableWidget* view = DistroGrid[static_cast<size_t>(tab - 1)];
    // Rows are counted from 1 on both sides of the call: 0 goes in when no row is current, and the
    // row returned is lowered by one for the table.
    const int row = EquipNew(grids_[static_cast<size_t>(tab - 1)], view->currentRow() + 1);
    ShowGrid(tab);
    view->setCurrentCell(row - 1, 1);
}

void frmEquipmentLib::cmdDelete_Click() {
    const int tab = CurrentTab();
    QTableWidget* view = DistroGrid[static_cast<size_t>(tab - 1)];
    // A type that placed items use says how many before it goes.
    std::string question =
        DeleteUsedRowQuestion(grids_[static_cast<size_t>(tab - 1)], view->currentRow() + 1);
    // No row in use gives an empty text, and the general question is put instead; a deletion is
    // thus confirmed either way.
    if (question.empty()) question = ResourceText(3602).toStdString();
    if (MsgBox(question, vbYesNo | vbQuestion) != vbYes) return;
    const int row = EquipDelete(grids_[static_cast<size_t>(tab - 1)], view->currentRow() + 1);
    ShowGrid(tab);
    view->setCurrentCell(row - 1, 1);
}

void frmEquipmentLib::cmdDeleteAll_Click() {
    const int tab = CurrentTab();
    // Without a question, unless placed items use types of the list.
    const std::string question = DeleteAllUsedQuestion(grids_[static_cast<size_t>(tab - 1)]);
    if (!question.empty() && MsgBox(question, vbYesNo | vbQuestion) != vbYes) return;
    EquipDeleteAll(grids_[static_cast<size_t>(tab - 1)]);
    ShowGrid(tab);
}

void frmEquipmentLib::PickSymbol_Click() {
    const int tab = CurrentTab();
    EquipGrid& g = grids_[static_cast<size_t>(tab - 1)];
    const int column = GraphicColumn(g.table);
    QTableWidget* view = DistroGrid[static_cast<size_t>(tab - 1)];
    const int row = view->currentRow();
    if (column < 0 || row < 0 || !PickSymbol) return;
    const int32_t picked = PickSymbol();
    // A cancelled pick is -1; an index outside the symbol library is dropped as well.
    if (picked < 0 || !SymbolLibrary.InRange(picked)) return;
    // Setting a cell from code does not pass through the delegate, so the working copy is written
    // here. That has to come before ShowThumbnail, which reads the symbol name from it.
    SetEquipCell(g, row + 1, column, SymbolLibrary(picked).Name);
    SetLibraryCell(view, row, column, SymbolLibrary(picked).Name,
                   g.columns[static_cast<size_t>(column)].align);
    if (ImageColumn(g.table) >= 0) ShowThumbnail(tab, row);
}

bool frmEquipmentLib::AnyChanged() const {
    for (const EquipGrid& g : grids_)
        if (g.changed) return true;
    return false;
}

void frmEquipmentLib::cmdOK_Click() {
    // An edit still open is written into its cell first.
    if (QWidget* focus = focusWidget(); focus && focus->objectName() == "EditText") setFocus();
    // A value a field cannot hold keeps the window open on it.
    std::vector<std::string> tabs;
    // The captions as shown, that is after localizing, so that the message can name the tabs in
    // the user's language.
    for (int t = 0; t < Tabs->count(); ++t) tabs.push_back(Tabs->tabText(t).toStdString());
    // Checks all tabs before anything is committed, so one refused cell holds back every grid.
    if (const std::string refused = RefusedEquipmentCells(grids_, tabs); !refused.empty()) {
        MsgBox(refused, vbOKOnly | vbExclamation);
        return;
    }
    CommitEquipmentGrids(grids_);
    accept();
}

void frmEquipmentLib::cmdHelp_Click() {
    const size_t k = static_cast<size_t>(CurrentTab() - 1);
    if (k < helpTopics_.size()) ShowHelpTopic(helpTopics_[k]);
}

void frmEquipmentLib::reject() {
    if (!AnyChanged()) {
        QDialog::reject();
        return;
    }
    switch (MsgBox("Save the changes made to the equipment inventory?", vbYesNoCancel | vbQuestion,
                   windowTitle().toStdString())) {
        case vbYes:
            // The window closes only if OK accepts the cells; after a refused value it stays open.
            cmdOK_Click();
            return;
        case vbNo:
            QDialog::reject();
            return;
        default:
            return;
    }
}

bool ShowDistroLibrary(QWidget* owner, int tab) {
    frmDistroLib window(owner);
    // Chosen before exec(), which returns only once the window has closed.
    window.SelectTab(tab);
    return window.exec() == QDialog::Accepted;
}

bool ShowGripLibrary(QWidget* owner, int tab) {
    frmGripLib window(owner);
    window.SelectTab(tab);
    return window.exec() == QDialog::Accepted;
}
