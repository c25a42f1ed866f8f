/*
 * Carries a lighting position between its table row and the texts of its window, in feet or
 * metres. The layout function sets captions and states by kind, and the fill function makes the
 * texts. OK compares the edited form with the one first shown and writes what differs, because the
 * texts are rounded and reading them all back would shift stored values. Its steps depend on their
 * order: erase, fields, hung units, redraw. The preview instead writes the whole form into a
 * working row, from which the preview frame is then computed.
 */
#include "attributes/holderattr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "attributes/attributeunits.h"
#include "attributes/rigformtexts.h"
#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/transforms/hungunits.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "platform/ui/userinterface.h"
#include "render/geometry.h"
#include "render/placedraw.h"

namespace {

// Used for reading metres, while kMetresPerFoot is used for showing them. The two are not exact
// inverses: 0.3048 * 3.28083 = 0.999997, so a value shown and read back drifts slightly even
// before the text is rounded.
constexpr double kFeetPerMetreRounded = 3.28083;
constexpr double kInchesPerMetre = 39.37;
constexpr double kPoundsPerKilo = 2.2046;
constexpr double kKilosPerPound = 0.453597;
using attributeunits::kMetresPerFoot;
constexpr double kTwoPi = 6.28318530717958;

using attributeunits::Metric;

using attributeunits::Mult;

bool TrussKind(int16_t type) {
    return type == kRigTruss || type == kRigTrussPreRigged;
}

HolderRow Row(HolderRowState state, const char* caption, const std::string& unit = {},
              bool unitShown = true) {
    // The unit label appears only when there is a unit text and the caller wants it. A row can so
    // carry a unit while hiding it, as the number of sections does.
    return {state, caption, unit, unitShown && !unit.empty()};
}

}  // namespace

HolderLayout HolderLayoutFor(int16_t type, int16_t measureSystem) {
    const bool metric = measureSystem == 2;
    const std::string ft = metric ? "m." : "ft.";
    const std::string in = metric ? "m." : "in.";
    using S = HolderRowState;
    // These start values suit no kind completely; the switch below takes away or renames what the
    // kind does not use. Slot 0 of param is sides or cross pipes, 1 width or spacing, 2 radius, 3
    // degrees of curve, 4 height or cross pipe length.
    HolderLayout l;
    l.length = Row(S::On, "Length:", ft);
    l.sections = Row(S::Off, "Number of Sections:", ft, false);
    l.param = {Row(S::On, "Number of Sides:"), Row(S::On, "Width:", in), Row(S::On, "Radius:", ft),
               Row(S::On, "Degree of Curve:"), Row(S::On, "Height:", in)};
    // A kind outside the known range gets the general layout unchanged.
    if (type < kRigPipe || type > kRigTrussPreRigged) return l;
    const bool curved = type == kRigPipe || type == kRigTruss;
    switch (type) {
        case kRigPipe:
        case kRigPipePreRigged:
            // Of the five parameters a pipe keeps the radius alone, and the pre-rigged pipe loses
            // that too after the switch.
            l.param[0].state = l.param[1].state = l.param[3].state = l.param[4].state = S::Off;
            break;
        case kRigTruss:
        case kRigTrussPreRigged:
            l.sections.state = S::On;
            // A pre-rigged truss is straight: its curve goes here and its radius after the switch.
            if (type == kRigTrussPreRigged) l.param[3].state = S::Off;
            break;
        case kRigLadder:
            l.param[0].caption = "Number of Cross Pipes:";
            l.param[1].caption = "Cross Pipe Spacing:";
            l.param[3].state = l.param[4].state = S::Off;
            break;
        case kRigBoom:
            // A boom borrows rows: its height sits in the sections row and its cross pipe length
            // in the height row. Its NumSections text is therefore a height, which filling, OK and
            // the preview must each treat as one.
            l.length.state = S::Hidden;
            l.sections = Row(S::On, "Height of Boom:", ft);
            l.param[0].caption = "Number of Cross Pipes:";
            l.param[1].caption = "Cross Pipe Spacing:";
            l.param[2].state = l.param[3].state = S::Hidden;
            l.param[4] = Row(S::On, "Cross Pipe Length:", metric ? "m" : "ft.");
            l.sideArms = true;
            break;
        default:
            break;
    }
    // The boom is left out because its radius row is already hidden, and this line would bring it
    // back as a disabled row.
    if (!curved && type != kRigBoom) l.param[2].state = S::Off;
    l.connector = type == kRigPipePreRigged;
    return l;
}

