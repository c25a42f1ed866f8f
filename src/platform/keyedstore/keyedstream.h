#pragma once
// The text of a keyed-store file being written, made line by line in the
// order of the file while the writes come in that order: each section's keys
// in one run, sections one after another, no key written twice. This is how
// the program writes its files, and it costs one pass over the records with
// no table of them.
//
// A key written again with the very line it has (the same value of the same
// type) changes nothing, also in a section written before. Any other write
// that breaks the order (a key written again with another value, a new key in
// a section taken up again after another, a line too long for the table's
// offsets) is refused without writing anything; the store then moves what was
// written into its table (Take), which collects the rest and writes the same
// bytes at close.
//
// The bytes are the file's: the header line, "[Section]" lines with a blank
// line between sections, "Key=<t|i|s>:<value>" lines, and at the end the check
// line over everything before it, which is carried on line by line as the
// lines are made.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keyedstore/keyedmemory.h"

namespace keyedstore::detail {

class LineStream {
  public:
    // What became of a write.
    enum class Put : uint8_t { Written, Refused };

    // Begins a file: its header line. Throws std::bad_alloc.
    void Start();
    // Frees the text and forgets the file.
    void Clear();

    // One record in the section of the given id (ids number the sections in
    // the order of their first write; name is that section's name). Throw
    // std::bad_alloc.
    Put Text(uint32_t section, std::string_view name, std::string_view key, std::string_view value);
    Put Int(uint32_t section, std::string_view name, std::string_view key, int32_t value);
    Put Single(uint32_t section, std::string_view name, std::string_view key, float value);

    // Records written (no key is written twice).
    size_t Records() const { return records_; }
    // Appends the check line and gives the whole file. Throws std::bad_alloc.
    std::string_view Finish();
    // Gives the text written so far: n bytes, with room for one more after
    // them; the stream is cleared.
    Block Take(size_t& n);

  private:
    // Writes the start of a record's line after the text: its section's line when the section
    // is new, then the escaped key and '='; valueBound is the most the value and the line break
    // take. nullptr when the record cannot be written (End tells the rest).
    char* Begin(uint32_t section, std::string_view name, std::string_view key, size_t valueBound);
    // Ends the line at p: adds it to the text, or drops it when the key has that very line
    // already; refuses a line that would break the order.
    Put End(char* p);
    // The line of the key of the line at `line` (keyLen bytes, then '=') in the section's
    // text before, or nullptr.
    const char* Earlier(uint32_t section, const char* line, size_t keyLen) const;
    // Room for n more bytes after the text.
    void Room(size_t n);
    // Forgets the keys of the section before.
    void NewSection();
    void GrowKeys();

    Block text_;
    size_t used_ = 0;
    uint64_t check_ = 0;
    bool started_ = false;
    uint32_t current_ = UINT32_MAX;  // the section being written
    uint32_t begun_ = 0;             // sections begun
    size_t records_ = 0;
    // The line Begin started: where it and its key start, the key's length, its section, and
    // whether it begins that section.
    size_t lineStart_ = 0;
    size_t keyStart_ = 0;
    size_t keyLen_ = 0;  // of the escaped key
    uint32_t lineSection_ = 0;
    bool freshSection_ = false;
    // Where each section's key lines lie in the text, [first, end), by section id.
    std::vector<std::pair<uint32_t, uint32_t>> spans_;
    // The keys of the section being written: (hash << 32) | (key start + 1), 0 empty; a slot
    // of a key before sectionKeys_ (a section before) is empty too. A power of two long.
    std::vector<uint64_t> keys_;
    size_t keyCount_ = 0;
    size_t sectionKeys_ = 0;  // where the first key of the section being written starts
    bool Held(uint64_t slot) const {
        return slot != 0 && static_cast<uint32_t>(slot) - 1 >= sectionKeys_;
    }
};

}  // namespace keyedstore::detail
