#pragma once
// The shared steps of one fill of the attribute panel: the error trap, the row conventions
// (layer, shaded, yes/no, font-style, colour and picture rows) and the value formats. Used by
// the fill of each tool; not part of the panel's interface.
#include <cstdint>
#include <memory>
#include <string>

#include "attributes/propertygrid.h"
#include "base/resumenext.h"

class Surface;

class PanelFill {
  public:
    explicit PanelFill(PropertyGridData& grid) : grid(grid) {}
    // Shows "Error formating Default Attributes" when a statement failed with an error other
    // than a file-name or picture error: once for the whole fill.
    void Finish();

    // Runs one statement: a failure is noted and the fill goes on with the next statement.
    template <class F>
    void Do(F&& statement) {
        ResumeNext step;
        if (!step(std::forward<F>(statement))) Note(step.ErrNumber());
    }
    // The number of the last error noted in this fill, 0 when none.
    int32_t ErrNumber() const { return errNumber_; }
    bool MessageDue() const { return messageDue_; }

    // Clears the grid and sets its row count.
    void Begin(int32_t rows);
    PropertyGridCell& Cell(int32_t row) { return grid.Cell(row); }
    // The row's text from a statement that may fail (the row then keeps no text).
    template <class F>
    void Text(int32_t row, F&& text) {
        Do([&] { grid.Cell(row).Text = text(); });
    }
    void Align(int32_t row, int16_t alignment);
    void Shade(int32_t row);
    // "Layer:", a blank and the name of the current layer.
    void LayerRow(int32_t row);
    // "Bold On" or "Bold Off" (onId, onId + 2) with the cell's own flag set to match.
    enum class FontFlag { Bold, Italic, Underline };
    void FontStyleRow(int32_t row, int32_t onId, int16_t flag, FontFlag which);
    // The colour row: the cell in the colour, its text readable on it, and the text "Color"
    // followed by the suffix.
    void ColourRow(int32_t row, uint32_t colour, const char* suffix = "");
    // A tall row with a symbol picture: the row 1400 twips high, its text at the top left,
    // and a fresh picture box in the current layer's colour (and the shade colour as its
    // background when asked), into which the caller draws; then PutPicture.
    std::shared_ptr<Surface> StartPictureRow(int32_t row, bool shadedBackground);
    void PutPicture(int32_t row, const std::shared_ptr<Surface>& picture);

    PropertyGridData& grid;

  private:
    void Note(int32_t number);
    int32_t errNumber_ = 0;
    bool messageDue_ = false;
};

// Resource text n in the current language.
std::string Res(int32_t id);
// "Yes" or "No".
std::string YesNo(int16_t flag);
// A length kept in feet in the project's units: "10.0 ft", or "3.05 m" when metric.
std::string FeetText(float feet);
// A length kept in world units (UnitsPerFoot to the foot), likewise.
std::string UnitsText(float units);
// A number as text without a format: 10, 10.5.
std::string PlainNumber(float value);
// A line style name (0 to 4) and a fill style name (0 to 7).
std::string LineStyleText(int16_t style);
std::string FillStyleText(int16_t fill);
// The purpose of line items, with the masking kind after a masking purpose.
std::string LinePurposeText(int16_t purpose, int16_t maskingKind);
// The colour of a cell's text on a back colour: readable on any colour.
uint32_t ContrastTextColour(uint32_t back);
// The five rows of the text font defaults from `fontRow` on: the font, bold, italic, underline
// and size, with the font, italic and size rows shaded.
void TextFontRows(PanelFill& fill, int32_t fontRow);

// The rows of each tool.
void FillStyleRows(PanelFill& fill);
void FillSymbolStyleRows(PanelFill& fill);
void FillLineRows(PanelFill& fill);
void FillInstrumentRows(PanelFill& fill);
void FillPositionRows(PanelFill& fill);
void FillDistroRows(PanelFill& fill);
void FillCableRows(PanelFill& fill);
void FillBeamRows(PanelFill& fill);
void FillFocusRows(PanelFill& fill);
void FillTextRows(PanelFill& fill);
void FillSymbolRows(PanelFill& fill);
void FillRulerRows(PanelFill& fill);
void FillImageRows(PanelFill& fill);
