// The equipment order window and the address book offscreen, on the generated theatre: the
// customer and rental company chosen from the book (two contacts of one company told apart),
// the check list built from the options, quantities and prices typed into it, Rebuild keeping
// them, the order printed to PDF and read back with pdftotext, the preview's pages, and the
// address book's edits saved or dropped on closing. Pictures of the three pages and the book.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "interchange/contactsfile.h"
#include "interchange/exchangestate.h"
#include "largedesign.h"
#include "model/contacts.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "reports/equipmentorder.h"
#include "reports/reports_testing.h"
#include "testing/file_bytes.h"
#include "testing/installed_printer.h"
#include "testing/modal_dialogs.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/qt/print_qt.h"
#include "ui/reports/PrintPreviewReport.h"
#include "ui/reports/frmAddressDbExt.h"
#include "ui/reports/frmPrintOrder.h"

namespace {

Contact Person(int16_t type, const char* company, const char* name, const char* city) {
    Contact c;
    c.Type = type;
    c.Company = company;
    c.Name = name;
    c.City = city;
    c.Address1 = std::string("1 ") + name + " St";
    c.State = "OH";
    c.Zip = "45402";
    c.Phone = "555-0100";
    return c;
}

class OrderWindow : public ReportsTest {
  protected:
    void SetUp() override {
        EnsureApplication();
        ReportsTest::SetUp();
        LibraryDirectory = folder_.string();
        DataFileExtension = "dat";
        Contacts.ReDim(4);
        Contacts(1) = Person(0, "Ohio Playhouse", "Ann", "Dayton");
        Contacts(2) = Person(0, "Ohio Playhouse", "Bob", "Akron");
        Contacts(3) = Person(1, "Stage Rentals", "Cy", "Columbus");
        Contacts(3).Favorite = 1;
        Contacts(4) = Person(0, "Gone", "Dee", "Nowhere");
        Contacts(4).Flag = -1;
        ASSERT_TRUE(SaveContacts().ok);
        Contacts.ReDim(0);
    }
};

// Runs of blanks as one: the PDF text reader spaces words by their places on the page.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

std::string OrderPdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000)) return {};
    return process.readAllStandardOutput().toStdString();
}

// The order printed with its Print button to the PDF file `pdf`, the printer dialog answered
// OK, and its text read back.
std::string PrintedOrderText(frmPrintOrder& order, const QString& pdf) {
    {
        InstalledQtPrinter printer;
        printer.SetPdfOutput(pdf);
        printer.SetDialogHandler([](QPrinter&, int16_t) { return true; });
        order.PrintCommand[2]->click();
    }
    return Squeezed(OrderPdfText(pdf));
}

