#pragma once
// The gobo assign window's rules: what its panels show for a chosen gobo, and the change of one
// gobo into another in the gobo slots of every instrument.
#include <cstdint>
#include <string>

// The panel of the gobo a list text names (the first gobo whose Alias equals it); all empty
// for "None" or a text no gobo has.
struct GoboPanelTexts {
    std::string number, manufacturer, name;
    std::string picture;  // the picture file found in the gobo picture folder, "" none
    bool found = false;
};
GoboPanelTexts GoboPanel(const std::string& listText);

// Changes gobo `from` into gobo `to` in slots 1 to 20 of every live instrument: a slot whose
// text, blanks trimmed, equals `from` takes `to`; when `from` is blank only the first slot takes
// `to` and the other empty slots stay empty. Returns the number of slots changed.
int32_t ChangeGoboInInstruments(const std::string& from, const std::string& to);
