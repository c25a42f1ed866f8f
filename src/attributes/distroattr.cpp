/*
 * Moves one distro or grip item between its table row and the controls of its window. Each load
 * function formats the row into texts and keeps them in both Loaded and Values; each OK function
 * compares the two, collects the changes in a copy of the row, and returns a message before
 * anything is drawn or stored if a value is refused. After that the order is fixed: erase with the
 * old row, store the copy, draw again. Heights need care, since a distro keeps its height in plan
 * units and a grip item in feet.
 */
#include "attributes/distroattr.h"

#include <algorithm>
#include <string>
#include <vector>

#include "attributes/attributeunits.h"
#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/picking/pick_cables.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "render/placedraw.h"
#include "render/redrawhooks.h"

namespace {

using attributeunits::Metric;

using attributeunits::Mult;

// A layer number outside the table counts as switched off, so an item on it is not drawn again.
bool DistroLayerOn(int16_t layer) {
    return Layers.InRange(layer) && Layers(layer).Display != 0;
}

// The colour an item is drawn again in after OK; false when it is not drawn.
bool RedrawColour(int16_t page, int16_t layer, uint32_t own, uint32_t layerZero, uint32_t& colour) {
    // The tests run in order: the drawing first, then layer 0, which has no row in Layers and
    // takes the caller's colour, then the layer's own switch. The colour is set only when the
    // result is true.
    if (page != CurrentDrawing) return false;
    if (layer == 0) {
        colour = layerZero;
        return true;
    }
    if (!DistroLayerOn(layer)) return false;
    colour = VIEWCOLORBY == 1 ? own : Layers(layer).Color;
    return true;
}

// Stored numbers start at 1 and list positions at 0. Layer 0 becomes -1, no entry, and OK skips
// negative positions, so such an item stays on layer 0.
int16_t ListIndex(int16_t stored) {
    return static_cast<int16_t>(stored - 1);
}

}  // namespace

std::vector<std::string> EquipmentRotationEntries() {
    std::vector<std::string> e;
    for (int a = 0; a <= 360; a += 45) e.push_back(std::to_string(a));
    return e;
}

std::string EquipmentTrimUnit() {
    return Metric() ? "m." : "ft.";
}

int16_t EquipmentRotation(const std::string& text) {
    // Val reads the number at the start of the text, so "45 deg" gives 45 and a text without one
    // gives 0.
    return vb::CInt(vb::Val(text));
}

EquipmentAttrForm LoadDistroAttrForm(int32_t distro) {
    if (!Distros.InRange(distro)) throw VbError::SubscriptOutOfRange();
    const Distro& d = Distros(distro);
    EquipmentAttrForm f;
    f.Item = distro;
    if (DistroTypes.IsCreated())
        for (int32_t k = 1; k <= DistroTypes.UBound(); ++k) f.Types.push_back(DistroTypes(k).Type);
    // Types is filled with one entry for each table row, so a type listed twice in the library
    // appears twice here.
    std::sort(f.Types.begin(), f.Types.end());
    EquipmentAttrValues& v = f.Values;
    // A type missing from the library leaves the choice empty, and OK then keeps the type as
    // stored.
    if (std::find(f.Types.begin(), f.Types.end(), d.Type) != f.Types.end())
        v.GraphicSelect = d.Type;
    v.GraphicPage = ListIndex(d.Page);
    v.GraphicLayer = ListIndex(d.Layer);
    v.ColorBox = d.ObjectColor;
    v.Rotate = vb::CStr(static_cast<int32_t>(d.Orientation));
    v.LabelText = d.Label;
    // Z is in plan units. At 12 units to the foot a Z of 120 is 10 feet, shown as "10.0", or as
    // "3.05" in metres.
    const double feet = static_cast<double>(d.Z) / Mult();
    v.GraphicTrim = Metric() ? vb::Format(feet * 0.3048, "##0.0#") : vb::Format(feet, "##0.0");
    f.Loaded = v;
    return f;
}

EquipmentAttrForm LoadGripAttrForm(int32_t grip) {
    if (!GripItems.InRange(grip)) throw VbError::SubscriptOutOfRange();
    const GripItem& g = GripItems(grip);
    EquipmentAttrForm f;
    f.Item = grip;
    EquipmentAttrValues& v = f.Values;
    v.GraphicSelect = g.Name;
    v.GraphicPage = ListIndex(g.Page);
    v.GraphicLayer = ListIndex(g.Layer);
    v.ColorBox = g.ObjectColor;
    v.Rotate = vb::CStr(static_cast<int32_t>(g.Rotation));
    v.LabelText = g.Label;
    // A grip item's Z is already in feet, so it is not divided by the plan's units per foot as a
    // distro's is.
    v.GraphicTrim = Metric() ? vb::Format(static_cast<double>(g.Z) * 0.3048, "##0.0#")
                             : vb::Format(static_cast<double>(g.Z), "####0.0###");
    f.Loaded = v;
    return f;
}

void DistroTypeChosen(EquipmentAttrForm& form) {
    // An empty choice leaves the label alone, so clearing the type does not wipe a typed text.
    if (!form.Values.GraphicSelect.empty()) form.Values.LabelText = form.Values.GraphicSelect;
}

int32_t DistroChosenSymbol(const EquipmentAttrForm& form) {
    // This name stays when the type is not in the table, so the symbol called "Default" is looked
    // for first and row 0 is the answer only when that is missing too.
    std::string name = "Default";
    if (DistroTypes.IsCreated())
        for (int32_t k = 1; k <= DistroTypes.UBound(); ++k)
            if (DistroTypes(k).Type == form.Values.GraphicSelect) {
                name = DistroTypes(k).Graphic;
                break;
            }
    if (SymbolLibrary.IsCreated())
        for (int32_t k = 0; k <= SymbolLibrary.UBound(); ++k)
            if (SymbolLibrary(k).Name == name) return k;
    return 0;
}