TEST_F(OrderWindow, OrdersTheTheatresEquipmentAndPrintsIt) {
    largedesign::GenerateLargeDesign();
    LibraryDirectory = folder_.string();  // the book of this test
    DataFileExtension = "dat";
    const auto units = Instruments.Items();
    const auto types = FixtureTypes.Items();
    frmPrintOrder order;
    order.show();
    // The book is read once; its lists tell two contacts of one company apart.
    ASSERT_EQ(order.nameList[0]->count(), 2);
    EXPECT_EQ(order.nameList[0]->itemText(0).toStdString(), "Ohio Playhouse (Ann)");
    EXPECT_EQ(order.nameList[0]->itemText(1).toStdString(), "Ohio Playhouse (Bob)");
    EXPECT_EQ(order.CustText[2]->text().toStdString(), "Dayton");
    order.nameList[0]->setCurrentIndex(1);
    EXPECT_EQ(order.CustText[2]->text().toStdString(), "Akron");
    EXPECT_EQ(order.RenterText[0]->text().toStdString(), "Stage Rentals");
    order.OtherText[0]->setText(QStringLiteral("PO-2026-17"));
    order.OtherText[4]->setText(QStringLiteral("Deliver to the stage door"));
    SaveTestImage(order.grab().toImage(), "order_window_information");

    order.Command1[0]->click();
    EXPECT_EQ(order.PrintReportTab->currentIndex(), 1);
    order.OptionCommand->click();
    order.IncludePrice->setChecked(true);
    order.OtherText[5]->setText(QStringLiteral("10"));
    SaveTestImage(order.grab().toImage(), "order_window_options");

    order.Command1[0]->click();
    ASSERT_TRUE(order.CheckListBuilt());
    ASSERT_GT(OrderLines.UBound(), 3);
    // Each line's quantity and price cells are on its grid row.
    for (int32_t i = 1; i <= OrderLines.UBound(); ++i) {
        const OrderLine& line = OrderLines(i);
        const int row = line.GridRow - 1;
        ASSERT_GE(row, 1);
        EXPECT_EQ(order.CheckListGrid->item(row, 4)->text().toStdString(), line.Description);
    }
    SaveTestImage(order.grab().toImage(), "order_window_quantities");
    // Typing into the first line's cells: a price, a refused negative price, a quantity.
    const int row = OrderLines(1).GridRow - 1;
    order.CheckListGrid->item(row, 3)->setText(QStringLiteral("12.5"));
    EXPECT_FLOAT_EQ(OrderLines(1).Price, 12.5f);
    EXPECT_EQ(order.CheckListGrid->item(row, 3)->text().toStdString(), "12.50");
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        order.CheckListGrid->item(row, 3)->setText(QStringLiteral("-4"));
    }
    EXPECT_FLOAT_EQ(OrderLines(1).Price, 12.5f);
    order.CheckListGrid->item(row, 2)->setText(QStringLiteral("3.5"));
    EXPECT_EQ(OrderLines(1).Qty, 4);
    double expected = 0;
    for (int32_t i = 1; i <= OrderLines.UBound(); ++i)
        if (OrderLines(i).Qty > 0 && OrderLines(i).Price > 0)
            expected += static_cast<double>(OrderLines(i).Qty) * OrderLines(i).Price;
    EXPECT_NEAR(order.OrderTotal(), expected, 0.01);
    // Rebuild asks, and keeps what was typed.
    const std::string first = OrderLines(1).Description;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        order.PrintCommand[0]->click();
    }
    EXPECT_EQ(OrderLines(1).Description, first);
    EXPECT_EQ(OrderLines(1).Qty, 4);
    EXPECT_FLOAT_EQ(OrderLines(1).Price, 12.5f);

    // The preview's pages.
    bool previewed = false;
    WhenModalShows(QStringLiteral("PrintPreviewReport"), [&](QWidget* window) {
        auto* preview = static_cast<PrintPreviewReport*>(window);
        previewed = true;
        SaveTestImage(preview->Picture(), "order_preview_page1");
        preview->Button(QStringLiteral("Next"))->trigger();
        preview->Button(QStringLiteral("Exit"))->trigger();
    });
    order.PrintCommand[1]->click();
    EXPECT_TRUE(previewed);

    // Printed to PDF: the header, each ordered line with its quantity, and the total.
    const QString pdf = QString::fromStdString((folder_ / "order.pdf").string());
    const std::string text = PrintedOrderText(order, pdf);
    ASSERT_FALSE(text.empty());
    for (const char* expectedText :
         {"Shop Order", "PO-2026-17", "Ohio Playhouse", "Akron", "Stage Rentals",
          "Deliver to the stage door", "TOTAL PRICE", "Page 1 of"})
        EXPECT_NE(text.find(expectedText), std::string::npos) << expectedText;
    for (int32_t i = 1; i <= OrderLines.UBound(); ++i) {
        if (OrderLines(i).Qty > 0) {
            EXPECT_NE(text.find(Squeezed(OrderLines(i).Description)), std::string::npos)
                << OrderLines(i).Description;
        }
    }
    EXPECT_NE(text.find(vb::Format(static_cast<float>(expected), "#######0.00")),
              std::string::npos);
    // The first page under its header, and a continuation page: no header, the lines from the
    // top, its own page number.
    EXPECT_NE(text.find("Page 2 of"), std::string::npos);
    for (const char* page : {"1", "2"}) {
        const QString prefix = QString::fromStdString((folder_ / "page").string()) + page;
        ASSERT_EQ(QProcess::execute(
                      QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                       QStringLiteral("-f"), QString::fromLatin1(page), QStringLiteral("-l"),
                       QString::fromLatin1(page), QStringLiteral("-singlefile"), pdf, prefix}),
                  0);
        const QImage picture(prefix + ".png");
        ASSERT_FALSE(picture.isNull()) << page;
        SaveTestImage(picture, std::string("order_printed_page") + page);
    }
    order.PrintCancel->click();
    EXPECT_EQ(OrderLines.UBound(), 0);
    EXPECT_EQ(Instruments.Items(), units);
    EXPECT_EQ(FixtureTypes.Items(), types);
}

