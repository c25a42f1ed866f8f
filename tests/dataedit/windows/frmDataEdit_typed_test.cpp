// What the user types and picks in the data editor is what Update stores: position names typed
// on the lighting-position table, choices in the pick lists made by a click or a key after the
// list opened, and the keys of a text box inside a cell. Keys and mouse buttons are given as a
// person gives them.
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <algorithm>

#include "dataedit/windows/dataedit_window.h"
#include "reports/instschedule.h"
#include "reports/reportcanvas.h"

namespace dataedittest {
namespace {

class DataEditTyped : public DataEditWindowTest {
  protected:
    // Each character typed on the keyboard, into whichever widget has the focus then.
    static void TypeKeys(const QString& text) {
        for (const QChar c : text) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClicks(focus, QString(c));
        }
        QApplication::processEvents();
    }
    // A key pressed on the keyboard, and what it sets off.
    static void Key(Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, held);
        QApplication::processEvents();
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    static bool EditorHasFocus() {
        return Focus() && Focus()->objectName() == QLatin1String("EditText");
    }
    // A click on the cell with the mouse, with Shift or Ctrl held when `held` says so.
    void MouseClickCell(int row, int column, Qt::KeyboardModifiers held = Qt::NoModifier) {
        QTableView& grid = *window->DataGrid;
        grid.scrollTo(grid.model()->index(row, column));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, held,
                          grid.visualRect(grid.model()->index(row, column)).center());
        QApplication::processEvents();
    }
    // A drag with the mouse from one cell to another.
    void MouseDragCells(int row, int column, int rowSel, int columnSel) {
        QTableView& grid = *window->DataGrid;
        const QPoint from = grid.visualRect(grid.model()->index(row, column)).center();
        const QPoint to = grid.visualRect(grid.model()->index(rowSel, columnSel)).center();
        QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(grid.viewport(), (from + to) / 2);
        QTest::mouseMove(grid.viewport(), to);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, to);
        QApplication::processEvents();
    }
    // The popup list of an open pick list, and the place of one of its entries.
    static QWidget* PopupOf(QComboBox& list) { return list.view()->viewport(); }
    static QPoint EntryAt(QComboBox& list, const QString& text) {
        const int i = list.findText(text);
        EXPECT_GE(i, 0) << text.toStdString();
        return list.view()->visualRect(list.model()->index(std::max(i, 0), 0)).center();
    }
    void Update() {
        QTest::mouseClick(window->cmdSave, Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(DataEditTyped, PositionNamesTypedAreStoredInTheirNewOrderAndTheUnitsHungThereFollow) {
    // Unit 7 keeps a copy of its position's name, as files of older versions hold.
    Instruments(kUnit7).Position = "Electric 1";
    frmDataEdit& w = Open();
    ChooseTab(6);
    ASSERT_EQ(Text(0, 2), "Electric 1");
    ASSERT_EQ(Text(1, 2), "Truss");
    // Typing on a name cell opens the text box with that key; Enter ends it.
    const struct {
        int row;
        const char* name;
    } typed[] = {{0, "1st Electric"}, {1, "2nd Electric"}};
    for (const auto& t : typed) {
        MouseClickCell(t.row, 2);
        EXPECT_FALSE(EditorHasFocus());  // a click on a name opens nothing
        TypeKeys(QString::fromLatin1(t.name));
        ASSERT_TRUE(EditorHasFocus());
        Key(Qt::Key_Return);
        EXPECT_EQ(Text(t.row, 2), t.name);
    }
    Picture("DataEditor_position_names_typed");
    // The Boom up one row with the Up button: the table is renumbered in the rows' order.
    MouseClickCell(2, 0);
    QTest::mouseClick(w.cmdFillDwn, Qt::LeftButton);
    EXPECT_EQ(Text(1, 2), "Boom SL");
    Update();
    Picture("DataEditor_position_names_updated");
    ASSERT_EQ(LightingPositions.UBound(), 3);
    EXPECT_EQ(LightingPositions(1).Name, "1st Electric");
    EXPECT_EQ(LightingPositions(2).Name, "Boom SL");
    EXPECT_EQ(LightingPositions(3).Name, "2nd Electric");
    for (int32_t p = 1; p <= 3; ++p) EXPECT_EQ(LightingPositions(p).Number, p);
    EXPECT_EQ(Instruments(kUnit101).HolderNumber, 3);
    EXPECT_EQ(Instruments(kUnit5).HolderNumber, 2);
    EXPECT_EQ(Instruments(kUnit7).Position, "1st Electric");
    // The table shown again from the design, with the names typed.
    EXPECT_EQ(Text(0, 2), "1st Electric");
    EXPECT_EQ(Text(2, 2), "2nd Electric");
    EXPECT_FALSE(w.Session().DataChanged);
    // The schedule lists the units under the two names.
    auto canvas = RecordingReportCanvas::Printer(11520, 15120);
    PrintInstSchedule(canvas);
    const std::vector<std::string> texts = canvas.Texts();
    for (const char* line : {"Location: 1st Electric", "Location: 2nd Electric"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), line), 1) << line;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Location: Electric 1"), 0);
}

TEST_F(DataEditTyped, TheReleaseThatOpensTheGelListChoosesNothingALaterClickChooses) {
    frmDataEdit& w = Open();
    // Releasing a drag over three Filter cells opens the gel list; a release reaching the list
    // before any press in it (the end of that drag) chooses nothing.
    // The toolkit passes over a release that comes within a double-click's time of the list
    // opening; one that comes later (a slow hand, a touch pad's drag) is the case here.
    const int doubleClick = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(10);
    MouseDragCells(1, 3, 3, 3);
    QComboBox& gels = *w.ColorSelect;
    ASSERT_TRUE(gels.isVisible());
    ASSERT_TRUE(gels.view()->isVisible());
    QTest::qWait(30);
    // The pointer lies over an entry, as the list opens under it, and the drag's release
    // reaches the list.
    QTest::mouseMove(PopupOf(gels), EntryAt(gels, "R02"));
    QTest::mouseRelease(PopupOf(gels), Qt::LeftButton, Qt::NoModifier, EntryAt(gels, "R02"));
    QApplication::setDoubleClickInterval(doubleClick);
    QApplication::processEvents();
    EXPECT_TRUE(gels.view()->isVisible());
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(Text(r, 3), "") << r;
    EXPECT_FALSE(w.Session().DataChanged);
    // A click on an entry chooses it, for every selected row.
    QTest::mouseClick(PopupOf(gels), Qt::LeftButton, Qt::NoModifier, EntryAt(gels, "L201"));
    QApplication::processEvents();
    EXPECT_FALSE(gels.isVisible());
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(Text(r, 3), "L201") << r;
    Picture("DataEditor_gel_chosen");
    // The keys choose too: Down and Enter in the list opened on one cell.
    MouseClickCell(0, 3);
    ASSERT_TRUE(gels.view()->isVisible());
    const QString shown = gels.view()->currentIndex().data().toString();
    QTest::keyClick(gels.view(), Qt::Key_Down);
    const QString chosen = gels.view()->currentIndex().data().toString();
    EXPECT_NE(chosen, shown);
    QTest::keyClick(gels.view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(chosen, "R02");  // the list opens on the entry chosen last, L201
    EXPECT_EQ(Text(0, 3), "R02");
    Update();
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Instruments(kUnit12).GelNumber(k), "L201") << k;
    EXPECT_EQ(Instruments(kUnit7).GelNumber(1), "R02");
}

TEST_F(DataEditTyped, AGoboPickedStaysWhenTheCellIsLeftAndIsStored) {
    frmDataEdit& w = Open();
    QComboBox& gobos = *w.GoboSelect;
    // Per table: the tab, the row clicked, the gobo column, the rows that show the pick after
    // it, the text they show, the unit and the gobo slot stored.
    const struct {
        int tab;
        int row;
        int column;
        std::vector<int> rows;
        const char* shown;
        int32_t unit;
        int slot;
    } cases[] = {
        // The combined gobo cell of unit 7, and of unit 12's first circuit: the unit's three
        // rows show it, since the unit holds one set of gobos.
        {0, 0, 5, {0}, "Dots/Bars/Wide[Dots]", kUnit7, 1},
        {0, 2, 5, {1, 2, 3}, "Dots", kUnit12, 1},
        {5, 0, 7, {0}, "Dots", kUnit7, 2},  // the second gate of the gel and gobo table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab * 10 + c.row);
        ChooseTab(c.tab);
        MouseClickCell(c.row, c.column);
        ASSERT_TRUE(gobos.view()->isVisible());
        QTest::mouseClick(PopupOf(gobos), Qt::LeftButton, Qt::NoModifier, EntryAt(gobos, "Dots"));
        QApplication::processEvents();
        EXPECT_FALSE(gobos.isVisible());
        // Leaving the cell for another, by the mouse and by the keys.
        MouseClickCell(w.Model().rowCount() - 1, 1);
        Key(Qt::Key_Down);
        for (int r : c.rows) EXPECT_EQ(Text(r, c.column), c.shown) << r;
        Picture("DataEditor_gobo_picked_" + std::to_string(c.tab) + "_" + std::to_string(c.row));
        Update();
        EXPECT_EQ(Instruments(c.unit).Gobo(c.slot), "Dots");
        for (int r : c.rows) EXPECT_EQ(Text(r, c.column), c.shown) << r;
    }
}

// An open pick list belongs to the cell it was opened on: a click on another cell, on another
// list's cell, below the rows or on a caption, and the arrow keys then, close it, and nothing is
// written anywhere. A list then opened writes into its own cell only.
TEST_F(DataEditTyped, LeavingTheCellOfAnOpenListClosesItAndWritesNothing) {
    frmDataEdit& w = Open();
    ChooseTab(5);
    QTableView& grid = *w.DataGrid;
    QComboBox* lists[] = {w.ColorSelect, w.GoboSelect, w.GroupSelect};
    const auto texts = [this] {
        std::vector<std::string> all;
        for (int r = 0; r < window->Model().rowCount(); ++r)
            for (int c = 0; c < window->Model().columnCount(); ++c) all.push_back(Text(r, c));
        return all;
    };
    const std::vector<std::string> before = texts();
    // Below the last row, in the Inst column.
    const QPoint belowRows(grid.visualRect(grid.model()->index(0, 1)).center().x(),
                           grid.viewport()->height() - 3);
    ASSERT_FALSE(grid.indexAt(belowRows).isValid());
    // The sorted table is dropped when the table is chosen again.
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    enum Move { kOtherCell, kOtherListsCell, kBelowRows, kBelowRowsThenDown, kCaption };
    const struct {
        const char* name;
        int row;  // the list's cell
        int column;
        Move move;
        QComboBox* open;  // the list open after the move, over the cell clicked
        int currentRow;   // the current cell after the move
        int currentColumn;
    } cases[] = {
        {"another cell", 0, 7, kOtherCell, nullptr, 3, 1},
        {"below the rows", 0, 7, kBelowRows, nullptr, 0, 7},
        {"below the rows, then Down", 0, 7, kBelowRowsThenDown, nullptr, 1, 7},
        {"a column caption", 1, 6, kCaption, nullptr, -1, -1},
        {"a gobo cell from the gel list", 0, 4, kOtherListsCell, w.GoboSelect, 2, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseTab(5);
        MouseClickCell(c.row, c.column);
        ASSERT_TRUE(std::any_of(std::begin(lists), std::end(lists), [](QComboBox* l) {
            return l->isVisible() && l->view()->isVisible();
        }));
        switch (c.move) {
            case kOtherCell:
                MouseClickCell(3, 1);
                break;
            case kOtherListsCell:
                MouseClickCell(2, 6);
                break;
            case kBelowRows:
            case kBelowRowsThenDown:
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, belowRows);
                QApplication::processEvents();
                if (c.move == kBelowRowsThenDown) {
                    ASSERT_EQ(Focus(), &grid);
                    Key(Qt::Key_Down);
                }
                break;
            case kCaption: {
                QHeaderView& header = *grid.horizontalHeader();
                QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier,
                                  QPoint(header.sectionViewportPosition(1) + 5, 5));
                QApplication::processEvents();
                break;
            }
        }
        for (QComboBox* list : lists) {
            SCOPED_TRACE(list->objectName().toStdString());
            EXPECT_EQ(list->isVisible(), list == c.open);
            EXPECT_EQ(list->view()->isVisible(), list == c.open);
        }
        if (c.currentRow >= 0) {
            EXPECT_EQ(grid.currentIndex().row(), c.currentRow);
            EXPECT_EQ(grid.currentIndex().column(), c.currentColumn);
        }
        // A caption sorts the rows (an edit to save); the rest change nothing.
        if (c.move != kCaption) {
            EXPECT_EQ(texts(), before);
            EXPECT_FALSE(w.Session().DataChanged);
        }
        if (c.open) {
            // The list opened over the cell clicked chooses for that cell alone.
            QTest::mouseClick(PopupOf(*c.open), Qt::LeftButton, Qt::NoModifier,
                              EntryAt(*c.open, "Dots"));
            QApplication::processEvents();
            EXPECT_EQ(Text(2, 6), "Dots");
            EXPECT_EQ(Text(0, 4), before[static_cast<size_t>(4)]);
            Picture("DataEditor_list_left_for_another");
        }
    }
}

