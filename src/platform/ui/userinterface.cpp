/*
 * Turns the program's prompt calls into requests on the installed UserInterface and turns the
 * answers back into return values or a thrown VbError. Each call looks the implementation up
 * through CurrentUserInterface, so a swap takes effect from the next call on. The MessageBox
 * helpers decode the packed buttons number; the headless implementation uses them to pick its
 * answer. The busy flag and the event pass counters live in area_state::ui, apart from the
 * installed pointer in uiWiring, so ResetUserInterfaceState can overwrite the one without losing
 * the other.
 */
#include "platform/ui/userinterface.h"

#include <algorithm>
#include <iostream>

#include "base/cp1252.h"
#include "base/vberror.h"
#include "platform/ui/messagetext.h"

namespace area_state {
UserInterfaceWiring uiWiring;
UserInterfaceState ui;
}  // namespace area_state

namespace {

// One object for the whole process, built on first use. Its fixed address lets SetUserInterface
// recognise it and store nullptr instead.
HeadlessUserInterface& Headless() {
    static HeadlessUserInterface headless;
    return headless;
}

std::string TitleOrDefault(std::string_view title) {
    return title.empty() ? std::string(kProgramTitle) : std::string(title);
}

// One line for the log: line breaks shown as a blank.
std::string OneLine(std::string_view text) {
    // Each break character becomes its own blank, so "a\r\nb" is logged with two blanks between a
    // and b.
    std::string out(text);
    std::replace(out.begin(), out.end(), '\n', ' ');
    std::replace(out.begin(), out.end(), '\r', ' ');
    return out;
}

std::string ShowFileDialogFor(PromptKind kind, FileDialogOptions& options) {
    FileDialogAnswer answer = CurrentUserInterface().ShowFileDialog(kind, options);
    if (answer.path.empty()) {
        // Thrown before options is touched, so a caller that catches the error still has its old
        // fileName and filterIndex.
        if (options.cancelError) throw VbError(cdlCancel, "Cancel was selected.");
        return {};
    }
    options.fileName = answer.path;
    // 0 means the implementation does not know the filter, so the caller's index stays.
    if (answer.filterIndex > 0) options.filterIndex = answer.filterIndex;
    return answer.path;
}

}  // namespace

std::vector<VbMsgBoxResult> MessageBoxButtonSet(int32_t buttons) {
    // The low four bits hold the set: vbYesNo + vbQuestion is 36, and 36 & 0xF gives 4, Yes and
    // No. The default case also serves vbOKOnly, so the result is never empty and callers may use
    // front().
    switch (buttons & 0xF) {
        case vbOKCancel:
            return {vbOK, vbCancel};
        case vbAbortRetryIgnore:
            return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel:
            return {vbYes, vbNo, vbCancel};
        case vbYesNo:
            return {vbYes, vbNo};
        case vbRetryCancel:
            return {vbRetry, vbCancel};
        default:
            return {vbOK};
    }
}

int32_t MessageBoxIcon(int32_t buttons) {
    // The icons are values, not single bits: vbExclamation (48) is 16 + 32. Compare the masked
    // value whole; testing for vbCritical with & would also match vbExclamation.
    const int32_t icon = buttons & 0x70;
    switch (icon) {
        case vbCritical:
        case vbQuestion:
        case vbExclamation:
        case vbInformation:
            return icon;
        default:
            return 0;
    }
}

VbMsgBoxResult MessageBoxDefaultResult(int32_t buttons) {
    const auto set = MessageBoxButtonSet(buttons);
    // Bits 8 to 11 hold a 0-based button index. vbYesNo + vbDefaultButton2 is 260: index 1, so No.
    // vbOKCancel + vbDefaultButton3 is 513: index 2 in a set of two, so the first button, OK.
    const size_t index = static_cast<size_t>((buttons & 0xF00) >> 8);
    return index < set.size() ? set[index] : set.front();
}

int16_t MessageBoxEscapeResult(int32_t buttons) {
    const auto set = MessageBoxButtonSet(buttons);
    // Cancel is looked for before No, so a Yes/No/Cancel box gives Cancel. The return type is
    // int16_t because 0 is not a VbMsgBoxResult.
    if (std::find(set.begin(), set.end(), vbCancel) != set.end()) return vbCancel;
    if (std::find(set.begin(), set.end(), vbNo) != set.end()) return vbNo;
    if (set.size() == 1) return set.front();
    return 0;
}

std::string_view MessageBoxResultName(int16_t result) {
    switch (result) {
        case vbOK:
            return "OK";
        case vbCancel:
            return "Cancel";
        case vbAbort:
            return "Abort";
        case vbRetry:
            return "Retry";
        case vbIgnore:
            return "Ignore";
        case vbYes:
            return "Yes";
        case vbNo:
            return "No";
        default:
            return "none";
    }
}

std::string_view PromptKindName(PromptKind kind) {
    switch (kind) {
        case PromptKind::MessageBox:
            return "message box";
        case PromptKind::InputBox:
            return "input box";
        case PromptKind::OpenFile:
            return "open dialog";
        case PromptKind::SaveFile:
            return "save dialog";
        case PromptKind::Folder:
            return "folder dialog";
    }
    return "prompt";
}

UserInterface& CurrentUserInterface() {
    UserInterface* current = UserInterfaceHooks().current;
    return current ? *current : Headless();
}