// Keys typed into a cell of the check list as the user types them: the first key opens the
// cell's editor, the rest go to it, Return commits.
void TypeIntoCell(QTableWidget* grid, int row, int column, const QString& keys) {
    grid->setFocus();
    grid->setCurrentCell(row, column);
    grid->scrollToItem(grid->item(row, column));
    QApplication::processEvents();
    QTest::keyClick(grid, keys.at(0).toLatin1());
    QLineEdit* editor = nullptr;
    for (QLineEdit* box : grid->findChildren<QLineEdit*>())
        if (box->isVisible()) editor = box;
    ASSERT_NE(editor, nullptr) << "the key opened the cell's editor";
    ASSERT_TRUE(editor->isVisible());
    ASSERT_EQ(editor->text(), keys.left(1));
    QTest::keyClicks(editor, keys.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the grid commits the editor's text after the key
}

// The order's total is the sum of the quantities times the prices the check list shows: a price
// typed as 99.995 shows 100.00 and two of it total 200.00, three at 10.005 (shown 10.01) total
// 30.03; the printed order totals the same.
TEST_F(OrderWindow, TheTotalIsTheSumOfTheShownQuantitiesAndPrices) {
    largedesign::GenerateLargeDesign();
    LibraryDirectory = folder_.string();
    DataFileExtension = "dat";
    frmPrintOrder order;
    order.show();
    order.Command1[0]->click();
    order.OptionCommand->click();  // Select All
    order.IncludePrice->setChecked(true);
    order.Command1[0]->click();
    ASSERT_TRUE(order.CheckListBuilt());
    ASSERT_GE(OrderLines.UBound(), 2);
    QTableWidget* grid = order.CheckListGrid;
    // The theatre's library has no prices: the two lines typed make the whole total.
    const int first = OrderLines(1).GridRow - 1, second = OrderLines(2).GridRow - 1;
    TypeIntoCell(grid, first, 3, QStringLiteral("99.995"));
    TypeIntoCell(grid, first, 2, QStringLiteral("2"));
    TypeIntoCell(grid, second, 3, QStringLiteral("10.005"));
    TypeIntoCell(grid, second, 2, QStringLiteral("3"));
    EXPECT_EQ(grid->item(first, 3)->text().toStdString(), "100.00");
    EXPECT_EQ(grid->item(second, 3)->text().toStdString(), "10.01");
    EXPECT_EQ(grid->item(first, 2)->text().toStdString(), "2");
    EXPECT_EQ(grid->item(second, 2)->text().toStdString(), "3");
    const int last = grid->rowCount() - 1;
    EXPECT_EQ(grid->item(last, 3)->text().toStdString(), "230.03");
    // The total is what the shown texts give, row by row.
    double shown = 0;
    for (int r = 1; r < last; ++r) {
        const QTableWidgetItem* qty = grid->item(r, 2);
        const QTableWidgetItem* price = grid->item(r, 3);
        if (qty && price)
            shown += vb::Val(qty->text().toStdString()) * vb::Val(price->text().toStdString());
    }
    EXPECT_EQ(vb::Format(shown, "#######0.00"), "230.03");
    SaveTestImage(order.grab().toImage(), "order_window_total_of_shown_prices");

    const QString pdf = QString::fromStdString((folder_ / "total.pdf").string());
    const std::string text = PrintedOrderText(order, pdf);
    EXPECT_NE(text.find("TOTAL PRICE 230.03"), std::string::npos) << text;
    EXPECT_EQ(text.find("229.9"), std::string::npos) << text;
}

// Keys typed into a box one by one, as the user types them.
void Type(QLineEdit* box, const QString& keys) {
    for (const QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

void Clear(QLineEdit* box) {
    box->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
}

// The discount box takes a percentage from 0 to 100: more is held at 100, nothing or a bare
// point reads 0, letters and signs are refused.
TEST_F(OrderWindow, TheDiscountBoxTakesOnlyAPercentage) {
    frmPrintOrder order;
    order.show();
    QLineEdit* box = order.OtherText[5];
    EXPECT_EQ(box->text().toStdString(), "0");
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"150", "100"}, {"12.5", "12.5"}, {".", "0"}, {"ab-", "0"}, {"7x", "7"}};
    for (const auto& c : cases) {
        Clear(box);
        Type(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text().toStdString(), c.shown) << c.typed;
    }
    Clear(box);
    EXPECT_EQ(box->text().toStdString(), "0") << "a cleared box reads 0";
}

// Favourites: the address book's "Favorites" option lists only the favourite contacts of the
// kind shown, and the order window's Favorites box keeps only favourite companies in its list.
TEST_F(OrderWindow, FavouritesNarrowTheBookAndTheOrdersLists) {
    Contacts.ReDim(0);
    ASSERT_TRUE(LoadContacts().ok);
    Contacts(2).Favorite = 1;  // Bob of the Ohio Playhouse
    ASSERT_TRUE(SaveContacts().ok);
    frmPrintOrder order;
    order.show();
    ASSERT_EQ(order.nameList[0]->count(), 2);
    order.FavoriteCheck[0]->click();
    ASSERT_EQ(order.nameList[0]->count(), 1);
    EXPECT_EQ(order.CustText[2]->text().toStdString(), "Akron");
    order.FavoriteCheck[0]->click();
    EXPECT_EQ(order.nameList[0]->count(), 2);
    WhenModalShows(QStringLiteral("frmAddressDbExt"), [&](QWidget* window) {
        auto* book = static_cast<frmAddressDbExt*>(window);
        EXPECT_EQ(book->DataGrid->rowCount(), 2);
        book->IncludeOption[0]->click();
        ASSERT_EQ(book->DataGrid->rowCount(), 1);
        EXPECT_EQ(book->DataGrid->item(0, 1)->text().toStdString(), "Bob");
        EXPECT_EQ(book->DataGrid->item(0, 0)->text().toStdString(), "Yes");
        book->TabStrip1->setCurrentIndex(1);
        ASSERT_EQ(book->DataGrid->rowCount(), 1);
        EXPECT_EQ(book->DataGrid->item(0, 2)->text().toStdString(), "Stage Rentals");
        book->IncludeOption[1]->click();
        EXPECT_EQ(book->DataGrid->rowCount(), 1);
        book->close();
    });
    order.Command1[2]->click();
}

// The address book: a contact typed into a new row is saved on Yes; a deletion answered No
// leaves the book and the file as they were; the order window's lists follow the book.
TEST_F(OrderWindow, AddressBookEditsAreSavedOrDropped) {
    frmPrintOrder order;
    WhenModalShows(QStringLiteral("frmAddressDbExt"), [&](QWidget* window) {
        auto* book = static_cast<frmAddressDbExt*>(window);
        EXPECT_EQ(book->DataGrid->rowCount(), 2);
        EXPECT_EQ(book->DataGrid->item(0, 1)->text().toStdString(), "Ann");
        book->cmdButton[1]->click();
        const int row = book->DataGrid->rowCount() - 1;
        book->DataGrid->item(row, 2)->setText(QStringLiteral("Cleveland Play House"));
        book->DataGrid->item(row, 1)->setText(QStringLiteral("Eve"));
        SaveTestImage(book->grab().toImage(), "order_address_book");
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        book->cmdButton[0]->click();
    });
    order.Command1[2]->click();
    // The file held three live contacts (the deleted one was never written); the new one is 4.
    ASSERT_EQ(Contacts.UBound(), 4);
    EXPECT_EQ(Contacts(4).Company, "Cleveland Play House");
    EXPECT_EQ(Contacts(4).Type, 0);
    EXPECT_EQ(Contacts(4).Favorite, 1);
    EXPECT_EQ(order.nameList[0]->count(), 3);
    const std::string saved = ReadBytes(ContactsFilePath());
    EXPECT_NE(saved.find("Company=Cleveland Play House"), std::string::npos);
    // The rental companies' tab: delete the one company, then drop the change on closing.
    WhenModalShows(QStringLiteral("frmAddressDbExt"), [&](QWidget* window) {
        auto* book = static_cast<frmAddressDbExt*>(window);
        book->TabStrip1->setCurrentIndex(1);
        ASSERT_EQ(book->DataGrid->item(0, 2)->text().toStdString(), "Stage Rentals");
        book->DataGrid->setCurrentCell(0, 2);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);  // delete it
        book->cmdButton[2]->click();
        EXPECT_EQ(book->RowOfContact(3), -1);
        ui.AnswerMessageBox(vbNo);  // do not save
        book->close();
    });
    order.Command1[2]->click();
    EXPECT_EQ(Contacts(3).Flag, 0);
    EXPECT_EQ(order.nameList[1]->count(), 1);
    order.close();
    // A second order window keeps the book in hand rather than reading the file again.
    Contacts(1).Notes = "not yet saved";
    frmPrintOrder again;
    EXPECT_EQ(Contacts(1).Notes, "not yet saved");
}

