/*
 * Creates placed symbols, distros and cables from clicks, using the current library choice and the
 * new-item defaults. Each adder fills a local record, appends it, makes it the current item and
 * reports it to the edit stack before drawing, as those later calls take its index. Library
 * lookups are range-checked or run as a step that may fail, so an item is still placed when its
 * type is not found. A cable grows over several clicks: AddCableItem stores the first point and
 * AddCableNode finds the cable again through CurrentCable.
 */
#include "cad/placing/place_items.h"

#include <string>

#include "base/resumenext.h"
#include "cad/placing/appendrecord.h"
#include "cad/placing/placementstate.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "platform/ui/userinterface.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

// True when the symbol is drawn only from accessory parts (or has no part at all): every used
// primitive before the first unused slot belongs to an accessory.
bool DrawnOnlyFromAccessories(const SymbolDefinition& symbol) {
    // Relies on the parts being packed from slot 1, since the scan ends at the first unused slot.
    // An empty first slot therefore gives true.
    for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        const SymbolPrimitive& part = symbol.Lines(k);
        if (part.Flag == 0) break;
        if (part.Attr == 0) return false;
    }
    return true;
}

}  // namespace

void AddSymbolItem(float x, float y) {
    const int32_t n = NextRecordIndex(SymbolPlacements);
    SymbolPlacement s;
    s.Number = n;
    s.Flag = 0;
    s.Page = CurrentDrawing;
    s.Layer = CurrentLayer;
    s.ObjectColor = GraphicColor;
    s.ObjectColorBy = SETCOLORBYSYMBOL;
    s.Type = CurrentLibrarySymbol;
    s.Purpose = "0";
    s.X = x;
    s.Y = y;
    s.Trim = DefaultSymbolTrim;
    s.Orientation = DefaultSymbolRotation;
    // An index outside the library still places the symbol with that Type, but without a name or
    // texts.
    const bool known = SymbolLibrary.InRange(CurrentLibrarySymbol);
    if (known) {
        const SymbolDefinition& symbol = SymbolLibrary(CurrentLibrarySymbol);
        s.TypeName = symbol.Name;
        for (int k = 1; k <= kPlacementTexts; ++k) {
            const SymbolTextSlot& slot = symbol.Texts(k);
            // The legend tool sets the flag of every text to -1, whatever the definition says;
            // other tools take over the definition's own flags.
            s.Texts(k).Flag = DrawTool == kDrawLegend ? int16_t{-1} : slot.Flag;
            s.Texts(k).String = slot.String;
            s.Texts(k).X = slot.X;
            s.Texts(k).Y = slot.Y;
        }
    }
    // Accessory switches are turned on here so that a symbol made up of accessory parts alone does
    // not appear empty. The known test must stand before the lookup, which would otherwise use an
    // index outside the library.
    if (s.Page == 0 || (known && DrawnOnlyFromAccessories(SymbolLibrary(CurrentLibrarySymbol)))) {
        for (int k = 1; k <= kDisplayAccySwitches; ++k) s.DisplayAccy(k) = -1;
    }
    AppendRecord(SymbolPlacements, std::move(s));
    CurrentSymbolPlacement = n;
    PushEditStack(EditTool, DrawTool, 6, n);
    uint32_t colour = 0;
    if (SymbolPlacements(n).Page != 0) {
        colour = ItemColour(SymbolPlacements(n).ObjectColor, SymbolPlacements(n).Layer);
        SetPlanPen(colour);
        PlanDrawSymbol(n);
    } else {
        ResumeNextStep([] { RedrawSymbolEditor(-1, 0, 0, 0); });
    }
    if (ThreeDShown()) Build3DSymbol(n, colour);
}

