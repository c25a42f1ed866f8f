/*
 * Ties the project settings to their keys in the design file. The values live in one state object,
 * and the global names are references into it. Two key tables pair each file key with an accessor
 * and, where needed, with rules for the file version, a missing key or a value that must be
 * corrected after reading. The accessors reach the globals and the live display record directly,
 * so the group object passed to them carries no data. The same tables drive
 * ProjectPreferencesText, which makes a change of a stored setting visible as a change of text.
 */
#include "model/preferences_project.h"

#include <string>

#include "model/currentstate.h"
#include "model/preferences_display.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"

// Start-up values are the member defaults of ProjectPreferencesState.

namespace area_state {
ProjectPreferencesState projectPreferences;
}

// Each name below is bound once to a field of the state object and cannot be rebound. A reset must
// therefore assign into that object; code that uses the short names then sees the new values at
// once.
int16_t& AutoSave = area_state::projectPreferences.AutoSave;
int16_t& SymbolsSavedToDrawing = area_state::projectPreferences.SymbolsSavedToDrawing;
float& FindWidth = area_state::projectPreferences.FindWidth;
int16_t& StageFloor = area_state::projectPreferences.StageFloor;
uint32_t& BackGrndColor3D = area_state::projectPreferences.BackGrndColor3D;
uint32_t& PreHungInstrumentColor = area_state::projectPreferences.PreHungInstrumentColor;
uint32_t& MoveColor = area_state::projectPreferences.MoveColor;
uint32_t& CircuitColor = area_state::projectPreferences.CircuitColor;
uint32_t& PipeColor = area_state::projectPreferences.PipeColor;
uint32_t& InstrumentColor = area_state::projectPreferences.InstrumentColor;
uint32_t& InstrumentFillColor = area_state::projectPreferences.InstrumentFillColor;
uint32_t& LabelColor = area_state::projectPreferences.LabelColor;
uint32_t& GridColor = area_state::projectPreferences.GridColor;
uint32_t& LineColor = area_state::projectPreferences.LineColor;
uint32_t& TextColor = area_state::projectPreferences.TextColor;
uint32_t& GraphicColor = area_state::projectPreferences.GraphicColor;
uint32_t& SheetOutlineColor = area_state::projectPreferences.SheetOutlineColor;
int32_t& DispInstAttWithLayerColor = area_state::projectPreferences.DispInstAttWithLayerColor;
int16_t& AlignInstruments = area_state::projectPreferences.AlignInstruments;
int16_t& AlignGraphicText = area_state::projectPreferences.AlignGraphicText;
int16_t& NoInstAttrRotation = area_state::projectPreferences.NoInstAttrRotation;
int16_t& ShowInstrumentsColored = area_state::projectPreferences.ShowInstrumentsColored;
int16_t& ClearPipeUnderInstruments = area_state::projectPreferences.ClearPipeUnderInstruments;
int16_t& FullZoomDetail = area_state::projectPreferences.FullZoomDetail;
int16_t& CArrayRows = area_state::projectPreferences.CArrayRows;
int16_t& CArrayCols = area_state::projectPreferences.CArrayCols;
float& CArrayRowSpc = area_state::projectPreferences.CArrayRowSpc;
float& CArrayColSpc = area_state::projectPreferences.CArrayColSpc;
int16_t& RENUMBERRL = area_state::projectPreferences.RENUMBERRL;
int16_t& RENUMBERBT = area_state::projectPreferences.RENUMBERBT;
int16_t& SHOWCOLORALIAS = area_state::projectPreferences.SHOWCOLORALIAS;
int16_t& SHOWNOCOLOR = area_state::projectPreferences.SHOWNOCOLOR;
std::string& NOCOLOR = area_state::projectPreferences.NOCOLOR;
int16_t& ATTRIBUTEPROMPT = area_state::projectPreferences.ATTRIBUTEPROMPT;
int16_t& TRIMHGTPROMPT = area_state::projectPreferences.TRIMHGTPROMPT;
int16_t& FOCUSPROMPT = area_state::projectPreferences.FOCUSPROMPT;
int16_t& VIEWCOLORBY = area_state::projectPreferences.VIEWCOLORBY;
int16_t& SETCOLORBYSYMBOL = area_state::projectPreferences.SETCOLORBYSYMBOL;
int16_t& NumDMXBus = area_state::projectPreferences.NumDMXBus;
int16_t& MAXPACKS = area_state::projectPreferences.MAXPACKS;
std::string& CIRCUITTYPE = area_state::projectPreferences.CIRCUITTYPE;
int16_t& CIRCUITMAX = area_state::projectPreferences.CIRCUITMAX;
int16_t& CIRCUITMAXLOAD = area_state::projectPreferences.CIRCUITMAXLOAD;
int16_t& DIMMERMAXLOAD = area_state::projectPreferences.DIMMERMAXLOAD;
std::string& FONTTEXT = area_state::projectPreferences.FONTTEXT;
float& FONTTEXTSIZE = area_state::projectPreferences.FONTTEXTSIZE;
int16_t& TEXTBOLD = area_state::projectPreferences.TEXTBOLD;
int16_t& FONTTEXTITALIC = area_state::projectPreferences.FONTTEXTITALIC;
int16_t& FONTTEXTUNDERLINE = area_state::projectPreferences.FONTTEXTUNDERLINE;
int16_t& FONTTEXTSTRIKETHRU = area_state::projectPreferences.FONTTEXTSTRIKETHRU;
std::string& FONTINST = area_state::projectPreferences.FONTINST;
float& FONTINSTSIZE = area_state::projectPreferences.FONTINSTSIZE;
std::string& FONTPIPE = area_state::projectPreferences.FONTPIPE;
float& FONTPIPESIZE = area_state::projectPreferences.FONTPIPESIZE;
std::string& FONTCIRCUIT = area_state::projectPreferences.FONTCIRCUIT;
float& FONTCIRCUITSIZE = area_state::projectPreferences.FONTCIRCUITSIZE;
std::string& FONTLINE = area_state::projectPreferences.FONTLINE;
float& FONTLINESIZE = area_state::projectPreferences.FONTLINESIZE;
std::string& FONTREPORT = area_state::projectPreferences.FONTREPORT;
float& REPORTFONTSIZEHEADER = area_state::projectPreferences.REPORTFONTSIZEHEADER;
float& REPORTFONTSIZETITLE = area_state::projectPreferences.REPORTFONTSIZETITLE;
float& REPORTFONTSIZEBODY = area_state::projectPreferences.REPORTFONTSIZEBODY;

