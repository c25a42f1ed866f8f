// The attributes tool: a click opens the attribute window of the item under the pointer, shown
// in the highlight colour while the window is open, or the title block settings when the click
// lies in the drawing's title block away from every item.
#include <string>
#include <vector>

#include "cad/picking/itemsunder.h"
#include "cad/picking/pick_cables.h"
#include "cad/picking/pick_labels.h"
#include "cad/picking/pick_lines.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/attributewindows.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_shown.h"
#include "cad/tools/toolhelpers.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "platform/ui/userinterface.h"
#include "render/displaycolours.h"
#include "render/highlight.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

using toolhelpers::kCross;
using toolhelpers::kHourglass;
constexpr int16_t kTitleBlock = -1;  // the click lies in the title block

struct Pick {
    int16_t kind = 0;
    int32_t index = 0;  // absolute
};

// The attributes tool's order of "what is under the pointer".
constexpr HitKind kAttributesOrder[] = {HitKind::Instrument, HitKind::Distro, HitKind::Position,
                                        HitKind::Line,       HitKind::Text,   HitKind::Symbol,
                                        HitKind::Ruler,      HitKind::Grip,   HitKind::Cable};
constexpr HitKind kSymbolTexts[] = {HitKind::SymbolText};

Pick PickForAttributes(float x, float y) {
    PickedLabelSlot = -1;
    Surface* plan = PlanPicture();
    if (const ItemHit hit = FirstItemUnder(kAttributesOrder, x, y, PickedLabelSlot, plan)) {
        if (hit.kind == HitKind::Cable) CurrentCableNode = hit.slot;
        const PickOfHit pick = PickFromHit(hit);
        return {pick.kind, pick.index};
    }
    if (CurrentDrawing == 0) {
        // In the symbol editor a symbol's text slot.
        if (plan != nullptr) {
            int16_t unused = -1;
            const ItemHit hit = FirstItemUnder(kSymbolTexts, x, y, unused, plan);
            PickedLabelSlot = hit.slot;
            if (hit) return {kPickedSymbolText, hit.index};
        }
    } else if (IsPointInTitleBlock(CurrentDrawing, x, y)) {
        return {kTitleBlock, 0};
    }
    return {};
}

// Whether the window left the item in the design (it may delete it).
bool StillLive(const Pick& p) {
    switch (p.kind) {
        case kPickedInstrument:
            return Instruments(p.index).Flag == 0;
        case kPickedDistro:
            return Distros(p.index).Flag == 0;
        case kPickedPosition:
            return LightingPositions(p.index).Flag == 0;
        case kPickedLine:
            return LineItems(p.index).Flag == 0;
        case kPickedText:
            return TextItems(p.index).Flag == 0;
        case kPickedSymbol:
        case kPickedSymbolText:
            return SymbolPlacements(p.index).Flag == 0;
        case kPickedRuler:
            return Rulers(p.index).Flag == 0;
        case kPickedGrip:
            return GripItems(p.index).Flag == 0;
        case kPickedCableNode:
            return Cables(p.index).Flag == 0;
        default:
            return false;
    }
}

// The tables an attribute window may change, as they stand: the items of the design, their patch
// and layers, and the inventories and libraries a window may add to.
struct WindowTables {
    std::vector<Instrument> instruments = Instruments.Items();
    std::vector<LightingPosition> positions = LightingPositions.Items();
    std::vector<SymbolPlacement> symbols = SymbolPlacements.Items();
    std::vector<LineItem> lines = LineItems.Items();
    std::vector<PolylinePoint> points = PolylinePoints.Items();
    std::vector<TextItem> texts = TextItems.Items();
    std::vector<Ruler> rulers = Rulers.Items();
    std::vector<Cable> cables = Cables.Items();
    std::vector<Distro> distros = Distros.Items();
    std::vector<Circuit> circuits = Circuits.Items();
    std::vector<GripItem> grips = GripItems.Items();
    std::vector<Dimmer> dimmers = Dimmers.Items();
    std::vector<Channel> channels = Channels.Items();
    std::vector<std::string> groupNames = GroupNames.Items();
    std::vector<Layer> layers = Layers.Items();
    std::vector<FixtureType> fixtureTypes = FixtureTypes.Items();
    std::vector<GelColor> gels = Gels.Items();
    std::vector<GoboPattern> gobos = Gobos.Items();
    std::vector<LampType> lamps = Lamps.Items();
    std::vector<SymbolDefinition> library = SymbolLibrary.Items();
    bool operator==(const WindowTables&) const = default;
};

