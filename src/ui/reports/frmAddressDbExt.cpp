/*
 * Edits the shared Contacts array through a grid that shows one kind of contact at a time.
 * setupDataGrid filters and sorts the contacts into rows, and WriteGridToContacts carries the rows
 * back, matching them by the array index stored in the first cell. Two flags steer this: filling_
 * mutes change signals while the program writes cells, and changed_ marks edits that are still
 * only in the grid. Switching tab or filter can move edits into Contacts, but the contacts file is
 * written only when the window closes, where done compares the book with the copy taken at
 * opening.
 */
#include "ui/reports/frmAddressDbExt.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <vector>

#include "base/vbstrings.h"
#include "interchange/contactsfile.h"
#include "model/programvalues.h"
#include "platform/ui/userinterface.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/qtext.h"
#include "ui/shell/localizeform.h"

namespace {

constexpr int kColumns = 14;

// Ties a grid column to a member of Contact, so filling and writing back run through the same
// table and cannot disagree about the order of columns.
struct ColumnInfo {
    const char* heading;
    int width;  // twips
    std::string Contact::*field;
};

// Column 0 has no text field, as it shows the Favorite number as Yes or No; loops that follow the
// field pointer must start at 1. Headings and members differ in two places: "Contact" shows
// Contact::Name, while "Name" shows Contact::Company.
const ColumnInfo kColumnInfo[kColumns] = {{"Favorites", 800, nullptr},
                                          {"Contact", 1400, &Contact::Name},
                                          {"Name", 1600, &Contact::Company},
                                          {"Address 1", 2000, &Contact::Address1},
                                          {"Address 2", 1400, &Contact::Address2},
                                          {"City", 1600, &Contact::City},
                                          {"State", 500, &Contact::State},
                                          {"Zip/Code", 800, &Contact::Zip},
                                          {"Country", 800, &Contact::Country},
                                          {"Phone", 1200, &Contact::Phone},
                                          {"Fax", 1200, &Contact::Fax},
                                          {"Mobile", 1200, &Contact::Mobile},
                                          {"EMail", 2000, &Contact::Email},
                                          {"Notes", 3000, &Contact::Notes}};

// Data role on the cell in column 0 that holds the row's index in Contacts. Indexes start at 1, so
// 0 marks a row that has no contact yet.
constexpr int kContactRole = Qt::UserRole + 1;

using qtext::Q;

}  // namespace

frmAddressDbExt::frmAddressDbExt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAddressDbExt"));
    setWindowTitle(QStringLiteral("Address Database Editor"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    OptionFrame = new QGroupBox(QStringLiteral("Include Options"), this);
    OptionFrame->setObjectName(QStringLiteral("OptionFrame"));
    auto* options = new QHBoxLayout(OptionFrame);
    IncludeOption[1] = new QRadioButton(QStringLiteral("All Companies"), OptionFrame);
    IncludeOption[0] = new QRadioButton(QStringLiteral("Favorites"), OptionFrame);
    // Matches the setupDataGrid(0, 0) call at the end of the constructor, which shows everyone.
    IncludeOption[1]->setChecked(true);
    for (int i : {1, 0}) {
        IncludeOption[static_cast<size_t>(i)]->setObjectName(
            QStringLiteral("IncludeOption%1").arg(i));
        options->addWidget(IncludeOption[static_cast<size_t>(i)]);
        // The clicked signal comes from the user's action, not from setChecked. The index is
        // captured by value because the loop variable is gone when the lambda runs.
        connect(IncludeOption[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { RunEventHandler([&] { IncludeOption_Click(i); }); });
    }
    options->addStretch(1);
    layout->addWidget(OptionFrame);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("Contact"));
    TabStrip1->addTab(QStringLiteral("Rental Company"));
    layout->addWidget(TabStrip1);
    DataGrid = new QTableWidget(this);
    DataGrid->setObjectName(QStringLiteral("DataGrid"));
    DataGrid->setColumnCount(kColumns);
    DataGrid->verticalHeader()->setVisible(false);
    DataGrid->verticalHeader()->setDefaultSectionSize(DataGrid->fontMetrics().height() + 6);
    DataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                              QAbstractItemView::EditKeyPressed);
    for (int c = 0; c < kColumns; ++c) {
        DataGrid->setHorizontalHeaderItem(
            c, new QTableWidgetItem(QString::fromLatin1(kColumnInfo[c].heading)));
        // The designed width, or the heading's own when that is wider.
        const int heading =
            DataGrid->fontMetrics().horizontalAdvance(QString::fromLatin1(kColumnInfo[c].heading)) +
            16;
        // For example, 800 twips give 53 pixels, and the heading's text width plus 16 replaces
        // that if it is larger.
        DataGrid->setColumnWidth(c, std::max(kColumnInfo[c].width / 15, heading));
    }
    layout->addWidget(DataGrid, 1);
    auto* buttons = new QHBoxLayout;
    const char* captions[3] = {"&Close", "&New", "&Delete"};
    // Adds the buttons from left to right as Delete, New, Close, while the array keeps the indexes
    // that cmdButton_Click switches on.
    for (int i : {2, 1, 0}) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        // Keeps Enter, which also ends a cell edit, from pressing one of these buttons.
        button->setAutoDefault(false);
        cmdButton[static_cast<size_t>(i)] = button;
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                [this, i] { RunEventHandler([&] { cmdButton_Click(i); }); });
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // Connected after the tabs were added: adding the first tab already emits currentChanged, at a
    // time when the grid did not exist.
    connect(TabStrip1, &QTabBar::currentChanged, this,
            [this] { RunEventHandler([&] { TabStrip1_Click(); }); });
    connect(DataGrid, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { RunEventHandler([&] { CellEdited(item); }); });
    connect(DataGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        RunEventHandler([&] { DataGrid_DblClick(row, column); });
    });
    resize(10140 / 15, 6075 / 15);
    LocalizeForm(this);
    // The copy must be taken before the user can edit or delete anything, since done both compares
    // with it and restores from it.
    opened_ = Contacts;
    setupDataGrid(0, 0);
}

