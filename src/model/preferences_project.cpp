#include "model/preferences_project.h"

#include <string>

#include "model/currentstate.h"
#include "model/preferences_display.h"
#include "model/programvalues.h"

// Start-up values are set by ResetProjectPreferences.

int16_t AutoSave;
int16_t SymbolsSavedToDrawing;
float FindWidth;
int16_t StageFloor;
uint32_t BackGrndColor3D;
uint32_t PreHungInstrumentColor;
uint32_t MoveColor;
uint32_t CircuitColor;
uint32_t PipeColor;
uint32_t InstrumentColor;
uint32_t InstrumentFillColor;
uint32_t LabelColor;
uint32_t GridColor;
uint32_t LineColor;
uint32_t TextColor;
uint32_t GraphicColor;
uint32_t SheetOutlineColor;
int32_t DispInstAttWithLayerColor;
int16_t AlignInstruments;
int16_t AlignGraphicText;
int16_t NoInstAttrRotation;
int16_t ShowInstrumentsColored;
int16_t ClearPipeUnderInstruments;
int16_t FullZoomDetail;
int16_t CArrayRows;
int16_t CArrayCols;
float CArrayRowSpc;
float CArrayColSpc;
int16_t RENUMBERRL;
int16_t RENUMBERBT;
int16_t SHOWCOLORALIAS;
int16_t SHOWNOCOLOR;
std::string NOCOLOR;
int16_t ATTRIBUTEPROMPT;
int16_t TRIMHGTPROMPT;
int16_t FOCUSPROMPT;
int16_t VIEWCOLORBY;
int16_t SETCOLORBYSYMBOL;
int16_t NumDMXBus;
int16_t MAXPACKS;
std::string CIRCUITTYPE;
int16_t CIRCUITMAX;
int16_t CIRCUITMAXLOAD;
int16_t DIMMERMAXLOAD;
std::string FONTTEXT;
float FONTTEXTSIZE;
int16_t TEXTBOLD;
int16_t FONTTEXTITALIC;
int16_t FONTTEXTUNDERLINE;
int16_t FONTTEXTSTRIKETHRU;
std::string FONTINST;
float FONTINSTSIZE;
std::string FONTPIPE;
float FONTPIPESIZE;
std::string FONTCIRCUIT;
float FONTCIRCUITSIZE;
std::string FONTLINE;
float FONTLINESIZE;
std::string FONTREPORT;
float REPORTFONTSIZEHEADER;
float REPORTFONTSIZETITLE;
float REPORTFONTSIZEBODY;

namespace {

using Q = ProjectPreferences;

// A field of the live display record, DisplayPreferences(1).
template <auto M>
constexpr FieldAccess<Q> Display() {
    using T = typename MemberTraits<M>::Type;
    FieldAccess<Q> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const Q&, int) -> int32_t {
        return static_cast<int32_t>(DisplayPreferences(1).*M);
    };
    if constexpr (sizeof(T) == 2) {
        a.setInt = [](Q&, int, int32_t v) { DisplayPreferences(1).*M = ToInt16Checked(v); };
    } else {
        a.setInt = [](Q&, int, int32_t v) { DisplayPreferences(1).*M = static_cast<T>(v); };
    }
    return a;
}

