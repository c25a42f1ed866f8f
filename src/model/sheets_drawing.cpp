/*
 * Holds the drawing sheets of the design and the key table that carries one sheet to and from the
 * design file, including the forms older file versions used. Each table entry names a key, the
 * member it fills and the steps that run when the key is missing or after it was read. Values out
 * of bounds are first replaced by a default and then reported by throwing a VbError, so the sheet
 * is usable whatever happens to the error. The refusal functions at the end return an empty text
 * for an accepted number and a sentence for a refused one.
 */
#include "model/sheets_drawing.h"

#include <cmath>

#include "base/vbnumbers.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/zoomlevels.h"
#include "platform/strings/resourcestrings.h"

namespace area_state {
DrawingSheetsState drawingSheets;
}

// Refers to the array inside the state object, so a reset has to replace the contents and leave
// the object in place.
VbArray<DrawingSheet>& DrawingSheets = area_state::drawingSheets.DrawingSheets;

namespace {

using S = DrawingSheet;
using F = TitleBlockFont;

// The zoom level and scale that every drawing is written with: the file's
// code 2, which reads back as "100%".
constexpr int16_t kStoredZoomCode = 2;
constexpr float kStoredZoomScale = 0.5f;

// Takes the version of the file. The keys it guards are skipped in files before version 9; for the
// visibility key the missing step then shows the title block.
bool ReadsTitleBlockPlace(double v) {
    return v >= 9.0;
}

// The most paper inches a title block's width, height or row can have: far more than a page.
constexpr double kMostTitleBlockInches = 1000.0;

// A title block's size (paper inches): 0, read or missing, becomes `fallback`; one read from a
// file that is no number from 0 to kMostTitleBlockInches also does, and is refused for the read
// to note.
void CheckTitleBlockSize(float& field, float fallback, const char* what, const KeyPass& pass,
                         KeyRead read) {
    // The value is copied first because the field may be overwritten before the message quotes it.
    const double v = field;
    if (v == 0) field = fallback;
    // A width of 0 quietly becomes 4 inches and 1000 is kept, while -2 or 1001 is replaced and
    // reported. A NaN fails both comparisons and is refused too. A nonzero value that did not come
    // from the file is left alone.
    if (v == 0 || read != KeyRead::Found || (v > 0 && v <= kMostTitleBlockInches)) return;
    field = fallback;
    throw VbError(kErrFileValueRefused,
                  std::string(what) + " of drawing " + std::to_string(pass.number) + " (" +
                      vb::CStr(v) + " paper inches) is no size a title block can have: it must " +
                      "lie between 0 and " + vb::CStr(kMostTitleBlockInches) +
                      " paper inches. It was set to " + vb::CStr(fallback) + " paper inches.");
}

// A title block's size whose 0, read or missing, becomes a default (in hundredths):
// CheckTitleBlockSize.
template <auto M, int Hundredths>
constexpr FieldKey<S> SingleOr(std::string_view key) {
    // Defaults are whole hundredths: 400 means 4.0 inches and 21 means 0.21. The member chooses
    // the wording at compile time, with the width as the wording when no other line matches, so a
    // further member needs its own line.
    return Key<S>(key, Single<M>()).AfterRead([](S& s, int, const KeyPass& pass, KeyRead read) {
        const char* what = "The title block's width";
        if constexpr (M == &S::TBHgtVenue) what = "The title block's venue row";
        if constexpr (M == &S::TBHgtProduction) what = "The title block's production row";
        if constexpr (M == &S::TBHgtDrawingName) what = "The title block's drawing name row";
        if constexpr (M == &S::TBHgtUserFields) what = "The title block's user fields row";
        CheckTitleBlockSize(s.*M, static_cast<float>(Hundredths) / 100.0f, what, pass, read);
    });
}

// A Single that a file without the key gives a default (in hundredths).
// Its value must lie within the drawing (a spacing at 0 or above): CheckSheetNumber.
template <auto M, int Hundredths, bool Spacing = false>
constexpr FieldKey<S> SingleMissing(std::string_view key, double numberedFrom);

// A place or spacing of a drawing (plan inches) read from a file becomes geometry only within
// the drawing: another one is refused, the field takes Fallback (in hundredths; a spacing of 0
// is a drawing without one) and the refusal is raised for the read to note.
template <auto M, int Fallback, bool Spacing = false>
void CheckSheetNumber(S& s, int, const KeyPass& pass, KeyRead read) {
    // Only a value taken from the file is tested; a default set by the missing step is not
    // reported as damage.
    if (read != KeyRead::Found) return;
    const double v = s.*M;
    // For a spacing, 0 passes and -1 is refused; for a place, negative numbers are ordinary
    // coordinates.
    if (InDrawingRange(v) && !(Spacing && v < 0)) return;
    // The field gets its default before the throw, since nothing after the throw runs.
    s.*M = static_cast<float>(Fallback) / 100.0f;
    // Each member this check is used with needs a line below: with none matching, the pointer
    // stays null and must not be turned into a std::string.
    const char* what = nullptr;
    if constexpr (M == &S::MeasX) what = "The measuring origin's X";
    if constexpr (M == &S::MeasY) what = "The measuring origin's Y";
    if constexpr (M == &S::PageCenterX) what = "The page centre's X";
    if constexpr (M == &S::PageCenterY) what = "The page centre's Y";
    if constexpr (M == &S::ZoomCenterX) what = "The view centre's X";
    if constexpr (M == &S::ZoomCenterY) what = "The view centre's Y";
    if constexpr (M == &S::TBPosX) what = "The title block's X";
    if constexpr (M == &S::TBPosY) what = "The title block's Y";
    if constexpr (M == &S::GridSpacing) what = "The grid spacing";
    const std::string field = std::string(what) + " of drawing " + std::to_string(pass.number);
    // Called without isLength, so it returns an empty text for a negative number within the range;
    // the spacing case then words its own sentence.
    std::string refusal = GeometryNumberRefusal(field, v);
    if (refusal.empty())  // a spacing below 0
        refusal = field + " (" + vb::CStr(v / 12.0) + " feet) is below 0.";
    // Dividing hundredths of an inch by 1200 gives feet: 48000 is 480 inches, reported as 40 feet.
    throw VbError(kErrFileValueRefused,
                  refusal + " It was set to " + vb::CStr(Fallback / 1200.0) + " feet.");
}

template <auto M, int Hundredths, bool Spacing>
constexpr FieldKey<S> SingleMissing(std::string_view key, double numberedFrom) {
    // One default serves both cases, a missing key and a refused value. Files older than
    // numberedFrom hold a single value under the key without a number, which every drawing then
    // takes.
    return Key<S>(key, Single<M>())
        .NumberedFrom(numberedFrom)
        .WhenMissing(
            [](S& s, int, const KeyPass&) { s.*M = static_cast<float>(Hundredths) / 100.0f; })
        .AfterRead(&CheckSheetNumber<M, Hundredths, Spacing>);
}

// A drawing's scale read from a file: 0 (not set up) or a scale a drawing can have; another is
// refused, and the drawing takes 1/8 in = 1 ft.
void CheckPageScale(S& s, int, const KeyPass& pass, KeyRead read) {
    if (read != KeyRead::Found) return;
    const double v = s.PageScale;
    // A NaN fails all three comparisons and so is refused like a scale beyond the limits.
    if (v == 0 || (v >= kLeastPageScale && v <= kMostPageScale)) return;
    s.PageScale = 0.125f;
    throw VbError(kErrFileValueRefused,
                  "The scale of drawing " + std::to_string(pass.number) + " (" + vb::CStr(v) +
                      " paper inches a foot) is no scale a drawing can have: it must lie between " +
                      vb::CStr(kLeastPageScale) + " and " + vb::CStr(kMostPageScale) +
                      " paper inches a foot. The drawing was set to 1/8 in = 1 ft.");
}

// Shared by all four title block rows. A missing Size has no step here because the default differs
// by row and is filled in by TransferFont.
const FieldKey<F> kDrawingFontKeys[] = {
    Key<F>("Style", Text<&F::Style>(), StoreWhen::Always, ReadFix::Trim)
        .WhenMissing([](F& f, int, const KeyPass&) { f.Style = "Arial"; }),
    Key<F>("ForeColor", Int32<&F::ForeColor>()),
    Key<F>("Size", Single<&F::Size>()),
    Key<F>("Bold", Int16<&F::Bold>()),
    Key<F>("Italic", Int16<&F::Italic>()),
    Key<F>("Underline", Int16<&F::Underline>()),
};

// One title-block font under "Drawing<n>TBFont<row>"; a size of 0 becomes
// the row's default.
template <auto M, int DefaultSize>
void TransferFont(S& s, std::string_view section, const KeyPass& pass) {
    // A default of 0 would put back the very size it is meant to replace.
    static_assert(DefaultSize > 0);
    F& font = s.*M;
    const char* row = nullptr;
    if constexpr (M == &S::TBFontVenue) row = "Drawing#TBFontVenue";
    if constexpr (M == &S::TBFontProduction) row = "Drawing#TBFontProduction";
    if constexpr (M == &S::TBFontDrawingName) row = "Drawing#TBFontDrawingName";
    if constexpr (M == &S::TBFontUserFields) row = "Drawing#TBFontUserFields";
    TransferSubRecord(font, section, row, kDrawingFontKeys, pass);
    // The corrections below belong to reading; a write passes the font on and leaves it unchanged.
    if (!pass.Reading()) return;
    // For the venue row a size of 0 becomes 12 points without any report; only a size out of
    // bounds is reported.
    if (font.Size == 0.0f) font.Size = static_cast<float>(DefaultSize);
    // A size no drawing can hold would draw the row in the size of the text before it.
    if (FontSizeRefusal(font.Size).empty()) return;
    const char* what = "venue";
    if constexpr (M == &S::TBFontProduction) what = "production";
    if constexpr (M == &S::TBFontDrawingName) what = "drawing name";
    if constexpr (M == &S::TBFontUserFields) what = "user fields";
    // Kept for the message, as the next line overwrites the size.
    const float was = font.Size;
    font.Size = static_cast<float>(DefaultSize);
    throw VbError(kErrFileValueRefused,
                  std::string("The title block's ") + what + " font size of drawing " +
                      std::to_string(pass.number) + " (" + vb::CStr(was) +
                      " points) is larger than a drawing can hold. It was set to " +
                      std::to_string(DefaultSize) + " points.");
}

// Older files: every drawing's title block back to its defaults.
void ResetOldTitleBlock(S& s, std::string_view, const KeyPass& pass) {
    // Discards what the earlier entries read for the title block, so it has to stay behind them in
    // the table. The height it sets follows TBLOCKKUSERLABEL as it stands at that moment.
    if (pass.Reading() && pass.version < 8.005) ResetTitleBlock(s);
}

// Replaces both accessors of the plain member: writing ignores the sheet's own level and gives the
// fixed code, and reading passes the code through MapOldZoomLevel.
constexpr FieldAccess<S> ZoomLevelAccess() {
    FieldAccess<S> a = Int16<&S::ZoomLevel>();
    a.getInt = [](const S&, int) -> int32_t { return kStoredZoomCode; };
    a.setInt = [](S& s, int, int32_t v) { s.ZoomLevel = MapOldZoomLevel(ToInt16Checked(v)); };
    return a;
}
constexpr FieldAccess<S> ZoomScaleAccess() {
    FieldAccess<S> a = Single<&S::ZoomScale>();
    a.getSingle = [](const S&, int) -> float { return kStoredZoomScale; };
    // The scale in the file is ignored and derived from the level, so level and scale cannot
    // disagree after a read. This needs ZoomLevel# to stand before ZoomScale# in the table.
    a.setSingle = [](S& s, int, float) { s.ZoomScale = GetZoomScale(s.ZoomLevel); };
    return a;
}

// Besides being the order of writing, the order matters on reading: the zoom level comes before
// the zoom scale, and the reset for old files comes last.
const FieldKey<S> kSheetKeys[] = {
    Key<S>("DRAWING#NAME", Text<&S::Name>(), StoreWhen::Always, ReadFix::Trim)
        .WhenMissing([](S& s, int, const KeyPass& pass) {
            s.Name = "Drawing " + std::to_string(pass.number);
        }),
    Key<S>("DRAWING#NUMBER", Text<&S::Number>(), StoreWhen::Always, ReadFix::Trim)
        .WhenMissing([](S& s, int, const KeyPass&) { s.Number.clear(); }),
    Key<S>("Drawing#TBPos", Int16<&S::TBPos>()),
    Key<S>("Drawing#TBPosX", Single<&S::TBPosX>())
        .ReadIf(&ReadsTitleBlockPlace)
        .AfterRead(&CheckSheetNumber<&S::TBPosX, 0>),
    Key<S>("Drawing#TBPosY", Single<&S::TBPosY>())
        .ReadIf(&ReadsTitleBlockPlace)
        .AfterRead(&CheckSheetNumber<&S::TBPosY, 0>),
    Key<S>("Drawing#TBStyle", Int16<&S::TBStyle>()).WhenMissing([](S& s, int, const KeyPass&) {
        s.TBStyle = 0;
    }),
    Key<S>("Drawing#TBFieldSep", Int16<&S::TBFieldSep>())
        .WhenMissing([](S& s, int, const KeyPass&) { s.TBFieldSep = 1; }),
    Key<S>("Drawing#TBHeight", Single<&S::TBHeight>())
        .AfterRead([](S& s, int, const KeyPass& pass, KeyRead read) {
            // The default depends on the user label and is worked out at run time, so the SingleOr
            // template with its fixed number does not fit.
            CheckTitleBlockSize(s.TBHeight, DefaultTitleBlockHeight(), "The title block's height",
                                pass, read);
        }),
    SingleOr<&S::TBWidth, 400>("Drawing#TBWidth"),
    Key<S>("Drawing#TBVisible", Int16<&S::TBVisible>())
        .ReadIf(&ReadsTitleBlockPlace)
        .WhenMissing([](S& s, int, const KeyPass&) { s.TBVisible = 1; }),
    SingleOr<&S::TBHgtVenue, 25>("Drawing#TBHgtVenue"),
    SingleOr<&S::TBHgtProduction, 21>("Drawing#TBHgtProduction"),
    SingleOr<&S::TBHgtDrawingName, 21>("Drawing#TBHgtDrawingName"),
    SingleOr<&S::TBHgtUserFields, 16>("Drawing#TBHgtUserFields"),
    Custom<S>(&TransferFont<&S::TBFontVenue, 12>),
    Custom<S>(&TransferFont<&S::TBFontProduction, 12>),
    Custom<S>(&TransferFont<&S::TBFontDrawingName, 10>),
    Custom<S>(&TransferFont<&S::TBFontUserFields, 10>),
    SingleMissing<&S::MeasX, 48000>("MeasX#", 6.2),
    SingleMissing<&S::MeasY, 48000>("MeasY#", 6.2),
    SingleMissing<&S::PageCenterX, 48000>("PageCenterX#", 6.2),
    SingleMissing<&S::PageCenterY, 48000>("PageCenterY#", 6.2),
    Key<S>("PageSize#", Int16<&S::PageSize>())
        .NumberedFrom(9.0)
        .AfterRead([](S& s, int, const KeyPass& pass, KeyRead read) {
            // Only a row that really came from an old file is renumbered. Row 5 of a version 8
            // file becomes 7; mapping a row that is already current would pick another page.
            if (read == KeyRead::Found && pass.version < 9.0)
                s.PageSize = MapOldPageSize(s.PageSize);
            // A drawing without a stored size takes that of drawing 1, so drawing 1 has to be read
            // before the others. The copied row is already in the current numbering and is not
            // mapped again.
            if (read != KeyRead::Found && DrawingSheets.InRange(1))
                s.PageSize = DrawingSheets(1).PageSize;
        }),
    Key<S>("PageScale#", Single<&S::PageScale>()).NumberedFrom(9.0).AfterRead(&CheckPageScale),
    Key<S>("ReproductionScale#", Text<&S::ReproductionScale>(), StoreWhen::Always, ReadFix::Trim)
        .NumberedFrom(9.0)
        .WhenMissing([](S& s, int, const KeyPass&) { s.ReproductionScale.clear(); }),
    SingleMissing<&S::GridSpacing, 4800, true>("GridSpacing#", 9.0),
    Key<S>("ZoomLevel#", ZoomLevelAccess()).NumberedFrom(9.0),
    Key<S>("ZoomScale#", ZoomScaleAccess()).NumberedFrom(9.0),
    Key<S>("ZoomCenterX#", Single<&S::ZoomCenterX>())
        .NumberedFrom(9.0)
        .AfterRead(&CheckSheetNumber<&S::ZoomCenterX, 0>),
    Key<S>("ZoomCenterY#", Single<&S::ZoomCenterY>())
        .NumberedFrom(9.0)
        .AfterRead(&CheckSheetNumber<&S::ZoomCenterY, 0>),
    Custom<S>(&ResetOldTitleBlock),
};

}  // namespace

