/*
 * Builds the dialog that edits one attribute text of a symbol and carries the edits in a
 * SymbolTextAttrForm. Fill copies the opener's form into form_ and into the controls; the user
 * works on the controls, and Form reads them back into form_.Values. OK_Click asks for
 * confirmation, calls Form and then runs Apply, whose result decides whether the dialog closes.
 * What lies outside Values, such as Slot and Placement, stays as Fill received it, so Fill has to
 * come first.
 */
#include "ui/libraries/frmSymTxtAttr.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "attributes/symboltextattr.h"
#include "base/vbnumbers.h"
#include "model/fonts_check.h"
#include "platform/ui/userinterface.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/localizeform.h"

// The control vectors are filled in a fixed order because Fill, Form and the handlers address them
// by index: a control inserted in the middle would shift the meaning of those after it.
frmSymTxtAttr::frmSymTxtAttr(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSymTxtAttr"));
    setWindowTitle(QStringLiteral("Text Attributes"));
    setModal(true);
    setFixedSize(Twips(0, 0, 7455, 4320).size());
    AttrLabel = new QLabel(this);
    AttrLabel->setObjectName(QStringLiteral("AttrLabel"));
    AttrLabel->setGeometry(Twips(180, 240, 4100, 300));
    Label1 = new QLabel(QStringLiteral("Text String"), this);
    Label1->setGeometry(Twips(180, 570, 2000, 300));
    TextItemContents = NewTextBox(this);
    TextItemContents->setObjectName(QStringLiteral("TextItemContents"));
    TextItemContents->setGeometry(Twips(200, 870, 4020, 825));
    const char* frames[] = {"Type", "Font", "Attribute to change",
                            "Apply change to:", "Change item"};
    const int boxes[5][4] = {{200, 1920, 1455, 1755},
                             {1800, 1920, 2445, 1755},
                             {4440, 1500, 2835, 1050},
                             {4440, 2640, 2835, 1050},
                             {4440, 120, 2835, 1300}};
    for (int f = 0; f < 5; ++f) {
        auto* frame = new QGroupBox(QString::fromLatin1(frames[f]), this);
        frame->setObjectName(QStringLiteral("attrFrame"));
        frame->setGeometry(Twips(boxes[f][0], boxes[f][1], boxes[f][2], boxes[f][3]));
        attrFrame.push_back(frame);
    }
    const char* styles[] = {"Bold", "Italic", "Underline"};
    for (int k = 0; k < 3; ++k) {
        auto* box = new QCheckBox(QString::fromLatin1(styles[k]), attrFrame[0]);
        box->setObjectName(QStringLiteral("FontType"));
        box->setGeometry(Twips(120, 360 * (k + 1), 1200, 300));
        // Each box is drawn in the style it switches: box 0 bold, box 1 italic, box 2 underlined.
        QFont font = box->font();
        font.setBold(k == 0);
        font.setItalic(k == 1);
        font.setUnderline(k == 2);
        box->setFont(font);
        FontType.push_back(box);
        // clicked fires for the user's click but not for setChecked, so Fill and the font button's
        // handler have to set the preview's font themselves.
        connect(box, &QCheckBox::clicked, this, [this] {
            QFont f = TextItemContents->font();
            f.setBold(FontType[0]->isChecked());
            f.setItalic(FontType[1]->isChecked());
            f.setUnderline(FontType[2]->isChecked());
            TextItemContents->setFont(f);
        });
    }
    auto* style = new QLabel(QStringLiteral("Style"), attrFrame[1]);
    style->setGeometry(Twips(195, 240, 1000, 250));
    TextItemFontStyle = new QLabel(attrFrame[1]);
    TextItemFontStyle->setObjectName(QStringLiteral("TextItemFontStyle"));
    TextItemFontStyle->setFrameShape(QFrame::Box);
    TextItemFontStyle->setGeometry(Twips(195, 495, 2100, 300));
    auto* size = new QLabel(QStringLiteral("Size"), attrFrame[1]);
    size->setGeometry(Twips(195, 1080, 1000, 300));
    TextItemFontSize = new QComboBox(attrFrame[1]);
    TextItemFontSize->setObjectName(QStringLiteral("TextItemFontSize"));
    TextItemFontSize->setEditable(true);
    TextItemFontSize->setGeometry(Twips(1335, 1050, 950, 330));
    // Gives the even sizes from 4 to 24. Each entry starts with a space, and Form returns the text
    // as it stands, so picking 12 yields " 12" and not "12".
    for (int s = 4; s <= 24; s += 2) TextItemFontSize->addItem(QStringLiteral(" %1").arg(s));
    // The line edit exists only once setEditable(true) has run; before that lineEdit() is null.
    TextItemFontSize->lineEdit()->installEventFilter(this);
    const char* changes[] = {"Text String", "Font Settings", "Attribute is Visible"};
    for (int k = 0; k < 3; ++k) {
        auto* box = new QCheckBox(QString::fromLatin1(changes[k]), attrFrame[4]);
        box->setObjectName(QStringLiteral("changeOption"));
        box->setGeometry(Twips(120, 280 + 320 * k, 2600, 300));
        box->setChecked(true);
        changeOption.push_back(box);
    }
    // Radio buttons exclude one another within their parent, so the two frames hold two
    // independent choices.
    AttrOption = {new QRadioButton(QStringLiteral("This Attribute"), attrFrame[2]),
                  new QRadioButton(QStringLiteral("All Attributes"), attrFrame[2])};
    SymOption = {new QRadioButton(QStringLiteral("This Symbol"), attrFrame[3]),
                 new QRadioButton(QStringLiteral("All Symbols"), attrFrame[3])};
    for (int k = 0; k < 2; ++k) {
        AttrOption[k]->setGeometry(Twips(120, 280 + 340 * k, 2600, 300));
        SymOption[k]->setGeometry(Twips(120, 280 + 340 * k, 2600, 300));
    }
    AttrOption[0]->setChecked(true);
    SymOption[0]->setChecked(true);
    const char* buttons[] = {"&OK", "&Cancel", "Change &Font"};
    const int lefts[] = {5790, 2370, 4080};
    for (int k = 0; k < 3; ++k) {
        auto* b = new QPushButton(QString::fromLatin1(buttons[k]), this);
        b->setObjectName(QStringLiteral("cmdButton"));
        b->setGeometry(Twips(lefts[k], 3810, 1485, 350));
        cmdButton.push_back(b);
    }
    cmdButton[0]->setDefault(true);
    // The style goes in with what the controls show and comes back with the choice made. 4 and 24
    // are also the ends of the size list.
    connect(cmdButton[2], &QPushButton::clicked, this, [this] {
        TextStyleChoice style;
        style.name = TextItemFontStyle->text().toStdString();
        style.size = static_cast<float>(vb::Val(TextItemFontSize->currentText().toStdString()));
        style.bold = FontType[0]->isChecked();
        style.italic = FontType[1]->isChecked();
        style.underline = FontType[2]->isChecked();
        if (!CurrentFontServices().ChooseTextStyle(style, 4, 24))
            return;  // cancelled: nothing changes
        TextItemFontStyle->setText(QString::fromStdString(style.name));
        TextItemFontSize->setEditText(QString::fromStdString(vb::CStr(style.size)));
        FontType[0]->setChecked(style.bold);
        FontType[1]->setChecked(style.italic);
        FontType[2]->setChecked(style.underline);
        QFont f = TextItemContents->font();
        // The preview takes over family and style; the size is shown in the combo box alone.
        f.setFamily(QString::fromStdString(style.name));
        f.setBold(style.bold);
        f.setItalic(style.italic);
        f.setUnderline(style.underline);
        TextItemContents->setFont(f);
        cmdButton[0]->setFocus();
    });
    connect(cmdButton[0], &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(cmdButton[1], &QPushButton::clicked, this, [this] { reject(); });
    LocalizeForm(this);
}

void frmSymTxtAttr::Fill(const SymbolTextAttrForm& form) {
    form_ = form;
    const SymbolTextAttrValues& v = form.Values;
    AttrLabel->setText(QString::fromStdString(form.Heading));
    AttrLabel->setProperty("Tag", form.Slot);
    TextItemContents->setPlainText(QString::fromStdString(v.TextItemContents));
    TextItemContents->setProperty("Tag", form.Placement);
    TextItemFontStyle->setText(QString::fromStdString(v.TextItemFontStyle));
    TextItemFontSize->setEditText(QString::fromStdString(v.TextItemFontSize));
    for (int k = 0; k < 3; ++k) FontType[k]->setChecked(v.FontType[k] != 0);
    // Only the visibility option is taken from the form. The other two keep their state, which is
    // checked from the constructor on.
    changeOption[2]->setChecked(v.changeOption[2] != 0);
    QFont f = TextItemContents->font();
    // An empty font name leaves the preview in the family it already has.
    if (!v.TextItemFontStyle.empty()) f.setFamily(QString::fromStdString(v.TextItemFontStyle));
    f.setBold(v.FontType[0]);
    f.setItalic(v.FontType[1]);
    f.setUnderline(v.FontType[2]);
    TextItemContents->setFont(f);
}

// Disabling the frames also affects Form, which then reports 0 for both scopes whichever radio
// button is checked.
void frmSymTxtAttr::DisableScopes() {
    attrFrame[2]->setEnabled(false);
    attrFrame[3]->setEnabled(false);
}

// Returns a reference to the member, so a later Fill or Form changes what the caller sees through
// it; copy it to keep a state.
const SymbolTextAttrForm& frmSymTxtAttr::Form() {
    SymbolTextAttrValues& v = form_.Values;
    v.TextItemContents = TextItemContents->toPlainText().toStdString();
    v.TextItemFontStyle = TextItemFontStyle->text().toStdString();
    v.TextItemFontSize = TextItemFontSize->currentText().toStdString();
    for (int k = 0; k < 3; ++k) {
        v.FontType[k] = FontType[k]->isChecked() ? 1 : 0;
        v.changeOption[k] = changeOption[k]->isChecked() ? 1 : 0;
    }
    // 1 stands for the second button, the "All" choice, and is given only while its frame is
    // enabled.
    v.AttrOption = attrFrame[2]->isEnabled() && AttrOption[1]->isChecked() ? 1 : 0;
    v.SymOption = attrFrame[3]->isEnabled() && SymOption[1]->isChecked() ? 1 : 0;
    return form_;
}

void frmSymTxtAttr::OK_Click() {
    // No is the default button: Enter on the message leaves the dialog open with the edits still
    // in the controls.
    if (MsgBox(kSymbolTextConfirmation, vbYesNo | vbCritical | vbDefaultButton2,
               "Change Symbol Text Attributes") != vbYes)
        return;
    // Called for its effect on form_: Apply takes no argument, so the controls have to be stored
    // before it runs.
    Form();
    // Without an Apply the dialog simply closes as accepted.
    if (!Apply || Apply() == 0) accept();
}

// Sees the keys of the size box before the line edit does; returning true swallows a key.
bool frmSymTxtAttr::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TextItemFontSize->lineEdit() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys without text, such as the arrows, as well as Backspace and control characters below
        // 32, such as the carriage return of Enter, skip the character test.
        if (!key->text().isEmpty() && key->key() != Qt::Key_Backspace &&
            key->text().at(0).unicode() >= 32) {
            const QChar c = key->text().at(0);
            if (!c.isDigit() && c != '.') {
                QApplication::beep();
                return true;
            }
        }
        // The text read here does not hold the current key yet. With 50 in the box, the next
        // accepted key sets 48 and is used up by that.
        if (vb::Val(TextItemFontSize->currentText().toStdString()) > 48) {
            TextItemFontSize->setEditText(QStringLiteral("48"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
