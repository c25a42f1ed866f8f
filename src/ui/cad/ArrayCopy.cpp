/*
 * Asks for the rows, columns and spacings of an array copy. The constructor fills the boxes from
 * ArrayCopyLoadTexts, the event filter judges keys while the user types, and Select_Click hands
 * all four texts to ArrayCopyStore, which decides whether the dialog may close. Every way of
 * giving up ends in reject, which also moves the tool on.
 */
#include "ui/cad/ArrayCopy.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "cad/tools/toolstate.h"
#include "cad/transforms/arraycopy.h"
#include "model/currentstate.h"
#include "platform/ui/userinterface.h"
#include "ui/common/entrydialog.h"
#include "ui/common/formhelpers.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, int tag, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setProperty("tag", tag);
    label->setGeometry(place);
    label->setFont(EntryDialogFont());
    return label;
}

}  // namespace

ArrayCopy::ArrayCopy(QWidget* parent) : QDialog(parent) {
    SetUpEntryDialog(this, "ArrayCopy", "Instrument Array Copy", 2100, 4590, 2415, parent);

    const char* frameCaptions[] = {"Copies", "Spacing"};
    const int frameTags[] = {2104, 2107};
    const QRect framePlaces[] = {Twips(120, 60, 2055, 1455), Twips(2280, 60, 2175, 1455)};
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QGroupBox(QString::fromLatin1(frameCaptions[i]), this);
        frame->setObjectName(QStringLiteral("Frame1"));
        frame->setProperty("index", i);
        frame->setProperty("tag", frameTags[i]);
        frame->setGeometry(framePlaces[i]);
        frame->setFont(EntryDialogFont());
        Frame1.push_back(frame);
    }
    ParLabel.resize(4);
    // The label numbers do not follow the layout: 0 and 3 are in the Copies frame, 1 and 2 in the
    // Spacing frame.
    ParLabel[0] = MakeLabel(Frame1[0], QStringLiteral("Rows:"), 2105, Twips(120, 420, 900, 285));
    ParLabel[3] = MakeLabel(Frame1[0], QStringLiteral("Columns:"), 2106, Twips(120, 900, 900, 285));
    ParLabel[1] = MakeLabel(Frame1[1], QStringLiteral("Row:"), 2108, Twips(120, 420, 780, 285));
    ParLabel[2] = MakeLabel(Frame1[1], QStringLiteral("Column:"), 2109, Twips(120, 900, 780, 285));
    for (int i = 0; i < 4; ++i) {
        ParLabel[static_cast<size_t>(i)]->setObjectName(QStringLiteral("ParLabel"));
        ParLabel[static_cast<size_t>(i)]->setProperty("index", i);
    }
    NumRows = MakeEntryBox(Frame1[0], "NumRows", Twips(1080, 390, 780, 345));
    NumColumns = MakeEntryBox(Frame1[0], "NumColumns", Twips(1080, 870, 780, 345));
    RowSpacing = MakeEntryBox(Frame1[1], "RowSpacing", Twips(900, 390, 780, 345));
    ColumnSpacing = MakeEntryBox(Frame1[1], "ColumnSpacing", Twips(900, 870, 780, 345));
    for (int i = 0; i < 2; ++i) {
        // The tops come to 420 and 900, level with the Row and Column labels.
        QLabel* unit = MakeLabel(Frame1[1], QString(), 2110, Twips(1740, 420 + 480 * i, 375, 285));
        unit->setObjectName(QStringLiteral("OneLabel"));
        unit->setProperty("index", i);
        OneLabel.push_back(unit);
    }
    // Select and Cancel are null before this call, so the connections have to come after it.
    MakeOkCancel(this, Select, Cancel, 2101, 2102, 1080, 1680);
    connect(Select, &QPushButton::clicked, this, &ArrayCopy::Select_Click);
    connect(Cancel, &QPushButton::clicked, this, &ArrayCopy::Cancel_Click);

    const ArrayCopyTexts texts = ArrayCopyLoadTexts();
    NumRows->setText(QString::fromStdString(texts.rows));
    NumColumns->setText(QString::fromStdString(texts.columns));
    RowSpacing->setText(QString::fromStdString(texts.rowSpacing));
    ColumnSpacing->setText(QString::fromStdString(texts.columnSpacing));
    for (QLabel* unit : OneLabel) unit->setText(QString::fromStdString(texts.unit));
    // The filter goes on the boxes one by one, as eventFilter only sees objects it was installed
    // on.
    for (QLineEdit* box : {NumRows, NumColumns, RowSpacing, ColumnSpacing})
        box->installEventFilter(this);
    CenterOnMainWindow(this);
}

bool ArrayCopy::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Anything other than a line box is left to the base class.
    if (box == nullptr) return QDialog::eventFilter(watched, event);
    // Counts and spacings accept different keys; this flag tells ArrayCopyKeyAccepted which kind
    // of box is being typed in.
    const bool spacing = box == RowSpacing || box == ColumnSpacing;
    return FilterEntryBoxEvent(box, event,
                               [spacing](int code) { return ArrayCopyKeyAccepted(spacing, code); });
}

void ArrayCopy::Select_Click() {
    ArrayCopyTexts answer;
    answer.rows = NumRows->text().toStdString();
    answer.columns = NumColumns->text().toStdString();
    answer.rowSpacing = RowSpacing->text().toStdString();
    answer.columnSpacing = ColumnSpacing->text().toStdString();
    // An empty result means the answer was stored. Otherwise the text is the message to show, and
    // returning without accept keeps the dialog open with what the user typed.
    const std::string problem = ArrayCopyStore(answer);
    if (!problem.empty()) {
        MsgBox(problem, vbOKOnly | vbExclamation, "Instrument Array Copy");
        return;
    }
    accept();
}

void ArrayCopy::Cancel_Click() {
    // This calls the override below, so the button takes the same path as Esc.
    reject();
}

void ArrayCopy::reject() {
    // Set before the dialog closes, so the code that resumes after it already finds the new step.
    // OK closes through accept and leaves ToolStep alone.
    ToolStep = 3;
    QDialog::reject();
}
