/*
 * Turns the default rows of the rigging kinds into window texts, and writes edited texts back into
 * those rows or into a preview record. The field tables drive it: one entry names a control, its
 * target in the row, its patterns and its metric factor, so filling, applying and previewing walk
 * the same list. Tab number t belongs to row t + 1 of the shared PositionTypes table. Fill must
 * run first, because apply compares the edited form with the form as filled and skips texts that
 * are equal. Reading goes through ReadField for both apply and preview, so the two round a typed
 * value alike.
 */
#include "attributes/riggingdefaults.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "attributes/attributeunits.h"
#include "attributes/rigformtexts.h"
#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "platform/ui/userinterface.h"

namespace {

using Q = RigQuantity;
using T = RigTarget;

// Factors from the typed metric unit to the stored one: metres to feet, metres to inches and
// kilograms to pounds. The boom's height and trim use the shorter feet factor, so 100 m is stored
// there as 328.08 ft, and as 328.083 ft in the fields that use kFt.
constexpr double kFt = 3.28083;
constexpr double kFtBoom = 3.2808;
constexpr double kIn = 39.37;
constexpr double kLb = 2.2046;

// Entry order is the order on the tab, and the control name is the key into the form's text map.
// TrimBoth makes the one trim text set both ends of the pipe.
constexpr RigDefaultField kPipe[] = {
    {"PipeParam(0)", "Length:", Q::Length, T::Length, "##0.0", "##0.0", 4, kFt, "TenLabel(0)"},
    {"PipeParam(1)", "Weight:", Q::Weight, T::Weight, "##0.0", "##0.0##", 4, kLb, "WeightLabel(0)"},
    {"PipeParam(2)", "Trim Height:", Q::Length, T::TrimBoth, "##0.0", "##0.##", 5, kFt,
     "TenLabel(6)"},
    {"PipeAngle", "Angle:", Q::Angle, T::Orientation, "##0", "##0", 0, 1, ""},
};
// The control indices do not follow the display order: the height is TrussParam(5) but stands
// third. Number of Sides has empty patterns, which makes the fill show it as a plain whole number.
constexpr RigDefaultField kTruss[] = {
    {"TrussParam(0)", "Number of Sides:", Q::Count, T::Number, "", "", 0, 1, ""},
    {"TrussParam(1)", "Width:", Q::Spacing, T::Spaceing, "##0.0", "##0.0##", 4, kIn, "OneLabel(2)"},
    {"TrussParam(5)", "Height:", Q::Spacing, T::Height, "##0.0", "##0.0##", 4, kIn, "OneLabel(4)"},
    {"TrussParam(2)", "Length:", Q::Length, T::Length, "##0.0", "##0.0", 4, kFt, "TenLabel(1)"},
    {"TrussParam(3)", "Weight:", Q::Weight, T::Weight, "##0.0", "##0.0##", 4, kLb,
     "WeightLabel(1)"},
    {"TrussParam(4)", "Trim Height:", Q::Length, T::TrimBoth, "##0.0", "##0.##", 4, kFt,
     "TenLabel(5)"},
    {"TrussAngle", "Angle:", Q::Angle, T::Orientation, "##0", "##0", 0, 1, ""},
};
// The ladder's trim goes to TrimL alone, so storing it leaves TrimR as it was. There is no angle
// entry, which is why the preview sets the orientation itself.
constexpr RigDefaultField kLadder[] = {
    {"LadderParam(0)", "Number of Pipes:", Q::Count, T::Number, "", "", 0, 1, ""},
    {"LadderParam(1)", "Cross Pipe Spacing:", Q::Spacing, T::Spaceing, "##0.0", "##0.0#", 4, kIn,
     "OneLabel(0)"},
    {"LadderParam(2)", "Cross Pipe Length:", Q::Length, T::Length, "##0.0", "##0.0", 5, kFt,
     "TenLabel(2)"},
    {"LadderParam(4)", "Trim Height:", Q::Length, T::TrimL, "##0.0", "##0.0", 5, kFt,
     "TenLabel(12)"},
    {"LadderParam(3)", "Weight:", Q::Weight, T::Weight, "##0.0", "##0.0##", 4, kLb,
     "WeightLabel(3)"},
};
// Height and trim convert with kFtBoom while the cross pipe length uses kFt, so a shared factor
// would change stored metric values. As for the ladder, the trim goes to TrimL alone.
constexpr RigDefaultField kBoom[] = {
    {"BoomParam(1)", "Height of Boom:", Q::Length, T::Height, "##0.0", "##0.0", 5, kFtBoom,
     "TenLabel(3)"},
    {"BoomParam(0)", "Number of Cross Pipes:", Q::Count, T::Number, "", "", 0, 1, ""},
    {"BoomParam(2)", "Cross Pipe Spacing:", Q::Spacing, T::Spaceing, "##0.0", "##0.0#", 4, kIn,
     "OneLabel(1)"},
    {"BoomParam(3)", "Cross Pipe Length:", Q::Length, T::Length, "##0.0", "##0.0", 4, kFt,
     "TenLabel(4)"},
    {"BoomParam(5)", "Trim Height:", Q::Length, T::TrimL, "##0.0", "##0.0", 5, kFtBoom,
     "TenLabel(11)"},
    {"BoomParam(4)", "Weight:", Q::Weight, T::Weight, "##0.0", "##0.0##", 4, kLb, "WeightLabel(2)"},
};
// This kind has no entry with the Number target. Its count goes to Fixtures, so the least count
// applied to typed numbers does not touch it and 0 instruments can be stored.
constexpr RigDefaultField kRigPipe[] = {
    {"RigPipeParam(0)", "Length:", Q::Length, T::Length, "##0.0", "##0.0", 4, kFt, "TenLabel(7)"},
    {"RigPipeParam(1)", "Weight:", Q::Weight, T::Weight, "##0.0##", "##0.0##", 4, kLb,
     "WeightLabel(4)"},
    {"RigPipeParam(2)", "Trim Height:", Q::Length, T::TrimBoth, "##0.##", "##0.##", 4, kFt,
     "TenLabel(8)"},
    {"RigPipeAngle", "Angle:", Q::Angle, T::Orientation, "##0", "##0", 0, 1, ""},
    {"RigPipeParam(3)", "Number of Instruments:", Q::Count, T::Fixtures, "##0", "##0", 0, 1, ""},
};
// Holds two counts: the sides go to Number and are shown without a pattern, the instruments go to
// Fixtures and use "##0".
constexpr RigDefaultField kRigTruss[] = {
    {"RigTrussParam(0)", "Number of Sides:", Q::Count, T::Number, "", "", 0, 1, ""},
    {"RigTrussParam(1)", "Width:", Q::Spacing, T::Spaceing, "##0.0##", "##0.0##", 4, kIn,
     "OneLabel(3)"},
    {"RigTrussParam(6)", "Height:", Q::Spacing, T::Height, "##0.0##", "##0.0##", 4, kIn,
     "OneLabel(5)"},
    {"RigTrussParam(2)", "Length:", Q::Length, T::Length, "##0.0", "##0.0", 4, kFt, "TenLabel(9)"},
    {"RigTrussParam(3)", "Weight:", Q::Weight, T::Weight, "##0.0##", "##0.0##", 4, kLb,
     "WeightLabel(5)"},
    {"RigTrussParam(4)", "Trim Height:", Q::Length, T::TrimBoth, "##0.##", "##0.##", 4, kFt,
     "TenLabel(10)"},
    {"RigTrussAngle", "Angle:", Q::Angle, T::Orientation, "##0", "##0", 0, 1, ""},
    {"RigTrussParam(5)", "Number of Instruments:", Q::Count, T::Fixtures, "##0", "##0", 0, 1, ""},
};

// Indexed by tab. The order must match kCaptions and the rows of PositionTypes, and the tab
// numbers tested in the code below (2 ladder, 3 boom) depend on it.
const std::span<const RigDefaultField> kTabs[] = {kPipe, kTruss,   kLadder,
                                                  kBoom, kRigPipe, kRigTruss};
// Besides labelling the tabs, these texts prefix the field names in messages, name unnamed rows
// and name the preview record.
const char* const kCaptions[] = {"Pipe", "Truss",           "Ladder",
                                 "Boom", "Pipe Pre-Rigged", "Truss Pre-Rigged"};

// Stored unit to shown metric unit, the way back from the tables' storeFactor. The pair is not an
// exact inverse: 3 m is stored as 9.8425 ft and comes back as 2.999994, which the pattern shows as
// 3.0. Counts and angles pass unchanged.
double ShowFactor(Q q) {
    switch (q) {
        case Q::Length:
            return 0.3048;
        case Q::Spacing:
            return 0.0254;
        case Q::Weight:
            return 0.453597;
        default:
            return 1;
    }
}

// The stored value of a field, as a number.
double Stored(const PositionType& row, T target) {
    // Both trim targets read TrimL, so a row whose two ends differ shows its left trim.
    switch (target) {
        case T::Length:
            return row.Length;
        case T::Weight:
            return row.Weight;
        case T::TrimBoth:
        case T::TrimL:
            return row.TrimL;
        case T::Height:
            return row.Height;
        case T::Spaceing:
            return row.Spaceing;
        case T::Orientation:
            return row.Orientation;
        case T::Number:
            return row.Number;
        case T::Fixtures:
            return row.NumberOfFixtures;
    }
    // Reached only by a value outside the enumeration, since the cases above name each target.
    return 0;
}

// Converts before it assigns, so a conversion that throws leaves the row's field as it was; for
// TrimBoth that holds for both ends.
void Store(PositionType& row, T target, double value) {
    switch (target) {
        case T::Length:
            row.Length = vb::CSng(value);
            break;
        case T::Weight:
            row.Weight = vb::CSng(value);
            break;
        case T::TrimBoth:
            row.TrimL = row.TrimR = vb::CSng(value);
            break;
        case T::TrimL:
            row.TrimL = vb::CSng(value);
            break;
        case T::Height:
            row.Height = vb::CSng(value);
            break;
        case T::Spaceing:
            row.Spaceing = vb::CSng(value);
            break;
        case T::Orientation:
            row.Orientation = vb::CInt(value);
            break;
        case T::Number:
            row.Number = vb::CInt(value);
            break;
        case T::Fixtures:
            row.NumberOfFixtures = vb::CInt(value);
            break;
    }
}

using attributeunits::Metric;

// The value a field's text stands for in its row's unit; false when the text is no number.
bool ReadField(const RigDefaultField& field, int tab, const std::string& text, double& value) {
    // The measuring system is read at the time of the call, so a form must be read under the same
    // system it was filled in.
    const bool metric = Metric();
    double v = 0;
    // The pipe tab's angle under the metric system takes the number at the start of the text and
    // cannot fail: "45 deg" gives 45, and a text with no leading number gives 0. Other fields, and
    // this one under the imperial system, need the whole text to be a number.
    if (field.quantity == Q::Angle && tab == 0 && metric) {
        v = LeadingFieldNumber(text);
    } else if (!ReadFieldNumber(text, v)) {
        return false;
    }
    if (metric && field.quantity != Q::Count && field.quantity != Q::Angle) {
        // Rounds in the stored unit. With 4 decimals, 3 m becomes 9.84249 ft, scaled 98424.9,
        // rounded 98425, stored as 9.8425. Imperial values are kept as typed.
        const double scale = std::pow(10.0, field.storeDecimals);
        v = std::round(v * field.storeFactor * scale) / scale;
    }
    // Written only on success, so a caller's value survives a text that cannot be read.
    value = v;
    return true;
}

// The table row behind a tab, or null when the table is not created or does not reach that row.
// Callers write through the pointer, so a change takes effect in the defaults at once.
PositionType* Row(int tab) {
    const int16_t row = static_cast<int16_t>(tab + 1);
    return PlotTables().PositionTypes.IsCreated() && PlotTables().PositionTypes.InRange(row)
               ? &PlotTables().PositionTypes(row)
               : nullptr;
}

}  // namespace

