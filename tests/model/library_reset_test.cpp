// Resetting the program state puts every library, sheet, preference and
// component table back to its start-up contents.
#include <gtest/gtest.h>

#include "model/components_inventory.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/sheets_views.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"

namespace {

// Checks that ResetProgramState brings the model's global tables, numbers and texts back to what
// they hold right after a reset. Copy turns a VbArray into a plain value, Capture gathers these
// values and the loose globals into one State, and two States are compared with ==. The test
// resets, captures, changes the globals, resets again and captures once more. The globals belong
// to the whole process, so the first reset must come before the first capture, or leftovers of
// another test would pass for start-up contents.
template <class T>
struct TableCopy {
    // Kept apart from items so that a table that was not created differs from a created one even
    // when neither has items to compare.
    bool created = false;
    // Stays 0 for a table that is not created. For a created one it makes bounds count: four equal
    // items at 0 to 3 and at 1 to 4 are different copies.
    int32_t lower = 0;
    std::vector<T> items;
    bool operator==(const TableCopy&) const = default;
};
// The items go into a vector of the copy's own, so a later ReDim or write to the table does not
// reach a state already captured.
template <class T>
TableCopy<T> Copy(const VbArray<T>& t) {
    TableCopy<T> c;
    c.created = t.IsCreated();
    // A table that is not created has no lower bound to ask for, so the question waits for the
    // created check.
    if (c.created) c.lower = t.LBound();
    c.items = t.Items();
    return c;
}

// A table added here also needs its line in Capture and in StateDifferences. Left out of Capture,
// it is empty in both states and compares equal whatever the reset does; left out of
// StateDifferences, the test fails without naming it.
struct State {
    TableCopy<FixtureType> fixtureTypes, fixtureDatabase;
    TableCopy<std::string> fixtureTypeNames;
    TableCopy<LampType> lamps, lampDatabase;
    TableCopy<GelColor> gels;
    TableCopy<GoboPattern> gobos;
    TableCopy<MiscLibItem> misc;
    TableCopy<GelMaker> gelMakers;
    TableCopy<DistroType> distros;
    TableCopy<CableType> cables;
    TableCopy<GripEquipmentType> grip, mounts, stands, dollies;
    TableCopy<SymbolDefinition> symbols;
    TableCopy<DrawingSheet> sheets;
    TableCopy<PageSize> pages;
    TableCopy<Layer> layers, symbolLayers;
    TableCopy<SavedView> views;
    TableCopy<DisplayPreferencesRecord> display;
    TableCopy<ComponentType> componentTypes;
    TableCopy<Component> components;
    TableCopy<ComponentReference> references;
    // Compared and reported by position, so the order is the one Capture fills in: number 0 is
    // MaxLamps, number 6 is AutoSave.
    std::vector<double> numbers;
    std::vector<std::string> texts;
    bool operator==(const State&) const = default;
};

State Capture() {
    State s;
    s.fixtureTypes = Copy(FixtureTypes);
    s.fixtureDatabase = Copy(FixtureDatabase);
    s.fixtureTypeNames = Copy(FixtureTypeNames);
    s.lamps = Copy(Lamps);
    s.lampDatabase = Copy(LampDatabase);
    s.gels = Copy(Gels);
    s.gobos = Copy(Gobos);
    s.misc = Copy(MiscLibTypes);
    s.gelMakers = Copy(GelMakers);
    s.distros = Copy(DistroTypes);
    s.cables = Copy(CableLibTypes);
    s.grip = Copy(GripTypes);
    s.mounts = Copy(MountTypes);
    s.stands = Copy(StandTypes);
    s.dollies = Copy(DollyTypes);
    s.symbols = Copy(SymbolLibrary);
    s.sheets = Copy(DrawingSheets);
    s.pages = Copy(PageSizes);
    s.layers = Copy(Layers);
    s.symbolLayers = Copy(SymbolLayers);
    s.views = Copy(SavedViewValues().SavedViews);
    s.display = Copy(DisplayPreferences);
    s.componentTypes = Copy(ComponentTypes);
    s.components = Copy(Components);
    s.references = Copy(ComponentReferences);
    // One vector of double serves integers and fractions alike; a double holds every 32-bit
    // integer exactly, so the conversion hides no change.
    s.numbers = {double(MaxLamps),           double(DefaultLayerLegend),
                 double(DefaultLayerInst),   double(DefaultLayerPipe),
                 double(DefaultLayerDistro), double(DefaultLayerGrip),
                 double(AutoSave),           FindWidth,
                 double(CircuitColor),       double(VIEWCOLORBY),
                 double(CIRCUITMAX),         FONTTEXTSIZE,
                 REPORTFONTSIZEBODY,         PRODUCTION_IMAGESIZERATIO};
    s.texts = {NOCOLOR, FONTLINE, FONTREPORT, PRODUCTION, TBLOCKKUSERLABEL, ProductionImageText};
    return s;
}

// The names of the parts of two captured states that differ.
std::string StateDifferences(const State& a, const State& b) {
    std::string out;
    // Adds a line only for a part that differs, so equal states give an empty string.
    auto note = [&](const char* name, bool same) {
        if (!same) out += std::string("\n  ") + name;
    };
    note("FixtureTypes", a.fixtureTypes == b.fixtureTypes);
    note("FixtureDatabase", a.fixtureDatabase == b.fixtureDatabase);
    note("FixtureTypeNames", a.fixtureTypeNames == b.fixtureTypeNames);
    note("Lamps", a.lamps == b.lamps);
    note("LampDatabase", a.lampDatabase == b.lampDatabase);
    note("Gels", a.gels == b.gels);
    note("Gobos", a.gobos == b.gobos);
    note("MiscLibTypes", a.misc == b.misc);
    note("GelMakers", a.gelMakers == b.gelMakers);
    note("DistroTypes", a.distros == b.distros);
    note("CableLibTypes", a.cables == b.cables);
    note("GripTypes", a.grip == b.grip);
    note("MountTypes", a.mounts == b.mounts);
    note("StandTypes", a.stands == b.stands);
    note("DollyTypes", a.dollies == b.dollies);
    note("SymbolLibrary", a.symbols == b.symbols);
    note("DrawingSheets", a.sheets == b.sheets);
    note("PageSizes", a.pages == b.pages);
    note("Layers", a.layers == b.layers);
    note("SymbolLayers", a.symbolLayers == b.symbolLayers);
    note("SavedViews", a.views == b.views);
    note("DisplayPreferences", a.display == b.display);
    note("ComponentTypes", a.componentTypes == b.componentTypes);
    note("Components", a.components == b.components);
    note("ComponentReferences", a.references == b.references);
    // The names are not known here, only the index into Capture's list. The text marks the second
    // value as start-up, so the start-up state has to be passed as b. to_string prints six
    // decimals: a DefaultLayerInst left at 77 shows as number 2: 77.000000.
    for (size_t i = 0; i < a.numbers.size() && i < b.numbers.size(); ++i)
        if (a.numbers[i] != b.numbers[i])
            out += "\n  number " + std::to_string(i) + ": " + std::to_string(a.numbers[i]) +
                   " != " + std::to_string(b.numbers[i]) + " (start-up)";
    for (size_t i = 0; i < a.texts.size() && i < b.texts.size(); ++i)
        if (a.texts[i] != b.texts[i])
            out += "\n  text " + std::to_string(i) + ": \"" + a.texts[i] + "\" != \"" + b.texts[i] +
                   "\" (start-up)";
    return out;
}

// Every table in State gets at least one change between the two resets, be it a new size, new
// bounds or a single field, so a table the reset passes over shows up in the final comparison.
TEST(LibraryResetTest, ResetRestoresEveryStartUpTable) {
    ResetProgramState();
    const State startUp = Capture();

    // Growing comes before the write below, so that element 2 exists whatever size the table
    // starts with.
    FixtureTypes.ReDimPreserve(4);
    FixtureTypes(2).Model = "x";
    FixtureDatabase.ReDim(0, 3);
    // There is no ReDim before this write, so it relies on the start-up table reaching index 18.
    // The same goes for the other single-element writes, such as DrawingSheets(7) and
    // PageSizes(11).
    FixtureTypeNames(18) = "x";
    MaxLamps = 140;
    Lamps.ReDimPreserve(130);
    LampDatabase.ReDim(0, 1);
    Gels.ReDimPreserve(3);
    Gobos.ReDimPreserve(2);
    MiscLibTypes.ReDimPreserve(1);
    GelMakers(1).SheetWidth = 1;
    // The four tables share one element type, which is what lets their addresses stand in one
    // list.
    for (auto* t : {&GripTypes, &MountTypes, &StandTypes, &DollyTypes}) t->ReDimPreserve(2);
    DistroTypes.ReDimPreserve(1);
    CableLibTypes.ReDimPreserve(1);
    SymbolLibrary.ReDimPreserve(5);
    SymbolLibrary(0).Name = "x";
    DrawingSheets(7).Name = "x";
    PageSizes(11).Width = 1;
    Layers(0).Name = "x";
    Layers(9).Freeze = -1;
    SymbolLayers(3).Display = 0;
    SavedViewValues().SavedViews.ReDimPreserve(6);
    DisplayPreferences(1).ViewGrid = -1;
    ComponentTypes.ReDim(0, 9);
    Components(5).Qty = 4;
    ComponentReferences.ReDimPreserve(3);
    DefaultLayerInst = 77;
    AutoSave = -1;
    FindWidth = 3;
    CircuitColor = 1;
    VIEWCOLORBY = 1;
    CIRCUITMAX = 12;
    FONTTEXTSIZE = 30;
    REPORTFONTSIZEBODY = 30;
    PRODUCTION_IMAGESIZERATIO = 3;
    NOCOLOR = "x";
    FONTLINE = "x";
    FONTREPORT = "x";
    PRODUCTION = "x";
    TBLOCKKUSERLABEL = "x";
    ProductionImageText = "x";
    // Guards the test itself: if the changes did not show in a capture, the comparison after the
    // second reset would pass without proving anything.
    ASSERT_FALSE(Capture() == startUp);

    ResetProgramState();
    const State now = Capture();
    // The difference list is built only when the check fails, as the streamed part of a gtest
    // assertion is not evaluated on success.
    EXPECT_TRUE(now == startUp) << "not back to start-up:" << StateDifferences(now, startUp);
}

}  // namespace
