// The settings forms without their windows: conversions, renumbering, the
// stores of OK and their round trips.
#include <gtest/gtest.h>

#include <cmath>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "settings/attributedisplay.h"
#include "settings/drawingsettings.h"
#include "settings/layersettings.h"
#include "settings/pagesettings.h"
#include "settings/projectsettings.h"
#include "settings/titleblocksettings.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

class SettingsFormsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        InitPageSizes();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        CurrentDrawing = 1;
        DrawingCount = "2";
        for (int d = 1; d <= kDrawingCount; ++d) {
            DrawingSheet& sheet = DrawingSheets(d);
            sheet.PageSize = 0;
            sheet.PageScale = 0.25F;
            sheet.GridSpacing = 48;
            sheet.PageCenterX = 100.0F * static_cast<float>(d);
            sheet.PageCenterY = 50;
            ResetTitleBlock(sheet);
        }
    }
    void TearDown() override { ResetProgramState(); }
};

// --- drawing settings -------------------------------------------------------------

TEST_F(SettingsFormsTest, DrawingCellsInBothMeasuringSystems) {
    struct Case {
        int16_t measure;
        int16_t page;
        float scale;
        const char* area;
    };
    const Case cases[] = {
        {1, 0, 0.25F, "44 ft W x 34 ft H"},  // A at 1/4 in = 1 ft
        {2, 6, 0.12F, "30 m W x 21 m H"},    // A4 at 1 : 100
        {1, 3, 0.5F, "68 ft W x 44 ft H"},   // D at 1/2 in = 1 ft
    };
    for (const Case& c : cases) {
        MeasureSystem = c.measure;
        DrawingSheet sheet;
        sheet.PageSize = c.page;
        sheet.PageScale = c.scale;
        EXPECT_EQ(getApproxPlotSize(sheet), c.area) << c.page;
    }
    MeasureSystem = 1;
    EXPECT_EQ(getPageSizeLabel(0), "A (11 x 8.5 in.)");
    EXPECT_EQ(getPageSizeLabel(11), "Custom (8.5 x 11)");
    MeasureSystem = 2;
    EXPECT_EQ(getPageSizeLabel(11), "Custom (216 x 279)");
    EXPECT_EQ(ScaleListCount(), 9);

    // A factor that is not listed shows, and becomes, the fall-back entry.
    DrawingSheet odd;
    odd.PageScale = 0.3F;
    EXPECT_EQ(ScaleCellText(odd), "1 : 100");
    EXPECT_FLOAT_EQ(odd.PageScale, 0.12F);
    MeasureSystem = 1;
    odd.PageScale = 0.3F;
    EXPECT_EQ(ScaleCellText(odd), "1/4 in = 1 ft");
}

TEST_F(SettingsFormsTest, GridSpacingTextsReadAndShow) {
    struct Case {
        int16_t measure;
        const char* typed;
        float stored;
        const char* shown;
    };
    const Case cases[] = {
        {1, "4", 48.0F, "4' 0\""},
        {1, "2'6\"", 30.0F, "2' 6\""},
        {1, "6\"", 6.0F, "0' 6\""},
        {2, "1.2", 47.24F, "1.2 m"},
    };
    for (const Case& c : cases) {
        MeasureSystem = c.measure;
        const auto spacing = GridSpacingFromText(c.typed);
        ASSERT_TRUE(spacing.has_value()) << c.typed;
        EXPECT_NEAR(*spacing, c.stored, 0.01) << c.typed;
        EXPECT_EQ(GridSpacingCellText(*spacing), c.shown) << c.typed;
    }
    MeasureSystem = 2;
    EXPECT_EQ(GridSpacingCellText(48), "1.219 m");
    for (const char* bad : {"", "abc", "m"}) EXPECT_FALSE(GridSpacingFromText(bad)) << bad;
    MeasureSystem = 1;
    EXPECT_FALSE(GridSpacingFromText("feet"));
}

TEST_F(SettingsFormsTest, CountBoxTakesOneToTwenty) {
    const std::pair<const char*, int> cases[] = {{"1", 1},  {"12", 12}, {"20", 20},
                                                 {"25", 0}, {"0", 0},   {"-3", 0},
                                                 {"x", 0},  {"", 0},    {"99999", 0}};
    for (const auto& [text, n] : cases) {
        const auto count = DrawingCountOfBox(text);
        EXPECT_EQ(count.value_or(0), n) << text;
    }
}

