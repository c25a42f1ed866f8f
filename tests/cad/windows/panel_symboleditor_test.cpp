// The attribute panel while the graphic symbol editor is open: its seven rows, clicked in the
// drawing window, edit the symbol lines' colour, component layer and simplified view, and with
// the Select tool offer the new setting to the selected symbol lines.
// The fixture first: it brings the program's headers in before Qt's.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>

#include "attributes/propertygrid_rows.h"
#include "cad/picking/pickstate.h"
#include "cad/windows/symbol_library_fixture.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "testing/plot_clicks.h"
#include "testing/test_images.h"
#include "ui/attributes/rigcolourdialog.h"

namespace cadwindowtest {
namespace {

constexpr int32_t kGroup = 4;

class PanelSymbolEditorTest : public SymbolLibraryWindowTest {
  protected:
    frmCAD* OpenEditor() {
        frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
        if (cad == nullptr) return nullptr;
        NameLibrary({"Default", "Alpha"});
        WriteLibraryFile();
        InitAccessoryTable();  // as the main frame loads it
        Toggle(cad);
        return cad;
    }
    static int32_t AddSymbolLine(int32_t group, float y) {
        return AddLine(0, group, -12, y, 12, y);
    }
    QString RowText(frmCAD* cad, int row) const { return cad->PropertyGrid->item(row, 0)->text(); }
};

TEST_F(PanelSymbolEditorTest, RowsEditTheSymbolLinesSettingsAndOfferThemToTheGroup) {
    frmCAD* cad = OpenEditor();
    ASSERT_NE(cad, nullptr);
    ASSERT_EQ(CurrentDrawing, 0);
    const int32_t first = AddSymbolLine(kGroup, -6);
    const int32_t second = AddSymbolLine(kGroup, 6);
    const int32_t loose = AddSymbolLine(0, 0);
    cad->EditTool_Click(9);
    SelectedGroup = kGroup;
    ASSERT_EQ(cad->PropertyGrid->rowCount(), symbol_style_rows::Count);
    const std::string purpose = AccessoryKinds(NewSymbolLinePurpose).Name;
    ASSERT_FALSE(purpose.empty());
    EXPECT_NE(RowText(cad, symbol_style_rows::Purpose).indexOf(QString::fromStdString(purpose)),
              -1);

    // Simplified: turned on, and given to the group's lines on Yes.
    SimplifiedViewMode = 0;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        plotclicks::ClickPanelRow(*cad, symbol_style_rows::Simplified);
        ASSERT_EQ(ui.Prompts().size(), 1U);
        EXPECT_EQ(ui.Prompts()[0].text, "Do you want to change the selected Line item(s)?");
    }
    EXPECT_EQ(SimplifiedViewMode, 1);
    EXPECT_EQ(LineItems(first).Simplified, 1);
    EXPECT_EQ(LineItems(second).Simplified, 1);
    EXPECT_EQ(LineItems(loose).Simplified, 0);

    // Symbol layer: chosen from the pop-up at the row, then given to the group on Yes.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QStringLiteral("mnuStyleLayerSymbol"));
        for (QAction* action : menu->actions())
            if (action->property("index").toInt() == 2) action->trigger();
        menu->close();
    });
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        plotclicks::ClickPanelRow(*cad, symbol_style_rows::SymbolLayer);
    }
    EXPECT_EQ(CurrentSymbolLayer, 2);
    EXPECT_EQ(LineItems(first).Layer, 2);
    EXPECT_EQ(LineItems(loose).Layer, 1);
    EXPECT_NE(RowText(cad, symbol_style_rows::SymbolLayer)
                  .indexOf(QString::fromStdString(SymbolLayers(2).Name)),
              -1);

    // Colour: the colour of the lines' purpose, shared by every symbol line of that purpose; no
    // question.
    const auto previous = SetSwatchColourChooser([](uint32_t& colour) {
        colour = 0x00A000;
        return true;
    });
    {
        ScriptedUi ui;
        plotclicks::ClickPanelRow(*cad, symbol_style_rows::Colour);
        EXPECT_TRUE(ui.Prompts().empty());
    }
    SetSwatchColourChooser(previous);
    EXPECT_EQ(AccessoryKinds(NewSymbolLinePurpose).DisplayColor, 0x00A000U);

    // The line tool in the editor shows the same rows; its simplified switch asks nothing.
    cad->mnuDrawTool_Click(kDrawLine);
    ASSERT_EQ(cad->PropertyGrid->rowCount(), symbol_style_rows::Count);
    {
        ScriptedUi ui;
        plotclicks::ClickPanelRow(*cad, symbol_style_rows::Simplified);
        EXPECT_TRUE(ui.Prompts().empty());
    }
    EXPECT_EQ(SimplifiedViewMode, 0);
    EXPECT_EQ(LineItems(first).Simplified, 1);
    QApplication::processEvents();
    SaveTestImage(cad->StyleBar->grab().toImage(), "cad_panel_symbol_editor_rows");
}

}  // namespace
}  // namespace cadwindowtest
