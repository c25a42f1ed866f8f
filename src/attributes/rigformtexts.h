#pragma once
// Reading and showing the numbers of the rigging, ruler and text attribute windows: the strict
// reading of a whole field (its decimal separator "." or ","), the leading-number reading, and
// the list of the fields whose texts were not numbers, for the one message OK shows about them.
#include <string>
#include <vector>

// The whole text as a number (blanks around it, an optional sign, "." or "," as the decimal
// separator, an optional exponent). False, with `value` untouched, for an empty text or any
// other text.
bool ReadFieldNumber(const std::string& text, double& value);
// The number at the start of the text ("." the decimal point, blanks skipped); 0 when the text
// does not start with one. Never fails.
double LeadingFieldNumber(const std::string& text);

// The texts OK could not read as numbers, by the captions of their fields.
class FieldTextFaults {
  public:
    void Add(const std::string& caption, const std::string& text);
    bool Empty() const { return lines_.empty(); }
    // "Invalid entry syntax" and one line "<caption> <text>" per field; the fields keep their
    // stored values.
    std::string Message() const;
    // Shows the message (OK button) when there is one.
    void Report() const;

  private:
    std::vector<std::string> lines_;
};
