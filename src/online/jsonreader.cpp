#include "online/jsonreader.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/vberror.h"
#include "online/stringbuilder.h"

namespace area_state {
JsonReaderState jsonReader;
}

namespace {

std::string& Errors() {
    return JsonReading().errors;
}

constexpr const char* kNewLine = "\r\n";

// The character at a one-based position, 0 at the end (or before the start).
char16_t At(const std::u16string& text, int64_t position) {
    if (position < 1 || position > static_cast<int64_t>(text.size())) return 0;
    return text[static_cast<size_t>(position - 1)];
}
bool AtEnd(const std::u16string& text, int64_t position) {
    return position < 1 || position > static_cast<int64_t>(text.size());
}
// Up to n characters from the position, as UTF-8.
std::string Piece(const std::u16string& text, int64_t position, int64_t n) {
    if (AtEnd(text, position)) return {};
    const size_t from = static_cast<size_t>(position - 1);
    return Utf16ToUtf8(std::u16string_view(text).substr(from, static_cast<size_t>(n)));
}
// The piece of the text a message shows from a position: enough to find the place, and never
// the rest of a long text (a message for each of many faults would grow without end).
std::string Excerpt(const std::u16string& text, int64_t position) {
    return Piece(text, position, 20);
}
std::string LastTwenty(const std::u16string& text) {
    const int64_t start = std::max<int64_t>(1, static_cast<int64_t>(text.size()) - 19);
    return Piece(text, start, 20);
}
void Note(const std::string& message) {
    Errors() += message + kNewLine;
}

// The 16-bit character written as four hex digits from the position; -1 when there are not four.
int32_t HexUnit(const std::u16string& text, int64_t position) {
    int32_t code = 0;
    for (int64_t k = 0; k < 4; ++k) {
        const char16_t h = At(text, position + k);
        const int d = (h >= u'0' && h <= u'9')   ? h - u'0'
                      : (h >= u'a' && h <= u'f') ? h - u'a' + 10
                      : (h >= u'A' && h <= u'F') ? h - u'A' + 10
                                                 : -1;
        if (d < 0) return -1;
        code = code * 16 + d;
    }
    return code;
}

// The position (in 16-bit characters) of the first bytes that are no UTF-8 character; 0 when
// every byte belongs to one.
int64_t FirstNonUtf8(std::string_view json) {
    int64_t position = 1;
    for (size_t at = 0; at < json.size();) {
        const size_t start = at;
        const char32_t c = vb::DecodeUtf8(json, at);
        if (c == vb::kReplacementChar && json.substr(start, 3) != "\xEF\xBF\xBD") return position;
        position += c >= 0x10000 ? 2 : 1;
    }
    return 0;
}

// Keeps the nesting of objects and arrays bounded.
struct Nested {
    Nested() { ++JsonReading().depth; }
    ~Nested() { --JsonReading().depth; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
    bool TooDeep() const { return JsonReading().depth > kMostJsonNesting; }
};

constexpr __int128 kMostMantissa = (static_cast<__int128>(1) << 96) - 1;

// A plain decimal text ("-12.5", "3e2", "1.25E-3") as a decimal number; false when it is none.
bool ParseDecimal(std::string_view s, JsonDecimal& out) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::string digits;
    int fraction = 0;
    bool point = false, any = false;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.') {
            if (point) return false;
            point = true;
        } else if (s[i] >= '0' && s[i] <= '9') {
            digits += s[i];
            any = true;
            if (point) ++fraction;
        } else {
            return false;
        }
    }
    if (!any) return false;
    int exponent = 0;
    if (i < s.size()) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        if (i >= s.size()) return false;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            exponent = std::min(exponent * 10 + (s[i] - '0'), 10000);
        }
        if (expNegative) exponent = -exponent;
    }
    int scale = fraction - exponent;
    // Leading zeros hold no value: zero is zero whatever its exponent, and only the digits from
    // the first that is not 0 count towards the most a number holds.
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty()) {
        out = JsonDecimal{0, std::clamp(scale, 0, 28)};
        return true;
    }
    // A positive exponent beyond the digits adds zeros; more than 28 decimals are rounded.
    while (scale < 0) {
        digits += '0';
        ++scale;
        if (digits.size() > 40) throw VbError::Overflow();
    }
    bool roundUp = false;
    while (scale > 28 && !digits.empty()) {
        roundUp = digits.back() >= '5';
        digits.pop_back();
        --scale;
    }
    // Digits that all lie more than one place below the 28th decimal round to zero.
    if (scale > 28) roundUp = false;
    __int128 m = 0;
    for (char d : digits) {
        m = m * 10 + (d - '0');
        if (m > kMostMantissa) throw VbError::Overflow();
    }
    if (roundUp && ++m > kMostMantissa) throw VbError::Overflow();
    out.mantissa = negative ? -m : m;
    out.scale = std::clamp(scale, 0, 28);
    return true;
}

}  // namespace

