// The main frame's own menu bar: its menus and items in order, with their
// caption ids, English captions and shortcuts.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "frame_fixture.h"

namespace {

using FrameMenuBarTest = FrameTest;

// One line per menu and per item: "menu|item|caption id|caption|shortcut";
// a separator is "menu|-".
std::vector<std::string> MenuBarLines(QMenuBar* bar) {
    std::vector<std::string> lines;
    // Builds one expected-list line for an action. The separator test comes first because a
    // separator has no caption id or shortcut to report; the result is then just the menu name and
    // "|-".
    auto line = [](const QAction* a, const std::string& menu) {
        if (a->isSeparator()) return menu + "|-";
        // An invalid variant means the property was never set, which is written as "-" so it can't
        // be mistaken for id 0. The three mnuHelpSupport items show this form.
        const QVariant tag = a->property("tag");
        return menu + "|" + a->objectName().toStdString() + "|" +
               (tag.isValid() ? std::to_string(tag.toInt()) : std::string("-")) + "|" +
               a->text().toStdString() + "|" + a->shortcut().toString().toStdString();
    };
    // A top-level menu is listed with an empty menu name, so its line starts with "|". Its items
    // follow directly, one level deep; a submenu inside a menu would show as an item without its
    // own entries.
    for (QAction* top : bar->actions()) {
        lines.push_back(line(top, ""));
        if (QMenu* menu = top->menu())
            for (QAction* item : menu->actions())
                lines.push_back(line(item, top->objectName().toStdString()));
    }
    return lines;
}

TEST_F(FrameMenuBarTest, MenusItemsCaptionsAndShortcutsInOrder) {
    frame->MDIForm_Load();
    // An empty last field means no shortcut. Neither ids nor object names are unique here: 1048
    // stands under both File and Tasks, and three Help items share mnuHelpSupport and differ by
    // caption alone.
    const std::vector<std::string> expected = {
        "|mnuFile|1000|&File|",
        "mnuFile|mnuFileNew|990|New Project|",
        "mnuFile|mnuFileTask|1048|Task Manager|",
        "mnuFile|mnuFileClose|1003|&Close|",
        "mnuFile|mnuPropertiesProject|3197|Project Properties|",
        "mnuFile|mnuFilePropSystem|3200|System Properties|",
        "mnuFile|-",
        "mnuFile|mnuFileExit|1012|E&xit|",
        "|mnuView|1019|&View|",
        "mnuView|mnuHelpQuikStart|4750|Quick Links|",
        "mnuView|mnuViewToolbar|1021|&Toolbar|",
        "|mnuTools|1049|&Tasks|",
        "mnuTools|mnuToolsTaskManager|1048|Task Manager|",
        "mnuTools|mnuToolsLightPlot|1038|&Lighting Plot|",
        "mnuTools|mnuToolsCueEditor|1047|C&ue Editor|",
        "mnuTools|-",
        "mnuTools|mnuToolsCloudServices|4960|Cloud Service|",
        "mnuTools|-",
        "mnuTools|mnuToolsCalcPhotometrics|1045|Fixture Photometrics|Ctrl+F2",
        "mnuTools|mnuToolsFilmCalcs|1043|TV/Film Lighting Calculators|Ctrl+F3",
        "mnuTools|mnuToolsCalcElectrics|1042|Electrics Calculators|Ctrl+F4",
        "mnuTools|mnuToolsNotePad|1040|&Resource Documents|",
        "|mnuWindow|1025|&Window|",
        "mnuWindow|mnuWindowCascade|1027|&Cascade|",
        "mnuWindow|mnuWindowTileHorizontal|1028|Tile &Horizontal|",
        "mnuWindow|mnuWindowTileVertical|1029|Tile &Vertical|",
        "mnuWindow|mnuWindowArrangeIcons|1030|&Arrange Icons|",
        "|mnuHelp|1031|&Help|",
        "mnuHelp|mnuHelpContents|1032|&Contents|",
        "mnuHelp|-",
        "mnuHelp|mnuHelpSupport|-|Home Page|",
        "mnuHelp|mnuHelpSupport|-|Technical Support|",
        "mnuHelp|mnuHelpSupport|-|Users Forum|",
        "mnuHelp|-",
        "mnuHelp|mnuHelpAbout|1034|&About|",
    };
    // The whole lists are compared, so a missing, added or moved item fails as well as a changed
    // caption.
    EXPECT_EQ(MenuBarLines(frame->menuBar()), expected);
    // Shown and hidden items after the load.
    EXPECT_TRUE(frame->mnuFileNew->isVisible());
    // Hidden, yet present in the list above, because MenuBarLines doesn't look at visibility.
    EXPECT_FALSE(frame->mnuHelpQuikStart->isVisible());
    EXPECT_TRUE(frame->mnuViewToolbar->isCheckable());
}

}  // namespace
