// Typing into the cells of the expendables editor's grids and of the equipment windows edits
// the text as a text box does: every key typed, wherever the keyboard hands it, the key that
// opened the box included, and the keys that move in the text. Keys and mouse buttons are
// given as a person gives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/plot_instrument.h"
#include "model/plot_tables.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/libraries/frmEquipmentLib.h"
#include "ui/libraries/frmExpendLib.h"

namespace {

class LibraryGridTyping : public ::testing::Test {
  protected:
    void SetUp() override {
        cadwindowtest::TestApplication();
        ResetProgramState();
        Gels.ReDim(0, 1);
        Gels(1).Alias = "R02";
        Gels(1).ColorName = "Bastard Amber";
        Gobos.ReDim(0, 1);
        Gobos(1).Alias = "G1";
        Lamps.ReDim(0, 1);
        Lamps(1).Code = "HPL 575";
        MiscLibTypes.ReDim(0, 1);
        MiscLibTypes(1) = MiscLibItem{0, 2, 7.0f, "roll", "Tape", "Gaffer black"};
        DistroTypes.ReDim(0, 1);
        DistroTypes(1) = DistroType{"7", 0, 2, 450.0f, "Racks", "Dimmer rack", "electbox"};
        CableLibTypes.ReDim(0, 1);
        CableLibTypes(1) = CableType{0, 20, 25, 12.5f, "Stage pin", 20.0f, 120.0f};
        StandTypes.ReDim(0, 1);
        StandTypes(1) = GripEquipmentType{0, 6, 35.0f, "Stand", "Combo", "combo"};
    }

