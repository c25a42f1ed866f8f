// The Lightwright importer reached from the drawing window's File menu: a paperwork file of
// 300 units imported into the shipped template, the window's three tabs and the plot after.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/vbstrings.h"
#include "cad/windows/cad_window_fixture.h"
#include "interchange/exchangeimport.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "storage/symbolfile.h"
#include "testing/modal_dialogs.h"
#include "testing/test_images.h"
#include "testing/widget_input.h"
#include "ui/interchange/frmDataImport.h"
#include "ui/interchange/frmSaveInventory.h"
#include "ui/qt/picturebox.h"
#include "ui/storage/frmFileSaveAs.h"

namespace {

using cadwindowtest::CadWindowTest;
namespace fs = std::filesystem;

const std::string kStarter = DARVELLO_STARTER_DIR;

// A paperwork export of 300 units on ten positions, two instrument types.
std::string PaperworkFile(const fs::path& folder) {
    std::string text = "Channel,Unit#,Position,Instrument Type,Dimmer,Circuit#,Color,Wattage\r\n";
    const char* positions[] = {"1st Electric", "2nd Electric", "3rd Electric", "4th Electric",
                               "5th Electric", "6th Electric", "1st Cove",     "2nd Cove",
                               "Box Boom L",   "Box Boom R"};
    int channel = 1;
    for (int p = 0; p < 10; ++p)
        for (int u = 30; u >= 1; --u, ++channel)
            text += std::to_string(channel) + "," + std::to_string(u) + "," + positions[p] + "," +
                    (u % 3 == 0 ? "Fresnel 6in" : "Source 4 26") + "," + std::to_string(channel) +
                    ",C" + std::to_string(channel) + ",R" + std::to_string(u % 60) + ",575\r\n";
    const std::string path = (folder / "plot.csv").string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A paperwork file of `types` units on the 1st Electric, each of its own instrument type ("Type
// A", "Type B", ...).
std::string PaperworkFileOfTypes(const fs::path& folder, int types) {
    std::string text = "Unit#,Position,Instrument Type\r\n";
    for (int u = 1; u <= types; ++u)
        text +=
            std::to_string(u) + ",1st Electric,Type " + std::string(1, char('A' + u - 1)) + "\r\n";
    const std::string path = (folder / (std::to_string(types) + " types.csv")).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Runs `drive` on the importer once the menu command has shown it.
void WhenImporterShows(const std::function<void(frmDataImport&)>& drive, bool& seen) {
    QTimer::singleShot(0, [drive, &seen] {
        auto* w = qobject_cast<frmDataImport*>(QApplication::activeModalWidget());
        if (!w) return;
        seen = true;
        drive(*w);
        if (w->isVisible()) w->done(QDialog::Rejected);
    });
}

// The same with the importer shown and active first, as the user has it when it opens, so that
// keys and clicks reach it.
void WhenImporterShowsActive(const std::function<void(frmDataImport&)>& drive, bool& seen) {
    WhenImporterShows(
        [drive](frmDataImport& w) {
            w.show();
            w.activateWindow();
            // The offscreen platform tells the window it is exposed before it is active.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            ASSERT_TRUE(QTest::qWaitFor([&w] { return w.isActiveWindow(); }));
            drive(w);
        },
        seen);
}

// The paperwork import of the drawing window's File menu, answered in `ui`: `file` picked in
// its file dialog ("" cancels it) and the `oks` messages after it answered OK.
void ImportPaperworkThroughTheMenu(frmCAD* cad, ScriptedUi& ui, const std::string& file,
                                   size_t oks = 0) {
    ui.AnswerOpenDialog(file);
    for (size_t i = 0; i < oks; ++i) ui.AnswerMessageBox(vbOK);
    cad->Item("mnuFileExportLightWright", 0)->trigger();
    QApplication::processEvents();
}

// The message the paperwork import of the drawing window's File menu gives of a file it refuses:
// the importer opens empty, and Select All adds nothing. Empty when the importer did not show
// or the message is not the one after the file dialog.
std::string RefusedPaperworkMessage(frmCAD* cad, const std::string& path) {
    bool seen = false;
    WhenImporterShows(
        [&](frmDataImport& w) {
            EXPECT_TRUE(w.Import().Records().empty());
            w.Command1->click();
        },
        seen);
    ScriptedUi ui;
    ImportPaperworkThroughTheMenu(cad, ui, path, 1);
    EXPECT_TRUE(seen);
    if (ui.Prompts().size() != 2u) {
        ADD_FAILURE() << ui.PromptLog();
        return {};
    }
    return ui.Prompts()[1].text;
}

// A shipped template (`name` in the starter's templates) with the starter's symbols, opened
// by `open` (the fixture's File > Open); null when either does not open.
template <class Open>
frmCAD* ShippedTemplate(const std::string& name, Open open) {
    if (OpenSymbolFile(0, 0, kStarter + "/Library/mySystemSymbols.gph") != 0) return nullptr;
    return open(kStarter + "/Files/Templates/" + name);
}

int32_t TypeIndexByModelPart(const std::string& part) {
    for (int32_t t = 1; t <= FixtureTypes.UBound(); ++t)
        if (FixtureTypes(t).Flag == 0 && FixtureTypes(t).Model.find(part) != std::string::npos)
            return t;
    return 0;
}

TEST_F(CadWindowTest, PaperworkImportOf300UnitsThroughTheFileMenu) {
    frmCAD* cad = ShippedTemplate("default.ovd",
                                  [this](const std::string& path) { return OpenDesign(path); });
    ASSERT_NE(cad, nullptr);
    const std::string file = PaperworkFile(folder);
    const int32_t fresnel = TypeIndexByModelPart("Fresnel");
    ASSERT_GT(fresnel, 0);
    const int16_t current = CurrentFixtureType;
    const int32_t positionsBefore = LightingPositions.UBound();
    const int32_t unitsBefore = Instruments.IsCreated() ? Instruments.UBound() : 0;

    bool seen = false;
    WhenImporterShows(
        [&](frmDataImport& w) {
            w.show();
            QApplication::processEvents();
            EXPECT_EQ(w.cmdButton[1]->text(), "Next >");
            // Tab 1: the records, stepped through.
            EXPECT_EQ(w.Import().DataRecordCount(), 300);
            EXPECT_EQ(w.DataGrid->item(3, 0)->text(), "Position");
            EXPECT_EQ(w.DataGrid->item(2, 1)->text(), "1") << "sorted: unit 1 first";
            w.cmdButton[5]->click();
            EXPECT_EQ(w.lblRecord->text(), "Record: 300");
            w.cmdButton[2]->click();
            EXPECT_EQ(w.DataGrid->item(1, 1)->text(), "Channel") << "record 0 is the header";
            w.cmdButton[4]->click();
            SaveTestImage(w.grab().toImage(), "dataimport_tab1_records");

            // Tab 2: the Fresnels take the shipped Fresnel: picked in the tree, clicked in.
            w.TabStrip1->setCurrentIndex(1);
            QApplication::processEvents();
            ASSERT_EQ(w.DataGrid->rowCount(), 3);
            int fresnelRow = w.DataGrid->item(1, 0)->text() == "Fresnel 6in" ? 1 : 2;
            QTreeWidgetItem* node = nullptr;
            for (QTreeWidgetItemIterator it(w.InvTree); *it; ++it)
                if ((*it)->text(0).contains(QString::fromStdString(FixtureTypes(fresnel).Model)))
                    node = *it;
            ASSERT_NE(node, nullptr);
            // Cancel drops a choice made; the window stays open.
            Q_EMIT w.InvTree->itemClicked(node, 0);
            Q_EMIT w.DataGrid->cellClicked(3 - fresnelRow, 1);
            EXPECT_FALSE(w.DataGrid->item(3 - fresnelRow, 1)->text().isEmpty());
            w.cmdButton[0]->click();
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.DataGrid->item(3 - fresnelRow, 1)->text(), "");
            EXPECT_EQ(w.Import().TypeChoices()[static_cast<size_t>(2 - fresnelRow)].FixtureType, 0);
            // A category node chooses nothing: the Fresnel picked before stays the choice.
            Q_EMIT w.InvTree->itemClicked(node, 0);
            Q_EMIT w.InvTree->itemClicked(w.InvTree->topLevelItem(0), 0);
            Q_EMIT w.DataGrid->cellClicked(fresnelRow, 1);
            EXPECT_EQ(w.DataGrid->item(fresnelRow, 1)->text().toStdString(),
                      FixtureTypes(fresnel).Model);
            SaveTestImage(w.grab().toImage(), "dataimport_tab2_types");

            // Tab 3: the positions; a spacing and a length typed in the boxes hold for every
            // pipe: 30 units 20 in. apart on pipes of 52 ft.
            w.TabStrip1->setCurrentIndex(2);
            QApplication::processEvents();
            EXPECT_EQ(w.cmdButton[1]->text(), "Finish");
            ASSERT_EQ(w.DataGrid->rowCount(), 11);
            w.txtSpacing->setText("20");
            Q_EMIT w.txtSpacing->editingFinished();
            w.txtLength->setText("52");
            Q_EMIT w.txtLength->editingFinished();
            EXPECT_EQ(w.DataGrid->item(1, 3)->text(), "20");
            EXPECT_EQ(w.DataGrid->item(10, 1)->text(), "52");
            // The cells show what the boxes set: a key typed on one opens no editor.
            w.DataGrid->setFocus();
            w.DataGrid->setCurrentCell(3, 2);
            QTest::keyClicks(w.DataGrid, "4a5.5");
            QTest::keyClick(w.DataGrid, Qt::Key_Return);
            EXPECT_EQ(w.DataGrid->item(3, 2)->text(), "16");
            for (QLineEdit* box : w.DataGrid->findChildren<QLineEdit*>())
                EXPECT_FALSE(box->isVisible()) << "an editor opened on the positions' grid";
            SaveTestImage(w.grab().toImage(), "dataimport_tab3_positions");
            w.Command1->click();
            w.Command1->click();      // the second press adds nothing
            w.cmdButton[1]->click();  // Finish
        },
        seen);
    {
        ScriptedUi ui;
        // OK to what the import added, then to "already in the plot".
        ImportPaperworkThroughTheMenu(cad, ui, file, 2);
        ASSERT_TRUE(seen);
        ASSERT_EQ(ui.Prompts().size(), 3u);
        EXPECT_EQ(ui.Prompts()[0].dialog.title, "Open Lighting Plot File");
        EXPECT_EQ(ui.Prompts()[1].text,
                  "300 units were added on 10 positions; no rows were refused.");
    }
    EXPECT_EQ(LightingPositions.UBound(), positionsBefore + 10);
    for (int32_t p = positionsBefore + 1; p <= LightingPositions.UBound(); ++p) {
        EXPECT_FLOAT_EQ(LightingPositions(p).Length, 52);
        EXPECT_FLOAT_EQ(LightingPositions(p).TrimL, 16);
    }
    ASSERT_EQ(Instruments.UBound(), unitsBefore + 300);
    EXPECT_EQ(CurrentFixtureType, current);
    int fresnels = 0;
    for (int32_t i = unitsBefore + 1; i <= Instruments.UBound(); ++i) {
        EXPECT_EQ(Instruments(i).HolderNumber, positionsBefore + 1 + (i - unitsBefore - 1) / 30);
        if (Instruments(i).Type.ToLong() == fresnel) ++fresnels;
    }
    // The Fresnel rows chose it, and the other row, left without a choice, takes the fixture
    // type picked last in the tree: the Fresnel too.
    EXPECT_EQ(fresnels, 300);
    EXPECT_EQ(DesignModified, -1);
    cad->Item("mnuViewZoomLevel", 3)->trigger();  // 50%: the whole import on its sheet
    QApplication::processEvents();
    SaveTestImage(frame->grab().toImage(), "dataimport_plot_300_units");
    // 200% on the right end of the first pipes: their names, the units and their labels.
    const LightingPosition& first = LightingPositions(positionsBefore + 1);
    cad->Item("mnuViewZoomLevel", 7)->trigger();
    cad->CenterPlan(first.LabelX - 60, first.Y + 96);
    QApplication::processEvents();
    SaveTestImage(cad->PlotPicture->surface().Image(), "dataimport_plot_first_pipes");
}

// The keys as the window routes them: pressed and let go on the widget that has the focus
// at each of the two moments.
void PressAndLetGo(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyPress(at, key, modifiers);
    at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyRelease(at, key, modifiers);
}

void TypeCharacters(const std::string& text) {
    for (const char c : text) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        QTest::keyPress(at, c);
        at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        QTest::keyRelease(at, c);
    }
}

// The number of a fixture type typed in the second column of the instrument types: the editor
// opens on Enter (pointer over that column), a blank or a character, takes digits only, and
// Up, Down and Enter let go make the number the row's choice, as a pick in the tree does,
// move the row and put the editor over the current cell with its text selected. The units of
// the file then take the types typed.
TEST_F(CadWindowTest, PaperworkTypesTakeAFixtureTypeNumberTypedInTheirCell) {
    frmCAD* cad = ShippedTemplate("default.ovd",
                                  [this](const std::string& path) { return OpenDesign(path); });
    ASSERT_NE(cad, nullptr);
    const std::string file = PaperworkFile(folder);
    const int32_t fresnel = TypeIndexByModelPart("Fresnel");
    int32_t ellipsoidal = 0;  // the last one: a number of two digits
    for (int32_t t = 1; t <= FixtureTypes.UBound(); ++t)
        if (FixtureTypes(t).Flag == 0 &&
            FixtureTypes(t).Model.find("Ellipsoidal") != std::string::npos)
            ellipsoidal = t;
    const int32_t par = TypeIndexByModelPart("PAR");
    ASSERT_GT(fresnel, 0);
    ASSERT_GT(ellipsoidal, 9);
    ASSERT_GT(par, 0);
    ASSERT_TRUE(fresnel != ellipsoidal && ellipsoidal != par && par != fresnel);
    const int32_t unitsBefore = Instruments.IsCreated() ? Instruments.UBound() : 0;
    auto model = [](int32_t t) { return QString::fromStdString(vb::Trim(FixtureTypes(t).Model)); };

    bool seen = false;
    int fresnelRow = 0;
    WhenImporterShowsActive(
        [&](frmDataImport& w) {
            w.TabStrip1->setCurrentIndex(1);
            QApplication::processEvents();
            ASSERT_EQ(w.DataGrid->rowCount(), 3);
            fresnelRow = w.DataGrid->item(1, 0)->text() == "Fresnel 6in" ? 1 : 2;
            // The type each row is to take: the Fresnels the Fresnel, the others an
            // ellipsoidal.
            auto typeFor = [&](int row) { return row == fresnelRow ? fresnel : ellipsoidal; };
            auto choice = [&](int row) {
                return w.Import().TypeChoices()[static_cast<size_t>(row - 1)].FixtureType;
            };
            auto pointAt = [&](int row, int column) {
                const QRect cell = w.DataGrid->visualItemRect(w.DataGrid->item(row, column));
                QCursor::setPos(w.DataGrid->viewport()->mapToGlobal(cell.center()));
            };
            // The editor over the current cell of the second column, showing its text, all of
            // it selected, with the focus back on the grid.
            auto editorRestsOn = [&](int row, const QString& text) {
                EXPECT_EQ(w.DataGrid->currentRow(), row);
                EXPECT_TRUE(w.EditText->isVisible());
                EXPECT_EQ(w.EditText->geometry(),
                          w.DataGrid->visualItemRect(w.DataGrid->item(row, 1)));
                EXPECT_EQ(w.EditText->text(), text);
                EXPECT_EQ(w.EditText->selectedText(), text) << "all of it selected";
                EXPECT_EQ(QApplication::focusWidget(), w.DataGrid);
            };

            // Row 2 picked with the mouse: a PAR from the tree, clicked into its second column.
            QTreeWidgetItem* node = nullptr;
            for (QTreeWidgetItemIterator it(w.InvTree); *it; ++it)
                if ((*it)->text(0).contains(model(par))) node = *it;
            ASSERT_NE(node, nullptr);
            Q_EMIT w.InvTree->itemClicked(node, 0);
            Q_EMIT w.DataGrid->cellClicked(2, 1);
            ASSERT_EQ(choice(2), par);

            // Enter with the pointer over the first column, and a digit on the first column,
            // open nothing; neither presses Next.
            w.DataGrid->setFocus();
            w.DataGrid->setCurrentCell(1, 1);
            pointAt(1, 0);
            PressAndLetGo(Qt::Key_Return);
            EXPECT_FALSE(w.EditText->isVisible()) << "Enter with the pointer off the column";
            w.DataGrid->setCurrentCell(1, 0);
            pointAt(1, 1);
            TypeCharacters("5");
            EXPECT_FALSE(w.EditText->isVisible()) << "a digit on the first column";
            EXPECT_EQ(w.TabStrip1->currentIndex(), 1);
            // Enter with the pointer over the second column opens the editor on the cell.
            w.DataGrid->setCurrentCell(1, 1);
            QTest::keyPress(w.DataGrid, Qt::Key_Return);
            EXPECT_TRUE(w.EditText->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), w.EditText);
            QTest::keyRelease(w.EditText, Qt::Key_Return);
            editorRestsOn(1, QString());
            EXPECT_EQ(choice(1), 0) << "nothing typed, nothing chosen";

            // Typed on row 1: the editor opens over the cell with the first digit and drops
            // every character that is no digit.
            w.DataGrid->setCurrentCell(1, 1);
            std::string typed;
            for (const char digit : std::to_string(typeFor(1))) typed += {digit, 'a', '.', ' '};
            TypeCharacters(typed);
            EXPECT_TRUE(w.EditText->isVisible());
            EXPECT_EQ(w.EditText->geometry(), w.DataGrid->visualItemRect(w.DataGrid->item(1, 1)));
            EXPECT_EQ(w.EditText->text(), QString::number(typeFor(1)));
            EXPECT_EQ(QApplication::focusWidget(), w.EditText);
            SaveTestImage(w.grab().toImage(), "dataimport_type_number_typed");
            // A Down or Enter that another window took, let go in the editor, takes nothing
            // and moves nowhere.
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return}) {
                SCOPED_TRACE(key);
                LetGoOfAKeyPressedElsewhere(*w.EditText, key);
                ASSERT_EQ(QApplication::focusWidget(), w.EditText);
                EXPECT_EQ(w.DataGrid->currentRow(), 1);
                EXPECT_EQ(choice(1), 0);
                EXPECT_EQ(w.EditText->text(), QString::number(typeFor(1)));
            }
            // Down: the number is row 1's choice, and the editor moves to row 2.
            PressAndLetGo(Qt::Key_Down);
            EXPECT_EQ(choice(1), typeFor(1));
            EXPECT_EQ(w.DataGrid->item(1, 1)->text(), model(typeFor(1)));
            editorRestsOn(2, model(par));

            // A blank opens the editor with the cell's text selected; a number that names no
            // fixture type is refused on Enter, and the row keeps its choice.
            TypeCharacters(" ");
            EXPECT_EQ(QApplication::focusWidget(), w.EditText);
            EXPECT_EQ(w.EditText->selectedText(), model(par));
            TypeCharacters("9999");
            PressAndLetGo(Qt::Key_Return);
            EXPECT_EQ(choice(2), par);
            editorRestsOn(2, model(par));

            // Up with Shift does nothing; Up alone takes the number and moves to row 1.
            TypeCharacters(std::to_string(typeFor(2)));
            PressAndLetGo(Qt::Key_Up, Qt::ShiftModifier);
            EXPECT_EQ(choice(2), par) << "Shift+Up";
            EXPECT_EQ(w.DataGrid->currentRow(), 2);
            PressAndLetGo(Qt::Key_Up);
            EXPECT_EQ(choice(2), typeFor(2));
            EXPECT_EQ(w.DataGrid->item(2, 1)->text(), model(typeFor(2)));
            editorRestsOn(1, model(typeFor(1)));
            // Enter over the column opens it again, and stays; Up on the first row stays there.
            PressAndLetGo(Qt::Key_Return);
            editorRestsOn(1, model(typeFor(1)));
            TypeCharacters(std::to_string(typeFor(1)));
            EXPECT_EQ(QApplication::focusWidget(), w.EditText);
            PressAndLetGo(Qt::Key_Up);
            EXPECT_EQ(choice(1), typeFor(1));
            editorRestsOn(1, model(typeFor(1)));

            // Another tab hides the editor, and its keys open none.
            w.TabStrip1->setCurrentIndex(0);
            EXPECT_FALSE(w.EditText->isVisible());
            w.DataGrid->setFocus();
            w.DataGrid->setCurrentCell(2, 1);
            TypeCharacters("4");
            EXPECT_FALSE(w.EditText->isVisible());
            w.TabStrip1->setCurrentIndex(2);
            w.Command1->click();
        },
        seen);
    {
        ScriptedUi ui;
        // OK to 9999 naming no fixture type, then to what the import added.
        ImportPaperworkThroughTheMenu(cad, ui, file, 2);
        ASSERT_TRUE(seen);
        ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text,
                  "The inventory has no fixture type number 9999 (its fixture types are "
                  "numbered 1 to " +
                      std::to_string(FixtureTypes.UBound()) +
                      "). Type the number of one of its fixture types, or pick one in the tree "
                      "and click the row's second column; the row keeps its choice.");
    }
    ASSERT_EQ(Instruments.UBound(), unitsBefore + 300);
    int fresnels = 0, ellipsoidals = 0;
    for (int32_t i = unitsBefore + 1; i <= Instruments.UBound(); ++i) {
        fresnels += Instruments(i).Type.ToLong() == fresnel;
        ellipsoidals += Instruments(i).Type.ToLong() == ellipsoidal;
    }
    EXPECT_EQ(fresnels, 100);
    EXPECT_EQ(ellipsoidals, 200);
}

