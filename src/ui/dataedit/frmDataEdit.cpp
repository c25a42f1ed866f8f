/*
 * Runs a modal window in which the tables of an editing session are shown and changed. Input
 * arrives through button, tab and grid signals and through an event filter; a command started from
 * a button or tab first commits the text box open over a cell, then calls the session, then brings
 * the grid up to date with Reload or, where only cell contents change, Refresh. Session commands
 * are passed no cells but work on session_->selection, so NoteSelection copies the view's
 * selection there, and SelectCells puts a selection back into the view after a command. Closing
 * goes through Unload, which can refuse while changes are unsaved.
 */
#include "ui/dataedit/frmDataEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "base/texthelpers.h"
#include "dataedit/session.h"
#include "model/library_expendables.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "shell/helptopics.h"
#include "shell/mainframe.h"
#include "ui/common/tabstrip.h"
#include "ui/dataedit/datagriddelegate.h"
#include "ui/dataedit/datagridmodel.h"
#include "ui/libraries/AccessorySelect.h"

namespace {

QString ResString(int32_t id) {
    return QString::fromStdString(GetResourceText(id));
}

// The width is in twips and only a lower bound: resizeEvent takes the larger of it and the size
// hint, so a longer caption still fits.
QPushButton* Button(QWidget* parent, const char* name, const QString& text, int width) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(width / kTwipsPerPixel);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then click
    // one of them; here Enter belongs to the grid, where it opens the text box.
    b->setAutoDefault(false);
    return b;
}

// One list of each kind serves the whole grid. It starts hidden, and ShowList moves it over the
// cell it is needed on.
QComboBox* PickList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setStyleSheet(QStringLiteral("QComboBox { background: white; color: black; }"));
    list->hide();
    return list;
}

}  // namespace

// pickFixtureType returns the chosen fixture type, or 0 or less for no choice. It may be empty:
// DataGrid_Click then ignores a click on a fixture type cell.
frmDataEdit::frmDataEdit(std::function<int32_t()> pickFixtureType, QWidget* parent)
    : QDialog(parent), pickFixtureType_(std::move(pickFixtureType)) {
    setObjectName(QStringLiteral("frmDataEdit"));
    setWindowTitle(ResString(2937));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    QFont font = this->font();
    font.setBold(true);
    setFont(font);
    // The session has to exist before BuildControls, which reads its number of buses and hands it
    // to the model. The window's font is set before that as well, because the regular weight used
    // for the grid and the tabs is derived from it.
    session_ = std::make_unique<DataEditSession>();
    BuildControls();
    FillPickLists();
    // Never narrower than the row of buttons.
    int buttonsWidth = (120 + 105) / kTwipsPerPixel;
    // The hidden Copy Symbol Name button is counted too, so showing it later needs no wider
    // window. The 6 is the gap resizeEvent leaves after each button.
    for (QPushButton* b : buttons_)
        buttonsWidth += std::max(b->minimumWidth(), b->sizeHint().width()) + 6;
    setMinimumWidth(buttonsWidth);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        // The multiplication comes first because 85 / 100 is 0 in whole numbers. A free area of
        // 1920 by 1040 gives a window of 1632 by 884.
        const QSize area = screen->availableGeometry().size();
        resize(area.width() * 85 / 100, area.height() * 85 / 100);
    } else {
        resize(11625 / kTwipsPerPixel, 5145 / kTwipsPerPixel);
    }
    Reload();
}

// Members are destroyed before the base class deletes the child widgets, so the view and the model
// live a little longer than session_.
frmDataEdit::~frmDataEdit() {
    // The grid lets go of the model before the session it shows goes.
    DataGrid->setModel(nullptr);
}

