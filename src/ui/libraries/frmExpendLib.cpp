/*
 * Edits the expendables inventory in the working copy edit_, which CommitAndClose checks and
 * commits. Grids 0 to 3 show the inventory of the four tabs; grids 4 to 6 show, for the first
 * three, items of a database file that can be copied up. Each grid is drawn from its entry in
 * shown_, built from edit_ by FillGrid, and a row's key leads back to its item. Choosing a file
 * refills the manufacturers, then the categories, then the database grid. A sort reorders shown_
 * alone, so the next FillGrid undoes it.
 */
#include "ui/libraries/frmExpendLib.h"

#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVariantMap>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "interchange/exchangefile.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "online/cloudcommands.h"
#include "online/webrequests.h"
#include "online/webservice.h"
#include "platform/ui/userinterface.h"
#include "platform/web/web.h"
#include "shell/internetavailable.h"
#include "ui/common/formhelpers.h"
#include "ui/libraries/librarygrids.h"
#include "ui/qt/colours.h"
#include "ui/shell/localizeform.h"

namespace {

// Indexed by tab. The arrays of three below stop short of the fourth tab, which has no database
// part.
constexpr const char* kTabCaptions[4] = {"GELS and Filters", "Gobos", "Lamps", "Miscellaneous"};
constexpr const char* kFrameCaptions[4] = {"GEL and Filter Inventory", "Gobo Inventory",
                                           "Lamp Inventory", ""};
constexpr const char* kDatabaseCaptions[3] = {"GEL and Filter Database", "Gobo Database",
                                              "Lamp Database"};
constexpr const char* kCopyCaptions[3] = {"&Copy to GEL Inventory", "&Copy to Gobo Inventory",
                                          "&Copy to Lamp Inventory"};
// The resource texts of the captions above, by tab.
constexpr int kTabCaptionIds[4] = {4841, 4842, 4843, 4844};
// The 0 marks a frame without a resource text; BuildTab gives it no tag.
constexpr int kFrameCaptionIds[4] = {2498, 4851, 3400, 0};
constexpr int kDatabaseCaptionIds[3] = {3378, 3382, 3392};
constexpr int kCopyCaptionIds[3] = {2496, 3398, 3409};
// Content kinds of the exchange-file reader by tab: filters, gobos, lamps.
constexpr int16_t kReadKinds[3] = {3, 4, 2};

// A control whose caption is resource text `id` in the current language (set by LocalizeForm).
template <class W>
W* Tagged(W* control, int id) {
    control->setProperty("tag", id);
    // Returned so that a control can be created and tagged in one expression.
    return control;
}

QComboBox* List(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    // The lists of the three tabs share their object names, so they are told apart by their place
    // in the member arrays and not by name.
    list->setObjectName(QString::fromLatin1(name));
    list->setMinimumWidth(110);
    return list;
}

}  // namespace

