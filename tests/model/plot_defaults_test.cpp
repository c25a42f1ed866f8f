// The values placement gives new records.
#include "model/plot_defaults.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "shell/programstate.h"

namespace {

// The functions under test take many of their values from global state: current page and layer,
// colours, fonts, tool choices. SetUp puts that state back before each test and then applies the
// drawing window's start state, so a test sets only the globals it is about. Expected values that
// a test does not set itself rest on this start state.
class PlotDefaultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        SetDrawingWindowStartState();
    }
};

// Makes ten label places whose coordinates show where they came from: with offset 0 place 3 lies
// at 3, -3, with offset 100 place 1 lies at 101, -101. Only place 10 has its flag set. Font and
// size are filled in so that a test can tell whether they were copied.
SymbolTexts LabelPlaces(float offset) {
    SymbolTexts t;
    for (int k = 1; k <= 10; ++k) {
        t(k).Flag = static_cast<int16_t>(k == 10 ? -1 : 0);
        t(k).X = offset + k;
        t(k).Y = -offset - k;
        t(k).String = "S" + std::to_string(k);
        t(k).FontStyle = "Arial";
        t(k).FontSize = 10.0f;
    }
    return t;
}

// Adds a position and returns its row, which the tests pass on as the holder of an instrument. The
// row must exist before the defaults are set, because the unit's rotation is taken from it.
int32_t AddPosition(int16_t kind, int16_t orientation) {
    const int32_t i = AddPlotRecord(LightingPositions);
    LightingPositions(i).Type = kind;
    LightingPositions(i).Orientation = orientation;
    return i;
}

TEST_F(PlotDefaultsTest, NewConventionalInstrument) {
    CurrentDrawing = 2;
    CurrentLayer = 6;
    CurrentFixtureType = 4;
    CurrentAccessory = "N";
    CurrentFocusHgt = 5.5f;
    CurrentGel = "R02";
    InstrumentColor = 0xFF0000;
    SETCOLORBYSYMBOL = -1;
    DefaultOverhang = 1;
    // The pipe is turned by 30 degrees, and the unit hung on it is expected to end up with the
    // same orientation.
    const int16_t pipe = static_cast<int16_t>(AddPosition(kRigPipe, 30));
    const SymbolTexts main = LabelPlaces(0.0f), alt = LabelPlaces(100.0f);
    NewInstrumentType type;
    // The load is lamps times wattage: 2 times 575 gives the 1150 expected below.
    type.NumLamps = 2;
    type.NumCircuits = 1;
    type.Lamp = "HPL";
    type.LampWattage = 575;
    type.mainSymbolTexts = &main;
    type.altSymbolTexts = &alt;

    const int32_t i = AddPlotRecord(Instruments);
    Instrument& u = Instruments(i);
    SetNewInstrumentDefaults(u, i, pipe, 120.0f, 48.0f, type);
    EXPECT_EQ(u.Index3D, 1);
    EXPECT_EQ(u.Number, "1");
    EXPECT_EQ(u.Flag, 0);
    EXPECT_EQ(u.Page, 2);
    EXPECT_EQ(u.Layer, 6);
    EXPECT_EQ(u.ObjectColor, 0xFF0000u);
    EXPECT_EQ(u.ObjectColorBy, -1);
    EXPECT_EQ(u.Accessory, "N");
    EXPECT_EQ(u.Type, VariantValue("4"));  // the index as its text
    EXPECT_EQ(u.HolderNumber, pipe);
    EXPECT_EQ(u.X, 120.0f);
    // The focus point starts at the place of the unit itself, 120 and 48, and its height comes
    // from CurrentFocusHgt.
    EXPECT_EQ(u.FocusX, 120.0f);
    EXPECT_EQ(u.FocusY, 48.0f);
    EXPECT_EQ(u.FocusZ, 5.5f);
    EXPECT_EQ(u.UseGraphic, 0);
    // Place 3 at 3, -3 comes from the main symbol's texts. The alternative ones would give 103.
    EXPECT_EQ(u.Labels(3).X, 3.0f);
    EXPECT_EQ(u.Labels(3).Y, -3.0f);
    EXPECT_EQ(u.Labels(10).Flag, -1);
    EXPECT_EQ(u.Automated, 0);
    EXPECT_EQ(u.GelNumber(1), "R02");
    EXPECT_EQ(u.ViewXSection, -1);
    EXPECT_EQ(u.ViewFront, -1);
    EXPECT_EQ(u.Overhang, 1);
    EXPECT_EQ(u.BeamAngle, -1);
    EXPECT_EQ(u.Lamp, "HPL");
    EXPECT_EQ(u.Load, 1150);
    EXPECT_EQ(u.Orientation, 30);
}