void frmDataEdit::BuildControls() {
    cmdCheckDMXPatch = Button(this, "cmdCheckDMXPatch", QStringLiteral("Check DMX Patch"), 1530);
    AutoFixPatch = Button(this, "AutoFixPatch", QStringLiteral("Auto Patch"), 1110);
    ClearSelection = Button(this, "ClearSelection", ResString(2942), 1110);
    cmdFillDwn = Button(this, "cmdFillDwn", ResString(2932), 1110);
    cmdFillSeries = Button(this, "cmdFillSeries", ResString(2934), 1110);
    cmdSave = Button(this, "cmdSave", ResString(2684), 1110);
    cmdClose = Button(this, "cmdClose", ResString(2945), 1110);
    Help = Button(this, "Help", ResString(2946), 1110);
    cmdCopyFields = Button(this, "cmdCopyFields", QStringLiteral("Copy Symbol Name"), 1530);
    cmdCopyFields->hide();
    // These two work on one table each; ShowTableButtons enables them when that table is chosen.
    cmdCheckDMXPatch->setEnabled(false);
    AutoFixPatch->setEnabled(false);

    // The order here is the order from left to right in which resizeEvent lays the buttons out.
    buttons_ = {cmdCheckDMXPatch, AutoFixPatch, ClearSelection, cmdFillDwn,   cmdFillSeries,
                cmdSave,          cmdClose,     Help,           cmdCopyFields};

    // The tables and the grid in the regular weight of the window's font, for reading.
    QFont regular = font();
    regular.setBold(false);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setFont(regular);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    // The position of a tab is the number of its table: TabStrip1_Click casts the index straight
    // to the type it gives SelectTable. A tab added or moved here must keep in step with those
    // types.
    for (const QString& caption :
         {ResString(2956), ResString(2957), ResString(2958), ResString(3079), ResString(2040),
          QStringLiteral("GEL/Filters and Gobos"), ResString(2599),
          QStringLiteral("DMX Universes")})
        TabStrip1->addTab(caption);
    TabStrip1->setExpanding(false);
    TabStrip1->installEventFilter(this);

    dmxUnivTab = new TabStrip(this);
    dmxUnivTab->setFont(regular);
    dmxUnivTab->setObjectName(QStringLiteral("dmxUnivTab"));
    // Tab 0 stands for all universes and tab n for universe n, so dmxUnivTab_Click can pass the
    // index on unchanged. With 4 buses there are five tabs.
    dmxUnivTab->addTab(QStringLiteral("All DMX Universes"));
    for (int n = 1; n <= session_->Buses(); ++n)
        dmxUnivTab->addTab(QStringLiteral("DMX Universe %1").arg(n));
    dmxUnivTab->hide();

    DataGrid = new QTableView(this);
    DataGrid->setFont(regular);
    DataGrid->setObjectName(QStringLiteral("DataGrid"));
    model_ = new DataGridModel(*session_, this);
    // setModel gives the view a new selection model, so the connections to selectionModel() below
    // must come after it. A later setModel would leave them on the old one.
    DataGrid->setModel(model_);
    delegate_ = new DataGridDelegate(*model_, this);
    DataGrid->setItemDelegate(delegate_);
    // Moves the current cell one row within its column. In a grid of 10 rows, down from row 9
    // gives 10, which fails the range test, so the cell stays; the focus returns to the grid
    // either way.
    delegate_->ArrowKey = [this](bool up) {
        const QModelIndex current = DataGrid->currentIndex();
        const int row = current.row() + (up ? -1 : 1);
        if (current.isValid() && row >= 0 && row < model_->rowCount())
            DataGrid->setCurrentIndex(model_->index(row, current.column()));
        DataGrid->setFocus();
    };
    // The selection a command works on is the grid's, whichever way the user made it.
    connect(DataGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { NoteSelection(); });
    // The current cell can move without the selection changing, as in ExtendSelection, and
    // NoteSelection reads both, so both signals lead to it.
    connect(DataGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // A pick list belongs to the cell it was opened on: moving away closes it.
                if (current != listCell_) HideLists();
                NoteSelection();
            });
    DataGrid->verticalHeader()->hide();
    // Mouse clicks are not among the triggers: DataGrid_Click and eventFilter decide which cells a
    // click or double-click opens a text box on.
    DataGrid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    // The session's selection is an anchor cell and the corner opposite, which can describe one
    // rectangle only, so the view must not allow separate blocks.
    DataGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    DataGrid->horizontalHeader()->setSectionsClickable(true);
    DataGrid->horizontalHeader()->setHighlightSections(false);
    DataGrid->setAlternatingRowColors(false);
    DataGrid->setWordWrap(false);
    // Mouse events go to the viewport of a scrolling view and key events to the view itself, so
    // the filter is needed on both.
    DataGrid->viewport()->installEventFilter(this);
    DataGrid->installEventFilter(this);

    ColorSelect = PickList(this, "ColorSelect");
    GoboSelect = PickList(this, "GoboSelect");
    GroupSelect = PickList(this, "GroupSelect");

    // The signal gives -1 for a click beside the tabs. It also comes for the tab already shown,
    // which then loads its table again.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0) TabStrip1_Click(i);
    });
    // The arrow keys and the wheel change the tab without a click: the grid shows its table too.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0 && i != session_->CurrentDataType) TabStrip1_Click(i);
    });
    connect(dmxUnivTab, &TabStrip::tabBarClicked, this, [this](int i) {
        if (i >= 0) dmxUnivTab_Click(i);
    });
    connect(DataGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { DataGrid_HeaderClick(column); });
    for (QComboBox* list : {ColorSelect, GoboSelect, GroupSelect}) {
        // activated comes only when the user chooses, and also when the entry chosen is the one
        // already current. The same gel can therefore be given to one block after another.
        connect(list, &QComboBox::activated, this, [this, list](int) { ListChosen(list); });
        list->installEventFilter(this);
        // Watched before the list's own handling, so that a release can be passed over.
        list->view()->viewport()->installEventFilter(this);
    }
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        CommitOpenEditor();
        session_->Commit();
        Reload();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    connect(Help, &QPushButton::clicked, this, [] { ShowHelpTopic(94); });
    connect(ClearSelection, &QPushButton::clicked, this, [this] { ClearSelection_Click(); });
    connect(cmdFillDwn, &QPushButton::clicked, this, [this] { cmdFillDwn_Click(true); });
    connect(cmdFillSeries, &QPushButton::clicked, this, [this] { cmdFillDwn_Click(false); });
    connect(cmdCheckDMXPatch, &QPushButton::clicked, this, [this] {
        CommitOpenEditor();
        session_->CheckPatch();
        Refresh();
    });
    connect(AutoFixPatch, &QPushButton::clicked, this, [this] {
        CommitOpenEditor();
        session_->AutoPatchSelection();
        Refresh();
    });
    connect(cmdCopyFields, &QPushButton::clicked, this, [this] { cmdCopyFields_Click(); });
}