frmExpendLib::frmExpendLib(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExpendLib"));
    setWindowTitle(QStringLiteral("Expendables Editor"));
    setProperty("tag", 4840);
    setModal(true);
    // Like ChooseImageSearch, a default the caller may replace; the double-click handler treats an
    // empty function as nothing chosen.
    ChooseColour = [this](uint32_t start) { return AskColour(this, ResourceText(4522), start); };
    ChooseImageSearch = [this] {
        QMenu menu(this);
        menu.setTitle(QStringLiteral("Search For Image"));
        QAction* computer = menu.addAction(QStringLiteral("Look on my computer"));
        QAction* web = menu.addAction(QString::fromStdString("Look on " + WebService().GVWSserver));
        QAction* chosen = menu.exec(QCursor::pos());
        // 1 is a file on this computer, 2 the web server, and 0 a menu closed without a choice.
        return chosen == computer ? 1 : (chosen && chosen == web ? 2 : 0);
    };

    auto* layout = new QVBoxLayout(this);
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    layout->addWidget(TabStrip1);
    // Must be loaded before the first ShowRows below, which takes its columns from it.
    edit_ = LoadExpendables();
    for (int k = 0; k < 4; ++k) BuildTab(k);
    for (int k = 0; k < 3; ++k) {
        files_[static_cast<size_t>(k)] = DatabaseFilesIn(LibraryDirectory);
        std::vector<DatabaseFile> filters = DatabaseFilesIn(JoinPath(LibraryDirectory, "Filters"));
        auto& files = files_[static_cast<size_t>(k)];
        // Files of the library folder come first, those of its Filters folder after them. This
        // order is the one ManufList_Click indexes into.
        files.insert(files.end(), filters.begin(), filters.end());
        // The prompt takes entry 0, so file n of files_ stands at entry n + 1.
        ManufList[static_cast<size_t>(k)]->addItem(QStringLiteral("Select Database File"));
        for (const DatabaseFile& file : files)
            ManufList[static_cast<size_t>(k)]->addItem(QString::fromStdString(file.shown));
        ManufList[static_cast<size_t>(k)]->setCurrentIndex(0);
        // Nothing has been read yet; this only lays out the columns of the database grid.
        ShowRows(k + 4);
    }

    auto* buttons = new QHBoxLayout();
    CmdGVWS = LibraryButton("Search using Darvello Cloud", this, "CmdGVWS");
    cmdOK = Tagged(LibraryButton("&OK", this, "cmdOK"), 1118);
    cmdCancel = Tagged(LibraryButton("&Cancel", this, "cmdCancel"), 1119);
    buttons->addWidget(CmdGVWS);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this,
            [this] { RunEventHandler([this] { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { RunEventHandler([this] { cmdCancel_Click(); }); });
    connect(CmdGVWS, &QPushButton::clicked, this,
            [this] { RunEventHandler([this] { CmdGVWS_Click(); }); });
    // Connected after the tabs are added, so adding them does not run SelectTab. The constructor
    // therefore leaves the inventory grids unfilled, and the caller has to select a tab, as
    // ShowExpendablesEditorWindow does.
    connect(TabStrip1, &QTabWidget::currentChanged, this,
            [this](int index) { RunEventHandler([this, index] { SelectTab(index); }); });
    resize(Twips(0, 0, 12600, 9600).size());
    CenterOnMainWindow(this);
    // Runs once all controls exist, as it works from the "tag" values given to them.
    LocalizeForm(this);
    loading_ = false;
}

// Builds the page of tab k, 0 to 3: the inventory grid with its buttons and, for tabs 0 to 2, the
// database frame below it. Only tab 3 has an Update button.
void frmExpendLib::BuildTab(int k) {
    auto* page = new QWidget(TabStrip1);
    auto* pageLayout = new QVBoxLayout(page);
    const size_t i = static_cast<size_t>(k);
    AttrFrame[i] = new QGroupBox(QString::fromUtf8(kFrameCaptions[k]), page);
    if (kFrameCaptionIds[k] > 0) Tagged(AttrFrame[i], kFrameCaptionIds[k]);
    AttrFrame[i]->setObjectName(QStringLiteral("AttrFrame%1").arg(k));
    auto* frame = new QVBoxLayout(AttrFrame[i]);
    DataGrid[i] = NewLibraryGrid(AttrFrame[i], QStringLiteral("DataGrid%1").arg(k));
    frame->addWidget(DataGrid[i]);
    auto* row = new QHBoxLayout();
    CmdNew[i] = Tagged(LibraryButton("&New", AttrFrame[i], "CmdNew"), 3403);
    cmdSelectAll[i] = Tagged(LibraryButton("Select All", AttrFrame[i], "cmdSelectAll"), 660);
    cmdDeleteSelected[i] =
        Tagged(LibraryButton("&Delete", AttrFrame[i], "cmdDeleteSelected"), 3406);
    row->addWidget(CmdNew[i]);
    row->addWidget(cmdSelectAll[i]);
    row->addWidget(cmdDeleteSelected[i]);
    if (k == 3) {
        cmdUpdate = Tagged(LibraryButton("&Update", AttrFrame[i], "cmdUpdate"), 2684);
        row->addWidget(cmdUpdate);
        connect(cmdUpdate, &QPushButton::clicked, this,
                [this] { RunEventHandler([this] { cmdUpdate_Click(); }); });
    }
    row->addStretch();
    frame->addLayout(row);
    pageLayout->addWidget(AttrFrame[i], 3);
    connect(CmdNew[i], &QPushButton::clicked, this,
            [this, k] { RunEventHandler([this, k] { CmdNew_Click(k); }); });
    connect(cmdDeleteSelected[i], &QPushButton::clicked, this,
            [this, k] { RunEventHandler([this, k] { cmdDeleteSelected_Click(k); }); });

    if (k < 3) {
        auto* database = Tagged(new QGroupBox(QString::fromUtf8(kDatabaseCaptions[k]), page),
                                kDatabaseCaptionIds[k]);
        database->setObjectName(QStringLiteral("DatabaseFrame%1").arg(k));
        auto* db = new QVBoxLayout(database);
        auto* lists = new QHBoxLayout();
        ManufList[i] = List(database, "ManufList");
        manufacturerList[i] = List(database, "manufacturerList");
        categoryList[i] = List(database, "categoryList");
        lists->addWidget(Tagged(new QLabel(QStringLiteral("Database"), database), 671));
        lists->addWidget(ManufList[i], 1);
        lists->addWidget(Tagged(new QLabel(QStringLiteral("Manufacturer"), database), 3412));
        lists->addWidget(manufacturerList[i], 1);
        lists->addWidget(Tagged(new QLabel(QStringLiteral("Category:"), database), 4872));
        lists->addWidget(categoryList[i], 1);
        db->addLayout(lists);
        DataGrid[i + 4] = NewLibraryGrid(database, QStringLiteral("DataGrid%1").arg(k + 4));
        // Database rows are not edited in place; they reach the inventory only by being copied.
        DataGrid[i + 4]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        db->addWidget(DataGrid[i + 4]);
        auto* dbRow = new QHBoxLayout();
        cmdCopy[i] =
            Tagged(LibraryButton(kCopyCaptions[k], database, "cmdCopy"), kCopyCaptionIds[k]);
        cmdSelectAll[i + 4] = Tagged(LibraryButton("Select All", database, "cmdSelectAll"), 660);
        dbRow->addWidget(cmdCopy[i]);
        dbRow->addWidget(cmdSelectAll[i + 4]);
        dbRow->addStretch();
        db->addLayout(dbRow);
        pageLayout->addWidget(database, 3);
        // activated is emitted only when the user picks an entry, not when code sets the index.
        // Filling the lists thus starts no handlers, and each handler has to call the next one
        // itself.
        connect(ManufList[i], &QComboBox::activated, this,
                [this, k] { RunEventHandler([this, k] { ManufList_Click(k); }); });
        connect(manufacturerList[i], &QComboBox::activated, this,
                [this, k] { RunEventHandler([this, k] { manufacturerList_Click(k); }); });
        connect(categoryList[i], &QComboBox::activated, this,
                [this, k] { RunEventHandler([this, k] { categoryList_Click(k); }); });
        connect(cmdCopy[i], &QPushButton::clicked, this,
                [this, k] { RunEventHandler([this, k] { cmdCopy_Click(k); }); });
        connect(cmdSelectAll[i + 4], &QPushButton::clicked, this,
                [this, k] { cmdSelectAll_Click(k + 4); });
    }
    connect(cmdSelectAll[i], &QPushButton::clicked, this, [this, k] { cmdSelectAll_Click(k); });

    for (int g : {k, k + 4}) {
        // Tab 3 would give grid 7, which does not exist, so only its inventory grid is set up
        // here.
        if (g > 6 || !DataGrid[static_cast<size_t>(g)]) continue;
        QTableWidget* grid = DataGrid[static_cast<size_t>(g)];
        if (g < 4) {
            // Only the inventory grids get the editing delegate. Its commit goes through
            // CommitCell, whose return value is the text the cell then shows.
            auto* cells = new LibraryCellDelegate(
                [g](int, int column) { return CellEditable(static_cast<int16_t>(g), column); },
                [this, g](int r, int c, const std::string& text) {
                    return CommitCell(g, r, c, text);
                },
                true, grid);
            grid->setItemDelegate(cells);
            // Typing opens data cells from column 1; the gel name opens empty.
            cells->OpenByTyping(grid, [g](int column) {
                using T = LibraryCellDelegate::TypingStart;
                // Typing over the first column opens no editor.
                if (column < 1) return T::None;
                return g == kGridGels && column == 4 ? T::Empty : T::Key;
            });
        }
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this, g](int r, int c) {
            RunEventHandler([this, g, r, c] { DataGrid_DblClick(g, r, c); });
        });
        connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, g](int c) { RunEventHandler([this, g, c] { HeaderClick(g, c); }); });
    }
    const int tab = TabStrip1->addTab(page, QString::fromUtf8(kTabCaptions[k]));
    TabStrip1->tabBar()->setTabData(tab, QVariantMap{{QStringLiteral("tag"), kTabCaptionIds[k]}});
}

