#pragma once
// The electrics calculator: volts, watts and amps sums, and for a feeder cable the voltage at
// the load, the wire size for a voltage drop or the longest cable, with the colour temperature
// a lamp falls to with the drop. The cable lengths are in the units of the design in hand.
#include <array>
#include <string>

#include "ui/calculators/calcframe.h"
#include "ui/common/designinhand.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmCalcElectrics : public CalculatorWindow, public DesignInHandFollower {
  public:
    explicit frmCalcElectrics(QWidget* parent = nullptr);
    ~frmCalcElectrics() override;

    QTabWidget* TabStrip1 = nullptr;
    std::array<QComboBox*, 3> VWASelect1{}, VWASelect2{};
    std::array<QComboBox*, 2> VWASelect3{};
    std::array<QLabel*, 3> VWAResult{};
    std::array<QRadioButton*, 5> SupplyOption{};     // 2, 3, 4: 1, 2, 3 phase
    std::array<QRadioButton*, 5> CalculateOption{};  // 2 Line Loss, 3 Wire Size, 4 Length
    QComboBox* fWireSize = nullptr;
    QComboBox* WireLength = nullptr;
    QComboBox* CTFrom = nullptr;
    QLabel* LineVolts = nullptr;
    std::array<QLabel*, 2> MiredShift{};  // 0 the shift, 1 the resulting temperature
    std::array<QLabel*, 5> CableLabel{};
    QLabel* ResultCaption = nullptr;
    QPushButton* Calculate = nullptr;

    void Calculate_Click();
    void CalculateOption_Click(int index);
    // A design in other units than those shown: the cable lengths and the result in its units.
    void ShowDesignInHand() override;

  private:
    void PowerRow(int row);
    // Why the sum of a Volts/Watts/Amps row cannot be made (a number too large, a divisor not
    // above 0, a result too large); empty when it can.
    std::string PowerRowFault(int row) const;
    // The user left a box of the row: a sum that cannot be made is refused with a message.
    void PowerRowLeft(int row);
    std::array<std::string, 3> faultSaid_;  // the refusal last said of each row
    int16_t Phases() const;
    double LengthFeet() const;
    // The lengths offered in the units of the design in hand.
    void FillWireLengths();
    int16_t lengthUnits_ = 0;  // the MeasureSystem the lengths are shown in
};
