#pragma once
// The instrument array copy: the texts of its dialog, the keys its boxes take, the check and
// storing of the answer in the design's preferences CArrayRows, CArrayCols, CArrayRowSpc and
// CArrayColSpc, and the copies themselves.
#include <cstdint>
#include <string>

struct ArrayCopyTexts {
    std::string rows, columns;              // the counts
    std::string rowSpacing, columnSpacing;  // in inches, or metres in the metric system
    std::string unit;                       // "in." or "m."
};

// What the dialog shows when it opens: the stored values (a count of 0 shows "1"), the spacings
// in inches in the general number format, or in metres formatted "##0.00" when MeasureSystem is
// 2.
ArrayCopyTexts ArrayCopyLoadTexts();

// Whether a key typed in a box is taken: in the count boxes the digits and Backspace (8), in
// the spacing boxes also "-" and ".".
bool ArrayCopyKeyAccepted(bool spacingBox, int key);

// The largest count of rows or columns, and of copies in all; the largest spacing in inches.
inline constexpr int32_t kArrayCopyMaxCount = 32767;
inline constexpr float kArrayCopyMaxSpacing = 100000.0f;

// Checks the answer and stores it: counts must be whole numbers from 1 up, spacings numbers
// above 0 (metres turned into inches with two decimals when MeasureSystem is 2), and neither so
// large that the copies would not fit the tables. Returns "" when stored, else the message that
// says what is wrong (nothing is stored then).
std::string ArrayCopyStore(const ArrayCopyTexts& answer);

// Copies instrument `index` as an array: CArrayRows by CArrayCols copies, the first at (x, y),
// columns stepped by CArrayColSpc along x and rows by CArrayRowSpc along y, each hung on the
// lighting position under its point and drawn. Returns the number of copies made.
int32_t ArrayCopyInstrument(int32_t index, float x, float y);
