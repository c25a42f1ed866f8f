// The tree of the graphic symbol viewer and what its node keys select.
#include "render/symbolviewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/symbolcategory.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"

namespace {

struct Entry {
    const char* manuf;
    const char* lib;
    const char* name;
};

// Entry i becomes library record i, which fixes the number the symbol's node key must carry.
void FillLibrary(const std::vector<Entry>& entries) {
    // The upper bound is inclusive, so five entries give records 0 to 4.
    SymbolLibrary.ReDim(0, static_cast<int32_t>(entries.size()) - 1);
    for (size_t i = 0; i < entries.size(); ++i) {
        SymbolDefinition& s = SymbolLibrary(static_cast<int32_t>(i));
        s.Manuf = entries[i].manuf;
        s.Lib = entries[i].lib;
        s.Name = entries[i].name;
    }
}

// Joins a node's four fields into one string, so a mismatch prints readably. A top node has an
// empty parent key, hence the expected lines that begin with " > ".
std::string Describe(const ViewerNode& n) {
    return n.parentKey + " > " + n.key + " [" + n.text + "] " + n.image;
}

class SymbolViewerTreeTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(SymbolViewerTreeTest, GroupsByManufacturerAndLibraryInLibraryOrder) {
    FillLibrary({
        {"", "", " Blank "},
        {"Altman", "Ellipsoidal", "Shakespeare"},
        {"altman", "Ellipsoidal", "Leko"},
        {" Rigging", "Truss", "Box Truss"},
        {"ALTMAN", "ELLIPSOIDAL", "Again"},  // a key that comes again later
    });
    // All manufacturers come first, then all libraries, then the symbols in record order. Keys are
    // trimmed and upper-cased and a blank name becomes GENERIC; a library's key is its
    // manufacturer's key plus its own name, and a symbol's key is its record number plus one, then
    // "I", so record 0 is "1I".
    const std::vector<std::string> expected{
        " > GENERIC [GENERIC] GENERIC",
        " > ALTMAN [ALTMAN] GENERIC",
        " > RIGGING [ RIGGING] RIGGING",
        "GENERIC > GENERICGENERIC [GENERIC] GENERIC",
        "ALTMAN > ALTMANELLIPSOIDAL [ELLIPSOIDAL] GENERIC",
        "RIGGING > RIGGINGTRUSS [TRUSS] RIGGING",
        "GENERICGENERIC > 1I [Blank] GENERIC",
        "ALTMANELLIPSOIDAL > 2I [Shakespeare] GENERIC",
        "ALTMANELLIPSOIDAL > 3I [Leko] GENERIC",
        "RIGGINGTRUSS > 4I [Box Truss] RIGGING",
        "ALTMANELLIPSOIDAL > 5I [Again] GENERIC",
    };
    std::vector<std::string> got;
    for (const ViewerNode& n : BuildViewerTree()) got.push_back(Describe(n));
    EXPECT_EQ(got, expected);
    // Filling the tree leaves the library's texts as they were.
    EXPECT_EQ(SymbolLibrary(0).Manuf, "");
    // Upper-casing happens in the keys and labels alone.
    EXPECT_EQ(SymbolLibrary(2).Manuf, "altman");
    EXPECT_EQ(SymbolLibrary(3).Manuf, " Rigging");
}

TEST_F(SymbolViewerTreeTest, KeysSelectSymbolsOnly) {
    // This test fills no library: the number is read from the key itself, "12I" giving 12 - 1 =
    // 11. "0I" names no record, so it gives -1 like the group keys.
    const struct {
        const char* key;
        int32_t symbol;
    } cases[] = {{"1I", 0},  {"3I", 2}, {"12I", 11}, {"GENERIC", -1}, {"GENERICGENERIC", -1},
                 {"0I", -1}, {"", -1}};
    for (const auto& c : cases) EXPECT_EQ(ViewerNodeSymbol(c.key), c.symbol) << c.key;
}

TEST_F(SymbolViewerTreeTest, CategoryPictures) {
    const struct {
        const char* category;
        const char* image;
    } cases[] = {
        {"Moving Fixtures", "PAR"},
        {"rigging", "RIGGING"},
        {"Dolly", "GRIP"},
        {"Mounting Hardware", "MOUNT"},
        {"Distribution", "ELECTBOX"},
        {"sound", "AUDIO"},
        {"Industrial", "INDUSTRY"},
        {"EFX", "EFFECT"},
        {"Set", "SYMBOL"},
        {"Altman", "GENERIC"},
        {"Architectural", "ARCHITECTURAL"},
        {"", "GENERIC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSymbolCategoryImage(c.category), c.image) << c.category;
    // Categories without a picture of their own in the viewer's list show the special one.
    EXPECT_EQ(ViewerImageFor("Architectural"), "SPECIAL");
    // The category's own picture is EFFECT, as the table above shows, but the viewer's list has
    // none by that name; SYMBOL below is in the list and passes through.
    EXPECT_EQ(ViewerImageFor("EFX"), "SPECIAL");
    EXPECT_EQ(ViewerImageFor("Set"), "SYMBOL");
}

}  // namespace