// Runs once, from the constructor, so the lists show the library as it stood when the window
// opened. The arrays are read from 1 to UBound; one that was never created adds no names and
// leaves just the "none" entry.
void frmDataEdit::FillPickLists() {
    const QString none = ResString(2970);
    QStringList gels;
    if (Gels.IsCreated())
        for (int32_t g = 1; g <= Gels.UBound(); ++g) gels << QString::fromStdString(Gels(g).Alias);
    QStringList gobos;
    if (Gobos.IsCreated())
        for (int32_t g = 1; g <= Gobos.UBound(); ++g)
            gobos << QString::fromStdString(Gobos(g).Alias);
    QStringList groups;
    if (GroupNames.IsCreated())
        for (int32_t g = 1; g <= GroupNames.UBound(); ++g)
            groups << QString::fromStdString(GroupNames(g));
    // Sorted before the "none" entry is added, which therefore stays first whatever the names are.
    for (QStringList* list : {&gels, &gobos, &groups}) list->sort();
    ColorSelect->addItem(none);
    ColorSelect->addItems(gels);
    GoboSelect->addItem(none);
    GoboSelect->addItems(gobos);
    // The leading space tells this entry from a group whose name is the same word. ListChosen
    // compares with exactly this text, so the two must change together.
    GroupSelect->addItem(" " + none);
    GroupSelect->addItems(groups);
}

// The model is reloaded first, so that the rows and columns being sized below are those of the
// table now shown.
void frmDataEdit::Reload() {
    model_->Reload();
    // Within this class DataGrid is the table view, so the session's grid type needs the leading
    // ::.
    const ::DataGrid& grid = session_->grid;
    // Each column at least as wide as the table's layout gives it, and as its caption and the
    // texts of its first rows need in the grid's font.
    const QFontMetrics metrics(DataGrid->font());
    const QFontMetrics headerMetrics(DataGrid->horizontalHeader()->font());
    // Measuring stops after 300 rows to keep loading quick; a longer text further down does not
    // widen its column.
    const int sampled = std::min(grid.RowCount(), 300);
    for (int c = 0; c < grid.ColCount(); ++c) {
        const GridColumn& column = grid.columns[static_cast<size_t>(c)];
        int width = column.width / kTwipsPerPixel;
        // A layout width of 0 means a hidden column. The call is made for visible columns too,
        // because a column hidden for one table may have to reappear for the next.
        DataGrid->setColumnHidden(c, width == 0);
        if (width == 0) continue;
        // In the gels and gobos table the columns from fldGobo1 on keep exactly the layout's
        // width: neither the text measuring nor the upper limit applies to them.
        if (grid.dataType != dtGelsAndGobos || c < grid.ColumnOf(fldGobo1)) {
            width = std::max(
                width,
                headerMetrics.horizontalAdvance(QString::fromStdString(column.caption)) + 14);
            for (int r = 0; r < sampled; ++r)
                width = std::max(
                    width, metrics.horizontalAdvance(QString::fromStdString(grid.Text(r, c))) + 10);
            // The limit is applied last and wins over everything before it. A layout width of 60,
            // a caption needing 94 and a text needing 510 end at 480, and a layout width above 480
            // is cut as well.
            width = std::min(width, 480);
        }
        DataGrid->setColumnWidth(c, width);
    }
    for (int r = 0; r < grid.RowCount(); ++r)
        DataGrid->setRowHeight(r, grid.rows[static_cast<size_t>(r)].height / kTwipsPerPixel);
    DataGrid->horizontalHeader()->setFixedHeight(300 / kTwipsPerPixel + 2);
}

void frmDataEdit::CommitOpenEditor() {
    // The text typed goes into the grid before any other command runs.
    QWidget* focus = QApplication::focusWidget();
    // The text box is recognised by its object name and by lying inside the grid. With the focus
    // anywhere else nothing happens, so a command can call this without knowing whether a box is
    // open.
    if (!focus || focus->objectName() != QLatin1String("EditText") ||
        !DataGrid->isAncestorOf(focus))
        return;
    // commitData makes the view take the text out of the editor, and closeEditor lets the view
    // dispose of it, so the two cannot change places.
    Q_EMIT delegate_->commitData(focus);
    Q_EMIT delegate_->closeEditor(focus);
}

