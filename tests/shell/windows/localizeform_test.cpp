// LocalizeForm over real Qt widgets: the id convention of each kind of
// control, the language offset, and the steps that fail quietly.
#include "ui/shell/localizeform.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include "platform/strings/resourcestrings.h"
#include "shell/programstate.h"
#include "shell/settings.h"
#include "shell/windows/qt_app.h"

namespace {

// The tests build small windows from real Qt widgets, give them text ids, run LocalizeForm on the
// window and read back what the widgets then show. An id sits in the dynamic properties "tag" and
// "toolTipId", in tab or header data, or, for menus, in the caption itself. Expected texts are
// literals while LanguageOffset is left alone; after a test sets it they come from ResQ, which
// wants the id with the offset already added. LanguageOffset is global, so the fixture calls
// ResetProgramState before and after every test.
QString ResQ(int id) {
    return QString::fromStdString(LoadResString(id));
}

class LocalizeFormTest : public testing::Test {
  protected:
    // Qt needs its application object before the first widget is constructed, so this runs ahead
    // of all tests of the suite.
    static void SetUpTestSuite() { shelltest::EnsureQtApplication(); }
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(LocalizeFormTest, LabelsFollowTheLanguageOffset) {
    QDialog form;
    auto* label = new QLabel("designed", &form);
    label->setProperty("tag", "2238");
    LocalizeForm(&form);
    EXPECT_EQ(label->text(), "User Layer");

    // From here an id is looked up 5000 higher: tag 2238 gives text 7238 and toolTipId 2158 gives
    // 7158.
    LanguageOffset = 5000;
    QDialog french;
    auto* frenchLabel = new QLabel("designed", &french);
    frenchLabel->setProperty("tag", "2238");
    frenchLabel->setProperty("toolTipId", "2158");
    LocalizeForm(&french);
    EXPECT_EQ(frenchLabel->text(), ResQ(7238));
    EXPECT_EQ(frenchLabel->toolTip(), ResQ(7158));
    // Comparing with ResQ alone would also pass if both blocks held the same English words; this
    // line shows that the text really differs.
    EXPECT_NE(frenchLabel->text(), "User Layer");
}

TEST_F(LocalizeFormTest, LabelsNeedAWholeNumber) {
    QDialog form;
    // Second member: the text expected afterwards. Blanks around the number are accepted, but a
    // letter after it, a zero or an id without a text leaves the designed text.
    const std::pair<const char*, QString> cases[] = {
        {"", "designed"},  {"abc", "designed"},      {"2238x", "designed"},
        {"0", "designed"}, {" 2238 ", "User Layer"}, {"4998", "designed"},
    };
    std::vector<QLabel*> labels;
    for (const auto& [tag, text] : cases) {
        // The dialog is the parent and deletes the labels; the vector just remembers them in the
        // order of the cases, so index i fits both lists.
        labels.push_back(new QLabel("designed", &form));
        labels.back()->setProperty("tag", tag);
    }
    LocalizeForm(&form);
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i]->text(), cases[i].second) << cases[i].first;
}

TEST_F(LocalizeFormTest, WindowCaption) {
    const std::pair<const char*, QString> cases[] = {
        {"1047", "Cue Editor"},       // "C&ue Editor" without its "&"
        {"1028", "Tile Horizontal"},  // "Tile &Horizontal"
        {"", "Designed"},             // no tag
        {"title", "Designed"},        // not a number
        {"4998", "Designed"},         // no such text
    };
    // A new dialog for each case, so that a caption set by one case cannot pass for the result of
    // the next.
    for (const auto& [tag, caption] : cases) {
        QDialog form;
        form.setWindowTitle("Designed");
        form.setProperty("tag", tag);
        LocalizeForm(&form);
        EXPECT_EQ(form.windowTitle(), caption) << tag;
    }
}

TEST_F(LocalizeFormTest, MenuCaptionsHoldTheirIds) {
    QMainWindow form;
    QMenu* view = form.menuBar()->addMenu("1019");
    // Menus and actions need no property: a caption made of digits is the id, and other words, as
    // in "Bird's Eye", stay as they are.
    QAction* plan = view->addAction("4060");
    QAction* word = view->addAction("Bird's Eye");
    view->addSeparator();
    // A menu inside a menu, to show that the walk goes down past the top level and past the
    // separator.
    QMenu* sub = view->addMenu("1021");
    QAction* missing = sub->addAction("4998");
    LocalizeForm(&form);
    EXPECT_EQ(view->title(), "&View");
    EXPECT_EQ(plan->text(), "Pl&an View");  // the "&" is kept
    EXPECT_EQ(word->text(), "Bird's Eye");
    EXPECT_EQ(sub->title(), "&Toolbar");
    EXPECT_EQ(missing->text(), "4998");  // no text with that id: the digits stay

    // An id the current block lacks keeps its digits too.
    LanguageOffset = 20000;
    // With the offset 20000, 1019 becomes 21019, which has a text, while 4999 becomes 24999, which
    // has none.
    QMainWindow german;
    QMenu* menu = german.menuBar()->addMenu("1019");
    QAction* beyond = menu->addAction("4999");
    LocalizeForm(&german);
    EXPECT_EQ(menu->title(), ResQ(21019));
    EXPECT_EQ(beyond->text(), "4999");
}