// Reuses the cell's item or creates one. Setting text or flags emits itemChanged, so callers raise
// filling_ first; otherwise a fill by the program would count as an edit by the user.
bool frmAddressDbExt::FillCell(int row, int column, const QString& text) {
    QTableWidgetItem* item = DataGrid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        DataGrid->setItem(row, column, item);
    }
    item->setText(text);
    // The favourites column toggles with a double click; it takes no typing.
    if (column == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return true;
}

int16_t frmAddressDbExt::setupDataGrid(int16_t kind, int16_t favouritesOnly) {
    // This has to come before kind_ is replaced, because WriteGridToContacts gives new rows the
    // kind that is still on show. Yes moves the edits into Contacts in memory, not into the file;
    // No drops them with the old rows.
    if (changed_) {
        if (MsgBox("Do you want to save changes?", vbYesNo | vbQuestion) == vbYes)
            WriteGridToContacts();
        changed_ = false;
    }
    kind_ = kind;
    favouritesOnly_ = favouritesOnly;
    filling_ = true;
    DataGrid->setSortingEnabled(false);
    DataGrid->clearContents();
    // Holds the sort keys and the array index, so sorting leaves Contacts itself in place and the
    // indexes stay valid.
    struct Row {
        int32_t contact;
        std::string company, address;
    };
    std::vector<Row> rows;
    for (int32_t i = 1; i <= Contacts.UBound(); ++i) {
        const Contact& c = Contacts(i);
        // A non-zero Flag marks a deleted contact, which keeps its place in the array but is not
        // shown.
        if (c.Flag != 0 || c.Type != kind) continue;
        if (favouritesOnly != 0 && c.Favorite == 0) continue;
        rows.push_back({i, c.Company, c.Address1});
    }
    // By company, then by the first address line, in the order of their character codes.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        const int first = vb::StrComp(a.company, b.company);
        return first < 0 || (first == 0 && vb::StrComp(a.address, b.address) < 0);
    });
    // With nothing to show, one blank row remains to type into. Its index is 0, so writing it back
    // creates a new contact.
    DataGrid->setRowCount(std::max<int>(1, static_cast<int>(rows.size())));
    if (rows.empty()) {
        for (int c = 0; c < kColumns; ++c) FillCell(0, c, {});
        DataGrid->item(0, 0)->setData(kContactRole, 0);
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        const Contact& c = Contacts(rows[r].contact);
        const int row = static_cast<int>(r);
        FillCell(row, 0, c.Favorite != 0 ? QStringLiteral("Yes") : QStringLiteral("No"));
        DataGrid->item(row, 0)->setData(kContactRole, rows[r].contact);
        for (int col = 1; col < kColumns; ++col) FillCell(row, col, Q(c.*kColumnInfo[col].field));
    }
    // Column 1 is the first one that accepts typing.
    DataGrid->setCurrentCell(0, 1);
    filling_ = false;
    return 0;
}

void frmAddressDbExt::WriteGridToContacts() {
    // Covers the rows in the grid alone; contacts hidden by the tab or the filter keep their
    // values.
    for (int row = 0; row < DataGrid->rowCount(); ++row) {
        QTableWidgetItem* first = DataGrid->item(row, 0);
        if (!first) continue;
        int32_t index = first->data(kContactRole).toInt();
        if (index <= 0 || index > Contacts.UBound()) {
            // An unknown index means a new contact at the end. The max guards against a negative
            // bound of an empty array: the first contact gets 1, and with 12 present the next gets
            // 13.
            index = std::max<int32_t>(Contacts.UBound(), 0) + 1;
            Contacts.ReDimPreserve(index);
            Contacts(index) = Contact{};
            Contacts(index).Type = kind_;
            // Remembers the new place, so a second write updates this contact and does not append
            // it again. The signal this raises is ignored by CellEdited, as the cell is in column
            // 0.
            first->setData(kContactRole, index);
        }
        // The reference is taken after the array has grown, because resizing may move its
        // elements.
        Contact& c = Contacts(index);
        // Only "No", in either case, clears the favourite; other text, a blank cell included, sets
        // it.
        c.Favorite = vb::UCase(first->text().toStdString()) == "NO" ? 0 : 1;
        for (int col = 1; col < kColumns; ++col) {
            QTableWidgetItem* item = DataGrid->item(row, col);
            c.*kColumnInfo[col].field = item ? item->text().toStdString() : std::string();
        }
    }
}