std::string JsonDecimal::Text() const {
    __int128 m = mantissa < 0 ? -mantissa : mantissa;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m > 0);
    if (scale > 0) {
        while (static_cast<int>(digits.size()) <= scale) digits.insert(digits.begin(), '0');
        digits.insert(digits.end() - scale, '.');
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return (mantissa < 0 ? "-" : "") + digits;
}

JsonValue JsonValue::FromText(std::string text) {
    JsonValue v(Kind::Text);
    v.text_ = std::move(text);
    return v;
}
JsonValue JsonValue::FromNumber(JsonDecimal number) {
    JsonValue v(Kind::Number);
    v.number_ = number;
    return v;
}
JsonValue JsonValue::FromBoolean(bool value) {
    JsonValue v(Kind::Boolean);
    v.boolean_ = value;
    return v;
}
JsonValue JsonValue::FromMap(std::shared_ptr<JsonMap> map) {
    JsonValue v(Kind::Map);
    v.map_ = std::move(map);
    return v;
}
JsonValue JsonValue::FromList(std::shared_ptr<JsonList> list) {
    JsonValue v(Kind::List);
    v.list_ = std::move(list);
    return v;
}

void JsonMap::Add(const std::string& name, JsonValue value) {
    if (!places_.emplace(name, members_.size()).second)
        throw VbError(457, "This key is already associated with an element of this collection");
    members_.emplace_back(name, std::move(value));
}

const JsonValue* JsonMap::Find(std::string_view name) const {
    const auto place = places_.find(name);
    return place == places_.end() ? nullptr : &members_[place->second].second;
}

const std::string& JsonErrorText() {
    return Errors();
}

void SkipJsonBlanks(const std::u16string& text, int64_t& position) {
    bool inBlock = false, inComment = false, mark = false;
    for (; !AtEnd(text, position); ++position) {
        const char16_t c = At(text, position);
        if (c == u'\r' || c == u'\n') {
            if (!inBlock) inComment = mark = false;
        } else if (c == u'\t' || c == u' ' || c == u'(' || c == u')') {
        } else if (c == u'/') {
            if (inBlock) {
                if (mark) inBlock = inComment = mark = false;
            } else if (mark) {
                mark = false;
                inComment = true;
            } else {
                mark = true;
                inComment = false;
            }
        } else if (c == u'*') {
            if (mark) {
                mark = false;
                inBlock = inComment = true;
            } else {
                mark = true;
            }
        } else if (!inComment) {
            return;
        }
    }
}

JsonValue ReadJson(std::string_view json) {
    Errors().clear();
    JsonReading().depth = 0;
    const std::u16string text = Utf8ToUtf16(json);
    // Bytes that are no UTF-8 character read as replacement characters: the first is named.
    if (const int64_t bad = FirstNonUtf8(json); bad > 0)
        Note("Invalid UTF-8 at position " + std::to_string(bad) + " : " + Excerpt(text, bad));
    int64_t position = 1;
    SkipJsonBlanks(text, position);
    const char16_t c = At(text, position);
    if (c == u'{') return ReadJsonObject(text, position);
    if (c == u'[') return ReadJsonArray(text, position);
    Errors() = "Invalid JSON";
    return {};
}