// A tab outside 0 to 5 gives an empty span, so a loop over it does nothing.
std::span<const RigDefaultField> RigDefaultFields(int tab) {
    if (tab < 0 || tab > 5) return {};
    return kTabs[tab];
}

const char* RigTabCaption(int tab) {
    return tab >= 0 && tab <= 5 ? kCaptions[tab] : "";
}

// Spacing is shown in metres under the metric system but in inches otherwise, unlike lengths,
// which go between metres and feet. Counts and angles have no unit and give an empty text.
std::string RigUnitText(RigQuantity quantity, int16_t measureSystem) {
    const bool metric = measureSystem == 2;
    switch (quantity) {
        case Q::Length:
            return metric ? "m." : "ft.";
        case Q::Spacing:
            return metric ? "m." : "in.";
        case Q::Weight:
            return metric ? "kg." : "lb.";
        default:
            return {};
    }
}

RiggingDefaultsForm FillRiggingDefaultsForm() {
    RiggingDefaultsForm form;
    const bool metric = Metric();
    for (int tab = 0; tab < 6; ++tab) {
        const PositionType* row = Row(tab);
        // A missing row leaves its controls out of the map. Readers of the form therefore have to
        // look a control up and allow for its absence.
        if (row == nullptr) continue;
        for (const RigDefaultField& field : RigDefaultFields(tab)) {
            const double value = Stored(*row, field.target);
            // An empty imperial pattern marks a count to be shown as a plain whole number. Other
            // counts and the angles use the imperial pattern in both systems, as they have no unit
            // to convert.
            if (field.quantity == Q::Count && *field.imperial == '\0') {
                form.text[field.control] = vb::CStr(static_cast<int32_t>(value));
            } else if (field.quantity == Q::Count || field.quantity == Q::Angle) {
                form.text[field.control] = vb::Format(value, field.imperial);
            } else {
                form.text[field.control] =
                    metric ? vb::Format(value * ShowFactor(field.quantity), field.metric)
                           : vb::Format(value, field.imperial);
            }
        }
        // Element 0 of NameDisplay stays unused, so the index equals the row number. Any nonzero
        // HideName shows as a checked box.
        form.NameDisplay[static_cast<size_t>(tab + 1)] = std::abs(row->HideName) != 0 ? 1 : 0;
        // SideArm holds the two boom sides as a sum: 1 is the first box, 2 the second and 3 both.
        if (tab == 3) {
            form.xPipe[0] = row->SideArm == 1 || row->SideArm == 3;
            form.xPipe[1] = row->SideArm == 2 || row->SideArm == 3;
        }
    }
    return form;
}

