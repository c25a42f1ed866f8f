#pragma once
// The design's scalar settings (project preferences): prompts, colours
// given to new items, electrical limits, the fonts of new items and of
// reports. Each is a global of its documented name, stored in the design
// file's PREFERENCES section under a key of the same name.
#include <cstdint>
#include <span>
#include <string>

#include "model/fieldkeys.h"

extern int16_t& AutoSave;               // automatic design backup on
extern int16_t& SymbolsSavedToDrawing;  // 0 none, 1 used in the plot, 2 also the inventories
extern float& FindWidth;                // "Selection Distance" of the editing tools
extern int16_t& StageFloor;             // stored and read back only
extern uint32_t& BackGrndColor3D;
extern uint32_t& PreHungInstrumentColor;
extern uint32_t& MoveColor;
extern uint32_t& CircuitColor;
extern uint32_t& PipeColor;
extern uint32_t& InstrumentColor;
extern uint32_t& InstrumentFillColor;
extern uint32_t& LabelColor;  // stored and read back only
extern uint32_t& GridColor;
extern uint32_t& LineColor;
extern uint32_t& TextColor;
extern uint32_t& GraphicColor;
extern uint32_t& SheetOutlineColor;  // sheet outline and title block text
extern int32_t& DispInstAttWithLayerColor;
extern int16_t& AlignInstruments;
extern int16_t& AlignGraphicText;
extern int16_t& NoInstAttrRotation;
extern int16_t& ShowInstrumentsColored;
extern int16_t& ClearPipeUnderInstruments;
extern int16_t& FullZoomDetail;
extern int16_t& CArrayRows;
extern int16_t& CArrayCols;
extern float& CArrayRowSpc;
extern float& CArrayColSpc;
extern int16_t& RENUMBERRL;
extern int16_t& RENUMBERBT;
extern int16_t& SHOWCOLORALIAS;
extern int16_t& SHOWNOCOLOR;
extern std::string& NOCOLOR;
extern int16_t& ATTRIBUTEPROMPT;
extern int16_t& TRIMHGTPROMPT;
extern int16_t& FOCUSPROMPT;
extern int16_t& VIEWCOLORBY;  // 0 by layer colour, 1 by object colour
extern int16_t& SETCOLORBYSYMBOL;
extern int16_t& NumDMXBus;
extern int16_t& MAXPACKS;
extern std::string& CIRCUITTYPE;
extern int16_t& CIRCUITMAX;
extern int16_t& CIRCUITMAXLOAD;
extern int16_t& DIMMERMAXLOAD;
// The capacities in watts a design file without CIRCUITMAXLOAD or DIMMERMAXLOAD reads as.
inline constexpr int16_t kCircuitMaxLoadOfAFile = 2000;
inline constexpr int16_t kDimmerMaxLoadOfAFile = 2400;
// Fonts; sizes are points, stored as whole numbers.
extern std::string& FONTTEXT;
extern float& FONTTEXTSIZE;
extern int16_t& TEXTBOLD;
extern int16_t& FONTTEXTITALIC;
extern int16_t& FONTTEXTUNDERLINE;
extern int16_t& FONTTEXTSTRIKETHRU;
extern std::string& FONTINST;
extern float& FONTINSTSIZE;
extern std::string& FONTPIPE;
extern float& FONTPIPESIZE;
extern std::string& FONTCIRCUIT;
extern float& FONTCIRCUITSIZE;
extern std::string& FONTLINE;
extern float& FONTLINESIZE;
extern std::string& FONTREPORT;
extern float& REPORTFONTSIZEHEADER;
extern float& REPORTFONTSIZETITLE;
extern float& REPORTFONTSIZEBODY;

// The group the preference keys are declared over (the settings themselves
// are the globals above and the fields of DisplayPreferences(1)).
struct ProjectPreferences {};

