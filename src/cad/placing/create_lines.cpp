/*
 * Turns the draw tools' shared points and the new-item defaults into line, picture, ruler and text
 * records. The running tool must have set its points first, because NewToolLine copies them as
 * they stand. Each record is filled as a local and moved into its table when finished; drawing
 * then reads it back by index. Drawing 0 is the symbol editor, where lines take their own purpose
 * and layer defaults.
 */
#include "cad/placing/create_lines.h"

#include "base/resumenext.h"
#include "cad/placing/appendrecord.h"
#include "cad/placing/placementstate.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/ui/userinterface.h"
#include "render/geometry.h"
#include "render/lineitems.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

// A new line item of `type` under `number` on the current drawing, from the tool's anchor to its
// last point at the tool's heights, in the new-line width, style and fill.
LineItem NewToolLine(int16_t type, int32_t number) {
    // Only builds the record and does not touch the table. The caller passes the number from
    // NextRecordIndex and must append before anything else joins LineItems, or Number and index
    // would differ.
    LineItem line;
    line.Flag = 0;
    line.Page = CurrentDrawing;
    line.Number = number;
    line.Type = type;
    line.X1 = AnchorX;
    line.Y1 = AnchorY;
    line.Z1 = ToolZ1;
    line.X2 = LastPointX;
    line.Y2 = LastPointY;
    line.Z2 = ToolZ2;
    line.Thickness = NewLineWidth;
    line.LineStyle = NewLineStyle;
    line.FillStyle = NewLineFill;
    return line;
}

}  // namespace

// The item must already be in LineItems, since both the plan and the 3D drawing look it up by n.
// For an item on drawing 0 no display colour is worked out, and its 3D node gets colour 0.
void ShowNewLine(int32_t n) {
    uint32_t colour = 0;
    if (LineItems(n).Page != 0) {
        colour = ItemColour(LineItems(n).ObjectColor, LineItems(n).Layer);
        SetPlanPen(colour);
        PlanDrawLine(n);
    } else {
        ResumeNextStep([] { RedrawSymbolEditor(-1, 0, 0, 0); });
    }
    if (ThreeDShown()) Build3DLineItem(n, colour);
}

void AddLineItem(int16_t lineType) {
    // A circle is exempt because its size comes from ShapeRadius and not from the second point.
    // The comparison is exact, so even a tiny offset between the points passes.
    if (lineType != kShapeCircle && AnchorX == LastPointX && AnchorY == LastPointY) return;
    if (lineType == kShapeCircle && ShapeRadius == 0) return;
    // A radius of exactly 5000 is still accepted.
    if (ShapeRadius > kLargestShapeRadius) return;
    const int32_t n = NextRecordIndex(LineItems);
    LineItem line = NewToolLine(lineType, n);
    if (line.Page != 0) {
        // Only a straight line can be a dimension. The shared default itself is cleared, so after
        // a rectangle drawn with the dimension purpose the next line is no dimension either.
        if (NewLinePurpose == kLinePurposeDimension && lineType != kShapeLine) NewLinePurpose = 0;
        line.Purpose = NewLinePurpose;
        if (line.Purpose == kLinePurposeMasking) line.Attr = NewMaskingType;
        line.Layer = CurrentLayer;
    } else {
        line.Purpose = NewSymbolLinePurpose;
        line.Layer = CurrentSymbolLayer;
        line.Simplified = SimplifiedViewMode;
    }
    line.Shape = 0;
    line.ObjectColor = LineColor;
    line.TrimHgt = DefaultLineTrim;
    line.Height = DefaultLineHeight;
    line.Height2 = DefaultLineHeight;
    const bool straightEdged =
        lineType == kShapeLine || lineType == kShapeRectangle || lineType == kShapePicture;
    // ShapeRadius may still hold the value of an earlier circle or arc, so shapes with straight
    // edges store 0 instead.
    line.Radius = straightEdged ? 0.0f : ShapeRadius;
    line.Radius2 = line.Radius;
    line.Aspect = 1;
    line.LabelText = std::string(20, ' ');
    line.FontStyle = FONTLINE;
    line.FontSize = FONTLINESIZE;
    line.FontBold = DefaultLineFontBold;
    line.FontItalic = DefaultLineFontItalic;
    line.FontUnderline = DefaultLineFontUnderline;
    switch (lineType) {
        case kShapeLine:
        case kShapeRectangle:
            // The label goes to the middle of the box, whichever way it was drawn: X1 = 10 and X2
            // = 30 give 20, and so do 30 and 10.
            line.LabelX = line.X1 + (line.X2 - line.X1) / 2;
            line.LabelY = line.Y1 + (line.Y2 - line.Y1) / 2;
            line.Radius = 0;
            if (lineType == kShapeLine && line.Page != 0 && line.Purpose == kLinePurposeDimension) {
                line.Arrow = 3;
                float length = 0, angle = 0;
                // The dimension text needs the length alone; the angle is filled because the call
                // returns both. Offsets of 30 and 40 give a length of 50. The text is fixed here
                // from the points at creation.
                VectorToPolar(line.X2 - line.X1, line.Y2 - line.Y1, length, angle);
                line.LabelText = DimensionText(length);
            }
            break;
        case kShapeCircle:
            line.LabelX = AnchorX;
            line.LabelY = AnchorY;
            break;
        case kShapeEllipse:
            line.LabelX = AnchorX;
            line.LabelY = AnchorY;
            // For an ellipse LastPointY carries the aspect, not a coordinate, so the Y2 copied by
            // NewToolLine holds that same number. Code that reads an ellipse must not take Y2 for
            // a position.
            line.Aspect = LastPointY;
            break;
        case kShapeArc:
            // An arc is placed by its centre, which is kept apart from the anchor, so the label
            // and the centre fields both come from ShapeCenterX and ShapeCenterY.
            line.LabelX = line.CenterX = ShapeCenterX;
            line.LabelY = line.CenterY = ShapeCenterY;
            line.AngleStart = ShapeStartAngle;
            line.AngleEnd = ShapeEndAngle;
            break;
        default:
            break;
    }
    // The local is moved from here, so what follows must use the index n and not line.
    AppendRecord(LineItems, std::move(line));
    ShowNewLine(n);
}