// A left-button click at the middle of a tree item, as the user makes it.
void ClickTreeItem(QTreeWidget* tree, QTreeWidgetItem* item) {
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

QTreeWidgetItem* TreeItemOfModel(QTreeWidget* tree, const std::string& model) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->childCount() == 0 && (*it)->text(0).contains(QString::fromStdString(model)))
            return *it;
    return nullptr;
}

// The first record's box on the first tab: left clear, the header record hangs on the position
// its position text names; checked, it is left out. A fixture type clicked in the tree is the
// type the units of the rows without a choice get, while a row given a type keeps it; closing
// the window gives the design back its current fixture type. All with the mouse, as a user
// does it.
TEST_F(CadWindowTest, PaperworkHeaderRecordAndTheTypePickedInTheTreeReachThePlacedUnits) {
    frmCAD* cad = ShippedTemplate("default.ovd",
                                  [this](const std::string& path) { return OpenDesign(path); });
    ASSERT_NE(cad, nullptr);
    const int32_t fresnel = TypeIndexByModelPart("Fresnel");
    const int32_t par = TypeIndexByModelPart("PAR");
    ASSERT_GT(fresnel, 0);
    ASSERT_GT(par, 0);
    const int16_t current = CurrentFixtureType;
    ASSERT_NE(current, fresnel);
    ASSERT_NE(current, par);
    // A data record on a position named as the header's column: the header record names it too.
    const std::string file = (folder / "header.csv").string();
    std::ofstream(file, std::ios::binary) << "Channel,Unit#,Position,Instrument Type\r\n"
                                             "1,1,Position,Mystery Spot\r\n"
                                             "2,2,1st Electric,Source 4 26\r\n";
    using Placed = std::vector<std::pair<std::string, int32_t>>;  // unit number, fixture type
    const struct {
        const char* name;
        int boxClicks;
        Placed units;  // by position ("1st Electric", then "Position"), then in record order
    } cases[] = {
        {"box left clear", 0, {{"2", par}, {"Unit#", fresnel}, {"1", fresnel}}},
        {"box checked", 1, {{"2", par}, {"1", fresnel}}},
        {"box checked and cleared again", 2, {{"2", par}, {"Unit#", fresnel}, {"1", fresnel}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t unitsBefore = Instruments.IsCreated() ? Instruments.UBound() : 0;
        bool seen = false;
        bool skipShown = false;
        int16_t typeWhileOpen = 0;
        WhenImporterShowsActive(
            [&](frmDataImport& w) {
                QCheckBox* box = nullptr;
                for (QCheckBox* b : w.frameOptions[0]->findChildren<QCheckBox*>())
                    if (b->text() == "Do not import first record") box = b;
                ASSERT_NE(box, nullptr) << "the first tab's check box";
                ASSERT_TRUE(box->isVisible());
                EXPECT_FALSE(box->isChecked());
                // On its square, where a user clicks it (the box is wider than its text).
                QStyleOptionButton option;
                option.initFrom(box);
                const QRect square =
                    box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
                for (int k = 0; k < c.boxClicks; ++k)
                    QTest::mouseClick(box, Qt::LeftButton, {}, square.center());
                skipShown = box->isChecked();
                SaveTestImage(w.grab().toImage(), "dataimport_first_record_box");

                QTest::mouseClick(w.TabStrip1, Qt::LeftButton, {},
                                  w.TabStrip1->tabRect(1).center());
                ASSERT_EQ(w.TabStrip1->currentIndex(), 1);
                ASSERT_EQ(w.DataGrid->rowCount(), 3);
                const int sourceRow = w.DataGrid->item(1, 0)->text() == "Source 4 26" ? 1 : 2;
                // The Source 4 row takes the PAR: picked in the tree, clicked into its row.
                QTreeWidgetItem* parNode = TreeItemOfModel(w.InvTree, FixtureTypes(par).Model);
                QTreeWidgetItem* fresnelNode =
                    TreeItemOfModel(w.InvTree, FixtureTypes(fresnel).Model);
                ASSERT_NE(parNode, nullptr);
                ASSERT_NE(fresnelNode, nullptr);
                ClickTreeItem(w.InvTree, parNode);
                const QRect cell = w.DataGrid->visualItemRect(w.DataGrid->item(sourceRow, 1));
                QTest::mouseClick(w.DataGrid->viewport(), Qt::LeftButton, {}, cell.center());
                EXPECT_EQ(w.DataGrid->item(sourceRow, 1)->text().toStdString(),
                          vb::Trim(FixtureTypes(par).Model));
                // The Fresnel picked last, clicked into no row: the rows without a choice.
                ClickTreeItem(w.InvTree, fresnelNode);
                typeWhileOpen = CurrentFixtureType;
                SaveTestImage(w.grab().toImage(), "dataimport_type_picked_in_tree");

                QTest::mouseClick(w.TabStrip1, Qt::LeftButton, {},
                                  w.TabStrip1->tabRect(2).center());
                ASSERT_TRUE(w.Command1->isVisible());
                QTest::mouseClick(w.Command1, Qt::LeftButton);
            },
            seen);
        ScriptedUi ui;
        // OK to what the import added.
        ImportPaperworkThroughTheMenu(cad, ui, file, 1);
        ASSERT_TRUE(seen);
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        EXPECT_EQ(skipShown, c.boxClicks % 2 == 1);
        EXPECT_EQ(typeWhileOpen, fresnel) << "the tree's pick is the current fixture type";
        EXPECT_EQ(CurrentFixtureType, current) << "given back at the close";
        Placed units;
        for (int32_t i = unitsBefore + 1; i <= Instruments.UBound(); ++i)
            units.emplace_back(Instruments(i).Number, Instruments(i).Type.ToLong());
        EXPECT_EQ(units, c.units);
    }
}

// Sends a key as the window system does: to the window, which hands it to its focus widget of
// the moment.
void SendSystemKey(QWidget& window, QEvent::Type type, Qt::Key key, bool autoRepeat,
                   const QString& text = {}) {
    qt_handleKeyEvent(window.windowHandle(), type, key, Qt::NoModifier, text, autoRepeat);
    QApplication::processEvents();
}

void TypeSystemKeys(QWidget& window, const std::string& digits) {
    for (const char c : digits) {
        const auto key = static_cast<Qt::Key>(Qt::Key_0 + (c - '0'));
        SendSystemKey(window, QEvent::KeyPress, key, false, QString(QChar(c)));
        SendSystemKey(window, QEvent::KeyRelease, key, false, QString(QChar(c)));
    }
}

// Down held in the type editor, as the keyboard's auto-repeat sends it, acts once, when the key
// is let go: the typed number is the row's choice and the editor moves one row down and stays
// over the current cell, as after a single press. An X server repeats a held key as pairs of
// release and press marked as repeats; other systems repeat the press alone.
TEST_F(CadWindowTest, PaperworkTypeEditorMovesOneRowForADownKeyHeld) {
    frmCAD* cad = ShippedTemplate("default.ovd",
                                  [this](const std::string& path) { return OpenDesign(path); });
    ASSERT_NE(cad, nullptr);
    const int32_t fresnel = TypeIndexByModelPart("Fresnel");
    ASSERT_GT(fresnel, 0);
    const std::string file = PaperworkFileOfTypes(folder, 4);
    const struct {
        const char* name;
        bool releasesRepeat;  // each repeat is a release and a press, else a press alone
        int repeats;
    } holds[] = {
        {"X server's release and press pairs", true, 6},
        {"repeated presses alone", false, 6},
        {"one repeat pair", true, 1},
    };
    bool seen = false;
    WhenImporterShowsActive(
        [&](frmDataImport& w) {
            QTest::mouseClick(w.TabStrip1, Qt::LeftButton, {}, w.TabStrip1->tabRect(1).center());
            ASSERT_EQ(w.DataGrid->rowCount(), 5);
            for (const auto& h : holds) {
                SCOPED_TRACE(h.name);
                w.cmdButton[0]->click();  // Cancel: no row has a choice
                w.DataGrid->setFocus();
                w.DataGrid->setCurrentCell(1, 1);
                TypeSystemKeys(w, std::to_string(fresnel));
                ASSERT_TRUE(w.EditText->isVisible());
                ASSERT_EQ(w.focusWidget(), w.EditText);
                ASSERT_EQ(w.EditText->text(), QString::number(fresnel));
                SendSystemKey(w, QEvent::KeyPress, Qt::Key_Down, false);
                for (int k = 0; k < h.repeats; ++k) {
                    if (h.releasesRepeat) SendSystemKey(w, QEvent::KeyRelease, Qt::Key_Down, true);
                    SendSystemKey(w, QEvent::KeyPress, Qt::Key_Down, true);
                }
                EXPECT_EQ(w.DataGrid->currentRow(), 1) << "acted before the key was let go";
                SendSystemKey(w, QEvent::KeyRelease, Qt::Key_Down, false);
                std::vector<int32_t> choices;
                for (const InstrumentTypeChoice& t : w.Import().TypeChoices())
                    choices.push_back(t.FixtureType);
                EXPECT_EQ(choices, (std::vector<int32_t>{fresnel, 0, 0, 0}));
                EXPECT_EQ(w.DataGrid->currentRow(), 2);
                EXPECT_TRUE(w.EditText->isVisible());
                EXPECT_EQ(w.EditText->geometry(),
                          w.DataGrid->visualItemRect(w.DataGrid->item(2, 1)));
                EXPECT_EQ(w.focusWidget(), w.DataGrid);
            }
            SaveTestImage(w.grab().toImage(), "dataimport_down_held");
        },
        seen);
    ScriptedUi ui;
    ImportPaperworkThroughTheMenu(cad, ui, file);
    EXPECT_TRUE(seen);
    EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
}

// Up, Down and Enter, which the type editor acts on when they are let go, and Enter on the
// grid, whose press opens the editor for its release to act there, as the keyboard gives them
// with the focus in each kind of control of the window. In the editor, holding the number typed
// on row 2, the key makes the number the row's choice and moves (Enter stays), the editor over
// the current cell and the focus back on the grid; with Shift or Ctrl, or another key, nothing
// happens. On the grid Enter with the pointer over the second column opens the editor and rests
// it there, elsewhere it opens nothing, and Down moves the grid's current row alone. Pressed in
// the tree, the tab strip, a button or a box of another tab, none of them takes the number or
// moves the editor, and the window stays on its tab. The window closed and opened again through
// the menu acts the same.
TEST_F(CadWindowTest, PaperworkTypeKeysActInTheTypeEditorAlone) {
    frmCAD* cad = ShippedTemplate("default.ovd",
                                  [this](const std::string& path) { return OpenDesign(path); });
    ASSERT_NE(cad, nullptr);
    const int32_t fresnel = TypeIndexByModelPart("Fresnel");
    ASSERT_GT(fresnel, 0);
    const std::string file = PaperworkFileOfTypes(folder, 3);
    enum class At { Editor, Grid, Tree, TabStrip, Cancel, Length, SelectAll, SkipBox };
    // Where the focus is after the key: on the grid, in the editor, on the control that had it,
    // or on another control of the window, as the arrows step among buttons.
    enum class Focus { Grid, Editor, Same, Next };
    const struct {
        const char* name;
        At at;
        Qt::Key key;
        Qt::KeyboardModifiers held;
        bool pointerOnTypes;  // the pointer over the grid's second column, else its first
        bool takes;           // the number typed becomes row 2's choice
        int rowAfter;         // the grid's current row after; 0: refilled, or not on its tab
        Focus focusAfter;
        bool editorShows;
    } rows[] = {
        {"editor, Down", At::Editor, Qt::Key_Down, {}, true, true, 3, Focus::Grid, true},
        {"editor, Up", At::Editor, Qt::Key_Up, {}, true, true, 1, Focus::Grid, true},
        {"editor, Return", At::Editor, Qt::Key_Return, {}, true, true, 2, Focus::Grid, true},
        {"editor, keypad Enter", At::Editor, Qt::Key_Enter, Qt::KeypadModifier, true, true, 2,
         Focus::Grid, true},
        {"editor, Return, pointer off the column", At::Editor, Qt::Key_Return, Qt::NoModifier,
         false, true, 2, Focus::Grid, true},
        {"editor, Shift+Down", At::Editor, Qt::Key_Down, Qt::ShiftModifier, true, false, 2,
         Focus::Editor, true},
        {"editor, Ctrl+Return", At::Editor, Qt::Key_Return, Qt::ControlModifier, true, false, 2,
         Focus::Editor, true},
        {"editor, F4", At::Editor, Qt::Key_F4, {}, true, false, 2, Focus::Editor, true},
        {"editor, Right", At::Editor, Qt::Key_Right, {}, true, false, 2, Focus::Editor, true},
        {"grid, Return", At::Grid, Qt::Key_Return, {}, true, false, 2, Focus::Grid, true},
        {"grid, keypad Enter", At::Grid, Qt::Key_Enter, Qt::KeypadModifier, true, false, 2,
         Focus::Grid, true},
        {"grid, Return, pointer off the column", At::Grid, Qt::Key_Return, Qt::NoModifier, false,
         false, 2, Focus::Grid, false},
        {"grid, Down", At::Grid, Qt::Key_Down, {}, true, false, 3, Focus::Grid, false},
        {"grid, Shift+Return", At::Grid, Qt::Key_Return, Qt::ShiftModifier, true, false, 2,
         Focus::Editor, true},
        {"tree, Down", At::Tree, Qt::Key_Down, {}, true, false, 2, Focus::Same, true},
        {"tree, Return", At::Tree, Qt::Key_Return, {}, true, false, 2, Focus::Same, true},
        {"tab strip, Down", At::TabStrip, Qt::Key_Down, {}, true, false, 2, Focus::Same, true},
        {"tab strip, Return", At::TabStrip, Qt::Key_Return, {}, true, false, 2, Focus::Same, true},
        {"Cancel, Up", At::Cancel, Qt::Key_Up, {}, true, false, 2, Focus::Next, true},
        {"Cancel, Return", At::Cancel, Qt::Key_Return, {}, true, false, 0, Focus::Same, false},
        {"length box, Return", At::Length, Qt::Key_Return, {}, true, false, 0, Focus::Same, false},
        {"length box, Down", At::Length, Qt::Key_Down, {}, true, false, 0, Focus::Same, false},
        {"Select All, Down", At::SelectAll, Qt::Key_Down, {}, true, false, 0, Focus::Next, false},
        {"skip box, Return", At::SkipBox, Qt::Key_Return, {}, true, false, 0, Focus::Same, false},
        {"skip box, Up", At::SkipBox, Qt::Key_Up, {}, true, false, 0, Focus::Next, false},
    };
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "opened again" : "first opening");
        bool seen = false;
        WhenImporterShowsActive(
            [&](frmDataImport& w) {
                const auto clickTab = [&](int tab) {
                    QTest::mouseClick(w.TabStrip1, Qt::LeftButton, {},
                                      w.TabStrip1->tabRect(tab).center());
                };
                const auto cellCentre = [&](int row, int column) {
                    return w.DataGrid->visualItemRect(w.DataGrid->item(row, column)).center();
                };
                const auto choices = [&] {
                    std::vector<int32_t> all;
                    for (const InstrumentTypeChoice& t : w.Import().TypeChoices())
                        all.push_back(t.FixtureType);
                    return all;
                };
                for (const auto& r : rows) {
                    SCOPED_TRACE(r.name);
                    // The second tab afresh, no row with a choice; row 2's first cell clicked
                    // and Right to its second, as the user goes there.
                    clickTab(0);
                    clickTab(1);
                    ASSERT_EQ(w.TabStrip1->currentIndex(), 1);
                    QTest::mouseClick(w.cmdButton[0], Qt::LeftButton);
                    ASSERT_EQ(w.DataGrid->rowCount(), 4);
                    QTest::mouseClick(w.DataGrid->viewport(), Qt::LeftButton, {}, cellCentre(2, 0));
                    ASSERT_EQ(QApplication::focusWidget(), w.DataGrid);
                    SystemKeyEvent(w, QEvent::KeyPress, Qt::Key_Right, {});
                    SystemKeyEvent(w, QEvent::KeyRelease, Qt::Key_Right, {});
                    ASSERT_EQ(w.DataGrid->currentRow(), 2);
                    ASSERT_EQ(w.DataGrid->currentColumn(), 1);
                    // Everywhere but on the grid the number is typed into the editor first.
                    if (r.at != At::Grid) {
                        TypeSystemKeys(w, std::to_string(fresnel));
                        ASSERT_EQ(QApplication::focusWidget(), w.EditText);
                        ASSERT_EQ(w.EditText->text(), QString::number(fresnel));
                    }
                    QWidget* control = nullptr;
                    switch (r.at) {
                        case At::Editor:
                            control = w.EditText;
                            break;
                        case At::Grid:
                            control = w.DataGrid;
                            break;
                        case At::Tree: {
                            // A category, which chooses no fixture type.
                            QTreeWidgetItem* category = w.InvTree->topLevelItem(0);
                            ASSERT_NE(category, nullptr);
                            ClickTreeItem(w.InvTree, category);
                            control = w.InvTree;
                            break;
                        }
                        case At::TabStrip:
                            control = w.TabStrip1;
                            break;
                        case At::Cancel:
                            control = w.cmdButton[0];
                            break;
                        case At::Length:
                            clickTab(2);
                            control = w.txtLength;
                            break;
                        case At::SelectAll:
                            clickTab(2);
                            control = w.Command1;
                            break;
                        case At::SkipBox:
                            clickTab(0);
                            control = w.Check1;
                            break;
                    }
                    const int tab = w.TabStrip1->currentIndex();
                    // Tab brings the focus to the controls a click does not give it to.
                    if (QApplication::focusWidget() != control)
                        control->setFocus(Qt::TabFocusReason);
                    QApplication::processEvents();
                    ASSERT_EQ(QApplication::focusWidget(), control);
                    const QPoint pointAt = cellCentre(2, r.pointerOnTypes ? 1 : 0);
                    QCursor::setPos(w.DataGrid->viewport()->mapToGlobal(pointAt));

                    const int16_t currentType = CurrentFixtureType;
                    SystemKeyEvent(w, QEvent::KeyPress, r.key, r.held);
                    SystemKeyEvent(w, QEvent::KeyRelease, r.key, r.held);

                    ASSERT_TRUE(w.isVisible()) << "the window closed";
                    EXPECT_EQ(w.TabStrip1->currentIndex(), tab);
                    EXPECT_EQ(choices(), (std::vector<int32_t>{0, r.takes ? fresnel : 0, 0}));
                    EXPECT_EQ(CurrentFixtureType, currentType);
                    if (r.rowAfter > 0) {
                        EXPECT_EQ(w.DataGrid->currentRow(), r.rowAfter);
                    }
                    QWidget* focus = QApplication::focusWidget();
                    if (r.focusAfter == Focus::Next) {
                        EXPECT_TRUE(focus != control && focus != w.DataGrid &&
                                    focus != w.EditText && w.isAncestorOf(focus));
                    } else {
                        EXPECT_EQ(focus, r.focusAfter == Focus::Grid     ? w.DataGrid
                                         : r.focusAfter == Focus::Editor ? w.EditText
                                                                         : control);
                    }
                    EXPECT_EQ(w.EditText->isVisible(), r.editorShows);
                    if (r.editorShows && r.focusAfter == Focus::Grid) {
                        // Over the current cell, its text all selected.
                        const int row = w.DataGrid->currentRow();
                        EXPECT_EQ(w.EditText->geometry(),
                                  w.DataGrid->visualItemRect(w.DataGrid->item(row, 1)));
                        EXPECT_EQ(w.EditText->text(), w.DataGrid->item(row, 1)->text());
                        EXPECT_EQ(w.EditText->selectedText(), w.EditText->text());
                    } else if (r.editorShows) {
                        // Where it was, with what it had: the number typed, or the cell's text
                        // when the grid's key opened it.
                        EXPECT_EQ(w.EditText->text(),
                                  r.at == At::Grid ? QString() : QString::number(fresnel));
                        EXPECT_EQ(w.EditText->geometry(),
                                  w.DataGrid->visualItemRect(w.DataGrid->item(2, 1)));
                    }
                    // The first row: the number taken on row 2, the editor over row 3.
                    if (!again && &r == &rows[0])
                        SaveTestImage(w.grab().toImage(), "dataimport_keys_editor_down");
                }
            },
            seen);
        ScriptedUi ui;
        ImportPaperworkThroughTheMenu(cad, ui, file);
        ASSERT_TRUE(seen);
        EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    }
}