// Leaves column widths and row heights alone, unlike Reload, so it suits commands after which the
// same rows and columns remain.
void frmDataEdit::Refresh() {
    model_->CellsChanged();
}

void frmDataEdit::SelectCells(int row, int column, int rowSel, int columnSel) {
    QItemSelectionModel* selection = DataGrid->selectionModel();
    // setCurrentIndex also selects that one cell, so it has to come before the block is selected,
    // or it would reduce the block to a single cell.
    DataGrid->setCurrentIndex(model_->index(row, column));
    selection->select(QItemSelection(model_->index(row, column), model_->index(rowSel, columnSel)),
                      QItemSelectionModel::ClearAndSelect);
    // The two calls above can run NoteSelection through the selection signals. Writing the four
    // values last makes the session hold the corners as they were passed, direction included.
    session_->selection = {row, column, rowSel, columnSel};
}

void frmDataEdit::NoteSelection() {
    const QModelIndex current = DataGrid->currentIndex();
    const QItemSelection selected = DataGrid->selectionModel()->selection();
    // Without a current cell the session keeps the selection it has.
    if (!current.isValid()) return;
    // The anchor is the cell the drag started on, while it lies in the block.
    QModelIndex anchor = current;
    for (const QItemSelectionRange& range : selected)
        if (anchor_.isValid() && range.contains(anchor_) && range.contains(current))
            anchor = anchor_;
    // A selection of the current cell alone starts a block there (a click, a key that moves).
    if (selected.size() == 1 && selected.front().topLeft() == current &&
        selected.front().bottomRight() == current)
        anchor_ = current;
    GridSelection& s = session_->selection;
    s = {anchor.row(), anchor.column(), anchor.row(), anchor.column()};
    for (const QItemSelectionRange& range : selected) {
        if (!range.contains(anchor)) continue;
        // The far corner is the edge opposite the anchor. For a block of rows 2 to 5 and columns 1
        // to 3, an anchor at (2, 1) gives the end (5, 3), and an anchor at (5, 3), from a drag
        // upwards, gives (2, 1). The direction matters because the session receives the anchor as
        // its starting cell.
        s.rowSel = anchor.row() == range.top() ? range.bottom() : range.top();
        s.colSel = anchor.column() == range.left() ? range.right() : range.left();
    }
}

void frmDataEdit::ExtendSelection(const QModelIndex& to) {
    // From the anchor the selection has (where it started), else from the current cell; the
    // cell reached becomes current, so that Shift with an arrow key goes on from there.
    const GridSelection& s = session_->selection;
    // The stored selection may lie outside the grid now loaded, so it is tested before an index is
    // made from it.
    QModelIndex from = session_->grid.InGrid(s.row, s.col) ? model_->index(s.row, s.col)
                                                           : DataGrid->currentIndex();
    if (!from.isValid()) from = to;
    const bool rows = DataGrid->selectionBehavior() == QAbstractItemView::SelectRows;
    const int last = model_->columnCount() - 1;
    // Set before the selection model is touched: moving the current cell runs NoteSelection, which
    // looks at anchor_ and overwrites the selection that s refers to. From here on only the copy
    // in from is used.
    anchor_ = from;
    QItemSelectionModel* selection = DataGrid->selectionModel();
    // NoUpdate moves the current cell and leaves the selection as it is; the next call then
    // replaces the block in one step.
    selection->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(model_->index(from.row(), rows ? 0 : from.column()),
                                     model_->index(to.row(), rows ? last : to.column())),
                      QItemSelectionModel::ClearAndSelect);
    // In row mode the view's block spans all columns, while the session is given the columns of
    // the two cells themselves.
    session_->selection = {from.row(), from.column(), to.row(), to.column()};
}

void frmDataEdit::ShowTableButtons() {
    const int16_t type = session_->CurrentDataType;
    cmdCheckDMXPatch->setEnabled(type == dtDmxUniverses);
    AutoFixPatch->setEnabled(type == dtAutomated);
    dmxUnivTab->setVisible(type == dtDmxUniverses);
    // The three block buttons: Reset, Up and Down on the lighting positions, Clear, Fill Down and
    // Fill Series elsewhere (caption and tool tip ids).
    const bool positions = type == dtLightingPositions;
    const int32_t ids[3][2] = {{positions ? 4938 : 2942, positions ? 4938 : 2943},
                               {positions ? 2928 : 2932, positions ? 2929 : 2933},
                               {positions ? 2930 : 2934, positions ? 2931 : 2935}};
    QPushButton* buttons[3] = {ClearSelection, cmdFillDwn, cmdFillSeries};
    for (int b = 0; b < 3; ++b) {
        buttons[b]->setText(ResString(ids[b][0]));
        buttons[b]->setToolTip(ResString(ids[b][1]));
    }
    // ExtendSelection reads this setting back to decide whether a block takes whole rows.
    DataGrid->setSelectionBehavior(positions ? QAbstractItemView::SelectRows
                                             : QAbstractItemView::SelectItems);
    cmdFillDwn->setEnabled(type != dtAccessories);
    cmdFillSeries->setEnabled(type != dtAccessories);
    // The captions may need other widths and the universe tabs may have come or gone while the
    // window kept its size, so no resize event would arrive by itself. The layout is run by hand
    // with the present size.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
}

