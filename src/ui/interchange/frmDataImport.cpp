/*
 * Leads a Lightwright text file into the drawing in three tabs: a look through its records, a
 * fixture type for each imported instrument type, and a length, height and spacing for each
 * lighting position. Form_Load reads the file into import_, whose lists the one grid then shows by
 * tab, redrawn by FillDataGrid. Choices go straight into import_ or layouts_, and Command1_Click
 * hands both to PlaceInPlot. CurrentFixtureType is shared with the rest of the program, so it is
 * borrowed in Form_Load and given back when the window ends.
 */
#include "ui/interchange/frmDataImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "base/vbstrings.h"
#include "interchange/importtext.h"
#include "libraries/inventorytree.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/sheets_drawing.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/qtext.h"
#include "ui/shell/toolbaricons.h"

namespace {

// The item data slot holding an inventory node's key; FillTypeTree writes it and InvTree_NodeClick
// reads it back, so both must use the same role.
constexpr int kKeyRole = Qt::UserRole + 1;

using qtext::Q;

// The refusal of a text typed for the pipe length (column 1, feet), height (2, feet) or unit
// spacing (3, plan units) of the positions `of` names, "" when it may be taken as `value`.
std::string PipeValueRefusal(int column, const std::string& text, const std::string& of,
                             double& value) {
    // The column numbers are those of the positions grid; PipeBoxEdited passes the same numbers
    // and also indexes boxValues_ with them.
    const std::string field = (column == 1   ? "The pipe length"
                               : column == 2 ? "The pipe height"
                                             : "The unit spacing") +
                              of;
    const std::optional<double> number = WholeNumber(text);
    if (!number) return field + " \"" + vb::Trim(text) + "\" is not a number.";
    // Set before the range check, so the caller must look at the refusal first: a refused number
    // is in value too.
    value = *number;
    if (column == 3) return GeometryNumberRefusal(field, value, true);
    // Feet are checked as inches, so a length of 40 is tested as 480, while value itself stays 40
    // for the layout. Spacing is tested above as typed.
    return GeometryNumberRefusal(field, value * 12, column == 1);
}

QString NumberText(float value) {
    return Q(SingleText(value));
}

// Leaves out the editable flag, so the table never opens an editor of its own; typing goes through
// EditText. The table takes ownership of the item when it is set.
QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both must count.
bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// A box losing the focus as the window goes ends its edit: its handler is let go first.
frmDataImport::~frmDataImport() {
    LetHandlersGo(this);
    // Covers a window destroyed without passing through done(), which clears the flag once it has
    // given the type back.
    if (typeToGiveBack_) CurrentFixtureType = savedFixtureType_;
}

// Accepting and rejecting both end here. The flag is cleared so that the destructor does not put
// the old type back a second time, over one chosen after the window closed.
void frmDataImport::done(int result) {
    if (typeToGiveBack_) CurrentFixtureType = savedFixtureType_;
    typeToGiveBack_ = false;
    QDialog::done(result);
}

frmDataImport::frmDataImport(QWidget* parent) : QDialog(parent) {
    setObjectName("frmDataImport");
    setWindowTitle("Lightwright Data Importer");
    // Sizes are written in twips at 15 to the pixel, so this is 696 by 369 pixels.
    resize(10440 / 15, 5535 / 15);

    // The order of the tabs matters: the tab's index is also the grid mode, 0 records, 1
    // instrument types, 2 positions.
    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab("Input File Format");
    TabStrip1->addTab("Instrument Types");
    TabStrip1->addTab("Lighting Positions");
    DataGrid = new QTableWidget(this);
    DataGrid->verticalHeader()->hide();
    DataGrid->verticalHeader()->setDefaultSectionSize(300 / 15 + 4);
    DataGrid->horizontalHeader()->hide();
    DataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A child of the viewport rather than of the table, because visualItemRect, which places the
    // box over a cell, answers in viewport coordinates.
    EditText = new QLineEdit(DataGrid->viewport());
    EditText->setFrame(false);
    // Digits only, also for a text pasted or dropped in (nine of them: a 32-bit number), after
    // the character that opened the editor, which may be no digit.
    EditText->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[!-/:-~]?[0-9]{0,9}")), EditText));
    EditText->hide();
    InvTree = new QTreeWidget(this);
    InvTree->setHeaderHidden(true);
    // Names are shown whole, with a scroll bar when they are wider than the tree.
    InvTree->header()->setStretchLastSection(false);
    InvTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    InvTree->hide();

    auto* steps = new QGroupBox(this);
    auto* stepsLayout = new QVBoxLayout(steps);
    auto* stepButtons = new QHBoxLayout;
    // Slots 2 to 5 are filled by the loop below and 0 and 1 further down; all six must exist
    // before the loop that connects them.
    cmdButton.resize(6, nullptr);
    const char* stepTexts[] = {"<<", "<", ">", ">>"};
    const char* stepTips[] = {"First", "Previous", "Next", "Last"};
    for (int i = 2; i <= 5; ++i) {
        cmdButton[static_cast<size_t>(i)] = new QPushButton(stepTexts[i - 2], steps);
        cmdButton[static_cast<size_t>(i)]->setToolTip(stepTips[i - 2]);
        stepButtons->addWidget(cmdButton[static_cast<size_t>(i)]);
    }
    lblRecord = new QLabel("Record:", steps);
    Check1 = new QCheckBox("Do not import first record", steps);
    stepsLayout->addLayout(stepButtons);
    stepsLayout->addWidget(lblRecord);
    stepsLayout->addWidget(Check1);
    stepsLayout->addStretch();

    auto* pipes = new QGroupBox(this);
    auto* pipeLayout = new QVBoxLayout(pipes);
    // Makes one labelled box, adds it to the pipe frame and returns the edit. The access-key mark
    // is stripped from the resource text, since a label without a buddy would show it as a plain
    // character.
    const auto box = [&](int resourceId, const char* value) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(Q(vb::Replace(GetResourceText(resourceId), "&", "")), pipes);
        auto* edit = new QLineEdit(value, pipes);
        edit->setAlignment(Qt::AlignCenter);
        row->addWidget(label);
        row->addWidget(edit);
        pipeLayout->addLayout(row);
        return edit;
    };
    txtLength = box(2573, "40");
    txtHeight = box(2634, "16");
    txtSpacing = box(2107, "18");
    Command1 = new QPushButton(Q(GetResourceText(660)), pipes);
    pipeLayout->addWidget(Command1);
    pipeLayout->addStretch();
    pipes->hide();
    // Slot 0 goes with the first tab and slot 1 with the third; the second tab shows the tree
    // instead.
    frameOptions = {steps, pipes};

