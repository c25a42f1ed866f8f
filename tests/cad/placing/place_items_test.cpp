// Placing graphic symbols, distros and cables: the records they get, the accessory switches of
// a placed symbol, the label of a cable, and the refusal of a cable's 51st point.
#include "cad/placing/place_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/placing_testing.h"
#include "cad/redraw_recording.h"
#include "model/library_equipment.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "render/redrawhooks.h"
#include "testing/scripted_ui.h"

namespace {

using PlaceItemsTest = placetest::EditorRedrawsTest;

// Fills the symbol's slots from 1 upward and marks them used with a Flag of -1. Slots past the end
// of `attrs` are not touched, so callers reusing a symbol must clear its Lines first.
void SetParts(SymbolDefinition& symbol, const std::vector<int16_t>& attrs) {
    for (size_t k = 0; k < attrs.size(); ++k) {
        symbol.Lines(static_cast<int>(k) + 1).Flag = -1;
        symbol.Lines(static_cast<int>(k) + 1).Attr = attrs[k];
    }
}

TEST_F(PlaceItemsTest, SymbolShowsAccessoriesOnlyWhenItHasNoOutlineOfItsOwn) {
    struct Case {
        std::vector<int16_t> attrs;  // the Attr of the used primitive slots from slot 1
        int16_t page;
        int16_t expected;  // every accessory switch
    };
    // A single used part with Attr 0 counts as an outline and switches all accessories off, even
    // between accessory parts. The last row has such a part too, yet page 0 keeps the switches on.
    const std::vector<Case> cases = {
        {{}, 1, -1},        // no part at all
        {{4, 9}, 1, -1},    // accessory parts only
        {{4, 0, 9}, 1, 0},  // an outline part among them
        {{0}, 0, -1},       // placed in the symbol editor
    };
    for (const Case& c : cases) {
        // Removes the parts of the previous case, which would otherwise remain in the higher
        // slots.
        SymbolLibrary(1).Lines = {};
        SetParts(SymbolLibrary(1), c.attrs);
        CurrentDrawing = c.page;
        CurrentLibrarySymbol = 1;
        AddSymbolItem(5, 6);
        const SymbolPlacement& s = SymbolPlacements(CurrentSymbolPlacement);
        for (int k = 1; k <= kDisplayAccySwitches; ++k)
            ASSERT_EQ(s.DisplayAccy(k), c.expected)
                << "switch " << k << ", case " << c.attrs.size();
    }
    EXPECT_EQ(editorRedraws, 1);  // the one placed in the editor redraws the editor
}

TEST_F(PlaceItemsTest, SymbolRecordAndTheLegendToolShowingEveryText) {
    GraphicColor = 0x112233;
    SETCOLORBYSYMBOL = -1;
    DefaultSymbolRotation = 45;
    DefaultSymbolTrim = 9;
    CurrentLibrarySymbol = 1;
    CurrentLayer = 2;
    AddSymbolItem(5, 6);
    const SymbolPlacement& s = SymbolPlacements(CurrentSymbolPlacement);
    EXPECT_EQ(s.Number, CurrentSymbolPlacement);
    // Type holds the symbol's index in the library, and TypeName the name copied from that entry.
    EXPECT_EQ(s.Type, 1);
    EXPECT_EQ(s.TypeName, "Leko");
    EXPECT_EQ(s.Purpose, "0");
    EXPECT_EQ(s.ObjectColor, 0x112233u);
    EXPECT_EQ(s.ObjectColorBy, -1);
    EXPECT_EQ(s.Orientation, 45);
    EXPECT_EQ(s.Trim, 9.0f);
    EXPECT_EQ(s.Layer, 2);
    EXPECT_EQ(s.Texts(3).Flag, -1);  // hidden in the library
    EXPECT_EQ(s.Texts(4).Flag, 0);
    EXPECT_EQ(s.Texts(4).X, 4.0f);
    EXPECT_EQ(s.Scale, 0.0f);
    DrawTool = kDrawLegend;
    AddSymbolItem(5, 6);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(SymbolPlacements(CurrentSymbolPlacement).Texts(k).Flag, -1);
}

TEST_F(PlaceItemsTest, DistroStandsAtItsTrimHeightWithItsSymbolsLabelPlace) {
    DistroTypes.ReDim(0, 1);
    DistroTypes(1).Type = "Rack 12";
    // The distro type refers to its symbol by name, and the label place comes from the library
    // entry with that name.
    DistroTypes(1).Graphic = "Leko";
    CurrentDistroType = 1;
    DistroHeight = 10;
    CurrentDistroLabel = "DR1";
    CircuitColor = 0x0F0F0F;
    int prompts = 0;
    PlacementWindowHooks hooks;
    // The hook refers to the local `prompts`, so the previous hooks are put back right after the
    // call, before that variable goes out of scope.
    hooks.LoadDistroAttributeForm = [&](int32_t) { ++prompts; };
    const PlacementWindowHooks previous = SetPlacementWindowHooks(hooks);
    // A setting of -1 turns on the attribute form, which must then open once for the new distro.
    ATTRIBUTEPROMPT = -1;
    AddDistroItem(30, 40);
    SetPlacementWindowHooks(previous);
    const Distro& d = Distros(CurrentDistro);
    EXPECT_EQ(d.Number, std::to_string(CurrentDistro));
    EXPECT_EQ(d.Type, "Rack 12");
    // The height of 10 feet is stored as 120, at 12 units to the foot.
    EXPECT_EQ(d.Z, 120.0f);
    EXPECT_EQ(d.Label, "DR1");
    EXPECT_EQ(d.ObjectColor, 0x0F0F0Fu);
    EXPECT_EQ(d.LabelX, 10.0f);  // slot 10 of the symbol
    EXPECT_EQ(d.LabelY, -10.0f);
    EXPECT_EQ(prompts, 1);
}

TEST_F(PlaceItemsTest, CableLabelMovesToItsFirstSegmentAndTheFifthyFirstPointIsRefused) {
    CableLibTypes.ReDim(0, 1);
    CableLibTypes(1).Name = "5-pin DMX";
    CurrentCableType = 1;
    FONTCIRCUIT = "Arial";
    FONTCIRCUITSIZE = 7;
    ToolZ1 = 18;
    EXPECT_EQ(AddCableItem(10, 20), 0);
    const int32_t c = CurrentCable;
    EXPECT_EQ(Cables(c).Type, "5-pin DMX");
    EXPECT_EQ(Cables(c).LabelText, "5-pin DMX");
    EXPECT_EQ(Cables(c).LabelFont, "Arial");
    EXPECT_EQ(Cables(c).LabelSize, 7.0f);
    EXPECT_EQ(Cables(c).Thickness, 1);
    EXPECT_EQ(Cables(c).Nodes(1).Z, 18.0f);
    // With a single point there is no segment yet, so the label starts on the point itself.
    EXPECT_EQ(Cables(c).LabelX, 10.0f);
    EXPECT_EQ(Cables(c).LabelY, 20.0f);
    AddCableNode(30, 40, 0);
    // The second point moves the label to the middle of the first segment: (10 + 30) / 2 = 20 and
    // (20 + 40) / 2 = 30. Later points leave it there.
    EXPECT_EQ(Cables(c).LabelX, 20.0f);
    EXPECT_EQ(Cables(c).LabelY, 30.0f);
    AddCableNode(50, 60, 2);
    EXPECT_EQ(Cables(c).LabelX, 20.0f);
    // Three points exist already, so this fills the cable up to exactly 50. Each point's x equals
    // its number, which makes an overwritten last point easy to spot.
    for (int k = 4; k <= kCableNodes; ++k) AddCableNode(static_cast<float>(k), 0, 0);
    EXPECT_EQ(CableNodeRunLength(Cables(c)), kCableNodes);
    ScriptedUi ui;
    // The refusal shows a message box, so its answer has to be queued before the 51st point is
    // tried.
    ui.AnswerMessageBox(vbOK);
    AddCableNode(999, 999, 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Maximum number of cable nodes, 50 exceeded!");
    EXPECT_EQ(ui.Prompts()[0].title, "Warning");
    EXPECT_EQ(Cables(c).Nodes(kCableNodes).X, 50.0f);  // the 50 points stay as they were
}

}  // namespace
