#pragma once
// The gobo pictures of the gels-and-gobos table: which picture file a gobo cell shows. The
// window draws the file, scaled into a square, centred in the cell; a cell whose file is empty
// shows the blank white surface.
#include <string>
#include <string_view>

struct GridCell;

// The PicFile of the first gobo of Gobos (from 1, deleted ones included) whose Alias equals the
// text exactly, or, with `matchNumber`, whose Number does; empty when none matches.
std::string GoboPictureNameFor(std::string_view goboText, bool matchNumber);
// The file of a picture name in the gobo picture folder: a name holding ".jpg", ".bmp" or ".gif"
// (letter case aside) is taken whole (a name holding a folder separator names nothing); any other
// is tried followed by ".bmp", ".jpg" and ".gif", in that order. Empty when the name is blank or no
// such file exists.
std::string GoboCellPictureFile(std::string_view pictureName);
// Gives the cell the picture of that name.
void SetGoboCellPicture(GridCell& cell, std::string_view pictureName);
