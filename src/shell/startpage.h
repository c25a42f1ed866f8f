#pragma once
// The commands that the links of the start page carry in their URLs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The command text that opens the maker's web service page from the start page.
inline constexpr const char* kStartPageWebServiceCommand = "www.darvello.example";

enum class StartPageActionKind {
    Follow,          // the navigation goes ahead unchanged
    OpenLocalHelp,   // OpenLocalHelp with flag 0
    OpenWebPage,     // OpenWebPage with argument
    ShowHelpTopic,   // ShowHelpTopic with argument
    DrawingCommand,  // the drawing window's command, with argument when set
    FrameCommand,    // the main frame's command, with argument when set
    NoTopic,         // a "|" link whose number is not a 16-bit topic: cancelled, nothing opened
};

struct StartPageAction {
    StartPageActionKind kind = StartPageActionKind::Follow;
    std::string command;
    std::optional<int16_t> argument;
    // The command is a check item that the link switches on, never off: a view the link names
    // is shown, and one already shown stays.
    bool switchOn = false;
    bool operator==(const StartPageAction&) const = default;
};

// What a navigation of the Quick Links browser to url does. sideBarVisible is
// whether the side bar holding the browser is shown: while it is hidden, no
// navigation is turned into a command.
StartPageAction StartPageNavigation(std::string_view url, bool sideBarVisible);

// The action of a command name taken from a link (the text after "=", cut at ":").
StartPageAction StartPageCommandAction(std::string_view command);
