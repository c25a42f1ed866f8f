/*
 * Backs the attributes window of one drawing item: it turns the stored record into box texts and
 * row states, works out a preview while the user edits, and writes the result back on OK. Loading
 * fills the lists and values, keeps a copy of the values as loaded, then copies the record as the
 * base of the preview. Later choices change values and row states, and the preview is mostly
 * worked out again from that base, so repeated edits do not add up. Boxes are compared with their
 * loaded texts, so an untouched box can hand back the stored number instead of its rounded text.
 * OK builds a separate record, checks it, and replaces the stored item once nothing has been
 * refused.
 */
#include "attributes/linesattr.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "attributes/attributeunits.h"
#include "base/angleconstants.h"
#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/transforms/copy_lines.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/lengthtext.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/strings/resourcestrings.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

// Not an exact inverse of the 0.3048 used to show positions: 0.3048 * 3.28083 is about 0.999997. A
// text read back therefore differs slightly from the number it was made from, one reason why
// unchanged texts are detected and not converted.
constexpr float kFeetPerMetreRounded = 3.28083f;
constexpr float kTwoPi = 6.28318530717958f;
using angles::kPi;

// A resource that cannot be fetched gives an empty caption or list entry, so the window still
// opens and list positions do not shift.
std::string ResText(int32_t id) {
    try {
        return GetResourceText(id);
    } catch (const VbError&) {
        return {};
    }
}

using attributeunits::kMetresPerFoot;
using attributeunits::Metric;

using attributeunits::Mult;

// World units of a length typed in the window (feet, or metres).
float LengthFactor() {
    // With Mult() at 10, a typed 2 gives 20 world units in feet and 65.6166 in metres.
    return Metric() ? Mult() * kFeetPerMetreRounded : Mult();
}

// A length in world units as the window shows it.
std::string LengthText(float world, const char* feetPattern, const char* metrePattern) {
    // The inverse of LengthFactor, worked in double until the pattern rounds it. The two patterns
    // let feet and metres show different numbers of decimals.
    const double feet = static_cast<double>(world) / Mult();
    if (Metric()) return vb::Format(feet / kFeetPerMetreRounded, metrePattern);
    return vb::Format(feet, feetPattern);
}

// Null when the current drawing has no sheet in the table, so callers must test it before use.
const DrawingSheet* CurrentSheet() {
    return DrawingSheets.InRange(CurrentDrawing) ? &DrawingSheets(CurrentDrawing) : nullptr;
}

// The X origin that shown positions are measured from. Without a sheet it is 0 and positions are
// plain world coordinates.
float MeasX() {
    const DrawingSheet* s = CurrentSheet();
    return s ? s->MeasX : 0.0f;
}

float MeasY() {
    const DrawingSheet* s = CurrentSheet();
    return s ? s->MeasY : 0.0f;
}

// Gives 0 for a page outside the table. The picture conversions treat 0 as "no scale" and must not
// divide by it.
float PageScaleOf(int16_t page) {
    return DrawingSheets.InRange(page) ? DrawingSheets(page).PageScale : 0.0f;
}

// A picture's printed size in the window's unit: paper inches, or paper centimetres under the
// metric system (a metre being 3.28083 feet both ways).
std::string PictureSizeText(float world, float scale) {
    // Zero is answered with a text here because the function runs while the window is being
    // filled, where an exception would stop the loading.
    if (scale == 0) return "0";
    // World size times page scale gives paper size. Under the metric system 10 paper inches become
    // 10 / 39.37 * 100, shown as "25.4".
    const double paperInches = static_cast<double>(world) * scale / Mult();
    if (Metric())
        return vb::Format(paperInches / (kFeetPerMetreRounded * 12.0) * 100.0, "###0.0##");
    return vb::Format(static_cast<float>(paperInches));
}

// The inverse of PictureSizeText, taking centimetres or inches. A zero scale throws: the preview
// then keeps the size it had, and OK returns the error's description without storing anything.
float PictureSizeWorld(float value, float scale) {
    if (scale == 0) throw VbError::DivisionByZero();
    float paperInches = value;
    if (Metric()) paperInches = value / 100.0f * kFeetPerMetreRounded * 12.0f;
    return paperInches / scale * Mult();
}

// A picture's real size: feet and inches, or metres followed by "m".
std::string PictureScaledText(float world) {
    if (Metric())
        return vb::Format(static_cast<double>(world) / Mult() * kMetresPerFoot, "##0.0##") + "m";
    return FormatSignedFeetInches(world);
}

// Arcs are placed by CenterX and CenterY, where the other kinds use X1 and Y1, so code that moves
// or shows a position has to ask this first.
bool IsArc(const LineItem& l) {
    return l.Type == kShapeArc;
}

bool IsCircle(const LineItem& l) {
    return l.Type == kShapeCircle;
}

// A box read as a number: the stored value while its text is as it was filled, else the text
// converted (VbError 13 for a text that is no number).
template <class T>
T Read(const std::string& now, const std::string& loaded, T stored, double factor) {
    // Comparing texts and not numbers keeps the full precision: a stored 12.3456 ft is shown as
    // "12.346", and as long as that text stands the field remains 12.3456. The factor converts a
    // typed value to world units and is 1 for a plain number.
    if (now == loaded) return stored;
    return vb::CSng(vb::CDbl(now) * factor);
}

// Turns an arc angle by a (radians) and brings it into 0 to 2 pi, each way once.
float TurnArcAngle(float angle, float a) {
    // Subtracting turns the arc against the sense of its stored angles. For an angle of 0.5 and a
    // turn of 90 degrees (1.5708), the difference -1.0708 becomes 5.2124. Since there is one
    // correction in each direction, a turn should stay within one revolution, which the angle box
    // helpers aim at by replacing values above 360.
    float r = angle - a;
    if (r > kTwoPi) r -= kTwoPi;
    if (r < 0) r += kTwoPi;
    return r;
}

// Hidden wins over On and Off: a row that the item's kind removed from the window must not come
// back because a purpose or type was chosen.
void SetStateIf(RowState& row, bool on) {
    if (row != RowState::Hidden) row = on ? RowState::On : RowState::Off;
}