// Turns a position in the shown order into the item's key in the working copy. A row outside the
// grid gives 0, which the callers take as no item, since real keys start at 1.
int32_t frmExpendLib::RowKey(int grid, int row) const {
    const ExpendGrid& shown = shown_.at(static_cast<size_t>(grid));
    if (row < 0 || static_cast<size_t>(row) >= shown.rows.size()) return 0;
    return shown.rows[static_cast<size_t>(row)].key;
}

// For tabs 0 to 2 only, as tab 3 builds no such list; FillGrid tests this before it asks.
std::string frmExpendLib::ManufacturerText(int k) const {
    return manufacturerList[static_cast<size_t>(k)]->currentText().toStdString();
}
std::string frmExpendLib::CategoryText(int k) const {
    return categoryList[static_cast<size_t>(k)]->currentText().toStdString();
}

// Shows tab k, counted from 0, and refills its inventory grid; other numbers are ignored. If the
// tab is already current no signal would come, so the grid is filled directly.
void frmExpendLib::SelectTab(int k) {
    if (k < 0 || k > 3) return;
    if (TabStrip1->currentIndex() != k) {
        TabStrip1->setCurrentIndex(k);  // runs this again through currentChanged
        return;
    }
    FillGrid(k);
}

// Rebuilds shown_ from the working copy and draws it. Grid 1 is the inventory of tab 1 and ignores
// the lists; grid 5 is the database of the same tab and is filtered by its manufacturer and
// category.
void frmExpendLib::FillGrid(int grid) {
    const int k = grid >= 4 ? grid - 4 : grid;
    const std::string maker = grid >= 4 && k < 3 ? ManufacturerText(k) : std::string();
    const std::string category = grid >= 4 && k < 3 ? CategoryText(k) : std::string();
    shown_[static_cast<size_t>(grid)] =
        setupDataGrid(edit_, static_cast<int16_t>(grid), maker, category);
    ShowRows(grid);
}

