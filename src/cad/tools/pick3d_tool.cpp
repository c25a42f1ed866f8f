/*
 * Turns the name of a clicked 3D node into an item kind and table index, then opens that item's
 * attribute window. The name is only text, so the index is checked against the item's table before
 * it is used. Most kinds then go through one sequence: highlight in the plan, window, highlight
 * off, 3D node rebuilt. Cables skip the highlight, and an instrument under the beam tool has its
 * beam switched with no window.
 */
#include "cad/tools/pick3d_tool.h"

#include <limits>

#include "base/resumenext.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/attributewindows.h"
#include "cad/tools/clicktools.h"
#include "cues/dmxstate.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "platform/surface/surface.h"
#include "render/highlight.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

// Accepts digits only, so "LX12" gives 12 while "LX", "LX1a" and "LX-3" give 0. The limit is
// tested after each digit, which keeps n small enough that the next multiplication cannot overflow
// 64 bits; 2147483648 gives 0. The prefix is cut by length from the start of the name, so "ALX12"
// leaves "X12" and also gives 0.
int32_t NumberAfterPrefix(std::string_view name, size_t prefix = 2) {
    if (name.size() <= prefix) return 0;
    const std::string_view digits = name.substr(prefix);
    int64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
        if (n > std::numeric_limits<int32_t>::max()) return 0;
    }
    return static_cast<int32_t>(n);
}

void Highlight(int16_t kind, int32_t index, int16_t on) {
    if (Surface* plan = PlanPicture()) ResumeNextStep([&] { RedrawItem(*plan, kind, index, on); });
}

// The item is edited in its window, highlighted meanwhile; rebuildNode runs after the window
// when the 3D view is shown.
template <class Open, class Rebuild>
void EditPicked(int16_t kind, int32_t index, Open open, Rebuild rebuildNode) {
    // The window must have closed before open() returns: the highlight comes off next, and the
    // rebuild has to read the edited values.
    Highlight(kind, index, -1);
    open();
    Highlight(kind, index, 0);
    if (ThreeDShown()) ResumeNextStep(rebuildNode);
}

}  // namespace

Pick3D Describe3DPick(std::string_view topNodeName) {
    Pick3D pick;
    const int32_t n = NumberAfterPrefix(topNodeName);
    const auto has = [&](std::string_view prefix) {
        return topNodeName.find(prefix) != std::string_view::npos;
    };
    // The first match decides, so a name holding both "FX" and "LX" is taken as an instrument.
    if (has("FX")) {
        pick.kind = kPick3DInstrument;
        // The number in the name is an Index3D, not a table index: with "FX40", if
        // Instruments(3).Index3D is 40 the pick's number is 3. The first match ends the loop, and
        // without one the number stays -1.
        if (n > 0 && Instruments.IsCreated())
            for (int32_t i = 1; i <= Instruments.UBound() && pick.number < 0; ++i)
                if (Instruments(i).Index3D == n) pick.number = i;
    } else if (has("LX")) {
        pick = {kPick3DPosition, n};
    } else if (has("LI")) {
        pick = {kPick3DLine, n};
    } else if (has("GR")) {
        pick = {kPick3DSymbol, n};
    } else if (has("Ruler")) {
        // "Ruler" has five letters; cutting the default two from "Ruler7" would leave "ler7" and
        // give 0.
        pick = {kPick3DRuler, NumberAfterPrefix(topNodeName, 5)};
    } else if (has("DB")) {
        pick = {kPick3DDistro, n};
    } else if (has("GP")) {
        pick = {kPick3DGrip, n};
    } else if (has("DC")) {
        pick = {kPick3DCable, n};
    }
    return pick;
}

namespace area_state {
Pick3DState threeDPicks;
}  // namespace area_state

Pick3DState& ThreeDPicks() {
    return area_state::threeDPicks;
}

void ResetPick3DState() {
    ThreeDPicks() = Pick3DState{};
}

void Handle3DCodeEvent(int16_t code) {
    ThreeDPicks().PickSuppressed = code == 2;
}

void Handle3DPick(const std::string& topNodeName) {
    if (ThreeDPicks().PickSuppressed || ViewerMode != 0) return;
    const Pick3D pick = Describe3DPick(topNodeName);
    // Stops names without a usable number (0), instruments not found (-1) and nodes of no known
    // kind.
    if (pick.number < 1 || pick.kind < 0) return;
    const int32_t n = pick.number;
    switch (pick.kind) {
        case kPick3DInstrument: {
            if (!Instruments.InRange(n)) return;
            CurrentInstrument = n;
            if (DrawTool == kDrawBeam && EditTool == 0) {
                // Read before the switch, which changes BeamOn; only a unit that was lit needs its
                // channel set to 0.
                const bool wasOn = Instruments(n).BeamOn == -1;
                SwitchInstrumentBeam(n);
                // A conventional unit patched to a single dimmer goes dark at once on the output.
                const Instrument& unit = Instruments(n);
                if (wasOn && Dmx().DmxInstrumentOutputOn != 0 && unit.Automated == 0 &&
                    unit.LegacyDimmer >= 1 && unit.LegacyDimmer <= 512)
                    ResumeNextStep([&] { WriteDmxChannel(unit.LegacyDimmer, 0); });
                return;
            }
            EditPicked(
                kPickedInstrument, n, [n] { LoadInstrumentAttributeForm(n); }, [] {});
            return;
        }
        case kPick3DPosition:
            if (!LightingPositions.InRange(n)) return;
            // Positions and instruments also become the current item; the other kinds leave the
            // current selection as it is.
            CurrentLightingPosition = n;
            EditPicked(
                kPickedPosition, n, [n] { OpenPipeAttributes(n); }, [n] { Refresh3DPosition(n); });
            return;
        case kPick3DLine:
            if (!LineItems.InRange(n)) return;
            EditPicked(
                kPickedLine, n, [n] { LoadLineAttributeForm(n); }, [n] { Refresh3DLineItem(n); });
            return;
        case kPick3DSymbol:
            if (!SymbolPlacements.InRange(n)) return;
            EditPicked(
                kPickedSymbol, n, [n] { LoadSymbolAttributeForm(n); },
                [n] {
                    // The layer is looked up after the window has closed, so a layer changed there
                    // gives the new colour. A layer outside the table gives colour 0.
                    const int16_t layer = SymbolPlacements(n).Layer;
                    Refresh3DSymbol(n, Layers.InRange(layer) ? Layers(layer).Color : 0);
                });
            return;
        case kPick3DRuler:
            if (!Rulers.InRange(n)) return;
            EditPicked(
                kPickedRuler, n, [n] { LoadRulerAttributeForm(n); }, [n] { Refresh3DRuler(n); });
            return;
        case kPick3DDistro:
            if (!Distros.InRange(n)) return;
            EditPicked(
                kPickedDistro, n, [n] { OpenDistroAttributes(n); },
                [n] {
                    const int16_t layer = Distros(n).Layer;
                    Refresh3DDistro(n, Layers.InRange(layer) ? Layers(layer).Color : 0);
                });
            return;
        case kPick3DGrip:
            if (!GripItems.InRange(n)) return;
            EditPicked(
                kPickedGrip, n, [n] { OpenGripAttributes(n); }, [n] { Refresh3DGrip(n); });
            return;
        case kPick3DCable:
            if (!Cables.InRange(n)) return;
            // Opened without EditPicked, so the plan shows no highlight, but the node is still
            // rebuilt after the window.
            LoadCableAttributeForm(n);
            if (ThreeDShown()) ResumeNextStep([n] { Refresh3DCable(n); });
            return;
        default:
            return;
    }
}
