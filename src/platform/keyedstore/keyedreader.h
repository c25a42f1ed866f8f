#pragma once
// The keys of one record read from the store's open file by code that reads many records (the
// design file's sections): the look-up of a key that follows the one found before in the file,
// and the value's conversion, run inline in the caller. Answers as the store's Get* for the same
// section and key (GetData's conversions included), also after the store opened another file.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/keyedstore/keyedformat.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/keyedstore/keyedtable.h"

namespace keyedstore {

namespace detail {

// The conversions of GetData that need more than a copy (see keyedstore.h).
bool SingleToInt(float f, int32_t& out);
bool TextToInt(std::string_view text, int32_t& out);
bool TextToSingle(std::string_view text, float& out);

[[gnu::always_inline]] inline bool EntryText(const char* base, const Entry* e, std::string& out) {
    if (!e) return false;
    char buf[kSingleBound];
    switch (e->type) {
        case kValueText:
            out.assign(base + e->textOff, e->textLen);
            return true;
        case kValueInteger:
            out.assign(buf, AppendInt(buf, e->intValue));
            return true;
        case kValueSingle:
            out.assign(buf, AppendSingle(buf, e->singleValue));
            return true;
    }
    return false;
}

// The same as a view: of the entry's bytes, or of its number written in buf.
[[gnu::always_inline]] inline bool EntryTextView(const char* base, const Entry* e,
                                                 char (&buf)[kSingleBound], std::string_view& out) {
    if (!e) return false;
    switch (e->type) {
        case kValueText:
            out = std::string_view(base + e->textOff, e->textLen);
            return true;
        case kValueInteger:
            out = std::string_view(buf, static_cast<size_t>(AppendInt(buf, e->intValue) - buf));
            return true;
        case kValueSingle:
            out =
                std::string_view(buf, static_cast<size_t>(AppendSingle(buf, e->singleValue) - buf));
            return true;
    }
    return false;
}

[[gnu::always_inline]] inline bool EntryInt(const char* base, const Entry* e, int32_t& out) {
    if (!e) return false;
    switch (e->type) {
        case kValueInteger:
            out = e->intValue;
            return true;
        case kValueSingle:
        case kValueText: {
            // Converted into a value of its own: the caller's stays in a register.
            int32_t converted = 0;
            if (e->type == kValueSingle ? !SingleToInt(e->singleValue, converted)
                                        : !TextToInt({base + e->textOff, e->textLen}, converted))
                return false;
            out = converted;
            return true;
        }
    }
    return false;
}

[[gnu::always_inline]] inline bool EntrySingle(const char* base, const Entry* e, float& out) {
    if (!e) return false;
    switch (e->type) {
        case kValueSingle:
            out = e->singleValue;
            return true;
        case kValueInteger:
            out = static_cast<float>(e->intValue);
            return true;
        case kValueText: {
            float converted = 0.0f;
            if (!TextToSingle({base + e->textOff, e->textLen}, converted)) return false;
            out = converted;
            return true;
        }
    }
    return false;
}

// What the readers of a section's keys share: the section found (in a table of type T, const for
// a reader that changes nothing), where its keys lie, and the values of its entries.
template <class T>
class SectionKeys {
  public:
    // The value of an entry (nullptr when missing), as the store's Get* gives it.
    [[gnu::always_inline]] bool TextOf(const Entry* e, std::string& out) const {
        return EntryText(base_, e, out);
    }
    // The value as a view, valid while the store keeps the file and buf stays.
    [[gnu::always_inline]] bool TextViewOf(const Entry* e, char (&buf)[kSingleBound],
                                           std::string_view& out) const {
        return EntryTextView(base_, e, buf, out);
    }
    [[gnu::always_inline]] bool IntOf(const Entry* e, int32_t& out) const {
        return EntryInt(base_, e, out);
    }
    [[gnu::always_inline]] bool SingleOf(const Entry* e, float& out) const {
        return EntrySingle(base_, e, out);
    }

    // The section's keys by their place (below the count KeysInOrder gives).
    [[gnu::always_inline]] const Entry* At(uint32_t place) const {
        return &table_->Entries()[size_t{first_} + place];
    }
    // Sections of one shape in one file hold the same keys in the same order; 0 tells nothing.
    uint32_t Shape() const { return table_->SectionAt(section_).shape; }
    // The place of the key the last look-up found.
    [[gnu::always_inline]] uint32_t PlaceFound() const {
        return static_cast<uint32_t>(cursor_ - 1 - first_);
    }
    // The next key is looked for first at that place (below KeysInOrder()).
    void ExpectAt(uint32_t place) { cursor_ = size_t{first_} + place; }
    // The name of the section read.
    std::string_view SectionName() const { return name_; }

  protected:
    SectionKeys(std::string_view name, T* table) : name_(name), table_(table) {}
    // The count KeysInOrder gives for the section found.
    int32_t KeysTogether() const {
        if (section_ == Table::kNoSection) return -1;
        const Section& s = table_->SectionAt(section_);
        if (s.apart || s.count > static_cast<uint32_t>(INT32_MAX)) return -1;
        return static_cast<int32_t>(s.count);
    }

    std::string_view name_;
    T* table_;
    const char* base_ = nullptr;  // the bytes the entries point into
    uint32_t section_ = Table::kNoSection;
    uint32_t first_ = 0;  // the section's first entry
    size_t cursor_ = 0;
};

}  // namespace detail

// The keys of one section, asked for one after another: the section is found once, and a key
// that follows the one found before in the file is found with one comparison. The section name
// must outlive the reader.
class RecordReader : public detail::SectionKeys<detail::Table> {
  public:
    RecordReader(Store& store, std::string_view section);

