/*
 * Takes a distance in X and Y as typed text and turns it into the next point of a drawing tool
 * through ApplyDeltaPosition. The constructor builds the controls, localizes them and then fills
 * both boxes through DeltaPrefillText in the units of MeasureSystem. While the dialog runs,
 * eventFilter has the keys typed in the boxes judged by DeltaKeyAccepted, and Select_Click closes
 * the dialog once ApplyDeltaPosition has taken both texts. The two AskDeltaPosition overloads run
 * it modally and report whether it was accepted.
 */
#include "ui/cad/DeltaPosition.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "cad/transforms/deltaposition.h"
#include "model/currentstate.h"
#include "platform/ui/userinterface.h"
#include "ui/common/entrydialog.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/localizeform.h"

namespace {

// Labels that share an object name, such as the two ParLabel, are told apart by the index
// property. The parent owns the label and deletes it.
QLabel* MakeOffsetLabel(QWidget* parent, const char* name, int index, const QString& text,
                        const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setProperty("index", index);
    label->setGeometry(place);
    label->setFont(EntryDialogFont());
    return label;
}

}  // namespace

DeltaPosition::DeltaPosition(float offsetX, float offsetY, QWidget* parent) : QDialog(parent) {
    SetUpEntryDialog(this, "DeltaPosition", "Position", 2190, 4830, 2655, parent);

    Frame1 = new QGroupBox(QStringLiteral("Enter distance to draw in X and Y direction"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setProperty("tag", 2194);
    Frame1->setGeometry(Twips(120, 60, 4575, 1635));
    Frame1->setFont(EntryDialogFont());

    // Three entries let the subscripts 1 and 2 match the index property; entry 0 stays null, so a
    // loop over ParLabel must skip it.
    ParLabel.resize(3);
    ParLabel[1] =
        MakeOffsetLabel(Frame1, "ParLabel", 1, QStringLiteral("d X"), Twips(240, 420, 540, 285));
    ParLabel[1]->setProperty("tag", 2195);
    ParLabel[2] =
        MakeOffsetLabel(Frame1, "ParLabel", 2, QStringLiteral("d Y"), Twips(240, 900, 540, 285));
    ParLabel[2]->setProperty("tag", 2197);
    XDistance = MakeEntryBox(Frame1, "XDistance", Twips(840, 390, 1800, 345));
    XDistance->setProperty("toolTipId", 2196);
    YDistance = MakeEntryBox(Frame1, "YDistance", Twips(840, 870, 1800, 345));
    YDistance->setProperty("toolTipId", 2198);
    XDistance->setToolTip(QStringLiteral("The change in X"));
    YDistance->setToolTip(QStringLiteral("The change in Y"));
    for (int i = 0; i < 2; ++i)
        OneLabel.push_back(MakeOffsetLabel(Frame1, "OneLabel", i, QString(),
                                           Twips(2760, 420 + 480 * i, 1000, 285)));
    ExampleLabel = MakeOffsetLabel(Frame1, "ExampleLabel", -1,
                                   QStringLiteral("Example Entry Syntax:  5' 4.25\""),
                                   Twips(240, 1320, 4200, 255));

    MakeOkCancel(this, Select, Cancel, 2191, 2192, 1200, 1860);
    connect(Select, &QPushButton::clicked, this, &DeltaPosition::Select_Click);
    connect(Cancel, &QPushButton::clicked, this, &DeltaPosition::Cancel_Click);

    // Localizing comes before the unit captions and the distances are set, so the texts written
    // below are the ones that remain.
    LocalizeForm(this);
    const bool feet = MeasureSystem == 1;
    for (QLabel* unit : OneLabel)
        unit->setText(feet ? QStringLiteral("ft/in") : QStringLiteral("m."));
    XDistance->setText(QString::fromStdString(DeltaPrefillText(offsetX, MeasureSystem)));
    YDistance->setText(QString::fromStdString(DeltaPrefillText(offsetY, MeasureSystem)));
    // The example shows feet and inches, so it is hidden in metric.
    ExampleLabel->setVisible(feet);
    for (QLineEdit* box : {XDistance, YDistance}) box->installEventFilter(this);
    CenterOnMainWindow(this);
}

bool DeltaPosition::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr) return QDialog::eventFilter(watched, event);
    // The range test stands before the cast: a code such as 233 does not fit a signed char and
    // would reach DeltaKeyAccepted as a negative value.
    return FilterEntryBoxEvent(box, event, [](int code) {
        return code <= 127 && DeltaKeyAccepted(static_cast<char>(code), MeasureSystem);
    });
}

void DeltaPosition::Select_Click() {
    std::string refusal;
    if (!ApplyDeltaPosition(XDistance->text().toStdString(), YDistance->text().toStdString(),
                            MeasureSystem, &refusal)) {
        // A refusal without a text of its own falls back to the general message, so the box is not
        // shown blank.
        MsgBox(refusal.empty() ? std::string(kInvalidDeltaEntry) : refusal, vbOKOnly);
        return;
    }
    accept();
}

void DeltaPosition::Cancel_Click() {
    reject();
}

bool AskDeltaPosition(float offsetX, float offsetY, QWidget* parent) {
    DeltaPosition dialog(offsetX, offsetY, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool AskDeltaPosition(const std::string& xText, const std::string& yText, QWidget* parent) {
    // The zero offsets merely satisfy the constructor; both boxes are overwritten before the
    // dialog is shown.
    DeltaPosition dialog(0, 0, parent);
    dialog.XDistance->setText(QString::fromStdString(DeltaShownText(xText, MeasureSystem)));
    dialog.YDistance->setText(QString::fromStdString(DeltaShownText(yText, MeasureSystem)));
    return dialog.exec() == QDialog::Accepted;
}
