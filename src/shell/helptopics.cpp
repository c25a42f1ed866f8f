/*
 * Maps numeric topic ids to local HTML pages, and links to them or opens them. HelpTopicPageFor
 * reads the table, TopicPathAndAnchor splits the result into a file path and an anchor, and both
 * HelpTopicLink and ShowHelpTopic work from that pair. The start guide differs: its link comes
 * from the table like the others, but showing it goes through OpenStartHereGuide.
 */
#include "shell/helptopics.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "model/userfolders.h"
#include "online/webpages.h"
#include "platform/shell/shellopen.h"
#include "platform/ui/userinterface.h"

namespace {

// The map is built on the first call and then kept. Being ordered by id, it is what gives
// HelpTopicIds its ascending list without a sort.
const std::map<int16_t, const char*>& TopicPages() {
    static const std::map<int16_t, const char*> pages = {
        {13, "\\HTML\\inventory_lighting_position.html#settings_pipe"},
        {14, "\\HTML\\inventory_lighting_position.html#settings_truss"},
        {24, "\\HTML\\inventory_lamp.html"},
        {31, "\\HTML\\inventory_lighting_position.html#settings_pre_rigged_pipe"},
        {32, "\\HTML\\inventory_gobo.html"},
        {41, "\\HTML\\inventory_lighting_position.html#settings_pre_rigged_truss"},
        {42, "\\HTML\\printing_page_setup.html"},
        {46, "\\HTML\\projectpro_drawing_settings.html"},
        {50, "\\HTML\\inventory_miscellaneous.html"},
        {66, "\\HTML\\inventory_lighting_position.html#settings_ladder"},
        {68, "\\HTML\\inventory_lighting_position.html#settings_boom"},
        {80, "\\HTML\\printing_report.html"},
        {81, "\\HTML\\projectpro_preferences.html#default_layers"},
        {87, "\\HTML\\projectpro_titleblock.html"},
        {88, "\\HTML\\projectpro_preferences.html#preference_settings"},
        {89, "\\HTML\\projectpro_preferences.html#control_settings"},
        {91, "\\HTML\\projectpro_preferences.html#group_names"},
        {94, "\\HTML\\basic_data_editor.html"},
        {96, "\\HTML\\projectpro_preferences.html#system_colors"},
        {97, "\\HTML\\projectpro_preferences.html#font_settings"},
        {123, "\\HTML\\inventory_instrument.html"},
        {125, "\\HTML\\inventory_gel.html"},
        {127, "\\HTML\\inventory_cranes_dollies.html"},
        {130, "\\HTML\\inventory_butterflies_scrims.html"},
        {131, "\\HTML\\inventory_stands.html"},
        {132, "\\HTML\\inventory_mounting_hardware.html"},
        {133, "\\HTML\\inventory_distribution_equipment.html"},
        {136, "\\HTML\\inventory_cable.html"},
        {137, "\\HTML\\printing_equipment_order.html"},
        {138, "\\HTML\\printing_report_options.html"},
        {143, "\\HTML\\modifying_attributes_lighting_position.html"},
        {1000, "\\HTML\\projectpro_preferences.html#project_info"},
        {1001, "\\HTML\\systempro_configuration.html"},
        {kStartGuideTopic, "\\HTML\\getting_started.html"},
    };
    return pages;
}

}  // namespace

HelpTopicPage HelpTopicPageFor(int16_t topicId) {
    auto it = TopicPages().find(topicId);
    // An id without an entry falls back to the index, so the page is never empty and the callers
    // need no check.
    return {it == TopicPages().end() ? "\\HTML\\basic_index.html" : it->second};
}

std::vector<int16_t> HelpTopicIds() {
    std::vector<int16_t> ids;
    for (const auto& [id, page] : TopicPages()) ids.push_back(id);
    return ids;
}

namespace {

// The topic's page as a path below the help folder, and its anchor ("#name" or nothing).
std::pair<std::string, std::string> TopicPathAndAnchor(int16_t topicId) {
    const std::string page = HelpTopicPageFor(topicId).page;
    // Without a "#" the search ends at page.end(), so the whole text is the path and the anchor is
    // empty. Topic 13 gives "/HTML/inventory_lighting_position.html" and "#settings_pipe"; topic
    // 125 gives "/HTML/inventory_gel.html" and nothing.
    const auto hash = std::find(page.begin(), page.end(), '#');
    std::string path(page.begin(), hash);
    std::replace(path.begin(), path.end(), '\\', '/');
    // The table's pages begin with a slash, so the folder is joined to them without a separator.
    return {BrowserDirectory + path, std::string(hash, page.end())};
}

}  // namespace

std::string HelpTopicLink(int16_t topicId) {
    const auto [path, anchor] = TopicPathAndAnchor(topicId);
    // The anchor is added after the path has become a URL, so its "#" still starts the fragment
    // and is not encoded as part of the file name.
    return FileUrlFromPath(path) + anchor;
}

void ShowHelpTopic(int16_t topicId) {
    if (topicId == kStartGuideTopic) {
        OpenStartHereGuide();
    } else {
        const auto [path, anchor] = TopicPathAndAnchor(topicId);
        OpenGuidePage(path, anchor);
    }
    DoEvents();
}