const std::span<const FieldKey<DrawingSheet>> kDrawingSheetKeys(kSheetKeys);

float DefaultTitleBlockHeight() {
    // The user label makes the block 0.16 inches higher.
    return TBLOCKKUSERLABEL.empty() ? 1.15f : 1.31f;
}

// Touches the title block alone, and leaves TBPosX and TBPosY as they are: position 0 is a corner,
// and the free place counts only for position 4.
void ResetTitleBlock(DrawingSheet& sheet) {
    sheet.TBPos = 0;
    sheet.TBStyle = 0;
    sheet.TBVisible = 1;
    sheet.TBFieldSep = 1;
    sheet.TBWidth = 4.0f;
    sheet.TBHeight = DefaultTitleBlockHeight();
    sheet.TBHgtVenue = 0.25f;
    sheet.TBHgtProduction = 0.21f;
    sheet.TBHgtDrawingName = 0.21f;
    sheet.TBHgtUserFields = 0.16f;
    // Runs parallel to the fonts array: the size at an index belongs to the font at the same
    // index, so both must keep the same order.
    const float sizes[4] = {12.0f, 12.0f, 10.0f, 10.0f};
    TitleBlockFont* fonts[4] = {&sheet.TBFontVenue, &sheet.TBFontProduction,
                                &sheet.TBFontDrawingName, &sheet.TBFontUserFields};
    // Each font is first blanked, which clears bold, italic and underline, and then given the line
    // font and outline colour in force at the time of the call.
    for (int i = 0; i < 4; ++i) {
        *fonts[i] = TitleBlockFont{};
        fonts[i]->Style = FONTLINE;
        fonts[i]->ForeColor = SheetOutlineColor;
        fonts[i]->Size = sizes[i];
    }
}

