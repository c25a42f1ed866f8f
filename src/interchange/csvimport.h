#pragma once
// The fixture list import: a comma- or tab-separated file listing one
// fixture type a line after a header line, each line appended to the
// design's FixtureTypes. Columns 0 to 32: symbol, alternate symbol, maker,
// model, lamp wattage, lamp, frame size, weight, type, beam and field angles,
// notes, peak candela, subtype ("ZOOM"), lamps, circuits, lamp spacing, fixed
// focus, picture, accessories, and for moving fixtures the DMX channels.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/csvreader.h"
#include "model/library_fixtures.h"

// Imports the file; the number of fixture types appended. A missing file
// shows "File does not exist: <path>", a file that is not text is refused
// (ReadImportTextFile); a value that does not fit its field, or lies outside
// the range the program gives it (a frame size from 0 to 999.99 inches, a
// weight from 0 to 99999 pounds, beam and field angles from 0 to 179 degrees,
// a lamp spacing from 0 to 255 inches, pan and tilt from 0 to 32767 degrees),
// asks whether to go on (OK, the field left 0) or stop (Cancel). Every import
// that reads the file ends with one message saying how many fixture types were
// added and how many rows refused.
int32_t ImportFixtureCsv(const std::string& path);
// The same without the closing message; refusedRows and blankRows are left as
// they were when the file was not read.
int32_t ImportFixtureCsvFile(const std::string& path, int32_t* refusedRows = nullptr,
                             int32_t* blankRows = nullptr);
// The same over a file's decoded text, with the separator given, without the
// closing message. Blank rows add nothing; a list whose rows would pass the
// design's entity limit adds nothing at all (DrawingAdditionFits says so). A
// list with a quote that is never closed adds nothing either: a message names
// the line where it opens, and refusedRows and blankRows are left as they were
// (the file counts as not read). The
// rows not taken (blank, beyond a Cancel, or all after such a refusal) are
// counted into refusedRows when given, the blank ones of them into blankRows.
// The text is read row by row, never held twice.
int32_t ImportFixtureCsvText(std::string_view text, char separator, int32_t* refusedRows = nullptr,
                             int32_t* blankRows = nullptr);

// A value that does not fit its field: the failure ("Overflow", "Type
// mismatch") and where it stands ("column 5 ("40000")").
struct CsvFieldError {
    std::string what;
    std::string where;
};

// The fixture type of one data record (columns 0 to 32). A value that does
// not fit its field, or lies outside its range, leaves it 0 (and the fields
// worked out from it) and adds its error to errors.
FixtureType FixtureTypeFromCsv(const CsvRecord& columns, std::vector<CsvFieldError>& errors);

// Appends the imported fields of the record to FixtureTypes (lamps and
// circuits at least 1).
void AppendImportedFixtureType(const FixtureType& record);

// A frame size "7 1/2 x 7 1/2", "10X10", "8" or "1/2 x 1/2", in inches;
// quotes (inch marks) are dropped. False when a part is not a number; a part
// beyond a Single's range is infinite.
bool ParseSizeText(std::string text, float& width, float& height);
// Inches to millimetres rounded to 5: remainders below 4 round down, below
// 8.7 to 5, else up.
float InchesToRoundedMillimetres(float inches);
