#include "model/currentstate.h"

#include <limits>

#include "base/vbnumbers.h"

int16_t CurrentDrawing;
int16_t CurrentLayer;
int16_t CurrentSymbolLayer;
int16_t SimplifiedViewMode;
std::string DrawingCount;
int16_t DesignModified;

int32_t CurrentInstrument;
int32_t CurrentLightingPosition;
int32_t CurrentSymbolPlacement;
int32_t CurrentDistro;
int32_t CurrentCable;

int16_t CurrentFixtureType;
int32_t CurrentLibrarySymbol;
int16_t CurrentPositionType;
int32_t CurrentDistroType;
int32_t CurrentCableType;

std::string CurrentGel;
std::string CurrentAccessory;
float CurrentFocusHgt;
int16_t DefaultUseGraphic;
int16_t DefaultViewXSection;
int16_t DefaultViewFront;
int16_t DefaultOverhang;
float HangHeight;
float DistroHeight;
std::string CurrentDistroLabel;

int16_t DrawTool;
int16_t EditTool;
int16_t SavedEditTool;

int16_t MeasureSystem;
// UnitsPerFoot is defined with the program-wide values (model/programvalues).
// LanguageOffset is defined with the resource string table, ViewerMode with
// the start-up values.

int16_t NewLineWidth;
int16_t NewLineStyle;
int16_t NewLineFill;
int16_t NewLinePurpose;
int16_t NewMaskingType;
int16_t NewSymbolLinePurpose;
float DefaultLineHeight;
float DefaultLineTrim;
int16_t DefaultLineFontBold;
int16_t DefaultLineFontItalic;
int16_t DefaultLineFontUnderline;

int16_t DefaultRulerStyle;
int16_t DefaultRulerRotation;
float DefaultRulerLength;
std::string DefaultRulerFont;
float DefaultRulerFontSize;
int16_t DefaultRulerBold;
int16_t DefaultRulerItalic;
uint32_t RulerColor;
std::string CurrentImageFile;
int32_t CurrentGripType;
int32_t CurrentMountType;
int32_t CurrentStandType;
int32_t CurrentDollyType;
std::string MultiCableName;
int16_t DimmerRackNumber;
uint32_t StyleColor;

int16_t DefaultTextRotation;
int16_t DefaultSymbolRotation;
float DefaultSymbolTrim;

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
    CurrentImageFile.clear();
    CurrentGripType = 0;
    CurrentMountType = 0;
    CurrentStandType = 0;
    CurrentDollyType = 0;
    // GCC 12 at -O3 sees an impossible memcpy (overflowing, overlapping) in the assignment of a
    // one-character literal to a std::string (GCC bug 105329); the assignment is sound.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    MultiCableName = "A";
#pragma GCC diagnostic pop
    DimmerRackNumber = 0;
    StyleColor = 0;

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
    EditTool = kToolAttributes;
    UnitsPerFoot = 12;
}

int32_t DrawingCountValue() {
    const double v = vb::Val(DrawingCount);
    if (v >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return vb::CLng(v);
}

void NormalizeDrawingCount() {
    // GCC 12 at -O3 sees an impossible memcpy (overflowing, overlapping) in the assignment of a
    // one-character literal to a std::string (GCC bug 105329); the assignment is sound.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    if (vb::Val(DrawingCount) < 1) DrawingCount = "1";
#pragma GCC diagnostic pop
}

int32_t ToolPromptTextId() {
    if (EditTool != 0) return 4355 + EditTool;
    if (DrawTool >= kDrawInstrument && DrawTool <= kDrawRuler) return 4380 + DrawTool;
    if (DrawTool >= kDrawImage && DrawTool <= kDrawGrip) return 4436 + DrawTool;
    return 0;
}