// The records of the first tab, as the importer opens, stepped with its buttons and come back to
// from another tab, all with the mouse: three columns of 1600, 2500 and 1600 twips, the column
// names and the values of the record the label names in the first two, the third empty.
TEST_F(CadWindowTest, PaperworkRecordsShowInThreeColumnsTheThirdEmpty) {
    frmCAD* cad = ShowCad();
    const std::string file = (folder / "three units.csv").string();
    std::ofstream(file, std::ios::binary) << "Channel,Unit#,Position,Instrument Type\r\n"
                                             "3,1,2nd Electric,PAR 64\r\n"
                                             "2,2,1st Electric,Fresnel\r\n"
                                             "1,1,1st Electric,Source 4 26\r\n";
    // The records as sorted, 0 the header.
    const std::vector<std::vector<std::string>> records = {
        {"Channel", "Unit#", "Position", "Instrument Type"},
        {"1", "1", "1st Electric", "Source 4 26"},
        {"2", "2", "1st Electric", "Fresnel"},
        {"3", "1", "2nd Electric", "PAR 64"},
    };
    bool seen = false;
    WhenImporterShowsActive(
        [&](frmDataImport& w) {
            auto clickTab = [&](int tab) {
                QTest::mouseClick(w.TabStrip1, Qt::LeftButton, {},
                                  w.TabStrip1->tabRect(tab).center());
                ASSERT_EQ(w.TabStrip1->currentIndex(), tab);
            };
            const struct {
                const char* moment;
                std::function<void()> act;
                int record;
                std::string label;
            } moments[] = {
                {"as it opens", [] {}, 1, "Data Record: 1"},
                {"\">>\" clicked", [&] { QTest::mouseClick(w.cmdButton[5], Qt::LeftButton); }, 3,
                 "Record: 3"},
                {"\"<\" clicked", [&] { QTest::mouseClick(w.cmdButton[3], Qt::LeftButton); }, 2,
                 "Record: 2"},
                {"back from the instrument types",
                 [&] {
                     clickTab(1);
                     clickTab(0);
                 },
                 2, "Record: 2"},
                {"back from the positions",
                 [&] {
                     clickTab(2);
                     clickTab(0);
                 },
                 2, "Record: 2"},
                {"\"<<\" clicked", [&] { QTest::mouseClick(w.cmdButton[2], Qt::LeftButton); }, 0,
                 "Record: 0"},
            };
            for (const auto& m : moments) {
                SCOPED_TRACE(m.moment);
                m.act();
                EXPECT_EQ(w.lblRecord->text().toStdString(), m.label);
                ASSERT_EQ(w.DataGrid->columnCount(), 3);
                ASSERT_EQ(w.DataGrid->rowCount(), 34);
                const int twips[] = {1600, 2500, 1600};
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(w.DataGrid->columnWidth(c), twips[c] / 15) << "column " << c;
                auto text = [&](int row, int column) {
                    const QTableWidgetItem* item = w.DataGrid->item(row, column);
                    return item ? item->text().toStdString() : std::string();
                };
                EXPECT_EQ(text(0, 0), "Attribute");
                EXPECT_EQ(text(0, 1), "Value");
                for (int row = 1; row < 34; ++row) {
                    const size_t k = static_cast<size_t>(row - 1);
                    const std::string name = k < 4 ? records[0][k] : "";
                    const std::string value =
                        k < 4 ? records[static_cast<size_t>(m.record)][k] : "";
                    EXPECT_EQ(text(row, 0), name) << "row " << row;
                    EXPECT_EQ(text(row, 1), value) << "row " << row;
                }
                for (int row = 0; row < 34; ++row)
                    EXPECT_EQ(text(row, 2), "") << "row " << row << " of the third column";
            }
            SaveTestImage(w.grab().toImage(), "dataimport_records_three_columns");
        },
        seen);
    ScriptedUi ui;
    ImportPaperworkThroughTheMenu(cad, ui, file);
    EXPECT_TRUE(seen);
    EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
}

