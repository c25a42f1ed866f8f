// The export commands of the drawing window's File menu, run through their menu items: the save
// dialog each shows, the file each writes (the golden
// files of the two-universe design), Cancel, and the Magic Sheet of the generated theatre with
// its picture decoded and opened in the browser when asked.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <filesystem>

#include "base/enc64.h"
#include "cad/windows/cad_window_fixture.h"
#include "cues/exportdesign.h"
#include "cues/exports/usitt.h"
#include "cues/golden.h"
#include "cues/html_reader.h"
#include "platform/shell/shellopen.h"
#include "redraw_design.h"
#include "testing/test_images.h"
#include "ui/qt/picturebox.h"

namespace {

using cadwindowtest::CadWindowTest;

// Two helpers for the tests below. OpenSaved() sends a built design through a file, so the window
// shows what was read back; UnitOrder() takes a snapshot that can be compared after an export.
class ExportCommandsTest : public CadWindowTest {
  protected:
    // Writes the design now in the tables to a file and opens it through File > Open.
    frmCAD* OpenSaved(const std::string& name) {
        // The order matters: the tables are written out before StartUpState() runs, and
        // FileDirectory is set after it, just before the design is opened. A failed write is
        // reported but does not stop here, because an ASSERT cannot be used in a function that
        // returns a value; callers check the returned window instead.
        const std::string path = (folder / name).string();
        EXPECT_EQ(OpenPlotFile(path, 1, 2), 0);
        cadwindowtest::StartUpState();
        FileDirectory = folder.string();
        return OpenDesign(path);
    }
    // The unit numbers in table order, from index 1. Flag is not looked at, so deleted units count
    // too and a shift of any record shows.
    static std::vector<std::string> UnitOrder() {
        std::vector<std::string> order;
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) order.push_back(Instruments(i).Number);
        return order;
    }
};

// This test fills the tables directly, after the window is shown, and runs every command twice:
// once cancelled, once saved. An index of -1 stands in the rows whose menu name is used once; the
// two Lightwright items share a name and are told apart by index, 2 for version 4 and 1 for
// version 5.
TEST_F(ExportCommandsTest, EachExportWritesItsFileFromTheFileMenu) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    exportdesign::Build();
    FileDirectory = folder.string();
    const struct {
        const char* item;
        int index;
        const char* title;
        const char* filter;
        const char* fileName;
        const char* extension;
        const char* golden;
    } commands[] = {
        {"mnuFileExportPatchUSITT", -1, "USITT Cue File",
         "USITT Cue File (*.uit)|*.uit |Cue Text File (*.txt)|*.txt", "*.uit", "uit", "usitt.uit"},
        {"mnuFileExportLightWright", 2, "Export Lightwright 4 File", "*.txt|*.txt", "*.txt", "txt",
         "lw4.txt"},
        {"mnuFileExportLightWright", 1, "Export Lightwright 5 File", "*.txt|*.txt", "*.txt", "txt",
         "lw5.txt"},
        {"mnuFileExportPatchHorizon", -1, "Export Horizon File", "*.txt|*.txt", "*.txt", "txt",
         "horizon.txt"},
        {"mnuFileExportPatchLightFactory", -1, "Export LightFactory File", "*.csv|*.csv", "*.csv",
         "csv", "lightfactory.csv"},
    };
    // Both baselines are set once, before the first export, so a reordering or a modified mark
    // left by one command also fails the checks of the commands after it.
    const std::vector<std::string> order = UnitOrder();
    DesignModified = 0;
    for (const auto& c : commands) {
        QAction* item = cad->Item(c.item, c.index);
        ASSERT_NE(item, nullptr) << c.item;
        EXPECT_TRUE(item->isVisible()) << c.item;
        const std::string path = (folder / c.golden).string();
        {
            // The block ends this ScriptedUi before the next is made, so the prompt count further
            // down covers the saving run alone.
            ScriptedUi ui;
            ui.AnswerSaveDialog("");  // Cancel: nothing written, nothing said
            item->trigger();
            EXPECT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
        }
        EXPECT_FALSE(std::filesystem::exists(path));
        ScriptedUi ui;
        ui.AnswerSaveDialog(path);
        // A known text is planted in the panel so that an export leaving its own message there
        // would be noticed.
        cad->SetPanelText("Prompt", QStringLiteral("Select a tool"));
        item->trigger();
        EXPECT_EQ(cad->PanelText("Prompt").toStdString(), "Select a tool") << c.item;
        // One prompt means the save dialog and no message box after it. It must be an ASSERT
        // because the first prompt is read next.
        ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
        const FileDialogOptions& dialog = ui.Prompts()[0].dialog;
        EXPECT_EQ(dialog.title, c.title);
        EXPECT_EQ(dialog.filter, c.filter);
        EXPECT_EQ(dialog.fileName, c.fileName);
        EXPECT_EQ(dialog.defaultExt, c.extension);
        EXPECT_EQ(dialog.initialFolder, folder.string());
        std::string written = golden::ReadBytes(path);
        // The USITT file carries the current day, which would break the comparison on any other
        // day, so it is swapped for the fixed day in the golden file. Files without this text pass
        // through unchanged.
        const std::string today = "Date:" + UsittDateText();
        if (const size_t at = written.find(today); at != std::string::npos)
            written.replace(at, today.size(), "Date:12-17-2026");
        golden::ExpectGolden(written, std::string("twouniverse.") + c.golden);
        EXPECT_EQ(UnitOrder(), order) << c.item;
        EXPECT_EQ(DesignModified, 0) << c.item;
    }
    EXPECT_EQ(cad->Item("mnuFileExportPatchHorizon")->text().toStdString(), "Export H&orizon File");
}

