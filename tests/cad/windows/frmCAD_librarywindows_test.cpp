// The Inventory menu's expendables editor and equipment windows, driven as a
// user drives them: through the menu command, the database lists, the grids'
// in-place editors, header clicks and the buttons; then saved and reopened.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "cad/windows/cad_window_fixture.h"
#include "interchange/exchangefile.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/plot_cables.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "online/cloudcommands.h"
#include "online/webservice.h"
#include "platform/shell/shellopen.h"
#include "platform/strings/resourcestrings.h"
#include "platform/web/web.h"
#include "shell/helptopics.h"
#include "storage/libraryfile.h"
#include "storage/plotfile.h"
#include "testing/modal_dialogs.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/attributes/frmGoboAssign.h"
#include "ui/libraries/frmEquipmentLib.h"
#include "ui/libraries/frmExpendLib.h"

namespace cadwindowtest {
namespace {

// The grid's open in-place editor, or null.
QLineEdit* OpenEditor(QTableWidget* grid) {
    // A closed editor stays a child of the grid until its deferred delete runs, so being visible,
    // not merely being found, marks the box that is open.
    for (QLineEdit* box : grid->findChildren<QLineEdit*>(QStringLiteral("EditText")))
        if (box->isVisible()) return box;
    return nullptr;
}

// Ends the open edit with Enter, as the user does.
void PressEnter(QLineEdit* box) {
    // Both the key event and the box live only for this call. sendEvent delivers at once, and
    // processEvents then runs whatever the key queued, such as the commit of the text into the
    // cell.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QApplication::processEvents();
    // Plain event processing can leave deferred deletes of the current loop level waiting, so they
    // are sent by name here. The box is normally gone afterwards, and callers must not use their
    // pointer to it again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Types `text` into a cell through its in-place editor and ends the edit with Enter.
void TypeIntoGrid(QTableWidget* grid, int row, int column, const QString& text) {
    // The order matters: focus, then the current cell, then the edit. The cell must already hold
    // an item. For a row of -1 or a cell without one, editItem opens nothing and the check below
    // reports it.
    grid->setFocus();
    grid->setCurrentCell(row, column);
    grid->editItem(grid->item(row, column));
    QLineEdit* box = OpenEditor(grid);
    // A failed ASSERT returns from this helper only. The calling test goes on with the cell
    // unchanged, so its later checks may fail as well; the first message is the one to read.
    ASSERT_NE(box, nullptr) << "no editor on " << row << "," << column;
    // The text is set in one go instead of key by key, so the rules for single keys play no part
    // here. KeyOpens is the helper that goes through key presses.
    box->setText(text);
    PressEnter(box);
}

// Reads in binary so that pictures compare byte for byte and no line ends are converted. A file
// that cannot be opened reads as an empty string, just like an empty file.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A cell without an item reads as an empty string, the same as a cell with blank text, so this
// cannot tell the two apart. The text comes back as UTF-8, which the German texts rely on.
std::string CellOf(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

// Gives the cells in the order shown from top to bottom, so comparing the result with a list
// checks the number of rows, their texts and their sorting at once.
std::vector<std::string> ColumnOf(const QTableWidget* grid, int column) {
    std::vector<std::string> cells;
    for (int r = 0; r < grid->rowCount(); ++r) cells.push_back(CellOf(grid, r, column));
    return cells;
}

// The match is exact and the first row wins; -1 means no row has the text. Sorting, copying and
// deleting move rows, so the tests ask again before each step instead of keeping a row number
// across one.
int RowWith(const QTableWidget* grid, int column, const std::string& text) {
    for (int r = 0; r < grid->rowCount(); ++r)
        if (CellOf(grid, r, column) == text) return r;
    return -1;
}

// The alias is left unset, because the editor makes one when the gel is copied to the inventory.
// The fixed colour 250, 160, 40 is what the swatch and the reopened design are later checked
// against.
GelColor DbGel(const char* maker, int16_t number, const char* name, const char* category) {
    GelColor gel;
    gel.Manuf = maker;
    gel.ColorNumber = number;
    gel.ColorName = name;
    gel.Category = category;
    gel.Red = 250;
    gel.Green = 160;
    gel.Blue = 40;
    return gel;
}

// The number is text here, unlike a gel's. The alias is left unset for the editor to make, and
// Size starts as "B" so that a later edit to "M" can be told from the copied value.
GoboPattern DbGobo(const char* maker, const char* number, const char* name) {
    GoboPattern gobo;
    gobo.Manuf = maker;
    gobo.Number = number;
    gobo.Name = name;
    gobo.Category = "Breakups";
    gobo.Size = "B";
    return gobo;
}

// Only the code, watts and volts differ between the test lamps. The price stays at its default, so
// a price found later can only come from an edit in the grid.
LampType DbLamp(const char* code, int16_t watts, int16_t volts) {
    LampType lamp;
    lamp.Manuf = "Ushio";
    lamp.Code = code;
    lamp.Wattage = watts;
    lamp.Voltage = volts;
    lamp.Hours = 300;
    return lamp;
}

// The windows work on global tables, so the fixture loads those tables with small known contents
// before each test. The same tables serve twice in SetUp: first as the contents of a makers'
// database file, then as the design's own inventory.
class LibraryWindowsTest : public CadWindowTest {
  protected:
    // Leaves one gel, two gobos, no lamps, no stock items and two units. The tests count on which
    // aliases the units use: R80 and G12 are in use, G10 is not.
    void SetUp() override {
        CadWindowTest::SetUp();
        LibraryDirectory = (folder / "Library").string();
        GoboPictureDirectory = (folder / "gobos").string();
        std::filesystem::create_directories(LibraryDirectory);
        std::filesystem::create_directories(GoboPictureDirectory);
        // A makers' database file, written by the program's own exchange-file writer.
        Gels.ReDim(0);
        // Grow adds a record at the end and returns its index, and the tables count from 1. Two
        // gels are ROSCO and one is LEE, so choosing a maker in the editor visibly narrows the
        // list.
        for (const GelColor& g : {DbGel("ROSCO", 2, "Bastard Amber", "Roscolux"),
                                  DbGel("ROSCO", 27, "Medium Red", "Roscolux"),
                                  DbGel("LEE", 201, "Full CT Blue", "Lee")})
            Gels(Gels.Grow()) = g;
        Gobos.ReDim(0);
        for (const GoboPattern& g : {DbGobo("Kappa", "7", "Leaves"), DbGobo("Kappa", "12", "Bars")})
            Gobos(Gobos.Grow()) = g;
        Lamps.ReDim(0);
        for (const LampType& l : {DbLamp("HPL 750", 750, 115), DbLamp("HPL 575", 575, 115)})
            Lamps(Lamps.Grow()) = l;
        ScriptedUi quiet;
        // The file is written from the global tables as they stand, so this has to come after the
        // makers' records are filled in and before the design's own replace them. Its base name,
        // "makers", is what the database lists show.
        EXPECT_TRUE(WriteEquipmentExchangeFile(JoinPath(LibraryDirectory, "makers.dat"), 0));
        // The design's own inventories.
        Gels.ReDim(1);
        // The helper's colour is overwritten below with red 0, green 60, blue 200. Packed with
        // blue in the high byte that is 0xC83C00, the value the colour chooser must be handed when
        // the swatch is double-clicked.
        Gels(1) = DbGel("ROSCO", 80, "Primary Blue", "Roscolux");
        Gels(1).Alias = "R80";
        Gels(1).Red = 0;
        Gels(1).Green = 60;
        Gels(1).Blue = 200;
        Gobos.ReDim(2);
        Gobos(1) = DbGobo("Kappa", "1", "Dots");
        Gobos(1).Alias = "G10";
        Gobos(2) = DbGobo("Kappa", "2", "Window");
        Gobos(2).Alias = "G12";
        // Pictures of the two gobos, by name without extension.
        for (int g = 1; g <= 2; ++g) {
            QImage picture(64, 64, QImage::Format_RGB32);
            picture.fill(Qt::black);
            QPainter p(&picture);
            p.setBrush(Qt::white);
            p.setPen(Qt::NoPen);
            // Gobo 1 gets 4 dots and gobo 2 gets 8, so the two pictures differ. The remainders
            // keep the centres within 10 to 57 across and 12 to 55 down, so dots of radius 6 stay
            // inside the 64 by 64 picture.
            for (int i = 0; i < 4 * g; ++i)
                p.drawEllipse(QPoint(10 + (i * 13) % 48, 12 + (i * 29) % 44), 6, 6);
            // The painter is ended before the image is saved, so that the drawing is complete in
            // the file and the image can be released at the end of the round.
            p.end();
            Gobos(g).PicFile = "gobo" + std::to_string(g);
            picture.save(
                QString::fromStdString(JoinPath(GoboPictureDirectory, Gobos(g).PicFile + ".jpg")),
                "JPG");
        }
        PictureDirectory = std::string(DARVELLO_STARTER_DIR) + "/Library/pictures";
        Lamps.ReDim(0);
        MiscLibTypes.ReDim(0);
        // Unit 1 holds G12 and R80; unit 2 holds the same gobo in its third slot but written
        // "g12". That second spelling lets the rename test show that slots are matched without
        // regard to case.
        Instruments.ReDim(2);
        Instruments(1).Number = "1";
        Instruments(1).Gobo(1) = "G12";
        Instruments(1).GelNumber(1) = "R80";
        Instruments(2).Number = "2";
        Instruments(2).Gobo(3) = "g12";
        // Cleared after all the filling above, so a test that finds -1 afterwards knows the window
        // under test marked the design as changed.
        DesignModified = 0;
        path = (folder / "expendables.ovd").string();
    }

    // Saves the design, starts afresh and opens it again through File > Open.
    void SaveAndReopen() {
        // Writes the global tables to the file at path. A result other than 0 ends only this
        // method, and the caller's checks then run against the tables still in memory instead of
        // reopened ones.
        ASSERT_EQ(OpenPlotFile(path, 1, 2), 0);
        // The fresh start comes between saving and opening, so what the tests find afterwards was
        // read from the file and is not left over in memory. FileDirectory is set again after it,
        // before the design is opened.
        StartUpState();
        FileDirectory = folder.string();
        OpenDesign(path);
    }

    // Runs a menu command that shows window W, acting on it while it is shown; `act` closes it.
    template <class W>
    void WithWindow(const char* name, const char* command, std::function<void(W&)> act) {
        // The handler must be registered before the command is triggered, because the trigger does
        // not return until the modal window has closed. The reference passed to act is good only
        // while the window is shown.
        bool shown = false;
        WhenModalShows<W>(name, [&](W& w) {
            shown = true;
            act(w);
            // A failed ASSERT inside act leaves act early with the window still open. Ending the
            // dialog here lets the trigger below return, so the test reports a failure instead of
            // hanging.
            if (w.isVisible()) {
                ADD_FAILURE() << "the window is still open";
                w.done(QDialog::Rejected);
            }
        });
        ShowCad()->Item(command)->trigger();
        // Without this check a command that opened nothing would pass unnoticed, since none of the
        // checks inside act would have run.
        EXPECT_TRUE(shown) << command;
    }
    void WithEditor(const char* command, std::function<void(frmExpendLib&)> act) {
        WithWindow<frmExpendLib>("frmExpendLib", command, std::move(act));
    }

    // Chooses the database file on tab k, as a click in its list does.
    static void ChooseDatabase(frmExpendLib& w, int k) {
        // Entry 0 is the prompt and entry 1 is the one database file written in SetUp, so exactly
        // two entries are expected. The stock tab has no such list; k runs from 0 to 2.
        QComboBox* list = w.ManufList[static_cast<size_t>(k)];
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->itemText(0).toStdString(), "Select Database File");
        EXPECT_EQ(list->itemText(1).toStdString(), "makers");
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user. The signal is therefore emitted by hand, after the index is set, so that its
        // receiver finds the new entry current.
        list->setCurrentIndex(1);
        Q_EMIT list->activated(1);
        QApplication::processEvents();
    }

    // The design file that SaveAndReopen writes and reads back; it lies in the test's own folder.
    std::string path;
};

// Follows one gel through copying, editing, sorting, deleting and storing. The copied R0027 is the
// one changed, while R80 stays because a unit uses it.
TEST_F(LibraryWindowsTest, GelTabCopiesEditsSortsDeletesAndKeepsItThroughSaveAndReopen) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);  // the delete question
    WithEditor("mnuLibraryGel", [&](frmExpendLib& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Expendables Editor");
        EXPECT_EQ(w.TabStrip1->currentIndex(), 0);
        // Grids 0 to 3 are the inventories of the gel, gobo, lamp and stock tabs. Grids 4 to 6 are
        // the database lists of the first three tabs, so tab k reads from grid k + 4.
        QTableWidget* inventory = w.DataGrid[0];
        QTableWidget* database = w.DataGrid[4];
        EXPECT_EQ(ColumnOf(inventory, 1), (std::vector<std::string>{"R80"}));
        ChooseDatabase(w, 0);
        EXPECT_EQ(w.manufacturerList[0]->currentText().toStdString(), "ROSCO");
        EXPECT_EQ(w.categoryList[0]->currentText().toStdString(), "Roscolux");
        // The file holds three gels, but the choice of ROSCO and Roscolux leaves out the LEE one.
        ASSERT_EQ(database->rowCount(), 2);
        // Copy both ROSCO filters, then the first again: one row each.
        w.cmdSelectAll[4]->click();
        w.cmdCopy[0]->click();
        database->setCurrentCell(0, 1);
        database->clearSelection();
        database->selectRow(0);
        w.cmdCopy[0]->click();
        // The alias is made from the maker's first letter and the number padded to four digits:
        // ROSCO 2 gives R0002 and 27 gives R0027. The rows stand in text order, which puts R80
        // last, and the second copy of the first gel has added no row.
        EXPECT_EQ(ColumnOf(inventory, 1), (std::vector<std::string>{"R0002", "R0027", "R80"}));
        // The swatch is the cell's background, so the colour copied from the database record shows
        // there at once, before anything is stored.
        EXPECT_EQ(inventory->item(0, 0)->background().color(), QColor(250, 160, 40));
        // Edit in place: the name of R0027 and a number that does not fit.
        TypeIntoGrid(inventory, 1, 4, "Deep Red");
        // The grid takes any text; whether it fits the field's range of -32768 to 32767 is decided
        // only when OK reads the grid back. That is why 99999 is still in the cell on the next
        // line.
        TypeIntoGrid(inventory, 1, 3, "99999");
        EXPECT_EQ(CellOf(inventory, 1, 3), "99999");
        // A header click sorts by number (as the cells read); the edit follows its gel.
        inventory->horizontalHeader()->sectionClicked(3);
        // The number column now reads 2, 80, 99999, so the edited gel has moved from the second
        // row to the last and taken its typed number along.
        EXPECT_EQ(ColumnOf(inventory, 1), (std::vector<std::string>{"R0002", "R80", "R0027"}));
        SaveTestImage(w.grab().toImage(), "expendables_editor_gels");
        // Delete R0002 (used by no unit); R80 is used by unit 1 and is refused.
        inventory->clearSelection();
        inventory->setCurrentCell(RowWith(inventory, 1, "R0002"), 1);
        // This uses up the Yes queued before the window opened. Afterwards the rows are in alias
        // order again and not in the order of the header click, hence the fresh look-up of R80
        // below.
        w.cmdDeleteSelected[0]->click();
        EXPECT_EQ(ColumnOf(inventory, 1), (std::vector<std::string>{"R0027", "R80"}));
        // Two boxes follow for R80: the usual question, answered Yes, and then the refusal, which
        // only needs OK. The answers must be queued before the click, since the click does not
        // return until both boxes are closed.
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbOK);  // the refusal
        inventory->setCurrentCell(RowWith(inventory, 1, "R80"), 1);
        w.cmdDeleteSelected[0]->click();
        EXPECT_EQ(ColumnOf(inventory, 1), (std::vector<std::string>{"R0027", "R80"}));
        // The number that does not fit keeps the window open on it until it is corrected.
        ui.AnswerMessageBox(vbOK);
        // OK checks the whole grid first and stores nothing when a value does not fit. The window
        // must still be visible so that the cell can be corrected within the same session.
        w.cmdOK->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_NE(ui.Prompts().back().text.find("of gel R0027: \"99999\" is not a whole number"),
                  std::string::npos)
            << ui.Prompts().back().text;
        TypeIntoGrid(inventory, RowWith(inventory, 1, "R0027"), 3, "27");
        w.cmdOK->click();
    });
    // The refusal names the gel and the unit that uses it, so the designer can find the place to
    // change.
    EXPECT_NE(ui.PromptLog().find("R80: unit 1"), std::string::npos) << ui.PromptLog();
    ASSERT_EQ(Gels.UBound(), 2);
    EXPECT_EQ(DesignModified, -1);
    SaveAndReopen();
    ASSERT_EQ(Gels.UBound(), 2);
    // Which of the two records comes first in the file is left open: copied is 1 or 2, and 3 -
    // copied is then the other one.
    const int copied = Gels(1).Alias == "R0027" ? 1 : 2;
    EXPECT_EQ(Gels(3 - copied).Alias, "R80");
    EXPECT_EQ(Gels(copied).Alias, "R0027");
    EXPECT_EQ(Gels(copied).ColorName, "Deep Red");
    EXPECT_EQ(Gels(copied).ColorNumber, 27);  // 99999 did not fit: typed again
    EXPECT_EQ(Gels(copied).Red, 250);
}