// A character that is no digit, typed on a type's second cell, opens the editor with that
// character and the cursor after it, as a digit does; digits typed after it are taken, other
// characters dropped. A text that is no number is refused on Enter with a message that says so,
// and the row keeps its choice; with the character rubbed out the number typed is the row's
// choice. A character beyond the plain ones opens nothing.
TEST_F(CadWindowTest, PaperworkTypeEditorOpensWithTheCharacterTyped) {
    frmCAD* cad = ShippedTemplate("default.ovd",
                                  [this](const std::string& path) { return OpenDesign(path); });
    ASSERT_NE(cad, nullptr);
    const int32_t fresnel = TypeIndexByModelPart("Fresnel");
    const int32_t par = TypeIndexByModelPart("PAR");
    ASSERT_GT(fresnel, 0);
    ASSERT_GT(par, 0);
    ASSERT_NE(fresnel, par);
    const std::string file = PaperworkFileOfTypes(folder, 2);
    auto model = [](int32_t t) { return vb::Trim(FixtureTypes(t).Model); };
    const char opening[] = {'!', 'a', 'Z', '.', '#', '~'};
    bool seen = false;
    WhenImporterShowsActive(
        [&](frmDataImport& w) {
            QTest::mouseClick(w.TabStrip1, Qt::LeftButton, {}, w.TabStrip1->tabRect(1).center());
            ASSERT_EQ(w.DataGrid->rowCount(), 3);
            auto choice = [&](int row) {
                return w.Import().TypeChoices()[static_cast<size_t>(row - 1)].FixtureType;
            };
            // Row 1 has the Fresnel, typed.
            w.DataGrid->setFocus();
            w.DataGrid->setCurrentCell(1, 1);
            TypeCharacters(std::to_string(fresnel));
            PressAndLetGo(Qt::Key_Return);
            ASSERT_EQ(choice(1), fresnel);

            for (const char c : opening) {
                SCOPED_TRACE(std::string("opened with ") + c);
                w.DataGrid->setFocus();
                w.DataGrid->setCurrentCell(1, 1);
                TypeCharacters(std::string(1, c));
                EXPECT_TRUE(w.EditText->isVisible());
                EXPECT_EQ(QApplication::focusWidget(), w.EditText);
                EXPECT_EQ(w.EditText->geometry(),
                          w.DataGrid->visualItemRect(w.DataGrid->item(1, 1)));
                EXPECT_EQ(w.EditText->text().toStdString(), std::string(1, c));
                EXPECT_EQ(w.EditText->selectedText().toStdString(), "");
                EXPECT_EQ(w.EditText->cursorPosition(), 1);
                if (c == opening[0])
                    SaveTestImage(w.grab().toImage(), "dataimport_editor_opened_with_character");
                TypeCharacters("5b 7");
                EXPECT_EQ(w.EditText->text().toStdString(), c + std::string("57"));
                PressAndLetGo(Qt::Key_Return);
                EXPECT_EQ(choice(1), fresnel) << "the row keeps its choice";
                EXPECT_EQ(w.DataGrid->item(1, 1)->text().toStdString(), model(fresnel));
                EXPECT_EQ(w.EditText->text().toStdString(), model(fresnel));
                EXPECT_EQ(QApplication::focusWidget(), w.DataGrid);
            }

            // Rubbed out, the character leaves the number typed after it: row 2 takes the PAR.
            w.DataGrid->setCurrentCell(2, 1);
            TypeCharacters("x");
            ASSERT_EQ(w.EditText->text().toStdString(), "x");
            PressAndLetGo(Qt::Key_Backspace);
            TypeCharacters(std::to_string(par));
            PressAndLetGo(Qt::Key_Return);
            EXPECT_EQ(choice(2), par);
            EXPECT_EQ(w.DataGrid->item(2, 1)->text().toStdString(), model(par));

            // A letter beyond the plain characters opens nothing.
            QTest::mouseClick(w.TabStrip1, Qt::LeftButton, {}, w.TabStrip1->tabRect(0).center());
            QTest::mouseClick(w.TabStrip1, Qt::LeftButton, {}, w.TabStrip1->tabRect(1).center());
            ASSERT_FALSE(w.EditText->isVisible());
            w.DataGrid->setFocus();
            w.DataGrid->setCurrentCell(1, 1);
            QTest::sendKeyEvent(QTest::Press, w.DataGrid, Qt::Key_Eacute, QString(QChar(0xE9)),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w.DataGrid, Qt::Key_Eacute, QString(QChar(0xE9)),
                                Qt::NoModifier);
            EXPECT_FALSE(w.EditText->isVisible()) << "opened by \u00e9";
        },
        seen);
    ScriptedUi ui;
    ImportPaperworkThroughTheMenu(cad, ui, file, std::size(opening));
    ASSERT_TRUE(seen);
    ASSERT_EQ(ui.Prompts().size(), std::size(opening) + 1) << ui.PromptLog();
    for (size_t i = 0; i < std::size(opening); ++i)
        EXPECT_EQ(ui.Prompts()[i + 1].text,
                  "\"" + std::string(1, opening[i]) +
                      "57\" is not a fixture type number of the inventory (its fixture types "
                      "are numbered 1 to " +
                      std::to_string(FixtureTypes.UBound()) +
                      "). Type the number of one of its fixture types in digits alone, or pick "
                      "one in the tree and click the row's second column; the row keeps its "
                      "choice.");
}