// The rows a purpose switches when the window is filled.
void PurposeAtLoad(LinesAttrForm& f, const LineItem& l) {
    // Expects the kind's own settings to be in place, since it overrides some of them. The tests
    // after the switch come last on purpose: a rectangle, circle or polyline has height rows that
    // depend on its kind more than on its purpose.
    LinesAttrLayout& lay = f.Layout;
    switch (f.Values.LineAttr) {
        case kLinePurposeArea:
            lay.Height = lay.Height2 = RowState::Off;
            lay.TrimCaption = ResText(2787);
            lay.Type = RowState::Off;
            break;
        case kLinePurposeMasking:
            lay.Type = RowState::On;
            lay.Height = lay.Height2 = lay.Trim = RowState::On;
            lay.TrimCaption = ResText(2882);
            break;
        case kLinePurposeDimension:
            lay.Label = RowState::Off;
            lay.Type = RowState::Off;
            // Runs before the loaded copy is taken, so this reset does not count as an edit, and
            // OK leaves the stored type alone unless the user picks another.
            f.Values.LineType = 0;
            break;
        default:
            lay.Height = lay.Height2 = lay.Trim = RowState::On;
            lay.TrimCaption = ResText(2882);
            lay.Type = RowState::Off;
            break;
    }
    if (l.Type == kShapeRectangle) lay.Height = lay.Height2 = RowState::On;
    if (IsCircle(l)) {
        lay.Type = RowState::On;
        // For a circle the type list holds "Cylinder" at 0 and "Sphere" at 1. A sphere has neither
        // heights nor a top radius, so those rows go off.
        const bool cylinder = f.Values.LineType == 0;
        lay.Height = lay.Height2 = lay.RadiusTop = cylinder ? RowState::On : RowState::Off;
    }
    // A polyline has one height: the second follows the first in both the preview and the stored
    // record, so its own row would have no effect.
    if (l.Type == kShapePolyline) lay.Height2 = RowState::Off;
    if (l.Type == kShapeEllipse || l.Type == kShapeArc || l.Type == kShapePolyline)
        lay.RadiusTop = RowState::Off;
}

// Sets captions, lists and row states in layers: common defaults, then the kind, then the purpose,
// then the special case of a symbol's line. Later layers overwrite earlier ones, so the order
// matters. It reads the purpose and type from the form's values, which is why loading runs it
// again once these are filled.
void ArrangeForKind(LinesAttrForm& f, const LineItem& l) {
    LinesAttrLayout& lay = f.Layout;
    const std::string unit = LengthUnitText();
    lay.Caption = ResText(2868);
    lay.TypeCaption = "Type:";
    lay.RadiusCaption = "Radius:";
    lay.RadiusTopCaption = "Top Radius:";
    lay.HeightCaption = "Height:";
    lay.Height2Caption = "Height:";
    lay.TrimCaption = ResText(2882);
    lay.RadiusUnit = lay.RadiusTopUnit = lay.HeightUnit = lay.Height2Unit = lay.TrimUnit = unit;
    lay.Types = {ResText(2021), ResText(2022), ResText(2023), "Step"};
    // An entry's position in this list is the purpose code stored in the record, so entries may be
    // added at the end but not reordered.
    lay.Purposes = {ResText(2007), ResText(2009), ResText(2011), ResText(2013), ResText(2015)};
    // Just straight lines get the last two purposes, and a polyline gets the first of those two. A
    // stored purpose beyond the end of its list is shown as entry 0.
    if (l.Type == kShapeLine)
        lay.Purposes.insert(lay.Purposes.end(), {ResText(2017), ResText(2019)});
    if (l.Type == kShapePolyline) lay.Purposes.push_back(ResText(2017));

    switch (l.Type) {
        case kShapeLine:
            lay.Angle = RowState::Off;
            lay.RadiusCaption = ResText(2863);
            lay.RadiusTopCaption = ResText(2864);
            lay.Arrows = RowState::On;
            lay.Convert = RowState::On;
            break;
        case kShapeRectangle:
            lay.Type = RowState::Off;
            lay.Html = RowState::On;
            lay.RadiusCaption = ResText(2865);
            lay.RadiusTopCaption = ResText(2866);
            break;
        case kShapeCircle:
            lay.TypeCaption = ResText(1999);
            lay.Types = {"Cylinder", "Sphere"};
            lay.FillColour = RowState::Hidden;
            lay.Html = RowState::On;
            lay.Angle = RowState::Off;
            break;
        case kShapeEllipse:
            lay.Type = RowState::Off;
            lay.FillColour = RowState::Hidden;
            lay.Html = RowState::On;
            break;
        case kShapeArc:
            lay.Type = RowState::Off;
            lay.Convert = RowState::On;
            break;
        case kShapePolyline:
            lay.Angle = RowState::Off;
            lay.Position = RowState::Off;
            lay.Radius = RowState::Off;
            lay.Polyline = RowState::On;
            break;
        case kShapePicture:
            lay.Caption = ResText(2867);
            // Pictures reuse the size boxes with other meanings: Radius shows the aspect ratio,
            // RadiusTop the paper width, Height2 the paper height, and Height and Trim the real
            // width and height. FillValues and the picture branches further down rely on the same
            // mapping.
            lay.Purpose = lay.Type = lay.LineSettings = lay.FillColour = RowState::Hidden;
            lay.Label = lay.Angle = lay.Arrows = lay.Polyline = RowState::Hidden;
            lay.PlanView = lay.SectionView = RowState::Hidden;
            lay.Picture = lay.Html = RowState::On;
            lay.Radius = RowState::Off;
            lay.RadiusCaption = "Aspect Ratio";
            lay.RadiusTopCaption = "Width";
            lay.HeightCaption = "Scaled Width";
            lay.Height2Caption = "Height";
            lay.TrimCaption = "Scaled Height";
            lay.RadiusUnit = lay.HeightUnit = lay.TrimUnit = "";
            lay.RadiusTopUnit = lay.Height2Unit = Metric() ? "cm" : "in";
            lay.Height = lay.Trim = RowState::Off;
            lay.Convert = RowState::Off;
            lay.HelpTopic = 146;
            // Leaves before the purpose and symbol steps, which would switch on rows that have
            // just been hidden or turned off for a picture.
            return;
        default:
            break;
    }
    PurposeAtLoad(f, l);

    // Page 0 marks a line of a graphic symbol. Its purpose is an index into AccessoryKinds, so the
    // list is replaced as a whole, and this comes after PurposeAtLoad to override the rows
    // switched there.
    if (l.Page == 0) {
        lay.Purposes.clear();
        for (int32_t k = 0; k <= AccessoryKinds.UBound(); ++k)
            lay.Purposes.push_back(
                AccessoryKinds(k).Name);  // a line of the graphic symbol being edited
        lay.Drawing = RowState::Off;
        lay.LabelTab = false;
        lay.Height = lay.Height2 = lay.Trim = RowState::Hidden;
        lay.Arrows = RowState::Hidden;
        lay.SectionView = RowState::Off;
        lay.Simplified = RowState::On;
        lay.Convert = RowState::Hidden;
        lay.Type = l.Type == kShapeCircle ? RowState::On : RowState::Off;
    }
}