// Shift+click and Ctrl+click extend the block from the cell where it started (the current
// cell) and open no text box there: the text typed into the current cell stays its own, and
// Fill Series numbers from it, Fill Down copies it and Clear asks before it empties anything.
// Each block is then stored by Update and shown again from the design.
TEST_F(DataEditTyped, AShiftOrCtrlClickExtendsTheBlockFromTheCellWhereItStarted) {
    enum Command { Series, Down, ClearYes, ClearNo };
    const struct {
        const char* what;
        int tab;
        int16_t field;
        int first;          // the row clicked first
        const char* typed;  // typed into it then ("": nothing typed)
        int last;           // the row clicked with `held`
        Qt::KeyboardModifiers held;
        bool shiftDown;  // Shift+Down after the click: the block one row longer
        Command command;
        std::vector<std::string> shown;  // the column, from row 0 on, after the command
    } cases[] = {
        {"dimmers numbered from 1",
         0,
         fldDimmer,
         0,
         "1",
         3,
         Qt::ShiftModifier,
         false,
         Series,
         {"1", "2", "3", "4"}},
        {"dimmers numbered upwards",
         0,
         fldDimmer,
         3,
         "1",
         0,
         Qt::ShiftModifier,
         false,
         Series,
         {"1", "2", "3", "4"}},
        {"dimmers numbered from 11 as they stand",
         0,
         fldDimmer,
         0,
         "",
         3,
         Qt::ShiftModifier,
         false,
         Series,
         {"11", "12", "13", "14"}},
        {"Shift+Down after the click",
         0,
         fldDimmer,
         0,
         "1",
         2,
         Qt::ShiftModifier,
         true,
         Series,
         {"1", "2", "3", "4"}},
        {"channels numbered with Ctrl",
         7,
         fldChannel,
         0,
         "1",
         2,
         Qt::ControlModifier,
         false,
         Series,
         {"1", "2", "3"}},
        {"channels numbered with Shift",
         0,
         fldChannel,
         1,
         "5",
         3,
         Qt::ShiftModifier,
         false,
         Series,
         {"1", "5", "6", "7"}},
        {"the first row filled down",
         0,
         fldChannel,
         1,
         "",
         3,
         Qt::ControlModifier,
         false,
         Down,
         {"1", "21", "21", "21"}},
        {"a typed purpose filled down",
         0,
         fldPurpose,
         0,
         "wash",
         2,
         Qt::ShiftModifier,
         false,
         Down,
         {"wash", "wash", "wash", ""}},
        {"Clear answered No",
         0,
         fldDimmer,
         0,
         "1",
         3,
         Qt::ShiftModifier,
         false,
         ClearNo,
         {"1", "12", "13", "14"}},
        {"Clear answered Yes",
         0,
         fldDimmer,
         1,
         "",
         3,
         Qt::ControlModifier,
         false,
         ClearYes,
         {"11", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SmallDesign();
        Instruments(kUnit7).DimmerNumber(1) = 11;
        for (int16_t k = 1; k <= 3; ++k) Instruments(kUnit12).DimmerNumber(k) = 11 + k;
        frmDataEdit& w = Open();
        if (c.tab != 0) ChooseTab(c.tab);
        const int column = w.Session().grid.ColumnOf(c.field);
        ASSERT_GE(column, 0);
        MouseClickCell(c.first, column);
        if (*c.typed) {
            ASSERT_TRUE(EditorHasFocus());
            QTest::keyClick(Focus(), Qt::Key_A, Qt::ControlModifier);
            TypeKeys(QString::fromLatin1(c.typed));
        }
        MouseClickCell(c.last, column, c.held);
        EXPECT_FALSE(EditorHasFocus()) << "the click opens no text box";
        if (*c.typed) {
            EXPECT_EQ(Text(c.first, column), c.typed) << "what was typed stays in its cell";
        }
        if (c.shiftDown) Key(Qt::Key_Down, Qt::ShiftModifier);
        const int bottom = std::max(c.first, c.last + (c.shiftDown ? 1 : 0));
        const int top = std::min(c.first, c.last);
        for (int r = 0; r < static_cast<int>(c.shown.size()); ++r)
            EXPECT_EQ(w.DataGrid->selectionModel()->isSelected(w.Model().index(r, column)),
                      r >= top && r <= bottom)
                << r;
        ScriptedUi ui;
        switch (c.command) {
            case Series:
                QTest::mouseClick(w.cmdFillSeries, Qt::LeftButton);
                break;
            case Down:
                QTest::mouseClick(w.cmdFillDwn, Qt::LeftButton);
                break;
            case ClearYes:
            case ClearNo:
                ui.AnswerMessageBox(c.command == ClearYes ? vbYes : vbNo);
                QTest::mouseClick(w.ClearSelection, Qt::LeftButton);
                EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
                break;
        }
        QApplication::processEvents();
        for (int r = 0; r < static_cast<int>(c.shown.size()); ++r)
            EXPECT_EQ(Text(r, column), c.shown[static_cast<size_t>(r)]) << r;
        Picture("DataEditor_extended_" + std::to_string(&c - cases));
        Update();
        EXPECT_FALSE(w.Session().DataChanged) << ui.PromptLog();
        ChooseTab(c.tab);  // the table shown again from the design
        for (int r = 0; r < static_cast<int>(c.shown.size()); ++r)
            EXPECT_EQ(Text(r, column), c.shown[static_cast<size_t>(r)]) << "stored, row " << r;
        window.reset();
    }
}

TEST_F(DataEditTyped, CtrlAInACellsTextBoxSelectsItsTextNotTheRows) {
    frmDataEdit& w = Open();
    ChooseTab(6);
    // A double-click on a position's name opens its text box (a single click opens nothing);
    // Ctrl+A there selects the box's text.
    QTest::mouseDClick(w.DataGrid->viewport(), Qt::LeftButton, Qt::NoModifier,
                       w.DataGrid->visualRect(w.Model().index(1, 2)).center());
    QApplication::processEvents();
    ASSERT_TRUE(EditorHasFocus());
    auto* box = qobject_cast<QLineEdit*>(Focus());
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_End);
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), "Truss");
    for (int other : {0, 2})
        EXPECT_FALSE(w.DataGrid->selectionModel()->isRowSelected(other, {})) << other;
    // What is typed then replaces the box's text, and goes into its one row.
    TypeKeys(QStringLiteral("Grid"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Text(1, 2), "Grid");
    EXPECT_EQ(Text(0, 2), "Electric 1");
    EXPECT_EQ(Text(2, 2), "Boom SL");
    // On the grid itself Ctrl+A still selects every row.
    ASSERT_EQ(Focus(), w.DataGrid);
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.DataGrid->selectionModel()->selectedRows().size(), 3);
    Picture("DataEditor_ctrl_a");
    Update();
    EXPECT_EQ(LightingPositions(1).Name, "Electric 1");
    EXPECT_EQ(LightingPositions(2).Name, "Grid");
    EXPECT_EQ(LightingPositions(3).Name, "Boom SL");
}

}  // namespace
}  // namespace dataedittest
