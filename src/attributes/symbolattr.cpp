/*
 * Loads a placed symbol into a form, keeps a working symbol in step with the user's choices, and
 * either writes the changes back or explodes the symbol. Loading takes a snapshot of the values,
 * and applying writes most fields only where they differ from it. The form refers to its placement
 * by index, so the table must not be renumbered while the form is in use. Applying and exploding
 * return an empty text on success and otherwise the message to show.
 */
#include "attributes/symbolattr.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "cad/engine/attribute_resets.h"
#include "libraries/symbolexplode.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "render/placedraw.h"
#include "render/redrawhooks.h"

namespace {

// Used for typed metres. The display multiplies by 0.3048 instead, and the two are not exact
// inverses, which is one reason why unchanged texts must not be read back.
constexpr double kSymbolFeetPerMetre = 3.28083;

bool SymbolMetric() {
    return MeasureSystem == 2;
}

float SymbolMult() {
    return static_cast<float>(UnitsPerFoot);
}

// Falls back to 0 when the current drawing is not in the table, so places are then measured from
// the world origin.
float OriginX() {
    return DrawingSheets.InRange(CurrentDrawing) ? DrawingSheets(CurrentDrawing).MeasX : 0.0f;
}

float OriginY() {
    return DrawingSheets.InRange(CurrentDrawing) ? DrawingSheets(CurrentDrawing).MeasY : 0.0f;
}

// With 12 units per foot, a world value of 240 and an origin of 120 give 10 ft, or "3.048" under
// the metric system.
std::string PositionText(float world, float origin) {
    const double feet = (static_cast<double>(world) - origin) / SymbolMult();
    return SymbolMetric() ? vb::Format(feet * 0.3048, "####0.0##")
                          : vb::Format(static_cast<float>(feet));
}

}  // namespace

// Throws for an index outside the table, where applying returns a message instead.
SymbolAttrForm LoadSymbolAttrForm(int32_t placement) {
    if (!SymbolPlacements.InRange(placement)) throw VbError::SubscriptOutOfRange();
    const SymbolPlacement& s = SymbolPlacements(placement);
    SymbolAttrForm f;
    f.Placement = placement;
    if (SymbolLibrary.IsCreated())
        for (int32_t k = 0; k <= SymbolLibrary.UBound(); ++k)
            f.Names.push_back(SymbolLibrary(k).Name);
    // Sorting separates the list order from the library order, so a symbol is found again by name
    // and not by its list position.
    std::sort(f.Names.begin(), f.Names.end());
    SymbolAttrValues& v = f.Values;
    if (SymbolLibrary.IsCreated() && SymbolLibrary.InRange(s.Type) &&
        std::find(f.Names.begin(), f.Names.end(), SymbolLibrary(s.Type).Name) != f.Names.end())
        v.GraphicSelect = SymbolLibrary(s.Type).Name;
    else if (!f.Names.empty())
        v.GraphicSelect = f.Names.front();
    // Has to run before the text loop below: it fills the captions and boxes from the library
    // definition, and the placement's own texts then replace them.
    SymbolGraphicChosen(f);
    v.GraphicPage = static_cast<int16_t>(s.Page - 1);
    v.GraphicLayer = static_cast<int16_t>(s.Layer - 1);
    v.ColorBox = s.ObjectColor;
    v.ColorByOpt = s.ObjectColorBy != 0 ? 1 : 0;
    v.Rotate = vb::CStr(static_cast<int32_t>(s.Orientation));
    v.symScale = vb::CStr(s.Scale * 100.0f);
    v.LabelText = s.Texts(10).String;
    v.Display3D = s.Suppress3D != 0 ? 1 : 0;
    // A text's Flag is 0 when the text is shown, so the box is its inverse. Working receives the
    // flag as exactly 0 or -1, whatever nonzero value was stored.
    for (int k = 1; k <= 10; ++k) {
        v.DisplayAttrCaption[k - 1] = s.Texts(k).String;
        v.DisplayAttr[k - 1] = s.Texts(k).Flag == 0 ? 1 : 0;
        f.Working.Texts(k).Flag = s.Texts(k).Flag == 0 ? int16_t{0} : int16_t{-1};
    }
    // Accessories use the opposite sense to the texts: nonzero means shown.
    for (int k = 1; k <= 48; ++k) {
        const bool shown = s.DisplayAccy(k) != 0;
        v.AttrList[k - 1] = shown ? 1 : 0;
        f.AccessoryFlags[k - 1] = shown ? int16_t{-1} : int16_t{0};
    }
    if (SymbolMetric())
        v.GraphicTrim = vb::Format(static_cast<double>(s.Trim) * 0.3048, "##0.0#");
    else
        v.GraphicTrim = vb::Format(static_cast<double>(s.Trim), "####0.0###");
    v.PosX = PositionText(s.X, OriginX());
    v.PosY = PositionText(s.Y, OriginY());
    // The snapshot comes last, once the values are complete. Anything set after it would look like
    // an edit by the user.
    f.Loaded = v;
    return f;
}