TEST_F(SettingsFormsTest, DrawingOkWithoutEditsChangesNothing) {
    for (int16_t measure : {1, 2}) {
        MeasureSystem = measure;
        DrawingSheets(2).TBVisible = -1;
        DrawingSheets(1).ReproductionScale = "";
        const std::string countBefore = DrawingCount;
        DrawingSheetCopies before = CopyDrawingSheets();
        DrawingSheetCopies work = CopyDrawingSheets();
        const DrawingSettingsResult result = ApplyDrawingSettings(work, 2, 2);
        EXPECT_FALSE(result.changed) << measure;
        EXPECT_FALSE(result.pageChanged);
        EXPECT_EQ(DrawingCount, countBefore);
        for (int d = 1; d <= kDrawingCount; ++d)
            EXPECT_TRUE(DrawingSheets(d) == before[static_cast<size_t>(d)]) << "drawing " << d;
    }
}

TEST_F(SettingsFormsTest, RaisingTheCountGivesFreshViewsAndEditsOfShownRowsAreStored) {
    DrawingSheets(4).ZoomLevel = 7;
    DrawingSheets(12).ZoomScale = 3;
    DrawingSheetCopies work = CopyDrawingSheets();
    work[2].Name = "  Plan  ";
    work[2].PageSize = 3;
    work[3].ReproductionScale = ReproductionPlaceholder();
    work[9].Name = "hidden row";
    const DrawingSettingsResult result = ApplyDrawingSettings(work, 5, 5);
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(result.pageChanged);
    EXPECT_EQ(DrawingCount, "5");
    EXPECT_EQ(DrawingSheets(2).Name, "Plan");
    EXPECT_EQ(DrawingSheets(2).PageSize, 3);
    EXPECT_EQ(DrawingSheets(3).ReproductionScale, "");
    EXPECT_EQ(DrawingSheets(9).Name, "") << "rows not shown are not stored";
    for (int d : {3, 4, 12, 20}) {
        EXPECT_EQ(DrawingSheets(d).ZoomLevel, 2) << d;
        EXPECT_FLOAT_EQ(DrawingSheets(d).ZoomScale, 0.5F) << d;
        EXPECT_FLOAT_EQ(DrawingSheets(d).ZoomCenterX, DrawingSheets(d).PageCenterX) << d;
    }
}

TEST_F(SettingsFormsTest, ItemsOnDrawingsAboveTheCountAreCounted) {
    Instruments.ReDim(3);
    Instruments(1).Page = 1;
    Instruments(2).Page = 3;
    Instruments(3).Page = 4;
    Instruments(3).Flag = -1;  // deleted: not counted
    LineItems.ReDim(1);
    LineItems(1).Page = 5;
    EXPECT_EQ(ItemsOnDrawingsAbove(2), 2);
    EXPECT_EQ(ItemsOnDrawingsAbove(4), 1);
    EXPECT_EQ(ItemsOnDrawingsAbove(20), 0);
}

// --- page sizes -------------------------------------------------------------------

TEST_F(SettingsFormsTest, PageValuesInInchesAndMillimetres) {
    struct Case {
        int16_t measure;
        float inches;
        const char* shown;
        const char* typed;
        float stored;
    };
    const Case cases[] = {
        {1, 8.5F, "8.5 in", "8.5", 8.5F},
        {1, 0.3F, "0.3 in", "8,5", 8.0F},
        {2, 11.693F, "297 mm", "297", 297.0F / 25.4F},
        {2, 0.3F, "8 mm", "210", 210.0F / 25.4F},
    };
    for (const Case& c : cases) {
        MeasureSystem = c.measure;
        EXPECT_EQ(PageValueText(c.inches), c.shown);
        const auto value = PageValueFromText(c.typed);
        ASSERT_TRUE(value) << c.typed;
        EXPECT_FLOAT_EQ(*value, c.stored) << c.typed;
    }
    EXPECT_FALSE(PageValueFromText("x1"));
    EXPECT_FALSE(PageValueFromText(""));
}

TEST_F(SettingsFormsTest, PageOkStoresOnlyWhatChanged) {
    PageSizeCopies work = CopyPageSizes();
    EXPECT_FALSE(ApplyPageSettings(work));
    PageSizeField(work[11], 1) = 20;
    PageSizeField(work[11], 6) = 0.5F;
    work[11].Name = "Banner";
    EXPECT_TRUE(ApplyPageSettings(work));
    EXPECT_EQ(PageSizes(11).Name, "Banner");
    EXPECT_FLOAT_EQ(PageSizes(11).Width, 20);
    EXPECT_FLOAT_EQ(PageSizes(11).MarginRight, 0.5F);
    EXPECT_FLOAT_EQ(PageSizes(11).Height, 11) << "untouched field kept";
}

