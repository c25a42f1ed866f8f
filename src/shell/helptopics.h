#pragma once
// Help topics: numeric topic ids turned into the program's local help pages.
#include <cstdint>
#include <string>
#include <vector>

struct HelpTopicPage {
    // Below BrowserDirectory: "\\HTML\\inventory_gel.html", with an optional "#anchor".
    std::string page;
};

// The start page's start-guide link.
inline constexpr int16_t kStartGuideTopic = 2001;

// The page of a topic id; any id without a page of its own gives the help index. The start
// guide's page is the guide's getting-started page that comes with the program.
HelpTopicPage HelpTopicPageFor(int16_t topicId);

// Every topic id with a page of its own, in ascending order.
std::vector<int16_t> HelpTopicIds();

// The link of the topic's page: a file URL of the page in BrowserDirectory (the folder's blanks
// and other special characters percent-encoded), with the page's anchor as the URL fragment.
std::string HelpTopicLink(int16_t topicId);

// Opens the topic's page in the default browser and returns at once (OpenGuidePage: a missing
// page, or one that no browser could be started to show, is reported). The start guide opens as
// Help > Users Guide opens it: the user's printed guide when the reference folder holds one.
void ShowHelpTopic(int16_t topicId);