// Returns true only if the user answered yes and Commit was run. False covers both nothing to save
// and a declined save; a caller that must tell these apart reads DataChanged beforehand.
bool frmDataEdit::AskToSaveBeforeChange() {
    if (!session_->DataChanged) return false;
    const VbMsgBoxResult answer =
        MsgBox("Changes made to the Data Table have not been saved." + NewLineText +
                   " Do you want to save changes before changing Data Tables?",
               vbYesNo | vbCritical, GetResourceText(2937));
    if (answer == vbYes) session_->Commit();
    return answer == vbYes;
}

void frmDataEdit::TabStrip1_Click(int index) {
    CommitOpenEditor();
    if (index != 0) cmdCopyFields->hide();
    HideLists();
    // The answer decides only about saving; the chosen table is loaded either way.
    AskToSaveBeforeChange();
    // The table first, so that the tab then chosen finds it loaded.
    session_->SelectTable(static_cast<int16_t>(index));
    if (TabStrip1->currentIndex() != index) TabStrip1->setCurrentIndex(index);
    // Sets the tab back to "All DMX Universes" without running dmxUnivTab_Click, which follows
    // clicks and not changes of the index.
    if (index == dtDmxUniverses) dmxUnivTab->setCurrentIndex(0);
    Reload();
    ShowTableButtons();
}

void frmDataEdit::dmxUnivTab_Click(int index) {
    CommitOpenEditor();
    // Read before the question is asked. Together with the answer it identifies a declined save:
    // keep is true and saved is false.
    const bool keep = session_->DataChanged;
    const bool saved = AskToSaveBeforeChange();
    if (dmxUnivTab->currentIndex() != index) dmxUnivTab->setCurrentIndex(index);
    session_->SelectUniverse(index);
    // Declining keeps the grid marked changed, so that closing asks again.
    session_->DataChanged = keep && !saved;
    Reload();
}

// Opens what the column's edit kind calls for: a pick list, a picker window or the text box.
// openTextBox is false after a block was extended with Shift or Ctrl; lists and pickers still open
// then, but no text box does.
void frmDataEdit::DataGrid_Click(int row, int column, bool openTextBox) {
    const ::DataGrid& grid = session_->grid;
    if (!grid.InGrid(row, column)) {
        HideLists();
        return;
    }
    NoteSelection();
    const int16_t type = session_->CurrentDataType;
    const int16_t kind = EditKindOf(type, grid.FieldOf(column));
    // Only the list of the cell clicked stays, to be opened over it.
    HideLists(kind == ekGel     ? ColorSelect
              : kind == ekGobo  ? GoboSelect
              : kind == ekGroup ? GroupSelect
                                : nullptr);
    // The lists were dealt with before this test, so a click on a row that is not bound still
    // closes a list open elsewhere.
    if (!grid.rows[static_cast<size_t>(row)].bound) return;
    // A click in the first column opens nothing, except on a number in the DMX universes table.
    if (column == 0 && !(type == dtDmxUniverses && kind == ekNumber)) return;
    switch (kind) {
        case ekGel:
            ShowList(ColorSelect, row, column);
            return;
        case ekGobo:
            ShowList(GoboSelect, row, column);
            return;
        case ekGroup:
            ShowList(GroupSelect, row, column);
            return;
        case ekFixtureType:
            if (type == dtDmxAccessories || type == dtAccessories || !pickFixtureType_) return;
            if (const int32_t picked = pickFixtureType_(); picked > 0) {
                session_->PickFixtureType(picked);
                Refresh();
            }
            return;
        case ekAccessoryCodes: {
            if (type != dtAccessories) return;
            AccessorySelect picker(this);
            picker.setProperty("tag", QStringLiteral("3"));
            // The codes travel in the tab's "tag" property: the anchor's codes go in before the
            // picker runs, and whatever the property holds afterwards is handed to the session.
            // The result of exec() plays no part.
            picker.AccessoriesTab->setProperty(
                "tag", QString::fromStdString(session_->AnchorAccessoryCodes()));
            picker.exec();
            session_->PickAccessories(
                picker.AccessoriesTab->property("tag").toString().toStdString());
            Refresh();
            return;
        }
        case ekLocation:
        case ekReadOnly:
            return;
        default:
            if ((type == dtDmxAccessories && column <= 3) || type == dtAccessories || !openTextBox)
                return;
            DataGrid->edit(model_->index(row, column));
            return;
    }
}

