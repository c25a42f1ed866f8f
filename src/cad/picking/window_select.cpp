/*
 * Puts the items whose test points lie in a rectangle into a new group, or toggles the items under
 * a point. SelectionWindowClick gathers two corners through ToolStep, AnchorX/AnchorY and
 * LastPointX/LastPointY, then hands them to SelectPlotItems, which runs one window routine per
 * kind. Most kinds share the loop in Claim; cables have their own because their nodes carry marks
 * too. Group numbers are written at once, while the highlighting may wait in a list until the old
 * selection has been redrawn.
 */
#include "cad/picking/window_select.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "cad/picking/hittest_items.h"
#include "cad/picking/pick_cables.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pick_labels.h"
#include "cad/picking/pick_lines.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "render/cables.h"
#include "render/equipment.h"
#include "render/highlight.h"
#include "render/instruments.h"
#include "render/lineitems.h"
#include "render/positions.h"
#include "render/rulers.h"
#include "render/symbols.h"
#include "render/textitems.h"

namespace {

// An open rectangle: a point on an edge is outside. With x1 = 0 and x2 = 10, 0.5 is in, 0 and 10
// are not. The corners must be ordered, as nothing lies inside when x1 > x2; NormalizeRect sees to
// that for the Select tool.
struct Rect {
    float x1, y1, x2, y2;
    bool InX(float x) const { return x1 < x && x < x2; }
    bool InY(float y) const { return y1 < y && y < y2; }
    bool Holds(float x, float y) const { return InX(x) && InY(y); }
};

// A layer number outside the table counts as not frozen.
bool Frozen(int16_t layer) {
    return Layers.InRange(layer) && Layers(layer).Freeze != 0;
}
// Displayed and not frozen, layer 0 by its flags too.
bool Open(int16_t layer) {
    return pick::Displayed(layer) && !Frozen(layer);
}
// Layer 0 unless frozen; other layers displayed and not frozen.
bool OpenZeroUnlessFrozen(int16_t layer) {
    return layer == 0 ? !Frozen(0) : Open(layer);
}
// Layer 0 always; other layers displayed and not frozen.
bool OpenZeroAlways(int16_t layer) {
    return layer == 0 || Open(layer);
}

// The window routines pass over items of other drawings and those with a nonzero Flag, wherever
// they lie.
template <class T>
bool Counted(const T& item) {
    return item.Flag == 0 && item.Page == CurrentDrawing;
}

void Highlight(Surface& plan) {
    plan.SetForeColor(MoveColor);
    plan.SetFillColor(MoveColor);
}

// While a window selection replaces the current one, the claimed items are drawn only after
// the items the old selection keeps are shown in their own colours again: an item that stays
// selected is not drawn twice. The list of those still to show is the picking state's.
std::vector<std::function<void()>>*& PendingHighlights() {
    return Picks().PendingHighlights;
}

// Shows a claimed item in the selection's colours, now or once the old selection is redrawn.
template <class Draw>
void ShowClaimed(Surface& plan, Draw&& draw) {
    if (PendingHighlights() != nullptr) {
        // The entry runs after Claim has returned, so draw is copied into it. The surface is held
        // by reference and must outlive the list.
        PendingHighlights()->emplace_back([&plan, draw] {
            Highlight(plan);
            draw();
        });
        return;
    }
    Highlight(plan);
    draw();
}

// Claims each counted item of `table` that `inside` accepts; `draw(i)` shows it.
template <class T, class Layer, class Inside, class Draw>
int16_t Claim(Surface& plan, VbArray<T>& table, int32_t group, Layer&& layerOk, Inside&& inside,
              Draw draw) {
    if (!table.IsCreated()) return 0;
    int16_t claimed = 0;
    // Claiming starts at row 1; row 0 is never claimed, though HighestIn does read it.
    for (int32_t i = 1; i <= table.UBound(); ++i) {
        T& item = table(i);
        if (!Counted(item) || !layerOk(item.Layer) || !inside(item)) continue;
        // The number changes even when the drawing is put off. That takes a reclaimed item out of
        // the old group before SelectPlotItems redraws that group.
        item.Group = group;
        // Captures the index rather than the item, so the row is looked up again when it is drawn.
        ShowClaimed(plan, [draw, i] { draw(i); });
        claimed = -1;
    }
    return claimed;
}

bool LineInside(const LineItem& l, const Rect& r) {
    // Ellipses and arcs are measured by the larger radius in both directions.
    const float rad = std::max(l.Radius, l.Radius2);
    switch (l.Type) {
        case kShapePicture:
            return false;
        case kShapeLine:
            return r.Holds(l.X1, l.Y1) || r.Holds(l.X2, l.Y2);
        case kShapeCircle:
        case kShapeEllipse:
            if (!r.Holds(l.X1, l.Y1)) return false;
            // With the centre inside, one of the four extremes within its edge is enough. In a
            // window from 0 to 10 both ways, a circle at (5, 5) with radius 7 reaches from -2 to
            // 12 and is left out; at (2, 5) its right side is at 9, so it is claimed.
            return l.X1 - rad > r.x1 || l.X1 + rad < r.x2 || l.Y1 - rad > r.y1 || l.Y1 + rad < r.y2;
        case kShapeArc: {
            const bool C = r.Holds(l.CenterX, l.CenterY);
            const bool P1 = r.Holds(l.X1, l.Y1);
            const bool P2 = r.Holds(l.X2, l.Y2);
            // H and V use the extremes of the full circle, wherever the arc itself runs. H needs
            // only the left or the right one in the window's width; V needs both top and bottom
            // inside.
            const bool H = r.InX(l.CenterX - rad) || r.InX(l.CenterX + rad);
            const bool V = l.CenterY - rad > r.y1 && l.CenterY + rad < r.y2;
            // Two of centre, start and end inside are enough. One end will do if H holds; the
            // centre alone needs both H and V.
            return (C && P1) || (C && P2) || (P1 && P2) || (H && P1) || (H && P2) || (C && H && V);
        }
        default:
            // The x and the y may come from different points. In a window from 0 to 10 both ways,
            // (5, 20) and (30, 5) are both outside, yet x = 5 and y = 5 fit, so the shape is
            // claimed.
            return (r.InX(l.X1) || r.InX(l.X2)) && (r.InY(l.Y1) || r.InY(l.Y2));
    }
}

template <class T>
int32_t HighestIn(const VbArray<T>& table) {
    int32_t top = 0;
    if (!table.IsCreated()) return 0;
    for (int32_t i = 0; i <= table.UBound(); ++i) top = std::max(top, table(i).Group);
    return top;
}

// Toggles one item found by a hit test in or out of the current group.
template <class T>
void Toggle(Surface& plan, VbArray<T>& table, int16_t kind, int32_t index) {
    // Zero and negative indices are dropped here, which is how a boom's box hit is ignored.
    if (index <= 0 || !table.InRange(index)) return;
    T& item = table(index);
    // While a group is current, an item of another group is moved into it and loses its old
    // number.
    if (item.Group == SelectedGroup) {
        item.Group = 0;
        RedrawItem(plan, kind, index, 0);
    } else {
        item.Group = SelectedGroup;
        RedrawItem(plan, kind, index, -1);
    }
}

// Each kind is tried, with no stop at the first hit, so one click can toggle several items. The
// tests share x and y by reference: a point moved by one test is what the later ones see, so the
// order of the calls matters.
void ToggleAt(Surface& plan, float& x, float& y) {
    Toggle(plan, Rulers, kPickedRuler, HitTestRuler(x, y));
    Toggle(plan, LineItems, kPickedLine, std::abs(HitTestLine(x, y)));
    // The sign tells only which end was hit; the table index is the absolute value.
    Toggle(plan, GripItems, kPickedGrip, HitTestGrip(x, y));
    Toggle(plan, LightingPositions, kPickedPosition, HitTestPipe(x, y));  // a boom's box: < 0
    int16_t symbolOnly = -1;
    Toggle(plan, Instruments, kPickedInstrument, HitTestInstrument(symbolOnly, x, y));
    Toggle(plan, TextItems, kPickedText, HitTestText(plan, x, y));
    Toggle(plan, Distros, kPickedDistro, HitTestDistro(x, y));
    int16_t point = 0;
    Toggle(plan, Cables, kPickedCableNode, HitTestCable(x, y, point));
    Toggle(plan, SymbolPlacements, kPickedSymbol, HitTestSymbol(x, y));
}

}  // namespace

