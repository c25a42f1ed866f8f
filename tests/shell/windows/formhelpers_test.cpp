/*
 * Checks the helpers that centre a window, look up a loaded window by name and clear an editor's
 * fields, using real Qt widgets. They share two pieces of global state, the registered main frame
 * and the SuppressChange switch, which the fixture sets back before a test. The centring tests
 * first place the main frame at a known outer rectangle and register it, then compare positions
 * worked out from that rectangle.
 */
#include "ui/common/formhelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <memory>

#include "ui/common/application.h"

namespace {

class FormHelpersTest : public ::testing::Test {
  protected:
    // A process can have only one QApplication, so one that already exists is kept. Qt holds on to
    // argc and argv for the application's whole life, which is why they are static.
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "formhelpers_test";
            static char* argv[] = {name, nullptr};
            new DarvelloApplication(argc, argv);
        }
    }
    void SetUp() override {
        SetMainFrameWindow(nullptr);
        SuppressChange = false;
    }
    void TearDown() override { SetMainFrameWindow(nullptr); }
};

// An editable combo accepts a text that is not in its list. A fixed one can only select an item,
// and since findText gives -1 for an unknown text, nothing would be selected then. The text is set
// after addItems, because filling an empty combo selects its first item.
QComboBox* AddCombo(QWidget* parent, const char* name, bool editable, const QStringList& items,
                    const QString& text) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    combo->addItems(items);
    if (editable)
        combo->setEditText(text);
    else
        combo->setCurrentIndex(combo->findText(text));
    return combo;
}

// Shows the window with its outer frame on the given screen rectangle.
void ShowWithFrame(QWidget& window, const QRect& frame) {
    window.show();
    // The frame's margins are known only once the window is shown. resize() sets the size without
    // the frame while move() places the frame's corner, so only the size needs the margins taken
    // off.
    const QSize margins = window.frameGeometry().size() - window.size();
    window.resize(frame.size() - margins);
    window.move(frame.topLeft());
    ASSERT_EQ(window.frameGeometry(), frame);
}

}  // namespace

TEST_F(FormHelpersTest, CentresTheWindowOnTheMainFrame) {
    QWidget main;
    ShowWithFrame(main, QRect(100, 50, 800, 600));
    SetMainFrameWindow(&main);
    ASSERT_EQ(MainFrameWindow(), &main);

    const struct {
        QSize size;
        QPoint expected;
    } cases[] = {
        {{200, 100}, {400, 300}},    // 100 + 400 - 100, 50 + 300 - 50
        {{201, 99}, {400, 301}},     // 399.5 and 300.5: halves round up
        {{1000, 800}, {0, -50}},     // larger than the main: not kept on the screen
        {{2001, 100}, {-500, 300}},  // -500.5 rounds up too
    };
    for (const auto& c : cases) {
        // Not shown yet, so the dialog's plain size is what gets centred. For the third case that
        // is 100 + 400 - 500 = 0 across and 50 + 300 - 400 = -50 down.
        QDialog dialog;
        dialog.resize(c.size);
        CenterOnMainWindow(&dialog);
        EXPECT_EQ(dialog.pos(), c.expected) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(dialog.size(), c.size);
    }

    // A shown dialog moves by its outer frame.
    QDialog shown;
    ShowWithFrame(shown, QRect(0, 0, 300, 200));
    CenterOnMainWindow(&shown);
    // 100 + 400 - 150 = 350 and 50 + 300 - 100 = 250.
    EXPECT_EQ(shown.frameGeometry(), QRect(350, 250, 300, 200));
}

TEST_F(FormHelpersTest, CentresASubWindowOfTheMainFrameByItsFrame) {
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    ShowWithFrame(main, QRect(0, 0, 1000, 800));
    SetMainFrameWindow(&main);
    auto* inner = new QWidget;
    // addSubWindow wraps the widget in a sub-window that becomes its parent, so centring inner has
    // to move sub.
    QMdiSubWindow* sub = area->addSubWindow(inner);
    sub->resize(400, 300);
    sub->show();

    CenterOnMainWindow(inner);
    // The sub-window's own position is relative to the MDI area, so it is mapped to the screen
    // before comparing. Expected are 500 - 200 = 300 and 400 - 150 = 250.
    const QPoint global_top_left = sub->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(global_top_left, QPoint(300, 250));
    EXPECT_EQ(inner->parentWidget(), sub);
}

TEST_F(FormHelpersTest, CentringWithoutAMainFrameLeavesTheWindowAlone) {
    QDialog dialog;
    dialog.setGeometry(10, 20, 200, 100);
    CenterOnMainWindow(&dialog);
    EXPECT_EQ(dialog.pos(), QPoint(10, 20));
    // A null window is accepted and does nothing.
    CenterOnMainWindow(nullptr);

    // A destroyed main frame reads back as none.
    auto main = std::make_unique<QWidget>();
    main->setGeometry(300, 300, 400, 400);
    SetMainFrameWindow(main.get());
    // Destroyed while still registered: the lookup must give null and not a dangling pointer, and
    // centring then leaves the dialog where it was.
    main.reset();
    EXPECT_EQ(MainFrameWindow(), nullptr);
    CenterOnMainWindow(&dialog);
    EXPECT_EQ(dialog.pos(), QPoint(10, 20));
}