namespace {

using Q = ProjectPreferences;

// A field of the live display record, DisplayPreferences(1).
template <auto M>
constexpr FieldAccess<Q> Display() {
    using T = typename MemberTraits<M>::Type;
    // The record lies outside the group, so the lambdas ignore their group and index arguments and
    // go to element 1 on each call. The field comes in as a template argument, which leaves the
    // lambdas nothing to capture.
    FieldAccess<Q> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const Q&, int) -> int32_t {
        return static_cast<int32_t>(DisplayPreferences(1).*M);
    };
    // The record mixes 16-bit switches and 32-bit colours. A switch has to be narrowed, so it goes
    // through ToInt16Checked; a colour has the same width as the file value and is only cast. A
    // colour with its top bit set, such as 0xFF000000, passes through int32_t as -16777216 and
    // comes back with the same bits.
    if constexpr (sizeof(T) == 2) {
        a.setInt = [](Q&, int, int32_t v) { DisplayPreferences(1).*M = ToInt16Checked(v); };
    } else {
        a.setInt = [](Q&, int, int32_t v) { DisplayPreferences(1).*M = static_cast<T>(v); };
    }
    return a;
}

template <auto* G>
constexpr FieldKey<Q> Int16Key(std::string_view key) {
    // G is the address of the field itself, taken at compile time. The tables therefore name
    // fields under area_state instead of the short reference names. No rule for a missing key is
    // added here; an entry that needs one chains it on or uses Int16KeyOr.
    return Key<Q>(key, GlobalInt16<Q, G>());
}
template <auto* G>
constexpr FieldKey<Q> Int32Key(std::string_view key) {
    // Serves the unsigned colours as well as the signed DispInstAttWithLayerColor.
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
    // The opposite of DisplayShownKey: a file without the key switches the field to 0, whatever
    // the live record held before. For ShowDMXEndAddr, which hides when non-zero, this means that
    // such a file shows the addresses.
    return Key<Q>(key, Display<M>()).WhenMissing([](Q&, int, const KeyPass&) {
        DisplayPreferences(1).*M = 0;
    });
}
template <auto* G, int V>
constexpr FieldKey<Q> Int16KeyOr(std::string_view key) {
    // V is what a file without the key means, which need not be the start value:
    // SymbolsSavedToDrawing starts at 0, but a file that lacks its key gives 2.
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
    // The hook ignores its KeyRead argument and looks only at the resulting size, so it acts on a
    // 0 from the file as well as on a 0 that was there before. With V = 8, a FONTPIPESIZE of 0
    // becomes 8, while 11 stays 11.
    return Key<Q>(key, GlobalSingleAsInt<Q, G>()).AfterRead([](Q&, int, const KeyPass&, KeyRead) {
        if (*G == 0.0f) *G = static_cast<float>(V);
    });
}

