/*
 * SmallDesign fills the program's global tables with fixed rows, a test builds its tree from them,
 * and ExpectNodes compares the result with lines in the form that Describe writes. The tables are
 * shared state and keep these rows after the call, so fill them before building the tree. Many
 * expected lines depend on details of the rows, such as spaces, letter case, repeated names and
 * flags, so a changed row can alter the results of several tests.
 */
#pragma once
// A small design for the inventory tree tests: fixture types in three categories with placed
// units, rigging kinds, grip, stand, mounting and dolly inventories, distribution boxes,
// cables and graphic symbols; and the nodes of a tree written one per line for comparison.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libraries/inventorytree.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"

namespace inventorytest {

// "parent|key|text|image|tag|shown".
inline std::string Describe(const InventoryNode& n) {
    // A hidden node ends in a bare "|", as in "p|k|Text|img|t|", so expected lines need that last
    // bar too.
    return n.parentKey + "|" + n.key + "|" + n.text + "|" + n.image + "|" + n.tag + "|" +
           (n.visible ? "shown" : "");
}

// Order counts, as nodes are compared by index. With 5 nodes and 3 expected lines, 0 to 2 are
// compared and 3 and 4 are reported as extra; none of the checks stops the test.
inline void ExpectNodes(const InventoryTree& tree, const std::vector<std::string>& expected) {
    EXPECT_EQ(tree.nodes.size(), expected.size());
    for (size_t i = 0; i < tree.nodes.size() && i < expected.size(); ++i)
        EXPECT_EQ(Describe(tree.nodes[i]), expected[i]) << "node " << i;
    for (size_t i = expected.size(); i < tree.nodes.size(); ++i)
        ADD_FAILURE() << "extra node " << Describe(tree.nodes[i]);
    for (size_t i = tree.nodes.size(); i < expected.size(); ++i)
        ADD_FAILURE() << "missing node " << expected[i];
}

// The row must already exist through ReDim, since this writes into it by reference.
inline void FixtureType_(int32_t row, const char* type, const char* size, const char* manuf,
                         const char* model, int16_t qty, int16_t flag = 0) {
    FixtureType& t = FixtureTypes(row);
    t.Type = type;
    t.TypeMod = size;
    t.Manuf = manuf;
    t.Model = model;
    t.Qty = qty;
    t.Flag = flag;
}

// Grips, stands, mounts and dollies share one row type, so the table is a parameter.
inline void Grip_(VbArray<GripEquipmentType>& table, int32_t row, const char* category,
                  const char* name, int16_t flag = 0) {
    table(row).Category = category;
    table(row).Name = name;
    table(row).Flag = flag;
}

// Rows are filled from 1 and row 0 is left alone, except in the symbol library, which is filled
// from 0.
inline void SmallDesign() {
    FixtureTypes.ReDim(0, 6);
    FixtureType_(1, "Ellipsoidal", "26deg", "Acme", "Spot 50", 12);
    FixtureType_(2, "Ellipsoidal", "26deg", "Acme", "Beta 1", 2);
    FixtureType_(3, "Ellipsoidal", "36deg", "Acme", "Alpha 2", 1);
    FixtureType_(4, "PAR", "", "", "Can", 2);
    FixtureType_(5, "Fresnel", "6in", "Zeta", "Old", 4, -1);
    FixtureType_(6, "Fresnel", "6in", "Zeta", "F6", 0, 3);
    Instruments.ReDim(0, 10);
    // The empty first entry lines the array up with the rows from 1. Types come as numbers and as
    // text, some with spaces. Read as numbers, type 2 stands in rows 1, 5, 6 and 7, which leaves
    // three units without the deleted row 1, against a quantity of 2. Type 6 has one unit against
    // a quantity of 0.
    const VariantValue types[] = {{}, 2, 1, 1, "1", " 2 ", 2, 2, 3, " 4", 6};
    for (int32_t i = 1; i <= 10; ++i) Instruments(i).Type = types[i];
    Instruments(1).Flag = 1;  // deleted

    PlotTables().PositionTypes.ReDim(0, 6);
    const char* kinds[] = {"Pipe", "Truss",           "Ladder",
                           "Boom", "Pipe Pre-Rigged", " Truss Pre-Rigged "};
    for (int32_t i = 1; i <= 6; ++i) PlotTables().PositionTypes(i).Name = kinds[i - 1];
    GripTypes.ReDim(0, 4);
    Grip_(GripTypes, 1, "Flags", "Floppy");
    // A category of one space and a name with spaces around it, beside the empty category of the
    // third stand.
    Grip_(GripTypes, 2, " ", " Apple Box ");
    Grip_(GripTypes, 3, "Flags", "Cutter", -1);
    Grip_(GripTypes, 4, "Butterfly", "12x12");
    StandTypes.ReDim(0, 3);
    Grip_(StandTypes, 1, "C-Stands", "Tall");
    Grip_(StandTypes, 2, "C-Stands", "Short");
    Grip_(StandTypes, 3, "", "Combo");
    MountTypes.ReDim(0, 1);
    Grip_(MountTypes, 1, "Clamps", "Cheeseborough");
    DollyTypes.ReDim(0, 2);
    Grip_(DollyTypes, 1, "Dollies", "Doorway");
    Grip_(DollyTypes, 2, "Cranes", "Jib", -1);

    DistroTypes.ReDim(0, 3);
    // Differs from row 3 in its outer spaces alone.
    DistroTypes(1).Type = " Dimmer Rack ";
    DistroTypes(2).Type = "Break-out";
    DistroTypes(2).Flag = -1;
    DistroTypes(3).Type = "Dimmer Rack";
    CableLibTypes.ReDim(0, 5);
    // Without the flagged row 4 and the outer spaces, these come down to two names, Socapex and
    // Stage Pin, each found twice.
    const char* cables[] = {"Socapex", " Socapex ", "Stage Pin", "Socapex", "Stage Pin"};
    for (int32_t i = 1; i <= 5; ++i) CableLibTypes(i).Name = cables[i - 1];
    CableLibTypes(4).Flag = -1;

    SymbolLibrary.ReDim(0, 5);
    // Rows 1 and 3 name the same manufacturer and library in different letter case, and row 5 has
    // a single space where row 0 has an empty manufacturer.
    const struct {
        const char* name;
        const char* manuf;
        const char* lib;
        int16_t flag;
    } symbols[] = {{"Zero", "", "", 0},
                   {"Par 64", "fixture", "pars", 0},
                   {"Gone", "x", "y", -1},
                   {"Fresnel", "FIXTURE", "PARS", 0},
                   {" Rack ", "Distro", "Racks", 0},
                   {"Late", " ", "", 0}};
    for (int32_t i = 0; i <= 5; ++i) {
        SymbolLibrary(i).Name = symbols[i].name;
        SymbolLibrary(i).Manuf = symbols[i].manuf;
        SymbolLibrary(i).Lib = symbols[i].lib;
        SymbolLibrary(i).Flag = symbols[i].flag;
    }
}

}  // namespace inventorytest
