#pragma once
// What the rigging, rigging defaults, ruler and text attribute windows share: named controls
// (with the index of their control array and the resource id of their caption), and the keys of
// their fields: the characters a field lets through (others are dropped, some with a beep), the
// F1 help text shown in a message box, a check that runs on each key before it takes effect,
// and the whole text selected when the field gets the focus.
#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

QLabel* MakeNamedLabel(QWidget* parent, const char* name, int index, const QString& text,
                       int tag = 0);
QLineEdit* MakeNamedBox(QWidget* parent, const char* name, int index = -1);
QComboBox* MakeNamedList(QWidget* parent, const char* name, bool editable, int index = -1);
QCheckBox* MakeNamedCheck(QWidget* parent, const char* name, int index, const QString& text,
                          int tag = 0);

// The characters "0" to "9" and the extra ones given; Backspace when `backspace`.
struct FieldKeys {
    QString extra;       // characters let through besides the digits ("-.," ...)
    bool digits = true;  // false: every character passes
    bool backspace = true;
    bool beep = false;        // a dropped key beeps
    QString help;             // F1 text; empty: F1 does nothing
    bool helpAlways = false;  // F1 shows the (possibly empty) text
    bool selectOnFocus = true;
    // Runs on each key that passes, before it takes effect: the text as it stands and the
    // character (8 Backspace); false drops the key.
    std::function<bool(const QString& before, int code)> check;
};

// Digits and `extra` (Backspace passes), with an F1 text; a dropped key beeps when `beep`.
FieldKeys DigitKeys(const QString& extra, const QString& help, bool beep = false);
// Every key, with an F1 text.
FieldKeys AnyKeys(const QString& help);

class FieldKeyRules : public QObject {
  public:
    explicit FieldKeyRules(QObject* parent) : QObject(parent) {}
    // The rules of a line box, or of an editable list's line box.
    void Watch(QWidget* field, FieldKeys keys);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::map<QObject*, FieldKeys> rules_;
};

// The 0 to 360 angles in steps of 15.
void FillAngleList(QComboBox* list);
// Selects a list entry without the list's signals; -1 clears the selection.
void SelectQuietly(QComboBox* list, int index);
