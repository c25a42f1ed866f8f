#pragma once
// The television and film calculator: the key light for a T-stop, film speed and exposure, and
// the mired shift between two colour temperatures with the gels of a maker that match it.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/library_expendables.h"
#include "ui/calculators/calcframe.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;

class frmTVFilmCalcs : public CalculatorWindow {
  public:
    explicit frmTVFilmCalcs(QWidget* parent = nullptr);

    QTabWidget* TabStrip1 = nullptr;
    std::array<QComboBox*, 2> KeyLightList{};  // 0 T-stop, 1 film speed
    std::array<QRadioButton*, 2> ExposureOption{};
    QPushButton* KeyLight = nullptr;  // the result; a click switches fc and lux
    QLabel* KeyUnit = nullptr;
    QComboBox* CTFrom = nullptr;
    QComboBox* CTTo = nullptr;
    QLabel* MirShift = nullptr;
    std::array<QPushButton*, 2> FindFilters{};  // 0 Find Filters, 1 All Filters
    QComboBox* GelManufList = nullptr;
    QComboBox* categoryList = nullptr;
    QTableWidget* DataGrid = nullptr;

    int16_t KeyLightUnit = 1;

    void CalculateKeyLight(bool emptyWhenZero);
    void ShowMiredShift();
    // Loads the gels of one maker of the design's gel library into the gel list.
    void ChooseMaker(const QString& maker);
    void setupDataGrid(const std::string& category, int32_t mired);

    // The makers' gel files of the library's Filters folder, by maker (the file name up to its
    // first "."), each its path.
    static std::map<std::string, std::string> FilterMakerFiles();

  private:
    std::vector<GelColor> gels_;
    std::map<std::string, std::string> makerFiles_;
};
