#pragma once
// Two kinds of field value the plot records hold besides numbers and texts:
// a fixed-length text (a font name of exactly 20 characters) and a variant
// (an instrument's fixture type, which placement stores as text and the
// design file as an integer).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A text of exactly N characters: an assigned text is cut after N characters
// or padded with blanks to N. A fresh field holds N blanks, so that a name
// trimmed of blanks reads empty.
template <size_t N>
class FixedText {
  public:
    static constexpr size_t kLength = N;

    FixedText() : text_(N, ' ') {}
    FixedText(std::string_view v) { Assign(v); }    // NOLINT: assigned like a text
    FixedText(const char* v) { Assign(v); }         // NOLINT
    FixedText(const std::string& v) { Assign(v); }  // NOLINT

    FixedText& operator=(std::string_view v) {
        Assign(v);
        return *this;
    }
    FixedText& operator=(const char* v) {
        Assign(v);
        return *this;
    }
    FixedText& operator=(const std::string& v) {
        Assign(v);
        return *this;
    }

    // All N characters, blanks included.
    const std::string& str() const noexcept { return text_; }
    operator const std::string&() const noexcept { return text_; }  // NOLINT
    // The text without its trailing blanks.
    std::string TrimmedRight() const {
        size_t e = text_.size();
        while (e > 0 && text_[e - 1] == ' ') --e;
        return text_.substr(0, e);
    }

    bool operator==(const FixedText&) const = default;
    // Compares with a text as the field would hold it (cut or padded to N).
    bool operator==(std::string_view v) const { return text_ == FixedText(v).text_; }
    bool operator==(const char* v) const { return *this == std::string_view(v); }
    bool operator==(const std::string& v) const { return *this == std::string_view(v); }

  private:
    void Assign(std::string_view v) {
        text_.assign(v.substr(0, N));
        text_.resize(N, ' ');
    }
    std::string text_;
};

// The whole number a text holds: decimal digits with an optional sign and
// blanks around them ("12", " 12 ", "-3"). False for anything else ("12A",
// "12.5", "") and for a number outside 32 bits.
bool WholeNumberText(std::string_view text, int32_t& out);

// A variant field: empty, a 32-bit integer or a text.
class VariantValue {
  public:
    enum class Kind : uint8_t { Empty, Integer, Text };

    VariantValue() = default;
    VariantValue(int32_t v) : kind_(Kind::Integer), number_(v) {}            // NOLINT
    VariantValue(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}  // NOLINT
    VariantValue(const char* v) : kind_(Kind::Text), text_(v) {}             // NOLINT

    Kind kind() const noexcept { return kind_; }
    bool IsEmpty() const noexcept { return kind_ == Kind::Empty; }

    // The value as a 32-bit integer (CLng): empty gives 0; a text must hold a
    // number (blanks around it allowed), rounded half to even, else error 13
    // "Type mismatch"; a number outside 32 bits raises error 6.
    int32_t ToLong() const;
    // The value as a text (CStr): empty gives "", an integer its digits.
    std::string ToText() const;

    bool operator==(const VariantValue&) const = default;

  private:
    Kind kind_ = Kind::Empty;
    int32_t number_ = 0;
    std::string text_;
};
