#pragma once
// The registry of the plan picture's tools: one object per draw tool code and per edit and view
// tool code (model/currentstate.h). A new tool is a class in a file of its own and one line in
// the registry's list (toolregistry.cpp).
#include <cstdint>
#include <span>

#include "cad/tools/plottool.h"

// The draw tool with code |drawTool| (the focus tool's -5 is the focus tool); null for a code
// without a tool.
const PlotTool* FindDrawTool(int16_t drawTool);
// The edit or view tool with code editTool; null for 0 (see RunningTool) and unknown codes.
const PlotTool* FindEditTool(int16_t editTool);
// The tool the window runs: the draw tool DrawTool while EditTool is 0, else the edit tool.
const PlotTool* RunningTool(int16_t editTool, int16_t drawTool);

// The registered draw tools and the registered edit and view tools, in the registry's order.
std::span<const PlotTool* const> RegisteredDrawTools();
std::span<const PlotTool* const> RegisteredEditTools();

// Puts `tool` in place of the registered draw tool (or edit tool) with the same code until it is
// taken back with null; returns the one it replaced. The window's routes then reach `tool`: a
// probe stands in this way for the tool whose route it checks.
const PlotTool* ReplaceDrawTool(const PlotTool* tool);
const PlotTool* ReplaceEditTool(const PlotTool* tool);

// The tools put in place of the registered ones: what a test installs; a reset of the program's
// state leaves it.
struct ToolReplacements {
    const PlotTool* Draw = nullptr;
    const PlotTool* Edit = nullptr;
    bool operator==(const ToolReplacements&) const = default;
};
namespace area_state {
extern ToolReplacements toolReplacements;
}
inline ToolReplacements& ReplacedTools() {
    return area_state::toolReplacements;
}
