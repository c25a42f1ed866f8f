#include "model/currentstate.h"

#include <limits>

#include "base/vbnumbers.h"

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
int16_t ToolStep = 0;

int16_t MeasureSystem = 1;
// UnitsPerFoot is defined with the feet-and-inches helpers (shell/texthelpers).
// LanguageOffset is defined with the resource string table, ViewerMode with
// the start-up values.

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

void ResetCurrentState() {
    CurrentDrawing = 1;
    CurrentLayer = 0;
    CurrentSymbolLayer = 0;
    SimplifiedViewMode = 0;
    DrawingCount.clear();
    DesignModified = 0;

    CurrentInstrument = 0;
    CurrentLightingPosition = 0;
    CurrentSymbolPlacement = 0;
    CurrentDistro = 0;
    CurrentCable = 0;

    CurrentFixtureType = 0;
    CurrentLibrarySymbol = 0;
    CurrentPositionType = 0;
    CurrentDistroType = 0;
    CurrentCableType = 0;

    CurrentGel.clear();
    CurrentAccessory.clear();
    CurrentFocusHgt = 0.0f;
    DefaultUseGraphic = 0;
    DefaultViewXSection = -1;
    DefaultViewFront = -1;
    DefaultOverhang = 0;
    HangHeight = 0.0f;
    DistroHeight = 0.0f;
    CurrentDistroLabel.clear();

    DrawTool = 0;
    EditTool = 0;
    SavedEditTool = 0;
    ToolStep = 0;

    MeasureSystem = 1;
    UnitsPerFoot = 12;

    NewLineWidth = 1;
    NewLineStyle = 0;
    NewLineFill = 1;
    NewLinePurpose = 0;
    NewMaskingType = 0;
    NewSymbolLinePurpose = 0;
    DefaultLineHeight = 0.0f;
    DefaultLineTrim = 0.0f;
    DefaultLineFontBold = 0;
    DefaultLineFontItalic = 0;
    DefaultLineFontUnderline = 0;

    DefaultRulerStyle = 0;
    DefaultRulerRotation = 0;
    DefaultRulerLength = 30.0f;
    DefaultRulerFont = "Arial";
    DefaultRulerFontSize = 8.0f;
    DefaultRulerBold = 0;
    DefaultRulerItalic = 0;
    RulerColor = 0xFF00FF;

    DefaultTextRotation = 0;
    DefaultSymbolRotation = 0;
    DefaultSymbolTrim = 0.0f;
}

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
    DrawTool = kDrawCable;
    EditTool = 3;
    ToolStep = 0;
    UnitsPerFoot = 12;
}

int32_t DrawingCountValue() {
    const double v = vb::Val(DrawingCount);
    if (v >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return vb::CLng(v);
}

void NormalizeDrawingCount() {
    if (vb::Val(DrawingCount) < 1) DrawingCount = "1";
}

int32_t ToolPromptTextId() {
    if (EditTool != 0) return 4355 + EditTool;
    if (DrawTool >= kDrawInstrument && DrawTool <= kDrawRuler) return 4380 + DrawTool;
    if (DrawTool >= kDrawImage && DrawTool <= kDrawGrip) return 4436 + DrawTool;
    return 0;
}
