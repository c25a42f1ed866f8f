// The attribute panel in the drawing window's side panel: it follows the chosen tool and shows
// the rows' texts, colours, fonts and pictures.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableWidget>

#include "attributes/propertygrid.h"
#include "attributes/propertygrid_rows.h"
#include "cad/tools/pointertracking.h"
#include "cad/windows/cad_window_fixture.h"
#include "model/accessorykinds.h"
#include "model/fonts_check.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "testing/modal_dialogs.h"
#include "testing/test_images.h"

namespace cadwindowtest {
namespace {

// A fixture symbol: a body box with a lens circle.
SymbolDefinition FixtureSymbol() {
    // The bounds are set by hand and have to enclose both parts. The body runs from -12 to 6
    // across and the lens from 6 to 12, so together they fill MinX to MaxX exactly.
    SymbolDefinition symbol;
    symbol.Name = "Ellipsoidal";
    symbol.MinX = -12;
    symbol.MaxX = 12;
    symbol.MinY = -6;
    symbol.MaxY = 6;
    SymbolPrimitive& body = symbol.Lines(1);
    body.Flag = -1;
    body.Type = kSymbolRectangle;
    body.StartX = -12;
    body.StartY = -5;
    body.EndX = 6;
    body.EndY = 5;
    SymbolPrimitive& lens = symbol.Lines(2);
    lens.Flag = -1;
    lens.Type = kSymbolCircle;
    // A centre of 9 less the radius of 3 puts the circle's left edge at 6, where the body ends.
    // CenterY is not assigned here, so it keeps the value a new primitive has.
    lens.CenterX = 9;
    lens.Radius = 3;
    lens.Aspect = 1;
    return symbol;
}

// The font dialog answered with `choice`, for as long as this lives.
class ChosenFont : public FontServices {
  public:
    // choice_ is declared before previous_, so the answer is already stored when SetFontServices
    // makes this object the one that is asked.
    explicit ChosenFont(TextStyleChoice choice)
        : choice_(std::move(choice)), previous_(SetFontServices(this)) {}
    // Puts back the services found at construction, so objects of this class that overlap must end
    // in reverse order of their creation.
    ~ChosenFont() override { SetFontServices(previous_); }
    int32_t FontCount() const override { return 1; }
    std::string Fonts(int32_t) const override { return choice_.name; }
    std::string ChooseFontName(int32_t) override { return {}; }
    // Returning true stands for a dialog that was accepted. The style passed in is overwritten
    // whole, and both float arguments are ignored.
    bool ChooseTextStyle(TextStyleChoice& style, float, float) override {
        style = choice_;
        return true;
    }

  private:
    TextStyleChoice choice_;
    // Borrowed, not owned: it is kept only to be handed back by the destructor.
    FontServices* previous_;
};

// Fills the global tables and defaults that the panel's rows are read from. SetUp runs before a
// test calls ShowCad, so the window opens with these values in place, and the row texts the tests
// expect come from them.
class AttributePanelWindow : public CadWindowTest {
  protected:
    void SetUp() override {
        CadWindowTest::SetUp();
        InitAccessoryTable();
        AccessoryKinds(0).DisplayColor = 0x00000080;  // symbol parts of no accessory: dark red
        // UBound is asked only when the array exists. The table is grown only if it is too short,
        // and ReDimPreserve keeps the layers already in it.
        if (!Layers.IsCreated() || Layers.UBound() < 250) Layers.ReDimPreserve(250);
        Layers(1).Name = "Layout";
        DefaultLayerInst = 6;  // the instrument tool's layer
        Layers(6).Name = "Lighting";
        Layers(6).Color = 0x00000080;  // dark red
        DefaultLayerPipe = 3;          // the lighting-position tool's layer
        Layers(3).Name = "Rigging";
        SymbolLibrary.ReDim(0, 1);
        SymbolLibrary(1) = FixtureSymbol();
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).Model = "Source Four 36deg";
        // Both indices are 1, the library slot that the symbol was stored in just above.
        FixtureTypes(1).GraphIndex1 = 1;
        FixtureTypes(1).GraphIndex2 = 1;
        Gels.ReDim(0, 1);
        Gels(1).Alias = "R80";
        Gels(1).Red = 0;
        Gels(1).Green = 50;
        Gels(1).Blue = 200;
        // Matches the alias of Gels(1), so the instrument tool's GEL row is expected to have that
        // gel's colour, (0, 50, 200), as its background.
        CurrentGel = "R80";
        HangHeight = 18;
    }

    // A row without an item gives an empty string, so a missing cell shows up as a failed text
    // comparison and not as a null pointer crash.
    QString RowText(frmCAD* cad, int row) const {
        QTableWidgetItem* item = cad->PropertyGrid->item(row, 0);
        return item ? item->text() : QString();
    }