// After Save As removed the unused types of the shipped template, the units of a paperwork file
// whose type no fixture type was chosen for take the type placed next, a live one, and the next
// save keeps the removed types removed.
TEST_F(CadWindowTest, PaperworkImportAfterARemovalGivesItsUnitsALiveType) {
    frmCAD* cad = ShippedTemplate("default.ovd",
                                  [this](const std::string& path) { return OpenDesign(path); });
    ASSERT_NE(cad, nullptr);
    const int32_t fresnel = TypeIndexByModelPart("6in 500W Fresnel");
    ASSERT_GT(fresnel, 1);
    PlaceOnlyUnitOfType(fresnel);
    const std::string path = (folder / "Hamlet.ovd").string();
    CurrentFileName = path;
    const auto saveAs = [cad](bool purge) {
        WhenModalShows<frmFileSaveAs>("frmFileSaveAs", [purge](frmFileSaveAs& w) {
            w.purgeInv->setChecked(purge);
            w.OKDisplay->click();
        });
        ScriptedUi ui;
        cad->Item("mnuFileSaveAs")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(DesignModified, 0) << ui.PromptLog();
    };
    saveAs(true);
    std::set<std::string> live;
    for (int32_t t = 1; t <= FixtureTypes.UBound(); ++t)
        if (FixtureTypes(t).Flag == 0) live.insert(FixtureTypes(t).Model);
    ASSERT_EQ(live, std::set<std::string>{"6in 500W Fresnel"});

    const std::string file = (folder / "unknown types.csv").string();
    std::ofstream(file, std::ios::binary)
        << "Channel,Unit#,Position,Instrument Type,Dimmer,Circuit#,Color,Wattage\r\n"
           "1,1,1st Electric,Mystery Spot,1,C1,R02,575\r\n"
           "2,2,1st Electric,Mystery Spot,2,C2,R02,575\r\n";
    bool seen = false;
    WhenImporterShowsActive(
        [](frmDataImport& w) {
            // The number of a removed type typed for the row is refused, naming the live one.
            w.TabStrip1->setCurrentIndex(1);
            QApplication::processEvents();
            w.DataGrid->setFocus();
            w.DataGrid->setCurrentCell(1, 1);
            TypeCharacters("1");
            PressAndLetGo(Qt::Key_Return);
            EXPECT_EQ(w.Import().TypeChoices().at(0).FixtureType, 0);
            w.TabStrip1->setCurrentIndex(2);
            QApplication::processEvents();
            w.Command1->click();
            w.cmdButton[1]->click();  // Finish, with no type chosen
        },
        seen);
    {
        ScriptedUi ui;
        // OK to type 1 being removed, then to what the import added.
        ImportPaperworkThroughTheMenu(cad, ui, file, 2);
        ASSERT_TRUE(seen);
        ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text,
                  "The inventory has no fixture type number 1 (its only fixture type is number " +
                      std::to_string(fresnel) +
                      "). Type the number of one of its fixture types, or pick one in the tree "
                      "and click the row's second column; the row keeps its choice.");
    }
    ASSERT_EQ(Instruments.UBound(), 3);
    for (int32_t i = 2; i <= 3; ++i)
        EXPECT_EQ(Instruments(i).Type.ToLong(), fresnel) << "unit " << Instruments(i).Number;

    // The next save and a reopen: the removed types stay removed.
    saveAs(false);
    OpenDesign(path);
    std::set<std::string> reopened;
    for (int32_t t = 1; t <= FixtureTypes.UBound(); ++t)
        if (FixtureTypes(t).Flag == 0) reopened.insert(FixtureTypes(t).Model);
    EXPECT_EQ(reopened, std::set<std::string>{"6in 500W Fresnel"});
}