// Draws shown_ as it stands without going back to the working copy, which is what lets HeaderClick
// display a sorted order.
void frmExpendLib::ShowRows(int grid) {
    QTableWidget* view = DataGrid[static_cast<size_t>(grid)];
    ExpendGrid& shown = shown_[static_cast<size_t>(grid)];
    // A grid that was never filled has no columns yet and gets them here.
    if (shown.columns.empty()) shown = setupDataGrid(edit_, static_cast<int16_t>(grid), "\x01", "");
    LayOutLibraryGrid(view, shown.columns, static_cast<int>(shown.rows.size()));
    const bool gobos = grid == kGridGobos || grid == kGridGoboDatabase;
    for (size_t r = 0; r < shown.rows.size(); ++r) {
        const ExpendRow& row = shown.rows[r];
        for (size_t c = 0; c < row.cells.size(); ++c)
            SetLibraryCell(view, static_cast<int>(r), static_cast<int>(c), row.cells[c],
                           shown.columns[c].align);
        // The colour is optional, and only rows of real items are painted, in their first cell.
        if (row.colour && row.key > 0)
            view->item(static_cast<int>(r), 0)->setBackground(BgrToQColor(*row.colour));
        if (gobos) ShowGoboPicture(grid, static_cast<int>(r));
    }
    if (gobos) {
        // Rows of 800 twips leave room for the gobo pictures, whose icons are 700 twips square.
        view->verticalHeader()->setMinimumSectionSize(Twips(0, 0, 0, 800).height());
        view->verticalHeader()->setDefaultSectionSize(Twips(0, 0, 0, 800).height());
        view->setIconSize(QSize(Twips(0, 0, 700, 0).width(), Twips(0, 0, 700, 0).width()));
    }
}

