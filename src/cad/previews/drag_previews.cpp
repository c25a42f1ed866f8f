/*
 * Draws the dotted outlines that follow the pointer while an item is placed or dragged, using an
 * exclusive-or pen so that drawing a figure a second time removes it. ToolStep carries the
 * protocol: at 3 the first figure is drawn and the step becomes -1, and at -1 the old figure is
 * drawn again before the new one. AnchorX and AnchorY, plus PreviewCorners for turned boxes,
 * remember what is on the screen between calls. Other code must leave them alone during a drag, or
 * the erasing stroke misses and leaves marks. The item records are only read.
 */
#include "cad/previews/drag_previews.h"

#include <cmath>
#include <cstdlib>

#include "base/vberror.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/lineitems.h"
#include "render/symbols.h"

void SetPreviewPen(Surface& plot) {
    plot.SetForeColor(MoveColor);
    plot.SetDrawMode(Surface::vbXorPen);
    plot.SetDrawStyle(Surface::vbDot);
}

void DrawQuad(Surface& plot, const CornerQuad& q) {
    plot.Line(q.X1, q.Y1, q.X2, q.Y2);
    plot.Line(q.X2, q.Y2, q.X3, q.Y3);
    plot.Line(q.X3, q.Y3, q.X4, q.Y4);
    plot.Line(q.X4, q.Y4, q.X1, q.Y1);
}

namespace {

// Width and fill are fixed as well as the pen, since a box drawn at one line width and erased at
// another would leave pixels behind.
void LabelPen(Surface& plot) {
    SetPreviewPen(plot);
    plot.SetDrawWidth(1);
    plot.SetFillStyle(Surface::vbFSTransparent);
}

// Runs the protocol of an outline drawn at a point: `draw(x, y)` draws it there.
template <class Draw>
void AtPoint(Surface& plot, bool startAtStored, float x, float y, Draw&& draw) {
    // With startAtStored the first figure goes to the anchor as the caller left it and x, y are
    // ignored, so the anchor must be set before the drag begins.
    if (ToolStep == 3) {
        SetPreviewPen(plot);
        if (!startAtStored) AnchorX = x, AnchorY = y;
        draw(AnchorX, AnchorY);
        ToolStep = -1;
    } else if (ToolStep == -1) {
        SetPreviewPen(plot);
        // Must run before the anchor moves. From anchor (10, 20) to pointer (15, 20), this takes
        // away the figure at 10 and the later call draws the one at 15. Only the position is
        // remembered, so size and angle have to be the same on both calls.
        draw(AnchorX, AnchorY);
        AnchorX = x, AnchorY = y;
        draw(x, y);
    }
}

// The same for a turned box kept in PreviewCorners: `build(x, y)` gives its corners.
template <class Build>
void BoxAtPoint(Surface& plot, bool startAtStored, float x, float y, Build&& build) {
    if (ToolStep == 3) {
        if (!startAtStored) AnchorX = x, AnchorY = y;
        const CornerQuad q = build(AnchorX, AnchorY);
        LabelPen(plot);
        PreviewCorners = q;
        DrawQuad(plot, q);
        ToolStep = -1;
    } else if (ToolStep == -1) {
        const CornerQuad q = build(x, y);
        LabelPen(plot);
        // Erases from the kept corners instead of building the old box again, so this stays right
        // even if the text or angle changed since the last move.
        DrawQuad(plot, PreviewCorners);
        AnchorX = x, AnchorY = y;
        PreviewCorners = q;
        DrawQuad(plot, q);
    }
}

// The corners run round the edge, not across it, because DrawQuad joins them in this order and
// closes back to the first.
CornerQuad Box(float x1, float y1, float x2, float y2) {
    return CornerQuad{x1, y1, x2, y1, x2, y2, x1, y2};
}

// The unturned label boxes of grip items, distros and cables, stored by their corner.
void LabelBox(Surface& plot, float w, float h, float x, float y, bool centredY) {
    // The anchor holds the box's first corner here, not the pointer. With w 40, h 10 and the
    // pointer at (100, 50), the corner is (80, 45) when centred in y and (80, 50) otherwise. At
    // any step but 3 and -1 one box is drawn at the pointer, and anchor and step stay as they are.
    LabelPen(plot);
    const auto corner = [&](float px, float py, float& cx, float& cy) {
        cx = px - w / 2;
        cy = centredY ? py - h / 2 : py;
    };
    const auto draw = [&](float cx, float cy) { DrawQuad(plot, Box(cx, cy, cx + w, cy + h)); };
    float cx = 0, cy = 0;
    corner(x, y, cx, cy);
    if (ToolStep == 3) {
        AnchorX = cx, AnchorY = cy;
        draw(cx, cy);
        ToolStep = -1;
    } else if (ToolStep == -1) {
        draw(AnchorX, AnchorY);
        AnchorX = cx, AnchorY = cy;
        draw(cx, cy);
    } else {
        draw(cx, cy);
    }
}

float SymbolLabelSize(int32_t symbol) {
    return SymbolLibrary.InRange(symbol) ? SymbolLibrary(symbol).Texts(10).FontSize : 0;
}

// Resets the shared CurrentLibrarySymbol itself, not a copy, so the choice stays at 0 after the
// preview.
void ValidLibrarySymbol() {
    if (!SymbolLibrary.IsCreated() || CurrentLibrarySymbol > SymbolLibrary.UBound())
        CurrentLibrarySymbol = 0;
}

}  // namespace