void frmDataEdit::ShowList(QComboBox* list, int row, int column) {
    const QRect cell = DataGrid->visualRect(model_->index(row, column));
    // The cell's rectangle is in viewport coordinates, but the lists are children of the window,
    // so the corner has to be converted.
    const QPoint topLeft = DataGrid->viewport()->mapTo(this, cell.topLeft());
    // Remembered so that the currentChanged handler closes the list only when the current cell
    // becomes a different one.
    listCell_ = model_->index(row, column);
    // A narrow column still gets a readable list: a cell 70 pixels wide has a list of 120 over it.
    list->setGeometry(topLeft.x(), topLeft.y(), std::max(cell.width(), 120), cell.height());
    list->show();
    list->raise();
    list->setFocus();
    // The release that opened the list, or any release before a press in it, chooses nothing.
    listPressed_ = false;
    list->showPopup();
}

// No cell is passed on: the choice applies to the session's own selection, which DataGrid_Click
// noted before the list opened. The second argument tells the session that the "none" entry was
// chosen.
void frmDataEdit::ListChosen(QComboBox* list) {
    const std::string text = list->currentText().toStdString();
    const std::string none = GetResourceText(2970);
    if (list == ColorSelect)
        session_->PickGel(text, text == none);
    else if (list == GoboSelect)
        session_->PickGobo(text, text == none);
    else
        session_->PickGroup(text, text == " " + none || text.empty());
    list->hide();
    Refresh();
    DataGrid->setFocus();
}

// With keep null all three lists go; otherwise the given list is left untouched, shown or not.
void frmDataEdit::HideLists(const QComboBox* keep) {
    for (QComboBox* list : {ColorSelect, GoboSelect, GroupSelect}) {
        if (list == keep) continue;
        list->hidePopup();
        list->hide();
    }
}

void frmDataEdit::DataGrid_HeaderClick(int column) {
    // An open text box belongs to a position in the grid, so its text has to land before sorting
    // puts another record there.
    CommitOpenEditor();
    HideLists();
    session_->SortByColumn(column);
    Reload();
}

void frmDataEdit::DataGrid_RightRelease(int y) {
    if (session_->CurrentDataType != dtLightingPositions) return;
    NoteSelection();
    const GridSelection s = session_->selection;
    if (s.Empty()) return;
    // The row under the pointer, wherever the grid is scrolled; below the last row the end.
    int target = DataGrid->rowAt(y);
    if (target < 0) target = session_->grid.RowCount();
    session_->MoveRows(s.Top(), s.Bottom(), target);
    Reload();
    // Read again after the move, because the session holds the rows' new place. Whole rows are
    // then selected, from column 0 to the last.
    const GridSelection moved = session_->selection;
    SelectCells(moved.Top(), 0, moved.Bottom(), session_->grid.ColCount() - 1);
}

// down is true for the first of the two buttons and false for the second. On the lighting
// positions the same flag goes to MoveSelection, where true means up: the first button is
// captioned Up there, and Alt with the up arrow passes true as well.
void frmDataEdit::cmdFillDwn_Click(bool down) {
    CommitOpenEditor();
    NoteSelection();
    if (session_->CurrentDataType == dtLightingPositions) {
        session_->MoveSelection(down);
        Reload();
        const GridSelection s = session_->selection;
        if (!s.Empty()) SelectCells(s.Top(), 0, s.Bottom(), session_->grid.ColCount() - 1);
        DataGrid->setFocus();
        return;
    }
    if (down)
        session_->FillDown();
    else
        session_->FillSeries();
    Refresh();
    const GridSelection s = session_->selection;
    // The anchor and the end are passed rather than top and bottom, so a block drawn upwards keeps
    // its direction.
    if (!s.Empty()) SelectCells(s.row, s.col, s.rowSel, s.colSel);
}

void frmDataEdit::ClearSelection_Click() {
    CommitOpenEditor();
    // On the lighting positions this button is Reset: the table is loaded again without a
    // question.
    if (session_->CurrentDataType == dtLightingPositions) {
        session_->ReloadTable();
        Reload();
        return;
    }
    NoteSelection();
    const GridSelection s = session_->selection;
    // Nothing is cleared, and nothing asked, for an empty selection or a single one.
    if (s.Empty() || s.Single()) return;
    if (MsgBox(GetResourceText(4400), vbYesNo | vbCritical, GetResourceText(2937)) != vbYes) return;
    session_->Clear();
    Refresh();
}

void frmDataEdit::cmdCopyFields_Click() {
    CommitOpenEditor();
    if (MsgBox("Copy the symbol name to the Circuit Field column and the Instrument Type name to "
               "the Purpose column.",
               vbYesNo) != vbYes)
        return;
    session_->CopySymbolNames();
    Refresh();
}