// Cancel in the file dialog: the window opens empty, Select All adds nothing, and closing it
// leaves the design as it was.
TEST_F(CadWindowTest, PaperworkImportCancelledChangesNothing) {
    frmCAD* cad = ShowCad();
    const int32_t positions = LightingPositions.UBound();
    bool seen = false;
    WhenImporterShows(
        [&](frmDataImport& w) {
            EXPECT_EQ(w.DataGrid->item(1, 1)->text(), "");
            w.Command1->click();
            w.cmdButton[0]->click();
        },
        seen);
    ScriptedUi ui;
    ImportPaperworkThroughTheMenu(cad, ui, "");
    EXPECT_TRUE(seen);
    EXPECT_EQ(LightingPositions.UBound(), positions);
    EXPECT_EQ(DesignModified, 0);
}

// A file read, its tabs looked at and a type chosen, then the window closed without Select
// All: the metric design is as it was, its current fixture type too.
TEST_F(CadWindowTest, PaperworkImportClosedWithoutSelectAllChangesNothing) {
    frmCAD* cad =
        ShippedTemplate("metric.ovd", [this](const std::string& path) { return OpenDesign(path); });
    ASSERT_NE(cad, nullptr);
    const std::string file = PaperworkFile(folder);
    const auto positions = LightingPositions;
    const int32_t units = Instruments.IsCreated() ? Instruments.UBound() : 0;
    const int16_t current = CurrentFixtureType;
    DesignModified = 0;
    bool seen = false;
    WhenImporterShows(
        [&](frmDataImport& w) {
            EXPECT_EQ(w.Import().DataRecordCount(), 300);
            w.TabStrip1->setCurrentIndex(1);
            QTreeWidgetItem* type = nullptr;
            for (QTreeWidgetItemIterator it(w.InvTree); *it && !type; ++it)
                if ((*it)->childCount() == 0) type = *it;
            ASSERT_NE(type, nullptr);
            Q_EMIT w.InvTree->itemClicked(type, 0);
            Q_EMIT w.DataGrid->cellClicked(1, 1);
            EXPECT_GT(w.Import().TypeChoices().at(0).FixtureType, 0);
            w.TabStrip1->setCurrentIndex(2);
        },
        seen);
    ScriptedUi ui;
    ImportPaperworkThroughTheMenu(cad, ui, file);
    EXPECT_TRUE(seen);
    EXPECT_EQ(LightingPositions.UBound(), positions.UBound());
    EXPECT_EQ(Instruments.IsCreated() ? Instruments.UBound() : 0, units);
    EXPECT_EQ(CurrentFixtureType, current);
    EXPECT_EQ(DesignModified, 0);
}

// Save Inventory to a ".dat" name, each kind in turn, with names in Polish, Czech, Greek and
// Cyrillic that the shop's code page cannot hold: before writing, the records and fields are
// named and Cancel writes nothing; OK writes the file.
TEST_F(CadWindowTest, SavingAnInventoryNamesTheTextsTheShopsCodePageLacks) {
    frmCAD* cad = ShowCad();
    FixtureTypes.ReDim(2);
    FixtureTypes(1).Manuf = "Łódź Lighting";
    FixtureTypes(1).Model = "Spot";
    FixtureTypes(1).Type = "ELLIPSOIDAL";
    FixtureTypes(1).Notes = "Uwaga: ciężki";
    FixtureTypes(2).Manuf = "Acme";
    FixtureTypes(2).Model = "Wash";
    FixtureTypes(2).Type = "FRESNEL";
    Lamps.ReDim(1);
    Lamps(1).Manuf = "Jiří Lampy";
    Lamps(1).Code = "HPL575";
    Gels.ReDim(1);
    Gels(1).Manuf = "Rosco";
    Gels(1).ColorName = "Κόκκινο";
    Gels(1).ColorNumber = 27;
    Gobos.ReDim(1);
    Gobos(1).Manuf = "Rosco";
    Gobos(1).Name = "Берёзы";
    const std::string brand = "brand \"Łódź Lighting\": Name";
    const std::string fixture = "fixture type \"Łódź Lighting Spot\": Brand, Notes";
    const std::string lamp = "lamp \"Jiří Lampy HPL575\": Brand";
    const std::string filter = "colour filter \"Rosco Κόκκινο\": Name";
    const std::string gobo = "gobo \"Rosco Берёзы\": Name";
    const struct {
        int kind;
        std::vector<std::string> named;
    } kinds[] = {{0, {brand, fixture, lamp, filter, gobo}},
                 {1, {brand, fixture}},
                 {2, {lamp}},
                 {3, {filter}},
                 {4, {gobo}}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(kSaveInventoryChoices[k.kind]);
        const std::string dat = (folder / ("kind" + std::to_string(k.kind) + ".dat")).string();
        for (const VbMsgBoxResult answer : {vbCancel, vbOK}) {
            QTimer::singleShot(0, [&] {
                if (auto* w = qobject_cast<frmSaveInventory*>(QApplication::activeModalWidget())) {
                    w->optKind[static_cast<size_t>(k.kind)]->setChecked(true);
                    w->cmdSave->click();
                }
            });
            ScriptedUi ui;
            ui.AnswerSaveDialog(dat);
            ui.AnswerMessageBox(answer);
            cad->Item("mnuFilePlotLibSave")->trigger();
            ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
            const std::string& said = ui.Prompts()[1].text;
            EXPECT_NE(said.find("Windows-1252"), std::string::npos) << said;
            size_t at = 0;
            for (const std::string& line : k.named) {
                const size_t found = said.find("- " + line + "\n", at);
                EXPECT_NE(found, std::string::npos) << line << "\nin\n" << said;
                if (found != std::string::npos) at = found;
            }
            EXPECT_EQ(said.find("Acme"), std::string::npos) << "only what cannot be written";
            EXPECT_EQ(fs::exists(dat), answer == vbOK);
        }
    }
    // A library that fits the code page is written without a word (no answer left unused).
    FixtureTypes.ReDim(1);
    FixtureTypes(1).Manuf = "Théâtre Lumière";
    FixtureTypes(1).Model = "Découpe";
    const std::string fits = (folder / "fits.dat").string();
    QTimer::singleShot(0, [] {
        if (auto* w = qobject_cast<frmSaveInventory*>(QApplication::activeModalWidget())) {
            w->optKind[1]->setChecked(true);
            w->cmdSave->click();
        }
    });
    ScriptedUi ui;
    ui.AnswerSaveDialog(fits);
    cad->Item("mnuFilePlotLibSave")->trigger();
    EXPECT_TRUE(fs::exists(fits));
}

