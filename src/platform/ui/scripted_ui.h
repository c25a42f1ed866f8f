#pragma once
// A user interface driven by a script, for tests: it records every prompt the
// program shows and answers each from a queue of answers given beforehand.
//
// An answer that does not fit the prompt (an empty queue, an answer for
// another kind of prompt, a button the box does not have) is a failure: the
// failure handler gets a message naming the prompt (by default it throws
// std::logic_error; tests/testing/scripted_ui.h makes it a test failure), and
// the prompt is then answered as if dismissed (default button, Cancel).
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/userinterface.h"

// One prompt as the program showed it.
struct RecordedPrompt {
    PromptKind kind = PromptKind::MessageBox;
    std::string text;     // message or input prompt; empty for dialogs
    int32_t buttons = 0;  // message box style; 0 for the others
    std::string title;
    std::string defaultText;   // input box default; empty for the others
    FileDialogOptions dialog;  // the settings of a file or folder dialog
};

class ScriptedUserInterface : public UserInterface {
  public:
    using FailureHandler = std::function<void(const std::string& message)>;

    ScriptedUserInterface();

    // Queue the answer of the next prompt of that kind.
    void AnswerMessageBox(VbMsgBoxResult result);
    void AnswerInputBox(std::string text);
    void CancelInputBox();
    // An empty path answers Cancel. filterIndex 0 keeps the requested filter.
    void AnswerOpenDialog(std::string path, int32_t filterIndex = 0);
    void AnswerSaveDialog(std::string path, int32_t filterIndex = 0);
    void AnswerFolderDialog(std::string path);

    const std::vector<RecordedPrompt>& Prompts() const { return prompts_; }
    // Every prompt on one line each ("message box [title] text {buttons}"), for failure messages.
    std::string PromptLog() const;
    size_t PendingAnswers() const { return answers_.size(); }
    // Describes the answers not used yet; empty when all were used.
    std::string DescribePendingAnswers() const;
    int DoEventsCalls() const { return doEventsCalls_; }
    bool BusyPointerShown() const { return busy_; }
    // Each busy-pointer change in order: true shown, false hidden.
    const std::vector<bool>& BusyPointerChanges() const { return busyChanges_; }

    void SetFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }

    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override;
    InputBoxAnswer ShowInputBox(const InputBoxRequest& request) override;
    FileDialogAnswer ShowFileDialog(PromptKind kind, const FileDialogOptions& options) override;
    void ProcessPendingEvents() override { ++doEventsCalls_; }
    void ShowBusyPointer(bool busy) override;

  private:
    struct Answer {
        PromptKind kind;
        int16_t result = 0;  // message box
        std::string text;    // input box text or dialog path
        bool cancelled = false;
        int32_t filterIndex = 0;
    };

    // Takes the next answer when it is for kind; otherwise reports the failure and returns false.
    bool TakeAnswer(PromptKind kind, Answer& answer);
    void Fail(const std::string& message);

    std::deque<Answer> answers_;
    std::vector<RecordedPrompt> prompts_;
    FailureHandler onFailure_;
    int doEventsCalls_ = 0;
    bool busy_ = false;
    std::vector<bool> busyChanges_;
};
