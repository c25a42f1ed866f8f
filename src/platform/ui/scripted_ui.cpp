/*
 * Plays prepared answers back to the program in the order they were queued. The Answer methods and
 * CancelInputBox append to answers_; showing a box or dialog first appends to prompts_ and then
 * calls TakeAnswer, which removes the front answer if its kind fits. That order matters, because
 * TakeAnswer describes the prompt it finds at the end of prompts_. Failures go through onFailure_,
 * and the fallback answers are reached only when that handler returns instead of throwing.
 * Busy-pointer changes are logged apart and use up no answer.
 */
#include "platform/ui/scripted_ui.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

std::string Describe(const RecordedPrompt& p) {
    std::ostringstream out;
    out << PromptKindName(p.kind) << " [" << p.title << "]";
    if (!p.text.empty()) out << " \"" << p.text << "\"";
    if (p.kind == PromptKind::MessageBox) out << " {buttons " << p.buttons << "}";
    return out.str();
}

}  // namespace

ScriptedUserInterface::ScriptedUserInterface()
    : onFailure_([](const std::string& message) { throw std::logic_error(message); }) {}

void ScriptedUserInterface::AnswerMessageBox(VbMsgBoxResult result) {
    answers_.push_back({PromptKind::MessageBox, result, {}, false, 0});
}

void ScriptedUserInterface::AnswerInputBox(std::string text) {
    answers_.push_back({PromptKind::InputBox, 0, std::move(text), false, 0});
}

void ScriptedUserInterface::CancelInputBox() {
    // The cancelled flag, not the empty text, marks Cancel here: AnswerInputBox("") queues the
    // same empty text but is played back as a confirmed empty entry.
    answers_.push_back({PromptKind::InputBox, 0, {}, true, 0});
}

void ScriptedUserInterface::AnswerOpenDialog(std::string path, int32_t filterIndex) {
    answers_.push_back({PromptKind::OpenFile, 0, std::move(path), false, filterIndex});
}

void ScriptedUserInterface::AnswerSaveDialog(std::string path, int32_t filterIndex) {
    answers_.push_back({PromptKind::SaveFile, 0, std::move(path), false, filterIndex});
}

void ScriptedUserInterface::AnswerFolderDialog(std::string path) {
    answers_.push_back({PromptKind::Folder, 0, std::move(path), false, 0});
}

std::string ScriptedUserInterface::PromptLog() const {
    std::string log;
    for (const auto& p : prompts_) log += Describe(p) + "\n";
    return log;
}

std::string ScriptedUserInterface::DescribePendingAnswers() const {
    std::ostringstream out;
    for (const auto& a : answers_) {
        out << "answer for a " << PromptKindName(a.kind) << ": ";
        if (a.kind == PromptKind::MessageBox)
            out << MessageBoxResultName(a.result);
        else if (a.cancelled || a.text.empty())
            out << "Cancel";
        else
            out << "\"" << a.text << "\"";
        out << "\n";
    }
    return out.str();
}

// The failing prompt is already recorded when this runs, so it is the last line of the log in the
// message.
void ScriptedUserInterface::Fail(const std::string& message) {
    onFailure_(message + "\nPrompts so far:\n" + PromptLog());
}

// Needs a prompt in prompts_, since back() on an empty vector is undefined. On false, answer is
// left untouched and an answer of the wrong kind stays at the front of the queue, so it can still
// serve a later prompt of its own kind.
bool ScriptedUserInterface::TakeAnswer(PromptKind kind, Answer& answer) {
    const RecordedPrompt& prompt = prompts_.back();
    if (answers_.empty()) {
        Fail("No scripted answer left for " + Describe(prompt));
        return false;
    }
    if (answers_.front().kind != kind) {
        Fail("The next scripted answer is for a " +
             std::string(PromptKindName(answers_.front().kind)) + ", but the program showed " +
             Describe(prompt));
        return false;
    }
    // Moved out before pop_front, which destroys the element.
    answer = std::move(answers_.front());
    answers_.pop_front();
    return true;
}

VbMsgBoxResult ScriptedUserInterface::ShowMessageBox(const MessageBoxRequest& request) {
    prompts_.push_back(
        {PromptKind::MessageBox, request.prompt, request.buttons, request.title, {}, {}});
    Answer answer;
    if (!TakeAnswer(PromptKind::MessageBox, answer))
        return MessageBoxDefaultResult(request.buttons);
    const auto set = MessageBoxButtonSet(request.buttons);
    // The answer has left the queue by now, so one that names a button the box lacks is used up
    // all the same.
    if (std::find(set.begin(), set.end(), answer.result) == set.end()) {
        Fail("The scripted answer " + std::string(MessageBoxResultName(answer.result)) +
             " is not a button of " + Describe(prompts_.back()));
        return MessageBoxDefaultResult(request.buttons);
    }
    return static_cast<VbMsgBoxResult>(answer.result);
}

InputBoxAnswer ScriptedUserInterface::ShowInputBox(const InputBoxRequest& request) {
    prompts_.push_back(
        {PromptKind::InputBox, request.prompt, 0, request.title, request.defaultText, {}});
    Answer answer;
    if (!TakeAnswer(PromptKind::InputBox, answer)) return {{}, true};
    return {answer.cancelled ? std::string() : std::move(answer.text), answer.cancelled};
}

FileDialogAnswer ScriptedUserInterface::ShowFileDialog(PromptKind kind,
                                                       const FileDialogOptions& options) {
    prompts_.push_back({kind, {}, 0, options.title, {}, options});
    Answer answer;
    // An empty path gives the same default result as a failed take; this is how a queued Cancel
    // reaches the caller for open, save and folder dialogs alike.
    if (!TakeAnswer(kind, answer) || answer.text.empty()) return {};
    return {std::move(answer.text), answer.filterIndex};
}

void ScriptedUserInterface::ShowBusyPointer(bool busy) {
    busy_ = busy;
    // Repeats are kept: two calls with true add two entries, though busy_ stays the same.
    busyChanges_.push_back(busy);
}