// --- title block --------------------------------------------------------------------

TEST_F(SettingsFormsTest, TitleBlockLengthsInInchesAndMillimetres) {
    struct Case {
        int16_t measure;
        float inches;
        const char* shown;
        const char* unit;
    };
    const Case cases[] = {{1, 1.15F, "1.15", "in."},
                          {1, 4.0F, "4", "in."},
                          {2, 4.0F, "101.6", "mm."},
                          {2, 1.15F, "29.21", "mm."}};
    for (const Case& c : cases) {
        MeasureSystem = c.measure;
        EXPECT_EQ(TitleBlockLengthText(c.inches), c.shown);
        EXPECT_EQ(TitleBlockUnitText(), c.unit);
    }
    MeasureSystem = 2;
    EXPECT_FLOAT_EQ(*TitleBlockLengthFromText("101.6"), 3.99999F);
    EXPECT_FALSE(TitleBlockLengthFromText("wide"));
}

TEST_F(SettingsFormsTest, TitleBlockOkWithoutEditsKeepsEveryDrawingInBothSystems) {
    DrawingSheets(2).TBWidth = 6;  // another drawing's own layout: OK copies the current one
    for (int16_t measure : {2, 1}) {
        MeasureSystem = measure;
        const std::vector<DrawingSheet> before = [] {
            std::vector<DrawingSheet> sheets;
            for (int d = 1; d <= kDrawingCount; ++d) sheets.push_back(DrawingSheets(d));
            return sheets;
        }();
        const TitleBlockForm form = LoadTitleBlockForm(DrawingSheets(1));
        ApplyTitleBlockForm(form, form);
        EXPECT_FLOAT_EQ(DrawingSheets(1).TBWidth, 4.0F) << "no millimetre round trip";
        EXPECT_FLOAT_EQ(DrawingSheets(1).TBHgtProduction, before[0].TBHgtProduction);
        EXPECT_FLOAT_EQ(DrawingSheets(2).TBWidth, 6.0F) << "nothing edited: no drawing changes";
        EXPECT_TRUE(DrawingSheets(1) == before[0]);
    }
}

TEST_F(SettingsFormsTest, TitleBlockOkCopiesTheLayoutAndKeepsEachFreePoint) {
    ScriptedUi ui;
    DrawingSheets(3).TBPosX = 77;
    TitleBlockForm loaded = LoadTitleBlockForm(DrawingSheets(1));
    TitleBlockForm form = loaded;
    form.texts[0] = "Hamlet";
    form.placement = 4;
    form.style = 1;
    form.lengths[0] = "5";     // width
    form.lengths[2] = "0.4";   // production row
    form.lengths[3] = "tall";  // venue row: no number, kept with a message
    form.fonts[2].Style = "Serif";
    form.fontSizes[2] = "14";
    ui.AnswerMessageBox(vbOK);
    EXPECT_TRUE(ApplyTitleBlockForm(form, loaded));
    EXPECT_EQ(ui.Prompts().at(0).text, "Venue: 'tall' is not a number. The value stays 0.25.");
    EXPECT_EQ(PRODUCTION, "Hamlet");
    // The free point (0, 0) starts at the page centre of the current drawing only.
    EXPECT_FLOAT_EQ(DrawingSheets(1).TBPosX, 100);
    EXPECT_FLOAT_EQ(DrawingSheets(1).TBPosY, 50);
    EXPECT_FLOAT_EQ(DrawingSheets(3).TBPosX, 77);
    for (int d : {1, 2, 20}) {
        const DrawingSheet& sheet = DrawingSheets(d);
        EXPECT_EQ(sheet.TBPos, 4) << d;
        EXPECT_EQ(sheet.TBStyle, 1) << d;
        EXPECT_FLOAT_EQ(sheet.TBWidth, 5) << d;
        EXPECT_FLOAT_EQ(sheet.TBHgtProduction, 0.4F) << d;
        EXPECT_FLOAT_EQ(sheet.TBHgtVenue, 0.25F) << d;
        EXPECT_EQ(sheet.TBFontUserFields.Style, "Serif") << d;
        EXPECT_TRUE(sheet.TBFontDrawingName == sheet.TBFontUserFields) << d;
        EXPECT_FLOAT_EQ(sheet.TBFontDrawingName.Size, 14) << d;
    }
}

