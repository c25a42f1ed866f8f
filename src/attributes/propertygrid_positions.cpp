// The rows of the lighting-position tool: the defaults of the next pipe, truss, ladder, boom or
// pre-rigged position from its row of PositionTypes, or the grip equipment type, its symbol and
// height for the grip kinds; every kind ends with its line style, line width and colour.
#include <iterator>

#include "attributes/propertygrid_fill.h"
#include "attributes/propertygrid_rows.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "render/symbolpictures.h"

namespace {

using R = PositionRow;

// In these six tables the position in the array is the panel row index, so moving an entry moves
// the row and what PositionRowIndex answers. Layer and Style must stay first and second:
// FillPositionRows writes rows 0 and 1 itself and reads the table only from index 2 on.
constexpr R kPipe[] = {R::Layer,        R::Style,      R::Name,      R::SuppressName, R::AppendTrim,
                       R::AppendWeight, R::RotateName, R::Length,    R::Radius,       R::Rotation,
                       R::TrimHeight,   R::Weight,     R::LineStyle, R::LineWidth,    R::Colour};
constexpr R kTruss[] = {R::Layer,      R::Style,        R::Name,       R::SuppressName,
                        R::AppendTrim, R::AppendWeight, R::RotateName, R::Length,
                        R::Width,      R::Height,       R::Radius,     R::DegreeOfCurve,
                        R::Rotation,   R::TrimHeight,   R::Weight,     R::Sections,
                        R::LineStyle,  R::LineWidth,    R::Colour};
// A ladder has no Length, Radius or Rotation row. Its Length value appears under the cross pipe
// caption instead.
constexpr R kLadder[] = {R::Layer,      R::Style,
                         R::Name,       R::SuppressName,
                         R::AppendTrim, R::AppendWeight,
                         R::RotateName, R::CrossPipeLength,
                         R::CrossPipes, R::CrossPipeSpacing,
                         R::TrimHeight, R::Weight,
                         R::LineStyle,  R::LineWidth,
                         R::Colour};
// A boom differs from a ladder by one extra row, BoomHeight at index 7, which pushes every later
// row down by one.
constexpr R kBoom[] = {R::Layer,
                       R::Style,
                       R::Name,
                       R::SuppressName,
                       R::AppendTrim,
                       R::AppendWeight,
                       R::RotateName,
                       R::BoomHeight,
                       R::CrossPipeLength,
                       R::CrossPipes,
                       R::CrossPipeSpacing,
                       R::TrimHeight,
                       R::Weight,
                       R::LineStyle,
                       R::LineWidth,
                       R::Colour};
// Only this layout has ConnectorEnd. The pre-rigged truss has InstrumentRows and its Width, Height
// and Sections rows instead.
constexpr R kPreRiggedPipe[] = {R::Layer,        R::Style,        R::Name,       R::SuppressName,
                                R::AppendTrim,   R::AppendWeight, R::RotateName, R::Length,
                                R::Rotation,     R::TrimHeight,   R::Weight,     R::Instruments,
                                R::FixtureType,  R::Gel,          R::Cable,      R::Rack,
                                R::ConnectorEnd, R::LineStyle,    R::LineWidth,  R::Colour};
constexpr R kPreRiggedTruss[] = {
    R::Layer,      R::Style,    R::Name,        R::SuppressName,   R::AppendTrim,  R::AppendWeight,
    R::RotateName, R::Length,   R::Width,       R::Height,         R::Rotation,    R::TrimHeight,
    R::Weight,     R::Sections, R::Instruments, R::InstrumentRows, R::FixtureType, R::Gel,
    R::Cable,      R::Rack,     R::LineStyle,   R::LineWidth,      R::Colour};

// N is deduced from the array, so the count follows a table when rows are added or removed. The
// layout keeps a bare pointer, which stays valid because the tables are namespace constants; a
// local array must not be passed.
template <size_t N>
PositionRowLayout Layout(const R (&rows)[N]) {
    return {rows, static_cast<int16_t>(N)};
}

std::string Inches(float inches) {
    if (MeasureSystem == 2)
        return vb::Format(static_cast<double>(inches) * 0.0254, "##0.0#") + " m";
    return vb::Format(inches, "##0.0##") + " in";
}

// Keeps one more metric decimal than Inches, so 18 inches read "0.457 m" here, and leaves the
// imperial number to PlainNumber instead of a fixed pattern.
std::string Spacing(float inches) {
    if (MeasureSystem == 2)
        return vb::Format(static_cast<double>(inches) * 0.0254, "##0.0##") + " m";
    return PlainNumber(inches) + " in";
}

// The stored weight is in pounds and is converted only for display: 100 reads "45.36 kg" under
// system 2 and "100.0 lb" otherwise.
std::string Weight(float pounds) {
    if (MeasureSystem == 2)
        return vb::Format(static_cast<double>(pounds) * 0.453597, "##0.0#") + " kg";
    return vb::Format(pounds, "##0.0##") + " lb";
}

// The arc of a curved truss in degrees; a full circle reads 360.
std::string DegreeOfCurve(float angleStart) {
    // The start angle counts back from 180 and covers half the arc, hence the doubling: 90 gives
    // (180 - 90) x 2 = 180.0, and 0 gives 360.0.
    const float degrees = (180.0f - angleStart) * 2.0f;
    return vb::Format(degrees, "##0.0") + " deg";
}

std::string Whole(int32_t value) {
    return vb::CStr(value);
}

// Builds caption and value of one row. Most values come from the PositionTypes row of the kind,
// but fixture type, gel, cable and rack come from the current state and are the same whichever
// kind is asked for. The table row is looked up before the switch, so kind must be a valid index
// even for those.
std::string RowText(R row, int16_t kind) {
    const PositionType& t = PlotTables().PositionTypes(kind);
    auto label = [](int32_t id) { return Res(id) + " "; };
    switch (row) {
        case R::Layer:
            return {};  // written by the layer row
        case R::Style:
            // The style names are consecutive resources indexed by kind: 2971 for kind 1, 2976 for
            // kind 6. A new kind needs its string at the matching place.
            return label(2560) + Res(2970 + kind);
        case R::Name:
            return label(2562) + t.NextName;
        case R::SuppressName:
            return label(2563) + YesNo(t.HideName);
        case R::AppendTrim:
            return label(2534) + YesNo(t.AppendTrim);
        case R::AppendWeight:
            return label(2535) + YesNo(t.AppendWeight);
        case R::RotateName:
            return label(2533) + YesNo(t.RotateLabel);
        case R::BoomHeight:
            // The Height field is shown as feet for a boom, while the truss row R::Height passes
            // the same field to Inches. The unit therefore depends on the kind.
            return label(2587) + FeetText(t.Height);
        case R::Length:
            return label(2983) + FeetText(t.Length);
        case R::CrossPipeLength:
            return label(2588) + FeetText(t.Length);
        case R::Width:
            // Spaceing has two uses: the width of a truss here, and the distance between cross
            // pipes in the CrossPipeSpacing row of ladders and booms.
            return label(2633) + Inches(t.Spaceing);
        case R::Height:
            return label(2634) + Inches(t.Height);
        case R::Radius:
            return label(2540) + FeetText(t.Radius);
        case R::DegreeOfCurve:
            return label(2542) + DegreeOfCurve(t.AngleStart);
        case R::CrossPipes:
            return label(2585) + Whole(t.Number);
        case R::CrossPipeSpacing:
            return label(2586) + Spacing(t.Spaceing);
        case R::Rotation:
            return label(2513) + Whole(t.Orientation) + " deg";
        case R::TrimHeight:
            return label(2985) + FeetText(t.TrimL);
        case R::Weight:
            return label(2984) + Weight(t.Weight);
        case R::Sections:
            return label(2567) + Whole(t.Sections);
        case R::Instruments:
            return label(2552) + Whole(t.NumberOfFixtures);
        case R::InstrumentRows:
            return label(2105) + Whole(t.NumberOfRows);
        case R::FixtureType:
            // The bound is tested before the table is indexed, so a current type past the end
            // gives a text instead of a lookup.
            return label(2774) + (CurrentFixtureType > FixtureTypes.UBound()
                                      ? std::string("Not selected")
                                      : FixtureTypes(CurrentFixtureType).Model);
        case R::Gel:
            return "GEL: " + CurrentGel;
        case R::Cable:
            return Res(3097) + ": " + MultiCableName;
        case R::Rack:
            return Res(3247) + ": " + Whole(DimmerRackNumber);
        case R::ConnectorEnd:
            return label(2536) + Res(t.Connector != 0 ? 2539 : 2538);
        case R::LineStyle:
            return label(2879) + LineStyleText(t.LineStyle);
        case R::LineWidth:
            return label(2878) + Whole(t.Thickness);
        case R::Colour:
            return {};  // written by the colour row
    }
    return {};
}

// The grip equipment type of kind 7 to 10 and its symbol.
const GripEquipmentType& GripType(int16_t kind) {
    // The default branch serves kind 10 but would also take any other number, so callers must keep
    // to 7 to 10. The result refers into the equipment table and is not a copy.
    switch (kind) {
        case 7:
            return GripTypes(CurrentGripType);
        case 8:
            return MountTypes(CurrentMountType);
        case 9:
            return StandTypes(CurrentStandType);
        default:
            return DollyTypes(CurrentDollyType);
    }
}

// The cases must pair with those of GripType; otherwise the preview would show another item than
// the category and name beside it.
int32_t GripSymbol(int16_t kind) {
    switch (kind) {
        case 7:
            return GripTypeSymbolIndex(CurrentGripType);
        case 8:
            return MountTypeSymbolIndex(CurrentMountType);
        case 9:
            return StandTypeSymbolIndex(CurrentStandType);
        default:
            return DollyTypeSymbolIndex(CurrentDollyType);
    }
}

// Takes only the first index and writes the next two from it, so LineStyle, LineWidth and Colour
// must stay adjacent and in that order in grip_rows. Line style and width come from PositionTypes
// for the grip kinds too.
void ClosingRows(PanelFill& fill, int16_t kind, int32_t lineStyleRow) {
    fill.Text(lineStyleRow, [&] { return RowText(R::LineStyle, kind); });
    fill.Text(lineStyleRow + 1, [&] { return RowText(R::LineWidth, kind); });
    fill.ColourRow(lineStyleRow + 2, PipeColor);
}

// Expects the caller to have begun the panel and written the Layer and Style rows. The height
// shown is the current HangHeight, not a field of the equipment type.
void FillGripRows(PanelFill& fill, int16_t kind) {
    using namespace grip_rows;
    fill.Text(Category, [&] { return GripType(kind).Category; });
    fill.Align(Category, kCellLeftTop);
    fill.Text(Name, [&] { return GripType(kind).Name; });
    fill.Align(Name, kCellLeftTop);
    const auto picture = fill.StartPictureRow(Name, true);
    // Lookup and drawing are separate steps: if the lookup fails, symbol keeps its 0 and the
    // preview is still attempted with that.
    int32_t symbol = 0;
    fill.Do([&] { symbol = GripSymbol(kind); });
    fill.Do([&] { DrawSymbolPreview(*picture, 0, symbol, 0); });
    fill.PutPicture(Name, picture);
    fill.Text(Height, [] { return Res(2634) + " " + FeetText(HangHeight); });
    ClosingRows(fill, kind, LineStyle);
}

}  // namespace

