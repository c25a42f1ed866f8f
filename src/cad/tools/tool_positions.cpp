// The lighting-position tool (also placing grip items), the distro tool and the cable tool.
#include <string>

#include "base/resumenext.h"
#include "cad/picking/hittest_items.h"
#include "cad/placing/place_items.h"
#include "cad/placing/place_position.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/toolstate.h"
#include "cad/tools/unit_tools.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"

namespace {

int16_t NodesInUse(int32_t cable) {
    if (!Cables.InRange(cable)) return 0;
    int16_t used = 0;
    for (int k = 1; k <= kCableNodes; ++k)
        if (Cables(cable).Nodes(k).Flag != 0) ++used;
    return used;
}

// Adds the next point of the cable being drawn; false when the cable refused it (all its
// points in use).
bool AddPointToCable(float x, float y, float z) {
    const int16_t before = NodesInUse(CurrentCable);
    AddCableNode(x, y, z);
    return NodesInUse(CurrentCable) > before;
}

float InstrumentHeightInUnits(int32_t unit) {
    float height = 0;
    ResumeNextStep([&] { ComputeInstrumentHeight(unit, height); });
    return height * static_cast<float>(UnitsPerFoot);
}

// The instrument symbol (labels do not count) or else the distro under the point.
void ItemToConnectAt(float x, float y, int32_t& unit, int32_t& distro) {
    PickedLabelSlot = -1;
    unit = HitTestInstrument(PickedLabelSlot, x, y);
    distro = unit == 0 ? HitTestDistro(x, y) : 0;
}

// The end of the cable: its stock length, the circuit of an instrument cabled to a distro, and
// its 3D node.
void FinishCable() {
    ResumeNext step;
    step([] { ComputeCableLength(CurrentCable, -1); });
    if (CableInstrument != 0 && CableDistro != 0) {
        step([] { Instruments(CableInstrument).CircuitNumber(1) = Distros(CableDistro).Label; });
    }
    CableInstrument = 0;
    CableDistro = 0;
    if (ThreeDShown() && Cables.InRange(CurrentCable)) {
        const int16_t layer = Cables(CurrentCable).Layer;
        step([&] { Build3DCable(CurrentCable, Layers.InRange(layer) ? Layers(layer).Color : 0); });
    }
}

}  // namespace

void PositionToolFirstClick(int16_t, float x, float y) {
    if (DesignEditRefused()) return;
    if (CurrentPositionType == kRigLadder || CurrentPositionType == kRigBoom) {
        AnchorX = x;
        AnchorY = y;
        ToolStep = 2;
        ShowPromptText(CurrentPositionType == kRigLadder ? 4524 : 4525);
        return;
    }
    PlaceLightingPosition(CurrentPositionType, 0, x, y, x, y);
}

void PositionToolLaterClick(int16_t, float x, float y) {
    if (DesignEditRefused()) return;
    EraseToolRubberBand();
    LastPointX = x;
    LastPointY = y;
    ToolStep = 0;
    SetPlanPen(Layers.InRange(CurrentLayer) ? Layers(CurrentLayer).Color : 0);
    // The ladder and the boom stand the way the user dragged from the first click to this one.
    const int16_t direction = DragDirection(AnchorX, AnchorY, LastPointX, LastPointY);
    PlaceLightingPosition(CurrentPositionType, direction, AnchorX, AnchorY, LastPointX, LastPointY);
    if (LightingPositions.IsCreated()) CurrentLightingPosition = LightingPositions.UBound();
    ShowPromptText(4380 + DrawTool);
}

void DistroToolClick(int16_t, float x, float y) {
    if (DesignEditRefused()) return;
    AddDistroItem(x, y);
}

void CableToolFirstClick(int16_t, float x, float y) {
    if (DesignEditRefused()) return;
    CableInstrument = 0;
    CableDistro = 0;
    int32_t unit = 0, distro = 0;
    ItemToConnectAt(x, y, unit, distro);
    if (unit == 0 && distro == 0) return;
    if (unit != 0) {
        CableInstrument = unit;
        AnchorX = Instruments(unit).X;
        AnchorY = Instruments(unit).Y;
        ToolZ1 = InstrumentHeightInUnits(unit);
    } else {
        CableDistro = distro;
        AnchorX = Distros(distro).X;
        AnchorY = Distros(distro).Y;
        ToolZ1 = Distros(distro).Z;
    }
    ToolStep = 2;
    AddCableItem(AnchorX, AnchorY);
    ShowPromptText(4398);
}

void CableToolLaterClick(int16_t, float x, float y) {
    if (DesignEditRefused()) return;
    if (!Cables.InRange(CurrentCable) || Cables(CurrentCable).Flag != 0) {
        // No cable in progress any more: nothing to continue.
        EraseToolRubberBand();
        ToolStep = 0;
        CableInstrument = 0;
        CableDistro = 0;
        return;
    }
    int32_t unit = 0, distro = 0;
    ItemToConnectAt(x, y, unit, distro);
    EraseToolRubberBand();
    // The band starts again from the cable's new last point.
    ToolStep = 2;
    if (unit == 0 && distro == 0) {
        LastPointX = x;
        LastPointY = y;
        if (AddPointToCable(x, y, DistroHeight * static_cast<float>(UnitsPerFoot))) {
            AnchorX = x;
            AnchorY = y;
        }
        return;
    }
    LastPointX = x;
    LastPointY = y;
    bool added = false;
    if (distro != 0) {
        const Distro& d = Distros(distro);
        added = AddPointToCable(d.X, d.Y, d.Z);
        if (added) CableDistro = distro;
    } else {
        ShowPromptText(4398);
        const Instrument& i = Instruments(unit);
        added = AddPointToCable(i.X, i.Y, InstrumentHeightInUnits(unit));
        if (added) CableInstrument = unit;
    }
    // A cable that could take no further point stays in progress, unconnected.
    if (!added) return;
    ToolStep = 0;
    FinishCable();
}