// A gobo's alias is what the units' slots hold, so renaming it in the editor has to change the
// slots as well, and both must still agree after the design is read from its file.
TEST_F(LibraryWindowsTest, GoboRenameFollowsIntoTheUnitsSlotsAndSurvivesSaveAndReopen) {
    ScriptedUi ui;
    WithEditor("mnuLibraryGobo", [&](frmExpendLib& w) {
        EXPECT_EQ(w.TabStrip1->currentIndex(), 1);
        QTableWidget* inventory = w.DataGrid[1];
        ChooseDatabase(w, 1);
        EXPECT_EQ(w.categoryList[1]->itemText(0).toStdString(), "All");
        ASSERT_EQ(w.DataGrid[5]->rowCount(), 2);
        EXPECT_EQ(ColumnOf(w.DataGrid[5], 2), (std::vector<std::string>{"7", "12"}));
        // Row 1 is number 12 of Kappa, which becomes K0012 in the inventory by the same rule as
        // the gels: first letter and four digits.
        w.DataGrid[5]->selectRow(1);
        w.cmdCopy[1]->click();
        EXPECT_EQ(ColumnOf(inventory, 1), (std::vector<std::string>{"G10", "G12", "K0012"}));
        // Only the grid changes here. The units' slots still hold the old alias until OK stores
        // the inventory, so they are checked after the window has closed.
        TypeIntoGrid(inventory, RowWith(inventory, 1, "G12"), 1, "G12A");
        TypeIntoGrid(inventory, RowWith(inventory, 1, "K0012"), 5, "M");
        inventory->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(ColumnOf(inventory, 1), (std::vector<std::string>{"G10", "G12A", "K0012"}));
        inventory->scrollToTop();
        SaveTestImage(w.grab().toImage(), "expendables_editor_gobos");
        // G10 is used by no unit: it goes.
        ui.AnswerMessageBox(vbYes);
        // The selection is cleared first so that the delete applies to the G10 row alone and not
        // to rows still selected from the earlier steps.
        inventory->clearSelection();
        inventory->setCurrentCell(RowWith(inventory, 1, "G10"), 1);
        w.cmdDeleteSelected[1]->click();
        EXPECT_EQ(ColumnOf(inventory, 1), (std::vector<std::string>{"G12A", "K0012"}));
        w.cmdOK->click();
    });
    // The rename has reached the first slot of unit 1 and the third slot of unit 2, so every slot
    // the fixture filled with this gobo is covered, whichever position it has.
    EXPECT_EQ(Instruments(1).Gobo(1), "G12A");
    EXPECT_EQ(Instruments(2).Gobo(3), "G12A");  // the slot held the alias in another case
    SaveAndReopen();
    ASSERT_EQ(Gobos.UBound(), 2);
    EXPECT_EQ(Gobos(1).Alias, "G12A");
    EXPECT_EQ(Gobos(2).Alias, "K0012");
    EXPECT_EQ(Gobos(2).Size, "M");
    EXPECT_EQ(Instruments(1).Gobo(1), "G12A");
}

