// The INSTRUMENTS section: numbering over live instruments, instruments off
// the drawings in use, the count, and the DMX accessory patches.
#include <gtest/gtest.h>

#include <algorithm>

#include "items_testing.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "storage/plotsections.h"

namespace itemstest {

namespace {

class ItemsInstrumentsTest : public ItemsTest {
  protected:
    static int32_t AddUnit(const std::string& number, int16_t page) {
        const int32_t i = AddPlotRecord(Instruments);
        Instruments(i).Number = number;
        Instruments(i).Page = page;
        Instruments(i).Layer = 2;
        Instruments(i).Type = 1;
        return i;
    }
};

// Deleted instruments are not written; the others are numbered from 1 and
// read back at those numbers, each knowing its own index.
TEST_F(ItemsInstrumentsTest, LiveInstrumentsAreRenumberedFromOne) {
    AddUnit("1", 1);
    AddUnit("2", 1);
    AddUnit("3", 2);
    Instruments(2).Flag = -1;
    DesignFile file;
    file.Write(PlotFileIO_Instruments);
    EXPECT_EQ(file.Value("INSTRUMENTS", "MAXINSTRUMENTS"), "i:2");
    EXPECT_EQ(file.Numbered("INSTRUMENT"),
              (std::vector<std::string>{"INSTRUMENT1", "INSTRUMENT2"}));
    EXPECT_EQ(file.Value("INSTRUMENT2", "Number"), "t:3");

    ResetProgramState();
    EXPECT_EQ(file.Read(PlotFileIO_Instruments), 0);
    ASSERT_EQ(Instruments.UBound(), 2);
    EXPECT_EQ(Instruments(1).Number, "1");
    EXPECT_EQ(Instruments(2).Number, "3");
    EXPECT_EQ(Instruments(2).Page, 2);
    EXPECT_EQ(Instruments(1).Index3D, 1);
    EXPECT_EQ(Instruments(2).Index3D, 2);
}

// An instrument on a drawing beyond those in use is counted and written as
// deleted, so the file drops it; the open design keeps it.
TEST_F(ItemsInstrumentsTest, InstrumentBeyondTheDrawingsIsStoredDeletedButKept) {
    AddUnit("1", 3);
    AddUnit("2", 5);
    AddUnit("3", 0);
    DesignFile file;
    file.Write(PlotFileIO_Instruments);
    EXPECT_EQ(file.Value("INSTRUMENTS", "MAXINSTRUMENTS"), "i:3");
    EXPECT_EQ(file.Value("INSTRUMENT1", "Flag"), "i:0");
    EXPECT_EQ(file.Value("INSTRUMENT2", "Flag"), "i:-1");
    EXPECT_EQ(file.Value("INSTRUMENT3", "Flag"), "i:0");
    EXPECT_EQ(Instruments(2).Flag, 0);  // the open design loses nothing

    ResetProgramState();
    file.Read(PlotFileIO_Instruments);
    ASSERT_EQ(Instruments.UBound(), 3);
    EXPECT_EQ(Instruments(2).Flag, -1);
    EXPECT_EQ(Instruments(2).Number, "2");
    EXPECT_EQ(Instruments(3).Flag, 0);
}

// Without the count the sections go into the live instruments already in
// the table; the deleted ones are passed over.
TEST_F(ItemsInstrumentsTest, MissingCountReadsIntoTheLiveInstruments) {
    DesignFile file;
    WriteStore(file.path(), {Txt("INSTRUMENT1", "Number", "A"), Txt("INSTRUMENT2", "Number", "B"),
                             Int("INSTRUMENT2", "Page", 2)});
    AddUnit("x", 1);
    AddUnit("y", 1);
    AddUnit("z", 1);
    Instruments(1).Flag = -1;
    file.Read(PlotFileIO_Instruments);
    ASSERT_EQ(Instruments.UBound(), 3);
    EXPECT_EQ(Instruments(1).Number, "x");
    EXPECT_EQ(Instruments(2).Number, "A");
    EXPECT_EQ(Instruments(3).Number, "B");
    EXPECT_EQ(Instruments(3).Page, 2);
    EXPECT_EQ(Instruments(3).Index3D, 3);
}

// A count no design can hold, or more than the file holds, is reported as
// damage of the file; nothing is allocated by it and the table is read as if
// the count were missing.
TEST_F(ItemsInstrumentsTest, DamagedCountIsReportedAndReadsNothing) {
    struct Case {
        int32_t stored;
        const char* reason;
    };
    for (const Case& c :
         {Case{-3, "a number a design cannot hold"}, Case{40000, "a number a design cannot hold"},
          Case{2'000'000'000, "a number a design cannot hold"},
          Case{30000, "more than the file holds"}}) {
        DesignFile file;
        WriteStore(file.path(), WholeFile("10.0.0", {Int("INSTRUMENTS", "MAXINSTRUMENTS", c.stored),
                                                     Txt("INSTRUMENT1", "Number", "A")}));
        ResetProgramState();
        AddUnit("kept", 1);
        const std::string message = OpenReportingDamage(file.path());
        EXPECT_NE(message.find("The design file lists " + std::to_string(c.stored) +
                               " instruments, " + c.reason),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("The instruments were not read."), std::string::npos) << message;
        // The one live instrument takes section 1.
        ASSERT_EQ(Instruments.UBound(), 1) << c.stored;
        EXPECT_EQ(Instruments(1).Number, "A");
    }
}

// Opening and saving both give every instrument a clear black-out mark, one
// for each row of the instrument table.
TEST_F(ItemsInstrumentsTest, BlackoutMarksAreClearedByOpeningAndSaving) {
    AddUnit("1", 1);
    AddUnit("2", 1);
    AddUnit("3", 1);
    BlackoutMarks.ReDim(0, 1);
    BlackoutMarks(1) = -1;
    DesignFile file;
    file.Write(PlotFileIO_Instruments);
    ASSERT_EQ(BlackoutMarks.UBound(), 3);
    EXPECT_EQ(BlackoutMarks(1), 0);
    BlackoutMarks(2) = -1;
    file.Read(PlotFileIO_Instruments);
    ASSERT_EQ(BlackoutMarks.UBound(), 3);
    EXPECT_EQ(BlackoutMarks(2), 0);
}

// The patches of the slots the accessory codes select follow "Accessory",
// nine keys a slot in slot order; the others are neither written nor read.
TEST_F(ItemsInstrumentsTest, AccessoryPatchesOfTheSelectedSlotsOnly) {
    const int32_t i = AddUnit("1", 1);
    Instrument& u = Instruments(i);
    u.Accessory = "dZxN";
    for (int s = 1; s <= 15; ++s) {
        DmxAccessoryPatch& p = u.AccessoryPatches(s);
        p.Style = static_cast<int16_t>(s);
        p.Name = "n" + std::to_string(s);
        p.Unit = "3";
        p.NumChan = 2;
        p.Bus = "B";
        p.StartChan = "101";
        p.DMXAddr = "1/101";
        p.Circuit = "C" + std::to_string(s);
        p.Purpose = "wash";
    }
    DesignFile file;
    file.Write(PlotFileIO_Instruments);
    std::vector<std::string> patchKeys;
    const auto names = file.KeyNames("INSTRUMENT1");
    for (const std::string& k : names)
        if (k.rfind("DMXAccy", 0) == 0) patchKeys.push_back(k);
    ASSERT_EQ(patchKeys.size(), 27u);
    EXPECT_EQ(patchKeys[0], "DMXAccyScroller_Style");
    EXPECT_EQ(patchKeys[9], "DMXAccyEffect_Style");
    EXPECT_EQ(patchKeys[18], "DMXAccyDMXAccy5_Style");
    EXPECT_EQ(patchKeys[26], "DMXAccyDMXAccy5_Purpose");
    const auto at = [&](const std::string& k) {
        return std::find(names.begin(), names.end(), k) - names.begin();
    };
    EXPECT_LT(at("Accessory"), at("DMXAccyScroller_Style"));
    EXPECT_LT(at("DMXAccyDMXAccy5_Purpose"), at("HolderNumber"));

    const Instrument saved = u;
    ResetProgramState();
    file.Read(PlotFileIO_Instruments);
    const Instrument& back = Instruments(1);
    for (int s : {1, 4, 15}) EXPECT_EQ(back.AccessoryPatches(s), saved.AccessoryPatches(s)) << s;
    for (int s : {2, 3, 5, 14}) EXPECT_EQ(back.AccessoryPatches(s), DmxAccessoryPatch{}) << s;
}

// The accessory routine handles the slots of the codes it is given, under
// the section the caller names.
TEST_F(ItemsInstrumentsTest, AccessoryRoutineUsesTheCodesItIsGiven) {
    const int32_t i = AddUnit("1", 1);
    Instruments(i).Accessory = "N";
    Instruments(i).AccessoryPatches(7).Name = "iris";
    Instruments(i).AccessoryPatches(1).Name = "scroller";
    DesignFile file;
    file.Write([&](const KeyPass& pass) { PlotFileIO_DmxAccessories(i, "5", "UNIT", pass); });
    EXPECT_EQ(file.KeyNames("UNIT"),
              (std::vector<std::string>{"DMXAccyDMXIris_Style", "DMXAccyDMXIris_Name",
                                        "DMXAccyDMXIris_NumChan"}));
    Instruments(i).AccessoryPatches(7) = {};
    file.Read([&](const KeyPass& pass) { PlotFileIO_DmxAccessories(i, "5", "UNIT", pass); });
    EXPECT_EQ(Instruments(i).AccessoryPatches(7).Name, "iris");
    // Missing style and channel count give the slot number.
    file.Read([&](const KeyPass& pass) { PlotFileIO_DmxAccessories(i, "a", "UNIT", pass); });
    EXPECT_EQ(Instruments(i).AccessoryPatches(12).Style, 12);
    EXPECT_EQ(Instruments(i).AccessoryPatches(12).NumChan, 12);
}

// Files of version 7 and older hold no accessory patches: the section does
// not ask for them, whatever the codes say.
TEST_F(ItemsInstrumentsTest, OlderFilesReadTheirOwnKeySets) {
    DesignFile file;
    WriteStore(file.path(),
               {Int("INSTRUMENTS", "MAXINSTRUMENTS", 1), Txt("INSTRUMENT1", "Number", "7"),
                Int("INSTRUMENT1", "Layer", 4), Txt("INSTRUMENT1", "Accessory", "N"),
                Txt("INSTRUMENT1", "DMXAccyScroller_Name", "scroller"),
                Txt("INSTRUMENT1", "Purpose", "Front"), Int("INSTRUMENT1", "GroupNumber", 4),
                Txt("INSTRUMENT1", "GelNumber1", "R02"), Txt("INSTRUMENT1", "GelNumber2", "L201"),
                Txt("INSTRUMENT1", "CircuitNumber7", "C7")});
    struct Case {
        double version;
        int16_t layer;
        const char* scroller;
        const char* gel7;
    };
    DefaultLayerInst = 11;
    for (const Case& c :
         {Case{6.0, 11, "", "L201"}, Case{7.0, 4, "", ""}, Case{9.01, 4, "scroller", ""}}) {
        Instruments.ReDim(0, 0);
        file.Read(PlotFileIO_Instruments, c.version);
        ASSERT_EQ(Instruments.UBound(), 1) << c.version;
        const Instrument& u = Instruments(1);
        EXPECT_EQ(u.Layer, c.layer) << c.version;
        EXPECT_EQ(u.AccessoryPatches(1).Name, c.scroller) << c.version;
        EXPECT_EQ(u.GelNumber(7), c.gel7) << c.version;
        EXPECT_EQ(u.CircuitNumber(7), "") << c.version;
    }
    // Version 6.0 reads the single keys of purpose and group.
    Instruments.ReDim(0, 0);
    file.Read(PlotFileIO_Instruments, 6.0);
    EXPECT_EQ(Instruments(1).Purpose(1), "Front");
    EXPECT_EQ(Instruments(1).GroupNumber(1), 4);
    EXPECT_EQ(Instruments(1).GelNumber(1), "R02");
    file.Read(PlotFileIO_Instruments, 9.015);
    EXPECT_EQ(Instruments(1).CircuitNumber(7), "C7");
}

}  // namespace

}  // namespace itemstest
