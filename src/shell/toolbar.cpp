/*
 * Decides which tool bar buttons each child window offers and what a click on one of them asks
 * for. The button table fixes the order, and so the 1-based numbers by which ToolbarMatrix and
 * ToolbarView address the buttons. InitToolbarMatrix has to fill the matrix before
 * ApplyToolbarForWindow reads it, since a zero entry hides its button. Viewer mode then removes
 * the editing buttons on top of what the matrix allows. Clicks take a separate path:
 * ToolbarButtonAction turns a key into a ToolbarAction and runs nothing itself, leaving that to
 * the caller.
 */
#include "shell/toolbar.h"

#include <map>
#include <set>

#include "model/programvalues.h"

namespace {

using K = ToolbarButtonKind;
constexpr K B = K::Button;
constexpr K G = K::Group;
constexpr K S = K::Separator;

// The position of a row is its button number, and InitToolbarMatrix and ShowCadToolbarButtons use
// such numbers as literals. A row inserted in the middle therefore shifts the ranges there, and
// kToolbarButtonCount must grow with it. Too many rows fail to compile, but a missing one would
// leave a zeroed spec at the end whose null key ToolbarButtonIndex cannot compare. Keys are
// matched exactly, including the small s of "separator10".
constexpr std::array<ToolbarButtonSpec, kToolbarButtonCount> kButtons = {{
    {"New", B, false, "New", 1140, 1140, ""},
    {"Open", B, false, "Open", 1141, 1141, ""},
    {"Save", B, false, "Save", 1142, 1142, ""},
    {"Separator1", S, false, "", 0, 0, ""},
    {"Print", B, false, "Print", 1143, 1143, ""},
    {"Separator2", S, false, "", 0, 0, ""},
    {"Select", G, false, "Select", 1960, 1080, ""},
    {"Cut", G, false, "Cut", 1144, 1144, ""},
    {"Move", G, false, "Move", 1082, 1082, ""},
    {"Copy", G, false, "Copy", 1145, 1145, ""},
    {"Stretch", G, false, "Stretch", 1084, 1084, ""},
    {"Paste", G, false, "Paste", 1146, 1146, ""},
    {"Rotate", G, false, "Rotate", 1085, 1085, ""},
    {"Properties", G, true, "Property", 2750, 1086, ""},
    {"Separator3", S, false, "", 0, 0, ""},
    {"Bold", B, false, "Bold", 1147, 1147, ""},
    {"Italic", B, false, "Italic", 1148, 1148, ""},
    {"Underline", B, false, "Underline", 1149, 1149, ""},
    {"Separator4", S, false, "", 0, 0, ""},
    {"Left", G, false, "Left", 2167, 1150, ""},
    {"Center", G, false, "Center", 1153, 1151, ""},
    {"Right", G, false, "Right", 2161, 1152, ""},
    {"Separator5", S, false, "", 0, 0, ""},
    {"AddInstrument", G, false, "Fixture", 2764, 1076, ""},
    {"AddPipe", G, false, "Rigging", 3098, 1077, ""},
    {"AddCircuit", G, false, "Distro", 3103, 1078, ""},
    {"MakeConnection", G, false, "Cable", 3097, 1079, ""},
    {"ShowLightBeam", G, false, "Beam", 2133, 1091, ""},
    {"FocusInstrument", G, false, "Focus", 2127, 1092, ""},
    {"Separator6", S, false, "", 0, 0, ""},
    {"DrawText", G, false, "Text", 2230, 1093, ""},
    {"DrawLine", G, false, "Line", 2021, 1094, ""},
    {"DrawRectangle", G, false, "Rectangle", 4108, 1095, ""},
    {"DrawCircle", G, false, "Circle", 4109, 1096, ""},
    {"DrawEllipse", G, false, "Ellipse", 4110, 1097, ""},
    {"DrawArc", G, false, "Arc", 4111, 1098, ""},
    {"DrawRuler", G, false, "Ruler", 3157, 1099, ""},
    {"DrawGraphic", G, false, "Symbol", 2276, 1100, ""},
    {"DrawImage", B, false, "Image", 2039, 1075, ""},
    {"DrawLegend", B, false, "Legend", 2255, 2270, ""},
    {"Separator7", S, false, "", 0, 0, ""},
    {"Back", B, false, "Back", 1128, 1128, ""},
    {"Forward", B, false, "Forward", 1129, 1129, ""},
    {"Stop", B, false, "Stop", 1130, 1130, ""},
    {"Reload", B, false, "Reload", 1131, 1131, ""},
    {"Home", B, false, "Home", 1132, 1132, ""},
    {"Search", B, false, "Search", 1133, 1133, ""},
    {"Favorite", B, false, "Favorites", 1134, 1134, ""},
    {"Separator8", S, false, "", 0, 0, ""},
    {"ViewPlan", B, true, "ViewPlan", 2169, 4060, ""},
    {"ViewSection", B, false, "ViewSection", 4059, 4061, ""},
    {"ViewFront", B, false, "ViewFront", 4952, 4062, ""},
    {"View3D", B, false, "View3D", 4058, 4063, ""},
    {"Separator9", S, false, "", 0, 0, ""},
    {"RenderWireFrame", G, false, "WireFrame", 4171, 4171, ""},
    {"RenderFast", G, false, "RenderFast", 4172, 4172, ""},
    {"RenderSlow", G, false, "RenderSlow", 4173, 4173, ""},
    {"ReRender", B, false, "Redraw", 4170, 4170, ""},
    {"Camera", B, false, "Camera", 4175, 4176, ""},
    {"separator10", S, false, "", 0, 0, ""},
    {"Layers", B, false, "Layers", 2410, 3208, ""},
    {"DataEditor", B, false, "DataEditor", 4916, 2937, ""},
    {"CueEditor", B, false, "CueEditor", 4914, 4880, ""},
    {"Reports", B, false, "Report", 1500, 3050, ""},
    {"SymbolEditor", B, false, "SymbolEditor", 3366, 0, "Edit and create new Graphic Symbols"},
    {"QuikSymbol", B, false, "QuikSymbol", 3395, 0,
     "Quikly create a symbol from the current selection"},
    {"Separator11", S, false, "", 0, 0, ""},
    {"SavedViews", B, false, "SavedViews", 4179, 0, "Add and Select Saved Views"},
    {"Separator12", S, false, "", 0, 0, ""},
    {"Cloud", B, false, "Cloud", 4960, 0, "Connect with Darvello to GearvaultWS and VANTREL"},
    {"Drawing", B, false, "Drawing", 2158, 0, "Drawing Window"},
}};

// Both ends are included. The entries are 1-based button numbers, so element 0 of a column stays
// unused.
void SetEntries(int column, int first, int last) {
    for (int button = first; button <= last; ++button) ToolbarMatrix(column)(button) = -1;
}

}  // namespace

