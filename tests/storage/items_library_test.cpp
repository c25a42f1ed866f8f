// The design's own equipment library and the graphic symbols saved with it.
#include <gtest/gtest.h>

#include <map>

#include "items_testing.h"
#include "model/fonts_check.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "plotfile_testing.h"
#include "storage/designcommands.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"

namespace itemstest {

namespace {

SymbolDefinition NamedSymbol(const std::string& name, const std::string& notes) {
    SymbolDefinition s = MakeDefaultSymbol();
    s.Name = name;
    s.Notes = notes;
    return s;
}

class ItemsLibraryTest : public ItemsTest {
  protected:
    void SetUp() override {
        ItemsTest::SetUp();
        LoadSystemFontList();
    }

    // A library of three symbols: a placed piano, a chair that only a fixture
    // type names, and a table nothing uses.
    static void MakeDesign() {
        SymbolLibrary.ReDim(0, 3);
        SymbolLibrary(0) = MakeDefaultSymbol();
        SymbolLibrary(1) = NamedSymbol("Piano", "from the design");
        SymbolLibrary(2) = NamedSymbol("Chair", "from the design");
        SymbolLibrary(3) = NamedSymbol("Table", "from the design");
        const int32_t f = AddPlotRecord(FixtureTypes);
        FixtureTypes(f).Model = "Source Four 26";
        FixtureTypes(f).Manuf = "ETC";
        FixtureTypes(f).Graphic = "Chair";
        FixtureTypes(f).GraphIndex1 = 2;
        const int32_t p = AddPlotRecord(SymbolPlacements);
        SymbolPlacements(p).Page = 1;
        SymbolPlacements(p).Type = 1;
        SymbolPlacements(p).TypeName = "Piano";
        SymbolPlacements(p).Scale = 1.0f;
    }

