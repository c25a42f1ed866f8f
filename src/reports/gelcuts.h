#pragma once
// The GEL reports: report 5, the cut list (how many cuts of each colour in each frame size,
// for the whole design, by instrument type or by lighting position), and report 19, the sheet
// count (how many sheets of each colour to buy). Both work on one row per coloured slot of a
// live instrument; a text export may fill and sort the same rows.
#include <cstdint>
#include <string>
#include <vector>

class ReportCanvas;

struct GelCutRow {
    std::string GelAlias;
    std::string ColorKey;  // maker's initial and colour number: R02, R132
    std::string SizeText;  // the frame's cut: 6.25 x 6.25
    float CutWidth = 0;    // the cut as numbers (the sheet count only)
    float CutHeight = 0;
    std::string GelName;
    std::string MakerName;  // the gel's maker in upper case
    int16_t CutCount = 0;   // cuts the slot needs; 0 for a gel the inventory does not hold
    int16_t Counted = 0;
    std::string PositionText;
    std::string TypeText;
};

// Row 0 is empty; rows 1 to n are the coloured slots of the live instruments. Sizes in inches
// when imperial is set, else in millimetres.
std::vector<GelCutRow> FillGelCutRows(bool imperial);

enum class GelCutOrder { Color, Instrument, Position };
// Orders rows 1 to n by colour, size and type; by type, colour and size; or by position,
// colour and size. Gels of different makers with the same colour key stay apart.
void SortGelCutRows(std::vector<GelCutRow>& rows, GelCutOrder sort);

// The cut list's lines: one per colour (and maker) and size, per type and colour, or per
// position, colour and size, with the number of cuts.
struct GelCutLine {
    std::string group;  // the type or position heading; empty for the summary
    int32_t cuts = 0;
    const GelCutRow* row = nullptr;  // the first row of the line
};
std::vector<GelCutLine> GelCutLines(std::vector<GelCutRow>& rows, int16_t choice);

// The sheet count's lines: one per colour with the whole sheets it needs, or, for a cut that
// no sheet of its maker can hold, the cut that is too large.
struct GelSheetLine {
    GelCutRow row;          // the first row of the colour
    std::string sheetText;  // "20in. X 24in.", "51cm X 61cm"
    int32_t sheets = 0;     // 0 when a cut is larger than the sheet
    std::string oversize;   // the cut that does not fit, when there is one
};
std::vector<GelSheetLine> GelSheetLines(bool imperial);

void PrintGelCutList(ReportCanvas& canvas, int16_t choice);
void PrintGelSheetCount(ReportCanvas& canvas);
