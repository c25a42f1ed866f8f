#pragma once
// The one way the core reaches the user: message boxes, input boxes, file and
// folder dialogs, yielding to pending events and the busy pointer.
//
// The program calls the free functions at the bottom (MsgBox, InputBox,
// ShowOpenDialog, DoEvents, BusyPointer, ...). They forward to the current
// UserInterface, which start-up sets with SetUserInterface (the Qt one in the
// program, a scripted one in tests). Until one is set a headless
// implementation answers every prompt with its default and logs it, so core
// code never fails for want of a user interface.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Name shown as the title of a message or input box that has none of its own.
inline constexpr const char* kProgramTitle = "Darvello";

// --- message box styles (the buttons argument of MsgBox, added together) ---
// Button sets.
inline constexpr int32_t vbOKOnly = 0;
inline constexpr int32_t vbOKCancel = 1;
inline constexpr int32_t vbAbortRetryIgnore = 2;
inline constexpr int32_t vbYesNoCancel = 3;
inline constexpr int32_t vbYesNo = 4;
inline constexpr int32_t vbRetryCancel = 5;
// Icons.
inline constexpr int32_t vbCritical = 16;
inline constexpr int32_t vbQuestion = 32;
inline constexpr int32_t vbExclamation = 48;
inline constexpr int32_t vbInformation = 64;
// Default button (first, second, third of the set).
inline constexpr int32_t vbDefaultButton1 = 0;
inline constexpr int32_t vbDefaultButton2 = 256;
inline constexpr int32_t vbDefaultButton3 = 512;
// Modality: every box is modal to the application; the value is accepted and ignored.
inline constexpr int32_t vbApplicationModal = 0;
inline constexpr int32_t vbSystemModal = 4096;

// The button the user pressed.
enum VbMsgBoxResult : int16_t {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The parts of a buttons argument. A button set above 5 shows an OK button
// alone; a default button beyond the set falls back to the first button.
std::vector<VbMsgBoxResult> MessageBoxButtonSet(int32_t buttons);
int32_t MessageBoxIcon(
    int32_t buttons);  // 0, vbCritical, vbQuestion, vbExclamation or vbInformation
VbMsgBoxResult MessageBoxDefaultResult(int32_t buttons);
// The answer when the box is closed with Esc or its close button: Cancel when
// the set has one, else No when it has one, OK for an OK box, 0 when the set
// cannot be dismissed that way (Abort/Retry/Ignore).
int16_t MessageBoxEscapeResult(int32_t buttons);
std::string_view MessageBoxResultName(int16_t result);  // "OK", "Cancel", ... for logs

// --- common dialog flags (FileDialogOptions::flags) ---
inline constexpr int32_t cdlOFNReadOnly = 0x1;
inline constexpr int32_t cdlOFNOverwritePrompt = 0x2;
inline constexpr int32_t cdlOFNHideReadOnly = 0x4;
inline constexpr int32_t cdlOFNNoChangeDir = 0x8;
inline constexpr int32_t cdlOFNPathMustExist = 0x800;
inline constexpr int32_t cdlOFNFileMustExist = 0x1000;
inline constexpr int32_t cdlOFNCreatePrompt = 0x2000;
// The error a cancelled dialog raises when FileDialogOptions::cancelError is set.
inline constexpr int32_t cdlCancel = 32755;

enum class PromptKind { MessageBox, InputBox, OpenFile, SaveFile, Folder };
std::string_view PromptKindName(PromptKind kind);

struct MessageBoxRequest {
    std::string prompt;
    int32_t buttons = vbOKOnly;
    std::string title;  // never empty: MsgBox puts kProgramTitle in place of a missing title
};

struct InputBoxRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
};

struct InputBoxAnswer {
    std::string text;
    bool cancelled = false;
};

// The settings of an open, save or folder dialog, as the program's common
// dialog takes them. The filter is in the pairs form
// "Design files (*.ovd)|*.ovd|All files (*.*)|*.*" (description, patterns
// separated by ";", ...); filterIndex is 1-based. A folder dialog uses only
// title and initialFolder.
struct FileDialogOptions {
    std::string title;
    std::string filter;
    int32_t filterIndex = 1;
    std::string initialFolder;
    std::string fileName;
    std::string defaultExt;
    int32_t flags = 0;
    bool cancelError = false;  // Cancel raises VbError cdlCancel "Cancel was selected."
};

struct FileDialogAnswer {
    std::string path;         // empty when the user cancelled
    int32_t filterIndex = 0;  // 1-based filter the user chose; 0 when unknown
};

// What an implementation provides. Requests arrive complete (titles filled in).
class UserInterface {
  public:
    virtual ~UserInterface() = default;
    virtual VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) = 0;
    virtual InputBoxAnswer ShowInputBox(const InputBoxRequest& request) = 0;
    // kind is OpenFile, SaveFile or Folder.
    virtual FileDialogAnswer ShowFileDialog(PromptKind kind, const FileDialogOptions& options) = 0;
    virtual void ProcessPendingEvents() = 0;
    // Called only when the busy state changes.
    virtual void ShowBusyPointer(bool busy) = 0;
};