template <auto* G>
constexpr FieldKey<Q> Int16Key(std::string_view key) {
    return Key<Q>(key, GlobalInt16<Q, G>());
}
template <auto* G>
constexpr FieldKey<Q> Int32Key(std::string_view key) {
    return Key<Q>(key, GlobalInt32<Q, G>());
}
template <auto M>
constexpr FieldKey<Q> DisplayKey(std::string_view key) {
    return Key<Q>(key, Display<M>());
}
template <auto M>
constexpr FieldKey<Q> DisplayShownKey(std::string_view key) {
    // A display switch that a file without the key reads as -1.
    return Key<Q>(key, Display<M>()).WhenMissing([](Q&, int, const KeyPass&) {
        DisplayPreferences(1).*M = -1;
    });
}
template <auto M>
constexpr FieldKey<Q> DisplayOffKey(std::string_view key) {
    return Key<Q>(key, Display<M>()).WhenMissing([](Q&, int, const KeyPass&) {
        DisplayPreferences(1).*M = 0;
    });
}
template <auto* G, int V>
constexpr FieldKey<Q> Int16KeyOr(std::string_view key) {
    return Key<Q>(key, GlobalInt16<Q, G>()).WhenMissing([](Q&, int, const KeyPass&) { *G = V; });
}
template <auto* G>
constexpr FieldKey<Q> TextKey(std::string_view key) {
    return Key<Q>(key, GlobalText<Q, G>(), StoreWhen::Always, ReadFix::Trim);
}
// A font size: a Single stored as a whole number.
template <auto* G>
constexpr FieldKey<Q> SizeKey(std::string_view key) {
    return Key<Q>(key, GlobalSingleAsInt<Q, G>());
}
// A font size whose 0 (read or missing) becomes a default.
template <auto* G, int V>
constexpr FieldKey<Q> SizeKeyOr(std::string_view key) {
    return Key<Q>(key, GlobalSingleAsInt<Q, G>()).AfterRead([](Q&, int, const KeyPass&, KeyRead) {
        if (*G == 0.0f) *G = static_cast<float>(V);
    });
}

// A report font size: missing or 0, it becomes the default.
template <auto* G, int V>
constexpr FieldKey<Q> ReportSizeKey(std::string_view key) {
    return SizeKeyOr<G, V>(key).WhenMissing(
        [](Q&, int, const KeyPass&) { *G = static_cast<float>(V); });
}

using D = DisplayPreferencesRecord;