// Works directly on the rows in passes: first the typed fields, then the least counts, then the
// least lengths and the name boxes, and last the boom's sides. A refused field does not undo the
// ones stored before it. Faults are gathered throughout and reported once at the end.
void ApplyRiggingDefaultsForm(const RiggingDefaultsForm& shown, const RiggingDefaultsForm& edited) {
    FieldTextFaults faults;
    // A control missing from a form reads as an empty text, so one missing from both forms
    // compares equal and is skipped.
    auto textOf = [](const RiggingDefaultsForm& form, const char* control) {
        const auto it = form.text.find(control);
        return it == form.text.end() ? std::string() : it->second;
    };
    // The least counts and lengths hold for the fields the user typed in; a row left alone keeps
    // what it has.
    std::array<bool, 6> countTyped{}, lengthTyped{};
    for (int tab = 0; tab < 6; ++tab) {
        PositionType* row = Row(tab);
        if (row == nullptr) continue;
        for (const RigDefaultField& field : RigDefaultFields(tab)) {
            const std::string now = textOf(edited, field.control);
            // Without this test the shown rounding would be stored: a length of 9.8425 ft shown as
            // 3.0 m and read back passes through two inexact factors.
            if (now == textOf(shown, field.control)) continue;
            if (field.target == T::Number) countTyped[static_cast<size_t>(tab)] = true;
            if (field.target == T::Length) lengthTyped[static_cast<size_t>(tab)] = true;
            double value = 0;
            if (!ReadField(field, tab, now, value)) {
                faults.Add(std::string(RigTabCaption(tab)) + " " + field.caption, now);
                continue;
            }
            // A length, trim, height or spacing beyond the drawing would give the kind's next
            // positions that size, which the next open of the design leaves out: refused, the
            // row keeps its value.
            if (field.quantity == Q::Length || field.quantity == Q::Spacing) {
                // The message name is tab caption plus field caption with the colon dropped, for
                // example "Pipe Trim Height".
                const std::string name =
                    CaptionName(std::string(RigTabCaption(tab)) + " " + field.caption);
                // The range check takes inches. Lengths are in feet at this point and spacings
                // already in inches, so 10 ft is checked as 120 and a 20 in spacing as 20.
                const double inches = value * (field.quantity == Q::Length ? 12.0 : 1.0);
                if (std::string refusal = GeometryNumberRefusal(name, inches); !refusal.empty()) {
                    faults.AddRefusal(refusal);
                    continue;
                }
            }
            // A number that reads but that Store cannot convert is reported like an unreadable
            // text, and the remaining fields still get their turn.
            ResumeNext step;
            if (!step([&] { Store(*row, field.target, value); }))
                faults.Add(std::string(RigTabCaption(tab)) + " " + field.caption, now);
        }
        // The rows keep the names they have; an unnamed row takes its kind's name.
        if (row->Name.empty()) row->Name = RigTabCaption(tab);
        // Tested after the ladder's fields are stored, so it sees the new count. It does not ask
        // whether the count was typed: a stored 0 or 1 is raised as well.
        if (tab == 2 && row->Number < 2) {
            MsgBox(
                "A Ladder must have at least 2 cross pipes, your saved settings have been "
                "changed to reflect this requirement.",
                vbOKOnly);
            row->Number = 2;
        }
    }
    // Starts at the truss, as the pipe has no count. A typed 0 becomes 2 for a truss and 1 for the
    // others; a ladder already has at least 2 by now.
    for (int tab = 1; tab < 6; ++tab) {
        PositionType* row = Row(tab);
        if (row != nullptr && countTyped[static_cast<size_t>(tab)] && row->Number == 0)
            row->Number = tab == 1 ? int16_t{2} : int16_t{1};
    }
    for (int tab = 0; tab < 6; ++tab) {
        PositionType* row = Row(tab);
        if (row == nullptr) continue;
        // Tests the value after rounding, so a tiny metric length counts too: 0.00001 m rounds to
        // 0.0000 ft and is then stored as 0.1 ft.
        if (lengthTyped[static_cast<size_t>(tab)] && row->Length == 0) row->Length = 0.1F;
        const size_t k = static_cast<size_t>(tab + 1);
        if (edited.NameDisplay[k] != shown.NameDisplay[k])
            row->HideName = edited.NameDisplay[k] != 0 ? -1 : 0;
    }
    // Adds the two boxes back into the sum the fill took apart: left and right together give 3.
    // With the boxes unchanged, SideArm is not written.
    if (PositionType* boom = Row(3); boom != nullptr && edited.xPipe != shown.xPipe)
        boom->SideArm = static_cast<int16_t>((edited.xPipe[0] ? 1 : 0) + (edited.xPipe[1] ? 2 : 0));
    faults.Report();
}