// Frozen is not consulted for grips, so the layer only has to pass Displayed.
int16_t SelectGripsInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2) {
    const Rect r{x1, y1, x2, y2};
    CurrentLibrarySymbol = 0;
    return Claim(
        plan, GripItems, group, [](int16_t l) { return pick::Displayed(l); },
        [&](const GripItem& g) { return r.Holds(g.X, g.Y); },
        [&plan](int32_t i) { DrawGrip(plan, i); });
}

int16_t SelectInstrumentsInWindow(Surface& plan, int32_t group, float x1, float y1, float x2,
                                  float y2) {
    const Rect r{x1, y1, x2, y2};
    return Claim(
        plan, Instruments, group, Open, [&](const Instrument& u) { return r.Holds(u.X, u.Y); },
        [&plan](int32_t i) { DrawInstrument(plan, i); });
}

int16_t SelectLinesInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2) {
    const Rect r{x1, y1, x2, y2};
    return Claim(
        plan, LineItems, group, OpenZeroUnlessFrozen,
        [&](const LineItem& l) { return LineInside(l, r); },
        [&plan](int32_t i) { DrawLine(plan, i); });
}

int16_t SelectDistrosInWindow(Surface& plan, int32_t group, float x1, float y1, float x2,
                              float y2) {
    const Rect r{x1, y1, x2, y2};
    // Distros are plot items: in the symbol editor (drawing 0) none is claimed.
    if (CurrentDrawing == 0) return 0;
    return Claim(
        plan, Distros, group, Open, [&](const Distro& d) { return r.Holds(d.X, d.Y); },
        [&plan](int32_t i) { DrawDistro(plan, i); });
}