HolderAttrForm FillHolderAttrForm(int32_t index) {
    HolderAttrForm f;
    // An index without a row gives the form's start values, not an error.
    if (!LightingPositions.IsCreated() || !LightingPositions.InRange(index)) return f;
    const LightingPosition& p = LightingPositions(index);
    const bool metric = Metric();
    const float mult = Mult();
    ResumeNext step;
    step([&] { f.PipeName = vb::Trim(p.Name); });
    if (p.Page >= 1 && p.Page <= 20) f.PipePage = p.Page - 1;
    // Layer 0 shows the same entry as layer 1. OK writes the layer only when the entry changes, so
    // a position on layer 0 stays there if the list is untouched.
    if (p.Layer >= 0 && p.Layer <= 250) f.PipeLayer = p.Layer == 0 ? 0 : p.Layer - 1;
    f.ColorBox = p.ObjectColor;
    if (p.Thickness >= 1 && p.Thickness <= 5) f.LineWidth = p.Thickness - 1;
    if (p.LineStyle >= 0 && p.LineStyle <= 4) f.LineStyle = p.LineStyle;
    // The stored thickness is not lost by this: OK compares with this same shown width and leaves
    // Thickness alone unless the user picks another.
    if (f.LineStyle > 0) f.LineWidth = 0;  // a style other than Solid draws one pixel wide
    // The flags are stored as 0 or -1 and the check boxes hold 0 or 1, hence the absolute values.
    f.NameDisplay = {std::abs(p.HideName), std::abs(p.AppendTrim), std::abs(p.AppendWeight),
                     std::abs(p.RotateLabel)};
    if (p.Type == kRigPipePreRigged) f.ConnEndLast = p.Connector != 0;
    // SideArm is a sum, 1 for the first side and 2 for the second, so 3 means both. Any other
    // value leaves the boxes at their start state.
    switch (p.SideArm) {
        case 0:
            f.xPipe = {false, false};
            break;
        case 1:
            f.xPipe = {true, false};
            break;
        case 2:
            f.xPipe = {false, true};
            break;
        case 3:
            f.xPipe = {true, true};
            break;
        default:
            break;
    }
    ShowPlaceFields(p.X, p.Y, f.PosX, f.PosY);
    const bool curved = p.Type == kRigPipe || p.Type == kRigTruss;
    if (metric) {
        f.PipeWeight = vb::Format(p.Weight * kKilosPerPound, "##0.0##");
        f.PipeTrim[0] = vb::Format(p.TrimL * kMetresPerFoot, "##0.0##");
        f.PipeTrim[1] = vb::Format(p.TrimR * kMetresPerFoot, "##0.0##");
        f.PipeLength = vb::Format(p.Length * kMetresPerFoot, "##0.0##");
        // Spacing is stored in inches, not feet: 18 becomes 18 / 39.37, shown as "0.457".
        f.PipeParam[1] = vb::Format(p.Spaceing / kInchesPerMetre, "##0.0##");
        f.PipeParam[2] = curved ? vb::Format(p.Radius * kMetresPerFoot, "##0.0##") : "0";
        // Height has three measures. A boom keeps it in feet, a truss in inches, and the other
        // kinds in inches divided by the plan's units per foot, so at 12 units a stored 1.5 stands
        // for 18 inches. The imperial branch follows the same split.
        if (p.Type == kRigBoom) {
            f.NumSections = vb::Format(p.Height * kMetresPerFoot, "###0.0##");
            f.PipeParam[4] = vb::Format(p.Length * kMetresPerFoot, "##0.0##");
        } else if (TrussKind(p.Type)) {
            f.PipeParam[4] = vb::Format(p.Height / kInchesPerMetre, "###0.0##");
        } else {
            f.PipeParam[4] = vb::Format(p.Height / kInchesPerMetre * mult, "###0.0##");
        }
    } else {
        f.PipeWeight = vb::Format(p.Weight, "####0.0###");
        f.PipeTrim[0] = vb::Format(p.TrimL, "####0.0###");
        f.PipeTrim[1] = vb::Format(p.TrimR, "####0.0###");
        f.PipeLength = vb::Format(p.Length, "####0.0###");
        f.PipeParam[1] = vb::Format(p.Spaceing, "####0.0###");
        // Kinds that cannot curve show "0" whatever radius their row holds.
        f.PipeParam[2] = curved ? vb::Format(p.Radius, "##0.0##") : "0";
        if (p.Type == kRigBoom) {
            f.NumSections = vb::Format(p.Height, "###0.0###");
            f.PipeParam[4] = vb::Format(p.Length, "####0.0###");
        } else if (TrussKind(p.Type)) {
            f.PipeParam[4] = vb::Format(p.Height, "###0.0###");
        } else {
            f.PipeParam[4] = vb::Format(p.Height * mult, "###0.0###");
        }
    }
    // Done after the branches above, which have put a boom's height in the same field. For the
    // remaining kinds the field keeps its start value.
    if (TrussKind(p.Type)) f.NumSections = vb::CStr(int32_t{p.Sections});
    if (TrussKind(p.Type) || p.Type == kRigLadder || p.Type == kRigBoom)
        f.PipeParam[0] = vb::CStr(int32_t{p.NumberPipes});
    if (PlotTables().PositionTypes.IsCreated() && PlotTables().PositionTypes.InRange(p.Type))
        f.PipeType = PlotTables().PositionTypes(p.Type).Name;
    f.PipeAngle = vb::CStr(int32_t{p.Orientation});
    f.PipeTiltAngle = p.Roll != 0 ? 1 : 0;
    // The arc lies evenly about 180 degrees, so its start gives the whole curve: a start of 135 is
    // (180 - 135) * 2 = 90 degrees.
    f.PipeParam[3] = vb::Format((180.0F - p.AngleStart) * 2.0F, "##0.0");
    return f;
}

