#pragma once
// The gel colours of an instrument: each of its twelve circuits has a first
// gel (GelNumber k) and a second gel (GelNumber k + 12), named by the Alias
// of a row of Gels. A gel text that is empty or "0" names no gel; any other
// is trimmed of blanks and compared exactly with the aliases, the first live
// row winning over deleted ones. Colours are red + 256 x green + 65536 x
// blue.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The Gels row a gel text names.
std::optional<int32_t> FindGelRow(std::string_view gelText);

// Display colour of circuit k (1 to 12): the colours of its two gels
// combined by bitwise Or, a pure white gel counting as none; black (0) when
// neither gives a colour.
uint32_t InstrumentGelColour(int32_t instrument, int16_t circuit);
// Colour of one gel of circuit k: which 1 the first gel (0 when not found or
// pure white), 2 the second gel (its colour, white included; 0 when not
// found); any other value 0.
uint32_t InstrumentSingleGelColour(int32_t instrument, int16_t circuit, int16_t which);
// Black (0) or white for text drawn on a background colour; a negative
// value (a system colour) gives white.
uint32_t ContrastTextColour(int32_t background);

// The cells of a flexible grid, as the gel grid of the instrument window is
// filled: row 0 is the header, column 0 the row labels.
class FlexGridCells {
  public:
    virtual ~FlexGridCells() = default;
    virtual int32_t Rows() const = 0;
    virtual void SetRows(int32_t rows) = 0;
    virtual void SetCellText(int32_t row, int32_t col, const std::string& text) = 0;
    virtual void SetCellBackColor(int32_t row, int32_t col, uint32_t colour) = 0;
};

// Fills the gel grid for an instrument shown with the fixture type
// CurrentFixtureType (the type chosen in the window): one row per circuit of
// that type (at least one), labelled "A", "B", ... when it has two or more;
// for each circuit row up to 12 the first gel's alias and colour swatch in
// columns 1 and 2 and the second gel's in columns 3 and 4 (cells of gels
// that name nothing are left alone). A type of more than 12 circuits keeps 13
// circuit rows, the last without gels.
void LoadInstrumentGelGrid(int32_t instrument, FlexGridCells& grid);
