#pragma once
// Where the user works and with what: the current drawing and layer, the
// item of each kind added or picked last, the types and defaults the next
// placement uses, the drawing window's tools, units and language, and
// whether the design has unsaved changes. Besides them, the current choices
// of the line style window, the ruler tool and the other drawing tools that
// new items take.
#include <cstdint>
#include <string>

// ---- Where the user works ----------------------------------------------------
extern int16_t& CurrentDrawing;      // 1 to 20; 0 while the graphic symbol editor is open
extern int16_t& CurrentLayer;        // layer given to new items
extern int16_t& CurrentSymbolLayer;  // component layer 0 to 7 of new symbol-editor lines
extern int16_t& SimplifiedViewMode;  // 1 while the symbol editor works on the simplified drawing
extern std::string& DrawingCount;    // number of drawings in use, as text ("" until read or saved)
// -1 while the design in the tables has unsaved changes, else 0.
extern int16_t& DesignModified;

// ---- Last item added or picked (0 none) -------------------------------------
extern int32_t& CurrentInstrument;
extern int32_t& CurrentLightingPosition;
extern int32_t& CurrentSymbolPlacement;
extern int32_t& CurrentDistro;
extern int32_t& CurrentCable;

// ---- Types the next placement uses ------------------------------------------
extern int16_t& CurrentFixtureType;    // index in FixtureTypes
extern int32_t& CurrentLibrarySymbol;  // index in SymbolLibrary
extern int16_t& CurrentPositionType;   // row of PositionTypes
extern int32_t& CurrentDistroType;     // index in DistroTypes
extern int32_t& CurrentCableType;      // index in CableLibTypes

// ---- Defaults of the next instrument, grip item and distro ------------------
extern std::string& CurrentGel;        // colour slot 1 of a conventional unit
extern std::string& CurrentAccessory;  // accessory codes of the next unit
extern float& CurrentFocusHgt;         // focus height (FocusZ) of the next unit
extern int16_t& DefaultUseGraphic;
extern int16_t& DefaultViewXSection;
extern int16_t& DefaultViewFront;
extern int16_t& DefaultOverhang;
extern float& HangHeight;    // Z of the next grip item
extern float& DistroHeight;  // height of the next distro, feet
extern std::string& CurrentDistroLabel;

// ---- Drawing-window tools -----------------------------------------------------
// Draw tools (DrawTool, used while EditTool is 0; the focus tool runs as -5 while it places a
// moving fixture's focus).
enum DrawToolCode : int16_t {
    kDrawInstrument = 0,
    kDrawPosition = 1,
    kDrawDistro = 2,
    kDrawCable = 3,
    kDrawBeam = 4,
    kDrawFocus = 5,
    kDrawText = 6,
    kDrawLine = 7,
    kDrawRectangle = 8,
    kDrawCircle = 9,
    kDrawEllipse = 10,
    kDrawArc = 11,
    kDrawSymbol = 12,
    kDrawRuler = 13,
    kDrawImage = 14,
    kDrawLegend = 15,
    kDrawGrip = 16,
    kDrawPolyline = 17,
};
// Edit tools (EditTool): the view tools below 0, the draw tools at 0, the edit tools above. The
// gel and gobo change codes mark the assignment window's change mode while it is open.
enum EditToolCode : int16_t {
    kViewToolOrigin = -4,       // the next click sets the measuring origin
    kViewToolSheetCentre = -3,  // the next click sets the sheet outline's centre
    kViewToolZoomCentre = -2,   // the next click centres the zoomed view
    kViewToolPan = -1,          // the next click centres the view
    kToolDraw = 0,              // the draw tool DrawTool
    kToolDelete = 1,
    kToolMove = 2,
    kToolAttributes = 3,
    kToolStretch = 4,
    kToolCopy = 5,
    kToolRotate = 8,
    kToolSelectWindow = 9,
    kToolRenumber = 10,
    kToolAssignGel = 12,
    kToolAssignChannel = 13,
    kToolAssignDimmer = 14,
    kToolAssignCircuit = 15,
    kToolAddPositionToGroup = 16,
    kToolExplodeGroup = 17,  // also takes a position out of its group (GroupToolAction)
    kToolChangeGel = 18,
    kToolAssignGobo = 19,
    kToolChangeGobo = 20,
};
extern int16_t& DrawTool;
extern int16_t& EditTool;       // an EditToolCode; 0 draws with DrawTool
extern int16_t& SavedEditTool;  // edit tool to return to after zoom or pan
// The step of the running multi-click operation (ToolStep) is the running tool's
// (cad/tools/toolstate.h).

// Resource text id (English block; add LanguageOffset) of the status-bar
// prompt of the running tool: 4355 + EditTool for an edit tool, 4380 +
// DrawTool for draw tools 0 to 13, 4436 + DrawTool for 14 to 16; 0 when the
// tool has no prompt text.
int32_t ToolPromptTextId();

// ---- Units and language -------------------------------------------------------
extern int16_t& MeasureSystem;  // 1 feet and inches, 2 metric
extern int16_t& UnitsPerFoot;   // world units per foot (12); defined with shell/texthelpers
// LanguageOffset (0 English, 5000 French, 10000 Portuguese, 15000 Spanish,
// 20000 German) is declared with the resource string table (platform/strings),
// ViewerMode (-1 started in viewer mode) with the start-up values
// (shell/startup.h).

