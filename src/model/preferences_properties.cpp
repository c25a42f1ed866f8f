/*
 * Keeps the production texts of the running design in one state object and describes, in a key
 * table, how each is read from and written to the design file. The global names are references
 * into that object, so a write through a name and one through ProjectPropertyValues() reach the
 * same value. Most keys come from one template that trims a text and empties it when missing; the
 * picture text has its own transfer function, because it spans a varying number of keys. The last
 * table entry belongs to another area: it moves DrawingCount of the current state.
 */
#include "model/preferences_properties.h"

#include <initializer_list>
#include <string>

#include "base/vberror.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "platform/keyedstore/keyedstore.h"

namespace area_state {
// The references below bind to members of this object for the whole run, so new values have to be
// assigned into it.
ProjectPropertiesState projectProperties;
}

std::string& VENUE = area_state::projectProperties.VENUE;
std::string& PRODUCTION = area_state::projectProperties.PRODUCTION;
std::string& DESIGNER = area_state::projectProperties.DESIGNER;
std::string& DIRECTOR = area_state::projectProperties.DIRECTOR;
std::string& DRAFTSMAN = area_state::projectProperties.DRAFTSMAN;
std::string& TBLOCKKUSERLABEL = area_state::projectProperties.TBLOCKKUSERLABEL;
std::string& PRODUCTION_DATE = area_state::projectProperties.PRODUCTION_DATE;
std::string& PRODUCTION_OVERVIEW = area_state::projectProperties.PRODUCTION_OVERVIEW;
std::string& PRODUCTION_NOTES = area_state::projectProperties.PRODUCTION_NOTES;
std::string& PRODUCTION_IMAGEFILENAME = area_state::projectProperties.PRODUCTION_IMAGEFILENAME;
float& PRODUCTION_IMAGESIZERATIO = area_state::projectProperties.PRODUCTION_IMAGESIZERATIO;
std::string& ProductionImageText = area_state::projectProperties.ProductionImageText;
std::string& PRODUCTION_CREDITS = area_state::projectProperties.PRODUCTION_CREDITS;
std::string& PRODUCTION_DESCRIPTION = area_state::projectProperties.PRODUCTION_DESCRIPTION;
std::string& PRODUCTION_PRODUCER = area_state::projectProperties.PRODUCTION_PRODUCER;
std::string& DESIGNER_SOUND = area_state::projectProperties.DESIGNER_SOUND;
std::string& DESIGNER_SET = area_state::projectProperties.DESIGNER_SET;
std::string& DESIGNER_COSTUME = area_state::projectProperties.DESIGNER_COSTUME;
std::string& CHOREOGRAPHER = area_state::projectProperties.CHOREOGRAPHER;
std::string& CLOUDPROJECTID = area_state::projectProperties.CLOUDPROJECTID;