// Leaves the default rows alone and writes no messages. A text that is missing or does not read
// keeps what the preview already held, so the picture can follow half-typed input.
void ChangePipePreview(const RiggingDefaultsForm& form, int tab, LightingPosition& preview) {
    if (tab < 0 || tab > 5) return;
    preview.Type = static_cast<int16_t>(tab + 1);
    preview.Sections = 1;
    for (const RigDefaultField& field : RigDefaultFields(tab)) {
        const auto it = form.text.find(field.control);
        if (it == form.text.end()) continue;
        double value = 0;
        if (!ReadField(field, tab, it->second, value)) continue;
        // A failed conversion skips this one field, and the loop goes on with the next.
        ResumeNextStep([&] {
            switch (field.target) {
                case T::Length:
                    preview.Length = vb::CSng(value);
                    break;
                case T::Weight:
                    preview.Weight = vb::CSng(value);
                    break;
                case T::TrimBoth:
                    preview.TrimL = preview.TrimR = vb::CSng(value);
                    break;
                case T::TrimL:
                    preview.TrimL = vb::CSng(value);
                    break;
                case T::Height:
                    preview.Height = vb::CSng(value);
                    break;
                case T::Spaceing:
                    preview.Spaceing = vb::CSng(value);
                    break;
                case T::Orientation:
                    preview.Orientation = vb::CInt(value);
                    break;
                case T::Number:
                    // Only the ladder and the boom pass their count on as cross pipes; a truss's
                    // number of sides does not enter the preview.
                    if (tab == 2 || tab == 3) preview.NumberPipes = vb::CInt(value);
                    break;
                case T::Fixtures:
                    break;
            }
        });
    }
    // These two tabs have no angle field, so an angle left in the record by another tab would
    // otherwise stay.
    if (tab == 2 || tab == 3) preview.Orientation = 0;
    preview.Name = RigTabCaption(tab);
    if (tab == 2 && preview.NumberPipes == 0) preview.NumberPipes = 1;
    if (tab == 3)
        preview.SideArm = static_cast<int16_t>((form.xPipe[0] ? 1 : 0) + (form.xPipe[1] ? 2 : 0));
    // Gives the preview the same least length of 0.1 ft that a typed 0 gets on apply.
    if (preview.Length == 0) preview.Length = 0.1F;
    preview.HideName = form.NameDisplay[static_cast<size_t>(tab + 1)] != 0 ? -1 : 0;
}