// Takes the first library entry with the selected name. If none matches, Chosen keeps its earlier
// value and the definition at that index is loaded.
void SymbolGraphicChosen(SymbolAttrForm& f) {
    if (!SymbolLibrary.IsCreated()) return;
    for (int32_t k = 0; k <= SymbolLibrary.UBound(); ++k)
        if (SymbolLibrary(k).Name == f.Values.GraphicSelect) {
            f.Chosen = k;
            break;
        }
    if (!SymbolLibrary.InRange(f.Chosen)) return;
    const SymbolDefinition& symbol = SymbolLibrary(f.Chosen);
    for (int k = 1; k <= 10; ++k) {
        f.Values.DisplayAttrCaption[k - 1] = symbol.Texts(k).String;
        f.Values.DisplayAttr[k - 1] = symbol.Texts(k).Flag == 0 ? 1 : 0;
    }
    // Replaces the whole working symbol, so a rescale or text reset made on the previous one is
    // dropped.
    f.Working = symbol;
}

// Here k counts from 0 while Texts counts from 1. A checked box gives flag 0, an unchecked one -1.
void SymbolTextChecked(SymbolAttrForm& f, int k) {
    if (k < 0 || k > 9) return;
    f.Working.Texts(k + 1).Flag = f.Values.DisplayAttr[k] ? int16_t{0} : int16_t{-1};
}

void SymbolAccessoryToggled(SymbolAttrForm& f, int i) {
    if (i < 0 || i > 47) return;
    f.AccessoryFlags[i] = f.Values.AttrList[i] ? int16_t{-1} : int16_t{0};
}

// With no layer selected the result is layer 1's colour, or 0 without that layer. Otherwise
// ColorByOpt decides: 0 gives the colour box's value, and anything else gives -1, which callers
// must not take for a colour.
int32_t SymbolPreviewColour(const SymbolAttrForm& f) {
    if (f.Values.GraphicLayer < 0)
        return Layers.InRange(1) ? static_cast<int32_t>(Layers(1).Color) : 0;
    if (f.Values.ColorByOpt == 0) return static_cast<int32_t>(f.Values.ColorBox);
    return -1;
}

float SymbolScaleFactor(const std::string& percent) {
    // "250" gives 2.5. The limits are 10 and 1000 percent, so "5" becomes 0.1 and a text with no
    // leading number, which reads as 0, also becomes 0.1.
    const double factor = vb::Val(percent) / 100.0;
    return static_cast<float>(std::clamp(factor, 0.1, 10.0));
}

void SymbolAttrResetText(SymbolAttrForm& f) {
    ResetSymbolTextAttributes(f.Working, f.Placement);
    // The reset changes the working symbol's texts, and the captions have to follow or the window
    // would go on showing the old ones.
    for (int k = 1; k <= 10; ++k) f.Values.DisplayAttrCaption[k - 1] = f.Working.Texts(k).String;
}

void SymbolAttrRescale(SymbolAttrForm& f, float factor) {
    RescaleGraphicSymbol(f.Working, factor);
}

// Mixes two sources: page, layer, symbol and accessory flags come from the form, including edits
// not yet applied, while place and orientation come from the stored placement.
std::string SymbolAttrExplode(SymbolAttrForm& f) {
    SymbolPlacement& s = SymbolPlacements(f.Placement);
    AccessoryShowFlags show{};
    std::copy(f.AccessoryFlags.begin(), f.AccessoryFlags.end(), show.begin());
    const int16_t page = static_cast<int16_t>(f.Values.GraphicPage + 1);
    const int32_t layer = f.Values.GraphicLayer + 1;
    try {
        if (std::string refusal =
                ExplodeGraphicSymbol(page, layer, f.Working, show, s.X, s.Y, s.Orientation);
            !refusal.empty())
            return refusal;
    } catch (const VbError& e) {
        return e.Description() + " The symbol was not exploded.";
    }
    // Set only after the explode succeeded; a refusal or an error returns earlier and leaves the
    // placement unmarked.
    s.Flag = -1;
    RedrawPlot(DisplayViewChecked(0), DisplayViewChecked(1), DisplayViewChecked(2),
               DisplayViewChecked(3));
    return {};
}