// Works out the arc that a length covers on a circle of the given radius, centred on 180 degrees.
// Length 10 on radius 10 is 10 / 62.83 * 360 = 57.3 degrees, from 151.35 to 208.65. Radius and
// length must be in the same unit.
void SetArcFromLength(LightingPosition& p) {
    if (p.Radius > 0) {
        const float circle = static_cast<float>(p.Radius * kTwoPi);
        // A length beyond the full circle is cut to it, so the arc cannot pass 360 degrees and the
        // stored length itself changes.
        if (p.Length > circle) p.Length = circle;
        const float arc = p.Length / circle * 360.0F;
        p.AngleStart = 180.0F - arc / 2.0F;
        p.AngleEnd = 180.0F + arc / 2.0F;
    } else {
        // Both angles at 0 go with a radius of 0 or less, a straight position.
        p.AngleStart = 0;
        p.AngleEnd = 0;
    }
}

namespace {

// One typed field of OK: read when its text changed; a text that is not a number is named in
// the message and the field keeps its value.
class FieldReader {
  public:
    // Keeps a reference, so the fault list must outlive the reader.
    explicit FieldReader(FieldTextFaults& faults) : faults_(faults) {}
    bool Changed(const std::string& shown, const std::string& edited) const {
        return shown != edited;
    }
    // The text as a number times `factor`, when it changed and reads.
    bool Number(const char* caption, const std::string& shown, const std::string& edited,
                double factor, double& value) {
        // False means either unchanged or unreadable. The caller's value is written only on
        // success, so a result of false must not be followed by a use of it.
        if (shown == edited) return false;
        double v = 0;
        if (!ReadFieldNumber(edited, v)) {
            faults_.Add(caption, edited);
            return false;
        }
        value = v * factor;
        return true;
    }
    // The same of a place or size (inchesPerUnit plan inches to the unit of the value): one
    // beyond the drawing is refused, naming it, and the field keeps its value.
    bool Size(const char* caption, const std::string& shown, const std::string& edited,
              double factor, double inchesPerUnit, double& value) {
        // Read into a local first, so that a refused number does not reach the caller's value.
        double v = 0;
        if (!Number(caption, shown, edited, factor, v)) return false;
        // The limit is tested in plan inches: callers pass 12 for a value in feet and 1 for one
        // already in inches.
        if (std::string refusal = GeometryNumberRefusal(CaptionName(caption), v * inchesPerUnit);
            !refusal.empty()) {
            faults_.AddRefusal(std::move(refusal));
            return false;
        }
        value = v;
        return true;
    }

  private:
    FieldTextFaults& faults_;
};

void StoreSingle(float& field, double value) {
    // A number that cannot be held as a Single leaves the field as it was, and OK goes on with the
    // next one.
    ResumeNextStep([&] { field = vb::CSng(value); });
}

}  // namespace

