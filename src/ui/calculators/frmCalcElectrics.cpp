/*
 * Makes the sums of the electrics calculator on two tabs. On the first, three rows of volts, amps
 * and watts are worked out again at each change of a box; PowerRowFault judges a row for both
 * PowerRow, which shows the result, and PowerRowLeft, which explains a refusal. On the second,
 * Calculate_Click works out the voltage at the end of a cable, a wire size or a cable length,
 * whichever option is checked, and from the voltage drop the shift in colour temperature.
 * CalculateOption_Click gives the same boxes new captions and lists for each option, and
 * MeasureSystem decides between metres and feet.
 */
#include "ui/calculators/frmCalcElectrics.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <string>

#include "base/vbformat.h"
#include "calculators/electrics.h"
#include "calculators/photometrics.h"
#include "model/currentstate.h"
#include "model/programvalues.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "shell/windowslots.h"
#include "ui/common/formhelpers.h"

namespace {

// The filter covers typing only; the listed items are offered as they are. An empty list leaves
// the box without a selection, whatever index is passed.
QComboBox* EditableCombo(QWidget* parent, const QStringList& items, int selected,
                         bool numbersOnly) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->addItems(items);
    box->setCurrentIndex(selected);
    if (numbersOnly) AcceptOnlyCharacters(box->lineEdit(), QStringLiteral("0123456789.,"));
    return box;
}

QStringList Numbers(std::initializer_list<int> values) {
    QStringList list;
    for (int v : values) list << QString::number(v);
    return list;
}

// The boxes choose their starting values by position in these lists: index 2 is 120 volts and,
// below, index 10 is 1000 watts. The first 20 wattages, up to 12000, serve the cable tab. An
// insertion moves all of these.
const QStringList kVolts = Numbers({100, 110, 120, 130, 208, 210, 220, 230, 240});
const QStringList kWatts =
    Numbers({100,   150,   200,   250,   300,   400,    500,    600,   650,   750,
             1000,  1200,  2000,  3000,  4000,  5000,   5850,   6000,  10000, 12000,
             18000, 20000, 30000, 40000, 50000, 100000, 150000, 200000});

// Index 12, the starting value of the amps boxes, is 20.
QStringList Amps() {
    QStringList list =
        Numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 18, 20, 25, 30, 50, 60, 70, 80, 90});
    for (int a = 100; a <= 1000; a += 100) list << QString::number(a);
    return list;
}

// Reads the text of the box and not its selected item, so a typed number counts like a chosen one.
double Value(const QComboBox* box) {
    return ReadDecimalText(box->currentText().toStdString());
}

}  // namespace

// A box losing the focus as the window goes ends its edit: its handler is let go first.
frmCalcElectrics::~frmCalcElectrics() {
    LetHandlersGo(this);
}

