#pragma once
// Reading and showing the numbers of the rigging, ruler and text attribute windows: the strict
// reading of a whole field (its decimal separator "." or ","), the leading-number reading, the
// list of the fields whose texts were not numbers, for the one message OK shows about them, and
// the place of an item as its Location fields show it.
#include <cstdint>
#include <string>
#include <vector>

// The whole text as a number (blanks around it, an optional sign, "." or "," as the decimal
// separator, an optional exponent). False, with `value` untouched, for an empty text or any
// other text.
bool ReadFieldNumber(const std::string& text, double& value);
// The number at the start of the text ("." the decimal point, blanks skipped); 0 when the text
// does not start with one. Never fails.
double LeadingFieldNumber(const std::string& text);

// A box's caption as a message names it: without its closing colon ("Trim Height:").
std::string CaptionName(std::string caption);

// The texts OK could not read as numbers, by the captions of their fields.
class FieldTextFaults {
  public:
    void Add(const std::string& caption, const std::string& text);
    // A number that reads but cannot be kept (a place beyond the drawing), as the sentence
    // saying so.
    void AddRefusal(const std::string& sentence);
    bool Empty() const { return lines_.empty() && refusals_.empty(); }
    // "Invalid entry syntax" and one line "<caption> <text>" per field, then each refusal; the
    // fields keep their stored values.
    std::string Message() const;
    // Shows the message (OK button) when there is one.
    void Report() const;

  private:
    std::vector<std::string> lines_;
    std::vector<std::string> refusals_;
};

// The measuring origin of a drawing; (0, 0) for a page outside the drawing table.
void MeasuringOrigin(int16_t page, float& x, float& y);

// A font size typed for an item (the number at the start of `text`) into `size`; one no drawing
// can hold (FontSizeRefusal) is refused in `faults`, and `size` keeps its value, as the next open
// of the design would leave the item out.
void ReadFontSizeField(const std::string& text, FieldTextFaults& faults, float& size);

// The Location X and Y texts of a place on the plan: its distance from the measuring origin of
// the current drawing, in feet, or in metres under the metric system. A coordinate that cannot be
// shown leaves its text as it was.
void ShowPlaceFields(float x, float y, std::string& posX, std::string& posY);

// The Location X and Y texts read back into the place of an item on drawing `page`, from that
// drawing's measuring origin. A field is read when its text changed or the item moved to another
// drawing; a text that is not a number is added to `faults`, and a coordinate that cannot be kept
// (beyond the drawing, GeometryNumberRefusal, which `faults` then gives) stays as it was.
void ReadPlaceFields(int16_t page, bool pageMoved, const std::string& shownX,
                     const std::string& shownY, const std::string& posX, const std::string& posY,
                     float& x, float& y, FieldTextFaults& faults);