void frmExpendLib::ShowGoboPicture(int grid, int row) {
    // at() throws for a row that is not in shown_, so shown_ has to be filled before pictures are
    // drawn.
    const ExpendRow& shown = shown_[static_cast<size_t>(grid)].rows.at(static_cast<size_t>(row));
    SetCellPicture(DataGrid[static_cast<size_t>(grid)]->item(row, 0),
                   GoboPictureFile(GoboPictureDirectory, shown.picture));
}

// Writes an edit to the item behind the row and returns the text to display, which may differ from
// what was typed.
std::string frmExpendLib::CommitCell(int grid, int row, int column, const std::string& text) {
    ExpendGrid& shown = shown_[static_cast<size_t>(grid)];
    const std::string cell =
        WriteCellEdit(edit_, static_cast<int16_t>(grid), RowKey(grid, row), column, text);
    // The snapshot has to follow the edit: a later sort redraws from it, and cmdUpdate_Click
    // builds the stock items from its cells.
    if (static_cast<size_t>(row) < shown.rows.size() &&
        static_cast<size_t>(column) < shown.rows[static_cast<size_t>(row)].cells.size())
        shown.rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)] = cell;
    return cell;
}

void frmExpendLib::ManufList_Click(int k) {
    QComboBox* list = ManufList[static_cast<size_t>(k)];
    // Entry 0 is the prompt and -1 means no entry, so neither names a file.
    if (loading_ || list->currentIndex() <= 0) return;
    const auto& files = files_[static_cast<size_t>(k)];
    // Steps over the prompt: entry 1 is files[0].
    const size_t chosen = static_cast<size_t>(list->currentIndex() - 1);
    if (chosen >= files.size()) return;
    {
        BusyPointer busy;
        if (!ReadEquipmentExchangeFile(files[chosen].path, kReadKinds[k]))
            MsgBox("The database file \"" + files[chosen].path + "\" could not be read.",
                   vbOKOnly | vbExclamation);
    }
    QComboBox* makers = manufacturerList[static_cast<size_t>(k)];
    makers->clear();
    for (const std::string& maker : getManufacturerList(static_cast<int16_t>(k)))
        makers->addItem(QString::fromStdString(maker));
    if (makers->count() > 0) makers->setCurrentIndex(0);
    // Setting the index above emits no activated signal, so the next step is called directly; it
    // goes on to the categories and the grid.
    manufacturerList_Click(k);
}

void frmExpendLib::manufacturerList_Click(int k) {
    QComboBox* categories = categoryList[static_cast<size_t>(k)];
    categories->clear();
    // Only the gobo tab offers "All". It is added first, so it is also the category chosen after a
    // change of manufacturer.
    if (k == 1) categories->addItem(QStringLiteral("All"));
    for (const std::string& category :
         getCategoryList(static_cast<int16_t>(k), ManufacturerText(k)))
        categories->addItem(QString::fromStdString(category));
    if (categories->count() > 0) categories->setCurrentIndex(0);
    categoryList_Click(k);
}

void frmExpendLib::categoryList_Click(int k) {
    FillGrid(k + 4);
}

void frmExpendLib::cmdSelectAll_Click(int grid) {
    // Covers the four inventory grids and the three database grids.
    if (grid < 0 || grid > 6) return;
    DataGrid[static_cast<size_t>(grid)]->selectAll();
}

void frmExpendLib::cmdDeleteSelected_Click(int k) {
    std::vector<int32_t> keys;
    // Rows are positions in the order now shown, which a sort changes; DeleteItems needs the keys,
    // which stay with the items.
    for (int row : SelectedGridRows(DataGrid[static_cast<size_t>(k)]))
        keys.push_back(RowKey(k, row));
    if (MsgBox(ResourceText(3606).toStdString(), vbYesNo | vbQuestion) == vbYes) {
        const ExpendOutcome outcome = DeleteItems(edit_, static_cast<int16_t>(k), keys);
        // An empty message means there is nothing to report.
        if (!outcome.message.empty()) MsgBox(outcome.message, vbOKOnly | vbExclamation);
    }
    FillGrid(k);
}

