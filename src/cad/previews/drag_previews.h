#pragma once
// The dotted outlines that follow the pointer while the Move or Copy tool carries an item or a
// label. Every outline is drawn in MoveColor with the XOR pen, dotted, so that drawing it once
// more at the same place takes it away and leaves the picture as it was. By ToolStep: 3 (just
// picked) draws the first outline and sets -1; -1 erases the outline last drawn (kept in
// AnchorX/AnchorY and PreviewCorners), stores the new point and draws there; other steps draw
// nothing unless stated. The previews never change the design.
#include <cstdint>
#include <string>

class Surface;

// A text box `fontSize` (already a picture font size) centred on the point, turned by
// `angle`: instrument attribute labels and symbol text slots. ToolStep 0 erases the box last
// drawn.
void DrawTextDragPreview(Surface& plot, const std::string& text, float fontSize, float x, float y,
                         int16_t angle);
// Library symbol CurrentLibrarySymbol at scale 1 (distros, grip items), turned by `angle`.
void DrawSymbolPlacePreview(Surface& plot, int16_t angle, float x, float y);
// The same at the scale of CurrentSymbolPlacement (0 taken as 1; the record is left).
void DrawSymbolDragPreview(Surface& plot, int16_t angle, float x, float y);
// The fixture symbol of CurrentInstrument, first at the stored point (where the unit stands).
void DrawInstrumentDragPreview(Surface& plot, float x, float y);
// The title-block rectangle of `drawing` from the stored point.
void DrawTitleBlockDragPreview(Surface& plot, int16_t drawing, float x, float y);
// The label box of line item |CurrentLineItem| hanging from the point, first at the stored
// point.
void DrawLineLabelDragPreview(Surface& plot, float x, float y);
// The label boxes of CurrentGripItem, PickedDistro and CurrentCable (not turned), stored by
// their corner. With ToolStep 0 or any other value other than 3 and -1 the box is drawn at the
// point passed and nothing is stored.
void DrawGripLabelDragPreview(Surface& plot, float x, float y);
void DrawDistroLabelDragPreview(Surface& plot, float x, float y);
void DrawCableLabelDragPreview(Surface& plot, float x, float y);
// Ruler CurrentRuler centred on the point, first at the stored point.
void DrawRulerDragPreview(Surface& plot, float x, float y);
// The box of text item CurrentTextItem from the point, turned by its Rotation about its lower
// corner; first at the stored point.
void DrawTextItemDragPreview(Surface& plot, float x, float y);