// Fills the lamp tab in both ways it offers, then shows that Cancel drops it all. The editor works
// on its grids, and the Lamps table is not touched before OK.
TEST_F(LibraryWindowsTest, LampTabAddsFromTheDatabaseAndWithNewAndCancelDropsEverything) {
    ScriptedUi ui;
    WithEditor("mnuLibraryLamp", [&](frmExpendLib& w) {
        EXPECT_EQ(w.TabStrip1->currentIndex(), 2);
        QTableWidget* inventory = w.DataGrid[2];
        // An empty inventory still shows one blank row numbered 1, so the row count alone does not
        // tell an empty list from a list of one. The blank row is gone once real lamps are in the
        // list.
        EXPECT_EQ(CellOf(inventory, 0, 0), "1");  // an empty inventory
        ChooseDatabase(w, 2);
        EXPECT_EQ(w.manufacturerList[2]->currentText().toStdString(), "All Lamp Manufacturers");
        // The database file holds the 750 watt lamp first, so 575 coming first shows that the list
        // is sorted when it is filled.
        EXPECT_EQ(ColumnOf(w.DataGrid[6], 2), (std::vector<std::string>{"575", "750"}));
        w.cmdSelectAll[6]->click();
        w.cmdCopy[2]->click();
        ui.AnswerMessageBox(vbYes);  // "Are you sure you want to add an Inventory item?"
        // A Yes to the question adds a row and opens its editor right away, so the test types into
        // the box it finds instead of opening one itself.
        w.CmdNew[2]->click();
        QLineEdit* box = OpenEditor(inventory);
        ASSERT_NE(box, nullptr);  // the editor opened on the new row
        box->setText("CP/89");
        PressEnter(box);
        // The row is looked up by its code for each edit, because the new lamp does not stay at
        // the end: the check below finds it first in the list.
        TypeIntoGrid(inventory, RowWith(inventory, 1, "CP/89"), 2, "2000");
        TypeIntoGrid(inventory, RowWith(inventory, 1, "CP/89"), 11, "4 spares");
        EXPECT_EQ(ColumnOf(inventory, 1),
                  (std::vector<std::string>{"CP/89", "HPL 575", "HPL 750"}));
        inventory->horizontalHeader()->sectionClicked(2);  // Watts: text order on the lamp tab
        // Compared as text, "2000" comes before "575" because 2 sorts before 5. A comparison by
        // value would have put 2000 last.
        EXPECT_EQ(ColumnOf(inventory, 2), (std::vector<std::string>{"2000", "575", "750"}));
        inventory->horizontalScrollBar()->setValue(0);
        SaveTestImage(w.grab().toImage(), "expendables_editor_lamps");
        // Cancel asks because there are changes to lose. Answering the question with Cancel
        // withdraws the first click, and only the second click, answered OK, closes the window.
        ui.AnswerMessageBox(vbCancel);  // Cancel's question, answered Cancel: stays open
        w.cmdCancel->click();
        EXPECT_TRUE(w.isVisible());
        ui.AnswerMessageBox(vbOK);
        w.cmdCancel->click();
    });
    EXPECT_NE(
        ui.PromptLog().find("Cancel will lose all changes made to Inventory. OK to continue?"),
        std::string::npos);
    // Two copied lamps and one typed lamp were in the grid, yet the table is as empty as before
    // and the design does not count as changed.
    EXPECT_EQ(Lamps.UBound(), 0);
    EXPECT_EQ(DesignModified, 0);
}

// The counterpart of the Cancel test: the same copy from the database, ended with OK, must reach
// the table and then the file.
TEST_F(LibraryWindowsTest, LampsReachTheDesignOnOkAndComeBackAfterSaveAndReopen) {
    ScriptedUi ui;
    WithEditor("mnuLibraryLamp", [&](frmExpendLib& w) {
        ChooseDatabase(w, 2);
        w.cmdSelectAll[6]->click();
        w.cmdCopy[2]->click();
        ASSERT_EQ(w.DataGrid[2]->rowCount(), 2);
        // Column 12 of row 0 is the first price of the HPL 575. Row 1, the HPL 750, is deleted
        // below, so one lamp with its price is left to find after reopening.
        TypeIntoGrid(w.DataGrid[2], 0, 12, "12.5");
        ui.AnswerMessageBox(vbYes);
        w.DataGrid[2]->clearSelection();
        w.DataGrid[2]->setCurrentCell(1, 1);
        w.cmdDeleteSelected[2]->click();
        w.cmdOK->click();
    });
    SaveAndReopen();
    ASSERT_EQ(Lamps.UBound(), 1);
    EXPECT_EQ(Lamps(1).Code, "HPL 575");
    EXPECT_FLOAT_EQ(Lamps(1).Price1, 12.5f);
}

// The stock tab has no database list, so its items come from the table or from New. Every step
// here, the renumbering by Update included, has to survive the save.
TEST_F(LibraryWindowsTest, StockItemsAreAddedEditedDeletedSortedAndSaved) {
    MiscLibTypes.ReDim(2);
    // The values after the first are the quantity, price, unit, category and name.
    MiscLibTypes(1) = MiscLibItem{0, 2, 7.0f, "roll", "Tape", "Gaffer black"};
    MiscLibTypes(2) = MiscLibItem{0, 10, 1.5f, "each", "Power", "AA battery"};
    ScriptedUi ui;
    WithEditor("mnuLibraryMisc", [&](frmExpendLib& w) {
        EXPECT_EQ(w.TabStrip1->currentIndex(), 3);
        QTableWidget* grid = w.DataGrid[3];
        EXPECT_EQ(ColumnOf(grid, 5), (std::vector<std::string>{"Gaffer black", "AA battery"}));
        ui.AnswerMessageBox(vbYes);
        w.CmdNew[3]->click();
        QLineEdit* box = OpenEditor(grid);
        ASSERT_NE(box, nullptr);
        // The editor of a new stock row opens on the quantity, so this 3 is the Qty found after
        // reopening.
        box->setText("3");
        PressEnter(box);
        TypeIntoGrid(grid, 2, 2, "7.5");
        // The price is rewritten with two decimals when the edit ends, so 7.5 reads 7.50 in the
        // cell while the stored value is still 7.5.
        EXPECT_EQ(CellOf(grid, 2, 2), "7.50");
        TypeIntoGrid(grid, 2, 5, "Sash cord");
        grid->horizontalHeader()->sectionClicked(5);
        EXPECT_EQ(ColumnOf(grid, 5),
                  (std::vector<std::string>{"AA battery", "Gaffer black", "Sash cord"}));
        SaveTestImage(w.grab().toImage(), "expendables_editor_stock");
        ui.AnswerMessageBox(vbYes);
        grid->setCurrentCell(RowWith(grid, 5, "AA battery"), 1);
        w.cmdDeleteSelected[3]->click();
        // Update reads the grid back and shows it again without closing the window. With the
        // battery gone the row numbers run 1, 2 without a gap.
        w.cmdUpdate->click();
        EXPECT_EQ(ColumnOf(grid, 0), (std::vector<std::string>{"1", "2"}));
        w.cmdOK->click();
    });
    SaveAndReopen();
    ASSERT_EQ(MiscLibTypes.UBound(), 2);
    EXPECT_EQ(MiscLibTypes(1).Name, "Gaffer black");
    EXPECT_EQ(MiscLibTypes(2).Name, "Sash cord");
    EXPECT_EQ(MiscLibTypes(2).Qty, 3);
    EXPECT_FLOAT_EQ(MiscLibTypes(2).Price, 7.5f);
    // Neither the unit nor the category was typed for the new item; "each" and "Other" are what
    // New gives it.
    EXPECT_EQ(MiscLibTypes(2).Unit, "each");
    EXPECT_EQ(MiscLibTypes(2).Category, "Other");
}