namespace {

// The frame objects and arrays share: the opening character, then entries up to the closing one
// (commas optional; a comma is never followed by a closing check). A text that ends before the
// closing character, right after a comma too, is noted as missing it. readEntry reads one entry
// from the position and returns false when the container ends there.
template <class ReadEntry>
void ReadContainer(const std::u16string& text, int64_t& position, char16_t open, char16_t close,
                   const std::string& invalid, ReadEntry readEntry) {
    const Nested nested;
    SkipJsonBlanks(text, position);
    if (At(text, position) != open) {
        Note(invalid + std::to_string(position) + " : " + Excerpt(text, position));
        return;
    }
    if (nested.TooDeep()) {
        Note("Nesting too deep at position " + std::to_string(position));
        position = static_cast<int64_t>(text.size()) + 1;
        return;
    }
    ++position;
    const std::string missing = std::string("Missing '") + static_cast<char>(close) + "': ";
    while (true) {
        SkipJsonBlanks(text, position);
        const char16_t c = At(text, position);
        if (c == close) {
            ++position;
            return;
        }
        if (c == u',') {
            ++position;
            SkipJsonBlanks(text, position);
        }
        if (AtEnd(text, position)) {
            Note(missing + LastTwenty(text));
            return;
        }
        if (!readEntry(missing)) return;
    }
}

}  // namespace

JsonValue ReadJsonObject(const std::u16string& text, int64_t& position) {
    auto map = std::make_shared<JsonMap>();
    ReadContainer(text, position, u'{', u'}', "Invalid Object at position ",
                  [&](const std::string& missing) {
                      const int64_t start = position;
                      std::string name;
                      try {
                          name = ReadJsonKey(text, position);
                          JsonValue value = ReadJsonValue(text, position);
                          map->Add(name, std::move(value));
                      } catch (const VbError& e) {
                          Note(e.Description() + ": " + name);
                          return false;
                      }
                      // A member that read nothing cannot be read again: the object ends there.
                      if (position == start) Note(missing + LastTwenty(text));
                      return position != start;
                  });
    return JsonValue::FromMap(map);
}

JsonValue ReadJsonArray(const std::u16string& text, int64_t& position) {
    auto list = std::make_shared<JsonList>();
    ReadContainer(text, position, u'[', u']', "Invalid Array at position ",
                  [&](const std::string&) {
                      const int64_t start = position;
                      try {
                          list->push_back(ReadJsonValue(text, position));
                      } catch (const VbError& e) {
                          Note(e.Description() + ": " + Excerpt(text, position));
                          return false;
                      }
                      // An element that read nothing (a "t", "f" or "n" that starts no value)
                      // ends the array rather than being read again without end; its message
                      // has been noted.
                      return position != start;
                  });
    return JsonValue::FromList(list);
}

JsonValue ReadJsonValue(const std::u16string& text, int64_t& position) {
    SkipJsonBlanks(text, position);
    switch (At(text, position)) {
        case u'{':
            return ReadJsonObject(text, position);
        case u'[':
            return ReadJsonArray(text, position);
        case u'"':
        case u'\'':
            return JsonValue::FromText(ReadJsonString(text, position));
        case u't':
        case u'f':
            return ReadJsonBoolean(text, position);
        case u'n':
            return ReadJsonNull(text, position);
        default:
            return ReadJsonNumber(text, position);
    }
}