// A report font size: missing or 0, it becomes the default.
template <auto* G, int V>
constexpr FieldKey<Q> ReportSizeKey(std::string_view key) {
    // The test for 0 alone would not do here, because the sizes start non-zero: with the header
    // size at 18 and no key in the file, the 18 would stay. The extra rule replaces it by 14. A 0
    // read from the file still goes through the hook of SizeKeyOr.
    return SizeKeyOr<G, V>(key).WhenMissing(
        [](Q&, int, const KeyPass&) { *G = static_cast<float>(V); });
}

using D = DisplayPreferencesRecord;

// The order of the entries is the order in which the keys are written, so moving one changes the
// file. Not every entry belongs to ProjectPreferencesState: MeasureSystem and CurrentFocusHgt live
// in the current state, Mult in the program values, and the Display entries in the live display
// record. The rules for a missing PreHungInstrumentColor or CircuitColor repeat the start values,
// since the setting may hold another colour when a file is read.
const FieldKey<Q> kPreferenceKeys[] = {
    Int16KeyOr<&area_state::projectPreferences.AutoSave, 0>("AutoSave"),
    Int16KeyOr<&area_state::projectPreferences.SymbolsSavedToDrawing, 2>("SymbolsSavedToDrawing"),
    Int16Key<&area_state::current.MeasureSystem>("MeasureSystem"),
    Int16Key<&area_state::programValues.UnitsPerFoot>("Mult"),
    Key<Q>("FindWidth", GlobalSingle<Q, &area_state::projectPreferences.FindWidth>()),
    Int16Key<&area_state::projectPreferences.StageFloor>("StageFloor"),
    Int32Key<&area_state::projectPreferences.BackGrndColor3D>("BackGrndColor3D"),
    Int32Key<&area_state::projectPreferences.PreHungInstrumentColor>("PreHungInstrumentColor")
        .WhenMissing([](Q&, int, const KeyPass&) { PreHungInstrumentColor = 0x8080FF; }),
    Int32Key<&area_state::projectPreferences.MoveColor>("MoveColor"),
    Int32Key<&area_state::projectPreferences.CircuitColor>("CircuitColor")
        .WhenMissing([](Q&, int, const KeyPass&) { CircuitColor = 0x0000FF; }),
    Int32Key<&area_state::projectPreferences.PipeColor>("PipeColor"),
    Int32Key<&area_state::projectPreferences.InstrumentColor>("InstrumentColor"),
    Int32Key<&area_state::projectPreferences.InstrumentFillColor>("InstrumentFillColor"),
    Int32Key<&area_state::projectPreferences.LabelColor>("LabelColor"),
    Int32Key<&area_state::projectPreferences.GridColor>("GridColor"),
    Int32Key<&area_state::projectPreferences.LineColor>("LineColor"),
    Int32Key<&area_state::projectPreferences.TextColor>("TextColor"),
    Int32Key<&area_state::projectPreferences.GraphicColor>("GraphicColor"),
    Int32Key<&area_state::projectPreferences.SheetOutlineColor>("SheetOutlineColor"),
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
    Int32Key<&area_state::projectPreferences.DispInstAttWithLayerColor>(
        "DispInstAttWithLayerColor"),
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
            // The rule for a missing key also runs when ReadIf turns the key down, hence the
            // second version test. A version 8 file without the key shows the title block; for
            // version 9 the field is left as it was.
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
    Int16KeyOr<&area_state::projectPreferences.AlignInstruments, 0>("AlignInstruments"),
    Int16KeyOr<&area_state::projectPreferences.AlignGraphicText, 0>("AlignGraphicText"),
    Int16KeyOr<&area_state::projectPreferences.NoInstAttrRotation, 0>("NoInstAttrRotation"),
    Int16KeyOr<&area_state::projectPreferences.ShowInstrumentsColored, -1>(
        "ShowInstrumentsColored"),
    Int16KeyOr<&area_state::projectPreferences.ClearPipeUnderInstruments, -1>(
        "ClearPipeUnderInstruments"),
    Int16Key<&area_state::projectPreferences.FullZoomDetail>("FullZoomDetail"),
    Int16Key<&area_state::projectPreferences.CArrayRows>("CArrayRows"),
    Key<Q>("CArrayRowSpc", GlobalSingle<Q, &area_state::projectPreferences.CArrayRowSpc>()),
    Int16Key<&area_state::projectPreferences.CArrayCols>("CArrayCols"),
    Key<Q>("CArrayColSpc", GlobalSingle<Q, &area_state::projectPreferences.CArrayColSpc>()),
    Int16Key<&area_state::projectPreferences.RENUMBERRL>("RENUMBERRL"),
    Int16Key<&area_state::projectPreferences.RENUMBERBT>("RENUMBERBT"),
    // The focus height of the next instruments (feet) becomes their geometry: one beyond the
    // drawing is refused and set to 0.
    Key<Q>("CurrentFocusHgt", GlobalSingle<Q, &area_state::current.CurrentFocusHgt>())
        .WhenMissing([](Q&, int, const KeyPass&) { CurrentFocusHgt = 0.0f; })
        .AfterRead([](Q&, int, const KeyPass&, KeyRead read) {
            // The hook runs for a missing key too, but then the height has just been set to 0 and
            // needs no test.
            if (read != KeyRead::Found) return;
            // The limit applies to geometry in inches, so the feet are multiplied by 12: a height
            // of 20.5 is tested as 246. Widening to double first keeps a huge float from
            // overflowing in the product. An empty answer means that the height is accepted.
            const std::string beyond = GeometryNumberRefusal(
                "The focus height of the next instruments", double{CurrentFocusHgt} * 12.0);
            if (beyond.empty()) return;
            // The height is cleared before the throw, so the refused value is gone even if the
            // caller catches the error and reads on.
            CurrentFocusHgt = 0.0f;
            throw VbError(kErrFileValueRefused, beyond + " It was set to 0 feet.");
        }),
};