TEST_F(PlotDefaultsTest, NewMovingLightTakesItsKindAndTheAlternativeSymbol) {
    // This switch selects the alternative symbol: UseGraphic becomes 1 and the label places come
    // from the set with offset 100.
    DefaultUseGraphic = -1;
    CurrentGel = "R02";
    const SymbolTexts main = LabelPlaces(0.0f), alt = LabelPlaces(100.0f);
    NewInstrumentType type;
    // The moving kind is carried over into Automated. Such a unit gets no gel, although CurrentGel
    // is set.
    type.Moveable = 2;
    type.NumLamps = 1;
    type.NumCircuits = 0;  // no circuit: no lamp, no load
    type.Lamp = "MSR";
    type.LampWattage = 700;
    type.mainSymbolTexts = &main;
    type.altSymbolTexts = &alt;
    Instrument u;
    SetNewInstrumentDefaults(u, 3, 0, 0.0f, 0.0f, type);
    EXPECT_EQ(u.UseGraphic, 1);
    EXPECT_EQ(u.Labels(1).X, 101.0f);
    EXPECT_EQ(u.Automated, 2);
    EXPECT_EQ(u.GelNumber(1), "");
    EXPECT_EQ(u.Lamp, "");
    EXPECT_EQ(u.Load, 0);
}

TEST_F(PlotDefaultsTest, RotationOfAUnitFollowsItsPosition) {
    struct Case {
        int16_t kind, positionOrientation, want;
    };
    // A unit on a ladder is turned by 180 degrees from the ladder and kept within the circle: 270
    // plus 180 is 450, which becomes 90. On the boom at 45 it gets 180, not 225. On pipes and
    // trusses it takes the position's angle as it is, negative ones included.
    const Case cases[] = {{kRigLadder, 0, 180},  {kRigLadder, 180, 0},     {kRigLadder, 90, 270},
                          {kRigLadder, 270, 90}, {kRigBoom, 45, 180},      {kRigPipe, 45, 45},
                          {kRigTruss, -30, -30}, {kRigPipePreRigged, 0, 0}};
    for (const Case& c : cases) {
        const int16_t holder = static_cast<int16_t>(AddPosition(c.kind, c.positionOrientation));
        Instrument u;
        SetNewInstrumentDefaults(u, 1, holder, 0.0f, 0.0f, NewInstrumentType{});
        EXPECT_EQ(u.Orientation, c.want) << "kind " << c.kind << " at " << c.positionOrientation;
    }
    // Holder 0 stands for no position, so there is no angle to follow and the orientation stays 0.
    Instrument free;
    SetNewInstrumentDefaults(free, 1, 0, 0.0f, 0.0f, NewInstrumentType{});
    EXPECT_EQ(free.Orientation, 0);
}