    // Types into the cell of the first row: a click on it, the text typed key by key into
    // whichever widget has the focus, then End and `more` given to the grid itself (as keys
    // reach it while it holds the focus), and Enter. What the cell shows then.
    static std::string TypeIntoCell(QTableWidget* grid, int column, const QString& text,
                                    const QString& more, int row = 0) {
        grid->scrollToItem(grid->item(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid->visualRect(grid->model()->index(row, column)).center());
        QApplication::processEvents();
        for (const QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
        QTest::keyClick(grid, Qt::Key_End);
        QTest::keyClicks(grid, more);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text().toStdString() : std::string();
    }

    // Every editable column of a grid typed into: a price column shows the price typed, every
    // other column the text as typed.
    static void TypeIntoEveryColumn(const std::string& name, QTableWidget* grid,
                                    const std::function<bool(int)>& editable,
                                    const std::vector<int>& priceColumns) {
        ASSERT_GE(grid->rowCount(), 1) << name;
        int typed = 0;
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (!editable(c)) continue;
            ++typed;
            const QString header =
                grid->horizontalHeaderItem(c) ? grid->horizontalHeaderItem(c)->text() : QString();
            SCOPED_TRACE(name + " column " + std::to_string(c) + " " + header.toStdString());
            const bool price =
                std::find(priceColumns.begin(), priceColumns.end(), c) != priceColumns.end();
            // Columns that hold numbers take digits, so that OK can store them.
            static const QSet<QString> numbers = {
                QStringLiteral("Number"),      QStringLiteral("Trans %"),
                QStringLiteral("Mired Shift"), QStringLiteral("Watts"),
                QStringLiteral("Volts"),       QStringLiteral("Temp K"),
                QStringLiteral("Hours"),       QStringLiteral("F Angle W"),
                QStringLiteral("F Angle H"),   QStringLiteral("B Angle W"),
                QStringLiteral("B Angle H")};
            if (price)
                EXPECT_EQ(TypeIntoCell(grid, c, QStringLiteral("12.5"), QStringLiteral("9")),
                          "12.59");
            else if (numbers.contains(header.trimmed()))
                EXPECT_EQ(TypeIntoCell(grid, c, QStringLiteral("12"), QStringLiteral("5")), "125");
            else
                EXPECT_EQ(TypeIntoCell(grid, c, QStringLiteral("Rose Pink EVENING"),
                                       QStringLiteral("YZ")),
                          "Rose Pink EVENINGYZ");
        }
        EXPECT_GT(typed, 0) << name;
    }
};

TEST_F(LibraryGridTyping, EveryEditableColumnOfTheInventoryGridsTakesTheTextAsTyped) {
    frmExpendLib w;
    w.show();
    QApplication::processEvents();
    // Per inventory grid: its editable columns (typing never opens the lamp grid's first
    // column) and its price column.
    const struct {
        int grid;
        std::function<bool(int)> editable;
        std::vector<int> prices;
    } grids[] = {
        {0, [](int c) { return c >= 1 && c <= 6; }, {}},
        {1, [](int c) { return c >= 1 && c <= 7; }, {}},
        {2, [](int c) { return c >= 1 && c <= 12; }, {}},
        {3, [](int c) { return c >= 1 && c <= 5; }, {2}},
    };
    for (const auto& g : grids) {
        w.SelectTab(g.grid);
        QApplication::processEvents();
        TypeIntoEveryColumn("grid " + std::to_string(g.grid),
                            w.DataGrid[static_cast<size_t>(g.grid)], g.editable, g.prices);
        if (g.grid == 0) SaveTestImage(w.grab().toImage(), "LibraryGridTyping_gels");
    }
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Gels(1).ColorName, "Rose Pink EVENINGYZ");
    EXPECT_EQ(Gels(1).Manuf, "Rose Pink EVENINGYZ");
    EXPECT_EQ(Gobos(1).Name, "Rose Pink EVENINGYZ");
    EXPECT_EQ(Lamps(1).Code, "Rose Pink EVENINGYZ");
    ASSERT_GE(MiscLibTypes.UBound(), 1);
    EXPECT_EQ(MiscLibTypes(1).Name, "Rose Pink EVENINGYZ");
    EXPECT_FLOAT_EQ(MiscLibTypes(1).Price, 12.59f);
}

TEST_F(LibraryGridTyping, EveryEditableColumnOfTheEquipmentWindowsTakesTheTextAsTyped) {
    frmDistroLib distro;
    distro.show();
    QApplication::processEvents();
    // The distribution grid's picture column opens no box; its price is column 2.
    TypeIntoEveryColumn("distribution", distro.DistroGrid[0],
                        [](int c) { return c >= 1 && c != 5; }, {2});
    distro.SelectTab(2);
    QApplication::processEvents();
    TypeIntoEveryColumn("cable", distro.DistroGrid[1], [](int c) { return c >= 1; }, {2});
    SaveTestImage(distro.grab().toImage(), "LibraryGridTyping_cable");
    frmGripLib grip;
    grip.show();
    QApplication::processEvents();
    grip.SelectTab(2);
    QApplication::processEvents();
    TypeIntoEveryColumn("stands", grip.DistroGrid[1], [](int c) { return c >= 1; }, {2});
}

TEST_F(LibraryGridTyping, TheKeyThatOpensTheEmptyNameBoxIsTypedIntoIt) {
    frmExpendLib w;
    w.show();
    QApplication::processEvents();
    w.SelectTab(0);
    QApplication::processEvents();
    QTableWidget* gels = w.DataGrid[0];
    // The Name box opens without the gel's name; its first key is its first character, as
    // typed (a small letter stays small).
    EXPECT_EQ(TypeIntoCell(gels, 4, QStringLiteral("rose"), QString()), "rose");
    // Elsewhere the opening key gives its capital.
    EXPECT_EQ(TypeIntoCell(gels, 1, QStringLiteral("r2"), QString()), "R2");
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Gels(1).ColorName, "rose");
    EXPECT_EQ(Gels(1).Alias, "R2");
}