frmCalcElectrics::frmCalcElectrics(QWidget* parent)
    : CalculatorWindow(kWindowSlotCalcElectrics, 560, 330, parent) {
    setWindowTitle(ResourceText(1200));
    auto* layout = new QVBoxLayout(this);
    TabStrip1 = new QTabWidget(this);
    layout->addWidget(TabStrip1);

    // Volts/Watts/Amps: three sums that follow their boxes.
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("Frame1_0"));
    auto* grid1 = new QGridLayout(page1);
    const char* heads[3][3] = {
        {"Volts", "Amps", "Watts"}, {"Watts", "Volts", "Amps"}, {"Watts", "Amps", "Volts"}};
    const char* signs[3] = {"X", "\xC3\xB7", "\xC3\xB7"};
    for (int i = 0; i < 2; ++i) {
        VWASelect1[static_cast<size_t>(i)] = EditableCombo(page1, kVolts, 2, true);
        VWASelect2[static_cast<size_t>(i)] = EditableCombo(page1, kWatts, 10, true);
        VWASelect3[static_cast<size_t>(i)] = EditableCombo(page1, Amps(), 12, true);
    }
    // The two boxes of each sum, left and right of its sign. PowerRowFault holds the same table
    // and PowerRow names the same boxes, so the three must agree.
    QComboBox* rows[3][2] = {{VWASelect1[0], VWASelect3[0]},
                             {VWASelect2[0], VWASelect1[1]},
                             {VWASelect2[1], VWASelect3[1]}};
    // Each sum takes two grid rows, headings above boxes: sum 2 uses rows 4 and 5, which leaves
    // row 6 to take the spare height.
    for (int r = 0; r < 3; ++r) {
        VWAResult[static_cast<size_t>(r)] = new QLabel(page1);
        VWAResult[static_cast<size_t>(r)]->setFrameShape(QFrame::Panel);
        VWAResult[static_cast<size_t>(r)]->setFrameShadow(QFrame::Sunken);
        VWAResult[static_cast<size_t>(r)]->setMinimumWidth(90);
        for (int c = 0; c < 3; ++c)
            grid1->addWidget(new QLabel(QString::fromLatin1(heads[r][c]), page1), r * 2, c * 2);
        grid1->addWidget(rows[r][0], r * 2 + 1, 0);
        grid1->addWidget(new QLabel(QString::fromUtf8(signs[r]), page1), r * 2 + 1, 1);
        grid1->addWidget(rows[r][1], r * 2 + 1, 2);
        grid1->addWidget(new QLabel(QStringLiteral("="), page1), r * 2 + 1, 3);
        grid1->addWidget(VWAResult[static_cast<size_t>(r)], r * 2 + 1, 4);
        for (int c = 0; c < 2; ++c) {
            // Fires for typing as well as for choosing from the list, so the result follows each
            // keystroke.
            connect(rows[r][c], &QComboBox::currentTextChanged, this, [this, r] { PowerRow(r); });
            // Leaving a box of a sum that cannot be made says why.
            OnEditLeft(rows[r][c]->lineEdit(), this, [this, r] { PowerRowLeft(r); });
        }
    }
    grid1->setRowStretch(6, 1);
    TabStrip1->addTab(page1, ResourceText(1201));

    // Cable Line Loss.
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("Frame1_1"));
    auto* grid2 = new QGridLayout(page2);
    auto* supply = new QGroupBox(ResourceText(1220), page2);
    auto* supplyLayout = new QVBoxLayout(supply);
    // Captions 1221, 1223, 1225 and tool tips 1222, 1224, 1226.
    for (int i = 2; i <= 4; ++i) {
        auto* option = new QRadioButton(ResourceText(1221 + 2 * (i - 2)), supply);
        option->setToolTip(ResourceText(1222 + 2 * (i - 2)));
        // The index is the option's number, 2 to 4, and Phases reads it: 2 is one phase, 3 two and
        // 4 three.
        SupplyOption[static_cast<size_t>(i)] = option;
        supplyLayout->addWidget(option);
        // The voltage shown was worked out for the supply chosen before.
        connect(option, &QRadioButton::clicked, this, [this] { LineVolts->clear(); });
    }
    // setChecked emits no clicked signal, so the handler does not run here, while LineVolts is not
    // yet built.
    SupplyOption[2]->setChecked(true);
    auto* options = new QGroupBox(ResourceText(1228), page2);
    auto* optionsLayout = new QVBoxLayout(options);
    const QString modes[3] = {ResourceText(1204), QStringLiteral("Wire Size"), ResourceText(2632)};
    for (int i = 2; i <= 4; ++i) {
        auto* option = new QRadioButton(modes[i - 2], options);
        option->setToolTip(ResourceText(1211 + (i - 2)));
        CalculateOption[static_cast<size_t>(i)] = option;
        optionsLayout->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { CalculateOption_Click(i); });
    }
    // CalculateOption_Click does not run for this either. The captions, tool tips and lists set up
    // below must therefore be the ones it sets for index 2.
    CalculateOption[2]->setChecked(true);
    grid2->addWidget(supply, 0, 0);
    grid2->addWidget(options, 1, 0);

    auto* parameters = new QGroupBox(ResourceText(2103), page2);
    auto* pg = new QGridLayout(parameters);
    fWireSize = new QComboBox(parameters);
    fWireSize->setEditable(true);
    // Calculate_Click uses an item's index as its row in WireSizes(), so the items need the order
    // of that table.
    for (const WireSizeRow& row : WireSizes()) fWireSize->addItem(QString::fromLatin1(row.Name));
    fWireSize->setCurrentIndex(1);
    WireLength = EditableCombo(parameters, {}, 0, false);
    // Needs WireLength to exist; the list depends on the measure system and is filled again when
    // that changes.
    FillWireLengths();
    VWASelect1[2] = EditableCombo(parameters, kVolts, 2, true);
    QStringList shortWatts = kWatts.mid(0, 20);
    VWASelect2[2] = EditableCombo(parameters, shortWatts, 10, true);
    WireLength->setToolTip(ResourceText(1215));
    VWASelect1[2]->setToolTip(ResourceText(1216));
    VWASelect2[2]->setToolTip(ResourceText(1218));
    LineVolts = new QLabel(parameters);
    LineVolts->setObjectName(QStringLiteral("LineVolts"));
    LineVolts->setFrameShape(QFrame::Panel);
    LineVolts->setFrameShadow(QFrame::Sunken);
    LineVolts->setFixedHeight(24);
    // Entry 0 is a gap that keeps the indexes equal to those of CableLabel, whose label 0 belongs
    // to the source temperature below.
    const int32_t captions[5] = {0, 1210, 2573, 2779, 2777};
    QWidget* boxes[5] = {nullptr, fWireSize, WireLength, VWASelect1[2], VWASelect2[2]};
    for (int i = 1; i <= 4; ++i) {
        CableLabel[static_cast<size_t>(i)] = new QLabel(ResourceText(captions[i]), parameters);
        pg->addWidget(CableLabel[static_cast<size_t>(i)], i - 1, 0);
        pg->addWidget(boxes[i], i - 1, 1);
    }
    ResultCaption = new QLabel(ResourceText(2779), parameters);
    pg->addWidget(ResultCaption, 4, 0);
    pg->addWidget(LineVolts, 4, 1);
    grid2->addWidget(parameters, 0, 1, 2, 1);

    auto* source = new QGroupBox(ResourceText(1208), page2);
    auto* sg = new QGridLayout(source);
    QStringList temperatures;
    // Steps of 100 up to 2800, of 50 from there to 4000, and of 100 again up to 10000.
    for (int k = 2000; k <= 10000; k += (k >= 2800 && k < 4000) ? 50 : 100)
        temperatures << QString::number(k);
    CTFrom = EditableCombo(source, temperatures, 0, false);
    CTFrom->setCurrentText(QStringLiteral("5600"));
    CableLabel[0] = new QLabel(QString::fromUtf8("Source \xC2\xB0K"), source);
    sg->addWidget(CableLabel[0], 0, 0);
    sg->addWidget(CTFrom, 0, 1);
    for (int i = 0; i < 2; ++i) {
        MiredShift[static_cast<size_t>(i)] = new QLabel(source);
        MiredShift[static_cast<size_t>(i)]->setFrameShape(QFrame::Panel);
        MiredShift[static_cast<size_t>(i)]->setFrameShadow(QFrame::Sunken);
        MiredShift[static_cast<size_t>(i)]->setFixedHeight(24);
    }
    sg->addWidget(new QLabel(ResourceText(1264), source), 1, 0);
    sg->addWidget(MiredShift[0], 1, 1);
    sg->addWidget(new QLabel(QString::fromUtf8("Result \xC2\xB0K"), source), 2, 0);
    sg->addWidget(MiredShift[1], 2, 1);
    grid2->addWidget(source, 0, 2);
    Calculate = new QPushButton(ResourceText(1227), page2);
    Calculate->setObjectName(QStringLiteral("Calculate"));
    connect(Calculate, &QPushButton::clicked, this, [this] { Calculate_Click(); });
    grid2->addWidget(Calculate, 1, 2, Qt::AlignTop);
    TabStrip1->addTab(page2, ResourceText(1202));
    // The boxes got their starting values before their handlers were connected, so the first
    // results are asked for here: 120 x 20 = 2400 watts, 1000 / 120 = 8.3 amps and 1000 / 20 = 50
    // volts.
    for (int r = 0; r < 3; ++r) PowerRow(r);
}

