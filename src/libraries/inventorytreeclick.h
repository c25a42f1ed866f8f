#pragma once
// A click on a node of the drawing window's inventory tree: it chooses the draw tool of the
// tree when another tool is active, then either opens the library window of the tree's kind
// of equipment (the "Add to Inventory" node) or makes the picked entry the one the next click
// on the plot places, and refreshes the attribute panel.
#include <cstdint>
#include <functional>
#include <string>

// The drawing window's commands the click uses.
struct InventoryClickCommands {
    // The Draw menu command with a code from the tree (the negated tool, -1000 for tool 0).
    std::function<void(int16_t code)> ChooseTool;
    // The library windows: fixture types, grip, distribution (distribution or cable tab).
    std::function<void()> OpenFixtureLibrary;
    std::function<void()> OpenGripLibrary;
    std::function<void()> OpenDistroLibrary;
    std::function<void()> OpenCableLibrary;
    // Checks the rigging kind's item (1 to 6) of the lighting position style menu, unchecks
    // the other five.
    std::function<void(int16_t kind)> CheckPositionKind;
    std::function<void()> FillPropertyGrid;
};

// Acts on the node with this key and tag. Returns -9999 after the add node of the fixture
// types, the symbol's library index when a symbol is picked in the symbol editor
// (CurrentDrawing below 1), and -1 otherwise.
int32_t OnInventoryTreeNodeClick(const std::string& key, const std::string& tag,
                                 const InventoryClickCommands& commands);
