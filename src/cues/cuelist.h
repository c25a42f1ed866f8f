#pragma once
// The cues of the design (CueList 1 to N; element 0 is the live state) as the cue editor edits
// them: recording the live state into a cue, inserting and deleting cues. Cue numbers are
// positions: inserting or deleting renumbers the cues after it, and the links that point at a
// cue that moved follow it; a link to a number past the last cue names no cue that moved and
// stays as it is.
#include <cstdint>
#include <string>

// The texts of the cue editor's boxes that a recorded cue takes.
struct CueFieldTexts {
    std::string FadeIn, FadeOut, Delay, Wait, Follow, Note;
};

// A time as the boxes show it: the shortest text of the number.
std::string CueTimeText(float seconds);
// A time as the boxes give it ("2.5" or "2,5"); false when the text is no number.
bool ReadCueTime(const std::string& text, float& seconds);

// Records the live state into cue n (1 or more; below 1 nothing): the whole live record, then
// `link` (the number of the cue that follows, "0" none) and the fields the boxes give (a box
// that is no number keeps the live state's value; Follow is "YES" or not). Each moving fixture's
// pan and tilt levels are recorded from its focus point, at most 255. The cue holds the levels
// of the universe the DMX set-up chose: a moving fixture or a circuit patched to another
// universe writes nothing into it, and the automated units left out are named in one message.
void SavePreset(int16_t n, const std::string& link, const CueFieldTexts& fields);

// Inserts a cue at n (1 to N + 1): a copy of cue n - 1 (of the live state at 1, an empty cue in
// an empty list); the cues from n on move one down, take their new numbers as names, and links
// to them follow.
void InsertPreset(int16_t n);

// Deletes cue n when the list has two cues or more: the cues after it move up and take their
// new numbers as names; links to them follow, and links to the deleted cue become "0".
void DeletePreset(int16_t n);
