#pragma once
// LineItem: one drawn shape of the plot (line, rectangle, circle, ellipse,
// arc, polyline or picture), and PolylinePoint: one vertex of a polyline,
// tied to its line by the line's lineID. With the line's design-file keys.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/fieldkeys.h"
#include "model/plot_keys.h"
#include "model/plot_values.h"

// Shapes of a line item (Type).
enum : int16_t {
    kShapeLine = 7,
    kShapeRectangle = 8,
    kShapeCircle = 9,
    kShapeEllipse = 10,
    kShapeArc = 11,
    kShapePicture = 14,
    kShapePolyline = 17,
};

// Purposes of a line item drawn on a drawing (Purpose).
enum : int16_t {
    kLinePurpose2D = 0,
    kLinePurposeArea = 1,
    kLinePurposeProp = 2,
    kLinePurposeWall = 3,
    kLinePurposeFloor = 4,
    kLinePurposeMasking = 5,
    kLinePurposeDimension = 6,
};

// White, the fill of a line item that the file gives none.
inline constexpr uint32_t kWhiteColor = 0xFFFFFF;
// Length of the fixed font-name field.
inline constexpr size_t kFontNameLength = 20;

struct LineItem {
    int32_t Number = 0;  // a new line gets its index
    int16_t Flag = 0;    // -1 deleted, 0 live
    std::string lineID;  // identity of the line, key of its vertices
    int16_t Page = 0;    // drawing 1 to 20; 0 in the graphic symbol editor
    int32_t Group = 0;
    int16_t Layer = 0;     // layer; in the symbol editor the component layer 0 to 7
    int16_t Type = 0;      // shape (kShape...)
    int16_t Purpose = 0;   // kLinePurpose...; in the symbol editor the accessory condition
    int16_t Attr = 0;      // 0 line, 1 curtain, 2 cyclorama, 3 step
    int16_t Shape = 0;     // the same choice for circles
    int16_t Closed = 0;    // non-zero: the polyline's last vertex joins the first
    int16_t Cap3D = 0;     // 1 top, 2 bottom, 3 both
    int16_t Arrow = 0;     // 1 start, 2 end, 3 both
    std::string FileName;  // picture file of a picture item
    std::string HtmlRef;
    std::string HtmlLabel;
    std::string LabelText;
    float X1 = 0.0f;
    float Y1 = 0.0f;
    float X2 = 0.0f;
    float Y2 = 0.0f;
    float Z1 = 0.0f;
    float Z2 = 0.0f;
    float CenterX = 0.0f;
    float CenterY = 0.0f;
    float Aspect = 0.0f;
    float AngleStart = 0.0f;
    float AngleEnd = 0.0f;
    float Radius = 0.0f;
    float Radius2 = 0.0f;
    int16_t Orientation = 0;
    int16_t Pitch = 0;
    int16_t Roll = 0;
    int16_t ReservedWord = 0;  // legacy plot file only
    float LabelX = 0.0f;
    float LabelY = 0.0f;
    FixedText<kFontNameLength> FontStyle;  // label font name
    float FontSize = 0.0f;
    int16_t FontBold = 0;
    int16_t FontItalic = 0;
    int16_t FontUnderline = 0;
    float TrimHgt = 0.0f;
    float Height = 0.0f;
    float Height2 = 0.0f;
    int16_t Thickness = 0;  // position in the width list + 1
    int16_t LineStyle = 0;  // 0 solid .. 4 dash-dot-dot
    int16_t FillStyle = 0;  // 0 solid, 1 transparent, 2..7 hatches
    uint32_t ObjectColor = 0;
    uint32_t FillColor = 0;
    int16_t Simplified = 0;  // symbol editor: 1 part of the simplified drawing

    bool operator==(const LineItem&) const = default;
};

// One vertex. In PolylinePoints a point is in use while Flag is non-zero
// (-1 when set); in SymbolPolylinePoints while Flag is 0.
struct PolylinePoint {
    int16_t Flag = 0;
    std::string lineID;       // lineID of the owning line or symbol primitive
    int32_t idx = 0;          // number of the vertex within its line, from 1
    int32_t Sequence = 0;     // 1..n in a gathered copy; 0 in the tables
    int32_t SourceIndex = 0;  // index in its table, in a gathered copy
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    bool operator==(const PolylinePoint&) const = default;
};

inline bool PlotPolyPointInUse(const PolylinePoint& p) {
    return p.Flag != 0;
}
inline bool SymbolPolyPointInUse(const PolylinePoint& p) {
    return p.Flag == 0;
}

// The value of key "PolyPoint"<k>: k, X, Y and Z joined by commas, each
// coordinate in the shortest text that reads back to the same single.
std::string PolyPointText(int32_t k, float x, float y, float z);
// Splits a "PolyPoint" value: the point number and X, Y, Z. Nothing when the
// text does not hold four numbers.
struct PolyPointValue {
    int32_t idx = 0;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
};
std::optional<PolyPointValue> ParsePolyPointText(std::string_view text);
// The four comma-separated fields of a point text, as ParsePolyPointText reads them; false for a
// text of another number of fields.
bool PolyPointFields(std::string_view text, std::array<std::string_view, 4>& fields);

namespace line_keys {
// "Layer": older files store it 10 lower; missing or 0 gives 10.
void Layer(LineItem& line, int slot, const KeyPass& pass, KeyRead outcome);
// "FontStyle" and "FontSize" of files older than 9: the line font preferences.
void OlderFontName(LineItem& line, int slot, const KeyPass& pass);
void OlderFontSize(LineItem& line, int slot, const KeyPass& pass);
}  // namespace line_keys

// Keys of section LINE<n>, in the order written; "Number" carries the
// section number n that the pass gives. The polyline's points
// ("NumberOfPolylinePoints", "PolyPoint"<k>) follow the last key; the section
// writes them.
extern const std::span<const FieldKey<LineItem>> kLineItemKeys;
