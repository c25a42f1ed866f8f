#pragma once
// The photometric calculator: a fixture type of the design's library picked in a tree, hung at
// a trim height a floor distance away from a focus point, zoomed and seen through a stack of
// filters, with its beam results, a photograph, plan and section views of the beam (Ctrl-click
// in either view measures the light there), the filter page and the specification sheet. Left
// open while another design comes in hand, it shows that design's fixture types and units.
#include <array>
#include <string>
#include <vector>

#include "calculators/choicetrees.h"
#include "calculators/filters.h"
#include "calculators/photometrics.h"
#include "model/library_expendables.h"
#include "reports/specsheet.h"
#include "ui/calculators/calcframe.h"
#include "ui/common/designinhand.h"
#include "ui/qt/keypresses.h"

class PictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class frmCalcPhotometrics : public CalculatorWindow, public DesignInHandFollower {
  public:
    explicit frmCalcPhotometrics(QWidget* parent = nullptr);
    ~frmCalcPhotometrics() override;

    QTabWidget* DataSourceTab = nullptr;  // Inventory, Calculator
    QTreeWidget* TreeView1 = nullptr;
    QWidget* CalcFrame = nullptr;
    QLabel* SelectInstLabel = nullptr;
    std::array<QLineEdit*, 3> Parameter{};  // trim height, floor distance, focus height
    std::array<QLabel*, 19> ParLabel{};
    QCheckBox* UseFilter = nullptr;
    QLabel* GELTrans = nullptr;
    QLabel* Picture1 = nullptr;  // the filters' colour
    QScrollBar* FocusAngleScroll = nullptr;
    std::array<QLabel*, 3> AngleLabel{};
    std::array<QLabel*, 5> BeamResultsLabel{};
    QTabWidget* ViewTab = nullptr;  // Photograph, Plan, Section, Filters
    std::array<PictureBox*, 3> PictureDisplay{};
    QWidget* FilterPage = nullptr;
    std::array<QScrollBar*, 2> ZoomScroll{};
    std::array<QTableWidget*, 2> DataGrid{};  // 0 the filter list, 1 the maker's gels
    QComboBox* ManufListg = nullptr;
    std::array<QPushButton*, 2> cmdGelList{};

    // Recomputes the results and redraws both beam views.
    void DrawBeamViews();
    // Chooses the fixture of a tree node (a fixture node only).
    void TreeView1_NodeClick(QTreeWidgetItem* node);
    // The light meter at a point (across the section plane, height, along it; feet).
    void MeasureAtPoint(float across, float height, float horizontal);
    void Parameter_Change(int index);
    // A criterion beyond ±1000 becomes that limit.
    static void KeepParameterInLimits(QLineEdit& box);
    void AddFilter(int32_t gelIndex);
    void DeleteFilter(int32_t entry);
    void setupDataGrid(int grid, const std::string& maker);
    // The fixture tree, the units and the results of the design in hand.
    void ShowDesignInHand() override;

    // What the specification sheet reads of the calculator now.
    SpecSheetInputs SheetInputs() const;
    const std::string& PhotographFile() const { return photograph_; }

    // The windows the calculator opens, run modally; tests put their own in place.
    static std::function<void(frmCalcPhotometrics&)>& SpecSheetOptionsRunner();
    static std::function<void(frmCalcPhotometrics&)>& ModelChoiceRunner();

  protected:
    void PrintCommand() override;
    void SelectModelCommand() override;
    bool ConfirmNew() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The view keys, let go wherever the focus is in the window: F3 the plan, F4 the section,
    // F6 the filters, F7 the photograph, whatever modifier keys are held. False for another key.
    bool Form_KeyUp(int key);
    void BuildFixtureTree();
    // The units of the lengths and of the light level: feet and foot-candles, or metres and lux.
    void ShowUnitLabels();
    void ShowCalcFixture();
    // The fixture picked, after another design came in hand: the design's type of the same
    // maker and model, or none, as when the window loads.
    void ShowPickOfDesignInHand();
    // The criteria typed, in the lengths of the design in hand.
    void ShowCriteriaInDesignUnits();
    void SetViewScales();
    void UpdateColorAndTrans();
    BeamCriteria Criteria() const;
    void ShowResults(const BeamCalculation& calc);

    std::vector<FixtureTreeRow> rows_;
    std::vector<GelColor> selectedGels_;  // the filter list, in the order added
    FilterStack filters_;
    std::string photograph_;
    // The MeasureSystem the criteria are typed in.
    int16_t criteriaSystem_ = 0;
    bool building_ = true;
    KeyPressesTaken viewKeys_;  // the view keys act on the release of a key pressed here
};
