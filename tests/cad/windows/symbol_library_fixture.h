#pragma once
// The drawing window with a symbol library file of its own in the test's temp folder: the file
// written from the library, read back, and the symbol editor entered and left.
#include <initializer_list>
#include <string>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"

namespace cadwindowtest {

class SymbolLibraryWindowTest : public CadWindowTest {
  protected:
    // A library of empty symbols with these names, each numbered by its index.
    static void NameLibrary(std::initializer_list<const char*> names) {
        SymbolLibrary.ReDim(0, static_cast<int32_t>(names.size()) - 1);
        int32_t i = 0;
        for (const char* name : names) {
            SymbolLibrary(i) = SymbolDefinition{};
            SymbolLibrary(i).Name = name;
            SymbolLibrary(i).Number = i;
            ++i;
        }
    }

    // Writes SymbolLibrary as the library file in use.
    void WriteLibraryFile() {
        libraryPath = (folder / "symbols.gph").string();
        ASSERT_EQ(SaveSymbolFile(libraryPath, SymbolLibrary, 0), 0);
        SymbolLibraryFile = libraryPath;
    }

    // The names of the symbols in the library file, in its order.
    std::vector<std::string> FileNames() const {
        VbArray<SymbolDefinition> file;
        EXPECT_EQ(ReadSymbolFileToArray(0, 0, libraryPath, file), 0);
        std::vector<std::string> names;
        for (const SymbolDefinition& s : file) names.push_back(s.Name);
        return names;
    }

    // Enters the symbol editor, or leaves it.
    static void Toggle(frmCAD* cad) {
        cad->Item("mnuLibraryGraphicEditor")->trigger();
        QApplication::processEvents();
    }

    static int32_t LiveWorkspaceLines() {
        int32_t n = 0;
        for (int32_t i = 1; LineItems.IsCreated() && i <= LineItems.UBound(); ++i)
            if (LineItems(i).Page == 0 && LineItems(i).Flag == 0) ++n;
        return n;
    }

    // A line item on layer 1 of drawing `page` (0: the symbol editor's workspace) in `group`,
    // from (x1, y1) to (x2, y2), appended under the next number.
    static int32_t AddLine(int16_t page, int32_t group, float x1, float y1, float x2, float y2) {
        const int32_t i = LineItems.IsCreated() ? LineItems.UBound() + 1 : 1;
        LineItems.ReDimPreserve(i);
        LineItem& line = LineItems(i);
        line = LineItem{};
        line.Number = i;
        line.Type = kShapeLine;
        line.Page = page;
        line.Group = group;
        line.Layer = 1;
        line.X1 = x1, line.Y1 = y1, line.X2 = x2, line.Y2 = y2;
        return i;
    }

    std::string libraryPath;
};

}  // namespace cadwindowtest
