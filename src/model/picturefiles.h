#pragma once
// Completing a picture's base name (folder and file name without extension)
// with the extension of the file that exists.
#include <string>

// For a non-empty base name tries ".bmp", then ".jpg", then ".gif"; the first
// file that exists completes the name and the result is true. Otherwise (an
// empty name included) the name becomes empty and the result is false.
bool FindPictureFile(std::string& name);