// Compares the stored index, not the text, so it works however the rows are sorted. Passing 0
// finds the first row that has no contact yet.
int frmAddressDbExt::RowOfContact(int32_t contact) const {
    for (int row = 0; row < DataGrid->rowCount(); ++row) {
        const QTableWidgetItem* first = DataGrid->item(row, 0);
        if (first && first->data(kContactRole).toInt() == contact) return row;
    }
    return -1;
}

void frmAddressDbExt::CellEdited(QTableWidgetItem* item) {
    // Column 0 is left to DataGrid_DblClick, which sets changed_ itself.
    if (filling_ || !item || item->column() == 0) return;
    changed_ = true;
}

void frmAddressDbExt::DataGrid_DblClick(int row, int column) {
    if (column != 0 || row < 0) return;
    QTableWidgetItem* item = DataGrid->item(row, 0);
    if (!item) return;
    // The muted signal makes the explicit changed_ below necessary.
    filling_ = true;
    item->setText(vb::UCase(item->text().toStdString()) == "NO" ? QStringLiteral("Yes")
                                                                : QStringLiteral("No"));
    filling_ = false;
    changed_ = true;
}

void frmAddressDbExt::cmdButton_Click(int index) {
    switch (index) {
        case 0:
            close();
            break;
        case 1: {
            // A new row counts as an edit at once, so it is written back even if nothing was typed
            // into it.
            changed_ = true;
            filling_ = true;
            const int row = DataGrid->rowCount();
            DataGrid->setRowCount(row + 1);
            for (int c = 0; c < kColumns; ++c) FillCell(row, c, {});
            DataGrid->item(row, 0)->setText(QStringLiteral("Yes"));
            // Index 0 makes WriteGridToContacts append a contact for this row. It starts as a
            // favourite, so it also shows under the Favorites filter after a refill.
            DataGrid->item(row, 0)->setData(kContactRole, 0);
            filling_ = false;
            DataGrid->setCurrentCell(row, 1);
            break;
        }
        case 2: {
            const int row = DataGrid->currentRow();
            if (row < 0) return;
            if (MsgBox("Are you sure you want to delete this item?", vbYesNo | vbQuestion) != vbYes)
                return;
            const QTableWidgetItem* first = DataGrid->item(row, 0);
            const int32_t contact = first ? first->data(kContactRole).toInt() : 0;
            if (contact >= 1 && contact <= Contacts.UBound()) {
                // The entry is marked and not removed, because taking it out would shift the
                // indexes held by the other rows.
                Contacts(contact).Flag = -1;
            }
            // The row goes before the refill, since setupDataGrid may write the grid back and
            // should no longer meet it.
            DataGrid->removeRow(row);
            setupDataGrid(kind_, favouritesOnly_);
            break;
        }
        default:
            break;
    }
}

void frmAddressDbExt::TabStrip1_Click() {
    // The tab position doubles as the kind; the favourites filter is carried over.
    setupDataGrid(TabStrip1->currentIndex() == 0 ? int16_t{0} : int16_t{1}, favouritesOnly_);
}

void frmAddressDbExt::IncludeOption_Click(int index) {
    // The button index is the reverse of the filter: 0 is Favorites and passes 1, while 1 is All
    // Companies and passes 0.
    setupDataGrid(kind_, index == 0 ? int16_t{1} : int16_t{0});
}

// Closing in its various ways ends here, so the save question has one place. A call that arrives
// while closing_ is set, for instance with the question still open, goes straight to the base
// class and does not ask again.
void frmAddressDbExt::done(int result) {
    if (closing_) return QDialog::done(result);
    closing_ = true;
    RunEventHandler([&] {
        const bool edits = changed_;
        // Grid edits are written without asking, so that the comparison below sees them together
        // with deletions and edits accepted earlier. The user then gets one question for the lot.
        if (edits) WriteGridToContacts();
        changed_ = false;
        // Any change since the window opened (cells, new rows, deletions) is saved or dropped,
        // never kept unsaved for the next opening to lose.
        if (Contacts.Items() != opened_.Items()) {
            if (MsgBox("Do you want to save changes?", vbYesNo | vbQuestion) == vbYes) {
                const ContactsFileResult saved = SaveContacts();
                if (!saved.ok) {
                    MsgBox(saved.message + NewLineText +
                               "Your changes stay in the address book but are not saved.",
                           vbOKOnly | vbExclamation);
                }
            } else {
                // Also takes back edits the user accepted when switching tab or filter, since
                // those had reached memory but not the file.
                Contacts = opened_;
            }
        }
    });
    QDialog::done(result);
}
