#pragma once
// The title block settings of the current drawing: the six production texts
// the block prints, its placement, style, separators, size, row heights and
// fonts. OK copies the layout of the current drawing to every drawing; the
// free-placement point stays each drawing's own.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/sheets_drawing.h"

// PRODUCTION, VENUE, DESIGNER, DIRECTOR, DRAFTSMAN and TBLOCKKUSERLABEL.
using ProductionTexts = std::array<std::string, 6>;
ProductionTexts ReadTitleBlockTexts();
void WriteTitleBlockTexts(const ProductionTexts& texts);

// A title block length (paper inches) as shown: inches as their shortest
// text, or in metric millimetres "##0.0#" (4 in shows 101.6).
std::string TitleBlockLengthText(float inches);
// A typed length in inches (metric: mm x 0.03937 rounded to five decimals);
// nothing when the text does not begin with a number.
std::optional<float> TitleBlockLengthFromText(const std::string& text);
// "in." or "mm." by the measuring system.
std::string TitleBlockUnitText();

// The six length fields of the Size tab, in box order: TBWidth, TBHeight,
// then the production, venue, drawing-name and user-field row heights.
float& TitleBlockLength(DrawingSheet& sheet, int box);

// What the window holds: the texts of its boxes and its choices.
struct TitleBlockForm {
    ProductionTexts texts;
    int16_t placement = 0;  // -1 none selected
    int16_t style = 0;      // -1 none selected
    int16_t fieldSep = 0;
    std::array<std::string, 6> lengths;  // TitleBlockLength box order
    // Font groups: 0 venue, 1 production, 2 user fields (also the drawing name).
    std::array<TitleBlockFont, 3> fonts;
    std::array<std::string, 3> fontSizes;
};

TitleBlockForm LoadTitleBlockForm(const DrawingSheet& sheet);
// The font of group 0, 1 or 2 of a sheet.
TitleBlockFont& TitleBlockFontOfGroup(DrawingSheet& sheet, int group);

// Live edits: the form's layout written into a copy of the sheet for the
// preview (boxes that hold no number leave their field).
void ApplyFormToSheet(const TitleBlockForm& form, DrawingSheet& sheet);

// OK: the texts, then the current drawing's layout from the form (a length
// or size box whose text is unchanged keeps its stored value, so that no
// unit round trip changes it; one that holds no number is reported and keeps
// its value), then, when the layout was edited, the layout copied to every
// drawing 1 to 20. True when the design changed.
bool ApplyTitleBlockForm(const TitleBlockForm& form, const TitleBlockForm& loaded);

// The preview's world window for a sheet in a box of boxWidth x boxHeight
// pixels: the block alone, centred, its larger side 1/1.01 of the window's
// shorter side; y grows downward.
struct PreviewWindow {
    float left = 0, top = 0, width = 0, height = 0;
};
PreviewWindow TitleBlockPreviewWindow(DrawingSheet& sheet, int boxWidth, int boxHeight);