// Must be applied once per value: a second pass would turn 4 into 6 and then into 8.
int16_t MapOldPageSize(int16_t row) {
    switch (row) {
        case 4:
            return 6;
        case 5:
            return 7;
        case 6:
            return 8;
        case 7:
            return 9;
        case 8:
            return 11;
        default:
            return row;
    }
}

void NameUnnamedDrawings() {
    const std::string word = GetResourceText(2158);
    // Starts at 1, so the symbol editor's sheet 0 never gets a name here.
    for (int i = 1; i <= kDrawingCount; ++i)
        if (DrawingSheets(i).Name.empty()) DrawingSheets(i).Name = word + " " + std::to_string(i);
}

// Both bounds are inclusive, giving 21 elements; sheets 2 to 20 keep the zeros and empty texts of
// DrawingSheet.
VbArray<DrawingSheet> StartDrawingSheets() {
    VbArray<DrawingSheet> sheets(0, kDrawingCount);
    DrawingSheet& editor = sheets(0);
    editor.GridSpacing = 3.0f;
    editor.PageScale = 0.5f;
    editor.PageSize = 0;
    // Level and scale are set as a pair, 4 with 1.0 here and 2 with 0.5 for drawing 1; change them
    // together.
    editor.ZoomLevel = 4;
    editor.ZoomScale = 1.0f;
    DrawingSheet& first = sheets(1);
    // 48 inches is a grid of 4 feet, and the scale below stands for 1/8 in = 1 ft.
    first.GridSpacing = 48.0f;
    first.PageScale = 0.125f;
    first.PageSize = 0;
    first.ZoomLevel = 2;
    first.ZoomScale = 0.5f;
    return sheets;
}

