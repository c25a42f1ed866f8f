// File > Export DXF on the drawing window: the settings dialog proposes the design's name,
// Browse picks the file, OK writes the drawing and says so; Close writes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/placing/place_instrument.h"
#include "cad/windows/cad_window_fixture.h"
#include "interchange/dxf_readback.h"
#include "interchange/dxfexport.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "testing/modal_dialogs.h"
#include "ui/interchange/DXFExportSettings.h"

namespace {

class DxfExportWindow : public cadwindowtest::CadWindowTest {
  protected:
    // The design of three drawings opened, with one line on drawing 1.
    frmCAD* OpenWithALine() {
        design = SaveThreeDrawingDesign();
        frmCAD* cad = OpenDesign(design);
        LineItem& line = LineItems(AddPlotRecord(LineItems));
        line.Page = 1;
        line.Layer = 1;
        line.Type = kShapeLine;
        line.X1 = 100;
        line.Y1 = 100;
        line.X2 = 300;
        line.Y2 = 100;
        Layers(1).Display = -1;
        return cad;
    }
    std::string design;
};

TEST_F(DxfExportWindow, ExportDxfWritesTheDrawingThroughItsDialog) {
    frmCAD* cad = OpenWithALine();
    const int16_t modified = DesignModified;
    const std::string target = (folder / "exported.dxf").string();
    ScriptedUi ui;
    ui.AnswerSaveDialog(target);
    ui.AnswerMessageBox(vbOK);
    QString proposed;
    bool fontsEnabled = true;
    WhenModalShows("DXFExportSettings", [&](QWidget* w) {
        auto& dialog = static_cast<DXFExportSettings&>(*w);
        proposed = dialog.FileNameLabel->text();
        dialog.ExTextOption[0]->click();
        fontsEnabled = dialog.TextScaling->isEnabled();
        dialog.GetDXFFileName->click();
        dialog.OKDisplay->click();
    });
    cad->Item("mnuFileDXFExport")->trigger();
    QApplication::processEvents();

    EXPECT_EQ(proposed.toStdString(),
              (std::filesystem::path(design).replace_extension(".dxf")).string());
    EXPECT_FALSE(fontsEnabled) << "the style and scaling are the converted fonts' settings";
    ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].dialog.title, "Select DXF Export File Name");
    EXPECT_EQ(ui.Prompts()[1].text,
              "DXF Export completed." + NewLineText + "Select OK to continue.");
    ASSERT_TRUE(std::filesystem::exists(target));
    DxfReadBack back;
    ASSERT_TRUE(back.ReadFile(target));
    int drawn = 0;  // the line among the sheet outline's and the title block's
    for (const DxfRecord* r : back.Find("LINE"))
        drawn += r->Real(10) == 100 && r->Real(11) == 300 && r->Real(20) == r->Real(21);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(DxfExport.DxfExportPath, target);
    EXPECT_EQ(DesignModified, modified) << "exporting never changes the design";
}

