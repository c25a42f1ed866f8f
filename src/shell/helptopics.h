#pragma once
// Help topics: numeric topic ids turned into the program's local help pages.
#include <cstdint>
#include <string>

struct HelpTopicPage {
    bool inProgramFolder =
        false;         // the page lies among the shipped files, else in BrowserDirectory
    std::string page;  // "\HTML\inventory_gel.html", with an optional "#anchor"
};

// The page of a topic id; any id without a page of its own gives the help index.
HelpTopicPage HelpTopicPageFor(int16_t topicId);

// The link that opens the topic: a file URL of the page in its folder (the
// folder's blanks and other special characters percent-encoded), with the
// page's anchor as the URL fragment.
std::string HelpTopicLink(int16_t topicId);

// Opens the topic's page in the default browser and returns at once. A failed
// start is not reported (a missing page is the browser's to report).
void ShowHelpTopic(int16_t topicId);
