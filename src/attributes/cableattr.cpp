/*
 * Fills the cable window from one row of Cables and writes the edited controls back. Loading
 * leaves equal copies in Loaded and Values; the window edits Values, and OK compares the two to
 * find what the user touched, apart from the colour, which is written on each OK. Values.Length is
 * a position in Lengths, so it has a meaning only for the type that list was built for. OK erases
 * with the old row in place and draws after the new one is stored.
 */
#include "attributes/cableattr.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "platform/ui/userinterface.h"
#include "render/placedraw.h"
#include "render/redrawhooks.h"

namespace {

std::vector<std::string> LengthsOf(const std::string& type) {
    std::vector<std::string> lengths;
    if (!CableLibTypes.IsCreated()) return lengths;
    const std::string wanted = vb::Trim(type);
    for (int32_t k = 1; k <= CableLibTypes.UBound(); ++k)
        if (vb::Trim(CableLibTypes(k).Name) == wanted)
            lengths.push_back(vb::CStr(static_cast<int32_t>(CableLibTypes(k).Length)));
    return lengths;
}

}  // namespace

CableAttrForm LoadCableAttrForm(int32_t cable) {
    if (!Cables.InRange(cable)) throw VbError::SubscriptOutOfRange();
    const Cable& c = Cables(cable);
    CableAttrForm f;
    f.Cable = cable;
    if (CableLibTypes.IsCreated())
        for (int32_t k = 1; k <= CableLibTypes.UBound(); ++k) {
            const std::string& name = CableLibTypes(k).Name;
            if (std::find(f.Types.begin(), f.Types.end(), name) == f.Types.end())
                f.Types.push_back(name);
        }
    std::sort(f.Types.begin(), f.Types.end());
    CableAttrValues& v = f.Values;
    // A stored type that the library lacks leaves the choice and the lengths empty, and OK then
    // keeps the stored type.
    if (std::find(f.Types.begin(), f.Types.end(), c.Type) != f.Types.end()) {
        v.GraphicSelect = c.Type;
        CableTypeChosen(f);
    }
    // Set after CableTypeChosen, which puts the type name in the label and would otherwise replace
    // the stored one.
    v.LabelText = vb::Trim(c.LabelText);
    // Stored pages and layers count from 1, list positions from 0. A stored 0 becomes -1, which OK
    // takes as no choice and leaves alone.
    v.GraphicPage = static_cast<int16_t>(c.Page - 1);
    v.GraphicLayer = static_cast<int16_t>(c.Layer - 1);
    v.ColorBox = c.ObjectColor;

    float run = 0;
    try {
        run = ComputeCableLength(cable, 0);
    } catch (const VbError&) {
        // A run that cannot be measured counts as 0, so the estimate falls to the allowance of 48
        // inches, "4 ft".
        run = 0;
    }
    // The run is in inches: 948 + 48 = 996 gives 996 / 12 = "83 ft", or 996 / 39.37 = "25 m".
    const double estimate = static_cast<double>(run) + 48.0;
    f.Estimate = MeasureSystem == 2 ? vb::Format(estimate / 39.37, "###0") + " m"
                                    : vb::Format(estimate / 12.0, "###0") + " ft";

    // The stock length: the shortest that is at least the stored one (of equals, the later).
    int16_t best = -1;
    double bestValue = 0;
    for (size_t k = 0; k < f.Lengths.size(); ++k) {
        const double value = vb::Val(f.Lengths[k]);
        // With 40 stored and the lengths 25, 100, 50, 50, the choice goes from 100 to the first 50
        // and then to the second, because an equal value also replaces the best.
        if (value >= c.Length && (best < 0 || value <= bestValue)) {
            best = static_cast<int16_t>(k);
            bestValue = value;
        }
    }
    // None fits: a metric design takes the first length when there is one; otherwise the user
    // is told to choose a type.
    if (best < 0 && MeasureSystem == 2 && !f.Lengths.empty()) best = 0;
    if (best < 0) {
        MsgBox("Cable Type not selected for this Cable." + NewLineText +
                   "Select a new type from the attribute window",
               vbOKOnly, "Error Encountered");
    }
    v.Length = best;
    // Copied after the proposal is made, so the proposed length does not count as an edit and a
    // plain OK keeps the stored length.
    f.Loaded = v;
    return f;
}

void CableTypeChosen(CableAttrForm& form) {
    form.Values.LabelText = form.Values.GraphicSelect;
    form.Lengths = LengthsOf(form.Values.GraphicSelect);
    // Positions in the old list mean nothing in the new one; until a length is picked, OK leaves
    // the stored length.
    form.Values.Length = -1;
}

std::string ApplyCableAttrForm(CableAttrForm& form) {
    if (!Cables.InRange(form.Cable)) return VbError::SubscriptOutOfRange().Description();
    const CableAttrValues& v = form.Values;
    const CableAttrValues& o = form.Loaded;
    // Edits go into a copy so that the table row still describes the cable on the plan when it is
    // erased.
    Cable c = Cables(form.Cable);
    if (v.GraphicSelect != o.GraphicSelect && !v.GraphicSelect.empty()) c.Type = v.GraphicSelect;
    if (v.LabelText != o.LabelText) c.LabelText = vb::Trim(v.LabelText);
    if (v.GraphicPage != o.GraphicPage && v.GraphicPage >= 0)
        c.Page = static_cast<int16_t>(v.GraphicPage + 1);
    if (v.GraphicLayer != o.GraphicLayer && v.GraphicLayer >= 0)
        c.Layer = static_cast<int16_t>(v.GraphicLayer + 1);
    c.ObjectColor = v.ColorBox;
    // The position alone is not enough: entry 1 may be 50 for the old type and 75 for the new, so
    // a changed type also makes the length count as changed.
    if ((v.Length != o.Length || v.GraphicSelect != o.GraphicSelect) && v.Length >= 0 &&
        v.Length < static_cast<int16_t>(form.Lengths.size()))
        c.Length = static_cast<float>(vb::Val(form.Lengths[static_cast<size_t>(v.Length)]));
    const int32_t i = form.Cable;
    if (PlanPicture() != nullptr) {
        SetPlanPen(PlanBackColour());
        PlanDrawCable(i);
    }
    Cables(i) = c;
    // Layer 0 counts as shown; any other layer must exist and be switched on.
    const bool shown = c.Layer == 0 || (Layers.InRange(c.Layer) && Layers(c.Layer).Display != 0);
    if (PlanPicture() != nullptr && c.Page == CurrentDrawing && shown) {
        SetPlanPen(ItemColour(c.ObjectColor, c.Layer));
        PlanDrawCable(i);
    }
    return {};
}