TEST_F(PlotDefaultsTest, NewPreRiggedPipeIsNamedAfterItsKindAndHidesItsName) {
    CurrentDrawing = 3;
    CurrentLayer = 2;
    PipeColor = 0x00FF00;
    const int32_t i = AddPlotRecord(LightingPositions);
    LightingPosition& p = LightingPositions(i);
    SetNewLightingPositionDefaults(p, i, kRigPipePreRigged, 50.0f, 60.0f);
    EXPECT_EQ(p.Name, "Pipe Pre-Rigged 1");
    EXPECT_EQ(p.HideName, -1);
    EXPECT_EQ(p.Number, i);
    EXPECT_EQ(p.Type, kRigPipePreRigged);
    EXPECT_EQ(p.Page, 3);
    EXPECT_EQ(p.Layer, 2);
    EXPECT_EQ(p.ObjectColor, 0x00FF00u);
    // The test sets none of these measures. They are the start values for this kind of position.
    EXPECT_EQ(p.Length, 7.5f);
    EXPECT_EQ(p.Weight, 10.0f);
    EXPECT_EQ(p.TrimL, 12.0f);
    EXPECT_EQ(p.Thickness, 2);
    EXPECT_EQ(p.LabelX, 50.0f);
    EXPECT_EQ(p.LabelY, 60.0f);
    // Without a radius the pipe is straight, and both angles stay 0.
    EXPECT_EQ(p.AngleStart, 0.0f);
    EXPECT_EQ(p.AngleEnd, 0.0f);

    LightingPosition truss;
    SetNewLightingPositionDefaults(truss, 2, kRigTruss, 0.0f, 0.0f);
    EXPECT_EQ(truss.NumberPipes, 4);
    EXPECT_EQ(truss.Height, 6.0f);
    // The truss is given index 2 and is still called Truss 1, so the number in the name is not the
    // index.
    EXPECT_EQ(truss.Name, "Truss 1");
}

TEST_F(PlotDefaultsTest, CurvedPositionIsCentredOn180Degrees) {
    // This is a reference into the type table, so changing Length further down alters what the
    // next call reads.
    PositionType& pipe = PositionTypes(kRigPipe);
    pipe.Radius = 10.0f;
    pipe.Length = 2.0f * 3.14159265f * 10.0f / 4.0f;  // a quarter of the circle
    LightingPosition p;
    SetNewLightingPositionDefaults(p, 1, kRigPipe, 0.0f, 0.0f);
    // A quarter of the circle spans 90 degrees, laid half to each side of 180: 135 to 225. The
    // comparison allows a small tolerance because the angles come out of floating-point
    // arithmetic.
    EXPECT_NEAR(p.AngleStart, 135.0f, 0.01f);
    EXPECT_NEAR(p.AngleEnd, 225.0f, 0.01f);

    pipe.Length = 500.0f;  // longer than the circle: cut to it
    SetNewLightingPositionDefaults(p, 1, kRigPipe, 0.0f, 0.0f);
    // The circle with radius 10 is about 62.8 long, so 500 is cut to that length and the angles
    // span the full 0 to 360.
    EXPECT_NEAR(p.Length, 2.0f * 3.14159265f * 10.0f, 0.001f);
    EXPECT_NEAR(p.AngleStart, 0.0f, 0.01f);
    EXPECT_NEAR(p.AngleEnd, 360.0f, 0.01f);
}

TEST_F(PlotDefaultsTest, LineItemsTheToolsMayAdd) {
    struct Case {
        int16_t shape;
        float x2, radius;
        bool allowed;
    };
    // Lines and rectangles need an extent, while a circle is judged by its radius: x2 of 10 does
    // not help a circle with radius 0. The largest radius allowed is exactly 5000. The limit holds
    // for lines and rectangles as well, although they do not use the radius.
    const Case cases[] = {
        {kShapeLine, 10.0f, 0.0f, true},          {kShapeLine, 0.0f, 0.0f, false},
        {kShapeRectangle, 0.0f, 0.0f, false},     {kShapeCircle, 0.0f, 5.0f, true},
        {kShapeCircle, 10.0f, 0.0f, false},       {kShapeArc, 10.0f, 5000.0f, true},
        {kShapeLine, 10.0f, 6000.0f, false},      {kShapeCircle, 0.0f, 6000.0f, false},
        {kShapeRectangle, 10.0f, 5000.5f, false},
    };
    for (const Case& c : cases) {
        NewLineInput in;
        in.shape = c.shape;
        in.x2 = c.x2;
        in.radius = c.radius;
        EXPECT_EQ(NewLineItemAllowed(in), c.allowed)
            << "shape " << c.shape << " x2 " << c.x2 << " radius " << c.radius;
    }
}

