#pragma once
// The drawings of another design file, as the drawing import window lists
// them and copies their page settings: the production title, the designer,
// the number of drawings in use and the sheet of each of its 20 drawings,
// read with the design file's own keys and defaults into a table the caller
// owns. The open design is not changed.
#include <cstdint>
#include <string>

#include "base/vbarray.h"
#include "model/sheets_drawing.h"

// Reads the preferences of the design file at path into `sheets` (sized to
// elements 0 to 20 when it is smaller): element 0's Name gets the designer,
// elements 1 to 20 drawings 1 to 20 (Number is always the drawing's own
// number; a missing page size is that of drawing 1 of the open design; zoom
// level and scale are kept as stored). A field whose key the file lacks and
// that has no default keeps what the table held, so a second file read into
// the same table leaves there the first file's value. `production` gets the
// production title ("New Production" when the file has none).
//
// Returns the number of drawings in use in that file (its drawing count
// rounded to a whole number; 10 for files older than version 9, 20 when the
// file does not say), or -1 when the file cannot be opened: one message
// names the file and `sheets` and `production` stay as they were. FileBusy
// is -1 while the file is open and 0 when this returns; FileVersion is not
// changed.
int16_t ReadPlotPreferences(const std::string& path, VbArray<DrawingSheet>& sheets,
                            std::string& production);
