#pragma once
// The instrument legend without its window: the list of fixture kinds on the current drawing
// (or on all drawings) with their counts, symbols and notes; the grid of texts the user edits;
// measuring the legend table and building it on the drawing as placed symbols, text items and a
// border rectangle.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Surface;

struct LegendRow {
    int16_t Excluded = 0;  // -1 left out
    std::string Manuf;
    std::string Model;
    std::string SymbolName;
    int16_t SymbolIndex = 0;
    int16_t Count = 0;  // set on the last element of each run after sorting
    std::string Notes;
    int16_t Rotation = 0;  // 0, 90, 180 or 270
};

struct LegendFont {
    std::string name = "MS Sans Serif";
    float size = 9.75f;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The options page.
struct LegendOptions {
    bool allDrawings = false;
    bool quantity = true;
    bool notes = true;
    bool border = true;
    std::string title = "Legend";
    LegendFont titleFont{"MS Sans Serif", 15.75f, true, false, true};
    LegendFont headingFont{"MS Sans Serif", 12.0f, true, false, true};
    LegendFont bodyFont{"MS Sans Serif", 9.75f, false, false, false};
};

// One grid row: its cell texts (columns 0 sort number, 1 quantity, 2 symbol, 3 type, 4 note,
// 5 rotation, 6 include) and the index of its LegendRow (0 for the heading row).
struct LegendGridRow {
    std::array<std::string, 7> cells;
    int32_t row = 0;
};

// The builder's state: the list, the grid and the measured sizes.
struct LegendBuilder {
    LegendOptions options;
    std::vector<LegendRow> rows;      // 0 to the upper bound of Instruments
    std::vector<LegendGridRow> grid;  // 0 the headings
    bool collected = false;
    bool collectedAllDrawings = false;
    float titleHeight = 0;
    std::vector<float> columnWidths;  // legend columns 1 to 4
    std::vector<float> rowHeights;    // grid rows
};

// Collects the fixture kinds of the live instruments (of the current drawing, or of all
// drawings), sorts them by maker, model, symbol and notes and counts each run: fixture types
// of the same maker and model with another symbol or other notes keep lines of their own.
std::vector<LegendRow> InstLegendArrayFill(bool allDrawings);

// The grid texts of the collected list: the headings, then one row per counted line.
std::vector<LegendGridRow> LoadLegendGrid(const std::vector<LegendRow>& rows);

// "Next": collects the list and fills the grid, unless the list was collected before for the
// same drawing choice, in which case the user's edits are kept.
void LegendNext(LegendBuilder& b);

// A rotation chosen for grid rows first..last ("90 deg"): the rows' cell and LegendRow.
void LegendRotationChosen(LegendBuilder& b, int first, int last, const std::string& text);
// An Include cell clicked: "Yes" and "No" in turn, and the row's exclusion.
void LegendIncludeClicked(LegendBuilder& b, int gridRow);

// The number of lines the legend would print (data rows not left out).
int LegendLineCount(const LegendBuilder& b);

// Measures the legend on `plan` (its fonts and text sizes) and gives its width and height.
// False, with nothing measured, when there is no line to print.
bool FillArraysAndGetLegendSize(LegendBuilder& b, Surface& plan, float& width, float& height);

// Builds the legend with its top-left corner at (x, y) on the current drawing and layer: one
// placed symbol per line, one text item per printed cell, the title and the border rectangle.
// Every item is drawn on `plan` as it is made. Returns the number of items made.
int BuildLegend(LegendBuilder& b, Surface& plan, float x, float y);