// True for files newer than 6.1, whose NOCOLOR and TRIMHGTPROMPT keys are read; 6.1 itself gives
// false. The rules for missing keys call the same function, so both sides of the version limit
// stay in step.
bool ReadsOldPrompts(double v) {
    return v > 6.1;
}

// Written in this order, like the table above. Several values for a missing key differ from the
// start values: SHOWCOLORALIAS starts at 0 but becomes -1, and CIRCUITMAXLOAD starts at 0 but
// becomes 2000. FONTINSTSIZE has no replacement for 0, unlike the other font sizes.
const FieldKey<Q> kFontKeys[] = {
    Int16KeyOr<&area_state::projectPreferences.SHOWCOLORALIAS, -1>("SHOWCOLORALIAS"),
    Int16KeyOr<&area_state::projectPreferences.SHOWNOCOLOR, 0>("SHOWNOCOLOR"),
    // Files of version 6.1 and older show "OW" for an instrument without colour.
    TextKey<&area_state::projectPreferences.NOCOLOR>("NOCOLOR")
        .ReadIf(&ReadsOldPrompts)
        .WhenMissing([](Q&, int, const KeyPass& pass) {
            // A newer file that merely lacks the key gets no text assigned here.
            if (!ReadsOldPrompts(pass.version)) NOCOLOR = "OW";
        }),
    DisplayKey<&D::NOTONPIPE>("NOTONPIPE")
        .ReadIf([](double v) { return v >= 9.0; })
        .WhenMissing([](Q&, int, const KeyPass& pass) {
            // Both cases are needed: a version 8 file never has its key read and gets -1, while a
            // version 9 file without the key gets 0.
            DisplayPreferences(1).NOTONPIPE = pass.version < 9.0 ? -1 : 0;
        }),
    Int16KeyOr<&area_state::projectPreferences.ATTRIBUTEPROMPT, 0>("ATTRIBUTEPROMPT"),
    Int16Key<&area_state::projectPreferences.TRIMHGTPROMPT>("TRIMHGTPROMPT")
        .ReadIf(&ReadsOldPrompts)
        .WhenMissing([](Q&, int, const KeyPass& pass) {
            // A 6.1 file gets -1 even if it holds the key, because ReadIf skips it; a 6.2 file
            // without the key gets 0.
            TRIMHGTPROMPT = ReadsOldPrompts(pass.version) ? 0 : -1;
        }),
    Int16KeyOr<&area_state::projectPreferences.FOCUSPROMPT, 0>("FOCUSPROMPT"),
    Int16KeyOr<&area_state::projectPreferences.VIEWCOLORBY, 0>("VIEWCOLORBY").ReadIf([](double v) {
        // The limit is strict: a 9.1 file has the key ignored and falls back to 0, colour by
        // layer.
        return v > 9.1;
    }),
    Int16KeyOr<&area_state::projectPreferences.SETCOLORBYSYMBOL, 0>("SETCOLORBYSYMBOL")
        .ReadIf([](double v) { return v > 9.2; }),
    // Files of version 8 and older drive one DMX universe.
    Int16Key<&area_state::projectPreferences.NumDMXBus>("NumDMXBus")
        .ReadIf([](double v) { return v > 8.0; })
        .WhenMissing([](Q&, int, const KeyPass& pass) {
            // This test is the exact complement of the one in ReadIf, so version 8.0 itself gets
            // 1. A newer file without the key has nothing assigned here.
            if (pass.version <= 8.0) NumDMXBus = 1;
        }),
    Int16Key<&area_state::projectPreferences.MAXPACKS>("MAXPACKS"),
    TextKey<&area_state::projectPreferences.CIRCUITTYPE>("CIRCUITTYPE"),
    Int16Key<&area_state::projectPreferences.CIRCUITMAX>("CIRCUITMAX"),
    Int16KeyOr<&area_state::projectPreferences.CIRCUITMAXLOAD, kCircuitMaxLoadOfAFile>(
        "CIRCUITMAXLOAD"),
    Int16KeyOr<&area_state::projectPreferences.DIMMERMAXLOAD, kDimmerMaxLoadOfAFile>(
        "DIMMERMAXLOAD"),
    TextKey<&area_state::projectPreferences.FONTTEXT>("FONTTEXT"),
    SizeKeyOr<&area_state::projectPreferences.FONTTEXTSIZE, 10>("FONTTEXTSIZE"),
    Int16Key<&area_state::projectPreferences.TEXTBOLD>("TEXTBOLD"),
    Int16Key<&area_state::projectPreferences.FONTTEXTITALIC>("FONTTEXTITALIC"),
    Int16Key<&area_state::projectPreferences.FONTTEXTUNDERLINE>("FONTTEXTUNDERLINE"),
    Int16Key<&area_state::projectPreferences.FONTTEXTSTRIKETHRU>("FONTTEXTSTRIKETHRU"),
    TextKey<&area_state::projectPreferences.FONTINST>("FONTINST"),
    SizeKey<&area_state::projectPreferences.FONTINSTSIZE>("FONTINSTSIZE"),
    TextKey<&area_state::projectPreferences.FONTPIPE>("FONTPIPE"),
    SizeKeyOr<&area_state::projectPreferences.FONTPIPESIZE, 8>("FONTPIPESIZE"),
    TextKey<&area_state::projectPreferences.FONTCIRCUIT>("FONTCIRCUIT"),
    SizeKeyOr<&area_state::projectPreferences.FONTCIRCUITSIZE, 8>("FONTCIRCUITSIZE"),
    TextKey<&area_state::projectPreferences.FONTLINE>("FONTLINE"),
    SizeKeyOr<&area_state::projectPreferences.FONTLINESIZE, 8>("FONTLINESIZE"),
    TextKey<&area_state::projectPreferences.FONTREPORT>("FONTREPORT"),
    ReportSizeKey<&area_state::projectPreferences.REPORTFONTSIZEHEADER, 14>("REPORTFONTSIZEHEADER"),
    ReportSizeKey<&area_state::projectPreferences.REPORTFONTSIZETITLE, 12>("REPORTFONTSIZETITLE"),
    ReportSizeKey<&area_state::projectPreferences.REPORTFONTSIZEBODY, 9>("REPORTFONTSIZEBODY"),
};

}  // namespace

// The spans only view the arrays, which last as long as the program, and take their length from
// them, so a new entry needs no count changed. The extern declarations in the header give these
// const objects external linkage; without them they would be local to this file.
const std::span<const FieldKey<ProjectPreferences>> kProjectPreferenceKeys(kPreferenceKeys);
const std::span<const FieldKey<ProjectPreferences>> kProjectFontKeys(kFontKeys);

std::string ProjectPreferencesText() {
    std::string text;
    // An empty object that only satisfies the accessors' signature; the values come from the
    // globals, so the text shows the settings at the moment of the call.
    const ProjectPreferences group;
    // Both tables go into one text without the sections that stand between them in the file, so it
    // serves for comparing and not for saving. Since the tables reach beyond the project settings,
    // a changed display switch or focus height alters the text too.
    AppendKeyedValues(text, group, kProjectPreferenceKeys);
    AppendKeyedValues(text, group, kProjectFontKeys);
    return text;
}

void ResetProjectPreferences() {
    // Covers only the fields of the state object. The display record, MeasureSystem, Mult and
    // CurrentFocusHgt keep their values, although their keys stand in the same tables; the display
    // record has its own reset.
    ProjectPrefs() = ProjectPreferencesState{};
}
