#pragma once
// A lenient JSON reader: besides standard JSON it takes single-quoted strings, unquoted member
// names, missing commas, comments and parentheses as blanks. It reads as much as it can, adds a
// readable message for each fault to one error text, and always ends: every step moves forward or
// stops, and nesting deeper than kMostJsonNesting levels is reported, not followed.
//
// Positions are one-based positions of 16-bit characters in the text (the first is 1).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A decimal number: an integer of at most 96 bits scaled by a power of ten from 0 to 28.
struct JsonDecimal {
    __int128 mantissa = 0;
    int scale = 0;
    // The number with "." as the decimal point and no trailing zeros after it.
    std::string Text() const;
    bool operator==(const JsonDecimal&) const = default;
};

class JsonMap;
class JsonValue;
using JsonList = std::vector<JsonValue>;

class JsonValue {
  public:
    enum class Kind { Empty, Null, Text, Number, Boolean, Map, List };

    static JsonValue Null() { return JsonValue(Kind::Null); }
    static JsonValue FromText(std::string text);
    static JsonValue FromNumber(JsonDecimal number);
    static JsonValue FromBoolean(bool value);
    static JsonValue FromMap(std::shared_ptr<JsonMap> map);
    static JsonValue FromList(std::shared_ptr<JsonList> list);
    JsonValue() = default;

    Kind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    const JsonDecimal& number() const { return number_; }
    bool boolean() const { return boolean_; }
    const std::shared_ptr<JsonMap>& map() const { return map_; }
    const std::shared_ptr<JsonList>& list() const { return list_; }

  private:
    explicit JsonValue(Kind kind) : kind_(kind) {}
    Kind kind_ = Kind::Empty;
    std::string text_;
    JsonDecimal number_;
    bool boolean_ = false;
    std::shared_ptr<JsonMap> map_;
    std::shared_ptr<JsonList> list_;
};

// Members in the order they were read; names unique and compared exactly.
class JsonMap {
  public:
    // Adds a member; a name already present raises VbError 457.
    void Add(const std::string& name, JsonValue value);
    // The member's value, or nullptr.
    const JsonValue* Find(std::string_view name) const;
    const std::vector<std::pair<std::string, JsonValue>>& Members() const { return members_; }
    size_t Count() const { return members_.size(); }

  private:
    std::vector<std::pair<std::string, JsonValue>> members_;
    // Each name's place in members_, so that a map of many members is read in n log n steps.
    std::map<std::string, size_t, std::less<>> places_;
};

inline constexpr int kMostJsonNesting = 512;

// The root map or list of a JSON text; Empty when the text starts with neither "{" nor "[".
// The messages of the reading are in JsonErrorText().
JsonValue ReadJson(std::string_view json);
const std::string& JsonErrorText();

// The reading under way (one at a time): its messages and how deep it is nested.
struct JsonReaderState {
    std::string errors;
    int depth = 0;
    bool operator==(const JsonReaderState&) const = default;
};
namespace area_state {
extern JsonReaderState jsonReader;
}
inline JsonReaderState& JsonReading() {
    return area_state::jsonReader;
}
void ResetJsonReaderState();

// The readers of the parts, on the text as 16-bit characters, the position in and out.
JsonValue ReadJsonObject(const std::u16string& text, int64_t& position);
JsonValue ReadJsonArray(const std::u16string& text, int64_t& position);
JsonValue ReadJsonValue(const std::u16string& text, int64_t& position);
std::string ReadJsonString(const std::u16string& text, int64_t& position);
JsonValue ReadJsonNumber(const std::u16string& text, int64_t& position);
JsonValue ReadJsonBoolean(const std::u16string& text, int64_t& position);
JsonValue ReadJsonNull(const std::u16string& text, int64_t& position);
std::string ReadJsonKey(const std::u16string& text, int64_t& position);
void SkipJsonBlanks(const std::u16string& text, int64_t& position);
