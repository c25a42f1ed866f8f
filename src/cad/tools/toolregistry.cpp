/*
 * Turns a tool code into the object that handles it. A lookup first asks whether a replacement
 * with that code is installed and then walks a fixed list, one for draw tools and one for edit and
 * view tools. RunningTool picks between the two lookups from the pair of current codes. The lists
 * never change after they are built; the replacements are the one piece of mutable state, and they
 * act on lookups alone, so the Registered lists still show the original tools.
 */
#include "cad/tools/toolregistry.h"

#include <cstdlib>
#include <utility>

// Each tool's object, defined in the tool's own file.
const PlotTool& InstrumentDrawTool();
const PlotTool& PositionDrawTool();
const PlotTool& DistroDrawTool();
const PlotTool& CableDrawTool();
const PlotTool& BeamDrawTool();
const PlotTool& FocusDrawTool();
const PlotTool& TextDrawTool();
const PlotTool& LineDrawTool();
const PlotTool& RectangleDrawTool();
const PlotTool& CircleDrawTool();
const PlotTool& EllipseDrawTool();
const PlotTool& ArcDrawTool();
const PlotTool& SymbolDrawTool();
const PlotTool& RulerDrawTool();
const PlotTool& ImageDrawTool();
const PlotTool& LegendDrawTool();
const PlotTool& GripDrawTool();
const PlotTool& PolylineDrawTool();

const PlotTool& DeleteEditTool();
const PlotTool& MoveEditTool();
const PlotTool& AttributesEditTool();
const PlotTool& StretchEditTool();
const PlotTool& CopyEditTool();
const PlotTool& RotateEditTool();
const PlotTool& SelectWindowEditTool();
const PlotTool& RenumberEditTool();
const PlotTool& AssignGelEditTool();
const PlotTool& AssignChannelEditTool();
const PlotTool& AssignDimmerEditTool();
const PlotTool& AssignCircuitEditTool();
const PlotTool& AddPositionToGroupEditTool();
const PlotTool& ExplodeGroupEditTool();
const PlotTool& AssignGoboEditTool();
const PlotTool& ChangeGelEditTool();
const PlotTool& ChangeGoboEditTool();
const PlotTool& OriginViewTool();
const PlotTool& SheetCentreViewTool();
const PlotTool& ZoomCentreViewTool();
const PlotTool& PanViewTool();

namespace area_state {
// Both pointers start null, which means that the registered tools answer.
ToolReplacements toolReplacements;
}  // namespace area_state

namespace {

// A replacement is matched by its own code, so it takes over that code alone and the others still
// reach the list. Returns null when no tool has the code, which callers must be ready for.
const PlotTool* Find(std::span<const PlotTool* const> tools, const PlotTool* replaced,
                     int16_t code) {
    if (replaced != nullptr && replaced->Code() == code) return replaced;
    for (const PlotTool* tool : tools)
        if (tool->Code() == code) return tool;
    return nullptr;
}

}  // namespace

const PlotTool* FindDrawTool(int16_t drawTool) {
    // The sign is dropped, so -5 finds the tool with code 5. The value is widened to int for
    // std::abs and narrowed again for Find.
    return Find(RegisteredDrawTools(), ReplacedTools().Draw,
                static_cast<int16_t>(std::abs(static_cast<int>(drawTool))));
}

const PlotTool* FindEditTool(int16_t editTool) {
    // The sign is kept here, since the view tools have negative codes: -4 and 4 are different
    // tools.
    return Find(RegisteredEditTools(), ReplacedTools().Edit, editTool);
}

const PlotTool* RunningTool(int16_t editTool, int16_t drawTool) {
    return editTool == kToolDraw ? FindDrawTool(drawTool) : FindEditTool(editTool);
}

// The registry's lists: one line per tool.
std::span<const PlotTool* const> RegisteredDrawTools() {
    // Built on the first call rather than at program load, so it does not depend on the order in
    // which the tools' files are initialised. Being static, the array outlives the span returned.
    static const PlotTool* const tools[] = {
        &InstrumentDrawTool(), &PositionDrawTool(), &DistroDrawTool(),  &CableDrawTool(),
        &BeamDrawTool(),       &FocusDrawTool(),    &TextDrawTool(),    &LineDrawTool(),
        &RectangleDrawTool(),  &CircleDrawTool(),   &EllipseDrawTool(), &ArcDrawTool(),
        &SymbolDrawTool(),     &RulerDrawTool(),    &ImageDrawTool(),   &LegendDrawTool(),
        &GripDrawTool(),       &PolylineDrawTool(),
    };
    return tools;
}

std::span<const PlotTool* const> RegisteredEditTools() {
    static const PlotTool* const tools[] = {
        &DeleteEditTool(),
        &MoveEditTool(),
        &AttributesEditTool(),
        &StretchEditTool(),
        &CopyEditTool(),
        &RotateEditTool(),
        &SelectWindowEditTool(),
        &RenumberEditTool(),
        &AssignGelEditTool(),
        &AssignChannelEditTool(),
        &AssignDimmerEditTool(),
        &AssignCircuitEditTool(),
        &AddPositionToGroupEditTool(),
        &ExplodeGroupEditTool(),
        &AssignGoboEditTool(),
        &ChangeGelEditTool(),
        &ChangeGoboEditTool(),
        &OriginViewTool(),
        &SheetCentreViewTool(),
        &ZoomCentreViewTool(),
        &PanViewTool(),
    };
    return tools;
}

const PlotTool* ReplaceDrawTool(const PlotTool* tool) {
    // Returns the replacement that was installed before, or null if there was none, not the
    // registered tool. Just the pointer is kept, so the tool must live until it is taken back.
    return std::exchange(ReplacedTools().Draw, tool);
}

const PlotTool* ReplaceEditTool(const PlotTool* tool) {
    return std::exchange(ReplacedTools().Edit, tool);
}