// Notes the units the list was made for, which ShowDesignInHand compares later. The starting
// length is 50 metres (index 4) or 100 feet (index 3); a length typed before is replaced, not
// converted.
void frmCalcElectrics::FillWireLengths() {
    lengthUnits_ = MeasureSystem;
    WireLength->clear();
    WireLength->addItems(MeasureSystem == 2
                             ? Numbers({10, 20, 30, 40, 50, 75, 100, 150, 200, 250, 300, 350, 400})
                             : Numbers({25, 50, 75, 100, 150, 200, 250, 300, 350, 400, 450, 500,
                                        600, 700, 800, 900, 1000}));
    WireLength->setCurrentIndex(MeasureSystem == 2 ? 4 : 3);
}

// Brings the cable tab into line with the measure system now in force. FillWireLengths records the
// new units, so a second call without a change does nothing.
void frmCalcElectrics::ShowDesignInHand() {
    if (MeasureSystem == lengthUnits_) return;  // what the user typed stays
    FillWireLengths();
    LineVolts->clear();  // a result in the units before
    // The result of Wire Size is the longest cable, captioned in the design's units.
    if (CalculateOption[3]->isChecked())
        ResultCaption->setText(ResourceText(MeasureSystem == 2 ? 1207 : 1210));
}

// Option 2 is the one left when neither of the others is checked, so it gives a single phase.
int16_t frmCalcElectrics::Phases() const {
    if (SupplyOption[4]->isChecked()) return 3;
    if (SupplyOption[3]->isChecked()) return 2;
    return 1;
}

