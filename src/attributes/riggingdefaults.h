#pragma once
// The rigging defaults window's form: the defaults of the six rigging kinds (rows 1 to 6 of
// PositionTypes) as the texts of its six tabs, their units and number patterns, OK's write-back
// and the preview record of the selected tab.
//
// OK stores a field only when its text differs from the text it was filled with, so that the
// rounding of the display never moves a stored value; a typed metric value is the number times
// the quantity's factor, rounded to the decimals of the field's store pattern (a typed 0 is 0).
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "model/plot_positions.h"

// What a field holds.
enum class RigQuantity : int8_t { Length, Spacing, Weight, Count, Angle };
// Where it goes in its row.
enum class RigTarget : int8_t {
    Length,
    Weight,
    TrimBoth,
    TrimL,
    Height,
    Spaceing,
    Orientation,
    Number,
    Fixtures
};

struct RigDefaultField {
    const char* control;  // "PipeParam(0)", "PipeAngle", ...
    const char* caption;  // its label
    RigQuantity quantity;
    RigTarget target;
    const char* imperial;  // display patterns
    const char* metric;
    int storeDecimals;      // decimals of the metric store pattern
    double storeFactor;     // metric to stored unit
    const char* unitLabel;  // the unit label's name, "" for none
};

// The fields of tab 0 (pipe) to 5 (pre-rigged truss), top to bottom.
std::span<const RigDefaultField> RigDefaultFields(int tab);
// The English tab captions: "Pipe", "Truss", "Ladder", "Boom", "Pipe Pre-Rigged",
// "Truss Pre-Rigged".
const char* RigTabCaption(int tab);
// A unit label's text in the measuring system (2 metric).
std::string RigUnitText(RigQuantity quantity, int16_t measureSystem);

struct RiggingDefaultsForm {
    std::map<std::string, std::string> text;  // by control name
    std::array<int, 7> NameDisplay{};         // elements 1 to 6
    std::array<bool, 2> xPipe{};              // left, right of the boom
    bool operator==(const RiggingDefaultsForm&) const = default;
};

// The six tabs filled from rows 1 to 6 in the current measuring system.
RiggingDefaultsForm FillRiggingDefaultsForm();
// OK: writes the edited tabs into rows 1 to 6 (`shown` as filled). A ladder with fewer than 2
// pipes gets 2 and a message; a typed count or length of 0 gets its least value; texts that are not
// numbers are named in one message and keep their values.
void ApplyRiggingDefaultsForm(const RiggingDefaultsForm& shown, const RiggingDefaultsForm& edited);

// The preview record of tab `tab` from its fields, on top of what `preview` held.
void ChangePipePreview(const RiggingDefaultsForm& form, int tab, LightingPosition& preview);