void DrawTextDragPreview(Surface& plot, const std::string& text, float fontSize, float x, float y,
                         int16_t angle) {
    // Step 0 ends the drag: drawing the kept corners once more takes the shown box away, and
    // nothing new is drawn.
    if (ToolStep == 0) {
        LabelPen(plot);
        DrawQuad(plot, PreviewCorners);
        return;
    }
    if (ToolStep != 3 && ToolStep != -1) return;
    // The font size has to be set before measuring, because TextWidth and TextHeight go by the
    // surface's current font. A measured height of 20 gives b = 6, a box 12 high centred on the
    // pointer.
    plot.SetFontSize(fontSize);
    const float a = std::fabs(plot.TextWidth(text)) / 2;
    const float b = 0.6f * std::fabs(plot.TextHeight(text)) / 2;
    BoxAtPoint(plot, false, x, y, [&](float px, float py) {
        CornerQuad q = Box(px - a, py - b, px + a, py + b);
        RotateCorners(angle, px, py, q);
        return q;
    });
}

void DrawSymbolPlacePreview(Surface& plot, int16_t angle, float x, float y) {
    ValidLibrarySymbol();
    AtPoint(plot, false, x, y, [&](float px, float py) {
        DrawSymbol(plot, CurrentLibrarySymbol, 0, px, py, 0, angle, 0);
    });
}

void DrawSymbolDragPreview(Surface& plot, int16_t angle, float x, float y) {
    ValidLibrarySymbol();
    float scale = 1;
    if (SymbolPlacements.InRange(CurrentSymbolPlacement))
        scale = SymbolPlacements(CurrentSymbolPlacement).Scale;
    if (scale == 0) scale = 1;
    AtPoint(plot, false, x, y, [&](float px, float py) {
        // A fresh copy for each call, so the erasing and the new drawing start from the same scale
        // whatever DrawSymbol does with its argument.
        float s = scale;
        DrawSymbol(plot, CurrentLibrarySymbol, 0, px, py, 0, angle, s);
    });
}

void DrawInstrumentDragPreview(Surface& plot, float x, float y) {
    if (!Instruments.InRange(CurrentInstrument)) return;
    const Instrument& u = Instruments(CurrentInstrument);
    int32_t symbol = 0;
    int32_t t = -1;
    try {
        t = u.Type.ToLong();
    } catch (const VbError&) {
        t = -1;  // a type that is no number has no symbol
    }
    if (FixtureTypes.InRange(t))
        symbol = u.UseGraphic != 0 ? FixtureTypes(t).GraphIndex2 : FixtureTypes(t).GraphIndex1;
    int16_t angle = u.Orientation;
    // With alignment on, an instrument held by a pipe or truss takes the holder's angle: one
    // stored at 90 on a pipe at 15 is drawn at 15. On other holders, or with none, its own
    // orientation stands.
    if (AlignInstruments != 0 && LightingPositions.InRange(u.HolderNumber) && u.HolderNumber > 0) {
        const LightingPosition& p = LightingPositions(u.HolderNumber);
        if (p.Type == kRigPipe || p.Type == kRigTruss) angle = p.Orientation;
    }
    AtPoint(plot, true, x, y, [&](float px, float py) {
        DrawSymbol(plot, symbol, -CurrentInstrument, px, py, 0, angle, 1);
    });
}

void DrawTitleBlockDragPreview(Surface& plot, int16_t drawing, float x, float y) {
    if (!DrawingSheets.InRange(drawing) || DrawingSheets(drawing).PageScale == 0) return;
    const DrawingSheet& d = DrawingSheets(drawing);
    // The size is divided by the page scale, hence the zero test above: 12 units per foot, a width
    // of 4 and a scale of 0.5 give 96 world units.
    const float W = static_cast<float>(UnitsPerFoot) * d.TBWidth / d.PageScale;
    const float H = static_cast<float>(UnitsPerFoot) * d.TBHeight / d.PageScale;
    plot.SetDrawWidth(1);
    AtPoint(plot, true, x, y,
            [&](float px, float py) { DrawQuad(plot, Box(px, py, px + W, py + H)); });
}