// Names typed into the address book in Polish, Czech, Greek and Cyrillic are saved, read again
// by the next run's order window and shown on the order letter for letter.
TEST_F(OrderWindow, NamesOutsideTheCodePageSurviveTheAddressBook) {
    const struct {
        const char* language;
        const char* name;
        const char* company;
        const char* city;
    } people[] = {
        {"Polish", "Łukasz Żółć", "Teatr Wielki", "Łódź"},
        {"Czech", "Jiří Dvořák", "Národní divadlo", "Plzeň"},
        {"Greek", "Γιώργος Παπαδόπουλος", "Εθνικό Θέατρο", "Αθήνα"},
        {"Cyrillic", "Сергей Прокофьев", "Большой театр", "Москва"},
    };
    for (const auto& p : people) {
        SCOPED_TRACE(p.language);
        {
            frmPrintOrder order;
            WhenModalShows(QStringLiteral("frmAddressDbExt"), [&](QWidget* window) {
                auto* book = static_cast<frmAddressDbExt*>(window);
                book->cmdButton[1]->click();
                const int row = book->DataGrid->rowCount() - 1;
                book->DataGrid->item(row, 1)->setText(QString::fromUtf8(p.name));
                book->DataGrid->item(row, 2)->setText(QString::fromUtf8(p.company));
                book->DataGrid->item(row, 5)->setText(QString::fromUtf8(p.city));
                SaveTestImage(book->grab().toImage(),
                              std::string("order_address_book_") + p.language);
                ScriptedUi ui;
                ui.AnswerMessageBox(vbYes);
                book->cmdButton[0]->click();
            });
            order.Command1[2]->click();
        }
        // The next run reads the book from its file.
        Contacts.ReDim(0);
        ContactsLoaded = false;
        frmPrintOrder order;
        int found = -1;
        for (int k = 0; k < order.nameList[0]->count(); ++k)
            if (order.nameList[0]->itemText(k) == QString::fromUtf8(p.company)) found = k;
        ASSERT_GE(found, 0) << "the company is listed as typed";
        order.nameList[0]->setCurrentIndex(found);
        EXPECT_EQ(order.CustText[0]->text().toStdString(), p.company);
        EXPECT_EQ(order.CustText[2]->text().toStdString(), p.city);
        int32_t contact = order.nameList[0]->itemData(found, Qt::UserRole + 1).toInt();
        ASSERT_TRUE(Contacts.InRange(contact));
        EXPECT_EQ(Contacts(contact).Name, p.name);
    }
}