TEST_F(SettingsFormsTest, TitleBlockPreviewShowsTheBlockAlone) {
    DrawingSheet sheet = DrawingSheets(1);
    sheet.TBWidth = 0;  // previews as 4 by 1.75
    sheet.TBHeight = 0;
    sheet.TBPosX = 10;
    sheet.TBPosY = 20;
    // 4 in at 1/4 in = 1 ft is 192 world inches wide, 1.75 in 84 high: in a box twice as wide
    // as high the width decides, in one four times as wide the height.
    const struct {
        int boxWidth, boxHeight;
        double width, height;
    } boxes[] = {{200, 100, 192 * 1.05, 192 * 1.05 / 2}, {400, 100, 84 * 1.05 * 4, 84 * 1.05}};
    for (const auto& box : boxes) {
        DrawingSheet copy = sheet;
        const PreviewWindow window = TitleBlockPreviewWindow(copy, box.boxWidth, box.boxHeight);
        EXPECT_NEAR(window.width, box.width, 0.01) << box.boxWidth;
        EXPECT_NEAR(window.height, box.height, 0.01) << box.boxWidth;
        EXPECT_NEAR(window.left + window.width / 2, 10 + 96, 0.01) << box.boxWidth;
        EXPECT_NEAR(window.top + window.height / 2, 20 + 42, 0.01) << box.boxWidth;
    }
}

// --- layers and label display ------------------------------------------------------

TEST_F(SettingsFormsTest, LayerRowsLoadToggleAndStore) {
    Layers(1).Color = 0;
    Layers(1).Display = -1;
    Layers(2).Display = 0;
    std::vector<LayerRow> rows = LoadLayerRows();
    ASSERT_EQ(rows.size(), 250u);
    EXPECT_EQ(rows[0].color, 1u) << "black shows as 1";
    EXPECT_FALSE(ApplyLayerRows(rows)) << "OK without edits";
    EXPECT_EQ(Layers(1).Color, 0u);

    // A drag from a hidden row sets the range shown.
    ToggleLayerRows(rows, 3, 1, 4);
    for (int r = 1; r <= 4; ++r) EXPECT_TRUE(rows[static_cast<size_t>(r)].display) << r;
    ToggleLayerRows(rows, 4, 0, 0);
    rows[5].name = "Booms";
    rows[6].color = 0x00FF00;
    EXPECT_TRUE(ApplyLayerRows(rows));
    EXPECT_EQ(Layers(2).Display, -1);
    EXPECT_EQ(Layers(1).Freeze, -1);
    EXPECT_EQ(Layers(6).Name, "Booms");
    EXPECT_EQ(Layers(7).Color, 0x00FF00u);
}

TEST_F(SettingsFormsTest, SymbolLayersWithoutADrawing) {
    CurrentDrawing = 0;
    SymbolLayers(3).Name = "Lens";
    std::vector<LayerRow> rows = LoadLayerRows();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].number, 0);
    rows[3].name = "renamed";
    rows[3].display = !rows[3].display;
    EXPECT_TRUE(ApplyLayerRows(rows));
    EXPECT_EQ(SymbolLayers(3).Name, "Lens") << "symbol layer names are not written";
}

TEST_F(SettingsFormsTest, LabelSwitchesKeepTheirStoredValueUntilChanged) {
    DisplayPreferencesRecord& prefs = DisplayPreferences(1);
    prefs.ShowInstNums = -1;
    prefs.ShowWattage = -1;
    prefs.ShowScrollerCh = 0;
    DispInstAttWithLayerColor = 0;
    AttributeDisplayForm form = LoadAttributeDisplayForm();
    EXPECT_TRUE(form.on[0]);
    ApplyAttributeDisplayForm(form);
    EXPECT_EQ(prefs.ShowInstNums, -1);
    form.on[6] = false;
    form.on[10] = true;
    form.colors[3] = 0x123456;
    form.layerColor = true;
    ApplyAttributeDisplayForm(form);
    EXPECT_EQ(prefs.ShowWattage, 0);
    EXPECT_EQ(prefs.ShowScrollerCh, 1);
    EXPECT_EQ(prefs.InstDimmerNumColor, 0x123456u);
    EXPECT_EQ(DispInstAttWithLayerColor, 1);
    EXPECT_STREQ(AttributeMenuItemName(10), "M_ShowScrollerCh");
}

}  // namespace