// The cable sums are given feet whatever the user works in: 50 metres go in as about 164.
double frmCalcElectrics::LengthFeet() const {
    const double length = Value(WireLength);
    return MeasureSystem == 2 ? length * kFeetPerMetre : length;
}

// The largest number a sum takes: a larger one, or a sum beyond what the result box shows, is
// refused.
constexpr double kLargestElectricsValue = 999999999.0;

// Returns the message for the first thing wrong with the row, or an empty text when its sum can be
// made. Both numbers are checked first, then the divisor, then the result, so the division is not
// reached with a 0 below it.
std::string frmCalcElectrics::PowerRowFault(int row) const {
    QComboBox* const boxes[3][2] = {{VWASelect1[0], VWASelect3[0]},
                                    {VWASelect2[0], VWASelect1[1]},
                                    {VWASelect2[1], VWASelect3[1]}};
    const char* const names[3][2] = {{"volts", "amps"}, {"watts", "volts"}, {"watts", "amps"}};
    // The upper limit also turns away a number too long to be held as a finite value.
    for (int c = 0; c < 2; ++c) {
        const double value = Value(boxes[row][c]);
        if (!std::isfinite(value) || value > kLargestElectricsValue)
            return std::string("The number of ") + names[row][c] +
                   " is too large. Enter a number up to 999999999.";
    }
    // The second box of the last two rows divides: it needs a number above 0.
    if (row > 0 && !(Value(boxes[row][1]) > 0))
        return std::string("Enter a number of ") + names[row][1] + " above 0 to divide the " +
               names[row][0] + " by.";
    // Numbers that each pass can still give too much: 999999999 volts times 20 amps is refused
    // here.
    const double result = row == 0 ? Value(boxes[0][0]) * Value(boxes[0][1])
                                   : Value(boxes[row][0]) / Value(boxes[row][1]);
    if (!std::isfinite(result) || result > kLargestElectricsValue)
        return "The result is too large to show. Enter smaller numbers.";
    return {};
}

