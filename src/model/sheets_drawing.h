#pragma once
// The drawing sheets of a design: 20 drawings, each a sheet of some page
// size at some scale with a title block, a measuring origin and a zoom.
// Element 0 is the sheet of the graphic symbol editor.
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "base/vbarray.h"
#include "base/vberror.h"
#include "model/fieldkeys.h"

constexpr int kDrawingCount = 20;

// How far the drawing reaches from the origin in every direction: 10^6 feet. No
// coordinate or length of an item lies beyond it.
inline constexpr double kDrawingRangeFeet = 1.0e6;
// The same in plan units (inches, 12 to a foot).
inline constexpr double kDrawingRangeInches = kDrawingRangeFeet * 12.0;

// Whether a plan coordinate (inches) is a finite number within the drawing range (a NaN
// compares false, an infinity lies beyond). Inline: every number of every item of a design read
// passes it.
inline bool InDrawingRange(double inches) {
    return std::fabs(inches) <= kDrawingRangeInches;
}
// The one check a number read from a file or typed in a box passes before it becomes
// geometry: "" when `inches` (plan units) is finite and within kDrawingRangeInches of 0 and,
// for a length, also above 0; otherwise the sentence that names `field` (such as "The pipe
// length of position "Electric 1"") and says what is wrong, for the caller to show before it
// adds nothing.
std::string GeometryNumberRefusal(const std::string& field, double inches, bool isLength = false);
// The same of a font size typed for an item (in points, held to the same bounds, as the design
// reader leaves out an item whose font size passes them): "" or the sentence naming the size.
std::string FontSizeRefusal(double points);
// The same of an angle typed in the box `field` (in degrees), whose item keeps the angle, or an
// angle it gives, as a number held to the same bounds: "" or the sentence naming the box.
std::string AngleRefusal(const std::string& field, double degrees);

// Error number of a number a design file gives that its field cannot take (a drawing's origin
// beyond the drawing, a scale no drawing has): the field takes its default, and the design read
// notes the error's description as damage of the file.
inline constexpr int32_t kErrFileValueRefused = VbError::kObjectError + 1107;

// The scales a drawing can have, in paper inches a real foot: from 1 : 120,000 (a page of 100
// inches then still lies within the drawing) to 100 : 1. A scale of 0 is a drawing not set up.
inline constexpr double kLeastPageScale = 1.0e-4;
inline constexpr double kMostPageScale = 1200.0;

struct TitleBlockFont {
    std::string Style;  // font name
    float Size = 0.0f;  // points
    uint32_t ForeColor = 0;
    int16_t Bold = 0;
    int16_t Italic = 0;
    int16_t Underline = 0;

    bool operator==(const TitleBlockFont&) const = default;
};

// The grid spacing a drawing gets when it has none, wherever the grid is drawn or shown: 4 feet
// in plot units.
inline constexpr float kDefaultGridSpacing = 48.0F;

struct DrawingSheet {
    std::string Name;
    std::string Number;  // printed in the title block
    int16_t TBPos = 0;   // 0 bottom right, 1 top right, 2 top left, 3 bottom left, 4 free
    float TBPosX = 0.0f, TBPosY = 0.0f;  // free place, world inches
    int16_t TBStyle = 0;
    int16_t TBFieldSep = 0;
    float TBWidth = 0.0f;   // paper inches
    float TBHeight = 0.0f;  // paper inches
    int16_t TBVisible = 0;
    float TBHgtVenue = 0.0f;
    float TBHgtProduction = 0.0f;
    float TBHgtDrawingName = 0.0f;
    float TBHgtUserFields = 0.0f;
    TitleBlockFont TBFontVenue;
    TitleBlockFont TBFontProduction;
    TitleBlockFont TBFontDrawingName;
    TitleBlockFont TBFontUserFields;
    float MeasX = 0.0f, MeasY = 0.0f;  // measuring origin, world inches
    float PageCenterX = 0.0f, PageCenterY = 0.0f;
    int16_t PageSize = 0;    // row of PageSizes
    float PageScale = 0.0f;  // paper inches per real foot
    std::string ReproductionScale;
    float GridSpacing = 0.0f;  // world inches
    int16_t ZoomLevel = 0;
    float ZoomScale = 0.0f;
    float ZoomCenterX = 0.0f, ZoomCenterY = 0.0f;

    bool operator==(const DrawingSheet&) const = default;
};

// Elements 0 to 20.
extern VbArray<DrawingSheet>& DrawingSheets;

// Elements 0 to 20: the symbol editor's sheet (0) and drawing 1 with their grid, scale and
// zoom, the others empty.
VbArray<DrawingSheet> StartDrawingSheets();

// The sheets with their start value; the name above refers into the running one.
struct DrawingSheetsState {
    VbArray<DrawingSheet> DrawingSheets = StartDrawingSheets();

    bool operator==(const DrawingSheetsState&) const = default;
};
namespace area_state {
extern DrawingSheetsState drawingSheets;
}
inline DrawingSheetsState& DrawingSheetValues() {
    return area_state::drawingSheets;
}

// Default title block height: 1.15 paper inches, 1.31 when the title block
// carries a user label (TBLOCKKUSERLABEL not empty).
float DefaultTitleBlockHeight();
// The title block of files older than 8.005: bottom right, style 0,
// visible, separators, 4.0 by the default height, rows 0.25, 0.21, 0.21,
// 0.16, fonts in the line-label font and the sheet outline colour at 12,
// 12, 10 and 10 points, plain.
void ResetTitleBlock(DrawingSheet& sheet);
// Page size rows of files older than version 9, renumbered to the current
// table: 4 -> 6, 5 -> 7, 6 -> 8, 7 -> 9, 8 -> 11; others stay.
int16_t MapOldPageSize(int16_t row);

// Keys of one drawing in the PREFERENCES section, in write order; the
// pass's number is the drawing number. Files older than 6.2 (origin and
// centre) and 9 (page, scale, grid and zoom) keep one value for every
// drawing under the key without number. The zoom is always written as the
// standard level and scale, so a reopened design shows every drawing at
// the same zoom around its stored centre.
extern const std::span<const FieldKey<DrawingSheet>> kDrawingSheetKeys;

// A fresh design without a template: every drawing 1 to 20 whose name is
// empty is named "Drawing" (in the user's language) and its number.
void NameUnnamedDrawings();

// Start-up state: every sheet blank, then sheet 0 (symbol editor) and
// sheet 1 with their defaults.
void ResetDrawingSheets();
