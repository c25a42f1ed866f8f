// What the user types and picks in the data editor is what Update stores: position names typed
// on the lighting-position table, choices in the pick lists made by a click or a key after the
// list opened, and the keys of a text box inside a cell. Keys and mouse buttons are given as a
// person gives them.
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
    // A click on the cell with the mouse.
    void MouseClickCell(int row, int column) {
        QTableView& grid = *window->DataGrid;
        grid.scrollTo(grid.model()->index(row, column));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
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
        MouseClickCell(4, 1);
        Key(Qt::Key_Down);
        for (int r : c.rows) EXPECT_EQ(Text(r, c.column), c.shown) << r;
        Picture("DataEditor_gobo_picked_" + std::to_string(c.tab) + "_" + std::to_string(c.row));
        Update();
        EXPECT_EQ(Instruments(c.unit).Gobo(c.slot), "Dots");
        for (int r : c.rows) EXPECT_EQ(Text(r, c.column), c.shown) << r;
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