// Opening a tab turns the values into text and OK turns the text back. That round trip must give
// the very same records, or the design would count as changed after merely looking at it.
TEST_F(LibraryWindowsTest, OkWithoutEditsChangesNothingAndTheCloseBoxAsksBeforeDropping) {
    // Copies of the tables from before the first window opens; later comparisons are made against
    // these, record by record.
    const VbArray<GelColor> gels = Gels;
    const VbArray<GoboPattern> gobos = Gobos;
    ScriptedUi ui;
    for (int16_t system : {int16_t{1}, int16_t{2}}) {  // feet and inches, metric
        // Both measuring systems are tried because the texts in the grids may depend on the system
        // while the stored values must not. With four commands each, the editor is opened and
        // closed with OK eight times.
        MeasureSystem = system;
        for (const char* command :
             {"mnuLibraryGel", "mnuLibraryGobo", "mnuLibraryLamp", "mnuLibraryMisc"})
            WithEditor(command, [&](frmExpendLib& w) { w.cmdOK->click(); });
        EXPECT_EQ(DesignModified, 0) << system;
        EXPECT_EQ(Gels.Items(), gels.Items());
        EXPECT_EQ(Gobos.Items(), gobos.Items());
    }
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    // A change, then the close box: Cancel keeps the window, No drops the change.
    WithEditor("mnuLibraryGel", [&](frmExpendLib& w) {
        // One changed cell is enough to make the close box ask. The answers differ in effect:
        // Cancel keeps the window and its change, No closes it and drops the change.
        TypeIntoGrid(w.DataGrid[0], 0, 4, "Changed");
        ui.AnswerMessageBox(vbCancel);
        w.close();
        EXPECT_TRUE(w.isVisible());
        ui.AnswerMessageBox(vbNo);
        w.close();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(Gels.Items(), gels.Items());
    EXPECT_EQ(ui.Prompts().back().text, "Save the changes made to Inventory?");
    // The cloud hand-over without the online client keeps the editor open with its changes.
    WithEditor("mnuLibraryGobo", [&](frmExpendLib& w) {
        ui.AnswerMessageBox(vbOK);
        w.CmdGVWS->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(ui.Prompts().back().text, "Cloud Service is not available in this version.");
        // Nothing was edited in this round, so the Cancel button closes the editor without a
        // question and no answer is queued for it.
        w.cmdCancel->click();
    });
}

TEST_F(LibraryWindowsTest, WhereTheCloudWindowCannotOpenTheButtonSaysWhyAndTheEditorStays) {
    ScriptedUi ui;
    // As for the system administrator: the opener carries the reason and opens nothing.
    int asked = 0;
    const CloudWindowOpener previous =
        SetCloudWindowOpener({[&asked](int) { return ++asked > 0; }});
    // With a refusal text set, the button has to show that text and must not reach the opener at
    // all. The earlier text is kept so that it can be put back.
    const std::string before = SetCloudWindowRefusal(kCloudRefusedAsRoot);
    WithEditor("mnuLibraryGobo", [&](frmExpendLib& w) {
        ui.AnswerMessageBox(vbOK);
        w.CmdGVWS->click();
        EXPECT_TRUE(w.isVisible()) << "the editor stays";
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, kCloudRefusedAsRoot);
        w.cmdCancel->click();
        // If Cancel has not closed the window, it is ended here, so that the lines after this
        // block still run and restore the global settings.
        if (w.isVisible()) w.done(QDialog::Rejected);
    });
    // Opener and refusal are global, and the opener refers to a local counter of this test. Both
    // must be put back before the test ends.
    SetCloudWindowOpener(previous);
    SetCloudWindowRefusal(before);
    EXPECT_EQ(asked, 0) << "nothing tried to open the window";
    // Looks at the wording itself: it must not read like the message for a program without the
    // cloud service, and it must tell the reader to work as a normal user.
    EXPECT_EQ(std::string(kCloudRefusedAsRoot).find("not available"), std::string::npos);
    EXPECT_NE(std::string(kCloudRefusedAsRoot).find("normal user"), std::string::npos);
}

TEST_F(LibraryWindowsTest, TheCloudButtonOpensFindGearFirstAndClosesTheEditorOnlyThen) {
    ScriptedUi ui;
    // The cloud window stands in: it records its tab, whether the editor was still open when it
    // was asked, and opens only at the second request.
    std::vector<int> tabs;
    std::vector<bool> editorOpen;
    // The pointer turns null by itself when the editor is destroyed, so the opener can ask about
    // the editor at any time without touching a window that is gone.
    QPointer<frmExpendLib> editor;
    const CloudWindowOpener previous = SetCloudWindowOpener({[&](int tab) {
        tabs.push_back(tab);
        editorOpen.push_back(editor && editor->isVisible());
        return tabs.size() > 1;
    }});
    WithEditor("mnuLibraryGobo", [&](frmExpendLib& w) {
        editor = &w;
        ui.AnswerMessageBox(vbOK);
        w.CmdGVWS->click();
        EXPECT_TRUE(w.isVisible()) << "the cloud window did not open: the editor stays";
        EXPECT_EQ(ui.Prompts().back().text, "Cloud Service is not available in this version.");
        // No answer is queued for this second click, since a cloud window that opens leaves
        // nothing to report. The editor closes by itself, so no Cancel follows.
        w.CmdGVWS->click();
        EXPECT_FALSE(w.isVisible());
    });
    SetCloudWindowOpener(previous);
    EXPECT_EQ(tabs, (std::vector<int>{kCloudTabFindGear, kCloudTabFindGear}));
    // Both requests found the editor still open. It closes only after the opener has reported
    // success, so a failed opening cannot cost the user the changes in the grids.
    EXPECT_EQ(editorOpen, (std::vector<bool>{true, true}));
}

// Runs New on each tab in turn, each time in a fresh window, and cancels. All four tables must
// come out unchanged, not only the one whose tab was open.
TEST_F(LibraryWindowsTest, CancelAfterAChangeOnEveryTabLeavesTheInventories) {
    MiscLibTypes.ReDim(1);
    MiscLibTypes(1) = MiscLibItem{0, 2, 7.0f, "roll", "Tape", "Gaffer black"};
    const VbArray<GelColor> gels = Gels;
    const VbArray<GoboPattern> gobos = Gobos;
    const VbArray<MiscLibItem> stock = MiscLibTypes;
    ScriptedUi ui;
    const struct {
        const char* command;
        int tab;
    } tabs[] = {
        {"mnuLibraryGel", 0}, {"mnuLibraryGobo", 1}, {"mnuLibraryLamp", 2}, {"mnuLibraryMisc", 3}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.command);
        WithEditor(t.command, [&](frmExpendLib& w) {
            ui.AnswerMessageBox(vbYes);  // the question of New
            // The tab number is also the index of its New button and of its inventory grid, so one
            // loop body serves all four tabs.
            w.CmdNew[static_cast<size_t>(t.tab)]->click();
            QLineEdit* box = OpenEditor(w.DataGrid[static_cast<size_t>(t.tab)]);
            ASSERT_NE(box, nullptr);
            box->setText("Dropped");
            PressEnter(box);
            ui.AnswerMessageBox(vbOK);  // "Cancel will lose all changes made to Inventory..."
            w.cmdCancel->click();
        });
    }
    EXPECT_EQ(Gels.Items(), gels.Items());
    EXPECT_EQ(Gobos.Items(), gobos.Items());
    EXPECT_EQ(Lamps.UBound(), 0);
    EXPECT_EQ(MiscLibTypes.Items(), stock.Items());
    EXPECT_EQ(DesignModified, 0);
}

// What a key pressed on the grid's current cell opens: the editor's text, or "(none)".
std::string KeyOpens(QTableWidget* grid, int row, int column, Qt::Key key,
                     Qt::KeyboardModifiers modifiers, const QString& text) {
    // Sends the key to the grid itself, not to a box, so what opens is decided by the grid's own
    // rules. The text argument is the character the key gives, which can differ in case from what
    // the editor then holds.
    grid->setFocus();
    grid->setCurrentCell(row, column);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(grid, &press);
    QLineEdit* box = OpenEditor(grid);
    if (!box) return "(none)";
    const std::string opened = box->text().toStdString();
    // Escape closes the box so that the next key meets the grid again. In the expendables editor
    // this keeps the opened text, so each call that opens an editor also changes the cell.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &escape);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The text was copied before the box closed; the box itself has been deleted by now.
    return opened;
}

TEST_F(LibraryWindowsTest, TypingOnACellOpensItsEditorByTheKeysRules) {
    Lamps.ReDim(1);
    Lamps(1).Code = "HPL 575";
    ScriptedUi ui;
    WithEditor("mnuLibraryGel", [&](frmExpendLib& w) {
        QTableWidget* gels = w.DataGrid[0];
        // Each row gives a column, a key with its modifiers and character, and the text the editor
        // must open with. "(none)" stands for keys that must leave the cell closed.
        const struct {
            int column;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* text;
            const char* opens;
        } cases[] = {
            {1, Qt::Key_A, Qt::NoModifier, "a", "A"},      // a letter gives its capital
            {1, Qt::Key_A, Qt::ShiftModifier, "A", "A"},   // Shift: the shifted character
            {3, Qt::Key_7, Qt::KeypadModifier, "7", "7"},  // a keypad digit
            {4, Qt::Key_B, Qt::NoModifier, "b", "b"},      // the gel name opens with the key alone
            {1, Qt::Key_Down, Qt::NoModifier, "", "(none)"},    // an arrow moves
            {1, Qt::Key_C, Qt::ControlModifier, "", "(none)"},  // Ctrl keys are the grid's
            {0, Qt::Key_A, Qt::NoModifier, "a", "(none)"},      // the swatch opens no editor
        };
        // All cases use row 0 and run in order, so column 1 holds "A" from the second case on. An
        // editor opened by a key starts with that character alone, replacing the old text.
        for (const auto& c : cases)
            EXPECT_EQ(KeyOpens(gels, 0, c.column, c.key, c.modifiers, c.text), c.opens)
                << c.column << " " << c.text;
        TypeIntoGrid(gels, 0, 4, "Primary Blue");  // the name the opening keys replaced
        // The lamp grid: typing does not open column 0, a double-click does.
        w.SelectTab(2);
        EXPECT_EQ(KeyOpens(w.DataGrid[2], 0, 0, Qt::Key_A, Qt::NoModifier, "a"), "(none)");
        EXPECT_EQ(KeyOpens(w.DataGrid[2], 0, 1, Qt::Key_A, Qt::NoModifier, "a"), "A");
        // The database grids open nothing.
        EXPECT_EQ(KeyOpens(w.DataGrid[4], 0, 1, Qt::Key_A, Qt::NoModifier, "a"), "(none)");
        w.cmdOK->click();
    });
    // The alias was R80. The letter typed by the opening key replaced it and OK stored the result,
    // which shows that text left by Escape counts as an edit.
    EXPECT_EQ(Gels(1).Alias, "A");  // Escape kept the typed text
    EXPECT_EQ(Lamps(1).Code, "A");
}

TEST_F(LibraryWindowsTest, SwatchAndPictureCellsAndEscapeKeepTheirEdits) {
    // The picture is put into the gobo picture folder itself, the place where a picture linked by
    // bare name is looked for.
    const std::string star = JoinPath(GoboPictureDirectory, "star.jpg");
    ASSERT_TRUE(QImage(32, 32, QImage::Format_RGB32).save(QString::fromStdString(star), "JPG"));
    ScriptedUi ui;
    ui.AnswerOpenDialog(star);
    WithEditor("mnuLibraryGel", [&](frmExpendLib& w) {
        // The gel's swatch: pure black is stored as 0, 0, 0.
        w.ChooseColour = [](uint32_t start) {
            EXPECT_EQ(start, 0xC83C00u);  // the gel's own colour, blue 200 green 60
            return std::optional<uint32_t>(0);
        };
        // The arguments are the grid, the row and the column, so this is the swatch of the first
        // gel. Zero is a valid colour here and must not be taken for no choice.
        w.DataGrid_DblClick(0, 0, 0);
        // Escape ends an edit with the typed text.
        QTableWidget* gels = w.DataGrid[0];
        gels->setCurrentCell(0, 4);
        gels->editItem(gels->item(0, 4));
        QLineEdit* box = OpenEditor(gels);
        ASSERT_NE(box, nullptr);
        box->setText("Kept by Escape");
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
        QApplication::processEvents();
        EXPECT_EQ(CellOf(gels, 0, 4), "Kept by Escape");
        // The gobo's picture from this computer, linked by its bare name.
        w.SelectTab(1);
        // Stands in for the question where to look for the picture: 1 leads to the file dialog
        // answered above, while the download test returns 2 to go to the web host.
        w.ChooseImageSearch = [] { return 1; };
        w.DataGrid_DblClick(1, 0, 0);
        EXPECT_FALSE(w.DataGrid[1]->item(0, 0)->icon().isNull());
        w.cmdOK->click();
    });
    EXPECT_EQ(Gels(1).Red, 0);
    EXPECT_EQ(Gels(1).Green, 0);
    EXPECT_EQ(Gels(1).Blue, 0);
    EXPECT_EQ(Gels(1).ColorName, "Kept by Escape");
    // Neither the folder nor the extension is kept, so the design does not depend on where this
    // computer has its pictures.
    EXPECT_EQ(Gobos(1).PicFile, "star");
    ASSERT_FALSE(ui.Prompts().empty());
    EXPECT_EQ(ui.Prompts().back().kind, PromptKind::OpenFile);
}

// The shop's web host, answering picture requests from memory (nothing leaves the machine).
class PictureHost : public WebClient {
  public:
    // Reporting a connection lets the download go ahead on a machine without one.
    bool IsMachineConnected() override { return true; }
    // Every request counts as answered. An address that is not in files gets status 404 with a
    // short body, so the caller must look at the status and not take the body for a picture.
    WebReply Send(const WebRequest& request) override {
        // The lock keeps the list of requests whole should requests come in from more than one
        // thread.
        std::lock_guard<std::mutex> lock(mutex_);
        urls.push_back(request.url);
        WebReply reply;
        reply.answered = true;
        const auto file = files.find(request.url);
        reply.status = file == files.end() ? 404 : 200;
        reply.body = file == files.end() ? std::string("Not found") : file->second;
        return reply;
    }
    std::map<std::string, std::string> files;  // by address
    std::vector<std::string> urls;

