/*
 * Asks for the rows, columns and spacings of an array copy in a modal dialog. The constructor lays
 * out the controls and fills the boxes from ArrayCopyLoadTexts. While the user types, eventFilter
 * puts keys to ArrayCopyKeyAccepted. OK hands the four texts to ArrayCopyStore and closes the
 * dialog only when no problem comes back. Leaving by reject sets the shared ToolStep to 3.
 */
#include "cad/windows/ArrayCopy.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "cad/arraycopy.h"
#include "model/currentstate.h"
#include "platform/ui/userinterface.h"
#include "shell/windows/formhelpers.h"

namespace {


QFont ControlFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int tag, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setProperty("tag", tag);
    label->setGeometry(place);
    label->setFont(ControlFont());
    return label;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setFont(ControlFont());
    box->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: #800000; }"));
    return box;
}

}  // namespace

ArrayCopy::ArrayCopy(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ArrayCopy"));
    setWindowTitle(QStringLiteral("Instrument Array Copy"));
    setProperty("tag", 2100);
    // CustomizeWindowHint with only the title hint leaves the title bar without a system menu or
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPointSizeF(9.75);
    windowFont.setBold(true);
    setFont(windowFont);
    setFixedSize(Twips(0, 0, 4590, 2415).size());
    if (parent) setWindowIcon(parent->windowIcon());

    const char* frameCaptions[] = {"Copies", "Spacing"};
    const int frameTags[] = {2104, 2107};
    const QRect framePlaces[] = {Twips(120, 60, 2055, 1455), Twips(2280, 60, 2175, 1455)};
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QGroupBox(QString::fromLatin1(frameCaptions[i]), this);
        // Both frames carry the same object name, so the index property is what tells them apart.
        // The unit labels and ParLabel follow the same scheme.
        frame->setObjectName(QStringLiteral("Frame1"));
        frame->setProperty("index", i);
        frame->setProperty("tag", frameTags[i]);
        frame->setGeometry(framePlaces[i]);
        frame->setFont(ControlFont());
        Frame1.push_back(frame);
    }
    // Sized first because the slots are filled out of order: 0 and 3 belong to the Copies frame, 1
    // and 2 to the Spacing frame.
    ParLabel.resize(4);
    ParLabel[0] = MakeLabel(Frame1[0], QStringLiteral("Rows:"), 2105, Twips(120, 420, 900, 285));
    ParLabel[3] = MakeLabel(Frame1[0], QStringLiteral("Columns:"), 2106, Twips(120, 900, 900, 285));
    ParLabel[1] = MakeLabel(Frame1[1], QStringLiteral("Row:"), 2108, Twips(120, 420, 780, 285));
    ParLabel[2] = MakeLabel(Frame1[1], QStringLiteral("Column:"), 2109, Twips(120, 900, 780, 285));
    for (int i = 0; i < 4; ++i) {
        ParLabel[static_cast<size_t>(i)]->setObjectName(QStringLiteral("ParLabel"));
        ParLabel[static_cast<size_t>(i)]->setProperty("index", i);
    }
    NumRows = MakeBox(Frame1[0], "NumRows", Twips(1080, 390, 780, 345));
    NumColumns = MakeBox(Frame1[0], "NumColumns", Twips(1080, 870, 780, 345));
    RowSpacing = MakeBox(Frame1[1], "RowSpacing", Twips(900, 390, 780, 345));
    ColumnSpacing = MakeBox(Frame1[1], "ColumnSpacing", Twips(900, 870, 780, 345));
    for (int i = 0; i < 2; ++i) {
        // The tops come to 420 and 900, level with the Row and Column labels beside them.
        QLabel* unit = MakeLabel(Frame1[1], QString(), 2110, Twips(1740, 420 + 480 * i, 375, 285));
        unit->setObjectName(QStringLiteral("OneLabel"));
        unit->setProperty("index", i);
        OneLabel.push_back(unit);
    }
    Select = new QPushButton(QStringLiteral("&OK"), this);
    Select->setObjectName(QStringLiteral("Select"));
    Select->setProperty("tag", 2101);
    Select->setGeometry(Twips(1080, 1680, 1095, 375));
    Select->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setProperty("tag", 2102);
    Cancel->setGeometry(Twips(2400, 1680, 1095, 375));
    for (QPushButton* button : {Select, Cancel}) button->setFont(ControlFont());
    connect(Select, &QPushButton::clicked, this, &ArrayCopy::Select_Click);
    connect(Cancel, &QPushButton::clicked, this, &ArrayCopy::Cancel_Click);

    // The boxes start with the stored texts, and the one unit text serves both spacing labels.
    const ArrayCopyTexts texts = ArrayCopyLoadTexts();
    NumRows->setText(QString::fromStdString(texts.rows));
    NumColumns->setText(QString::fromStdString(texts.columns));
    RowSpacing->setText(QString::fromStdString(texts.rowSpacing));
    ColumnSpacing->setText(QString::fromStdString(texts.columnSpacing));
    for (QLabel* unit : OneLabel) unit->setText(QString::fromStdString(texts.unit));
    for (QLineEdit* box : {NumRows, NumColumns, RowSpacing, ColumnSpacing})
        box->installEventFilter(this);
    CenterOnMainWindow(this);
}

// Sees the events of the four boxes before they do. Returning true swallows a key, while false
// lets the box handle it.
bool ArrayCopy::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr) return QDialog::eventFilter(watched, event);
    // Passing the box as the timer's context drops the call if the box is destroyed first. The
    // focus event itself still goes on to the base class.
    if (event->type() == QEvent::FocusIn) {
        // Entering a box selects its whole text (after the click has placed the cursor).
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.isEmpty()) return false;  // moving keys, Enter and Esc work as usual
        const bool spacing = box == RowSpacing || box == ColumnSpacing;
        // ArrayCopyKeyAccepted takes a character code, so Backspace is sent as 8 whatever its
        // text, and typing 5 sends 53. The spacing flag lets it apply a different rule to the
        // spacing boxes than to the counts.
        const int code = key->key() == Qt::Key_Backspace ? 8 : text.at(0).unicode();
        // These keys carry a control character as text and so get past the empty test above. They
        // must be let through here, or the filter could swallow them and the keyboard would no
        // longer work OK and Cancel.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Escape)
            return false;
        return !ArrayCopyKeyAccepted(spacing, code);
    }
    return QDialog::eventFilter(watched, event);
}

// Sends the texts as typed, with no checking here. A non-empty answer from ArrayCopyStore is shown
// as a message and the dialog stays open with the entries kept, so the user can correct them.
void ArrayCopy::Select_Click() {
    ArrayCopyTexts answer;
    answer.rows = NumRows->text().toStdString();
    answer.columns = NumColumns->text().toStdString();
    answer.rowSpacing = RowSpacing->text().toStdString();
    answer.columnSpacing = ColumnSpacing->text().toStdString();
    const std::string problem = ArrayCopyStore(answer);
    if (!problem.empty()) {
        MsgBox(problem, vbOKOnly | vbExclamation, "Instrument Array Copy");
        return;
    }
    accept();
}

void ArrayCopy::Cancel_Click() {
    reject();
}

// The Cancel button and the Esc key both end up here, because QDialog turns Esc into reject.
// Setting ToolStep in this override covers both ways out; accept leaves ToolStep alone.
void ArrayCopy::reject() {
    ToolStep = 3;
    QDialog::reject();
}