void OpenWindow(const Pick& p) {
    const int32_t i = p.index;
    // What the window changed, in any field of the item or elsewhere, is a change of the design;
    // Cancel (or Esc), and OK without edits, leave the design as it was.
    const WindowTables before;
    struct NoteWhenChanged {
        const WindowTables& before;
        ~NoteWhenChanged() {
            if (!(WindowTables{} == before)) NoteDesignEdit();
        }
    } note{before};
    switch (p.kind) {
        case kPickedInstrument:
            LoadInstrumentAttributeForm(CurrentInstrument);
            break;
        case kPickedDistro:
            OpenDistroAttributes(PickedDistro);
            break;
        case kPickedPosition:
            OpenPipeAttributes(CurrentLightingPosition);
            break;
        case kPickedLine:
            LoadLineAttributeForm(i);
            break;
        case kPickedText:
            LoadTextAttributeForm(i);
            break;
        case kPickedSymbol:
            LoadSymbolAttributeForm(i);
            break;
        case kPickedRuler:
            LoadRulerAttributeForm(i);
            break;
        case kPickedGrip:
            OpenGripAttributes(i);
            break;
        case kPickedCableNode:
            LoadCableAttributeForm(i);
            break;
        case kPickedSymbolText:
            LoadSymbolTextAttributeForm(i, PickedLabelSlot);
            break;
        default:
            break;
    }
}

void Rebuild3D(const Pick& p) {
    const int32_t i = p.index;
    switch (p.kind) {
        case kPickedDistro:
            Refresh3DDistro(i, ItemColour(Distros(i).ObjectColor, Distros(i).Layer));
            break;
        case kPickedPosition:
            Refresh3DPosition(i);
            break;
        case kPickedLine:
            Refresh3DLineItem(i);
            break;
        case kPickedSymbol:
        case kPickedSymbolText:
            Refresh3DSymbol(i, LayerDisplayColour(SymbolPlacements(i).Layer));
            break;
        case kPickedRuler:
            Refresh3DRuler(i);
            break;
        case kPickedGrip:
            Refresh3DGrip(i);
            break;
        case kPickedCableNode:
            Refresh3DCable(i);
            break;
        default:
            break;  // an instrument's window rebuilds its node itself
    }
}

void Redraw(const Pick& p, int16_t highlight) {
    if (Surface* plan = PlanPicture()) RedrawItem(*plan, p.kind, p.index, highlight);
}

}  // namespace

void AttributesToolClick(int16_t, float x, float y) {
    if (DesignEditRefused()) return;
    SetPlanPointer(kHourglass);
    Pick p;
    {
        BusyPointer busy;
        p = PickForAttributes(x, y);
    }
    if (p.kind == kTitleBlock) {
        ResumeNextStep([] { ShowTitleBlockSettings(); });
    } else if (p.kind != 0) {
        if (p.kind == kPickedInstrument) CurrentInstrument = p.index;
        if (p.kind == kPickedDistro) PickedDistro = p.index;
        if (p.kind == kPickedPosition) CurrentLightingPosition = p.index;
        ShownChange show;
        show([&] { Redraw(p, -1); });
        // Whatever the window does, the item does not stay highlighted.
        ResumeNextStep([&] { OpenWindow(p); });
        show([&] {
            if (StillLive(p)) Redraw(p, 0);
        });
        if (ThreeDShown()) show([&] { Rebuild3D(p); });
    }
    SetPlanPointer(kCross);
}
