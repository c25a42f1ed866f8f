/*
 * Describes how rigging positions and the defaults of each rigging kind are stored in a design
 * file, and converts values from older files. Two tables list the keys with their write conditions
 * and version limits, and the functions in position_keys are hooks that the tables attach to
 * single keys. A hook works on fields that earlier keys have filled, so the order of the rows
 * matters as well as their content. Positions take their kind from Type, whereas a defaults row is
 * known only by its number, which the pass carries as item.
 */
#include "model/plot_positions.h"

#include "model/preferences_project.h"
#include "model/sheets_layers.h"

namespace position_keys {

// Used when a position's layer is not read, as with files of version 6.1 and older. Without it a
// new position would stay on layer 0, outside the range 1 to 250.
void DefaultLayer(LightingPosition& pos, int, const KeyPass&) {
    pos.Layer = DefaultLayerPipe;
}

// Needs Type, NumberPipes, Height and Spaceing, so it hangs on "Spaceing", the last of the four in
// the table. The first step adds the gaps between the pipes to the stored height, with 12 turning
// inches into feet: 3 pipes spaced 18 inches apart with a stored height of 4 give 18 / 12 * 2 + 4
// = 7. Because it adds to the value already there, it may run only once for each position read; a
// second run would give 10.
void OlderHeight(LightingPosition& pos, int, const KeyPass& pass, KeyRead) {
    // Older files store the height of a ladder or boom without its pipes.
    if (pass.version < 8 && pos.NumberPipes >= 2)
        pos.Height = pos.Spaceing / 12.0f * static_cast<float>(pos.NumberPipes - 1) + pos.Height;
    // Must come after the step above, because it replaces the height instead of adding to it. A
    // truss from a version 6 file with 3 pipes, a spacing of 12 and a stored height of 5 first
    // gets 12 / 12 * 2 + 5 = 7, then ends at 12. In the other order it would end at 14.
    if (pass.version < 6.4 && (pos.Type == kRigTruss || pos.Type == kRigTrussPreRigged))
        pos.Height = pos.Spaceing;
}

// The defaults row has no field for its kind, so pass.item, the row number, is compared with the
// rigging kinds. Rows 2 and 6 take their height from the spacing just read, and the other rows
// keep the height they have.
void OlderTypeHeight(PositionType& row, int, const KeyPass& pass, KeyRead) {
    if (pass.version < 6.4 && (pass.item == kRigTruss || pass.item == kRigTrussPreRigged))
        row.Height = row.Spaceing;
}

void TypeSections(PositionType& row, int, const KeyPass& pass, KeyRead outcome) {
    // Only a missing key is filled in; a count that the file does hold stays as read, and rows of
    // other kinds keep their present value.
    if (outcome == KeyRead::Missing && (pass.item == kRigTruss || pass.item == kRigTrussPreRigged))
        row.Sections = 1;
}

}  // namespace position_keys

// ---- file keys ----------------------------------------------------------------