TEST_F(PlotDefaultsTest, NewLineTakesTheLineStyleWindowsChoices) {
    CurrentDrawing = 2;
    CurrentLayer = 8;
    LineColor = 0xFFFFFF;
    FONTLINE = "Arial";
    FONTLINESIZE = 8.0f;
    NewLineWidth = 3;
    NewLineStyle = 2;
    NewLineFill = 5;
    NewLinePurpose = kLinePurposeMasking;
    NewMaskingType = 1;
    DefaultLineTrim = 1.5f;
    DefaultLineHeight = 12.0f;
    NewLineInput in;
    in.shape = kShapeRectangle;
    in.x1 = 10.0f;
    in.y1 = 20.0f;
    in.x2 = 30.0f;
    in.y2 = 60.0f;
    // The radius is given on purpose although the shape is a rectangle, to show that it is not
    // taken over.
    in.radius = 7.0f;
    LineItem l;
    SetNewLineItemDefaults(l, 5, in);
    EXPECT_EQ(l.Number, 5);
    EXPECT_EQ(l.Page, 2);
    EXPECT_EQ(l.Layer, 8);
    EXPECT_EQ(l.Type, kShapeRectangle);
    EXPECT_EQ(l.ObjectColor, 0xFFFFFFu);
    EXPECT_EQ(l.Purpose, kLinePurposeMasking);
    // For masking, Attr holds the chosen masking type.
    EXPECT_EQ(l.Attr, 1);
    EXPECT_EQ(l.Radius, 0.0f);  // no radius for a rectangle
    EXPECT_EQ(l.Aspect, 1.0f);
    EXPECT_EQ(l.TrimHgt, 1.5f);
    EXPECT_EQ(l.Height, 12.0f);
    EXPECT_EQ(l.Height2, 12.0f);
    EXPECT_EQ(l.FontStyle, "Arial");
    EXPECT_EQ(l.FontSize, 8.0f);
    EXPECT_EQ(l.Thickness, 3);
    EXPECT_EQ(l.LineStyle, 2);
    EXPECT_EQ(l.FillStyle, 5);
    // The label goes to the middle between the two corners: 10 and 30 give 20, 20 and 60 give 40.
    EXPECT_EQ(l.LabelX, 20.0f);
    EXPECT_EQ(l.LabelY, 40.0f);
    EXPECT_EQ(l.Simplified, 0);
}

TEST_F(PlotDefaultsTest, StartUpLineStyleIsWidth1SolidTransparent) {
    NewLineInput in;
    in.x2 = 10.0f;
    LineItem l;
    SetNewLineItemDefaults(l, 1, in);
    EXPECT_EQ(l.Thickness, 1);
    EXPECT_EQ(l.LineStyle, 0);
    EXPECT_EQ(l.FillStyle, 1);
    EXPECT_EQ(l.Purpose, 0);
}

TEST_F(PlotDefaultsTest, SymbolEditorLinesTakeTheComponentLayer) {
    // Page 0 is the symbol editor. There the layer comes from CurrentSymbolLayer and the purpose
    // from NewSymbolLinePurpose, so layer 8 set here must not show up in the line.
    CurrentDrawing = 0;
    CurrentLayer = 8;
    CurrentSymbolLayer = 5;
    SimplifiedViewMode = 1;
    NewSymbolLinePurpose = 27;
    NewLineInput in;
    in.x2 = 10.0f;
    LineItem l;
    SetNewLineItemDefaults(l, 1, in);
    EXPECT_EQ(l.Page, 0);
    EXPECT_EQ(l.Layer, 5);
    EXPECT_EQ(l.Simplified, 1);
    EXPECT_EQ(l.Purpose, 27);
}

TEST_F(PlotDefaultsTest, DimensionLineLabelsItsLength) {
    NewLinePurpose = kLinePurposeDimension;
    NewLineInput in;
    in.shape = kShapeLine;
    in.x1 = 0.0f;
    in.y1 = 0.0f;
    in.x2 = 90.0f;
    in.y2 = 120.0f;  // 150 inches long
    LineItem l;
    SetNewLineItemDefaults(l, 1, in);
    EXPECT_EQ(l.Arrow, 3);
    // The length is the root of 90 squared plus 120 squared, 150 inches, which is 12 feet and 6
    // inches.
    EXPECT_EQ(l.LabelText, "12 ' 6\"");
    EXPECT_EQ(l.LabelX, 45.0f);
    EXPECT_EQ(l.LabelY, 60.0f);

    // The same line is labelled again in metres: 150 times 0.0254 is 3.81. The purpose is still
    // set, since a straight line does not drop it.
    MeasureSystem = 2;
    LineItem metric;
    SetNewLineItemDefaults(metric, 2, in);
    EXPECT_EQ(metric.LabelText, "3.81 m");
}

