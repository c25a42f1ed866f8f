#pragma once
// The multiplying-factor calculator: a fixture type's factor (diameter per unit of throw) from
// its beam angle or from a diameter measured at a distance. OK hands the factor to whoever
// opened it (the fixture library editor's factor box); Cancel hands nothing.
#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class MFCalc : public QDialog {
  public:
    // `accept` receives the factor text on OK (an empty text when nothing was calculated).
    explicit MFCalc(std::function<void(const QString&)> accept, QWidget* parent = nullptr);

    std::array<QRadioButton*, 2> CalcOption{};  // 0 Beam Angle, 1 Distance/Diameter
    QLineEdit* Angle = nullptr;
    QLineEdit* Diameter = nullptr;
    QLineEdit* Distance = nullptr;
    QLabel* Result = nullptr;
    QPushButton* Calculate = nullptr;
    QPushButton* Close = nullptr;
    QPushButton* cmdSelect = nullptr;

    void Calculate_Click();
    void CalcOption_Click(int index);

  private:
    std::function<void(const QString&)> accept_;
};

// Opens the calculator modally over `parent`; returns the factor chosen with OK, or nothing.
std::optional<QString> RunMultiplyingFactorCalculator(QWidget* parent);
