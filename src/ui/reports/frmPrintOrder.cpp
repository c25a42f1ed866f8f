/*
 * Runs a dialog with three tabs that collects the parties, dates and notes of an order, takes the
 * choices of what to list, and shows the lines in a grid for editing, preview and print. Contacts
 * feeds the two name lists, and the labels they fill are read back as the header of the printed
 * order. The choices go to GatherOrderLines; the grid is built from the shared OrderLines array,
 * and edits are written straight back to it. The filling_ flag marks changes made by code, so that
 * the signals they raise are ignored. Closing the window empties OrderLines.
 */
#include "ui/reports/frmPrintOrder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <utility>

#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "interchange/contactsfile.h"
#include "model/contacts.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "platform/print/printdevice.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "reports/orderprint.h"
#include "reports/reportdefs.h"
#include "shell/helptopics.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/print_qt.h"
#include "ui/reports/PrintPreviewReport.h"
#include "ui/reports/frmAddressDbExt.h"
#include "ui/reports/reportcanvas_qt.h"
#include "ui/shell/localizeform.h"

namespace {

// Item data role under which each name list entry keeps its index in Contacts. The indexes start
// at 1, so the 0 that a missing value converts to can stand for no contact.
constexpr int kOrderContactRole = Qt::UserRole + 1;

// Gets a caption from the resources, or the fallback when the lookup throws, so a missing text
// cannot stop the window from opening. An id of 0 marks a caption without a resource and skips the
// lookup: {0, "Fixtures"} always gives "Fixtures".
QString ResTextOr(int32_t id, const char* fallback) {
    if (id == 0) return QString::fromUtf8(fallback);
    try {
        return QString::fromStdString(GetResourceText(id));
    } catch (const std::exception&) {
        return QString::fromUtf8(fallback);
    }
}

QString OrderQ(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Builds every control in code, then hands over to Form_Load. Controls are kept in arrays whose
// indexes carry meaning elsewhere: the handlers, Options() and Header() use the same numbers, so
// reordering a caption table here also changes what is gathered and printed.
frmPrintOrder::frmPrintOrder(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintOrder"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    PrintReportTab = new QTabWidget(this);
    PrintReportTab->setObjectName(QStringLiteral("PrintReportTab"));
    layout->addWidget(PrintReportTab, 1);
    for (size_t i = 0; i < AttrFrame.size(); ++i) {
        AttrFrame[i] = new QWidget(PrintReportTab);
        AttrFrame[i]->setObjectName(QStringLiteral("AttrFrame%1").arg(i));
    }
    // The order of the tabs is relied on: PrintReportTab_Click and Command1_Click compare the tab
    // index with 0 and 2.
    PrintReportTab->addTab(AttrFrame[0], ResTextOr(666, "Order Information"));
    PrintReportTab->addTab(AttrFrame[1], ResTextOr(667, "Options"));
    PrintReportTab->addTab(AttrFrame[2], ResTextOr(668, "Enter Quantities"));

    // --- Order Information ---
    auto* info = new QGridLayout(AttrFrame[0]);
    const std::pair<int, const char*> blocks[2] = {{642, "Customer"}, {644, "Rental Company"}};
    for (int list = 0; list < 2; ++list) {
        auto* group =
            new QGroupBox(ResTextOr(blocks[list].first, blocks[list].second), AttrFrame[0]);
        group->setObjectName(list == 0 ? QStringLiteral("CustomerFrame")
                                       : QStringLiteral("RenterFrame"));
        auto* g = new QGridLayout(group);
        nameList[static_cast<size_t>(list)] = new QComboBox(group);
        nameList[static_cast<size_t>(list)]->setObjectName(QStringLiteral("nameList%1").arg(list));
        nameList[static_cast<size_t>(list)]->setEditable(true);
        // Text typed in the box is only a search for a company; without NoInsert, pressing Enter
        // would add it to the list as an entry with no contact index.
        nameList[static_cast<size_t>(list)]->setInsertPolicy(QComboBox::NoInsert);
        FavoriteCheck[static_cast<size_t>(list)] =
            new QCheckBox(ResTextOr(740, "Favorites"), group);
        FavoriteCheck[static_cast<size_t>(list)]->setObjectName(
            QStringLiteral("FavoriteCheck%1").arg(list));
        g->addWidget(nameList[static_cast<size_t>(list)], 0, 0, 1, 3);
        g->addWidget(FavoriteCheck[static_cast<size_t>(list)], 0, 3);
        auto& labels = list == 0 ? CustText : RenterText;
        for (size_t k = 0; k < labels.size(); ++k) {
            labels[k] = new QLabel(group);
            labels[k]->setObjectName(
                QStringLiteral("%1%2").arg(list == 0 ? "CustText" : "RenterText").arg(k));
        }
        // The seven labels are company, address, city, state, zip, phone and fax. ShowContact
        // fills them and Header() reads them in this same order.
        g->addWidget(labels[0], 1, 0, 1, 4);
        g->addWidget(labels[1], 2, 0, 1, 4);
        g->addWidget(labels[2], 3, 0);
        g->addWidget(labels[3], 3, 1);
        g->addWidget(labels[4], 3, 2);
        g->addWidget(new QLabel(ResTextOr(3110, "Tel"), group), 4, 0);
        g->addWidget(labels[5], 4, 1, 1, 3);
        g->addWidget(new QLabel(ResTextOr(3111, "Fax"), group), 5, 0);
        g->addWidget(labels[6], 5, 1, 1, 3);
        info->addWidget(group, 0, list);
        QComboBox* box = nameList[static_cast<size_t>(list)];
        // Both signals are needed: picking an entry changes the index, while typing changes only
        // the text. The lambda copies list, because the loop variable is gone by the time a signal
        // arrives.
        connect(box, &QComboBox::currentIndexChanged, this,
                [this, list] { RunEventHandler([&] { NameListChanged(list); }); });
        connect(box, &QComboBox::editTextChanged, this,
                [this, list] { RunEventHandler([&] { NameListChanged(list); }); });
        connect(FavoriteCheck[static_cast<size_t>(list)], &QCheckBox::clicked, this,
                [this, list] { RunEventHandler([&] { FavoriteCheck_Click(list); }); });
    }
    auto* other = new QGroupBox(ResTextOr(638, "Other Information"), AttrFrame[0]);
    auto* o = new QGridLayout(other);
    const std::pair<int, const char*> otherCaptions[5] = {{640, "PO #:"},
                                                          {610, "Date:"},
                                                          {609, "Rental Date:"},
                                                          {611, "Return Date:"},
                                                          {4901, "Note:"}};
    for (int k = 0; k < 5; ++k) {
        OtherText[static_cast<size_t>(k)] = new QLineEdit(other);
        OtherText[static_cast<size_t>(k)]->setObjectName(QStringLiteral("OtherText%1").arg(k));
        auto* caption =
            new QLabel(ResTextOr(otherCaptions[k].first, otherCaptions[k].second), other);
        caption->setObjectName(QStringLiteral("InfoLabel%1").arg(k));
        // The first four fields go two to a row, each caption left of its box: k = 3 puts the
        // caption at row 1, column 2 and the box at column 3. The fifth field takes row 2 and
        // spans the remaining columns.
        o->addWidget(caption, k < 4 ? k / 2 : 2, k < 4 ? (k % 2) * 2 : 0);
        if (k < 4)
            o->addWidget(OtherText[static_cast<size_t>(k)], k / 2, (k % 2) * 2 + 1);
        else
            o->addWidget(OtherText[4], 2, 1, 1, 3);
    }
    info->addWidget(other, 1, 0, 1, 2);

    // --- Options ---
    auto* opts = new QGridLayout(AttrFrame[1]);
    auto* price = new QGroupBox(ResTextOr(3622, "Price"), AttrFrame[1]);
    auto* p = new QGridLayout(price);
    IncludePrice = new QCheckBox(ResTextOr(658, "Include Pricing on Order"), price);
    IncludePrice->setObjectName(QStringLiteral("IncludePrice"));
    p->addWidget(IncludePrice, 0, 0, 1, 3);
    p->addWidget(new QLabel(ResTextOr(664, "Discount"), price), 1, 0);
    // The discount shares the OtherText array but sits on the second tab; Header() copies only
    // boxes 0 to 4, and this one goes out through Options() instead.
    OtherText[5] = new QLineEdit(QStringLiteral("0"), price);
    OtherText[5]->setObjectName(QStringLiteral("OtherText5"));
    // Lets only digits and points through, so a negative discount cannot be typed. The box is the
    // validator's parent and deletes it.
    OtherText[5]->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9.]*")), OtherText[5]));
    // textEdited reports only the user's typing, not setText, so DiscountEdited can correct the
    // box without calling itself again.
    connect(OtherText[5], &QLineEdit::textEdited, this,
            [this] { RunEventHandler([&] { DiscountEdited(); }); });
    p->addWidget(OtherText[5], 1, 1);
    p->addWidget(new QLabel(QStringLiteral("%"), price), 1, 2);
    opts->addWidget(price, 0, 0);
    auto* quantity = new QGroupBox(ResTextOr(646, "Quantity"), AttrFrame[1]);
    auto* q = new QVBoxLayout(quantity);
    const std::pair<int, const char*> qtyCaptions[5] = {{648, "Current Inventory"},
                                                        {652, "Inventory + Used"},
                                                        {650, "Equipment Used"},
                                                        {654, "Complete List No Quantities"},
                                                        {656, "Print Complete List No Quantities"}};
    for (int k = 0; k < 5; ++k) {
        QtyOption[static_cast<size_t>(k)] =
            new QRadioButton(ResTextOr(qtyCaptions[k].first, qtyCaptions[k].second), quantity);
        QtyOption[static_cast<size_t>(k)]->setObjectName(QStringLiteral("QtyOption%1").arg(k));
        q->addWidget(QtyOption[static_cast<size_t>(k)]);
    }
    // The fifth choice is created but stays hidden, and QuantityOption looks only at the first
    // four.
    QtyOption[4]->setVisible(false);
    QtyOption[2]->setChecked(true);
    opts->addWidget(quantity, 1, 0);
    auto* inventory = new QGroupBox(ResTextOr(670, "Inventory"), AttrFrame[1]);
    auto* inv = new QGridLayout(inventory);
    OptionCommand = new QPushButton(ResTextOr(660, "Select All"), inventory);
    OptionCommand->setObjectName(QStringLiteral("OptionCommand"));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a text box
    // could press one of them. Each button of this window turns that off.
    OptionCommand->setAutoDefault(false);
    connect(OptionCommand, &QPushButton::clicked, this,
            [this] { RunEventHandler([&] { OptionCommand_Click(); }); });
    inv->addWidget(OptionCommand, 0, 0);
    const std::pair<int, const char*> categories[11] = {{0, ""},
                                                        {0, "Fixtures"},
                                                        {3094, "Stands"},
                                                        {3095, "Grip"},
                                                        {3096, "Distribution"},
                                                        {3097, "Cable"},
                                                        {3098, "Rigging"},
                                                        {3099, "Cranes and Dollies"},
                                                        {3100, "Expendables"},
                                                        {3101, "Miscellaneous"},
                                                        {3555, "Mounting Hardware"}};
    // Slot 0 of the table is a placeholder, so that the box numbers match the category numbers 1
    // to 10 that Options() fills in. Boxes are laid out in pairs below the button: 1 and 2 on row
    // 1, 3 on row 2 at the left, 10 on row 5 at the right.
    for (int k = 1; k <= 10; ++k) {
        OptionCheck[static_cast<size_t>(k)] =
            new QCheckBox(ResTextOr(categories[k].first, categories[k].second), inventory);
        OptionCheck[static_cast<size_t>(k)]->setObjectName(QStringLiteral("OptionCheck%1").arg(k));
        inv->addWidget(OptionCheck[static_cast<size_t>(k)], 1 + (k - 1) / 2, (k - 1) % 2);
    }
    opts->addWidget(inventory, 0, 1, 2, 1);

    // --- Enter Quantities ---
    auto* quantities = new QVBoxLayout(AttrFrame[2]);
    auto* commands = new QHBoxLayout;
    const std::pair<int, const char*> printCaptions[3] = {
        {662, "&Rebuild"}, {3051, "Pre&view"}, {3052, "&Print"}};
    for (int k = 0; k < 3; ++k) {
        PrintCommand[static_cast<size_t>(k)] = new QPushButton(
            ResTextOr(printCaptions[k].first, printCaptions[k].second), AttrFrame[2]);
        PrintCommand[static_cast<size_t>(k)]->setObjectName(
            QStringLiteral("PrintCommand%1").arg(k));
        PrintCommand[static_cast<size_t>(k)]->setAutoDefault(false);
        commands->addWidget(PrintCommand[static_cast<size_t>(k)]);
        connect(PrintCommand[static_cast<size_t>(k)], &QPushButton::clicked, this,
                [this, k] { RunEventHandler([&] { PrintCommand_Click(k); }); });
    }
    commands->addStretch(1);
    quantities->addLayout(commands);
    CheckListGrid = new QTableWidget(AttrFrame[2]);
    CheckListGrid->setObjectName(QStringLiteral("CheckListGrid"));
    CheckListGrid->setColumnCount(5);
    CheckListGrid->verticalHeader()->setVisible(false);
    CheckListGrid->verticalHeader()->setDefaultSectionSize(CheckListGrid->fontMetrics().height() +
                                                           6);
    CheckListGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers apply to the whole grid; which cells can really be edited depends on their
    // flags, and SetCell takes the editable flag off its cells.
    CheckListGrid->setEditTriggers(QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::AnyKeyPressed |
                                   QAbstractItemView::EditKeyPressed);
    connect(CheckListGrid, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { RunEventHandler([&] { CheckListEdited(item); }); });
    quantities->addWidget(CheckListGrid, 1);

    // --- the window's own buttons ---
    auto* buttons = new QHBoxLayout;
    const std::pair<int, const char*> buttonCaptions[3] = {
        {603, "&Next >"}, {602, "< &Back"}, {3402, "&Edit"}};
    // Back is created first so that it stands left of Next, while the indexes stay 0 for Next, 1
    // for Back and 2 for Edit, as Command1_Click expects.
    for (int k : {1, 0, 2}) {
        Command1[static_cast<size_t>(k)] =
            new QPushButton(ResTextOr(buttonCaptions[k].first, buttonCaptions[k].second), this);
        Command1[static_cast<size_t>(k)]->setObjectName(QStringLiteral("Command1_%1").arg(k));
        Command1[static_cast<size_t>(k)]->setAutoDefault(false);
        buttons->addWidget(Command1[static_cast<size_t>(k)]);
        connect(Command1[static_cast<size_t>(k)], &QPushButton::clicked, this,
                [this, k] { RunEventHandler([&] { Command1_Click(k); }); });
    }
    buttons->addStretch(1);
    HelpButton = new QPushButton(ResTextOr(3056, "&Help"), this);
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    HelpButton->setAutoDefault(false);
    connect(HelpButton, &QPushButton::clicked, this,
            [] { RunEventHandler([] { ShowHelpTopic(137); }); });
    PrintCancel = new QPushButton(ResTextOr(1003, "&Close"), this);
    PrintCancel->setObjectName(QStringLiteral("PrintCancel"));
    PrintCancel->setAutoDefault(false);
    // close() on a visible dialog goes through reject() to done(), so the clean-up there runs for
    // this button just as for Esc and the title bar.
    connect(PrintCancel, &QPushButton::clicked, this, [this] { close(); });
    buttons->addWidget(HelpButton);
    buttons->addWidget(PrintCancel);
    layout->addLayout(buttons);
    // Connected only after the tabs are added and the Command1 buttons exist: adding the first tab
    // already changes the current index, and the handler uses those buttons.
    connect(PrintReportTab, &QTabWidget::currentChanged, this,
            [this] { RunEventHandler([&] { PrintReportTab_Click(); }); });
    resize(8400 / 15, 6600 / 15);
    // Must stay last, since it fills and enables controls made above.
    Form_Load();
}

frmPrintOrder::~frmPrintOrder() = default;

// Sets the starting state once all controls exist. Auto save is switched off for as long as the
// window is open, and done() sets it again from the AutoSave setting. A contacts file that cannot
// be read gives a message, but the window still opens.
void frmPrintOrder::Form_Load() {
    LocalizeForm(this);
    setWindowTitle(ResTextOr(1505, "Shop Order"));
    ResumeNextStep([] { LoadReportDefs(); });
    SetAutoSaveRunning(false);
    CenterOnMainWindow(this);
    // The contacts are shared by the program, so they are read only if nothing has loaded them
    // yet.
    if (!ContactsLoaded) {
        const ContactsFileResult read = LoadContacts();
        if (!read.ok) MsgBox(read.message, vbOKOnly | vbExclamation);
    }
    for (int16_t list = 0; list < 2; ++list) fillNameList(list, 0);
    // The date is plain text in the system's short format; the user may overwrite it with
    // anything, and it is printed as it stands.
    OtherText[1]->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    Command1[1]->setEnabled(false);
    PrintReportTab->setCurrentIndex(0);
    // Tab 0 is already current, so the line above raises no signal; this direct call is what gives
    // the buttons their first state.
    PrintReportTab_Click();
}

// Refills one list with the contacts whose Flag is 0 and whose Type equals the list number, only
// favourites if asked, then selects and shows the first. The first pass counts the contacts of
// each company and the second adds the entries, because an entry's text depends on whether its
// company occurs again later. Returns 0 in every case.
int16_t frmPrintOrder::fillNameList(int16_t list, int16_t favouritesOnly) {
    QComboBox* box = nameList[static_cast<size_t>(list)];
    // Clearing and adding entries change the current index and text, which would run
    // NameListChanged on half-filled entries whose contact index is not yet set.
    filling_ = true;
    box->clear();
    std::map<std::string, int> companies;
    for (int32_t i = 1; i <= Contacts.UBound(); ++i) {
        const Contact& c = Contacts(i);
        if (c.Flag == 0 && c.Type == list && (favouritesOnly == 0 || c.Favorite != 0))
            ++companies[c.Company];
    }
    for (int32_t i = 1; i <= Contacts.UBound(); ++i) {
        const Contact& c = Contacts(i);
        if (c.Flag != 0 || c.Type != list || (favouritesOnly != 0 && c.Favorite == 0)) continue;
        // Two contacts of one company are told apart by the person (or the city).
        QString text = OrderQ(c.Company);
        // With two contacts at Acme, one named Jane Doe and one without a name in Leeds, the
        // entries read "Acme (Jane Doe)" and "Acme (Leeds)". A single contact shows just "Acme".
        if (companies[c.Company] > 1) {
            const std::string who = !vb::Trim(c.Name).empty() ? vb::Trim(c.Name) : vb::Trim(c.City);
            if (!who.empty()) text += QStringLiteral(" (%1)").arg(OrderQ(who));
        }
        box->addItem(text);
        box->setItemData(box->count() - 1, i, kOrderContactRole);
    }
    filling_ = false;
    if (box->count() > 0) {
        box->setCurrentIndex(0);
        // Qt has already made the first added entry current while signals were being ignored, so
        // setCurrentIndex(0) changes nothing and raises no signal. The labels have to be filled
        // directly.
        ShowContact(list, box->itemData(0, kOrderContactRole).toInt());
    }
    return 0;
}

// Copies a contact into the labels of one party. An index outside 1 to UBound, such as the 0 of an
// entry without data, leaves the labels as they are. The two address lines share one label: "12
// Mill Rd" and "Unit 4" become "12 Mill Rd, Unit 4", with no comma when the second is empty.
void frmPrintOrder::ShowContact(int list, int32_t contact) {
    if (contact < 1 || contact > Contacts.UBound()) return;
    const Contact& c = Contacts(contact);
    auto& labels = list == 0 ? CustText : RenterText;
    std::string address = c.Address1;
    if (!c.Address2.empty()) address += ", " + c.Address2;
    const std::string texts[7] = {c.Company, address, c.City, c.State, c.Zip, c.Phone, c.Fax};
    for (size_t k = 0; k < labels.size(); ++k) labels[k]->setText(OrderQ(texts[k]));
}

// Serves both picking and typing. An editable box may keep its old index while the user types, so
// the index counts only if the text still equals that entry; otherwise the text is looked up as a
// company name. The match is exact, including case, and without a match the labels do not change.
void frmPrintOrder::NameListChanged(int list) {
    if (filling_) return;
    QComboBox* box = nameList[static_cast<size_t>(list)];
    const int index = box->currentIndex();
    if (index >= 0 && box->currentText() == box->itemText(index)) {
        ShowContact(list, box->itemData(index, kOrderContactRole).toInt());
        return;
    }
    // A company typed in full: its first contact.
    const std::string typed = box->currentText().toStdString();
    for (int32_t i = 1; i <= Contacts.UBound(); ++i) {
        if (Contacts(i).Flag == 0 && Contacts(i).Company == typed) {
            ShowContact(list, i);
            return;
        }
    }
}

void frmPrintOrder::FavoriteCheck_Click(int list) {
    fillNameList(static_cast<int16_t>(list),
                 FavoriteCheck[static_cast<size_t>(list)]->isChecked() ? int16_t{1} : int16_t{0});
}

// Brings the buttons in line with the current tab. The grid is gathered only on the first visit to
// the third tab; later visits keep it and the entries made in it, and new choices on the second
// tab reach it through the Rebuild button.
void frmPrintOrder::PrintReportTab_Click() {
    const int tab = PrintReportTab->currentIndex();
    Command1[0]->setEnabled(tab < 2);
    Command1[1]->setEnabled(tab > 0);
    Command1[2]->setVisible(tab == 0);
    Command1[2]->setEnabled(tab == 0);
    if (tab == 2 && !checkListBuilt_) RefreshCheckList();
}

// Handles Next, Back and Edit. Changing the tab raises currentChanged, so PrintReportTab_Click
// updates the buttons and nothing more is needed here for them.
void frmPrintOrder::Command1_Click(int index) {
    const int tab = PrintReportTab->currentIndex();
    if (index == 0 && tab < 2) PrintReportTab->setCurrentIndex(tab + 1);
    if (index == 1 && tab > 0) PrintReportTab->setCurrentIndex(tab - 1);
    if (index == 2) {
        {
            frmAddressDbExt book(this);
            book.exec();
        }
        // The lists show the book as it now stands, each keeping its contact when still listed.
        for (int16_t list = 0; list < 2; ++list) {
            QComboBox* box = nameList[static_cast<size_t>(list)];
            // Read before the refill, which clears the box. An empty list has no data and gives 0,
            // which the test below rejects.
            const int32_t chosen = box->currentData(kOrderContactRole).toInt();
            fillNameList(list, FavoriteCheck[static_cast<size_t>(list)]->isChecked() ? 1 : 0);
            const int index = box->findData(chosen, kOrderContactRole);
            // Position 0 is already selected by fillNameList and -1 means the contact is no longer
            // listed, so only higher positions need a move. That move raises the signal that fills
            // the labels.
            if (chosen > 0 && index > 0) box->setCurrentIndex(index);
        }
    }
}

void frmPrintOrder::OptionCommand_Click() {
    for (int k = 1; k <= 10; ++k) OptionCheck[static_cast<size_t>(k)]->setChecked(true);
}

// Tidies the discount after each keystroke: "05" becomes "5", "150" becomes "100" and a cleared
// box goes back to "0". The grid is not touched; the new discount is handed over with Options() at
// the next rebuild.
void frmPrintOrder::DiscountEdited() {
    QLineEdit* box = OtherText[5];
    // Digits typed after the "0" an empty box shows take its place.
    QString text = box->text();
    // Stops at one character, so "00" ends as "0" and not as an empty text.
    while (text.size() > 1 && text.front() == QLatin1Char('0') && text[1] != QLatin1Char('.'))
        text.remove(0, 1);
    if (text != box->text()) box->setText(text);
    const double value = vb::Val(box->text().toStdString());
    if (value > 100) box->setText(QStringLiteral("100"));
    if (value == 0 && box->text() != QStringLiteral("0")) box->setText(QStringLiteral("0"));
}

// The number of the chosen radio button is itself the option value passed to the order code.
// Equipment used is the answer if none of the four is checked.
int16_t frmPrintOrder::QuantityOption() const {
    for (int16_t k = 0; k < 4; ++k) {
        if (QtyOption[static_cast<size_t>(k)]->isChecked()) return k;
    }
    return kOrderEquipmentUsed;
}

// Gives -1 for yes, the value of True in Visual Basic, and 0 for no.
int16_t frmPrintOrder::PriceFlag() const {
    return IncludePrice->isChecked() ? int16_t{-1} : int16_t{0};
}

OrderOptions frmPrintOrder::Options() const {
    OrderOptions options;
    options.quantityOption = QuantityOption();
    options.discountText = OtherText[5]->text().toStdString();
    for (size_t k = 1; k <= 10; ++k) options.categories[k] = OptionCheck[k]->isChecked();
    return options;
}

// Takes the parties from the labels, not from Contacts, so the order carries exactly what the
// first tab shows at the moment of the call.
OrderHeader frmPrintOrder::Header() const {
    OrderHeader header;
    for (size_t k = 0; k < 7; ++k) {
        header.customer[k] = CustText[k]->text().toStdString();
        header.renter[k] = RenterText[k]->text().toStdString();
    }
    for (size_t k = 0; k < 5; ++k) header.other[k] = OtherText[k]->text().toStdString();
    return header;
}

// Puts a read-only cell in the grid, for headings, stock figures, descriptions and the total. The
// grid owns the item, and setItem deletes the one it replaces. This raises itemChanged, so callers
// set filling_ first.
void frmPrintOrder::SetCell(int row, int column, const QString& text, bool bold) {
    auto* item = new QTableWidgetItem(text);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    CheckListGrid->setItem(row, column, item);
}

// Gathers the lines afresh from the current choices and rebuilds the grid. What the user typed has
// to be saved before GatherOrderLines, because it lives only in OrderLines. Cancel returns before
// anything has changed; No drops the entries.
void frmPrintOrder::RefreshCheckList() {
    // Quantities and prices typed since the last build are kept, unless the user drops them.
    std::map<std::pair<std::string, std::string>, std::pair<int16_t, float>> kept;
    if (checkListBuilt_ && edited_) {
        const VbMsgBoxResult answer =
            MsgBox("Keep the quantities and prices you entered?", vbYesNoCancel | vbQuestion,
                   ResTextOr(1505, "Shop Order").toStdString());
        if (answer == vbCancel) return;
        if (answer == vbYes) {
            for (int32_t i = 1; i <= OrderLines.UBound(); ++i)
                kept[{OrderLines(i).Category, OrderLines(i).Description}] = {OrderLines(i).Qty,
                                                                             OrderLines(i).Price};
        }
    }
    checkListBuilt_ = true;
    // Restored entries still count as typed, so the next rebuild asks about them again.
    edited_ = !kept.empty();
    const int16_t option = QuantityOption();
    GatherOrderLines(Options());
    for (int32_t i = 1; i <= OrderLines.UBound(); ++i) {
        auto found = kept.find({OrderLines(i).Category, OrderLines(i).Description});
        if (found == kept.end()) continue;
        OrderLines(i).Qty = found->second.first;
        OrderLines(i).Price = found->second.second;
    }
    filling_ = true;
    // clear() removes the header items along with the cells but keeps the row and column counts,
    // which is why the captions are set again on each build.
    CheckListGrid->clear();
    const bool withStock = option != kOrderCompleteList;
    const QString captions[5] = {withStock ? ResTextOr(670, "Inventory") : QString(),
                                 withStock ? ResTextOr(672, "Used") : QString(),
                                 ResTextOr(3620, "Qty"), ResTextOr(3622, "Price"),
                                 ResTextOr(676, "Description")};
    for (int c = 0; c < 5; ++c)
        CheckListGrid->setHorizontalHeaderItem(c, new QTableWidgetItem(captions[c]));
    CheckListGrid->setColumnHidden(0, true);
    CheckListGrid->setColumnHidden(1, true);
    CheckListGrid->setColumnWidth(2, 675 / 15);
    CheckListGrid->setColumnWidth(3, 900 / 15);
    CheckListGrid->horizontalHeader()->setStretchLastSection(true);
    // Rows: a heading before each category (a blank row before all but the first), the items,
    // and the total.
    int rows = 0;
    std::string last;
    for (int32_t i = 1; i <= OrderLines.UBound(); ++i) {
        // Two lines in one category and one in the next need 2 + 1 + 3 = 6 rows, and the total
        // makes 7. This count must follow the same steps as the filling loop below, or the total
        // row ends up in the wrong place.
        if (i == 1 || OrderLines(i).Category != last) rows += i == 1 ? 1 : 2;
        last = OrderLines(i).Category;
        ++rows;
    }
    CheckListGrid->setRowCount(rows + 1);
    int r = -1;
    last.clear();
    for (int32_t i = 1; i <= OrderLines.UBound(); ++i) {
        OrderLine& line = OrderLines(i);
        // GridRow links a line to its grid row, counted from 1, so 0 means the line has no row. In
        // the example of three lines, the rows are 2, 3 and 6: row 1 and row 5 hold headings and
        // row 4 is blank.
        line.GridRow = 0;
        ++r;
        if (i == 1 || line.Category != last) {
            if (i > 1) ++r;
            SetCell(r, 4, OrderQ(line.Category), true);
            last = line.Category;
            ++r;
        }
        SetCell(r, 0, line.Stock >= 1 ? QString::number(line.Stock) : QString());
        SetCell(r, 1, line.Used >= 1 ? QString::number(line.Used) : QString());
        SetCell(r, 4, OrderQ(line.Description));
        for (int c : {2, 3}) {
            // Quantity and price are created here and not by SetCell, because they must stay
            // editable. Zero is shown as an empty cell.
            auto* item = new QTableWidgetItem;
            if (c == 2 && line.Qty >= 1) item->setText(QString::number(line.Qty));
            if (c == 3 && line.Price > 0) item->setText(OrderQ(vb::Format(line.Price, "####0.00")));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            CheckListGrid->setItem(r, c, item);
        }
        line.GridRow = static_cast<int16_t>(std::min(r + 1, 32767));
    }
    const int total = CheckListGrid->rowCount() - 1;
    SetCell(total, 4, ResTextOr(3624, "Total Price").toUpper(), true);
    filling_ = false;
    // Called only after filling_ is off, because RefreshPrice sets the flag itself and leaves it
    // false.
    RefreshPrice();
}

// Adds up the lines that have a grid row and writes the sum in the last row. The grid must have
// been built, since that row is found from the row count. The sum runs in double and is narrowed
// to float at the end.
void frmPrintOrder::RefreshPrice() {
    // The total counts the item lines only, each at the price it shows.
    double total = 0;
    for (int32_t i = 1; i <= OrderLines.UBound(); ++i) {
        const OrderLine& line = OrderLines(i);
        if (line.GridRow > 0) total += OrderLineAmount(line.Qty, line.Price);
    }
    orderTotal_ = static_cast<float>(total);
    // Both the new cell and its alignment raise itemChanged, which would otherwise come back
    // through CheckListEdited.
    filling_ = true;
    SetCell(CheckListGrid->rowCount() - 1, 3, OrderQ(vb::Format(orderTotal_, "#######0.00")), true);
    CheckListGrid->item(CheckListGrid->rowCount() - 1, 3)
        ->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    filling_ = false;
}

// Carries a typed quantity or price into its order line, then rewrites the cell from that line. A
// refused value therefore gives way to the previous one, and 0 or a cleared cell becomes blank.
void frmPrintOrder::CheckListEdited(QTableWidgetItem* item) {
    if (filling_ || !item) return;
    const int column = item->column();
    if (column != 2 && column != 3) return;
    OrderLine* line = nullptr;
    for (int32_t i = 1; i <= OrderLines.UBound(); ++i) {
        // Grid rows count from 0 and GridRow from 1. Headings, blank rows and the total belong to
        // no line, so an edit there is ignored.
        if (OrderLines(i).GridRow == item->row() + 1) {
            line = &OrderLines(i);
            break;
        }
    }
    if (!line) return;
    const double value = vb::Val(item->text().toStdString());
    // Covers the setText calls below, which would otherwise start this handler again for the same
    // cell.
    filling_ = true;
    if (column == 3) {
        if (value < 0) {
            MsgBox("A price cannot be negative.", vbOKOnly | vbExclamation);
        } else {
            line->Price = static_cast<float>(value);
            edited_ = true;
        }
        item->setText(line->Price > 0 ? OrderQ(vb::Format(line->Price, "#####0.00")) : QString());
    } else {
        // The range is checked on the rounded value, before the conversion to 16 bits. Halves
        // round to the even number: 2.5 counts as 2, 32767.4 is accepted as 32767, and 32767.5
        // becomes 32768 and is refused.
        const double rounded = std::nearbyint(value);
        if (rounded < 0 || rounded > std::numeric_limits<int16_t>::max()) {
            MsgBox("The quantity must be a whole number from 0 to 32767.",
                   vbOKOnly | vbExclamation);
        } else {
            line->Qty = vb::CInt(value);
            edited_ = true;
        }
        item->setText(line->Qty >= 1 ? QString::number(line->Qty) : QString());
    }
    filling_ = false;
    RefreshPrice();
}

// Draws for the preview, with the choices and header read at the time of drawing. Any remark about
// the logo is collected in logoNote_, to be shown once the preview has closed.
void frmPrintOrder::DrawOrderPage(ReportCanvas& canvas, int16_t& page) {
    PrintEquipmentOrder(QuantityOption(), PriceFlag(), page, 0, canvas, Header(), &logoNote_);
}

// Rebuilds, previews or prints. Preview and print both call PrepInventory4Print before drawing and
// clear logoNote_, so that a remark from an earlier run is not shown again.
void frmPrintOrder::PrintCommand_Click(int index) {
    switch (index) {
        case 0: {
            BusyPointer busy;
            RefreshCheckList();
            break;
        }
        case 1: {
            PrepInventory4Print(QuantityOption(), PriceFlag());
            logoNote_.clear();
            // The callback uses this window, which is sure to outlive the preview: preview is a
            // local object and exec() returns only when it closes.
            PrintPreviewReport preview(
                [this](ReportCanvas& canvas, int16_t& page) { DrawOrderPage(canvas, page); }, this);
            preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
            preview.exec();
            if (!logoNote_.empty()) MsgBox(logoNote_, vbOKOnly | vbInformation);
            break;
        }
        case 2: {
            PrintDevice& device = CurrentPrintDevice();
            // Name and orientation are noted before the printer dialog, where the user can change
            // both.
            const std::string deviceName = device.DeviceName();
            const int16_t orientation = device.Orientation();
            if (!device.ShowPrinterDialog(kPrintDialogSetup)) return;
            // The canvas draws on a QPrinter, which only the Qt print device can supply; any other
            // device ends here with a message.
            auto* qtDevice = dynamic_cast<QtPrintDevice*>(&device);
            if (!qtDevice) {
                MsgBox("No printer is available to print the order.", vbOKOnly | vbExclamation);
                return;
            }
            PrepInventory4Print(QuantityOption(), PriceFlag());
            logoNote_.clear();
            {
                std::unique_ptr<QtReportCanvas> canvas =
                    QtReportCanvas::ForPrinter(qtDevice->Printer());
                int16_t page = 0;
                PrintEquipmentOrder(QuantityOption(), PriceFlag(), page, 0, *canvas, Header(),
                                    &logoNote_);
            }
            // The old orientation belongs to the old printer, so it is restored only if that
            // printer is still selected; a newly chosen one keeps its own setting.
            if (device.DeviceName() == deviceName) device.SetOrientation(orientation);
            if (!logoNote_.empty()) MsgBox(logoNote_, vbOKOnly | vbInformation);
            break;
        }
        default:
            break;
    }
}

// The common end of the dialog, however it is closed. It sets auto save from the user's setting
// and empties the shared order lines. Clearing checkListBuilt_ makes the third tab gather again if
// the same window is shown once more, instead of showing a grid whose lines are gone.
void frmPrintOrder::done(int result) {
    RunEventHandler([&] {
        SetAutoSaveRunning(AutoSave != 0);
        OrderLines.ReDim(0);
        OrderLineCount = 0;
        checkListBuilt_ = false;
    });
    QDialog::done(result);
}