TEST_F(PlotDefaultsTest, DimensionLabelTexts) {
    struct Case {
        int16_t system;
        float length;
        const char* text;
    };
    // Lengths are in inches and are rounded to whole inches before being split into feet. So 143.6
    // becomes 144 and reads 12 feet 0, never 11 feet 12. In the metric system 39.37 inches is a
    // hair under one metre and must still read as 1.
    const Case cases[] = {{1, 150.0f, "12 ' 6\""},
                          {1, 0.0f, "0 ' 0\""},
                          {1, 143.6f, "12 ' 0\""},
                          {1, 11.4f, "0 ' 11\""},
                          {1, 2412.0f, "201 ' 0\""},
                          {2, 150.0f, "3.81 m"},
                          // Whole metres read without a bare point, as on the plan.
                          {2, 39.37f, "1 m"},
                          {2, 78.74f, "2 m"},
                          {2, 0.0f, "0 m"}};
    for (const Case& c : cases) {
        MeasureSystem = c.system;
        EXPECT_EQ(DimensionLabelText(c.length), c.text) << c.length;
    }
}

TEST_F(PlotDefaultsTest, DimensionPurposeIsDroppedForOtherShapes) {
    NewLinePurpose = kLinePurposeDimension;
    NewLineInput in;
    in.shape = kShapeRectangle;
    in.x2 = 10.0f;
    in.y2 = 10.0f;
    LineItem l;
    SetNewLineItemDefaults(l, 1, in);
    EXPECT_EQ(l.Purpose, 0);
    EXPECT_EQ(l.Arrow, 0);
    EXPECT_EQ(l.LabelText, "");
    // Because the global choice is cleared too, a straight line drawn after this rectangle is not
    // a dimension line either.
    EXPECT_EQ(NewLinePurpose, 0);  // in the window's choice as well
}

TEST_F(PlotDefaultsTest, CirclesEllipsesAndArcsTakeTheirToolValues) {
    NewLineInput in;
    in.shape = kShapeEllipse;
    in.x1 = 5.0f;
    in.y1 = 6.0f;
    in.x2 = 9.0f;
    in.radius = 4.0f;
    in.aspect = 0.5f;
    LineItem ellipse;
    SetNewLineItemDefaults(ellipse, 1, in);
    EXPECT_EQ(ellipse.Radius, 4.0f);
    // An ellipse stores the one radius twice and keeps its flattening in Aspect.
    EXPECT_EQ(ellipse.Radius2, 4.0f);
    EXPECT_EQ(ellipse.Aspect, 0.5f);
    // The label sits at the first point, not halfway to x2, which would be 7.
    EXPECT_EQ(ellipse.LabelX, 5.0f);
    EXPECT_EQ(ellipse.LabelY, 6.0f);

    // The input is used again with aspect 0.5 still in it. The arc must come out with aspect 1 all
    // the same, and its label goes to the centre of the arc.
    in.shape = kShapeArc;
    in.centerX = 1.0f;
    in.centerY = 2.0f;
    in.angleStart = 0.5f;
    in.angleEnd = 1.5f;
    LineItem arc;
    SetNewLineItemDefaults(arc, 2, in);
    EXPECT_EQ(arc.CenterX, 1.0f);
    EXPECT_EQ(arc.CenterY, 2.0f);
    EXPECT_EQ(arc.AngleStart, 0.5f);
    EXPECT_EQ(arc.AngleEnd, 1.5f);
    EXPECT_EQ(arc.LabelX, 1.0f);
    EXPECT_EQ(arc.Aspect, 1.0f);
}