// Needs the lists of ArrangeForKind, because stored codes are checked against their lengths.
void FillValues(LinesAttrForm& f, const LineItem& l) {
    LinesAttrValues& v = f.Values;
    // List positions count from 0 and pages and layers from 1. Page 0, a symbol's line, therefore
    // becomes -1, meaning that no entry is chosen.
    v.LinePage = static_cast<int16_t>(l.Page - 1);
    v.LineLayer = static_cast<int16_t>(l.Layer - 1);
    v.ColorBox = l.ObjectColor;
    v.FillColorBox = l.FillColor;
    v.picFileName = l.FileName;
    v.HTMLLabelText = l.HtmlLabel;
    v.HTMLcmd = l.HtmlRef;

    const float px = IsArc(l) ? l.CenterX : l.X1;
    const float py = IsArc(l) ? l.CenterY : l.Y1;
    // The tags keep the unrounded position in feet, relative to the sheet's origin, under both
    // unit systems. A later move is measured from them and not from the rounded text.
    f.PosXTag = (px - MeasX()) / Mult();
    f.PosYTag = (py - MeasY()) / Mult();
    if (Metric()) {
        v.PosX = vb::Format(f.PosXTag * 0.3048, "###0.0#");
        v.PosY = vb::Format(f.PosYTag * 0.3048, "###0.0#");
    } else {
        v.PosX = vb::Format(f.PosXTag);
        v.PosY = vb::Format(f.PosYTag);
    }

    if (l.Type == kShapePicture) {
        const float scale = PageScaleOf(l.Page);
        v.LineRadius = vb::Format(l.Aspect, "#0.00");
        v.LineRadiusTop = PictureSizeText(l.X2 - l.X1, scale);
        v.LineHeight2 = PictureSizeText(l.Y2 - l.Y1, scale);
        v.LineHeight = PictureScaledText(l.X2 - l.X1);
        v.LineTrim = PictureScaledText(l.Y2 - l.Y1);
        // Purpose, pen, label and font do not apply to a picture, so their values stay at their
        // defaults.
        return;
    }

    const int16_t purposes = static_cast<int16_t>(f.Layout.Purposes.size());
    // A code outside the list selects entry 0. The loaded copy gets the same 0, so OK keeps the
    // odd stored code until the user picks something else.
    v.LineAttr = l.Purpose >= 0 && l.Purpose < purposes ? l.Purpose : 0;
    // Circles store the type choice in Shape, the other kinds in Attr. The same split returns
    // wherever the choice is written back.
    const int16_t typeValue = IsCircle(l) ? l.Shape : l.Attr;
    const int16_t types = static_cast<int16_t>(f.Layout.Types.size());
    v.LineType = typeValue >= 0 && typeValue < types ? typeValue : 0;
    // Thickness 1 to 5 maps to entries 0 to 4. Anything else gives -1, an empty choice that the
    // write-back code skips, so an unusual thickness survives.
    v.LineWidth = l.Thickness >= 1 && l.Thickness <= 5 ? static_cast<int16_t>(l.Thickness - 1) : -1;
    v.LineStyle = l.LineStyle >= 0 && l.LineStyle <= 4 ? l.LineStyle : -1;
    v.LineFillStyle = l.FillStyle >= 0 && l.FillStyle <= 7 ? l.FillStyle : -1;
    v.LineAngle = vb::CStr(static_cast<int32_t>(l.Orientation));

    switch (l.Type) {
        case kShapeLine:
        case kShapeRectangle:
            // For lines and rectangles the two radius boxes hold the signed distances from the
            // first point to the second. A line from (10, 10) to (40, 0) with Mult() at 10 shows 3
            // and -1 in feet.
            v.LineRadius = LengthText(l.X2 - l.X1, "##0.0##", "##0.0##");
            v.LineRadiusTop = LengthText(l.Y2 - l.Y1, "##0.0##", "##0.0##");
            break;
        case kShapeCircle:
        case kShapeEllipse:
            v.LineRadius = LengthText(l.Radius, "##0.0##", "##0.0##");
            v.LineRadiusTop = LengthText(l.Radius2, "##0.0##", "##0.0##");
            break;
        case kShapeArc:
            v.LineRadius = LengthText(l.Radius, "##0.0##", "##0.0##");
            v.LineRadiusTop = "0";
            break;
        default:
            v.LineRadius = v.LineRadiusTop = "0";
            break;
    }
    v.LineHeight = LengthText(l.Height, "##0.0", "##0.0#");
    v.LineHeight2 = LengthText(l.Height2, "##0.0", "##0.0#");
    v.LineTrim = LengthText(l.TrimHgt, "##0.0", "##0.0#");

    // Arrow is 0 for none, 1 for the first box, 2 for the second and 3 for both. ArrowCode turns
    // the boxes back into this code.
    v.Arrows[0] = (l.Arrow == 1 || l.Arrow == 3) ? 1 : 0;
    v.Arrows[1] = (l.Arrow == 2 || l.Arrow == 3) ? 1 : 0;
    v.closedPolyline = l.Closed != 0 ? 1 : 0;
    // Cap3D packs two flags: 1 for the first box and 2 for the second, so 3 ticks both.
    v.Cap3D[0] = (l.Cap3D & 1) ? 1 : 0;
    v.Cap3D[1] = (l.Cap3D & 2) ? 1 : 0;
    v.isSimplified = l.Simplified != 0 ? 1 : 0;
    // The box gets the trimmed text. Where it is left unchanged the record keeps its original
    // label, spaces included.
    v.LabelText = vb::Trim(l.LabelText);
    v.TextItemFontStyle = l.FontStyle.TrimmedRight();
    v.TextItemFontSize = vb::Str(l.FontSize);
    v.TypeBold = l.FontBold != 0 ? 1 : 0;
    v.TypeItalic = l.FontItalic != 0 ? 1 : 0;
    v.TypeUnderline = l.FontUnderline != 0 ? 1 : 0;
}

// The arrow code of the two boxes.
int16_t ArrowCode(const LinesAttrValues& v) {
    int16_t a = 0;
    if (v.Arrows[0]) a = 1;
    // With the first box ticked a is already 1, and the second raises it to 3; the second alone
    // gives 2.
    if (v.Arrows[1]) a = a == 1 ? 3 : 2;
    return a;
}

}  // namespace

