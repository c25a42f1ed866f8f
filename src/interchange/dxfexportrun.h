#pragma once
// What one DXF export keeps while it writes the current drawing, and the writers of its
// blocks and entities. Only the export driver (dxfexport.cpp) and the writers use this.
//
// Plot coordinates grow downward on the sheet; the file's grow upward. Inside a block every Y
// is negated; in the ENTITIES section every Y is written as maxY minus the plot Y.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "interchange/dxfexport.h"
#include "interchange/dxfexportwriter.h"

struct DxfExportRun {
    DxfOut out;
    DxfExportOptions options;
    float maxY = 0;              // the top of the file's extents: file Y = maxY - plot Y
    double textScale = 1;        // the text scaling, 1 when the plot's own fonts are kept
    std::string convertedStyle;  // the style the dialog names, as a table name
    float printableWidth = 0;    // printable size of the current drawing, plot units
    float printableHeight = 0;
    float pageCenterX = 0;  // the sheet centre the export works with
    float pageCenterY = 0;
    std::vector<std::string> layerNames;    // by layer 0 to 250
    std::vector<std::string> symbolBlocks;  // by SymbolLibrary index; "" when not written
    std::vector<std::string> problems;      // items left out, for the report at the end

    float FileY(float plotY) const { return maxY - plotY; }
    // The layer name of an item: "SYSTEM" for layer 0 when systemForZero, else the layer's
    // table name; a layer outside the table gives "SYSTEM".
    const std::string& LayerName(int32_t layer, bool systemForZero = true) const;
    // The line type of a line style 0 to 4; any other style is drawn solid.
    static const char* LineType(int32_t style);
    // The text style of a text in the given font: the font's own style when the plot's fonts
    // are kept (an empty font name gives "STANDARD"), else the dialog's style.
    std::string StyleOf(const std::string& fontName) const;
    // The height of a text of the given size in points at the drawing's scale, in plot units,
    // times the text scaling (never 0 for a size above 0 and a scale above 0).
    double TextHeight(float points, float pageScale) const;
    // The width factor of position and circuit labels: the text scaling when fonts are
    // converted, 1 when the plot's fonts are kept.
    double WidthFactor() const { return options.keepPlotFonts ? 1.0 : textScale; }
};

// The block name of lighting position n: "PIPE" and n.
std::string DxfPositionBlockName(int32_t positionIndex);

// The block name of every library symbol: letters, digits and "_", unique in the file
// (a clash gets "_2", "_3", ...), never one of the names in taken.
std::vector<std::string> MakeDxfBlockNames(std::vector<std::string> taken);

// Ellipse as a ring of 121 lines: centre, base radius and aspect, turned by whole degrees;
// cx, cy in the coordinates the caller gives (Y down), mapped to the file by fileY.
void WriteEllipseRing(DxfExportRun& run, const std::string& layer, const std::string& lineType,
                      float cx, float cy, float radius, float aspect, int16_t angle, bool inBlock);

// Blocks.
void WriteSymbolBlock(DxfExportRun& run, int32_t symbolIndex);
void WritePositionBlock(DxfExportRun& run, int32_t positionIndex);
void WriteCircuitBlock(DxfExportRun& run);
// Entities. Each returns after writing all of its item it could.
void WriteLineItem(DxfExportRun& run, int32_t index);
void WriteFreeText(DxfExportRun& run, int32_t index);
void WritePositionInsert(DxfExportRun& run, int32_t index);
void WriteInstrument(DxfExportRun& run, int32_t index);
void WriteSymbolInsert(DxfExportRun& run, int32_t index);
void WriteCircuitInsert(DxfExportRun& run, int32_t index);
void WriteRuler(DxfExportRun& run, int32_t index);
void WriteSheetOutline(DxfExportRun& run);
void WriteTitleBlock(DxfExportRun& run);
void WriteOriginMark(DxfExportRun& run);

// The texts of an instrument's ten labels (label k at k - 1), none where its text is not
// written (the display switches and the symbol's text slots aside).
std::vector<std::optional<std::string>> InstrumentLabelTexts(int32_t index);