// ---- Current choices of the drawing tools for new items --------------------
// Line style window.
extern int16_t& NewLineWidth;          // 1 to 5
extern int16_t& NewLineStyle;          // 0 solid to 4
extern int16_t& NewLineFill;           // 0 to 7; 1 transparent
extern int16_t& NewLinePurpose;        // 0 to 6
extern int16_t& NewMaskingType;        // line type of new masking lines
extern int16_t& NewSymbolLinePurpose;  // accessory condition 0 to 48 of new symbol-editor lines
extern float& DefaultLineHeight;       // height of new line items
extern float& DefaultLineTrim;         // trim (base) height of new line items
extern int16_t& DefaultLineFontBold;   // font switches of new line labels
extern int16_t& DefaultLineFontItalic;
extern int16_t& DefaultLineFontUnderline;
// Ruler tool (not stored in the design).
extern int16_t& DefaultRulerStyle;
extern int16_t& DefaultRulerRotation;
extern float& DefaultRulerLength;  // feet; 0 is replaced by 20 before a ruler is placed
extern std::string& DefaultRulerFont;
extern float& DefaultRulerFontSize;
extern int16_t& DefaultRulerBold;
extern int16_t& DefaultRulerItalic;
extern uint32_t& RulerColor;
// Text and symbol tools.
extern int16_t& DefaultTextRotation;
extern int16_t& DefaultSymbolRotation;
extern float& DefaultSymbolTrim;
// Image tool.
extern std::string& CurrentImageFile;  // full path of the picture the next image item shows
// Grip tool: the row of GripTypes, MountTypes, StandTypes and DollyTypes of new grip items.
extern int32_t& CurrentGripType;
extern int32_t& CurrentMountType;
extern int32_t& CurrentStandType;
extern int32_t& CurrentDollyType;
// Pre-rigged positions: the cable letter ("A" at start-up) and rack number (0 none) that
// start the circuit names of the instruments hung on them.
extern std::string& MultiCableName;
extern int16_t& DimmerRackNumber;
// Colour of the current style, applied to a selected group.
extern uint32_t& StyleColor;

// The values above, each with its start value; the names above refer into the running one.
struct CurrentState {
    int16_t CurrentDrawing = 1;
    int16_t CurrentLayer = 0;
    int16_t CurrentSymbolLayer = 0;
    int16_t SimplifiedViewMode = 0;
    std::string DrawingCount;
    int16_t DesignModified = 0;
    int32_t CurrentInstrument = 0;
    int32_t CurrentLightingPosition = 0;
    int32_t CurrentSymbolPlacement = 0;
    int32_t CurrentDistro = 0;
    int32_t CurrentCable = 0;
    int16_t CurrentFixtureType = 0;
    int32_t CurrentLibrarySymbol = 0;
    int16_t CurrentPositionType = 0;
    int32_t CurrentDistroType = 0;
    int32_t CurrentCableType = 0;
    std::string CurrentGel;
    std::string CurrentAccessory;
    float CurrentFocusHgt = 0.0f;
    int16_t DefaultUseGraphic = 0;
    int16_t DefaultViewXSection = -1;
    int16_t DefaultViewFront = -1;
    int16_t DefaultOverhang = 0;
    float HangHeight = 0.0f;
    float DistroHeight = 0.0f;
    std::string CurrentDistroLabel;
    int16_t DrawTool = 0;
    int16_t EditTool = 0;
    int16_t SavedEditTool = 0;
    int16_t MeasureSystem = 1;
    int16_t NewLineWidth = 1;
    int16_t NewLineStyle = 0;
    int16_t NewLineFill = 1;
    int16_t NewLinePurpose = 0;
    int16_t NewMaskingType = 0;
    int16_t NewSymbolLinePurpose = 0;
    float DefaultLineHeight = 0.0f;
    float DefaultLineTrim = 0.0f;
    int16_t DefaultLineFontBold = 0;
    int16_t DefaultLineFontItalic = 0;
    int16_t DefaultLineFontUnderline = 0;
    int16_t DefaultRulerStyle = 0;
    int16_t DefaultRulerRotation = 0;
    float DefaultRulerLength = 30.0f;
    std::string DefaultRulerFont = "Arial";
    float DefaultRulerFontSize = 8.0f;
    int16_t DefaultRulerBold = 0;
    int16_t DefaultRulerItalic = 0;
    uint32_t RulerColor = 0xFF00FF;
    int16_t DefaultTextRotation = 0;
    int16_t DefaultSymbolRotation = 0;
    float DefaultSymbolTrim = 0.0f;
    std::string CurrentImageFile;
    int32_t CurrentGripType = 0;
    int32_t CurrentMountType = 0;
    int32_t CurrentStandType = 0;
    int32_t CurrentDollyType = 0;
    std::string MultiCableName = "A";
    int16_t DimmerRackNumber = 0;
    uint32_t StyleColor = 0;

    bool operator==(const CurrentState&) const = default;
};
namespace area_state {
extern CurrentState current;
}
inline CurrentState& Current() {
    return area_state::current;
}

// Puts every value above back to its start-up value.
void ResetCurrentState();
// What the drawing window sets when it loads: drawing 1, layer 1, the first
// fixture, position, distro and cable types, no symbol, the instrument view
// switches on, the draw tool "connect cable" with the edit tool "edit
// attributes", 12 units per foot.
void SetDrawingWindowStartState();
// The drawing count as a whole number: the leading number of DrawingCount.
int32_t DrawingCountValue();
// At the start of every read and save: a drawing count below 1 (or no
// number) becomes "1".
void NormalizeDrawingCount();