  private:
    std::mutex mutex_;
};

// Two gobos are asked for and the host has only the picture of one. The first must arrive and be
// linked; the second must leave the old file and the old link as they were.
TEST_F(LibraryWindowsTest, AGoboPictureIsDownloadedFromTheShopsHostAndAMissingOneKeepsTheOld) {
    // A picture of some size: the host's short not-found answer is 1078 bytes or fewer.
    QImage star(160, 160, QImage::Format_RGB32);
    // A busy pattern compresses badly, which keeps the JPEG well above the size of a short
    // not-found answer. The check on its size below guards this.
    for (int y = 0; y < star.height(); ++y)
        for (int x = 0; x < star.width(); ++x)
            star.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(star.save(&buffer, "JPG", 95));
    ASSERT_GT(jpeg.size(), 1078);
    WebService().GVWSserver = "shop.example";
    PictureHost host;
    host.files["https://shop.example/images/gobos/gobo2.jpg"] = jpeg.toStdString();
    // The host is a local object and the client is a global setting, so the earlier client is put
    // back right after the window has closed.
    WebClient* previous = SetWebClient(&host);
    const std::string gobo1 = JoinPath(GoboPictureDirectory, "gobo1.jpg");
    // gobo1.jpg is read before the download for comparison, and gobo2.jpg is removed. If gobo2.jpg
    // exists afterwards, it can only have come from the host.
    const std::string before = ReadText(gobo1);
    std::filesystem::remove(JoinPath(GoboPictureDirectory, "gobo2.jpg"));
    ScriptedUi ui;
    // Each gobo brings two boxes, first the announcement of the search and then its result, so two
    // gobos need four answers.
    for (int i = 0; i < 4; ++i) ui.AnswerMessageBox(vbOK);
    WithEditor("mnuLibraryGobo", [&](frmExpendLib& w) {
        w.ChooseImageSearch = [] { return 2; };
        QTableWidget* gobos = w.DataGrid[1];
        w.DataGrid_DblClick(1, RowWith(gobos, 1, "G12"), 0);
        EXPECT_FALSE(gobos->item(RowWith(gobos, 1, "G12"), 0)->icon().isNull());
        w.DataGrid_DblClick(1, RowWith(gobos, 1, "G10"), 0);  // the host has no gobo1.jpg
        w.cmdOK->click();
    });
    SetWebClient(previous);
    ASSERT_EQ(ui.Prompts().size(), 4u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text, "Search on shop.example for image file named: gobo2.jpg");
    EXPECT_EQ(ui.Prompts()[1].text,
              "Successfully downloaded image file named: gobo2 from shop.example ");
    EXPECT_EQ(ui.Prompts()[2].text, "Search on shop.example for image file named: gobo1.jpg");
    // The host answers the missing picture with a "not found" status.
    EXPECT_EQ(ui.Prompts()[3].text,
              "The file could not be fetched from the web service: it did not answer or does "
              "not have the file. Check your internet connection and try again.");
    // The file must equal what the host sent byte for byte, which also shows that the picture was
    // not encoded again on the way.
    EXPECT_EQ(ReadText(JoinPath(GoboPictureDirectory, "gobo2.jpg")), jpeg.toStdString());
    EXPECT_EQ(ReadText(gobo1), before);  // the old picture is kept
    EXPECT_EQ(Gobos(2).PicFile, "gobo2");
    EXPECT_EQ(Gobos(1).PicFile, "gobo1");
}

TEST_F(LibraryWindowsTest, TheShippedStarterDatabaseFillsEveryDatabaseList) {
    LibraryDirectory = std::string(DARVELLO_STARTER_DIR) + "/Library";
    ScriptedUi ui;
    WithEditor("mnuLibraryGel", [&](frmExpendLib& w) {
        // Only the gel, gobo and lamp tabs have a database list, hence three rounds and not four.
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            w.TabStrip1->setCurrentIndex(k);
            QComboBox* list = w.ManufList[static_cast<size_t>(k)];
            const int entry = list->findText(QStringLiteral("Starter Equipment"));
            // findText gives -1 for a missing entry, and 0 is the prompt; a real database file can
            // only stand after that.
            ASSERT_GT(entry, 0);
            list->setCurrentIndex(entry);
            Q_EMIT list->activated(entry);
            EXPECT_GT(w.manufacturerList[static_cast<size_t>(k)]->count(), 0);
            // The grid may show a blank row when it has nothing to list, so the key of row 0 is
            // checked instead of the row count. A key above 0 belongs to a record.
            EXPECT_GT(w.RowKey(k + 4, 0), 0);  // the database grid lists records
        }
        w.cmdCancel->click();
    });
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

// The shipped library in the shipped folders: every gobo of the gobo tab shows its drawn
// picture, and every distribution row a thumbnail of its kind.
TEST_F(LibraryWindowsTest, TheShippedPicturesShowForEveryGoboAndDistributionRow) {
    const std::string library = std::string(DARVELLO_STARTER_DIR) + "/Library";
    ShowCad();
    ScriptedUi ui;
    // Fills the global tables from the shipped library, so the checks below cover the shipped
    // records and no longer those of the fixture.
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, library + "/default.flb"), 0) << ui.PromptLog();
    GoboPictureDirectory = library + "/gobos";
    PictureDirectory = library + "/pictures";
    // Gives a null image for a missing cell as well as for a cell without an icon. All icons are
    // drawn at the same size, so two results can be compared pixel by pixel.
    const auto pictureOf = [](const QTableWidgetItem* cell) {
        return cell && !cell->icon().isNull() ? cell->icon().pixmap(48, 48).toImage() : QImage();
    };
    WithEditor("mnuLibraryGobo", [&](frmExpendLib& w) {
        QTableWidget* grid = w.DataGrid[1];
        ASSERT_EQ(grid->rowCount(), Gobos.UBound());
        std::vector<QImage> shown;
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QImage picture = pictureOf(grid->item(r, 0));
            EXPECT_FALSE(picture.isNull()) << "row " << r + 1 << " shows no picture";
            // Each picture is compared with all earlier ones. A shared placeholder would pass the
            // check for a missing picture but fails here from its second row on.
            for (const QImage& other : shown) EXPECT_NE(picture, other) << "row " << r + 1;
            shown.push_back(picture);
        }
        grid->resize(grid->width(), 900);
        w.resize(w.width(), 1000);
        SaveTestImage(w.grab().toImage(), "starter_gobo_pictures");
        w.cmdCancel->click();
    });
    WithWindow<frmDistroLib>("frmDistroLib", "mnuLibraryDistro", [&](frmDistroLib& w) {
        QTableWidget* grid = w.DistroGrid[0];
        ASSERT_EQ(grid->rowCount(), DistroTypes.UBound());
        std::set<std::string> kinds;
        std::vector<QImage> pictures;
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QImage picture = pictureOf(grid->item(r, 5));
            EXPECT_FALSE(picture.isNull()) << "row " << r + 1 << " shows no thumbnail";
            bool again = false;
            // Images have no order and cannot go into a set, so a list of the distinct ones is
            // searched for each row. An image already in the list is not added again.
            for (const QImage& other : pictures) again = again || picture == other;
            if (!again) pictures.push_back(picture);
            // Grid rows count from 0 and the table from 1, so row r shows record r + 1.
            kinds.insert(DistroTypes(r + 1).Graphic);
        }
        // Equal counts mean that rows of one kind share a thumbnail and different kinds do not.
        // With 3 kinds, for example, 2 distinct pictures would mean that two kinds look alike.
        EXPECT_EQ(pictures.size(), kinds.size()) << "one thumbnail per kind of distribution";
        w.resize(w.width(), 1000);
        SaveTestImage(w.grab().toImage(), "starter_distribution_thumbnails");
        w.cmdCancel->click();
    });
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

TEST_F(LibraryWindowsTest, TheGoboWindowsAddToListOpensTheEditorOnItsGoboTab) {
    ScriptedUi ui;
    // The picker is never shown; its button is clicked directly. The handler for the editor is
    // registered first, because the click returns only after the editor has closed.
    frmGoboAssign picker(ShowCad());
    bool shown = false;
    WhenModalShows<frmExpendLib>("frmExpendLib", [&](frmExpendLib& w) {
        shown = true;
        EXPECT_EQ(w.TabStrip1->currentIndex(), 1);
        TypeIntoGrid(w.DataGrid[1], 0, 1, "G10B");
        w.cmdOK->click();
    });
    picker.cmdAdd->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Gobos(1).Alias, "G10B");
}

// Adds distribution, cable and stand types to the expendables fixture. The second distribution
// type has no number, category or symbol, so the tests also see how blank fields are handled.
class EquipmentWindowsTest : public LibraryWindowsTest {
  protected:
    void SetUp() override {
        LibraryWindowsTest::SetUp();
        DistroTypes.ReDim(2);
        DistroTypes(1) = DistroType{"7", 0, 2, 450.0f, "Racks", "Dimmer rack 12x2.4k", "electbox"};
        DistroTypes(2) = DistroType{"", 0, 4, 80.0f, "", "Socapex breakout", ""};
        CableLibTypes.ReDim(1);
        CableLibTypes(1) = CableType{0, 20, 25, 12.5f, "Stage pin", 20.0f, 120.0f};
        StandTypes.ReDim(1);
        StandTypes(1) = GripEquipmentType{0, 6, 35.0f, "Stand", "Combo", "combo"};
    }
};