    [[gnu::always_inline]] bool GetText(std::string_view key, std::string& out) {
        const detail::Entry* e = Find(key);
        return detail::EntryText(base_, e, out);
    }
    [[gnu::always_inline]] bool GetInt(std::string_view key, int32_t& out) {
        const detail::Entry* e = Find(key);
        return detail::EntryInt(base_, e, out);
    }
    [[gnu::always_inline]] bool GetSingle(std::string_view key, float& out) {
        const detail::Entry* e = Find(key);
        return detail::EntrySingle(base_, e, out);
    }

    // The same in two steps: the key's entry (nullptr when missing), then its value (TextOf,
    // TextViewOf, IntOf, SingleOf).
    [[gnu::always_inline]] const detail::Entry* Lookup(std::string_view key) { return Find(key); }

    // The section's keys by their place, for a reader of many records alike: when they lie
    // together in the file read, each once and in the file's order, how many they are, else -1
    // (no such section, a file being written, a section taken up again further on). While the
    // store keeps that file (Current()), At takes a place below that count, and
    // PlaceFound() is the place of the key the last look-up found.
    int32_t KeysInOrder() const { return Current() ? KeysTogether() : -1; }
    [[gnu::always_inline]] bool Current() const { return *generation_ == seen_ && !writing_; }
    // The store's count of files let go when the section was found: shapes of one count
    // belong to one file.
    uint64_t FileCount() const { return seen_; }

  private:
    [[gnu::always_inline]] const detail::Entry* Find(std::string_view key) {
        if (*generation_ != seen_ || writing_) return FindAfterChange(key);
        if (section_ == detail::Table::kNoSection) return nullptr;
        return table_->FindIn(base_, section_, key, cursor_);
    }
    // Finds the section again when the store let its file go since, and looks a key up in a
    // file being written (whose bytes move as it grows).
    const detail::Entry* FindAfterChange(std::string_view key);
    void Refresh();

    Store::Impl* d_;
    const uint64_t* generation_;  // the store's count of files let go
    uint64_t seen_ = 0;           // its value when the section was found
    bool writing_ = false;        // the store has a file open for writing
};

// Thrown by a ConcurrentRecordReader asked for a key it cannot look up without changing the table
// (a key of a section taken up again further on in the file).
struct UnansweredLookUp {};

// A read of the records of the store's file by a thread other than the window's, while the store
// keeps that file as read: the window thread goes on reading other records of the same file
// meanwhile. Made on the window thread; valid when the store had a file open to read then (and no
// other such read). Before the store changes or lets go of that file (another file opened, the
// file kept for the next read taken again, closed, written, the store ended), it calls
// stop(context) on the window thread, which must return only once no thread reads through this
// any more; Valid() is then false. The owner ends its thread before it destroys this.
class ConcurrentRead {
  public:
    ConcurrentRead(Store& store, void (*stop)(void* context), void* context);
    ~ConcurrentRead();
    ConcurrentRead(const ConcurrentRead&) = delete;
    ConcurrentRead& operator=(const ConcurrentRead&) = delete;

    // On the window thread.
    bool Valid() const { return registered_; }
    // The number of processors the program may run on (its affinity, so that taskset and the
    // limits of a container count): whether a read on another thread can run beside the window
    // thread's.
    static size_t Processors();

  private:
    friend class ConcurrentRecordReader;
    friend class Store;
    void Stopped();

    Store::Impl* d_;
    const detail::Table* table_ = nullptr;
    const char* base_ = nullptr;
    uint64_t generation_ = 0;
    void (*stop_)(void*);
    void* context_;
    bool registered_ = false;
};

// The keys of one section of the file of a ConcurrentRead, asked for on its thread as a
// RecordReader asks for them, with the same answers, changing nothing that the window thread's
// look-ups use: a look-up it cannot so answer throws UnansweredLookUp. The section name must
// outlive the reader.
class ConcurrentRecordReader : public detail::SectionKeys<const detail::Table> {
  public:
    static constexpr uint32_t kNoHint = detail::Table::kNoSection;
    // `near` is the reader's own hint, kNoHint at first: the section found before, so that the
    // section after it in the file is found without a look-up.
    ConcurrentRecordReader(const ConcurrentRead& read, std::string_view section, uint32_t& near)
        : SectionKeys(section, read.table_), generation_(read.generation_) {
        base_ = read.base_;
        section_ = table_->FindSectionAlone(section, near);
        near = section_;
        if (section_ == detail::Table::kNoSection) return;
        first_ = table_->SectionAt(section_).first;
        cursor_ = first_;
    }

    [[gnu::always_inline]] const detail::Entry* Lookup(std::string_view key) {
        if (section_ == detail::Table::kNoSection) return nullptr;
        bool unanswered = false;
        const detail::Entry* e = table_->FindInAlone(base_, section_, key, cursor_, unanswered);
        if (unanswered) throw UnansweredLookUp{};
        return e;
    }

    // As RecordReader's: the store keeps the file while the read is valid.
    int32_t KeysInOrder() const { return KeysTogether(); }
    bool Current() const { return true; }
    uint64_t FileCount() const { return generation_; }

  private:
    uint64_t generation_;
};

}  // namespace keyedstore
