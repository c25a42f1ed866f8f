#pragma once
// What the drawing window's small number-entry dialogs (move by distance, array copy) share: the
// bold control font, the dark red entry boxes, the OK and Cancel buttons below them, and the
// boxes' keys (entering a box selects its text; a character the dialog refuses is swallowed).
#include <QFont>
#include <QRect>
#include <functional>

class QDialog;
class QEvent;
class QLineEdit;
class QPushButton;
class QWidget;

QFont EntryDialogFont();
// The dialog itself: its name, caption and tag, a fixed size in twips, modal, with a title bar
// but no close box, the owner's icon and the bold window font.
void SetUpEntryDialog(QDialog* dialog, const char* name, const char* caption, int tag,
                      int widthTwips, int heightTwips, QWidget* parent);
QLineEdit* MakeEntryBox(QWidget* parent, const char* name, const QRect& place);
// "&OK" (the default, named "Select") and "&Cancel" side by side, the OK button's corner at
// (left, top) in twips; their tags are the resource ids of their captions.
void MakeOkCancel(QDialog* dialog, QPushButton*& select, QPushButton*& cancel, int selectTag,
                  int cancelTag, int left, int top);
// The keys of an entry box: true when the event is eaten. `accepted` gets the character's code
// (8 for Backspace); moving keys, Enter and Esc always pass.
bool FilterEntryBoxEvent(QLineEdit* box, QEvent* event, const std::function<bool(int)>& accepted);
