#pragma once
// The geometric numbers of the placed items a design file holds, in plan inches, and the check
// each of them passes before it becomes geometry: the drawing import checks the items it merges
// and the design reader the items it reads with the same lists.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "storage/filepass.h"

// The numbers of one item: a few dozen at most, kept without an allocation, as each item of a
// large design is checked when it is read.
class GeometricNumberList {
  public:
    static constexpr size_t kMost = 40;
    GeometricNumberList(std::initializer_list<double> numbers)
        : size_(std::min(numbers.size(), kMost)) {
        std::copy_n(numbers.begin(), size_, numbers_.begin());
    }
    void push_back(double v) {
        if (size_ < kMost) numbers_[size_++] = v;
    }
    const double* begin() const { return numbers_.data(); }
    const double* end() const { return numbers_.data() + size_; }
    size_t size() const { return size_; }

  private:
    std::array<double, kMost> numbers_;  // the first size_ hold the numbers
    size_t size_ = 0;
};

// The geometric numbers of an item of each kind, in plan inches (a number the file keeps in feet
// times 12): its places, Z and heights, sizes, radii, angles, scale and font sizes. Each becomes
// geometry only within the drawing (GeometryNumberRefusal), as every number from a file does.
// Prices, weights, a ruler's Min and Max and whole-number angles are no geometry.
inline GeometricNumberList GeometricNumbers(const LineItem& l) {
    return {l.X1,      l.Y1,       l.Z1,         l.X2,       l.Y2,     l.Z2,      l.CenterX,
            l.CenterY, l.Aspect,   l.AngleStart, l.AngleEnd, l.Radius, l.Radius2, l.LabelX,
            l.LabelY,  l.FontSize, l.TrimHgt,    l.Height,   l.Height2};
}

inline GeometricNumberList GeometricNumbers(const TextItem& t) {
    return {t.X, t.Y, t.FontSize};
}

inline GeometricNumberList GeometricNumbers(const Ruler& r) {
    return {r.X, r.Y, r.Length * 12.0, r.FontSize};
}

inline GeometricNumberList GeometricNumbers(const LightingPosition& p) {
    GeometricNumberList numbers{p.X,        p.Y,       p.X2,      p.Y2,      p.CenterX,
                                p.CenterY,  p.Aspect,  p.LabelX,  p.LabelY,  p.AngleStart,
                                p.AngleEnd, p.SymbolX, p.SymbolY, p.Spaceing};
    // A boom's height is in feet, any other position's in inches; the length, the radius and the
    // trims are in feet.
    numbers.push_back(p.Type == kRigBoom ? p.Height * 12.0 : p.Height);
    for (const float feet : {p.Length, p.Radius, p.TrimL, p.TrimR}) numbers.push_back(feet * 12.0);
    return numbers;
}

inline GeometricNumberList GeometricNumbers(const SymbolPlacement& s) {
    GeometricNumberList numbers{s.X, s.Y, s.Scale, s.Trim * 12.0};
    for (int k = 1; k <= kPlacementTexts; ++k) {
        const SymbolTextSlot& text = s.Texts(k);
        for (const double v : {double{text.X}, double{text.Y}, double{text.FontSize}})
            numbers.push_back(v);
    }
    return numbers;
}

// An instrument's place, pitch, roll, trim, focus point and the places of its ten labels.
inline GeometricNumberList GeometricNumbers(const Instrument& unit) {
    // The trim and the focus height are in feet.
    GeometricNumberList numbers{unit.X,           unit.Y,      unit.Pitch,  unit.Roll,
                                unit.Trim * 12.0, unit.FocusX, unit.FocusY, unit.FocusZ * 12.0};
    for (int k = 1; k <= 10; ++k) {
        numbers.push_back(unit.Labels(k).X);
        numbers.push_back(unit.Labels(k).Y);
    }
    return numbers;
}

// The kinds of item that have the list above.
template <class R>
concept HasGeometricNumbers = requires(const R& row) {
    GeometricNumbers(row);
};

// The first geometric number of `row` that is not a number, infinite or beyond the drawing;
// nothing when each lies within it.
template <HasGeometricNumbers R>
std::optional<double> NumberOutsideTheDrawing(const R& row) {
    for (const double v : GeometricNumbers(row))
        if (!InDrawingRange(v)) return v;
    return std::nullopt;
}

// Notes, as damage of the design file being read, that an item (`kind` and number `n`) holds the
// number `inches` outside the drawing and was left out.
inline void NoteItemOutsideTheDrawing(const char* kind, int32_t n, double inches) {
    // Appended piece by piece: GCC 12 misreads a sum starting with a short literal.
    std::string field = "A place or size of the ";
    field += kind;
    field += ' ';
    field += std::to_string(n);
    std::string note = GeometryNumberRefusal(field, inches);
    note += " The ";
    note += kind;
    note += " was left out.";
    NoteFileDamage(std::move(note));
}

// The same of the point `point` of the line `line`.
inline void NotePointOutsideTheDrawing(int32_t line, int32_t point, double inches) {
    std::string field = "The point ";
    field += std::to_string(point);
    field += " of the line ";
    field += std::to_string(line);
    NoteFileDamage(GeometryNumberRefusal(field, inches) + " The point was left out.");
}

// Reading a design file: a live item (`kind` and its section number `n` name it, "line" and 3)
// with a geometric number outside the drawing is left out of the design as a deleted item
// (Flag -1: it keeps its index, so that no reference to another item moves) and the read notes
// it as damage of the file, naming the item. Whether it was left out.
template <HasGeometricNumbers R>
bool LeaveOutItemOutsideTheDrawing(R& row, const char* kind, int32_t n) {
    if (row.Flag != 0) return false;
    const std::optional<double> outside = NumberOutsideTheDrawing(row);
    if (!outside) return false;
    row.Flag = -1;
    NoteItemOutsideTheDrawing(kind, n, *outside);
    return true;
}
