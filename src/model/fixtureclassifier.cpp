/*
 * Turns free fixture type text into a display category and an image key by walking a fixed table
 * from top to bottom. The first row whose word occurs anywhere in the text sets both results, so
 * the order of the rows is part of the logic. Nothing is kept between calls.
 */
#include "model/fixtureclassifier.h"

#include "base/vbstrings.h"

namespace {

struct Rung {
    const char* word;
    const char* category;  // nullptr: the text as given
    const char* imageKey;
    bool asGiven;  // the word is looked for in the text as given, not upper-cased
};

// A word that contains another, or that should win over it, must stand higher. "LED" comes near
// the end for that reason: "LED Par 64" stops at "PAR" and gets category and key "PAR". "RESCENT"
// is a fragment so that both "FLUORESCENT" and "FLOURESCENT" match.
constexpr Rung kRungs[] = {
    {"ELLIPS", "ELLIPSOIDAL", "ELLIPSOIDAL", false},
    {"FOLLOW", "FOLLOW", "FOLLOW", false},
    {"PAR LED", "PAR LED", "PAR", false},
    {"PAR", "PAR", "PAR", false},
    {"CYC", "CYC", "CYC", false},
    {"STRIP LED", "STRIP LED", "STRIP", false},
    {"STRIP", "STRIP", "STRIP", false},
    {"PLANO", "PLANO/CONVEX", "PC", false},
    {"FRESNEL", nullptr, "FRESNEL", false},
    {"SCOOP", "SCOOP", "SCOOP", false},
    {"HEAD", "HEAD", "HEAD", false},
    {"MIRROR", "MIRROR", "SCAN", false},
    {"MOVING", "MOVING", "HEAD", false},
    {"EFFECT", "EFFECTS", "EFFECT", false},
    {"SOFT", "SOFT LIGHT", "SOFT", false},
    {"ARCHITECTURAL", "ARCHITECTURAL", "ARCHITECTURAL", false},
    {"SEARCH", "SEARCH LIGHT", "SEARCH", false},
    {"SPACE", "SPACE LIGHT", "SEARCH", false},
    {"RESCENT", "FLOURESCENT", "FLUORESCENT", false},
    {"BEAM", "BEAM LIGHT", "BEAM", false},
    {"BROAD", "BROAD LIGHT", "BROAD", false},
    {"SPOT BANK", "SPOT BANK", "BROAD", false},
    {"FLOOD LED", "FLOOD LED", "BROAD", false},
    {"FLOOD", "FLOOD LIGHT", "BROAD", false},
    {"HMI", "HMI", "HMI", false},
    {"HAND", "HANDHELD", "HANDHELD", true},
    {"XENON", "XENON", "XENON", false},
    {"STROBE", "STROBE", "XENON", false},
    {"SPECIAL", "SPECIAL", "SPECIAL", false},
    {"PROJECTOR", "PROJECTOR", "PROJECTOR", false},
    {"COLOR CHANGER", "COLOR CHANGER", "COLORCHANGER", false},
    {"COLOUR CHANGER", "COLOR CHANGER", "COLORCHANGER", false},
    {"CARBON", "CARBON ARC", "CARBONARC", false},
    {"SMOKE", "SMOKE/HAZE", "COLORCHANGER", false},
    {"LASER", "LASER", "COLORCHANGER", false},
    {"LED PANEL", "LED PANEL", "SPECIAL", false},
    {"LED VIDEO SCREEN", "LED VIDEO SCREEN", "SPECIAL", false},
    {"LED", "LED", "LED", false},
    {"MONOLIGHT", "MONOLIGHT", "LED", false},
};

}  // namespace

void NormalizeFixtureType(std::string_view typeName, std::string& category, std::string& imageKey) {
    const std::string upper = vb::UCase(typeName);
    for (const Rung& rung : kRungs) {
        const std::string_view text = rung.asGiven ? typeName : std::string_view(upper);
        if (text.find(rung.word) == std::string_view::npos) continue;
        // With a null category the text keeps its own case: "Fresnel 2K" gives "Fresnel 2K" with
        // key "FRESNEL". typeName is last read here, before either output is written, so it may
        // view the string behind one of them.
        category = rung.category ? rung.category : std::string(typeName);
        imageKey = rung.imageKey;
        return;
    }
    // Empty text also ends here, since no word occurs in it.
    category = upper;
    imageKey = "SPECIAL";
}