// `shown` must be the form as filled for this same position in the same measure system, since it
// decides which fields count as edited. Unreadable or refused fields keep their stored values
// while the rest are still written, and the faults are collected for one report at the end.
void ApplyPipeAttributeForm(int32_t index, int16_t angleEdited, const HolderAttrForm& shown,
                            const HolderAttrForm& f) {
    if (!LightingPositions.IsCreated() || !LightingPositions.InRange(index)) return;
    FieldTextFaults faults;
    FieldReader read(faults);
    const bool metric = Metric();
    const float mult = Mult();
    // These factors turn typed values into stored ones, feet for places, trims and lengths, inches
    // for widths and spacings; both are 1 in an imperial design.
    const double feet = metric ? kFeetPerMetreRounded : 1.0;
    const double inches = metric ? kInchesPerMetre : 1.0;
    // This is the live row, not a copy: functions called with the index see each write at once,
    // and a refusal later on has to put old values back by hand.
    LightingPosition& p = LightingPositions(index);

    // 1. Off the plan as it stands.
    if (p.Page == CurrentDrawing) {
        SetPlanPen(PlanBackColour());
        PlanDrawPipe(index);
    }
    // Remembered because a change of drawing also changes the origin from which the place is
    // measured.
    const int16_t oldPage = p.Page;

    // 2. Settings.
    if (f.PipeName != shown.PipeName) p.Name = vb::Trim(f.PipeName);
    if (f.PipePage >= 0 && f.PipePage != shown.PipePage)
        p.Page = static_cast<int16_t>(f.PipePage + 1);
    if (f.PipeLayer >= 0 && f.PipeLayer != shown.PipeLayer)
        p.Layer = static_cast<int16_t>(f.PipeLayer + 1);
    p.ObjectColor = f.ColorBox;
    if (f.LineWidth >= 0 && f.LineWidth != shown.LineWidth)
        p.Thickness = static_cast<int16_t>(f.LineWidth + 1);
    if (f.LineStyle >= 0 && f.LineStyle != shown.LineStyle)
        p.LineStyle = static_cast<int16_t>(f.LineStyle);
    int16_t* flags[] = {&p.HideName, &p.AppendTrim, &p.AppendWeight, &p.RotateLabel};
    for (size_t k = 0; k < 4; ++k)
        if (f.NameDisplay[k] != shown.NameDisplay[k]) *flags[k] = f.NameDisplay[k] != 0 ? -1 : 0;

    // 3. Side arms of a boom.
    if (p.Type == kRigBoom && f.xPipe != shown.xPipe)
        p.SideArm = static_cast<int16_t>((f.xPipe[0] ? 1 : 0) + (f.xPipe[1] ? 2 : 0));

    // 4. The hung units take the drawing.
    MoveHungInstrumentsToPage(index);

    // 5. Sections.
    if (read.Changed(shown.NumSections, f.NumSections)) {
        double v = 0;
        if (ReadFieldNumber(f.NumSections, v)) {
            ResumeNextStep([&] {
                const int16_t n = vb::CInt(v);
                // Zero or fewer sections become 1; the preview multiplies a truss's length by this
                // count.
                p.Sections = n > 0 ? n : int16_t{1};
            });
        } else if (p.Type != kRigBoom) {
            // A boom's text here is its height, which is read again under its own caption further
            // down, so naming it here would report it twice.
            faults.Add("Number of Sections:", f.NumSections);
        }
    }

    // 6 and 7a. Weight and trims.
    const float oldTrim = p.TrimL, oldTrimR = p.TrimR;
    // Shared by the reads that follow; each uses it only after its own read has succeeded.
    double v = 0;
    if (read.Number("Weight:", shown.PipeWeight, f.PipeWeight, metric ? kPoundsPerKilo : 1.0, v))
        StoreSingle(p.Weight, v);
    if (read.Size("Trim Height:", shown.PipeTrim[0], f.PipeTrim[0], feet, 12.0, v))
        StoreSingle(p.TrimL, v);
    if (read.Size("Trim Height:", shown.PipeTrim[1], f.PipeTrim[1], feet, 12.0, v))
        StoreSingle(p.TrimR, v);

    // 7b. The place, from the origin of the position's own drawing.
    const float oldX = p.X, oldY = p.Y, oldLabelX = p.LabelX, oldLabelY = p.LabelY;
    float ox = 0, oy = 0;
    MeasuringOrigin(p.Page, ox, oy);
    // The same text measured from another origin is another point, so a changed drawing makes both
    // places be read again even when unedited. At 12 units to the foot, "10" from origin 100 is
    // 220, and from origin 40 it is 160.
    const bool pageMoved = p.Page != oldPage;
    float dX = 0, dY = 0;
    auto place = [&](const char* caption, const std::string& was, const std::string& now,
                     float origin, float at, float& delta) {
        if (!pageMoved && was == now) return;
        double d = 0;
        if (!ReadFieldNumber(now, d)) {
            faults.Add(caption, now);
            return;
        }
        if (const double target = d * feet * mult + origin; !InDrawingRange(target)) {
            // Ten characters of the caption are "Location X" or "Location Y" without the colon.
            faults.AddRefusal(GeometryNumberRefusal(std::string(caption).substr(0, 10), target));
            return;
        }
        // The result is a distance, not a place, because the label and the hung units have to move
        // by the same amount. It stays 0 when the text is refused.
        ResumeNextStep([&] { delta = vb::CSng(d * feet * mult + origin) - at; });
    };
    place("Location X:", shown.PosX, f.PosX, ox, p.X, dX);
    place("Location Y:", shown.PosY, f.PosY, oy, p.Y, dY);
    p.X += dX;
    p.LabelX += dX;
    p.Y += dY;
    p.LabelY += dY;

    // 7c and 7d. Length and arc.
    const bool boom = p.Type == kRigBoom;
    bool arcChanged = false;
    // A boom is left out because its Length is the cross pipe length, which has its own field
    // below.
    if (!boom && read.Number("Length:", shown.PipeLength, f.PipeLength, feet, v)) {
        // A length within the drawing, or the stored one stays (a typed 0 becomes the least
        // length below).
        if (const std::string refusal =
                GeometryNumberRefusal("Length", v * static_cast<double>(mult));
            !refusal.empty()) {
            faults.AddRefusal(refusal);
        } else {
            StoreSingle(p.Length, v);
            arcChanged = true;
        }
    }
    if (p.Type == kRigPipe || p.Type == kRigTruss) {
        if (read.Changed(shown.PipeParam[2], f.PipeParam[2])) {
            if (!metric) {
                // Feet take the number at the start of the text, while the metric branch needs the
                // whole text to be a number and reports it otherwise.
                const double radius = LeadingFieldNumber(f.PipeParam[2]);
                if (std::string refusal = GeometryNumberRefusal("Radius", radius * 12.0);
                    !refusal.empty()) {
                    faults.AddRefusal(std::move(refusal));
                } else {
                    StoreSingle(p.Radius, radius);
                    arcChanged = true;
                }
            } else if (read.Size("Radius:", shown.PipeParam[2], f.PipeParam[2], feet, 12.0, v)) {
                StoreSingle(p.Radius, v);
                arcChanged = true;
            }
        }
        // Runs after both fields are read so that the arc comes from the new length and the new
        // radius together.
        if (arcChanged) SetArcFromLength(p);
    }

    // 7e. Sides or cross pipes; a ladder keeps two at least.
    if (read.Changed(shown.PipeParam[0], f.PipeParam[0]))
        ResumeNextStep([&] { p.NumberPipes = vb::CInt(LeadingFieldNumber(f.PipeParam[0])); });
    // Tested even when the field was not edited, so a ladder stored with fewer than two pipes is
    // also corrected, with the message, on a plain OK.
    if (p.Type == kRigLadder && p.NumberPipes < 2) {
        MsgBox(
            "A Ladder must have at least 2 cross pipes, your saved settings have been changed "
            "to reflect this requirement.",
            vbOKOnly);
        p.NumberPipes = 2;
    }

    // 7f and 7g. Spacing and heights.
    if (read.Size(boom ? "Cross Pipe Spacing:" : "Width:", shown.PipeParam[1], f.PipeParam[1],
                  inches, 1.0, v))
        StoreSingle(p.Spaceing, v);
    if (boom) {
        if (read.Size("Height of Boom:", shown.NumSections, f.NumSections, feet, 12.0, v))
            StoreSingle(p.Height, v);
        if (read.Size("Cross Pipe Length:", shown.PipeParam[4], f.PipeParam[4], feet, 12.0, v))
            StoreSingle(p.Length, v);
    } else if (TrussKind(p.Type)) {
        if (read.Size("Height:", shown.PipeParam[4], f.PipeParam[4], inches, 1.0, v))
            StoreSingle(p.Height, v);
    } else if (read.Size("Height:", shown.PipeParam[4], f.PipeParam[4], inches, 1.0, v) &&
               mult != 0) {
        // Back to the stored measure of these kinds: 18 inches at 12 units to the foot is kept as
        // 1.5. The test for 0 above guards this division.
        StoreSingle(p.Height, v / mult);
    }

    // 8. Connector end of the pre-rigged kinds.
    if ((p.Type == kRigPipePreRigged || p.Type == kRigTrussPreRigged) &&
        f.ConnEndLast != shown.ConnEndLast)
        p.Connector = f.ConnEndLast ? -1 : 0;

    // 9. What changed.
    float dTrim = p.TrimL - oldTrim;
    // A shift of less than 0.1 plan units counts as no move for the hung units, although the
    // position has already taken it.
    if (std::fabs(dX) < 0.1F) dX = 0;
    if (std::fabs(dY) < 0.1F) dY = 0;
    // Only the left trim is compared. dTrim is not set to 0 when small, so this flag is what tells
    // the units' move that the trim stayed.
    bool trimUnchanged = std::fabs(dTrim) < 0.1F;

    // 10. Tilt.
    if (f.PipeTiltAngle >= 0 && f.PipeTiltAngle != shown.PipeTiltAngle)
        p.Roll = f.PipeTiltAngle == 1 ? int16_t{90} : int16_t{0};

    // 11. Angle, and the hung units along.
    int32_t angleDelta = 0;
    // A plain move or trim change comes through here too, since the hung units must follow it; the
    // angle change is then usually 0.
    if (angleEdited != 0 || dX != 0 || dY != 0 || !trimUnchanged) {
        // Starting from the stored angle means that an unreadable text gives a change of 0 and the
        // position does not turn.
        int32_t a = p.Orientation;
        double typed = 0;
        if (ReadFieldNumber(f.PipeAngle, typed)) {
            ResumeNextStep([&] { a = vb::CInt(typed); });
        } else {
            faults.Add("Angle:", f.PipeAngle);
        }
        // From 30 to 75 the change is 45, and the label and the units turn by that.
        angleDelta = a - p.Orientation;
        const int16_t oldAngle = p.Orientation;
        p.Orientation = static_cast<int16_t>(a);
        // The name label turns with the position about its start point, as its units do, and so
        // keeps its place at the position's end.
        if (angleDelta != 0)
            RotatePoint(static_cast<int16_t>(angleDelta), p.X, p.Y, p.LabelX, p.LabelY);
        // A change that would take the position's label, or a unit hung on it, beyond the drawing
        // is refused, and the position keeps its place, angle and trims: the next open of the
        // design would leave that position or unit out.
        std::string refusal = GeometryNumberRefusal("The label of the position (X)", p.LabelX);
        if (refusal.empty())
            refusal = GeometryNumberRefusal("The label of the position (Y)", p.LabelY);
        // Asked before any unit is moved, so a refusal leaves the units untouched and only the
        // position has to be put back.
        if (refusal.empty()) refusal = HungMoveRefusal(index, dX, dY, angleDelta);
        if (refusal.empty()) {
            // The row already holds its new place, trims and angle at this point; the units are
            // given the changes to catch up with it.
            MoveHungInstruments(index, dX, dY, angleDelta, a, dTrim, trimUnchanged);
        } else {
            faults.AddRefusal(refusal + " The position keeps its place, angle and trims.");
            // Restores everything this block and the place and trim steps changed, including the
            // turned label. Length, height, name and the other fields keep their edits.
            p.X = oldX, p.Y = oldY, p.LabelX = oldLabelX, p.LabelY = oldLabelY;
            p.Orientation = oldAngle;
            p.TrimL = oldTrim, p.TrimR = oldTrimR;
            // The changes are cleared as well, or the hanging heights would be worked out again
            // for a move that did not take place.
            dX = dY = 0;
            angleDelta = 0;
            dTrim = 0;
            trimUnchanged = true;
        }
    }

    // 12 and 13.
    if (p.Type > kRigPipe && p.Number == 0) p.Number = 1;
    if (p.Length == 0) p.Length = 0.1F;

    // 14. Degrees of curve of a truss.
    if (p.Type == kRigTruss && (arcChanged || read.Changed(shown.PipeParam[3], f.PipeParam[3]))) {
        // For a truss the degrees typed here replace the angles just derived from its length: 90
        // gives 135 to 225. The length is not adjusted to match.
        float curve = static_cast<float>(LeadingFieldNumber(f.PipeParam[3]));
        if (curve > 360) curve = 360;
        // A truss with a radius keeps at least 1 degree, because 0 would skip the step below and
        // leave the old angles.
        if (curve == 0 && p.Radius > 0) curve = 1;
        if (curve > 0 && p.Radius > 0) {
            p.AngleStart = 180.0F - curve / 2.0F;
            p.AngleEnd = 180.0F + curve / 2.0F;
        }
    }

    // 15. The hanging heights of a ladder's or boom's units.
    if (dX != 0 || dY != 0 || dTrim != 0 || angleDelta != 0) SetHungInstrumentTrims(index);

    // 16. Back on the plan when it is on the drawing shown.
    if (p.Page == CurrentDrawing) {
        // The drawing is tested again after the edits, so a position sent to another drawing is
        // erased and not drawn back, and one brought to this drawing appears.
        SetPlanPen(ItemColour(p.ObjectColor, p.Layer));
        PlanDrawPipe(index);
    }
    // One report after all steps, so one bad text does not stop the others from being stored.
    faults.Report();
}

