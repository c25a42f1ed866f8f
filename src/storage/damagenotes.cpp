/*
 * Equal texts share one entry with a count, so notes_ holds distinct notes in listing order, while
 * others_ adds up findings, repeats included, that have no entry.
 */
#include "storage/damagenotes.h"

#include <algorithm>
#include <utility>

void DamageNotes::Add(std::string note) {
    const auto same =
        std::find_if(notes_.begin(), notes_.end(), [&](const Note& n) { return n.text == note; });
    if (same != notes_.end())
        ++same->times;
    else if (notes_.size() < kListed)
        notes_.push_back({std::move(note), 1});
    else
        ++others_;
}

void DamageNotes::AddFirst(std::string note) {
    const auto same =
        std::find_if(notes_.begin(), notes_.end(), [&](const Note& n) { return n.text == note; });
    if (same != notes_.end()) {
        ++same->times;
        // Brings the found note to the head and keeps the order of the rest: A B C becomes C A B.
        std::rotate(notes_.begin(), same, same + 1);
        return;
    }
    notes_.insert(notes_.begin(), {std::move(note), 1});
    if (notes_.size() > kListed) {
        // The note pushed off the end takes its whole count along: found 3 times, it adds 3 to
        // others_.
        others_ += notes_.back().times;
        notes_.pop_back();
    }
}

void DamageNotes::Clear() {
    notes_.clear();
    others_ = 0;
}

std::string DamageNotes::ListText(std::string_view lineBreak) const {
    std::string text;
    for (const Note& note : notes_) {
        text.append(lineBreak).append("- ").append(note.text);
        if (note.times > 1) {
            const std::string times = std::to_string(note.times) + " times";
            // After a full stop the count needs its own sentence; otherwise it follows a comma, as
            // in "bad point, found 3 times".
            if (!note.text.empty() && note.text.back() == '.')
                text += " This was found " + times + ".";
            else
                text += ", found " + times;
        }
    }
    if (others_ > 0)
        text.append(lineBreak)
            .append("- ")
            .append(std::to_string(others_))
            .append(others_ == 1 ? " more problem was" : " more problems were")
            .append(" found besides these.");
    return text;
}
