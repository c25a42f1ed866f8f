/*
 * Moves one ruler between the Rulers table and the window's plain values, and supplies the length,
 * colour and size of its preview. Filling comes first, since applying compares the edited form
 * with the filled one to see what was changed. Applying writes straight into the table entry
 * between an erase and a redraw on the plan, collecting unreadable texts for one closing message.
 * The preview helpers work on a separate Ruler.
 */
#include "attributes/rulerattr.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "attributes/attributeunits.h"
#include "attributes/rigformtexts.h"
#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "render/placedraw.h"

namespace {

using attributeunits::kMetresPerFoot;
constexpr double kFeetPerMetreLength = 3.2808;

// A metric length in feet, kept to a tenth of a foot.
double MetricLengthFeet(double metres) {
    // 5 m gives 16.404 ft and is kept as 16.4.
    return std::round(metres * kFeetPerMetreLength * 10.0) / 10.0;
}

// Gives 0 when the layer table is not created or does not hold the layer.
uint32_t LayerColor(int16_t layer) {
    return Layers.IsCreated() && Layers.InRange(layer) ? Layers(layer).Color : 0;
}

}  // namespace

RulerAttrForm FillRulerAttrForm(int32_t index) {
    RulerAttrForm f;
    if (!Rulers.IsCreated() || !Rulers.InRange(index)) return f;
    const Ruler& r = Rulers(index);
    // Style, page and layer values outside their lists leave the selection at -1, which applying
    // takes as nothing chosen. Pages and layers count from 1 and list entries from 0, hence the
    // subtraction below.
    if (r.Style >= 0 && r.Style <= 2) f.RulerStyle = r.Style;
    if (r.Page >= 1 && r.Page <= 20) f.RulerPage = r.Page - 1;
    if (r.Layer >= 1 && r.Layer <= 250) f.RulerLayer = r.Layer - 1;
    f.ColorBox = r.ObjectColor;
    f.RulerAngle = vb::CStr(int32_t{r.Rotation});
    f.RulerLength =
        MeasureSystem == 2 ? vb::Format(r.Length * kMetresPerFoot, "##0.0#") : vb::CStr(r.Length);
    ShowPlaceFields(r.X, r.Y, f.PosX, f.PosY);
    f.RulerFontStyle = r.FontStyle;
    f.RulerFontSize = vb::CStr(r.FontSize);
    f.TypeBold = std::abs(r.FontBold) != 0 ? 1 : 0;
    f.TypeItalic = std::abs(r.FontItalic) != 0 ? 1 : 0;
    return f;
}

void ApplyRulerAttrForm(int32_t index, const RulerAttrForm& shown, const RulerAttrForm& f) {
    if (!Rulers.IsCreated() || !Rulers.InRange(index)) return;
    FieldTextFaults faults;
    Ruler& r = Rulers(index);
    const bool metric = MeasureSystem == 2;
    ResumeNext step;

    // The erase draws the ruler in the background colour, so it has to run before any field
    // changes; afterwards the old outline could no longer be reproduced.
    SetPlanPen(PlanBackColour());
    PlanDrawRuler(index);

    if (f.RulerFontStyle != shown.RulerFontStyle) r.FontStyle = f.RulerFontStyle;
    if (f.RulerFontSize != shown.RulerFontSize)
        ReadFontSizeField(f.RulerFontSize, faults, r.FontSize);
    if (f.TypeBold != shown.TypeBold) r.FontBold = static_cast<int16_t>(f.TypeBold);
    if (f.TypeItalic != shown.TypeItalic) r.FontItalic = static_cast<int16_t>(f.TypeItalic);
    if (f.RulerStyle >= 0 && f.RulerStyle != shown.RulerStyle)
        r.Style = static_cast<int16_t>(f.RulerStyle);
    // Kept so that the place fields are read again for a new drawing even when their texts are
    // unchanged, as the measuring origin may differ.
    const int16_t oldPage = r.Page;
    if (f.RulerPage >= 0 && f.RulerPage != shown.RulerPage)
        r.Page = static_cast<int16_t>(f.RulerPage + 1);
    if (f.RulerLayer >= 0 && f.RulerLayer != shown.RulerLayer)
        r.Layer = static_cast<int16_t>(f.RulerLayer + 1);
    // Written without a comparison, unlike the other fields.
    r.ObjectColor = f.ColorBox;
    if (f.RulerAngle != shown.RulerAngle) {
        double a = 0;
        // An emptied angle means 0. The length has no such case, so an empty length is reported as
        // a fault.
        if (f.RulerAngle.empty()) {
            r.Rotation = 0;
        } else if (ReadFieldNumber(f.RulerAngle, a)) {
            step([&] { r.Rotation = vb::CInt(a); });
        } else {
            faults.Add("Angle", f.RulerAngle);
        }
    }
    double v = 0;
    if (f.RulerLength != shown.RulerLength) {
        // Feet become inches for the range check. A length out of range adds a refusal and the
        // stored length stays.
        if (!ReadFieldNumber(f.RulerLength, v))
            faults.Add("Length", f.RulerLength);
        else if (const double feet = metric ? MetricLengthFeet(v) : v; !InDrawingRange(feet * 12))
            faults.AddRefusal(GeometryNumberRefusal("Length", feet * 12));
        else
            step([&] { r.Length = vb::CSng(feet); });
    }
    // The place, from the measuring origin of the ruler's own drawing.
    ReadPlaceFields(r.Page, r.Page != oldPage, shown.PosX, shown.PosY, f.PosX, f.PosY, r.X, r.Y,
                    faults);

    // Uses the page and layer just written, so a ruler moved to another drawing or to a hidden
    // layer stays erased.
    const bool shownLayer =
        Layers.IsCreated() && Layers.InRange(r.Layer) && Layers(r.Layer).Display != 0;
    if (r.Page == CurrentDrawing && shownLayer) {
        SetPlanPen(ItemColour(r.ObjectColor, r.Layer));
        PlanDrawRuler(index);
    }
    faults.Report();
}

Ruler RulerPreviewCopy(int32_t index) {
    Ruler copy;
    // An index outside the table gives a default Ruler instead of an error.
    if (Rulers.IsCreated() && Rulers.InRange(index)) copy = Rulers(index);
    copy.X = 0;
    copy.Y = 0;
    return copy;
}

bool RulerPreviewLength(const std::string& text, float& length) {
    double v = 0;
    if (text.empty() || !ReadFieldNumber(text, v)) return false;
    // A number too large for the conversion counts as unreadable, and the caller's length is left
    // alone.
    try {
        length = vb::CSng(MeasureSystem == 2 ? MetricLengthFeet(v) : v);
    } catch (const VbError&) {
        return false;
    }
    return true;
}

uint32_t RulerPreviewColour(int layerIndex, uint32_t colorBox) {
    if (layerIndex < 0) return LayerColor(1);
    // Only the low 24 bits are compared, so the top byte does not affect the test for white.
    if ((colorBox & 0xFFFFFF) != 0xFFFFFF) return colorBox;
    return LayerColor(static_cast<int16_t>(layerIndex + 1));
}

// Changes its argument when the length is 0, so later drawing uses 1 as well. At 12 units per
// foot, a 10 ft ruler gives a side of 132.
float RulerPreviewSide(Ruler& working) {
    if (working.Length == 0) working.Length = 1;
    return static_cast<float>(UnitsPerFoot) * working.Length * 1.1F;
}
