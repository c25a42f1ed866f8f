#pragma once
// The lighting-position attribute window's form: the window's controls as plain values, their
// layout by rigging kind, the filling from a LightingPosition record, OK's write-back (which
// also carries the hung instruments along) and the preview's working record.
//
// OK stores a typed field only when its text differs from the text the window was filled with,
// so that the rounding of the display never moves a stored length, trim or place; a list with
// nothing selected, or the selection it was filled with, keeps the stored value.
#include <array>
#include <cstdint>
#include <string>

#include "model/plot_positions.h"

// How a row of the "Size" frame stands for a rigging kind.
enum class HolderRowState : int8_t { On, Off, Hidden };

struct HolderRow {
    HolderRowState state = HolderRowState::On;
    std::string caption;
    std::string unit;  // "" when the row has no unit caption
    bool unitShown = true;
    bool operator==(const HolderRow&) const = default;
};

// The Size frame of one rigging kind. `param` are the rows of PipeParam(0) to (4): sides or
// cross pipes, width or spacing, radius, degrees of curve, height or cross-pipe length.
struct HolderLayout {
    HolderRow length;    // PipeLength
    HolderRow sections;  // NumSections
    std::array<HolderRow, 5> param;
    bool sideArms = false;   // xPipe(0), xPipe(1) shown in the radius and curve rows
    bool connector = false;  // ConnEnd enabled
    bool operator==(const HolderLayout&) const = default;
};

// The layout of a kind 1 to 6 in the measuring system (2 metric); any other kind: the window's
// own layout (every row on, no side arms, no connector choice).
HolderLayout HolderLayoutFor(int16_t type, int16_t measureSystem);

// The window's values. List positions are -1 when nothing is selected; check values 0 or 1.
struct HolderAttrForm {
    std::string PipeType;  // the "Style:" label
    std::string PipeName;
    int PipePage = -1;
    int PipeLayer = -1;
    int LineWidth = -1;
    int LineStyle = -1;
    int PipeTiltAngle = -1;  // 0 "Horizontal", 1 "Vertical"
    uint32_t ColorBox = 0;
    std::array<int, 4> NameDisplay{};  // suppress, append trim, append weight, angle the label
    bool ConnEndLast = false;
    std::array<bool, 2> xPipe{true, true};  // left, right
    std::string PipeWeight = "0";
    std::array<std::string, 2> PipeTrim{"0", "0"};
    std::string PosX = "0";
    std::string PosY = "0";
    std::string PipeLength = "0";
    std::string NumSections = "1";
    std::array<std::string, 5> PipeParam{"4", "0", "0", "0", "0"};
    std::string PipeAngle = "0";
    bool operator==(const HolderAttrForm&) const = default;
};

// The window filled from position `index` in the current measuring system (never writes the
// record). A width above the first with a style other than Solid shows the first width, as the
// style choice resets it. An index outside the table gives the window's own values.
HolderAttrForm FillHolderAttrForm(int32_t index);

// OK: writes the edited form into position `index`, `shown` being the form as it was filled;
// erases the position from the plan first and draws it again when it is on the drawing shown;
// its hung instruments follow its drawing, place, angle and trim. `angleEdited` is -1 when the
// angle box was touched. A ladder with fewer than 2 cross pipes gets 2 and a message. Texts that
// are not numbers are named in one message and keep their fields.
void ApplyPipeAttributeForm(int32_t index, int16_t angleEdited, const HolderAttrForm& shown,
                            const HolderAttrForm& edited);

// The preview's working record rewritten from the form. A truss's degrees of curve above 360 is
// set to "360", and 0 on a curved truss to "1", in `form` itself (the window shows it).
void ChangeHolderPreview(HolderAttrForm& form, LightingPosition& working);

// The square world window that frames the working record: centre and width in world units.
struct HolderPreviewFrame {
    bool draw = false;  // false for a kind outside 1 to 6
    float cx = 0, cy = 0, width = 0;
};
HolderPreviewFrame HolderPreviewWindow(const LightingPosition& working);

// The arc of a curved pipe or truss from its radius and length (feet): a length above the
// circumference is cut to it; a radius of 0 or less gives a straight position (angles 0).
void SetArcFromLength(LightingPosition& position);
