#pragma once
// The per-user settings that the program keeps for the whole run.
#include <cstdint>
#include <string>

// Hosts (and paths), without scheme, of the home page, the technical support
// page and the user forum.
extern std::string ProductURL;
extern std::string SupportURL;
extern std::string UserForumURL;

// Writes the settings back to the settings file. Returns 0.
int16_t SaveSettings();

// Puts the settings above back to their built-in values.
void ResetSettings();