// Writes the form into the working row `w` without comparing it to an earlier form and without the
// range refusals of OK. The form can change as well: a curve out of bounds is corrected in its
// text.
void ChangeHolderPreview(HolderAttrForm& f, LightingPosition& w) {
    const bool metric = Metric();
    const float mult = Mult();
    ResumeNext step;
    w.Name = vb::Trim(f.PipeName);
    w.Page = static_cast<int16_t>(f.PipePage + 1);
    w.Layer = static_cast<int16_t>(f.PipeLayer + 1);
    w.Thickness = static_cast<int16_t>(f.LineWidth + 1);
    w.LineStyle = static_cast<int16_t>(f.LineStyle);
    // These are plain 1 or 0 here, where OK stores -1 or 0, so readers of the working row should
    // test for non-zero.
    w.HideName = static_cast<int16_t>(f.NameDisplay[0]);
    w.AppendTrim = static_cast<int16_t>(f.NameDisplay[1]);
    w.AppendWeight = static_cast<int16_t>(f.NameDisplay[2]);
    w.RotateLabel = static_cast<int16_t>(f.NameDisplay[3]);
    {
        double s = 0;
        int16_t n = 1;
        // A text that does not read counts as one section, not as the previous number.
        if (ReadFieldNumber(f.NumSections, s)) step([&] { n = vb::CInt(s); });
        w.Sections = n < 1 ? int16_t{1} : n;
    }
    // A field reads as the imperial rule (the leading number) or the metric one (the whole text;
    // a text that is not a number keeps the working value).
    auto field = [&](const std::string& text, double factor, float& into) {
        if (!metric) {
            step([&] { into = vb::CSng(LeadingFieldNumber(text)); });
            return;
        }
        double d = 0;
        if (ReadFieldNumber(text, d)) step([&] { into = vb::CSng(d * factor); });
    };
    field(f.PipeTrim[0], kFeetPerMetreRounded, w.TrimL);
    field(f.PipeTrim[1], kFeetPerMetreRounded, w.TrimR);
    float ox = 0, oy = 0, px = w.X, py = w.Y;
    MeasuringOrigin(CurrentDrawing, ox, oy);
    field(f.PosX, kFeetPerMetreRounded, px);
    field(f.PosY, kFeetPerMetreRounded, py);
    // From feet on the form to plan units, measured from the current drawing's origin: 10 feet at
    // 12 units from origin 100 is 220.
    const float newX = px * mult + ox, newY = py * mult + oy;
    if (metric && f.PipeLength.empty()) {
        // A metric field still empty, or with only a point typed, previews as a tiny length and
        // does not keep the last one.
        w.Length = 0.001F;
    } else if (metric && f.PipeLength == ".") {
        w.Length = 0.001F;
    } else if (metric) {
        // The metric length is first held to three decimals ("###0.000") and read back.
        double d = 0;
        if (ReadFieldNumber(f.PipeLength, d)) {
            // A typed 3.04849 is held as "3.048" before it is turned into feet.
            const std::string held = vb::Format(d, "###0.000");
            field(held, kFeetPerMetreRounded, w.Length);
        }
    } else {
        field(f.PipeLength, kFeetPerMetreRounded, w.Length);
    }
    const bool curved = w.Type == kRigPipe || w.Type == kRigTruss;
    if (curved) {
        field(f.PipeParam[2], kFeetPerMetreRounded, w.Radius);
        // Needs the length and radius read just above, and may cut the length to the full circle.
        // A truss's typed degrees replace these angles later.
        SetArcFromLength(w);
    }
    step([&] { w.NumberPipes = vb::CInt(LeadingFieldNumber(f.PipeParam[0])); });
    field(f.PipeParam[1], kInchesPerMetre, w.Spaceing);
    if (w.Type == kRigBoom) {
        // Must follow the reading of PipeLength, which has put its own value in Length; for a boom
        // this field is the one that counts.
        field(f.PipeParam[4], kFeetPerMetreRounded, w.Length);
        field(f.NumSections, kFeetPerMetreRounded, w.Height);
    } else if (TrussKind(w.Type)) {
        field(f.PipeParam[4], kInchesPerMetre, w.Height);
    } else {
        double d = 0;
        // The same inverse as in OK: these kinds keep inches divided by the plan's units per foot.
        if (ReadFieldNumber(f.PipeParam[4], d) && mult != 0)
            step([&] { w.Height = vb::CSng(d * (metric ? kInchesPerMetre : 1.0) / mult); });
    }
    // Taken as a difference so that the label can shift by the same amount and keep its distance
    // from the position.
    const float dx = newX - w.X, dy = newY - w.Y;
    w.X += dx;
    w.LabelX += dx;
    w.Y += dy;
    w.LabelY += dy;
    w.Connector = (w.Type == kRigPipePreRigged || w.Type == kRigTrussPreRigged) && f.ConnEndLast
                      ? int16_t{-1}
                      : int16_t{0};
    // Any other list position, such as -1 for none, leaves the roll as it is.
    if (f.PipeTiltAngle == 0) w.Roll = 0;
    if (f.PipeTiltAngle == 1) w.Roll = 90;
    // Unlike OK, the preview does not turn the label about the start point when the angle changes.
    step([&] { w.Orientation = vb::CInt(LeadingFieldNumber(f.PipeAngle)); });
    if (w.Length == 0) w.Length = 0.1F;
    if (w.Type == kRigTruss) {
        float curve = static_cast<float>(LeadingFieldNumber(f.PipeParam[3]));
        if (curve > 360) {
            // The text is corrected too, so the form shows the limit that the preview uses.
            f.PipeParam[3] = "360";
            curve = 360;
        }
        if (curve == 0 && w.Radius > 0) {
            f.PipeParam[3] = "1";
            curve = 1;
        }
        if (curve > 0 && w.Radius > 0) {
            w.AngleStart = 180.0F - curve / 2.0F;
            w.AngleEnd = 180.0F + curve / 2.0F;
        }
    }
    // The same sum as stored by OK: first side 1, second side 2, both 3.
    if (w.Type == kRigBoom)
        w.SideArm = static_cast<int16_t>((f.xPipe[0] ? 1 : 0) + (f.xPipe[1] ? 2 : 0));
}

