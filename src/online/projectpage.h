#pragma once
// The "Current Project" page: an HTML page built from the open design, with the production
// texts, two command links ("local_createproject", "local_projectproperties") and an Inventory
// box listing the fixture types, colours and gobos that the design's live instruments use. Every
// text taken from the design is escaped, so it shows as plain text. The page refers to the style
// sheet "_style.css" of the program's pages folder (BrowserDirectory). Building it changes
// nothing in the design.
#include <string>
#include <string_view>

// The whole page.
std::string getCurrentProjectHTML();
// The inventory lists (empty when no entry qualifies).
std::string getCurrentFixturesHTML();
std::string getCurrentGelsHTML();
std::string getCurrentGobosHTML();

// The command words of the page's two links.
inline constexpr const char* kCreateProjectCommand = "local_createproject";
inline constexpr const char* kProjectPropertiesCommand = "local_projectproperties";

// &, <, > and the double quote as character entities.
std::string HtmlEscaped(std::string_view text);