// An order for customers and a rental company named in Polish, Czech, Greek and Cyrillic, read
// from the book's file, prints their names whole.
TEST_F(OrderWindow, AnOrderPrintsNamesOutsideTheCodePageWhole) {
    largedesign::GenerateLargeDesign();
    LibraryDirectory = folder_.string();
    DataFileExtension = "dat";
    Contacts.ReDim(2);
    Contacts(1) = Person(0, "Teatr Wielki – Łódź", "Łukasz Żółć", "Plzeň");
    Contacts(2) = Person(1, "Прокат Света Αθήνα", "Сергей", "Москва");
    ASSERT_TRUE(SaveContacts().ok);
    Contacts.ReDim(0);
    ContactsLoaded = false;
    frmPrintOrder order;
    ASSERT_EQ(order.nameList[0]->count(), 1);
    EXPECT_EQ(order.CustText[0]->text().toStdString(), "Teatr Wielki – Łódź");
    EXPECT_EQ(order.RenterText[0]->text().toStdString(), "Прокат Света Αθήνα");
    order.Command1[0]->click();
    order.Command1[0]->click();
    ASSERT_TRUE(order.CheckListBuilt());
    const QString pdf = QString::fromStdString((folder_ / "names.pdf").string());
    const std::string text = PrintedOrderText(order, pdf);
    ASSERT_FALSE(text.empty());
    for (const char* name : {"Teatr Wielki – Łódź", "Plzeň", "Прокат Света Αθήνα", "Москва"})
        EXPECT_NE(text.find(name), std::string::npos) << name << "\nin\n" << text.substr(0, 800);
    EXPECT_EQ(text.find("?"), std::string::npos) << text.substr(0, 800);
    const QString prefix = QString::fromStdString((folder_ / "names").string());
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                 QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                 QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefix}),
              0);
    const QImage page(prefix + ".png");
    ASSERT_FALSE(page.isNull());
    SaveTestImage(page, "order_printed_names_outside_the_code_page");
    order.PrintCancel->click();
}

