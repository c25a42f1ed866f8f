#pragma once
// The drawing window's File > Print > View: the picture of the view the window shows, printed
// on one page of the printer the user chooses, half an inch in from the top left corner of the
// printable area, at the size it has on the screen (shrunk to the page, its proportions kept,
// when it is larger than the room the page leaves).
#include <cstdint>
#include <string>

class SurfaceImage;

// Shows the printer dialog (its set-up form; the full dialog when `printerDialogSetting` is
// non-zero) and, unless the user cancels, prints `picture` on one page titled `title`, each of
// its pixels `twipsPerPixel` twips wide and high (15 on a screen of 96 dots an inch), or smaller
// where the page leaves too little room for that. A printer
// that does not start, a page it cannot take and a job that fails each give one message naming
// the printer and saying that the view was not printed. Returns whether the page was sent.
bool PrintViewPicture(const SurfaceImage& picture, float twipsPerPixel, const std::string& title,
                      int16_t printerDialogSetting);

// The message of a view that was not printed.
std::string ViewNotPrintedText(const std::string& deviceName);