    static void Save(const std::string& path, int16_t option) {
        ScriptedUi ui;
        ASSERT_EQ(OpenPlotFile(path, 1, option), 0) << ui.PromptLog();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    // Opens the design; returns the prompts shown (each answered OK).
    static std::vector<std::string> Open(const std::string& path, int expectedPrompts) {
        ScriptedUi ui;
        for (int i = 0; i < expectedPrompts; ++i) ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(OpenPlotFile(path, 0, 0), 0) << ui.PromptLog();
        std::vector<std::string> texts;
        for (const RecordedPrompt& p : ui.Prompts()) texts.push_back(p.text);
        return texts;
    }
    // The names of the symbols a saved file carries, in order.
    static std::vector<std::string> Carried(const DesignFile& file) {
        std::vector<std::string> names;
        for (const std::string& s : file.Numbered("GRAPHIC"))
            names.push_back(file.Value(s, "Name").substr(2));
        return names;
    }
    static std::string NoSymbolsMessage(const std::string& path) {
        return "This file: " + path + NewLineText + " does not have Graphic Symbols in it." +
               NewLineText +
               "The display may not be correct such as displaying square boxes in place of "
               "instrument symbols. Try selecting the main menu command 'File | Merge Legacy "
               "Graphic Symbol Library File' to try to correct this issue.";
    }
};

// Option 1 carries the symbols the plot's items use, option 2 also those of
// the inventories; option 0 none, with a count of 0.
TEST_F(ItemsLibraryTest, TheSaveOptionChoosesTheSymbolsCarried) {
    struct Case {
        int16_t option;
        std::vector<std::string> carried;
        const char* count;
    };
    const Case cases[] = {{0, {}, "i:0"},
                          {1, {"Default", "Piano"}, "i:2"},
                          {2, {"Default", "Piano", "Chair"}, "i:3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        ResetProgramState();
        LoadSystemFontList();
        MakeDesign();
        DesignFile file;
        Save(file.path(), c.option);
        EXPECT_EQ(file.Value("GRAPHICSYMBOLS", "NumberSymbols"), c.count);
        EXPECT_EQ(Carried(file), c.carried);
        // The inventories travel whatever the option.
        EXPECT_EQ(file.Value("FIXTURETYPE1", "Model"), "t:Source Four 26");
    }
}

// A design saved with option 0 says on every open that it carries no
// symbols; one whose items use no symbol says so only when no symbol
// library has been opened in this run.
TEST_F(ItemsLibraryTest, WhenOpeningSaysTheDesignCarriesNoSymbols) {
    struct Case {
        int16_t option;
        int16_t libraryLoaded;
        bool told;
    };
    for (const Case& c :
         {Case{0, 0, true}, Case{0, -1, true}, Case{2, 0, true}, Case{2, -1, false}}) {
        SCOPED_TRACE(std::to_string(c.option) + " " + std::to_string(c.libraryLoaded));
        ResetProgramState();
        LoadSystemFontList();
        DesignFile file;
        Save(file.path(), c.option);  // nothing in the design uses a symbol
        EXPECT_EQ(file.Has("GRAPHICSYMBOLS", "NumberSymbols"), c.option == 0);
        SymbolLibraryLoaded = c.libraryLoaded;
        const std::vector<std::string> prompts = Open(file.path(), c.told ? 1 : 0);
        if (c.told) {
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_EQ(prompts[0], NoSymbolsMessage(file.path()));
        } else {
            EXPECT_TRUE(prompts.empty());
        }
    }
}

// Opening merges the carried symbols into the loaded library by name: a
// carried symbol replaces the loaded one of that name, the others stay.
// The design's inventories replace those open before.
TEST_F(ItemsLibraryTest, CarriedSymbolsReplaceLoadedOnesOfTheSameName) {
    MakeDesign();
    DesignFile file;
    Save(file.path(), 1);

    ResetProgramState();
    LoadSystemFontList();
    SymbolLibraryLoaded = -1;
    SymbolLibrary.ReDim(0, 2);
    SymbolLibrary(0) = MakeDefaultSymbol();
    SymbolLibrary(1) = NamedSymbol("Stool", "loaded");
    SymbolLibrary(2) = NamedSymbol("Piano", "loaded");
    const int32_t f = AddPlotRecord(FixtureTypes);
    FixtureTypes(f).Model = "open before";
    Open(file.path(), 0);

    std::map<std::string, std::string> notes;
    for (int32_t i = 0; i <= SymbolLibrary.UBound(); ++i)
        notes[SymbolLibrary(i).Name] = SymbolLibrary(i).Notes;
    EXPECT_EQ(notes["Piano"], "from the design");
    EXPECT_EQ(notes["Stool"], "loaded");
    EXPECT_EQ(notes.count("Table"), 0u);
    ASSERT_EQ(FixtureTypes.UBound(), 1);
    EXPECT_EQ(FixtureTypes(1).Model, "Source Four 26");
}

// A design file whose fixture type lost its "Flag" line (damage) reads that type as in use, which
// the damage message says. File > Save As then writes the type as live, and so must carry its
// symbol too: opened again in a program that has no symbol of that name, the instrument is
// drawn with it, not as a square box.
TEST_F(ItemsLibraryTest, AFixtureTypeReadAsUnusedThatAnInstrumentUsesIsSavedWithItsSymbol) {
    MakeDesign();
    const int32_t unit = AddPlotRecord(Instruments);
    Instruments(unit).Page = 1;
    Instruments(unit).Type = 1;
    DesignFile saved, damaged, again;
    Save(saved.path(), 2);
    std::string bytes = plotfile_test::ReadBytes(saved.path());
    const size_t type = bytes.find("[FIXTURETYPE1]\nFlag=i:0\n");
    ASSERT_NE(type, std::string::npos);
    bytes.replace(type, std::string("[FIXTURETYPE1]\nFlag=i:0\n").size(),
                  "[FIXTURETYPE1]\nFlag=i:99999999999\n");
    plotfile_test::WriteBytes(damaged.path(), bytes);

    ResetProgramState();
    LoadSystemFontList();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);  // the damage
        ASSERT_TRUE(LoadDesignFile(damaged.path(), DesignNaming::FromFile)) << ui.PromptLog();
        ASSERT_FALSE(ui.Prompts().empty());
        EXPECT_NE(ui.Prompts()[0].text.find("The library's row FIXTURETYPE1 lacks its \"Flag\" "
                                            "line; the row was read as in use."),
                  std::string::npos)
            << ui.PromptLog();
        EXPECT_EQ(FixtureTypes(1).Flag, 0);
        ASSERT_TRUE(SaveDesignAs(again.path(), false)) << ui.PromptLog();
    }
    EXPECT_EQ(again.Value("FIXTURETYPE1", "Flag"), "i:0");
    EXPECT_EQ(Carried(again), (std::vector<std::string>{"Default", "Piano", "Chair"}));

    ResetProgramState();
    LoadSystemFontList();
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(again.path(), DesignNaming::FromFile)) << ui.PromptLog();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    ASSERT_EQ(FixtureTypes(1).Flag, 0);
    ASSERT_GT(FixtureTypes(1).GraphIndex1, 0) << "the type's symbol is in the library";
    EXPECT_EQ(SymbolLibrary(FixtureTypes(1).GraphIndex1).Name, "Chair");
    EXPECT_EQ(SymbolLibrary(FixtureTypes(1).GraphIndex1).Notes, "from the design");
}

}  // namespace

}  // namespace itemstest
