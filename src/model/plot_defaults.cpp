/*
 * Fills freshly appended plot records by copying global drawing state, tool defaults and library
 * values into them. A field that a routine does not assign keeps its earlier content, so the
 * routines depend on receiving an empty record. Three of them also write back to the shared state:
 * a line item may reset NewLinePurpose, a cable sets CurrentCable, and a ruler may replace
 * DefaultRulerLength. Within a routine the order matters where a later step reads a field or
 * global set above it, such as the purpose before the dimension label.
 */
#include "model/plot_defaults.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"

// ---- Instrument ----------------------------------------------------------------

int16_t HungInstrumentOrientation(const LightingPosition& pos) {
    switch (pos.Type) {
        // 0 and 180 must be tested first because the general formula would give 360 and 180 for
        // them. Other angles are mirrored: 90 becomes 270 and 270 becomes 90.
        case kRigLadder:
            if (pos.Orientation == 0) return 180;
            if (pos.Orientation == 180) return 0;
            return static_cast<int16_t>(360 - pos.Orientation);
        case kRigBoom:
            return 180;
        default:
            return pos.Orientation;
    }
}

void SetNewInstrumentDefaults(Instrument& unit, int32_t index, int16_t holder, float x, float y,
                              const NewInstrumentType& type) {
    unit.Index3D = index;
    unit.Number = std::to_string(index);
    unit.Flag = 0;

    unit.Page = CurrentDrawing;
    unit.Layer = CurrentLayer;
    unit.ObjectColor = InstrumentColor;
    unit.ObjectColorBy = SETCOLORBYSYMBOL;
    unit.Accessory = CurrentAccessory;

    // The fixture type is stored as the text of its row number: row 12 becomes "12".
    unit.Type = VariantValue(std::to_string(CurrentFixtureType));
    unit.HolderNumber = holder;
    unit.X = x;
    unit.Y = y;
    // The focus point starts directly at the unit's own plan position; only its height comes from
    // the current focus setting.
    unit.FocusX = x;
    unit.FocusY = y;
    unit.FocusZ = CurrentFocusHgt;

    // The absolute value turns a -1 setting into 1. It is stored before the symbol is chosen
    // because the next line reads it back from the unit.
    unit.UseGraphic = static_cast<int16_t>(std::abs(DefaultUseGraphic));
    const SymbolTexts* texts = unit.UseGraphic != 0 ? type.altSymbolTexts : type.mainSymbolTexts;
    if (texts) {
        // Only the flag and place of each slot are taken; the slot's own String is not copied. A
        // null table skips the loop and leaves the labels as they were.
        for (int k = 1; k <= 10; ++k) {
            unit.Labels(k).Flag = (*texts)(k).Flag;
            unit.Labels(k).X = (*texts)(k).X;
            unit.Labels(k).Y = (*texts)(k).Y;
        }
    }

    // A unit gets either an automation kind or a gel: for a moveable type CurrentGel is not
    // applied.
    if (type.Moveable != 0)
        unit.Automated = type.Moveable;
    else
        unit.GelNumber(1) = CurrentGel;

    unit.ViewXSection = DefaultViewXSection;
    unit.ViewFront = DefaultViewFront;
    unit.Overhang = DefaultOverhang;
    unit.BeamAngle = -1;

    // Both counts must be at least 1; otherwise lamp and load stay empty and 0, as in the new
    // record.
    if (type.NumLamps >= 1 && type.NumCircuits >= 1) {
        unit.Lamp = type.Lamp;
        // A load beyond the 16-bit field is held at its largest value.
        const int32_t load = int32_t{type.LampWattage} * type.NumLamps;
        // The product of two 16-bit values always fits in 32 bits, so the limit sees the true
        // load: 4 lamps of 1000 give 4000, while 2 of 20000 give 40000, stored as 32767.
        unit.Load = static_cast<int16_t>(load > 32767 ? 32767 : (load < -32768 ? -32768 : load));
    }

    // The holder number indexes LightingPositions directly, also when it is 0, so the type and
    // orientation of that entry decide the rotation.
    unit.Orientation = HungInstrumentOrientation(LightingPositions(holder));
}

// ---- Lighting position ---------------------------------------------------------