namespace area_state {
ToolbarState toolbar;
}

// An alias for the matrix inside area_state::toolbar. It stays valid after ResetToolbarMatrix,
// because that assigns new contents to the same object instead of replacing it.
FixedArray<FixedArray<int16_t, 0, kToolbarButtonCount>, 0, 11>& ToolbarMatrix =
    area_state::toolbar.ToolbarMatrix;

const std::array<ToolbarButtonSpec, kToolbarButtonCount>& ToolbarButtons() {
    return kButtons;
}

// Adds one to the array position: "ViewPlan" at position 49 is button 50. That leaves 0 free to
// mean that no button has the key.
int ToolbarButtonIndex(std::string_view key) {
    for (int i = 0; i < kToolbarButtonCount; ++i)
        if (key == kButtons[i].key) return i + 1;
    return 0;
}

// Only writes -1 and clears nothing, so entries set earlier outside these ranges survive unless
// ResetToolbarMatrix runs first. The order of the calls does not matter, and overlapping ranges,
// such as New for the drawing window, do no harm. Columns 0, 2, 3, 8 and 9 are left at 0;
// ToolbarColumnForWindow never returns them.
void InitToolbarMatrix() {
    const int used[] = {kToolbarColumnMain,          kToolbarColumnCad,
                        kToolbarColumnCalcElectrics, kToolbarColumnCalcPhotometrics,
                        kToolbarColumnTvFilm,        kToolbarColumnCueEditor,
                        kToolbarColumnCloud};
    for (int column : used) {
        SetEntries(column, 1, 1);                                     // New
        SetEntries(column, 69, 70);                                   // Separator12, Cloud
        // The drawing window does not offer the button that opens itself.
        if (column != kToolbarColumnCad) SetEntries(column, 71, 71);  // Drawing
    }
    SetEntries(kToolbarColumnCueEditor, 3, 3);  // Save
    SetEntries(kToolbarColumnCad, 1, 4);
    // Select to Stretch. The gaps between these ranges are deliberate entries of 0: Print (5) and
    // Separator2 (6) before this one, Paste (12) after it.
    SetEntries(kToolbarColumnCad, 7, 11);
    SetEntries(kToolbarColumnCad, 13, 15);
    // AddInstrument to DrawLegend, with the text style and alignment buttons 16 to 23 left out
    // before it.
    SetEntries(kToolbarColumnCad, 24, 40);
    // Separator8, the four view buttons and Separator9; the rendering buttons and ReRender, 55 to
    // 58, stay hidden.
    SetEntries(kToolbarColumnCad, 49, 54);
    // Camera to Cloud, which stops short of Drawing (71).
    SetEntries(kToolbarColumnCad, 59, 70);
}

