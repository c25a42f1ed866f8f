// Editing in the data editor window as the user does it: typing into cells, Fill Down, Fill
// Series and Clear over a dragged block, a header click, moving rows, the pickers, and the patch
// tools; each written back and checked in the design.
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <cstring>
#include <functional>

#include "base/vbstrings.h"
#include "dataedit/windows/dataedit_window.h"
#include "model/programvalues.h"
#include "platform/strings/resourcestrings.h"
#include "testing/modal_dialogs.h"
#include "testing/widget_clicks.h"
#include "ui/libraries/AccessorySelect.h"

namespace dataedittest {
namespace {

class DataEditEditing : public DataEditWindowTest {
  protected:
    // Types a text into the cell and ends the edit with Enter.
    void TypeIntoCell(int row, int column, const QString& text) {
        ClickCell(row, column);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        if (editor->objectName() != QLatin1String("EditText")) {
            // Typing starts the editor on cells a click does not open.
            PressKeyOn(*window->DataGrid, text[0].toUpper().unicode(), text.left(1));
            editor = QApplication::focusWidget();
            ASSERT_EQ(editor->objectName(), QLatin1String("EditText"));
            TypeInto(*editor, text.mid(1));
        } else {
            auto* line = qobject_cast<QLineEdit*>(editor);
            ASSERT_NE(line, nullptr);
            line->selectAll();
            TypeInto(*editor, text);
        }
        PressKeyOn(*QApplication::focusWidget(), Qt::Key_Return);
    }
    void Update() {
        window->cmdSave->click();
        QApplication::processEvents();
    }
};

TEST_F(DataEditEditing, TypingIntoCellsReachesTheUnitsOnUpdate) {
    frmDataEdit& w = Open();
    TypeIntoCell(2, 1, "14");  // 12-B: the three rows of unit 12 become 14-A .. 14-C
    EXPECT_EQ(Text(1, 1), "14-A");
    EXPECT_EQ(Text(3, 1), "14-C");
    TypeIntoCell(0, 11, "Area A");
    // The dimmer column takes a whole number: a text with a letter in it is refused, not taken
    // for the number its digits make.
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        TypeIntoCell(0, 9, "4x2");
        EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(Text(0, 9), "10");
    }
    TypeIntoCell(0, 9, "42");
    EXPECT_EQ(Text(0, 9), "42");
    // Space opens the text box with the cell's text.
    ClickCell(0, 11);
    PressKeyOn(*QApplication::focusWidget(), Qt::Key_Escape);  // the text box closes unchanged
    PressKeyOn(*w.DataGrid, Qt::Key_Space, QStringLiteral(" "));
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QLatin1String("EditText"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), "Area A");
    PressKeyOn(*QApplication::focusWidget(), Qt::Key_Escape);
    // Down in the text box commits it and moves to the cell below; Esc on a pick list closes it.
    ClickCell(4, 11);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_EQ(editor->objectName(), QLatin1String("EditText"));
    TypeInto(*editor, "strip");
    PressKeyOn(*editor, Qt::Key_Down);
    EXPECT_EQ(Text(4, 11), "strip");
    EXPECT_EQ(w.DataGrid->currentIndex().row(), 5);
    EXPECT_NE(QApplication::focusWidget()->objectName(), QLatin1String("EditText"));
    ClickCell(0, 3);
    ASSERT_TRUE(w.ColorSelect->isVisible());
    w.ColorSelect->hidePopup();
    PressKeyOn(*w.ColorSelect, Qt::Key_Escape);
    EXPECT_FALSE(w.ColorSelect->isVisible());
    EXPECT_EQ(Text(0, 3), "R02");
    EXPECT_TRUE(w.Session().DataChanged);
    Picture("DataEditor_typed");
    Update();
    EXPECT_FALSE(w.Session().DataChanged);
    EXPECT_EQ(Instruments(kUnit12).Number, "  14");
    EXPECT_EQ(Instruments(kUnit7).Purpose(1), "Area A");
    EXPECT_EQ(Instruments(kUnit7).DimmerNumber(1), 42);
    EXPECT_EQ(Instruments(kUnitS).Purpose(1), "strip");
    EXPECT_EQ(DesignModified, -1);
}