const FieldKey<Q> kPreferenceKeys[] = {
    Int16KeyOr<&AutoSave, 0>("AutoSave"),
    Int16KeyOr<&SymbolsSavedToDrawing, 2>("SymbolsSavedToDrawing"),
    Int16Key<&MeasureSystem>("MeasureSystem"),
    Int16Key<&UnitsPerFoot>("Mult"),
    Key<Q>("FindWidth", GlobalSingle<Q, &FindWidth>()),
    Int16Key<&StageFloor>("StageFloor"),
    Int32Key<&BackGrndColor3D>("BackGrndColor3D"),
    Int32Key<&PreHungInstrumentColor>("PreHungInstrumentColor")
        .WhenMissing([](Q&, int, const KeyPass&) { PreHungInstrumentColor = 0x8080FF; }),
    Int32Key<&MoveColor>("MoveColor"),
    Int32Key<&CircuitColor>("CircuitColor").WhenMissing([](Q&, int, const KeyPass&) {
        CircuitColor = 0x0000FF;
    }),
    Int32Key<&PipeColor>("PipeColor"),
    Int32Key<&InstrumentColor>("InstrumentColor"),
    Int32Key<&InstrumentFillColor>("InstrumentFillColor"),
    Int32Key<&LabelColor>("LabelColor"),
    Int32Key<&GridColor>("GridColor"),
    Int32Key<&LineColor>("LineColor"),
    Int32Key<&TextColor>("TextColor"),
    Int32Key<&GraphicColor>("GraphicColor"),
    Int32Key<&SheetOutlineColor>("SheetOutlineColor"),
    DisplayKey<&D::InstNumColor>("InstNumColor"),
    DisplayKey<&D::InstColorNumColor>("InstColorNumColor"),
    DisplayKey<&D::InstChannelNumColor>("InstChannelNumColor"),
    DisplayKey<&D::InstDimmerNumColor>("InstDimmerNumColor"),
    DisplayKey<&D::InstCircuitNumColor>("InstCircuitNumColor"),
    DisplayKey<&D::InstPurposeColor>("InstPurposeColor"),
    DisplayKey<&D::InstWattageColor>("InstWattageColor"),
    DisplayKey<&D::InstLampingColor>("InstLampingColor"),
    DisplayKey<&D::InstAngleColor>("InstAngleColor"),
    DisplayKey<&D::InstUserLabelColor>("InstUserLabelColor"),
    Int32Key<&DispInstAttWithLayerColor>("DispInstAttWithLayerColor"),
    DisplayKey<&D::ViewGrid>("ViewGrid"),
    DisplayShownKey<&D::ViewOrigin>("ViewOrigin"),
    DisplayShownKey<&D::ShowInstruments>("ShowInstruments"),
    DisplayOffKey<&D::ShowSimplifiedSymbols>("ShowSimplifiedSymbols"),
    DisplayShownKey<&D::ShowInstNums>("ShowInstNums"),
    DisplayShownKey<&D::ShowColorNum>("ShowColorNum"),
    DisplayShownKey<&D::ShowChannelNums>("ShowChannelNums"),
    DisplayShownKey<&D::ShowDimmerNums>("ShowDimmerNums"),
    DisplayShownKey<&D::ShowCircuitNums>("ShowCircuitNums"),
    DisplayShownKey<&D::ShowInstPurpose>("ShowInstPurpose"),
    DisplayShownKey<&D::ShowWattage>("ShowWattage"),
    DisplayShownKey<&D::ShowLamping>("ShowLamping"),
    DisplayShownKey<&D::ShowFieldAngle>("ShowFieldAngle"),
    DisplayShownKey<&D::ShowUserLabel>("ShowUserLabel"),
    DisplayShownKey<&D::ShowScrollerCh>("ShowScrollerCh"),
    DisplayShownKey<&D::ShowPipes>("ShowPipes"),
    DisplayShownKey<&D::ShowCircuits>("ShowCircuits"),
    // Files before version 9 keep one title-block switch for all drawings.
    Key<Q>("ShowTitleBlock", Display<&D::ShowTitleBlock>(), StoreWhen::Never)
        .ReadIf([](double v) { return v < 9.0; })
        .WhenMissing([](Q&, int, const KeyPass& pass) {
            if (pass.version < 9.0) DisplayPreferences(1).ShowTitleBlock = -1;
        }),
    DisplayShownKey<&D::ShowSheetOutline>("ShowSheetOutline"),
    DisplayOffKey<&D::ShowDMXEndAddr>("ShowDMXEndAddr"),
    DisplayOffKey<&D::ShowDMXEndAddrRpt>("ShowDMXEndAddrRpt"),
    DisplayOffKey<&D::HidePipeTrimRpt>("HidePipeTrimRpt"),
    DisplayOffKey<&D::HidePipeWeightRpt>("HidePipeWeightRpt"),
    DisplayOffKey<&D::ReportPageBreakOnNewPosition>("ReportPageBreakOnNewPosition"),
    DisplayOffKey<&D::Show3DFloor>("Show3DFloor"),
    DisplayShownKey<&D::ShowUSITT>("ShowUSITT"),
    Int16KeyOr<&AlignInstruments, 0>("AlignInstruments"),
    Int16KeyOr<&AlignGraphicText, 0>("AlignGraphicText"),
    Int16KeyOr<&NoInstAttrRotation, 0>("NoInstAttrRotation"),
    Int16KeyOr<&ShowInstrumentsColored, -1>("ShowInstrumentsColored"),
    Int16KeyOr<&ClearPipeUnderInstruments, -1>("ClearPipeUnderInstruments"),
    Int16Key<&FullZoomDetail>("FullZoomDetail"),
    Int16Key<&CArrayRows>("CArrayRows"),
    Key<Q>("CArrayRowSpc", GlobalSingle<Q, &CArrayRowSpc>()),
    Int16Key<&CArrayCols>("CArrayCols"),
    Key<Q>("CArrayColSpc", GlobalSingle<Q, &CArrayColSpc>()),
    Int16Key<&RENUMBERRL>("RENUMBERRL"),
    Int16Key<&RENUMBERBT>("RENUMBERBT"),
    Key<Q>("CurrentFocusHgt", GlobalSingle<Q, &CurrentFocusHgt>())
        .WhenMissing([](Q&, int, const KeyPass&) { CurrentFocusHgt = 0.0f; }),
};