void DrawLineLabelDragPreview(Surface& plot, float x, float y) {
    if (ToolStep != 3 && ToolStep != -1) return;
    // CurrentLineItem may be negative; its magnitude is the index.
    const int32_t index = std::abs(CurrentLineItem);
    if (!LineItems.InRange(index)) return;
    const LineItem& l = LineItems(index);
    float w = 0, h = 0;
    if (!MeasurePlotText(plot, l.FontSize, LineLabelText(l), w, h)) return;
    const float H = 1.6f * h;
    const int16_t angle = LineLabelTurn(l);
    BoxAtPoint(plot, true, x, y, [&](float px, float py) {
        // The box stands on the anchor, which is the middle of its base and the centre of the
        // turn. Only half of H is used: w 50 and h 10 reach 25 to each side and 8 toward smaller
        // y.
        CornerQuad q{px - w / 2, py,         px + w / 2, py,
                     px + w / 2, py - H / 2, px - w / 2, py - H / 2};
        RotateCorners(angle, px, py, q);
        return q;
    });
}

void DrawGripLabelDragPreview(Surface& plot, float x, float y) {
    if (!GripItems.InRange(CurrentGripItem)) return;
    const GripItem& g = GripItems(CurrentGripItem);
    float w = 0, h = 0;
    if (!MeasurePlotText(plot, SymbolLabelSize(GripSymbolIndex(CurrentGripItem)), g.Label, w, h))
        return;
    // Width and height are rounded to whole units, so a measured height of 12 gives 9.6 and then
    // 10; the distro label keeps its 9.6.
    LabelBox(plot, static_cast<float>(pick::RoundEven(w)),
             static_cast<float>(pick::RoundEven(0.8 * h)), x, y, true);
}

void DrawDistroLabelDragPreview(Surface& plot, float x, float y) {
    if (!Distros.InRange(PickedDistro)) return;
    const Distro& d = Distros(PickedDistro);
    float w = 0, h = 0;
    if (!MeasurePlotText(plot, SymbolLabelSize(DistroSymbolIndex(PickedDistro)), d.Label, w, h))
        return;
    LabelBox(plot, w, 0.8f * h, x, y, true);
}

void DrawCableLabelDragPreview(Surface& plot, float x, float y) {
    if (!Cables.InRange(CurrentCable)) return;
    const Cable& c = Cables(CurrentCable);
    float w = 0, h = 0;
    if (!MeasurePlotText(plot, c.LabelSize, c.LabelText, w, h)) return;
    // Not centred in y: the box starts at the pointer's y and extends toward larger y.
    LabelBox(plot, static_cast<float>(pick::RoundEven(w)),
             static_cast<float>(pick::RoundEven(0.8 * h)), x, y, false);
}

void DrawRulerDragPreview(Surface& plot, float x, float y) {
    if (!Rulers.InRange(CurrentRuler)) return;
    const Ruler& r = Rulers(CurrentRuler);
    const float c = static_cast<float>(UnitsPerFoot) * r.Length / 2;
    // The end points are taken by value, so turning them about the centre changes only this
    // stroke's copies.
    const auto stroke = [&](float cx, float cy, float x1, float y1, float x2, float y2) {
        RotatePoint(r.Rotation, cx, cy, x1, y1);
        RotatePoint(r.Rotation, cx, cy, x2, y2);
        plot.Line(x1, y1, x2, y2);
    };
    AtPoint(plot, true, x, y, [&](float px, float py) {
        stroke(px, py, px - c, py, px + c, py);
        // Length 10 at 12 units per foot makes c 60. Style 1 adds a stroke of 60 from the centre
        // to one side, style 2 a full cross stroke of 120, and another style leaves the base line
        // alone.
        if (r.Style == 1) stroke(px, py, px, py, px, py - c);
        if (r.Style == 2) stroke(px, py, px, py + c, px, py - c);
    });
}

void DrawTextItemDragPreview(Surface& plot, float x, float y) {
    if (ToolStep != 3 && ToolStep != -1) return;
    if (!TextItems.InRange(CurrentTextItem)) return;
    const TextItem& t = TextItems(CurrentTextItem);
    float w = 0, h = 0;
    if (!MeasurePlotText(plot, t.FontSize, t.TextString, w, h)) return;
    const float H = 0.6f * h;
    BoxAtPoint(plot, true, x, y, [&](float px, float py) {
        CornerQuad q{px, py, px + w, py, px + w, py - H, px, py - H};
        // The turn is about the end of the left edge away from the anchor, not the anchor itself.
        // With h 10 and the anchor at (100, 100), H is 6 and the centre is (100, 94), so a turned
        // box swings the anchor corner too.
        RotateCorners(t.Rotation, px, py - H, q);
        return q;
    });
}
