#pragma once
// What the plot's instrument, rigging, cable, beam, focus, assigning, numbering and grouping
// tools keep between clicks, the windows they open, and the rules they share. The click steps
// themselves are declared in cad/clicktools.h.
#include <cstdint>
#include <functional>
#include <string>

#include "cad/tools/toolstate.h"

// ---- State kept between clicks
// ------------------------------------------------------------------- The instrument and the distro
// at the ends of the cable being drawn (0 none).
extern int32_t& CableInstrument;
extern int32_t& CableDistro;
// The instrument the focus tool is focusing (0 none); pointer tracking draws the focus preview
// from it and owns it.
extern int32_t& FocusInstrument;
// The lighting position the add-position-to-group tool picked first (0 none), and the group
// number it gives to the positions it collects.
extern int32_t& GroupFirstPosition;
extern int32_t& PositionGroupNumber;
// What the group tool (EditTool 17) does with the item clicked: dissolve its whole group, or
// take only the clicked lighting position out of its group (the Edit menu command "Delete
// Position from Group"). The Edit menu sets it when it starts the tool.
// (GroupToolMode, cad/tools/toolstate.h)
extern GroupToolMode& GroupToolAction;
// The number the next instrument clicked with a numbering tool receives, and the gobo that the
// gobo assignment tool gives each clicked instrument. The Edit menu sets both when it starts the
// tool and resets them.
extern int16_t& NextAssignNumber;
extern std::string& AssignGobo;

// ---- Windows the tools open
// ---------------------------------------------------------------------- The drawing window
// registers the windows that exist; an unset one says "<caption> is not available yet." when a tool
// asks for it. (The instrument attribute window is that of the attributes tool,
// cad/attributewindows.h.) A reset of the program's state leaves what the window registered.
struct UnitToolWindowHooks {
    // The beam window ("Show Beam"), modal, for `instrument`, with its "Beam" option (0) or its
    // "Field" option (1) selected; it sets and switches on the instrument's beam.
    std::function<void(int32_t instrument, int16_t beamOption)> ShowBeamWindow;
};
// Registers the windows and returns those registered before.
UnitToolWindowHooks SetUnitToolWindowHooks(UnitToolWindowHooks hooks);
void OpenBeamWindow(int32_t instrument, int16_t beamOption);

// ---- Shared rules
// ---------------------------------------------------------------------------------- RGB colour
// with red in the low byte.
constexpr uint32_t RgbColour(int32_t r, int32_t g, int32_t b) {
    return static_cast<uint32_t>(r & 0xFF) | (static_cast<uint32_t>(g & 0xFF) << 8) |
           (static_cast<uint32_t>(b & 0xFF) << 16);
}
// The row of Gels whose Alias equals `alias` exactly, first match; 0 when none.
int32_t GelRowOf(const std::string& alias);
// The colour of a Gels row.
uint32_t GelRowColour(int32_t row);
// The colours the instrument tool draws a unit it has just hung in: the first gel's colour
// (outline and fill) when the gel is in Gels, else a black outline with a white fill; the
// outline becomes the layer's colour while ShowInstrumentsColored is off.
struct InstrumentToolColours {
    uint32_t outline = 0;
    uint32_t fill = 0xFFFFFF;
};
InstrumentToolColours PlacedUnitColours(int32_t unit);
// The direction of a drag from (x1, y1) to (x2, y2) as a whole-degree angle of the plan: 0 up
// the sheet (toward smaller Y), 90 toward larger X, 180 down, 270 toward smaller X. A drag
// exactly on a diagonal takes the earlier of these; no drag at all gives 0.
int16_t DragDirection(float x1, float y1, float x2, float y2);
// The numbering tools (unit, channel, dimmer, circuit) never go past 32767, the largest number
// the fields hold. AssignNumbersUsedUp is set when 32767 has been given, and cleared when any
// other number is given or a numbering tool starts.
inline constexpr int16_t kLargestAssignNumber = 32767;
extern bool& AssignNumbersUsedUp;
// True, with a message, when the number to give next would pass kLargestAssignNumber; false
// (nothing shown) while there is room.
bool RefuseNumberPastLargest();
// After a number was given: NextAssignNumber moves on by one, or stays at 32767 marked used up.
void StepAssignNumber();

// The renumber tool's change of one unit: its unit number, and the unit text of each DMX
// accessory slot its accessory codes carry: the number and a letter, A for the first such slot,
// B for the next (12A, 12B).
struct Instrument;
void RenumberUnit(Instrument& unit, int16_t number);

// Takes the running tool's rubber band off the plan picture: while ToolStep is -1 (pointer
// tracking has drawn the band from AnchorX, AnchorY to LastPointX, LastPointY) the same dotted
// line is drawn once more with the exclusive-or pen in MoveColor. Leaves the copy pen.
void EraseToolRubberBand();