TEST_F(LocalizeFormTest, ButtonsFramesAndCheckBoxesReadTheLeadingNumber) {
    QDialog form;
    auto* zero = new QPushButton("Designed", &form);
    zero->setProperty("tag", "0");
    auto* empty = new QPushButton("Designed", &form);
    auto* leading = new QPushButton("Designed", &form);
    // Trailing letters are ignored here, so "1003abc" counts as 1003. A label with the tag "2238x"
    // would keep its designed text.
    leading->setProperty("tag", "1003abc");
    auto* frame = new QGroupBox("Designed", &form);
    frame->setProperty("tag", "2236");
    auto* check = new QCheckBox("Designed", &form);
    check->setProperty("tag", "1021");
    check->setProperty("toolTipId", "1018 captions");
    // A negative number, like a zero or a missing tag, leaves the button alone.
    auto* negative = new QPushButton("Designed", &form);
    negative->setProperty("tag", "-5");
    LocalizeForm(&form);
    EXPECT_EQ(zero->text(), "Designed");
    EXPECT_EQ(empty->text(), "Designed");
    EXPECT_EQ(leading->text(), "&Close");
    EXPECT_EQ(frame->title(), "Title Block");
    EXPECT_EQ(check->text(), "&Toolbar");
    EXPECT_EQ(check->toolTip(), "Toolbar &Captions");
    EXPECT_EQ(negative->text(), "Designed");
}

TEST_F(LocalizeFormTest, ToolBarCaptionsFollowTheSwitch) {
    for (int16_t captions : {0, 1}) {
        // Set before LocalizeForm runs, because the switch decides there whether the actions keep
        // a caption or get an empty one.
        SetToolBarCaptionsSetting(captions);
        QMainWindow form;
        QToolBar* bar = form.addToolBar("tbToolBar");
        QAction* save = bar->addAction("Save");
        save->setProperty("tag", "1142");
        save->setProperty("toolTipId", "1142");
        bar->addSeparator();
        QAction* select = bar->addAction("Select");
        select->setProperty("tag", "1960");
        select->setProperty("toolTipId", "1080");
        LocalizeForm(&form);
        EXPECT_EQ(save->text(), captions ? "Save" : "") << captions;
        EXPECT_EQ(select->text(), captions ? "Select" : "") << captions;
        // Without a tool tip of its own a QAction falls back to its text. With captions off that
        // text is empty, so "Save" must then come from id 1142.
        EXPECT_EQ(save->toolTip(), "Save") << captions;
        EXPECT_EQ(select->toolTip(), "Select Group") << captions;
    }
}

TEST_F(LocalizeFormTest, TabsColumnHeadersAndStatusPanels) {
    LanguageOffset = 15000;
    QMainWindow form;
    auto* tabs = new QTabWidget(&form);
    form.setCentralWidget(tabs);
    tabs->addTab(new QWidget, "one");
    tabs->addTab(new QWidget, "two");
    // A tab is not an object with properties, so its two ids travel in a map stored as the tab's
    // data.
    tabs->tabBar()->setTabData(0, QVariantMap{{"tag", "2158"}, {"toolTipId", "3206"}});
    tabs->tabBar()->setTabData(1, QVariantMap{{"tag", "not an id"}});

    // The list lies on a tab page, so its header is reached only if the walk enters the pages.
    auto* list = new QTreeWidget(tabs->widget(0));
    list->setColumnCount(2);
    list->setHeaderLabels({"first", "second"});
    // Header ids are kept per column under a data role. Column 1 gets none and keeps "second".
    list->headerItem()->setData(0, kResourceTagRole, "2255");

    auto* panel = new QLabel("ready", form.statusBar());
    form.statusBar()->addWidget(panel);
    panel->setProperty("toolTipId", "3208");
    auto* unlisted = new QLabel("other", form.statusBar());
    form.statusBar()->addWidget(unlisted);
    unlisted->setProperty("toolTipId", "x");

    LocalizeForm(&form);
    // Ids plus 15000: 2158 gives 17158, 3206 gives 18206, 2255 gives 17255 and 3208 gives 18208.
    EXPECT_EQ(tabs->tabText(0), ResQ(17158));
    EXPECT_EQ(tabs->tabToolTip(0), ResQ(18206));
    EXPECT_EQ(tabs->tabText(1), "two");
    EXPECT_EQ(list->headerItem()->text(0), ResQ(17255));
    EXPECT_EQ(list->headerItem()->text(1), "second");
    EXPECT_EQ(panel->toolTip(), ResQ(18208));
    EXPECT_EQ(unlisted->toolTip(), "");
}

TEST_F(LocalizeFormTest, EveryControlTakesTheWindowFontFamilyOnly) {
    QDialog form;
    QFont formFont("DejaVu Serif", 9);
    form.setFont(formFont);
    auto* label = new QLabel("x", &form);
    QFont big("DejaVu Sans", 20);
    big.setBold(true);
    // Family, size and weight all differ from the window's font, so the checks can tell which of
    // them were taken over.
    label->setFont(big);
    LocalizeForm(&form);
    // QFont::family returns the family asked for, so the comparison does not depend on which fonts
    // are installed.
    EXPECT_EQ(label->font().family(), formFont.family());
    EXPECT_EQ(label->font().pointSize(), 20);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(form.font().pointSize(), 9);  // the window's own font stays
}

}  // namespace