TEST_F(PlotDefaultsTest, NewPicture) {
    CurrentLayer = 3;
    NewLineWidth = 2;
    LineItem p;
    // The arguments after the file name are the aspect and the two corners. A picture shares the
    // line record, so its width comes from NewLineWidth, but its purpose and colour are 0.
    SetNewImageItemDefaults(p, 4, "stage.png", 0.75f, 0.0f, 0.0f, 40.0f, 30.0f);
    EXPECT_EQ(p.Type, kShapePicture);
    EXPECT_EQ(p.Purpose, 0);
    EXPECT_EQ(p.FileName, "stage.png");
    EXPECT_EQ(p.Aspect, 0.75f);
    EXPECT_EQ(p.X2, 40.0f);
    EXPECT_EQ(p.Thickness, 2);
    EXPECT_EQ(p.ObjectColor, 0u);
    EXPECT_EQ(p.Layer, 3);
}

TEST_F(PlotDefaultsTest, NewCableDistroAndGripItem) {
    CurrentLayer = 4;
    CircuitColor = 0x0000FF;
    PipeColor = 0x00FF00;
    FONTCIRCUIT = "Arial";
    FONTCIRCUITSIZE = 7.0f;
    // This height is in feet and is multiplied by 12 for the distro and also for the first point
    // of the cable. HangHeight, in contrast, goes into the grip item's Z unchanged.
    DistroHeight = 2.0f;
    HangHeight = 30.0f;
    CurrentDistroLabel = "Rack A";

    Cable c;
    SetNewCableDefaults(c, 6, "DMX 5 pin", 2, 10.0f, 20.0f);
    EXPECT_EQ(c.Number, 6);
    // Setting the defaults also makes the new cable the current one, a side effect on global
    // state.
    EXPECT_EQ(CurrentCable, 6);
    EXPECT_EQ(c.Type, "DMX 5 pin");
    EXPECT_EQ(c.LabelText, "DMX 5 pin");
    EXPECT_EQ(c.LabelFont, "Arial");
    EXPECT_EQ(c.LabelSize, 7.0f);
    EXPECT_EQ(c.Thickness, 1);
    EXPECT_EQ(c.LineStyle, 2);
    EXPECT_EQ(c.ObjectColor, 0x0000FFu);
    // A new cable starts with a single point in use, the place passed in.
    EXPECT_EQ(CableNodeRunLength(c), 1);
    EXPECT_EQ(c.Nodes(1).X, 10.0f);
    EXPECT_EQ(c.Nodes(1).Z, 24.0f);

    Distro d;
    SetNewDistroDefaults(d, 3, "Sensor 48", 5.0f, 6.0f, 1.0f, -2.0f);
    EXPECT_EQ(d.Number, "3");
    EXPECT_EQ(d.Type, "Sensor 48");
    EXPECT_EQ(d.Category, "");
    EXPECT_EQ(d.Z, 24.0f);  // DistroHeight in feet times 12
    EXPECT_EQ(d.Label, "Rack A");
    EXPECT_EQ(d.LabelY, -2.0f);
    EXPECT_EQ(d.Layer, 4);
    EXPECT_EQ(d.ObjectColor, 0x0000FFu);

    GripItem g;
    // Label and Name both come from the one name passed in, as the cable's label comes from its
    // type.
    SetNewGripItemDefaults(g, 2, kRigStand, 45, "Stands", "Wind-up", 7.0f, 8.0f, 0.5f, 0.25f);
    EXPECT_EQ(g.Type, kRigStand);
    EXPECT_EQ(g.Rotation, 45);
    EXPECT_EQ(g.Z, 30.0f);
    EXPECT_EQ(g.Category, "Stands");
    EXPECT_EQ(g.Name, "Wind-up");
    EXPECT_EQ(g.Label, "Wind-up");
    EXPECT_EQ(g.ObjectColor, 0x00FF00u);
    EXPECT_EQ(g.LabelX, 0.5f);
}