UserInterface* SetUserInterface(UserInterface* ui) {
    UserInterface* previous = UserInterfaceHooks().current;
    // Stored as nullptr so that the headless object has one representation, and the comparison
    // with previous below holds for it too.
    if (ui == &Headless()) ui = nullptr;
    if (ui == previous) return previous;
    // The busy pointer belongs to the program, not to one implementation.
    const bool busy = UserInterfaceValues().busy;
    // Calls ShowBusyPointer directly, not SetBusyPointer: the stored flag must stay true while the
    // old implementation drops the pointer and the new one takes it up.
    if (busy) CurrentUserInterface().ShowBusyPointer(false);
    UserInterfaceHooks().current = ui;
    if (busy) CurrentUserInterface().ShowBusyPointer(true);
    return previous;
}

VbMsgBoxResult HeadlessUserInterface::ShowMessageBox(const MessageBoxRequest& request) {
    const VbMsgBoxResult answer = MessageBoxDefaultResult(request.buttons);
    std::clog << "[" << request.title << "] " << OneLine(request.prompt) << " -> "
              << MessageBoxResultName(answer) << '\n';
    return answer;
}

InputBoxAnswer HeadlessUserInterface::ShowInputBox(const InputBoxRequest& request) {
    std::clog << "[" << request.title << "] " << OneLine(request.prompt) << " -> \""
              << request.defaultText << "\"\n";
    return {request.defaultText, false};
}

FileDialogAnswer HeadlessUserInterface::ShowFileDialog(PromptKind kind,
                                                       const FileDialogOptions& options) {
    std::clog << "[" << options.title << "] " << PromptKindName(kind) << " -> Cancel\n";
    // An empty path counts as Cancel, so with options.cancelError set an open or save dialog
    // throws cdlCancel here as well.
    return {};
}

VbMsgBoxResult MsgBox(std::string_view prompt, int32_t buttons, std::string_view title) {
    MessageBoxRequest request{MessageForUser(prompt), buttons, TitleOrDefault(title)};
    return CurrentUserInterface().ShowMessageBox(request);
}

bool ConfirmWindows1252Text(std::string_view text, std::string_view file, std::string_view readers,
                            std::string_view title) {
    if (vb::FitsCp1252(text)) return true;
    std::string_view first;
    // Splits at either break character: "ab\r\ncd" is tried as "ab", an empty piece and "cd". The
    // view kept in first points into text, which outlives the question.
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        if (const std::string_view line = text.substr(at, end - at); !vb::FitsCp1252(line)) {
            first = line;
            break;
        }
        at = end + 1;
    }
    const std::string question =
        "Some texts cannot be written to " + std::string(file) +
        " as they are: it is written in the Windows-1252 code page that " + std::string(readers) +
        " read, which lacks some of their characters, and each such character would be written "
        "as \"?\". The first line that holds one:\r\n\r\n" +
        std::string(first) +
        "\r\n\r\nSelect OK to write the file all the same, or Cancel to write nothing and change "
        "those texts first.";
    // OK is the default button, so the headless implementation answers OK and the text is written
    // with the replacements.
    return MsgBox(question, vbOKCancel | vbExclamation, title) == vbOK;
}

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText,
                     bool* cancelled) {
    InputBoxRequest request{std::string(prompt), TitleOrDefault(title), std::string(defaultText)};
    InputBoxAnswer answer = CurrentUserInterface().ShowInputBox(request);
    // Written on both outcomes, so the caller need not preset it.
    if (cancelled) *cancelled = answer.cancelled;
    return answer.cancelled ? std::string() : std::move(answer.text);
}

std::string ShowOpenDialog(FileDialogOptions& options) {
    return ShowFileDialogFor(PromptKind::OpenFile, options);
}

std::string ShowSaveDialog(FileDialogOptions& options) {
    return ShowFileDialogFor(PromptKind::SaveFile, options);
}

std::string ShowFolderDialog(std::string_view title, std::string_view initialFolder) {
    // cancelError stays false in these local options and the call bypasses ShowFileDialogFor, so
    // Cancel gives "" and not a VbError.
    FileDialogOptions options;
    options.title = std::string(title);
    options.initialFolder = std::string(initialFolder);
    return CurrentUserInterface().ShowFileDialog(PromptKind::Folder, options).path;
}

void DoEvents() {
    // Checked before counting: a pass that is held back does not show up in eventPassesRunning.
    if (UserInterfaceValues().eventPassesHeld > 0) return;
    // Counted while it runs, also when a handler it runs throws.
    struct Running {
        Running() { ++UserInterfaceValues().eventPassesRunning; }
        ~Running() { --UserInterfaceValues().eventPassesRunning; }
    } running;
    CurrentUserInterface().ProcessPendingEvents();
}

void SetBusyPointer(bool busy) {
    // Lets BusyPointer scopes nest: the inner one finds true and puts true back, which changes
    // nothing, and only the outer one turns the pointer off.
    if (busy == UserInterfaceValues().busy) return;
    UserInterfaceValues().busy = busy;
    CurrentUserInterface().ShowBusyPointer(busy);
}

bool IsBusyPointer() {
    return UserInterfaceValues().busy;
}

void ResetUserInterfaceState() {
    // Must come before the fresh state: with busy already cleared, SetBusyPointer(false) would
    // return early and the implementation would go on showing the pointer.
    SetBusyPointer(false);
    area_state::ui = UserInterfaceState{};
}
