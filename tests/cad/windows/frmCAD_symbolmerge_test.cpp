// File > Merge Graphic Symbol Library: the user's own symbol file is opened in the merge window,
// and its symbols are added to the design's library through the window's tree and button.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>
#include <string>

#include "model/plot_tables.h"
#include "model/stats_statistics.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "storage/symbolfile.h"
#include "testing/modal_dialogs.h"
#include "testing/plot_clicks.h"
#include "testing/record_diff.h"
#include "testing/test_images.h"
#include "ui/libraries/frmMergeGraphicLib.h"
#include "ui/qt/picturebox.h"

namespace {

using plotclicks::PlotClicksTest;

SymbolDefinition Boxed(const std::string& name, const std::string& manuf, const std::string& lib) {
    SymbolDefinition s;
    s.Name = name;
    s.Manuf = manuf;
    s.Lib = lib;
    s.MinX = -10;
    s.MinY = -10;
    s.MaxX = 10;
    s.MaxY = 10;
    SymbolPrimitive& p = s.Lines(1);
    p.Flag = -1;
    p.Type = kSymbolRectangle;
    p.StartX = -10;
    p.StartY = -10;
    p.EndX = 10;
    p.EndY = 10;
    p.Thickness = 1;
    return s;
}

// The user's own symbol file in the symbol folder: the default symbol and two risers.
void WriteUserSymbols(const std::filesystem::path& folder) {
    SymbolLibraryDirectory = folder.string();
    VbArray<SymbolDefinition> mine;
    mine.ReDim(0, 2);
    mine(0) = Boxed("Default", "", "");
    mine(1) = Boxed("Riser 4x8", "SET", "DECKS");
    mine(2) = Boxed("Riser 4x4", "SET", "DECKS");
    ASSERT_EQ(SaveSymbolFile((folder / "mySymbols.gph").string(), mine, 0), 0);
}

TEST_F(PlotClicksTest, UserSymbolsAreMergedIntoTheLibrary) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    WriteUserSymbols(folder);
    const int32_t before = SymbolLibrary.UBound();

    bool seen = false;
    WhenModalShows<frmMergeGraphicLib>(
        QStringLiteral("frmMergeGraphicLib"), [&](frmMergeGraphicLib& w) {
            seen = true;
            EXPECT_FALSE(w.M_FileOpen->isVisible()) << "the user's own file needs no File menu";
            QTreeWidget* tree = w.symTreeView[1];
            ASSERT_GT(tree->topLevelItemCount(), 0);
            EXPECT_EQ(tree->topLevelItem(0)->text(0), "MySymbols");
            // A symbol node shows the symbol and its names.
            QTreeWidgetItem* symbol = nullptr;
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->text(0) == "Riser 4x4") symbol = *it;
            ASSERT_NE(symbol, nullptr);
            w.NodeClick(1, symbol);
            EXPECT_EQ(w.AL->text(), "Riser 4x4");
            SaveTestImage(w.grab().toImage(), "frmMergeGraphicLib");
            // The root adds everything.
            w.NodeClick(1, tree->topLevelItem(0));
            EXPECT_EQ(w.Add2List->text(), "Add All Symbols to the Library");
            ScriptedUi ui;
            ui.AnswerMessageBox(vbYes);  // as system symbols
            ui.AnswerMessageBox(vbYes);  // copy all
            ui.AnswerMessageBox(vbOK);
            w.Add2List->click();
            w.M_Exit->trigger();
        });
    cad->Item("mnuFileGraphicMerge", 1)->trigger();
    ASSERT_TRUE(seen);
    ASSERT_EQ(SymbolLibrary.UBound(), before + 2);
    EXPECT_EQ(SymbolLibrary(before + 1).Name, "Riser 4x8");
    EXPECT_EQ(SymbolLibrary(before + 2).Class, 0);
}

// On a design with room for one drawing entity more, adding all of the user's symbols (two new
// ones) is refused with the count, and the library stays whole; no message says they were added.
TEST_F(PlotClicksTest, UserSymbolsBeyondTheEntityLimitAreNotMerged) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    WriteUserSymbols(folder);
    LineItems.ReDimPreserve(LineItems.UBound() + kDrawingEntityLimit - 1 - CountDrawingEntities());
    const VbArray<SymbolDefinition> before = SymbolLibrary;
    std::string refusal;
    WhenModalShows<frmMergeGraphicLib>(QStringLiteral("frmMergeGraphicLib"),
                                       [&](frmMergeGraphicLib& w) {
                                           w.NodeClick(1, w.symTreeView[1]->topLevelItem(0));
                                           ScriptedUi ui;
                                           ui.AnswerMessageBox(vbYes);  // as system symbols
                                           ui.AnswerMessageBox(vbYes);  // copy all
                                           ui.AnswerMessageBox(vbOK);   // refused
                                           w.Add2List->click();
                                           ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
                                           refusal = ui.Prompts()[2].text;
                                           w.M_Exit->trigger();
                                       });
    cad->Item("mnuFileGraphicMerge", 1)->trigger();
    EXPECT_EQ(refusal.rfind("The symbols of MySymbols would add 2 drawing entities (2 symbols), "
                            "and only 1 fit",
                            0),
              0u)
        << refusal;
    EXPECT_RECORDS_EQ(SymbolLibrary.Items(), before.Items(), kSymbolDefinitionKeys);
}

}  // namespace
