/*
 * Owns the working state as one struct and gives each member a global name that is a reference
 * into it, so code using the names and code using Current() see the same values. A reset assigns a
 * fresh struct, which keeps the references bound, while the drawing window's start state
 * overwrites only some members. UnitsPerFoot lives outside the struct, so both routines set it
 * themselves. The remaining routines work on the drawing count text and derive a prompt id from
 * the two tool codes.
 */
#include "model/currentstate.h"

#include <limits>

#include "base/vbnumbers.h"

namespace area_state {
CurrentState current;
}

// Each name needs its member in CurrentState and its extern line in the header; a name bound to
// the wrong member of the same type would still compile.
int16_t& CurrentDrawing = area_state::current.CurrentDrawing;
int16_t& CurrentLayer = area_state::current.CurrentLayer;
int16_t& CurrentSymbolLayer = area_state::current.CurrentSymbolLayer;
int16_t& SimplifiedViewMode = area_state::current.SimplifiedViewMode;
std::string& DrawingCount = area_state::current.DrawingCount;
int16_t& DesignModified = area_state::current.DesignModified;

int32_t& CurrentInstrument = area_state::current.CurrentInstrument;
int32_t& CurrentLightingPosition = area_state::current.CurrentLightingPosition;
int32_t& CurrentSymbolPlacement = area_state::current.CurrentSymbolPlacement;
int32_t& CurrentDistro = area_state::current.CurrentDistro;
int32_t& CurrentCable = area_state::current.CurrentCable;

int16_t& CurrentFixtureType = area_state::current.CurrentFixtureType;
int32_t& CurrentLibrarySymbol = area_state::current.CurrentLibrarySymbol;
int16_t& CurrentPositionType = area_state::current.CurrentPositionType;
int32_t& CurrentDistroType = area_state::current.CurrentDistroType;
int32_t& CurrentCableType = area_state::current.CurrentCableType;

std::string& CurrentGel = area_state::current.CurrentGel;
std::string& CurrentAccessory = area_state::current.CurrentAccessory;
float& CurrentFocusHgt = area_state::current.CurrentFocusHgt;
int16_t& DefaultUseGraphic = area_state::current.DefaultUseGraphic;
int16_t& DefaultViewXSection = area_state::current.DefaultViewXSection;
int16_t& DefaultViewFront = area_state::current.DefaultViewFront;
int16_t& DefaultOverhang = area_state::current.DefaultOverhang;
float& HangHeight = area_state::current.HangHeight;
float& DistroHeight = area_state::current.DistroHeight;
std::string& CurrentDistroLabel = area_state::current.CurrentDistroLabel;

int16_t& DrawTool = area_state::current.DrawTool;
int16_t& EditTool = area_state::current.EditTool;
int16_t& SavedEditTool = area_state::current.SavedEditTool;

int16_t& MeasureSystem = area_state::current.MeasureSystem;
// UnitsPerFoot is defined with the program-wide values (model/programvalues).
// LanguageOffset is defined with the resource string table, ViewerMode with
// the start-up values.

int16_t& NewLineWidth = area_state::current.NewLineWidth;
int16_t& NewLineStyle = area_state::current.NewLineStyle;
int16_t& NewLineFill = area_state::current.NewLineFill;
int16_t& NewLinePurpose = area_state::current.NewLinePurpose;
int16_t& NewMaskingType = area_state::current.NewMaskingType;
int16_t& NewSymbolLinePurpose = area_state::current.NewSymbolLinePurpose;
float& DefaultLineHeight = area_state::current.DefaultLineHeight;
float& DefaultLineTrim = area_state::current.DefaultLineTrim;
int16_t& DefaultLineFontBold = area_state::current.DefaultLineFontBold;
int16_t& DefaultLineFontItalic = area_state::current.DefaultLineFontItalic;
int16_t& DefaultLineFontUnderline = area_state::current.DefaultLineFontUnderline;

int16_t& DefaultRulerStyle = area_state::current.DefaultRulerStyle;
int16_t& DefaultRulerRotation = area_state::current.DefaultRulerRotation;
float& DefaultRulerLength = area_state::current.DefaultRulerLength;
std::string& DefaultRulerFont = area_state::current.DefaultRulerFont;
float& DefaultRulerFontSize = area_state::current.DefaultRulerFontSize;
int16_t& DefaultRulerBold = area_state::current.DefaultRulerBold;
int16_t& DefaultRulerItalic = area_state::current.DefaultRulerItalic;
uint32_t& RulerColor = area_state::current.RulerColor;
std::string& CurrentImageFile = area_state::current.CurrentImageFile;
int32_t& CurrentGripType = area_state::current.CurrentGripType;
int32_t& CurrentMountType = area_state::current.CurrentMountType;
int32_t& CurrentStandType = area_state::current.CurrentStandType;
int32_t& CurrentDollyType = area_state::current.CurrentDollyType;
std::string& MultiCableName = area_state::current.MultiCableName;
int16_t& DimmerRackNumber = area_state::current.DimmerRackNumber;
uint32_t& StyleColor = area_state::current.StyleColor;

int16_t& DefaultTextRotation = area_state::current.DefaultTextRotation;
int16_t& DefaultSymbolRotation = area_state::current.DefaultSymbolRotation;
float& DefaultSymbolTrim = area_state::current.DefaultSymbolTrim;

void ResetCurrentState() {
    Current() = CurrentState{};
    UnitsPerFoot = 12;
}

// Gel, accessory, measure system and line choices stay as they were. Some values differ from the
// struct's own start values, such as layer 1 instead of 0.
void SetDrawingWindowStartState() {
    CurrentDrawing = 1;
    CurrentLayer = 1;
    CurrentSymbolPlacement = 0;
    CurrentFixtureType = 1;
    CurrentLibrarySymbol = 0;
    CurrentPositionType = 1;
    CurrentDistroType = 1;
    CurrentCableType = 1;
    DefaultViewXSection = -1;
    DefaultViewFront = -1;
    // This tool waits in the background: the edit tool set next is not 0, and a draw tool is used
    // only while EditTool is 0.
    DrawTool = kDrawCable;
    EditTool = kToolAttributes;
    UnitsPerFoot = 12;
}

int32_t DrawingCountValue() {
    const double v = vb::Val(DrawingCount);
    // Clamped before the conversion to 32 bits, so a text such as 3000000000 yields 2147483647
    // instead of going out of range.
    if (v >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return vb::CLng(v);
}

void NormalizeDrawingCount() {
    // Empty text, 0 and 0.5 all become 1, while a text worth 1 or more keeps its exact wording.
    if (vb::Val(DrawingCount) < 1) DrawingCount = "1";
}

int32_t ToolPromptTextId() {
    // The edit tool is asked first because DrawTool keeps its value while an edit or view tool
    // runs. View tools are negative and count down from the base: pan, -1, gives 4354, while edit
    // attributes, 3, gives 4358.
    if (EditTool != 0) return 4355 + EditTool;
    if (DrawTool >= kDrawInstrument && DrawTool <= kDrawRuler) return 4380 + DrawTool;
    // These tools have an id range of their own: the image tool, 14, gives 4450, not the 4394 that
    // the base above would lead to.
    if (DrawTool >= kDrawImage && DrawTool <= kDrawGrip) return 4436 + DrawTool;
    // Reached by the polyline tool, 17, and by the focus tool while it runs as -5.
    return 0;
}