// Every field of a contact, named, so that two contacts that differ show where.
std::string ContactFields(const Contact& c) {
    const std::pair<const char*, const std::string*> texts[] = {
        {"Name", &c.Name},         {"Company", &c.Company}, {"Address1", &c.Address1},
        {"Address2", &c.Address2}, {"City", &c.City},       {"State", &c.State},
        {"Zip", &c.Zip},           {"Country", &c.Country}, {"Phone", &c.Phone},
        {"Fax", &c.Fax},           {"Mobile", &c.Mobile},   {"Email", &c.Email},
        {"Notes", &c.Notes}};
    std::string out = "Flag=" + std::to_string(c.Flag) + " Type=" + std::to_string(c.Type) +
                      " Favorite=" + std::to_string(c.Favorite);
    for (const auto& [key, value] : texts) out += std::string(" ") + key + "=[" + *value + "]";
    return out;
}

// A book whose lines end partly in LF, partly in CR LF (edited on another system) opens whole
// in the order window: its end line is seen where it stands after a lone line feed, each
// field's key line after a lone line feed is a field of its own, and a line feed inside a value
// (which the program writes so) stays in it.
TEST_F(OrderWindow, ABookWithMixedLineEndsOpensWholeAndSaysNothing) {
    const std::string path = ContactsFilePath();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << "// Created by Darvello 10\r\n\r\n"
           "<CONTACT>\r\n    Type=0\n    Name=Ann\n    Company=Ohio Playhouse\n"
           "    City=Dayton\r\n    Notes=Dock at rear\nCall first\r\n</CONTACT>\r\n"
           "<CONTACT>\n    Type=1\n    Favorite=1\n    Company=Stage Rentals\n"
           "    Phone=555-0100\n</CONTACT>\n\n// END OF DATA\n";
    ScriptedUi ui;
    frmPrintOrder order;
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    EXPECT_EQ(order.nameList[0]->count(), 1);
    EXPECT_EQ(order.nameList[1]->count(), 1);
    Contact ann;
    ann.Name = "Ann";
    ann.Company = "Ohio Playhouse";
    ann.City = "Dayton";
    ann.Notes = "Dock at rear\nCall first";
    Contact rentals;
    rentals.Type = 1;
    rentals.Favorite = 1;
    rentals.Company = "Stage Rentals";
    rentals.Phone = "555-0100";
    ASSERT_EQ(Contacts.UBound(), 2);
    EXPECT_EQ(ContactFields(Contacts(1)), ContactFields(ann));
    EXPECT_EQ(ContactFields(Contacts(2)), ContactFields(rentals));
}

