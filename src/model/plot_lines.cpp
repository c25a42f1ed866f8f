/*
 * Maps a LineItem to its design-file keys and converts polyline points to and from comma-separated
 * text. The kLineItemKeys table carries the store and read rules, and its small hooks fill in what
 * older versions lack, from sibling fields, fixed values or the line font preferences. Hooks that
 * copy a sibling need that field's entry to come first. The point text functions work apart from
 * the table: PolyPointText builds the four fields, and ParsePolyPointText takes them apart through
 * PolyPointFields.
 */
#include "model/plot_lines.h"

#include "base/vbnumbers.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"

namespace line_keys {

// Files older than 6.2 count layers from a base 10 lower, so a stored 3 becomes 13. The shift
// applies to a found value only; a missing key gives 10 outright and must not be shifted as well.
void Layer(LineItem& line, int, const KeyPass& pass, KeyRead outcome) {
    if (outcome == KeyRead::Found && pass.version < 6.2)
        line.Layer = ToInt16Checked(int32_t{line.Layer} + 10);
    else if (outcome == KeyRead::Missing)
        line.Layer = 10;
    // Runs last so that it covers every path: a 0 stored by a newer file, or a sum that comes to
    // 0, also ends on layer 10.
    if (line.Layer == 0) line.Layer = 10;
}

// The font comes from the preferences at the time of reading, so an older drawing shows its line
// labels in whatever line font is set now.
void OlderFontName(LineItem& line, int, const KeyPass&) {
    line.FontStyle = FONTLINE;
}

void OlderFontSize(LineItem& line, int, const KeyPass&) {
    line.FontSize = FONTLINESIZE;
}

}  // namespace line_keys

// Gives the index and three coordinates with three commas and no spaces. PolyPointFields splits on
// every comma, so this works as long as the number texts hold none themselves.
std::string PolyPointText(int32_t k, float x, float y, float z) {
    std::string t = vb::CStr(k);
    t += ',';
    t += vb::CStr(x);
    t += ',';
    t += vb::CStr(y);
    t += ',';
    t += vb::CStr(z);
    return t;
}

// Splits without copying: the fields are views into text and are valid only while its characters
// are. On false some of the array may already be overwritten, so the caller must not use it. Empty
// text counts as one empty field and fails.
bool PolyPointFields(std::string_view text, std::array<std::string_view, 4>& fields) {
    size_t n = 0;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        // Tested before the store, because a fifth field would write past the end of the array.
        // "1,2,3,4,5" stops here on the fifth round.
        if (n == 4) return false;  // more than four fields
        fields[n++] =
            text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        // No further comma means the field just stored was the last. After a trailing comma the
        // loop goes round once more and stores an empty field, so "1,2,3," has four fields and is
        // left for the number conversion to judge.
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return n == 4;
}

// All or nothing: a wrong field count or a VbError from any of the four conversions gives nullopt,
// and a half-filled point is not returned. Exceptions of other types pass through to the caller.
std::optional<PolyPointValue> ParsePolyPointText(std::string_view text) {
    std::array<std::string_view, 4> fields;
    if (!PolyPointFields(text, fields)) return std::nullopt;
    try {
        PolyPointValue p;
        p.idx = vb::CLng(fields[0]);
        p.X = vb::CSng(fields[1]);
        p.Y = vb::CSng(fields[2]);
        p.Z = vb::CSng(fields[3]);
        return p;
    } catch (const VbError&) {
        return std::nullopt;
    }
}

// ---- file keys ----------------------------------------------------------------