// Until InitToolbarMatrix runs again, ApplyToolbarForWindow hides and disables every button it
// reaches.
void ResetToolbarMatrix() {
    ToolbarValues() = ToolbarState{};
}

int ToolbarColumnForWindow(std::string_view windowName) {
    static const std::map<std::string_view, int> columns = {
        {"frmMain", kToolbarColumnMain},
        {"frmCAD", kToolbarColumnCad},
        {"frmCalcElectrics", kToolbarColumnCalcElectrics},
        {"frmCalcPhotometrics", kToolbarColumnCalcPhotometrics},
        {"frmTVFilmCalcs", kToolbarColumnTvFilm},
        {"frmCueEditor", kToolbarColumnCueEditor},
        {"frmCloudServices", kToolbarColumnCloud},
    };
    // A window missing from the map gets the main column, so after InitToolbarMatrix it shows New,
    // Separator12, Cloud and Drawing.
    auto it = columns.find(windowName);
    return it == columns.end() ? kToolbarColumnMain : it->second;
}

// The list names what is refused, so separators, New, Open and even unknown keys count as acting
// in the viewer. A new button that changes the design must be added here, or viewer mode will
// offer it.
bool ToolbarButtonActsInViewer(std::string_view key) {
    static const std::set<std::string_view> editing = {
        "Save",           "Select",        "Cut",
        "Move",           "Copy",          "Stretch",
        "Paste",          "Rotate",        "Properties",
        "Bold",           "Italic",        "Underline",
        "Left",           "Center",        "Right",
        "AddInstrument",  "AddPipe",       "AddCircuit",
        "MakeConnection", "ShowLightBeam", "FocusInstrument",
        "DrawText",       "DrawLine",      "DrawRectangle",
        "DrawCircle",     "DrawEllipse",   "DrawArc",
        "DrawRuler",      "DrawGraphic",   "DrawImage",
        "DrawLegend",     "DataEditor",    "SymbolEditor",
        "QuikSymbol"};
    return editing.count(key) == 0;
}