TEST_F(FormHelpersTest, IsFormLoadedFindsWindowsByExactName) {
    // Held by pointer so that it can be destroyed before the last check.
    auto dialog = std::make_unique<QDialog>();
    dialog->setObjectName("frmProperties");  // loaded though never shown
    QWidget holder;
    holder.setObjectName("frmHolder");
    auto* inner = new QWidget(&holder);
    inner->setObjectName("frmInner");  // a control, not a window
    QMainWindow frame;
    frame.setObjectName("frmMain");
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    auto* drawing = new QWidget;
    drawing->setObjectName("frmCAD");
    // Inside the MDI area frmCAD is no top-level window, yet it counts as loaded, unlike frmInner,
    // which is a plain child widget.
    area->addSubWindow(drawing);

    // The result is -1 for loaded and 0 for not loaded. The comparison is by whole name and letter
    // case.
    const struct {
        const char* name;
        int16_t expected;
    } cases[] = {
        {"frmProperties", -1}, {"FRMPROPERTIES", 0},
        {"frmproperties", 0},  {"frmPropertie", 0},
        {"frmHolder", -1},     {"frmInner", 0},
        {"frmMain", -1},       {"frmCAD", -1},
        {"frmcad", 0},         {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(IsFormLoaded(c.name), c.expected) << c.name;

    dialog.reset();
    EXPECT_EQ(IsFormLoaded("frmProperties"), 0);
}

TEST_F(FormHelpersTest, ClearEditFieldsEmptiesTextBoxesAndTheNamedCombos) {
    QWidget form;
    form.setObjectName("frmLibraryEditor");
    auto* name = new QLineEdit("Source Four", &form);
    auto* notes = new QTextEdit("old notes", &form);
    auto* more = new QPlainTextEdit("more notes", &form);
    // The fields inside the group box show that the clearing reaches nested widgets and not just
    // direct children.
    auto* group = new QGroupBox(&form);
    auto* nested = new QLineEdit("750", group);
    auto* label = new QLabel("Lamp", &form);
    auto* spin = new QSpinBox(&form);
    spin->setValue(5);

    const QStringList graphics{"Spot", "Default", "Fresnel"};
    auto* graphic = AddCombo(&form, "Graphic", true, graphics, "Spot");
    // Offers "Default" as Graphic does, but is expected to end up empty: only Graphic goes back to
    // that text.
    auto* alt = AddCombo(group, "AltGraphic", true, graphics, "Fresnel");
    auto* lamp = AddCombo(&form, "LampBase", false, {"", "E27", "GY9.5"}, "E27");
    // Its name is not one of the three that are cleared, so both this text, which is not in the
    // list, and the fixed choice below must stay.
    auto* other = AddCombo(&form, "cboMaker", true, {"ETC"}, "Altman");
    auto* fixed_other = AddCombo(&form, "cboKind", false, {"Ellipsoidal", "Wash"}, "Wash");

    // A window parented to the editor keeps its fields.
    auto* child = new QDialog(&form);
    auto* child_edit = new QLineEdit("keep", child);

    // Observe the switch from the change handlers, as the editor's do.
    std::vector<bool> seen;
    // Connected after the fields are filled, so only changes made by the clearing are recorded.
    auto record = [&seen] { seen.push_back(SuppressChange); };
    QObject::connect(name, &QLineEdit::textChanged, record);
    QObject::connect(notes, &QTextEdit::textChanged, record);
    QObject::connect(graphic, &QComboBox::currentTextChanged, record);
    QObject::connect(lamp, &QComboBox::currentIndexChanged, record);

    ClearEditFields(&form);

    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(notes->toPlainText(), "");
    EXPECT_EQ(more->toPlainText(), "");
    EXPECT_EQ(nested->text(), "");
    EXPECT_EQ(graphic->currentText(), "Default");
    EXPECT_EQ(alt->currentText(), "");
    EXPECT_EQ(lamp->currentText(), "");
    EXPECT_EQ(lamp->currentIndex(), 0);  // the empty item
    EXPECT_EQ(other->currentText(), "Altman");
    EXPECT_EQ(fixed_other->currentText(), "Wash");
    EXPECT_EQ(label->text(), "Lamp");
    EXPECT_EQ(spin->value(), 5);
    EXPECT_EQ(child_edit->text(), "keep");

    // Four handlers, one call each, all with the switch on. Clearing Graphic first and then
    // setting "Default" would add a fifth entry.
    EXPECT_EQ(seen, std::vector<bool>(4, true));
    EXPECT_FALSE(SuppressChange);
}

TEST_F(FormHelpersTest, ClearEditFieldsSelectsByTextInFixedLists) {
    const struct {
        QStringList items;
        const char* name;
        int expected_index;
    } cases[] = {
        {{"Spot", "Default"}, "Graphic", 1},   // the item with the text
        {{"Spot", "default"}, "Graphic", -1},  // none: letter case differs
        {{"E27", "GY9.5"}, "LampBase", -1},    // no empty item: nothing selected
        {{"Spot", ""}, "AltGraphic", 1},
    };
    for (const auto& c : cases) {
        QWidget form;
        // Starts on item 0, and no case expects 0, so a combo left alone would fail.
        auto* combo = AddCombo(&form, c.name, false, c.items, c.items[0]);
        ClearEditFields(&form);
        EXPECT_EQ(combo->currentIndex(), c.expected_index) << c.name << " " << c.expected_index;
    }
}