// Edits a copy and stores it at the end, so a bad number or a refused place found halfway leaves
// the stored placement entirely unchanged.
std::string ApplySymbolAttrForm(SymbolAttrForm& f) {
    if (!SymbolPlacements.InRange(f.Placement)) return VbError::SubscriptOutOfRange().Description();
    const SymbolPlacement stored = SymbolPlacements(f.Placement);
    const SymbolAttrValues& v = f.Values;
    const SymbolAttrValues& o = f.Loaded;
    SymbolPlacement s = stored;
    try {
        if (v.Rotate != o.Rotate) s.Orientation = vb::CInt(vb::Val(v.Rotate));
        if (v.symScale != o.symScale) s.Scale = SymbolScaleFactor(v.symScale);
        if (v.GraphicPage != o.GraphicPage && v.GraphicPage >= 0)
            s.Page = static_cast<int16_t>(v.GraphicPage + 1);
        if (v.GraphicLayer != o.GraphicLayer && v.GraphicLayer >= 0)
            s.Layer = static_cast<int16_t>(v.GraphicLayer + 1);
        // Copied without a comparison, as its value is not a rounded display text.
        s.ObjectColor = v.ColorBox;
        if (v.ColorByOpt != o.ColorByOpt) s.ObjectColorBy = v.ColorByOpt;
        if (v.Display3D != o.Display3D) s.Suppress3D = v.Display3D;
        for (int k = 1; k <= 10; ++k) {
            if (v.DisplayAttrCaption[k - 1] != o.DisplayAttrCaption[k - 1])
                s.Texts(k).String = v.DisplayAttrCaption[k - 1];
            if (v.DisplayAttr[k - 1] != o.DisplayAttr[k - 1])
                s.Texts(k).Flag = v.DisplayAttr[k - 1] ? 0 : -1;
        }
        // The label and caption 10 are the same stored text. This runs after the caption loop, so
        // when both were edited the label wins.
        if (v.LabelText != o.LabelText) s.Texts(10).String = v.LabelText;
        // The box value is negated to get the stored form: 1 becomes -1 and 0 stays 0.
        for (int k = 1; k <= 48; ++k)
            if (v.AttrList[k - 1] != o.AttrList[k - 1])
                s.DisplayAccy(k) = static_cast<int16_t>(-v.AttrList[k - 1]);
        if (v.GraphicSelect != o.GraphicSelect) {
            // Type 0 remains if no library entry has the chosen name, while TypeName still records
            // that name.
            s.Type = 0;
            for (int32_t k = 0; SymbolLibrary.IsCreated() && k <= SymbolLibrary.UBound(); ++k)
                if (SymbolLibrary(k).Name == v.GraphicSelect) {
                    s.Type = k;
                    break;
                }
            s.TypeName = v.GraphicSelect;
        }
        // A trim or place beyond the drawing is refused by its box's name; nothing changes.
        if (v.GraphicTrim != o.GraphicTrim) {
            // A text that is not a number throws here and ends the call with the error's
            // description. Under the metric system 3 m becomes 9.84249 ft, which is checked as
            // 118.10988 in.
            const double feet =
                vb::CDbl(v.GraphicTrim) * (SymbolMetric() ? kSymbolFeetPerMetre : 1.0);
            if (std::string beyond = GeometryNumberRefusal("Trim Height", feet * 12.0);
                !beyond.empty())
                return beyond;
            s.Trim = vb::CSng(feet);
        }
        // World units for one typed unit. At 12 units per foot, 2 m from an origin of 100 lands at
        // 100 + 78.73992 = 178.73992.
        const double factor = SymbolMetric() ? kSymbolFeetPerMetre * SymbolMult() : SymbolMult();
        if (v.PosX != o.PosX) {
            // Adds back the current drawing's origin, the one PositionText subtracted, even if
            // another page was chosen in the form.
            const double x = OriginX() + vb::CDbl(v.PosX) * factor;
            if (std::string beyond = GeometryNumberRefusal("Location X", x); !beyond.empty())
                return beyond;
            s.X = vb::CSng(x);
        }
        if (v.PosY != o.PosY) {
            const double y = OriginY() + vb::CDbl(v.PosY) * factor;
            if (std::string beyond = GeometryNumberRefusal("Location Y", y); !beyond.empty())
                return beyond;
            s.Y = vb::CSng(y);
        }
    } catch (const VbError& e) {
        return e.Description();
    }
    // The erase draws from the table entry, so it must come before the store below, while the
    // entry still has its old place and shape. It is needed only if the symbol was on the drawing
    // shown.
    if (PlanPicture() != nullptr && stored.Page == CurrentDrawing) {
        SetPlanPen(PlanBackColour());
        PlanDrawSymbol(f.Placement);
    }
    SymbolPlacements(f.Placement) = s;
    RedrawPlot(DisplayViewChecked(0), DisplayViewChecked(1), DisplayViewChecked(2), 0);
    return {};
}
