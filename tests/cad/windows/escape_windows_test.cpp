// Esc closes every small window of the program, as its Cancel (or Close) button does: the
// attribute windows that the Attributes tool opens on the items of the plan, and each of the
// windows that a tool, a panel row or another window opens.
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/plot_texts.h"
#include "platform/ui/userinterface.h"
#include "plot_scenario_design.h"
#include "testing/record_diff.h"
#include "ui/attributes/LineStyles.h"
#include "ui/attributes/RulerAttr.h"
#include "ui/attributes/frmAccyDisplay.h"
#include "ui/attributes/frmCableAttr.h"
#include "ui/attributes/frmDistroAttr.h"
#include "ui/attributes/frmGoboAssign.h"
#include "ui/attributes/frmGraphicAttr.h"
#include "ui/attributes/frmLegendBuilder.h"
#include "ui/attributes/frmPipeSettings.h"
#include "ui/cad/ArrayCopy.h"
#include "ui/cad/BeamSel.h"
#include "ui/cad/DeltaPosition.h"
#include "ui/cad/GELAssign.h"
#include "ui/libraries/AccessorySelect.h"
#include "ui/libraries/frmMergeGraphicLib.h"
#include "ui/libraries/frmSymTxtAttr.h"
#include "ui/render/ViewGraphic.h"
#include "ui/reports/PrintReport.h"
#include "ui/reports/frmReportWriter.h"
#include "ui/settings/DisplaySettings.h"
#include "ui/settings/frmDrawingSettings.h"
#include "ui/settings/frmLayerDisplay.h"
#include "ui/settings/frmPageSettings.h"
#include "ui/settings/frmProjectProp.h"
#include "ui/settings/frmSystemProp.h"
#include "ui/settings/frmTitleBlockSettings.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmNotePadLaunch.h"
#include "ui/shell/frmVersionInfo.h"
#include "ui/storage/frmDVDrawingImport.h"
#include "ui/storage/frmFileSaveAs.h"
#include "ui/storage/frmSelectDir.h"
#include "ui/storage/frmSelectImage.h"

