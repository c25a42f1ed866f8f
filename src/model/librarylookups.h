#pragma once
// Look-ups of library rows by name that the library file routines use.
#include <cstdint>
#include <string>
#include <string_view>

// The SymbolLibrary index of the symbol of grip item `item`: its Type picks
// the table (7 GripTypes, 8 MountTypes, 9 StandTypes, 10 DollyTypes), the
// first row whose Name equals the item's Name gives the symbol name
// (Graphic), and the first library entry of that name, from 0, its index.
// 0 for any other kind and when no row or symbol matches.
int32_t GripSymbolIndex(int32_t item);

// The picture file of `name` in `folder`, as a bare file name, or "". A name
// holding ".jpg", ".bmp" or ".gif" (any case) is taken as it is, trimmed of
// blanks, when that file exists; any other name is tried with ".jpg", ".gif"
// and ".bmp" appended, in that order.
std::string ResolvePictureFileName(std::string_view folder, std::string_view name);
