#pragma once
// The fixture type classifier: maps the free type text of a fixture type
// ("6x9 Ellipsoidal", "LED Par 64") to the display category of the
// inventory tree and to an image key, the upper-case word that names the
// tree image of the kind and the generic picture of the kind in the pictures
// folder ("ELLIPSOIDAL", "PAR", "FRESNEL", ...).
#include <string>
#include <string_view>

// Writes both outputs on every call. The type text is upper-cased and the
// first rung of an ordered list of words that occurs in it decides ("PAR
// LED" before "PAR", "STRIP LED" before "STRIP", ...; "HAND" is looked for
// in the text as given). No match: the category is the upper-cased text and
// the image key "SPECIAL".
void NormalizeFixtureType(std::string_view typeName, std::string& category, std::string& imageKey);