// Save Inventory to a ".dat" name asks what to save and writes the exchange file; the
// fixture list and exchange file imports add to the inventory through their menu items.
TEST_F(CadWindowTest, ExchangeFileAndFixtureListThroughTheMenus) {
    frmCAD* cad = ShowCad();
    FixtureTypes.ReDim(1);
    FixtureTypes(1).Manuf = "Acme";
    FixtureTypes(1).Model = "Spot";
    FixtureTypes(1).Type = "ELLIPSOIDAL";
    const std::string dat = (folder / "stock.dat").string();
    QTimer::singleShot(0, [] {
        if (auto* w = qobject_cast<frmSaveInventory*>(QApplication::activeModalWidget())) {
            SaveTestImage(w->grab().toImage(), "saveinventory_window");
            w->optKind[1]->setChecked(true);
            w->cmdSave->click();
        }
    });
    {
        ScriptedUi ui;
        ui.AnswerSaveDialog(dat);
        cad->Item("mnuFilePlotLibSave")->trigger();
    }
    ASSERT_TRUE(fs::exists(dat));
    // Cancel in the kind window writes nothing.
    const std::string other = (folder / "other.dat").string();
    QTimer::singleShot(0, [] {
        if (auto* w = qobject_cast<frmSaveInventory*>(QApplication::activeModalWidget()))
            w->cmdCancel->click();
    });
    {
        ScriptedUi ui;
        ui.AnswerSaveDialog(other);
        cad->Item("mnuFilePlotLibSave")->trigger();
    }
    EXPECT_FALSE(fs::exists(other));

    const std::string csv = (folder / "list.csv").string();
    std::ofstream(csv, std::ios::binary) << "header\r\nSym,,Maker,From List,575\r\n";
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(csv);
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileImportFixtureList")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 2u);
        EXPECT_EQ(ui.Prompts()[1].text,
                  "1 fixture type was added; no rows were refused." + NewLineText + csv);
    }
    ASSERT_EQ(FixtureTypes.UBound(), 2);
    EXPECT_EQ(FixtureTypes(2).Model, "From List");
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(dat);
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbNo);  // the file's Acme Spot is the design's: kept, not added
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileImportEquipment")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 4u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[3].text,
                  "No fixture types were added; 1 record is a fixture type the Instrument "
                  "Inventory holds already, kept as it was." +
                      NewLineText + dat);
        EXPECT_EQ(ui.Prompts()[1].text,
                  "Do you want to add all Lighting Instruments in the selected file to the "
                  "current Instrument Inventory?");
        EXPECT_EQ(ui.Prompts()[2].text.rfind("1 fixture type of the file is already", 0), 0u);
    }
    ASSERT_EQ(FixtureTypes.UBound(), 2);  // no second copy
    EXPECT_EQ(FixtureTypes(1).Model, "Spot");

    // A shop item's XML record through the same command.
    const std::string xml = (folder / "item.xml").string();
    std::ofstream(xml) << "<Item><Fixture><Name>Shop Wash</Name><Manufacturer>Shop</Manufacturer>"
                          "<Type>LED Par</Type></Fixture></Item>";
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(xml);
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileImportEquipment")->trigger();
        EXPECT_EQ(ui.Prompts().back().text,
                  "1 fixture type was added; no records were refused." + NewLineText + xml);
    }
    ASSERT_EQ(FixtureTypes.UBound(), 3);
    EXPECT_EQ(FixtureTypes(3).Model, "Shop Wash");
    EXPECT_EQ(FixtureTypes(3).Moveable, 0);
    EXPECT_EQ(DesignModified, -1);
}

// An equipment file whose symbol has a coordinate or size beyond the drawing (beyond a float,
// not a number, infinite, or 10^7 feet out), imported by the drawing window's Import Equipment
// File: the file's one message of values left out names the line, the key and the symbol, and
// the symbol is left out with its points; the fixture type still comes. The same symbol within
// the drawing comes with it.
TEST_F(CadWindowTest, AnEquipmentFilesSymbolBeyondTheDrawingIsLeftOutNamingItsLine) {
    frmCAD* cad = ShowCad();
    struct Case {
        const char* line;  // line 9 of the file, in the symbol's block
        const char* says;  // what the message says of it
    };
    const Case cases[] = {
        {"Line2StartX=1e39", "line 9, Line2StartX: 1e39 ("},
        {"Line2StartY=NaN", "line 9, Line2StartY: NaN is not a number."},
        {"Line2EndX=-inf", "line 9, Line2EndX: -inf is too large."},
        {"MaxX=120000000", "line 9, MaxX: 120000000 (10000000 feet) is beyond the drawing"},
        {"Text1Y=-1.2e8", "line 9, Text1Y: -1.2e8 (-10000000 feet) is beyond the drawing"},
        {"LINE2POINT1=-1,0,1,x,1,5,120000000,0",
         "line 9, LINE2POINT1 Y: 120000000 (10000000 feet) is beyond the drawing"},
        {"Line2Radius=Infinity", "line 9, Line2Radius: Infinity is too large."},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string model = "Far " + std::to_string(++n);
        const bool point = std::string(c.line).rfind("LINE2POINT", 0) == 0;
        const std::string path = (folder / ("far" + std::to_string(n) + ".dat")).string();
        std::ofstream(path, std::ios::binary)
            << "<FIXTURE>\r\nBrand=Acme\r\nName=" << model << "\r\nDefault_Symbol_Name=" << model
            << "\r\n<SYMBOL_DARVELLO>\r\nName=" << model << "\r\nLine1Type=7\r\n"
            << (point ? "LINE2NUMBEROFPOINTS=2\r\n" : "LINE2TYPE=7\r\n") << c.line << "\r\n"
            << (point ? "LINE2POINT2=-1,0,2,x,2,5,6,0\r\n" : "Line1EndX=24\r\n")
            << "</SYMBOL_DARVELLO>\r\n</FIXTURE>\r\n// END OF DATA\r\n";
        const int32_t types = FixtureTypes.UBound();
        const int32_t symbols = SymbolLibrary.UBound();
        const int32_t points = SymbolPolylinePoints.IsCreated() ? SymbolPolylinePoints.UBound() : 0;
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileImportEquipment")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 4u) << ui.PromptLog();
        const std::string& text = ui.Prompts()[1].text;
        EXPECT_EQ(text.rfind(path + NewLineText + "Some values of this file", 0), 0u) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_NE(text.find("The symbol \"" + model + "\" was left out."), std::string::npos)
            << text;
        EXPECT_EQ(SymbolLibrary.UBound(), symbols) << "no symbol added";
        EXPECT_EQ(SymbolPolylinePoints.IsCreated() ? SymbolPolylinePoints.UBound() : 0, points);
        for (int32_t s = 0; s <= SymbolLibrary.UBound(); ++s)
            EXPECT_NE(SymbolLibrary(s).Name, model);
        ASSERT_EQ(FixtureTypes.UBound(), types + 1);
        EXPECT_EQ(FixtureTypes(types + 1).Model, model);
    }
    // Within the drawing (999999 feet out) the symbol comes, its points with it.
    const std::string path = (folder / "near.dat").string();
    std::ofstream(path, std::ios::binary)
        << "<FIXTURE>\r\nBrand=Acme\r\nName=Near\r\nDefault_Symbol_Name=Near\r\n"
           "<SYMBOL_DARVELLO>\r\nName=Near\r\nLine1Type=7\r\nLine1StartX=11999988\r\n"
           "LINE2NUMBEROFPOINTS=2\r\nLINE2POINT1=-1,0,1,x,1,5,-11999988,0\r\n"
           "LINE2POINT2=-1,0,2,x,2,5,6,0\r\n</SYMBOL_DARVELLO>\r\n</FIXTURE>\r\n"
           "// END OF DATA\r\n";
    const int32_t symbols = SymbolLibrary.UBound();
    const int32_t points = SymbolPolylinePoints.IsCreated() ? SymbolPolylinePoints.UBound() : 0;
    ScriptedUi ui;
    ui.AnswerOpenDialog(path);
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbOK);
    cad->Item("mnuFileImportEquipment")->trigger();
    ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
    ASSERT_EQ(SymbolLibrary.UBound(), symbols + 1);
    EXPECT_EQ(SymbolLibrary(symbols + 1).Name, "Near");
    EXPECT_EQ(SymbolLibrary(symbols + 1).Lines(1).StartX, 11999988.0F);
    EXPECT_EQ(SymbolPolylinePoints.UBound(), points + 2);
}