void frmCalcElectrics::PowerRow(int row) {
    // The last of the three labels to be built, so once it exists the other two do as well.
    if (!VWAResult[2]) return;  // still building
    // Any change of the row makes its fault worth telling again when the box is left.
    faultSaid_[static_cast<size_t>(row)].clear();
    // A row whose boxes hold no sum that can be made shows no result; the boxes keep what the
    // user typed.
    if (!PowerRowFault(row).empty()) {
        VWAResult[static_cast<size_t>(row)]->clear();
        return;
    }
    if (row == 0)
        VWAResult[0]->setText(QString::fromStdString(
            vb::Format(Value(VWASelect1[0]) * Value(VWASelect3[0]), "#######0")));
    // Amps keep one decimal, as 1000 / 120 shows 8.3; the other two rows are rounded to whole
    // numbers.
    if (row == 1)
        VWAResult[1]->setText(QString::fromStdString(
            vb::Format(Value(VWASelect2[0]) / Value(VWASelect1[1]), "#######0.0")));
    if (row == 2)
        VWAResult[2]->setText(QString::fromStdString(
            vb::Format(Value(VWASelect2[1]) / Value(VWASelect3[1]), "#######0")));
}

// Typing stays undisturbed: PowerRow only empties the result, and the message waits until the box
// is left. A 0 typed as a divisor is thus explained once, and again only after another change to
// the row.
void frmCalcElectrics::PowerRowLeft(int row) {
    // Said once for what the boxes hold: Return and the focus leaving both end an edit.
    const std::string fault = PowerRowFault(row);
    std::string& said = faultSaid_[static_cast<size_t>(row)];
    if (fault.empty() || fault == said) return;
    // Stored before the message opens, as the message can take the focus from the box and end its
    // edit again.
    said = fault;
    MsgBox(fault, vbOKOnly | vbExclamation);
}

