#pragma once
// Choosing the drawing window's tool: the decisions of the Draw menu and of
// the seven edit tool commands (which tool bar button shows a tool, what an
// index sent to the Draw menu command means, which layer a tool switches to).
// The window carries them out on its menus, the shared tool bar and the
// status bar.
#include <cstdint>

// Tool bar button (1-based) that shows draw tool 0..15; 0 for the Grip tool
// (16) and any other code.
int16_t DrawToolButton(int16_t drawTool);
// Tool bar button of edit tool 1..9 (Delete 8, Move 9, Attributes 14,
// Stretch 11, Copy 10, Rotate 13, Select Group 7); 0 for the others.
int16_t EditToolButton(int16_t editTool);

// What an index sent to the Draw menu command asks for: a negative index
// comes from the inventory tree (-1000 standing for tool 0), 10001 is the
// Lighting Position tool, and 1 (the submenu title) changes nothing.
struct DrawToolRequest {
    bool ignored = false;
    bool fromTree = false;
    int16_t tool = 0;
};
DrawToolRequest DecodeDrawToolIndex(int16_t index);

// The layer that becomes current when the tool is chosen, or 0 when the tool
// keeps the current layer (a default of 0 or less, or a tool without one).
int16_t DrawToolLayer(int16_t drawTool);

// The tool bar buttons that a tool change releases: 7 to 14 and 24 to 40.
bool ReleasedOnToolChange(int16_t button);