std::string ApplyDistroAttrForm(EquipmentAttrForm& form) {
    if (!Distros.InRange(form.Item)) return VbError::SubscriptOutOfRange().Description();
    // Kept whole beside the edited copy, because the old height is needed after the row has been
    // overwritten.
    const Distro stored = Distros(form.Item);
    const EquipmentAttrValues& v = form.Values;
    const EquipmentAttrValues& o = form.Loaded;
    Distro d = stored;
    // Conversions can raise an error. They all run before the plan or the table is touched, so
    // returning from here leaves both as they were.
    try {
        if (v.GraphicSelect != o.GraphicSelect && !v.GraphicSelect.empty())
            d.Type = v.GraphicSelect;
        if (v.GraphicPage != o.GraphicPage && v.GraphicPage >= 0)
            d.Page = static_cast<int16_t>(v.GraphicPage + 1);
        if (v.GraphicLayer != o.GraphicLayer && v.GraphicLayer >= 0)
            d.Layer = static_cast<int16_t>(v.GraphicLayer + 1);
        d.ObjectColor = v.ColorBox;
        if (v.Rotate != o.Rotate) d.Orientation = EquipmentRotation(v.Rotate);
        if (v.LabelText != o.LabelText) d.Label = vb::Trim(v.LabelText);
        // A trim beyond the drawing is refused by its box's name; nothing changes.
        if (v.GraphicTrim != o.GraphicTrim) {
            // Metres go to feet and then to plan units. The shown text is rounded: "3.05" would
            // come back as 3.05 * 12 * 3.2808 = 120.08 where 120 was stored, which is why an
            // unedited text is not read.
            const double z = vb::Val(v.GraphicTrim) * Mult() * (Metric() ? 3.2808 : 1.0);
            if (std::string beyond = GeometryNumberRefusal("Trim Height", z); !beyond.empty())
                return beyond;
            d.Z = vb::CSng(z);
        }
    } catch (const VbError& e) {
        return e.Description();
    }
    const int32_t i = form.Item;
    // The erase draws the item by its index in the background colour, so it must come before the
    // row is replaced or the old outline would stay on the plan.
    if (PlanPicture() != nullptr) {
        SetPlanPen(PlanBackColour());
        PlanDrawDistro(i);
    }
    Distros(i) = d;
    if (d.Z != stored.Z) {
        // The row takes its old height back while the attached cable points are moved, and the new
        // height again afterwards. Both heights are passed in feet, the new one first.
        Distros(i).Z = stored.Z;
        if (Surface* plan = PlanPicture())
            MoveAttachedCablePoints(*plan, d.X, d.Y, d.Z / Mult(), d.X, d.Y, stored.Z / Mult());
        Distros(i).Z = d.Z;
    }
    uint32_t colour = 0;
    // With no plan picture the erase and the redraw are skipped, but the row is still written.
    if (PlanPicture() != nullptr &&
        RedrawColour(d.Page, d.Layer, d.ObjectColor, CircuitColor, colour)) {
        SetPlanPen(colour);
        PlanDrawDistro(i);
    }
    return {};
}

std::string ApplyGripAttrForm(EquipmentAttrForm& form) {
    if (!GripItems.InRange(form.Item)) return VbError::SubscriptOutOfRange().Description();
    const EquipmentAttrValues& v = form.Values;
    const EquipmentAttrValues& o = form.Loaded;
    // The name shown in GraphicSelect is not written back; the window can change the other fields
    // only.
    GripItem g = GripItems(form.Item);
    try {
        if (v.GraphicPage != o.GraphicPage && v.GraphicPage >= 0)
            g.Page = static_cast<int16_t>(v.GraphicPage + 1);
        if (v.GraphicLayer != o.GraphicLayer && v.GraphicLayer >= 0)
            g.Layer = static_cast<int16_t>(v.GraphicLayer + 1);
        g.ObjectColor = v.ColorBox;
        if (v.Rotate != o.Rotate) g.Rotation = EquipmentRotation(v.Rotate);
        if (v.LabelText != o.LabelText) g.Label = vb::Trim(v.LabelText);
        if (v.GraphicTrim != o.GraphicTrim) {
            // CDbl takes the whole text and raises an error when it is not a number, where the
            // distro's Val would read a leading part. The error ends below as the returned
            // message.
            const double feet = vb::CDbl(v.GraphicTrim) * (Metric() ? 3.28083 : 1.0);
            // The range test is in inches while Z stays in feet: 10 metres is 32.8083 feet, tested
            // as 393.7.
            if (std::string beyond = GeometryNumberRefusal("Trim Height", feet * 12.0);
                !beyond.empty())
                return beyond;
            g.Z = vb::CSng(feet);
        }
    } catch (const VbError& e) {
        return e.Description();
    }
    const int32_t i = form.Item;
    if (PlanPicture() != nullptr) {
        SetPlanPen(PlanBackColour());
        PlanDrawGrip(i);
    }
    GripItems(i) = g;
    uint32_t colour = 0;
    if (PlanPicture() != nullptr &&
        RedrawColour(g.Page, g.Layer, g.ObjectColor, PipeColor, colour)) {
        SetPlanPen(colour);
        PlanDrawGrip(i);
    }
    return {};
}
