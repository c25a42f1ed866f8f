#pragma once
// Helpers every window uses: centring a dialog on the main frame window,
// asking whether a window is loaded, emptying the fields of an editor, and
// placing controls by the twips of the window's layout.
#include <QRect>
#include <Qt>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QDialog;
class QLineEdit;
class QMdiSubWindow;
class QPlainTextEdit;
class QString;
class QPushButton;
class QTabBar;

class QWidget;

// A box of several lines for a text that a file may give (a note, a project text, a symbol's
// text): it breaks its lines at spaces only. Qt's breaking of a line anywhere takes a time that
// grows with the square of a line without spaces: a text of 200,000 letters held the window
// for nine seconds.
QPlainTextEdit* NewTextBox(QWidget* parent);

// A control's place given in twips (15 to a pixel), in pixels.
inline QRect Twips(int left, int top, int width, int height) {
    constexpr int kTwips = 15;
    return {left / kTwips, top / kTwips, width / kTwips, height / kTwips};
}

// A resource text; the id as text when the language lacks it.
QString ResourceText(int id);

// Keeps the place of a child window (its sub-window frame when it has one) in window slot
// `slot`, in twips; the slot's state is left as it is.
void StoreWindowPlace(int slot, const QWidget* window);
// A window's place of the last run (pixels) made to fit where `holder` is shown: no larger than
// the frame's area for child windows (for a sub-window) or the desktop (for a window of its own),
// and wholly on it. A settings file edited by hand or damaged can give a place that nothing shows
// or a size of millions of pixels. Where that area is not known yet, the place stays as it is.
QRect PlaceOnShow(const QWidget* holder, QRect place);
// Gives a child window's sub-window its normal place. A sub-window shown maximised (the area
// maximises a child opened while another is maximised) stays maximised, and the place is the
// one it takes when it is restored.
void SetNormalPlace(QMdiSubWindow* sub, const QRect& place);

// The toolkit's shift code of a key or mouse event's modifiers: 1 Shift, 2 Ctrl, 4 Alt, added.
int16_t ShiftCodeOf(Qt::KeyboardModifiers modifiers);

// Reports a run-time error that an event handler of a window did not trap
// itself: a message box with the error's description. The window goes on.
void ReportEventError(const std::exception& error);
// Runs an event handler, reporting an error it does not trap itself.
template <class F>
void RunEventHandler(F&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

// Runs or stops the drawing window's automatic-backup timer while a modal print window is open.
void SetAutoSaveRunning(bool running);

// The program's suppress-change switch: set while code fills or empties the
// fields of an editor window, so that the editor's change handlers, which
// check it first, do nothing. false at start-up.
extern bool SuppressChange;

// The main frame window that dialogs are centred on. The main frame sets it
// when it is created; it reads back as null once that window is destroyed.
void SetMainFrameWindow(QWidget* window);
QWidget* MainFrameWindow();

// Moves the window so that its centre lies on the centre of the main frame
// window (outer frames, in pixels):
//   left = main left + main width / 2 - window width / 2, halves rounded up,
//   top  = main top + main height / 2 - window height / 2.
// The window is not kept on the screen. Does nothing when there is no main
// frame window, when window is null or is the main frame window itself.
// A window inside another widget is placed in its parent's coordinates; one
// held in a sub-window of the main frame moves that sub-window.
void CenterOnMainWindow(QWidget* window);

// -1 when a loaded window has the given object name (compared exactly, letter
// case included), else 0. The loaded windows are the application's top-level
// widgets (QApplication::topLevelWidgets(), shown or hidden) and the windows
// held in the sub-windows of a multiple-document area of any of them; a
// window stays loaded until it is destroyed. The answer does not depend on
// the order in which they are walked. An empty name gives 0.
int16_t IsFormLoaded(const std::string& name);

// Empties the edit fields of the window, with SuppressChange set while it
// does so and cleared afterwards: every text box (QLineEdit, QTextEdit,
// QPlainTextEdit) gets an empty text; the combo box named "Graphic" gets the
// text "Default", those named "AltGraphic" and "LampBase" an empty text.
// An editable combo box takes the text as typed; one that is not editable
// selects the item with exactly that text, or no item when none has it.
// Other controls, the line editors inside combo and spin boxes, and the
// controls of other windows parented to this one are left alone. Names are
// object names.
void ClearEditFields(QWidget* window);

// Runs `handler` when the user ends an edit of `box` (QLineEdit::editingFinished: Return, or the
// focus leaving the box) while `window` is shown. A window that closes takes the focus from the
// box too, which is no edit to answer: a handler that refuses the box's text would say so to a
// window already gone, after its Cancel.
void OnEditLeft(QLineEdit* box, QWidget* window, std::function<void()> handler);

// Lets a window's handlers go as it is destroyed: every signal of the objects inside it, and its
// own, is disconnected from it. Called first in the destructor of a window that answers the end
// of an edit (QLineEdit::editingFinished): a box losing the focus as the window goes ends its
// edit, and the handler would otherwise run on a window already half destroyed.
void LetHandlersGo(QWidget* window);

// A colour button: it shows `colour` (0x00BBGGRR) as its face and keeps it for SwatchColour.
void PaintColourSwatch(QPushButton* box, uint32_t colour);
uint32_t SwatchColour(const QPushButton* box);
// The colour dialog opened at `start`: the colour chosen (0x00BBGGRR), nothing on Cancel.
std::optional<uint32_t> AskColour(QWidget* parent, const QString& title, uint32_t start);
// A layer list painted in its chosen layer's colour, its text white on the darkest colours.
void ShowLayerColour(QComboBox* list, uint32_t colour);
// The layer list's line + 1 as a layer of the design: the list painted in its colour, which is
// given back; nothing when the design has no such layer.
std::optional<uint32_t> ShowChosenLayerColour(QComboBox* list);
// The drawing and layer lists of an attribute window, emptied and filled again: the names of the
// design's drawings (up to 20) and of its layers (up to 250).
void FillDrawingList(QComboBox* list);
void FillLayerList(QComboBox* list);
// The drawing and layer lists of the text, ruler and lighting position windows: a row for every
// drawing 1 to 20 and every layer 1 to 250, empty where the design has none, added to the list.
void AddEveryDrawingRow(QComboBox* list);
void AddEveryLayerRow(QComboBox* list);
// Chooses line `index` of the list, or no line when the list is shorter.
void ChooseListLine(QComboBox* list, int index);
// An attribute window's OK: `apply` reads and applies the window; the text it gives back, when
// not empty, is shown and the window stays open, else the window closes accepted. An error is
// reported (ReportEventError) and the window stays open.
void ApplyAndClose(QDialog* window, const std::function<std::string()>& apply);

// A pick list of library entries: `none` first, then the alias of entries 1 to count, the
// first line chosen; the list's handlers are not told.
void FillAliasList(QComboBox* list, const QString& none, int32_t count,
                   const std::function<std::string(int32_t)>& alias);

// The gel and gobo windows when they only choose what their tool gives: the window narrowed to
// its first panel, the second panel hidden, OK and Cancel at the right end of the tab strip and
// the tab named as the window.
void ShowFirstPanelOnly(QDialog* window, QTabBar* tabs, QWidget* second, QPushButton* ok,
                        QPushButton* cancel);