namespace {

using R = ProjectProperties;

// A production text: trimmed on reading, empty when the file lacks it.
template <auto* G>
constexpr FieldKey<R> PropertyTextKey(std::string_view key) {
    // These are globals that outlive a single read, so without the clear a key absent from the
    // file would leave the text of whatever was loaded before.
    return Key<R>(key, GlobalText<R, G>(), StoreWhen::Always, ReadFix::Trim)
        .WhenMissing([](R&, int, const KeyPass&) { G->clear(); });
}

// Serves both directions. Written, "AB\r\nCD" becomes a count of 2 with the lines "AB" and "CD";
// read back, it is "ABCD", since the joining puts no break between lines. The text in memory can
// therefore differ from the one saved, though only in breaks and trimmed spaces.
void TransferImageText(R&, std::string_view section, const KeyPass& pass) {
    const std::string countKey = pass.KeyName("PRODUCTION_ImageLines");
    if (pass.Writing()) {
        // Without a picture neither count nor lines are written; a read that finds no count then
        // ends with an empty text.
        if (ProductionImageText.empty()) return;
        const std::vector<std::string> lines = SplitImageTextLines(ProductionImageText);
        int32_t count = static_cast<int32_t>(lines.size());
        TransferInt(pass, section, countKey, count);
        // The keys count from 1 and the vector from 0, hence the i - 1 below.
        for (int32_t i = 1; i <= count; ++i) {
            std::string line = lines[static_cast<size_t>(i - 1)];
            TransferText(pass, section, pass.KeyName("PRODUCTION_ImageLine") + std::to_string(i),
                         line);
        }
        return;
    }
    // Reading collects into locals, so a missing or refused count still reaches the assignment at
    // the end with an empty text, and no older picture stays behind.
    int32_t count = 0;
    std::string text;
    // Each line is a key of the section: a count beyond its keys is damaged, and no picture is
    // read (looking for two thousand million lines would hold the program for minutes).
    if (TransferInt(pass, section, countKey, count) &&
        RunKeyStep(
            pass,
            [&] {
                // With 300 keys in the section, a count of 300 passes, while 301 and -1 are
                // refused. The test has to come before the loop, which trusts the count.
                if (count >= 0 && count <= DataFileSectionKeyCount(section)) return;
                throw VbError(kErrFileCountRefused,
                              "The design file lists " + std::to_string(count) +
                                  " lines of the production picture, more than the file holds. "
                                  "The picture was not read.");
            },
            section, countKey)) {
        for (int32_t i = 1; i <= count; ++i) {
            std::string line;
            // A line whose key is absent adds nothing, and the lines after it are still joined.
            if (TransferText(pass, section,
                             pass.KeyName("PRODUCTION_ImageLine") + std::to_string(i), line))
                text += TrimSpaces(line);
        }
    }
    ProductionImageText = std::move(text);
}

// The order of the entries is the order of writing, so moving one changes the layout of saved
// files.
const FieldKey<R> kPropertyKeyTable[] = {
    PropertyTextKey<&area_state::projectProperties.VENUE>("VENUE"),
    Key<R>("PRODUCTION", GlobalText<R, &area_state::projectProperties.PRODUCTION>(),
           StoreWhen::Always, ReadFix::Trim)
        .AfterRead([](R&, int, const KeyPass&, KeyRead) {
            // Tests the text and not the KeyRead result, so a missing key and one holding only
            // spaces both end as "New Production".
            if (PRODUCTION.empty()) PRODUCTION = "New Production";
        }),
    PropertyTextKey<&area_state::projectProperties.DESIGNER>("DESIGNER"),
    PropertyTextKey<&area_state::projectProperties.DIRECTOR>("DIRECTOR"),
    PropertyTextKey<&area_state::projectProperties.DRAFTSMAN>("DRAFTSMAN"),
    PropertyTextKey<&area_state::projectProperties.TBLOCKKUSERLABEL>("TBLOCKKUSERLABEL"),
    PropertyTextKey<&area_state::projectProperties.PRODUCTION_DATE>("PRODUCTION_DATE"),
    PropertyTextKey<&area_state::projectProperties.PRODUCTION_OVERVIEW>("PRODUCTION_OVERVIEW"),
    PropertyTextKey<&area_state::projectProperties.PRODUCTION_NOTES>("PRODUCTION_NOTES"),
    PropertyTextKey<&area_state::projectProperties.PRODUCTION_IMAGEFILENAME>(
        "PRODUCTION_IMAGEFILENAME"),
    Key<R>("PRODUCTION_IMAGESIZERATIO",
           GlobalSingle<R, &area_state::projectProperties.PRODUCTION_IMAGESIZERATIO>())
        .WhenMissing([](R&, int, const KeyPass&) { PRODUCTION_IMAGESIZERATIO = 1.0f; }),
    Custom<R>(&TransferImageText),
    PropertyTextKey<&area_state::projectProperties.PRODUCTION_CREDITS>("PRODUCTION_CREDITS"),
    PropertyTextKey<&area_state::projectProperties.PRODUCTION_DESCRIPTION>(
        "PRODUCTION_DESCRIPTION"),
    PropertyTextKey<&area_state::projectProperties.PRODUCTION_PRODUCER>("PRODUCTION_PRODUCER"),
    PropertyTextKey<&area_state::projectProperties.DESIGNER_SOUND>("DESIGNER_SOUND"),
    PropertyTextKey<&area_state::projectProperties.DESIGNER_SET>("DESIGNER_SET"),
    PropertyTextKey<&area_state::projectProperties.DESIGNER_COSTUME>("DESIGNER_COSTUME"),
    PropertyTextKey<&area_state::projectProperties.CHOREOGRAPHER>("CHOREOGRAPHER"),
    PropertyTextKey<&area_state::projectProperties.CLOUDPROJECTID>("CLOUDPROJECTID"),
    // The drawings in use: 20 when a file does not say; files before version 9
    // had 10.
    Key<R>("DRAWINGNUMBEROF", GlobalText<R, &area_state::current.DrawingCount>(), StoreWhen::Always,
           ReadFix::Trim)
        .ReadIf([](double v) { return v >= 9.0; })
        .WhenMissing(
            [](R&, int, const KeyPass& pass) { DrawingCount = pass.version < 9.0 ? "10" : "20"; }),
};

}  // namespace

const std::span<const FieldKey<ProjectProperties>> kProjectPropertyKeys(kPropertyKeyTable);

// Cuts at carriage returns only; a line feed that does not follow one never starts a new line.
std::vector<std::string> SplitImageTextLines(std::string_view text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    for (;;) {
        const size_t cr = text.find('\r', start);
        if (cr == std::string_view::npos) {
            // The rest after the last break is added even when empty: "AB\r" gives "AB" and "",
            // while a text without any break gives one line.
            lines.push_back(TrimSpaces(text.substr(start)));
            break;
        }
        lines.push_back(TrimSpaces(text.substr(start, cr - start)));
        start = cr + 1;
        // In "AB\r\nCD" the return is at 2, start becomes 3, and the line feed there moves it to
        // 4, where "CD" begins. The size test comes first because a return may be the last
        // character.
        if (start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

void ResetProjectProperties() {
    // Assigns into the existing object, which keeps every global reference valid.
    ProjectPropertyValues() = ProjectPropertiesState{};
}
