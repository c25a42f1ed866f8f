// File > Export DXF on the drawing window: the settings dialog proposes the design's name,
// Browse picks the file, OK writes the drawing and says so; Close writes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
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
#include "testing/test_images.h"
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

// A path of `length` characters in folders under `under`, ending in a file name: names of about
// half a line each, so that a box that breaks lines only at a slash fills each line by half.
std::string PathOfLength(const std::filesystem::path& under, size_t length) {
    const std::string file = "/HamletLightingPlotForTheMainStageOfTheGlobe.dxf";
    std::string path = under.string();
    while (path.size() + file.size() < length) {
        path += "/SpringSeasonProductionsLightingDesignsFinal";
        if (path.size() + file.size() > length)
            path.resize(std::max(length - file.size(), path.rfind('/') + 2));
    }
    return path + file;
}

// Where a picture of a bordered box has ink, a pixel well darker than the box, inside its frame
// line: the first and last rows and the rightmost column; -1 each when it has none.
struct InkExtent {
    int top = -1;
    int bottom = -1;
    int right = -1;
};
InkExtent InkInsideFrame(const QImage& box) {
    int background = 0;  // the lightest pixel inside the frame
    for (int y = 1; y < box.height() - 1; ++y)
        for (int x = 1; x < box.width() - 1; ++x)
            background = std::max(background, qGray(box.pixel(x, y)));
    InkExtent ink;
    for (int y = 1; y < box.height() - 1; ++y)
        for (int x = 1; x < box.width() - 1; ++x)
            if (qGray(box.pixel(x, y)) < background - 60) {
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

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

// The file name box shows a path of any length inside its frame: a short one whole on one line,
// a long one broken on as many lines as the box holds, no glyph cut by the frame and none against
// its bottom edge, and shortened in its middle when even that is too little. The tool tip holds
// the whole path, and OK writes to the whole path.
TEST_F(DxfExportWindow, AnyPathIsShownInsideTheFileNameBox) {
    frmCAD* cad = OpenWithALine();
    const struct {
        size_t length;  // 0: a short name in the test's folder
        const char* picture;
    } cases[] = {
        {0, "DxfExport_ShortFileName"},
        {147, "DxfExport_FileName147"},
        {400, "DxfExport_FileName400"},
    };
    for (const auto& c : cases) {
        const std::string path =
            c.length == 0 ? (folder / "hamlet.dxf").string() : PathOfLength(folder, c.length);
        SCOPED_TRACE(path);
        if (c.length > 0) {
            ASSERT_EQ(path.size(), c.length);
        }
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        DxfExport.DxfExportPath = path;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        QString text, tip;
        QImage box;
        QRect inside;
        int lineSpacing = 0, wholeWidth = 0;
        WhenModalShows("DXFExportSettings", [&](QWidget* w) {
            auto& dialog = static_cast<DXFExportSettings&>(*w);
            QLabel* label = dialog.FileNameLabel;
            text = label->text();
            tip = label->toolTip();
            box = label->grab().toImage();
            inside = label->contentsRect();
            lineSpacing = label->fontMetrics().lineSpacing();
            wholeWidth = label->fontMetrics().horizontalAdvance(label->text());
            SaveTestImage(dialog.grab().toImage(), c.picture);
            dialog.OKDisplay->click();
        });
        cad->Item("mnuFileDXFExport")->trigger();
        QApplication::processEvents();

        EXPECT_EQ(text.toStdString(), path);
        EXPECT_EQ(tip.toStdString(), path);
        const InkExtent ink = InkInsideFrame(box);
        ASSERT_GE(ink.top, 0) << "the path is shown";
        EXPECT_GT(ink.top, inside.top()) << "ink against the top of the frame";
        EXPECT_LT(ink.bottom, inside.bottom() - 1) << "ink against the bottom of the frame";
        EXPECT_LT(ink.right, inside.right() - 1) << "ink under the right side of the frame";
        if (c.length == 0) {
            // Room for the whole path on one line: shown whole, its ink as wide as the text.
            ASSERT_LT(wholeWidth, inside.width() - 8);
            EXPECT_LT(ink.bottom - ink.top, lineSpacing) << "one line";
            EXPECT_NEAR(ink.right - inside.left(), wholeWidth, 8);
        } else {
            EXPECT_GE(ink.bottom - ink.top, lineSpacing) << "a long path takes the lines it has";
        }
        EXPECT_TRUE(std::filesystem::exists(path)) << ui.PromptLog();
    }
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
