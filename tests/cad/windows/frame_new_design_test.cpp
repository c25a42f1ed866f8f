// The main frame's New, its background click and its start page reach the
// drawing window: without a new-design wizard a new unnamed design starts
// from the default template.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMouseEvent>
#include <QTabBar>

#include "cad/windows/cad_window_fixture.h"
#include "model/library_fixtures.h"
#include "model/preferences_display.h"
#include "model/sheets_layers.h"
#include "testing/test_images.h"

namespace cadwindowtest {
namespace {

// WriteTemplate puts distinctive names into a file and ExpectTemplateShown looks for them in the
// drawing window, so the first must run before New is asked for.
class FrameNewDesignTest : public CadWindowTest {
  protected:
    // A template of two drawings ("Stage", "Front of House") as the default design file.
    void WriteTemplate() {
        // The count is text and must agree with the sheets filled in below, 1 and 2.
        DrawingCount = "2";
        DrawingSheets(1).Name = "Stage";
        DrawingSheets(2).Name = "Front of House";
        for (int i = 1; i <= 2; ++i) {
            DrawingSheets(i).PageSize = 1;
            DrawingSheets(i).PageScale = 0.25F;
            DrawingSheets(i).PageCenterX = 408;
            DrawingSheets(i).PageCenterY = 408;
            DrawingSheets(i).TBVisible = -1;
        }
        DisplayPreferences(1).ShowSheetOutline = -1;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).Type = "FRESNEL";
        FixtureTypes(1).Manuf = "Acme";
        FixtureTypes(1).Model = "Template Fresnel";
        Layers(12).Name = "Template Layer";
        std::filesystem::create_directories(folder / "Templates");
        DefaultDesignFile = (folder / "Templates" / "default.ovd").string();
        // Stores the design in memory under the template's path; 0 means success. A failed ASSERT
        // leaves only this helper, and the calling test runs on.
        ASSERT_EQ(OpenPlotFile(DefaultDesignFile, 1, 2), 0);
        // The path is carried across StartUpState and put back with the folder, so both hold
        // whatever that call sets.
        const std::string templ = DefaultDesignFile;
        StartUpState();
        FileDirectory = folder.string();
        DefaultDesignFile = templ;
    }

    // Looked up afresh on each call, because New can replace the window. Null means that no
    // drawing window is open.
    frmCAD* Cad() { return qobject_cast<frmCAD*>(frame->FindChildWindow("frmCAD")); }

    void ExpectTemplateShown() {
        QApplication::processEvents();
        frmCAD* cad = Cad();
        ASSERT_NE(cad, nullptr);
        // The new design is named in FileDirectory, not after the template it came from.
        EXPECT_EQ(CurrentFileName, (folder / "unnamed.ovd").string());
        EXPECT_EQ(DesignModified, 0);
        ASSERT_EQ(cad->DrawingTabStrip->count(), 2);
        // Tabs count from 0 and sheets from 1, so tab 1 shows DrawingSheets(2).
        EXPECT_EQ(cad->DrawingTabStrip->tabText(1), "Front of House");
        EXPECT_EQ(cad->Item("mnuInstTypeFresnel", 1)->text(), "Acme Template Fresnel");
        EXPECT_EQ(cad->Item("mnuStyleLayers", 12)->text(), "Template Layer");
        EXPECT_EQ(cad->windowTitle().toStdString(), "Lighting Plot - " + CurrentFileName);
    }
};

TEST_F(FrameNewDesignTest, NewWithoutAWizardOpensTheTemplateInTheDrawingWindow) {
    WriteTemplate();
    frame->mnuFileNew->trigger();
    ExpectTemplateShown();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(Cad()->parentWidget())) sub->showMaximized();
    QApplication::processEvents();
    SaveTestImage(frame->grab().toImage(), "frame_new_design_from_template");
    // The template itself stays as it was.
    EXPECT_TRUE(std::filesystem::exists(DefaultDesignFile));
}

TEST_F(FrameNewDesignTest, TheBackgroundClickAndTheStartPageStartANewDesignToo) {
    WriteTemplate();
    // A scroll area gets its mouse events through its viewport. No child window is open yet to
    // cover the point (20, 20).
    QWidget* background = frame->mdiArea->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20),
                      background->mapToGlobal(QPointF(20, 20)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(background, &press);
    ExpectTemplateShown();

    // The start page's New asks for the design in hand first: Cancel keeps it.
    DrawingSheets(1).Name = "Edited";
    DesignModified = -1;
    // Kept only to compare addresses; after the No below it may point to a deleted window and must
    // not be dereferenced.
    frmCAD* before = Cad();
    frame->SetQuickLinksVisible(true);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbCancel);
        frame->QuikBrowser_BeforeNavigate2("=FileNew");
        // Exactly one question is expected.
        ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
    }
    QApplication::processEvents();
    EXPECT_EQ(Cad(), before);
    EXPECT_EQ(DrawingSheets(1).Name, "Edited");
    EXPECT_EQ(DesignModified, -1);
    // No: the edits go and the template comes.
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        frame->QuikBrowser_BeforeNavigate2("=FileNew");
    }
    ExpectTemplateShown();
    EXPECT_NE(Cad(), before);
    EXPECT_EQ(DrawingSheets(1).Name, "Stage");
}

TEST_F(FrameNewDesignTest, TheWizardTakesNewWhenTheProgramHasOne) {
    // With a usable template in place, the missing drawing window below shows that the wizard was
    // preferred, not that there was nothing to open.
    WriteTemplate();
    int wizards = 0;
    frame->RegisterWindow(
        "frmFileWizard",
        [&wizards](frmMain&) {
            ++wizards;
            return new QWidget;
        },
        false);
    frame->mnuFileNew->trigger();
    EXPECT_EQ(wizards, 1);
    EXPECT_EQ(Cad(), nullptr) << "the wizard decides what to open";
}

TEST_F(FrameNewDesignTest, AMissingTemplateIsReportedAndChangesNothing) {
    DefaultDesignFile = (folder / "Templates" / "none.ovd").string();
    // A marker that would be lost if New changed the state before finding the file missing.
    CurrentFileName = "kept.ovd";
    ScriptedUi ui;
    // Queued before the command, since the message comes up while trigger() runs.
    ui.AnswerMessageBox(vbOK);
    frame->mnuFileNew->trigger();
    ASSERT_EQ(ui.Prompts().size(), 1U);
    EXPECT_NE(ui.Prompts()[0].text.find("none.ovd was not found"), std::string::npos)
        << ui.Prompts()[0].text;
    EXPECT_EQ(CurrentFileName, "kept.ovd");
    EXPECT_EQ(Cad(), nullptr);
}

TEST_F(FrameNewDesignTest, TheLightingPlotCommandAndStartPageCommandsShowTheDrawingWindow) {
    frame->mnuToolsLightPlot->trigger();
    QApplication::processEvents();
    frmCAD* cad = Cad();
    ASSERT_NE(cad, nullptr);
    // The parent is the frame around the drawing window in the MDI area. The window must be gone
    // first, so that finding one later proves the start page's command opened it.
    cad->parentWidget()->close();
    QApplication::processEvents();
    ASSERT_EQ(Cad(), nullptr);
    // A drawing command of the start page opens the window and runs there.
    frame->SetQuickLinksVisible(true);
    frame->QuikBrowser_BeforeNavigate2("=PlanView");
    QApplication::processEvents();
    ASSERT_NE(Cad(), nullptr);
}

}  // namespace
}  // namespace cadwindowtest
