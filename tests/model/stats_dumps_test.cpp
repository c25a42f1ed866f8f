// The table dumps: header, one entry per record with its labels, polylines
// with their points, the show flag, and the symbol dump's failure path.
#include "model/stats_dumps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "infowindow_testing.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/stats_infowindow.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

// The dumps read program-wide tables and write their result to the program-wide InfoText, so both
// have to be reset between tests.
class DumpsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(DumpsTest, InstrumentEntry) {
    LightingPositions.ReDim(0, 1);
    LightingPositions(1).Name = "1st Electric";
    Instruments.ReDim(0, 2);
    Instrument& u = Instruments(1);
    u.Index3D = 1;
    u.Number = "101";
    u.Type = 3;
    // The entry shows this number together with the name of that position, "1-1st Electric". The
    // second instrument keeps 0 and prints "0-" with no name instead of failing.
    u.HolderNumber = 1;
    u.X = 12.5f;
    u.Y = -3.0f;
    u.FocusY = 100.0f;
    u.Orientation = 90;
    u.GelNumber(1) = "R02";
    // Only the gels at 1, 7 and 13 are printed. Number 7 stays unset here to show that its label
    // appears with nothing behind it.
    u.GelNumber(13) = "L201";
    u.Gobo(1) = "G1";
    // All four gobos are printed, the first two under gate labels and the last two under rotator
    // labels, so number 4 appears as Gobo-Rotator2.
    u.Gobo(4) = "G4";
    Instruments(2).Flag = -1;  // deleted records are listed too
    // Has to exist before the dump runs, since it records the windows shown while it is in place.
    RecordingPresenter window;
    PrintInstrumentData(0);
    EXPECT_EQ(InfoText,
              "Instrument Array Data - 2 items"
              "\n\r1 Index3D=1 Num=101 Flag=0 Type=3  Pipe=1-1st Electric  X=12.5 Y=-3 FocX=0 "
              "FocY=100 Rot=90 Gel1=R02 Gel7= Gel13=L201 Gobo-Gate1=G1 Gobo-Gate2= "
              "Gobo-Rotator1= Gobo-Rotator2=G4"
              "\n\r2 Index3D=0 Num= Flag=-1 Type=  Pipe=0-  X=0 Y=0 FocX=0 FocY=0 Rot=0 Gel1= "
              "Gel7= Gel13= Gobo-Gate1= Gobo-Gate2= Gobo-Rotator1= Gobo-Rotator2=");
    // The window is captioned with the table's name.
    ASSERT_EQ(window.captions.size(), 1u);
    // The item count belongs to the header line of the text and is not part of the caption.
    EXPECT_EQ(window.captions[0], "Instrument Array Data");
    EXPECT_EQ(window.texts[0], InfoText);
}