void frmExpendLib::cmdCopy_Click(int k) {
    std::vector<int32_t> keys;
    // Reads the selection of the database grid and adds to the inventory grid of the same tab: for
    // tab 1 from grid 5 to grid 1. Only the inventory grid is refilled, as the database list does
    // not change.
    for (int row : SelectedGridRows(DataGrid[static_cast<size_t>(k + 4)]))
        keys.push_back(RowKey(k + 4, row));
    const ExpendOutcome outcome = CopyFromDatabase(edit_, static_cast<int16_t>(k), keys);
    if (!outcome.message.empty()) MsgBox(outcome.message, vbOKOnly | vbExclamation);
    FillGrid(k);
}

void frmExpendLib::CmdNew_Click(int k) {
    if (MsgBox(ResourceText(3604).toStdString(), vbYesNo | vbQuestion) != vbYes) return;
    const int32_t key = NewItem(edit_, static_cast<int16_t>(k));
    FillGrid(k);
    QTableWidget* grid = DataGrid[static_cast<size_t>(k)];
    const ExpendGrid& shown = shown_[static_cast<size_t>(k)];
    // The new item's place is known only after the refill, so its row is searched by key. Its
    // column 1 is then opened for editing at once.
    for (size_t r = 0; r < shown.rows.size(); ++r)
        if (shown.rows[r].key == key) {
            grid->setFocus();
            grid->setCurrentCell(static_cast<int>(r), 1);
            grid->editItem(grid->item(static_cast<int>(r), 1));
            break;
        }
}

void frmExpendLib::cmdUpdate_Click() {
    if (const std::string refused = RefusedCells(kGridStock); !refused.empty()) {
        MsgBox(refused, vbOKOnly | vbExclamation);
        return;
    }
    // The stock-item grid becomes the working copy, its rows numbered anew.
    QTableWidget* grid = DataGrid[kGridStock];
    // Moving the focus away closes an editor still open in the grid, so that its text reaches
    // shown_ before the rows are collected from it.
    if (QWidget* box = grid->findChild<QWidget*>(QStringLiteral("EditText")))
        if (box->isVisible()) grid->setFocus();
    std::vector<std::vector<std::string>> rows;
    // Rows without an item behind them, with key 0, are left out.
    for (const ExpendRow& row : shown_[kGridStock].rows)
        if (row.key > 0) rows.push_back(row.cells);
    // Replaces the whole list in the order shown. The keys in shown_ belong to the old list from
    // here on, which is why the grid is refilled below.
    edit_.tmpMiscItems = StockItemsFromCells(rows);
    // The list was assigned directly, so its tab is marked as changed by hand; -1 is True in
    // Visual Basic terms.
    edit_.InventoryChanged[3] = -1;
    FillGrid(kGridStock);
}

std::string frmExpendLib::RefusedCells(int16_t kind) const {
    return RefusedCellsMessage(edit_, kind, [this](int16_t grid, int32_t column) {
        const std::vector<ExpendColumn>& columns = shown_[static_cast<size_t>(grid)].columns;
        // The header names the column in the message. A tab not opened yet has no columns in
        // shown_, and the name is then left empty.
        return static_cast<size_t>(column) < columns.size()
                   ? columns[static_cast<size_t>(column)].header
                   : std::string();
    });
}

// Runs three checks in turn, for cell values, required fields and shared aliases. The first that
// objects shows its message and returns false, with nothing committed and the window still open.
bool frmExpendLib::CommitAndClose() {
    // A value the inventory cannot hold keeps the window open on it.
    if (const std::string refused = RefusedCells(-1); !refused.empty()) {
        MsgBox(refused, vbOKOnly | vbExclamation);
        return false;
    }
    const std::string missing = CheckRequiredFields(edit_);
    if (!missing.empty()) {
        MsgBox(missing, vbOKOnly | vbExclamation);
        return false;
    }
    if (const std::string shared = SharedAliasMessage(edit_); !shared.empty()) {
        MsgBox(shared, vbOKOnly | vbExclamation);
        return false;
    }
    // Reached only when all checks have passed; the working copy is stored before the window
    // closes.
    CommitExpendables(edit_);
    accept();
    return true;
}