    cmdButton[0] = new QPushButton(Q(vb::Replace(GetResourceText(1119), "&", "")), this);
    cmdButton[1] = new QPushButton(Q(vb::Replace(GetResourceText(603), "&", "")), this);

    auto* side = new QVBoxLayout;
    side->addWidget(InvTree);
    side->addWidget(steps);
    side->addWidget(pipes);
    auto* body = new QHBoxLayout;
    body->addWidget(DataGrid, 3);
    body->addLayout(side, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdButton[1]);
    buttons->addWidget(cmdButton[0]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addLayout(body);
    layout->addLayout(buttons);

    // Connected only now: adding the first tab already emits currentChanged, which would run
    // TabStrip1_Click before the frames and buttons it uses exist.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int tab) { TabStrip1_Click(tab); });
    for (int i = 0; i <= 5; ++i)
        connect(cmdButton[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdButton_Click(i); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(InvTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { InvTree_NodeClick(item); });
    connect(DataGrid, &QTableWidget::cellClicked, this,
            [this](int row, int column) { DataGrid_CellClicked(row, column); });
    // The filters let eventFilter see the keys of the grid and of the editor before the widgets
    // handle them.
    DataGrid->installEventFilter(this);
    EditText->installEventFilter(this);
    editKeys_.Follow(EditText);
    // textEdited comes from the user's edits and not from setText, so filling the editor from a
    // cell does not count as typing.
    connect(EditText, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    OnEditLeft(txtLength, this, [this] { PipeBoxEdited(1, txtLength); });
    OnEditLeft(txtHeight, this, [this] { PipeBoxEdited(2, txtHeight); });
    OnEditLeft(txtSpacing, this, [this] { PipeBoxEdited(3, txtSpacing); });
}

// Asks for the file and fills the grid and the tree. When the dialog gives no path, reading is
// skipped but the lists, grid and tree are still built, so the window opens without records.
void frmDataImport::Form_Load() {
    // Must come before any pick in the tree, which overwrites the current type.
    savedFixtureType_ = CurrentFixtureType;
    typeToGiveBack_ = true;
    FileDialogOptions options;
    options.title = vb::Replace(GetResourceText(4620), "&", "");
    options.flags = cdlOFNFileMustExist | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    options.filter = "Lightwright files (*.csv;*.txt)|*.csv;*.txt|All files (*.*)|*.*";
    options.filterIndex = 1;
    options.fileName = "*.csv";
    options.defaultExt = "csv";
    options.initialFolder = FileDirectory;
    const std::string path = ShowOpenDialog(options);
    if (!path.empty()) {
        import_.ReadFile(path);
        if (!import_.Records().empty()) {
            import_.SortRecords();
            // Record 0 supplies the Attribute column of the grid, so viewing starts at record 1
            // when there is one.
            currentRecord_ = import_.DataRecordCount() >= 1 ? 1 : 0;
            lblRecord->setText("Data Record: " + QString::number(currentRecord_));
        }
    }
    import_.BuildLists();
    // One layout for each position name, in the same order: FillDataGrid reads layouts_[i] beside
    // names[i], so the two must keep the same length.
    layouts_.assign(import_.PositionNames().size(), PipeLayout{});
    FillDataGrid(0, currentRecord_);
    FillTypeTree();
}

// Builds the tree from a flat list of nodes that name their parent by key. byKey finds the parents
// already made, so a parent has to come before its children in the list.
void frmDataImport::FillTypeTree() {
    InvTree->clear();
    InventoryTree tree;
    FillInstrumentTree(tree);
    QHash<QString, QTreeWidgetItem*> byKey;
    for (const InventoryNode& node : tree.nodes) {
        if (node.key == "Add to Inventory") continue;  // nothing to add from here
        QTreeWidgetItem* parent = node.parentKey.empty() ? nullptr : byKey.value(Q(node.parentKey));
        // A child whose parent was not added is left out, and so in turn are its own children,
        // instead of landing at the top level.
        if (!node.parentKey.empty() && !parent) continue;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(InvTree);
        item->setText(0, Q(node.text));
        item->setIcon(0, CategoryBadge(Q(node.image)));
        item->setData(0, kKeyRole, Q(node.key));
        byKey.insert(Q(node.key), item);
    }
    InvTree->expandAll();
}

// Rebuilds the whole grid for a mode. Row 0 holds the titles, so entry i of a list is always in
// row i + 1, and the handlers subtract 1 to get back. The record matters in mode 0 alone.
void frmDataImport::FillDataGrid(int mode, int record) {
    const QSignalBlocker block(DataGrid);
    // The editor lies over a cell that is about to be deleted, so it is hidden first.
    EditText->hide();
    DataGrid->clear();
    const auto& records = import_.Records();
    if (mode == 0) {
        DataGrid->setColumnCount(3);  // the third column stays empty
        DataGrid->setRowCount(kImportColumns + 1);
        DataGrid->setItem(0, 0, Cell("Attribute"));
        DataGrid->setItem(0, 1, Cell("Value"));
        // Turns a record on its side: field 0 goes in row 1, field 1 in row 2 and so on, with
        // record 0's text for that field as the name on the left.
        for (int k = 0; k < kImportColumns; ++k) {
            const auto column = static_cast<size_t>(k);
            DataGrid->setItem(
                k + 1, 0,
                Cell(records.empty() ? QString() : Q(vb::Trim(records[0].Field[column]))));
            // A record number below 0 or past the end gives blank values rather than a read
            // outside the list.
            const bool exists = record >= 0 && static_cast<size_t>(record) < records.size();
            DataGrid->setItem(
                k + 1, 1,
                Cell(exists ? Q(vb::Trim(records[static_cast<size_t>(record)].Field[column]))
                            : QString()));
        }
        DataGrid->setColumnWidth(0, 1600 / 15);
        DataGrid->setColumnWidth(1, 2500 / 15);
        DataGrid->setColumnWidth(2, 1600 / 15);
    } else if (mode == 1) {
        const auto& types = import_.TypeChoices();
        DataGrid->setColumnCount(2);
        DataGrid->setRowCount(static_cast<int>(types.size()) + 1);
        DataGrid->setItem(0, 0, Cell("Imported Instrument Type"));
        DataGrid->setItem(0, 1, Cell("Darvello Instrument Type"));
        for (size_t i = 0; i < types.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            DataGrid->setItem(row, 0, Cell(Q(vb::Trim(types[i].ImportedType))));
            const int32_t t = types[i].FixtureType;
            // A type of 0 means no choice and shows blank, as does a number above the inventory's
            // last; the test also keeps the lookup of the model within bounds.
            const bool chosen = t > 0 && t <= FixtureTypes.UBound();
            DataGrid->setItem(row, 1,
                              Cell(chosen ? Q(vb::Trim(FixtureTypes(t).Model)) : QString()));
        }
        DataGrid->setColumnWidth(0, 3000 / 15);
        DataGrid->setColumnWidth(1, 3000 / 15);
    } else {
        const auto& names = import_.PositionNames();
        DataGrid->setColumnCount(4);
        DataGrid->setRowCount(static_cast<int>(names.size()) + 1);
        const char* headers[] = {"Imported Lighting Position", "Length", "Height", "Spacing"};
        for (int c = 0; c < 4; ++c) DataGrid->setItem(0, c, Cell(headers[c]));
        for (size_t i = 0; i < names.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            DataGrid->setItem(row, 0, Cell(Q(vb::Trim(names[i]))));
            DataGrid->setItem(row, 1, Cell(NumberText(layouts_[i].Length)));
            DataGrid->setItem(row, 2, Cell(NumberText(layouts_[i].Height)));
            DataGrid->setItem(row, 3, Cell(NumberText(layouts_[i].Spacing)));
        }
        DataGrid->setColumnWidth(0, 3000 / 15);
    }
    // The null test is needed because the third column of mode 0 has no title item.
    for (int c = 0; c < DataGrid->columnCount(); ++c)
        if (QTableWidgetItem* head = DataGrid->item(0, c)) {
            QFont bold = head->font();
            bold.setBold(true);
            head->setFont(bold);
        }
    // Fitted after the titles are made bold, since bold text is wider and would otherwise be cut
    // off.
    if (mode == 2)
        for (int c = 1; c < 4; ++c) {  // at least 900 twips, and wide enough for the title
            DataGrid->resizeColumnToContents(c);
            DataGrid->setColumnWidth(c, std::max(DataGrid->columnWidth(c), 900 / 15));
        }
}

// Runs for a click on a tab and for the Next button alike, because both change the tab bar's
// current index.
void frmDataImport::TabStrip1_Click(int tab) {
    gridMode_ = tab;
    InvTree->setVisible(tab == 1);
    frameOptions[0]->setVisible(tab == 0);
    frameOptions[1]->setVisible(tab == 2);
    cmdButton[1]->setText(tab == 2 ? "Finish" : "Next");
    FillDataGrid(gridMode_, tab == 0 ? currentRecord_ : 0);
}

void frmDataImport::cmdButton_Click(int index) {
    // Used as the highest record index: with a count of 12, the step buttons move between record 0
    // and record 12.
    const int last = import_.DataRecordCount();
    switch (index) {
        case 0:
            // Cancel drops every type choice made on the second tab; the window stays open.
            import_.BuildLists();
            // The grid is refilled for the tab in view, since the rebuilt lists no longer match
            // the cells shown.
            FillDataGrid(gridMode_, gridMode_ == 0 ? currentRecord_ : 0);
            return;
        case 1:
            // Moving the tab is enough, as its signal redraws the window. On the last tab accept()
            // only closes it; placing the units is left to Command1_Click.
            if (TabStrip1->currentIndex() < 2)
                TabStrip1->setCurrentIndex(TabStrip1->currentIndex() + 1);
            else
                accept();
            return;
        case 2:
            currentRecord_ = 0;
            break;
        case 3:
            if (currentRecord_ > 0) --currentRecord_;
            break;
        case 4:
            if (currentRecord_ < last) ++currentRecord_;
            break;
        case 5:
            currentRecord_ = std::max(last, 0);
            break;
        default:
            return;
    }
    // With no records loaded, whatever the step did is undone and the number stays 0.
    if (import_.Records().empty()) currentRecord_ = 0;
    // Mode 0 can be fixed here, because the step buttons sit in the frame shown on the first tab
    // alone.
    FillDataGrid(0, currentRecord_);
    lblRecord->setText("Record: " + QString::number(currentRecord_));
}

void frmDataImport::Check1_Click() {
    skipFirstRecord_ = Check1->isChecked();
}

// A fixture type picked in the tree is the design's current one while the window is open: the
// units of the rows without a choice take it, and a click in a row's second column chooses it.
void frmDataImport::InvTree_NodeClick(QTreeWidgetItem* node) {
    if (!node) return;
    const int32_t index = NodeToFixtureIndex(node->data(0, kKeyRole).toString().toStdString());
    // A node that yields no positive index leaves the current type as it was. The upper limit
    // keeps the cast to 16 bits from changing the number.
    if (index > 0 && index <= INT16_MAX) CurrentFixtureType = static_cast<int16_t>(index);
}

// Gives the clicked row the current type. Clicks on the title row, in the first column or on
// another tab are ignored, and so is a click while the current type is not a live one.
void frmDataImport::DataGrid_CellClicked(int row, int column) {
    if (gridMode_ != 1 || row < 1 || column != 1) return;
    const int16_t type = CurrentFixtureType;
    if (!IsLiveFixtureType(type)) return;
    import_.ChooseFixtureType(static_cast<size_t>(row - 1), type);
    const QSignalBlocker block(DataGrid);
    DataGrid->setItem(row, 1, Cell(Q(vb::Trim(FixtureTypes(type).Model))));
}

// Returning true from here stops the key from reaching the widget. Stray releases are sorted out
// first, so that EditText_KeyUp does not act on a key that was not pressed for the editor.
bool frmDataImport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditText && editKeys_.StrayRelease(*event)) return false;
    const bool press = event->type() == QEvent::KeyPress;
    if (press || event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == DataGrid && press) return DataGrid_KeyPress(key);
        if (watched == EditText) return press ? EditText_KeyPress(key) : EditText_KeyUp(key);
    }
    return QDialog::eventFilter(watched, event);
}

bool frmDataImport::PointerOverTypeColumn() const {
    const QPoint at = DataGrid->viewport()->mapFromGlobal(QCursor::pos());
    // columnAt looks at the x coordinate alone, so the rectangle test is what rejects a pointer
    // above, below or beside the cells.
    return DataGrid->viewport()->rect().contains(at) && DataGrid->columnAt(at.x()) == 1;
}

// Opens the editor from the keyboard, on the second column of a type row only. False hands the key
// on to the table, so the arrow keys still move the selection.
bool frmDataImport::DataGrid_KeyPress(const QKeyEvent& key) {
    if (gridMode_ != 1 || DataGrid->currentColumn() != 1 || DataGrid->currentRow() < 1)
        return false;
    if (IsEnterKey(key.key())) {
        if (PointerOverTypeColumn()) {
            ShowCellEditor({});
            editKeys_.Take(key.key());  // its release reaches the editor, which acts on it
        }
        return true;  // elsewhere Enter does nothing here
    }
    const QString text = key.text();
    // Arrows, function keys and the like carry no text and belong to the table.
    if (text.size() != 1) return false;
    const char16_t c = text.at(0).unicode();
    if (c == u' ') {
        ShowCellEditor({});
        return true;
    }
    // A visible ASCII character opens the editor and replaces what the cell showed: pressing 7
    // starts with just 7, while Space and Enter start with the cell's text selected.
    if (c < 33 || c > 126) return false;
    ShowCellEditor(text);
    return true;
}

// Puts the editor over the current row's type cell. An empty argument shows the cell's own text,
// otherwise the typed character starts a new text with the cursor behind it.
void frmDataImport::ShowCellEditor(const QString& typed) {
    const int row = DataGrid->currentRow();
    QTableWidgetItem* cell = DataGrid->item(row, 1);
    if (row < 1 || !cell) return;
    // Kept apart from the grid's current row, which may move before the text is taken.
    editRow_ = row;
    EditText->setGeometry(DataGrid->visualItemRect(cell));
    if (typed.isEmpty()) {
        EditText->setText(cell->text());
        EditText->selectAll();
    } else {
        EditText->setText(typed);
        EditText->end(false);
    }
    // A cell's own text is a model name, not a number. Marking it as not typed makes
    // TakeTypedFixtureType pass over it, so Enter on an untouched cell brings no refusal; an
    // opening character does count, though setText sends no textEdited.
    typed_ = !typed.isEmpty();
    EditText->show();
    EditText->raise();
    EditText->setFocus();
}

bool frmDataImport::EditText_KeyPress(const QKeyEvent& key) {
    // Up, Down and Enter act when they are let go.
    if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down || IsEnterKey(key.key())) return true;
    // Of the characters only the digits are taken; Backspace, Tab and the editing keys work.
    const QString text = key.text();
    if (text.size() != 1) return false;
    const char16_t c = text.at(0).unicode();
    // True swallows the character. Codes below 32 and 127 are let through because Backspace, Tab
    // and Delete arrive as such control characters.
    return c >= 32 && c != 127 && !(c >= u'0' && c <= u'9');
}