namespace {

// The button offered: always in the editor, in viewer mode only when it acts there.
bool OfferedHere(const ToolbarView& toolbar, int button) {
    // The key is asked of the tool bar itself, not of kButtons, and only in viewer mode.
    return ViewerMode == 0 || ToolbarButtonActsInViewer(toolbar.ButtonKey(button));
}

}  // namespace

void ApplyToolbarForWindow(ToolbarView& toolbar, std::string_view windowName) {
    const int column = ToolbarColumnForWindow(windowName);
    toolbar.SetButtonSize(300, 300);
    const int count = toolbar.ButtonCount();
    // Bounded by both counts: a shorter tool bar is not asked for buttons it lacks, and buttons
    // beyond the table, which have no matrix entry, are left untouched.
    for (int button = 1; button <= count && button <= kToolbarButtonCount; ++button) {
        const bool on = ToolbarMatrix(column)(button) != 0 && OfferedHere(toolbar, button);
        toolbar.SetButtonVisible(button, on);
        toolbar.SetButtonEnabled(button, on);
    }
    // Runs after the loop and presses button 50; the pressed state of the other buttons is not
    // changed here.
    if (column == kToolbarColumnCad) toolbar.SetButtonPressed(ToolbarButtonIndex("ViewPlan"), true);
}

const std::vector<std::string>& CadToolbarButtonKeys() {
    static const std::vector<std::string> keys = {
        "Open",           "Separator1",    "Separator2",      "Separator3",
        "Separator9",     "AddInstrument", "AddPipe",         "AddCircuit",
        "MakeConnection", "ShowLightBeam", "FocusInstrument", "DrawText",
        "DrawRuler",      "DrawImage",     "DrawLegend",      "ViewPlan",
        "ViewFront",      "ViewSection",   "View3D",          "Camera",
        "DataEditor",     "CueEditor",     "Reports",         "QuikSymbol",
        "Separator11",    "SavedViews",    "Separator12",     "Cloud"};
    return keys;
}

// Overrides the visibility that ApplyToolbarForWindow set, so whichever of the two runs last
// decides. Separator2, for instance, is hidden by the drawing window's column but shown here when
// the flag is non-zero.
void ShowCadToolbarButtons(ToolbarView& toolbar, int16_t flag) {
    const bool visible = flag != 0;
    // Button 50 is ViewPlan, addressed by number here and by key in the loop, with the same
    // result. The number depends on the table order, the key does not.
    toolbar.SetButtonVisible(50, visible && OfferedHere(toolbar, 50));
    for (const std::string& key : CadToolbarButtonKeys()) {
        // Each key must exist in kButtons with the same spelling, as a miss would pass index 0 on
        // to the tool bar.
        const int button = ToolbarButtonIndex(key);
        toolbar.SetButtonVisible(button, visible && OfferedHere(toolbar, button));
    }
}