std::string ReadJsonString(const std::u16string& text, int64_t& position) {
    SkipJsonBlanks(text, position);
    const char16_t quote = At(text, position);
    ++position;
    cStringBuilder gathered;
    while (!AtEnd(text, position)) {
        char16_t c = At(text, position);
        if (c == quote) {
            ++position;
            break;
        }
        if (c == u'\\') {
            ++position;
            c = At(text, position);
            switch (c) {
                case u'"':
                case u'\\':
                case u'/':
                case u'\'':
                    gathered.Append(std::u16string(1, c));
                    break;
                case u'b':
                    gathered.Append(u"\b");
                    break;
                case u'f':
                    gathered.Append(u"\f");
                    break;
                case u'n':
                    gathered.Append(u"\n");
                    break;
                case u'r':
                    gathered.Append(u"\r");
                    break;
                case u't':
                    gathered.Append(u"\t");
                    break;
                case u'u': {
                    // Four hex digits; a character beyond the first 65,536 is written as a pair
                    // of them, the high half first. An escape that is neither is noted and kept
                    // as it is written, backslash and all.
                    const int32_t code = HexUnit(text, position + 1);
                    const bool high = code >= 0xD800 && code <= 0xDBFF;
                    const int32_t low =
                        high && At(text, position + 5) == u'\\' && At(text, position + 6) == u'u'
                            ? HexUnit(text, position + 7)
                            : -1;
                    const bool pair = high && low >= 0xDC00 && low <= 0xDFFF;
                    if (code < 0 || (code >= 0xD800 && code <= 0xDFFF && !pair)) {
                        Note("Invalid escape at position " + std::to_string(position - 1) + " : " +
                             Piece(text, position - 1, 6));
                        gathered.Append(u"\\");
                        continue;
                    }
                    gathered.Append(std::u16string(1, static_cast<char16_t>(code)));
                    if (pair) gathered.Append(std::u16string(1, static_cast<char16_t>(low)));
                    position += pair ? 10 : 4;
                    break;
                }
                default:
                    // The backslash is dropped; the character is read as an ordinary one.
                    continue;
            }
            ++position;
            continue;
        }
        gathered.Append(std::u16string(1, c));
        ++position;
    }
    return gathered.ToUtf8();
}

JsonValue ReadJsonNumber(const std::u16string& text, int64_t& position) {
    SkipJsonBlanks(text, position);
    std::string run;
    while (!AtEnd(text, position)) {
        const char16_t c = At(text, position);
        if (c > 127 || std::string_view("+-0123456789.eE").find(static_cast<char>(c)) ==
                           std::string_view::npos) {
            JsonDecimal number;
            if (!ParseDecimal(run, number)) throw VbError::TypeMismatch();
            return JsonValue::FromNumber(number);
        }
        run += static_cast<char>(c);
        ++position;
    }
    return {};
}

JsonValue ReadJsonBoolean(const std::u16string& text, int64_t& position) {
    SkipJsonBlanks(text, position);
    if (Piece(text, position, 4) == "true") {
        position += 4;
        return JsonValue::FromBoolean(true);
    }
    if (Piece(text, position, 5) == "false") {
        position += 5;
        return JsonValue::FromBoolean(false);
    }
    Note("Invalid Boolean at position " + std::to_string(position) + " : " +
         Excerpt(text, position));
    return JsonValue::FromBoolean(false);
}

JsonValue ReadJsonNull(const std::u16string& text, int64_t& position) {
    SkipJsonBlanks(text, position);
    if (Piece(text, position, 4) == "null") {
        position += 4;
        return JsonValue::Null();
    }
    Note("Invalid null value at position " + std::to_string(position) + " : " +
         Excerpt(text, position));
    return {};
}

std::string ReadJsonKey(const std::u16string& text, int64_t& position) {
    SkipJsonBlanks(text, position);
    bool doubleQuoted = false, singleQuoted = false;
    cStringBuilder name;
    while (!AtEnd(text, position)) {
        const char16_t c = At(text, position);
        if (c == u'"' || c == u'\'') {
            bool& quoted = c == u'"' ? doubleQuoted : singleQuoted;
            quoted = !quoted;
            ++position;
            if (!quoted) {
                SkipJsonBlanks(text, position);
                if (At(text, position) != u':') {
                    Note("Invalid Key at position " + std::to_string(position) + " : " +
                         name.ToUtf8());
                    return name.ToUtf8();
                }
            }
            continue;
        }
        ++position;
        if (c == u':' && !doubleQuoted && !singleQuoted) return name.ToUtf8();
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') continue;
        name.Append(std::u16string(1, c));
    }
    return name.ToUtf8();
}

void ResetJsonReaderState() {
    area_state::jsonReader = JsonReaderState{};
}