// Returns true if the window may close. Cancel refuses; No lets it close without a commit; Yes
// commits and then tests DataChanged again, since a value the session did not take leaves it set.
// The second button, No, is the default.
bool frmDataEdit::Unload() {
    CommitOpenEditor();
    if (session_->DataChanged) {
        const VbMsgBoxResult answer =
            MsgBox(GetResourceText(4613), vbYesNoCancel | vbCritical | vbDefaultButton2,
                   "Exiting Data Editor");
        if (answer == vbCancel) return false;
        if (answer == vbYes) {
            session_->Commit();
            DataEditSession::AfterCommitOnClose();
            // A refused value keeps the window open on it.
            if (session_->DataChanged) {
                Refresh();
                return false;
            }
        }
    }
    return true;
}

void frmDataEdit::closeEvent(QCloseEvent* event) {
    // closing_ is set once Unload has agreed, so a further close event or reject() on the way out
    // does not ask the user a second time.
    if (closing_) {
        event->accept();
        return;
    }
    if (!Unload()) {
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
    // The base version is called by name: the override in this class would ask again or take other
    // paths. It ends the exec() that ShowDataEditor waits in.
    QDialog::reject();
}

// QDialog calls this for Esc, while the Close button and the close box arrive through closeEvent.
// Both use Unload and closing_, so the same question is asked whichever way is taken.
void frmDataEdit::reject() {
    // While Copy Symbol Name is shown it is the window's cancel button: Esc runs it.
    if (!closing_ && cmdCopyFields->isVisible()) {
        cmdCopyFields_Click();
        return;
    }
    // Esc and the close box close the window as Close does.
    if (closing_) {
        QDialog::reject();
        return;
    }
    if (!Unload()) return;
    closing_ = true;
    QDialog::reject();
}

// Also called directly by ShowTableButtons when captions or the universe tabs change.
void frmDataEdit::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The buttons in one row at the top, each as wide as its caption needs.
    int x = 120 / kTwipsPerPixel;
    // Hidden buttons get a place too. Copy Symbol Name is last in the row, so the others do not
    // shift when it appears.
    for (QPushButton* b : buttons_) {
        const int w = std::max(b->minimumWidth(), b->sizeHint().width());
        b->setGeometry(x, 120 / kTwipsPerPixel, w,
                       std::max(330 / kTwipsPerPixel, b->sizeHint().height()));
        x += w + 6;
    }
    const int top = std::max(660 / kTwipsPerPixel, cmdSave->geometry().bottom() + 10);
    const int left = 120 / kTwipsPerPixel;
    // The lower limit of 5 keeps the sizes positive when the window is smaller than its margins.
    const int w = std::max(5, width() - left - 105 / kTwipsPerPixel);
    const int h = std::max(5, height() - top - 105 / kTwipsPerPixel);
    TabStrip1->setGeometry(left, top, w, TabStrip1->sizeHint().height());
    int gridTop = top + TabStrip1->sizeHint().height();
    // The universe tabs take room only while shown; otherwise the grid starts right below the
    // table tabs.
    if (dmxUnivTab->isVisible()) {
        dmxUnivTab->setGeometry(left, gridTop + 2, w, dmxUnivTab->sizeHint().height());
        gridTop += dmxUnivTab->sizeHint().height() + 4;
    }
    // top + h is the lower edge shared by all tables, so the grid loses whatever the tabs take.
    // With top 50, h 600 and gridTop 80 the grid is 570 high.
    DataGrid->setGeometry(left, gridTop, w, std::max(5, top + h - gridTop));
}