TEST_F(EquipmentWindowsTest, DistributionAndCableTabsEditAndCarryTheirHiddenFields) {
    ScriptedUi ui;
    WithWindow<frmDistroLib>("frmDistroLib", "mnuLibraryDistro", [&](frmDistroLib& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Distribution Equipment Inventory");
        EXPECT_EQ(w.CurrentTab(), 1);
        QTableWidget* grid = w.DistroGrid[0];
        EXPECT_EQ(ColumnOf(grid, 3),
                  (std::vector<std::string>{"Dimmer rack 12x2.4k", "Socapex breakout"}));
        EXPECT_EQ(CellOf(grid, 0, 2), "450.00");
        // New puts its row after the current one. With row 0 current the new item becomes row 1,
        // and the Socapex breakout moves down to become record 3.
        grid->setCurrentCell(0, 1);
        w.cmdNew->click();
        EXPECT_EQ(ColumnOf(grid, 0), (std::vector<std::string>{"1", "2", "3"}));
        // The blanks around the text are there on purpose: the stored name must come out without
        // them.
        TypeIntoGrid(grid, 1, 3, "  Pipe end box  ");
        TypeIntoGrid(grid, 1, 2, "12.5");
        EXPECT_EQ(CellOf(grid, 1, 2), "12.50");
        SaveTestImage(w.grab().toImage(), "equipment_distribution");
        // SelectTab and CurrentTab count from 1 while the grids count from 0, so tab 2 is
        // DistroGrid[1].
        w.SelectTab(2);
        TypeIntoGrid(w.DistroGrid[1], 0, 4, "50");
        SaveTestImage(w.grab().toImage(), "equipment_cable");
        w.cmdOK->click();
    });
    ASSERT_EQ(DistroTypes.UBound(), 3);
    EXPECT_EQ(DistroTypes(2).Type, "Pipe end box");
    // No symbol was chosen for the new row, and it is stored with the name "Default" instead of an
    // empty one.
    EXPECT_EQ(DistroTypes(2).Graphic, "Default");
    // Number and category have no column to edit here, and neither has the cable's voltage below.
    // They must travel with their row even though a row was inserted between the records.
    EXPECT_EQ(DistroTypes(1).Number, "7");
    EXPECT_EQ(DistroTypes(1).Category, "Racks");
    EXPECT_EQ(DistroTypes(3).Type, "Socapex breakout");
    EXPECT_EQ(CableLibTypes(1).Length, 50);
    EXPECT_FLOAT_EQ(CableLibTypes(1).Volts, 120.0f);
    EXPECT_EQ(DesignModified, -1);
    SaveAndReopen();
    ASSERT_EQ(DistroTypes.UBound(), 3);
    EXPECT_EQ(DistroTypes(2).Type, "Pipe end box");
    EXPECT_EQ(CableLibTypes(1).Length, 50);
}

TEST_F(EquipmentWindowsTest, ASymbolPickedForARowShowsItsThumbnailAndEscapeUndoesAnEdit) {
    SymbolLibrary.ReDim(2);
    SymbolLibrary(2).Name = "electbox";
    ScriptedUi ui;
    WithWindow<frmDistroLib>("frmDistroLib", "mnuLibraryDistro", [&](frmDistroLib& w) {
        QTableWidget* grid = w.DistroGrid[0];
        // Takes the place of the symbol window and returns the index of the symbol in
        // SymbolLibrary. The editor turns index 2 into the name electbox, and the name is what is
        // stored.
        w.PickSymbol = [] { return int32_t{2}; };
        grid->setCurrentCell(1, 3);
        w.EditCmd->click();
        EXPECT_EQ(CellOf(grid, 1, 4), "electbox");
        EXPECT_FALSE(grid->item(1, 5)->icon().isNull());
        // Escape puts the cell's text back.
        grid->setCurrentCell(1, 3);
        grid->editItem(grid->item(1, 3));
        QLineEdit* box = OpenEditor(grid);
        ASSERT_NE(box, nullptr);
        // Escape acts differently here than in the expendables editor, which keeps the typed text.
        // In the equipment windows the cell goes back to what it held before the edit.
        box->setText("Typed and dropped");
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
        QApplication::processEvents();
        EXPECT_EQ(CellOf(grid, 1, 3), "Socapex breakout");
        // The cable tab has no symbol column.
        w.SelectTab(2);
        EXPECT_FALSE(w.EditCmd->isEnabled());
        w.cmdOK->click();
    });
    EXPECT_EQ(DistroTypes(2).Graphic, "electbox");
    EXPECT_EQ(DistroTypes(2).Type, "Socapex breakout");
}

TEST_F(EquipmentWindowsTest, HelpOpensTheTopicOfTheShownTab) {
    BrowserDirectory = DARVELLO_SHIPPED_DOCS;
    // Records the links instead of opening a browser. The scoped opener puts it in place for this
    // test and takes it out again at the end of the scope.
    RecordingShellOpener browser;
    const ScopedShellOpener opener(browser);
    ScriptedUi ui;
    WithWindow<frmDistroLib>("frmDistroLib", "mnuLibraryDistro", [&](frmDistroLib& w) {
        w.cmdHelp->click();
        w.SelectTab(2);
        w.cmdHelp->click();
        w.cmdCancel->click();
    });
    WithWindow<frmGripLib>("frmGripLib", "mnuLibraryDollies", [&](frmGripLib& w) {
        w.cmdHelp->click();
        w.cmdCancel->click();
    });
    ASSERT_EQ(browser.Opened().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The first two links come from one window, topic 133 for its distribution tab and 136 for
        // its cable tab. The third, 127, is the topic of the grip window opened on the dollies.
        const int16_t topic = i == 0 ? 133 : (i == 1 ? 136 : 127);
        EXPECT_EQ(browser.Opened()[static_cast<size_t>(i)], HelpTopicLink(topic)) << topic;
    }
}

TEST_F(EquipmentWindowsTest, DeleteAllThenCancelAndOkWithoutEditsChangeNothing) {
    ShowCad();
    // The design's chosen type is number 2, which Delete All removes from the grid. After Cancel
    // the choice must still be 2 and must still exist.
    CurrentDistroType = 2;
    const VbArray<DistroType> before = DistroTypes;
    ScriptedUi ui;
    WithWindow<frmDistroLib>("frmDistroLib", "mnuLibraryCable", [&](frmDistroLib& w) {
        EXPECT_EQ(w.CurrentTab(), 2);
        w.SelectTab(1);
        w.cmdDeleteAll->click();
        // One blank row stays so that there is something to type into. No question is asked, as no
        // placed item uses these types.
        EXPECT_EQ(w.DistroGrid[0]->rowCount(), 1);
        // The close box asks first; Cancel there keeps the window with its grids.
        ui.AnswerMessageBox(vbCancel);
        w.close();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(ui.Prompts().back().text, "Save the changes made to the equipment inventory?");
        // Having answered the close box with Cancel, the user can still drop the changes with the
        // Cancel button, which in this window asks nothing further.
        w.cmdCancel->click();
    });
    EXPECT_EQ(DistroTypes.Items(), before.Items());
    EXPECT_EQ(CurrentDistroType, 2);
    const VbArray<GripEquipmentType> stands = StandTypes;
    for (int16_t system : {int16_t{1}, int16_t{2}}) {  // feet and inches, metric
        MeasureSystem = system;
        WithWindow<frmDistroLib>("frmDistroLib", "mnuLibraryDistro",
                                 [&](frmDistroLib& w) { w.cmdOK->click(); });
        WithWindow<frmGripLib>("frmGripLib", "mnuLibraryStands",
                               [&](frmGripLib& w) { w.cmdOK->click(); });
    }
    EXPECT_EQ(DistroTypes.Items(), before.Items());
    EXPECT_EQ(StandTypes.Items(), stands.Items());
    EXPECT_EQ(DesignModified, 0);
    // The single prompt is the one from the close box. The four windows closed with OK have asked
    // nothing.
    EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
}

// Placed items name their type: a rename in the window (an emptied name, which becomes
// "Generic" with its row number, included) follows into every placed item of that kind, also
// when two types swap their names; a deleted item and another kind's item of the same name are
// left alone.
TEST_F(EquipmentWindowsTest, ARenamedTypeFollowsIntoThePlacedItems) {
    // Items 1, 2 and 4 use the first type and item 3 the second. Item 5 names a type that is in no
    // list, so its name must come through unchanged.
    Distros.ReDim(5);
    const char* distroTypes[] = {"Dimmer rack 12x2.4k", "Dimmer rack 12x2.4k", "Socapex breakout",
                                 "Dimmer rack 12x2.4k", "Something else"};
    for (int32_t i = 1; i <= 5; ++i) Distros(i).Type = distroTypes[i - 1];
    Distros(4).Flag = -1;  // deleted from the plot: follows too, so that an undo finds its type
    Cables.ReDim(1);
    Cables(1).Type = "Stage pin";
    StandTypes.ReDim(2);
    StandTypes(1) = GripEquipmentType{0, 6, 35.0f, "Stand", "Combo", "combo"};
    StandTypes(2) = GripEquipmentType{0, 2, 20.0f, "Stand", "Baby", "baby"};
    GripItems.ReDim(3);
    GripItems(1).Type = kRigStand;
    GripItems(1).Category = "Stand";
    GripItems(1).Name = "Combo";
    GripItems(2).Type = kRigStand;
    GripItems(2).Category = "Stand";
    GripItems(2).Name = "Baby";
    GripItems(3).Type = kRigDolly;  // a dolly of the same name is no stand
    GripItems(3).Name = "Combo";
    ScriptedUi ui;
    WithWindow<frmDistroLib>("frmDistroLib", "mnuLibraryDistro", [&](frmDistroLib& w) {
        TypeIntoGrid(w.DistroGrid[0], 0, 3, "  ");  // emptied: stored as Generic1
        TypeIntoGrid(w.DistroGrid[0], 1, 3, "Socapex 19-pin");
        w.SelectTab(2);
        TypeIntoGrid(w.DistroGrid[1], 0, 3, "Stage pin 20A");
        w.cmdOK->click();
    });
    WithWindow<frmGripLib>("frmGripLib", "mnuLibraryStands", [&](frmGripLib& w) {
        QTableWidget* grid = w.DistroGrid[1];
        // Both rows are looked up before either is edited. After the first edit both rows read
        // "Baby", and a search by name could no longer tell them apart.
        const int combo = RowWith(grid, 4, "Combo"), baby = RowWith(grid, 4, "Baby");
        TypeIntoGrid(grid, combo, 4, "Baby");  // the two stands swap their names
        TypeIntoGrid(grid, baby, 4, "Combo");
        TypeIntoGrid(grid, baby, 3, "Light stand");
        w.cmdOK->click();
    });
    EXPECT_EQ(DistroTypes(1).Type, "Generic1");
    const std::vector<std::string> distrosAfter{"Generic1", "Generic1", "Socapex 19-pin",
                                                "Generic1", "Something else"};
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(Distros(i).Type, distrosAfter[i - 1]) << i;
    EXPECT_EQ(Cables(1).Type, "Stage pin 20A");
    // The renames have to be applied from the old names in one go. Done one after the other, an
    // item could go from Combo to Baby and straight back to Combo.
    EXPECT_EQ(GripItems(1).Name, "Baby");
    EXPECT_EQ(GripItems(1).Category, "Stand");
    EXPECT_EQ(GripItems(2).Name, "Combo");
    // The category follows by the same match: the former Baby is now Combo and was also given the
    // category Light stand, so its placed item takes both.
    EXPECT_EQ(GripItems(2).Category, "Light stand");
    EXPECT_EQ(GripItems(3).Name, "Combo");
    EXPECT_EQ(GripItems(3).Category, "");
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

// Deleting a type that placed items use asks first and says how many use it; No keeps the row.
// A type nobody uses asks the plain question, and Delete All asks only when the list's types
// are in use.
TEST_F(EquipmentWindowsTest, DeletingATypeInUseAsksFirstWithTheCount) {
    Distros.ReDim(4);
    for (int32_t i = 1; i <= 3; ++i) Distros(i).Type = "Dimmer rack 12x2.4k";
    Distros(4).Type = "Dimmer rack 12x2.4k";
    Distros(4).Flag = -1;  // deleted from the plot: not counted
    ScriptedUi ui;
    WithWindow<frmDistroLib>("frmDistroLib", "mnuLibraryDistro", [&](frmDistroLib& w) {
        QTableWidget* grid = w.DistroGrid[0];
        // The question must quote the name the placed items still carry, not the text just typed.
        // Three of the four items count, because the fourth is flagged as deleted.
        TypeIntoGrid(grid, 0, 3, "Renamed, not yet stored");
        grid->setCurrentCell(0, 1);
        ui.AnswerMessageBox(vbNo);
        w.cmdDelete->click();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "3 placed items use \"Dimmer rack 12x2.4k\". Deleting the type leaves them "
                  "without a type in the inventory." +
                      NewLineText + GetResourceText(3602));
        EXPECT_EQ(grid->rowCount(), 2) << "No keeps the row";
        // Delete All asks too, and No keeps every row.
        ui.AnswerMessageBox(vbNo);
        w.cmdDeleteAll->click();
        ASSERT_EQ(ui.Prompts().size(), 2u);
        EXPECT_EQ(ui.Prompts()[1].text,
                  "3 placed items use types of this list. Deleting them all leaves those items "
                  "without a type in the inventory." +
                      NewLineText + "Are you sure you want to delete every item of this list?");
        EXPECT_EQ(grid->rowCount(), 2);
        // The unused type goes after the plain question.
        grid->setCurrentCell(1, 1);
        ui.AnswerMessageBox(vbYes);
        w.cmdDelete->click();
        ASSERT_EQ(ui.Prompts().size(), 3u);
        EXPECT_EQ(ui.Prompts()[2].text, GetResourceText(3602));
        EXPECT_EQ(grid->rowCount(), 1);
        // Yes to the used type's question deletes it.
        grid->setCurrentCell(0, 1);
        // This Yes answers Delete All, whose question comes back because the one type left is in
        // use. It is the fourth prompt of the test.
        ui.AnswerMessageBox(vbYes);
        w.cmdDeleteAll->click();
        // The list is empty but for the blank row. OK then stores that row as a type of its own,
        // which gets the name Generic1 from its row number.
        EXPECT_EQ(CellOf(grid, 0, 3), "");
        w.cmdOK->click();
    });
    EXPECT_EQ(ui.Prompts().size(), 4u) << ui.PromptLog();
    ASSERT_EQ(DistroTypes.UBound(), 1);
    EXPECT_EQ(DistroTypes(1).Type, "Generic1");
    // The items keep the name they had: the designer chose to leave them without their type.
    for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(Distros(i).Type, "Dimmer rack 12x2.4k");
}

