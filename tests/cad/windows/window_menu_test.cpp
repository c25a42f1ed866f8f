// The Window menus (the drawing window's and the main frame's) list the frame's open windows
// below their own items, the active one checked; choosing one brings it forward.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "testing/test_images.h"

namespace windowmenutest {

class WindowMenu : public cadwindowtest::CadWindowTest {
  protected:
    // The menu as a click on its title opens it: its items, "[x] " before a checked one.
    static std::vector<std::string> Opened(QMenu* menu) {
        menu->popup(QPoint(10, 10));
        QApplication::processEvents();
        std::vector<std::string> items;
        for (QAction* item : menu->actions()) {
            if (!item->isVisible()) continue;
            items.push_back(item->isSeparator() ? "-"
                                                : std::string(item->isChecked() ? "[x] " : "") +
                                                      item->text().toStdString());
        }
        menu->hide();
        return items;
    }
    // The item of the list that names the window.
    static QAction* ItemFor(QMenu* menu, const QString& title) {
        for (QAction* item : menu->actions())
            if (item->text().endsWith(QStringLiteral(" ") + title)) return item;
        return nullptr;
    }
    QString Title(const char* name) const {
        QWidget* window = frame->FindChildWindow(QString::fromLatin1(name));
        return window ? window->parentWidget()->windowTitle() : QString();
    }
};

TEST_F(WindowMenu, ListsTheOpenWindowsChecksTheActiveOneAndBringsTheChosenForward) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    // The cue editor from its tool bar button, a calculator from the Tasks menu.
    frame->tbToolBar->Button(QStringLiteral("CueEditor"))->trigger();
    QApplication::processEvents();
    QWidget* cues = frame->FindChildWindow("frmCueEditor");
    ASSERT_NE(cues, nullptr);
    frame->mnuToolsCalcElectrics->trigger();
    QApplication::processEvents();
    ASSERT_NE(frame->FindChildWindow("frmCalcElectrics"), nullptr);
    const QString drawing = Title("frmCAD"), calculator = Title("frmCalcElectrics"),
                  cueEditor = Title("frmCueEditor");
    ASSERT_FALSE(drawing.isEmpty() || calculator.isEmpty() || cueEditor.isEmpty());

    // Back to the drawing window: its own Window menu lists the three, itself checked.
    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(cad->parentWidget()));
    QApplication::processEvents();
    QMenu* own = cad->Menu("mnuWindow");
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(frame->menuBar()->actions().contains(own->menuAction()))
        << "the frame shows the drawing window's menus";
    const std::vector<std::string> fixed = {"Top Most", "&Cascade", "Tile &Horizontal",
                                            "Tile &Vertical", "&Arrange Icons"};
    // Below the menu's own items: a separator and the windows in the order they opened.
    const auto windows = [&](int active) {
        std::vector<std::string> items = {"-"};
        const QString titles[] = {drawing, cueEditor, calculator};
        for (int i = 0; i < 3; ++i)
            items.push_back(std::string(i == active ? "[x] " : "") + "&" + std::to_string(i + 1) +
                            " " + titles[i].toStdString());
        return items;
    };
    std::vector<std::string> drawingMenu = fixed;
    for (const std::string& item : windows(0)) drawingMenu.push_back(item);
    const std::vector<std::string> listed = Opened(own);
    EXPECT_EQ(listed, drawingMenu);
    EXPECT_EQ(Opened(own), listed) << "opened again, the menu lists each window once";
    own->popup(QPoint(10, 10));
    QApplication::processEvents();
    SaveTestImage(own->grab().toImage(), "window_menu_open_windows");
    own->hide();

    // Choosing the cue editor brings it forward.
    QAction* item = ItemFor(own, cueEditor);
    ASSERT_NE(item, nullptr);
    item->trigger();
    QApplication::processEvents();
    EXPECT_EQ(frame->ActiveChildWindow(), cues);

    // The cue editor has no menus of its own: the frame's Window menu lists the same windows,
    // the cue editor checked; choosing the calculator brings that forward.
    ASSERT_TRUE(frame->menuBar()->actions().contains(frame->mnuWindow->menuAction()));
    const std::vector<std::string> frameMenu = Opened(frame->mnuWindow);
    ASSERT_GT(frameMenu.size(), 4U);
    EXPECT_EQ(std::vector<std::string>(frameMenu.begin() + 4, frameMenu.end()), windows(1))
        << "below Cascade, the two tilings and Arrange Icons";
    item = ItemFor(frame->mnuWindow, calculator);
    ASSERT_NE(item, nullptr);
    item->trigger();
    QApplication::processEvents();
    EXPECT_EQ(frame->ActiveChildWindow(), frame->FindChildWindow("frmCalcElectrics"));
}

}  // namespace windowmenutest