// Takes the typed number, moves a row for Up and Down, and places the editor again. Other keys
// return false and go on to the box.
bool frmDataImport::EditText_KeyUp(const QKeyEvent& key) {
    // A key held down repeats as presses and releases of its own, all before the key is let go:
    // only the last release, when the user lets go, acts.
    if (key.isAutoRepeat())
        return key.key() == Qt::Key_Up || key.key() == Qt::Key_Down || IsEnterKey(key.key());
    if (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
    const int row = DataGrid->currentRow();
    if (key.key() == Qt::Key_Up) {
        // Taken before the editor is placed again below, which overwrites both its text and
        // editRow_.
        TakeTypedFixtureType();
        // Row 1 is the first type, so Up stops there and never reaches the titles.
        if (row > 1) DataGrid->setCurrentCell(row - 1, 1);
    } else if (key.key() == Qt::Key_Down) {
        TakeTypedFixtureType();
        if (row + 1 < DataGrid->rowCount()) DataGrid->setCurrentCell(row + 1, 1);
    } else if (IsEnterKey(key.key())) {
        TakeTypedFixtureType();
    } else {
        return false;
    }
    // Moves the box over the row now current and loads that cell's text, which also clears typed_.
    if (EditText->isVisible()) ShowCellEditor({});
    // With the focus back on the grid, the next character goes through DataGrid_KeyPress and
    // starts a fresh text.
    DataGrid->setFocus();
    EditText->selectAll();  // leaving the focus took the selection away
    return true;
}

// Turns the typed number into the row's choice. Typing 12 in grid row 3 gives entry 2 of the type
// list fixture type 12 and shows that type's model in the cell, provided the type is live.
void frmDataImport::TakeTypedFixtureType() {
    if (!typed_ || editRow_ < 1 || editRow_ >= DataGrid->rowCount()) return;
    // Cleared at once, so one text is judged a single time and a refusal is not repeated by the
    // next key.
    typed_ = false;
    const QString text = EditText->text();
    const size_t row = static_cast<size_t>(editRow_ - 1);
    const QSignalBlocker block(DataGrid);
    if (text.isEmpty()) {  // the number taken back: the row has no choice
        import_.ChooseFixtureType(row, 0);
        DataGrid->setItem(editRow_, 1, Cell(QString()));
        return;
    }
    // The character that opened the editor may be no digit.
    const bool digits =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // A text with any other character becomes 0 here; digits still selects the wording of the
    // refusal.
    const int32_t type = digits ? text.toInt() : 0;
    if (!IsLiveFixtureType(type)) {
        // The numbers named are those of the types not removed, which alone may be chosen.
        const std::string live = LiveFixtureTypeNumbers();
        // Nothing but digits means a single number, as in 7; a separator between numbers makes
        // this false and selects the plural wording.
        const bool one = !live.empty() && live.find_first_not_of("0123456789") == std::string::npos;
        MsgBox((digits ? "The inventory has no fixture type number " + text.toStdString()
                       : "\"" + text.toStdString() +
                             "\" is not a fixture type number of the inventory") +
                   (live.empty() ? std::string(" (it holds no fixture types)")
                    : one        ? " (its only fixture type is number " + live + ")"
                                 : " (its fixture types are numbered " + live + ")") +
                   ". Type the number of one of its fixture types" +
                   (digits ? "" : " in digits alone") +
                   ", or pick one in the tree and click the row's second column; the row keeps "
                   "its choice.",
               vbOKOnly | vbExclamation);
        return;
    }
    import_.ChooseFixtureType(row, type);
    DataGrid->setItem(editRow_, 1, Cell(Q(vb::Trim(FixtureTypes(type).Model))));
}

// Applies one box to every position, overwriting that field in all the layouts and leaving the
// other two fields alone.
void frmDataImport::PipeBoxEdited(int column, QLineEdit* box) {
    double value = 0;
    const std::string refusal =
        PipeValueRefusal(column, box->text().toStdString(), " of every position", value);
    if (!refusal.empty()) {
        // The last accepted value goes back into the box before the message appears, so the box
        // and the layouts stay in step.
        box->setText(NumberText(boxValues_[column]));
        MsgBox(refusal + " The box keeps its value.", vbOKOnly | vbExclamation);
        return;
    }
    boxValues_[column] = static_cast<float>(value);
    for (PipeLayout& layout : layouts_) {
        float& field = column == 1 ? layout.Length : column == 2 ? layout.Height : layout.Spacing;
        field = static_cast<float>(value);
    }
    // On the other tabs no redraw is needed, as opening the positions tab fills the grid afresh.
    if (gridMode_ == 2) FillDataGrid(2, 0);
}

std::vector<PipeLayout> frmDataImport::Layouts() const {
    return layouts_;
}

void frmDataImport::Command1_Click() {
    // An exception must not escape into Qt's event loop, so it is reported here. The busy pointer
    // belongs to the try block and is therefore destroyed before the report runs.
    try {
        BusyPointer busy;
        skipFirstRecord_ = Check1->isChecked();
        if (import_.PlaceInPlot(Layouts(), skipFirstRecord_) > 0) {
            // Reached only when something was placed; -1 is Visual Basic's True. An import that
            // places nothing leaves the design unmarked and the views as they are.
            DesignModified = -1;
            // Calling the hook while it is not set would fail, hence the test.
            if (RedrawViews) RedrawViews();
        }
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}
