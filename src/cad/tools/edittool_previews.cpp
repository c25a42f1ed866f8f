/*
 * Draws what follows the pointer while an edit tool holds an item. EditToolPreview chooses by
 * EditTool; Move and Copy then choose a drawing by PickedKind, as Rotate does, while Stretch goes
 * straight to its own preview. The picked item is not passed in but read from shared state such as
 * PickedKind, CurrentInstrument and AnchorX, so the pick must have set these first. Two paths also
 * write shared state: SymbolTextDrag sets PickedLabelText and the distro case of RotatePreview
 * sets CurrentLibrarySymbol.
 */
#include "cad/tools/edittool_previews.h"

#include <cstdlib>
#include <optional>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "cad/picking/pickstate.h"
#include "cad/previews/boom_preview.h"
#include "cad/previews/drag_previews.h"
#include "cad/previews/line_previews.h"
#include "cad/previews/pipe_previews.h"
#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/pointertracking.h"
#include "cad/tools/tool_stretch.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/bearings.h"
#include "render/geometry.h"
#include "render/worldunits.h"

namespace {

// A paper font size as the plan picture's font size at its zoom.
float PictureFontSize(Surface& plot, float points) {
    // Rescales the by-value parameter in place, so the font size stored in the symbol is not
    // changed.
    PointsToPictureFontSize(points, vb::CLng(plot.Height()), vb::CLng(plot.ScaleHeight()));
    return points;
}

// The library symbol an instrument is drawn with.
int32_t InstrumentSymbol(const Instrument& u) {
    const FixtureType& t = FixtureTypes(u.Type.ToLong());
    // 0 selects the first graphic of the fixture type, any other value the second.
    return u.UseGraphic == 0 ? t.GraphIndex1 : t.GraphIndex2;
}

// Point k of the picked cable; a number outside 1..50 or an empty slot counts as (0, 0), which
// the band leaves out (as it does every neighbour whose x + y is 0).
std::optional<BandPoint> CablePoint(int32_t k) {
    // Must come before the Nodes lookup: the neighbours of node 1 and node 50 are asked for as 0
    // and 51.
    if (k < 1 || k > kCableNodes) return std::nullopt;
    const CableNode& n = Cables(CurrentCable).Nodes(k);
    if (n.X + n.Y == 0) return std::nullopt;
    return BandPoint{n.X, n.Y};
}

void AttributeLabelDrag(Surface& plot, float x, float y) {
    const Instrument& u = Instruments(CurrentInstrument);
    const int32_t symbol = InstrumentSymbol(u);
    const float size = PictureFontSize(plot, SymbolLibrary(symbol).Texts(PickedLabelSlot).FontSize);
    // The label starts with the unit's own angle. A unit on a ladder or boom takes the angle of
    // that position instead; HolderNumber is tested first because 0 means there is no position to
    // look up.
    int16_t angle = u.Orientation;
    if (u.HolderNumber > 0) {
        const LightingPosition& p = LightingPositions(u.HolderNumber);
        if (p.Type == kRigLadder || p.Type == kRigBoom) angle = p.Orientation;
    }
    // Comes last so that it overrides both the unit's angle and the position's.
    if (NoInstAttrRotation != 0) angle = 0;
    DrawTextDragPreview(plot, PickedLabelText, size, x, y, angle);
    // The prompt number moves with EditTool, so Move and Copy show different prompts; renumbering
    // the tools would shift them.
    ShowPromptText(4355 + EditTool);
}

void SymbolTextDrag(Surface& plot, float x, float y) {
    const SymbolPlacement& sp = SymbolPlacements(CurrentSymbolPlacement);
    const SymbolDefinition& s = SymbolLibrary(sp.Type);
    const int16_t k = PickedLabelSlot;
    // The placement's scale multiplies the library font size before the zoom is applied: size 8 at
    // scale 1.5 is converted as 12.
    const float size = PictureFontSize(plot, s.Texts(k).FontSize * sp.Scale);
    // Slot 10 is text kept with the placement itself; the other slots take their text from the
    // library symbol.
    PickedLabelText = k == 10 ? sp.Texts(10).String : s.Texts(k).String;
    DrawTextDragPreview(plot, PickedLabelText, size, x, y, sp.Orientation);
}

void MovePreview(Surface& plot, float x, float y) {
    switch (PickedKind) {
        case kPickedInstrument:
            // A slot below 1 means the unit itself is being carried, otherwise one of its labels.
            if (PickedLabelSlot < 1)
                DrawInstrumentDragPreview(plot, x, y);
            else
                AttributeLabelDrag(plot, x, y);
            break;
        case kPickedPosition: {
            // The current position number can carry a sign, which has to go before it is used as a
            // table index.
            const int32_t index = std::abs(CurrentLightingPosition);
            // Only copying a boom gets this preview; moving one uses the pipe preview.
            if (EditTool == kToolCopy && LightingPositions(index).Type == kRigBoom)
                DrawBoomCopyPreview(index, x, y);
            else
                DrawPipeDragPreview(plot, x, y);
            break;
        }
        case kPickedDistro:
            DrawSymbolPlacePreview(plot, Distros(PickedDistro).Orientation, x, y);
            break;
        case kPickedLine:
            DrawLineMovePreview(plot, x, y);
            break;
        case kPickedText:
            DrawTextItemDragPreview(plot, x, y);
            break;
        case kPickedSymbol:
            DrawSymbolDragPreview(plot, SymbolPlacements(CurrentSymbolPlacement).Orientation, x, y);
            break;
        case kPickedRuler:
            DrawRulerDragPreview(plot, x, y);
            break;
        case kPickedPositionLabel:
            DrawPipeLabelDragPreview(plot, x, y);
            break;
        case kPickedGrip:
            DrawSymbolPlacePreview(plot, GripItems(CurrentGripItem).Rotation, x, y);
            break;
        case kPickedGripLabel:
            DrawGripLabelDragPreview(plot, x, y);
            break;
        case kPickedDistroLabel:
            DrawDistroLabelDragPreview(plot, x, y);
            break;
        case kPickedCableLabel:
            DrawCableLabelDragPreview(plot, x, y);
            break;
        case kPickedSymbolText:
            SymbolTextDrag(plot, x, y);
            break;
        case kPickedCableNode: {
            const int32_t n = CurrentCableNode;
            // The band joins the pointer to the nodes on both sides. Node 5 gives 4 and 6; a node
            // number of -5 gives 6 and 4, the same pair; node 1 gives 0, which CablePoint turns
            // into no neighbour.
            DrawVertexRubberBand(plot, x, y, CablePoint(std::abs(n - 1)),
                                 CablePoint(std::abs(n + 1)));
            break;
        }
        case kPickedLineLabel:
            DrawLineLabelDragPreview(plot, x, y);
            break;
        case kPickedTitleBlock:
            DrawTitleBlockDragPreview(plot, CurrentDrawing, x, y);
            break;
        // Other kinds leave the plan without a preview.
        default:
            break;
    }
}

void RotateLinePreview(Surface& plot, float x, float y) {
    const int32_t index = std::abs(CurrentLineItem);
    const LineItem& l = LineItems(index);
    switch (l.Type) {
        case kShapeLine: {
            // The sign of CurrentLineItem decides which end comes first: negative puts X1, Y1
            // first, otherwise X2, Y2. The quad is a copy, so the stored line keeps its ends.
            CornerQuad line = CurrentLineItem < 0 ? CornerQuad{l.X1, l.Y1, l.X2, l.Y2}
                                                  : CornerQuad{l.X2, l.Y2, l.X1, l.Y1};
            DrawLineRotatePreview(plot, AnchorX, AnchorY, x, y, line);
            break;
        }
        case kShapeRectangle: {
            // Spreads two opposite corners into four, in order round the box: (10, 20) and (40,
            // 60) become (10, 20), (40, 20), (40, 60), (10, 60).
            CornerQuad corners{l.X1, l.Y1, l.X2, l.Y1, l.X2, l.Y2, l.X1, l.Y2};
            DrawBoxRotatePreview(plot, AnchorX, AnchorY, x, y, corners);
            break;
        }
        case kShapeEllipse:
            DrawEllipseRotatePreview(plot, AnchorX, AnchorY, x, y, l.Radius, l.Aspect,
                                     l.Orientation);
            break;
        case kShapeArc:
            DrawArcRotatePreview(plot, AnchorX, AnchorY, x, y);
            break;
        case kShapePolyline:
            // Passes the polyline's own first point where the other shapes pass the anchor.
            DrawPolylineRotatePreview(plot, l.X1, l.Y1, x, y, index);
            break;
        default:
            DrawLineRubberBand(plot, x, y);
            break;
    }
}

void RotatePreview(Surface& plot, float x, float y) {
    switch (PickedKind) {
        case kPickedInstrument: {
            const Instrument& u = Instruments(CurrentInstrument);
            DrawSymbolRotatePreview(plot, InstrumentSymbol(u), 0, -1, u.X, u.Y, x, y,
                                    u.Orientation);
            break;
        }
        case kPickedPosition: {
            const int32_t index = std::abs(CurrentLightingPosition);
            const LightingPosition& p = LightingPositions(index);
            DrawPipeRotatePreview(plot, index, p.X, p.Y, x, y, p.Orientation);
            break;
        }
        case kPickedDistro: {
            const Distro& d = Distros(CurrentDistro);
            // Shared state is set here as well as used for the drawing, so the distro's symbol
            // stays current after the preview.
            CurrentLibrarySymbol = DistroSymbolIndex(CurrentDistro);
            DrawSymbolRotatePreview(plot, CurrentLibrarySymbol, -1, -1, d.X, d.Y, x, y,
                                    d.Orientation);
            break;
        }
        case kPickedLine:
            RotateLinePreview(plot, x, y);
            break;
        case kPickedText: {
            const TextItem& t = TextItems(CurrentTextItem);
            DrawTextRotatePreview(plot, CurrentTextItem, t.X, t.Y, x, y);
            break;
        }
        case kPickedSymbol: {
            const SymbolPlacement& sp = SymbolPlacements(CurrentSymbolPlacement);
            DrawPlacedSymbolRotatePreview(plot, sp.Type, -1, -1, sp.X, sp.Y, x, y, sp.Orientation);
            break;
        }
        case kPickedRuler:
            DrawRulerRotatePreview(plot, x, y);
            break;
        case kPickedGrip: {
            const GripItem& g = GripItems(CurrentGripItem);
            // The symbol is taken from CurrentLibrarySymbol as it stands; it is not looked up from
            // the grip item.
            DrawSymbolRotatePreview(plot, CurrentLibrarySymbol, -1, -1, g.X, g.Y, x, y, g.Rotation);
            break;
        }
        default:
            // Kinds without a turning preview still get a line band to show the direction.
            DrawLineRubberBand(plot, x, y);
            break;
    }
}

}  // namespace

void CarriedItemPreview(Surface& plot, float& x, float& y) {
    // MovePreview takes the position by value, so the caller's x and y come back unchanged.
    MovePreview(plot, x, y);
}

void TurnedItemPreview(Surface& plot, float& x, float& y) {
    ResumeNext step;
    // An error while drawing is held in step, so that the angle panel below is still updated.
    step([&] { RotatePreview(plot, x, y); });
    int16_t a = 0;
    AngleBetweenPoints(a, AnchorX, AnchorY, x, y);
    ShowPointerPanel("Angle", AngleReadout(a));
    // Rethrows the held error only after the panel is shown; thrown earlier, it would skip the
    // readout.
    if (step.Failed()) throw *step.FirstError();
}

void EditToolPreview(Surface& plot, float& x, float& y) {
    // Edit tools not listed here have no preview, and the call does nothing for them.
    switch (EditTool) {
        case kToolMove:
        case kToolCopy:
            CarriedItemPreview(plot, x, y);
            break;
        case kToolStretch:
            DrawStretchPreview(plot, x, y);
            break;
        case kToolRotate:
            TurnedItemPreview(plot, x, y);
            break;
        default:
            break;
    }
}
