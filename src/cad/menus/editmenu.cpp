/*
 * Puts the Edit menu's tools into action through shared globals: a start routine sets EditTool,
 * some also the start number, the group action or the saved tool and prompt, and returns the text
 * to show. An empty return means that no tool was started. The numbering tools share one table,
 * and an answer must pass StartNumberReadable before StartNumberFromAnswer converts it. The
 * Confirm routines only report the user's answer; the caller does the work.
 */
#include "cad/menus/editmenu.h"

#include <cctype>
#include <cmath>

#include "base/texthelpers.h"
#include "base/vbnumbers.h"
#include "cad/engine/enginestate.h"
#include "cad/tools/toolstate.h"
#include "cad/tools/unit_tools.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

namespace {

struct NumberingTool {
    int16_t tool;
    int32_t questionId;
    int32_t titleId;
    int32_t promptId;
};

// A tool without a row here cannot be started by StartNumberingTool.
constexpr NumberingTool kNumberingTools[] = {
    {kToolAssignChannel, 4607, 4038, 4368},
    {kToolAssignDimmer, 4606, 4039, 4369},
    {kToolAssignCircuit, 4605, 4040, 4370},
    {kToolRenumber, 4600, 4049, 4365},
};

// True when the text's leading number is above -1.
bool ReadsAsAssignment(const std::string& value) {
    // Val gives 0 for text without a leading number, so empty text passes too, while "-1" does
    // not.
    return vb::Val(value) > -1;
}

std::string SetTool(int16_t tool, int32_t promptId) {
    EditTool = tool;
    return GetResourceText(promptId);
}

// The second button, No, is the default, so pressing Enter alone does not confirm.
bool AskYesNoCritical(const std::string& text) {
    return MsgBox(text, vbYesNo | vbCritical | vbDefaultButton2) == vbYes;
}

}  // namespace

int16_t StartNumberFromAnswer(const std::string& answer) {
    if (answer.empty()) return 1;
    const double n = std::nearbyint(vb::Val(answer));  // a half goes to the even neighbour
    // The limits are applied while the value is still a double, because casting one outside the
    // int16_t range is undefined: 99999 becomes 32767.
    if (n < -32768) return -32768;
    if (n > 32767) return 32767;
    return static_cast<int16_t>(n);
}

bool StartNumberReadable(const std::string& answer) {
    size_t i = answer.find_first_not_of(" \t");
    if (i == std::string::npos) return true;  // a blank answer counts as "1"
    // A radix prefix needs a digit behind it: "&H1F" passes, "&H" alone does not.
    if (answer[i] == '&' && i + 1 < answer.size() &&
        (answer[i + 1] == 'H' || answer[i + 1] == 'h' || answer[i + 1] == 'O' ||
         answer[i + 1] == 'o'))
        return i + 2 < answer.size() && std::isxdigit(static_cast<unsigned char>(answer[i + 2]));
    // One sign and then one point may stand before the first digit, so "-.5" passes and "-" does
    // not.
    if (answer[i] == '+' || answer[i] == '-') ++i;
    if (i < answer.size() && answer[i] == '.') ++i;
    if (i >= answer.size() || !std::isdigit(static_cast<unsigned char>(answer[i]))) return false;
    // Rounding comes before the range test: 32767.4 passes as 32767, but 32767.5 goes to 32768 and
    // fails.
    const double n = std::nearbyint(vb::Val(answer));
    return n >= -32768 && n <= 32767;
}