namespace {
// Entries with WhenMissing reset or replace the field when the file gives no value, so a text left
// in a reused record does not survive the read. Entries without it, such as Shape or Closed, set
// nothing of their own in that case.
const FieldKey<LineItem> kLineItemKeysTable[] = {
    plot_keys::SectionNumberKey<LineItem, &LineItem::Number>(),
    Key<LineItem>("Flag", Int16<&LineItem::Flag>()),
    Key<LineItem>("lineID", Text<&LineItem::lineID>(), StoreWhen::NotEmpty, ReadFix::Trim)
        .ReadIf([](double v) { return v > 9; })
        .WhenMissing([](LineItem& l, int, const KeyPass&) { l.lineID.clear(); }),
    Key<LineItem>("Page", Int16<&LineItem::Page>()),
    Key<LineItem>("Group", Int32<&LineItem::Group>(), StoreWhen::Positive),
    Key<LineItem>("Layer", Int16<&LineItem::Layer>()).AfterRead(&line_keys::Layer),
    Key<LineItem>("ObjectColor", Int32<&LineItem::ObjectColor>())
        .ReadIf([](double v) { return v > 9.1; })
        .WhenMissing([](LineItem& l, int, const KeyPass&) { l.ObjectColor = 0; }),
    Key<LineItem>("Type", Int16<&LineItem::Type>()),
    Key<LineItem>("Purpose", Int16<&LineItem::Purpose>()),
    Key<LineItem>("Attr", Int16<&LineItem::Attr>()),
    Key<LineItem>("Shape", Int16<&LineItem::Shape>()).ReadIf([](double v) { return v > 8; }),
    Key<LineItem>("Closed", Int16<&LineItem::Closed>()).ReadIf([](double v) { return v > 9; }),
    Key<LineItem>("Cap3D", Int16<&LineItem::Cap3D>()).ReadIf([](double v) { return v > 9; }),
    Key<LineItem>("Arrow", Int16<&LineItem::Arrow>()).ReadIf([](double v) { return v > 6.1; }),
    Key<LineItem>("FileName", Text<&LineItem::FileName>(), StoreWhen::NotEmpty, ReadFix::Trim)
        .WhenMissing([](LineItem& l, int, const KeyPass&) { l.FileName.clear(); }),
    Key<LineItem>("HtmlRef", Text<&LineItem::HtmlRef>(), StoreWhen::NotEmpty, ReadFix::Trim)
        .WhenMissing([](LineItem& l, int, const KeyPass&) { l.HtmlRef.clear(); }),
    Key<LineItem>("HtmlLabel", Text<&LineItem::HtmlLabel>(), StoreWhen::NotEmpty, ReadFix::Trim)
        .WhenMissing([](LineItem& l, int, const KeyPass&) { l.HtmlLabel.clear(); }),
    Key<LineItem>("LabelText", Text<&LineItem::LabelText>(), StoreWhen::NotEmpty, ReadFix::Trim)
        .WhenMissing([](LineItem& l, int, const KeyPass&) { l.LabelText.clear(); }),
    Key<LineItem>("X1", Single<&LineItem::X1>()),
    Key<LineItem>("Y1", Single<&LineItem::Y1>()),
    Key<LineItem>("Z1", Single<&LineItem::Z1>(), StoreWhen::NotZero),
    Key<LineItem>("X2", Single<&LineItem::X2>()),
    Key<LineItem>("Y2", Single<&LineItem::Y2>()),
    Key<LineItem>("Z2", Single<&LineItem::Z2>(), StoreWhen::NotZero),
    Key<LineItem>("CenterX", Single<&LineItem::CenterX>(), StoreWhen::NotZero),
    Key<LineItem>("CenterY", Single<&LineItem::CenterY>(), StoreWhen::NotZero),
    Key<LineItem>("Aspect", Single<&LineItem::Aspect>(), StoreWhen::NotZero),
    Key<LineItem>("AngleStart", Single<&LineItem::AngleStart>(), StoreWhen::NotZero),
    Key<LineItem>("AngleEnd", Single<&LineItem::AngleEnd>(), StoreWhen::NotZero),
    Key<LineItem>("Radius", Single<&LineItem::Radius>(), StoreWhen::NotZero),
    Key<LineItem>("Radius2", Single<&LineItem::Radius2>(), StoreWhen::NotZero)
        .AfterRead([](LineItem& l, int, const KeyPass& pass, KeyRead) {
            // Older files have one radius for both ends. The copy replaces whatever the key gave
            // and relies on "Radius" standing earlier in the table: Radius 4 in a version 8 file
            // gives Radius2 4.
            if (pass.version < 8.017) l.Radius2 = l.Radius;
        }),
    // Angles are stored when not 0, so that negative angles survive a save.
    Key<LineItem>("Orientation", Int16<&LineItem::Orientation>(), StoreWhen::NotZero),
    Key<LineItem>("Pitch", Int16<&LineItem::Pitch>(), StoreWhen::NotZero),
    Key<LineItem>("Roll", Int16<&LineItem::Roll>(), StoreWhen::NotZero),
    Key<LineItem>("LabelX", Single<&LineItem::LabelX>(), StoreWhen::NotZero),
    Key<LineItem>("LabelY", Single<&LineItem::LabelY>(), StoreWhen::NotZero),
    Key<LineItem>("FontStyle", Text<&LineItem::FontStyle>())
        .ReadIf([](double v) { return v >= 9; })
        .WhenMissing([](LineItem& l, int, const KeyPass& pass) {
            // The version is tested again because a newer file may also lack the key; then the
            // field keeps its value instead of taking the preference.
            if (pass.version < 9) line_keys::OlderFontName(l, 0, pass);
        }),
    Key<LineItem>("FontSize", Single<&LineItem::FontSize>(), StoreWhen::Positive)
        .ReadIf([](double v) { return v >= 9; })
        .WhenMissing([](LineItem& l, int, const KeyPass& pass) {
            // A size that is not positive is not stored, so a version 9 file can rightly lack this
            // key. The preference is therefore used for older files alone.
            if (pass.version < 9) line_keys::OlderFontSize(l, 0, pass);
        }),
    // Font switches are stored when not 0: a switch set to -1 (True) survives a save.
    Key<LineItem>("FontBold", Int16<&LineItem::FontBold>(), StoreWhen::NotZero)
        .ReadIf([](double v) { return v >= 9; }),
    Key<LineItem>("FontItalic", Int16<&LineItem::FontItalic>(), StoreWhen::NotZero)
        .ReadIf([](double v) { return v >= 9; }),
    Key<LineItem>("FontUnderline", Int16<&LineItem::FontUnderline>(), StoreWhen::NotZero)
        .ReadIf([](double v) { return v >= 9; }),
    Key<LineItem>("TrimHgt", Single<&LineItem::TrimHgt>(), StoreWhen::NotZero),
    Key<LineItem>("Height", Single<&LineItem::Height>(), StoreWhen::Positive),
    Key<LineItem>("Height2", Single<&LineItem::Height2>(), StoreWhen::Positive)
        .AfterRead([](LineItem& l, int, const KeyPass& pass, KeyRead) {
            // Same rule as for Radius2, with "Height" read just before. Without the copy an older
            // item would have its height at one end only.
            if (pass.version < 8.017) l.Height2 = l.Height;
        }),
    Key<LineItem>("Thickness", Int16<&LineItem::Thickness>(), StoreWhen::Positive),
    Key<LineItem>("LineStyle", Int16<&LineItem::LineStyle>(), StoreWhen::Positive),
    Key<LineItem>("FillStyle", Int16<&LineItem::FillStyle>(), StoreWhen::Positive),
    Key<LineItem>("FillColor", Int32<&LineItem::FillColor>())
        .ReadIf([](double v) { return v > 9.1; })
        .WhenMissing([](LineItem& l, int, const KeyPass&) { l.FillColor = kWhiteColor; }),
};
}  // namespace
const std::span<const FieldKey<LineItem>> kLineItemKeys(kLineItemKeysTable);