std::vector<std::string> LineWidthEntries() {
    std::vector<std::string> e;
    // Five entries, so that position plus 1 is the stored thickness.
    for (int k = 1; k <= 5; ++k) e.push_back(ResText(2004) + " " + std::to_string(k));
    return e;
}

std::vector<std::string> LineStyleEntries() {
    std::vector<std::string> e;
    // Five entries for the stored styles 0 to 4; the position is the code itself.
    for (int id = 2025; id <= 2029; ++id) e.push_back(ResText(id));
    return e;
}

std::vector<std::string> LineFillEntries() {
    std::vector<std::string> e;
    // Eight entries for the stored fill styles 0 to 7, again with the position as the code.
    for (int id = 2031; id <= 2038; ++id) e.push_back(ResText(id));
    return e;
}

std::vector<std::string> LineAngleEntries() {
    std::vector<std::string> e;
    for (int a = 0; a <= 360; a += 15) e.push_back(std::to_string(a));
    return e;
}

std::vector<std::string> LineFontSizeEntries() {
    std::vector<std::string> e;
    // The leading space matches the form in which vb::Str writes a positive number, which is how
    // FillValues fills the size box. Without it the stored size would not equal its list entry.
    for (int s = 4; s <= 24; s += 2) e.push_back(" " + std::to_string(s));
    return e;
}

std::vector<std::string> ConsoleCommandLinks() {
    std::vector<std::string> e;
    for (int k = 1; k <= 12; ++k) e.push_back("http://0/fkeytog(:" + std::to_string(k) + ":)");
    for (const char* c : {"group(num)", "sub(:page:,:num:,level)", "sub(:page:,:num:,level,time)",
                          "go(:cuelist:)", "halt(:cuelist:)", "release", "pause"})
        e.push_back(std::string("http://0/") + c);
    return e;
}

std::string LengthUnitText() {
    return Metric() ? "m." : "ft.";
}

// Throws when the index is outside the table. The order inside is fixed: lists, values, rows,
// loaded copy, then activation, as each step uses what the one before it left.
LinesAttrForm LoadLinesAttrForm(int32_t line) {
    if (!LineItems.InRange(line)) throw VbError::SubscriptOutOfRange();
    const LineItem& l = LineItems(line);
    LinesAttrForm f;
    f.Line = line;
    // The lists come first (the stored choices are looked up in them), then the rows that the
    // kind and the chosen purpose switch.
    ArrangeForKind(f, l);
    FillValues(f, l);
    if (l.Type != kShapePicture) {
        // The first pass switched rows for the purpose of a form not yet filled. Clearing the
        // layout removes those traces, for instance a trim row switched on that the area purpose
        // does not set itself. Pictures skip this, since their layout does not depend on a
        // purpose.
        f.Layout = {};
        ArrangeForKind(f, l);
    }
    // Taken after the last change made by loading, and before activation, whose refresh already
    // compares the values with this copy.
    f.Loaded = f.Values;
    ActivateLinesAttr(f);
    return f;
}

// Takes the item as it stands now as the new base of the preview. Loaded texts and position tags
// are not renewed here, so edits already typed are applied again to the fresh copy.
void ActivateLinesAttr(LinesAttrForm& form) {
    form.AtActivation = LineItems(form.Line);
    form.Working = form.AtActivation;
    RefreshWorkingLine(form);
}

void LinesAttrPurposeChosen(LinesAttrForm& f) {
    const LineItem& stored = LineItems(f.Line);
    // For a symbol's line the choice is an accessory kind, so the purpose codes below would be
    // misread. The preview still has to take the new choice.
    if (stored.Page <= 0) {
        RefreshWorkingLine(f);
        return;
    }
    LinesAttrLayout& lay = f.Layout;
    LinesAttrValues& v = f.Values;
    const bool circle = IsCircle(stored);
    // Outside masking the type goes back to entry 0 and its row is turned off. A circle is exempt
    // because its type says cylinder or sphere, which does not depend on the purpose.
    auto typeOff = [&] {
        if (circle) return;
        v.LineType = 0;
        SetStateIf(lay.Type, false);
    };
    switch (v.LineAttr) {
        case kLinePurpose2D:
            // The typed height and trim stay: a choice in a list never wipes a typed value.
            SetStateIf(lay.Height, true);
            SetStateIf(lay.Trim, true);
            lay.TrimCaption = ResText(2882);
            typeOff();
            break;
        case kLinePurposeArea:
            SetStateIf(lay.Height, false);
            SetStateIf(lay.Trim, true);
            lay.TrimCaption = ResText(2787);
            typeOff();
            break;
        case kLinePurposeProp:
        case kLinePurposeWall:
        case kLinePurposeFloor:
            SetStateIf(lay.Height, true);
            SetStateIf(lay.Trim, true);
            lay.TrimCaption = ResText(2882);
            typeOff();
            break;
        case kLinePurposeMasking:
            SetStateIf(lay.Height, true);
            SetStateIf(lay.Trim, true);
            lay.TrimCaption = ResText(2882);
            SetStateIf(lay.Type, true);
            // Masking offers the type row, and arrows are cleared along with their row, so ticks
            // left from an earlier purpose do not reach the record.
            v.Arrows = {0, 0};
            SetStateIf(lay.Arrows, false);
            break;
        case kLinePurposeDimension:
            SetStateIf(lay.Arrows, true);
            // A dimension starts with arrows at both ends (code 3), and the user can still untick
            // them.
            v.Arrows = {1, 1};
            break;
        default:
            break;
    }
    RefreshWorkingLine(f);
}

// For a circle the choice switches the size rows. For other kinds a type above 0 excludes arrows,
// so their ticks are removed before the row goes off; type 0 gives the row back without restoring
// the ticks.
void LinesAttrTypeChosen(LinesAttrForm& f) {
    const LineItem& stored = LineItems(f.Line);
    LinesAttrLayout& lay = f.Layout;
    LinesAttrValues& v = f.Values;
    if (IsCircle(stored)) {
        const bool cylinder = v.LineType <= 0;
        SetStateIf(lay.Height, cylinder);
        SetStateIf(lay.Height2, cylinder);
        SetStateIf(lay.RadiusTop, cylinder);
    } else if (v.LineType > 0) {
        v.Arrows = {0, 0};
        SetStateIf(lay.Arrows, false);
    } else {
        SetStateIf(lay.Arrows, true);
    }
    RefreshWorkingLine(f);
}

