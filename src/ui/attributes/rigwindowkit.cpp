/*
 * Builds named controls for the attribute windows and filters the keys of their fields. Watch
 * files a field's rules under the widget that receives the keys, and eventFilter looks them up for
 * each event and either swallows the key or lets it through.
 */
#include "ui/attributes/rigwindowkit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include "platform/ui/userinterface.h"

namespace {

void Name(QWidget* w, const char* name, int index) {
    w->setObjectName(QString::fromLatin1(name));
    // A negative index means the control belongs to no array, and the property stays unset.
    if (index >= 0) w->setProperty("index", index);
}

}  // namespace

QLabel* MakeNamedLabel(QWidget* parent, const char* name, int index, const QString& text, int tag) {
    auto* label = new QLabel(text, parent);
    Name(label, name, index);
    if (tag != 0) label->setProperty("tag", tag);
    return label;
}

QLineEdit* MakeNamedBox(QWidget* parent, const char* name, int index) {
    auto* box = new QLineEdit(parent);
    Name(box, name, index);
    return box;
}

QComboBox* MakeNamedList(QWidget* parent, const char* name, bool editable, int index) {
    auto* list = new QComboBox(parent);
    Name(list, name, index);
    list->setEditable(editable);
    // Enter on typed text must not add an entry to the list.
    if (editable) list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(12);
    return list;
}

QCheckBox* MakeNamedCheck(QWidget* parent, const char* name, int index, const QString& text,
                          int tag) {
    auto* box = new QCheckBox(text, parent);
    Name(box, name, index);
    if (tag != 0) box->setProperty("tag", tag);
    return box;
}

FieldKeys DigitKeys(const QString& extra, const QString& help, bool beep) {
    FieldKeys keys;
    keys.extra = extra;
    keys.help = help;
    keys.beep = beep;
    return keys;
}

FieldKeys AnyKeys(const QString& help) {
    FieldKeys keys;
    keys.digits = false;
    keys.help = help;
    return keys;
}

void FieldKeyRules::Watch(QWidget* field, FieldKeys keys) {
    QWidget* target = field;
    // In an editable list the inner line box gets the keys, so the filter sits there.
    if (auto* list = qobject_cast<QComboBox*>(field); list && list->lineEdit())
        target = list->lineEdit();
    // Watching a field again replaces its rules.
    rules_[target] = std::move(keys);
    target->installEventFilter(this);
}

bool FieldKeyRules::eventFilter(QObject* watched, QEvent* event) {
    const auto it = rules_.find(watched);
    if (it == rules_.end()) return false;
    const FieldKeys& keys = it->second;
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::FocusIn && keys.selectOnFocus && box) {
        // Selecting waits until the focus event and the click that may have caused it are handled,
        // as the click would clear the selection. With the box as context, the call is dropped if
        // the box is gone by then.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1) {
        if (!keys.help.isEmpty() || keys.helpAlways) MsgBox(keys.help.toStdString(), vbOKOnly);
        return true;
    }
    const QString text = key->text();
    if (text.isEmpty()) return false;  // moving keys
    // These keys carry text but must reach the dialog, which uses them for its default button and
    // for cancelling.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape)
        return false;
    const bool back = key->key() == Qt::Key_Backspace;
    const int code = back ? 8 : text.at(0).unicode();
    bool pass = true;
    if (keys.digits) {
        if (back)
            pass = keys.backspace;
        else
            pass = (code >= '0' && code <= '9') || keys.extra.contains(QChar(code));
    }
    // The check sees the text before the key acts: typing 3 after "12" passes "12" and 51.
    if (pass && keys.check) pass = keys.check(box ? box->text() : QString(), code);
    if (!pass) {
        if (keys.beep) QApplication::beep();
        return true;
    }
    return false;
}

void FillAngleList(QComboBox* list) {
    // An empty list gets 25 entries, with angle 15 * i at index i, so 90 is at 6.
    for (int a = 0; a <= 360; a += 15) list->addItem(QString::number(a));
}

void SelectQuietly(QComboBox* list, int index) {
    const QSignalBlocker quiet(list);
    // Any index outside the list clears the selection, not just -1.
    if (index < 0 || index >= list->count()) {
        list->setCurrentIndex(-1);
        return;
    }
    list->setCurrentIndex(index);
}
