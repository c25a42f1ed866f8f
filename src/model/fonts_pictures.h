#pragma once
// Picture files named in the design (gobo pictures) found in their folders.
#include <string>
#include <string_view>

// The file name as found in the folder (no folder part), or "": a name
// holding ".jpg", ".bmp" or ".gif" (any case) is taken without its outer
// blanks when that file exists; a bare name is tried with ".jpg", then
// ".gif", then ".bmp". An empty name gives "".
std::string ResolvePictureFileName(std::string_view folder, std::string_view pictureName);