bool ReadsOldPrompts(double v) {
    return v > 6.1;
}

const FieldKey<Q> kFontKeys[] = {
    Int16KeyOr<&SHOWCOLORALIAS, -1>("SHOWCOLORALIAS"),
    Int16KeyOr<&SHOWNOCOLOR, 0>("SHOWNOCOLOR"),
    // Files of version 6.1 and older show "OW" for an instrument without colour.
    TextKey<&NOCOLOR>("NOCOLOR")
        .ReadIf(&ReadsOldPrompts)
        .WhenMissing([](Q&, int, const KeyPass& pass) {
            if (!ReadsOldPrompts(pass.version)) NOCOLOR = "OW";
        }),
    DisplayKey<&D::NOTONPIPE>("NOTONPIPE")
        .ReadIf([](double v) { return v >= 9.0; })
        .WhenMissing([](Q&, int, const KeyPass& pass) {
            DisplayPreferences(1).NOTONPIPE = pass.version < 9.0 ? -1 : 0;
        }),
    Int16KeyOr<&ATTRIBUTEPROMPT, 0>("ATTRIBUTEPROMPT"),
    Int16Key<&TRIMHGTPROMPT>("TRIMHGTPROMPT")
        .ReadIf(&ReadsOldPrompts)
        .WhenMissing([](Q&, int, const KeyPass& pass) {
            TRIMHGTPROMPT = ReadsOldPrompts(pass.version) ? 0 : -1;
        }),
    Int16KeyOr<&FOCUSPROMPT, 0>("FOCUSPROMPT"),
    Int16KeyOr<&VIEWCOLORBY, 0>("VIEWCOLORBY").ReadIf([](double v) { return v > 9.1; }),
    Int16KeyOr<&SETCOLORBYSYMBOL, 0>("SETCOLORBYSYMBOL").ReadIf([](double v) { return v > 9.2; }),
    // Files of version 8 and older drive one DMX universe.
    Int16Key<&NumDMXBus>("NumDMXBus")
        .ReadIf([](double v) { return v > 8.0; })
        .WhenMissing([](Q&, int, const KeyPass& pass) {
            if (pass.version <= 8.0) NumDMXBus = 1;
        }),
    Int16Key<&MAXPACKS>("MAXPACKS"),
    TextKey<&CIRCUITTYPE>("CIRCUITTYPE"),
    Int16Key<&CIRCUITMAX>("CIRCUITMAX"),
    Int16KeyOr<&CIRCUITMAXLOAD, 2000>("CIRCUITMAXLOAD"),
    Int16KeyOr<&DIMMERMAXLOAD, 2400>("DIMMERMAXLOAD"),
    TextKey<&FONTTEXT>("FONTTEXT"),
    SizeKeyOr<&FONTTEXTSIZE, 10>("FONTTEXTSIZE"),
    Int16Key<&TEXTBOLD>("TEXTBOLD"),
    Int16Key<&FONTTEXTITALIC>("FONTTEXTITALIC"),
    Int16Key<&FONTTEXTUNDERLINE>("FONTTEXTUNDERLINE"),
    Int16Key<&FONTTEXTSTRIKETHRU>("FONTTEXTSTRIKETHRU"),
    TextKey<&FONTINST>("FONTINST"),
    SizeKey<&FONTINSTSIZE>("FONTINSTSIZE"),
    TextKey<&FONTPIPE>("FONTPIPE"),
    SizeKeyOr<&FONTPIPESIZE, 8>("FONTPIPESIZE"),
    TextKey<&FONTCIRCUIT>("FONTCIRCUIT"),
    SizeKeyOr<&FONTCIRCUITSIZE, 8>("FONTCIRCUITSIZE"),
    TextKey<&FONTLINE>("FONTLINE"),
    SizeKeyOr<&FONTLINESIZE, 8>("FONTLINESIZE"),
    TextKey<&FONTREPORT>("FONTREPORT"),
    ReportSizeKey<&REPORTFONTSIZEHEADER, 14>("REPORTFONTSIZEHEADER"),
    ReportSizeKey<&REPORTFONTSIZETITLE, 12>("REPORTFONTSIZETITLE"),
    ReportSizeKey<&REPORTFONTSIZEBODY, 9>("REPORTFONTSIZEBODY"),
};

}  // namespace