// A DMX cell takes a whole DMX address as typed, a Dimmer cell a whole dimmer number (or, for
// an automated unit without a dimmer, its DMX address): "2.1" or "2.17" (a universe and an
// address run together) or a letter among the digits is refused with a message that names the
// cell and what it takes, and the universe is shown its own column; the cell and, after Update,
// the design keep the value they had. A whole address is stored as typed.
TEST_F(DataEditEditing, AnAddressCellRefusesATextThatIsNoWholeAddress) {
    const std::string busHint = " Type the universe in the BUS column.";
    const std::string address = " takes a whole DMX address";
    const struct {
        int tab;
        const char* unit;
        int16_t field;
        const char* typed;
        const char* said;  // what the message says of the cell
        std::string takes;
        std::string hint;
    } cases[] = {
        {2, "101", fldDMXStart, "2.1", "The DMX cell of unit 101", address, busHint},
        {2, "101", fldDMXStart, "2.17", "The DMX cell of unit 101", address, busHint},
        {2, "101", fldDMXStart, "1O1", "The DMX cell of unit 101", address, ""},
        {0, "12-B", fldDimmer, "1.32", "The Dimmer cell of unit 12-B",
         " takes a whole dimmer number", busHint},
        {0, "7", fldDimmer, "1O", "The Dimmer cell of unit 7", " takes a whole dimmer number", ""},
        {0, "101", fldDimmer, "2.1", "The Dimmer cell of unit 101", address, busHint},
        {7, "12-B", fldDMXStart, "2,32", "The DMX cell of unit 12-B", address, busHint},
    };
    frmDataEdit& w = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ChooseTab(c.tab);
        const ::DataGrid& grid = w.Session().grid;
        const int inst = grid.ColumnOf(fldInst);
        const int column = grid.ColumnOf(c.field);
        ASSERT_GE(column, 0);
        int row = -1;
        for (int r = 0; r < w.Model().rowCount(); ++r)
            if (Text(r, inst) == c.unit) row = r;
        ASSERT_GE(row, 0);
        const std::string before = Text(row, column);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        TypeIntoCell(row, column, c.typed);
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, std::string(c.said) + c.takes + ", so \"" + c.typed +
                                            "\" was not stored there and the cell keeps \"" +
                                            before + "\"." + c.hint);
        EXPECT_EQ(Text(row, column), before);
        if (c.tab == 2) {
            EXPECT_EQ(Text(row, grid.ColumnOf(fldDMXThru)), "116") << "the end address stays";
        }
    }
    Picture("DataEditor_address_refused");
    Update();
    EXPECT_EQ(Instruments(kUnit101).DMXAssign, 101);
    EXPECT_EQ(Instruments(kUnit12).DimmerNumber(2), 32);
    EXPECT_EQ(Instruments(kUnit7).DimmerNumber(1), 10);
    // A whole address goes in as typed, its end address with it.
    ChooseTab(2);
    const int dmx = w.Session().grid.ColumnOf(fldDMXStart);
    int row = -1;
    for (int r = 0; r < w.Model().rowCount(); ++r)
        if (Text(r, w.Session().grid.ColumnOf(fldInst)) == "101") row = r;
    ASSERT_GE(row, 0);
    TypeIntoCell(row, dmx, "217");
    EXPECT_EQ(Text(row, dmx), "217");
    Update();
    EXPECT_EQ(Instruments(kUnit101).DMXAssign, 217);
}

// A unit number typed on a row of a multi-circuit unit keeps its text, as the instrument window
// keeps it: each row shows it with its own letter and Update stores it padded; the row's own
// letter typed with it is not part of the number. A number the design cannot hold is refused
// with a message naming the unit and its position.
TEST_F(DataEditEditing, TypedUnitNumbersOnACircuitRowKeepTheirText) {
    const struct {
        const char* typed;  // on row 12-B
        const char* rowA;   // what the unit's first row then shows
        const char* stored;
    } cases[] = {{"14-1", "14-1-A", "14-1"}, {"abc", "abc-A", " abc"}, {"1e10", "1e10-A", "1e10"},
                 {" 9 ", "9-A", "   9"},     {"14-B", "14-A", "  14"}, {"", "", "   "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SmallDesign();
        Open();
        if (*c.typed) {
            TypeIntoCell(2, 1, QString::fromLatin1(c.typed));
        } else {  // the cell's text selected and erased
            ClickCell(2, 1);
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(box, nullptr);
            box->selectAll();
            PressKeyOn(*box, Qt::Key_Backspace);
            ASSERT_EQ(box->text(), "");
            PressKeyOn(*box, Qt::Key_Return);
        }
        EXPECT_EQ(Text(1, 1), c.rowA);
        EXPECT_EQ(Text(3, 1), std::string(c.rowA).empty()
                                  ? std::string()
                                  : std::string(c.rowA, std::strlen(c.rowA) - 1) + "C");
        ScriptedUi ui;
        Update();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        EXPECT_EQ(Instruments(kUnit12).Number, c.stored);
        window.reset();
    }
    SmallDesign();
    Open();
    TypeIntoCell(0, 9, "70000");  // the dimmer of unit 7, on Electric 1
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    Update();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Some changes could not be stored:" + NewLineText +
                                        "Unit 7 on Electric 1, dimmer: 70000 is outside the "
                                        "range -32768 to 32767; it was not stored.");
    EXPECT_EQ(Instruments(kUnit7).DimmerNumber(1), 10);
}

