#pragma once
// Picture files named in the design (fixture pictures, gobo pictures) found
// in their folders, and a fixture picture shown in a picture box with a
// generic picture of its kind in its place when it is missing.
//
// A picture name counts as having an extension when its lower-case form
// holds ".jpg", ".bmp" or ".gif" anywhere.
#include <string>
#include <string_view>

class Surface;

// The file name as found in the folder (no folder part), or "": a name with
// an extension is taken without its outer blanks when that file exists; a
// bare name is tried with ".jpg", then ".gif", then ".bmp". An empty name
// gives "".
std::string ResolvePictureFileName(std::string_view folder, std::string_view pictureName);

// Paints the fixture picture into the box: the named picture from
// PictureDirectory, or else the generic picture of the type's kind (the
// image key of NormalizeFixtureType) with a red "Generic Image" label. The
// picture fills a square the height of the box from its top-left corner.
// When neither exists, or anything fails, the box is left empty; nothing is
// reported.
void ShowInstrumentPicture(Surface& box, std::string_view typeName, std::string_view pictureName);
// The same with the pictures folder given.
void ShowInstrumentPictureFrom(std::string_view folder, Surface& box, std::string_view typeName,
                               std::string_view pictureName);