// Index 2 works out the voltage at the end of the cable, 3 the wire size and 4 the cable length.
// What is being looked for has its box hidden, and the result caption takes its place. The last
// two boxes hold supply volts and watts for index 2, and voltage drop and amps for the others.
void frmCalcElectrics::CalculateOption_Click(int index) {
    LineVolts->clear();
    const bool lineLoss = index == 2;
    CalculateOption[static_cast<size_t>(index)]->setChecked(true);
    ResultCaption->setText(ResourceText(index == 2           ? 2779
                                        : index == 4         ? 2573
                                        : MeasureSystem == 2 ? 1207
                                                             : 1210));
    CableLabel[3]->setText(ResourceText(lineLoss ? 2779 : 1209));
    CableLabel[4]->setText(ResourceText(lineLoss ? 2777 : 1245));
    VWASelect1[2]->setToolTip(ResourceText(lineLoss ? 1216 : 1217));
    VWASelect2[2]->setToolTip(ResourceText(lineLoss ? 1218 : 1219));
    CableLabel[1]->setVisible(index != 3);
    fWireSize->setVisible(index != 3);
    CableLabel[2]->setVisible(index != 4);
    WireLength->setVisible(index != 4);
    // The old numbers mean something else under the new captions, so both lists start afresh: 120
    // volts and 1000 watts, or a drop of 3 volts and 40 amps.
    VWASelect1[2]->clear();
    VWASelect2[2]->clear();
    if (lineLoss) {
        VWASelect1[2]->addItems(kVolts);
        VWASelect1[2]->setCurrentIndex(2);
        VWASelect2[2]->addItems(kWatts.mid(0, 20));
        VWASelect2[2]->setCurrentIndex(10);
    } else {
        VWASelect1[2]->addItems(Numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        VWASelect1[2]->setCurrentIndex(2);
        VWASelect2[2]->addItems(
            Numbers({10, 15, 20, 25, 30, 40, 50, 60, 65, 75, 100, 150, 200, 300, 400, 500}));
        VWASelect2[2]->setCurrentIndex(5);
    }
}

// Each option sets drop and haveDrop for the colour temperature at the end. A case that cannot be
// worked out empties LineVolts before its message, so no earlier result stays beside it.
void frmCalcElectrics::Calculate_Click() {
    const int16_t phases = Phases();
    // Looks up the text itself, since a typed size need not be the selected item. The comparison
    // ignores case, and -1 means that no listed size matches.
    const int32_t row = fWireSize->findText(fWireSize->currentText(), Qt::MatchFixedString);
    double drop = 0;
    bool haveDrop = false;
    if (CalculateOption[2]->isChecked()) {
        const double volts = Value(VWASelect1[2]);
        if (row < 0 || volts <= 0) {
            LineVolts->clear();
            MsgBox("Choose a wire size and enter a supply voltage above 0.",
                   vbOKOnly | vbExclamation);
        } else {
            // The load is given in watts here, so the current has to be worked out before the
            // drop. The result is what reaches the lamp: 120 volts with a drop of 4 leaves 116.
            const double current = LineCurrent(Value(VWASelect2[2]), volts, phases);
            drop = VoltageDrop(current, row, LengthFeet(), phases);
            haveDrop = true;
            LineVolts->setText(QString::fromStdString(FormatLineVolts(volts - drop)));
        }
    } else if (CalculateOption[3]->isChecked()) {
        drop = Value(VWASelect1[2]);
        const double current = Value(VWASelect2[2]);
        const auto found = WireSizeFor(drop, current, LengthFeet(), phases);
        // The drop is the user's own number in this option, so the colour shift can be shown even
        // when no wire size is found.
        haveDrop = drop > 0;
        if (!found) {
            LineVolts->clear();
            MsgBox(GetResourceText(1205) + NewLineText + GetResourceText(1206), vbOKOnly);
        } else {
            const WireSizeRow& wire = WireSizes()[static_cast<size_t>(*found)];
            // Metric designs show the metric size alone if the wire has one, and otherwise its
            // name followed by AWG; other designs show the bare name.
            LineVolts->setText(MeasureSystem == 2 && wire.MetricSize > 0
                                   ? QString::number(wire.MetricSize)
                                   : QString::fromLatin1(wire.Name) +
                                         (MeasureSystem == 2 ? QStringLiteral(" AWG") : QString()));
        }
    } else {
        drop = Value(VWASelect1[2]);
        const double current = Value(VWASelect2[2]);
        // An unmatched wire size never reaches LengthFor, and ends in the same message as numbers
        // that give no length.
        const auto length = row < 0 ? std::nullopt : LengthFor(drop, current, row, phases);
        haveDrop = drop > 0;
        if (!length) {
            LineVolts->clear();
            MsgBox("Choose a wire size and enter a voltage drop and a current above 0.",
                   vbOKOnly | vbExclamation);
        } else {
            LineVolts->setText(
                QString::fromStdString(FormatCableRunLength(*length, MeasureSystem == 2)));
            // row is a valid match here, because a length is only found with one.
            const WireSizeRow& wire = WireSizes()[static_cast<size_t>(row)];
            // A warning on top of the result: the length stays shown, although the wire cannot
            // carry the current.
            if (current > wire.Ampacity)
                MsgBox("The load current of " + vb::Format(current, "0.0") +
                           " A is more than the " + std::to_string(wire.Ampacity) +
                           " A this wire (AWG " + wire.Name + ") can carry.",
                       vbOKOnly | vbExclamation);
        }
    }
    // The colour temperature the drop leaves the lamp at.
    const auto shift = haveDrop ? ColourShiftForDrop(Value(CTFrom), drop) : std::nullopt;
    // Without a drop or a shift both boxes are emptied, so that they do not show the values of an
    // earlier calculation.
    if (!shift) {
        MiredShift[0]->clear();
        MiredShift[1]->clear();
        return;
    }
    MiredShift[1]->setText(QString::fromStdString(vb::Format(shift->ResultKelvin, "####0")));
    MiredShift[0]->setText(QString::fromStdString(FormatElectricsMired(shift->Mired)));
}