void SetNewLightingPositionDefaults(LightingPosition& pos, int32_t index, int16_t kind,
                                    float labelX, float labelY) {
    // The kind selects the row without a range check here, so the caller must pass a valid row
    // number.
    const PositionType& row = PositionTypes(kind);
    pos.Flag = 0;
    pos.Page = CurrentDrawing;
    pos.Layer = CurrentLayer;
    pos.ObjectColor = PipeColor;
    pos.Number = index;
    pos.Group = 0;
    pos.Type = kind;

    // NextName is only read; this routine does not advance it for the following position.
    pos.Name = row.NextName;
    pos.Length = row.Length;
    pos.Sections = row.Sections;
    pos.Radius = row.Radius;
    pos.AngleStart = row.AngleStart;
    pos.AngleEnd = row.AngleEnd;
    pos.NumberPipes = row.Number;
    pos.SideArm = row.SideArm;
    pos.Height = row.Height;
    pos.Spaceing = row.Spaceing;
    pos.Weight = row.Weight;
    pos.Orientation = row.Orientation;
    pos.TrimL = row.TrimL;
    pos.TrimR = row.TrimR;
    pos.Thickness = row.Thickness;
    pos.LineStyle = row.LineStyle;
    pos.HideName = row.HideName;
    pos.AppendTrim = row.AppendTrim;
    pos.AppendWeight = row.AppendWeight;
    pos.RotateLabel = row.RotateLabel;
    pos.LabelX = labelX;
    pos.LabelY = labelY;

    if (row.Radius > 0.0f) {
        // A curved position: its length is at most the circumference, its
        // arc centred on 180 degrees.
        const float circumference = 2.0f * std::numbers::pi_v<float> * row.Radius;
        // Cutting the length first keeps the half angle at or below 180, so the arc stays within 0
        // to 360 degrees.
        if (pos.Length > circumference) pos.Length = circumference;
        // With radius 10 the circumference is about 62.83. A length of 31.416 gives a half angle
        // of 90 and an arc from 90 to 270; a length of 100 is cut and gives 0 to 360.
        const float half = pos.Length / circumference * 360.0f / 2.0f;
        pos.AngleStart = 180.0f - half;
        pos.AngleEnd = 180.0f + half;
        if (pos.AngleStart == 0.0f && pos.AngleEnd == 0.0f) pos.AngleEnd = 360.0f;
    } else {
        pos.AngleStart = 0.0f;
        pos.AngleEnd = 0.0f;
    }
}

// ---- Line items ----------------------------------------------------------------

bool NewLineItemAllowed(const NewLineInput& in) {
    // This comes before the shape tests, so a radius of 6000 left in the input refuses even a
    // straight line.
    if (in.radius > kMaxLineRadius) return false;
    if (in.shape == kShapeCircle) return in.radius != 0.0f;
    // The comparison is exact and ignores height: points that differ only in z count as the same
    // point. A circle has returned before this, so its second point does not matter.
    return !(in.x1 == in.x2 && in.y1 == in.y2);
}

std::string DimensionLabelText(float length) {
    if (MeasureSystem == 2) {
        std::string text = vb::Format(length / 39.37, "#####0.##");
        // A length of 78.74 is 2 metres, which this format renders as "2."; removing the point
        // gives "2 m".
        if (!text.empty() && text.back() == '.') text.pop_back();  // whole metres: no bare point
        return text + " m";
    }
    // Rounding to whole inches before splitting keeps the remainder below 12: 143.6 becomes 144
    // and shows as 12 feet 0, not 11 feet 12.
    const int32_t inches = vb::CLng(static_cast<double>(length));
    const int32_t feet = inches / 12;
    const int32_t rest = inches - feet * 12;
    return vb::Format(feet, "#####0 '") + " " + vb::Format(rest, "#0") + "\"";
}