    // Pending events are run first so that layout and painting still in the queue are finished
    // before the side panel is grabbed.
    void SavePanel(frmCAD* cad, const std::string& name) {
        QApplication::processEvents();
        SaveTestImage(cad->StyleBar->grab().toImage(), name);
    }

    ScriptedUi ui;
};

// Goes from tool to tool in one window, so each row count also shows that the rows of the tool
// before were cleared: 13, 12, 9, 19, 0 and 13 again.
TEST_F(AttributePanelWindow, PanelFollowsTheChosenTool) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    QTableWidget* grid = cad->PropertyGrid;
    EXPECT_EQ(grid->columnCount(), 1);
    // The window opens with the Attributes edit tool: the current style.
    ASSERT_EQ(grid->rowCount(), 13);
    EXPECT_EQ(RowText(cad, 0), "Layer: Layout");
    EXPECT_EQ(RowText(cad, 12), "Color");

    cad->mnuDrawTool_Click(0);
    ASSERT_EQ(grid->rowCount(), 12);
    EXPECT_EQ(RowText(cad, 0), "Layer: Lighting");
    EXPECT_EQ(RowText(cad, 1), "Type: Source Four 36deg");
    EXPECT_EQ(RowText(cad, 2), "GEL: R80");
    EXPECT_EQ(RowText(cad, 3), "Trim Height: 18.0 ft");
    // Integer division: 1400 / 15 is 93. The Type row is made this tall for the symbol's picture,
    // which is 93 wide as well, while the GEL row keeps the ordinary height.
    EXPECT_EQ(grid->rowHeight(1), 1400 / 15);
    EXPECT_EQ(grid->rowHeight(2), grid->rowHeight(0));
    const QImage picture = grid->item(1, 0)->data(Qt::DecorationRole).value<QImage>();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 1400 / 15);
    // The symbol is drawn in its parts' accessory colour somewhere in the picture.
    bool drawn = false;
    // Both loops test drawn, so the scan ends at the first pixel of exactly this colour. It is the
    // accessory colour 0x00000080 from SetUp, whose low byte is the red part.
    for (int y = 0; y < picture.height() && !drawn; ++y)
        for (int x = 0; x < picture.width() && !drawn; ++x)
            drawn = picture.pixelColor(x, y) == QColor(0x80, 0, 0);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(grid->item(2, 0)->background().color(), QColor(0, 50, 200));
    EXPECT_EQ(grid->item(2, 0)->foreground().color(), QColor(Qt::white));
    SavePanel(cad, "cad_attribute_panel_instrument");

    // Set before the tool is chosen, because choosing the tool is what fills the rows from the
    // defaults.
    DefaultRulerBold = -1;
    cad->mnuDrawTool_Click(13);
    ASSERT_EQ(grid->rowCount(), 9);
    EXPECT_EQ(RowText(cad, 1), "Style Line");
    EXPECT_EQ(RowText(cad, 5), "Bold On");
    EXPECT_TRUE(grid->item(5, 0)->font().bold());
    EXPECT_FALSE(grid->item(6, 0)->font().italic());
    // Row 1 was the tall picture row under the instrument tool; its height must go back to normal
    // when the rows are refilled.
    EXPECT_EQ(grid->rowHeight(1), grid->rowHeight(0));
    SavePanel(cad, "cad_attribute_panel_ruler");

    cad->mnuStylePositions_Click(2);
    ASSERT_EQ(grid->rowCount(), 19);
    EXPECT_EQ(RowText(cad, 0), "Layer: Rigging");
    EXPECT_EQ(RowText(cad, 1), "Style: Truss");
    SavePanel(cad, "cad_attribute_panel_truss");
    // Rows below the panel's foot are reached by scrolling.
    EXPECT_GT(grid->verticalScrollBar()->maximum(), 0);

    // The legend tool shows its builder window first (closed here) and has no rows.
    WhenModalShows(QStringLiteral("frmLegendBuilder"), [](QWidget* w) { w->close(); });
    // The closing handler has to be in place before this click, since the modal builder opens
    // during the call.
    cad->mnuDrawTool_Click(15);
    EXPECT_EQ(grid->rowCount(), 0);

    cad->EditTool_Click(2);
    EXPECT_EQ(grid->rowCount(), 13);
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