// The implementation in use: the one set last, or the headless one.
UserInterface& CurrentUserInterface();
// Sets the implementation (nullptr: back to the headless one) and returns the
// previous one (nullptr when that was the headless one). The caller keeps
// ownership and must reset it before the object dies.
UserInterface* SetUserInterface(UserInterface* ui);

// What the windows install in the prompts layer when the program starts (its default is the
// headless implementation); a reset of the program's state leaves it.
struct UserInterfaceWiring {
    UserInterface* current = nullptr;  // nullptr: the headless one
    bool operator==(const UserInterfaceWiring&) const = default;
};
namespace area_state {
extern UserInterfaceWiring uiWiring;
}
inline UserInterfaceWiring& UserInterfaceHooks() {
    return area_state::uiWiring;
}

// Installs an implementation for the life of a scope and puts the previous one back.
class ScopedUserInterface {
  public:
    explicit ScopedUserInterface(UserInterface& ui) : previous_(SetUserInterface(&ui)) {}
    ~ScopedUserInterface() { SetUserInterface(previous_); }
    ScopedUserInterface(const ScopedUserInterface&) = delete;
    ScopedUserInterface& operator=(const ScopedUserInterface&) = delete;

  private:
    UserInterface* previous_;
};

// The headless implementation: answers the default button, the input box's
// default text and Cancel for dialogs, and logs every prompt to stderr.
class HeadlessUserInterface : public UserInterface {
  public:
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override;
    InputBoxAnswer ShowInputBox(const InputBoxRequest& request) override;
    FileDialogAnswer ShowFileDialog(PromptKind kind, const FileDialogOptions& options) override;
    void ProcessPendingEvents() override {}
    void ShowBusyPointer(bool) override {}
};

// --- the calls the program makes ---

// Shows prompt with the button set, icon and default button of buttons; an
// empty title shows kProgramTitle. Returns the button pressed.
VbMsgBoxResult MsgBox(std::string_view prompt, int32_t buttons = vbOKOnly,
                      std::string_view title = {});

// Before a text is written in the Windows-1252 code page (`file` names what is written, as "the
// USITT cue file"; `readers` who reads that code page): when some of its characters have no byte
// there, asks whether to write it all the same with "?" in their place, naming the first line
// that holds one. True when every character fits or OK was chosen.
bool ConfirmWindows1252Text(std::string_view text, std::string_view file, std::string_view readers,
                            std::string_view title);

// Asks for one line of text. Returns the text typed, or "" on Cancel; cancelled
// (when given) tells Cancel apart from an empty answer.
std::string InputBox(std::string_view prompt, std::string_view title = {},
                     std::string_view defaultText = {}, bool* cancelled = nullptr);

// File dialogs. On OK, options.fileName and options.filterIndex take the
// choice and the chosen path is returned; on Cancel they keep their values and
// "" is returned, or VbError cdlCancel is raised when options.cancelError is set.
std::string ShowOpenDialog(FileDialogOptions& options);
std::string ShowSaveDialog(FileDialogOptions& options);
// Chooses a folder; "" on Cancel.
std::string ShowFolderDialog(std::string_view title, std::string_view initialFolder = {});

// Lets pending window events (repaints, timers, clicks) run; nothing while event passes are
// held (see HoldEventPasses).
void DoEvents();

// The busy (hourglass) pointer over the whole program. Setting the state it
// already has does nothing, so unbalanced calls never leave it stuck.
void SetBusyPointer(bool busy);
bool IsBusyPointer();

// The running values of the prompts layer: whether the busy pointer is on, how many handlers
// now hold the event passes back, and how many passes run.
struct UserInterfaceState {
    bool busy = false;
    int32_t eventPassesHeld = 0;
    // How many DoEvents passes are running now, one inside another.
    int32_t eventPassesRunning = 0;
    bool operator==(const UserInterfaceState&) const = default;
};
namespace area_state {
extern UserInterfaceState ui;
}
inline UserInterfaceState& UserInterfaceValues() {
    return area_state::ui;
}
// Turns the busy pointer off (on the implementation in use too) and gives a fresh state.
void ResetUserInterfaceState();

// Holds DoEvents back for the life of a scope. A window's show and resize handlers hold it: a
// redraw they run must not pass events while the toolkit is inside a show or a resize, where
// a nested pass can delete objects the show still uses.
class HoldEventPasses {
  public:
    HoldEventPasses() { ++UserInterfaceValues().eventPassesHeld; }
    ~HoldEventPasses() { --UserInterfaceValues().eventPassesHeld; }
    HoldEventPasses(const HoldEventPasses&) = delete;
    HoldEventPasses& operator=(const HoldEventPasses&) = delete;
};

// Shows the busy pointer for the life of a scope, then puts back the state it found.
class BusyPointer {
  public:
    BusyPointer() : wasBusy_(IsBusyPointer()) { SetBusyPointer(true); }
    ~BusyPointer() { SetBusyPointer(wasBusy_); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    bool wasBusy_;
};