int16_t SelectTextInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2) {
    const Rect r{x1, y1, x2, y2};
    return Claim(
        plan, TextItems, group, OpenZeroUnlessFrozen,
        [&](const TextItem& t) { return r.Holds(t.X, t.Y); },
        [&plan](int32_t i) { DrawTextItem(plan, i); });
}

int16_t SelectRulersInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2) {
    const Rect r{x1, y1, x2, y2};
    return Claim(
        plan, Rulers, group, OpenZeroAlways, [&](const Ruler& u) { return r.Holds(u.X, u.Y); },
        [&plan](int32_t i) { DrawRuler(plan, i); });
}

int16_t SelectSymbolsInWindow(Surface& plan, int32_t group, float x1, float y1, float x2,
                              float y2) {
    const Rect r{x1, y1, x2, y2};
    return Claim(
        plan, SymbolPlacements, group, OpenZeroAlways,
        [&](const SymbolPlacement& p) {
            // Placements with the template purpose are never claimed, even inside the window.
            return p.Purpose != kSymbolTemplatePurpose && r.Holds(p.X, p.Y);
        },
        [&plan](int32_t i) {
            const SymbolPlacement& p = SymbolPlacements(i);
            DrawSymbol(plan, p.Type, 0, p.X, p.Y, i, 0, 0);
        });
}

int16_t SelectPipesInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2) {
    const Rect r{x1, y1, x2, y2};
    return Claim(
        plan, LightingPositions, group, Open,
        [&](const LightingPosition& p) {
            // A boom is matched like a box: either x and either y may qualify, not necessarily
            // from the same point. Other types go by (X, Y) alone.
            if (p.Type == kRigBoom)
                return (r.InX(p.X) || r.InX(p.X2)) && (r.InY(p.Y) || r.InY(p.Y2));
            return r.Holds(p.X, p.Y);
        },
        [&plan](int32_t i) {
            int16_t angle = 0;
            DrawPipe(plan, LightingPositions(i), i, 0, 0, 0, angle);
        });
}

int16_t SelectCablesInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2) {
    const Rect r{x1, y1, x2, y2};
    if (!Cables.IsCreated()) return 0;
    // A point's mark holds group numbers up to 32767; above, the cable joins the group whole.
    const bool marks = group <= 32767;
    int16_t claimed = 0;
    for (int32_t i = 1; i <= Cables.UBound(); ++i) {
        Cable& c = Cables(i);
        if (!Counted(c) || !OpenZeroAlways(c.Layer)) continue;
        bool any = false;
        for (int k = 1; k <= kCableNodes; ++k) {
            CableNode& n = c.Nodes(k);
            // Nodes left out keep their earlier marks. These cannot be mistaken for the new group,
            // since SelectPlotItems passes a number above every mark in the design.
            if (n.Flag != -1 || !r.Holds(n.X, n.Y)) continue;
            if (marks) n.Group = static_cast<int16_t>(group);
            // One node inside is enough for the whole cable to join.
            c.Group = group;
            any = true;
        }
        if (!any) continue;
        // DrawCable gets the group number only when the nodes were marked with it, otherwise 0.
        const int32_t shown = marks ? group : 0;
        ShowClaimed(plan, [&plan, i, shown] { DrawCable(plan, i, shown); });
        claimed = -1;
    }
    return claimed;
}

int32_t HighestGroupInDesign() {
    int32_t top =
        std::max({HighestIn(LineItems), HighestIn(TextItems), HighestIn(Rulers),
                  HighestIn(LightingPositions), HighestIn(Instruments), HighestIn(SymbolPlacements),
                  HighestIn(Distros), HighestIn(GripItems), HighestIn(Cables)});
    // Nodes are read separately because their marks can outlast the cable's own number: Toggle
    // clears the cable's Group and leaves the nodes alone.
    if (Cables.IsCreated())
        for (int32_t i = 0; i <= Cables.UBound(); ++i)
            for (int k = 1; k <= kCableNodes; ++k)
                top = std::max<int32_t>(top, Cables(i).Nodes(k).Group);
    return top;
}