TEST_F(PlotDefaultsTest, NewTextAndRuler) {
    TextColor = 0x808040;
    FONTTEXT = "Arial";
    FONTTEXTSIZE = 10.0f;
    TEXTBOLD = -1;
    DefaultTextRotation = 90;
    TextItem t;
    SetNewTextItemDefaults(t, 2, "Upstage", 1.0f, 2.0f);
    EXPECT_EQ(t.TextString, "Upstage");
    EXPECT_EQ(t.Number, 2);
    EXPECT_EQ(t.FontStyle, "Arial");
    EXPECT_EQ(t.FontSize, 10.0f);
    EXPECT_EQ(t.FontBold, -1);
    EXPECT_EQ(t.Rotation, 90);
    EXPECT_EQ(t.ObjectColor, 0x808040u);

    Ruler r;
    SetNewRulerDefaults(r, 3.0f, 4.0f);
    EXPECT_EQ(r.Length, 30.0f);
    EXPECT_EQ(r.FontStyle, "Arial");
    // The ruler has its own font size, since FONTTEXTSIZE is 10 here.
    EXPECT_EQ(r.FontSize, 8.0f);
    EXPECT_EQ(r.ObjectColor, 0xFF00FFu);
    EXPECT_EQ(r.Min, 12.0f);
    EXPECT_EQ(r.Max, 18.0f);
    EXPECT_EQ(r.X, 3.0f);

    // A default length of 0 is replaced by 20, in the new ruler and in the global itself, so the
    // next ruler starts from 20.
    DefaultRulerLength = 0.0f;
    Ruler r20;
    SetNewRulerDefaults(r20, 0.0f, 0.0f);
    EXPECT_EQ(r20.Length, 20.0f);
    EXPECT_EQ(DefaultRulerLength, 20.0f);
}

TEST_F(PlotDefaultsTest, NewPlacedSymbol) {
    GraphicColor = 0xFF0000;
    SETCOLORBYSYMBOL = 1;
    CurrentLibrarySymbol = 4;
    DefaultSymbolTrim = 3.0f;
    DefaultSymbolRotation = 45;
    const SymbolTexts texts = LabelPlaces(0.0f);
    SymbolPlacement s;
    SetNewSymbolPlacementDefaults(s, 7, "Table", texts, false, 10.0f, 20.0f);
    EXPECT_EQ(s.Number, 7);
    // The type is the library index in CurrentLibrarySymbol, while the name is passed in
    // separately.
    EXPECT_EQ(s.Type, 4);
    EXPECT_EQ(s.TypeName, "Table");
    EXPECT_EQ(s.Purpose, "0");
    EXPECT_EQ(s.Trim, 3.0f);
    EXPECT_EQ(s.Orientation, 45);
    EXPECT_EQ(s.ObjectColor, 0xFF0000u);
    EXPECT_EQ(s.ObjectColorBy, 1);
    EXPECT_EQ(s.Scale, 0.0f);
    EXPECT_EQ(s.Texts(2).X, 2.0f);
    EXPECT_EQ(s.Texts(2).String, "S2");
    EXPECT_EQ(s.Texts(2).Flag, 0);
    EXPECT_EQ(s.Texts(10).Flag, -1);
    EXPECT_EQ(s.Texts(2).FontStyle, "");  // only place, text and switch are copied
    // The first and the last of the 48 switches stand for the whole row.
    EXPECT_EQ(s.DisplayAccy(1), 0);
    EXPECT_EQ(s.DisplayAccy(48), 0);

    SymbolPlacement conditional;
    // With this argument true the accessory switches start at -1 instead of 0.
    SetNewSymbolPlacementDefaults(conditional, 8, "Table", texts, true, 0.0f, 0.0f);
    EXPECT_EQ(conditional.DisplayAccy(1), -1);
    EXPECT_EQ(conditional.DisplayAccy(48), -1);

    CurrentDrawing = 0;  // the graphic symbol editor
    SymbolPlacement editor;
    // The argument is false again, yet the switches come out as -1, because page 0 has the same
    // effect.
    SetNewSymbolPlacementDefaults(editor, 9, "Table", texts, false, 0.0f, 0.0f);
    EXPECT_EQ(editor.Page, 0);
    EXPECT_EQ(editor.DisplayAccy(20), -1);

    // Leaves the symbol editor again, so that the last case depends on the legend tool alone.
    CurrentDrawing = 1;
    DrawTool = kDrawLegend;
    SymbolPlacement legend;
    SetNewSymbolPlacementDefaults(legend, 10, "Legend", texts, false, 0.0f, 0.0f);
    // The source texts have the flag set only at place 10. For a legend it is set at all ten.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(legend.Texts(k).Flag, -1) << k;
}

}  // namespace
