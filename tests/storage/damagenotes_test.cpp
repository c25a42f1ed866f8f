// The list of damage a read shows: each note once with how often it was found, in the order
// found, and no longer than a screenful however many records were damaged.
#include "storage/damagenotes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

struct NotesCase {
    const char* name;
    std::vector<std::string> added;  // in order; a text starting with '^' is added first
    std::string listed;              // ListText("|")
};

TEST(DamageNotesTest, ListsEachNoteOnceInTheOrderFoundWithHowOftenItWasFound) {
    const std::vector<NotesCase> cases = {
        {"none", {}, ""},
        {"one", {"A was cut."}, "|- A was cut."},
        {"a note found again",
         {"A was cut.", "B was lost.", "A was cut.", "A was cut."},
         "|- A was cut. This was found 3 times.|- B was lost."},
        {"a note without a full stop",
         {"a section too large", "a section too large"},
         "|- a section too large, found 2 times"},
        {"a note put first",
         {"A was cut.", "^Lines were left out."},
         "|- Lines were left out.|- A was cut."},
        {"a note put first that was found before",
         {"A was cut.", "B was lost.", "^B was lost."},
         "|- B was lost. This was found 2 times.|- A was cut."},
    };
    for (const NotesCase& c : cases) {
        SCOPED_TRACE(c.name);
        DamageNotes notes;
        for (const std::string& text : c.added) {
            if (!text.empty() && text[0] == '^')
                notes.AddFirst(text.substr(1));
            else
                notes.Add(text);
        }
        EXPECT_EQ(notes.Empty(), c.added.empty());
        EXPECT_EQ(notes.ListText("|"), c.listed);
    }
}

TEST(DamageNotesTest, NotesBeyondTheListedOnesAreCountedOnly) {
    DamageNotes notes;
    for (int k = 1; k <= 10000; ++k) notes.Add("Polyline " + std::to_string(k) + " was cut.");
    notes.Add("Polyline 1 was cut.");  // a listed note found again is still counted with it
    const std::string text = notes.ListText("\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              static_cast<std::ptrdiff_t>(DamageNotes::kListed + 1));
    EXPECT_NE(text.find("- Polyline 1 was cut. This was found 2 times."), std::string::npos);
    EXPECT_NE(text.find("- Polyline 10 was cut.\n"), std::string::npos);
    EXPECT_EQ(text.find("Polyline 11 "), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n- 9990 more problems were found besides these.")) << text;

    // A note put first pushes the last listed one into the count.
    notes.AddFirst("Lines were left out.");
    const std::string first = notes.ListText("\n");
    EXPECT_TRUE(first.starts_with("\n- Lines were left out.\n- Polyline 1 was cut.")) << first;
    EXPECT_EQ(first.find("Polyline 10 "), std::string::npos);
    EXPECT_TRUE(first.ends_with("\n- 9991 more problems were found besides these.")) << first;

    notes.Clear();
    EXPECT_TRUE(notes.Empty());
    EXPECT_EQ(notes.ListText("\n"), "");
}

}  // namespace