namespace {
// A key whose missing value is not 0 has to be written even when it holds 0. SideArm shows why: 0
// means none, but a missing key reads as 3, both sides, so leaving out the 0 would add side arms
// on the next load. Layer and Thickness follow the same rule. The version limits differ at their
// edges: "v > 6.1" leaves out a 6.1 file, while "v >= 9" takes in a version 9 file. EditMark has
// no key, so that working mark is not saved.
const FieldKey<LightingPosition> kLightingPositionKeysTable[] = {
    plot_keys::SectionNumberKey<LightingPosition, &LightingPosition::Number>(),
    Key<LightingPosition>("Flag", Int16<&LightingPosition::Flag>()),
    Key<LightingPosition>("Page", Int16<&LightingPosition::Page>(), StoreWhen::Positive),
    Key<LightingPosition>("Layer", Int16<&LightingPosition::Layer>())
        .ReadIf([](double v) { return v > 6.1; })
        .WhenMissing(&position_keys::DefaultLayer),
    Key<LightingPosition>("ObjectColor", Int32<&LightingPosition::ObjectColor>())
        .ReadIf([](double v) { return v > 9.1; })
        .WhenMissing([](LightingPosition& p, int, const KeyPass&) { p.ObjectColor = 0; }),
    Key<LightingPosition>("Name", Text<&LightingPosition::Name>(), StoreWhen::NotEmpty,
                          ReadFix::Trim),
    Key<LightingPosition>("Type", Int16<&LightingPosition::Type>()),
    Key<LightingPosition>("Group", Int32<&LightingPosition::Group>(), StoreWhen::Positive),
    Key<LightingPosition>("HideName", Int16<&LightingPosition::HideName>(), StoreWhen::NotZero),
    Key<LightingPosition>("AppendTrim", Int16<&LightingPosition::AppendTrim>())
        .ReadIf([](double v) { return v > 6.1; }),
    Key<LightingPosition>("AppendWeight", Int16<&LightingPosition::AppendWeight>())
        .ReadIf([](double v) { return v > 6.1; }),
    Key<LightingPosition>("RotateLabel", Int16<&LightingPosition::RotateLabel>())
        .ReadIf([](double v) { return v > 6.1; }),
    Key<LightingPosition>("Price1", Single<&LightingPosition::Price1>(), StoreWhen::Positive),
    Key<LightingPosition>("Attr", Int16<&LightingPosition::Attr>(), StoreWhen::NotZero),
    Key<LightingPosition>("Connector", Int16<&LightingPosition::Connector>()),
    Key<LightingPosition>("Length", Single<&LightingPosition::Length>(), StoreWhen::Positive),
    Key<LightingPosition>("Sections", Int16<&LightingPosition::Sections>(), StoreWhen::Positive),
    Key<LightingPosition>("Weight", Single<&LightingPosition::Weight>(), StoreWhen::Positive),
    Key<LightingPosition>("NumberPipes", Int16<&LightingPosition::NumberPipes>()),
    Key<LightingPosition>("SideArm", Int16<&LightingPosition::SideArm>())
        .ReadIf([](double v) { return v >= 9; })
        .WhenMissing([](LightingPosition& p, int, const KeyPass&) { p.SideArm = 3; }),
    Key<LightingPosition>("Height", Single<&LightingPosition::Height>(), StoreWhen::Positive),
    Key<LightingPosition>("Spaceing", Single<&LightingPosition::Spaceing>(), StoreWhen::Positive)
        .AfterRead(&position_keys::OlderHeight),
    Key<LightingPosition>("Thickness", Int16<&LightingPosition::Thickness>())
        .WhenMissing([](LightingPosition& p, int, const KeyPass&) { p.Thickness = 1; }),
    Key<LightingPosition>("LineStyle", Int16<&LightingPosition::LineStyle>())
        .ReadIf([](double v) { return v > 6.1; })
        .WhenMissing([](LightingPosition& p, int, const KeyPass&) { p.LineStyle = 0; }),
    Key<LightingPosition>("X", Single<&LightingPosition::X>()),
    Key<LightingPosition>("Y", Single<&LightingPosition::Y>()),
    Key<LightingPosition>("X2", Single<&LightingPosition::X2>()),
    Key<LightingPosition>("Y2", Single<&LightingPosition::Y2>()),
    Key<LightingPosition>("CenterX", Single<&LightingPosition::CenterX>(), StoreWhen::NotZero),
    Key<LightingPosition>("CenterY", Single<&LightingPosition::CenterY>(), StoreWhen::NotZero),
    Key<LightingPosition>("Aspect", Single<&LightingPosition::Aspect>(), StoreWhen::NotZero),
    Key<LightingPosition>("AngleStart", Single<&LightingPosition::AngleStart>(),
                          StoreWhen::NotZero),
    Key<LightingPosition>("AngleEnd", Single<&LightingPosition::AngleEnd>(), StoreWhen::NotZero),
    Key<LightingPosition>("Radius", Single<&LightingPosition::Radius>(), StoreWhen::NotZero),
    Key<LightingPosition>("LabelX", Single<&LightingPosition::LabelX>(), StoreWhen::NotZero),
    Key<LightingPosition>("LabelY", Single<&LightingPosition::LabelY>(), StoreWhen::NotZero),
    Key<LightingPosition>("SymbolX", Single<&LightingPosition::SymbolX>(), StoreWhen::NotZero),
    Key<LightingPosition>("SymbolY", Single<&LightingPosition::SymbolY>(), StoreWhen::NotZero),
    // Angles are stored when not 0, so that negative angles survive a save.
    Key<LightingPosition>("Orientation", Int16<&LightingPosition::Orientation>(),
                          StoreWhen::NotZero),
    Key<LightingPosition>("Pitch", Int16<&LightingPosition::Pitch>(), StoreWhen::NotZero),
    Key<LightingPosition>("Roll", Int16<&LightingPosition::Roll>(), StoreWhen::NotZero),
    Key<LightingPosition>("TrimL", Single<&LightingPosition::TrimL>(), StoreWhen::NotZero),
    Key<LightingPosition>("TrimR", Single<&LightingPosition::TrimR>(), StoreWhen::NotZero),
};
}  // namespace
// The span refers to the table without copying it and takes its length from the array, so a key
// added there needs no count changed here.
const std::span<const FieldKey<LightingPosition>> kLightingPositionKeys(kLightingPositionKeysTable);