// A number a field cannot hold is refused when OK is chosen: one message names each field, its
// record and the value, the window stays open on them, the inventory keeps its values, and OK
// closes once they are corrected.
TEST_F(LibraryWindowsTest, ANumberAFieldCannotHoldKeepsTheWindowOpenWithAMessage) {
    // A copy from before the edits, so that a partial store would show up against it.
    const GelColor before = Gels(1);
    ScriptedUi ui;
    WithEditor("mnuLibraryGel", [&](frmExpendLib& w) {
        QTableWidget* gels = w.DataGrid[0];
        // The headers are read from the grid, so the expected message follows whatever the column
        // is called.
        const std::string trans = gels->horizontalHeaderItem(5)->text().toStdString();
        const std::string mired = gels->horizontalHeaderItem(6)->text().toStdString();
        TypeIntoGrid(gels, 0, 5, "99999999999");
        // Both values lie far outside the field's range, one written out in full and one with an
        // exponent. The message must quote each of them exactly as it was typed.
        TypeIntoGrid(gels, 0, 6, "-5e40");
        TypeIntoGrid(gels, 0, 4, "Primary Blue Too");
        EXPECT_EQ(CellOf(gels, 0, 5), "99999999999");
        ui.AnswerMessageBox(vbOK);
        w.cmdOK->click();
        ASSERT_TRUE(w.isVisible());
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "These values cannot be stored:" + NewLineText + trans +
                      " of gel R80: \"99999999999\" is not a whole number from -32768 to 32767." +
                      NewLineText + mired +
                      " of gel R80: \"-5e40\" is not a whole number from -32768 to 32767." +
                      NewLineText +
                      "Correct them, or choose Cancel to leave the inventory as it was.");
        // The new name on the same row would fit, but it is not stored either: one value that does
        // not fit holds back the whole inventory.
        EXPECT_EQ(Gels(1).ColorName, before.ColorName) << "nothing stored yet";
        TypeIntoGrid(gels, 0, 5, "45");
        TypeIntoGrid(gels, 0, 6, "-120");
        w.cmdOK->click();
    });
    // The corrected numbers and the name typed before the refusal arrive together, so staying open
    // has not lost any of the other edits.
    EXPECT_EQ(Gels(1).Transmission, 45);
    EXPECT_EQ(Gels(1).MiredShift, -120);
    EXPECT_EQ(Gels(1).ColorName, "Primary Blue Too");
    // The stock tab's Update, which reads its grid back, refuses the same way.
    WithEditor("mnuLibraryMisc", [&](frmExpendLib& w) {
        QTableWidget* stock = w.DataGrid[3];
        ui.AnswerMessageBox(vbYes);  // a new item
        w.CmdNew[3]->click();
        QLineEdit* box = OpenEditor(stock);
        ASSERT_NE(box, nullptr);
        // 70000 lies above the highest quantity a stock item can hold, 32767.
        box->setText("70000");
        PressEnter(box);
        ui.AnswerMessageBox(vbOK);
        w.cmdUpdate->click();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(CellOf(stock, 0, 1), "70000") << "the grid keeps what was typed";
        EXPECT_NE(ui.Prompts().back().text.find(": \"70000\" is not a whole number"),
                  std::string::npos)
            << ui.Prompts().back().text;
        ui.AnswerMessageBox(vbOK);  // Cancel drops the changes
        w.cmdCancel->click();
    });
    EXPECT_EQ(MiscLibTypes.UBound(), 0);
}

// A Qty, Length or Price a field cannot hold is refused by OK with a message naming the tab,
// row, field and value; the window stays open and the tables keep their values.
TEST_F(EquipmentWindowsTest, AQuantityThatDoesNotFitKeepsTheWindowOpenWithAMessage) {
    const VbArray<DistroType> distros = DistroTypes;
    ScriptedUi ui;
    WithWindow<frmDistroLib>("frmDistroLib", "mnuLibraryDistro", [&](frmDistroLib& w) {
        // 999999 is too large and the -40000 typed below is too small, so both ends of the range
        // are tested, on different tabs and for different fields.
        TypeIntoGrid(w.DistroGrid[0], 1, 1, "999999");
        EXPECT_EQ(CellOf(w.DistroGrid[0], 1, 1), "999999");
        w.SelectTab(2);
        TypeIntoGrid(w.DistroGrid[1], 0, 4, "-40000");
        ui.AnswerMessageBox(vbOK);
        // OK reads both grids and reports all misfits in one message, including the one on the
        // distribution tab, which is not the tab shown at this moment.
        w.cmdOK->click();
        ASSERT_TRUE(w.isVisible());
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "These values cannot be stored:" + NewLineText + "Distribution, row 2, " +
                      w.DistroGrid[0]->horizontalHeaderItem(1)->text().toStdString() +
                      ": \"999999\" is not a whole number from -32768 to 32767." + NewLineText +
                      "Cable, row 1, " +
                      w.DistroGrid[1]->horizontalHeaderItem(4)->text().toStdString() +
                      ": \"-40000\" is not a whole number from -32768 to 32767." + NewLineText +
                      "Correct them, or choose Cancel to leave the inventory as it was.");
        EXPECT_EQ(DistroTypes.Items(), distros.Items());
        // Both cells have to be corrected before OK is chosen again, since a single misfit on
        // either tab would keep the window open.
        TypeIntoGrid(w.DistroGrid[1], 0, 4, "40");
        w.SelectTab(1);
        TypeIntoGrid(w.DistroGrid[0], 1, 1, "12");
        w.cmdOK->click();
    });
    EXPECT_EQ(DistroTypes(2).Qty, 12);
    EXPECT_EQ(CableLibTypes(1).Length, 40);
}

TEST_F(EquipmentWindowsTest, GripTabsOpenFromTheirCommandsAndSortOnOk) {
    // All four commands open the same window, each on its own tab. The tab numbers count from 1,
    // so the grid index is one less.
    const struct {
        const char* command;
        int tab;
        const char* picture;
    } commands[] = {{"mnuLibraryScrims", 1, "equipment_grip_butterflies"},
                    {"mnuLibraryStands", 2, "equipment_grip_stands"},
                    {"mnuLibraryMounting", 3, "equipment_grip_mounting"},
                    {"mnuLibraryDollies", 4, "equipment_grip_dollies"}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        ScriptedUi ui;
        WithWindow<frmGripLib>("frmGripLib", c.command, [&](frmGripLib& w) {
            EXPECT_EQ(w.windowTitle().toStdString(), "Grip Equipment Inventory");
            EXPECT_EQ(w.CurrentTab(), c.tab);
            QTableWidget* grid = w.DistroGrid[static_cast<size_t>(c.tab - 1)];
            // Row 0 can be typed into even where the list has no items, because such a list shows
            // a blank row. For the stands it is the fixture's own item, which is why there is
            // still only one stand afterwards.
            TypeIntoGrid(grid, 0, 3, "Arm");
            TypeIntoGrid(grid, 0, 4, std::string("Item of ").append(c.picture).c_str());
            SaveTestImage(w.grab().toImage(), c.picture);
            w.cmdOK->click();
        });
    }
    ASSERT_EQ(StandTypes.UBound(), 1);
    EXPECT_EQ(StandTypes(1).Category, "Arm");
    EXPECT_EQ(GripTypes(1).Name, "Item of equipment_grip_butterflies");
    EXPECT_EQ(MountTypes(1).Name, "Item of equipment_grip_mounting");
    EXPECT_EQ(DollyTypes(1).Name, "Item of equipment_grip_dollies");
    SaveAndReopen();
    EXPECT_EQ(DollyTypes(1).Name, "Item of equipment_grip_dollies");
}

// The header of column `c` of a grid.
QString HeaderText(const QTableWidget* grid, int c) {
    // A column without a header item gives an empty string, so a missing header shows up as a
    // wrong text in the comparison and does not stop the test.
    const QTableWidgetItem* item = grid->horizontalHeaderItem(c);
    return item ? item->text() : QString();
}