void SelectPlotItems(Surface& plan, int16_t mode, float& x1, float& y1, float& x2, float& y2) {
    if (mode == 2) {
        ToggleAt(plan, x1, y1);
        return;
    }
    // Other key sums, such as 1 for Shift, leave the selection as it is.
    if (mode != 0) return;
    // A number no item carries, so that the new group starts empty.
    const int32_t G = std::max(LastGroupNumber, HighestGroupInDesign()) + 1;
    // With LastGroupNumber 7 and a highest carried number of 9, G is 10; with 7 and 4 it is 8.
    // Storing it keeps the number from being handed out again even if nothing is claimed.
    LastGroupNumber = G;
    // The old selection's items that the window leaves out go back to their own colours
    // before the new selection is shown; the ones it claims again are drawn once, selected.
    const int32_t previous = SelectedGroup;
    std::vector<std::function<void()>> highlights;
    // Without an old selection there is nothing to redraw first, so claimed items are drawn
    // straight away.
    if (previous > 0) PendingHighlights() = &highlights;
    struct Restore {
        // Clears the pointer if a drawing call throws. Being declared after highlights, this
        // object is destroyed first, so the pointer never outlives the list.
        ~Restore() { PendingHighlights() = nullptr; }
    } restore;
    const SymbolPointsIndexed indexed;
    SelectGripsInWindow(plan, G, x1, y1, x2, y2);
    SelectInstrumentsInWindow(plan, G, x1, y1, x2, y2);
    SelectLinesInWindow(plan, G, x1, y1, x2, y2);
    SelectDistrosInWindow(plan, G, x1, y1, x2, y2);
    SelectTextInWindow(plan, G, x1, y1, x2, y2);
    SelectRulersInWindow(plan, G, x1, y1, x2, y2);
    SelectSymbolsInWindow(plan, G, x1, y1, x2, y2);
    SelectPipesInWindow(plan, G, x1, y1, x2, y2);
    SelectCablesInWindow(plan, G, x1, y1, x2, y2);
    PendingHighlights() = nullptr;
    if (previous > 0) {
        // Items claimed again already carry G, so their Group no longer matches the number passed
        // here.
        RedrawGroup(plan, previous, 0);
        for (const auto& show : highlights) show();
    }
    SelectedGroup = G;
}

// ToolStep 0 waits for the first corner. Any other value means the corner is stored, and this
// click completes the window.
int32_t SelectionWindowClick(Surface& plan, int16_t keys, float x, float y) {
    if (ToolStep == 0) {
        plan.SetDrawWidth(std::max<int16_t>(1, NewLineWidth));
        plan.SetFillStyle(NewLineFill);
        plan.SetDrawStyle(NewLineStyle);
        plan.SetForeColor(LineColor);
        plan.SetFillColor(LineColor);
        AnchorX = x, AnchorY = y;
        // ToolStep stays 0 after a toggle, so the next click is a first click again.
        if (keys == 2) {
            SelectPlotItems(plan, 2, AnchorX, AnchorY, LastPointX, LastPointY);
            return 4364;
        }
        ToolStep = 2;
        return 4366;
    }
    // The rubber band is on the screen once pointer tracking has drawn it (ToolStep -1).
    const bool bandShown = ToolStep == -1;
    LastPointX = x, LastPointY = y;
    // Must come before the selection, because Rect needs ordered corners. The band's rectangle
    // remains the same.
    NormalizeRect(AnchorX, AnchorY, LastPointX, LastPointY);
    ToolStep = 0;
    // Under the XOR pen a second identical drawing removes the first. Were the band not on the
    // screen, this would draw one instead.
    if (bandShown) {
        const uint32_t fill = plan.FillColor();
        plan.SetDrawMode(Surface::vbXorPen);
        plan.SetFillColor(0x000032);  // RGB(50, 0, 0)
        plan.Line(AnchorX, AnchorY, LastPointX, LastPointY, 0x0000FF, LineBox::B);
        plan.SetFillColor(fill);
    }
    SelectPlotItems(plan, keys, AnchorX, AnchorY, LastPointX, LastPointY);
    return 4364;
}

float MinSingle(float a, float b) {
    return a > b ? b : a;
}

// Minima and sizes are taken before any argument is overwritten. (8, 2) and (3, 9) give minimum
// (3, 2), width 5 and height 7, hence (3, 2) and (8, 9).
void NormalizeRect(float& x1, float& y1, float& x2, float& y2) {
    const float minX = MinSingle(x1, x2);
    const float minY = MinSingle(y1, y2);
    const float width = std::fabs(x1 - x2);
    const float height = std::fabs(y1 - y2);
    x1 = minX;
    y1 = minY;
    x2 = minX + width;
    y2 = minY + height;
}
