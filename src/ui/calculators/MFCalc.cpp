/*
 * Builds the calculator dialog and turns a beam angle, or a diameter and a distance, into a factor
 * shown as text. The checked option decides which boxes are enabled and which sum Calculate_Click
 * makes, and the Result label holds the outcome. Editing a box empties Result, so a factor does
 * not outlive the numbers it came from. OK passes Result's text to accept_ and then closes the
 * dialog; RunMultiplyingFactorCalculator wraps all this in one blocking call.
 */
#include "ui/calculators/MFCalc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "base/vbnumbers.h"
#include "calculators/mfcalc.h"
#include "ui/calculators/calcframe.h"
#include "ui/qt/ui_qt.h"

MFCalc::MFCalc(std::function<void(const QString&)> accept, QWidget* parent)
    : QDialog(parent), accept_(std::move(accept)) {
    setObjectName(QStringLiteral("MFCalc"));
    setWindowTitle(QStringLiteral("Multiplication Factor Calculation"));
    setMinimumWidth(CaptionWidth(windowTitle()));
    auto* layout = new QVBoxLayout(this);
    auto* method = new QGroupBox(QStringLiteral("Method"), this);
    auto* ml = new QVBoxLayout(method);
    CalcOption[1] = new QRadioButton(QStringLiteral("Distance/Diameter"), method);
    CalcOption[1]->setToolTip(QStringLiteral("Calculate the MF based on Distance/Diameter data"));
    CalcOption[0] = new QRadioButton(QStringLiteral("Beam Angle"), method);
    CalcOption[0]->setToolTip(
        QStringLiteral("Calculate the MF based on the Instruments Beam Angle"));
    ml->addWidget(CalcOption[1]);
    ml->addWidget(CalcOption[0]);
    layout->addWidget(method);
    auto* parameters = new QGroupBox(QStringLiteral("Parameters"), this);
    auto* pl = new QGridLayout(parameters);
    Angle = new QLineEdit(parameters);
    Angle->setToolTip(QStringLiteral("Enter the Beam Angle"));
    Diameter = new QLineEdit(parameters);
    Diameter->setToolTip(QStringLiteral("Enter the Beam Diameter"));
    Distance = new QLineEdit(parameters);
    Distance->setToolTip(QStringLiteral("Enter the Beam Distance"));
    const char* captions[3] = {"Angle:", "Diameter:", "Distance:"};
    QLineEdit* boxes[3] = {Angle, Diameter, Distance};
    // captions and boxes run in parallel: caption i and box i share grid row i.
    for (int i = 0; i < 3; ++i) {
        pl->addWidget(new QLabel(QString::fromLatin1(captions[i]), parameters), i, 0);
        pl->addWidget(boxes[i], i, 1);
        AcceptOnlyCharacters(boxes[i], QStringLiteral("0123456789."));
        // Result is still null here. The handler reads the member when it runs, so no text may be
        // set in these boxes before the label is built further down.
        connect(boxes[i], &QLineEdit::textChanged, this, [this] { Result->clear(); });
    }
    layout->addWidget(parameters);
    auto* result = new QHBoxLayout;
    result->addWidget(new QLabel(QStringLiteral("MF ="), this));
    Result = new QLabel(this);
    Result->setObjectName(QStringLiteral("Result"));
    Result->setFrameShape(QFrame::Box);
    Result->setAlignment(Qt::AlignCenter);
    QFont big = Result->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    Result->setFont(big);
    Result->setMinimumWidth(90);
    result->addWidget(Result);
    layout->addLayout(result);
    auto* buttons = new QHBoxLayout;
    Calculate = new QPushButton(QStringLiteral("C&alculate"), this);
    // Return in one of the number boxes presses Calculate.
    Calculate->setDefault(true);
    Close = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdSelect = new QPushButton(QStringLiteral("&OK"), this);
    buttons->addWidget(Calculate);
    buttons->addWidget(Close);
    buttons->addWidget(cmdSelect);
    layout->addLayout(buttons);
    connect(CalcOption[0], &QRadioButton::clicked, this, [this] { CalcOption_Click(0); });
    connect(CalcOption[1], &QRadioButton::clicked, this, [this] { CalcOption_Click(1); });
    connect(Calculate, &QPushButton::clicked, this, [this] { Calculate_Click(); });
    connect(Close, &QPushButton::clicked, this, &QDialog::reject);
    // The text is handed over before the dialog closes; an empty accept_ is skipped.
    connect(cmdSelect, &QPushButton::clicked, this, [this] {
        if (accept_) accept_(Result->text());
        QDialog::accept();
    });
    // setChecked emits no clicked signal, so the handler is called directly to enable Angle and
    // disable the other two boxes.
    CalcOption[0]->setChecked(true);
    CalcOption_Click(0);
}

// Checks the button itself too, so a call from code ends in the same state as a click. The focus
// goes to the first box the method needs.
void MFCalc::CalcOption_Click(int index) {
    CalcOption[static_cast<size_t>(index)]->setChecked(true);
    Angle->setEnabled(index == 0);
    Diameter->setEnabled(index == 1);
    Distance->setEnabled(index == 1);
    (index == 0 ? Angle : Diameter)->setFocus();
}

void MFCalc::Calculate_Click() {
    // An empty box, or text such as 1.2.3 that the character filter lets through but is no number,
    // gives no value instead of 0. A typed 0 can so be told from a missing number.
    auto number = [](const QLineEdit* box) -> std::optional<double> {
        const std::string text = box->text().trimmed().toStdString();
        if (text.empty() || !vb::IsNumeric(text)) return std::nullopt;
        return vb::Val(text);
    };
    std::optional<double> factor;
    bool inputs = false;
    if (CalcOption[1]->isChecked()) {
        const auto diameter = number(Diameter), distance = number(Distance);
        inputs = diameter && distance;
        if (inputs) factor = MultiplyingFactorFromThrow(*diameter, *distance);
    } else {
        const auto angle = number(Angle);
        inputs = angle.has_value();
        if (inputs) factor = MultiplyingFactorFromAngle(*angle);
    }
    // factor says whether there is a result, inputs whether the boxes held numbers: numbers
    // without a factor are explained in the tool tip.
    if (factor) {
        Result->setText(QString::fromStdString(FormatMultiplyingFactor(*factor)));
    } else if (inputs) {
        // A distance of 0 or an angle of 180 degrees or more has no factor.
        Result->clear();
        Result->setToolTip(
            QStringLiteral("No factor: the distance must be above 0 and the angle "
                           "below 180 degrees."));
    }
    cmdSelect->setFocus();
}

// exec() returns once the dialog has closed, so the lambda can write to the local by reference.
// Cancel leaves it without a value, while OK sets it even to an empty text, which a caller must
// tell apart.
std::optional<QString> RunMultiplyingFactorCalculator(QWidget* parent) {
    std::optional<QString> chosen;
    MFCalc window([&](const QString& factor) { chosen = factor; }, parent);
    window.exec();
    return chosen;
}