PositionRowLayout PositionRowsOf(int16_t kind) {
    switch (kind) {
        case 1:
            return Layout(kPipe);
        case 2:
            return Layout(kTruss);
        case 3:
            return Layout(kLadder);
        case 4:
            return Layout(kBoom);
        case 5:
            return Layout(kPreRiggedPipe);
        case 6:
            return Layout(kPreRiggedTruss);
        default:
            return {};
    }
}

// Lets callers find a row without fixed numbers, since the same row moves between kinds:
// TrimHeight is 10 for a pipe, 11 for a boom and 9 for a pre-rigged pipe. Kinds 7 to 10 have an
// empty layout here, so they give -1 for every row.
int16_t PositionRowIndex(int16_t kind, PositionRow row) {
    const PositionRowLayout layout = PositionRowsOf(kind);
    for (int16_t i = 0; i < layout.count; ++i)
        if (layout.rows[i] == row) return i;
    return -1;
}

void FillPositionRows(PanelFill& fill) {
    const int16_t kind = CurrentPositionType;
    const bool grip = kind >= 7 && kind <= 10;
    const PositionRowLayout layout = PositionRowsOf(kind);
    // PositionRowsOf is empty for grip kinds, so their count has to come from grip_rows; testing
    // layout.count alone would leave their panel empty.
    const int32_t rows = grip ? static_cast<int32_t>(grip_rows::Count) : layout.count;
    fill.Begin(rows);
    if (rows == 0) return;  // no such kind: an empty panel
    for (int32_t r = 1; r < rows; r += 2) fill.Shade(r);
    // Must run before FillGripRows, which replaces this alignment for its Category and Name rows.
    for (int32_t r = 0; r < rows; ++r) fill.Align(r, kCellLeftCentre);
    fill.LayerRow(0);
    fill.Text(1, [&] { return Res(2560) + " " + Res(2970 + kind); });
    if (grip) {
        FillGripRows(fill, kind);
        return;
    }
    for (int32_t r = 2; r < rows; ++r) {
        const R row = layout.rows[r];
        // RowText returns an empty string for Colour, so this row has to go through ColourRow to
        // show anything.
        if (row == R::Colour) {
            fill.ColourRow(r, PipeColor);
        } else {
            fill.Text(r, [&] { return RowText(row, kind); });
        }
    }
}