// One filter serves the lists, their pop-ups, the table tabs, the grid and its viewport, told
// apart by watched; returning true keeps the event from the widget. Mouse work on the grid is a
// sequence: the press sets anchor_ or extending_, moves extend the block, and the release opens
// the cell's editor.
bool frmDataEdit::eventFilter(QObject* watched, QEvent* event) {
    // A pick list goes when it loses the focus, or on Esc.
    for (QComboBox* list : {ColorSelect, GoboSelect, GroupSelect}) {
        if (watched == list->view()->viewport()) {
            if (event->type() == QEvent::MouseButtonPress ||
                event->type() == QEvent::MouseButtonDblClick)
                listPressed_ = true;
            if (event->type() == QEvent::MouseButtonRelease && !listPressed_) return true;
            continue;
        }
        if (watched != list) continue;
        // The list can also lose the focus to its own pop-up. While that is visible the list has
        // to stay.
        if (event->type() == QEvent::FocusOut && !list->view()->isVisible()) list->hide();
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            list->hide();
            DataGrid->setFocus();
            return true;
        }
    }
    // Ctrl+F12, with the focus on the tabs and the first table chosen, brings up Copy Symbol Name.
    // TabStrip1_Click hides it again when another table is chosen.
    if (watched == TabStrip1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F12 && key->modifiers() == Qt::ControlModifier &&
            TabStrip1->currentIndex() == 0) {
            cmdCopyFields->show();
            return true;
        }
    }
    // Keys typed into the text box over a cell are the box's, also those it passes on to the
    // grid behind it.
    if (watched == DataGrid && event->type() == QEvent::KeyPress &&
        QApplication::focusWidget() == DataGrid) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::AltModifier &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            NoteSelection();
            // The flag is true for up, as in cmdFillDwn_Click.
            session_->MoveSelection(key->key() == Qt::Key_Up);
            Reload();
            const GridSelection s = session_->selection;
            if (!s.Empty()) SelectCells(s.Top(), 0, s.Bottom(), session_->grid.ColCount() - 1);
            return true;
        }
        // Delete and Backspace do not empty cells: Clear does.
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) return true;
        // Space, and Enter, open the text box with the cell's text.
        if ((key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
             key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            const QModelIndex current = DataGrid->currentIndex();
            NoteSelection();
            if (current.isValid() && (model_->flags(current) & Qt::ItemIsEditable))
                DataGrid->edit(current);
            // Swallowed even if the cell cannot be edited, so that Space does not reach the view's
            // any-key trigger nor Enter the dialog.
            return true;
        }
        // Any other key goes on to the view, which may open the text box with the character typed.
        // The selection is noted first because the session writes an edit into the selected rows.
        NoteSelection();
    }
    // A double-click on a text cell opens its text box, also where a single click opens
    // nothing (a position's name), so that the keys then typed, Ctrl+A among them, are the
    // box's and not the grid's.
    if (watched == DataGrid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex cell = DataGrid->indexAt(mouse->position().toPoint());
        const ::DataGrid& grid = session_->grid;
        if (mouse->button() == Qt::LeftButton && cell.isValid() &&
            grid.InGrid(cell.row(), cell.column()) && (model_->flags(cell) & Qt::ItemIsEditable)) {
            const int16_t kind = EditKindOf(session_->CurrentDataType, grid.FieldOf(cell.column()));
            // Cells of these kinds have a list or a picker instead of a text box, which
            // DataGrid_Click opens after the release.
            if (kind != ekGel && kind != ekGobo && kind != ekGroup && kind != ekFixtureType &&
                kind != ekAccessoryCodes) {
                // Without an anchor NoteSelection starts the block at the current cell, not where
                // an earlier press or extension began.
                anchor_ = QPersistentModelIndex();
                NoteSelection();
                DataGrid->edit(cell);
                return true;
            }
        }
    }
    if (watched == DataGrid->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex cell = DataGrid->indexAt(mouse->position().toPoint());
        extending_ = false;
        // A press anywhere in the grid closes an open pick list; the release opens the list of
        // the cell released on.
        HideLists();
        if (mouse->button() == Qt::LeftButton && cell.isValid() &&
            (mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
            // Shift or Ctrl: the text typed goes into its own cell first, and the block then
            // reaches from where it started to the cell clicked.
            CommitOpenEditor();
            extending_ = true;
            ExtendSelection(cell);
            DataGrid->setFocus(Qt::MouseFocusReason);
            return true;
        }
        // Beside the cells indexAt gives an invalid index, so no editor is opened from this press.
        if (mouse->button() == Qt::LeftButton) anchor_ = cell;
    }
    if (watched == DataGrid->viewport() && extending_ &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex cell = DataGrid->indexAt(mouse->position().toPoint());
        if (event->type() == QEvent::MouseMove) {
            if (cell.isValid() && (mouse->buttons() & Qt::LeftButton)) ExtendSelection(cell);
            // Swallowed while extending, since the view would otherwise start its own drag
            // selection and replace the block.
            return true;
        }
        if (mouse->button() != Qt::LeftButton) return true;
        extending_ = false;
        // The pick lists and pickers still open over the cell released on, for the whole block.
        if (cell.isValid()) {
            // A plain index must not be kept until the timer fires, since the model may have
            // changed by then. The persistent one follows such changes or turns invalid, which the
            // timer tests.
            const QPersistentModelIndex at = cell;
            QTimer::singleShot(0, this, [this, at] {
                if (at.isValid()) DataGrid_Click(at.row(), at.column(), false);
            });
        }
        return true;
    }
    if (watched == DataGrid->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            DataGrid_RightRelease(mouse->position().toPoint().y());
        } else if (mouse->button() == Qt::LeftButton && anchor_.isValid()) {
            // Once the view has taken the release (and the block its last cell).
            QTimer::singleShot(0, this, [this] {
                if (anchor_.isValid()) DataGrid_Click(anchor_.row(), anchor_.column());
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Returns only when the window has closed. The window lives on the stack, so its session ends with
// it and each call starts a new one.
void ShowDataEditor(QWidget* owner, std::function<int32_t()> pickFixtureType) {
    frmDataEdit window(std::move(pickFixtureType), owner);
    window.exec();
}