// Thickness above 1 and a line style above 0 exclude each other, and the latest choice wins.
// Choosing entry 2 gives thickness 3 and sets the style to 0; LinesAttrStyleChosen does the
// reverse. Values and preview are both changed, so a later refresh gives the same result.
void LinesAttrWidthChosen(LinesAttrForm& f) {
    if (f.Values.LineWidth < 0) return;
    f.Working.Thickness = static_cast<int16_t>(f.Values.LineWidth + 1);
    if (f.Working.Thickness > 1) {
        f.Values.LineStyle = 0;
        f.Working.LineStyle = 0;
    }
}

void LinesAttrStyleChosen(LinesAttrForm& f) {
    if (f.Values.LineStyle < 0) return;
    f.Working.LineStyle = f.Values.LineStyle;
    if (f.Values.LineStyle > 0) {
        f.Values.LineWidth = 0;
        f.Working.Thickness = 1;
    }
    RefreshWorkingLine(f);
}

void LinesAttrAngleChanged(LinesAttrForm& f) {
    const std::string& text = f.Values.LineAngle;
    // An empty box is a state in the middle of typing, and the preview keeps its last angle.
    if (vb::Trim(text).empty()) return;
    ResumeNextStep([&] {
        // An arc is turned through its start and end angles. They are taken from the base copy, so
        // typing 20 and then 30 turns it by 30 and not by 50. RefreshWorkingLine leaves an arc's
        // angles alone and does not undo this.
        if (f.Working.Type == kShapeArc) {
            const float a = static_cast<float>(vb::CDbl(text) * kPi / 180.0);
            f.Working.AngleStart = TurnArcAngle(f.AtActivation.AngleStart, a);
            f.Working.AngleEnd = TurnArcAngle(f.AtActivation.AngleEnd, a);
        } else {
            f.Working.Orientation = vb::CInt(vb::CDbl(text));
        }
    });
}

// An empty text passes through so that the box can be cleared while typing. "360" stays and "361"
// becomes "0".
std::string LineAngleAfterKey(const std::string& text) {
    if (text.empty()) return text;
    return vb::Val(text) > 360 ? "0" : text;
}

std::string LineAngleOnLeave(const std::string& text) {
    if (vb::Trim(text).empty()) return "0";
    // Rounds down before the limit is tested: "45.7" becomes "45", "360.5" becomes "360" and "400"
    // becomes "0". Text without a leading number counts as 0.
    const double v = std::floor(vb::Val(text));
    if (v > 360) return "0";
    return vb::CStr(v);
}

void LinesAttrPictureWidthChanged(LinesAttrForm& f) {
    const LineItem& stored = LineItems(f.Line);
    if (stored.Type == kShapePicture) {
        // A typed paper width sets the height through the aspect ratio: width 6 at aspect 1.5
        // gives height 4. The returns inside leave just this step, so the preview is refreshed
        // below in any case. A width that does not convert leaves the other boxes as they were.
        ResumeNextStep([&] {
            const float w = vb::CSng(vb::CDbl(f.Values.LineRadiusTop));
            const float aspect = f.Working.Aspect;
            if (aspect == 0) return;
            const float h = w / aspect;
            f.Values.LineHeight2 = Metric() ? vb::Format(h, "###0.0##") : vb::Format(h);
            const float scale = PageScaleOf(stored.Page);
            if (scale == 0) return;
            f.Values.LineHeight = PictureScaledText(PictureSizeWorld(w, scale));
            f.Values.LineTrim = PictureScaledText(PictureSizeWorld(h, scale));
        });
    }
    RefreshWorkingLine(f);
}