void AddDistroItem(float x, float y) {
    const int32_t n = NextRecordIndex(Distros);
    Distro d;
    d.Number = std::to_string(n);
    d.Flag = 0;
    d.Page = CurrentDrawing;
    d.Layer = CurrentLayer;
    d.ObjectColor = CircuitColor;
    d.Group = 0;
    // An unknown type leaves Type as the new record has it, and the distro is placed all the same.
    if (DistroTypes.InRange(CurrentDistroType)) d.Type = DistroTypes(CurrentDistroType).Type;
    d.X = x;
    d.Y = y;
    // DistroHeight is in feet and Z in world units: at 12 units per foot a height of 4 is stored
    // as 48.
    d.Z = static_cast<float>(UnitsPerFoot) * DistroHeight;
    d.Label = CurrentDistroLabel;
    AppendRecord(Distros, std::move(d));
    CurrentDistro = n;
    PushEditStack(EditTool, DrawTool, 3, n);
    // Has to follow the append, because DistroSymbolIndex is asked by the distro's number. If no
    // symbol is found, the label offsets keep their initial values and the distro is still drawn.
    ResumeNextStep([&] {
        const SymbolDefinition& symbol = SymbolLibrary(DistroSymbolIndex(n));
        Distros(n).LabelX = symbol.Texts(10).X;
        Distros(n).LabelY = symbol.Texts(10).Y;
    });
    const uint32_t colour = ItemColour(Distros(n).ObjectColor, Distros(n).Layer);
    SetPlanPen(colour);
    PlanDrawDistro(n);
    if (ATTRIBUTEPROMPT != 0) LoadDistroAttributeForm(n);
    if (ThreeDShown()) Build3DDistro(n, colour);
}

int16_t AddCableItem(float x, float y) {
    const int32_t n = NextRecordIndex(Cables);
    Cable c;
    c.Number = n;
    c.Flag = 0;
    c.Page = CurrentDrawing;
    c.Layer = CurrentLayer;
    c.ObjectColor = CircuitColor;
    c.Group = 0;
    if (CableLibTypes.InRange(CurrentCableType)) c.Type = CableLibTypes(CurrentCableType).Name;
    // The label starts out as the type name, so it must be set after Type; for an unknown cable
    // type it just repeats the record's initial Type.
    c.LabelText = c.Type;
    c.LabelX = x;
    c.LabelY = y;
    c.LabelFont = FONTCIRCUIT;
    c.LabelSize = FONTCIRCUITSIZE;
    c.Thickness = 1;
    c.LineStyle = 0;
    // Flag -1 marks a node as used and 0 as free. AddCableNode looks for the first free one, so
    // without this mark the second click would overwrite the starting point.
    c.Nodes(1).Flag = -1;
    c.Nodes(1).X = x;
    c.Nodes(1).Y = y;
    c.Nodes(1).Z = ToolZ1;
    c.Nodes(1).Group = 0;
    AppendRecord(Cables, std::move(c));
    CurrentCable = n;
    PushEditStack(EditTool, DrawTool, 16, n);
    if (ThreeDShown()) Build3DCable(n, ItemColour(Cables(n).ObjectColor, Cables(n).Layer));
    return 0;
}

// CurrentCable must name an existing cable, as it does after AddCableItem; the index is not
// checked here.
int16_t AddCableNode(float x, float y, float z) {
    Cable& cable = Cables(CurrentCable);
    bool stored = false;
    for (int k = 1; k <= kCableNodes; ++k) {
        CableNode& node = cable.Nodes(k);
        if (node.Flag != 0) continue;
        node.Flag = -1;
        node.X = x;
        node.Y = y;
        node.Z = z;
        // The second point moves the label from the start to the middle of the first segment: a
        // start at 10 and a new x of 30 give 10 - (10 - 30) / 2 = 20. Later points leave it there.
        if (k == 2) {
            const CableNode& first = cable.Nodes(1);
            cable.LabelX = first.X - (first.X - x) / 2;
            cable.LabelY = first.Y - (first.Y - y) / 2;
        }
        stored = true;
        break;
    }
    if (!stored)
        MsgBox("Maximum number of cable nodes, " + std::to_string(kCableNodes) + " exceeded!",
               vbOKOnly, "Warning");
    // Also reached after a refused point, in which case the cable is drawn with the nodes it
    // already has.
    SetPlanPen(ItemColour(cable.ObjectColor, cable.Layer));
    PlanDrawCable(CurrentCable);
    return 0;
}