void frmExpendLib::cmdOK_Click() {
    CommitAndClose();
}

void frmExpendLib::cmdCancel_Click() {
    if (edit_.AnyChanged() &&
        MsgBox("Cancel will lose all changes made to Inventory. OK to continue?", vbOKCancel) !=
            vbOK)
        return;
    // The base class is called because the override would ask about the same changes a second
    // time.
    QDialog::reject();
}

// Handles Escape and the close box, which Qt routes here. Unlike Cancel it offers to save, and
// with no changes it closes without asking.
void frmExpendLib::reject() {
    if (!edit_.AnyChanged()) {
        QDialog::reject();
        return;
    }
    switch (MsgBox("Save the changes made to Inventory?", vbYesNoCancel | vbQuestion,
                   windowTitle().toStdString())) {
        case vbYes:
            // May leave the window open, if one of the checks refuses the data.
            CommitAndClose();
            return;
        case vbNo:
            QDialog::reject();
            return;
        default:
            return;  // the window stays open with its changes
    }
}

void frmExpendLib::CmdGVWS_Click() {
    // The refusal has been explained to the user by then, and the editor stays as it is.
    if (ExplainCloudWindowRefusal()) return;
    if (edit_.AnyChanged() &&
        MsgBox("Changes made to your Inventory will be lost. OK to continue?", vbOKCancel) != vbOK)
        return;
    // The cloud window opens first; the editor closes only once it has.
    const bool opened =
        OpenCloudGearSearch ? OpenCloudGearSearch() : OpenCloudWindow(kCloudTabFindGear);
    if (!opened) {
        MsgBox("Cloud Service is not available in this version.", vbOKOnly | vbInformation);
        return;
    }
    // The loss of changes was agreed to above, so the override with its question is passed by.
    QDialog::reject();
}

void frmExpendLib::DataGrid_DblClick(int grid, int row, int column) {
    const int32_t key = RowKey(grid, row);
    // A double click anywhere in the gel database copies the selected rows, so this comes before
    // the test for column 0.
    if (grid == kGridGelDatabase) {
        cmdCopy_Click(0);
        return;
    }
    // In the other grids only the first cell of a real item responds, the one that carries the
    // colour or the picture.
    if (column != 0 || key < 1) return;
    if (grid == kGridGels) {
        QTableWidgetItem* cell = DataGrid[kGridGels]->item(row, 0);
        // The dialog starts from the colour the cell shows now.
        const uint32_t start = cell ? QColorToBgr(cell->background().color()) : 0;
        const std::optional<uint32_t> colour = ChooseColour ? ChooseColour(start) : std::nullopt;
        if (!colour) return;
        SetGelColour(edit_, key, *colour);
        // Working copy, snapshot and cell are each updated here, which avoids a refill and keeps
        // the row where it is in a sorted grid.
        shown_[kGridGels].rows[static_cast<size_t>(row)].colour = *colour;
        if (cell) {
            // Black, 0, is painted as 1, a red of 1 out of 255, while the item itself keeps 0.
            cell->setBackground(BgrToQColor(*colour == 0 ? 1 : *colour));
            // White text would vanish on a white cell, so there it turns almost black.
            cell->setForeground(*colour == 0xFFFFFF ? QColor(1, 0, 0) : QColor(Qt::white));
        }
    } else if (grid == kGridGobos) {
        const int mode = ChooseImageSearch ? ChooseImageSearch() : 0;
        if (mode == 2) {
            DownloadGoboPicture(row, key);
            return;
        }
        if (mode != 1) return;
        FileDialogOptions options;
        options.title = ResourceText(2336).toStdString();
        options.flags = cdlOFNFileMustExist | cdlOFNPathMustExist;
        options.filter = "Pictures (*.bmp *.gif *.jpg)|*.bmp;*.gif;*.jpg";
        options.initialFolder = GoboPictureDirectory;
        std::string chosen = ShowOpenDialog(options);
        if (chosen.empty()) return;
        // Cuts the chosen path down to the bare name: "leaf.jpg" in some folder is stored as
        // "leaf". ShowGoboPicture later looks that name up in GoboPictureDirectory.
        StripPathAndExtension(chosen);
        SetGoboPicture(edit_, key, chosen);
        shown_[kGridGobos].rows[static_cast<size_t>(row)].picture = chosen;
        ShowGoboPicture(kGridGobos, row);
    }
}

