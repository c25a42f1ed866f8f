#pragma once
// The Qt implementation of the program's user interface: QMessageBox,
// QInputDialog, QFileDialog, the event loop and the override cursor.
// Start-up installs it with SetUserInterface once the QApplication exists.
//
// The pieces that build each dialog are exposed so that tests can check and
// drive them offscreen.
#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>

#include "platform/ui/userinterface.h"

class QFileDialog;
class QInputDialog;
class QMessageBox;
class QWidget;

class QtUserInterface : public UserInterface {
  public:
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override;
    InputBoxAnswer ShowInputBox(const InputBoxRequest& request) override;
    FileDialogAnswer ShowFileDialog(PromptKind kind, const FileDialogOptions& options) override;
    void ProcessPendingEvents() override;
    void ShowBusyPointer(bool busy) override;
};

// A message box with the buttons, icon, default button, title and text of the
// request. Esc and the close button answer MessageBoxEscapeResult, and do
// nothing for the sets that have no such answer (Yes/No, Abort/Retry/Ignore).
// A text too long for the screen shows its first lines, each cut short, and
// the box's details (Show Details) hold more of it.
std::unique_ptr<QMessageBox> CreateQtMessageBox(const MessageBoxRequest& request,
                                                QWidget* parent = nullptr);
// The answer of a box made by CreateQtMessageBox after it has run.
VbMsgBoxResult QtMessageBoxAnswer(const QMessageBox& box, int32_t buttons);

// The program's line breaks (LF CR, CR LF, lone CR) as the single LF Qt shows.
QString QtPromptText(std::string_view text);

std::unique_ptr<QInputDialog> CreateQtInputDialog(const InputBoxRequest& request,
                                                  QWidget* parent = nullptr);

// The width a window needs for its title bar to show the caption whole: the caption in the
// window font, bold as title bars draw it, and the title bar's icon, buttons and margins.
int CaptionWidth(const QString& caption);
// Widens a window at least to CaptionWidth of its caption, its minimum width too.
void FitCaption(QWidget* window);

// A filter in the program's pairs form ("Design files (*.ovd)|*.ovd|All files
// (*.*)|*.*") as Qt name filters ("Design files (*.ovd)", "All files (*)").
// The patterns of each pair are put in brackets after its description (a
// description that already ends with them keeps its text), "*.*" becomes "*".
QStringList QtFileDialogFilters(std::string_view filter);

// Sets up dialog as an open, save or folder dialog with the options.
void ConfigureQtFileDialog(QFileDialog& dialog, PromptKind kind, const FileDialogOptions& options);
// The choice of an accepted dialog set up by ConfigureQtFileDialog.
FileDialogAnswer QtFileDialogAnswer(const QFileDialog& dialog);