namespace {

using plotscenario::ScenarioTest;

// Esc pressed in a window where the user presses it: in the control that has the focus.
void PressEscapeIn(QWidget* window) {
    // Just after a window is shown the focus can be nowhere or still in another window. The key
    // then goes to the window itself, so it never lands in a different one.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window) target = window;
    // sendEvent delivers at once and takes no ownership, so both events can live on the stack. The
    // press may already have closed the window when the release arrives.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Every question is answered No or Cancel, as a user backing out answers it.
class BackingOut : public UserInterface {
  public:
    // Installs itself for its own lifetime and keeps the interface it replaced, so nested
    // instances must be destroyed in reverse order of creation.
    BackingOut() { previous_ = SetUserInterface(this); }
    ~BackingOut() override { SetUserInterface(previous_); }
    // The destructor of a copy would put the previous interface back while the first object still
    // counts on being installed.
    BackingOut(const BackingOut&) = delete;
    BackingOut& operator=(const BackingOut&) = delete;
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
        // A non-zero escape result is the answer. At 0 the first button of the set is taken, which
        // needs a set of at least one button.
        const auto set = MessageBoxButtonSet(request.buttons);
        const int16_t escape = MessageBoxEscapeResult(request.buttons);
        return escape != 0 ? static_cast<VbMsgBoxResult>(escape) : set.front();
    }
    InputBoxAnswer ShowInputBox(const InputBoxRequest&) override {
        InputBoxAnswer answer;
        answer.cancelled = true;
        return answer;
    }
    FileDialogAnswer ShowFileDialog(PromptKind, const FileDialogOptions&) override { return {}; }
    // Does nothing, so code that pumps events through this interface delivers no Qt events by
    // doing so.
    void ProcessPendingEvents() override {}
    void ShowBusyPointer(bool) override {}

  private:
    UserInterface* previous_ = nullptr;
};

// Starts a test from a plan with exactly one record at index 1 of each list and a cleared modified
// mark, so a non-zero DesignModified afterwards comes from the test's own steps.
class EscapeWindowsTest : public ScenarioTest {
  protected:
    // A pipe at y = 300 with a unit at x = 360, a line from (96, 480) to (216, 480) and the text
    // "SR" at (600, 480).
    frmCAD* LoadItems() {
        frmCAD* cad = LoadScenario();
        if (cad == nullptr) return nullptr;
        DrawPipeWithUnits(*cad, {360});
        DrawLineAndText(*cad);
        // The tests address the items by index 1, so each list must hold just the item drawn here.
        EXPECT_EQ(Instruments.UBound(), 1);
        EXPECT_EQ(LightingPositions.UBound(), 1);
        EXPECT_EQ(LineItems.UBound(), 1);
        EXPECT_EQ(TextItems.UBound(), 1);
        // Comes last, so that the drawing steps above can't leave the mark set.
        DesignModified = 0;  // as saved
        return cad;
    }
};

// The Attributes tool on each item opens its window modally; Esc closes it and the item keeps
// what it had.
TEST_F(EscapeWindowsTest, EscClosesTheAttributeWindowsOfTheToolAndChangesNothing) {
    frmCAD* cad = LoadItems();
    ASSERT_NE(cad, nullptr);
    struct Item {
        const char* what;
        float x, y;
    };
    // Each point is meant to hit one item alone: x = 150 lies on the line between 96 and 216, and
    // the pipe is clicked at 300, 60 to the left of its unit at 360. The text is clicked 2 right
    // of and 2 above its position.
    const Item items[] = {
        {"unit", 360, 300}, {"pipe", 300, 300}, {"line", 150, 480}, {"text", 602, 478}};
    // Copies taken before any click, for comparison with the live records at the end.
    const Instrument unit = Instruments(1);
    const LightingPosition pipe = LightingPositions(1);
    const LineItem line = LineItems(1);
    const TextItem text = TextItems(1);
    cad->EditTool_Click(3);
    for (const Item& item : items) {
        SCOPED_TRACE(item.what);
        BackingOut ui;
        std::vector<std::string> opened, keptOpen;
        // A QPointer becomes null when its window is destroyed, so a later window at the same
        // address isn't taken for the one already escaped.
        QPointer<QWidget> escaped;
        QTimer timer;
        timer.setInterval(10);
        // The click doesn't return while a modal window runs, so the timer works from inside that
        // window's event loop. The first tick that sees a window records it and presses Esc; if
        // the next tick still finds the same window, Esc failed. A second modal window, such as a
        // question raised by Esc, is recorded too, which makes opened 2 long and fails the check
        // below.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (modal != escaped) {
                escaped = modal;
                opened.push_back(modal->objectName().toStdString());
                PressEscapeIn(modal);
                return;
            }
            keptOpen.push_back(modal->objectName().toStdString());
            // Closing by force ends the modal loop, so a window that ignores Esc fails the test
            // instead of hanging it.
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
        });
        // Must run before the click, which blocks as long as the item's window is open.
        timer.start();
        MoveAndClick(item.x, item.y);
        timer.stop();
        EXPECT_EQ(opened.size(), 1u) << "the item's window opened";
        EXPECT_TRUE(keptOpen.empty())
            << "Esc left " << (keptOpen.empty() ? "" : keptOpen[0]) << " open";
        // This can fail when no window opened at all, hence the guard before opened[0].
        EXPECT_EQ(DesignModified, 0) << "Esc in " << (opened.empty() ? "" : opened[0]);
    }
    // Compared after all four clicks, so a change that one item's window made to another item's
    // record shows as well.
    EXPECT_RECORD_EQ(Instruments(1), unit, kInstrumentKeys);
    EXPECT_RECORD_EQ(LightingPositions(1), pipe, kLightingPositionKeys);
    EXPECT_RECORD_EQ(LineItems(1), line, kLineItemKeys);
    EXPECT_RECORD_EQ(TextItems(1), text, kTextItemKeys);
    EXPECT_EQ(DesignModified, 0);
}