namespace {
// "Height" has to stay ahead of "Spaceing": the hook on "Spaceing" overwrites Height for older
// trusses, and a later read of "Height" would undo that. NextName and the default arc (AngleStart,
// AngleEnd, Radius) have no key here, so this table does not store them.
const FieldKey<PositionType> kPositionTypeKeysTable[] = {
    Key<PositionType>("Name", Text<&PositionType::Name>(), StoreWhen::Always, ReadFix::Trim),
    Key<PositionType>("Number", Int16<&PositionType::Number>()),
    Key<PositionType>("SideArm", Int16<&PositionType::SideArm>())
        .ReadIf([](double v) { return v >= 9; })
        .WhenMissing([](PositionType& r, int, const KeyPass&) { r.SideArm = 3; }),
    Key<PositionType>("HideName", Int16<&PositionType::HideName>()),
    Key<PositionType>("AppendTrim", Int16<&PositionType::AppendTrim>())
        .ReadIf([](double v) { return v > 6.1; })
        .AfterRead([](PositionType& r, int, const KeyPass&, KeyRead o) {
            // Rows are filled in place, so without this reset a missing key would leave the
            // setting the row had before the read. The label and line keys that follow do the
            // same.
            if (o == KeyRead::Missing) r.AppendTrim = 0;
        }),
    Key<PositionType>("AppendWeight", Int16<&PositionType::AppendWeight>())
        .ReadIf([](double v) { return v > 6.1; })
        .AfterRead([](PositionType& r, int, const KeyPass&, KeyRead o) {
            if (o == KeyRead::Missing) r.AppendWeight = 0;
        }),
    Key<PositionType>("RotateLabel", Int16<&PositionType::RotateLabel>())
        .ReadIf([](double v) { return v > 6.1; })
        .AfterRead([](PositionType& r, int, const KeyPass&, KeyRead o) {
            if (o == KeyRead::Missing) r.RotateLabel = 0;
        }),
    Key<PositionType>("Thickness", Int16<&PositionType::Thickness>())
        .ReadIf([](double v) { return v > 6.1; })
        .AfterRead([](PositionType& r, int, const KeyPass&, KeyRead o) {
            // The fallback is 1 and not 0, matching what a LightingPosition gets when its own
            // Thickness is missing.
            if (o == KeyRead::Missing) r.Thickness = 1;
        }),
    Key<PositionType>("LineStyle", Int16<&PositionType::LineStyle>())
        .ReadIf([](double v) { return v > 6.1; })
        .AfterRead([](PositionType& r, int, const KeyPass&, KeyRead o) {
            if (o == KeyRead::Missing) r.LineStyle = 0;
        }),
    Key<PositionType>("Height", Single<&PositionType::Height>()),
    Key<PositionType>("Length", Single<&PositionType::Length>()),
    // The spacing, weight and trims are written whatever they hold: a value the file leaves out
    // reads as the kind's built-in one, which for these is not 0, so that a spacing, weight or
    // trim of 0 left out would come back as another. (A truss kind's sections, which the rigging
    // defaults window does not set, are 1 at least once a design is opened.)
    Key<PositionType>("Spaceing", Single<&PositionType::Spaceing>())
        .AfterRead(&position_keys::OlderTypeHeight),
    Key<PositionType>("Weight", Single<&PositionType::Weight>()),
    Key<PositionType>("Orientation", Int16<&PositionType::Orientation>()),
    Key<PositionType>("TrimL", Single<&PositionType::TrimL>()),
    Key<PositionType>("TrimR", Single<&PositionType::TrimR>()),
    Key<PositionType>("Connector", Int16<&PositionType::Connector>(), StoreWhen::NotZero),
    Key<PositionType>("Sections", Int16<&PositionType::Sections>(), StoreWhen::Positive)
        .AfterRead(&position_keys::TypeSections),
    Key<PositionType>("NumberOfFixtures", Int16<&PositionType::NumberOfFixtures>()),
    Key<PositionType>("NumberOfRows", Int16<&PositionType::NumberOfRows>()),
};
}  // namespace
const std::span<const FieldKey<PositionType>> kPositionTypeKeys(kPositionTypeKeysTable);