// Pairs the value for LanguageOffset with a short name that is used in the failure traces and the
// picture names.
struct Language {
    int16_t offset;
    const char* name;
};
constexpr Language kEnglishAndGerman[] = {{0, "en"}, {20000, "de"}};

// The expendables editor in the chosen language: its caption, tabs, frames, labels, buttons,
// grid headers and questions come from the resource texts; the headers without a text of their
// own read the same in every language.
TEST_F(LibraryWindowsTest, TheExpendablesEditorSpeaksTheChosenLanguage) {
    // The function in shown reads the control's text from the open window. The id serves only the
    // failure message, and 0 marks a header that has no resource text of its own.
    struct Case {
        const char* control;
        int id;
        std::function<QString(frmExpendLib&)> shown;
        const char* english;
        const char* german;
    };
    // Umlauts are written as UTF-8 bytes. Where the next letter is also a hex digit the literal is
    // split, as before "bernehmen"; joined up, the compiler would read that b as part of the
    // escape.
    const Case cases[] = {
        {"window", 4840, [](frmExpendLib& w) { return w.windowTitle(); }, "Expendables Editor",
         "Verbrauchsmaterial-Editor"},
        {"gel tab", 4841, [](frmExpendLib& w) { return w.TabStrip1->tabText(0); },
         "GELS and Filters", "Farbfolien und Filter"},
        {"stock tab", 4844, [](frmExpendLib& w) { return w.TabStrip1->tabText(3); },
         "Miscellaneous", "Verschiedenes"},
        {"gobo frame", 4851, [](frmExpendLib& w) { return w.AttrFrame[1]->title(); },
         "Gobo Inventory", "Gobo-Bestand"},
        {"lamp database frame", 3392,
         [](frmExpendLib& w) {
             return w.findChild<QGroupBox*>(QStringLiteral("DatabaseFrame2"))->title();
         },
         "Lamp Database", "Lampendatenbank"},
        {"manufacturer label", 3412,
         [](frmExpendLib& w) {
             const auto labels =
                 w.findChild<QGroupBox*>(QStringLiteral("DatabaseFrame0"))->findChildren<QLabel*>();
             // The label has no name to search by and is taken as the second in its frame. With
             // fewer labels the text is empty, which fails the comparison.
             return labels.size() > 1 ? labels[1]->text() : QString();
         },
         "Manufacturer", "Hersteller"},
        {"gel copy", 2496, [](frmExpendLib& w) { return w.cmdCopy[0]->text(); },
         "&Copy to GEL Inventory", "In den Farbfolien-Bestand &kopieren"},
        {"update", 2684, [](frmExpendLib& w) { return w.cmdUpdate->text(); }, "&Update",
         "&\xC3\x9C"
         "bernehmen"},
        {"database select all", 660, [](frmExpendLib& w) { return w.cmdSelectAll[4]->text(); },
         "Select All", "Alle ausw\xC3\xA4hlen"},
        {"cancel", 1119, [](frmExpendLib& w) { return w.cmdCancel->text(); }, "&Cancel",
         "&Abbrechen"},
        {"gel Alias header", 4862, [](frmExpendLib& w) { return HeaderText(w.DataGrid[0], 1); },
         "Alias", "Alias"},
        {"gel Manuf header", 1260, [](frmExpendLib& w) { return HeaderText(w.DataGrid[0], 2); },
         "Manuf", "Herst."},
        {"filter Category header", 4872,
         [](frmExpendLib& w) { return HeaderText(w.DataGrid[4], 2); }, "Category:", "Kategorie:"},
        {"gobo Size header", 4870, [](frmExpendLib& w) { return HeaderText(w.DataGrid[1], 5); },
         "Size",
         "Gr\xC3\xB6\xC3\x9F"
         "e"},
        {"gobo Material header", 0, [](frmExpendLib& w) { return HeaderText(w.DataGrid[1], 6); },
         "Material", "Material"},
        {"lamp code header", 3414, [](frmExpendLib& w) { return HeaderText(w.DataGrid[2], 1); },
         "Lamp Code", "Lampencode"},
        {"lamp angle header", 0, [](frmExpendLib& w) { return HeaderText(w.DataGrid[2], 7); },
         "F Angle W", "F Angle W"},
        {"stock Category header", 4872,
         [](frmExpendLib& w) { return HeaderText(w.DataGrid[3], 4); }, "Category", "Kategorie"},
        {"stock Unit header", 4846, [](frmExpendLib& w) { return HeaderText(w.DataGrid[3], 3); },
         "Unit", "Einheit"},
    };
    for (const Language& language : kEnglishAndGerman) {
        SCOPED_TRACE(language.name);
        // Set before the editor is opened, so that the window is built and filled in the language
        // under test.
        LanguageOffset = language.offset;
        const bool english = language.offset == 0;
        ScriptedUi ui;
        // Both questions are answered No, so their wording can be checked while the inventories
        // stay unedited. That is also why Cancel closes without asking.
        ui.AnswerMessageBox(vbNo);  // New on the lamp tab
        ui.AnswerMessageBox(vbNo);  // Delete on the gel tab
        WithEditor("mnuLibraryGel", [&](frmExpendLib& w) {
            // Every tab clicked in turn, as the user does; each is pictured.
            for (int k = 0; k < 4; ++k) {
                w.TabStrip1->setCurrentIndex(k);
                QApplication::processEvents();
                SaveTestImage(w.grab().toImage(), std::string("expendables_") + language.name +
                                                      "_tab" + std::to_string(k + 1));
            }
            for (const Case& c : cases)
                EXPECT_EQ(c.shown(w).toStdString(), english ? c.english : c.german)
                    << c.control << " (text " << c.id << ")";
            w.CmdNew[2]->click();
            w.cmdDeleteSelected[0]->click();
            w.cmdCancel->click();  // nothing changed: closes without a question
        });
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, english
                                            ? "Are you sure you want to add an Inventory item?"
                                            : "Wirklich einen Inventareintrag hinzuf\xC3\xBCgen?");
        EXPECT_EQ(ui.Prompts()[1].text,
                  english
                      ? "Are you sure you want to delete the selected Inventory items?"
                      : "Die gew\xC3\xA4hlten Inventareintr\xC3\xA4ge wirklich l\xC3\xB6schen?");
    }
    // The language is a global setting, so it goes back to English for whatever runs next.
    LanguageOffset = 0;
}

// The distribution and grip windows in the chosen language: caption, tabs, buttons, headers and
// the delete question.
TEST_F(EquipmentWindowsTest, TheEquipmentWindowsSpeakTheChosenLanguage) {
    struct Case {
        const char* control;
        int id;
        // Takes the base class of both windows, so one table type and one checking function serve
        // the distribution and the grip window alike.
        std::function<QString(frmEquipmentLib&)> shown;
        const char* english;
        const char* german;
    };
    const Case distro[] = {
        {"window", 3600, [](frmEquipmentLib& w) { return w.windowTitle(); },
         "Distribution Equipment Inventory", "Bestand an Stromverteilung"},
        {"cable tab", 3611, [](frmEquipmentLib& w) { return w.Tabs->tabText(1); }, "Cable",
         "Kabel"},
        {"delete all", 2703, [](frmEquipmentLib& w) { return w.cmdDeleteAll->text(); },
         "Delete All", "Alle l\xC3\xB6schen"},
        {"help", 3323, [](frmEquipmentLib& w) { return w.cmdHelp->text(); }, "&Help", "&Hilfe"},
        {"Qty header", 3620, [](frmEquipmentLib& w) { return HeaderText(w.DistroGrid[0], 1); },
         "Qty", "Anz"},
        {"symbol header", 3626, [](frmEquipmentLib& w) { return HeaderText(w.DistroGrid[0], 4); },
         "Graphic Symbol", "Grafiksymbol"},
        {"image header", 2039, [](frmEquipmentLib& w) { return HeaderText(w.DistroGrid[0], 5); },
         "Image", "Bild"},
        {"cable length header", 2983,
         [](frmEquipmentLib& w) { return HeaderText(w.DistroGrid[1], 4); },
         "Length:", "L\xC3\xA4nge:"},
    };
    const Case grip[] = {
        {"window", 3550, [](frmEquipmentLib& w) { return w.windowTitle(); },
         "Grip Equipment Inventory", "Bestand an Grip-Ausr\xC3\xBCstung"},
        {"mounting tab", 3555, [](frmEquipmentLib& w) { return w.Tabs->tabText(2); },
         "Mounting Hardware", "Befestigungsmaterial"},
        {"category header", 4872, [](frmEquipmentLib& w) { return HeaderText(w.DistroGrid[1], 3); },
         "Category", "Kategorie"},
        {"description header", 676,
         [](frmEquipmentLib& w) { return HeaderText(w.DistroGrid[1], 4); }, "Description",
         "Beschreibung"},
    };
    // The tables differ in length, so the parameter is generic and bound by reference, which keeps
    // the array's size known to the loop. The window's object name in the message tells the two
    // apart.
    const auto check = [](frmEquipmentLib& w, const auto& cases, bool english) {
        for (const Case& c : cases)
            EXPECT_EQ(c.shown(w).toStdString(), english ? c.english : c.german)
                << w.objectName().toStdString() << " " << c.control << " (text " << c.id << ")";
    };
    for (const Language& language : kEnglishAndGerman) {
        SCOPED_TRACE(language.name);
        LanguageOffset = language.offset;
        const bool english = language.offset == 0;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);  // the delete question
        WithWindow<frmDistroLib>("frmDistroLib", "mnuLibraryDistro", [&](frmDistroLib& w) {
            check(w, distro, english);
            SaveTestImage(w.grab().toImage(),
                          std::string("equipment_distribution_") + language.name);
            // The question is answered No, so the row stays and the Cancel that follows has
            // nothing to ask about.
            w.cmdDelete->click();
            w.cmdCancel->click();
        });
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, english
                                            ? "Are you sure you want to delete this Inventory item?"
                                            : "Diesen Inventareintrag wirklich l\xC3\xB6schen?");
        WithWindow<frmGripLib>("frmGripLib", "mnuLibraryStands", [&](frmGripLib& w) {
            check(w, grip, english);
            SaveTestImage(w.grab().toImage(), std::string("equipment_stands_") + language.name);
            w.cmdCancel->click();
        });
    }
    LanguageOffset = 0;
    // The fixture's two distribution types are still there after the delete question was put and
    // refused once in each language.
    EXPECT_EQ(DistroTypes.UBound(), 2) << "Cancel changed nothing";
}

}  // namespace
}  // namespace cadwindowtest