// A value Update refuses stays in its cell as an edit not yet stored: the editor stays changed,
// and Close asks its question; Yes refuses the value again and keeps the window open, No drops
// it, and the design keeps its own value throughout.
TEST_F(DataEditEditing, ARefusedUpdateLeavesTheEditForCloseToAskAbout) {
    frmDataEdit& w = Open();
    TypeIntoCell(0, 9, "70000");  // the dimmer of unit 7
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    Update();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_TRUE(w.Session().DataChanged);
    EXPECT_EQ(Text(0, 9), "70000");
    const auto closeAnswering = [&](VbMsgBoxResult answer) {
        ui.AnswerMessageBox(answer);
        if (answer == vbYes) ui.AnswerMessageBox(vbOK);  // the refusal once more
        w.cmdClose->click();
        QApplication::processEvents();
        EXPECT_EQ(ui.Prompts().at(ui.Prompts().size() - (answer == vbYes ? 2 : 1)).text,
                  GetResourceText(4613));
    };
    closeAnswering(vbCancel);
    EXPECT_TRUE(w.isVisible());
    closeAnswering(vbYes);
    EXPECT_TRUE(w.isVisible()) << "the refused value keeps the window open";
    EXPECT_EQ(Text(0, 9), "70000");
    closeAnswering(vbNo);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ui.Prompts().size(), 5u) << ui.PromptLog();
    // Yes stored the rest and put the units back in their order: unit 7 is found by its number.
    int32_t unit7 = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        if (vb::Trim(Instruments(i).Number) == "7") unit7 = i;
    ASSERT_GT(unit7, 0);
    EXPECT_EQ(Instruments(unit7).DimmerNumber(1), 10);
}

TEST_F(DataEditEditing, EveryTableTakesTypedTextIntoItsSortedRows) {
    // Per table: the column sorted by a header click, the unit (its Inst cell) and column typed
    // into, and what the design holds after Update.
    const struct {
        int tab;
        int sortColumn;
        const char* unit;
        int column;
        const char* typed;
        std::function<std::string()> stored;
    } cases[] = {
        {0, 2, "7", 7, "5", [] { return Instruments(kUnit7).ChannelNumber(1); }},
        {1, 1, "12-C", 10, "C9", [] { return Instruments(kUnit12).CircuitNumber(3); }},
        {2, 1, "101", 6, "201", [] { return std::to_string(Instruments(kUnit101).DMXAssign); }},
        {3, 4, "5s", 4, "300", [] { return Instruments(kUnit5).AccessoryPatches(1).StartChan; }},
        {4, 1, "S1", 3, "9", [] { return Instruments(kUnitS).ChannelNumber(1); }},
        {5, 2, "12", 3, "8", [] { return Instruments(kUnit12).ChannelNumber(1); }},
        {7, 9, "12-B", 13, "cyc mid", [] { return Instruments(kUnit12).Purpose(2); }},
    };
    frmDataEdit& w = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ChooseTab(c.tab);
        QHeaderView* header = w.DataGrid->horizontalHeader();
        LeftClick(header->viewport(),
                  QPoint(header->sectionViewportPosition(c.sortColumn) + 4, header->height() / 2));
        QApplication::processEvents();
        const int inst = w.Session().grid.ColumnOf(fldInst);
        int row = -1;
        for (int r = 0; r < w.Model().rowCount(); ++r)
            if (Text(r, inst) == c.unit) row = r;
        ASSERT_GE(row, 0);
        TypeIntoCell(row, c.column, c.typed);
        EXPECT_EQ(Text(row, c.column), c.typed);
        Update();
        EXPECT_EQ(c.stored(), c.typed);
    }
    // The automated table recomputed the end address as the address was typed.
    ChooseTab(2);
    EXPECT_EQ(Text(1, 7), "216");
}