// File > Export Magic Sheet over the generated theatre: the page proposed beside the design,
// its picture the plan view as shown (decoded from the page), an area per unit of the drawing,
// and the page opened in the browser on Yes.
TEST_F(ExportCommandsTest, MagicSheetOfTheTheatreShowsThePlanAndOpensInTheBrowser) {
    largedesign::PrepareRedraw();
    frmCAD* cad = OpenSaved("theatre.ovd");
    ASSERT_NE(cad, nullptr);
    cad->RedrawViews();
    // A deep copy, so that later drawing on the surface cannot alter the picture the export is
    // compared with.
    const QImage plan = cad->PlotPicture->surface().Image().copy();
    const std::string path = (folder / "theatre.htm").string();
    RecordingShellOpener browser;
    ScopedShellOpener scope(browser);
    {
        ScriptedUi ui;
        // The answers are queued in the order the prompts come: the save dialog, a message box
        // closed with OK, then the question whether to view the page.
        ui.AnswerSaveDialog(path);
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbYes);
        cad->Item("mnuFileExportMagicSheet")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 3U) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].dialog.fileName, path);
        EXPECT_EQ(ui.Prompts()[0].dialog.title, "Export HTML Magic Sheet");
        EXPECT_EQ(ui.Prompts()[2].text, "View HTML Magic Sheet now?");
        EXPECT_EQ(ui.Prompts()[2].title, "Darvello 10");
    }
    EXPECT_EQ(browser.Opened(), std::vector<std::string>{FileUrlFromPath(path)});

    const html::Page page = html::Read(golden::ReadBytes(path));
    EXPECT_TRUE(page.errors.empty()) << ::testing::PrintToString(page.errors);
    std::string src;
    int areas = 0, inside = 0;
    std::vector<QPolygon> boxes;
    for (const html::Tag& tag : page.tags) {
        if (tag.name == "IMG") src = tag.attributes.at("src");
        if (tag.name != "AREA") continue;
        ++areas;
        // An area's coords are four corner points, x before y. The scan must yield all eight
        // numbers, or the polygon would be built partly from zeros.
        int p[8] = {};
        ASSERT_EQ(std::sscanf(tag.attributes.at("coords").c_str(), "%d,%d,%d,%d,%d,%d,%d,%d", &p[0],
                              &p[1], &p[2], &p[3], &p[4], &p[5], &p[6], &p[7]),
                  8);
        boxes.push_back(QPolygon(
            {QPoint(p[0], p[1]), QPoint(p[2], p[3]), QPoint(p[4], p[5]), QPoint(p[6], p[7])}));
        // Judged by the first corner alone, so a box that straddles the picture's edge may count
        // either way.
        inside += p[0] >= 0 && p[1] >= 0 && p[0] < plan.width() && p[1] < plan.height();
    }
    const std::string prefix = "data:image/png;base64,";
    // This has to stop the test: with a src shorter than the prefix, the substr() below would
    // throw.
    ASSERT_EQ(src.substr(0, prefix.size()), prefix);
    const std::vector<uint8_t> png = MyDecode(src.substr(prefix.size()));
    ASSERT_GT(png.size(), 8U);
    // A PNG file starts with an eight-byte signature whose second to fourth bytes are these
    // letters; the size check above keeps the range valid.
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
    SaveTestImage(picture, "MagicSheet_TheatrePlan");
    // The map's areas drawn over the picture: each box on its unit's symbol.
    QImage overlay = picture.convertToFormat(QImage::Format_RGB32);
    {
        // The painter lives in its own block so that it has finished with the overlay before the
        // image is saved. The overlay is a converted copy, which leaves the picture free of red
        // lines for the comparison below.
        QPainter painter(&overlay);
        painter.setPen(QPen(Qt::red, 1));
        for (const QPolygon& box : boxes) painter.drawPolygon(box);
    }
    SaveTestImage(overlay, "MagicSheet_TheatreAreas");
    EXPECT_EQ(picture.size(), plan.size());
    // The decoded picture may have another pixel format than the plan, so it is converted first
    // and colours are compared like with like.
    EXPECT_EQ(DifferentColours(picture.convertToFormat(plan.format()), plan), 0);
    int units = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        units += Instruments(i).Flag == 0 && Instruments(i).Page == CurrentDrawing;
    // Guards the next check, which would pass trivially on a nearly empty drawing. Units counted
    // are those not deleted and on the current page; a unit may have more than one area.
    EXPECT_GT(units, 400);
    EXPECT_GE(areas, units);
    EXPECT_GT(inside, 0);
}

TEST_F(ExportCommandsTest, MagicSheetNoAndAFailedBrowserSayWhatHappened) {
    exportdesign::Build();
    frmCAD* cad = OpenSaved("small.ovd");
    ASSERT_NE(cad, nullptr);
    const std::string path = (folder / "small.htm").string();
    RecordingShellOpener browser;
    ScopedShellOpener scope(browser);
    {
        ScriptedUi ui;
        ui.AnswerSaveDialog(path);
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbNo);
        cad->Item("mnuFileExportMagicSheet")->trigger();
    }
    EXPECT_TRUE(browser.Opened().empty());
    EXPECT_TRUE(std::filesystem::exists(path));
    // From here the opener reports failure, so answering Yes leads to a fourth prompt. The page
    // from the first run still exists and is saved over without a further question.
    browser.SetResult(false);
    ScriptedUi ui;
    ui.AnswerSaveDialog(path);
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbOK);
    cad->Item("mnuFileExportMagicSheet")->trigger();
    ASSERT_EQ(ui.Prompts().size(), 4U) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[3].text, "Error opening Home Page");
}

}  // namespace