// A type renamed in an equipment window to the name of another type of its list is refused at
// OK, naming that type, and the window stays open with the list as it was; placed items find
// their type by its name, so those of the renamed type would take the other type's symbol.
TEST_F(LibraryGridTyping, ARenameToTheNameOfAnotherTypeOfTheListIsRefused) {
    DistroTypes.ReDim(0, 2);
    DistroTypes(1) = DistroType{"7", 0, 2, 450.0f, "Racks", "Dimmer rack", "electbox"};
    DistroTypes(2) = DistroType{"8", 0, 1, 90.0f, "Boxes", "Drop box", "dropbox"};
    StandTypes.ReDim(0, 2);
    StandTypes(1) = GripEquipmentType{0, 6, 35.0f, "Stand", "Combo", "combo"};
    StandTypes(2) = GripEquipmentType{0, 2, 50.0f, "Stand", "Crank", "crank"};
    Distros.ReDim(0, 2);
    Distros(1).Type = "Dimmer rack";
    Distros(2).Type = "Drop box";
    const std::vector<DistroType> distroTypes = DistroTypes.Items();
    const std::vector<GripEquipmentType> standTypes = StandTypes.Items();

    frmDistroLib distro;
    frmGripLib grip;
    struct Case {
        const char* what;
        frmEquipmentLib* window;
        QTableWidget* grid;
        int tab;
        int nameColumn;
        QString otherName;
        std::string refusal;
    };
    const Case cases[] = {
        {"stands", &grip, grip.DistroGrid[1], 2, 4, QStringLiteral("Combo"),
         "Stands, row 2: \"Combo\" is the name of the type in row 1"},
        {"distribution", &distro, distro.DistroGrid[0], 1, 3, QStringLiteral("Dimmer rack"),
         "Distribution, row 2: \"Dimmer rack\" is the name of the type in row 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.window->show();
        QApplication::processEvents();
        c.window->SelectTab(c.tab);
        QApplication::processEvents();
        ASSERT_EQ(TypeIntoCell(c.grid, c.nameColumn, c.otherName, QString(), 1),
                  c.otherName.toStdString());
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        QTest::mouseClick(c.window->cmdOK, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_NE(ui.Prompts()[0].text.find(c.refusal), std::string::npos) << ui.Prompts()[0].text;
        EXPECT_TRUE(c.window->isVisible());
    }
    EXPECT_RECORDS_EQ(DistroTypes.Items(), distroTypes, kDistroTypeKeys);
    EXPECT_RECORDS_EQ(StandTypes.Items(), standTypes, kGripEquipmentTypeKeys);
    EXPECT_EQ(Distros(2).Type, "Drop box");

    // A name of its own is taken (the distribution window is still the active one), and the
    // placed items follow it.
    ASSERT_EQ(TypeIntoCell(distro.DistroGrid[0], 3, QStringLiteral("Floor box"), QString(), 1),
              "Floor box");
    QTest::mouseClick(distro.cmdOK, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(DistroTypes(2).Type, "Floor box");
    EXPECT_EQ(Distros(2).Type, "Floor box");
    EXPECT_EQ(Distros(1).Type, "Dimmer rack");
}

// The rows of one cable name are that cable's stock lengths (the cable tool picks a placed
// cable's length among them), as the shipped library's four lengths of "Stage Pin 20A": a row
// added on the Cable tab under a cable's name with a length of its own is stored, and one with
// the name and the length of another row is refused, naming that row.
TEST_F(LibraryGridTyping, ACableAddedUnderTheNameOfACableTakesALengthOfItsOwn) {
    struct Case {
        const char* length;
        std::string refusal;  // "" when stored
    };
    const Case cases[] = {
        {"50", ""},
        {"25",
         "Cable, row 1: \"Edison 15A\" of length 25 is the cable in row 3; each cable of a "
         "list needs a name or a length of its own."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        CableLibTypes.ReDim(0, 2);
        CableLibTypes(1) = CableType{0, 8, 10, 6.0f, "Edison 15A", 15.0f, 120.0f};
        CableLibTypes(2) = CableType{0, 4, 25, 9.0f, "Edison 15A", 15.0f, 120.0f};
        const std::vector<CableType> before = CableLibTypes.Items();
        frmDistroLib window;
        window.show();
        QApplication::processEvents();
        window.SelectTab(2);
        QApplication::processEvents();
        QTableWidget* grid = window.DistroGrid[1];
        grid->setCurrentCell(-1, -1);
        QTest::mouseClick(window.cmdNew, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(grid->rowCount(), 3);
        ASSERT_EQ(TypeIntoCell(grid, 3, QStringLiteral("Edison 15A"), QString(), 0), "Edison 15A");
        ASSERT_EQ(TypeIntoCell(grid, 4, QString::fromLatin1(c.length), QString(), 0), c.length);
        ScriptedUi ui;
        if (!c.refusal.empty()) ui.AnswerMessageBox(vbOK);
        QTest::mouseClick(window.cmdOK, Qt::LeftButton);
        QApplication::processEvents();
        if (c.refusal.empty()) {
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
            std::vector<CableType> stored = before;
            stored.insert(stored.begin() + 1, CableType{0, 0, 50, 0.0f, "Edison 15A", 0.0f, 0.0f});
            EXPECT_RECORDS_EQ(CableLibTypes.Items(), stored, kCableTypeKeys);
            EXPECT_FALSE(window.isVisible());
        } else {
            ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
            EXPECT_NE(ui.Prompts()[0].text.find(c.refusal), std::string::npos)
                << ui.Prompts()[0].text;
            EXPECT_RECORDS_EQ(CableLibTypes.Items(), before, kCableTypeKeys);
            EXPECT_TRUE(window.isVisible());
        }
    }
}

// The units name their gel and gobo by its alias: an alias typed on the GELS and Filters or the
// Gobos tab that another filter or gobo of the list has (letter case aside) is refused at OK,
// naming both, and the window stays open with the lists and the units' slots as they were.
TEST_F(LibraryGridTyping, AnAliasOfAnotherGelOrGoboIsRefused) {
    Gels.ReDim(0, 2);
    Gobos.ReDim(0, 2);
    // Per entry: the gel's alias and name, the gobo's number, name and alias.
    for (const auto& [k, gelAlias, gelName, number, goboName, goboAlias] :
         {std::tuple{1, "L02", "Rose Pink", "1", "Leaves", "G1"},
          std::tuple{2, "L03", "Lavender Tint", "2", "Branches", "G2"}}) {
        Gels(k).Alias = gelAlias;
        Gels(k).ColorName = gelName;
        Gels(k).Manuf = "LEE";
        Gobos(k).Number = number;
        Gobos(k).Name = goboName;
        Gobos(k).Alias = goboAlias;
        Gobos(k).Manuf = "Generic";
    }
    Instruments.ReDim(0, 1);
    Instruments(1).GelNumber(1) = "L03";
    Instruments(1).Gobo(1) = "G2";
    const std::vector<GelColor> gels = Gels.Items();
    const std::vector<GoboPattern> gobos = Gobos.Items();
    struct Case {
        int tab;
        QString from, to;
        std::string refusal;
    };
    const Case cases[] = {
        {0, QStringLiteral("L03"), QStringLiteral("l02"),
         "The gel Lavender Tint cannot take the alias \"L02\": it is the alias of the gel Rose "
         "Pink, and the units name their gel by its alias."},
        {1, QStringLiteral("G2"), QStringLiteral("g1"),
         "The gobo Branches cannot take the alias \"G1\": it is the alias of the gobo Leaves, "
         "and the units name their gobo by its alias."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        frmExpendLib w;
        w.show();
        QApplication::processEvents();
        w.SelectTab(c.tab);
        QApplication::processEvents();
        QTableWidget* grid = w.DataGrid[static_cast<size_t>(c.tab)];
        int row = -1;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 1) && grid->item(r, 1)->text() == c.from) row = r;
        ASSERT_GE(row, 0);
        ASSERT_EQ(QString::fromStdString(TypeIntoCell(grid, 1, c.to, QString(), row)),
                  c.to.toUpper());
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_NE(ui.Prompts()[0].text.find(c.refusal), std::string::npos) << ui.Prompts()[0].text;
        EXPECT_TRUE(w.isVisible());
    }
    EXPECT_RECORDS_EQ(Gels.Items(), gels, kGelColorKeys);
    EXPECT_RECORDS_EQ(Gobos.Items(), gobos, kGoboPatternKeys);
    EXPECT_EQ(Instruments(1).GelNumber(1), "L03");
    EXPECT_EQ(Instruments(1).Gobo(1), "G2");
}

}  // namespace