std::string StartNumberingTool(int16_t tool) {
    for (const NumberingTool& t : kNumberingTools) {
        if (t.tool != tool) continue;
        // The title is the menu caption it comes from, without its accelerator mark.
        std::string title = GetResourceText(t.titleId);
        StripAmpersand(title);
        // The flag tells Cancel from an empty answer given with OK, which starts the tool at 1.
        bool cancelled = false;
        const std::string answer = InputBox(GetResourceText(t.questionId), title, "1", &cancelled);
        if (cancelled) return {};
        if (!StartNumberReadable(answer)) {
            MsgBox("\"" + answer +
                       "\" is not a number to start from: enter a whole number from -32768 "
                       "to 32767. The tool is not started.",
                   vbOKOnly | vbExclamation, title);
            return {};
        }
        // State is written only after the last early return, so a refusal leaves the running tool
        // and its number alone.
        NextAssignNumber = StartNumberFromAnswer(answer);
        AssignNumbersUsedUp = false;
        EditTool = tool;
        return GetResourceText(t.promptId) + std::to_string(NextAssignNumber);
    }
    return {};
}

std::string StartAddPositionToGroup() {
    return SetTool(kToolAddPositionToGroup, 4371);
}

std::string StartDeletePositionFromGroup() {
    // Removing a position and exploding a group share one tool code; GroupToolAction tells them
    // apart and must be set at each start.
    GroupToolAction = GroupToolMode::RemovePosition;
    return SetTool(kToolExplodeGroup, 4372);
}

std::string StartExplodeSelectedGroup() {
    // Saved before SetTool overwrites it.
    SavedEditTool = EditTool;
    GroupToolAction = GroupToolMode::ExplodeGroup;
    return SetTool(kToolExplodeGroup, 4396);
}

std::string StartAssignGel() {
    if (!ReadsAsAssignment(EditingEngine().AssignGel)) return {};
    return SetTool(kToolAssignGel, 4367);
}

std::string StartAssignGobo() {
    if (!ReadsAsAssignment(AssignGobo)) return {};
    EditTool = kToolAssignGobo;
    return "Select Instrument to assign GOBO to:";
}

std::string StartOriginPick(const std::string& shownPrompt) {
    // A second start would save the origin pick itself as the tool to go back to.
    if (EditTool == kViewToolOrigin) return {};
    SavedEditTool = EditTool;
    PromptText = shownPrompt;
    return SetTool(-4, 4351);
}

std::string StartSheetOriginPick(const std::string& shownPrompt) {
    if (EditTool == kViewToolSheetCentre) return {};
    // With EditTool at 12, for example, SavedEditTool and PromptText keep what an earlier start
    // stored.
    if (EditTool >= 0 && EditTool <= 9) {
        SavedEditTool = EditTool;
        PromptText = shownPrompt;
    }
    ToolStep = 3;
    return SetTool(-3, 4352);
}

bool ConfirmDeleteDrawingItems() {
    // An index outside the table leaves the name empty, and the question is still asked.
    const std::string name =
        DrawingSheets.InRange(CurrentDrawing) ? DrawingSheets(CurrentDrawing).Name : std::string();
    return AskYesNoCritical(GetResourceText(4601) + name + GetResourceText(4602));
}

bool ConfirmDeleteLayerItems() {
    const std::string name =
        Layers.InRange(CurrentLayer) ? Layers(CurrentLayer).Name : std::string();
    return AskYesNoCritical(GetResourceText(4603) + name + GetResourceText(4604));
}

bool ConfirmResetAttributeLocations() {
    // No default button is given, so OK is the default here, unlike in the delete questions.
    return MsgBox(GetResourceText(2851), vbOKCancel) == vbOK;
}

bool ConfirmResetFocusPoints() {
    return MsgBox(GetResourceText(2853), vbOKCancel) == vbOK;
}

void AutoRenumberInstruments() {
    if (DesignEditRefused()) return;
    // UBound is asked only of a created array; otherwise last is 0 and the loop does not run.
    const int32_t last = LightingPositions.IsCreated() ? LightingPositions.UBound() : 0;
    for (int32_t p = 1; p <= last; ++p) {
        if (!LightingPositions.InRange(p)) break;
        const LightingPosition& pos = LightingPositions(p);
        if (pos.Flag != 0 || pos.Page != CurrentDrawing) continue;
        if (pos.Type == 3 || pos.Type == 4) continue;  // ladders and booms keep their numbers
        AutoRenumberPipe(p);
    }
}