// The online shop's item record (XML) through the same command: a symbol with a value beyond the
// drawing is left out, with one message naming the symbol, the value's attribute and the value;
// the fixture and the item's other symbol come.
TEST_F(CadWindowTest, AShopItemsSymbolBeyondTheDrawingIsLeftOutNamingItsValue) {
    frmCAD* cad = ShowCad();
    const struct {
        const char* part;  // the far symbol's part of the record
        const char* says;
    } cases[] = {
        {"<XMax>1e39</XMax>", "In the symbol \"Far\", XMax 1e39 ("},
        {"<Line Type=\"7\" X1=\"NaN\"/>", "In the symbol \"Far\", X1 NaN is not a number."},
        {"<Line Type=\"7\" Y2=\"-inf\"/>", "In the symbol \"Far\", Y2 -inf is too large."},
        {"<Text X=\"120000000\"/>",
         "In the symbol \"Far\", X 120000000 (10000000 feet) is beyond the drawing"},
        {"<Line Type=\"17\"><Point Id=\"1\" XPoint=\"1\"/><Point Id=\"2\" "
         "YPoint=\"-1.2e8\"/></Line>",
         "In the symbol \"Far\", YPoint -1.2e8 (-10000000 feet) is beyond the drawing"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        const std::string path = (folder / ("far" + std::to_string(++n) + ".xml")).string();
        std::ofstream(path) << "<Item><Fixture><Name>Far Wash " << n
                            << "</Name><Manufacturer>Shop</Manufacturer><Type>LED Par</Type>"
                               "</Fixture><Symbol><Name>Far</Name>"
                            << c.part
                            << "</Symbol><Symbol><Name>Near</Name><Line Type=\"7\" "
                               "X1=\"-11999988\"/></Symbol></Item>";
        const int32_t types = FixtureTypes.UBound();
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileImportEquipment")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 4u) << ui.PromptLog();
        const std::string& text = ui.Prompts()[1].text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_NE(text.find("The symbol was left out."), std::string::npos) << text;
        bool far = false, near = false;
        for (int32_t s = 0; s <= SymbolLibrary.UBound(); ++s) {
            far = far || SymbolLibrary(s).Name == "Far";
            near = near || SymbolLibrary(s).Name == "Near";
        }
        EXPECT_FALSE(far);
        EXPECT_TRUE(near) << "the item's other symbol comes";
        ASSERT_EQ(FixtureTypes.UBound(), types + 1);
    }
}

// A file that is not text (5,000 random bytes, a text with a NUL or an escape in it) is refused
// by the fixture list import, the exchange file import and the paperwork importer, each with
// one message naming the file, and nothing is added; a text with tabs, line ends and
// Windows-1252 letters is still taken.
TEST_F(CadWindowTest, FilesThatAreNotTextAreRefusedByEveryImport) {
    frmCAD* cad = ShowCad();
    std::mt19937 random(81);
    std::string noise(5000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::vector<std::pair<std::string, std::string>> files = {
        {"noise", noise},
        {"nul", "header\r\nSym,,Maker,Model\r\nSym,,Ma" + std::string(1, '\0') + "ker,Two\r\n"},
        {"escape", "header\r\nSym,,Maker\x1B[31m,Model\r\n"},
    };
    const int32_t types = FixtureTypes.UBound();
    const int32_t positions = LightingPositions.UBound();
    const int32_t units = Instruments.IsCreated() ? Instruments.UBound() : 0;
    for (const auto& [name, bytes] : files) {
        for (const char* ending : {".csv", ".dat"}) {
            const std::string path = (folder / (name + ending)).string();
            std::ofstream(path, std::ios::binary) << bytes;
            SCOPED_TRACE(path);
            const char* menu =
                *(ending + 1) == 'c' ? "mnuFileImportFixtureList" : "mnuFileImportEquipment";
            ScriptedUi ui;
            ui.AnswerOpenDialog(path);
            ui.AnswerMessageBox(vbOK);
            cad->Item(menu)->trigger();
            ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
            EXPECT_EQ(ui.Prompts()[1].text,
                      path +
                          " is not a text file: it holds control characters that no file saved "
                          "as text holds. Nothing was imported. Choose the file that was saved "
                          "as text.");
            EXPECT_EQ(FixtureTypes.UBound(), types);
        }
        // The paperwork importer opens empty on such a file, and Select All adds nothing.
        const std::string path = (folder / (name + ".csv")).string();
        EXPECT_EQ(RefusedPaperworkMessage(cad, path).rfind(path + " is not a text file", 0), 0u);
        EXPECT_EQ(LightingPositions.UBound(), positions);
        EXPECT_EQ(Instruments.IsCreated() ? Instruments.UBound() : 0, units);
    }
    EXPECT_EQ(DesignModified, 0);
    // Tabs, line ends and a Windows-1252 letter are text; a blank row is refused and counted.
    const std::string list = (folder / "list.txt").string();
    std::ofstream(list, std::ios::binary)
        << "header\r\nSym\t\tCaf\xE9\tOne\r\n\t \r\nSym\t\tM\tTwo\r\n";
    ScriptedUi ui;
    ui.AnswerOpenDialog(list);
    ui.AnswerMessageBox(vbOK);
    cad->Item("mnuFileImportFixtureList")->trigger();
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[1].text,
              "2 fixture types were added; 1 row is blank." + NewLineText + list);
    ASSERT_EQ(FixtureTypes.UBound(), types + 2);
    EXPECT_EQ(FixtureTypes(types + 1).Manuf, "Caf\xC3\xA9");
    EXPECT_EQ(FixtureTypes(types + 2).Model, "Two");
}

// Files damaged as other programs and systems leave them, through the drawing window's menus: a
// fixture list and a paperwork file with a quote that is never closed are refused with the line
// it opens on, adding nothing (the paperwork importer opens empty); an equipment file whose
// blocks end their lines partly in a lone line feed and partly in CR LF gives every block.
TEST_F(CadWindowTest, DamagedListsAreRefusedAndMixedLineEndsReadWhole) {
    frmCAD* cad = ShowCad();
    const int32_t types = FixtureTypes.UBound();
    const int32_t positions = LightingPositions.UBound();
    const int32_t units = Instruments.IsCreated() ? Instruments.UBound() : 0;
    const std::string list = (folder / "open.csv").string();
    std::ofstream(list, std::ios::binary) << "Symbol,Alt,Maker,Model,Watts\r\n"
                                             "S4,,ETC,A,575\r\n"
                                             "S4,,\"ETC,B,575\r\n"
                                             "S4,,ETC,C,575\r\n";
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(list);
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileImportFixtureList")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text.rfind("The quote that opens a field on line 3 of the "
                                             "fixture list is never closed",
                                             0),
                  0u)
            << ui.PromptLog();
    }
    EXPECT_EQ(FixtureTypes.UBound(), types);
    const std::string paperwork = (folder / "open_plot.csv").string();
    std::ofstream(paperwork, std::ios::binary) << "Channel,Unit#,Position,Instrument Type\r\n"
                                                  "1,1,1st Electric,S4\r\n"
                                                  "2,2,1st Electric,S4\r\n"
                                                  "3,3,\"1st Electric,S4\r\n"
                                                  "4,4,1st Electric,S4\r\n";
    const std::string refusal = RefusedPaperworkMessage(cad, paperwork);
    EXPECT_EQ(refusal.rfind("The quote that opens a field on line 4 of the instrument list is "
                            "never closed",
                            0),
              0u)
        << refusal;
    // A column the import takes, named beyond the 33 columns it reads.
    const std::string wide = (folder / "wide_plot.csv").string();
    {
        std::string header = "Channel,Unit#,Instrument Type", row = "1,1,S4";
        for (int k = 4; k < 40; ++k) {
            header += ",User " + std::to_string(k);
            row += ",";
        }
        std::ofstream(wide, std::ios::binary) << header << ",Position\r\n"
                                              << row << ",1st Electric\r\n";
    }
    const std::string wideRefusal = RefusedPaperworkMessage(cad, wide);
    EXPECT_EQ(wideRefusal.rfind("The instrument list's column \"Position\" is its column 40", 0),
              0u)
        << wideRefusal;
    EXPECT_EQ(LightingPositions.UBound(), positions);
    EXPECT_EQ(Instruments.IsCreated() ? Instruments.UBound() : 0, units);
    EXPECT_EQ(DesignModified, 0);

    const std::string dat = (folder / "mixed.dat").string();
    std::ofstream(dat, std::ios::binary)
        << "<FIXTURE>\nBrand=Mixed\nName=A\n</FIXTURE>\n<FIXTURE>\nBrand=Mixed\nName=B\n"
           "</FIXTURE>\n<FIXTURE>\r\nBrand=Mixed\r\nName=C\r\n</FIXTURE>\r\n<FIXTURE>\r\n"
           "Brand=Mixed\r\nName=D\r\n</FIXTURE>\r\n// END OF DATA\r\n";
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(dat);
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileImportEquipment")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[2].text,
                  "4 fixture types were added; no records were refused." + NewLineText + dat);
    }
    ASSERT_EQ(FixtureTypes.UBound(), types + 4);
    for (int32_t k = 1; k <= 4; ++k)
        EXPECT_EQ(FixtureTypes(types + k).Model, std::string(1, static_cast<char>('A' + k - 1)));
    EXPECT_EQ(DesignModified, -1);
}

// The pipe boxes and cells refuse, by name, a value the drawing cannot take (beyond 10^6 feet,
// not a number, a length not above 0) and keep showing the value they hold; Select All then
// makes the pipes with the values shown.
TEST_F(CadWindowTest, PaperworkPipeValuesOutsideTheDrawingAreRefusedVisibly) {
    frmCAD* cad = ShowCad();
    const std::string file = PaperworkFile(folder);
    const int32_t positionsBefore = LightingPositions.UBound();
    struct Typed {
        int box;  // 0 length, 1 height, 2 spacing
        const char* text;
        const char* says;
    };
    const Typed typed[] = {
        {0, "1e39", "The pipe length of every position (1E+39 feet) is beyond the drawing"},
        {0, "1e12", "The pipe length of every position (1000000000000 feet) is beyond"},
        {0, "0", "The pipe length of every position (0 feet) is not a length"},
        {0, "-40", "The pipe length of every position (-40 feet) is not a length"},
        {1, "1e39", "The pipe height of every position (1E+39 feet) is beyond the drawing"},
        {1, "high", "The pipe height of every position \"high\" is not a number."},
        {2, "0", "The unit spacing of every position (0 feet) is not a length"},
    };
    bool seen = false;
    WhenImporterShows(
        [&](frmDataImport& w) {
            w.TabStrip1->setCurrentIndex(2);
            QApplication::processEvents();
            w.txtLength->setText("30");
            Q_EMIT w.txtLength->editingFinished();
            QLineEdit* boxes[] = {w.txtLength, w.txtHeight, w.txtSpacing};
            const char* kept[] = {"30", "16", "18"};
            for (const Typed& t : typed) {
                SCOPED_TRACE(t.text);
                boxes[t.box]->setText(t.text);
                Q_EMIT boxes[t.box]->editingFinished();
                EXPECT_EQ(boxes[t.box]->text().toStdString(), kept[t.box]);
                EXPECT_EQ(w.DataGrid->item(1, t.box + 1)->text().toStdString(), kept[t.box]);
            }
            w.Command1->click();
            w.cmdButton[1]->click();  // Finish
        },
        seen);
    ScriptedUi ui;
    ImportPaperworkThroughTheMenu(cad, ui, file, std::size(typed) + 1);
    ASSERT_TRUE(seen);
    ASSERT_EQ(ui.Prompts().size(), std::size(typed) + 2) << ui.PromptLog();
    for (size_t i = 0; i < std::size(typed); ++i)
        EXPECT_EQ(ui.Prompts()[i + 1].text.rfind(typed[i].says, 0), 0u) << ui.Prompts()[i + 1].text;
    ASSERT_EQ(LightingPositions.UBound(), positionsBefore + 10);
    for (int32_t p = positionsBefore + 1; p <= LightingPositions.UBound(); ++p) {
        EXPECT_FLOAT_EQ(LightingPositions(p).Length, 30);
        EXPECT_FLOAT_EQ(LightingPositions(p).TrimL, 16);
        EXPECT_FLOAT_EQ(LightingPositions(p).Spaceing, 18);
    }
}

// A pipe length that is no number, typed into its box on the positions tab, when the importer is
// closed with Escape: the window goes without a word, as leaving the box by closing the window is
// no edit to answer, and nothing is imported.
TEST_F(CadWindowTest, ImporterClosedWhileARefusedPipeLengthIsTypedSaysNothing) {
    frmCAD* cad = ShippedTemplate("default.ovd",
                                  [this](const std::string& path) { return OpenDesign(path); });
    ASSERT_NE(cad, nullptr);
    const std::string file = PaperworkFile(folder);
    const int32_t positionsBefore = LightingPositions.UBound();
    bool seen = false;
    bool focused = false;
    WhenImporterShows(
        [&](frmDataImport& w) {
            w.show();
            QApplication::processEvents();
            w.TabStrip1->setCurrentIndex(2);
            QApplication::processEvents();
            w.activateWindow();
            w.txtLength->setFocus();
            w.txtLength->selectAll();
            QTest::keyClicks(w.txtLength, "long");
            focused = w.txtLength->hasFocus();
            QTest::keyClick(&w, Qt::Key_Escape);
            QApplication::processEvents();
        },
        seen);
    ScriptedUi ui;
    ImportPaperworkThroughTheMenu(cad, ui, file);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(focused) << "the box had the focus when the window was closed";
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.Prompts().back().text;
    EXPECT_EQ(ui.Prompts()[0].dialog.title, "Open Lighting Plot File");
    EXPECT_EQ(LightingPositions.UBound(), positionsBefore);
}

}  // namespace