// Tries the key against one group after another; no key is in two groups, so their order does not
// affect the result. Only New looks at activeWindowName and currentDrawing. Other keys can return
// ActiveWindowCommand even when no window is active, which the caller has to handle.
ToolbarAction ToolbarButtonAction(std::string_view key, std::string_view activeWindowName,
                                  int16_t currentDrawing) {
    using A = ToolbarActionKind;
    // These helpers differ in the window addressed and in whether an argument is present. An empty
    // argument is not the same as 0, which is a real value for AddInstrument, ViewPlan and
    // RenderWireFrame.
    auto active = [](const char* command) {
        return ToolbarAction{A::ActiveWindowCommand, command, {}};
    };
    auto activeWith = [](const char* command, int16_t argument) {
        return ToolbarAction{A::ActiveWindowCommand, command, argument};
    };
    auto drawing = [](const char* command) {
        return ToolbarAction{A::DrawingWindowCommand, command, {}};
    };
    auto drawingWith = [](const char* command, int16_t argument) {
        return ToolbarAction{A::DrawingWindowCommand, command, argument};
    };

    if (key == "New") {
        // Without a child window, or with the cloud window active, the frame itself starts the new
        // design. The drawing window gets a new graphic instead while currentDrawing is 0, and in
        // the remaining cases the active window handles its own New.
        if (activeWindowName.empty() || activeWindowName == "frmCloudServices")
            return {A::FrameNewDesign, {}, {}};
        if (activeWindowName == "frmCAD" && currentDrawing == 0) return drawing(kCmdEditNewGraphic);
        return active(kCmdFileNew);
    }

    static const std::map<std::string_view, const char*> activeCommands = {
        {"Open", "mnuFileOpen_Click"},       {"Save", "mnuFileSave_Click"},
        {"Print", "mnuFilePrint_Click"},     {"Select", "mnuEditSelect_Click"},
        {"Cut", "mnuEditCut_Click"},         {"Move", "mnuEditMove_Click"},
        {"Copy", "mnuEditCopy_Click"},       {"Paste", "mnuEditPaste_Click"},
        {"Stretch", "mnuEditStretch_Click"}, {"Properties", "mnuEditProp_Click"},
        {"Rotate", "mnuEditRotate_Click"},
    };
    if (auto it = activeCommands.find(key); it != activeCommands.end()) return active(it->second);

    // The number is passed on as the argument of the draw tool command: DrawLine gives the active
    // window kCmdDrawTool with 7.
    static const std::map<std::string_view, int16_t> drawTools = {
        {"AddInstrument", 0},   {"AddCircuit", 2},   {"MakeConnection", 3}, {"ShowLightBeam", 4},
        {"FocusInstrument", 5}, {"DrawText", 6},     {"DrawLine", 7},       {"DrawRectangle", 8},
        {"DrawCircle", 9},      {"DrawEllipse", 10}, {"DrawArc", 11},       {"DrawGraphic", 12},
        {"DrawRuler", 13},      {"DrawImage", 14},   {"DrawLegend", 15},
    };
    if (auto it = drawTools.find(key); it != drawTools.end())
        return activeWith(kCmdDrawTool, it->second);
    // Kept out of the map because it calls the same command on the drawing window, whichever
    // window is active.
    if (key == "AddPipe") return drawingWith(kCmdDrawTool, 10001);

    static const std::map<std::string_view, int16_t> views = {
        {"ViewPlan", 0}, {"ViewSection", 1}, {"ViewFront", 2}, {"View3D", 3}};
    if (auto it = views.find(key); it != views.end())
        return drawingWith(kCmdViewDisplayView, it->second);
    static const std::map<std::string_view, int16_t> renders = {
        {"RenderWireFrame", 0}, {"RenderFast", 1}, {"RenderSlow", 2}};
    if (auto it = renders.find(key); it != renders.end())
        return drawingWith(kCmdViewRenderingStyle, it->second);

    // These commands go to the drawing window and take no argument.
    static const std::map<std::string_view, const char*> drawingCommands = {
        {"ReRender", "mnuViewReRender_Click"},
        {"Camera", "mnuViewCameraProperties_Click"},
        {"Layers", "mnuViewLayers_Click"},
        {"DataEditor", "mnuEditPatch_Click"},
        {"SymbolEditor", "mnuLibraryGraphicEditor_Click"},
        {"QuikSymbol", "mnuLibraryGraphicBuilder_Click"},
    };
    if (auto it = drawingCommands.find(key); it != drawingCommands.end())
        return drawing(it->second);

    if (key == "CueEditor") return {A::ShowCueEditor, {}, {}};
    if (key == "Reports") return {A::ShowReports, {}, {}};
    if (key == "SavedViews") return {A::PopupSavedViews, {}, {}};
    if (key == "Cloud") return {A::ShowCloud, {}, {}};
    if (key == "Drawing") return {A::ShowDrawing, {}, {}};
    // Reached by separators, the text style and alignment buttons, Back to Favorite, and unknown
    // keys; the default action is Nothing.
    return {};
}