void SetNewLineItemDefaults(LineItem& line, int32_t index, const NewLineInput& in) {
    line.Flag = 0;
    line.Page = CurrentDrawing;
    line.Number = index;
    // The shape code of the input is kept in Type; the field named Shape starts at 0.
    line.Type = in.shape;
    line.Shape = 0;
    line.ObjectColor = LineColor;

    // Drawing 0 switches to the symbol settings: its own layer and purpose, plus the simplified
    // view mode.
    const bool onDrawing = CurrentDrawing != 0;
    if (onDrawing) {
        line.Layer = CurrentLayer;
        // The reset must precede the copy below, so that this item and later ones both see purpose
        // 0.
        if (NewLinePurpose == kLinePurposeDimension && in.shape != kShapeLine) NewLinePurpose = 0;
        line.Purpose = NewLinePurpose;
        if (line.Purpose == kLinePurposeMasking) line.Attr = NewMaskingType;
    } else {
        line.Layer = CurrentSymbolLayer;
        line.Simplified = SimplifiedViewMode;
        line.Purpose = NewSymbolLinePurpose;
    }

    line.X1 = in.x1;
    line.Y1 = in.y1;
    line.Z1 = in.z1;
    line.X2 = in.x2;
    line.Y2 = in.y2;
    line.Z2 = in.z2;
    line.TrimHgt = DefaultLineTrim;
    line.Height = DefaultLineHeight;
    line.Height2 = DefaultLineHeight;
    const bool noRadius =
        in.shape == kShapeLine || in.shape == kShapeRectangle || in.shape == kShapePicture;
    // These three shapes drop a radius that the circle or arc tool may have left in the input.
    // Radius2 copies the result, so it has to come afterwards.
    line.Radius = noRadius ? 0.0f : in.radius;
    line.Radius2 = line.Radius;
    line.Aspect = 1.0f;
    line.FontStyle = FONTLINE;
    line.FontSize = FONTLINESIZE;
    line.FontBold = DefaultLineFontBold;
    line.FontItalic = DefaultLineFontItalic;
    line.FontUnderline = DefaultLineFontUnderline;
    line.Thickness = NewLineWidth;
    line.LineStyle = NewLineStyle;
    line.FillStyle = NewLineFill;

    switch (in.shape) {
        case kShapeLine:
            line.LabelX = (in.x1 + in.x2) / 2.0f;
            line.LabelY = (in.y1 + in.y2) / 2.0f;
            // The drawing test matters because a symbol line may carry the same purpose value;
            // such a line gets no arrow and no length label.
            if (onDrawing && line.Purpose == kLinePurposeDimension) {
                line.Arrow = 3;
                // The length is measured in plan, without z, and in double precision: from (0, 0)
                // to (90, 120) is 150 inches, labelled 12 ' 6" in feet.
                line.LabelText = DimensionLabelText(
                    static_cast<float>(std::hypot(double{in.x2} - in.x1, double{in.y2} - in.y1)));
            }
            break;
        case kShapeRectangle:
            line.LabelX = (in.x1 + in.x2) / 2.0f;
            line.LabelY = (in.y1 + in.y2) / 2.0f;
            break;
        case kShapeCircle:
            line.LabelX = in.x1;
            line.LabelY = in.y1;
            break;
        case kShapeEllipse:
            // Replaces the neutral 1.0 set above; an ellipse is the only shape here that takes the
            // input's aspect.
            line.Aspect = in.aspect;
            line.LabelX = in.x1;
            line.LabelY = in.y1;
            break;
        case kShapeArc:
            line.CenterX = in.centerX;
            line.CenterY = in.centerY;
            line.Radius = in.radius;
            line.AngleStart = in.angleStart;
            line.AngleEnd = in.angleEnd;
            line.LabelX = in.centerX;
            line.LabelY = in.centerY;
            break;
        // Other shapes, pictures among them, leave the label position untouched.
        default:
            break;
    }
}

// Unlike a line item, a picture takes CurrentLayer whatever the drawing, and does not look at
// NewLinePurpose. Heights, fonts and label fields are not assigned.
void SetNewImageItemDefaults(LineItem& line, int32_t index, const std::string& fileName,
                             float aspect, float x1, float y1, float x2, float y2) {
    line.Flag = 0;
    line.Page = CurrentDrawing;
    line.Layer = CurrentLayer;
    line.Number = index;
    line.Type = kShapePicture;
    line.Purpose = kLinePurpose2D;
    line.FileName = fileName;
    line.Aspect = aspect;
    line.Orientation = 0;
    line.Radius = 0.0f;
    line.X1 = x1;
    line.Y1 = y1;
    line.X2 = x2;
    line.Y2 = y2;
    line.Thickness = NewLineWidth;
    line.LineStyle = NewLineStyle;
    line.FillStyle = NewLineFill;
    line.ObjectColor = 0;
}

// ---- Cables, distros, grip items --------------------------------------------

void SetNewCableDefaults(Cable& cable, int32_t index, const std::string& cableTypeName,
                         int16_t lineStyle, float x, float y) {
    cable.Number = index;
    CurrentCable = index;
    cable.Flag = 0;
    cable.Page = CurrentDrawing;
    cable.Layer = CurrentLayer;
    cable.ObjectColor = CircuitColor;
    cable.Group = 0;
    cable.Type = cableTypeName;
    cable.LabelText = cableTypeName;
    cable.LabelFont = FONTCIRCUIT;
    cable.LabelSize = FONTCIRCUITSIZE;
    cable.Thickness = 1;
    cable.LineStyle = lineStyle;
    // Only point 1 is written. The others must still have Flag 0, so that CableNodeRunLength gives
    // 1 for the new cable.
    CableNode& first = cable.Nodes(1);
    first.Flag = -1;
    first.X = x;
    first.Y = y;
    // Scales the height by the units in a foot: at 12 units per foot a height of 10 becomes 120.
    first.Z = DistroHeight * static_cast<float>(UnitsPerFoot);
}

