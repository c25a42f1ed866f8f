// The data editor window's eight tables as the user chooses them: the rows and columns shown,
// the buttons each table offers, the universe tabs, and a picture of every table.
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>

#include "dataedit/windows/dataedit_window.h"
#include "model/userfolders.h"
#include "platform/shell/shellopen.h"
#include "testing/temp_folder.h"
#include "ui/common/tabstrip.h"

namespace dataedittest {
namespace {

class DataEditTabs : public DataEditWindowTest {};

TEST_F(DataEditTabs, EveryTableShowsItsRowsButtonsAndPicture) {
    // Gobo pictures for the colour table: a leaf pattern drawn as the shop's files are.
    TempFolder gobos;
    ASSERT_TRUE(gobos.Make("dataedit-gobos"));
    GoboPictureDirectory = gobos.Path().string();
    QImage leaves(64, 64, QImage::Format_RGB32);
    leaves.fill(Qt::black);
    {
        QPainter p(&leaves);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) p.drawEllipse(6 + i * 10, 8 + (i % 2) * 20, 14, 26);
    }
    ASSERT_TRUE(leaves.save(QString::fromStdString((gobos.Path() / "leaves.bmp").string())));
    frmDataEdit& w = Open();
    EXPECT_EQ(w.windowTitle(), "Data Editor");
    EXPECT_EQ(w.TabStrip1->count(), 8);
    EXPECT_EQ(w.dmxUnivTab->count(), 3);  // all and universes 1 and 2
    const struct {
        const char* name;
        int rows;
        int columns;
        bool check;
        bool autoPatch;
        bool fills;
        const char* fillCaption;
    } tabs[] = {
        {"all", 7, 13, false, false, true, "Fill Down"},
        {"conventional", 5, 13, false, false, true, "Fill Down"},
        {"automated", 2, 12, false, true, true, "Fill Down"},
        {"dmx_accessories", 1, 11, false, false, true, "Fill Down"},
        {"accessories", 4, 6, false, false, false, "Fill Down"},
        {"gels_and_gobos", 4, 10, false, false, true, "Fill Down"},
        {"lighting_positions", 3, 3, false, false, true, "Up"},
        {"dmx_universes", 11, 15, true, false, true, "Fill Down"},
    };
    for (int t = 0; t < 8; ++t) {
        SCOPED_TRACE(tabs[t].name);
        ChooseTab(t);
        EXPECT_EQ(w.TabStrip1->currentIndex(), t);
        EXPECT_EQ(w.Model().rowCount(), tabs[t].rows);
        EXPECT_EQ(w.Model().columnCount(), tabs[t].columns);
        EXPECT_EQ(w.cmdCheckDMXPatch->isEnabled(), tabs[t].check);
        EXPECT_EQ(w.AutoFixPatch->isEnabled(), tabs[t].autoPatch);
        EXPECT_EQ(w.cmdFillDwn->isEnabled(), tabs[t].fills);
        EXPECT_EQ(w.cmdFillDwn->text().toStdString(), tabs[t].fillCaption);
        EXPECT_EQ(w.dmxUnivTab->isVisible(), t == 7);
        Picture(std::string("DataEditor_tab_") + tabs[t].name);
    }
    // The colour table's gobo cells carry their pictures: the leaf file, a blank surface where
    // the gobo has none.
    ChooseTab(5);
    EXPECT_EQ(w.Model().index(0, 6).data(DataGridModel::PictureRole).toString().toStdString(),
              (gobos.Path() / "leaves.bmp").string());
    EXPECT_EQ(w.Model().index(0, 7).data(DataGridModel::PictureRole).toString(), "");
    EXPECT_FALSE(
        w.Model().Picture(QString::fromStdString((gobos.Path() / "leaves.bmp").string())).isNull());
    EXPECT_EQ(w.DataGrid->rowHeight(0), 2000 / 15);
    // A damaged picture file leaves the blank surface and says nothing.
    std::ofstream(gobos.Path() / "dots.bmp") << "not a picture";
    Gobos(3).PicFile = "dots";
    ScriptedUi ui;
    ChooseTab(5);
    EXPECT_TRUE(
        w.Model().Picture(QString::fromStdString((gobos.Path() / "dots.bmp").string())).isNull());
    w.DataGrid->viewport()->repaint();
    EXPECT_TRUE(ui.Prompts().empty());
}

TEST_F(DataEditTabs, HelpOpensTheDataEditorsPageOfTheGuide) {
    frmDataEdit& w = Open();
    BrowserDirectory = std::string(DARVELLO_SOURCE_DIR) + "/help";  // the guide's pages
    RecordingShellOpener opener;
    const ScopedShellOpener scoped(opener);
    w.Help->click();
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_TRUE(opener.Opened()[0].ends_with("/HTML/basic_data_editor.html")) << opener.Opened()[0];
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(DARVELLO_SOURCE_DIR) /
                                                 "help/HTML/basic_data_editor.html"));
}

