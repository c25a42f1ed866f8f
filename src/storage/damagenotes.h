#pragma once
// The damage notes of one read, for the one message that lists them when the read ends. A note
// found again is listed once, with the number of times it was found, and the list holds a few
// notes only: a file whose every record is damaged the same way (thousands of polylines that
// claim more points than the file holds) gives a message that fits on the screen, and the notes
// take no more memory however many records the file holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DamageNotes {
  public:
    // The most notes listed; the notes found beyond them are counted only.
    static constexpr size_t kListed = 10;

    void Add(std::string note);
    // Adds a note at the head of the list.
    void AddFirst(std::string note);
    bool Empty() const { return notes_.empty(); }
    void Clear();
    // The lines of the message that list the notes, each after `lineBreak` and "- ".
    std::string ListText(std::string_view lineBreak) const;

    bool operator==(const DamageNotes&) const = default;

  private:
    struct Note {
        std::string text;
        int64_t times = 1;
        bool operator==(const Note&) const = default;
    };
    std::vector<Note> notes_;
    int64_t others_ = 0;  // notes found beyond the listed ones
};