// Works out the preview from the base copy, the current values and the loaded texts. Conversions
// run in steps of their own, so that a half-typed number in one box does not keep the others from
// showing. OK uses much the same rules but stops at the first bad box.
void RefreshWorkingLine(LinesAttrForm& f) {
    LineItem& w = f.Working;
    const LineItem& s = f.AtActivation;
    const LinesAttrValues& v = f.Values;
    const LinesAttrValues& o = f.Loaded;
    const float k = LengthFactor();
    float dX = 0, dY = 0;
    const float posFactor = Metric() ? Mult() * kFeetPerMetreRounded : Mult();
    ResumeNextStep([&] {
        // The move in world units; the sheet's origin cancels out because the tag is relative to
        // it. In feet with Mult() at 10, a tag of 5 and a typed 7 give 70 - 50 = 20.
        if (v.PosX != o.PosX) dX = vb::CSng(vb::CDbl(v.PosX) * posFactor - f.PosXTag * Mult());
    });
    ResumeNextStep([&] {
        if (v.PosY != o.PosY) dY = vb::CSng(vb::CDbl(v.PosY) * posFactor - f.PosYTag * Mult());
    });
    w.Page = static_cast<int16_t>(v.LinePage + 1);
    // No page chosen (-1) comes out as 0, so the item keeps its own page.
    if (w.Page == 0) w.Page = s.Page;
    w.Layer = static_cast<int16_t>(v.LineLayer + 1);
    if (s.Type == kShapePicture) {
        w.FileName = vb::Trim(v.picFileName);
        w.HtmlLabel = v.HTMLLabelText;
        w.HtmlRef = v.HTMLcmd;
        float width = s.X2 - s.X1, height = s.Y2 - s.Y1;
        // The scale belongs to the chosen page, so typed paper sizes are converted for the sheet
        // the picture is going to.
        const float scale = PageScaleOf(w.Page);
        ResumeNextStep([&] {
            if (v.LineRadiusTop != o.LineRadiusTop)
                width = PictureSizeWorld(vb::CSng(vb::CDbl(v.LineRadiusTop)), scale);
        });
        ResumeNextStep([&] {
            if (v.LineHeight2 != o.LineHeight2)
                height = PictureSizeWorld(vb::CSng(vb::CDbl(v.LineHeight2)), scale);
        });
        // Added to the base copy and not to the working item; otherwise every refresh would move
        // the picture again.
        w.X1 = s.X1 + dX;
        w.Y1 = s.Y1 + dY;
        w.LabelX = s.LabelX + dX;
        w.LabelY = s.LabelY + dY;
        w.X2 = w.X1 + width;
        w.Y2 = w.Y1 + height;
        // The size boxes mean something else for a picture, so the general reading below must not
        // run on them.
        return;
    }
    if (v.LineAttr >= 0) w.Purpose = v.LineAttr;
    w.LabelText = v.LabelText == o.LabelText ? s.LabelText : v.LabelText;
    ResumeNextStep(
        [&] { w.FontSize = Read(v.TextItemFontSize, o.TextItemFontSize, s.FontSize, 1.0); });
    w.FontBold = v.TypeBold;
    w.FontItalic = v.TypeItalic;
    w.FontUnderline = v.TypeUnderline;
    if (v.TextItemFontStyle != o.TextItemFontStyle) w.FontStyle = v.TextItemFontStyle;
    if (IsCircle(s)) {
        if (v.LineType >= 0) w.Shape = v.LineType;
    } else {
        if (v.LineType >= 0) w.Attr = v.LineType;
        // Only a circle can have a Shape other than 0, so the test on Shape below singles out
        // spheres.
        w.Shape = 0;
    }
    ResumeNextStep([&] {
        if (v.LineAngle != o.LineAngle && s.Type != kShapeArc)
            w.Orientation = vb::CInt(vb::CDbl(v.LineAngle));
    });
    if (v.LineWidth >= 0) w.Thickness = static_cast<int16_t>(v.LineWidth + 1);
    if (v.LineStyle >= 0) w.LineStyle = v.LineStyle;
    if (v.LineFillStyle >= 0) w.FillStyle = v.LineFillStyle;
    if (v.Arrows != o.Arrows) w.Arrow = ArrowCode(v);
    ResumeNextStep([&] { w.TrimHgt = Read(v.LineTrim, o.LineTrim, s.TrimHgt, k); });
    ResumeNextStep([&] { w.Radius = Read(v.LineRadius, o.LineRadius, s.Radius, k); });
    if (w.Shape == 0) {
        ResumeNextStep([&] { w.Radius2 = Read(v.LineRadiusTop, o.LineRadiusTop, s.Radius2, k); });
        ResumeNextStep([&] { w.Height = Read(v.LineHeight, o.LineHeight, s.Height, k); });
        ResumeNextStep([&] { w.Height2 = Read(v.LineHeight2, o.LineHeight2, s.Height2, k); });
    } else {
        // A sphere is described by its radius alone, so cylinder sizes left in the boxes must not
        // show.
        w.Radius2 = w.Height = w.Height2 = 0;
    }
    w.LabelX = s.LabelX + dX;
    w.LabelY = s.LabelY + dY;
    // Sets the second point of a line or rectangle and needs X1 and Y1 already moved. With X1 at
    // 10, a factor of 10 and a typed 3, X2 becomes 40. If the boxes changed but both come out as
    // 0, from text that does not convert or from a real 0, the second point stays where the last
    // refresh left it, so the item does not shrink to a point while typing.
    auto extents = [&] {
        const bool changed = v.LineRadius != o.LineRadius || v.LineRadiusTop != o.LineRadiusTop;
        float r1 = 0, r2 = 0;
        ResumeNextStep([&] { r1 = vb::CSng(vb::CDbl(v.LineRadius) * k); });
        ResumeNextStep([&] { r2 = vb::CSng(vb::CDbl(v.LineRadiusTop) * k); });
        if (changed && !(r1 == 0 && r2 == 0)) {
            w.X2 = w.X1 + r1;
            w.Y2 = w.Y1 + r2;
        } else if (!changed) {
            w.X2 = s.X2 + dX;
            w.Y2 = s.Y2 + dY;
        }
    };
    switch (s.Type) {
        case kShapeLine:
        case kShapeRectangle:
            w.X1 = s.X1 + dX;
            w.Y1 = s.Y1 + dY;
            if (s.Type == kShapeRectangle) {
                w.HtmlLabel = v.HTMLLabelText;
                w.HtmlRef = v.HTMLcmd;
            }
            extents();
            break;
        case kShapeCircle:
        case kShapeEllipse:
            w.X1 = s.X1 + dX;
            w.Y1 = s.Y1 + dY;
            w.HtmlLabel = v.HTMLLabelText;
            w.HtmlRef = v.HTMLcmd;
            break;
        case kShapeArc:
            w.CenterX = s.CenterX + dX;
            w.CenterY = s.CenterY + dY;
            break;
        case kShapePolyline:
            w.Closed = v.closedPolyline;
            // Packs the two ticks as FillValues unpacked them: both ticked gives 1 + 2 = 3.
            w.Cap3D = static_cast<int16_t>(v.Cap3D[0] + 2 * v.Cap3D[1]);
            // Replaces the second height read above, keeping a polyline's two heights equal.
            w.Height2 = w.Height;
            break;
        default:
            break;
    }
}

void LinePreviewColours(const LinesAttrForm& f, uint32_t& line, uint32_t& fill) {
    const LinesAttrValues& v = f.Values;
    // In the symbol editor the colour comes from the accessory kind, and a kind outside the table
    // gives 0.
    if (CurrentDrawing == 0) {
        const int16_t p = f.Working.Purpose;
        line = p >= 0 && p <= kLastAccessoryKind && AccessoryKinds.InRange(p)
                   ? AccessoryKinds(p).DisplayColor
                   : 0;
        fill = 0;
        return;
    }
    auto layerColour = [](int32_t layer) {
        return Layers.InRange(layer) ? Layers(layer).Color : 0u;
    };
    // Without a chosen layer, layer 1 lends its colour to both line and fill.
    if (v.LineLayer < 0) {
        // White in the colour box acts as "use the layer's colour", not as a white line.
        line = fill = layerColour(1);
    } else if (v.ColorBox == kWhiteColor) {
        line = layerColour(v.LineLayer + 1);
        fill = 0;
    } else {
        line = v.ColorBox;
        fill = v.FillColorBox;
    }
}

