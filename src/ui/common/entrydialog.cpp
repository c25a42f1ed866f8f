/*
 * Builds the common parts of small entry dialogs and judges the keys typed into their boxes.
 * SetUpEntryDialog prepares the dialog, MakeEntryBox and MakeOkCancel add children to it, and the
 * dialog's event filter can return the result of FilterEntryBoxEvent as it stands.
 */
#include "ui/common/entrydialog.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ui/common/formhelpers.h"

QFont EntryDialogFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

void SetUpEntryDialog(QDialog* dialog, const char* name, const char* caption, int tag,
                      int widthTwips, int heightTwips, QWidget* parent) {
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(QString::fromLatin1(caption));
    dialog->setProperty("tag", tag);
    // CustomizeWindowHint drops the default title bar buttons. Setting flags hides a widget
    // already shown, so this belongs before the dialog is shown.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setModal(true);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPointSizeF(9.75);
    windowFont.setBold(true);
    // Children without a font of their own inherit this larger one; the boxes and buttons made
    // below set theirs.
    dialog->setFont(windowFont);
    dialog->setFixedSize(Twips(0, 0, widthTwips, heightTwips).size());
    if (parent) dialog->setWindowIcon(parent->windowIcon());
}

QLineEdit* MakeEntryBox(QWidget* parent, const char* name, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setFont(EntryDialogFont());
    box->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: #800000; }"));
    return box;
}

void MakeOkCancel(QDialog* dialog, QPushButton*& select, QPushButton*& cancel, int selectTag,
                  int cancelTag, int left, int top) {
    select = new QPushButton(QStringLiteral("&OK"), dialog);
    select->setObjectName(QStringLiteral("Select"));
    select->setProperty("tag", selectTag);
    select->setGeometry(Twips(left, top, 1095, 375));
    select->setDefault(true);
    cancel = new QPushButton(QStringLiteral("&Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setProperty("tag", cancelTag);
    // The step of 1320 twips less the width of 1095 leaves 225, a gap of 15 pixels.
    cancel->setGeometry(Twips(left + 1320, top, 1095, 375));
    for (QPushButton* button : {select, cancel}) button->setFont(EntryDialogFont());
}

bool FilterEntryBoxEvent(QLineEdit* box, QEvent* event, const std::function<bool(int)>& accepted) {
    // The box is the timer's context, so a box destroyed before the timer fires is not touched.
    if (event->type() == QEvent::FocusIn) {
        // Entering a box selects its whole text (after the click has placed the cursor).
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.isEmpty()) return false;  // moving keys work as usual
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape)
        return false;
    // Typing 5 asks about code 53. A dialog's rule must accept 8 as well, or Backspace stops
    // working in the box.
    const int code = key->key() == Qt::Key_Backspace ? 8 : text.at(0).unicode();
    return !accepted(code);
}
