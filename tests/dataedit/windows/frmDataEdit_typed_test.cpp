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

}  // namespace
}  // namespace dataedittest
