// The shipped templates opened through File > Open: the plan shows the sheet with its grid, and
// the title block stands clear of the grid. The plans are written under build/test-images.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QRect>
#include <filesystem>

#include "cad/windows/cad_window_fixture.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "platform/surface/surface.h"
#include "render/titleblock.h"
#include "testing/test_images.h"
#include "ui/qt/picturebox.h"

namespace cadwindowtest {
namespace {

const std::string kTemplateFolder = std::string(DARVELLO_STARTER_DIR) + "/Files/Templates/";

// The pixels of the picture in the colour inside the box.
int PixelsOf(const QImage& image, const QRect& box, QRgb colour) {
    int n = 0;
    const QRect inside = box & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

TEST_F(CadWindowTest, TheTemplatesTitleBlockStandsClearOfTheGrid) {
    for (const char* name : {"default.ovd", "imperial.ovd", "metric.ovd"}) {
        SCOPED_TRACE(name);
        StartUpState();
        const std::filesystem::path copy = folder / name;
        std::filesystem::copy_file(kTemplateFolder + name, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        frmCAD* cad = OpenDesign(copy.string());
        ASSERT_EQ(CurrentFileName, copy.string());
        QAction* grid = cad->Item("mnuViewGrid");
        if (!grid->isChecked()) grid->trigger();
        ASSERT_TRUE(grid->isChecked());
        ASSERT_NE(DrawingSheets(1).TBVisible, 0) << "the templates show their title block";
        // The whole sheet in view.
        cad->Item("mnuViewZoomLevel", 4)->trigger();
        QApplication::processEvents();

        const DrawingSheet& sheet = DrawingSheets(1);
        TitleBlockArea block;
        ASSERT_TRUE(TitleBlockBox(sheet, sheet.TBPos, block));
        const Surface& plan = cad->PlotPicture->surface();
        const QRect box(QPoint(static_cast<int>(plan.WorldToPixelX(block.left)),
                               static_cast<int>(plan.WorldToPixelY(block.top))),
                        QPoint(static_cast<int>(plan.WorldToPixelX(block.right)),
                               static_cast<int>(plan.WorldToPixelY(block.bottom))));
        const QImage image =
            cad->PlotPicture->surface().Image().convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(image.rect().contains(box)) << "the title block is in view";
        ASSERT_GT(box.width(), 40);
        const QRgb gridColour =
            qRgb(static_cast<int>(GridColor & 0xFF), static_cast<int>((GridColor >> 8) & 0xFF),
                 static_cast<int>((GridColor >> 16) & 0xFF));
        // A band the size of the block beside it, still on the sheet, has its grid.
        const QRect beside =
            box.translated(sheet.TBPos == 0 || sheet.TBPos == 1 ? -box.width() : box.width(), 0);
        EXPECT_GT(PixelsOf(image, beside.adjusted(3, 3, -3, -3), gridColour), 20);
        EXPECT_EQ(PixelsOf(image, box.adjusted(3, 3, -3, -3), gridColour), 0);
        SaveTestImage(image, std::string("template_sheet_") + name);
    }
}

}  // namespace
}  // namespace cadwindowtest
