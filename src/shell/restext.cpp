/*
 * Turns a resource id into display text for the current language. The id is added to
 * LanguageOffset, the sum is folded back into the range of a single English table, and the result
 * is looked up there. TryResourceText does this work and reports a miss by its return value, while
 * ResourceText wraps it for callers that treat a miss as an error.
 */
#include "shell/restext.h"

#include <unordered_map>

#include "base/vberror.h"
#include "shell/settings.h"

namespace {

// The English block of the ids these windows use.
const std::unordered_map<int32_t, std::string>& EnglishTexts() {
    // Built once, on the first call, and only read afterwards. Every id must stay below 5000,
    // because the lookup folds larger sums into that range and could not reach a higher entry
    // there. An id may stand only once: the map keeps a single entry per key and drops a duplicate
    // without a word. An ampersand marks the access key of a caption and is handed out as part of
    // the text.
    static const std::unordered_map<int32_t, std::string> texts = {
        {8, "&Version Info..."},
        {16, "Darvello"},
        {990, "New Project"},
        {1000, "&File"},
        {1003, "&Close"},
        {1010, "&Print..."},
        {1012, "E&xit"},
        {1019, "&View"},
        {1021, "&Toolbar"},
        {1025, "&Window"},
        {1027, "&Cascade"},
        {1028, "Tile &Horizontal"},
        {1029, "Tile &Vertical"},
        {1030, "&Arrange Icons"},
        {1031, "&Help"},
        {1032, "&Contents"},
        {1034, "&About"},
        {1038, "&Lighting Plot"},
        {1040, "&Resource Documents"},
        {1042, "Electrics Calculators"},
        {1043, "TV/Film Lighting Calculators"},
        {1045, "Fixture Photometrics"},
        {1047, "C&ue Editor"},
        {1049, "&Tasks"},
        {1072, "&System Info..."},
        {1073, "OK"},
        {1075, "Add Image"},
        {1076, "Add Lighting Fixtures"},
        {1077, "Add Rigging and Grip Components"},
        {1078, "Add Distribution and Power Components"},
        {1079, "Add Cable Connections"},
        {1080, "Select Group"},
        {1082, "Move"},
        {1084, "Stretch"},
        {1085, "Rotate"},
        {1086, "Edit Attributes"},
        {1091, "Switch Lighting Instruments ON or OFF"},
        {1092, "Focus Lighting Instruments"},
        {1093, "Add Text Items"},
        {1094, "Add Line wall curtain and dimension drawing Items"},
        {1095, "Add Rectangles, walls, floor and set drawing Items"},
        {1096, "Add Circles, walls, floor and set drawing Items"},
        {1097, "Add Ellipse, walls, floor and set drawing Items"},
        {1098, "Add Arcs, walls, floor and set drawing Items"},
        {1099, "Add Ruler drawing Items"},
        {1100, "Add Graphic Symbols, furniture and set Items"},
        {1118, "&OK"},
        {1119, "&Cancel"},
        {1123, "Exit the program then restart for the new Language to take affect."},
        {1128, "Back"},
        {1129, "Forward"},
        {1130, "Stop"},
        {1131, "Refresh"},
        {1132, "Home"},
        {1133, "Search"},
        {1134, "Favorites List"},
        {1140, "New"},
        {1141, "Open"},
        {1142, "Save"},
        {1143, "Print"},
        {1144, "Delete"},
        {1145, "Copy"},
        {1146, "Paste"},
        {1147, "Bold"},
        {1148, "Italic"},
        {1149, "Underline"},
        {1150, "Left Justify"},
        {1151, "Center Justify"},
        {1152, "Right Justify"},
        {1153, "Center"},
        {1500, "Reports"},
        {1960, "Select"},
        {2021, "Line"},
        {2039, "Image"},
        {2127, "Focus"},
        {2133, "Beam"},
        {2158, "Drawing"},
        {2161, "Right"},
        {2167, "Left"},
        {2169, "Top"},
        {2230, "Text"},
        {2255, "Legend"},
        {2270, "Instrument Legend Builder"},
        {2276, "Symbol"},
        {2410, "Layer"},
        {2750, "Attributes"},
        {2764, "Instrument"},
        {2937, "Data Editor"},
        {3050, "Report Writer"},
        {3097, "Cable"},
        {3098, "Rigging"},
        {3103, "Distro"},
        {3157, "Ruler"},
        {3197, "Project Properties"},
        {3200, "System Properties"},
        {3208, "Layer Settings"},
        {3366, "Edit Symbols"},
        {3395, "Quick Symbol"},
        {4058, "3D"},
        {4059, "Section"},
        {4060, "Pl&an View"},
        {4061, "&Cross Section View"},
        {4062, "&Front View"},
        {4063, "3&D View"},
        {4108, "&Rectangle"},
        {4109, "&Circle"},
        {4110, "&Ellipse"},
        {4111, "&Arc"},
        {4170, "&Rerender"},
        {4171, "&Wire Frame"},
        {4172, "&Preview (Fast)"},
        {4173, "Photo &Quality (Slow)"},
        {4175, "Camera"},
        {4176, "Camera &Settings"},
        {4179, "Saved Views"},
        {4613, "Do you want to save your changes before Exiting?"},
        {4750, "Quick Links"},
        {4880, "Cue Editor"},
        {4914, "Cues"},
        {4916, "Data"},
        {4952, "Front"},
        {4960, "Cloud Service"},
    };
    return texts;
}

}  // namespace

bool TryResourceText(int32_t id, std::string& text) {
    // Only the English block is built in here; the other language blocks fall
    // back to it until the program's full string table serves these ids.
    const int32_t full = static_cast<int32_t>(LanguageOffset) + id;
    // Language blocks are 5000 ids apart, so the remainder is the id within its block. With an
    // offset of 10000, id 1000 gives 11000, which folds to 1000 and finds "&File". Sums below 5000
    // already are English ids. Sums from 25000 up, and negative ones, stay as they are and match
    // no entry, so they count as missing instead of yielding an unrelated text.
    const int32_t block = full >= 5000 && full < 25000 ? full % 5000 : full;
    const auto& texts = EnglishTexts();
    auto it = texts.find(block);
    // On a miss the caller's text is left untouched, so a default put there beforehand survives.
    if (it == texts.end()) return false;
    text = it->second;
    return true;
}

std::string ResourceText(int32_t id) {
    std::string text;
    // The message names the sum before folding, not the id passed in: with an offset of 5000, a
    // missing id 7 is reported as '5007'. Callers that can do without the text should use
    // TryResourceText, which does not raise this error.
    if (!TryResourceText(id, text))
        throw VbError(326, "Resource with identifier '" + std::to_string(LanguageOffset + id) +
                               "' not found");
    return text;
}