TEST_F(DumpsTest, InventoryAndItemEntries) {
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1) = {};
    // The dump prints this field under the label Number, so the entry reads Number=4 although it
    // is record 1.
    FixtureTypes(1).SortIndex = 4;
    FixtureTypes(1).Type = "PAR";
    FixtureTypes(1).TypeMod = "64";
    FixtureTypes(1).Model = "MFL";
    FixtureTypes(1).Manuf = "Altman";
    FixtureTypes(1).Moveable = 2;
    Gels.ReDim(0, 1);
    Gels(1).Manuf = "ROSCO";
    Gels(1).ColorNumber = 2;
    Gels(1).ColorName = "Bastard Amber";
    Gels(1).Category = "Warm";
    Gobos.ReDim(0, 1);
    // A deleted gobo is listed like any other, with its flag shown.
    Gobos(1).Flag = -1;
    Gobos(1).Manuf = "Rosco";
    Gobos(1).Number = "77";
    Gobos(1).Name = "Leaves";
    Lamps.ReDim(0, 1);
    Lamps(1).Manuf = "GE";
    Lamps(1).Code = "HPL";
    // The lamp dump prints the wattage under the label Name and the base under Category; the
    // expected text below fixes these pairings.
    Lamps(1).Wattage = 575;
    Lamps(1).Base = "G9.5";
    TextItems.ReDim(0, 1);
    TextItems(1).Number = 1;
    TextItems(1).Page = 2;
    TextItems(1).Layer = 10;
    TextItems(1).TextString = "Stage";
    TextItems(1).X = 1.25f;
    TextItems(1).FontSize = 12.0f;
    LightingPositions.ReDim(0, 1);
    LightingPositions(1).Number = 1;
    LightingPositions(1).Name = "FOH";
    LightingPositions(1).Type = 2;
    LightingPositions(1).Weight = 150.5f;
    LightingPositions(1).Length = 40.0f;
    LightingPositions(1).Orientation = -90;

    struct Case {
        std::function<void(int16_t)> dump;
        std::string text;
    };
    // Texts are compared whole, including how they end: the fixture and gel dumps stop after the
    // last field, while the other four add a line break.
    const Case cases[] = {
        {PrintInstrumentInventoryData,
         "Instrument Inventory Array Data\n\r1  Flag=0 Number=4  Type=PAR  TypeMod=64  Model=MFL"
         "  Manuf=Altman  Moving Light=2"},
        {PrintGelInventoryData,
         "Gel Inventory Array Data\n\r1  Flag=0 Manufacturer=ROSCO  Number=2"
         "  Name=Bastard Amber  Category=Warm"},
        {PrintGoboInventoryData,
         "Gobo Inventory Array Data\n\r1  Flag=-1 Manufacturer=Rosco  Number=77  Name=Leaves"
         "  Category=\n\r"},
        {PrintLampInventoryData,
         "Lamp Inventory Array Data\n\r1  Flag=0 Manufacturer=GE  Number=HPL  Name=575"
         "  Category=G9.5\n\r"},
        {PrintTextData,
         "Text Array Data\n\r1  Num=1  Flag=0  Page=2  Layer=10  Text=Stage  Group=0  SX=1.25"
         "  SY=0  FontSize=12\n\r"},
        {PrintLightingPositionData,
         "Lighting Position Array Data\n\r1  Num=1  Name=FOH  Flag=0  Type=2  Page=0"
         "  Weight=150.5  Length=40  Group=0  X=0  Y=0  Rotation=-90\n\r"},
    };
    RecordingPresenter window;
    for (const Case& c : cases) {
        // Each dump must replace the text of the one before it. If one appended instead, the exact
        // comparison would fail from the second case on.
        c.dump(1);  // a non-zero show flag only fills InfoText
        EXPECT_EQ(InfoText, c.text);
    }
    EXPECT_TRUE(window.captions.empty());
}

TEST_F(DumpsTest, LinesArcsAndPolylinesWithTheirPoints) {
    LineItems.ReDim(0, 3);
    for (int32_t i = 1; i <= 3; ++i) {
        LineItems(i).Number = i;
        LineItems(i).Page = 1;
        LineItems(i).Layer = 10;
    }
    LineItems(1).Type = kShapeLine;
    LineItems(1).X2 = 10.0f;
    LineItems(1).Y2 = 5.0f;
    // An arc is printed with its centre and angles in place of start and end points, and its type
    // as the word ARC rather than a number.
    LineItems(2).Type = kShapeArc;
    LineItems(2).CenterX = 5.0f;
    LineItems(2).CenterY = 6.0f;
    LineItems(2).AngleEnd = 1.5f;
    LineItems(3).Type = kShapePolyline;
    // This text is what ties the polyline to its points; the dump looks for points that carry the
    // same one.
    LineItems(3).lineID = "{P}";
    LineItems(3).Closed = -1;
    PolylinePoints.ReDim(0, 4);
    PolylinePoints(1) = {-1, "{P}", 1, 0, 0, 1.0f, 2.0f, 0.0f};
    // This point is in use but belongs to another polyline, so it must not be listed.
    PolylinePoints(2) = {-1, "{Q}", 1, 0, 0, 9.0f, 9.0f, 0.0f};
    PolylinePoints(3) = {0, "{P}", 9, 0, 0, 9.0f, 9.0f, 0.0f};  // not in use
    // The matching points lie in records 1 and 4, so the search has to go on past records that do
    // not match.
    PolylinePoints(4) = {-1, "{P}", 2, 0, 0, 3.5f, 4.0f, 0.0f};
    PrintLineData(1);
    EXPECT_EQ(InfoText,
              "Graphic Line Array Data"
              "\n\r1  Num=1  Flag=0  Page=1  Layer=10  Purpose=0  Type=7  SX=0  SY=0  EX=10"
              "  EY=5  Aspect=0"
              "\n\r2  Num=2  Flag=0  Page=1  Layer=10  Purpose=0  Type=ARC  Center X=5"
              "  Center Y=6  Start Angle=0  End Angle=1.5"
              "\n\rPolyLine 3 : {P}  Num=3  Flag=0  Closed=-1  Page=1  Layer=10  Purpose=0"
              "  Type=17  SX=0  SY=0  EX=0  EY=0"
              "\n\r   Polyline Point LineID = {P}   idx = 1   Flag = -1    X = 1    Y = 2"
              "\n\r   Polyline Point LineID = {P}   idx = 2   Flag = -1    X = 3.5    Y = 4");
}