// Fetches the picture for one gobo into the picture folder. The item is changed only at the end,
// once the file is there, so every earlier return leaves it with the picture it had.
void frmExpendLib::DownloadGoboPicture(int row, int32_t key) {
    if (IsInternetAvailable("frmExpendLib-DataGrid-DblClick") == 0) return;
    if (!edit_.tmpGobos.InRange(key)) return;
    const std::string host = WebService().GVWSserver;
    const std::string name = GoboDownloadName(edit_.tmpGobos(key));
    // Only a plain file name goes into the picture folder.
    if (PlainDownloadName(name) != name) {
        MsgBox("No file to download from " + host, vbOKOnly);
        return;
    }
    MsgBox("Search on " + host + " for image file named: " + name, vbOKOnly);
    const std::string path = JoinPath(GoboPictureDirectory, name);
    try {
        // Only the address needs the encoded name; the file on disk gets the name as it is.
        DownloadFile(WebServiceRoot() + "/images/gobos/" + UrlEncode(name), path,
                     DownloadKind::Picture);
    } catch (const VbError& error) {
        MsgBox(error.Description(), vbOKOnly);  // the gobo keeps its picture
        return;
    }
    std::error_code missing;
    // The overload with an error code does not throw: a missing file simply gives false and leads
    // to the message.
    if (!std::filesystem::is_regular_file(path, missing)) {
        MsgBox(host + " did not find an image file named: " + name, vbOKOnly);
        return;
    }
    // A copy, because the messages above need the name with its extension while the item stores it
    // without.
    std::string picture = name;
    StripPathAndExtension(picture);
    if (picture.empty()) {
        MsgBox("No file to download from " + host, vbOKOnly);
        return;
    }
    SetGoboPicture(edit_, key, picture);
    shown_[kGridGobos].rows[static_cast<size_t>(row)].picture = picture;
    ShowGoboPicture(kGridGobos, row);
    MsgBox("Successfully downloaded image file named: " + picture + " from " + host + " ",
           vbOKOnly);
}

void frmExpendLib::HeaderClick(int grid, int column) {
    // Database grids 4 to 6 follow the sorting rules of tabs 0 to 2: a click in grid 5 sorts as
    // one in grid 1 does.
    const int tab = grid >= 4 ? grid - 4 : grid;
    ExpendGrid& shown = shown_[static_cast<size_t>(grid)];
    SortExpendRows(shown, column, ExpendHeaderSort(static_cast<int16_t>(tab), column));
    if (grid == kGridStock)  // the number column counts the rows as they now stand
        for (size_t r = 0; r < shown.rows.size(); ++r)
            if (shown.rows[r].key > 0) shown.rows[r].cells[0] = std::to_string(r + 1);
    // Not FillGrid, which would rebuild the rows from the working copy and lose the order just
    // made.
    ShowRows(grid);
}

// tab counts from 1 here. The window is declared outside the block so that it outlives it, while
// the busy pointer lasts only for building and filling and is gone before exec() waits for the
// user.
void ShowExpendablesEditorWindow(QWidget* owner, int tab) {
    std::unique_ptr<frmExpendLib> window;
    {
        BusyPointer busy;
        window = std::make_unique<frmExpendLib>(owner);
        // This call fills the first grid to be seen. For tab 1 no change of tab takes place, and
        // SelectTab fills grid 0 directly.
        window->SelectTab(tab - 1);
    }
    window->exec();
}

void OpenExpendablesEditor(const std::function<void()>& editor, QWidget* owner, int tab) {
    // A caller's own editor takes the place of the window and is given neither owner nor tab.
    if (editor)
        editor();
    else
        ShowExpendablesEditorWindow(owner, tab);
}
