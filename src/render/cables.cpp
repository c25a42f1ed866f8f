/*
 * Draws one cable with its drawing steps guarded one by one by ResumeNextStep, so a refused width
 * or font name does not stop the lines or the label. The segments come first because the label
 * depends on whether one of them succeeded.
 */
#include "render/cables.h"

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/plot_cables.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/redrawstate.h"
#include "render/worldunits.h"

void DrawCable(Surface& plan, int32_t index, int32_t onlyMark) {
    if (!Cables.InRange(index)) return;
    const Cable& cable = Cables(index);
    ResumeNextStep([&] { plan.SetDrawWidth(cable.Thickness); });
    ResumeNextStep([&] { plan.SetDrawMode(Surface::vbCopyPen); });
    ResumeNextStep([&] { plan.SetDrawStyle(cable.LineStyle); });
    float x = cable.Nodes(1).X, y = cable.Nodes(1).Y;
    bool drawn = false;
    for (int i = 2; i <= kCableNodes; ++i) {
        const CableNode& node = cable.Nodes(i);
        if (!CableNodeInUse(node)) break;
        const bool wanted =
            onlyMark < 1 || (cable.Nodes(i - 1).Group == onlyMark && node.Group == onlyMark);
        if (wanted && ResumeNextStep([&] { plan.Line(x, y, node.X, node.Y); })) drawn = true;
        // Moves on even past a skipped or refused segment, so the next one still starts at its own
        // first point.
        x = node.X;
        y = node.Y;
    }
    const std::string text = vb::Trim(cable.LabelText);
    if (text.empty() || !drawn) return;
    float size = cable.LabelSize;
    // Conversion and assignment form one step: if the conversion fails, SetFontSize is not
    // reached.
    ResumeNextStep([&] {
        PointsToSurfaceFontSize(plan, size);
        plan.SetFontSize(size);
    });
    RedrawErrorDetail = "Font Size = " + vb::CStr(size);
    ResumeNextStep([&] { plan.SetFontName(vb::Trim(cable.LabelFont.str())); });
    plan.SetFontStrikethru(false);
    plan.SetFontUnderline(false);
    ResumeNextStep([&] {
        plan.SetCurrentX(cable.LabelX - plan.TextWidth(text) / 2);
        plan.SetCurrentY(cable.LabelY);
        plan.Print(text);
    });
}