// Units of the shipped fixture types on the shipped template: the field angle attribute each
// carries into the DXF reads ZOOM for a zoom type and the field angle of a fixed one, as the plot
// labels them.
TEST_F(DxfExportWindow, TheShippedZoomTypesCarryZoomAsTheirFieldAngle) {
    const std::filesystem::path design = folder / "zooms.ovd";
    std::filesystem::copy_file(std::string(DARVELLO_STARTER_DIR) + "/Files/Templates/imperial.ovd",
                               design);
    frmCAD* cad = OpenDesign(design.string());
    ASSERT_NE(cad, nullptr);
    const struct {
        const char* alias;
        const char* angle;
    } cases[] = {
        {"Zoom Ellipsoidal 15-30", "ZOOM"}, {"Ellipsoidal 26deg", "26"},
        {"Zoom Ellipsoidal 25-50", "ZOOM"}, {"Fresnel 6in 500W", "64"},
        {"Follow Spot 1200W", "ZOOM"},
    };
    DisplayPreferences(1).ShowFieldAngle = -1;
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    CurrentGel = Gels(1).Alias;
    float x = sheet.PageCenterX - 72;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        int16_t type = 0;
        for (int16_t t = 1; t <= FixtureTypes.UBound() && type == 0; ++t)
            if (FixtureTypes(t).Flag == 0 && FixtureTypes(t).Alias == c.alias) type = t;
        ASSERT_GT(type, 0) << c.alias << " is a shipped type";
        CurrentFixtureType = type;
        PlaceInstrument(0, x, sheet.PageCenterY);
        x += 36;
        expected.push_back(c.angle);
    }
    const std::string target = (folder / "zooms.dxf").string();
    ScriptedUi ui;
    ui.AnswerSaveDialog(target);
    ui.AnswerMessageBox(vbOK);
    WhenModalShows("DXFExportSettings", [&](QWidget* w) {
        auto& dialog = static_cast<DXFExportSettings&>(*w);
        dialog.GetDXFFileName->click();
        dialog.OKDisplay->click();
    });
    cad->Item("mnuFileDXFExport")->trigger();
    QApplication::processEvents();

    DxfReadBack back;
    ASSERT_TRUE(back.ReadFile(target));
    std::vector<std::string> angles;
    for (const DL_AttributeData& a : back.attributes)
        if (a.tag == "INSTRUMENTANGLE") angles.push_back(a.text);
    EXPECT_EQ(angles, expected);
}

// The dialog takes the sheet outline, the title block and the origin mark from the drawing
// window's View menu: shown, each is written; hidden, none is.
TEST_F(DxfExportWindow, TheDrawingWindowsShownSheetMarksAreWritten) {
    frmCAD* cad = OpenWithALine();
    const auto exportWith = [&](bool shown, const char* name) {
        for (const char* item : {"M_ShowSheet", "M_ShowTitle", "mnuViewOrigin"}) {
            ASSERT_NE(cad->Item(item), nullptr) << item;
            cad->Item(item)->setChecked(shown);
        }
        const std::string target = (folder / name).string();
        ScriptedUi ui;
        ui.AnswerSaveDialog(target);
        ui.AnswerMessageBox(vbOK);
        WhenModalShows("DXFExportSettings", [](QWidget* w) {
            auto& dialog = static_cast<DXFExportSettings&>(*w);
            dialog.GetDXFFileName->click();
            dialog.OKDisplay->click();
        });
        cad->Item("mnuFileDXFExport")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(std::filesystem::exists(target)) << ui.PromptLog();
    };
    exportWith(false, "bare.dxf");
    exportWith(true, "marked.dxf");
    DxfReadBack bare, marked;
    ASSERT_TRUE(bare.ReadFile((folder / "bare.dxf").string()));
    ASSERT_TRUE(marked.ReadFile((folder / "marked.dxf").string()));
    EXPECT_EQ(bare.Find("LINE").size(), 1u) << "only the drawing's own line";
    EXPECT_GT(marked.Find("LINE").size(), bare.Find("LINE").size() + 4)
        << "the sheet outline, the title block and the origin mark";
}

TEST_F(DxfExportWindow, CloseWritesNothing) {
    frmCAD* cad = OpenWithALine();
    ScriptedUi ui;
    WhenModalShows("DXFExportSettings",
                   [](QWidget* w) { static_cast<DXFExportSettings&>(*w).CancelDisplay->click(); });
    cad->Item("mnuFileDXFExport")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(ui.Prompts().empty());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(design).replace_extension(".dxf")));
}

TEST_F(DxfExportWindow, ABadTextScalingIsRefusedAndTheDialogStaysOpen) {
    frmCAD* cad = OpenWithALine();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    bool stillOpen = false;
    WhenModalShows("DXFExportSettings", [&](QWidget* w) {
        auto& dialog = static_cast<DXFExportSettings&>(*w);
        dialog.TextScaling->setText(QStringLiteral("big"));
        dialog.OKDisplay->click();
        stillOpen = dialog.isVisible();
        dialog.CancelDisplay->click();
    });
    cad->Item("mnuFileDXFExport")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "The text scaling must be a number above 0, such as 0.80.");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(design).replace_extension(".dxf")));
}

}  // namespace
