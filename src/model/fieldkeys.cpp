/*
 * Moves single values between record fields and the shared keyed store, and builds the key names
 * they are stored under. The Transfer functions take their direction from the pass and look up the
 * shared store on every call. The range checks raise an overflow error before any narrowing cast,
 * which lets a key step fail with its field unchanged. The Append functions add to the caller's
 * string without clearing it, and the name-returning forms wrap them.
 */
#include "model/fieldkeys.h"

#include <charconv>
#include <cmath>
#include <limits>

// Values go straight between the field and the shared store: names are passed as views and
// never copied into the shared record.

bool TransferText(const KeyPass& pass, std::string_view section, std::string_view key,
                  std::string& value) {
    keyedstore::Store& store = SharedDataFile();
    if (pass.Writing()) return store.PutText(section, key, value);
    return store.GetText(section, key, value);
}

bool TransferInt(const KeyPass& pass, std::string_view section, std::string_view key,
                 int32_t& value) {
    keyedstore::Store& store = SharedDataFile();
    if (pass.Writing()) return store.PutInt(section, key, value);
    // Reading into a local leaves the caller's value as it was when the key is not found.
    int32_t read = 0;
    if (!store.GetInt(section, key, read)) return false;
    value = read;
    return true;
}

bool TransferSingle(const KeyPass& pass, std::string_view section, std::string_view key,
                    float& value) {
    keyedstore::Store& store = SharedDataFile();
    if (pass.Writing()) return store.PutSingle(section, key, value);
    float read = 0.0f;
    if (!store.GetSingle(section, key, read)) return false;
    value = read;
    return true;
}

int16_t ToInt16Checked(int32_t v) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw VbError::Overflow();
    return static_cast<int16_t>(v);
}

std::string SlotKeyName(std::string_view stem, int slot, std::string_view suffix) {
    std::string k;
    AppendSlotKeyName(k, stem, slot, suffix);
    return k;
}

void AppendSlotKeyName(std::string& out, std::string_view stem, int slot, std::string_view suffix) {
    // Twelve characters hold the longest 32-bit number, -2147483648, which takes eleven.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, slot).ptr;
    out.append(stem);
    out.append(digits, static_cast<size_t>(end - digits));
    out.append(suffix);
}

// Empty text counts as blank. Tabs count here but TrimSpaces keeps them, so a lone tab is blank
// yet does not trim to empty.
bool IsBlankText(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t') return false;
    return true;
}

std::string TrimSpaces(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return std::string(s.substr(b, e - b));
}

int32_t RoundSingleToInt32(float v) {
    const double r = std::nearbyint(static_cast<double>(v));  // round half to even
    // Compared as doubles because a float cannot hold 2147483647 exactly. The negated test also
    // catches NaN, which fails both comparisons.
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        throw VbError::Overflow();
    return static_cast<int32_t>(r);
}

std::string KeyPass::KeyName(std::string_view pattern, double numberedFrom) const {
    std::string k;
    AppendKeyName(k, pattern, numberedFrom);
    return k;
}

void KeyPass::AppendKeyName(std::string& out, std::string_view pattern, double numberedFrom) const {
    out.append(prefix);
    // Writing always puts the number in, whatever the version.
    const bool bare = Reading() && version < numberedFrom;
    while (!pattern.empty()) {
        const size_t mark = pattern.find('#');
        out.append(pattern.substr(0, mark));
        if (mark == std::string_view::npos) break;
        if (!bare) {
            char digits[12];
            const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
            out.append(digits, static_cast<size_t>(end - digits));
        }
        // Continues after the mark: "A#B" with number 3 adds "A", "3", then "B".
        pattern.remove_prefix(mark + 1);
    }
}