TEST_F(DataEditTabs, TheUniverseTabsFilterTheUniverseTable) {
    frmDataEdit& w = Open();
    ChooseTab(7);
    EXPECT_EQ(w.Model().rowCount(), 11);
    Q_EMIT w.dmxUnivTab->tabBarClicked(2);  // universe 2
    QApplication::processEvents();
    EXPECT_EQ(w.Model().rowCount(), 1);
    EXPECT_EQ(Text(0, 8), "101");
    Picture("DataEditor_universe_2");
    Q_EMIT w.dmxUnivTab->tabBarClicked(0);
    QApplication::processEvents();
    EXPECT_EQ(w.Model().rowCount(), 11);
}

// A left click on a tab of the universe strip where the strip draws it.
void ClickTab(TabStrip& strip, int index) {
    const QPoint at = strip.tabRect(index).center();
    ASSERT_GE(strip.tabAt(at), 0) << "tab " << index << " is not in view";
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(strip.mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&strip, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(strip.mapToGlobal(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&strip, &release);
    QApplication::processEvents();
}

// The last tab wholly in view.
int LastTabInView(const TabStrip& strip) {
    int last = -1;
    for (int i = 0; i < strip.count(); ++i) {
        const QRect r = strip.tabRect(i);
        if (r.isEmpty()) {
            if (last >= 0) break;
            continue;
        }
        if (r.right() < strip.width() - 40) last = i;
    }
    return last;
}

// A design with as many universes as the project settings take: the strip opens at once with a
// tab for each; its right arrow brings the next tabs into view and End chooses the last universe,
// whose rows the table then shows (none); Home and a click on universe 2's tab show its row.
TEST_F(DataEditTabs, TheUniverseStripHoldsEveryUniverseOfTheLargestPatch) {
    NumDMXBus = 32000;
    frmDataEdit& w = Open();
    TabStrip& strip = *w.dmxUnivTab;
    ASSERT_EQ(strip.count(), 32001);
    EXPECT_EQ(strip.tabText(32000), "DMX Universe 32000");
    ChooseTab(7);
    ASSERT_TRUE(strip.isVisible());
    EXPECT_EQ(w.Model().rowCount(), 11);
    const int last = LastTabInView(strip);
    ASSERT_GT(last, 2);
    EXPECT_TRUE(strip.tabRect(last + 3).isEmpty());
    QToolButton* left = nullptr;
    QToolButton* right = nullptr;
    for (QToolButton* b : strip.findChildren<QToolButton*>())
        (b->arrowType() == Qt::RightArrow ? right : left) = b;
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    ASSERT_TRUE(right->isVisible());
    EXPECT_FALSE(left->isEnabled());
    for (int k = 0; k < 3; ++k) right->click();
    EXPECT_FALSE(strip.tabRect(last + 3).isEmpty());
    EXPECT_TRUE(strip.tabRect(0).isEmpty());
    Picture("DataEditor_universe_strip_scrolled");
    for (int k = 0; k < 3; ++k) left->click();
    EXPECT_FALSE(strip.tabRect(0).isEmpty());
    EXPECT_FALSE(left->isEnabled());
    // The wheel scrolls the strip too, a turn away from the user to the right.
    const auto wheel = [&strip](int eighths) {
        const QPointF at(40, strip.height() / 2);
        QWheelEvent turn(at, strip.mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&strip, &turn);
    };
    for (int k = 0; k < 5; ++k) wheel(-120);
    EXPECT_TRUE(strip.tabRect(0).isEmpty());
    for (int k = 0; k < 5; ++k) wheel(120);
    EXPECT_FALSE(strip.tabRect(0).isEmpty());
    EXPECT_EQ(strip.currentIndex(), 0) << "the wheel chooses no universe";

    PressKeyOn(strip, Qt::Key_End);
    EXPECT_EQ(strip.currentIndex(), 32000);
    EXPECT_FALSE(strip.tabRect(32000).isEmpty());
    ASSERT_EQ(w.Model().rowCount(), 1);  // the empty row the grid always ends with
    EXPECT_EQ(Text(0, 8), "");
    Picture("DataEditor_universe_32000");
    PressKeyOn(strip, Qt::Key_Home);
    EXPECT_EQ(strip.currentIndex(), 0);
    EXPECT_EQ(w.Model().rowCount(), 11);
    ClickTab(strip, 2);
    EXPECT_EQ(strip.currentIndex(), 2);
    ASSERT_EQ(w.Model().rowCount(), 1);
    EXPECT_EQ(Text(0, 8), "101");
}

TEST_F(DataEditTabs, ADesignWithOneBusShowsOneUniverseAndNoBusColumn) {
    NumDMXBus = 0;
    frmDataEdit& w = Open();
    EXPECT_EQ(w.dmxUnivTab->count(), 2);
    EXPECT_EQ(w.dmxUnivTab->tabText(1), "DMX Universe 1");
    EXPECT_EQ(NumDMXBus, 0);  // the design keeps its own count
    EXPECT_TRUE(w.DataGrid->isColumnHidden(8));
    ChooseTab(7);
    EXPECT_TRUE(w.DataGrid->isColumnHidden(0));
    Picture("DataEditor_one_bus_universes");
}

TEST_F(DataEditTabs, ChangingTablesAsksToSaveAndDropsTheSelection) {
    frmDataEdit& w = Open();
    DragCells(0, 11, 1, 11);
    ASSERT_FALSE(w.Session().selection.Empty());
    w.Session().grid.Cell(0, 11).text = "edited";
    w.Session().DataChanged = true;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    ChooseTab(1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].title, "Data Editor");
    EXPECT_EQ(ui.Prompts()[0].text,
              "Changes made to the Data Table have not been saved.\n\r Do you want to save "
              "changes before changing Data Tables?");
    EXPECT_TRUE(w.Session().selection.Empty());
    EXPECT_TRUE(w.DataGrid->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(Instruments(kUnit7).Purpose(1), "DS wash");  // No drops the edit
    ChooseTab(0);
    EXPECT_EQ(Text(0, 11), "DS wash");
}

// The tab changed on the keyboard (Left and Right on the tab bar with the focus) or with the mouse
// shows its own table, with its buttons, and asks first about edits not saved, as a click does;
// Yes stores them.
TEST_F(DataEditTabs, EveryWayOfChangingTheTabShowsItsTable) {
    frmDataEdit& w = Open();
    QTabBar& tabs = *w.TabStrip1;
    tabs.activateWindow();
    tabs.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &tabs);
    const struct {
        Qt::Key key;  // Qt::Key_unknown: a click on the tab
        int tab;
        int rows;
        int columns;
        bool autoPatch;
    } steps[] = {
        {Qt::Key_Right, 1, 5, 13, false},  {Qt::Key_Right, 2, 2, 12, true},
        {Qt::Key_Left, 1, 5, 13, false},   {Qt::Key_unknown, 0, 7, 13, false},
        {Qt::Key_unknown, 6, 3, 3, false}, {Qt::Key_Left, 5, 4, 10, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tab);
        if (step.key == Qt::Key_unknown)
            QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier,
                              tabs.tabRect(step.tab).center());
        else
            QTest::keyClick(&tabs, step.key);
        QApplication::processEvents();
        EXPECT_EQ(tabs.currentIndex(), step.tab);
        EXPECT_EQ(w.Session().CurrentDataType, step.tab);
        EXPECT_EQ(w.Model().rowCount(), step.rows);
        EXPECT_EQ(w.Model().columnCount(), step.columns);
        EXPECT_EQ(w.AutoFixPatch->isEnabled(), step.autoPatch);
    }
    Picture("DataEditor_tab_by_keys");
    QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier, tabs.tabRect(0).center());
    tabs.setFocus(Qt::TabFocusReason);
    // An edit not saved, and Right on the keyboard: the question, and Yes stores the edit
    // before the next table shows.
    w.Session().grid.Cell(0, 11).text = "keyed";
    w.Session().DataChanged = true;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    QTest::keyClick(&tabs, Qt::Key_Right);
    QApplication::processEvents();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "Changes made to the Data Table have not been saved.\n\r Do you want to save "
              "changes before changing Data Tables?");
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_EQ(w.Model().rowCount(), 5);
    EXPECT_FALSE(w.Session().DataChanged);
    EXPECT_EQ(Instruments(kUnit7).Purpose(1), "keyed");
}

}  // namespace

}  // namespace dataedittest