void AddImageItem(const std::string& fileName, float ratio) {
    // Above 1 the dragged height decides the width: with the anchor at (0, 0), a last point of
    // (50, 20) and a ratio of 2, LastPointX becomes 40.
    if (ratio > 1)
        LastPointX = AnchorX + (LastPointY - AnchorY) * ratio;
    else
        LastPointY = AnchorY + (LastPointX - AnchorX) * ratio;
    // Tested after the fitting, which can collapse the box: with a ratio of 2 and both points at
    // the same height, LastPointX becomes AnchorX and no picture is added.
    if (AnchorX == LastPointX && AnchorY == LastPointY) return;
    // NewToolLine has to come after the fitting, since it copies the adjusted last point into X2
    // and Y2.
    LineItem line = NewToolLine(kShapePicture, NextRecordIndex(LineItems));
    line.FileName = fileName;
    line.Aspect = ratio;
    line.Purpose = 0;
    line.Layer = CurrentLayer;
    line.Orientation = 0;
    line.LabelX = line.X1 + (line.X2 - line.X1) / 2;
    line.LabelY = line.Y1 + (line.Y2 - line.Y1) / 2;
    line.Radius = 0;
    AppendRecord(LineItems, std::move(line));
}

void AddRulerItem(float x, float y) {
    // The default itself is changed, so later rulers also start from 20.
    if (DefaultRulerLength == 0) DefaultRulerLength = 20;
    Ruler r;
    r.Flag = 0;
    r.Page = CurrentDrawing;
    r.Layer = CurrentLayer;
    r.ObjectColor = RulerColor;
    r.Group = 0;
    r.Style = DefaultRulerStyle;
    r.Length = DefaultRulerLength;
    r.Rotation = DefaultRulerRotation;
    r.FontStyle = DefaultRulerFont;
    r.FontSize = DefaultRulerFontSize;
    r.FontBold = DefaultRulerBold;
    r.FontItalic = DefaultRulerItalic;
    r.Min = 12;
    r.Max = 18;
    r.X = x;
    r.Y = y;
    const int32_t n = AppendRecord(Rulers, std::move(r));
    // Reported after the append, because the report carries the index the ruler received.
    PushEditStack(EditTool, DrawTool, 7, n);
    if (ThreeDShown()) Build3DRuler(n, RulerColor);
}

void AddTextItem() {
    const std::string text = InputBox("Enter Text to add.", "Add Text item", "");
    // InputBox gives an empty string for Cancel as well as for an empty answer, so one test covers
    // both. It comes before any record is started.
    if (text.empty()) return;
    TextItem t;
    t.Flag = 0;
    t.Page = CurrentDrawing;
    t.Layer = CurrentLayer;
    t.ObjectColor = TextColor;
    t.Number = NextRecordIndex(TextItems);
    t.TextString = text;
    t.X = AnchorX;
    t.Y = AnchorY;
    t.FontStyle = FONTTEXT;
    t.FontSize = FONTTEXTSIZE;
    t.FontBold = TEXTBOLD;
    t.FontItalic = FONTTEXTITALIC;
    t.FontUnderline = FONTTEXTUNDERLINE;
    t.Rotation = DefaultTextRotation;
    const int32_t n = AppendRecord(TextItems, std::move(t));
    PushEditStack(EditTool, DrawTool, 5, n);
    SetPlanPen(ItemColour(TextItems(n).ObjectColor, TextItems(n).Layer));
    PlanDrawText(n);
}