TEST_F(DataEditEditing, FillDownFillSeriesAndClearWorkOnTheDraggedBlock) {
    frmDataEdit& w = Open();
    TypeIntoCell(1, 9, "101");
    DragCells(1, 9, 3, 9);  // the dimmers of 12-A .. 12-C
    w.cmdFillSeries->click();
    EXPECT_EQ(Text(2, 9), "102");
    EXPECT_EQ(Text(3, 9), "103");
    DragCells(0, 11, 3, 11);
    TypeIntoCell(0, 11, "wash");
    DragCells(0, 11, 3, 11);
    w.cmdFillDwn->click();
    EXPECT_EQ(Text(3, 11), "wash");
    DragCells(0, 10, 1, 10);  // the circuits of 7 and 12-A
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    w.ClearSelection->click();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Are you sure you want to DELETE the selected group of items?");
    EXPECT_EQ(Text(0, 10), "");
    Picture("DataEditor_filled");
    Update();
    EXPECT_EQ(Instruments(kUnit12).DimmerNumber(3), 103);
    EXPECT_EQ(Instruments(kUnit12).Purpose(3), "wash");
    EXPECT_EQ(Instruments(kUnit7).CircuitNumber(1), "");
    EXPECT_EQ(Instruments(kUnit7).DimmerNumber(1), 10);
}

TEST_F(DataEditEditing, AHeaderClickSortsTheRowsAndTheirUnitsStayTheirs) {
    frmDataEdit& w = Open();
    QHeaderView* header = w.DataGrid->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(1) + 5, header->height() / 2);
    LeftClick(header->viewport(), at);  // "Inst": as text
    QApplication::processEvents();
    std::vector<std::string> units;
    for (int r = 0; r < w.Model().rowCount(); ++r) units.push_back(Text(r, 1));
    EXPECT_EQ(units, (std::vector<std::string>{"101", "12-A", "12-B", "12-C", "5", "7", "S1-A"}));
    EXPECT_TRUE(w.Session().DataChanged);
    TypeIntoCell(5, 11, "sorted");  // unit 7's row, now sixth
    Update();
    EXPECT_EQ(Instruments(kUnit7).Purpose(1), "sorted");
}

TEST_F(DataEditEditing, PositionRowsMoveWithTheButtonsKeysAndARightDrag) {
    LightingPositions.ReDimPreserve(40);
    for (int32_t p = 4; p <= 40; ++p) {
        LightingPositions(p).Name = "Ladder " + std::to_string(p);
        LightingPositions(p).Number = p;
        LightingPositions(p).Type = 3;
    }
    frmDataEdit& w = Open();
    ChooseTab(6);
    EXPECT_EQ(w.ClearSelection->text(), "&Reset");
    ClickCell(2, 0);        // Boom SL
    w.cmdFillDwn->click();  // "Up"
    EXPECT_EQ(Text(1, 2), "Boom SL");
    PressKeyOn(*w.DataGrid, Qt::Key_Down, {}, Qt::AltModifier);
    EXPECT_EQ(Text(2, 2), "Boom SL");
    // A right-drag on a scrolled grid moves the row to the row under the pointer.
    ClickCell(2, 0);
    w.DataGrid->scrollTo(w.Model().index(35, 0), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    const QRect target = w.DataGrid->visualRect(w.Model().index(37, 0));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(target.center()),
                        QPointF(w.DataGrid->viewport()->mapToGlobal(target.center())),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.DataGrid->viewport(), &release);
    QApplication::processEvents();
    EXPECT_EQ(Text(37, 2), "Boom SL");
    Picture("DataEditor_positions_moved");
    Update();
    EXPECT_EQ(LightingPositions(38).Name, "Boom SL");
    EXPECT_EQ(LightingPositions(38).Number, 38);
    EXPECT_EQ(Instruments(kUnit5).HolderNumber, 38);
    EXPECT_EQ(LightingPositions(3).Name, "Ladder 4");
}