TEST_F(DumpsTest, PointArray) {
    VbArray<PolylinePoint> points(0, 2);
    points(1) = {-1, "{P}", 4, 0, 0, 1.0f, 2.0f, 0.0f};
    points(2) = {0, "{P}", 5, 0, 0, -1.0f, 0.5f, 0.0f};
    // Lists the array it is given without filtering: the point with flag 0 appears too, and each
    // entry starts with its record number. PrintLineData leaves such a point out.
    PrintPolyPointData(1, points);
    EXPECT_EQ(InfoText,
              "PolyLine Point Array Data"
              "\n\rPolyPoint: 1   Polyline Point LineID = {P}   idx = 4   Flag = -1    X = 1"
              "    Y = 2"
              "\n\rPolyPoint: 2   Polyline Point LineID = {P}   idx = 5   Flag = 0    X = -1"
              "    Y = 0.5");
}

SymbolDefinition SymbolWithAGap() {
    SymbolDefinition s;
    s.Lines(1) = {};
    s.Lines(1).Flag = -1;
    s.Lines(1).Type = kSymbolLine;
    s.Lines(1).StartX = 1.0f;
    s.Lines(1).StartY = 2.0f;
    s.Lines(1).EndX = 3.0f;
    s.Lines(1).EndY = 4.0f;
    s.Lines(3).Flag = -1;  // slot 2 is empty
    s.Lines(3).Type = kSymbolPolyline;
    s.Lines(3).lineID = "{S}";
    s.Lines(4).Flag = -1;
    // The expected dump has no circle entry; only the line and the polyline of this symbol are
    // written out.
    s.Lines(4).Type = kSymbolCircle;
    return s;
}

TEST_F(DumpsTest, SymbolSlotsInUseWithTheirPoints) {
    SymbolPolylinePoints.ReDim(0, 3);
    // For symbol points 0 means in use and -1 left out, the opposite of the points of drawn
    // polylines.
    SymbolPolylinePoints(1) = {0, "{S}", 1, 0, 0, 5.0f, 6.0f, 0.0f};
    SymbolPolylinePoints(2) = {-1, "{S}", 3, 0, 0, 0.0f, 0.0f, 0.0f};  // left out
    // Record 2 is passed over and this one is still listed, so a point left out does not end the
    // search.
    SymbolPolylinePoints(3) = {0, "{S}", 2, 0, 0, 7.0f, 8.0f, 0.0f};
    RecordingPresenter window;
    PrintLineSymbolData(0, SymbolWithAGap());
    EXPECT_EQ(InfoText,
              "Symbol Line Array Data"
              "\n\rLine     1  Flag=-1  Type=7  SX=1  SY=2  EX=3  EY=4"
              "\n\r\n\rPolyLine 3  Flag=-1  Type=17  SX=0  SY=0  EX=0  EY=0"
              "\n\r   Polyline Point LineID = {S}   idx = 1   Flag = 0    X = 5    Y = 6"
              "\n\r   Polyline Point LineID = {S}   idx = 2   Flag = 0    X = 7    Y = 8"
              "\n\r");
    EXPECT_EQ(window.captions.size(), 1u);
}

TEST_F(DumpsTest, SymbolDumpFailureFallsBackToTheCurrentSymbol) {
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(1) = SymbolWithAGap();
    SymbolLibrary(1).Name = "Gap";
    // The fallback text is built from the symbol selected here, not from the one handed to the
    // dump. In this test both are the same.
    CurrentLibrarySymbol = 1;
    SymbolPolylinePoints.Erase();  // the polyline's points cannot be read
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    RecordingPresenter window;
    // The line in slot 1 can be written, but the polyline in slot 3 needs the erased points, and
    // reading them raises the error that leads to the fallback.
    PrintLineSymbolData(1, SymbolLibrary(1));
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "an error was encountered");
    // The current symbol's slots up to the first empty one, shown.
    EXPECT_EQ(InfoText,
              "Current Graphic # 1  Graphic Name: Gap\n\r"
              "1  Flag=-1  Type=7  Closed=0  Layer=0  Simplified=0\n\r");
    // The dump was called with 1, which otherwise suppresses the window; after a failure the
    // window appears all the same.
    EXPECT_EQ(window.captions.size(), 1u);
}

}  // namespace