// A book cut inside a contact keeps what was read up to the cut: the customer before it and the
// cut customer with the fields read before the cut, shown in the Customer list and chosen there
// with the keys; the message names the contact cut off.
TEST_F(OrderWindow, ABookCutInsideAContactKeepsTheContactsReadUpToTheCut) {
    const std::string path = ContactsFilePath();
    std::string bytes = ReadBytes(path);
    // The second contact (Bob) opens on line 24 (three header lines, then 19 lines a contact);
    // the cut falls after his city.
    bytes.resize(bytes.find("State=", bytes.find("Name=Bob")));
    WriteBytes(path, bytes);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    frmPrintOrder order;
    order.show();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "The address book \"" + path +
                  "\" is cut short inside the contact \"Ohio Playhouse\" that starts on line 24: "
                  "the rest of that contact and any contacts written after it are lost. The 1 "
                  "contact before it was read. That contact was kept with the fields read before "
                  "the cut: check it in the address book. The file will be kept as \"" +
                  path + ".damaged\" when the book is saved.");
    ASSERT_EQ(order.nameList[0]->count(), 2);
    EXPECT_EQ(order.nameList[0]->itemText(1).toStdString(), "Ohio Playhouse (Bob)");
    EXPECT_EQ(order.nameList[1]->count(), 0);
    order.nameList[0]->setFocus();
    QTest::keyClick(order.nameList[0], Qt::Key_Down);
    EXPECT_EQ(order.nameList[0]->currentIndex(), 1);
    EXPECT_EQ(order.CustText[2]->text().toStdString(), "Akron");
    ASSERT_EQ(Contacts.UBound(), 2);
    EXPECT_EQ(Contacts(2).Address1, "1 Bob St");
    EXPECT_EQ(Contacts(2).State, "");
    EXPECT_EQ(Exchange().DamagedContactsFile, path);
    SaveTestImage(order.grab().toImage(), "order_window_book_cut_inside_a_contact");
}

