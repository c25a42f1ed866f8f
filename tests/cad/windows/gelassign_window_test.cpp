// The gel window in its two modes, driven through its lists and buttons.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "cad/engine/enginestate.h"
#include "cad/engine/gelassign.h"
#include "cad/gel_testing.h"
#include "cad/windows/cad_window_fixture.h"
#include "model/library_expendables.h"
#include "model/plot_tables.h"
#include "testing/modal_dialogs.h"
#include "testing/test_images.h"
#include "ui/cad/GELAssign.h"
#include "ui/libraries/frmExpendLib.h"

namespace cadwindowtest {
namespace {

// Drives the gel dialog through its widgets against a gel table of two entries and checks both
// what it displays and what it leaves in the engine and the instruments. The tests work on
// program-wide state, so it is filled before each one and reset afterwards. Each test sets
// EditTool before it makes the window: 12 gives the single-panel assign mode, 3 the change mode
// with a second panel. List row 0 is "None", so row n stands for Gels(n).
class GelWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TestApplication();
        StartUpState();
        Gels.ReDim(2);
        cadtest::SetBastardAmber(Gels(1));
        Gels(2).Alias = "L201";
        Gels(2).Manuf = "Lee";
        // A negative shift beside the first gel's positive one covers both signs: the window must
        // write "+150" with a plus and "-50" as it is.
        Gels(2).MiredShift = -50;
        Gels(2).Blue = 255;
    }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(GelWindowTest, AssignModeShowsOnePanelAndChoosesTheToolsGel) {
    EditTool = 12;
    // A value other than empty, so that the empty string expected at the end can only come from
    // the click.
    EditingEngine().AssignGel = "old";
    GELAssign window;
    window.show();
    EXPECT_FALSE(window.ChangeMode());
    EXPECT_EQ(window.windowTitle(), "Assign GEL Color");
    EXPECT_EQ(window.TabStrip1->tabText(0), "Assign GEL Color");
    // The division is exact, 281 pixels.
    EXPECT_EQ(window.width(), 4215 / 15);
    EXPECT_FALSE(window.Frame1[1]->isVisible());
    // The right edges of the Cancel button and the tab strip must line up at this width.
    EXPECT_EQ(window.CancelGELSelect->x() + window.CancelGELSelect->width(),
              window.TabStrip1->x() + window.TabStrip1->width());
    ASSERT_EQ(window.ColorSelect->count(), 3);
    EXPECT_EQ(window.ColorSelect->itemText(0), "None");
    window.ColorSelect->setCurrentIndex(1);
    EXPECT_EQ(window.GelManufacturer->text(), "Rosco");
    EXPECT_EQ(window.GelNumber->text(), "2");
    EXPECT_EQ(window.GelName->text(), "Bastard Amber");
    EXPECT_EQ(window.GelTransmission->text(), "83");
    EXPECT_EQ(window.Mireds[0]->text(), "+150");
    EXPECT_EQ(window.Picture1->property("color").value<QColor>(), QColor(250, 200, 160));
    SaveTestImage(window.grab().toImage(), "GelWindow_Assign");
    // Going back to "None" must clear the details of the gel shown before and turn the swatch
    // white.
    window.ColorSelect->setCurrentIndex(0);
    EXPECT_EQ(window.GelManufacturer->text(), "");
    EXPECT_EQ(window.Picture1->property("color").value<QColor>(), QColor(255, 255, 255));
    window.SelectGEL->click();
    EXPECT_EQ(EditingEngine().AssignGel, "") << "None chosen";
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(GelWindowTest, ChangeModeReplacesTheGelInEveryInstrument) {
    EditTool = 3;
    Instruments.ReDim(2);
    Instruments(1).GelNumber(1) = "R02";
    Instruments(1).GelNumber(3) = "R02";
    // The same gel in slot 13 is expected to stay "R02", while slots 1 and 3 of the first
    // instrument change.
    Instruments(2).GelNumber(13) = "R02";
    int redraws = 0;
    GELAssign window;
    window.RedrawViews = [&] { ++redraws; };
    window.show();
    EXPECT_TRUE(window.ChangeMode());
    EXPECT_EQ(window.windowTitle(), "Change GEL Color");
    EXPECT_EQ(window.Frame1[0]->title(), "Current GEL Color");
    EXPECT_EQ(window.Frame1[1]->title(), "New GEL Color");
    EXPECT_EQ(window.TabStrip1->tabText(0), "Change Color");
    EXPECT_TRUE(window.Frame1[1]->isVisible());
    window.ColorSelect->setCurrentIndex(1);
    window.NewColorSelect->setCurrentIndex(2);
    EXPECT_EQ(window.Mireds[1]->text(), "-50");
    EXPECT_EQ(window.NewGelManufacturer->text(), "Lee");
    SaveTestImage(window.grab().toImage(), "GelWindow_Change");
    window.SelectGEL->click();
    EXPECT_EQ(Instruments(1).GelNumber(1), "L201");
    EXPECT_EQ(Instruments(1).GelNumber(3), "L201");
    EXPECT_EQ(Instruments(2).GelNumber(13), "R02");
    // The engine is left with the gel picked in the first list, the one replaced, not with the new
    // one.
    EXPECT_EQ(EditingEngine().AssignGel, "R02");
    // Two slots were replaced, yet the views are redrawn once for the whole click.
    EXPECT_EQ(redraws, 1);
}

TEST_F(GelWindowTest, CancelAndAddToListChangeNothing) {
    EditTool = 3;
    Instruments.ReDim(1);
    Instruments(1).GelNumber(1) = "R02";
    EditingEngine().AssignGel = "kept";
    GELAssign window;
    window.show();
    // Both lists leave row 0 here; otherwise the later check that they are back at "None" would
    // prove nothing.
    window.ColorSelect->setCurrentIndex(1);
    window.NewColorSelect->setCurrentIndex(2);
    {
        // Add to List opens the expendables editor on its gel tab; its Cancel changes nothing.
        ScriptedUi ui;
        // The checks inside the callback run only if the editor appears, so this flag makes the
        // test fail when it doesn't.
        bool shown = false;
        // Registered before the click because a modal editor holds up click() until it closes, so
        // the callback has to press its Cancel.
        WhenModalShows<frmExpendLib>("frmExpendLib", [&](frmExpendLib& editor) {
            shown = true;
            EXPECT_EQ(editor.TabStrip1->currentIndex(), 0);
            editor.cmdCancel->click();
        });
        window.cmdAdd->click();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    // Both lists are filled again and start at "None".
    EXPECT_EQ(window.ColorSelect->currentIndex(), 0);
    EXPECT_EQ(window.NewColorSelect->currentIndex(), 0);
    window.CancelGELSelect->click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(EditingEngine().AssignGel, "kept");
    EXPECT_EQ(Instruments(1).GelNumber(1), "R02");
}

}  // namespace
}  // namespace cadwindowtest
