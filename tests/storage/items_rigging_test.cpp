// Lighting positions, position types, legacy circuits and distros in the
// design file.
#include <gtest/gtest.h>

#include "items_testing.h"
#include "model/plot_tables.h"
#include "model/positiontypes.h"
#include "model/sheets_layers.h"
#include "storage/plotsections.h"

namespace itemstest {

namespace {

using ItemsRiggingTest = ItemsTest;

// Appends a pipe position whose Number equals its table index, so a later read shows whether a
// position was renumbered: "3rd" starts out as number 3.
int32_t AddPosition(const std::string& name, int16_t page) {
    const int32_t i = AddPlotRecord(LightingPositions);
    LightingPositions(i).Number = i;
    LightingPositions(i).Name = name;
    LightingPositions(i).Page = page;
    LightingPositions(i).Type = kRigPipe;
    return i;
}

// With instruments in the design every position keeps its index (they hang
// on it by index), deleted and off-drawing ones included; without
// instruments the live ones on drawings in use are renumbered.
TEST_F(ItemsRiggingTest, PositionsKeepTheirIndexWhileInstrumentsHangOnThem) {
    for (bool withInstrument : {true, false}) {
        SCOPED_TRACE(withInstrument ? "with an instrument" : "without instruments");
        ResetProgramState();
        // Three drawings in use leave "4th", on drawing 4, beyond them, while "3rd" on drawing 2
        // counts as in use.
        DrawingCount = "3";
        AddPosition("1st", 1);
        AddPosition("2nd", 1);
        AddPosition("3rd", 2);
        AddPosition("4th", 4);
        LightingPositions(2).Flag = -1;
        if (withInstrument) {
            const int32_t u = AddPlotRecord(Instruments);
            Instruments(u).Page = 1;
            // The holder is a table index, here the position "3rd". If the save closed the gap
            // left by "2nd", that position would move to index 2 and this 3 would no longer refer
            // to it.
            Instruments(u).HolderNumber = 3;
        }
        DesignFile file;
        file.Write([](const KeyPass& pass) {
            PlotFileIO_Instruments(pass);
            PlotFileIO_LightingPositions(pass);
        });
        EXPECT_EQ(LightingPositions(4).Flag, 0);  // the design keeps it live
        // Clears the design in memory, so that the positions checked below can only come from the
        // file.
        ResetProgramState();
        file.Read(PlotFileIO_LightingPositions);
        if (withInstrument) {
            EXPECT_EQ(file.Value("LightingPositions", "NumberOfPositions"), "i:4");
            ASSERT_EQ(LightingPositions.UBound(), 4);
            EXPECT_EQ(LightingPositions(2).Flag, -1);
            EXPECT_EQ(LightingPositions(2).Name, "2nd");
            EXPECT_EQ(LightingPositions(3).Name, "3rd");
            EXPECT_EQ(LightingPositions(4).Name, "4th");
            EXPECT_EQ(LightingPositions(4).Number, 4);
        } else {
            // Of the four positions, "2nd" drops out as deleted and "4th" because of its drawing.
            // "3rd" therefore moves from index 3 to 2, and its Number follows the new index
            // instead of keeping the 3 set by AddPosition.
            EXPECT_EQ(file.Value("LightingPositions", "NumberOfPositions"), "i:2");
            EXPECT_EQ(file.Numbered("LightingPosition"),
                      (std::vector<std::string>{"LightingPosition1", "LightingPosition2"}));
            ASSERT_EQ(LightingPositions.UBound(), 2);
            EXPECT_EQ(LightingPositions(2).Name, "3rd");
            EXPECT_EQ(LightingPositions(2).Number, 2);
        }
    }
}

// Without a count the section reads nothing: the stored name does not overwrite row 1, and the
// table is not emptied. Distros behave differently, as DistrosWithoutACountAreEmptied shows.
TEST_F(ItemsRiggingTest, MissingPositionCountKeepsThePositionsInMemory) {
    AddPosition("kept", 1);
    DesignFile file;
    WriteStore(file.path(), {Txt("LightingPosition1", "Name", "ignored")});
    file.Read(PlotFileIO_LightingPositions);
    ASSERT_EQ(LightingPositions.UBound(), 1);
    EXPECT_EQ(LightingPositions(1).Name, "kept");
}

// Older files: the height of ladders before 8 and of trusses before 6.4.
TEST_F(ItemsRiggingTest, HeightsOfOlderPositions) {
    DesignFile file;
    WriteStore(
        file.path(),
        {Int("LightingPositions", "NumberOfPositions", 2),
         Int("LightingPosition1", "Type", kRigLadder), Int("LightingPosition1", "NumberPipes", 3),
         Sng("LightingPosition1", "Spaceing", 24.0f), Sng("LightingPosition1", "Height", 10),
         Int("LightingPosition2", "Type", kRigTruss), Sng("LightingPosition2", "Spaceing", 1.5f),
         Sng("LightingPosition2", "Height", 9)});
    struct Case {
        double version;
        float ladder, truss;
    };
    // Before version 8 the ladder's stored height of 10 becomes 14, which equals 10 + (3 - 1) * 24
    // / 12 with its three pipes and spacing of 24. Before 6.4 the truss takes its Spaceing of 1.5
    // as height in place of the stored 9. Version 7 lies between the two limits, so it changes the
    // ladder only.
    for (const Case& c : {Case{7, 14, 9}, Case{6.3, 14, 1.5f}, Case{8, 10, 9}}) {
        // The same file is read three times over the rows of the previous round. The ladder gives
        // 14 again at 6.3, not 18, so the adjustment must start from the stored height and not
        // from the one in memory.
        file.Read(PlotFileIO_LightingPositions, c.version);
        EXPECT_EQ(LightingPositions(1).Height, c.ladder) << c.version;
        EXPECT_EQ(LightingPositions(2).Height, c.truss) << c.version;
        // The file has no SideArm line for the truss, so 3 is the value it gets when none is
        // stored, whatever the version.
        EXPECT_EQ(LightingPositions(2).SideArm, 3) << c.version;
    }
}

// Rows 1 to 10 are written under their row number, row 0 never.
TEST_F(ItemsRiggingTest, PositionTypesWriteTheTenRows) {
    PlotTables().PositionTypes(kRigTruss).Weight = 44.0f;
    PlotTables().PositionTypes(kRigDolly).Name = "Crane";
    DesignFile file;
    file.Write(PlotFileIO_PositionTypes);
    EXPECT_EQ(file.Value("PositionTypes", "NumberOfTypes"), "i:10");
    std::vector<std::string> rows;
    for (int r = 1; r <= 10; ++r) rows.push_back("PositionType" + std::to_string(r));
    EXPECT_EQ(file.Numbered("PositionType"), rows);
    // Puts the built-in rows back after the save, so the changed weight and name can return only
    // through the file.
    InitLightingPositionTypes();
    file.Read(PlotFileIO_PositionTypes);
    EXPECT_EQ(PlotTables().PositionTypes(kRigTruss).Weight, 44.0f);
    EXPECT_EQ(PlotTables().PositionTypes(kRigDolly).Name, "Crane");
}

// Rows a file does not hold take their built-in values, whatever the design
// open before had made of them; rows beyond the table are ignored.
TEST_F(ItemsRiggingTest, PositionTypesNotInTheFileAreBuiltInAgain) {
    InitLightingPositionTypes();
    // Kept in a variable of its own and not as a reference, because the loop below overwrites the
    // live rows and then compares them with these values.
    VbArray<PositionType> builtIn = PlotTables().PositionTypes;
    struct Case {
        const char* name;
        std::vector<StoreValue> file;
        // How many rows should come from the file. It is capped by the table's ten rows, so twelve
        // stored rows still count as 10.
        int rowsRead;
    };
    std::vector<StoreValue> six{Int("PositionTypes", "NumberOfTypes", 6)};
    std::vector<StoreValue> twelve{Int("PositionTypes", "NumberOfTypes", 12)};
    for (int r = 1; r <= 12; ++r) {
        const std::string s = "PositionType" + std::to_string(r);
        // Builds both files in one loop: rows 1 to 6 go into both lists, rows 7 to 12 only into
        // the longer one.
        for (auto* v : {&six, &twelve})
            if (r <= (v == &six ? 6 : 12)) {
                // Only Name and Weight are stored. The other fields of a row, such as TrimL, are
                // missing from the file even where the row itself is present.
                v->push_back(Txt(s, "Name", "Kind " + std::to_string(r)));
                v->push_back(Sng(s, "Weight", 5.0f * r));
            }
    }
    const Case cases[] = {{"no section", {}, 0}, {"six rows", six, 6}, {"twelve rows", twelve, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The design open before changed every row.
        for (int r = 1; r <= 10; ++r) {
            // These values must not survive the read. Sections and TrimL are in none of the files,
            // so a leftover 9 or 99 would mean that a row was filled from the file without first
            // being set to its built-in values.
            PlotTables().PositionTypes(r).Name = "Old";
            PlotTables().PositionTypes(r).Sections = 9;
            PlotTables().PositionTypes(r).TrimL = 99.0f;
        }
        DesignFile file;
        // The case without a section stores one unrelated value, so the file has content but
        // nothing about position types.
        WriteStore(file.path(),
                   c.file.empty() ? std::vector<StoreValue>{Int("HEADER", "Other", 1)} : c.file);
        file.Read(PlotFileIO_PositionTypes);
        ASSERT_EQ(PlotTables().PositionTypes.UBound(), 10);
        for (int r = 1; r <= 10; ++r) {
            if (r <= c.rowsRead) {
                EXPECT_EQ(PlotTables().PositionTypes(r).Name, "Kind " + std::to_string(r)) << r;
                EXPECT_EQ(PlotTables().PositionTypes(r).Weight, 5.0f * r) << r;
                EXPECT_EQ(PlotTables().PositionTypes(r).TrimL, builtIn(r).TrimL) << r;
            } else {
                // Compares the whole row, so a single field left over from the earlier design is
                // enough to fail.
                EXPECT_EQ(PlotTables().PositionTypes(r), builtIn(r)) << r;
            }
        }
    }
}

TEST_F(ItemsRiggingTest, PositionTypesOfOlderFiles) {
    DesignFile file;
    WriteStore(file.path(),
               {Int("PositionTypes", "NumberOfTypes", 2), Sng("PositionType1", "Spaceing", 2.5f),
                Sng("PositionType2", "Spaceing", 1.5f), Sng("PositionType2", "Height", 8.0f),
                Int("PositionType2", "SideArm", 1), Int("PositionType2", "Thickness", 4)});
    file.Read(PlotFileIO_PositionTypes, 6.1);
    EXPECT_EQ(PlotTables().PositionTypes(kRigTruss).Height,
              1.5f);  // copied from Spaceing before 6.4
    // The copy from Spaceing does not reach the pipe row, whose height stays 0.
    EXPECT_EQ(PlotTables().PositionTypes(kRigPipe).Height, 0.0f);
    EXPECT_EQ(PlotTables().PositionTypes(kRigTruss).SideArm, 3);    // not read before 9
    EXPECT_EQ(PlotTables().PositionTypes(kRigTruss).Thickness, 1);  // built in: not read from 6.1
    EXPECT_EQ(PlotTables().PositionTypes(kRigTruss).Sections, 1);   // missing on a truss row
    // Read as version 9, the same lines give the truss its stored values: height 8 instead of the
    // copied 1.5, side arm 1 instead of 3 and thickness 4 instead of 1.
    file.Read(PlotFileIO_PositionTypes, 9);
    EXPECT_EQ(PlotTables().PositionTypes(kRigTruss).Height, 8.0f);
    EXPECT_EQ(PlotTables().PositionTypes(kRigTruss).SideArm, 1);
    EXPECT_EQ(PlotTables().PositionTypes(kRigTruss).Thickness, 4);
}

// Circuits are never written; read from an older file they fill the table
// and the count of circuit symbols to turn into distros.
TEST_F(ItemsRiggingTest, CircuitsAreOnlyRead) {
    DesignFile saved;
    saved.Write([](const KeyPass& pass) {
        PlotFileIO_Circuits(pass);
        PlotFileIO_Distros(pass);
    });
    EXPECT_TRUE(saved.KeyNames("Circuits").empty());
    EXPECT_TRUE(saved.Numbered("Circuit").empty());
    // A leftover count from an earlier design. Reading a file without circuits has to bring it
    // back to 0, or circuit symbols that are not there would be waiting to be turned into distros.
    CircuitCount = 5;
    saved.Read(PlotFileIO_Circuits);
    EXPECT_EQ(CircuitCount, 0);
    EXPECT_EQ(Circuits.UBound(), 0);

    // The layer a circuit falls back on when the file gives none, or none that is read for its
    // version.
    DefaultLayerDistro = 8;
    DesignFile older;
    WriteStore(older.path(),
               {Int("Circuits", "NumberOfSymbols", 2), Int("Circuits", "NumberOfCircuits", 2),
                Txt("Circuit1", "Number", " 12 "), Int("Circuit1", "Layer", 3),
                Int("Circuit1", "Orientation", 90), Sng("Circuit1", "X", 24.0f),
                Int("Circuit2", "Flag", -1), Txt("Circuit2", "Type", "20A")});
    older.Read(PlotFileIO_Circuits, 9);
    EXPECT_EQ(CircuitCount, 2);
    ASSERT_EQ(Circuits.UBound(), 2);
    EXPECT_EQ(Circuits(1).Number, "12");
    EXPECT_EQ(Circuits(1).Layer, 3);
    EXPECT_EQ(Circuits(1).Orientation, 90);
    EXPECT_EQ(Circuits(1).X, 24.0f);
    // A deleted circuit still takes up its row and keeps its other values, so the circuits after
    // it would not shift.
    EXPECT_EQ(Circuits(2).Flag, -1);
    EXPECT_EQ(Circuits(2).Type, "20A");
    EXPECT_EQ(Circuits(2).Layer, 8);
    // At 6.1 neither value is taken from the file. The stored layer 3 gives the default 8, not 13
    // as it would if the layer were raised by 10 as in other sections, and the stored orientation
    // 90 gives 0.
    older.Read(PlotFileIO_Circuits, 6.1);
    EXPECT_EQ(Circuits(1).Layer, 8);
    EXPECT_EQ(Circuits(1).Orientation, 0);
}

// A circuit count outside 0 to 4096 reads no circuit; one above 4096 is
// reported as a table that was not read.
TEST_F(ItemsRiggingTest, CircuitCountOutsideItsRangeReadsNoCircuit) {
    for (int32_t count : {5000, -1}) {
        DesignFile file;
        WriteStore(file.path(),
                   {Int("Circuits", "NumberOfCircuits", count), Txt("Circuit1", "Number", "1")});
        // Read returns the number of steps that failed. A count of 5000 makes one such step, while
        // -1 is passed over without a failure; both leave the table empty.
        const int32_t failed = file.Read(PlotFileIO_Circuits);
        EXPECT_EQ(Circuits.UBound(), 0) << count;
        EXPECT_EQ(failed, count > 0 ? 1 : 0) << count;
    }
}

// Number is the table index as text, and the label tells the distros apart once they are read
// back.
int32_t AddDistro(const std::string& label, int16_t page) {
    const int32_t i = AddPlotRecord(Distros);
    Distros(i).Number = std::to_string(i);
    Distros(i).Label = label;
    Distros(i).Page = page;
    Distros(i).Layer = 4;
    return i;
}

// Distros keep their index; a deleted one leaves its section out and reads
// back deleted, never as a blank live distro.
TEST_F(ItemsRiggingTest, DeletedDistroReadsBackDeleted) {
    AddDistro("A", 1);
    AddDistro("B", 1);
    AddDistro("C", 0);
    AddDistro("D", 5);
    Distros(2).Flag = -1;
    Distros(1).Orientation = -45;
    DesignFile file;
    file.Write(PlotFileIO_Distros);
    // The count is the highest index, not the number of sections written: "B" has none, yet "C"
    // and "D" must stay at 3 and 4.
    EXPECT_EQ(file.Value("DistroSymbols", "Number"), "i:4");
    EXPECT_EQ(file.Numbered("Distro"), (std::vector<std::string>{"Distro1", "Distro3", "Distro4"}));
    EXPECT_EQ(file.Value("Distro3", "Flag"), "i:0");   // page 0 is written live
    EXPECT_EQ(file.Value("Distro4", "Flag"), "i:-1");  // beyond the drawings: deleted
    EXPECT_EQ(Distros(4).Flag, 0);                     // but kept in the design

    ResetProgramState();
    DefaultLayerDistro = 9;
    // The missing section Distro2 is an expected gap and does not count as a failed step.
    EXPECT_EQ(file.Read(PlotFileIO_Distros), 0);
    ASSERT_EQ(Distros.UBound(), 4);
    EXPECT_EQ(Distros(1).Label, "A");
    EXPECT_EQ(Distros(1).Orientation, -45);
    EXPECT_EQ(Distros(2).Flag, -1);
    EXPECT_EQ(Distros(3).Label, "C");
    EXPECT_EQ(Distros(3).Flag, 0);
    // "D" was live in the design that was saved but comes back deleted, with its label, because
    // its section was written with Flag -1.
    EXPECT_EQ(Distros(4).Flag, -1);
    EXPECT_EQ(Distros(4).Label, "D");
    // A second save does not bring the gap back as an item.
    DesignFile again;
    // Now "D" is itself a deleted distro, so its section is left out as well and two sections
    // remain of the three in the first file.
    again.Write(PlotFileIO_Distros);
    EXPECT_EQ(again.Numbered("Distro"), (std::vector<std::string>{"Distro1", "Distro3"}));
}

// The stored section Distro1 is not read without a count, and the distro from the design before
// does not stay either.
TEST_F(ItemsRiggingTest, DistrosWithoutACountAreEmptied) {
    AddDistro("A", 1);
    DesignFile file;
    WriteStore(file.path(), {Txt("Distro1", "Number", "1")});
    file.Read(PlotFileIO_Distros);
    EXPECT_EQ(Distros.UBound(), 0);
}

}  // namespace

// The grip section tells whether every step succeeded: 1, or 0 when a step
// failed and was skipped.
TEST_F(ItemsRiggingTest, GripSectionReturnsWhetherEveryStepSucceeded) {
    struct Case {
        float secondType;
        int16_t result;
        int16_t secondTypeRead;
    };
    // The type is stored as a float but read into 16 bits, where 32767 is the largest value. 9
    // fits; 70000 does not, so that step fails, the type stays 0 and the section returns 0.
    const Case cases[] = {{9.0f, 1, 9}, {70000.0f, 0, 0}};
    for (const Case& c : cases) {
        DesignFile file;
        WriteStore(
            file.path(),
            {Int("GRIP", "Number", 2), Sng("GRIP1", "Type", 7.0f), Txt("GRIP1", "Category", "Grip"),
             Sng("GRIP2", "Type", c.secondType), Txt("GRIP2", "Category", "Stand")});
        // Starts at a value the section does not return, so a pass that never ran could not look
        // like a result of 1 or 0.
        int16_t result = -5;
        file.Read([&](const KeyPass& pass) { result = PlotFileIO_Grip(pass); });
        EXPECT_EQ(result, c.result) << c.secondType;
        // The failed step costs only its own field: the second item still gets its row and its
        // category.
        ASSERT_EQ(GripItems.UBound(), 2) << c.secondType;
        EXPECT_EQ(GripItems(1).Type, 7);
        EXPECT_EQ(GripItems(2).Type, c.secondTypeRead) << c.secondType;
        EXPECT_EQ(GripItems(2).Category, "Stand") << "the section goes on after a failed step";
    }
    DesignFile out;
    int16_t written = -5;
    // Writing reports through the same return value. The table still holds the two items of the
    // last read, and saving them succeeds.
    out.Write([&](const KeyPass& pass) { written = PlotFileIO_Grip(pass); });
    EXPECT_EQ(written, 1);
}

}  // namespace itemstest