const std::span<const FieldKey<ProjectPreferences>> kProjectPreferenceKeys(kPreferenceKeys);
const std::span<const FieldKey<ProjectPreferences>> kProjectFontKeys(kFontKeys);

std::string ProjectPreferencesText() {
    std::string text;
    const ProjectPreferences group;
    AppendKeyedValues(text, group, kProjectPreferenceKeys);
    AppendKeyedValues(text, group, kProjectFontKeys);
    return text;
}

void ResetProjectPreferences() {
    AutoSave = 0;
    SymbolsSavedToDrawing = 0;
    FindWidth = 0.35f;
    StageFloor = 0;
    BackGrndColor3D = 0;
    PreHungInstrumentColor = 0x8080FF;
    MoveColor = 0xFFFF00;
    CircuitColor = 0x0000FF;
    PipeColor = 0x00FF00;
    InstrumentColor = 0xFF0000;
    InstrumentFillColor = 0xFFFFFF;
    LabelColor = 0xFFF000;
    GridColor = 0x808080;
    LineColor = 0xFFFFFF;
    TextColor = 0x808040;
    GraphicColor = 0xFF0000;
    SheetOutlineColor = 0xFF00FF;
    DispInstAttWithLayerColor = -1;
    AlignInstruments = 0;
    AlignGraphicText = 0;
    NoInstAttrRotation = 0;
    ShowInstrumentsColored = 0;
    ClearPipeUnderInstruments = 0;
    FullZoomDetail = 0;
    CArrayRows = 0;
    CArrayCols = 0;
    CArrayRowSpc = 0.0f;
    CArrayColSpc = 0.0f;
    RENUMBERRL = 0;
    RENUMBERBT = 0;
    SHOWCOLORALIAS = 0;
    SHOWNOCOLOR = 0;
    NOCOLOR.clear();
    ATTRIBUTEPROMPT = 0;
    TRIMHGTPROMPT = 0;
    FOCUSPROMPT = 0;
    VIEWCOLORBY = 0;
    SETCOLORBYSYMBOL = 0;
    NumDMXBus = 0;
    MAXPACKS = 0;
    CIRCUITTYPE.clear();
    CIRCUITMAX = 96;
    CIRCUITMAXLOAD = 0;
    DIMMERMAXLOAD = 0;
    FONTTEXT = "Arial";
    FONTTEXTSIZE = 10.0f;
    TEXTBOLD = 0;
    FONTTEXTITALIC = 0;
    FONTTEXTUNDERLINE = 0;
    FONTTEXTSTRIKETHRU = 0;
    FONTINST = "Arial";
    FONTINSTSIZE = 8.0f;
    FONTPIPE = "Arial";
    FONTPIPESIZE = 8.0f;
    FONTCIRCUIT = "Arial";
    FONTCIRCUITSIZE = 7.0f;
    FONTLINE = "Arial";
    FONTLINESIZE = 8.0f;
    FONTREPORT = "Arial";
    REPORTFONTSIZEHEADER = 18.0f;
    REPORTFONTSIZETITLE = 24.0f;
    REPORTFONTSIZEBODY = 10.0f;
}