// A book saved by the program and then given LF line ends (another system's editor) has lost the
// line break inside a value: the order window says which line of which contact it could not
// read, as an editor numbers the file, and works with the whole book.
TEST_F(OrderWindow, ABookThatLostAValuesLineBreakSaysWhichLineItPassedOver) {
    Contacts.ReDim(3);
    Contacts(1) = Person(0, "Ohio Playhouse", "Ann", "Dayton");
    Contacts(1).Notes = "Dock at rear\nCall first";
    Contacts(2) = Person(0, "Ohio Playhouse", "Bob", "Akron");
    Contacts(3) = Person(1, "Stage Rentals", "Cy", "Columbus");
    Contacts(3).Address2 = "Building B\nsecond line";
    ASSERT_TRUE(SaveContacts().ok);
    Contacts.ReDim(0);
    const std::string path = ContactsFilePath();
    std::string bytes = ReadBytes(path);
    for (size_t at; (at = bytes.find("\r\n")) != std::string::npos;) bytes.erase(at, 1);
    WriteBytes(path, bytes);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    frmPrintOrder order;
    ASSERT_EQ(ui.Prompts().size(), 1u);
    // Three header lines and 19 lines a contact, one more for Ann's note of two lines, whose
    // second line is lost too: the third contact opens on line 44, and its Address2 is its sixth
    // key line.
    EXPECT_NE(ui.Prompts()[0].text.find(path), std::string::npos) << ui.PromptLog();
    EXPECT_NE(ui.Prompts()[0].text.find(
                  "which were not read: line 21 (\"Call first\") of the contact \"Ohio "
                  "Playhouse\" that starts on line 5 and line 51 (\"second line\") of the "
                  "contact \"Stage Rentals\" that starts on line 44."),
              std::string::npos)
        << ui.PromptLog();
    EXPECT_EQ(order.nameList[0]->count(), 2);
    EXPECT_EQ(order.nameList[1]->count(), 1);
    ASSERT_EQ(Contacts.UBound(), 3);
    EXPECT_EQ(Contacts(3).Address2, "Building B");
    EXPECT_EQ(Contacts(3).City, "Columbus");
}

// A book cut inside a contact names the line an editor shows the contact's start on: a note of
// two lines before it (kept with a lone LF) is two lines.
TEST_F(OrderWindow, ABookCutInsideAContactNamesTheLineAnEditorShows) {
    Contacts.ReDim(3);
    Contacts(1) = Person(0, "Ohio Playhouse", "Ann", "Dayton");
    Contacts(1).Notes = "Dock at rear\nCall first";
    Contacts(2) = Person(0, "Ohio Playhouse", "Bob", "Akron");
    Contacts(2).Notes = "Side door\r\nRing twice";
    Contacts(3) = Person(1, "Stage Rentals", "Cy", "Columbus");
    ASSERT_TRUE(SaveContacts().ok);
    Contacts.ReDim(0);
    const std::string path = ContactsFilePath();
    std::string bytes = ReadBytes(path);
    bytes.resize(bytes.find("Company=Stage Rentals"));
    WriteBytes(path, bytes);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    frmPrintOrder order;
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find("\"" + path +
                                        "\" is cut short inside the contact \"Cy\" that starts "
                                        "on line 45: "),
              std::string::npos)
        << ui.PromptLog();
    EXPECT_EQ(order.nameList[0]->count(), 2);
    EXPECT_EQ(order.nameList[1]->count(), 1);
}

// The order window tells the user of a book cut short and works with the contacts before the
// cut.
TEST_F(OrderWindow, ABookCutShortIsReportedWhenTheOrderOpens) {
    const std::string path = ContactsFilePath();
    std::string bytes = ReadBytes(path);
    bytes.resize(bytes.find("<CONTACT>", bytes.find("Company=Ohio Playhouse")));
    WriteBytes(path, bytes);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    frmPrintOrder order;
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find(path), std::string::npos) << ui.PromptLog();
    EXPECT_NE(ui.Prompts()[0].text.find("cut short"), std::string::npos) << ui.PromptLog();
    EXPECT_NE(ui.Prompts()[0].text.find("The 1 contact"), std::string::npos) << ui.PromptLog();
    EXPECT_EQ(order.nameList[0]->count(), 1);
    EXPECT_EQ(order.nameList[1]->count(), 0);
}

}  // namespace
