#pragma once
// The USITT ASCII cue and patch file that lighting consoles read: comment lines naming the
// production, "IDENT 3:0", "SET PATCH DEFAULT", one PATCH line per channel and dimmer (or DMX
// address) in channel order, one block per cue of the cue list, and "ENDDATA". Every line ends
// with CR LF.
//
// The patch: each circuit of a conventional unit with a channel and a dimmer; each DMX channel
// of a moving light, counted up from the channel of its first circuit; a colour scroller on its
// channel and DMX address. With two or more DMX buses, addresses on universe u are patched at
// (u - 1) x 512 plus the address. What cannot be patched (a scroller without a channel, a
// moving light whose first channel is no number) is left out and named in a comment line.
// No text can add a line of its own: line breaks in the design's texts are written as blanks.
#include <string>
#include <vector>

struct UsittPatchRow {
    std::string Channel;  // the channel as the design writes it (trimmed)
    double DimmerValue = 0;
};

// The patch rows in channel order, rows of one channel by their dimmer; the notes of what was
// left out go to notes.
std::vector<UsittPatchRow> UsittPatchRows(std::vector<std::string>& notes);

// Today's date as the file's date line writes it, "MM-DD-YYYY".
std::string UsittDateText();

// The whole file, with the given date text.
std::string UsittCueFileText(const std::string& date);

// Writes the file at path (replacing a file there only when complete). A failure is shown in a
// message box titled "Error Encountered" and leaves any file at path as it was; true when
// written. The design is not changed.
bool ExportUSITTCueFile(const std::string& path);
