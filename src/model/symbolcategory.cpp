/*
 * Maps a symbol category's name, whatever its case, to the key of the image that stands for it.
 */
#include "model/symbolcategory.h"

#include <array>
#include <string_view>
#include <utility>

#include "base/vbstrings.h"

std::string GetSymbolCategoryImage(const std::string& category) {
    const std::string upper = vb::UCase(category);
    // Any name containing FIXTURE matches, so "Moving Fixtures" gives PAR; this test comes before
    // the exact ones.
    if (upper.find("FIXTURE") != std::string::npos) return "PAR";
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kKeys{{
        {"ARCHITECTURAL", "ARCHITECTURAL"},
        {"RIGGING", "RIGGING"},
        {"CRANE", "CRANE"},
        {"STAND", "STAND"},
        {"MUSIC", "MUSIC"},
        {"CAMERA", "CAMERA"},
        {"TALENT", "TALENT"},
        {"GENERIC", "GENERIC"},
        {"MISC", "MISC"},
        {"VEHICLE", "VEHICLE"},
        {"ADD", "ADD"},
        {"GRIP", "GRIP"},
        {"DOLLY", "GRIP"},
        {"MOUNT", "MOUNT"},
        {"MOUNTING HARDWARE", "MOUNT"},
        {"DISTRO", "ELECTBOX"},
        {"DISTRIBUTION", "ELECTBOX"},
        {"AUDIO", "AUDIO"},
        {"SOUND", "AUDIO"},
        {"INDUSTRY", "INDUSTRY"},
        {"INDUSTRIAL", "INDUSTRY"},
        {"EFFECT", "EFFECT"},
        {"EFX", "EFFECT"},
        {"SET", "SYMBOL"},
    }};
    // The whole name must match: "Dolly" gives GRIP, but "Dollies" falls through to GENERIC, as
    // does an empty name.
    for (const auto& [text, key] : kKeys)
        if (upper == text) return std::string(key);
    return "GENERIC";
}