// Keys of the PREFERENCES section in write order: the general preferences,
// colours and display switches, then (after the production texts and
// drawings) the prompts, limits and fonts.
extern const std::span<const FieldKey<ProjectPreferences>> kProjectPreferenceKeys;
extern const std::span<const FieldKey<ProjectPreferences>> kProjectFontKeys;

// The values above, each with its start value; the names above refer into the running one.
struct ProjectPreferencesState {
    int16_t AutoSave = 0;
    int16_t SymbolsSavedToDrawing = 0;
    float FindWidth = 0.35f;
    int16_t StageFloor = 0;
    uint32_t BackGrndColor3D = 0;
    uint32_t PreHungInstrumentColor = 0x8080FF;
    uint32_t MoveColor = 0xFFFF00;
    uint32_t CircuitColor = 0x0000FF;
    uint32_t PipeColor = 0x00FF00;
    uint32_t InstrumentColor = 0xFF0000;
    uint32_t InstrumentFillColor = 0xFFFFFF;
    uint32_t LabelColor = 0xFFF000;
    uint32_t GridColor = 0x808080;
    uint32_t LineColor = 0xFFFFFF;
    uint32_t TextColor = 0x808040;
    uint32_t GraphicColor = 0xFF0000;
    uint32_t SheetOutlineColor = 0xFF00FF;
    int32_t DispInstAttWithLayerColor = -1;
    int16_t AlignInstruments = 0;
    int16_t AlignGraphicText = 0;
    int16_t NoInstAttrRotation = 0;
    int16_t ShowInstrumentsColored = 0;
    int16_t ClearPipeUnderInstruments = 0;
    int16_t FullZoomDetail = 0;
    int16_t CArrayRows = 0;
    int16_t CArrayCols = 0;
    float CArrayRowSpc = 0.0f;
    float CArrayColSpc = 0.0f;
    int16_t RENUMBERRL = 0;
    int16_t RENUMBERBT = 0;
    int16_t SHOWCOLORALIAS = 0;
    int16_t SHOWNOCOLOR = 0;
    std::string NOCOLOR;
    int16_t ATTRIBUTEPROMPT = 0;
    int16_t TRIMHGTPROMPT = 0;
    int16_t FOCUSPROMPT = 0;
    int16_t VIEWCOLORBY = 0;
    int16_t SETCOLORBYSYMBOL = 0;
    int16_t NumDMXBus = 0;
    int16_t MAXPACKS = 0;
    std::string CIRCUITTYPE;
    int16_t CIRCUITMAX = 96;
    int16_t CIRCUITMAXLOAD = 0;
    int16_t DIMMERMAXLOAD = 0;
    std::string FONTTEXT = "Arial";
    float FONTTEXTSIZE = 10.0f;
    int16_t TEXTBOLD = 0;
    int16_t FONTTEXTITALIC = 0;
    int16_t FONTTEXTUNDERLINE = 0;
    int16_t FONTTEXTSTRIKETHRU = 0;
    std::string FONTINST = "Arial";
    float FONTINSTSIZE = 8.0f;
    std::string FONTPIPE = "Arial";
    float FONTPIPESIZE = 8.0f;
    std::string FONTCIRCUIT = "Arial";
    float FONTCIRCUITSIZE = 7.0f;
    std::string FONTLINE = "Arial";
    float FONTLINESIZE = 8.0f;
    std::string FONTREPORT = "Arial";
    float REPORTFONTSIZEHEADER = 18.0f;
    float REPORTFONTSIZETITLE = 24.0f;
    float REPORTFONTSIZEBODY = 10.0f;

    bool operator==(const ProjectPreferencesState&) const = default;
};
namespace area_state {
extern ProjectPreferencesState projectPreferences;
}
inline ProjectPreferencesState& ProjectPrefs() {
    return area_state::projectPreferences;
}

// Start-up values of every preference above.
void ResetProjectPreferences();

// The values of every key above as the design file would hold them, in one text: two texts differ
// exactly when a save would write the preferences differently. The attribute panel compares them
// to know whether a click changed the design.
std::string ProjectPreferencesText();
