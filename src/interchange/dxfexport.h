#pragma once
// The DXF export: the current drawing written as a DXF file (release 12) that CAD programs
// open: its extents, line types, layers and text styles; one block per graphic symbol,
// lighting position and the circuit marker; the drawing's lines, shapes and texts as entities,
// its instruments, positions, placed symbols and circuits as block inserts carrying their
// labels as attributes; rulers, the sheet outline, the title block and the origin mark.
//
// The export reads the design and changes nothing in it. The file is written whole or not at
// all: the text is made in memory and saved through the atomic file writer.
#include <cstdint>
#include <string>
#include <vector>

// The settings of the export dialog.
struct DxfExportOptions {
    bool keepPlotFonts = false;          // "Use Lighting Plot Fonts"
    std::string styleName = "STANDARD";  // "AutoCAD Style:" when fonts are converted
    double textScaling = 0.8;            // "Text Scaling:" when fonts are converted
    bool sheetOutline = false;           // the drawing window shows the sheet outline
    bool titleBlock = false;             // ... the title block
    bool originMark = false;             // ... the ruler origin
};

// What an export wrote: the text of the file, and the items it had to leave out (one line
// each, for the user).
struct DxfExportText {
    std::string text;
    std::vector<std::string> leftOut;
};

// The DXF text of the current drawing.
DxfExportText MakeDxfText(const DxfExportOptions& options);

// Writes the current drawing to path. On a failure a message says why and nothing is written
// (an existing file stays as it was); items that had to be left out are listed in a message.
// Returns true when the file was written.
bool ExportDxf(const std::string& path, const DxfExportOptions& options);

// --- the export dialog's routines --------------------------------------------------------

// The running state of the export: the path the dialog proposes, kept for the whole run.
struct DxfExportState {
    std::string DxfExportPath;
};
extern DxfExportState& DxfExport;
namespace area_state {
extern DxfExportState dxfExport;
}
void ResetDxfExportState();

// The path the dialog proposes for a design: the design's path with its extension replaced
// by ".dxf" (added when it has none); "" for no design path.
std::string DefaultDxfExportPath(const std::string& designPath);

// Asks for the file to write through the save dialog; "" when the user cancels.
std::string GetDxfExportFileName();

// True when the text scaling typed in the dialog is a number above 0; value takes it.
bool ParseDxfTextScaling(const std::string& text, double& value);

// The dialog's OK button. labelPath is the path the dialog shows; it may change (the answer
// No to the overwrite question asks for another). Returns true when the dialog closes (the
// file was written), false when it stays open.
bool DxfExportOk(std::string& labelPath, const DxfExportOptions& options);
