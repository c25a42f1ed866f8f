#pragma once
// The dotted XOR outlines of a lighting position (|CurrentLightingPosition|) and of its name
// label while the Move or Copy tool carries them: ToolStep 3 draws at the stored point and
// sets -1; -1 erases the outline there, stores the pointer and draws there; other steps draw
// nothing. The design is not changed.
class Surface;

// The position's outline with its reference point at the pointer: a pipe's line or arc, a
// truss's rectangle or two arcs, a ladder's frame, a boom's line from its anchor (its symbol
// point, or its own point when the symbol is carried) with the boom's outline.
void DrawPipeDragPreview(Surface& plot, float x, float y);
// The name label's box with its corner at the pointer, turned as the label is.
void DrawPipeLabelDragPreview(Surface& plot, float x, float y);