TEST_F(DataEditEditing, ThePickersWriteEverySelectedRow) {
    typeToPick = kSpot;
    frmDataEdit& w = Open();
    DragCells(1, 3, 3, 3);  // releasing the drag opens the gel list over the first cell
    EXPECT_TRUE(w.ColorSelect->isVisible());
    w.ColorSelect->hidePopup();
    ASSERT_TRUE(ChooseListItem(*w.ColorSelect, "L201"));
    EXPECT_FALSE(w.ColorSelect->isVisible());
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(Text(r, 3), "L201");
    EXPECT_EQ(w.Model().index(2, 3).data(Qt::BackgroundRole).value<QColor>(),
              QColor(120, 160, 255));
    ClickCell(0, 5);  // the combined gobo cell
    EXPECT_TRUE(w.GoboSelect->isVisible());
    w.GoboSelect->hidePopup();
    ASSERT_TRUE(ChooseListItem(*w.GoboSelect, "Dots"));
    EXPECT_EQ(Text(0, 5), "Dots/Bars/Wide[Dots]");
    ClickCell(6, 6);
    w.GroupSelect->hidePopup();
    ASSERT_TRUE(ChooseListItem(*w.GroupSelect, "Back"));
    ClickCell(1, 2);  // the fixture type menu
    EXPECT_EQ(Text(1, 2), "Source Four 26");
    Picture("DataEditor_picked");
    Update();
    EXPECT_EQ(Instruments(kUnit12).GelNumber(2), "L201");
    EXPECT_EQ(Instruments(kUnit7).Gobo(1), "Dots");
    EXPECT_EQ(Instruments(kUnit7).Gobo(2), "Bars/Wide");
    EXPECT_EQ(Instruments(kUnit5).GroupNumber(1), 2);
    EXPECT_EQ(Instruments(kUnit12).Type.ToLong(), kSpot);

    // The accessory picker on the accessories table.
    ChooseTab(4);
    WhenModalShows(QStringLiteral("AccessorySelect"), [](QWidget* picker) {
        auto* select = static_cast<AccessorySelect*>(picker);
        select->Accessory[0]->setChecked(true);
        select->Command1->click();
    });
    ClickCell(0, 4);
    EXPECT_FALSE(Text(0, 5).empty());
    Update();
    EXPECT_EQ(Instruments(kUnit7).Accessory, Text(0, 5));
}

TEST_F(DataEditEditing, AutoPatchAndCheckDmxPatchMarkTheGrid) {
    frmDataEdit& w = Open();
    ChooseTab(2);
    DragCells(0, 6, 1, 6);  // S1 at 300 with 4 channels, then the mover
    w.AutoFixPatch->click();
    EXPECT_EQ(Text(1, 6), "304");
    EXPECT_EQ(Text(1, 7), "319");
    Picture("DataEditor_auto_patch");
    Update();
    EXPECT_EQ(Instruments(kUnit101).DMXAssign, 304);

    Instruments(kUnit12).DimmerNumber(2) = 10;  // on unit 7's dimmer, another channel
    ChooseTab(7);
    w.cmdCheckDMXPatch->click();
    int marked = 0;
    for (int r = 0; r < w.Model().rowCount(); ++r)
        marked +=
            w.Model().index(r, 1).data(Qt::BackgroundRole).value<QColor>() == QColor(255, 255, 0);
    EXPECT_EQ(marked, 1);
    Picture("DataEditor_check_patch");
}

TEST_F(DataEditEditing, CopySymbolNameIsHiddenUntilCtrlF12AndAsksFirst) {
    frmDataEdit& w = Open();
    EXPECT_FALSE(w.cmdCopyFields->isVisible());
    PressKeyOn(*w.TabStrip1, Qt::Key_F12, {}, Qt::ControlModifier);
    EXPECT_TRUE(w.cmdCopyFields->isVisible());
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    w.cmdCopyFields->click();
    EXPECT_FALSE(w.Session().DataChanged);
    ui.AnswerMessageBox(vbYes);
    w.cmdCopyFields->click();
    EXPECT_EQ(Text(0, 11), "Source Four 26");
    EXPECT_TRUE(w.Session().DataChanged);
    // While it is shown, Esc runs it as a click does.
    ui.AnswerMessageBox(vbNo);
    PressKeyOn(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    ui.AnswerMessageBox(vbNo);  // not saved
    ChooseTab(1);
    EXPECT_FALSE(w.cmdCopyFields->isVisible());
}

}  // namespace

}  // namespace dataedittest