// A style chosen from the Styles menu shows in the panel at once.
TEST_F(AttributePanelWindow, StyleMenusRefillThePanel) {
    frmCAD* cad = ShowCad();
    ASSERT_EQ(RowText(cad, 0), "Layer: Layout");
    cad->Item("mnuStyleLayers", 3)->trigger();
    EXPECT_EQ(CurrentLayer, 3);
    EXPECT_EQ(RowText(cad, 0), "Layer: Rigging");
    cad->Item("mnuStyleLayers", 6)->trigger();
    EXPECT_EQ(RowText(cad, 0), "Layer: Lighting");

    // The text tool's rows show the font the Font command chose.
    cad->mnuDrawTool_Click(kDrawText);
    {
        // Has to be alive while the Font command runs; the braces end it straight afterwards,
        // which restores the earlier font services.
        ChosenFont font(TextStyleChoice{"Arial", 14, true, false, false});
        cad->Item("mnuStyleFont")->trigger();
    }
    EXPECT_EQ(FONTTEXT, "Arial");
    // Looks only for the font name within the row, so the label around it can be reworded without
    // breaking the test.
    EXPECT_NE(RowText(cad, text_rows::Font).indexOf("Arial"), -1)
        << RowText(cad, text_rows::Font).toStdString();
    EXPECT_NE(RowText(cad, text_rows::FontSize).indexOf("14"), -1);

    // The ruler tool's style row follows the Ruler menu.
    cad->mnuDrawTool_Click(kDrawRuler);
    // Checked before the menu is used, so that finding "Cross" afterwards proves that the command
    // changed the row.
    EXPECT_EQ(RowText(cad, ruler_rows::Style).indexOf("Cross"), -1);
    cad->Item("mnuStyleRulers", 2)->trigger();
    EXPECT_NE(RowText(cad, ruler_rows::Style).indexOf("Cross"), -1);

    // A default changed while the panel is hidden shows when View > Default Attributes shows the
    // panel again.
    cad->Item("mnuViewPropertiesBar")->trigger();
    EXPECT_FALSE(cad->StyleBar->isVisible());
    // Assigned directly, with no menu command to refill the panel. The row last read "Cross", so
    // "T-Square" can appear only if showing the panel fills it again.
    DefaultRulerStyle = 1;
    cad->Item("mnuViewPropertiesBar")->trigger();
    EXPECT_TRUE(cad->StyleBar->isVisible());
    EXPECT_NE(RowText(cad, ruler_rows::Style).indexOf("T-Square"), -1);
}

TEST_F(AttributePanelWindow, ImageToolShowsThePictureInsideItsCell) {
    // 300 by 100 gives the ratio of 3 that is checked below, both on the fitted picture and on the
    // panel's own figure.
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(QColor(30, 140, 60));
    for (int x = 0; x < 300; ++x) wide.setPixelColor(x, 50, Qt::yellow);
    // The path must be set and the file written before the image tool is chosen, as the panel
    // loads its picture from there.
    CurrentImageFile = (folder / "backdrop.png").string();
    ASSERT_TRUE(wide.save(QString::fromStdString(CurrentImageFile)));

    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    cad->mnuDrawTool_Click(14);
    QTableWidget* grid = cad->PropertyGrid;
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(RowText(cad, 1), QString::fromStdString("File Name: " + CurrentImageFile));
    const QImage fitted = grid->item(2, 0)->data(Qt::DecorationRole).value<QImage>();
    ASSERT_FALSE(fitted.isNull());
    EXPECT_LE(fitted.width(), grid->viewport()->width());
    EXPECT_LE(fitted.height(), grid->rowHeight(2));
    // The tolerance allows for whole-pixel sizes: a fit of 200 by 67, for example, gives 2.985.
    // The ratio checked next is held to 1e-4, closer than such a rounded size could guarantee.
    EXPECT_NEAR(static_cast<double>(fitted.width()) / fitted.height(), 3.0, 0.1);
    EXPECT_NEAR(AttributePanelImageRatio(), 3.0f, 1e-4);
    SavePanel(cad, "cad_attribute_panel_image");
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

TEST_F(AttributePanelWindow, PointerTrackingWritesOneCellAndNothingBeyondTheGrid) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    QTableWidget* grid = cad->PropertyGrid;
    const int rows = grid->rowCount();
    // Rows 2 and 3 are both used below, so the grid needs at least four.
    ASSERT_GE(rows, 4);
    const auto& write = RegisteredPointerTrackingHooks().SetPropertyGridText;
    ASSERT_TRUE(write) << "the window registers the grid for pointer tracking";
    const QString row3 = RowText(cad, 3);
    write(2, 0, "Pan: 50%");
    EXPECT_EQ(RowText(cad, 2), "Pan: 50%");
    EXPECT_EQ(RowText(cad, 3), row3) << "only the cell written";
    // One write past the last row, one past the only column and one at a negative row. Each must
    // be dropped without an error and without enlarging the grid.
    write(rows + 3, 0, "beyond");
    write(0, 4, "beyond");
    write(-1, 0, "beyond");
    EXPECT_EQ(grid->rowCount(), rows);
    EXPECT_EQ(grid->columnCount(), 1);
    for (int r = 0; r < rows; ++r) EXPECT_NE(RowText(cad, r), "beyond") << r;
}

}  // namespace
}  // namespace cadwindowtest