// The other small windows, each opened beside the drawing window as its opener opens it: Esc
// closes each one, and so does its close button where it has one.
TEST_F(EscapeWindowsTest, EscAndTheCloseButtonCloseEverySmallWindow) {
    frmCAD* cad = LoadItems();
    ASSERT_NE(cad, nullptr);
    // No click picks an item in this test, so the unit and the pipe are made current by hand
    // before any window is built.
    CurrentInstrument = 1;
    CurrentLightingPosition = 1;
    // frmSelectDir is given the address of this box, so it is declared outside the loop and
    // outlives each window.
    QLineEdit folderBox;
    using Make = std::function<QDialog*(QWidget*)>;
    struct Window {
        const char* name;
        Make make;
    };
    // The entries are factories: a window is built when its turn comes, and anew for each way of
    // closing it, so neither way meets a window the other has closed.
    const Window windows[] = {
        {"ArrayCopy", [](QWidget* p) { return new ArrayCopy(p); }},
        {"DeltaPosition", [](QWidget* p) { return new DeltaPosition(12, 24, p); }},
        {"BeamSel", [](QWidget* p) { return new BeamSel(p); }},
        {"GELAssign", [](QWidget* p) { return new GELAssign(p); }},
        {"frmGoboAssign", [](QWidget* p) { return new frmGoboAssign(p); }},
        {"AccessorySelect", [](QWidget* p) { return new AccessorySelect(p); }},
        {"frmSelectImage", [](QWidget* p) { return new frmSelectImage(p); }},
        {"ViewGraphic", [](QWidget* p) { return new ViewGraphic(p); }},
        {"frmSymTxtAttr", [](QWidget* p) { return new frmSymTxtAttr(p); }},
        {"frmGraphicAttr", [](QWidget* p) { return new frmGraphicAttr(p); }},
        {"frmPipeSettings", [](QWidget* p) { return new frmPipeSettings(p); }},
        {"frmLegendBuilder", [](QWidget* p) { return new frmLegendBuilder(p); }},
        {"frmCableAttr", [](QWidget* p) { return new frmCableAttr(p); }},
        {"frmDistroAttr", [](QWidget* p) { return new frmDistroAttr(p); }},
        {"RulerAttr", [](QWidget* p) { return new RulerAttr(p); }},
        {"LineStyles", [](QWidget* p) { return new LineStyles(p); }},
        {"frmAccyDisplay", [](QWidget* p) { return new frmAccyDisplay(p); }},
        {"DisplaySettings", [](QWidget* p) { return new DisplaySettings(p); }},
        {"frmLayerDisplay", [](QWidget* p) { return new frmLayerDisplay(p); }},
        {"frmPageSettings", [](QWidget* p) { return new frmPageSettings(p); }},
        {"frmDrawingSettings", [](QWidget* p) { return new frmDrawingSettings(p); }},
        {"frmTitleBlockSettings", [](QWidget* p) { return new frmTitleBlockSettings(p); }},
        {"frmProjectProp", [](QWidget* p) { return new frmProjectProp(p); }},
        {"frmSystemProp", [](QWidget* p) { return new frmSystemProp(p); }},
        {"PrintReport", [](QWidget* p) { return new PrintReport(p); }},
        {"frmReportWriter", [](QWidget* p) { return new frmReportWriter(p); }},
        {"frmMergeGraphicLib", [](QWidget* p) { return new frmMergeGraphicLib(p); }},
        {"frmFileSaveAs", [](QWidget* p) { return new frmFileSaveAs(p); }},
        {"frmDVDrawingImport", [](QWidget* p) { return new frmDVDrawingImport(p); }},
        {"frmSelectDir", [&](QWidget* p) { return new frmSelectDir(&folderBox, p); }},
        {"frmNotePadLaunch", [](QWidget* p) { return new frmNotePadLaunch(p); }},
        {"frmVersionInfo", [](QWidget* p) { return new frmVersionInfo(p); }},
        {"frmAbout", [](QWidget* p) { return new frmAbout(p); }},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        for (const bool escape : {true, false}) {
            // Declared before the window and so destroyed after it: questions raised while the
            // window is being destroyed are still answered.
            BackingOut ui;
            // The pointer owns the window although the drawing window is its parent; deleting a
            // child takes it off the parent's list. A window in the table must therefore not
            // delete itself on closing, or it would be deleted twice and read after its end below.
            std::unique_ptr<QDialog> window(w.make(cad));
            ASSERT_NE(window, nullptr);
            // show() returns at once, unlike exec(), so the key can be sent from here without a
            // timer. Activating the window and processing events gives one of its controls the
            // chance to take the focus.
            window->show();
            window->activateWindow();
            QApplication::processEvents();
            ASSERT_TRUE(window->isVisible());
            if (escape) {
                PressEscapeIn(window.get());
            } else if (window->windowFlags() & Qt::WindowCloseButtonHint) {
                window->close();
            } else {
                continue;  // no close button to try
            }
            // Lets a close that was posted rather than done at once take effect before the check.
            QApplication::processEvents();
            EXPECT_FALSE(window->isVisible())
                << (escape ? "Esc" : "the close button") << " leaves the window open";
        }
    }
    // Checked once for the whole table, so a failure here doesn't name the window that set the
    // mark.
    EXPECT_EQ(DesignModified, 0) << "closing changes nothing";
}

}  // namespace