void SetNewDistroDefaults(Distro& distro, int32_t index, const std::string& distroTypeText, float x,
                          float y, float labelX, float labelY) {
    distro.Number = std::to_string(index);
    distro.Flag = 0;
    distro.Page = CurrentDrawing;
    distro.Layer = CurrentLayer;
    distro.ObjectColor = CircuitColor;
    distro.Group = 0;
    // Category is not assigned, so it stays empty and its file key, stored only when not empty, is
    // left out.
    distro.Type = distroTypeText;
    distro.X = x;
    distro.Y = y;
    distro.Z = DistroHeight * static_cast<float>(UnitsPerFoot);
    distro.Label = CurrentDistroLabel;
    distro.LabelX = labelX;
    distro.LabelY = labelY;
}

void SetNewGripItemDefaults(GripItem& item, int32_t index, int16_t kind, int16_t rotation,
                            const std::string& category, const std::string& name, float x, float y,
                            float labelX, float labelY) {
    item.Number = index;
    item.Flag = 0;
    item.Page = CurrentDrawing;
    item.Layer = CurrentLayer;
    item.ObjectColor = PipeColor;
    item.Group = 0;
    item.Type = kind;
    item.Rotation = rotation;
    item.X = x;
    item.Y = y;
    item.Z = HangHeight;
    item.Category = category;
    item.Name = name;
    // The label starts as a copy of the name; nothing here ties the two together afterwards.
    item.Label = name;
    item.LabelX = labelX;
    item.LabelY = labelY;
}

// ---- Texts, rulers, placed symbols ------------------------------------------

void SetNewTextItemDefaults(TextItem& item, int32_t index, const std::string& text, float x,
                            float y) {
    item.Flag = 0;
    item.Page = CurrentDrawing;
    item.Layer = CurrentLayer;
    item.ObjectColor = TextColor;
    item.Number = index;
    item.TextString = text;
    item.X = x;
    item.Y = y;
    item.FontStyle = FONTTEXT;
    item.FontSize = FONTTEXTSIZE;
    item.FontBold = TEXTBOLD;
    item.FontItalic = FONTTEXTITALIC;
    item.FontUnderline = FONTTEXTUNDERLINE;
    item.Rotation = DefaultTextRotation;
}

void SetNewRulerDefaults(Ruler& ruler, float x, float y) {
    // Done before the length is copied below, so the ruler and the tool end up with the same
    // value.
    if (DefaultRulerLength == 0.0f) DefaultRulerLength = 20.0f;
    ruler.Flag = 0;
    ruler.Page = CurrentDrawing;
    ruler.Layer = CurrentLayer;
    ruler.Group = 0;
    ruler.ObjectColor = RulerColor;
    ruler.Style = DefaultRulerStyle;
    ruler.Length = DefaultRulerLength;
    ruler.Rotation = DefaultRulerRotation;
    ruler.FontStyle = DefaultRulerFont;
    ruler.FontSize = DefaultRulerFontSize;
    ruler.FontBold = DefaultRulerBold;
    ruler.FontItalic = DefaultRulerItalic;
    ruler.Min = 12.0f;
    ruler.Max = 18.0f;
    ruler.X = x;
    ruler.Y = y;
}

void SetNewSymbolPlacementDefaults(SymbolPlacement& sym, int32_t index,
                                   const std::string& symbolName, const SymbolTexts& symbolTexts,
                                   bool everyPrimitiveHasAccessory, float x, float y) {
    sym.Number = index;
    sym.Flag = 0;
    sym.Page = CurrentDrawing;
    sym.Layer = CurrentLayer;
    sym.ObjectColor = GraphicColor;
    sym.ObjectColorBy = SETCOLORBYSYMBOL;
    // The type comes from the global while name and texts are arguments, so the caller must pass
    // those of CurrentLibrarySymbol.
    sym.Type = CurrentLibrarySymbol;
    sym.TypeName = symbolName;
    sym.Purpose = "0";
    sym.X = x;
    sym.Y = y;
    sym.Trim = DefaultSymbolTrim;
    sym.Orientation = DefaultSymbolRotation;
    const bool legend = DrawTool == kDrawLegend;
    for (int k = 1; k <= kPlacementTexts; ++k) {
        const SymbolTextSlot& from = symbolTexts(k);
        SymbolTextSlot& to = sym.Texts(k);
        to.X = from.X;
        to.Y = from.Y;
        to.String = from.String;
        // While the legend tool is active each text slot gets flag -1, whatever the library symbol
        // says; otherwise the symbol's own flag is kept.
        to.Flag = legend ? int16_t{-1} : from.Flag;
    }
    // All switches get the same value, and Page must be set by now. On drawing 3, one primitive
    // without an accessory condition is enough to make them 0; on drawing 0 they are -1
    // regardless.
    const int16_t shown = (sym.Page == 0 || everyPrimitiveHasAccessory) ? -1 : 0;
    for (int m = 1; m <= kDisplayAccySwitches; ++m) sym.DisplayAccy(m) = shown;
}
