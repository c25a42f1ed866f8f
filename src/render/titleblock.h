#pragma once
// The title block of a drawing, drawn in world coordinates at the drawing's
// scale so that on the screen it has the size it gets on the printed sheet:
// a TBWidth x TBHeight (paper inches) box in a corner of the printable area
// (placement 0 bottom right, 1 top right, 2 top left, 3 bottom left) or at
// (TBPosX, TBPosY) (placement 4), with the production, venue and drawing
// name rows and the body rows (designer, director, draftsman, sheet, scale,
// date, user label) in one or two columns.
#include <cstdint>
#include <string>

class Surface;
struct DrawingSheet;

// Draws the block in the picture's fore colour (texts in their fonts' colours
// unless the fore colour is the back colour). Every step is guarded: a step
// that fails is skipped and the drawing goes on. Sets SheetWorldWidth/Height
// to the whole paper and PrintableRight/Bottom to the printable edges.
void DrawTitleBlock(Surface& picture, const DrawingSheet& drawing, int16_t placement);

// The world box the title block of the drawing takes at the placement, as
// DrawTitleBlock draws it: left < right and top < bottom. False when the
// drawing's scale, page size or block size gives no box.
struct TitleBlockArea {
    float left = 0, top = 0, right = 0, bottom = 0;
};
bool TitleBlockBox(const DrawingSheet& drawing, int16_t placement, TitleBlockArea& area);

// The texts of the block's body: "Sheet: 3 of  12" (empty when there is no
// sheet number nor count), "Scale 1/4 in = 1 ft" (the reproduction scale when
// not blank), "Date: " and today's short date.
std::string TitleBlockSheetText(const DrawingSheet& drawing);
std::string TitleBlockScaleText(const DrawingSheet& drawing);
std::string TitleBlockDateText();
