#pragma once
// The sheet centre tool's rubber band: the printable area of the current drawing's sheet
// centred at the pointer.
class Surface;

// One step of the XOR rubber band of the printable area of a sheet centred at the pointer, on
// the plan picture, by ToolStep: 3 draws at the last point and sets ToolStep -1; -1 removes the
// frame at the last point (PreviewLastX/Y) and draws at (x, y); any other step draws at (x, y).
void DrawPageFrame(Surface& plan, float x, float y);