void ResetDrawingSheets() {
    // The fresh state fills itself through StartDrawingSheets, its member initializer, and is
    // assigned into the object that DrawingSheets refers to.
    DrawingSheetValues() = DrawingSheetsState{};
}

std::string FontSizeRefusal(double points) {
    // Uses the plan range as a plain number, so up to 12,000,000 points pass; a NaN or an infinity
    // does not.
    if (InDrawingRange(points)) return {};
    return "Font Size (" + vb::CStr(points) +
           " points) is larger than a drawing can hold: give a smaller size.";
}

std::string AngleRefusal(const std::string& field, double degrees) {
    if (InDrawingRange(degrees)) return {};
    return field + " (" + vb::CStr(degrees) +
           " degrees) is no angle a drawing can keep: give an angle from -360 to 360 degrees.";
}

std::string GeometryNumberRefusal(const std::string& field, double inches, bool isLength) {
    // Most values are within the drawing: the sentence is made only for one that is not, so that
    // the points of a large drawing are checked quickly.
    if (InDrawingRange(inches) && !(isLength && inches <= 0)) return {};
    const auto reach = [] {
        return " must lie within " + vb::CStr(kDrawingRangeFeet) + " feet of the drawing's origin";
    };
    // NaN and infinity are sorted out before the sentences that quote a figure in feet, as neither
    // has one to show.
    if (std::isnan(inches)) return field + " is not a number. It" + reach() + ".";
    // A number too large even for a double (-1e308 feet given in inches among them).
    if (std::isinf(inches)) return field + " is too large. It" + reach() + ".";
    // 24,000,000 inches is reported as 2,000,000 feet, beyond the limit of 1,000,000.
    if (!InDrawingRange(inches))
        return field + " (" + vb::CStr(inches / 12.0) + " feet) is beyond the drawing: it" +
               reach() + ".";
    // Reached only by a number within the range: a length of 0 is refused here, while a coordinate
    // of 0 was accepted at the top.
    if (isLength && inches <= 0)
        return field + " (" + vb::CStr(inches / 12.0) +
               " feet) is not a length: give a number above 0.";
    return {};
}