// Finds the centre and width of a view that holds the position with room to spare, in plan units.
// The width is one and a half times the size of the shape, or of the full circle when it is
// curved.
HolderPreviewFrame HolderPreviewWindow(const LightingPosition& w) {
    HolderPreviewFrame frame;
    const float mult = Mult();
    float cx = w.X, cy = w.Y, width = 0;
    // Takes the point straight off the start by the given distance in Y and turns it about the
    // start with the position's angle, so the view follows the shape when it is rotated.
    auto turned = [&](float offsetY) {
        cx = w.X;
        cy = w.Y - offsetY;
        RotatePoint(w.Orientation, w.X, w.Y, cx, cy);
    };
    switch (w.Type) {
        case kRigPipe:
        case kRigPipePreRigged:
            // The centre of the view is the circle's centre. Radius 10 at 12 units puts it 120
            // away, and the width is 360 around a circle 240 across. A straight pipe is centred on
            // its start point instead.
            if (w.Radius > 0) {
                turned(mult * w.Radius);
                width = 3 * mult * w.Radius;
            } else {
                width = 1.5F * mult * w.Length;
            }
            break;
        case kRigTruss:
        case kRigTrussPreRigged:
            if (w.Radius > 0 && mult != 0) {
                // A truss has depth, so its height in inches is added to the radius as feet:
                // radius 10 and height 12 at 12 units give 11, a width of 396.
                const float r = w.Radius + w.Height / mult;
                turned(mult * r);
                width = 3 * mult * r;
            } else {
                // A truss's Length is that of one section, so the whole run is the length times
                // the number of sections.
                width = 1.5F * mult * w.Length * static_cast<float>(w.Sections);
            }
            break;
        case kRigLadder: {
            // Four pipes have three gaps; at least one is counted so that a single pipe still has
            // a size. With 18 inches between pipes the ladder is 54 high, and a pipe length of 60
            // would then set the view, 90 wide and centred 30 away.
            const int gaps = std::max(w.NumberPipes - 1, 1);
            float s = std::max(mult * w.Length, w.Spaceing * static_cast<float>(gaps));
            if (s == 0) s = 1;
            turned(s / 2);
            width = 1.5F * s;
            break;
        }
        case kRigBoom: {
            float s = mult * w.Height;
            // A boom without height still gets a small view; with 0 the width would be 0 and
            // nothing would be drawn.
            if (s == 0) s = 2;
            turned(s / 2);
            width = 1.5F * s;
            break;
        }
        default:
            return frame;
    }
    // A straight pipe or truss of length 0 gives no width, and the caller is told not to draw.
    frame.draw = width > 0;
    frame.cx = cx;
    frame.cy = cy;
    frame.width = width;
    return frame;
}