// Returns an empty text when the item has been stored, otherwise the message to show. It works in
// three stages: build the record, check it, then store and redraw. No return before the store
// changes the drawing, so a new stage that can fail belongs above that point.
std::string ApplyLinesAttrForm(LinesAttrForm& f) {
    if (!LineItems.InRange(f.Line)) return VbError::SubscriptOutOfRange().Description();
    // The new record is worked out whole first: a box that is no number leaves the item as it
    // was, and a second OK starts again from the stored item.
    const LineItem stored = LineItems(f.Line);
    const LinesAttrValues& v = f.Values;
    const LinesAttrValues& o = f.Loaded;
    const float k = LengthFactor();
    LineItem r = stored;
    try {
        const float posFactor = Metric() ? Mult() * kFeetPerMetreRounded : Mult();
        // A place typed beyond the drawing is refused by its box's name; nothing changes.
        if (v.PosX != o.PosX)
            if (std::string beyond = GeometryNumberRefusal(
                    "Location X", vb::CDbl(v.PosX) * posFactor + static_cast<double>(MeasX()));
                !beyond.empty())
                return beyond;
        if (v.PosY != o.PosY)
            if (std::string beyond = GeometryNumberRefusal(
                    "Location Y", vb::CDbl(v.PosY) * posFactor + static_cast<double>(MeasY()));
                !beyond.empty())
                return beyond;
        // The same displacement as in the preview, but a text that does not convert now throws and
        // refuses the whole OK.
        const float dX =
            v.PosX == o.PosX ? 0.0f : vb::CSng(vb::CDbl(v.PosX) * posFactor - f.PosXTag * Mult());
        const float dY =
            v.PosY == o.PosY ? 0.0f : vb::CSng(vb::CDbl(v.PosY) * posFactor - f.PosYTag * Mult());
        // A control left as it was filled leaves its field as stored.
        const auto changed = [&](auto LinesAttrValues::*control) {
            return v.*control != o.*control;
        };
        if (changed(&LinesAttrValues::LinePage) && v.LinePage >= 0)
            r.Page = static_cast<int16_t>(v.LinePage + 1);
        if (changed(&LinesAttrValues::LineLayer) && v.LineLayer >= 0)
            r.Layer = static_cast<int16_t>(v.LineLayer + 1);
        r.LabelX = stored.LabelX + dX;
        r.LabelY = stored.LabelY + dY;
        if (stored.Type == kShapePicture) {
            if (changed(&LinesAttrValues::picFileName)) r.FileName = vb::Trim(v.picFileName);
            if (changed(&LinesAttrValues::HTMLLabelText)) r.HtmlLabel = v.HTMLLabelText;
            if (changed(&LinesAttrValues::HTMLcmd)) r.HtmlRef = v.HTMLcmd;
            const float scale = PageScaleOf(r.Page);
            float width = stored.X2 - stored.X1, height = stored.Y2 - stored.Y1;
            // A new page counts as a resize because the paper size is kept and the scale may
            // differ. A paper width of 6 inches is 24 * Mult() world units at scale 0.25 and 48 *
            // Mult() at 0.125.
            const bool resized = changed(&LinesAttrValues::LineRadiusTop) ||
                                 changed(&LinesAttrValues::LineHeight2) || r.Page != stored.Page;
            if (resized) {
                width = PictureSizeWorld(vb::CSng(vb::CDbl(v.LineRadiusTop)), scale);
                height = PictureSizeWorld(vb::CSng(vb::CDbl(v.LineHeight2)), scale);
            }
            r.X1 = stored.X1 + dX;
            r.Y1 = stored.Y1 + dY;
            // Without a resize the second point is moved directly, which avoids rebuilding it from
            // a rounded difference.
            r.X2 = resized ? r.X1 + width : stored.X2 + dX;
            r.Y2 = resized ? r.Y1 + height : stored.Y2 + dY;
        } else {
            if (changed(&LinesAttrValues::LabelText)) r.LabelText = v.LabelText;
            if (changed(&LinesAttrValues::ColorBox)) r.ObjectColor = v.ColorBox;
            if (changed(&LinesAttrValues::LineAttr) && v.LineAttr >= 0) r.Purpose = v.LineAttr;
            if (CurrentDrawing == 0 && changed(&LinesAttrValues::isSimplified))
                r.Simplified = v.isSimplified;
            if (changed(&LinesAttrValues::LineType) && v.LineType >= 0) {
                if (IsCircle(stored)) {
                    r.Shape = v.LineType;
                } else {
                    r.Attr = v.LineType;
                    r.Shape = 0;
                }
            }
            if (changed(&LinesAttrValues::LineWidth) && v.LineWidth >= 0)
                r.Thickness = static_cast<int16_t>(v.LineWidth + 1);
            if (changed(&LinesAttrValues::LineStyle) && v.LineStyle >= 0) r.LineStyle = v.LineStyle;
            if (changed(&LinesAttrValues::LineFillStyle) && v.LineFillStyle >= 0)
                r.FillStyle = v.LineFillStyle;
            if (changed(&LinesAttrValues::TextItemFontStyle)) r.FontStyle = v.TextItemFontStyle;
            r.FontSize = Read(v.TextItemFontSize, o.TextItemFontSize, stored.FontSize, 1.0);
            if (changed(&LinesAttrValues::TypeBold)) r.FontBold = v.TypeBold;
            if (changed(&LinesAttrValues::TypeItalic)) r.FontItalic = v.TypeItalic;
            if (changed(&LinesAttrValues::TypeUnderline)) r.FontUnderline = v.TypeUnderline;
            if (changed(&LinesAttrValues::Arrows)) r.Arrow = ArrowCode(v);
            r.TrimHgt = Read(v.LineTrim, o.LineTrim, stored.TrimHgt, k);
            r.Radius = Read(v.LineRadius, o.LineRadius, stored.Radius, k);
            // Uses the Shape just decided above, so it has to follow the type. A circle turned
            // into a sphere now loses its cylinder sizes; one that already was a sphere keeps its
            // fields untouched.
            const bool sphere = IsCircle(stored) && r.Shape != 0;
            if (sphere) {
                if (changed(&LinesAttrValues::LineType)) r.Radius2 = r.Height = r.Height2 = 0;
            } else {
                r.Radius2 = Read(v.LineRadiusTop, o.LineRadiusTop, stored.Radius2, k);
                r.Height = Read(v.LineHeight, o.LineHeight, stored.Height, k);
                r.Height2 = Read(v.LineHeight2, o.LineHeight2, stored.Height2, k);
            }
            switch (stored.Type) {
                case kShapeLine:
                case kShapeRectangle: {
                    r.X1 = stored.X1 + dX;
                    r.Y1 = stored.Y1 + dY;
                    const bool extents =
                        v.LineRadius != o.LineRadius || v.LineRadiusTop != o.LineRadiusTop;
                    if (extents) {
                        const float a = vb::CSng(vb::CDbl(v.LineRadius) * k);
                        const float b = vb::CSng(vb::CDbl(v.LineRadiusTop) * k);
                        // Sizes of 0 by 0 are not taken over: the stored second point stays and
                        // the item is not collapsed.
                        if (!(a == 0 && b == 0)) {
                            r.X2 = r.X1 + a;
                            r.Y2 = r.Y1 + b;
                        } else {
                            r.X2 = stored.X2;
                            r.Y2 = stored.Y2;
                        }
                    } else {
                        r.X2 = stored.X2 + dX;
                        r.Y2 = stored.Y2 + dY;
                    }
                    if (stored.Type == kShapeRectangle) {
                        if (changed(&LinesAttrValues::HTMLLabelText)) r.HtmlLabel = v.HTMLLabelText;
                        if (changed(&LinesAttrValues::HTMLcmd)) r.HtmlRef = v.HTMLcmd;
                    }
                    break;
                }
                case kShapeCircle:
                case kShapeEllipse:
                    r.X1 = stored.X1 + dX;
                    r.Y1 = stored.Y1 + dY;
                    if (changed(&LinesAttrValues::HTMLLabelText)) r.HtmlLabel = v.HTMLLabelText;
                    if (changed(&LinesAttrValues::HTMLcmd)) r.HtmlRef = v.HTMLcmd;
                    break;
                case kShapeArc:
                    r.CenterX = stored.CenterX + dX;
                    r.CenterY = stored.CenterY + dY;
                    break;
                case kShapePolyline:
                    if (changed(&LinesAttrValues::closedPolyline)) r.Closed = v.closedPolyline;
                    if (changed(&LinesAttrValues::Cap3D))
                        r.Cap3D = static_cast<int16_t>(v.Cap3D[0] + 2 * v.Cap3D[1]);
                    // The heights are made equal just when one of them was edited, so a polyline
                    // opened and confirmed without a height edit keeps both as stored.
                    if (changed(&LinesAttrValues::LineHeight) ||
                        changed(&LinesAttrValues::LineHeight2))
                        r.Height2 = r.Height;
                    if (changed(&LinesAttrValues::FillColorBox)) r.FillColor = v.FillColorBox;
                    break;
                default:
                    break;
            }
            // Comes after centre and radius are final, because the end points are derived from
            // them.
            if (stored.Type == kShapeArc) {
                const bool turned = v.LineAngle != o.LineAngle;
                const bool reshaped = turned || dX != 0 || dY != 0 || v.LineRadius != o.LineRadius;
                if (turned) {
                    const float a = static_cast<float>(vb::CDbl(v.LineAngle) * kPi / 180.0);
                    r.AngleStart = TurnArcAngle(stored.AngleStart, a);
                    r.AngleEnd = TurnArcAngle(stored.AngleEnd, a);
                    // The turn is now contained in the two angles, so an orientation left beside
                    // them would describe it twice.
                    r.Orientation = 0;
                }
                // An arc that was not moved, turned or resized keeps its stored end points
                // exactly. Otherwise point 1 comes from the end angle and point 2 from the start
                // angle. The sine is subtracted: centre (100, 100), radius 50 and an end angle of
                // 90 degrees give (100, 50).
                if (reshaped) {
                    r.X1 = r.CenterX + r.Radius * std::cos(r.AngleEnd);
                    r.Y1 = r.CenterY - r.Radius * std::sin(r.AngleEnd);
                    r.X2 = r.CenterX + r.Radius * std::cos(r.AngleStart);
                    r.Y2 = r.CenterY - r.Radius * std::sin(r.AngleStart);
                }
            } else if (changed(&LinesAttrValues::LineAngle)) {
                r.Orientation = vb::CInt(vb::CDbl(v.LineAngle));
            }
        }
    } catch (const VbError& e) {
        // Reached when a text does not convert or a resized picture's page has no scale. Just the
        // local record has been changed by then.
        return e.Description();
    }
    // The sizes typed may take a point, height or size of the item beyond the drawing (the next
    // open of the design would leave it out): refused, nothing changes.
    const std::pair<const char*, float> points[] = {
        {"The item's first point (X)", r.X1},  {"The item's first point (Y)", r.Y1},
        {"The item's second point (X)", r.X2}, {"The item's second point (Y)", r.Y2},
        {"The item's centre (X)", r.CenterX},  {"The item's centre (Y)", r.CenterY},
        {"The item's radius", r.Radius},       {"The item's label (X)", r.LabelX},
        {"The item's label (Y)", r.LabelY},    {"The item's top radius", r.Radius2},
        {"The item's trim height", r.TrimHgt}, {"The item's height", r.Height},
        {"The item's top height", r.Height2}};
    // Stops at the first value refused, so the message names a single field even if several are
    // out of range.
    for (const auto& [what, value] : points)
        if (std::string beyond = GeometryNumberRefusal(what, value); !beyond.empty()) return beyond;
    if (std::string refusal = FontSizeRefusal(r.FontSize); !refusal.empty()) return refusal;
    // An arc keeps the angles a typed angle turns it to.
    if (!InDrawingRange(r.AngleStart) || !InDrawingRange(r.AngleEnd))
        return AngleRefusal("Angle", vb::Val(v.LineAngle));

    const int32_t i = f.Line;
    // A picture is not drawn with the pen like a line, so the whole plan is redrawn after the
    // store.
    if (stored.Type == kShapePicture) {
        LineItems(i) = r;
        RedrawPlot(-1, 0, 0, 0);
        return {};
    }
    // Erases the old line by drawing it in the background colour. DrawLine gets an index and not a
    // record, so this must happen while the table still holds the old item; after the store it
    // would paint over the new place.
    if (stored.Page != 0 && PlanPicture() != nullptr) {
        SetPlanPen(PlanBackColour());
        DrawLine(i);
    }
    LineItems(i) = r;
    if (r.Page == 0) {
        // A symbol's line belongs to the symbol editor, which is redrawn as a whole instead of
        // erased and drawn again.
        RedrawSymbolEditor(-1, 0, 0, 0);
    } else if (r.Page == CurrentDrawing && PlanPicture() != nullptr) {
        // Layer 0 counts as visible; other layers must exist and be switched on. An item sent to a
        // hidden layer or another page is stored and stays erased here.
        const bool shown =
            r.Layer == 0 || (Layers.InRange(r.Layer) && Layers(r.Layer).Display != 0);
        if (shown) {
            SetPlanPen(ItemColour(r.ObjectColor, r.Layer));
            DrawLine(i);
        }
    }
    // The item is already stored, so trouble in refreshing the 3D view must not be reported as a
    // refused OK.
    ResumeNextStep([&] {
        if (ThreeDShown()) Refresh3DLineItem(i);
    });
    return {};
}

void ConvertLinesAttrToPipe(const LinesAttrForm& form) {
    // A negative index is used by its absolute value. The two steps are separate, so the current
    // lighting position is set to the last one even if the conversion fails.
    ResumeNextStep([&] { ConvertLineToPipe(form.Line < 0 ? -form.Line : form.Line); });
    ResumeNextStep([&] { CurrentLightingPosition = LightingPositions.UBound(); });
}
