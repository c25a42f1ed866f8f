/*
 * Translates the links of the start page into StartPageAction values; carrying them out is left to
 * the caller. StartPageNavigation decides whether a URL holds a command after "=" or a topic
 * number after "|", then passes the text to StartPageCommandAction or LeadingTopicNumber. Apart
 * from constant lookup tables nothing is remembered between calls.
 */
#include "shell/startpage.h"

#include <cmath>
#include <map>

namespace {

// The number at the start of text, read as VB's Val reads it (leading blanks,
// a sign, digits and a fraction), rounded half to even to a 16-bit value.
// 0 when the text does not start with a number; nothing when the number does
// not fit 16 bits.
std::optional<int16_t> LeadingTopicNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    double value = 0;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i++] - '0');
        digits = true;
        // Ends a long run of digits early; such a number is far beyond 16 bits anyway. Smaller
        // misfits such as 40000 get through here and are refused by the range check below.
        if (value > 1e7) return std::nullopt;
    }
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
            value += (text[i] - '0') * scale;
    }
    if (!digits) value = 0;
    if (negative) value = -value;
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked after
    // rounding, so 32767.4 still fits as 32767.
    const double rounded = std::nearbyint(value);  // default rounding: half to even
    if (rounded < -32768 || rounded > 32767) return std::nullopt;
    return static_cast<int16_t>(rounded);
}

}  // namespace

// Names are compared exactly, letter case included. Each result gives kind, command and argument
// in that order, with {} for none.
StartPageAction StartPageCommandAction(std::string_view command) {
    using A = StartPageActionKind;
    if (command == "HelpBasic" || command == "HelpViewer") return {A::OpenLocalHelp, {}, {}};
    if (command == kStartPageWebServiceCommand) return {A::OpenWebPage, {}, 4};
    if (command == "StartHereGuide") return {A::ShowHelpTopic, {}, 2001};
    if (command == "UserForum") return {A::OpenWebPage, {}, 2};
    if (command == "FileNew") return {A::DrawingCommand, "mnuFileNew_Click", {}};
    static const std::map<std::string_view, int16_t> views = {
        {"PlanView", 0}, {"SectionView", 1}, {"FrontView", 2}, {"3DView", 3}};
    // The argument is the view's index, and the final true sets switchOn, so following "PlanView"
    // twice leaves the view shown.
    if (auto it = views.find(command); it != views.end())
        return {A::DrawingCommand, "mnuViewDisplayView_Click", it->second, true};
    static const std::map<std::string_view, const char*> drawing = {
        {"3DCameraView", "mnuViewCameraProperties_Click"},
        {"PrintReports", "mnuFilePrintReports_Click"},
        {"PrintPlot", "mnuFilePrintPlot_Click"},
        {"ViewLayers", "mnuViewLayers_Click"},
        {"ViewInstrumentAttributes", "mnuViewInstAttribute_Click"},
        {"ViewSystemSettings", "mnuPropertiesSystem_Click"},
        {"PageSetup", "mnuSettingsPage_Click"},
        {"ProjectPreferences", "mnuSettingsPreferences_Click"},
        {"DrawingSetup", "mnuSettingsDrawNames_Click"},
    };
    if (auto it = drawing.find(command); it != drawing.end())
        return {A::DrawingCommand, it->second, {}};
    if (command == "HelpQuikStart") return {A::FrameCommand, "mnuHelpQuikStart_Click", {}};
    if (command == "HelpSupport") return {A::FrameCommand, "mnuHelpSupport_Click", 1};
    // An unknown or empty command also ends here, as web page 0.
    return {A::OpenWebPage, {}, 0};
}

StartPageAction StartPageNavigation(std::string_view url, bool sideBarVisible) {
    using A = StartPageActionKind;
    // A default StartPageAction has kind Follow, so the browser carries on by itself.
    if (!sideBarVisible || url.find("QuickHelp.htm") != std::string_view::npos) return {};
    // "=" is looked for first, so a URL holding both marks is treated as a command.
    if (size_t eq = url.find('='); eq != std::string_view::npos) {
        std::string_view command = url.substr(eq + 1);
        if (size_t colon = command.find(':'); colon != std::string_view::npos)
            command = command.substr(0, colon);
        return StartPageCommandAction(command);
    }
    if (size_t bar = url.find('|'); bar != std::string_view::npos) {
        // Text without a leading number gives topic 0, which is still shown; only a number outside
        // 16 bits gives NoTopic.
        std::optional<int16_t> topic = LeadingTopicNumber(url.substr(bar + 1));
        if (!topic) return {A::NoTopic, {}, {}};
        return {A::ShowHelpTopic, {}, *topic};
    }
    return {};
}
